#include "game/presentation/rewards/reward_pop_up_scenes.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/inventory/inventory_item_presentation_provider.h"
#include "engine/app/engine.h"
#include "engine/render/graphics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/inspection.h"
#include "engine/ui/ui_system.h"
#include "game/bootstrapping/content_folder.h"
#include "game/kit/kit_fixture.h"
#include "game/kit/nine_slices.h"
#include "game/kit/theme.h"
#include "platform/headless/offscreen_renderer.h"
#include "platform/sdl/sdl_rasterizer.h"
#include "sdk/crash_reports/crash_reporter.h"

namespace px::presentation::rewards {
namespace {

using inventory::InventoryItem;
using inventory::RewardPresentationData;
using inventory::SimpleInventoryItem;
using inventory::StackableInventoryItem;

// Keeps the requests in order, so a test can compare the whole sequence and catch a repeated or
// missing one.
class RecordingScene final : public inventory::IRewardsPopUpScene {
public:
    explicit RecordingScene(std::string name) : name_(std::move(name)) {}
    const std::string& SceneName() const override { return name_; }
    void Load() override { requests.push_back("load"); }
    void Unload() override { requests.push_back("unload"); }
    std::vector<std::string> requests;

private:
    std::string name_;
};

class CountingLoader final : public scene_management::ISceneLoader {
public:
    void Load(std::optional<std::string>) override {}
    void Unload() override { ++unloads; }
    const std::shared_ptr<scene_management::IScene>& Scene() const override { return scene_; }
    int unloads = 0;

private:
    std::shared_ptr<scene_management::IScene> scene_;
};

// Only the shards are given a description here; the sequence test expects to see it when the entry
// brings none of its own.
std::shared_ptr<inventory::InventoryItemPresentationProviderReactiveAsset> Provider() {
    inventory::InventoryItemPresentationConfig::Builder builder;
    std::vector<inventory::InventoryItemPresentationConfig> configs;
    configs.push_back(builder.SetTypeId("shards")
                          .SetSingular("Shard")
                          .SetPlural("Shards")
                          .SetSprite("currency-shards")
                          .SetDescription("Broken off the crystal.")
                          .Build());
    configs.push_back(
        builder.SetTypeId("hard-currency").SetSingular("Gem").SetPlural("Gems").SetSprite("currency-hard").Build());
    configs.push_back(
        builder.SetTypeId("soft-currency").SetSingular("Star").SetPlural("Stars").SetSprite("currency-soft").Build());
    auto asset = std::make_shared<inventory::InventoryItemPresentationProviderReactiveAsset>();
    asset->SetValue(std::make_shared<inventory::InventoryItemPresentationProvider>(configs));
    return asset;
}

// The tests pick entries by position: index 0 is the shards and index 1 the gems. The list mixes
// BigDouble and int32_t amounts on purpose of coverage, so both kinds pass through one pop-up.
const std::vector<InventoryItem> Rewards{StackableInventoryItem<BigDouble>("shards", BigDouble(12500.0)),
                                         StackableInventoryItem<int32_t>("hard-currency", 40),
                                         StackableInventoryItem<BigDouble>("soft-currency", BigDouble(1.0))};

struct Services {
    std::shared_ptr<RecordingScene> plainScene = std::make_shared<RecordingScene>("s_RewardsPopUp");
    std::shared_ptr<RecordingScene> sequenceScene = std::make_shared<RecordingScene>("s_SequentialRewardsPopUp");
    // The scenes are declared first because the controllers receive them while the members are
    // being initialised.
    std::shared_ptr<inventory::RewardsPopUpController> rewards = std::make_shared<inventory::RewardsPopUpController>(
        plainScene, std::make_shared<crash_reports::LocalCrashReporter>());
    std::shared_ptr<inventory::SequentialRewardsPopUpController> sequential =
        std::make_shared<inventory::SequentialRewardsPopUpController>(sequenceScene);
    // Hands out the same two controllers on each call, so what a test showed before building is
    // what the pop-up finds; the provider is made anew.
    RewardPopUpServices Get() const { return {rewards, sequential, Provider()}; }
};

struct RewardPopUpScenesTest : ::testing::Test, px::testing::KitFixture {
    Services services;
};

TEST_F(RewardPopUpScenesTest, ThePlainPopUpShowsEveryRewardUnderItsTitleAndClaimCloses) {
    auto shown = services.rewards->Show(Rewards, "Level Complete!");
    Step();
    Step();
    ASSERT_TRUE(services.rewards->IsPopUpOpen().Value());
    BuildRewardsPopUp(canvas, services.Get());
    Step();
    std::vector<std::string> texts;
    for (const ui::InspectedNode& node : ui::Inspect(ui)) texts.push_back(node.text);
    // The count is taken as true when it is not zero, so a text may appear more than once.
    EXPECT_TRUE(std::ranges::count(texts, "Level Complete!"));
    EXPECT_TRUE(std::ranges::count(texts, "40"));
    EXPECT_TRUE(std::ranges::count(texts, "1")) << "every reward has its card";
    TapOn("RewardsClaim");
    EXPECT_FALSE(services.rewards->IsPopUpOpen().Value());
    // One load from Show and one unload from the claim, with nothing before, between or after.
    EXPECT_EQ(services.plainScene->requests, (std::vector<std::string>{"load", "unload"}));
}

TEST_F(RewardPopUpScenesTest, TheSequenceShowsOneEntryAtATimeAndContinueStepsThenCloses) {
    // The gems come first with a description of their own, the shards second without one, so the
    // step between them shows whether an override lingers.
    auto shown = services.sequential->Show({RewardPresentationData(Rewards[1], "Crafting Success!", "+5% damage"),
                                            RewardPresentationData(Rewards[0], "New Shards")});
    Step();
    Step();
    BuildSequentialRewardsPopUp(canvas, services.Get());
    Step();
    // A function and not a stored list, because the texts change with each tap and must be read
    // again.
    const auto texts = [&] {
        std::vector<std::string> seen;
        for (const ui::InspectedNode& node : ui::Inspect(ui))
            if (!node.text.empty()) seen.push_back(node.text);
        return seen;
    };
    // Here the amount is joined with the plural name, whereas the plain pop-up shows a bare "40".
    EXPECT_TRUE(std::ranges::count(texts(), "40 Gems"));
    EXPECT_TRUE(std::ranges::count(texts(), "Crafting Success!"));
    EXPECT_TRUE(std::ranges::count(texts(), "+5% damage"));

    TapOn("RewardContinue");
    Step();
    EXPECT_TRUE(std::ranges::count(texts(), "40 Gems")) << "a tap in the first quarter second is ignored";

    // Added to the frames already stepped, this carries the time since opening past the quarter
    // second.
    Wait(0.25);
    TapOn("RewardContinue");
    Step();
    EXPECT_TRUE(std::ranges::count(texts(), "New Shards"));
    EXPECT_TRUE(std::ranges::count(texts(), "Broken off the crystal.")) << "the item's own description";
    EXPECT_FALSE(std::ranges::count(texts(), "+5% damage")) << "not the override of the reward before";
    // This tap follows just a frame after the second entry appeared. Were the delay started again
    // for each entry, it would be ignored and the pop-up would stay open.
    TapOn("RewardContinue");
    EXPECT_FALSE(services.sequential->IsPopUpOpen().Value()) << "the delay counts from the opening only";
}

// The two flags say which of the lists should be active; with no rewards neither is.
struct RewardListCase {
    size_t rewards;
    bool plain;
    bool scrolling;
};

class RewardListTest : public RewardPopUpScenesTest, public ::testing::WithParamInterface<RewardListCase> {};

TEST_P(RewardListTest, UpToEightRewardsSitInPlaceAndMoreScroll) {
    const RewardListCase& c = GetParam();
    std::vector<InventoryItem> rewards;
    // The rewards are all alike, so the count of children also shows that equal items are not
    // merged: eight entries need eight cards.
    for (size_t i = 0; i < c.rewards; ++i) rewards.push_back(StackableInventoryItem<int32_t>("hard-currency", 1));
    auto shown = services.rewards->Show(rewards, "Level Complete!");
    Step();
    Step();
    BuildRewardsPopUp(canvas, services.Get());
    Step();
    scene::Node* plain = canvas.FindDescendant("Rewards");
    scene::Node* scrolling = canvas.FindDescendant("ScrollableRewards");
    // Both lists must exist whatever the count, since only their active state tells them apart.
    ASSERT_TRUE(plain && scrolling);
    EXPECT_EQ(plain->ActiveSelf(), c.plain);
    EXPECT_EQ(scrolling->ActiveSelf(), c.scrolling);
    // The scrolling list holds its cards in a content node. With no rewards the inactive plain
    // list is the one counted, and it must be empty.
    scene::Node& list = c.scrolling ? *canvas.FindDescendant("ScrollableRewardsContent") : *plain;
    EXPECT_EQ(list.ChildCount(), c.rewards);
}

// Eight is the last count that sits in place and nine the first that scrolls; zero covers the case
// where both lists are hidden.
INSTANTIATE_TEST_SUITE_P(Counts, RewardListTest,
                         ::testing::Values(RewardListCase{0, false, false}, RewardListCase{8, true, false},
                                           RewardListCase{9, false, true}));

TEST_F(RewardPopUpScenesTest, AnEmptyTitleKeepsTheOneShown) {
    auto shown = services.rewards->Show(Rewards, "Level Complete!");
    Step();
    Step();
    BuildRewardsPopUp(canvas, services.Get());
    Step();
    TapOn("RewardsClaim");
    // The pop-up is not built again after the claim, so this second Show reaches the title label
    // that already carries the first text.
    auto again = services.rewards->Show(Rewards, "");
    Step();
    Step();
    EXPECT_EQ(Seen("Title").text, "Level Complete!");
}

TEST_F(RewardPopUpScenesTest, TheProbabilityPopUpShowsSharesAndClosingRecyclesTheEntries) {
    auto loader = std::make_shared<CountingLoader>();
    auto odds = std::make_shared<probabilities::ProbabilityPopUpController>(loader);
    odds->SetTitle("Drop Chances");
    // The weights 3 and 1 sum to 4, which gives 3/4 = 75.0% and 1/4 = 25.0%, shown with one
    // decimal.
    odds->Add("Common", 3, Color::White());
    odds->Add("Rare", 1, Color::White());
    odds->LoadPopUp();
    BuildProbabilityPopUp(canvas, odds);
    Step();
    std::vector<std::string> texts;
    for (const ui::InspectedNode& node : ui::Inspect(ui)) texts.push_back(node.text);
    EXPECT_TRUE(std::ranges::count(texts, "75.0%"));
    EXPECT_TRUE(std::ranges::count(texts, "25.0%"));
    TapOn("Close");
    EXPECT_EQ(loader->unloads, 1);
    // Closing empties the controller as well, so entries from this use don't mix with those of the
    // next.
    EXPECT_TRUE(odds->Entries().empty());
}

// The pop-ups drawn by the real renderer from the game's art. Set REWARD_POP_UP_PNG to a file name prefix to keep
// the pictures.
TEST(RewardPopUpRenderTest, ThePopUpsDrawFromTheGamesArt) {
    // Set before SDL is first used here, as SDL reads it when its video starts; the final 1
    // replaces a value already in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const auto content = game::FindContentFolder();
    ASSERT_TRUE(content);
    std::string error;
    // The same size as the engine below, so screen positions and picture pixels agree.
    auto renderer = headless::OffscreenRenderer::Create({508, 1104}, error);
    ASSERT_TRUE(renderer) << error;
    auto rasterizer = sdl::SdlRasterizer::Create(sdl::FontFolders(*content), error);
    // Without a rasterizer the test is skipped, whereas a missing content folder or renderer fails
    // it.
    if (!rasterizer) GTEST_SKIP() << error;
    render::Graphics graphics(renderer->Device(), *rasterizer,
                              [folder = *content](std::string_view name) { return game::ReadArt(folder, name); });
    kit::RegisterNineSlices(graphics.Sprites());
    app::Engine engine({.width = 508, .height = 1104});
    // Opens a graphics frame at the draw stage of each step. Being declared after graphics, the
    // subscription ends before the object it refers to is destroyed.
    rx::Subscription begin = engine.OnStage(app::Stage::Draw, [&graphics] { graphics.BeginFrame(); });
    ui::UiSystem ui(engine, {.graphics = &graphics});
    Services services;
    auto plain = services.rewards->Show(Rewards, "Level Complete!");
    auto sequence = services.sequential->Show(RewardPresentationData(Rewards[1], "Crafting Success!", "+5% damage"));
    auto odds = std::make_shared<probabilities::ProbabilityPopUpController>(std::make_shared<CountingLoader>());
    odds->SetTitle("Drop Chances");
    odds->Add("Common", 60, kit::theme::Rarity[0]);
    odds->Add("Rare", 30, kit::theme::Rarity[1]);
    odds->Add("Epic", 10, kit::theme::Rarity[2]);
    odds->LoadPopUp();
    // Gives both Show requests their two frames before a pop-up is built.
    engine.Step({});
    engine.Step({});

    // Each picture gets a canvas of its own, removed afterwards so that the next pop-up is not
    // drawn together with this one.
    const auto draw = [&](std::string_view name, auto build) {
        scene::Node& canvas = engine.Scenes().Kept().CreateRoot("Canvas");
        canvas.Add<ui::Canvas>({.system = ui});
        ui::AddChild(canvas, "Space", ui::RectTransform::Stretch()).Add<ui::Image>({.sprite = "bg-space"});
        build(canvas);
        // Forty frames, about two thirds of a second at sixty a second, let the pop-up arrive
        // before the picture is taken.
        for (int frame = 0; frame < 40; ++frame) engine.Step({});
        // The point compared below, 254 by 552, is half of 508 by 1104; it is set against a pixel
        // near the corner, where only the background should be.
        const auto image = graphics.Capture(kit::theme::SpaceTop);
        ASSERT_TRUE(image);
        // A prefix of "out-" stores the first picture as "out-rewards.png"; without the variable
        // nothing is written.
        if (const char* prefix = std::getenv("REWARD_POP_UP_PNG")) {
            ASSERT_TRUE(headless::SavePng(*image, std::string(prefix) + std::string(name) + ".png", error)) << error;
        }
        // The panel's face covers the centre of the screen.
        EXPECT_NE(image->At(254, 552), image->At(5, 5)) << name;
        canvas.Destroy();
        engine.Step({});
    };
    draw("rewards", [&](scene::Node& canvas) { BuildRewardsPopUp(canvas, services.Get()); });
    draw("sequential", [&](scene::Node& canvas) { BuildSequentialRewardsPopUp(canvas, services.Get()); });
    draw("probability", [&](scene::Node& canvas) { BuildProbabilityPopUp(canvas, odds); });
}

}  // namespace
}  // namespace px::presentation::rewards
