/*
 * Checks how the tracker copies damage per second and the time of the sample into the save record
 * at a fixed interval. RestoreFromSave comes before Initialize when the old record matters, and
 * after that the engine's frames drive the sampling.
 */
#include "game/domain/idle_income/idle_dps_tracker.h"

#include <gtest/gtest.h>

#include "idle_income_test_support.h"

namespace px::idle_income {
namespace {

struct IdleDpsTrackerTest : testing::IdleIncomeFixture, ::testing::Test {};

TEST_F(IdleDpsTrackerTest, RestoresFromTheRecordThenSamplesOnceAnIntervalIntoIt) {
    // 7 differs from the 100 that the fixture reports, so a restored value cannot be mistaken for
    // a sample.
    record->lastStoredDps = BigDouble(7.0);
    tracker->RestoreFromSave();
    tracker->Initialize(stats);
    EXPECT_EQ(tracker->CurrentDps().Value(), BigDouble(7.0));
    const DateTimeOffset restored = record->lastTrackedTimestamp;
    EXPECT_EQ(tracker->LastTrackedTime().Value(), restored);

    RunSeconds(4.9);
    EXPECT_EQ(record->lastStoredDps, BigDouble(7.0)) << "the first sample is one interval after the start";
    RunSeconds(0.2);
    EXPECT_EQ(record->lastStoredDps, BigDouble(100.0));
    EXPECT_EQ(tracker->CurrentDps().Value(), BigDouble(100.0));
    EXPECT_GT(record->lastTrackedTimestamp, restored);
    EXPECT_LE(record->lastTrackedTimestamp, time->GetNowUtc());
    EXPECT_EQ(tracker->LastTrackedTime().Value(), record->lastTrackedTimestamp);
}

TEST_F(IdleDpsTrackerTest, AFailingSampleChangesNothingAndSamplingGoesOn) {
    tracker->Initialize(stats);
    const IdleIncomeSaveData before = *record;
    stats->fails = true;
    RunSeconds(5.1);
    // The timestamp stays too: moving it without a sample would shorten the absence measured from
    // it.
    EXPECT_EQ(*record, before);
    EXPECT_TRUE(logger->errors.empty());
    stats->fails = false;
    // One failure does not end the schedule; a further interval is enough for the next sample.
    RunSeconds(5);
    EXPECT_EQ(record->lastStoredDps, BigDouble(100.0));
}

TEST_F(IdleDpsTrackerTest, HeldSamplingKeepsTheRecordAndAStampMovesOnlyTheTime) {
    tracker->Initialize(stats);
    tracker->SetSamplingHeld(true);
    const IdleIncomeSaveData before = *record;
    // Twelve seconds would have held two samples at the interval of 5.
    RunSeconds(12);
    EXPECT_EQ(*record, before);

    // A stamp works even while sampling is held.
    tracker->Stamp(time->GetNowUtc());
    EXPECT_EQ(record->lastTrackedTimestamp, time->GetNowUtc());
    EXPECT_EQ(record->lastStoredDps, before.lastStoredDps);
}

TEST_F(IdleDpsTrackerTest, AbsentPartsAreRefused) {
    EXPECT_THROW(IdleDpsTracker(nullptr, 5, time), std::invalid_argument);
    EXPECT_THROW(tracker->Initialize(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace px::idle_income
