#pragma once

#include <functional>
#include <utility>

#include "common/dependency_injection/disposable.h"

namespace px::game {

// Something to let go of when the container is cleared, with nothing to initialize: disposed after a failed
// attempt too.
class DisposeHook final : public dependency_injection::IDisposable {
public:
    explicit DisposeHook(std::function<void()> dispose) : dispose_(std::move(dispose)) {}

    void Dispose() override {
        if (auto dispose = std::exchange(dispose_, nullptr)) dispose();
    }

private:
    std::function<void()> dispose_;
};

}  // namespace px::game
