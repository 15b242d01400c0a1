/*
 * Builds a small working chain in memory, with its inventory and the assets a widget reads. The
 * constructor turns a table of rows into configs and missions, gives them to a real collection
 * controller, and publishes the result through the asset slots. All missions share one inventory.
 */
#include "game/presentation/claimable_missions/claimable_mission_sample_chain.h"

#include <string>

#include "common/inventory/inventory_item_presentation_provider.h"
#include "common/inventory/serializable_inventory_item_collection.h"
#include "game/domain/claimable_missions/claimable_mission_config.h"

namespace px::presentation::claimable_missions {

SampleMissionChain::SampleMissionChain() : inventory(std::make_shared<inventory::InventoryItemCollection>()) {
    struct Row {
        const char* description;
        const char* stars;
        const char* gems;
    };
    const Row rows[] = {{"Reach tier 2", "soft-currency:50", ""},
                        {"Reach tier 3", "soft-currency:80", "hard-currency:5"},
                        {"Reach tier 4", "soft-currency:120", ""}};
    px::claimable_missions::ClaimableMissionsById byId;
    // The index picks the row and also becomes the id suffix and missionIndex, so the bound has to
    // match the number of rows.
    for (int i = 0; i < 3; ++i) {
        auto config = std::make_shared<px::claimable_missions::ReachBuildingTierMissionConfig>();
        config->id = "Sample" + std::to_string(i);
        config->missionIndex = i;
        config->description = rows[i].description;
        // Gems go in second and stars fourth: row 1 passes "hard-currency:5" and
        // "soft-currency:80".
        config->claimRewards =
            inventory::SerializableInventoryItemCollection::Parse("", rows[i].gems, "", rows[i].stars);
        auto mission = std::make_shared<SampleMission>(config, inventory);
        // The same object goes into both: missions keeps the concrete type, whose goalMet can be
        // set, and byId feeds the controller.
        missions.push_back(mission);
        byId.TryAdd(config->id, mission);
    }
    // The flag reaches SetIsClaimable through the subscription made in OnSetActiveMissionInternal,
    // so setting it this early just stores it.
    missions[1]->goalMet.Set(true);
    chain = std::make_shared<px::claimable_missions::ClaimableMissionCollectionController>(byId, enabled, 0);
    chain->Initialize();

    // One builder makes both looks; the second sets each of the fields again, so none carries over
    // from the first.
    inventory::InventoryItemPresentationConfig::Builder builder;
    const std::vector<inventory::InventoryItemPresentationConfig> looks{
        builder.SetTypeId("soft-currency")
            .SetSingular("Star")
            .SetPlural("Stars")
            .SetSprite("currency-soft")
            .SetTextSpriteTag("<sprite name=currency-soft>")
            .Build(),
        builder.SetTypeId("hard-currency")
            .SetSingular("Gem")
            .SetPlural("Gems")
            .SetSprite("currency-hard")
            .SetTextSpriteTag("<sprite name=currency-hard>")
            .Build()};
    // Published last, once the chain is initialized.
    assets.chain->SetValue(chain);
    assets.presentationProvider->SetValue(std::make_shared<inventory::InventoryItemPresentationProvider>(looks));
}

}  // namespace px::presentation::claimable_missions
