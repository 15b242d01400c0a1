/*
 * Judges made-up milestone logs and checks which rows are met, which are missed and which are not
 * judged yet. Each test starts from OnPace, a log that meets every row, and changes the few fields
 * it is about. Rows are then looked up by name, so their order in the table does not matter, but a
 * renamed row must be renamed here too.
 */
#include "milestones.h"

#include <gtest/gtest.h>

namespace px::pacing {
namespace {

// The result refers into `rows`. A test that keeps it must keep the vector as well; a temporary
// vector lasts just to the end of the statement. An unknown name throws, so a misspelt row cannot
// pass as one that was missed.
const MilestoneResult& Row(const std::vector<MilestoneResult>& rows, std::string_view name) {
    for (const MilestoneResult& row : rows) {
        if (row.milestone == name) return row;
    }
    throw std::out_of_range(std::string(name));
}

// A month in which everything fell where the table wants it.
MilestoneLog OnPace() {
    // Times are in seconds of play, and damage shares are fractions, so 0.15 is 15%.
    return {.mothershipBuilt = 12,
            .secondShip = 3 * Minute,
            .firstTalent = 10 * Minute,
            .firstHero = 14 * Minute,
            .allPagesOpen = 50 * Minute,
            .firstPrestige = 2 * Hour,
            .tenthShip = 4 * Day,
            .lastLevel = 20 * Day,
            .longestFirstHourWait = 2 * Minute,
            .highestDamageShare = {{"Mothership", 0.6}, {"LaserBuilding", 0.15}},
            .simulatedSeconds = 30 * Day};
}

TEST(MilestonesTest, AMonthOnPaceMeetsEveryRow) {
    const auto rows = JudgeMilestones(OnPace());
    ASSERT_EQ(rows.size(), 11u);
    for (const MilestoneResult& row : rows) {
        EXPECT_TRUE(row.met && row.judged) << row.milestone << ": " << row.measured;
    }
}

TEST(MilestonesTest, EachWindowIsMissedBeforeItsStartAndAfterItsEnd) {
    struct Case {
        // A pointer to member lets one loop set a different field of the log for each case.
        std::optional<double> MilestoneLog::* field;
        const char* name;
        double early;
        double late;
    };
    // Most of these times lie one second outside the window: 2 * Day - 1 is too early for the
    // tenth ship and 7 * Day + 1 too late.
    const Case cases[] = {
        {&MilestoneLog::mothershipBuilt, "Mothership built", -1, 31},
        {&MilestoneLog::firstPrestige, "first prestige", 39 * Minute, Day + 1},
        {&MilestoneLog::tenthShip, "tenth ship", 2 * Day - 1, 7 * Day + 1},
        {&MilestoneLog::lastLevel, "last level", 13 * Day - 1, 30 * Day + 1},
    };
    for (const Case& c : cases) {
        for (double when : {c.early, c.late}) {
            // The -1 marks a window without a start to test, since nothing can happen before
            // second 0.
            if (when < 0) continue;
            MilestoneLog log = OnPace();
            log.*c.field = when;
            EXPECT_FALSE(Row(JudgeMilestones(log), c.name).met) << c.name << " at " << when;
        }
    }
}

// A short run judges only what it could see: a milestone still to come is not missed, one already late is.
TEST(MilestonesTest, AFirstDayLeavesTheLaterRowsUnjudged) {
    MilestoneLog log = OnPace();
    log.simulatedSeconds = Day;
    log.tenthShip.reset();
    // Half an hour is far too early for the last level. That is already certain on day one, so the
    // row is judged and missed although later rows stay open.
    log.lastLevel = 30 * Minute;
    log.highestDamageShare["DroneHubBuilding"] = 0.01;
    const auto rows = JudgeMilestones(log);
    EXPECT_FALSE(Row(rows, "tenth ship").judged);
    EXPECT_FALSE(Row(rows, "each attacking ship's share of the damage").judged);
    EXPECT_FALSE(Row(rows, "visits with nothing to buy, up to day 14").judged);
    const MilestoneResult& last = Row(rows, "last level");
    EXPECT_TRUE(last.judged);
    EXPECT_FALSE(last.met);
    EXPECT_EQ(last.measured, "30:00");

    // With no second ship after a whole day its time has run out, so the missing value counts as a
    // miss.
    log.secondShip.reset();
    EXPECT_FALSE(Row(JudgeMilestones(log), "second ship").met);
}

TEST(MilestonesTest, IdleVisitsLongWaitsAndWeakShipsAreNamed) {
    MilestoneLog log = OnPace();
    // The text gives the number of idle visits and the time of the first: 28 hours reads as 1 d
    // 04:00:00.
    log.idleVisits = {Day + 4 * Hour, 2 * Day};
    log.longestFirstHourWait = 3 * Minute + 1;
    // The LaserBuilding's 15% is still in the log but is not listed, so the message names just the
    // ships below the wanted share.
    log.highestDamageShare["DroneHubBuilding"] = 0.02;
    const auto rows = JudgeMilestones(log);
    const MilestoneResult& idle = Row(rows, "visits with nothing to buy, up to day 14");
    EXPECT_FALSE(idle.met);
    EXPECT_EQ(idle.measured, "2, the first at 1 d 04:00:00");
    EXPECT_FALSE(Row(rows, "longest wait in the first hour with nothing to buy or claim").met);
    const MilestoneResult& shares = Row(rows, "each attacking ship's share of the damage");
    EXPECT_FALSE(shares.met);
    EXPECT_EQ(shares.measured, "below: DroneHubBuilding 2.0%");
}

}  // namespace
}  // namespace px::pacing
