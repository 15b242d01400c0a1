#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/processing_pipelines/modifier_handle.h"
#include "core/collections/insertion_ordered_map.h"
#include "core/rx/property.h"
#include "core/rx/subscription.h"
#include "game/domain/heroes/building_modifier_hero.h"
#include "game/domain/heroes/building_modifier_hero_collection_config.h"

namespace px::heroes {

using SetLevelConfig = BuildingModifierHeroCollectionConfig::SetLevelConfig;

// The heroes of each ship, and the set-bonus row each ship's lowest hero level selects.
class IBuildingModifierHeroCollectionController {
public:
    virtual ~IBuildingModifierHeroCollectionController() = default;

    virtual const BuildingModifierHeroCollectionConfig& Config() const = 0;
    // In hero order; empty for a ship without heroes.
    virtual std::span<const HeroPtr> GetHeroesForBuilding(std::string_view buildingId) const = 0;
    // The row in force, null while none applies. Throws std::out_of_range for an id that is no ship.
    virtual const rx::ReadOnlyProperty<const SetLevelConfig*>& GetSetBonusForBuilding(
        std::string_view buildingId) const = 0;
};

// Applies each ship's set bonus: the last row, in configured order, whose minimum the lowest level among the
// ship's heroes reaches (a locked hero counts with its level). Every hero's level change re-applies them all.
class BuildingModifierHeroCollectionController final : public IBuildingModifierHeroCollectionController,
                                                       public initializables::IInitializable,
                                                       public dependency_injection::IDisposable {
public:
    // `shipIds` are every ship of the game, in their order. Throws std::out_of_range "Invalid buildingID {ship}
    // for hero {hero}" for a hero of another ship.
    BuildingModifierHeroCollectionController(std::shared_ptr<const BuildingModifierHeroCollectionConfig> config,
                                             std::shared_ptr<const HeroesById> heroes,
                                             std::span<const std::string> shipIds,
                                             std::shared_ptr<const StatsById> stats);
    ~BuildingModifierHeroCollectionController() override;

    const BuildingModifierHeroCollectionConfig& Config() const override { return *config_; }
    std::span<const HeroPtr> GetHeroesForBuilding(std::string_view buildingId) const override;
    const rx::ReadOnlyProperty<const SetLevelConfig*>& GetSetBonusForBuilding(
        std::string_view buildingId) const override;

    // Applies the bonuses now and after every hero level change. Throws std::out_of_range for a ship with heroes
    // but no set, or a modifier whose stat is not bound.
    void Initialize() override;
    void Dispose() override;

private:
    struct Ship {
        std::vector<HeroPtr> heroes;
        const BuildingModifierHeroCollectionConfig::HeroSetConfig* set = nullptr;
        rx::Property<const SetLevelConfig*> bonus{nullptr};
    };

    void ApplySetBonuses();
    void RemoveSetBonuses();

    std::shared_ptr<const BuildingModifierHeroCollectionConfig> config_;
    std::shared_ptr<const HeroesById> heroes_;
    std::shared_ptr<const StatsById> stats_;
    InsertionOrderedMap<std::string, std::unique_ptr<Ship>> ships_;
    std::vector<processing_pipelines::ModifierHandle> handles_;
    rx::SubscriptionBag subscriptions_;
};

}  // namespace px::heroes
