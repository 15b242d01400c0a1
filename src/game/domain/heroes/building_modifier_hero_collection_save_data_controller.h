#pragma once

#include <memory>

#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/saving/save_data_controller.h"
#include "core/rx/subscription.h"
#include "game/domain/heroes/building_modifier_hero.h"
#include "game/domain/heroes/building_modifier_hero_collection_save_data.h"

namespace px::heroes {

// Mirrors every hero's unlock flag, level and star level into the record once initialised; records of ids
// without a hero stay untouched. Hero changes trigger no immediate write.
class BuildingModifierHeroCollectionSaveDataController final
    : public saving::SaveDataController<BuildingModifierHeroCollectionSaveData>,
      public initializables::IInitializable,
      public dependency_injection::IDisposable {
public:
    BuildingModifierHeroCollectionSaveDataController(std::shared_ptr<const HeroesById> heroes,
                                                     std::shared_ptr<BuildingModifierHeroCollectionSaveData> saveData);

    void Initialize() override;
    void Dispose() override;

private:
    std::shared_ptr<const HeroesById> heroes_;
    rx::SubscriptionBag subscriptions_;
};

}  // namespace px::heroes
