#pragma once

#include <memory>
#include <vector>

#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/reactive_assets/reactive_asset.h"
#include "common/time_provider/time_provider.h"
#include "core/rx/observable.h"
#include "core/rx/property.h"
#include "core/rx/subject.h"
#include "core/rx/subscription.h"
#include "core/time/date_time.h"
#include "core/time/time_span.h"
#include "game/domain/battle_pass/battle_pass_controller.h"
#include "game/domain/battle_pass/battle_pass_quest.h"

namespace px::battle_pass {

// Resets a pass's quests: the daily ones at the first frame of each new local day, the weekly ones at the first
// frame of the local day seven days after the last weekly reset (its weekday, not a fixed one), and the pass-long
// ones, with both reset times, whenever the pass restarts. Days passed while the game was closed give one reset.
class IBattlePassQuestResetHandler {
public:
    virtual ~IBattlePassQuestResetHandler() = default;

    virtual const rx::ReadOnlyProperty<DateTimeOffset>& LastDailyQuestReset() const = 0;
    virtual const rx::ReadOnlyProperty<DateTimeOffset>& LastWeeklyQuestReset() const = 0;
    virtual rx::Observable<rx::Unit> OnDailyQuestReset() const = 0;
    virtual rx::Observable<rx::Unit> OnWeeklyQuestReset() const = 0;
    // Never negative.
    virtual TimeSpan GetTimeUntilNextDailyQuestReset() const = 0;
    virtual TimeSpan GetTimeUntilNextWeeklyQuestReset() const = 0;
};

// The handler of the pass whose window opened last; the page reads it.
using BattlePassQuestResetHandlerReactiveAsset =
    reactive_assets::ReactiveAsset<std::shared_ptr<IBattlePassQuestResetHandler>>;

class BattlePassQuestResetHandler final : public IBattlePassQuestResetHandler,
                                          public initializables::IInitializable,
                                          public dependency_injection::IDisposable,
                                          public std::enable_shared_from_this<BattlePassQuestResetHandler> {
public:
    // Nothing runs until Initialize.
    BattlePassQuestResetHandler(
        DateTimeOffset lastDailyQuestReset, DateTimeOffset lastWeeklyQuestReset,
        std::vector<std::shared_ptr<IBattlePassQuestController>> quests,
        std::shared_ptr<IBattlePassController> battlePass,
        std::shared_ptr<const time_provider::ITimeProvider> timeProvider,
        std::shared_ptr<const BattlePassControllerReactiveAsset> activeBattlePass,
        const std::shared_ptr<BattlePassQuestResetHandlerReactiveAsset>& activeQuestResetHandler);

    const rx::ReadOnlyProperty<DateTimeOffset>& LastDailyQuestReset() const override { return lastDailyQuestReset_; }
    const rx::ReadOnlyProperty<DateTimeOffset>& LastWeeklyQuestReset() const override { return lastWeeklyQuestReset_; }
    rx::Observable<rx::Unit> OnDailyQuestReset() const override { return onDailyQuestReset_.AsObservable(); }
    rx::Observable<rx::Unit> OnWeeklyQuestReset() const override { return onWeeklyQuestReset_.AsObservable(); }
    TimeSpan GetTimeUntilNextDailyQuestReset() const override {
        return UntilLocalMidnightAfter(lastDailyQuestReset_.Value(), 1);
    }
    TimeSpan GetTimeUntilNextWeeklyQuestReset() const override {
        return UntilLocalMidnightAfter(lastWeeklyQuestReset_.Value(), 7);
    }

    // Follows the frames and the pass. A restart the pass went through before this (cycles caught up at
    // start-up) is followed here, once, so that last cycle's quests do not come back.
    void Initialize() override;
    void Dispose() override { subscriptions_.Clear(); }

    // The daily and weekly tests of one frame.
    void TestResets();

private:
    void ResetQuests(ResetMode mode);
    void FollowRestart();
    // Until the local midnight that starts the day `days` after the day of `from`; zero once it has passed.
    TimeSpan UntilLocalMidnightAfter(DateTimeOffset from, int days) const;

    rx::Property<DateTimeOffset> lastDailyQuestReset_;
    rx::Property<DateTimeOffset> lastWeeklyQuestReset_;
    rx::Subject<rx::Unit> onDailyQuestReset_;
    rx::Subject<rx::Unit> onWeeklyQuestReset_;
    std::vector<std::shared_ptr<IBattlePassQuestController>> quests_;
    std::shared_ptr<IBattlePassController> battlePass_;
    std::shared_ptr<const time_provider::ITimeProvider> timeProvider_;
    std::shared_ptr<const BattlePassControllerReactiveAsset> activeBattlePass_;
    std::weak_ptr<BattlePassQuestResetHandlerReactiveAsset> activeQuestResetHandler_;
    rx::SubscriptionBag subscriptions_;
};

}  // namespace px::battle_pass
