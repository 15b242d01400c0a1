// The shared pieces the game's scenes place, seen in the whole game: the screen effect that opens the shop, the
// scaler's match, the game camera's slot, the tap areas seen through it and the nebulae's sideways parallax.
#include <gtest/gtest.h>

#include "common/cameras/parallax_background.h"
#include "common/cameras/set_reactive_camera.h"
#include "common/cameras/set_ui_camera.h"
#include "common/scene_management/scene_loader.h"
#include "common/ui/screen_effects/screen_effect.h"
#include "engine/ui/canvas.h"
#include "engine/world/camera_2d.h"
#include "game/bootstrapping/whole_game_test.h"
#include "game/presentation/screen_effects/screen_effects_overlay_scene.h"
#include "game/presentation/shop/shop_assets.h"

namespace px::presentation::screen_effects {
namespace {

using PlacedComponentsTest = game::testing::WholeGameTest;

TEST_F(PlacedComponentsTest, OpeningTheShopPlaysItsScreenEffectOverThePage) {
    // A fatal failure inside the helper would only return from the helper, so this stops the test
    // before it uses a game that did not start.
    ASSERT_NO_FATAL_FAILURE(StartGame({}));
    Seconds(1);
    const auto& container = game->Runner().GetContainer();
    const auto effect = container->Get<ui_kit::IScreenEffect>(std::string(ShopOpenedEffectId));
    ASSERT_NE(effect.get(), nullptr) << "start-up binds one effect for the overlay's slot";
    scene::Node* glow = Find("ShopOpenedGlow");
    ASSERT_NE(glow, nullptr);
    EXPECT_FALSE(glow->ActiveInHierarchy());

    // Loads the page through its own loader without tapping a button, so the effect has to follow
    // from the page opening.
    container->Get<scene_management::ISceneLoader>(std::string(shop::ShopPageSceneName))->Load();
    bool played = false;
    bool glowed = false;
    // Both signs are brief and need not fall in the same frame, so each of the 30 frames is
    // sampled and anything seen once is kept.
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        played |= effect->IsPlaying().Value();
        glowed |= glow->ActiveInHierarchy();
    }
    EXPECT_TRUE(played);
    EXPECT_TRUE(glowed);
    // One more second must be enough for the clip to run out and the glow to go dark.
    Seconds(1);
    EXPECT_FALSE(effect->IsPlaying().Value()) << "the overlay's player ends the effect with its clip";
    EXPECT_FALSE(glow->ActiveInHierarchy());
}

TEST_F(PlacedComponentsTest, TheGameCameraIsSharedThroughItsSlotAndTheScreensFollowIt) {
    // This window's width is 0.45 of its height, narrow enough for the scaler to match the width
    // alone.
    ASSERT_NO_FATAL_FAILURE(StartGame({.window = {1080, 2400}}));
    Seconds(1);
    EXPECT_EQ(game->Ui().MatchWidthOrHeight(), 0.0f) << "a screen narrower than the reference fits its width";

    scene::Node* cameraNode = Find("GameCamera");
    ASSERT_NE(cameraNode, nullptr);
    // The checks below compare addresses, so the tap canvas and the nebula must use this very
    // camera and not merely one like it.
    const world::Camera2D* camera = cameraNode->Get<world::Camera2D>();
    ASSERT_NE(cameraNode->Get<cameras::SetReactiveCamera>(), nullptr);
    // The node has to outlive scene changes, because objects elsewhere keep following its camera.
    EXPECT_TRUE(cameraNode->KeepsAcrossLoads());

    scene::Node* tapCanvas = Find("TapCanvas");
    ASSERT_NE(tapCanvas, nullptr);
    ASSERT_NE(tapCanvas->Get<cameras::SetUICamera>(), nullptr);
    EXPECT_EQ(tapCanvas->Get<ui::Canvas>()->WorldCamera().Get(), camera);

    scene::Node* nebula = Find("NebulaParallax");
    ASSERT_NE(nebula, nullptr);
    const auto* parallax = nebula->Get<cameras::ParallaxBackground>();
    ASSERT_NE(parallax, nullptr);
    // The parallax gets its camera through its model's value, which by now must hold the shared
    // one.
    EXPECT_EQ(parallax->Model().Value().Get(), camera);
}

}  // namespace
}  // namespace px::presentation::screen_effects
