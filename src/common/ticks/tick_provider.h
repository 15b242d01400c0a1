#pragma once

#include <memory>
#include <span>

#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/ticks/composite_tickable.h"
#include "common/ticks/tickable.h"
#include "core/rx/property.h"
#include "core/rx/subscription.h"

namespace px::ticks {

class ITickProvider {
public:
    virtual ~ITickProvider() = default;
    // What the frame's delta time is multiplied by before it reaches the tickables.
    virtual const rx::ReadOnlyProperty<float>& TimeMultiplier() const = 0;
};

// Ticks its composite once a frame, at the task scheduler's update point, with the scheduler's scaled delta time
// times the multiplier. Ticks nothing until initialized, and stops when disposed.
class TickProvider final : public ITickProvider,
                           public initializables::IInitializable,
                           public dependency_injection::IDisposable {
public:
    // The multiplier must not be null. The tickables join the composite in order.
    TickProvider(std::shared_ptr<const rx::ReadOnlyProperty<float>> timeMultiplier,
                 std::span<const std::shared_ptr<ITickable>> tickables);
    // With a multiplier of 1.
    explicit TickProvider(std::span<const std::shared_ptr<ITickable>> tickables);

    const rx::ReadOnlyProperty<float>& TimeMultiplier() const override { return *timeMultiplier_; }
    // Needs an installed scheduler.
    void Initialize() override;
    // The composite keeps its members.
    void Dispose() override { updateSubscription_.Dispose(); }

    void Add(const std::shared_ptr<ITickable>& tickable) { compositeTickable_.Add(tickable); }
    void Remove(const std::shared_ptr<ITickable>& tickable) { compositeTickable_.Remove(tickable); }
    void Add(std::span<const std::shared_ptr<ITickable>> tickables);
    void Remove(std::span<const std::shared_ptr<ITickable>> tickables);

private:
    CompositeTickable compositeTickable_;
    std::shared_ptr<const rx::ReadOnlyProperty<float>> timeMultiplier_;
    rx::Subscription updateSubscription_;
};

}  // namespace px::ticks
