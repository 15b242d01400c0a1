/*
 * Checks that a label's node stays inactive while the user ID model is empty, and that setting an
 * ID activates it and writes the prefixed text.
 */
#include "game/presentation/settings/user_id_text.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/lifecycle_recorder.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"

namespace px::presentation {
namespace {

TEST(UserIdTextTest, ShowsTheIdOnlyOnceThereIsOne) {
    px::testing::EngineFixture fixture;
    scene::Node& root = fixture.Kept().CreateRoot("About");
    ui::Label& label = root.AddChild("UserId").Add<ui::Label>({});
    UserIdText& text = root.Add<UserIdText>({.label = scene::Ref(label)});
    EXPECT_FALSE(label.GetNode().ActiveSelf());

    // No frame is stepped after Set, so the label must follow the model within the call.
    text.Model().Set("a1b2");
    EXPECT_TRUE(label.GetNode().ActiveSelf());
    EXPECT_EQ(label.Text(), "User ID: a1b2");
}

}  // namespace
}  // namespace px::presentation
