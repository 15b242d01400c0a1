#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/ads/rewarded_ad.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/processing_pipelines/processing_pipeline_stat.h"
#include "common/processing_pipelines/processing_pipeline_stat_property.h"
#include "common/scene_management/scene_loader.h"
#include "common/time_provider/time_provider.h"
#include "core/tasks/completion_source.h"
#include "engine/scene/lifecycle_recorder.h"
#include "game/domain/damage_statistics/damage_stat_provider.h"
#include "game/domain/idle_income/idle_dps_tracker.h"
#include "game/domain/idle_income/idle_income_controller.h"

namespace px::idle_income::testing {

// "Total" damage per second as the test sets it; throws while `fails`.
class FakeDamageStats final : public damage_statistics::IDamageStatProvider {
public:
    const damage_statistics::DamageStatConfig& Config() const override { return config_; }
    // Ignores the requested name. The property is returned by reference, so a later Set on total
    // is seen by a reader that kept it, whereas fails takes effect only on the next call.
    const rx::ReadOnlyProperty<BigDouble>& GetDamagePerSecond(std::string_view) const override {
        if (fails) throw std::runtime_error("no statistics yet");
        return total;
    }
    rx::Property<BigDouble> total{BigDouble::Zero()};
    bool fails = false;

private:
    damage_statistics::DamageStatConfig config_;
};

// Counts the calls and loads nothing. Scene() stays null throughout, so code under test cannot
// rely on a scene being there after Load.
class CountingLoader final : public scene_management::ISceneLoader {
public:
    void Load(std::optional<std::string>) override { ++loads; }
    void Unload() override { ++unloads; }
    const std::shared_ptr<scene_management::IScene>& Scene() const override { return scene_; }
    int loads = 0;
    int unloads = 0;

private:
    std::shared_ptr<scene_management::IScene> scene_;
};

// A provider whose readiness and answers the test picks; shows complete within the call.
class ScriptedAdProvider final : public ads::IRewardedAdProvider {
public:
    bool IsRewardedAdReady(std::string_view) const override { return ready; }
    void LoadRewardedAd(std::string_view adId) override { loads.emplace_back(adId); }
    tasks::Task<ads::ShowResult> ShowRewardedAd(std::string, std::string placement) override {
        // Recorded before the outcome is chosen, so failed and pending shows are listed as well.
        shown.push_back(std::move(placement));
        // A pending source wins over throws and result, and stays in force for later shows until
        // the test resets it.
        if (pending) return pending->GetTask();
        // The error travels inside the task, so the caller meets it when it takes the result and
        // not at the call.
        if (throws)
            return tasks::Task<ads::ShowResult>::FromException(std::make_exception_ptr(std::runtime_error("sdk")));
        return tasks::Task<ads::ShowResult>::FromResult(result);
    }
    // The event streams are empty, so nothing in these tests can depend on revenue or on shown-ad
    // events.
    rx::Observable<ads::RevenuePaidData> OnRevenuePaid() const override { return {}; }
    rx::Observable<std::string> OnAdShown() const override { return {}; }
    rx::Observable<TimeSpan> OnAdShownDuration() const override { return {}; }
    const rx::ReadOnlyProperty<bool>& IsWatchingAd() const override { return watching_; }

    bool ready = true;
    bool throws = false;
    ads::ShowResult result = ads::ShowResult::Success;
    // When set, shows end only when the test completes it.
    std::shared_ptr<tasks::CompletionSource<ads::ShowResult>> pending;
    std::vector<std::string> loads;
    std::vector<std::string> shown;

private:
    rx::Property<bool> watching_{false};
};

// The controller over a fresh record on an engine at 60 frames a second: 100 damage a second to sample, an
// offer from a minute away, at most two hours paid and half the damage per second paid per second.
struct IdleIncomeFixture : px::testing::EngineFixture {
    // Members are initialised in declaration order, and several use earlier ones: record needs
    // time, tracker needs record and time, and ad needs provider. Keep that order when adding to
    // them.
    std::shared_ptr<time_provider::TimeProvider> time = std::make_shared<time_provider::TimeProvider>(*clock);
    std::shared_ptr<IdleIncomeSaveData> record =
        std::make_shared<IdleIncomeSaveData>(IdleIncomeSaveData::New(time->GetNowUtc()));
    std::shared_ptr<FakeDamageStats> stats = std::make_shared<FakeDamageStats>();
    // Samples every 5 seconds, which is 300 frames at 60 a second.
    std::shared_ptr<IdleDpsTracker> tracker = std::make_shared<IdleDpsTracker>(record, 5.0f, time);
    std::shared_ptr<CountingLoader> loader = std::make_shared<CountingLoader>();
    std::shared_ptr<inventory::IInventoryItemCollection> inventory =
        std::make_shared<inventory::InventoryItemCollection>();
    std::shared_ptr<ScriptedAdProvider> provider = std::make_shared<ScriptedAdProvider>();
    std::shared_ptr<ads::RewardedAd> ad =
        std::make_shared<ads::RewardedAd>("unit-double", "DoubleIdleIncome", nullptr, nullptr, provider);
    // A base of 0 makes the value exactly what the controller contributes.
    std::shared_ptr<processing_pipelines::ProcessingPipelineStatProperty<int32_t>> maxIdleTime =
        std::make_shared<processing_pipelines::ProcessingPipelineStatProperty<int32_t>>(
            "MaxIdleTimeSeconds", std::make_shared<processing_pipelines::ProcessingPipelineStat<int32_t>>(), 0);
    IdleIncomeConfig config{.maxIdleTimeSeconds = 7200, .minIdleTimeSeconds = 60, .dpsMultiplier = BigDouble(0.5)};
    // Null until Start, or the test itself, creates it.
    std::shared_ptr<IdleIncomeController> controller;

    // Set before any sampling, so the first sample stores 100 unless a test changes the total.
    IdleIncomeFixture() { stats->total.Set(BigDouble(100.0)); }
    // Runs while the inherited engine still exists, because a base is destroyed after the derived
    // part. The controller goes first, as it uses the tracker. Tests that dispose the controller
    // themselves do so a second time here, so Dispose has to tolerate repetition.
    ~IdleIncomeFixture() {
        // Tests of the tracker alone never create a controller.
        if (controller) controller->Dispose();
        tracker->Dispose();
    }

    // Start-up as the composition root does it, then the ten frames to the first check.
    void Start() {
        // The saved values have to be back before the controller makes its first check, which
        // measures the absence from them.
        tracker->RestoreFromSave();
        tracker->Initialize(stats);
        controller =
            std::make_shared<IdleIncomeController>(IdleIncomeController::Settings{.timeProvider = time,
                                                                                  .popUpLoader = loader,
                                                                                  .config = config,
                                                                                  .inventory = inventory,
                                                                                  .doubleIncomeAd = ad,
                                                                                  .tracker = tracker,
                                                                                  .maxIdleTimeSeconds = maxIdleTime,
                                                                                  .engine = &engine});
        controller->Initialize();
        // One frame beyond the delay, so the first check has been made when Start returns.
        RunFrames(IdleIncomeController::StartDelayFrames + 1);
    }
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) Step();
    }
    // Cut down to whole frames: 0.2 seconds gives 12, and anything under a sixtieth of a second
    // gives none.
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds * 60)); }
    // Right after this frame the application goes to the background for this long, then comes back.
    void Away(double seconds) {
        engine.Step(std::vector<input::InputEvent>{input::Pause{.paused = true}});
        // The clock jumps between the two steps without any frames, so no sample can fall inside
        // the absence.
        clock->Advance(TimeSpan::FromSeconds(seconds));
        engine.Step(std::vector<input::InputEvent>{input::Pause{.paused = false}});
    }
    // Runs until the tracker's next sample, the frame of which ends with the sample's time as now.
    void RunToNextSample() {
        const DateTimeOffset before = record->lastTrackedTimestamp;
        // The limit of 600 frames is ten seconds, two sampling intervals, so a tracker that never
        // samples ends the loop instead of hanging the test.
        for (int i = 0; i < 600 && record->lastTrackedTimestamp == before; ++i) Step();
    }
    BigDouble Shards() { return inventory->GetStackableItemAmount<BigDouble>("shards").Value(); }
    // Reads the first reward of the latest offer, or zero when there is none. Needs a controller,
    // and a first reward that is a BigDouble stack.
    BigDouble Offered() const {
        const auto rewards = controller->LastIdleRewards();
        return rewards.empty() ? BigDouble::Zero() : rewards.front().AsStack<BigDouble>()->Amount();
    }
};

}  // namespace px::idle_income::testing
