/*
 * Appends the configs for missions, the exploration rocket and its upgrade tracks to a list the
 * caller owns, leaving the entries already in it alone. Each config is filled in locally and then
 * handed to `add`, which wraps it as an asset. The claimable missions refer by id to a building
 * and an upgrade that SmallContent defines, so they make sense only together with it.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/dependency_injection/binding_observer.h"
#include "common/inventory/serializable_inventory_item_collection.h"
#include "common/reactive_assets/reactive_asset.h"
#include "game/domain/claimable_missions/claimable_mission_config.h"
#include "game/domain/space_exploration/space_exploration_mission_config.h"
#include "game/domain/space_exploration/space_exploration_mission_rocket_config.h"

namespace px::game::testing {

// The missions in miniature: two claimable missions (the mothership at tier 2, then its gift bought), two
// exploration missions of an hour and of ten minutes, a rocket flying at 4 from the start and at 8 from 100
// "rocket-xp", and the three tracks: the speed track (+100% for 10 "soft-currency" and 100 "rocket-xp"), the idle
// time track (+600 s for 10) and the luck track.
inline void AddSmallMissionContent(std::vector<std::shared_ptr<dependency_injection::IBindingObserver>>& assets) {
    using namespace space_exploration;
    using processing_pipelines::Mode;
    // The deduced type decides which kind of asset is made. The two collections and the rocket go
    // in once and need no id, while the tracks share one type and are told apart by theirs.
    const auto add = [&]<typename T>(T value, std::string id = {}) {
        using A = reactive_assets::ReactiveAsset<T>;
        assets.push_back(std::make_shared<A>(
            typename A::Settings{.id = std::move(id), .defaultValue = std::move(value), .useDefaultValue = true}));
    };

    // The two kinds of mission live in separate lists, and missionIndex numbers them across both:
    // 0 here, 1 for the gift. The references from emplace_back stay valid because neither list
    // grows again.
    claimable_missions::ClaimableMissionCollectionConfig claimable;
    auto& tier = claimable.reachBuildingTierMissionConfigs.emplace_back();
    tier.id = "MothershipTier2";
    tier.missionIndex = 0;
    tier.buildingId = "Mothership";
    tier.tier = 2;
    tier.claimRewards = inventory::SerializableInventoryItemCollection({}, {{"hard-currency", 2}}, {}, {});
    auto& gift = claimable.reachLevelUpgradeMissionConfigs.emplace_back();
    gift.id = "MothershipGift";
    gift.missionIndex = 1;
    gift.levelUpgradeId = "MothershipGift";
    gift.level = 1;
    add(std::move(claimable));

    SpaceExplorationMissionConfigCollection missions;
    missions.configs.push_back(
        {.positionIndex = 1,
         .displayName = "Hour",
         .missionDuration = BigDouble(3600),
         .completionRewards = inventory::SerializableInventoryItemCollection({}, {{"random-crafting-item", 1}}, {}, {}),
         .heroXpReward = 5});
    missions.configs.push_back({.positionIndex = 2, .displayName = "Ten minutes", .missionDuration = BigDouble(600)});
    add(std::move(missions));

    SpaceExplorationMissionRocketConfig rocket;
    // The tiers are written by index below, so the list needs its full size first. Index 0 stays a
    // default entry, which makes the index equal to the tier number.
    rocket.tiers.resize(3);
    rocket.tiers[1] = {.displayName = "Scout", .explorationSpeed = BigDouble(4), .rocketXpRequired = 0};
    rocket.tiers[2] = {.displayName = "Cruiser", .explorationSpeed = BigDouble(8), .rocketXpRequired = 100};
    add(std::move(rocket));

    // Level 0 carries the same stat and mode with a value of 0, so a track that has not been
    // bought changes nothing; level 1 is the one purchase. The id is copied into the config before
    // it is moved on as the asset's id.
    const auto track = [&](std::string id, std::string stat, Mode mode, double value, int32_t rocketXp) {
        SpaceExplorationMissionRocketUpgradeConfig config{.id = id};
        config.levels.push_back({.modifiers = {{stat, BigDouble(0), mode}}});
        config.levels.push_back({.rocketXpReward = rocketXp,
                                 .levelUpCost = {"soft-currency", BigDouble(10)},
                                 .modifiers = {{stat, BigDouble(value), mode}}});
        add(std::move(config), std::move(id));
    };
    // Adding 1 to the multiplier doubles the value, so the first rocket's speed of 4 becomes 8.
    // The 100 "rocket-xp" from this one purchase is just what the second rocket requires.
    track("SpaceExplorationMissionRocketSpeed", "SpaceExplorationMissionRocketSpeed", Mode::AddToMultiplier, 1, 100);
    track("MaxIdleTimeSeconds", "MaxIdleTimeSeconds", Mode::Add, 600, 0);
    // Here the track's id and the stat it changes differ, unlike in the two tracks above.
    track("LuckyChance", "CraftingItemRarityWeight-Rare", Mode::Add, 5, 0);
}

}  // namespace px::game::testing
