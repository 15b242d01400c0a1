/*
 * Drives the idle income pop-up through a fake offer and a recorder of flying icons, then reads
 * back what the scene shows and what it called. The tests and the scene share the same controller
 * object, so a test can alter the offer before building, or close and reopen it while the pop-up
 * stands. The headless tests tap nodes by name, while the last one draws the scene with real art
 * and compares two pixels.
 */
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/inventory/inventory_item_presentation_provider.h"
#include "common/scene_management/scene_root.h"
#include "engine/app/engine.h"
#include "engine/render/graphics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/inspection.h"
#include "game/bootstrapping/content_folder.h"
#include "game/kit/kit_fixture.h"
#include "game/kit/nine_slices.h"
#include "game/kit/progress_bar.h"
#include "game/kit/theme.h"
#include "game/presentation/idle_income/idle_pop_up_scene.h"
#include "platform/headless/offscreen_renderer.h"
#include "platform/sdl/sdl_rasterizer.h"

namespace px::presentation::idle_income {
namespace {

using inventory::InventoryItem;
using inventory::StackableInventoryItem;

// An offer as the test sets it; claiming counts and closes.
class FakeIdleIncome final : public px::idle_income::IIdleIncomeController {
public:
    const rx::ReadOnlyProperty<bool>& IsPopUpLoaded() const override { return loaded; }
    std::span<const InventoryItem> LastIdleRewards() const override { return rewards; }
    TimeSpan CurrentIdleTime() const override { return current; }
    TimeSpan MaxIdleTime() const override { return max; }
    // The count rises before the offer closes, so whatever reacts to the change of loaded already
    // sees the claim.
    void ClaimIdleReward() override {
        ++claims;
        loaded.Set(false);
    }
    // Completes at once with false. The count lets a test prove that the pop-up never asks for the
    // doubling.
    tasks::Task<bool> WatchDoubleIncomeAd() override {
        ++doublings;
        return tasks::Task<bool>::FromResult(false);
    }

    rx::Property<bool> loaded{true};
    std::vector<InventoryItem> rewards{StackableInventoryItem<BigDouble>("shards", BigDouble(180000.0))};
    // One hour of two puts the slider at 1 / 2 = 0.5 unless a test changes the times before
    // building.
    TimeSpan current = TimeSpan::FromHours(1);
    TimeSpan max = TimeSpan::FromHours(2);
    int claims = 0;
    int doublings = 0;
};

// Keeps the items handed to the item overload in call order and drops calls that pass an id and an
// amount. The using declaration keeps the base class's other Show overloads visible, which the
// overrides would otherwise hide.
class RecordingFlyingIcons final : public flying_icons::IFlyingIconsController {
public:
    using IFlyingIconsController::Show;
    void Show(Vec2, const std::string&, int32_t, const flying_icons::FlyingIcon&) override {}
    void Show(Vec2, const InventoryItem& item, const std::optional<std::string>&, std::optional<int32_t>) override {
        flown.push_back(item);
    }
    void AddConsumer(const std::string&, flying_icons::IFlyingIconsConsumer&) override {}
    void RemoveConsumer(const std::string&, flying_icons::IFlyingIconsConsumer&) override {}
    std::vector<InventoryItem> flown;
};

// Bundles both fakes with a presentation provider that knows a single type id, "shards". The
// caller keeps its own shared pointers, so it can still read the counts after the scene is built.
IdlePopUpAssets Assets(std::shared_ptr<FakeIdleIncome> controller, std::shared_ptr<RecordingFlyingIcons> icons) {
    IdlePopUpAssets assets;
    assets.controller->SetValue(std::move(controller));
    assets.flyingIcons->SetValue(std::move(icons));
    inventory::InventoryItemPresentationConfig::Builder builder;
    std::vector<inventory::InventoryItemPresentationConfig> configs{builder.SetTypeId("shards")
                                                                        .SetSingular("Shard")
                                                                        .SetPlural("Shards")
                                                                        .SetSprite("currency-shards")
                                                                        .SetTextSpriteTag("<sprite=currency-shards>")
                                                                        .Build()};
    assets.presentationProvider->SetValue(std::make_shared<inventory::InventoryItemPresentationProvider>(configs));
    return assets;
}

// GoogleTest creates a new fixture for each test, so claims, doublings and flown icons start empty
// every time.
struct IdlePopUpTest : ::testing::Test, px::testing::KitFixture {
    std::shared_ptr<FakeIdleIncome> controller = std::make_shared<FakeIdleIncome>();
    std::shared_ptr<RecordingFlyingIcons> icons = std::make_shared<RecordingFlyingIcons>();

    IdlePopUpTest() { canvas.Add<scene_management::SceneRoot>(); }
    // Kept out of the constructor so that a test can first change the offer. The step lets the
    // scene run once before anything is read.
    void Build() {
        BuildIdlePopUp(canvas, Assets(controller, icons));
        Step();
    }
    float SliderValue() { return canvas.FindDescendant("IdleTimeSlider")->Get<kit::ProgressBarView>()->Value(); }
};

TEST_F(IdlePopUpTest, ShowsTheRewardAndTheTimeAwayAndClaimSendsTheIconsThenPays) {
    Build();
    // The expected text comes from BigDouble's own formatting, so the test does not depend on how
    // large numbers are written.
    EXPECT_NE(Seen("IdleReward0").text.find("+" + BigDouble(180000.0).ToString()), std::string::npos)
        << Seen("IdleReward0").text;
    EXPECT_EQ(Seen("IdleTimer").text, "1h 0m / 2h 0m");
    EXPECT_FLOAT_EQ(SliderValue(), 0.5f);

    TapOn("IdleClaim");
    EXPECT_EQ(controller->claims, 1);
    // Equality covers the items and their order, so a missing or repeated icon call fails here.
    EXPECT_EQ(icons->flown, controller->rewards);
    EXPECT_EQ(controller->doublings, 0) << "the doubling is never offered";
}

TEST_F(IdlePopUpTest, AnAbsenceAtTheCapFillsTheBarAndShowsTheSameTimeTwice) {
    controller->current = controller->max;
    Build();
    EXPECT_EQ(Seen("IdleTimer").text, "2h 0m / 2h 0m");
    EXPECT_FLOAT_EQ(SliderValue(), 1.0f);
}

TEST_F(IdlePopUpTest, TheCloseButtonClaimsTooButOnlyWhileTheOfferIsOpen) {
    Build();
    // Setting the property directly closes the offer without counting a claim, so the tap that
    // follows must leave the count at 0.
    controller->loaded.Set(false);
    TapOn("Close");
    EXPECT_EQ(controller->claims, 0);
    controller->loaded.Set(true);
    TapOn("Close");
    EXPECT_EQ(controller->claims, 1);
}

TEST_F(IdlePopUpTest, NoRewardHidesTheLine) {
    controller->rewards.clear();
    Build();
    EXPECT_FALSE(IsSeen("IdleReward0"));
}

TEST_F(IdlePopUpTest, ARewardThatIsNeitherAnIntNorABigNumberStackIsRefused) {
    // A float stack is neither of the two supported kinds. The refusal is expected as a logged
    // error, not as an exception out of Build.
    controller->rewards = {StackableInventoryItem<float>("fuel", 2.5f)};
    Build();
    // This has to stop the test on failure, because front() on an empty vector is undefined.
    ASSERT_FALSE(logger->errors.empty());
    EXPECT_NE(logger->errors.front().find("Id: Unknown item type fuel"), std::string::npos) << logger->errors.front();
}

// The pop-up drawn by the real renderer from the game's art. Set IDLE_POP_UP_PNG to a file name to keep the picture.
TEST(IdlePopUpRenderTest, DrawsFromTheGamesArt) {
    // Must come before the renderer is created, because SDL picks its video driver when video
    // starts. The 1 replaces a value already in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const auto content = game::FindContentFolder();
    ASSERT_TRUE(content);
    std::string error;
    auto renderer = headless::OffscreenRenderer::Create({508, 1104}, error);
    ASSERT_TRUE(renderer) << error;
    auto rasterizer = sdl::SdlRasterizer::Create(sdl::FontFolders(*content), error);
    // Without a rasterizer the test is skipped, whereas a missing renderer or content folder fails
    // it.
    if (!rasterizer) GTEST_SKIP() << error;
    render::Graphics graphics(renderer->Device(), *rasterizer,
                              [folder = *content](std::string_view name) { return game::ReadArt(folder, name); });
    kit::RegisterNineSlices(graphics.Sprites());
    app::Engine engine({.width = 508, .height = 1104});
    // The callback holds graphics by reference. Graphics is declared before the engine and the
    // subscription, so it is destroyed after both.
    rx::Subscription begin = engine.OnStage(app::Stage::Draw, [&graphics] { graphics.BeginFrame(); });
    ui::UiSystem ui(engine, {.graphics = &graphics});
    auto controller = std::make_shared<FakeIdleIncome>();
    // 83 minutes of 120 fill about 69 percent of the bar, so a kept picture shows both its filled
    // and its empty part.
    controller->current = TimeSpan::FromMinutes(83);

    scene::Node& canvas = engine.Scenes().Kept().CreateRoot("Canvas");
    canvas.Add<scene_management::SceneRoot>();
    canvas.Add<ui::Canvas>({.system = ui});
    ui::AddChild(canvas, "Space", ui::RectTransform::Stretch()).Add<ui::Image>({.sprite = "bg-space"});
    BuildIdlePopUp(canvas, Assets(controller, std::make_shared<RecordingFlyingIcons>()));
    for (int frame = 0; frame < 40; ++frame) engine.Step({});
    const auto image = graphics.Capture(kit::theme::SpaceTop);
    ASSERT_TRUE(image);
    if (const char* file = std::getenv("IDLE_POP_UP_PNG")) {
        ASSERT_TRUE(headless::SavePng(*image, file, error)) << error;
    }
    // (254, 552) is the exact middle of the 508 by 1104 picture and (5, 5) lies near a corner.
    EXPECT_NE(image->At(254, 552), image->At(5, 5)) << "the panel covers the centre of the screen";
    // The canvas goes, and one more step runs, while the UI system, graphics and rasterizer
    // declared above are still alive.
    canvas.Destroy();
    engine.Step({});
}

}  // namespace
}  // namespace px::presentation::idle_income
