/*
 * Checks the live-ops records of the loaded content: event schedules, lucky draws, lucky wheels,
 * random shops, battle pass ids and daily login rewards. The rules take the content as constant
 * and report through Violations with a file, a row and a sentence; none returns early or needs
 * another to have run, so one pass shows all their findings. AppendLiveOpsItemLists reports
 * nothing: it gathers the item lists of these records, with their places in the sheets, for its
 * caller. The records are matched back to the sheets through RowOf by id, and entries inside a
 * record by counting on from that row.
 */
#include <algorithm>
#include <set>
#include <string>

#include <fmt/format.h>

#include "content_facts.h"
#include "content_rules.h"

namespace px::content_check {

namespace {

using game::GameContentRecords;
using game::LiveOpsContentFiles;

constexpr size_t DaysInTheLoginCycle = 7;
// The placement that every random shop plays for its ad rerolls and ad offers.
constexpr std::string_view RandomShopAdPlacement = "RandomShopReroll";

}  // namespace

void LiveOpsWindowsAndCyclesArePositive(const Content& content, Violations& violations) {
    const GameContentRecords& records = content.records;
    for (const auto& schedule : records.liveOps.schedules) {
        const int row = records.RowOf(LiveOpsContentFiles::Schedules, "Id", schedule.id);
        // An end equal to the start is reported too, as the window would be empty: start 100 and
        // end 100 fails, end 101 passes. The cycle is looked at only when the window is in order
        // and the event restarts, so one wrong end time does not bring two reports.
        if (schedule.endTimeTimestampUTCSeconds <= schedule.startTimeTimestampUTCSeconds) {
            violations.Add(LiveOpsContentFiles::Schedules, row,
                           fmt::format("the event {} ends before it starts", schedule.id));
        } else if (schedule.restartWhenOver && schedule.CycleDuration() <= TimeSpan()) {
            violations.Add(LiveOpsContentFiles::Schedules, row,
                           fmt::format("the event {} restarts after a cycle that is not positive", schedule.id));
        }
        // Stands apart from the chain above, so an event can be reported for its window and for
        // its wait. A wait of zero passes.
        if (schedule.restartWaitTimeSeconds < 0) {
            violations.Add(LiveOpsContentFiles::Schedules, row,
                           fmt::format("the event {} waits a negative time between its windows", schedule.id));
        }
    }
}

// Gathers the schedule ids first, then sends every feature through one lambda that shares both
// sets, so a clash is found across kinds as well as within one. If a lucky draw and a battle pass
// are both called "spring", the draw is inserted first and passes, and the pass is reported. A
// schedule that no feature uses is not reported.
void LiveOpsEventIdsAreUniqueAndScheduled(const Content& content, Violations& violations) {
    const GameContentRecords& records = content.records;
    std::set<std::string> scheduled;
    for (const auto& schedule : records.liveOps.schedules) scheduled.insert(schedule.id);
    // Every feature's schedule is bound under the feature's id, so an id names one feature of one kind.
    std::set<std::string> features;
    const auto check = [&](std::string_view file, std::string_view kind, const std::string& id) {
        const int row = records.RowOf(file, "Id", id);
        // The second member of insert's result is false when the id is already in the set.
        if (!features.insert(id).second) {
            violations.Add(file, row, fmt::format("the event id {} is used by more than one feature", id));
        }
        // Not an else branch: a repeated id that also lacks a schedule gets both reports.
        if (!scheduled.contains(id)) {
            violations.Add(file, row,
                           fmt::format("the {} {} has no schedule in {}", kind, id, LiveOpsContentFiles::Schedules));
        }
    };
    // The order of these loops decides where a clash is reported: on the later kind, or on the
    // later record of the same kind.
    for (const auto& board : records.liveOps.luckyDraws) check(LiveOpsContentFiles::LuckyDraws, "lucky draw", board.id);
    for (const auto& wheel : records.liveOps.luckyWheels)
        check(LiveOpsContentFiles::LuckyWheels, "lucky wheel", wheel.id);
    for (const auto& shop : records.liveOps.randomShops)
        check(LiveOpsContentFiles::RandomShops, "random shop", shop.id);
    for (const auto& pass : records.liveOps.battlePasses)
        check(LiveOpsContentFiles::BattlePasses, "battle pass", pass.id);
}

void LuckyWheelsHaveWeightedSegmentsAndAPrice(const Content& content, Violations& violations) {
    const GameContentRecords& records = content.records;
    for (const auto& wheel : records.liveOps.luckyWheels) {
        const int row = records.RowOf(LiveOpsContentFiles::LuckyWheels, "Id", wheel.id);
        float total = 0;
        for (const auto& segment : wheel.rewards) {
            if (segment.weight < 0) {
                violations.Add(LiveOpsContentFiles::LuckyWheels, row,
                               fmt::format("{} has a negative weight", wheel.id));
            }
            // A negative weight still counts in the sum, so weights of 5 and -5 give 0 and bring
            // the report below as well.
            total += segment.weight;
        }
        // Written as a negation so that a NaN total, for which every comparison is false, is
        // reported too. A wheel without segments keeps its total at 0 and also ends here.
        if (!(total > 0)) {
            violations.Add(LiveOpsContentFiles::LuckyWheels, row,
                           fmt::format("no segment of {} can be rolled", wheel.id));
        }
        if (wheel.costPerSpin.Amount() <= 0) {
            violations.Add(LiveOpsContentFiles::LuckyWheels, row, fmt::format("a spin of {} costs nothing", wheel.id));
        }
        if (!std::ranges::any_of(records.ads.placements,
                                 [&wheel](const auto& placement) { return placement.id == wheel.rewardedAdId; })) {
            violations.Add(
                LiveOpsContentFiles::LuckyWheels, row,
                fmt::format("the ad placement {} of {} is not in the placements", wheel.rewardedAdId, wheel.id));
        }
    }
}

// Repeats are looked for within one shop only, since the id set is made anew for each shop; two
// shops may offer the same item.
void RandomShopsOfferDistinctItems(const Content& content, Violations& violations) {
    const GameContentRecords& records = content.records;
    for (const auto& shop : records.liveOps.randomShops) {
        const int row = records.RowOf(LiveOpsContentFiles::RandomShops, "Id", shop.id);
        if (shop.itemAmount <= 0) {
            violations.Add(LiveOpsContentFiles::RandomShops, row, fmt::format("{} offers no item", shop.id));
        }
        std::set<std::string> ids;
        for (size_t i = 0; i < shop.items.size(); ++i) {
            const auto& item = shop.items[i];
            // Counts one row for each item from the shop's first row: with the shop on row 10, the
            // item at index 2 is reported on row 12.
            const int itemRow = row + static_cast<int>(i);
            if (!ids.insert(item.id).second) {
                violations.Add(LiveOpsContentFiles::RandomShops, itemRow,
                               fmt::format("{} offers {} twice", shop.id, item.id));
            }
            if (item.weight < 0) {
                violations.Add(LiveOpsContentFiles::RandomShops, itemRow,
                               fmt::format("{} of {} has a negative weight", item.id, shop.id));
            }
            if (item.purchasableAmount <= 0) {
                violations.Add(LiveOpsContentFiles::RandomShops, itemRow,
                               fmt::format("{} of {} can never be claimed", item.id, shop.id));
            }
            // Only an item for which IsPaid() holds needs a cost; the others may leave the list
            // empty.
            if (item.IsPaid() && item.cost.Items().empty()) {
                violations.Add(LiveOpsContentFiles::RandomShops, itemRow,
                               fmt::format("{} of {} is neither free, nor after an ad, nor priced", item.id, shop.id));
            }
        }
    }
    // All shops share this placement, so it is looked for once after the loop and reported once,
    // on row 0 because no single shop is at fault. Content without random shops needs no
    // placement.
    if (!records.liveOps.randomShops.empty() && !std::ranges::any_of(records.ads.placements, [](const auto& placement) {
            return placement.id == RandomShopAdPlacement;
        })) {
        violations.Add(
            LiveOpsContentFiles::RandomShops, 0,
            fmt::format("there is no ad placement \"{}\", which the random shops play", RandomShopAdPlacement));
    }
}

void LuckyDrawsHaveWeightedSlotsAndPrices(const Content& content, Violations& violations) {
    const GameContentRecords& records = content.records;
    for (const auto& board : records.liveOps.luckyDraws) {
        const int row = records.RowOf(LiveOpsContentFiles::LuckyDraws, "Id", board.id);
        float total = 0;
        for (const auto& slot : board.items) {
            if (slot.weight < 0) {
                violations.Add(LiveOpsContentFiles::LuckyDraws, row, fmt::format("{} has a negative weight", board.id));
            }
            total += slot.weight;
        }
        // As with the wheels, the negated form catches a NaN total, and a board without slots
        // keeps 0.
        if (!(total > 0)) {
            violations.Add(LiveOpsContentFiles::LuckyDraws, row, fmt::format("no slot of {} can be drawn", board.id));
        }
        // With no prices the loop below has nothing to run over, so the empty list needs its own
        // report.
        if (board.costPerSpin.empty()) {
            violations.Add(LiveOpsContentFiles::LuckyDraws, row, fmt::format("{} has no price", board.id));
        }
        for (const auto& price : board.costPerSpin) {
            const auto items = price.Items();
            // The emptiness test must come first, because front() needs an element. Only the first
            // stack decides: a price that starts with another kind of stack is reported even if an
            // int stack follows.
            if (items.empty() || (!items.front().AsStack<int32_t>() && !items.front().AsStack<float>())) {
                violations.Add(LiveOpsContentFiles::LuckyDraws, row,
                               fmt::format("a price of {} does not start with an int or float stack", board.id));
            }
        }
    }
}

void DailyLoginRewardsCoverSevenDays(const Content& content, Violations& violations) {
    const size_t days = content.records.liveOps.dailyLoginRewards.rewards.size();
    // The count must match exactly, so a list of 8 days is reported just like one of 6.
    if (days != DaysInTheLoginCycle) {
        violations.Add(LiveOpsContentFiles::DailyLoginRewards, 0,
                       fmt::format("the login cycle has {} days of rewards, not {}", days, DaysInTheLoginCycle));
    }
}

// Appends to whatever the vector already holds. The entries take the addresses of lists inside the
// records, not copies, so the records must outlive them and must not be changed while they are in
// use.
void AppendLiveOpsItemLists(const GameContentRecords& records, std::vector<ItemListUse>& lists) {
    for (const auto& board : records.liveOps.luckyDraws) {
        const int row = records.RowOf(LiveOpsContentFiles::LuckyDraws, "Id", board.id);
        for (size_t slot = 0; slot < board.items.size(); ++slot) {
            lists.push_back({LiveOpsContentFiles::LuckyDraws, row + static_cast<int>(slot),
                             fmt::format("slot {} of the lucky draw {}", slot, board.id), &board.items[slot].rewards});
        }
        // The text counts prices from 1 while the row counts from the board's first: on a board at
        // row 5, "price 1" is on row 5 and "price 2" on row 6. Slots start at that same row, but
        // their text counts from 0.
        for (size_t spin = 0; spin < board.costPerSpin.size(); ++spin) {
            lists.push_back({LiveOpsContentFiles::LuckyDraws, row + static_cast<int>(spin),
                             fmt::format("price {} of the lucky draw {}", spin + 1, board.id),
                             &board.costPerSpin[spin]});
        }
    }
    for (const auto& wheel : records.liveOps.luckyWheels) {
        const int row = records.RowOf(LiveOpsContentFiles::LuckyWheels, "Id", wheel.id);
        for (size_t segment = 0; segment < wheel.rewards.size(); ++segment) {
            lists.push_back({LiveOpsContentFiles::LuckyWheels, row + static_cast<int>(segment),
                             fmt::format("segment {} of the lucky wheel {}", segment, wheel.id),
                             &wheel.rewards[segment].rewardItems});
        }
    }
    for (const auto& shop : records.liveOps.randomShops) {
        const int row = records.RowOf(LiveOpsContentFiles::RandomShops, "Id", shop.id);
        lists.push_back(
            {LiveOpsContentFiles::RandomShops, row, fmt::format("the reroll price of {}", shop.id), &shop.rerollCost});
        for (size_t i = 0; i < shop.items.size(); ++i) {
            const auto& item = shop.items[i];
            lists.push_back({LiveOpsContentFiles::RandomShops, row + static_cast<int>(i),
                             fmt::format("the rewards of {} in {}", item.id, shop.id), &item.rewards});
            // Added for every item, paid or not, so a reader of the lists must expect empty ones.
            lists.push_back({LiveOpsContentFiles::RandomShops, row + static_cast<int>(i),
                             fmt::format("the price of {} in {}", item.id, shop.id), &item.cost});
        }
    }
    const auto& days = records.liveOps.dailyLoginRewards.rewards;
    for (size_t day = 0; day < days.size(); ++day) {
        // Index 0 becomes "day 1" on row 2, and index 6 becomes "day 7" on row 8.
        lists.push_back({LiveOpsContentFiles::DailyLoginRewards, static_cast<int>(day) + 2,
                         fmt::format("the login reward of day {}", day + 1), &days[day]});
    }
}

}  // namespace px::content_check
