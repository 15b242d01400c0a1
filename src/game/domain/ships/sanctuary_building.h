#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/processing_pipelines/modifier_handle.h"
#include "core/rx/property.h"
#include "game/domain/level_upgrades/level_upgrade.h"
#include "game/domain/ships/building.h"

namespace px::ships {

// The sanctuary holds one chosen upgrade among its own selectable ones and keeps that upgrade's level-1
// modifiers on the game's stats, whether or not the sanctuary is unlocked.
class ISanctuaryBuilding : public virtual IBuilding {
public:
    virtual const rx::ReadOnlyProperty<LevelUpgradePtr>& SelectedLevelUpgrade() const = 0;
    virtual std::span<const LevelUpgradePtr> SanctuaryUpgrades() const = 0;
    // Throws std::invalid_argument for an upgrade that is not one of SanctuaryUpgrades.
    virtual void SelectLevelUpgrade(const LevelUpgradePtr& upgrade) = 0;
};

class SanctuaryBuilding final : public Building, public ISanctuaryBuilding {
public:
    static constexpr std::string_view DefaultUpgradeId = "SanctuaryBoostExtractors";
    static constexpr std::string_view PreacherItemId = "sanctuary-preacher";

    // Selects the saved upgrade when it is one of the sanctuary upgrades, else DefaultUpgradeId; throws
    // std::invalid_argument when neither is among them.
    SanctuaryBuilding(std::shared_ptr<const SanctuaryBuildingConfig> config,
                      prestige::PrestigeBuildingConfig prestigeConfig,
                      std::shared_ptr<inventory::IInventoryItemCollection> inventory,
                      std::vector<LevelUpgradePtr> upgrades, std::vector<LevelUpgradePtr> sanctuaryUpgrades,
                      level_upgrades::StatsById stats, int32_t savedTier, int32_t savedPrestigeLevel,
                      std::string_view savedSelectedUpgradeId);
    ~SanctuaryBuilding() override;

    const rx::ReadOnlyProperty<LevelUpgradePtr>& SelectedLevelUpgrade() const override { return selected_; }
    std::span<const LevelUpgradePtr> SanctuaryUpgrades() const override { return sanctuaryUpgrades_; }
    void SelectLevelUpgrade(const LevelUpgradePtr& upgrade) override;

    // Applies the selected upgrade, and again at every change of the held preachers.
    void Initialize() override;
    // Takes the applied modifiers off.
    void Dispose() override;

private:
    void ApplySelected();
    void RemoveModifiers();

    std::shared_ptr<const SanctuaryBuildingConfig> sanctuaryConfig_;
    std::vector<LevelUpgradePtr> sanctuaryUpgrades_;
    level_upgrades::StatsById stats_;
    rx::Property<LevelUpgradePtr> selected_;
    std::vector<processing_pipelines::ModifierHandle> handles_;
    rx::SubscriptionBag subscriptions_;
};

}  // namespace px::ships
