/*
 * Checks the text chosen for a time span and the view that shows one and can count it down. The
 * formatting test is a plain table; the view tests set a span and then run frames of 0.05 s,
 * collecting the label texts as they change. The last test lets a second component feed the view
 * with the time left until midnight, taken from a provider with a fixed answer.
 */
#include "common/ui/time_spans/time_span_view.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/time_provider/time_provider.h"
#include "common/ui/time_spans/time_span_until_next_day_view.h"
#include "engine/scene/lifecycle_recorder.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace px::ui_kit {
namespace {

TEST(FormatTimeSpanTest, PicksItsUnitsBySizeAndDropsSmallerOnes) {
    // Two neighbouring units are shown and the rest is cut off, not rounded: 2 days, 5 hours and
    // 59 minutes read "2d 5h", and 59.9 s counts as 59. Under a minute the seconds stand alone.
    const std::vector<std::pair<TimeSpan, std::string>> cases{
        {TimeSpan::FromDays(1), "1d 0h"},
        {TimeSpan::FromDays(2) + TimeSpan::FromHours(5) + TimeSpan::FromMinutes(59), "2d 5h"},
        {TimeSpan::FromHours(5) + TimeSpan::FromMinutes(3), "5h 3m"},
        {TimeSpan::FromMinutes(59) + TimeSpan::FromSeconds(59.9), "59m 59s"},
        {TimeSpan::FromSeconds(61), "1m 1s"},
        {TimeSpan::FromSeconds(7.9), "7s"},
        {TimeSpan(), "0s"},
        // A negative span has no time left; its magnitude's seconds part would read as a remaining time.
        {TimeSpan::FromSeconds(-90), "0s"},
        {TimeSpan::FromDays(-2), "0s"},
    };
    for (const auto& [span, expected] : cases) EXPECT_EQ(FormatTimeSpan(span), expected) << span.TotalSeconds();
}

class TimeSpanViewTest : public ::testing::Test, public testing::EngineFixture {
protected:
    TimeSpanView& View(bool autoTickDown, std::string format = {}) {
        scene::Node& node = Kept().CreateRoot("time");
        label = &node.Add<ui::Label>({});
        return node.Add<TimeSpanView>({.text = {.format = std::move(format)}, .autoTickDown = autoTickDown});
    }
    // Runs frames of a twentieth of a second for that long; the labels shown, each once in a row.
    std::vector<std::string> Run(double seconds) {
        // The list opens with the text shown before the first frame, so element 1 is the first
        // change.
        std::vector<std::string> seen{label->Text()};
        // Adding 0.5 before the cast rounds to the nearest frame count, so a product just under a
        // whole number loses no frame: 0.5 s gives 10 frames.
        for (int i = 0; i < static_cast<int>(seconds * 20 + 0.5); ++i) {
            Step({}, TimeSpan::FromSeconds(0.05));
            if (seen.back() != label->Text()) seen.push_back(label->Text());
        }
        return seen;
    }
    ui::Label* label = nullptr;
};

TEST_F(TimeSpanViewTest, CountsDownOnceASecondAlignedToTheSpansWholeSeconds) {
    TimeSpanView& view = View(true);
    Step();
    view.SetTimespan(TimeSpan::FromSeconds(3.4));
    EXPECT_EQ(label->Text(), "3s");
    // From 3.4 s the text changes once 0.4 s have passed, when less than 3 s are left. A first
    // tick a full second after the call would still show "3s" here.
    EXPECT_EQ(Run(0.5), (std::vector<std::string>{"3s", "2s"}));
    EXPECT_EQ(Run(3), (std::vector<std::string>{"2s", "1s", "0s"}));
}

TEST_F(TimeSpanViewTest, AViewWithoutTickDownShowsTheSpanOnce) {
    View(false).SetTimespan(TimeSpan::FromSeconds(10));
    EXPECT_EQ(Run(2), (std::vector<std::string>{"10s"}));
}

TEST_F(TimeSpanViewTest, StoppingKeepsTheTextAndShowingAgainRestartsFromTheLastSpan) {
    TimeSpanView& view = View(true);
    view.SetTimespan(TimeSpan::FromSeconds(10));
    Run(3);
    EXPECT_EQ(label->Text(), "7s");
    view.GetNode().SetActive(false);
    Run(2);
    // Activation shows the span last set, 10 s, at once; it does not go on from the 7 s reached
    // before the node was switched off.
    view.GetNode().SetActive(true);
    EXPECT_EQ(label->Text(), "10s");
    view.StopCounter();
    EXPECT_EQ(Run(2), (std::vector<std::string>{"10s"}));
}

TEST_F(TimeSpanViewTest, ExtraArgumentsFillAnOuterFormatAroundTheTime) {
    TimeSpanView& view = View(false, "{1}: {0}");
    // The formatted time is argument 0 and the extra texts follow from 1, so "A" fills {1}.
    view.SetTimespan(TimeSpan::FromMinutes(5) + TimeSpan::FromSeconds(3), {"A"});
    EXPECT_EQ(label->Text(), "A: 5m 3s");
}

// Reports the same time left however long the test runs, so any countdown seen on the label comes
// from the view's own ticking.
class FixedMidnight final : public time_provider::ITimeProvider {
public:
    explicit FixedMidnight(TimeSpan left) : left_(left) {}
    DateTimeOffset GetNow() const override { return {}; }
    DateTimeOffset GetNowUtc() const override { return {}; }
    TimeSpan GetTimeUntilMidnight() const override { return left_; }
    TimeSpan GetTimeUntilMidnightUtc() const override { return left_; }
    tasks::Task<> WaitUntilNextDay(tasks::CancellationToken) const override { return tasks::Task<>::Completed(); }
    bool IsToday(DateTimeOffset) const override { return true; }
    bool IsOtherDayInFuture(DateTimeOffset) const override { return false; }
    bool IsOtherDayInPast(DateTimeOffset) const override { return false; }

private:
    TimeSpan left_;
};

TEST_F(TimeSpanViewTest, UntilNextDayCountsToZeroAndStaysThere) {
    TimeSpanView& view = View(true);
    view.GetNode().Add<TimeSpanUntilNextDayView>(
        {.timeProvider = std::make_shared<FixedMidnight>(TimeSpan::FromSeconds(30)), .timeSpanView = view});
    // 30.5 s are 610 frames, half a second more than the count needs to reach zero.
    const std::vector<std::string> seen = Run(30.5);
    EXPECT_EQ(seen[1], "30s");
    EXPECT_EQ(seen.back(), "0s");
    // The provider would still answer 30 s, so a count started anew after reaching zero would show
    // here.
    EXPECT_EQ(Run(5), (std::vector<std::string>{"0s"}));
}

}  // namespace
}  // namespace px::ui_kit
