#include "game/bootstrapping/bootstrap_project.h"

#include <utility>

#include "common/session_management/session_provider.h"
#include "common/time_provider/time_provider.h"
#include "game/domain/game_save/game_save_loader.h"
#include "sdk/ads/local_mediation_sdk.h"

namespace px::game {

namespace {

const TimeSpan MinimumTimeBetweenSessions = TimeSpan::FromMinutes(10);

}  // namespace

BootstrapProjectInternal::BootstrapProjectInternal(Settings settings)
    : settings_(std::move(settings)), bootstrapScenes_(std::make_shared<BootstrapProjectScenes>(settings_.engine)) {
    if (!settings_.crashReporter) settings_.crashReporter = std::make_shared<crash_reports::LocalCrashReporter>();
    if (!settings_.mediationSdk) settings_.mediationSdk = std::make_shared<ads::LocalMediationSdk>();
    bootstrapMediationSdk_ = std::make_shared<ads::BootstrapMediationSdk>("SDKUserId", settings_.mediationSdk);
}

// The steps keep their fixed numbers; the features not built yet take their places when they come.
tasks::Task<> BootstrapProjectInternal::RunInternal(tasks::CancellationToken cancellationToken) {
    ApplyApplicationSettings();                                // 1
                                                               // 2: the cloud-services and attribution steps
    InstallIndependentObjects();                               // 3
    InstallProcessingPipelines();                              // 4
    LoadSave();                                                // 5, 6
    InstallSessionProvider();                                  // 7
    co_await Run(*bootstrapScenes_, cancellationToken);        // 8
    InstallInventory();                                        // 9, then the terms step
    co_await Run(*bootstrapMediationSdk_, cancellationToken);  // 10, beside the cloud-services check
    InstallAds();                                              // 11, then the attribution step
                                                               // 12: analytics
    InstallLevelAndAttacks();                                  // 13
    InstallTalents();                                          // 14
    InstallEquipment();                                        // 14
    InstallShardInterest();                                    // 15
    InstallTarget();                                           // 16
    InstallLevelUpgrades();                                    // 17
    InstallBuildings();                                        // 17
    InstallHeroes();                                           // 17
    InstallSpaceExplorationMissions();                         // 17
    InstallLevelUpgradeProviders();                            // 18
    InstallClaimableMissions();                                // 19
    InstallIdleIncome();                                       // 19
    InstallBattleEffects();                                    // 20
    InstallOnboarding();                                       // 21, then the shop step
    InstallSaving();                                           // 22
}

// The frame rate is the platform's (60 on a screen and in playtest), the screen never sleeps while the game runs,
// the tween runner is sized when the engine is built, and number texts take their culture from the caller; so
// there is nothing to switch at run time yet.
void BootstrapProjectInternal::ApplyApplicationSettings() {}

void BootstrapProjectInternal::LoadSave() {
    const auto timeProvider = Get<time_provider::ITimeProvider>();
    saveData_ = game_save::LoadGameSave(settings_.files, game_save::GameSavePaths::In(settings_.dataFolder),
                                        timeProvider->GetNowUtc());
    Bind<game_save::GameSaveData>(saveData_);
    Bind<std::string>(saveData_->metaSaveData->sdkUserId.value_or(""), BindingKey("SDKUserId"));
}

void BootstrapProjectInternal::InstallSessionProvider() {
    const game_save::MetaSaveData& meta = *saveData_->metaSaveData;
    Bind<session_management::ISessionProvider>(std::make_shared<session_management::SessionProvider>(
        meta.sessionCount, meta.lastSessionTimestamp, MinimumTimeBetweenSessions, Get<time_provider::ITimeProvider>()));
}

}  // namespace px::game
