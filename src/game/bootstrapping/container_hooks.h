#pragma once

#include <functional>
#include <utility>

#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"

namespace px::game {

// Lets the container's initialize and dispose passes reach an object whose own Initialize and Dispose are plain
// members (the ships and the level upgrades): bound beside the object, it is called in the passes in its binding
// order, and disposed only once it has been initialized.
class InitializeHook final : public initializables::IInitializable, public dependency_injection::IDisposable {
public:
    InitializeHook(std::function<void()> initialize, std::function<void()> dispose)
        : initialize_(std::move(initialize)), dispose_(std::move(dispose)) {}

    void Initialize() override { initialize_(); }
    void Dispose() override { dispose_(); }

private:
    std::function<void()> initialize_;
    std::function<void()> dispose_;
};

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
