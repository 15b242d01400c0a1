/*
 * Turns the time since the tracker's last record into a reward offer and settles that offer. A
 * start-up check and the later focus and resume events all lead to TryOpenRewardPopUp, which
 * stores the reward, raises the loaded flag, holds the tracker's sampling and loads the pop-up. A
 * claim or a successful ad then pays, stamps the tracker and closes the pop-up, which lowers the
 * flag and lets sampling go on. The flag guards both ends: while raised it blocks a second offer,
 * and both ways of paying need it raised.
 */
#include "game/domain/idle_income/idle_income_controller.h"

#include <stdexcept>
#include <utility>

#include "core/log/log.h"
#include "core/tasks/scheduler.h"

namespace px::idle_income {

namespace {

constexpr std::string_view ShardsId = "shards";
constexpr const char* NotLoadedMessage = "Idle pop up is not loaded";

}  // namespace

IdleIncomeController::IdleIncomeController(Settings settings) : settings_(std::move(settings)) {
    if (!settings_.timeProvider) throw std::invalid_argument("timeProvider");
    if (!settings_.popUpLoader) throw std::invalid_argument("popUpLoader");
    if (!settings_.inventory) throw std::invalid_argument("inventory");
    if (!settings_.doubleIncomeAd) throw std::invalid_argument("doubleIncomeAd");
    if (!settings_.tracker) throw std::invalid_argument("tracker");
    if (!settings_.maxIdleTimeSeconds) throw std::invalid_argument("maxIdleTimeSeconds");
    if (settings_.engine == nullptr) throw std::invalid_argument("engine");
}

IdleIncomeController::~IdleIncomeController() = default;

void IdleIncomeController::Initialize() {
    // A float into the int stat, converted the way every stat converts a modifier of another type.
    maxIdleTimeModifier_ = settings_.maxIdleTimeSeconds->GenericPipeline().Add(settings_.config.maxIdleTimeSeconds);
    scope_.Start(&IdleIncomeController::Start, this).Forget();
}

tasks::Task<> IdleIncomeController::Start() {
    co_await tasks::DelayFrames(StartDelayFrames);
    TryOpenRewardPopUp();
    // The engine reports no event of its own start, so every one of these is a real return.
    disposables_ += settings_.engine->OnFocus([this](bool focused) {
        if (!focused) return;
        log::Info("[IdleIncome] App regained focus — checking idle popup");
        TryOpenRewardPopUp();
    });
    disposables_ += settings_.engine->OnPause([this](bool paused) {
        if (paused) return;
        log::Info("[IdleIncome] App resumed — checking idle popup");
        TryOpenRewardPopUp();
    });
}

void IdleIncomeController::Dispose() {
    // Cancelled before the bag is cleared, so that a Start still waiting out its frames cannot add
    // subscriptions afterwards.
    scope_.Cancel();
    disposables_.Clear();
    maxIdleTimeModifier_.Dispose();
}

TimeSpan IdleIncomeController::MaxIdleTime() const {
    return TimeSpan::FromSeconds(settings_.maxIdleTimeSeconds->Value());
}

void IdleIncomeController::TryOpenRewardPopUp() {
    if (isPopUpLoaded_.Value()) return;
    const IdleDpsTracker& tracker = *settings_.tracker;
    currentIdleTime_ = settings_.timeProvider->GetNowUtc().UtcDateTime() - tracker.StoredTimestamp().UtcDateTime();
    // A clock that was set back would give a negative absence; it counts as none.
    if (currentIdleTime_ < TimeSpan()) currentIdleTime_ = TimeSpan();
    if (currentIdleTime_.TotalSeconds() < settings_.config.minIdleTimeSeconds) return;
    // Capped after the minimum check: 7200 s away with a maximum of 3600 s, 10 damage per second
    // and a multiplier of 0.5 offers 3600 * 10 * 0.5 = 18000.
    if (const TimeSpan max = MaxIdleTime(); currentIdleTime_ > max) currentIdleTime_ = max;

    // Reached only once the minimum is met, so a shorter absence leaves the previous items in
    // place.
    lastIdleRewards_.clear();
    // In seconds as a double: a time away of days keeps its fraction.
    const BigDouble reward =
        tracker.StoredDps() * BigDouble(currentIdleTime_.TotalSeconds()) * settings_.config.dpsMultiplier;
    log::Info("IdleIncomeController StoredDps{}", tracker.StoredDps().ToString());
    if (reward == BigDouble::Zero()) return;

    lastIdleRewards_.emplace_back(inventory::StackableInventoryItem<BigDouble>(std::string(ShardsId), reward));
    // Raised before Load, so that a focus or resume event during loading finds an open offer and
    // returns.
    isPopUpLoaded_.Set(true);
    settings_.tracker->SetSamplingHeld(true);
    settings_.popUpLoader->Load();
}

void IdleIncomeController::ClaimIdleReward() {
    ThrowIfNotLoaded();
    Pay(1);
    ClosePopUp();
}

tasks::Task<bool> IdleIncomeController::WatchDoubleIncomeAd() {
    // Checked here and not in the coroutine, so that the caller gets the exception from the call
    // itself.
    ThrowIfNotLoaded();
    return scope_.Start(&IdleIncomeController::ShowDoubleIncomeAd, this);
}

tasks::Task<bool> IdleIncomeController::ShowDoubleIncomeAd() {
    const ads::ShowResult result = co_await settings_.doubleIncomeAd->Show();
    // Claimed while the ad was on screen: the absence is paid already.
    if (result != ads::ShowResult::Success || !isPopUpLoaded_.Value()) co_return false;
    Pay(2);
    ClosePopUp();
    co_return true;
}

void IdleIncomeController::Pay(int times) {
    // Doubling is a second Add of the same items, not a changed amount, so LastIdleRewards still
    // shows the single reward.
    for (int i = 0; i < times; ++i) settings_.inventory->Add(lastIdleRewards_);
    settings_.tracker->Stamp(settings_.timeProvider->GetNowUtc());
}

void IdleIncomeController::ClosePopUp() {
    ThrowIfNotLoaded();
    settings_.popUpLoader->Unload();
    isPopUpLoaded_.Set(false);
    settings_.tracker->SetSamplingHeld(false);
}

void IdleIncomeController::ThrowIfNotLoaded() const {
    if (!isPopUpLoaded_.Value()) throw std::logic_error(NotLoadedMessage);
}

}  // namespace px::idle_income
