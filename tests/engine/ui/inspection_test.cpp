/*
 * Builds one page with a pop-up over it and checks how the UI reports itself to code that looks
 * for things to read or tap. The constructor sets up the scene and runs a frame; the tests then
 * query it by list or by node name. Rectangles and tap points are in window pixels from the top
 * left.
 */
#include "engine/ui/inspection.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/mask.h"
#include "ui_fixture.h"

namespace px::ui {
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// InspectedNode for failed matches to print readable nodes.
void PrintTo(const InspectedNode& node, std::ostream* out) {
    *out << node.name << " [" << node.rect.x << ", " << node.rect.y << ", " << node.rect.width << ", "
         << node.rect.height << "] \"" << node.text << "\" " << (node.tappable ? "tappable" : "covered");
}
}  // namespace px::ui

namespace px::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;
using ui::RectTransform;

MATCHER_P4(Inspected, name, rect, text, tappable, "") {
    return arg.name == name && arg.rect == rect && arg.text == text && arg.tappable == tappable;
}

// A page with a title, a button with a label, a hidden hint and a panel covering part of the page.
class InspectionTest : public ::testing::Test, public TextUiFixture {
protected:
    InspectionTest() {
        scene::Node& canvas = MakeCanvas("Page");
        Box(canvas, "Background", RectTransform::Stretch()).Add<ui::Image>({.color = Color::Hex(0x070A1F)});
        Box(canvas, "Title", PixelBox(0, 0, 1016, 100)).Add<ui::Label>({.text = "<color=#FFD45E>Level</color> 14"});
        // Spans 1000 to 1100 down the window. The sheet starts at 1040, so it covers the button's
        // centre at 1050 while the top 40 pixels stay in view; the button still counts as covered.
        scene::Node& buy = Box(canvas, "Buy", PixelBox(400, 1000, 200, 100));
        buy.Add<ui::Image>({.sprite = "panel", .sliceArtSize = 128});
        buy.Add<ui::Button>();
        Box(buy, "Text", RectTransform::Stretch()).Add<ui::Label>({.text = "Upgrade"});
        scene::Node& hint = Box(canvas, "Hint", PixelBox(0, 200, 500, 100));
        hint.Add<ui::Label>({.text = "hidden"});
        hint.Add<ui::CanvasGroup>({.alpha = 0});
        scene::Node& clipped = Box(canvas, "Clip", PixelBox(0, 300, 10, 10));
        clipped.Add<ui::Mask>();
        // Starts 500 right of and above the corner of a 10 × 10 mask, so none of it shows and the
        // list leaves it out.
        Box(clipped, "Outside", RectTransform::At({0, 0}, {500, 500}, {100, 100})).Add<ui::Label>({.text = "x"});

        scene::Node& popUp = MakeCanvas("PopUp", 10);
        scene::Node& sheet = Box(popUp, "Sheet", PixelBox(0, 1040, 1016, 600));
        sheet.Add<ui::Image>();
        // Hangs 10 in from the sheet's top right corner: x is 1016 - 10 - 130 = 876 and y is 1040
        // + 10 = 1050.
        close = &Box(sheet, "Close", RectTransform::At({1, 1}, {-10, -10}, {130, 130}));
        close->Add<ui::Blocker>();
        close->Add<ui::Button>();
        Step();
    }
    scene::Node* close = nullptr;
};

TEST_F(InspectionTest, ListsVisibleLabelsAndControlsWithTheirTextAndWhetherATapReachesThem) {
    // The button takes its text from the label below it, so "Upgrade" is listed twice. The
    // background and the sheet, with neither text nor button, are not listed.
    EXPECT_THAT(ui::Inspect(ui), ElementsAre(Inspected("Title", Rect(0, 0, 1016, 100), "Level 14", true),
                                             Inspected("Buy", Rect(400, 1000, 200, 100), "Upgrade", false),
                                             Inspected("Text", Rect(400, 1000, 200, 100), "Upgrade", false),
                                             Inspected("Close", Rect(876, 1050, 130, 130), "", true)));
}

TEST_F(InspectionTest, TapTargetsAreFoundByNameOrReportedAbsentOrCovered) {
    const ui::TapTarget closeTarget = ui::FindTapTarget(ui, "Close");
    EXPECT_EQ(closeTarget.status, ui::TapStatus::Tappable);
    // The centre of the rectangle: 876 + 65 and 1050 + 65.
    EXPECT_EQ(closeTarget.point, Vec2(941, 1115));

    const ui::TapTarget buy = ui::FindTapTarget(ui, "Buy");
    EXPECT_EQ(buy.status, ui::TapStatus::Covered);
    ASSERT_NE(buy.coveredBy, nullptr);
    EXPECT_EQ(buy.coveredBy->Name(), "Sheet");

    // A node that is there but invisible gets the same answer as a name that does not exist.
    EXPECT_EQ(ui::FindTapTarget(ui, "Hint").status, ui::TapStatus::Absent);
    EXPECT_EQ(ui::FindTapTarget(ui, "Nothing").status, ui::TapStatus::Absent);

    // Two parents up is the root of the pop-up canvas. No frame runs after this, so the queries
    // must see the change at once.
    close->Parent()->Parent()->SetActive(false);  // the sheet goes: the button under it shows
    EXPECT_EQ(ui::FindTapTarget(ui, "Buy").status, ui::TapStatus::Tappable);
    EXPECT_EQ(ui::FindTapTarget(ui, "Close").status, ui::TapStatus::Absent);
}

}  // namespace
}  // namespace px::testing
