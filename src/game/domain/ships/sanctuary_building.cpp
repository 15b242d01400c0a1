/*
 * Keeps the modifiers of one selected upgrade applied to the stats. The constructor settles the
 * starting selection, Initialize subscribes to the preacher amount, and both that subscription and
 * SelectLevelUpgrade lead to ApplySelected. Applying begins by disposing the handles of the
 * previous round, so two rounds do not stack. Dispose ends the subscription before it takes the
 * modifiers off.
 */
#include "game/domain/ships/sanctuary_building.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

namespace px::ships {

namespace {

// An empty saved id skips the search and goes straight to the default; an id that matches no
// upgrade falls back to it too.
LevelUpgradePtr FindInitialSelection(std::span<const LevelUpgradePtr> upgrades, std::string_view savedId) {
    auto withId = [&](std::string_view id) {
        return std::ranges::find_if(upgrades,
                                    [id](const LevelUpgradePtr& upgrade) { return upgrade->Config().id == id; });
    };
    auto found = savedId.empty() ? upgrades.end() : withId(savedId);
    if (found == upgrades.end()) found = withId(SanctuaryBuilding::DefaultUpgradeId);
    if (found == upgrades.end()) {
        throw std::invalid_argument("The sanctuary upgrades lack " + std::string(SanctuaryBuilding::DefaultUpgradeId));
    }
    return *found;
}

}  // namespace

// The base receives config before the member takes it by move. The selection is searched in
// sanctuaryUpgrades_ because the parameter has been moved from by then, so selected_ must stay
// declared after sanctuaryUpgrades_.
SanctuaryBuilding::SanctuaryBuilding(std::shared_ptr<const SanctuaryBuildingConfig> config,
                                     prestige::PrestigeBuildingConfig prestigeConfig,
                                     std::shared_ptr<inventory::IInventoryItemCollection> inventory,
                                     std::vector<LevelUpgradePtr> upgrades,
                                     std::vector<LevelUpgradePtr> sanctuaryUpgrades, level_upgrades::StatsById stats,
                                     int32_t savedTier, int32_t savedPrestigeLevel,
                                     std::string_view savedSelectedUpgradeId)
    : Building(config, std::move(prestigeConfig), std::move(inventory), std::move(upgrades), savedTier,
               savedPrestigeLevel),
      sanctuaryConfig_(std::move(config)),
      sanctuaryUpgrades_(std::move(sanctuaryUpgrades)),
      stats_(std::move(stats)),
      selected_(FindInitialSelection(sanctuaryUpgrades_, savedSelectedUpgradeId)) {}

SanctuaryBuilding::~SanctuaryBuilding() = default;

void SanctuaryBuilding::Initialize() {
    // The amount itself is ignored; a change only triggers a fresh application.
    subscriptions_ +=
        Inventory().GetStackableItemAmount<int32_t>(PreacherItemId).Subscribe([this](int32_t) { ApplySelected(); });
}

void SanctuaryBuilding::Dispose() {
    subscriptions_.Clear();
    RemoveModifiers();
}

void SanctuaryBuilding::SelectLevelUpgrade(const LevelUpgradePtr& upgrade) {
    if (std::ranges::find(sanctuaryUpgrades_, upgrade) == sanctuaryUpgrades_.end()) {
        throw std::invalid_argument("The specified upgrade does not belong to this sanctuary building.");
    }
    if (upgrade == selected_.Value()) return;
    selected_.Set(upgrade);
    ApplySelected();
}

void SanctuaryBuilding::RemoveModifiers() {
    for (processing_pipelines::ModifierHandle& handle : handles_) handle.Dispose();
    handles_.clear();
}

void SanctuaryBuilding::ApplySelected() {
    RemoveModifiers();
    const auto* upgrade = dynamic_cast<const level_upgrades::ProcessingPipelineLevelUpgrade*>(selected_.Value().get());
    if (upgrade == nullptr) {
        const level_upgrades::ILevelUpgrade& selected = *selected_.Value();
        throw std::out_of_range(std::string("Unknown upgrade type: ") + typeid(selected).name());
    }
    // Level 1, or the maximum when that is lower: a maximum of 5 gives 1, a maximum of 0 gives 0.
    const int32_t level = std::min(1, upgrade->Config().MaxLevel());
    for (const level_upgrades::Modifier& modifier : upgrade->GetLevelConfig(level).modifiers) {
        auto stat = stats_.find(modifier.id);
        if (stat == stats_.end()) throw std::out_of_range("The sanctuary names no stat " + modifier.id);
        // Each handle is stored at once, so if a later modifier names a missing stat, those
        // already applied can still be removed.
        handles_.push_back(stat->second->Apply(modifier.mode, modifier.value));
    }
}

}  // namespace px::ships
