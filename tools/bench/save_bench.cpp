/*
 * Times the encoding of one large, made-up save and reports the median, the encoded size and the
 * allocations per pass. The save is filled once from loops and fixed values, with no clock or
 * random source, so each run encodes the same content. The benchmark then encodes that same
 * constant object on each pass, and gives the library its own measured times in place of the
 * library's.
 */
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "allocation_counter.h"
#include "common/big_numbers/saveable_big_double.h"
#include "common/saving/record_codec.h"
#include "core/time/date_time.h"
#include "game/domain/game_save/game_save_data.h"
#include "game/domain/ids/building_ids.h"
#include "game/domain/ids/player_items.h"

namespace {

using namespace px;

// Counts days from a fixed start, so the data doesn't depend on when the benchmark runs. The hour
// sets moments within one day apart: `Day(120, 13)` is one hour after `Day(120)`.
DateTimeOffset Day(int day, int hour = 12) {
    return DateTimeOffset::FromUtc(DateTime::FromCivil(2026, 3, 1, hour) + TimeSpan::FromDays(day));
}

// The save of a player four months in: every member present and as full as such a game makes it.
game_save::GameSaveData LateGameSave() {
    game_save::GameSaveData save;
    // Has to come first: the code below writes through the save's members without checking that
    // they are there.
    save.CreateIfNull(Day(120));

    *save.metaSaveData = {.firebaseUserId = "6f1c2a9e-3b7d-4c58-9a0e-2d4b8f7c1e53",
                          .sdkUserId = "a41e8c3f-92b0-4d7a-8c15-0f6e3b9d2a74",
                          .appleUserId = std::nullopt,
                          .firstSessionTimestamp = Day(0),
                          .lastSessionTimestamp = Day(120),
                          .firstSessionAppVersion = "1.0.3",
                          .lastSaveTimestamp = Day(120, 13),
                          .lastSaveAppVersion = "1.4.0",
                          .sessionCount = 812,
                          .totalPlaytimeSeconds = 412345.5,
                          .totalAdsWatchedCount = 164};

    // Counts run from 1 to 5, so no offer is stored with zero: offer 7 gets 7 % 5 + 1 = 3.
    for (int offer = 0; offer < 24; ++offer)
        save.shopSaveData->boughtCountByOfferId[fmt::format("comDOTmorvantisDOToffer{}", offer)] = offer % 5 + 1;
    save.shopSaveData->lastFreeHardCurrencyOfferClaimTime = Day(119);
    save.shopSaveData->starterPackTimeUntilNotAvailableTimestamp = Day(3);

    *save.idleIncomeSaveData = {.lastStoredDps = BigDouble(3.7, 21), .lastTrackedTimestamp = Day(120, 13)};

    // Used twice, here to build the list of player items and at the end as keys of the hero
    // collection, so both parts speak of the same heroes.
    const std::vector<std::string> heroIds = {"vesna", "oru", "brann", "tinker", "sable", "miko", "torvald", "iris"};
    auto& inventory = *save.inventorySaveData;
    int index = 0;
    for (const ids::PlayerItem& item : ids::PlayerItemList(heroIds)) {
        // Raised before use, so the first item counts as 1 and gets 47 if its amount is an
        // integer.
        ++index;
        if (item.amount == ids::PlayerItemAmount::Int) {
            inventory.intStackableItemAmounts[item.id] = 10 + index * 37;
        } else {
            // The first argument stays within 1 to 9 while the second grows with each item: index
            // 10 gives 2 and 16. The stored numbers thus differ in both parts.
            inventory.bigNumberStackableItemAmounts[item.id] =
                ToSaveableBigNumber(BigDouble(1.0 + index % 9, 6 + index));
        }
        // Ownership is kept apart from the amount, so an item has an entry here as well as in one
        // of the two amount maps.
        inventory.hasOwnedItem[item.id] = true;
    }
    // Items without an amount go into a plain list and the ownership map. The same 40 ids get
    // their levels in the equipment collection further down.
    for (int unique = 0; unique < 40; ++unique) {
        inventory.simpleInventoryItemIds.push_back(fmt::format("equipment-item-{}", unique));
        inventory.hasOwnedItem[inventory.simpleInventoryItemIds.back()] = true;
    }

    *save.dailyLoginRewardsSaveData = {.currentRewardIndex = 5, .lastClaimedDate = Day(120)};

    // Levels cycle through 5 to 24: upgrade 23 gets 5 + 3 = 8.
    for (int upgrade = 0; upgrade < 50; ++upgrade)
        save.levelUpgradesSaveData->levelsPerId[fmt::format("LevelUpgrade{:02}", upgrade)] = 5 + upgrade % 20;

    for (int event = 0; event < 6; ++event)
        save.liveOpsEventsSaveData->currentRestartCycleIndexByEventId[fmt::format("live-event-{}", event)] = event;
    for (int draw = 0; draw < 3; ++draw)
        save.luckyDrawSaveData->claimedSlotsSinceLastEventStartById[fmt::format("lucky-draw-{}", draw)] = {0, 2, 3, 5,
                                                                                                           8};

    for (int pass = 0; pass < 2; ++pass) {
        battle_pass::BattlePassSaveData data;
        data.id = fmt::format("battle-pass-season-{}", pass);
        data.unlockedTracks = {0, 1};
        // Claims alternate between the two unlocked tracks, one for each level: level 3 is claimed
        // on track 1.
        for (int level = 0; level < 30; ++level)
            data.claimedItems.push_back({.trackIndex = level % 2, .levelIndex = level});
        data.progress = 1840;
        // The cast walks through the states numbered 0, 1 and 2, so the quests are spread over all
        // three: quest 5 has state 2 and progress 60.
        for (int quest = 0; quest < 20; ++quest) {
            data.questSaveData[fmt::format("quest-{}", quest)] =
                quests::QuestSaveData{.state = static_cast<quests::QuestState>(quest % 3),
                                      .progress = ToSaveableBigNumber(BigDouble(12.0 * quest))};
        }
        data.lastDailyQuestReset = Day(120, 0);
        data.lastWeeklyQuestReset = Day(117, 0);
        data.repeatableRewardClaimedCount = 3;
        // Reading the id for the key is fine beside the move: `std::move` is only a cast, and the
        // data is moved inside the assignment, after the key has been looked up.
        save.battlePassSaveDataCollection->items[*data.id] = std::move(data);
    }

    for (int shop = 0; shop < 2; ++shop) {
        random_shop::RandomShopSaveData data;
        data.id = fmt::format("random-shop-{}", shop);
        // Purchases left run 0, 1, 2 and round again, so items 0, 3 and 6 are sold out.
        for (int item = 0; item < 8; ++item) {
            const std::string id = fmt::format("random-shop-item-{}", item);
            data.itemSaveData[id] = {.id = id, .purchasesLeft = item % 3};
        }
        data.rerollsWithAdCount = 2;
        save.randomShopSaveDataCollection->events[*data.id] = std::move(data);
    }

    save.luckyWheelSaveData->adSpinCountById = {{"lucky-wheel", 3}, {"lucky-wheel-event", 1}};
    save.luckyWheelSaveData->freeSpinCountById = {{"lucky-wheel", 1}, {"lucky-wheel-event", 0}};

    auto& level = *save.levelSaveData;
    // The keys come from the game's own list of ids, so a ship added there makes this save larger,
    // and the measured size and time with it.
    for (const std::string_view ship : ids::BuildingIds::All) {
        level.buildingTiers[std::string(ship)] = 20;
        level.buildingPrestigeLevels[std::string(ship)] = 8;
    }
    level.level = 187;
    level.morvantisHealth = ToSaveableBigNumber(BigDouble(2.4, 23));
    level.selectedSanctuaryUpgradeId = "SanctuaryBoostDrones";

    for (int flow = 0; flow < 12; ++flow) {
        const std::string id = fmt::format("onboarding-flow-{}", flow);
        (*save.onboardingSaveData)[id] = {.id = id, .isCompleted = true, .currentStepIndex = 4};
    }
    // Every fourth talent is stored as false, not left out: 36 entries, of which 27 are unlocked.
    for (int talent = 0; talent < 36; ++talent)
        save.talentSaveData->unlockedTalents[fmt::format("talent-{}", talent)] = talent % 4 != 3;
    // An hour past the save's last timestamp, so all four boosts are still running when it is
    // written.
    for (int boost = 0; boost < 4; ++boost) save.timedAdBoostSaveData->activeUntilByPositionIndex[boost] = Day(120, 14);
    save.claimableMissionSaveData->activeMissionIndex = 142;
    // Entries 0 to 141 exist, and only 140 and 141 are true. The active index of 142 is the one
    // just after them.
    for (int mission = 0; mission < 142; ++mission)
        save.claimableMissionSaveData->claimableMissions[fmt::format("mission-{}", mission)] = mission > 139;

    auto& space = *save.spaceExplorationMissionsSaveData;
    // Slots 0 to 2 are in progress and slot 3 is completed, so both kinds of mission are encoded.
    for (int slot = 0; slot < 4; ++slot) {
        space.missionsByPositionIndex[slot] = {.isInProgress = slot < 3,
                                               .completionTimestampUtc = Day(120, 18),
                                               .isCompleted = slot == 3,
                                               .startTimestampUtc = Day(120, 10)};
    }
    space.isFeatureStarted = true;
    space.activeMissionIndex = 37;
    space.claimableHeroXp = 2400;
    space.otherClaimableRewards.intStackableItemAmounts = {{"hard-currency", 120}, {"rocket-xp", 60}};
    space.otherClaimableRewards.bigNumberStackableItemAmounts = {{"shards", ToSaveableBigNumber(BigDouble(4.0, 20))}};
    for (int upgrade = 0; upgrade < 6; ++upgrade)
        space.rocketUpgradeLevel[fmt::format("rocket-upgrade-{}", upgrade)] = 7;

    // Levels run from 1 to 12: item 13 gets 1 + 13 % 12 = 2.
    for (int item = 0; item < 40; ++item)
        save.equipmentCollectionSaveData->equipmentLevels[fmt::format("equipment-item-{}", item)] = 1 + item % 12;
    for (int set = 0; set < 8; ++set)
        save.equipmentCollectionSaveData->hasClaimedSetCompletionRewards[fmt::format("equipment-set-{}", set)] =
            set < 6;
    for (const std::string& hero : heroIds) {
        save.buildingModifierHeroCollectionSaveData->heroesById[hero] = {
            .isUnlocked = true, .level = 24, .starLevel = 3};
    }
    return save;
}

// The budget: one encode of a late-game save in at most 0.2 ms, timed by hand so that the median shows.
void EncodeLateGameSave(benchmark::State& state) {
    const game_save::GameSaveData save = LateGameSave();
    // This untimed encode gives the size, and comes before the allocation count is read, so it
    // enters neither figure.
    size_t bytes = saving::Encode(save).size();
    std::vector<double> micros;
    const uint64_t before = bench::AllocationCount();
    for ([[maybe_unused]] auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto encoded = saving::Encode(save);
        const auto end = std::chrono::steady_clock::now();
        // Keeps the compiler from dropping an encode whose result is unused. It stands after the
        // end time, as does the freeing of the buffer at the close of the pass.
        benchmark::DoNotOptimize(encoded.data());
        // The library expects seconds here, while the list below holds microseconds for the
        // median.
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::ranges::sort(micros);
    // For an even number of passes this is the upper of the two middle values: index 2 of 4. The
    // check covers a run without passes.
    state.counters["median_us"] = micros.empty() ? 0.0 : micros[micros.size() / 2];
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
}
// Manual time makes the library use the reported times, both for its result and for choosing how
// many passes to run.
BENCHMARK(EncodeLateGameSave)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
