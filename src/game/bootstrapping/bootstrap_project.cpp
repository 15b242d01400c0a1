/*
 * Starts the game by filling the container and running the asynchronous steps in a fixed order.
 * The constructor settles the settings and builds the steps that need nothing from the save.
 * RunInternal then loads the save, binds it and installs the features between awaited steps.
 * saveData_ is set by LoadSave and read by later installers such as InstallSessionProvider, so the
 * order of calls matters. The save guard is told when an attempt begins and when a loaded save
 * starts being applied, and StartUpFailures hands that same guard out.
 */
#include "game/bootstrapping/bootstrap_project.h"

#include <type_traits>
#include <utility>
#include <vector>

#include "common/saving/path_serializer.h"
#include "common/session_management/session_provider.h"
#include "common/time_provider/time_provider.h"
#include "core/runtime.h"
#include "core/tasks/when.h"
#include "game/domain/game_save/game_save_loader.h"
#include "sdk/ads/local_mediation_sdk.h"
#include "sdk/attribution/local_attribution_sdk.h"
#include "sdk/cloud/cloud_dependencies.h"
#include "sdk/cloud/cloud_error.h"
#include "sdk/consent/local_consent_platform.h"

namespace px::game {

namespace {

const TimeSpan MinimumTimeBetweenSessions = TimeSpan::FromMinutes(10);

}  // namespace

// The scenes step and the save guard read settings_, because the parameter has already been moved
// from; settings_ must therefore be declared before them.
BootstrapProjectInternal::BootstrapProjectInternal(Settings settings)
    : settings_(std::move(settings)),
      bootstrapScenes_(std::make_shared<BootstrapProjectScenes>(settings_.engine, settings_.withLiveOps)),
      saveGuard_(
          std::make_shared<SaveStartUpGuard>(settings_.files, game_save::GameSavePaths::In(settings_.dataFolder))) {
    if (!settings_.crashReporter) settings_.crashReporter = std::make_shared<crash_reports::LocalCrashReporter>();
    if (!settings_.mediationSdk) settings_.mediationSdk = std::make_shared<ads::LocalMediationSdk>();
    if (!settings_.consentPlatform) settings_.consentPlatform = std::make_shared<consent::LocalConsentPlatform>();
    if (!settings_.attributionSdk) settings_.attributionSdk = std::make_shared<attribution::LocalAttributionSdk>();
    if (!settings_.cloudDependencies) settings_.cloudDependencies = std::make_shared<cloud::LocalCloudDependencies>();
    bootstrapMediationSdk_ = std::make_shared<ads::BootstrapMediationSdk>("SDKUserId", settings_.mediationSdk);
    bootstrapAcceptTermsOfService_ = std::make_shared<consent::BootstrapAcceptTermsOfService>(
        consent::BootstrapAcceptTermsOfService::Settings{.sceneName = "s_AcceptTerms",
                                                         .platform = settings_.consentPlatform,
                                                         .preferences = settings_.preferences,
                                                         .scenes = settings_.engine.Scenes()});
    bootstrapShop_ = std::make_shared<BootstrapShop>(settings_.engine);
}

// The steps keep their fixed numbers; the features not built yet take their places when they come. From the loading
// of the save on, a bootstrap::StoredDataContradiction is the save's: the save guard has the file set aside. Every
// other failure is retried with the files kept.
tasks::Task<> BootstrapProjectInternal::RunInternal(tasks::CancellationToken cancellationToken) {
    // Comes first, so the guard knows of the attempt before any step can throw.
    saveGuard_->BeginAttempt();
    ApplyApplicationSettings();     // 1
    // This check and the attribution step are built on every call of RunInternal, while the
    // scenes, mediation, terms and shop steps are the constructor's objects, used again on each
    // attempt. Both are only made here; they run at 10 and 11.
    bootstrapCloudServicesCheck_ =  // 2
        std::make_shared<bootstrap::BootstrapCloudServicesCheck>(settings_.cloudDependencies);
    bootstrapAttributionSdk_ =  // 2
        std::make_shared<attribution::BootstrapAttributionSdk>("SDKUserId", settings_.attributionSdk);
    InstallIndependentObjects();                                                              // 3
    InstallProcessingPipelines();                                                             // 4
    // Takes the time provider, the deserializer and the prestige, upgrade and talent configs from
    // the container, so all of them must be bound by now.
    LoadSave();                                                                               // 5, 6
    // Reads saveData_, which LoadSave has just set.
    InstallSessionProvider();                                                                 // 7
    // The first await. Everything above runs straight through without suspending, and the
    // cancellation token is passed on only from here.
    co_await Run(*bootstrapScenes_, cancellationToken);                                       // 8
    InstallInventory();                                                                       // 9
    // Awaited to its end before the cloud check, mediation and attribution steps are run.
    co_await Run(*bootstrapAcceptTermsOfService_, cancellationToken);                         // 9
    // Both go to Run in one call, and InstallAds is reached only after that call completes.
    co_await Run({bootstrapCloudServicesCheck_, bootstrapMediationSdk_}, cancellationToken);  // 10
    InstallAds();                                                                             // 11
    co_await Run(*bootstrapAttributionSdk_, cancellationToken);                               // 11
    InstallAnalytics();                                                                       // 12
    InstallLevelAndAttacks();                                                                 // 13
    InstallTalents();                                                                         // 14
    InstallEquipment();                                                                       // 14
    InstallShardInterest();                                                                   // 15
    InstallTarget();                                                                          // 16
    InstallLevelUpgrades();                                                                   // 17
    InstallBuildings();                                                                       // 17
    InstallHeroes();                                                                          // 17
    InstallSpaceExplorationMissions();                                                        // 17
    InstallLevelUpgradeProviders();                                                           // 18
    InstallClaimableMissions();                                                               // 19
    InstallIdleIncome();                                                                      // 19
    InstallBattleEffects();                                                                   // 20
    InstallOnboarding();                                                                      // 21
    co_await Run(*bootstrapShop_, cancellationToken);                                         // 21
    if (settings_.withCloud) InstallCloudServices();                                          // 21
    if (settings_.withLiveOps) InstallLiveOperations();                                       // 21
    // An exception from any step above leaves the function before this line, so saving is
    // installed only once they have all succeeded.
    InstallSaving();                                                                          // 22
    // Without withCloud neither these two nor InstallCloudServices run, but the cloud check at 10
    // still does, with the local dependencies if none were given.
    if (settings_.withCloud) {
        InstallCloud();
        InstallCloudSave();
    }
}

// The frame rate is the platform's (60 on a screen and in playtest), the screen never sleeps while the game runs and
// the tween runner is sized when the engine is built. What is left is the culture the texts for the player are
// written in: the player's regional format, with the percent sign straight after the number.
void BootstrapProjectInternal::ApplyApplicationSettings() {
    // A copy is changed, so settings_ keeps the culture as it was given and a further attempt
    // starts from the same value.
    text::Culture culture = settings_.culture;
    culture.percentPlacement = text::Culture::PercentPlacement::After;
    CurrentRuntime().culture = std::move(culture);
}

// Only an error whose cloud code is Unavailable counts as a network failure; other cloud codes do
// not.
bootstrap::StartUpFailures BootstrapProjectInternal::StartUpFailures() const {
    return {.storedData = saveGuard_, .isNetworkFailure = [](const std::exception_ptr& error) {
                return cloud::CodeOf(error) == cloud::CloudErrorCode::Unavailable;
            }};
}

// Works out the limits from the content, loads the save within them, then binds the result. The
// limits stay in saveLimits_ and the record in saveData_ for use after this method.
void BootstrapProjectInternal::LoadSave() {
    const auto timeProvider = Get<time_provider::ITimeProvider>();
    const auto upgrades = GetAllOfType<level_upgrades::AwardItemLevelUpgradeConfig>().ToVector();
    const auto talents = GetAllOfType<talents::BonusSpaceUnitTalentConfig>().ToVector();
    // The pointers collected here own nothing. `upgrades` and `talents` hold the owners and, as
    // locals, outlive the FromContent call. The decay is needed because the parameter is a
    // reference, which has no value_type to name.
    const auto raw = [](const auto& pointers) {
        std::vector<const typename std::decay_t<decltype(pointers)>::value_type::element_type*> raw;
        for (const auto& pointer : pointers) raw.push_back(pointer.get());
        return raw;
    };
    saveLimits_ = game_save::SaveLimits::FromContent(raw(upgrades), *Get<prestige::PrestigeConfig>(), raw(talents));
    game_save::LoadedGameSave loaded = game_save::LoadGameSaveWithOrigin(
        *settings_.files, *Get<saving::IDeserializerFromPath>(), game_save::GameSavePaths::In(settings_.dataFolder),
        timeProvider->GetNowUtc(), saveLimits_);
    saveData_ = std::move(loaded.record);
    // Reached only when the load has returned, so a load that throws never gets as far as
    // BeginApplying. The record and the origin are separate members, so moving one out above
    // leaves the other whole.
    saveGuard_->BeginApplying(std::move(loaded.origin));
    Bind<game_save::GameSaveData>(saveData_);
    // A save without a user id still leaves this key bound. The mediation and attribution steps
    // are built with the same key name and run after this point.
    Bind<std::string>(saveData_->metaSaveData->sdkUserId.value_or(""), BindingKey("SDKUserId"));
}

// Needs LoadSave to have run, since saveData_ and its metaSaveData are dereferenced without a
// check. The provider starts from the saved session count and last session time, with ten minutes
// as the least time between sessions.
void BootstrapProjectInternal::InstallSessionProvider() {
    const game_save::MetaSaveData& meta = *saveData_->metaSaveData;
    Bind<session_management::ISessionProvider>(std::make_shared<session_management::SessionProvider>(
        meta.sessionCount, meta.lastSessionTimestamp, MinimumTimeBetweenSessions, Get<time_provider::ITimeProvider>()));
}

}  // namespace px::game
