/*
 * Decides when the quests of one pass start again and how long the wait is. Each frame compares
 * the stored daily and weekly reset times with the clock, while a restart of the pass moves both
 * times to now and resets the pass-long quests. Whenever its pass becomes the active one, the
 * handler publishes itself for the page to read.
 */
#include "game/domain/battle_pass/battle_pass_quest_reset_handler.h"

#include <utility>

#include "core/rx/frame_streams.h"

namespace px::battle_pass {

BattlePassQuestResetHandler::BattlePassQuestResetHandler(
    DateTimeOffset lastDailyQuestReset, DateTimeOffset lastWeeklyQuestReset,
    std::vector<std::shared_ptr<IBattlePassQuestController>> quests, std::shared_ptr<IBattlePassController> battlePass,
    std::shared_ptr<const time_provider::ITimeProvider> timeProvider,
    std::shared_ptr<const BattlePassControllerReactiveAsset> activeBattlePass,
    const std::shared_ptr<BattlePassQuestResetHandlerReactiveAsset>& activeQuestResetHandler)
    : lastDailyQuestReset_(lastDailyQuestReset),
      lastWeeklyQuestReset_(lastWeeklyQuestReset),
      quests_(std::move(quests)),
      battlePass_(std::move(battlePass)),
      timeProvider_(std::move(timeProvider)),
      activeBattlePass_(std::move(activeBattlePass)),
      activeQuestResetHandler_(activeQuestResetHandler) {}

// Kept out of the constructor because shared_from_this works only once a shared_ptr owns the
// handler.
void BattlePassQuestResetHandler::Initialize() {
    subscriptions_ += rx::EveryUpdate().Subscribe([this](int64_t) { TestResets(); });
    subscriptions_ += battlePass_->OnReset().Subscribe([this](rx::Unit) { FollowRestart(); });
    // Restarts from before the subscription sent their signal unheard; however many there were,
    // one pass through FollowRestart covers them.
    if (battlePass_->RestartCount() > 0) FollowRestart();
    if (activeBattlePass_) {
        subscriptions_ += activeBattlePass_->Subscribe([this](const std::shared_ptr<IBattlePassController>& active) {
            // Another pass became active, and the slot is left for that pass's handler to fill.
            if (active != battlePass_) return;
            if (const auto slot = activeQuestResetHandler_.lock()) slot->SetValue(shared_from_this());
        });
    }
}

void BattlePassQuestResetHandler::TestResets() {
    if (timeProvider_->IsOtherDayInPast(lastDailyQuestReset_.Value())) {
        // The time is stored first, so quests and listeners reached by the next two calls already
        // see the new reset time.
        lastDailyQuestReset_.Set(timeProvider_->GetNow());
        ResetQuests(ResetMode::Daily);
        onDailyQuestReset_.OnNext();
    }
    // At least seven days after the day of the last weekly reset.
    const DateTimeOffset weekly = lastWeeklyQuestReset_.Value();
    // A reset on the 1st gives the 7th as the date tested, which first lies on a past day on the
    // 8th.
    if (timeProvider_->IsOtherDayInPast(DateTimeOffset(weekly.Local() + TimeSpan::FromDays(6), weekly.Offset()))) {
        // Counting restarts from the actual day: if the game is next opened on the 11th, the
        // following weekly reset is due on the 18th.
        lastWeeklyQuestReset_.Set(timeProvider_->GetNow());
        ResetQuests(ResetMode::Weekly);
        onWeeklyQuestReset_.OnNext();
    }
}

// Daily and weekly quests are not reset here; their waits begin anew from now, and both signals
// tell listeners that the times moved.
void BattlePassQuestResetHandler::FollowRestart() {
    lastDailyQuestReset_.Set(timeProvider_->GetNow());
    lastWeeklyQuestReset_.Set(timeProvider_->GetNow());
    ResetQuests(ResetMode::BattlePass);
    onDailyQuestReset_.OnNext();
    onWeeklyQuestReset_.OnNext();
}

void BattlePassQuestResetHandler::ResetQuests(ResetMode mode) {
    // A copy: a quest's reset may reach views that change what is listed.
    const auto quests = quests_;
    for (const auto& quest : quests) {
        if (quest->Config().reset == mode) quest->Reset();
    }
}

// With a reset on the 3rd and a clock at 22:00 that day, days = 1 gives 2 hours and days = 7 gives
// 6 days and 2 hours.
TimeSpan BattlePassQuestResetHandler::UntilLocalMidnightAfter(DateTimeOffset from, int days) const {
    const DateTimeOffset target(from.Local() + TimeSpan::FromDays(days), from.Offset());
    if (!timeProvider_->IsOtherDayInFuture(target)) return TimeSpan();
    const DateTimeOffset now = timeProvider_->GetNow();
    // The target's date as the clock reads it now.
    const DateTime targetLocal = (target.UtcDateTime() + now.Offset()).Date();
    // Both sides are dates without a time of day, so the division yields whole days.
    const int64_t daysAhead = (targetLocal - now.Local().Date()).Ticks() / TimeSpan::TicksPerDay;
    TimeSpan until = timeProvider_->GetTimeUntilMidnight();
    // The time until midnight already covers the first day, hence the minus one.
    if (daysAhead > 1) until = until + TimeSpan::FromDays(static_cast<double>(daysAhead - 1));
    return until;
}

}  // namespace px::battle_pass
