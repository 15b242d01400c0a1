/*
 * Connects a composite tickable to the scheduler's per-frame update and scales the time it
 * receives. Adding and removing pass straight to the composite, before or after Initialize.
 */
#include "common/ticks/tick_provider.h"

#include <stdexcept>
#include <utility>

#include "core/tasks/scheduler.h"

namespace px::ticks {

TickProvider::TickProvider(std::shared_ptr<const rx::ReadOnlyProperty<float>> timeMultiplier,
                           std::span<const std::shared_ptr<ITickable>> tickables)
    : timeMultiplier_(std::move(timeMultiplier)) {
    if (!timeMultiplier_) throw std::invalid_argument("TickProvider needs a time multiplier");
    Add(tickables);
}

TickProvider::TickProvider(std::span<const std::shared_ptr<ITickable>> tickables)
    : TickProvider(std::make_shared<rx::Property<float>>(1.0f), tickables) {}

void TickProvider::Initialize() {
    tasks::Scheduler& scheduler = tasks::CurrentScheduler();
    // The callback uses this provider and the scheduler by reference, so both must outlive the
    // subscription.
    updateSubscription_ = scheduler.EveryPoint(tasks::FramePoint::Update, [this, &scheduler] {
        // The multiplier is read anew each frame: 0.5 turns a delta of 0.02 into 0.01, and 0 still
        // ticks the members, with a delta of 0.
        compositeTickable_.Tick(timeMultiplier_->Value() * scheduler.DeltaTime());
    });
}

void TickProvider::Add(std::span<const std::shared_ptr<ITickable>> tickables) {
    for (const auto& tickable : tickables) compositeTickable_.Add(tickable);
}

void TickProvider::Remove(std::span<const std::shared_ptr<ITickable>> tickables) {
    for (const auto& tickable : tickables) compositeTickable_.Remove(tickable);
}

}  // namespace px::ticks
