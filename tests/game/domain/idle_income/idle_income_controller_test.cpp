/*
 * Plays absences against the idle income controller on a simulated engine and clock, and checks
 * what is offered, paid and recorded. The tracker leaves damage per second and a timestamp in the
 * record; at start-up or on return the controller measures the time since that stamp, opens the
 * pop-up if the time is long enough, and pays on a claim or after an ad. While an offer is open
 * the tracker is held, so the absence stays in the record until it is paid. Most tests call Start,
 * RunToNextSample and Away in that order, which makes the time away exact.
 */
#include "game/domain/idle_income/idle_income_controller.h"

#include <gtest/gtest.h>

#include "idle_income_test_support.h"

namespace px::idle_income {
namespace {

using testing::IdleIncomeFixture;

struct IdleIncomeControllerTest : IdleIncomeFixture, ::testing::Test {};

TEST_F(IdleIncomeControllerTest, AnHourAwayAtAHundredDamageAndHalfTheMultiplierOffers180000Once) {
    Start();
    RunToNextSample();
    Away(3600);

    EXPECT_TRUE(controller->IsPopUpLoaded().Value());
    EXPECT_EQ(loader->loads, 1);
    // 100 damage per second × 3600 seconds × 0.5.
    EXPECT_DOUBLE_EQ(Offered().ToDouble(), 180000.0);
    EXPECT_EQ(controller->CurrentIdleTime(), TimeSpan::FromSeconds(3600));
    EXPECT_EQ(controller->MaxIdleTime(), TimeSpan::FromSeconds(7200));

    controller->ClaimIdleReward();
    EXPECT_DOUBLE_EQ(Shards().ToDouble(), 180000.0);
    EXPECT_FALSE(controller->IsPopUpLoaded().Value());
    EXPECT_EQ(loader->unloads, 1);

    // Back to the background before the next sample: the paid absence is not paid again.
    Away(3);
    Away(120);
    EXPECT_EQ(loader->loads, 2) << "only the two minutes after the claim are new";
    // The time runs from the claim, so the short absence counts as well: 3 + 120 = 123 seconds,
    // worth 6150.
    EXPECT_DOUBLE_EQ(Offered().ToDouble(), 100.0 * 123 * 0.5);
}

TEST_F(IdleIncomeControllerTest, AnOpenOfferSurvivesClosingTheGameAndIsMadeAgainAtTheNextStart) {
    Start();
    RunToNextSample();
    Away(600);
    ASSERT_TRUE(controller->IsPopUpLoaded().Value());
    const DateTimeOffset sampled = record->lastTrackedTimestamp;

    // The player leaves the offer open for a while, then the game is closed.
    RunSeconds(30);
    EXPECT_EQ(record->lastTrackedTimestamp, sampled) << "no sample is taken while the offer is open";
    // Closing must leave the record as it is; a fresh stamp here would lose the unpaid absence.
    controller->Dispose();
    tracker->Dispose();

    // The next start reads the same record and offers the whole absence again.
    clock->Advance(TimeSpan::FromSeconds(60));
    // A new tracker on the same record stands for the next launch. Start then builds the new
    // controller around it.
    tracker = std::make_shared<IdleDpsTracker>(record, 5.0f, time);
    Start();
    EXPECT_TRUE(controller->IsPopUpLoaded().Value());
    // 600 away, 30 with the offer open and 60 closed make 690 seconds, or 34500. The frames that
    // Start runs add a little more, hence the lower bound.
    EXPECT_GE(Offered().ToDouble(), 100.0 * 690 * 0.5);
}

TEST_F(IdleIncomeControllerTest, SamplingResumesOnceTheOfferIsClaimed) {
    Start();
    RunToNextSample();
    Away(600);
    controller->ClaimIdleReward();
    // 40 differs from the 100 already stored, so finding it in the record proves a new sample
    // after the claim.
    stats->total.Set(BigDouble(40.0));
    // Six seconds is longer than the sampling interval of 5.
    RunSeconds(6);
    EXPECT_EQ(record->lastStoredDps, BigDouble(40.0));
}

// One absence and its expected outcome. The name becomes part of the test's name, so it has to
// consist of characters that GoogleTest accepts there; paidSeconds is not read when offered is
// false.
struct AbsenceCase {
    const char* name;
    double awaySeconds;
    bool offered;
    double paidSeconds;
};

class IdleIncomeAbsenceTest : public IdleIncomeFixture, public ::testing::TestWithParam<AbsenceCase> {};

TEST_P(IdleIncomeAbsenceTest, PaysFromTheMinimumUpToTheCap) {
    const AbsenceCase& c = GetParam();
    Start();
    RunToNextSample();
    Away(c.awaySeconds);
    EXPECT_EQ(controller->IsPopUpLoaded().Value(), c.offered);
    if (c.offered) {
        EXPECT_DOUBLE_EQ(Offered().ToDouble(), 100.0 * c.paidSeconds * 0.5);
        // The reported idle time is capped along with the pay: three days away read as 7200
        // seconds, worth 360000.
        EXPECT_EQ(controller->CurrentIdleTime(), TimeSpan::FromSeconds(c.paidSeconds));
    }
}

// 59 and 60 sit on either side of the minimum, which is itself enough for an offer. The 90.5 case
// shows that fractions of a second are paid and not rounded away.
INSTANTIATE_TEST_SUITE_P(Absences, IdleIncomeAbsenceTest,
                         ::testing::Values(AbsenceCase{"UnderTheMinimum", 59, false, 0},
                                           AbsenceCase{"AtTheMinimum", 60, true, 60},
                                           AbsenceCase{"PastTheCap", 3 * 86400, true, 7200},
                                           AbsenceCase{"AFractionOfASecond", 90.5, true, 90.5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(IdleIncomeControllerTest, AClockSetBackMakesTheTimeAwayZero) {
    record->lastTrackedTimestamp = DateTimeOffset::FromUtc(clock->UtcNow() + TimeSpan::FromHours(5));
    // With damage on record, the missing offer can come only from the time, which is clamped to
    // zero where the plain difference would be minus five hours.
    record->lastStoredDps = BigDouble(100.0);
    Start();
    EXPECT_FALSE(controller->IsPopUpLoaded().Value());
    EXPECT_EQ(controller->CurrentIdleTime(), TimeSpan());
}

TEST_F(IdleIncomeControllerTest, AFirstStartWithoutDamageOffersNothing) {
    // An hour away would be long enough, but the new record holds no damage yet, and Start ends
    // before the first sample is due.
    record->lastTrackedTimestamp = DateTimeOffset::FromUtc(clock->UtcNow() - TimeSpan::FromHours(1));
    Start();
    EXPECT_FALSE(controller->IsPopUpLoaded().Value());
    EXPECT_EQ(loader->loads, 0);
}

TEST_F(IdleIncomeControllerTest, FocusAndResumeTogetherOpenThePopUpOnce) {
    Start();
    RunToNextSample();
    // Some platforms report both a pause and a loss of focus. Each pair arrives within one frame
    // here, and the two signals of the return must count as one.
    engine.Step(std::vector<input::InputEvent>{input::Pause{.paused = true}, input::Focus{.focused = false}});
    clock->Advance(TimeSpan::FromMinutes(10));
    engine.Step(std::vector<input::InputEvent>{input::Focus{.focused = true}, input::Pause{.paused = false}});
    EXPECT_EQ(loader->loads, 1);
    EXPECT_DOUBLE_EQ(Offered().ToDouble(), 100.0 * 600 * 0.5);
}

TEST_F(IdleIncomeControllerTest, TheDoublingAdPaysTwiceOnSuccessAndLeavesTheOfferOpenOnFailure) {
    Start();
    RunToNextSample();
    Away(3600);

    provider->result = ads::ShowResult::Failure;
    // The scripted provider answers within the call, so the task is already done and no frames are
    // needed.
    auto failed = controller->WatchDoubleIncomeAd();
    ASSERT_TRUE(failed.IsDone());
    EXPECT_FALSE(failed.Result());
    EXPECT_TRUE(controller->IsPopUpLoaded().Value());
    // A failed ad costs the player nothing: the offer remains and can still be claimed or doubled.
    EXPECT_EQ(Shards(), BigDouble::Zero());

    provider->result = ads::ShowResult::Success;
    auto doubled = controller->WatchDoubleIncomeAd();
    ASSERT_TRUE(doubled.IsDone());
    EXPECT_TRUE(doubled.Result());
    // Twice the single reward of 180000.
    EXPECT_DOUBLE_EQ(Shards().ToDouble(), 360000.0);
    EXPECT_FALSE(controller->IsPopUpLoaded().Value());
    EXPECT_EQ(provider->shown, (std::vector<std::string>{"DoubleIdleIncome", "DoubleIdleIncome"}));
}

TEST_F(IdleIncomeControllerTest, AFailedAdThenAClaimPaysTheSingleReward) {
    Start();
    RunToNextSample();
    Away(3600);
    // An ad that is not ready ends like a failed one, with false, and leaves the offer claimable.
    provider->ready = false;
    EXPECT_FALSE(controller->WatchDoubleIncomeAd().Result());
    controller->ClaimIdleReward();
    EXPECT_DOUBLE_EQ(Shards().ToDouble(), 180000.0);
}

TEST_F(IdleIncomeControllerTest, AClaimWhileTheAdIsShowingIsNotPaidAgainWhenTheAdEnds) {
    Start();
    RunToNextSample();
    Away(3600);
    // The pending source keeps the ad on screen until the test completes it, which leaves room for
    // a claim in between.
    provider->pending = std::make_shared<tasks::CompletionSource<ads::ShowResult>>();
    auto doubled = controller->WatchDoubleIncomeAd();
    controller->ClaimIdleReward();
    provider->pending->TrySetResult(ads::ShowResult::Success);
    // Frames let the code that waits for the ad run on. By then the offer is gone, so it returns
    // false and adds nothing to the 180000.
    RunFrames(2);
    ASSERT_TRUE(doubled.IsDone());
    EXPECT_FALSE(doubled.Result());
    EXPECT_DOUBLE_EQ(Shards().ToDouble(), 180000.0);
}

TEST_F(IdleIncomeControllerTest, WithNoOfferOpenClaimingAndDoublingThrowAndPayNothing) {
    Start();
    RunToNextSample();
    Away(3600);
    controller->ClaimIdleReward();

    EXPECT_THROW(controller->ClaimIdleReward(), std::logic_error);
    EXPECT_THROW((void)controller->WatchDoubleIncomeAd(), std::logic_error);
    EXPECT_DOUBLE_EQ(Shards().ToDouble(), 180000.0);
    // Still the one unload from the successful claim: the refused calls did not touch the pop-up.
    EXPECT_EQ(loader->unloads, 1);
}

TEST_F(IdleIncomeControllerTest, TheConfiguredMaximumJoinsTheStatUntilDisposal) {
    Start();
    // The stat has a base of 0, so 7200 is the controller's contribution alone, and disposal takes
    // it out again.
    EXPECT_EQ(maxIdleTime->Value(), 7200);
    controller->Dispose();
    EXPECT_EQ(maxIdleTime->Value(), 0);
}

TEST_F(IdleIncomeControllerTest, DisposedBeforeItsFirstCheckItOffersNothingAndLogsNoError) {
    // Damage and an hour away would be enough for an offer, so only the disposal can prevent it.
    record->lastStoredDps = BigDouble(100.0);
    record->lastTrackedTimestamp = DateTimeOffset::FromUtc(clock->UtcNow() - TimeSpan::FromHours(1));
    tracker->RestoreFromSave();
    // Built by hand because Start would run on past the first check.
    controller =
        std::make_shared<IdleIncomeController>(IdleIncomeController::Settings{.timeProvider = time,
                                                                              .popUpLoader = loader,
                                                                              .config = config,
                                                                              .inventory = inventory,
                                                                              .doubleIncomeAd = ad,
                                                                              .tracker = tracker,
                                                                              .maxIdleTimeSeconds = maxIdleTime,
                                                                              .engine = &engine});
    controller->Initialize();
    RunFrames(3);
    controller->Dispose();
    // Enough frames for the start delay to run out, had it survived the disposal; the absence
    // after it tests the resume path too.
    RunFrames(IdleIncomeController::StartDelayFrames);
    Away(600);
    EXPECT_EQ(loader->loads, 0);
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(logger->errors.empty()) << logger->errors.front();
}

TEST(IdleIncomeControllerConstructionTest, NamesTheFirstAbsentService) {
    try {
        // Every service is absent here, so the name in the message shows which one is checked
        // first.
        IdleIncomeController controller({});
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "timeProvider");
    }
}

}  // namespace
}  // namespace px::idle_income
