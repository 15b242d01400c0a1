/*
 * Appends four talents and the tab that arranges them to the caller's list. The talents come first
 * as assets of their own, and the tab then names them by id, so the strings in both places have to
 * match.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/dependency_injection/binding_observer.h"
#include "common/reactive_assets/reactive_asset.h"
#include "game/domain/talents/tab_talent_collection_config.h"
#include "game/domain/talents/talent_configs.h"

namespace px::game::testing {

// The talent tree in miniature, on tab "Tab1": "Sharpen" (+5 "KineticStrikerDamage", 1 singularity), then
// "Hone", free, which needs "Sharpen" first in their cluster (+1 more); the two interest talents in a cluster of
// their own.
inline void AddSmallTalentContent(std::vector<std::shared_ptr<dependency_injection::IBindingObserver>>& assets) {
    // The id has no default here, because several talents share a config type and need it to be
    // told apart.
    const auto add = [&]<typename T>(T value, std::string id) {
        using A = reactive_assets::ReactiveAsset<T>;
        assets.push_back(std::make_shared<A>(
            typename A::Settings{.id = std::move(id), .defaultValue = std::move(value), .useDefaultValue = true}));
    };
    // The id is copied into the config, then moved on as the asset's id. With both talents
    // unlocked the modifiers sum to 5 + 1 = 6 for a total cost of 1.
    const auto damage = [&](std::string id, double value, int32_t cost) {
        talents::ProcessingPipelineTalentConfig config;
        config.id = id;
        config.singularityUnlockCost = cost;
        config.modifiers = {{.id = "KineticStrikerDamage", .value = BigDouble(value)}};
        add(std::move(config), std::move(id));
    };
    damage("Sharpen", 5, 1);
    damage("Hone", 1, 0);
    for (const char* id : {"InterestRates1", "InterestRates2"}) {
        talents::EmptyTalentConfig config;
        config.id = id;
        config.singularityUnlockCost = 100;
        add(std::move(config), id);
    }
    // The order inside talentIdsInCluster matters: "Hone" depends on "Sharpen" because it stands
    // after it.
    add(
        talents::TabTalentCollectionConfig{
            .tabId = "Tab1",
            .talentClusterConfigs = {{.clusterIndex = 0,
                                      .talentIdsInCluster = {"Sharpen", "Hone"},
                                      .nextClusterIndices = {-1}},
                                     {.clusterIndex = 1,
                                      .clusterRowIndex = 1,
                                      .talentIdsInCluster = {"InterestRates1", "InterestRates2"},
                                      .nextClusterIndices = {-1}}}},
        "Tab1");
}

}  // namespace px::game::testing
