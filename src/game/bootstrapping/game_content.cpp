/*
 * Turns the records read from content/ into one flat list of assets for the container.
 * MakeGameContent gathers most of them in an AssetList, takes the list out, and lets the talent,
 * equipment and hero helpers append to it directly. Crafting rarities and services are also copied
 * beside the list, for use as plain settings.
 */
#include "game/bootstrapping/game_content.h"

#include <string>
#include <utility>

#include "core/log/log.h"
#include "game/bootstrapping/content_asset.h"

namespace px::game {

namespace {

class AssetList {
public:
    // T decides the type the asset is bound under, so callers name it explicitly; the value is a
    // copy, independent of the records.
    template <typename T>
    void Add(std::string id, T value) {
        assets_.push_back(ContentAsset<T>(std::move(value), std::move(id)));
    }
    void AddAsset(std::shared_ptr<dependency_injection::IBindingObserver> asset) {
        assets_.push_back(std::move(asset));
    }
    // A record held through its base, added under its own record type.
    template <typename T, typename Base>
    bool TryAdd(const std::shared_ptr<const Base>& record) {
        // The cast gives null for a null record or another type, and the false result lets the
        // caller try the next type.
        const auto* typed = dynamic_cast<const T*>(record.get());
        if (typed == nullptr) return false;
        Add<T>(typed->id, *typed);
        return true;
    }

    // Moves the list out, so nothing should be added afterwards; the rarities start empty and
    // MakeGameContent fills them.
    GameContent Take() { return GameContent{.assets = std::move(assets_), .craftingRarities = {}}; }

private:
    std::vector<std::shared_ptr<dependency_injection::IBindingObserver>> assets_;
};

}  // namespace

GameContent MakeGameContent(const GameContentRecords& records) {
    AssetList assets;
    assets.Add<levels::LevelConfigCollection>({}, records.levels);
    assets.Add<damage_statistics::DamageStatConfig>({}, records.damageStatistics);
    assets.Add<anomalies::WeakspotConfig>({}, records.weakspots);
    assets.Add<prestige::PrestigeConfig>({}, records.prestige);
    assets.Add<inventory::StartingInventoryConfig>({}, records.startingInventory);
    assets.Add<idle_income::IdleIncomeConfig>({}, records.idleIncome);
    assets.Add<onboarding::OnboardingConfig>({}, records.onboarding);
    assets.Add<energy::EnergyConfig>({}, records.energy);
    for (const inventory::InventoryItemPresentationConfig& item : records.itemPresentations) {
        assets.Add<inventory::InventoryItemPresentationConfig>(item.typeId, item);
    }
    assets.Add<extractors::ExtractorConfig>(records.extractor.id, records.extractor);
    assets.Add<drones::AttackerDroneConfig>(records.drone.id, records.drone);
    for (const auto& upgrade : records.levelUpgrades) {
        using namespace level_upgrades;
        // The || stops at the first match, so an upgrade is added at most once; one that fits
        // neither type adds nothing.
        assets.TryAdd<ProcessingPipelineLevelUpgradeConfig>(upgrade) ||
            assets.TryAdd<AwardItemLevelUpgradeConfig>(upgrade);
    }
    for (const auto& ship : records.ships) {
        using namespace ships;
        // A cast also accepts derived types, so a type must be tried before its own base. An
        // AttackBuildingConfig fails seven casts and is added at the eighth.
        assets.TryAdd<MissionControlConfig>(ship) || assets.TryAdd<DroneHubBuildingConfig>(ship) ||
            assets.TryAdd<SanctuaryBuildingConfig>(ship) || assets.TryAdd<ResearchBuildingConfig>(ship) ||
            assets.TryAdd<RocketHubBuildingConfig>(ship) || assets.TryAdd<KineticStrikerBuildingConfig>(ship) ||
            assets.TryAdd<AsteroidDrillBuildingConfig>(ship) || assets.TryAdd<AttackBuildingConfig>(ship) ||
            assets.TryAdd<ResourceProductionBuildingConfig>(ship);
    }
    AddAdsAssets(records.ads, assets);
    AddMissionsAssets(records.missions, assets);
    assets.Add<shop::ShopConfig>({}, records.shop);
    AddLiveOpsAssets(records.liveOps, assets);
    AddCloudAssets(records.cloud, assets);
    // From here on assets is spent, and the helpers below extend content.assets instead.
    GameContent content = assets.Take();
    AddTalentAssets(records.talents, content.assets);
    AddEquipmentAssets(records.equipment, content.assets);
    AddHeroAssets(records.heroes, content.assets);
    content.craftingRarities = records.equipment.craftingRarities;
    content.services = records.ads.services;
    return content;
}

GameContent LoadGameContent(const std::filesystem::path& contentFolder) {
    return MakeGameContent(ReadGameContentRecords(contentFolder));
}

int ReportContentError(const std::exception& error) {
    log::Error("The game's content cannot be used: {}", error.what());
    return 1;
}

}  // namespace px::game
