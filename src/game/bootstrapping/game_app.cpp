/*
 * Assembles the running game from the platform's devices and the content. The constructor builds
 * graphics, world, UI, sounds and the start-up runner, registers the scenes and loads the first
 * one. Start-up and scenes meet in the slots of SceneAssets: ReactiveAssets hands them to the
 * runner, and the scene registrations take the same slots, so a scene finds there what start-up
 * has filled in. Stage callbacks then drive drawing and audio. A restart keeps all these objects
 * and only resets the runner, swaps the scenes and boots again.
 */
#include "game/bootstrapping/game_app.h"

#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "common/audio/background_music_presenter.h"
#include "common/bootstrap/stat_time_multiplier.h"
#include "core/tasks/scheduler.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "game/bootstrapping/bootstrap_project_scenes.h"
#include "game/bootstrapping/content_folder.h"
#include "game/bootstrapping/scene_placeholders.h"
#include "game/bootstrapping/test_scenes.h"
#include "game/debug/debug_menu_scene.h"
#include "game/domain/ids/processing_pipeline_ids.h"
#include "game/domain/ids/scene_ids.h"
#include "game/kit/nine_slices.h"
#include "game/kit/theme.h"
#include "game/kit/ui_sounds.h"
#include "game/presentation/battle_pass/battle_pass_scenes.h"
#include "game/presentation/boot/boot_scenes.h"
#include "game/presentation/cloud/cloud_scenes.h"
#include "game/presentation/consent/consent_scenes.h"
#include "game/presentation/equipment/equipment_scenes.h"
#include "game/presentation/game_screen/game_screen.h"
#include "game/presentation/heroes/hero_scenes.h"
#include "game/presentation/live_ops/live_ops_pop_up_scene.h"
#include "game/presentation/live_ops/lucky_draw_page_scene.h"
#include "game/presentation/navigation/navigation_bar_scene.h"
#include "game/presentation/notifications/notification_settings_pop_up_scene.h"
#include "game/presentation/onboarding/onboarding_scenes.h"
#include "game/presentation/pages/page_assets.h"
#include "game/presentation/rate_app/rate_app_pop_up_scene.h"
#include "game/presentation/rewards/reward_pop_up_scenes.h"
#include "game/presentation/screen_effects/screen_effects_overlay_scene.h"
#include "game/presentation/settings/settings_pop_up_scene.h"
#include "game/presentation/shop/shop_page_scene.h"
#include "game/presentation/space_exploration/space_exploration_page_scene.h"
#include "game/presentation/talents/talent_page_scene.h"
#include "sdk/consent/local_consent_platform.h"

namespace px::game {

namespace {

// The platform owns its devices and keeps them past the GameApp; services hold them without owning them.
template <typename T>
std::shared_ptr<T> Unowned(T& device) {
    // Aliasing an empty shared_ptr gives a pointer with no control block: nothing is deleted when
    // the last copy goes. A weak_ptr made from it counts as expired at once, so whoever receives
    // one must keep the shared_ptr itself.
    return std::shared_ptr<T>(std::shared_ptr<void>(), &device);
}

// Each pop-up is built when it loads, with the controllers of the start-up attempt that opened it.
void RegisterRewardPopUps(scene::SceneManager& scenes, ui::UiSystem& ui, const RewardPopUpAssets& assets) {
    using presentation::rewards::RewardPopUpServices;
    // The registered callback outlives this function, so it copies the build pointer and the asset
    // slots; the UI is held by reference and must outlive the registration.
    const auto add = [&](std::string_view name, void (*build)(scene::Node&, const RewardPopUpServices&)) {
        scenes.Register(std::string(name), [&ui, build, assets](scene::Scene& scene) {
            scene::Node& canvas = scene.CreateRoot("Canvas");
            // Over the pop-ups (100) that announce rewards through them, under the overlay texts.
            canvas.Add<ui::Canvas>({.system = ui, .sortingOrder = 110});
            // The two controller slots are read here, as the scene loads, and not at registration,
            // which happens in the constructor before any start-up has filled them. After a
            // restart the same callback therefore picks up the new attempt's controllers.
            build(canvas, {.rewards = assets.rewards->Value(),
                           .sequential = assets.sequential->Value(),
                           .presentationProvider = assets.presentationProvider});
        });
    };
    add(ids::SceneIds::PopUps::RewardsPopUp, &presentation::rewards::BuildRewardsPopUp);
    add(ids::SceneIds::PopUps::SequentialRewardsPopUp, &presentation::rewards::BuildSequentialRewardsPopUp);
}

// How long the stand-in cloud takes to answer when it is told to be slow.
constexpr TimeSpan SlowCloudAnswerDelay = TimeSpan(2 * TimeSpan::TicksPerSecond);

// The culture of the player's regional format; one the machine has no data for is said once and left for ".".
text::Culture PlayerCulture(const device::RegionalFormatEnvironment& environment) {
    std::string missing;
    text::Culture culture = device::CultureOf(environment, &missing);
    if (!missing.empty()) {
        log::Warning("No locale data for \"{}\" (install or generate it): amounts are written with \".\"", missing);
    }
    return culture;
}

// A path given in the options is used as it stands; with none, a data folder /data/game gives
// /data/game/local-cloud.db.
std::string CloudFileOf(const GameOptions& options, const std::filesystem::path& dataFolder) {
    return options.cloudFile.empty() ? (dataFolder / "local-cloud.db").string() : options.cloudFile;
}

}  // namespace

// The content is read through devices_ because the parameter has been moved from by then; this
// relies on devices_ being declared before content_. Content that does not read throws here,
// before any stage callback is registered or any scene is touched.
GameApp::GameApp(app::Engine& engine, Devices devices, const GameOptions& options)
    : engine_(&engine), devices_(std::move(devices)), content_(LoadGameContent(devices_.contentFolder)) {
    const std::filesystem::path content = devices_.contentFolder;
    // The callback keeps its own copy of the content path, so it can look up a drawing by name at
    // any later time without reaching back into this constructor's locals.
    graphics_ = std::make_unique<render::Graphics>(devices_.renderDevice, devices_.rasterizer,
                                                   [content](std::string_view name) { return ReadArt(content, name); });
    kit::RegisterNineSlices(graphics_->Sprites());
    beginFrame_ = engine.OnStage(app::Stage::Draw, [this] { graphics_->BeginFrame(); });
    world_ = std::make_unique<world::World>(world::World::Settings{.engine = engine, .graphics = graphics_.get()});
    ui_ = std::make_unique<ui::UiSystem>(
        engine, ui::UiSystem::Settings{.graphics = graphics_.get(), .atlas = &graphics_->Atlas()});
    // The flag is read on each Draw, so SetPresenting takes effect from the next one. With it off,
    // BeginFrame still runs and only the Present call is skipped, which leaves Capture usable.
    present_ = engine.OnStage(app::Stage::Draw, [this] {
        if (presenting_) graphics_->Present(kit::theme::SpaceTop);
    });
    audioUpdate_ = engine.OnStage(app::Stage::EndOfFrame, [this] { devices_.audio.Update(); });
    preferences_ = std::make_shared<Preferences>(devices_.files, (devices_.dataFolder / "preferences.json").string());

    consentFormHost_ = std::make_shared<presentation::consent::ConsentFormHost>(engine.Scenes());
    // The platform refers to the form host weakly and so does not prolong its life. A request made
    // once the host is gone shows no form and leaves done uncalled.
    auto consentPlatform = std::make_shared<consent::LocalConsentPlatform>(consent::LocalConsentPlatform::Settings{
        .requireForm = content_.services.consentFormRequired,
        .formHost = [host = std::weak_ptr(consentFormHost_)](std::function<void(bool)> done) {
            if (const auto shown = host.lock()) shown->Show(std::move(done));
        }});
    consentPlatform_ = consentPlatform;

    sounds_ = std::make_unique<presentation::GameSounds>(devices_.audio, content / "audio");
    // The scene slots are built on the sounds, so the sounds come first here and are declared
    // first in the class, which also destroys them last.
    sceneAssets_ = std::make_unique<SceneAssets>(*sounds_);

    // The cloud mode is matched by exact text: "offline" and "failing" each set one flag, "slow"
    // sets a delay of two seconds, and other text leaves the flags off and the delay at zero. The
    // device id is the data folder in normal form, so /data/./game and /data/game name one device,
    // while two data folders on one machine count as two.
    bootstrapProject_ = std::make_shared<BootstrapProject>(
        std::make_shared<BootstrapProjectInternal>(BootstrapProjectInternal::Settings{
            .engine = engine,
            .files = devices_.files,
            .dataFolder = devices_.dataFolder.string(),
            .saveInBackground = devices_.saveInBackground,
            .preferences = preferences_,
            .audio = Unowned(devices_.audio),
            .haptics = Unowned(devices_.haptics),
            .equipmentCraftingItemRarityConfigs = content_.craftingRarities,
            .consentPlatform = consentPlatform_,
            .cloudDatabasePath = CloudFileOf(options, devices_.dataFolder),
            .cloudDeviceId = devices_.dataFolder.lexically_normal().string(),
            .culture = PlayerCulture(devices_.regionalFormat),
            .withLiveOps = options.withLiveOps,
            .withCloud = options.withCloud,
            .cloudOffline = options.cloudMode == "offline",
            .cloudFailing = options.cloudMode == "failing",
            .cloudAnswerDelay = options.cloudMode == "slow" ? SlowCloudAnswerDelay : TimeSpan(),
            .links = Unowned(devices_.links),
            .restartGame = [this] { RestartGame(); }}));
    // ReactiveAssets is called once, here, so the content, the sounds and the scene slots must all
    // exist by now, and an asset added to them later would not reach the runner. The project must
    // exist too, as its failures are passed along.
    runner_ = std::make_shared<bootstrap::ProjectBootstrapRunner>(
        bootstrapProject_,
        bootstrap::BootstrapRunnerSettings{
            .reactiveAssets = ReactiveAssets(),
            .timeMultiplier = bootstrap::StatTimeMultiplier(std::string(ids::ProcessingPipelineIds::GameSpeed)),
            .failures = bootstrapProject_->Value()->StartUpFailures()});

    // The controls' sounds and the music live as long as the game, beside every scene.
    scene::Node& sounds = engine.Scenes().Kept().CreateRoot("Sounds");
    sounds.Add<kit::UiSounds>(kit::UiSounds::Settings{.button = sounds_->Get(presentation::SoundIds::ButtonPress),
                                                      .toggle = sounds_->Get(presentation::SoundIds::Toggle)});
    // The music follows the runner's bootstrapped state as a stream, which is why this node is
    // built only after the runner.
    sounds.Add<audio::BackgroundMusicPresenter>(
        audio::BackgroundMusicPresenter::Settings{.isBootstrapped = runner_->IsBootstrapped().AsObservable(),
                                                  .backgroundMusic = sounds_->Get(presentation::SoundIds::Music)});

    scene::SceneManager& scenes = engine.Scenes();
    presentation::RegisterBootScenes(
        scenes, *ui_, {.runner = runner_, .initialSceneName = std::string(BootstrapProjectScenes::InitialPageName)});
    // Some slots below are shared pointers and others are passed by address. The addresses point
    // into the object that sceneAssets_ owns, so it must not be replaced while a registered scene
    // can still be built or is using them.
    SceneAssets& assets = *sceneAssets_;
    presentation::game_screen::RegisterGameScreen(scenes, *ui_,
                                                  {.battle = assets.battle,
                                                   .ships = assets.ships,
                                                   .topBar = assets.topBar,
                                                   .damage = assets.damage,
                                                   .shipDetail = assets.shipDetail,
                                                   .settings = assets.settings,
                                                   .ads = assets.ads,
                                                   .claimableMissions = &assets.claimableMissions,
                                                   .onboarding = assets.onboarding,
                                                   .liveOps = &assets.liveOps,
                                                   .battlePass = &assets.battlePass,
                                                   .offerHighlights = &assets.shop.offerHighlights});
    presentation::consent::RegisterConsentScenes(scenes, *ui_,
                                                 {.termsController = assets.termsOfService,
                                                  .links = Unowned(devices_.links),
                                                  .termsOfServiceUrl = content_.services.termsOfServiceUrl,
                                                  .privacyPolicyUrl = content_.services.privacyPolicyUrl,
                                                  .formHost = consentFormHost_});
    // These three stay empty without the cloud, and the settings pop-up is then registered without
    // an account, notification settings or rating entry. They must be filled before that
    // registration, which moves them away; the cloud scenes read the account first for the same
    // reason. The notification and rating pop-ups themselves are registered further down in either
    // case.
    std::optional<presentation::cloud::CloudScenesSettings> account;
    std::shared_ptr<scene_management::SceneLoaderReactiveAsset> notificationSettings;
    std::shared_ptr<rate_app::RateAppPopUpControllerReactiveAsset> rateApp;
    if (options.withCloud) {
        notificationSettings = assets.notifications.loader;
        rateApp = assets.rateApp.controller;
        account = presentation::cloud::CloudScenesSettings{.assets = assets.cloud};
        presentation::cloud::RegisterCloudScenes(scenes, *ui_, *account);
    }
    presentation::RegisterSettingsPopUp(scenes, *ui_,
                                        {.assets = assets.settings,
                                         .links = Unowned(devices_.links),
                                         .consent = consentPlatform_,
                                         .account = std::move(account),
                                         .notificationSettings = std::move(notificationSettings),
                                         .rateApp = std::move(rateApp)});
    presentation::RegisterOverlayScenes(scenes, *ui_, assets.overlays);
    presentation::onboarding::RegisterOnboardingScenes(scenes, *ui_, assets.onboarding);
    RegisterRewardPopUps(scenes, *ui_, assets.rewardPopUps);
    presentation::idle_income::RegisterIdlePopUpScene(scenes, *ui_, assets.idlePopUp);
    presentation::ads::RegisterAdsScenes(scenes, *ui_, assets.ads);
    presentation::navigation::RegisterNavigationBarScene(scenes, *ui_, assets.navigation);
    presentation::equipment::RegisterEquipmentScenes(scenes, *ui_, assets.equipment);
    presentation::explore::RegisterSpaceExplorationScenes(scenes, *ui_, assets.explore);
    presentation::shop::RegisterShopPageScene(scenes, *ui_, assets.shop);
    presentation::screen_effects::RegisterScreenEffectsOverlayScene(scenes, *ui_, assets.screenEffects);
    presentation::talents::RegisterTalentPage(scenes, *ui_, assets.talents);
    presentation::heroes::RegisterHeroScenes(scenes, *ui_, assets.heroes);
    presentation::notifications::RegisterNotificationSettingsPopUp(scenes, *ui_, assets.notifications);
    presentation::rate_app::RegisterRateAppPopUp(scenes, *ui_, assets.rateApp);
    presentation::live_ops::RegisterLuckyDrawPage(scenes, *ui_, assets.liveOps);
    presentation::live_ops::RegisterLiveOpsPopUp(scenes, *ui_, assets.liveOps);
    presentation::battle_pass::RegisterBattlePassScenes(scenes, *ui_, assets.battlePass);
    RegisterScenePlaceholders(scenes);
    RegisterTestScenes({.scenes = scenes, .ui = *ui_, .world = *world_, .graphics = *graphics_, .sounds = *sounds_});

    // This check comes after the registrations because IsRegistered can only find names already
    // added. A name needs both the test prefix and a registration, so naming an ordinary scene of
    // the game throws as well. The return below skips the debug menu and the boot scene, so the
    // constructor starts no boot for a test scene.
    if (!options.testScene.empty()) {
        if (!options.testScene.starts_with(presentation::TestScenePrefix) || !scenes.IsRegistered(options.testScene)) {
            throw std::invalid_argument(fmt::format("There is no test scene \"{}\"", options.testScene));
        }
        // The name is copied into the callback, since the options belong to the caller and may be
        // gone when the load ends.
        scenes.Load(options.testScene, [name = options.testScene](const std::exception_ptr& error) {
            if (error) log::Error("The test scene {} did not load", name);
        });
        return;
    }
    // The menu is loaded in addition to the boot scene, not in its place: control goes on to the
    // load below.
    if (options.debugMenu) {
        debug::RegisterDebugMenuScene({.engine = engine,
                                       .ui = *ui_,
                                       .runner = runner_,
                                       .files = devices_.files,
                                       .dataFolder = devices_.dataFolder.string(),
                                       .preferences = preferences_});
        scenes.Load(debug::DebugMenuSceneName);
    }
    scenes.Load(presentation::BootSceneName, [](const std::exception_ptr& error) {
        if (error) log::Error("The boot scene did not load");
    });
    // The static analyser loses the music presenter's stream inside its settings and calls it leaked.
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks)

// The services of the last start-up go first, while the engine and the UI they use are still whole.
GameApp::~GameApp() {
    // Ending a waiting restart before the reset keeps it from acting on a runner that is being
    // cleared and from loading scenes during shutdown.
    restartScope_.Cancel();
    runner_->Reset();
}

// Two calls in a row leave one restart under way: the second cancels the first at whichever wait
// it has reached and begins again from the top. Nothing awaits the task, so the caller returns at
// once.
void GameApp::RestartGame() {
    restartScope_.Cancel();
    restartScope_.Start(&GameApp::RunRestart, this).Forget();
}

tasks::Task<> GameApp::RunRestart() {
    // Never inside the call: the caller is a service of the start-up attempt that this ends.
    co_await tasks::NextFrame();
    const auto& bootstrapped = runner_->IsBootstrapped();
    // A start-up still in progress is left to finish before it is reset. The reference captured by
    // the condition stays valid while waiting, because the coroutine's frame keeps its locals and
    // the runner outlives the scope.
    if (!bootstrapped.Value()) co_await tasks::WaitUntil([&bootstrapped] { return bootstrapped.Value(); });
    // Reset first, so that the boot scene starts a runner that nothing clears under it.
    runner_->Reset();
    scene::SceneManager& scenes = engine_->Scenes();
    for (scene::Scene* loaded : scenes.LoadedScenes()) {
        // The debug menu is spared because a restart loads only the boot scene and would not bring
        // it back. A scene already on its way out is passed over so that it is not unloaded twice.
        if (loaded->Name() == debug::DebugMenuSceneName || scenes.IsUnloading(loaded->Name())) continue;
        scenes.Unload(loaded->Name());
    }
    scenes.Load(presentation::BootSceneName, [](const std::exception_ptr& error) {
        if (error) log::Error("The boot scene did not load");
    });
    co_await tasks::Delay(RestartNoticeDelaySeconds, tasks::DelayClock::Scaled);
    const auto& notice = sceneAssets_->cloud.overwritePopUp;
    // Start-up may need longer than the delay, so an empty slot is waited for. The notice comes at
    // the later of the two moments: with the slot filled after one second it loads at two, with
    // the slot filled after five it loads at about five.
    if (!notice->Value()) co_await tasks::WaitUntil([&notice] { return notice->Value() != nullptr; });
    notice->Value()->Load();
}

// The vector is new but its pointers are shared, so what start-up writes into a slot is what the
// scenes read. The content's assets are copied rather than moved, which leaves content_ whole.
std::vector<std::shared_ptr<dependency_injection::IBindingObserver>> GameApp::ReactiveAssets() const {
    std::vector<std::shared_ptr<dependency_injection::IBindingObserver>> assets = sceneAssets_->All();
    assets.insert(assets.end(), content_.assets.begin(), content_.assets.end());
    for (auto& sound : sounds_->All()) assets.push_back(std::move(sound));
    return assets;
}

// The colour is the one passed to Present, so a captured picture has the same backdrop as the
// screen.
std::optional<render::Image> GameApp::Capture() {
    return graphics_->Capture(kit::theme::SpaceTop);
}

}  // namespace px::game
