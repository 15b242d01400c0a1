/*
 * Runs a TimedAdPlacementManager frame by frame against offers whose reward is a plain counter,
 * and checks when an offer appears, what reward it carries and what takes it down. Build wires the
 * manager to a list of offers, an enabled stream and a switch for the active time. Tests then push
 * values into those inputs, step the engine and read the active offer by name. Nothing shows until
 * true is sent on the enabled stream, so each test that expects an offer sends it before running
 * the clock.
 */
#include "common/ads/timed_ad_placement_manager.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/ads/ads_test_support.h"
#include "engine/scene/lifecycle_recorder.h"

namespace px::ads {
namespace {

using testing::ScriptedRewardedAd;

// An offer whose reward is a number fixed by StartRewards.
class NumberedOffer final : public TimedAdPlacement {
public:
    NumberedOffer(std::string name, std::shared_ptr<IRewardedAd> ad, float activeSeconds)
        : TimedAdPlacement(std::move(ad)), name(std::move(name)), activeSeconds_(activeSeconds) {}

    bool CanBeActivated() const override { return eligible; }
    int32_t ShowPriority() const override { return priority; }
    float ActiveTimeInSeconds() const override { return activeSeconds_; }
    // Each start raises the number by one, so a test can tell the first showing (1) from the
    // second (2) and see whether the reward was set before or after the offer was published.
    void StartRewards() override { ++reward; }

    std::string name;
    bool eligible = true;
    int32_t priority = 0;
    int reward = 0;
    int paid = 0;

protected:
    // Copies the number at the moment of the watch, so paid differs from reward if the offer is
    // restarted in between.
    void OnSuccessfulWatch() override { paid = reward; }

private:
    float activeSeconds_;
};

struct TimedAdPlacementManagerTest : px::testing::EngineFixture, ::testing::Test {
    // The body runs while watch and shownAtPublish still exist, so a value published during
    // Dispose finds its listener intact. The null check covers a test that ends before Build.
    ~TimedAdPlacementManagerTest() override {
        if (manager) manager->Dispose();
    }

    void Build(std::vector<std::shared_ptr<NumberedOffer>> list) {
        offers = list;
        // Both ranges have equal ends, which leaves no spread in the timing: the first offer is
        // due 1 s after enabling, and a gap of 2 s follows each offer.
        manager = std::make_shared<TimedAdPlacementManager>(
            TimedAdPlacementManagerConfig{.initialDelayRangeInSeconds = {1, 1}, .adFrequencyRangeInSeconds = {2, 2}},
            std::vector<std::shared_ptr<ITimedAdPlacement>>(list.begin(), list.end()), enabled.AsObservable(),
            tickActiveTime);
        manager->Initialize();
        // The callback reads the reward while the value is being published, not afterwards. An
        // empty active offer fails the cast and adds nothing to the list.
        watch = manager->ActiveTimedAd().Subscribe([this](const std::shared_ptr<ITimedAdPlacement>& ad) {
            const auto* offer = dynamic_cast<const NumberedOffer*>(ad.get());
            if (offer != nullptr) shownAtPublish.push_back(offer->name + ":" + std::to_string(offer->reward));
        });
    }
    std::shared_ptr<NumberedOffer> Offer(std::string name, float seconds = 5) {
        return std::make_shared<NumberedOffer>(std::move(name), ad, seconds);
    }
    // Sixty steps make a second, and adding 0.5 rounds to the nearest frame: 1.1 s gives 66
    // frames.
    void RunSeconds(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame) Step();
    }
    std::string Active() const {
        const auto* offer = dynamic_cast<const NumberedOffer*>(manager->ActiveTimedAd().Value().get());
        return offer ? offer->name : "";
    }

    std::shared_ptr<ScriptedRewardedAd> ad = std::make_shared<ScriptedRewardedAd>();
    rx::Subject<bool> enabled;
    std::shared_ptr<rx::Property<bool>> tickActiveTime = std::make_shared<rx::Property<bool>>(true);
    std::vector<std::shared_ptr<NumberedOffer>> offers;
    std::shared_ptr<TimedAdPlacementManager> manager;
    std::vector<std::string> shownAtPublish;
    rx::Subscription watch;
};

TEST_F(TimedAdPlacementManagerTest, AnOfferIsPublishedWithItsNewRewardAndPaysWhatItShowed) {
    Build({Offer("income")});
    enabled.OnNext(true);
    RunSeconds(1.1);
    ASSERT_EQ(Active(), "income");
    EXPECT_EQ(shownAtPublish, std::vector<std::string>{"income:1"}) << "the reward is fixed before the offer shows";
    EXPECT_EQ(manager->TotalActiveTime(), TimeSpan::FromSeconds(5));

    // The offer came up at about 1 s and lasts 5 s, so this run to 6.1 s passes its end. The next
    // showing is due at about 8 s, which the later 2.1 s run reaches.
    RunSeconds(5);
    EXPECT_EQ(Active(), "") << "the offer ran out";
    EXPECT_EQ(manager->ActiveTimeLeft(), TimeSpan());
    EXPECT_EQ(manager->TotalActiveTime(), TimeSpan::FromSeconds(5));
    RunSeconds(2.1);
    ASSERT_EQ(Active(), "income") << "the only eligible offer comes again after the gap";
    EXPECT_EQ(shownAtPublish.back(), "income:2");

    EXPECT_TRUE(offers[0]->Watch().Result());
    EXPECT_EQ(offers[0]->paid, 2);
    Step();
    EXPECT_EQ(Active(), "") << "a watched offer ends in the next frame";
}

TEST_F(TimedAdPlacementManagerTest, EqualOffersAlternateAndAHigherPriorityWins) {
    Build({Offer("a", 1), Offer("b", 1), Offer("low", 1)});
    offers[2]->priority = -1;
    enabled.OnNext(true);
    std::vector<std::string> seen;
    // Each offer takes 1 s plus the 2 s gap, so 16 s leaves room for showings at about 1, 4, 7, 10
    // and 13 s.
    for (int frame = 0; frame < 60 * 16; ++frame) {
        Step();
        // An offer stays active for many frames, so a name is added only when it differs from the
        // last one. Empty gaps are skipped.
        if (!Active().empty() && (seen.empty() || seen.back() != Active())) seen.push_back(Active());
    }
    ASSERT_GE(seen.size(), 4u);
    for (size_t i = 1; i < seen.size(); ++i) {
        EXPECT_NE(seen[i], seen[i - 1]);
        EXPECT_NE(seen[i], "low");
    }
}

TEST_F(TimedAdPlacementManagerTest, TimeStandsStillDuringAnAdButACloseStillEndsTheOffer) {
    Build({Offer("income", 2)});
    enabled.OnNext(true);
    RunSeconds(1.1);
    ASSERT_EQ(Active(), "income");
    tickActiveTime->Set(false);
    const TimeSpan left = manager->ActiveTimeLeft();
    // Three seconds is longer than the offer's whole 2 s, so it would have run out here if its
    // time were still counting.
    RunSeconds(3);
    EXPECT_EQ(manager->ActiveTimeLeft(), left);
    EXPECT_EQ(Active(), "income");

    offers[0]->Close();
    Step();
    EXPECT_EQ(Active(), "");
}

TEST_F(TimedAdPlacementManagerTest, DisablingOrDisposingEndsTheCycleAndNeverEnablingShowsNothing) {
    // With 30 s of active time the offer can't run out within this test, so each disappearance
    // must come from disabling or disposing.
    Build({Offer("income", 30)});
    RunSeconds(3);
    EXPECT_EQ(Active(), "") << "no offer before the first enabling";

    enabled.OnNext(true);
    RunSeconds(1.1);
    ASSERT_EQ(Active(), "income");
    enabled.OnNext(false);
    // No frame is stepped before this check: disabling has to clear the offer within the OnNext
    // call.
    EXPECT_EQ(Active(), "");
    EXPECT_EQ(manager->ActiveTimeLeft(), TimeSpan());
    RunSeconds(3);
    EXPECT_EQ(Active(), "");

    enabled.OnNext(true);
    // Enabling again starts with the 1 s delay; 1.1 s would not cover the 2 s gap.
    RunSeconds(1.1);
    ASSERT_EQ(Active(), "income");
    // The fixture's destructor disposes the manager again, so Dispose has to bear a second call.
    manager->Dispose();
    EXPECT_EQ(Active(), "") << "disposing takes the offer down";
    enabled.OnNext(true);
    RunSeconds(3);
    EXPECT_EQ(Active(), "") << "and nothing comes back";
}

}  // namespace
}  // namespace px::ads
