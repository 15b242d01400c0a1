/*
 * Checks that the SetAll and ClearAll helpers pass one write on to a whole list of text views. The
 * fixture supplies a view without a format, one with a format and one already destroyed, and the
 * test compares the labels of the two live ones after each write. The writes build on each other,
 * so their order matters.
 */
#include "common/utilities/text_view_helpers.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/lifecycle_recorder.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"

namespace px::utilities {
namespace {

class TextViewHelpersTest : public ::testing::Test, public testing::EngineFixture {
protected:
    TextViewHelpersTest() {
        for (const char* format : {"", "{0}-{1}", ""}) {
            scene::Node& node = Kept().CreateRoot("label");
            labels.push_back(&node.Add<ui::Label>({}));
            views.emplace_back(node.Add<ui_kit::TextView>({.format = format}));
        }
        // A view that is gone is skipped, not an error.
        views.back()->GetNode().Destroy();
        // The destroyed view stays in views as a dead reference, but its label pointer must go,
        // because Shown() reads through each pointer in the list.
        labels.pop_back();
        Step();
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (const ui::Label* label : labels) texts.push_back(label->Text());
        return texts;
    }

    std::vector<scene::Ref<ui_kit::TextView>> views;
    std::vector<ui::Label*> labels;
};

TEST_F(TextViewHelpersTest, EveryLiveViewGetsTheSameWrite) {
    SetAll(views, "7");
    // A single value goes to argument 0: the view without a format shows it alone, the other
    // leaves {1} empty.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"7", "7-"}));
    SetAll(views, 1.5);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"1.5", "1.5-"}));

    const std::vector<std::string> texts{"a", "b"};
    SetAll(views, texts);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"a", "a-b"}));
    // The format and its count of 2 are installed in both views, so the first one now formats too.
    SetAll(views, "{1}:{0}", 2, texts);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"b:a", "b:a"}));
    EXPECT_EQ(views[0]->FormatArgumentCount(), 2);

    SetAll(views, Color::Hex(0xFF0000));
    for (const ui::Label* label : labels) EXPECT_EQ(label->GetColor(), Color::Hex(0xFF0000));

    ClearAll(views);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"", ""}));
    // Clearing removes the format as well as the text, even from the view that was created with
    // one.
    EXPECT_FALSE(views[1]->IsFormatStringInUse());

    SetAll({}, "nobody");  // no views: nothing to do
    EXPECT_EQ(Shown(), (std::vector<std::string>{"", ""}));
}

}  // namespace
}  // namespace px::utilities
