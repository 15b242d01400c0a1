/*
 * Holds the item ids as compile-time strings, grouped by the part of the game they belong to, and
 * declares helpers for the two families that need more than a comparison. Hero-shard ids are
 * composed from a prefix and a hero id at run time, while the crafting items form a closed array.
 * PlayerItemList draws on these constants to list the player's items with the kind of amount each
 * one holds, so an id added here reaches that list only if it is added there or to the crafting
 * array.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace px::ids {

// Inventory item ids. They are keys of the saved inventory and of the configuration sheets: never change one.
struct ItemIds {
    // The items of one play-through.
    struct Match {
        // The text must stay equal to the ShardsId constant of the idle-income controller, which
        // spells it out itself and pays the offline reward under it.
        static constexpr std::string_view Shards = "shards";
        static constexpr std::string_view Knowledge = "knowledge";
        static constexpr std::string_view Energy = "energy";
        static constexpr std::string_view Singularity = "singularity";
        // The constant's name and its text differ; data is keyed by the text "orbiting-attackers".
        static constexpr std::string_view Extractors = "orbiting-attackers";
        // A hired count is an item of its own beside the item it belongs to, with that item's id
        // plus "-hired-count"; PlayerItemList gives both of them Int amounts.
        static constexpr std::string_view ExtractorsHiredCount = "orbiting-attackers-hired-count";
        static constexpr std::string_view AttackerDrones = "attacker-drones";
        static constexpr std::string_view AttackerDronesHiredCount = "attacker-drones-hired-count";
        static constexpr std::string_view Researchers = "researchers";
        static constexpr std::string_view ResearchersHiredCount = "researchers-hired-count";
        static constexpr std::string_view Operators = "operators";
        static constexpr std::string_view OperatorsHiredCount = "operators-hired-count";
        static constexpr std::string_view RocketHubEngineer = "rocket-hub-engineer";
        static constexpr std::string_view RocketHubEngineerHiredCount = "rocket-hub-engineer-hired-count";
        static constexpr std::string_view SanctuaryPreacher = "sanctuary-preacher";
        static constexpr std::string_view SanctuaryPreacherHiredCount = "sanctuary-preacher-hired-count";
        static constexpr std::string_view KineticStrikerReloader = "kinetic-striker-reloader";
        static constexpr std::string_view KineticStrikerReloaderHiredCount = "kinetic-striker-reloader-hired-count";
        static constexpr std::string_view AsteroidDrillDriller = "asteroid-drill-driller";
        static constexpr std::string_view AsteroidDrillDrillerHiredCount = "asteroid-drill-driller-hired-count";
        static constexpr std::string_view LaserGunner = "laser-gunner";
        static constexpr std::string_view LaserGunnerHiredCount = "laser-gunner-hired-count";
        static constexpr std::string_view SolarMirrorGlazier = "solar-mirror-glazier";
        static constexpr std::string_view SolarMirrorGlazierHiredCount = "solar-mirror-glazier-hired-count";
        static constexpr std::string_view AntiMatterReactorTechnician = "anti-matter-reactor-technician";
        static constexpr std::string_view AntiMatterReactorTechnicianHiredCount =
            "anti-matter-reactor-technician-hired-count";
    };

    struct Currencies {
        // PlayerItemList gives this one a BigDouble amount and the hard currency an Int, so the
        // two do not share an amount type.
        static constexpr std::string_view SoftCurrency = "soft-currency";
        static constexpr std::string_view HardCurrency = "hard-currency";
    };

    struct Heroes {
        static constexpr std::string_view HeroXp = "hero-xp";
        // Begins with the same text as HeroShardPrefix; GetShardId appends to the prefix and does
        // not read this format, so a change to one needs the same change in the other.
        static constexpr std::string_view HeroShardFormat = "hero-shard-{0}";
        static constexpr std::string_view HeroShardPrefix = "hero-shard-";

        // Joins prefix and id unchecked: "abc" gives "hero-shard-abc", and GetHeroIdFromHeroShard
        // turns that back into "abc".
        static std::string GetShardId(std::string_view heroId);
        static bool GetIsHeroShard(std::string_view itemId);
        // Throws std::invalid_argument for an id that is no hero shard.
        static std::string GetHeroIdFromHeroShard(std::string_view shardId);
    };

    struct SpaceExplorationMissions {
        static constexpr std::string_view RocketXp = "rocket-xp";
    };

    // Ids of inventories, not of items.
    struct Inventories {
        static constexpr std::string_view MatchInventory = "match-inventory";
    };

    // A new crafting item needs its constant, a place in AllCraftingItems and a larger array size;
    // PlayerItemList and GetIsCraftingItem then pick it up from the array.
    struct Equipment {
        static constexpr std::string_view EquipmentCraftingItem0 = "equipment-crafting-item-0";
        static constexpr std::string_view EquipmentCraftingItem1 = "equipment-crafting-item-1";
        static constexpr std::string_view EquipmentCraftingItem2 = "equipment-crafting-item-2";
        static constexpr std::string_view EquipmentCraftingItem3 = "equipment-crafting-item-3";
        static constexpr std::string_view EquipmentCraftingItem4 = "equipment-crafting-item-4";
        static constexpr std::string_view EquipmentCraftingItem5 = "equipment-crafting-item-5";
        static constexpr std::string_view EquipmentCraftingItem6 = "equipment-crafting-item-6";
        static constexpr std::string_view EquipmentCraftingItem7 = "equipment-crafting-item-7";
        static constexpr std::string_view EquipmentCraftingItem8 = "equipment-crafting-item-8";
        static constexpr std::string_view EquipmentCraftingItem9 = "equipment-crafting-item-9";
        static constexpr std::string_view EquipmentCraftingItem10 = "equipment-crafting-item-10";
        static constexpr std::string_view EquipmentCraftingItem11 = "equipment-crafting-item-11";
        static constexpr std::string_view EquipmentCraftingItem12 = "equipment-crafting-item-12";
        static constexpr std::string_view EquipmentCraftingItem13 = "equipment-crafting-item-13";
        static constexpr std::string_view EquipmentCraftingItem14 = "equipment-crafting-item-14";
        static constexpr std::string_view EquipmentCraftingItem15 = "equipment-crafting-item-15";
        // Left out of AllCraftingItems, so PlayerItemList makes no entry for it; GetIsCraftingItem
        // tests it separately.
        static constexpr std::string_view RandomCraftingItemId = "random-crafting-item";
        // The sixteen crafting items, without the random one.
        static constexpr std::array<std::string_view, 16> AllCraftingItems = {
            EquipmentCraftingItem0,  EquipmentCraftingItem1,  EquipmentCraftingItem2,  EquipmentCraftingItem3,
            EquipmentCraftingItem4,  EquipmentCraftingItem5,  EquipmentCraftingItem6,  EquipmentCraftingItem7,
            EquipmentCraftingItem8,  EquipmentCraftingItem9,  EquipmentCraftingItem10, EquipmentCraftingItem11,
            EquipmentCraftingItem12, EquipmentCraftingItem13, EquipmentCraftingItem14, EquipmentCraftingItem15,
        };

        // True for the sixteen and for the random one.
        static bool GetIsCraftingItem(std::string_view itemId);
    };
};

}  // namespace px::ids
