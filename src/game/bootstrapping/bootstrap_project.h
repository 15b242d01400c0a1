#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/ads/bootstrap_mediation_sdk.h"
#include "common/attribution/bootstrap_attribution_sdk.h"
#include "common/bootstrap/bootstrap_cloud_services_check.h"
#include "common/bootstrap/bootstrapper.h"
#include "common/bootstrap/bootstrapper_asset.h"
#include "common/bootstrap/start_up_failures.h"
#include "common/consent/bootstrap_accept_terms_of_service.h"
#include "common/crafting_rarities/equipment_crafting_item_rarity.h"
#include "common/processing_pipelines/processing_pipeline_stat.h"
#include "common/processing_pipelines/processing_pipeline_stat_property.h"
#include "core/collections/insertion_ordered_map.h"
#include "core/text/culture.h"
#include "core/time/time_span.h"
#include "engine/app/engine.h"
#include "engine/audio/audio_device.h"
#include "engine/device/haptics.h"
#include "engine/device/link_opener.h"
#include "engine/files/file_system.h"
#include "engine/preferences/preferences.h"
#include "game/bootstrapping/bootstrap_project_scenes.h"
#include "game/bootstrapping/bootstrap_shop.h"
#include "game/bootstrapping/save_start_up_guard.h"
#include "game/domain/energy/energy_save_data.h"
#include "game/domain/game_save/game_save_data.h"
#include "game/domain/game_save/save_limits.h"
#include "sdk/attribution/attribution_sdk.h"
#include "sdk/cloud/cloud_dependencies.h"
#include "sdk/consent/consent_platform.h"
#include "sdk/crash_reports/crash_reporter.h"

namespace px::ships {
struct BuildingConfig;
}

namespace px::game {

// The crafting rarities by id, as the inventory and equipment installers read them.
using EquipmentCraftingItemRaritiesById = std::map<std::string, crafting_rarities::EquipmentCraftingItemRarity>;
// Every stat property by id, in the order the stats were made.
using StatPropertiesById =
    InsertionOrderedMap<std::string, std::shared_ptr<processing_pipelines::IProcessingPipelineStatProperty>>;

// The composition root: the game's entry start-up step, run in a fresh container at every attempt. Features are
// built and bound here only, in one fixed order: the order in which types are first bound is the order of the
// initialization passes and of the ticks. The configuration records come from the runner's reactive assets.
using bootstrap::BindingKey;

class BootstrapProjectInternal final : public bootstrap::Bootstrapper {
public:
    struct Settings {
        // Must outlive every container the step runs in.
        app::Engine& engine;
        // Where the save file lives.
        std::shared_ptr<files::FileSystem> files;
        // The folder of the save file and its backup.
        std::string dataFolder = "/data";
        // Puts the save file on the disk on a worker thread, off the frame; `files` must then allow that. Off, the
        // frame writes it, and runs do not depend on timing.
        bool saveInBackground = false;
        // The player's preferences, where the volumes and the haptics switch are kept.
        std::shared_ptr<Preferences> preferences;
        std::shared_ptr<audio::AudioDevice> audio;
        std::shared_ptr<device::Haptics> haptics;
        crafting_rarities::EquipmentCraftingItemRarities equipmentCraftingItemRarityConfigs;
        // Null means the local stand-in, which writes to the log.
        std::shared_ptr<crash_reports::ICrashReporter> crashReporter;
        // Null means the local stand-in, which answers at once and writes to the log.
        std::shared_ptr<ads::IMediationSdk> mediationSdk;
        // Null means the local stand-in, which asks for no form and lets ads be requested.
        std::shared_ptr<consent::IConsentPlatform> consentPlatform;
        // Null means the local stand-in, which writes to the log.
        std::shared_ptr<attribution::IAttributionSdk> attributionSdk;
        // Null means the local stand-in, which finds every dependency available.
        std::shared_ptr<cloud::ICloudDependencies> cloudDependencies;
        // The stand-in cloud's file, for a start-up with the cloud; data folders that name one file are two devices
        // of one cloud, told apart by their device ids.
        std::string cloudDatabasePath;
        std::string cloudDeviceId = "device";
        // The player's regional format, which the application settings install for the texts shown.
        text::Culture culture;
        // Installs the live operations, the daily login rewards and energy, with their scenes (--with live-ops).
        bool withLiveOps = false;
        // Installs the account and cloud services, their screens and the cloud copy of the save.
        bool withCloud = false;
        // How the stand-in cloud answers.
        bool cloudOffline = false;
        bool cloudFailing = false;
        TimeSpan cloudAnswerDelay;
        // Opens the store's page when the rating flow cannot run; null opens nothing.
        std::shared_ptr<device::LinkOpener> links;
        // Starts the game again on the save file once start-up has finished, when a cloud copy has replaced it;
        // the caller's own routine, since the restart ends the container the cloud save lives in.
        std::function<void()> restartGame;
    };

    explicit BootstrapProjectInternal(Settings settings);

    std::vector<std::shared_ptr<bootstrap::IBootstrapper>> GetNestedBootstrappers() const override {
        return {bootstrapScenes_, bootstrapMediationSdk_,       bootstrapAcceptTermsOfService_,
                bootstrapShop_,   bootstrapCloudServicesCheck_, bootstrapAttributionSdk_};
    }

    // The root record of the latest attempt; null before the first has loaded it.
    const std::shared_ptr<game_save::GameSaveData>& SaveData() const { return saveData_; }
    // What the runner must know of this root's failures: the save it applies, and which failures are the network's.
    bootstrap::StartUpFailures StartUpFailures() const;

protected:
    tasks::Task<> RunInternal(tasks::CancellationToken cancellationToken) override;

private:
    void ApplyApplicationSettings();
    // The services that need nothing else of the game: every later installer may take them from the container.
    void InstallIndependentObjects();
    // Every stat, once, by id; the income pipelines.
    void InstallProcessingPipelines();
    // Loads the record to play with and has the save guard follow it.
    void LoadSave();
    void InstallSessionProvider();
    // The player inventory with its layers, restored from the save; the starting items in a first session.
    void InstallInventory();
    // The mediation provider, the rewarded placements over the provider that shows no ads, the timed offers, the
    // timed boosts with their save controller, and the count of ads watched.
    void InstallAds();
    // The analytics fan-out with the attribution sink, the crash reporter's user id and the inventory listener.
    void InstallAnalytics();
    // The level, the attacks in flight and the damage statistics.
    void InstallLevelAndAttacks();
    // The talent tree from its configurations and the saved flags, with its save controller.
    void InstallTalents();
    // Interest on the held shards, which the talents "InterestRates1" and "InterestRates2" turn on.
    void InstallShardInterest();
    // The random crafting handler that seeds the rarity weights, the equipment items, their levelling, sets and
    // set rewards, and the equipment save controller.
    void InstallEquipment();
    // The target, which takes no damage while the talent page is wanted.
    void InstallTarget();
    void InstallLevelUpgrades();
    // The ten ships, each following its saved tier and prestige level; links each upgrade to its ship.
    void InstallBuildings();
    // The exploration rocket with its upgrade tracks, the timed missions, their chain and its save controllers.
    void InstallSpaceExplorationMissions();
    // The heroes on their ships, their set bonuses, the hero draw and the heroes' save controller.
    void InstallHeroes();
    void InstallLevelUpgradeProviders();
    // The claimable mission chain, which waits for the tutorial, and its save controller.
    void InstallClaimableMissions();
    // The offline reward: the damage-per-second tracker and the reward's controller.
    void InstallIdleIncome();
    // Anomalies, attack types, extractors and drones.
    void InstallBattleEffects();
    // The tutorial: its pointers and dialogue, its two flows from their saved records, and their save controller.
    void InstallOnboarding();
    // The level and meta save controllers, the game save controller with its immediate-save trigger, and the backup
    // copy of the save.
    void InstallSaving();
    // Live operations and what they need that the game binds nowhere else: the poll's transport, the quests'
    // conditions, then every event with its schedule, the daily login rewards and energy. Only a start-up with
    // live operations runs it.
    void InstallLiveOperations();
    // The account and cloud services over the local stand-ins: the cloud, the sign-in flows and the callable
    // functions, which live operations poll. Only a start-up that asks for the cloud runs it, before live operations.
    void InstallCloudServices();
    // The features over the cloud services; only a start-up that asks for the cloud runs it, after the saving.
    void InstallCloud();
    // The cloud copy of the save over the game save controller, and the sign-in pop-up for a device where nobody is
    // signed in yet. Runs after InstallCloud.
    void InstallCloudSave();
    // Energy over the record, with its save controller and its own file in the data folder (see
    // LoadEnergySaveData). Not part of the normal start-up: live operations call it when they are switched on.
    void InstallEnergy(std::shared_ptr<energy::EnergySaveData> saveData);
    // The record of energy's own file; a new player's when there is none.
    std::shared_ptr<energy::EnergySaveData> LoadEnergySaveData() const;

    // Binds the stat under its id as ProcessingPipelineStat<T>, IReadOnlyProcessingPipeline<T> and
    // IProcessingPipelineStat, and its property over `base` as ProcessingPipelineStatProperty<T> and
    // IProcessingPipelineStatProperty.
    template <processing_pipelines::StatNumber T>
    std::shared_ptr<processing_pipelines::ProcessingPipelineStat<T>> BindStat(const std::string& id, T base);
    // The ship whose upgrade it is: the first of the ship configurations (all of them, in binding order) that lists
    // it, else the sanctuary when it is one of its selectable upgrades. Throws std::runtime_error "No building
    // found for level upgrade <id>".
    std::string UpgradeOwnerId(const std::vector<std::shared_ptr<ships::BuildingConfig>>& shipConfigs,
                               std::string_view levelUpgradeId) const;
    std::shared_ptr<crash_reports::ICrashReporter> CrashReporter() const { return settings_.crashReporter; }

    Settings settings_;
    std::shared_ptr<BootstrapProjectScenes> bootstrapScenes_;
    std::shared_ptr<ads::BootstrapMediationSdk> bootstrapMediationSdk_;
    std::shared_ptr<consent::BootstrapAcceptTermsOfService> bootstrapAcceptTermsOfService_;
    std::shared_ptr<BootstrapShop> bootstrapShop_;
    // Made anew by every run.
    std::shared_ptr<bootstrap::BootstrapCloudServicesCheck> bootstrapCloudServicesCheck_;
    std::shared_ptr<attribution::BootstrapAttributionSdk> bootstrapAttributionSdk_;
    std::shared_ptr<SaveStartUpGuard> saveGuard_;
    std::shared_ptr<game_save::GameSaveData> saveData_;
    // What the content allows a save to hold, found when the save is loaded.
    game_save::SaveLimits saveLimits_;
    // Whether a cloud copy has replaced the local save in this run, over all its attempts and restarts.
    std::shared_ptr<bool> cloudSaveAppliedThisRun_ = std::make_shared<bool>(false);
};

// Holds the one composition root; the project runner's entry step.
using BootstrapProject = bootstrap::BootstrapperAssetOf<BootstrapProjectInternal>;

}  // namespace px::game
