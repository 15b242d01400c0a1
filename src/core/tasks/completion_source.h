#pragma once

#include <exception>
#include <type_traits>
#include <utility>

#include "core/tasks/task.h"

namespace px::tasks {

// A task completed by hand. Completing it resumes its awaiters inline, before the call returns; the first outcome
// wins and later ones are ignored. A source destroyed before completing cancels its task, so no awaiter is left
// waiting for ever.
template <typename T = void>
class CompletionSource {
public:
    CompletionSource() : core_(detail::Core<T>::Make()) {}
    CompletionSource(CompletionSource&&) noexcept = default;
    CompletionSource& operator=(CompletionSource&& other) noexcept {
        if (this != &other) {
            Abandon();
            core_ = std::move(other.core_);
        }
        return *this;
    }
    CompletionSource(const CompletionSource&) = delete;
    CompletionSource& operator=(const CompletionSource&) = delete;
    ~CompletionSource() { Abandon(); }

    Task<T> GetTask() const { return detail::TaskAccess::Wrap(core_); }
    bool IsDone() const noexcept { return core_->IsDone(); }

    template <typename U = T>
        requires(!std::is_void_v<T>)
    bool TrySetResult(U&& value) {
        if (core_->IsDone()) return false;
        core_->SetValue(std::forward<U>(value));
        return core_->Publish();
    }
    bool TrySetResult()
        requires std::is_void_v<T>
    {
        if (core_->IsDone()) return false;
        core_->SetValue();
        return core_->Publish();
    }
    bool TrySetException(std::exception_ptr error) {
        if (core_->IsDone()) return false;
        core_->SetFailure(std::move(error));
        return core_->Publish();
    }
    bool TrySetCancelled() { return core_->Cancel(); }

private:
    void Abandon() noexcept {
        if (core_) core_->Cancel();
    }
    detail::CorePtr<detail::Core<T>> core_;
};

}  // namespace px::tasks
