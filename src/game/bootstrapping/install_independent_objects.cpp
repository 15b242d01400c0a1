#include <stdexcept>

#include "common/action_queues/action_queue.h"
#include "common/action_queues/sequential_action_queue.h"
#include "common/saving/binary_path_serializer.h"
#include "common/signal_bus/signal_bus.h"
#include "common/time_provider/time_provider.h"
#include "common/views/pooled_reactive_asset_reference_components_manager.h"
#include "game/bootstrapping/bootstrap_project.h"

namespace px::game {

void BootstrapProjectInternal::InstallIndependentObjects() {
    Bind<action_queues::IActionQueue>(std::make_shared<action_queues::SequentialActionQueue>());
    Bind<views::IPooledReactiveAssetReferenceComponentsManager>(
        std::make_shared<views::PooledReactiveAssetReferenceComponentsManager>());
    Bind<signal_bus::ISignalBus>(std::make_shared<signal_bus::SignalBus>());
    Bind<time_provider::ITimeProvider>(
        std::make_shared<time_provider::TimeProvider>(settings_.engine.GetClock(), 0.0f));
    Bind<saving::BinaryPathSerializer>(std::make_shared<saving::BinaryPathSerializer>(settings_.files));

    auto rarities = std::make_shared<EquipmentCraftingItemRaritiesById>();
    for (const crafting_rarities::EquipmentCraftingItemRarity& rarity : settings_.equipmentCraftingItemRarityConfigs) {
        if (!rarities->emplace(rarity.id, rarity).second) {
            throw std::invalid_argument("An item with the same key has already been added. Key: " + rarity.id);
        }
    }
    Bind<EquipmentCraftingItemRaritiesById>(std::move(rarities));
}

}  // namespace px::game
