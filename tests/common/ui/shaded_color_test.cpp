/*
 * Checks colours picked from a palette of shades, their animated changes and the components that
 * apply them to images. The test palette makes each shade a grey whose red channel equals a tenth
 * of its index, so one channel is enough to tell which shade arrived. Changes without a duration
 * are checked straight after the call, and timed ones after stepping frames. The palette tests go
 * one level up and colour several groups of graphics from one set of shades.
 */
#include "common/ui/colors/shaded_color.h"

#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "common/ui/colors/apply_shaded_color.h"
#include "common/ui/colors/button_color_palette.h"
#include "common/ui/colors/reactive_shaded_color.h"
#include "core/rx/subject.h"
#include "engine/scene/lifecycle_recorder.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"

namespace px::ui_kit {
namespace {

// Shade n is grey n / 10.
std::shared_ptr<ShadedColorConfig> Greys() {
    // Ten shades from 0 to 0.9: Shade50 is the first at index 0, Shade500 has index 5 and Shade900
    // is the last at index 9.
    auto config = std::make_shared<ShadedColorConfig>();
    for (int i = 0; i < 10; ++i) {
        const float grey = static_cast<float>(i) / 10;
        config->shades[static_cast<size_t>(i)] = {grey, grey, grey, 1};
    }
    return config;
}

TEST(ShadedColorTest, ReadsItsShadeAndThrowsOutsideThePalette) {
    const ShadedColor mid{Greys(), ShadeType::Shade500};
    EXPECT_FLOAT_EQ(mid.Value().r, 0.5f);
    EXPECT_FLOAT_EQ(mid.GetColorWithShadeDelta(1).r, 0.6f);
    // One past the last shade, index 10, and one before the first, index -1, must both throw
    // instead of being held at the end.
    EXPECT_THROW(ShadedColor({Greys(), ShadeType::Shade900}).GetColorWithShadeDelta(1), std::out_of_range);
    EXPECT_THROW(ShadedColor({Greys(), ShadeType::Shade50}).GetColorWithShadeDelta(-1), std::out_of_range);
    // Without a palette the colour is white, and a delta that no palette could satisfy does not
    // throw either.
    EXPECT_EQ(ShadedColor{}.Value(), Color::White());
    EXPECT_EQ(ShadedColor{}.GetColorWithShadeDelta(20), Color::White());
}

class ColorComponentsTest : public ::testing::Test, public testing::EngineFixture {
protected:
    ui::Image& Graphic(std::string name) { return Kept().CreateRoot(std::move(name)).Add<ui::Image>({}); }
};

TEST_F(ColorComponentsTest, ASecondChangeStartsFromWhereTheFirstHadReached) {
    const auto greys = Greys();
    ReactiveShadedColor color({greys, ShadeType::Shade50}, engine.Tweens());
    ui::Image& image = Graphic("swatch");
    rx::Subscription bound = color.Bind(image);
    // Binding writes the current colour at once; no frame has run.
    EXPECT_FLOAT_EQ(image.GetColor().r, 0);

    tasks::Task<> first = color.Set(ShadeType::Shade900, 0.5f);
    // Twelve frames are 0.2 s of the 0.5 s. An even course would give 0.9 * 0.4 = 0.36, and the
    // bounds allow for easing.
    for (int i = 0; i < 12; ++i) Step();
    const float reached = image.GetColor().r;
    EXPECT_GT(reached, 0.2f);
    EXPECT_LT(reached, 0.6f);
    tasks::Task<> second = color.Set(ShadeType::Shade50, 0.5f);
    Step();
    // One frame into the second change the grey is just below where it stood. A jump to 0.9 would
    // fail this check and a jump to 0 would fail the next.
    EXPECT_LT(image.GetColor().r, reached);
    EXPECT_GT(image.GetColor().r, 0.3f);
    // Starting a new change ends the older task as cancelled, so whoever waits for it can tell it
    // did not arrive.
    EXPECT_EQ(first.Status(), tasks::TaskStatus::Cancelled);
    for (int i = 0; i < 40; ++i) Step();
    EXPECT_EQ(image.GetColor().r, 0);
    EXPECT_EQ(second.Status(), tasks::TaskStatus::Succeeded);

    // No duration is given, so the task is done and the image coloured within the call.
    EXPECT_TRUE(color.Set(ShadeType::Shade300).IsDone());
    EXPECT_FLOAT_EQ(image.GetColor().r, 0.3f);
}

TEST_F(ColorComponentsTest, AppliesToEveryGraphicLeftAndSkipsOnesGoneMissing) {
    ui::Image& gone = Graphic("gone");
    ui::Image& kept = Graphic("kept");
    scene::Node& holder = Kept().CreateRoot("holder");
    // Switched off before the component is added, so the colour is first applied after one of its
    // graphics has gone.
    holder.SetActive(false);
    auto& apply =
        holder.Add<ApplyShadedColorToUIGraphics>({.color = {Greys(), ShadeType::Shade200}, .graphics = {gone, kept}});
    gone.GetNode().Destroy();
    // A frame runs between the destruction and the activation, so the component meets a graphic
    // that is really missing.
    Step();
    holder.SetActive(true);
    EXPECT_FLOAT_EQ(kept.GetColor().r, 0.2f);
    // The later change goes through the same list and must also pass over the missing graphic,
    // without logging an error.
    tasks::Task<> change = apply.ReactiveColor().Set(ShadeType::Shade700);
    EXPECT_FLOAT_EQ(kept.GetColor().r, 0.7f);
    EXPECT_TRUE(logger->errors.empty());
}

TEST_F(ColorComponentsTest, APaletteColoursEachGroupAndTheSwitcherFollowsItsStream) {
    const auto greys = Greys();
    // The four entries are, in order, the base, content, bevel and gradient end shades. The two
    // palettes share no shade, so a value shows which palette it came from.
    auto active = std::make_shared<ButtonColorPalette>(ButtonColorPalette{{greys, ShadeType::Shade100},
                                                                          {greys, ShadeType::Shade200},
                                                                          {greys, ShadeType::Shade300},
                                                                          {greys, ShadeType::Shade400}});
    auto inactive = std::make_shared<ButtonColorPalette>(ButtonColorPalette{{greys, ShadeType::Shade600},
                                                                            {greys, ShadeType::Shade700},
                                                                            {greys, ShadeType::Shade800},
                                                                            {greys, ShadeType::Shade900}});
    ui::Image& base = Graphic("base");
    ui::Image& content = Graphic("content");
    ui::Image& bevel = Graphic("bevel");
    ui::Image& shaded = Graphic("gradient");
    auto& apply = Kept().CreateRoot("button").Add<ApplyButtonColorPalette>(
        {.baseGraphics = {base}, .contentGraphics = {content}, .bevelGraphics = {bevel}, .gradients = {shaded}});

    ButtonColorPaletteSwitcher switcher({.applyButtonColorPalette = apply, .active = active, .inactive = inactive});
    rx::Subject<bool> isActive;
    rx::Subscription following = switcher.SetActive(isActive);
    // Goes to active, inactive and active again, so the checks see each palette replace the other
    // and not just the first one applied.
    isActive.OnNext(true);
    isActive.OnNext(false);
    EXPECT_FLOAT_EQ(base.GetColor().r, 0.6f);
    isActive.OnNext(true);
    EXPECT_FLOAT_EQ(base.GetColor().r, 0.1f);
    EXPECT_FLOAT_EQ(content.GetColor().r, 0.2f);
    EXPECT_FLOAT_EQ(bevel.GetColor().r, 0.3f);
    ASSERT_TRUE(shaded.GetGradient());
    // The gradient runs from the palette's base shade, 0.1, to its fourth shade, 0.4.
    EXPECT_FLOAT_EQ(shaded.GetGradient()->from.r, 0.1f);
    EXPECT_FLOAT_EQ(shaded.GetGradient()->to.r, 0.4f);
    // The colours lie in the gradient alone; the graphic's own colour stays white.
    EXPECT_EQ(shaded.GetColor(), Color::White());
}

}  // namespace
}  // namespace px::ui_kit
