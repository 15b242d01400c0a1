/*
 * Runs the mission widget on a test canvas against a sample chain of missions, and checks what a
 * player sees and what a tap does. The tests turn the chain on and mark goals as met through the
 * sample's properties, then step a frame before they read the canvas. A tap on an unmet goal
 * navigates, while one on a met goal pays the reward into the sample inventory, starts the icon
 * flight and moves the chain on. The recorder stands in for the flying icons, so a test can
 * compare the flights with the claims.
 */
#include "game/presentation/claimable_missions/claimable_mission_widget.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/scene_management/scene_root.h"
#include "game/kit/kit_fixture.h"
#include "game/presentation/claimable_missions/claimable_mission_sample_chain.h"

namespace px::presentation::claimable_missions {
namespace {

// Records where rewards fly from.
class RecordingFlyingIcons final : public flying_icons::IFlyingIconsController {
public:
    using IFlyingIconsController::Show;
    void Show(Vec2, const std::string&, int32_t, const flying_icons::FlyingIcon&) override {}
    void Show(Vec2 source, const inventory::InventoryItem& item, const std::optional<std::string>&,
              std::optional<int32_t>) override {
        flown.push_back(item.TypeId());
        sources.push_back(source);
    }
    void AddConsumer(const std::string&, flying_icons::IFlyingIconsConsumer&) override {}
    void RemoveConsumer(const std::string&, flying_icons::IFlyingIconsConsumer&) override {}

    std::vector<std::string> flown;
    std::vector<Vec2> sources;
};

struct ClaimableMissionWidgetTest : ::testing::Test, px::testing::KitFixture {
    ClaimableMissionWidgetTest() {
        canvas.Add<scene_management::SceneRoot>();
        sample.assets.flyingIcons->SetValue(icons);
        widget =
            &BuildClaimableMissionWidget(canvas, sample.assets, ui::RectTransform::At({0.5f, 0}, {0, 300}, {326, 260}))
                 .node;
        Step();
    }
    std::string Text(std::string_view name) { return Seen(name).text; }
    // Asks for the active state through all parents, not for what is drawn. The name must exist
    // under the canvas, as the result is dereferenced unchecked; an inactive button is still
    // found, which the checks for a false result rely on.
    bool Shown(std::string_view name) { return canvas.FindDescendant(name)->ActiveInHierarchy(); }
    BigDouble Stars() { return sample.inventory->GetStackableItemAmount<BigDouble>("soft-currency").Value(); }

    SampleMissionChain sample;
    std::shared_ptr<RecordingFlyingIcons> icons = std::make_shared<RecordingFlyingIcons>();
    scene::Node* widget = nullptr;
};

TEST_F(ClaimableMissionWidgetTest, HiddenUntilTheChainIsEnabledThenShowsTheFirstMissionAndItsRewards) {
    EXPECT_FALSE(IsSeen("ClaimableMission"));
    sample.enabled->Set(true);
    Step();
    EXPECT_EQ(Text("Description"), "Reach tier 2");
    EXPECT_NE(Text("Reward0").find("50"), std::string::npos);
    EXPECT_FALSE(IsSeen("Reward1")) << "one reward in two slots";
    EXPECT_TRUE(Shown("Go"));
    EXPECT_FALSE(Shown("Claim"));
}

TEST_F(ClaimableMissionWidgetTest, AnUnmetGoalShowsItsTargetAndAMetOneClaimsOnceAndMovesOn) {
    sample.enabled->Set(true);
    Step();
    TapOn("ClaimableMission");
    EXPECT_EQ(sample.missions[0]->navigations, 1);
    EXPECT_EQ(Stars(), BigDouble(0));

    sample.missions[0]->goalMet.Set(true);
    Step();
    EXPECT_TRUE(Shown("Claim"));
    TapOn("ClaimableMission");
    EXPECT_EQ(Stars(), BigDouble(50));
    EXPECT_EQ(sample.chain->ActiveMissionIndex().Value(), 1)
        << "the next mission is claimable too, but the tap that claimed the first does not claim it";
    // The recorder is never cleared, so a single entry also proves that the earlier tap on the
    // unmet goal sent nothing flying.
    EXPECT_EQ(icons->flown, (std::vector<std::string>{"soft-currency"}));
    EXPECT_EQ(Text("Description"), "Reach tier 3");
    EXPECT_NE(Text("Reward0").find('5'), std::string::npos) << "the gems, an int stack, come first";
    EXPECT_NE(Text("Reward1").find("80"), std::string::npos);
    EXPECT_TRUE(Shown("Claim")) << "met from the start";
}

TEST_F(ClaimableMissionWidgetTest, ClaimingTheLastMissionHidesTheBarAndAHiddenWidgetFollowsAgainWhenShown) {
    sample.enabled->Set(true);
    // Only the first and last goals need setting, because the second mission is met from the
    // start.
    sample.missions[0]->goalMet.Set(true);
    Step();
    TapOn("ClaimableMission");
    widget->SetActive(false);
    Step();
    widget->SetActive(true);
    Step();
    TapOn("ClaimableMission");
    EXPECT_EQ(sample.chain->ActiveMissionIndex().Value(), 2) << "bound again after being hidden";
    sample.missions[2]->goalMet.Set(true);
    Step();
    TapOn("ClaimableMission");
    // The sum runs over all three claims, 50 of it from the first mission, so a claim lost or paid
    // twice while the widget was hidden and shown would change it.
    EXPECT_EQ(Stars(), BigDouble(250));
    EXPECT_FALSE(IsSeen("ClaimableMission"));
}

}  // namespace
}  // namespace px::presentation::claimable_missions
