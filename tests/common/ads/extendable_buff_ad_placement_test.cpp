/*
 * Checks a buff that rewarded ads extend up to a maximum time and that doubles income while time
 * is left. WatchAd shows the scripted ad, a success adds time and applies the buff to the shared
 * pipeline, and engine frames use the time up again.
 */
#include "common/ads/extendable_buff_ad_placement.h"

#include <memory>

#include <gtest/gtest.h>

#include "common/ads/ads_test_support.h"
#include "engine/scene/lifecycle_recorder.h"

namespace px::ads {
namespace {

struct ExtendableBuffAdPlacementTest : px::testing::EngineFixture, ::testing::Test {
    void RunSeconds(double seconds) {
        // Adding 0.5 rounds to the nearest whole frame: 1.5 s gives 90 frames.
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame) Step();
    }
    BigDouble Income() { return pipeline->Process(BigDouble(10.0)); }

    std::shared_ptr<testing::ScriptedRewardedAd> ad = std::make_shared<testing::ScriptedRewardedAd>();
    std::shared_ptr<processing_pipelines::ProcessingPipeline<BigDouble>> pipeline =
        std::make_shared<processing_pipelines::ProcessingPipeline<BigDouble>>();
    // Built from `ad` and `pipeline`, so it has to be declared after them; members are initialized
    // in declaration order.
    IncomeBuffAdPlacement buff{ad, {{.addedTimePerAdInSeconds = 60, .maxActiveTimeInSeconds = 150}, 2.0f}, pipeline};
};

TEST_F(ExtendableBuffAdPlacementTest, AdsAddTimeUpToTheMaximumAndTheIncomeDoublesWhileTimeIsLeft) {
    EXPECT_TRUE(buff.WatchAd().Result());
    EXPECT_TRUE(buff.IsActive().Value());
    EXPECT_EQ(buff.ActiveTimeLeft(), TimeSpan::FromSeconds(60));
    EXPECT_TRUE(buff.CanWatchAd().Value());
    EXPECT_DOUBLE_EQ(Income().ToDouble(), 20.0);

    EXPECT_TRUE(buff.WatchAd().Result());
    EXPECT_EQ(buff.ActiveTimeLeft(), TimeSpan::FromSeconds(120));
    EXPECT_FALSE(buff.CanWatchAd().Value()) << "120 + 60 is over 150";
    EXPECT_DOUBLE_EQ(Income().ToDouble(), 20.0) << "extending does not apply the buff again";

    // After 29 s about 91 s are left, and 91 + 60 is over 150. Another 1.5 s leaves about 89.5 s,
    // and 149.5 fits again.
    RunSeconds(29);
    EXPECT_FALSE(buff.CanWatchAd().Value());
    RunSeconds(1.5);
    EXPECT_TRUE(buff.CanWatchAd().Value()) << "90 s or less left";

    ad->result = ShowResult::Failure;
    EXPECT_FALSE(buff.WatchAd().Result());
    // A failed ad adds no time; a further 60 s would have put this near 150.
    EXPECT_LE(buff.ActiveTimeLeft(), TimeSpan::FromSeconds(90));

    // Longer than the roughly 89.5 s left, so the buff runs out and income falls back to the plain
    // 10.
    RunSeconds(91);
    EXPECT_FALSE(buff.IsActive().Value());
    EXPECT_DOUBLE_EQ(Income().ToDouble(), 10.0);
}

}  // namespace
}  // namespace px::ads
