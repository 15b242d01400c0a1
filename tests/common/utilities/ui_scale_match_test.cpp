#include "common/utilities/ui_scale_match.h"

#include <gtest/gtest.h>

#include "engine/input/input_event.h"
#include "engine/ui/ui_fixture.h"

namespace px::utilities {
namespace {

struct UiScaleMatchControllerTest : ::testing::Test, px::testing::UiFixture {
    void Resize(int width, int height) { Step({input::Resize{.width = width, .height = height}}); }
};

// Between the threshold and the reference's own 1016/2208 the two rules differ: the controller matches the
// height there, so the canvas keeps the reference height and is a little narrower than 1016.
TEST_F(UiScaleMatchControllerTest, SwitchesItsCanvasScalerAtTheThresholdAndFollowsTheWindow) {
    scene::Node& canvas = MakeCanvas("Screen");
    canvas.Add<UiScaleMatchController>();
    struct Case {
        int width;
        int height;
        float match;
        float canvasWidth;
        float canvasHeight;
    };
    for (const Case& c : {Case{2438, 5300, 1, 1015.68f, 2208}, Case{1080, 2400, 0, 1016, 2257.78f},
                          Case{1242, 2208, 1, 1242, 2208}, Case{2437, 5300, 0, 1016, 2209.60f}}) {
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
        Resize(c.width, c.height);
        EXPECT_EQ(ui.MatchWidthOrHeight(), c.match);
        EXPECT_NEAR(ui.Fit().canvasSize.x, c.canvasWidth, 0.01f);
        EXPECT_NEAR(ui.Fit().canvasSize.y, c.canvasHeight, 0.01f);
    }

    // Enabled again on a shape it already knows: it sets the match again, whoever changed it meanwhile.
    ui.SetMatchWidthOrHeight(1);
    canvas.SetActive(false);
    canvas.SetActive(true);
    EXPECT_EQ(ui.MatchWidthOrHeight(), 0.0f);
}

}  // namespace
}  // namespace px::utilities
