#pragma once

#include <string>

#include "game/domain/game_save/game_save_data.h"

namespace px::presentation::equipment {

// A game early on with crafting materials in the hold: the Mothership and an extractor stand (so the tutorial is
// behind), three of the Vanguard set's four items are crafted and the fourth can be; the Rail Capacitor's next level
// and the Prism Array's first can be crafted, the Plasma Gauntlet's next cannot. The scripted equipment game starts
// from it (tests/saves/crafting.save).
inline game_save::GameSaveData CraftingSave() {
    const DateTimeOffset noon =
        DateTimeOffset::FromUtc(DateTime::FromCivil(2026, 1, 1, 12, 0, 0, 0, DateTimeKind::Utc));
    game_save::GameSaveData root;
    root.CreateIfNull(noon);
    game_save::MetaSaveData& meta = *root.metaSaveData;
    meta.sdkUserId = "3b241101-e2bb-4255-8caf-4136c566a962";
    meta.sessionCount = 6;
    meta.firstSessionTimestamp = noon;
    meta.lastSaveTimestamp = noon;
    meta.firstSessionAppVersion = "1.0.0";
    meta.lastSaveAppVersion = "1.0.0";
    meta.totalPlaytimeSeconds = 3600;
    root.levelSaveData->level = 6;
    root.levelSaveData->buildingTiers["Mothership"] = 1;
    root.levelSaveData->buildingPrestigeLevels["Mothership"] = 1;
    root.levelUpgradesSaveData->levelsPerId["MothershipExtractors"] = 1;
    auto& items = *root.inventorySaveData;
    const auto hold = [&items](const std::string& id, int32_t amount) {
        items.intStackableItemAmounts[id] = amount;
        items.hasOwnedItem[id] = true;
    };
    hold("orbiting-attackers", 1);
    hold("hard-currency", 140);
    hold("equipment-crafting-item-0", 12);
    hold("equipment-crafting-item-1", 6);
    hold("equipment-crafting-item-3", 4);
    hold("equipment-crafting-item-4", 3);
    hold("equipment-crafting-item-6", 2);
    hold("equipment-crafting-item-7", 1);
    items.bigNumberStackableItemAmounts["shards"] = ToSaveableBigNumber(BigDouble(2.5, 3));
    items.hasOwnedItem["shards"] = true;
    root.equipmentCollectionSaveData->equipmentLevels = {
        {"plasma-gauntlet", 2}, {"rail-capacitor", 1}, {"drill-crown", 1}, {"impact-visor", 0}};
    return root;
}

}  // namespace px::presentation::equipment
