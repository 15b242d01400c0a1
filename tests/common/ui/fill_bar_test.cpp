/*
 * Checks bars that show a model's value as a pivot, a slider position, a count of steps or a mask
 * width. Each test adds a bar to a node, sets its model and compares what is shown at once with
 * what is shown after some frames. The order of setting and stepping matters, since some bars show
 * early values directly and animate later ones. No canvas or pointer is involved.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/ui/fill_bars/pivot_fill_bars.h"
#include "common/ui/fill_bars/slider_fill_bars.h"
#include "common/ui/text/text_view.h"
#include "engine/scene/lifecycle_recorder.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace px::ui_kit {
namespace {

class FillBarTest : public ::testing::Test, public testing::EngineFixture {
protected:
    // Turns seconds into frames of 1/60 s. Adding 0.5 before the cast rounds to the nearest frame,
    // so a product just under a whole number does not lose one: 0.25 s gives 15.5, cut to 15.
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) Step();
    }
    // The label goes on the node before the text view, whose settings do not name one.
    TextView& Text(std::string name) {
        scene::Node& node = Kept().CreateRoot(std::move(name));
        node.Add<ui::Label>({});
        return node.Add<TextView>({});
    }
};

TEST_F(FillBarTest, APivotBarShowsItsFirstValueAtOnceAndAnimatesAndFlashesLaterOnes) {
    scene::Node& node = Kept().CreateRoot("bar");
    auto& rect = node.Add<ui::RectTransform>({});
    auto& flash = Kept().CreateRoot("flash").Add<ui::Image>({.color = {1, 1, 1, 0}});
    auto& bar =
        node.Add<FillBar>({.model = {.defaultValue = 0.7f}, .fillBarTransform = rect, .flashGraphics = {flash}});
    // No frame has run yet, so the default value was applied while the component was being added.
    EXPECT_FLOAT_EQ(rect.Pivot().x, 0.7f);
    EXPECT_EQ(flash.GetColor().a, 0);
    Step();
    bar.Model().Set(0.9f);
    // The change starts the flash at full alpha within the call, while the pivot still stands at
    // the old value until frames run.
    EXPECT_FLOAT_EQ(rect.Pivot().x, 0.7f);
    EXPECT_EQ(flash.GetColor().a, 1);
    Run(0.2);
    EXPECT_GT(rect.Pivot().x, 0.7f);
    EXPECT_LT(rect.Pivot().x, 0.9f);
    // Together with the 12 frames before, this makes 27 frames or 0.45 s, by which time both the
    // pivot and the flash have finished.
    Run(0.25);
    EXPECT_FLOAT_EQ(rect.Pivot().x, 0.9f);
    EXPECT_EQ(flash.GetColor().a, 0);

    // Hiding lets go of the model; showing again shows the value at once and keeps it.
    node.SetActive(false);
    Run(0.1);
    node.SetActive(true);
    EXPECT_FLOAT_EQ(rect.Pivot().x, 0.9f);
    // Further frames must not move the pivot, which shows that no animation was started on showing
    // the bar again.
    Run(0.5);
    EXPECT_FLOAT_EQ(rect.Pivot().x, 0.9f);
}

TEST_F(FillBarTest, AFullBarHidesItsVisualsAndKeepsItsPivot) {
    scene::Node& node = Kept().CreateRoot("bar");
    auto& rect = node.Add<ui::RectTransform>({});
    scene::Node& visuals = node.AddChild("visuals");
    // The delta curve is flat at 0.5, so a change takes half a second whatever its size.
    auto& bar = node.Add<FillBarReactiveFloatProperty>({
        .model = {.defaultValue = 0.25f},
        .fillBarTransform = rect,
        .changeAnimationCurveByDelta = animation::AnimationCurve::Linear(0, 0.5f, 1, 0.5f),
        .hideIfFull = true,
        .visuals = visuals,
    });
    EXPECT_FLOAT_EQ(rect.Pivot().x, 0.25f);
    // The value after enabling shows at once too; the one after that animates.
    bar.Model().Set(0.4f);
    EXPECT_FLOAT_EQ(rect.Pivot().x, 0.4f);
    bar.Model().Set(1);
    EXPECT_FALSE(visuals.ActiveSelf());
    // Even after a full second the pivot has not moved towards 1: a full bar is only hidden, and
    // the next animation starts from the 0.4 last shown.
    Run(1);
    EXPECT_FLOAT_EQ(rect.Pivot().x, 0.4f);
    bar.Model().Set(0.5f);
    EXPECT_TRUE(visuals.ActiveSelf());
    EXPECT_FLOAT_EQ(rect.Pivot().x, 0.4f);
    Run(0.6);
    EXPECT_FLOAT_EQ(rect.Pivot().x, 0.5f);
}

TEST_F(FillBarTest, AStepBarShowsADividerPerStepAndWholeValues) {
    scene::Node& node = Kept().CreateRoot("steps");
    auto& slider = node.Add<ui::Slider>({});
    std::vector<scene::Ref<scene::Node>> dividers;
    // More dividers than the range has steps, so the surplus ones must be switched off.
    for (int i = 0; i < 7; ++i) dividers.emplace_back(node.AddChild("divider"));
    TextView& current = Text("current");
    TextView& max = Text("max");
    auto& bar = node.Add<FillBarStepToWholeNumbers>({
        .model = {.defaultValue = 0.5f},
        .slider = slider,
        .dividers = dividers,
        .currentValueText = current,
        .maxValueText = max,
        .range = {0, 5},
        .useNormalizedValue = true,
    });
    // The range 0 to 5 has five steps, so the first five of the seven dividers are on. The
    // normalized 0.5 falls at 2.5 and is shown as the whole number 2.
    std::vector<bool> active;
    for (const auto& divider : dividers) active.push_back(divider->ActiveSelf());
    EXPECT_EQ(active, (std::vector<bool>{true, true, true, true, true, false, false}));
    EXPECT_EQ(slider.Value().Value(), 2);
    EXPECT_EQ(current.GetText(), "2");
    EXPECT_EQ(max.GetText(), "5");
    // Dividers follow the width of the range and not its upper end: 4 - 2 leaves two steps, so the
    // divider at index 2 goes off. A normalized 1 is the top of the range, 4.
    bar.SetRange({2, 4});
    bar.Model().Set(1);
    EXPECT_EQ(slider.Value().Value(), 4);
    EXPECT_FALSE(dividers[2]->ActiveSelf());
}

TEST_F(FillBarTest, ASliderBarLabelsWholeAmountsAndColoursByWhetherItIsFull) {
    const Color filling{0, 0, 1, 1};
    const Color filled{0, 1, 0, 1};
    scene::Node& node = Kept().CreateRoot("slider");
    auto& slider = node.Add<ui::Slider>({});
    auto& fill = Kept().CreateRoot("fill").Add<ui::Image>({});
    TextView& label = Text("label");
    auto& bar = node.Add<SliderFillBar>({.slider = slider,
                                         .textView = label,
                                         .fillingColor = filling,
                                         .filledColor = filled,
                                         .fillGraphics = {fill},
                                         .maxAmount = 10});
    // The model holds an amount and the slider a fraction of the maximum, so 10 of 10 puts the
    // slider at 1.
    bar.Model().Set(10);
    EXPECT_EQ(fill.GetColor(), filled);
    EXPECT_EQ(label.GetText(), "10/10");
    EXPECT_EQ(slider.Value().Value(), 1);
    // The label cuts the fraction off instead of rounding it: 7.9 reads as 7, and the bar does not
    // count as full.
    bar.Model().Set(7.9f);
    EXPECT_EQ(fill.GetColor(), filling);
    EXPECT_EQ(label.GetText(), "7/10");
}

TEST_F(FillBarTest, AnAnimatedSliderBarCountsFromTheOldAmount) {
    scene::Node& node = Kept().CreateRoot("slider");
    auto& slider = node.Add<ui::Slider>({});
    TextView& label = Text("label");
    auto& bar = node.Add<SliderFillBar>({.slider = slider, .textView = label, .animateDuration = 1, .maxAmount = 100});
    Step();
    bar.Model().Set(100);
    EXPECT_EQ(label.GetText(), "0/100");
    Run(0.5);
    // Halfway through the duration the slider is already past the middle, so the count runs faster
    // at its start than at its end.
    EXPECT_GT(slider.Value().Value(), 0.5f);
    EXPECT_LT(slider.Value().Value(), 1);
    // A new amount first completes the running count.
    bar.Model().Set(50);
    EXPECT_EQ(label.GetText(), "100/100");
    // 66 frames cover the whole one-second count from 100 down to 50.
    Run(1.1);
    EXPECT_EQ(label.GetText(), "50/100");
}

TEST_F(FillBarTest, AMaskBarAnimatesItsWidthFromTheFirstValue) {
    scene::Node& node = Kept().CreateRoot("mask");
    auto& rect = node.Add<ui::RectTransform>({.size = {100, 20}});
    auto& bar = node.Add<MaskFillBar>({.target = rect, .widthRange = {100, 300}});
    // Set before the first frame, and still animated from the starting width of 100.
    bar.Model().Set(1);
    Step();
    EXPECT_LT(rect.Size().x, 300);
    Run(0.6);
    EXPECT_FLOAT_EQ(rect.Size().x, 300);
    EXPECT_FLOAT_EQ(rect.Size().y, 20);
    // Below the range the width stops at its lower end. Without a limit, -1 would give 100 - 200 =
    // -100.
    bar.Model().Set(-1);
    Run(0.6);
    EXPECT_FLOAT_EQ(rect.Size().x, 100);
}

}  // namespace
}  // namespace px::ui_kit
