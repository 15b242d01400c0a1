#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "common/inventory/inventory_item.h"
#include "common/overlay_text/overlay_text_controller.h"
#include "core/tasks/scope.h"
#include "core/tasks/task.h"

namespace px::inventory {

enum class InsufficientAmountHandlerMode : int32_t { None = 0, Retry = 1 };
enum class InsufficientAmountHandlerOutcome : int32_t { None = 0, AcquiredEnoughCurrency = 1 };

// Answers a payment that fell short by `missingAmount` of one amount type: it may tell the player, or let them
// get the missing amount and report whether they did.
template <StackAmount T>
class IInsufficientAmountHandler {
public:
    virtual ~IInsufficientAmountHandler() = default;
    virtual tasks::Task<InsufficientAmountHandlerOutcome> Handle(T missingAmount) = 0;
};

template <StackAmount T>
using InsufficientAmountHandlerPtr = std::shared_ptr<IInsufficientAmountHandler<T>>;

// Tries its handlers one after another in insertion order, each with the same amount; the first outcome other
// than None ends the walk and later handlers are not asked. With no handler, or none that acts, the outcome is
// None. A failing handler fails the whole task.
template <StackAmount T>
class CompositeInsufficientAmountHandler final : public IInsufficientAmountHandler<T> {
public:
    tasks::Task<InsufficientAmountHandlerOutcome> Handle(T missingAmount) override {
        return scope_.Start(&CompositeInsufficientAmountHandler::Run, this, std::move(missingAmount));
    }

    void Add(InsufficientAmountHandlerPtr<T> handler) { handlers_.push_back(std::move(handler)); }
    // True when the handler was there; only its first entry goes.
    bool Remove(const InsufficientAmountHandlerPtr<T>& handler) {
        auto found = std::find(handlers_.begin(), handlers_.end(), handler);
        if (found == handlers_.end()) return false;
        handlers_.erase(found);
        return true;
    }
    bool Contains(const InsufficientAmountHandlerPtr<T>& handler) const {
        return std::find(handlers_.begin(), handlers_.end(), handler) != handlers_.end();
    }
    void Clear() { handlers_.clear(); }
    // Throws std::out_of_range when the handlers do not fit into `array` from `arrayIndex` on.
    void CopyTo(std::span<InsufficientAmountHandlerPtr<T>> array, size_t arrayIndex) const {
        if (arrayIndex > array.size() || array.size() - arrayIndex < handlers_.size()) {
            throw std::out_of_range("The handlers do not fit into the array");
        }
        std::copy(handlers_.begin(), handlers_.end(), array.begin() + static_cast<std::ptrdiff_t>(arrayIndex));
    }
    size_t Count() const { return handlers_.size(); }
    bool IsReadOnly() const { return false; }
    auto begin() const { return handlers_.begin(); }
    auto end() const { return handlers_.end(); }

private:
    // Walks a copy, so that a handler may change the list while it runs.
    static tasks::Task<InsufficientAmountHandlerOutcome> Run(CompositeInsufficientAmountHandler* self,
                                                             T missingAmount) {
        const std::vector<InsufficientAmountHandlerPtr<T>> handlers = self->handlers_;
        for (const auto& handler : handlers) {
            const InsufficientAmountHandlerOutcome outcome = co_await handler->Handle(missingAmount);
            if (outcome != InsufficientAmountHandlerOutcome::None) co_return outcome;
        }
        co_return InsufficientAmountHandlerOutcome::None;
    }

    std::vector<InsufficientAmountHandlerPtr<T>> handlers_;
    // Last, so that a pending walk ends before the list it reads.
    tasks::Scope scope_;
};

// Shows its text over the screen in white and lets whatever comes next act: the outcome is always None, at once.
template <StackAmount T>
class InsufficientAmountOverlayTextHandler final : public IInsufficientAmountHandler<T> {
public:
    InsufficientAmountOverlayTextHandler(std::shared_ptr<overlay_text::IOverlayTextController> overlayTextController,
                                         std::string text)
        : overlayTextController_(std::move(overlayTextController)), text_(std::move(text)) {}

    tasks::Task<InsufficientAmountHandlerOutcome> Handle(T) override {
        overlayTextController_->Add(text_);
        return tasks::Task<InsufficientAmountHandlerOutcome>::FromResult(InsufficientAmountHandlerOutcome::None);
    }

private:
    std::shared_ptr<overlay_text::IOverlayTextController> overlayTextController_;
    std::string text_;
};

}  // namespace px::inventory
