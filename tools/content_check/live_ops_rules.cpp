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

}  // namespace

void LiveOpsWindowsAndCyclesArePositive(const Content& content, Violations& violations) {
    const GameContentRecords& records = content.records;
    for (const auto& schedule : records.liveOps.schedules) {
        const int row = records.RowOf(LiveOpsContentFiles::Schedules, "Id", schedule.id);
        if (schedule.endTimeTimestampUTCSeconds <= schedule.startTimeTimestampUTCSeconds) {
            violations.Add(LiveOpsContentFiles::Schedules, row,
                           fmt::format("the event {} ends before it starts", schedule.id));
        } else if (schedule.restartWhenOver && schedule.CycleDuration() <= TimeSpan()) {
            violations.Add(LiveOpsContentFiles::Schedules, row,
                           fmt::format("the event {} restarts after a cycle that is not positive", schedule.id));
        }
        if (schedule.restartWaitTimeSeconds < 0) {
            violations.Add(LiveOpsContentFiles::Schedules, row,
                           fmt::format("the event {} waits a negative time between its windows", schedule.id));
        }
    }
}

void LiveOpsEventIdsAreUniqueAndScheduled(const Content& content, Violations& violations) {
    const GameContentRecords& records = content.records;
    std::set<std::string> scheduled;
    for (const auto& schedule : records.liveOps.schedules) scheduled.insert(schedule.id);
    std::set<std::string> features;
    for (const auto& board : records.liveOps.luckyDraws) {
        const int row = records.RowOf(LiveOpsContentFiles::LuckyDraws, "Id", board.id);
        if (!features.insert(board.id).second) {
            violations.Add(LiveOpsContentFiles::LuckyDraws, row,
                           fmt::format("the event id {} is used by more than one feature", board.id));
        }
        if (!scheduled.contains(board.id)) {
            violations.Add(
                LiveOpsContentFiles::LuckyDraws, row,
                fmt::format("the lucky draw {} has no schedule in {}", board.id, LiveOpsContentFiles::Schedules));
        }
    }
    for (const auto& pass : records.liveOps.battlePasses) {
        const int row = records.RowOf(LiveOpsContentFiles::BattlePasses, "Id", pass.id);
        if (!features.insert(pass.id).second) {
            violations.Add(LiveOpsContentFiles::BattlePasses, row,
                           fmt::format("the event id {} is used by more than one feature", pass.id));
        }
        if (!scheduled.contains(pass.id)) {
            violations.Add(
                LiveOpsContentFiles::BattlePasses, row,
                fmt::format("the battle pass {} has no schedule in {}", pass.id, LiveOpsContentFiles::Schedules));
        }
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
        if (!(total > 0)) {
            violations.Add(LiveOpsContentFiles::LuckyDraws, row, fmt::format("no slot of {} can be drawn", board.id));
        }
        if (board.costPerSpin.empty()) {
            violations.Add(LiveOpsContentFiles::LuckyDraws, row, fmt::format("{} has no price", board.id));
        }
        for (const auto& price : board.costPerSpin) {
            const auto items = price.Items();
            if (items.empty() || (!items.front().AsStack<int32_t>() && !items.front().AsStack<float>())) {
                violations.Add(LiveOpsContentFiles::LuckyDraws, row,
                               fmt::format("a price of {} does not start with an int or float stack", board.id));
            }
        }
    }
}

void DailyLoginRewardsCoverSevenDays(const Content& content, Violations& violations) {
    const size_t days = content.records.liveOps.dailyLoginRewards.rewards.size();
    if (days != DaysInTheLoginCycle) {
        violations.Add(LiveOpsContentFiles::DailyLoginRewards, 0,
                       fmt::format("the login cycle has {} days of rewards, not {}", days, DaysInTheLoginCycle));
    }
}

void AppendLiveOpsItemLists(const GameContentRecords& records, std::vector<ItemListUse>& lists) {
    for (const auto& board : records.liveOps.luckyDraws) {
        const int row = records.RowOf(LiveOpsContentFiles::LuckyDraws, "Id", board.id);
        for (size_t slot = 0; slot < board.items.size(); ++slot) {
            lists.push_back({LiveOpsContentFiles::LuckyDraws, row + static_cast<int>(slot),
                             fmt::format("slot {} of the lucky draw {}", slot, board.id), &board.items[slot].rewards});
        }
        for (size_t spin = 0; spin < board.costPerSpin.size(); ++spin) {
            lists.push_back({LiveOpsContentFiles::LuckyDraws, row + static_cast<int>(spin),
                             fmt::format("price {} of the lucky draw {}", spin + 1, board.id),
                             &board.costPerSpin[spin]});
        }
    }
    const auto& days = records.liveOps.dailyLoginRewards.rewards;
    for (size_t day = 0; day < days.size(); ++day) {
        lists.push_back({LiveOpsContentFiles::DailyLoginRewards, static_cast<int>(day) + 2,
                         fmt::format("the login reward of day {}", day + 1), &days[day]});
    }
}

}  // namespace px::content_check
