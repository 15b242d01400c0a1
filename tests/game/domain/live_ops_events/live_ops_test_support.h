#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/inventory/inventory_item_collection.h"
#include "common/inventory/rewards_pop_up_controller.h"
#include "common/inventory/serializable_inventory_item_collection.h"
#include "common/time_provider/time_provider.h"
#include "common/utilities/feature_unlock_condition.h"
#include "core/random/random.h"
#include "core/runtime.h"
#include "core/rx/property.h"
#include "core/tasks/completion_source.h"
#include "core/tasks/scheduler.h"
#include "engine/app/clock.h"
#include "game/domain/live_ops_events/live_ops_event_collection_controller.h"
#include "game/domain/live_ops_events/live_ops_event_controller.h"

namespace px::live_ops_events::testing_support {

// A device clock and a frame loop stepped by hand, with a seeded random source.
struct LiveOpsRuntime {
    // The default start is a fixed UTC noon, so results do not depend on the day the tests run.
    explicit LiveOpsRuntime(DateTime utcNow = DateTime::FromCivil(2026, 3, 2, 12, 0, 0, 0, DateTimeKind::Utc))
        : clock(utcNow) {}

    // Frames of at most one second until `seconds` have passed on both clocks.
    void Run(double seconds) {
        // Run(2.5) makes steps of 1, 1 and 0.5 seconds. Zero or less makes no frame at all.
        for (double left = seconds; left > 0; left -= 1) {
            const double step = left < 1 ? left : 1;
            // The clock moves before the frame runs, so code in that frame already sees the new
            // time.
            clock.Advance(TimeSpan::FromSeconds(step));
            Frame(static_cast<float>(step));
        }
    }
    // The game closed for a while: only the wall clock moves.
    void Away(double seconds) { clock.SetUtcNow(clock.UtcNow() + TimeSpan::FromSeconds(seconds)); }
    // Runs one frame without touching the clock. Called with no argument, it lets pending work
    // proceed while no time passes.
    void Frame(float dt = 0) {
        scheduler.BeginFrame(
            {.frameCount = ++frames, .deltaTime = dt, .unscaledDeltaTime = dt, .realTime = clock.RealTime()});
        // Only the Update point is run, so work queued for another point of the frame does not
        // advance here.
        scheduler.RunPoint(tasks::FramePoint::Update);
    }
    // The division drops fractions of a second.
    int64_t UnixSeconds() const { return clock.UtcNow().ToUnixMilliseconds() / 1000; }

    // Member order matters here: the time provider is built from the clock, and the scope points
    // at the scheduler and the random source. Destruction runs in reverse, so the scope ends
    // before what it points to.
    app::SimulatedClock clock;
    std::shared_ptr<time_provider::TimeProvider> timeProvider = std::make_shared<time_provider::TimeProvider>(clock);
    tasks::Scheduler scheduler;
    Random random{7};
    RuntimeScope scope{{.scheduler = &scheduler, .random = &random}};
    int64_t frames = 0;
};

// Records the calls its schedule makes, in order.
class RecordingEvent final : public ILiveOpsEventController {
public:
    const rx::ReadOnlyProperty<bool>& IsNotificationActive() const override { return notification_; }
    bool ShowInDefaultEventsUI() const override { return true; }
    const std::string& Title() const override { return title_; }
    const std::string& Icon() const override { return title_; }
    void OnEventEnable() override { calls.push_back("enable"); }
    void OnEventRestarted() override { calls.push_back("restart"); }
    void OnEventDisable() override { calls.push_back("disable"); }
    void OpenEvent() override { calls.push_back("open"); }

    // Public so that a test can compare the list or add its own markers between the recorded
    // calls.
    std::vector<std::string> calls;

private:
    rx::Property<bool> notification_{false};
    std::string title_ = "Event";
};

// A rewards pop-up that stays open until the test closes it.
class HeldRewardsPopUp final : public inventory::IRewardsPopUpController {
public:
    const rx::ReadOnlyProperty<std::string>& Title() const override { return title_; }
    std::span<const inventory::InventoryItem> Rewards() const override { return rewards_; }
    const rx::ReadOnlyProperty<bool>& IsPopUpOpen() const override { return open_; }
    // Stores the rewards, the title and the pending result before setting the open flag, so a
    // subscriber to that flag finds the new content in place. The returned task stays unfinished
    // until ClosePopUp.
    tasks::Task<> Show(std::vector<inventory::InventoryItem> rewards, std::string title) override {
        rewards_ = std::move(rewards);
        title_.Set(std::move(title));
        pending_.emplace();
        open_.Set(true);
        return pending_->GetTask();
    }
    // Marks the pop-up closed before finishing the task, so code that awaited Show sees it closed
    // when it resumes. Closing when nothing is pending only sets the flag.
    void ClosePopUp() override {
        open_.Set(false);
        if (auto pending = std::move(pending_)) {
            // Moving from an optional leaves it engaged, so it is emptied explicitly. This happens
            // before the result is set, so a Show called by the resumed code keeps its own pending
            // result and a second close completes nothing twice.
            pending_.reset();
            pending->TrySetResult();
        }
    }

private:
    rx::Property<std::string> title_;
    std::vector<inventory::InventoryItem> rewards_;
    rx::Property<bool> open_{false};
    std::optional<tasks::CompletionSource<>> pending_;
};

// A feature's window, open until the test closes it.
class HeldEventWindow final : public ILiveOpsEventActiveController {
public:
    explicit HeldEventWindow(std::shared_ptr<ILiveOpsEventController> feature) : feature_(std::move(feature)) {}
    ILiveOpsEventController& EventController() const override { return *feature_; }
    const rx::ReadOnlyProperty<bool>& IsActive() const override { return active; }
    const utilities::IFeatureUnlockCondition& FeatureUnlockCondition() const override { return unlocked_; }
    // A fixed hour that does not count down and does not depend on the active flag.
    TimeSpan GetTimeUntilInActive() const override { return TimeSpan::FromHours(1); }

    // The test's handle on the window: setting it to false closes the window for whoever watches
    // IsActive.
    rx::Property<bool> active{true};

private:
    std::shared_ptr<ILiveOpsEventController> feature_;
    utilities::UnlockedByDefaultFeatureUnlockCondition unlocked_;
};

// Exposes its map directly, so a test decides which events exist without any polling or schedule.
class EventCollection final : public ILiveOpsEventCollectionController {
public:
    const EventsById& EventActiveControllers() const override { return events; }
    EventsById events;
};

// Puts the stacks in the second list, the one for integer amounts, and leaves the other three
// empty.
inline inventory::SerializableInventoryItemCollection Ints(
    std::vector<inventory::StackableInventoryItem<int32_t>> items) {
    return inventory::SerializableInventoryItemCollection({}, std::move(items), {}, {});
}

// An item without a stack reads as 0, so tests need no special case before the first reward.
inline int32_t Held(inventory::IInventoryItemCollection& inventory, const std::string& id) {
    const auto stack = inventory.GetStackableItem<int32_t>(id);
    return stack ? stack->Amount() : 0;
}

}  // namespace px::live_ops_events::testing_support
