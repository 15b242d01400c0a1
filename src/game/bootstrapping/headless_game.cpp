/*
 * Builds the composition root with silent audio and haptics and runs its start-up through a
 * bootstrap runner. The constructor only wires things together; Start hands control to the runner,
 * after which Container, and Get and Tap through it, reach the services of the current attempt.
 * When the game asks for a restart, the callback given to the root starts Restart as a task, which
 * waits and then initializes the same runner again.
 */
#include "game/bootstrapping/headless_game.h"

#include <stdexcept>
#include <utility>

#include "common/bootstrap/stat_time_multiplier.h"
#include "core/tasks/scheduler.h"
#include "engine/audio/null_audio_device.h"
#include "engine/device/haptics.h"
#include "engine/preferences/preferences.h"
#include "game/bootstrapping/scene_placeholders.h"
#include "game/domain/ids/processing_pipeline_ids.h"
#include "game/domain/target/morvantis_controller.h"

namespace px::game {

namespace {

class NoHaptics final : public device::Haptics {
protected:
    void PlayPattern(std::string_view) override {}
};

}  // namespace

HeadlessGame::HeadlessGame(Settings settings) : settings_(std::move(settings)) {
    RegisterScenePlaceholders(settings_.engine.Scenes());
    // A player who has accepted the terms: the headless game shows no pop-up to accept them in.
    auto preferences = std::make_shared<Preferences>(settings_.files, settings_.dataFolder + "/preferences.json");
    preferences->SetInt(preference_keys::TermsOfServiceAccepted, 1);
    root_ = std::make_shared<BootstrapProjectInternal>(
        BootstrapProjectInternal::Settings{.engine = settings_.engine,
                                           .files = settings_.files,
                                           .dataFolder = settings_.dataFolder,
                                           .saveInBackground = settings_.saveInBackground,
                                           .preferences = preferences,
                                           .audio = std::make_shared<audio::NullAudioDevice>(),
                                           .haptics = std::make_shared<NoHaptics>(),
                                           .equipmentCraftingItemRarityConfigs = settings_.craftingRarities,
                                           .attributionSdk = settings_.attributionSdk,
                                           .cloudDatabasePath = settings_.cloudDatabasePath,
                                           .culture = settings_.culture,
                                           .withLiveOps = settings_.withLiveOps,
                                           .withCloud = settings_.withCloud,
                                           .cloudFailing = settings_.cloudFailing,
                                           .links = settings_.links,
                                           .restartGame = [this] {
                                               // Drops a restart that is still waiting, so that two
                                               // requests in a row lead to one. The callback holds
                                               // `this`, which stays valid because a HeadlessGame
                                               // can be neither copied nor moved.
                                               restartScope_.Cancel();
                                               restartScope_.Start(&HeadlessGame::Restart, this).Forget();
                                           }});
    // Needs root_ already built: the runner gets it wrapped in a BootstrapProject and takes its
    // start-up failures object from it too.
    runner_ = std::make_shared<bootstrap::ProjectBootstrapRunner>(
        std::make_shared<BootstrapProject>(root_),
        bootstrap::BootstrapRunnerSettings{
            .reactiveAssets = settings_.content,
            .timeMultiplier = bootstrap::StatTimeMultiplier(std::string(ids::ProcessingPipelineIds::GameSpeed)),
            .failures = root_->StartUpFailures()});
}

HeadlessGame::~HeadlessGame() {
    // Comes first, because a waiting Restart would otherwise go on to use the runner that is reset
    // next.
    restartScope_.Cancel();
    runner_->Reset();
}

tasks::Task<> HeadlessGame::Restart() {
    // Never inside the call: the caller is a service of the start-up attempt that this ends.
    co_await tasks::NextFrame();
    const auto& bootstrapped = runner_->IsBootstrapped();
    // A restart asked for during start-up waits until that attempt has bootstrapped; when the flag
    // is already true there is no further wait.
    if (!bootstrapped.Value()) co_await tasks::WaitUntil([&bootstrapped] { return bootstrapped.Value(); });
    ++restarts_;
    runner_->Initialize(settings_.retryTimeout);
}

void HeadlessGame::Start() {
    runner_->Initialize(settings_.retryTimeout);
}

const dependency_injection::BootstrappingContainer& HeadlessGame::Container() const {
    const auto& container = runner_->GetContainer();
    // The runner has no container before Start, so Get and Tap, which come through here, throw as
    // well when called too early.
    if (!container) throw std::logic_error("The headless game has not been started");
    return *container;
}

void HeadlessGame::Tap() const {
    Get<target::IMorvantisController>()->OnTapped();
}

}  // namespace px::game
