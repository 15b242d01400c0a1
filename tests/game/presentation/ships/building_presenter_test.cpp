/*
 * Drives a ship's scene view through its states and checks what a player would see: silhouette,
 * lock objects, build blocks, burst, focus camera and the view for the ship's kind. ShipView
 * builds a node tree with one presenter on it, and a test feeds it by setting a fake ship into the
 * view's asset. From then on the test changes the fake's properties and reads the nodes back. The
 * fixture ties the fake selection and the pop-up's scene to one flag, so selecting a ship also
 * opens the pop-up. The last tests check sprite picking and sprite name splitting without a view.
 */
#include "game/presentation/ships/building_presenter.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "common/reactive_assets/reactive_asset.h"
#include "engine/scene/lifecycle_recorder.h"
#include "game/presentation/ships/fake_ships.h"

namespace px::presentation::ships {
namespace {

using testing::FakeAttackShip;
using testing::FakeShip;
using testing::FakeStriker;

using ShipAsset = reactive_assets::ReactiveAsset<BuildingPtr>;
using LoaderAsset = reactive_assets::ReactiveAsset<std::shared_ptr<scene_management::ISceneLoader>>;
using SelectionAsset =
    reactive_assets::ReactiveAsset<std::shared_ptr<px::ships::IBuildingDetailPopUpPresentationController>>;

// One ship view with every part a scene gives it, and a pop-up flag the fake selection raises.
struct ShipView {
    // Views may share a loader and a selection while each keeps an asset of its own, so a test can
    // give them different ships, or the same ship at different times. The child names matter,
    // because the accessors below look the parts up by name.
    ShipView(scene::Scene& scene, const std::string& name, const std::shared_ptr<LoaderAsset>& loader,
             const std::shared_ptr<SelectionAsset>& selection)
        : root(scene.CreateRoot(name)) {
        BuildingPresenter::Settings settings{
            .model = {.asset = asset}, .detailPopUp = loader, .detailPopUpPresentationController = selection};
        settings.button = scene::Ref(root.AddChild("Tap").Add<ui::Button>({}));
        settings.focusCamera = scene::Ref(root.AddChild("Focus").Add<world::VirtualCamera>({}));
        settings.silhouetteSprites.emplace_back(root.AddChild("Silhouette").Add<world::SpriteRenderer>({}));
        settings.buildingSprites.emplace_back(art.Add<world::SpriteRenderer>({}));
        // The animation draws on the same renderer as the still sprite, so a sheet's sprites
        // appear on the Art node.
        settings.buildingSpriteAnimation.spriteRenderer = settings.buildingSprites.front();
        settings.lockedObjects.emplace_back(locked);
        settings.unlockedObjects.emplace_back(unlocked);
        scene::Node& block = root.AddChild("Block");
        block.SetLocalPosition({0, 1});
        settings.buildAnimation = scene::Ref(root.AddChild("Build").Add<BuildAnimationPresenter>(
            {.blockOrigin = scene::Ref(root), .blocks = {scene::Ref(block)}, .objectsToEnablePreReveal = {}}));
        settings.kineticStrikerPresenter =
            scene::Ref(root.AddChild("Striker").Add<KineticStrikerBuildingPresenter>({}));
        settings.laserBuildingPresenter = scene::Ref(root.AddChild("Laser").Add<LaserBuildingPresenter>({}));
        // No play on start and a rate of zero leave bursts as the source of particles, which
        // Bursts relies on.
        settings.tierUpParticles =
            scene::Ref(root.AddChild("Burst").Add<particles::ParticleSystem>({.playOnStart = false, .rate = 0}));
        presenter = &root.Add<BuildingPresenter>(std::move(settings));
    }
    // One burst is 24 particles, so three bursts read as 72 / 24 = 3. The division drops a
    // remainder, and particles that had died would lower the result, so the burst test does not
    // step time between its changes.
    int Bursts() const { return root.FindDescendant("Burst")->Get<particles::ParticleSystem>()->ParticleCount() / 24; }
    bool Focused() const { return root.FindDescendant("Focus")->ActiveSelf(); }
    bool SilhouetteShown() const { return root.FindDescendant("Silhouette")->ActiveSelf(); }
    bool BlockShown() const { return root.FindDescendant("Block")->ActiveSelf(); }
    void Tap() const { root.FindDescendant("Tap")->Get<ui::Button>()->Click(); }

    // Members are initialised in the order they stand here. The asset has to exist before the
    // constructor body copies it into the settings, and root must come before art, locked and
    // unlocked, which are added as its children.
    std::shared_ptr<ShipAsset> asset = std::make_shared<ShipAsset>();
    scene::Node& root;
    scene::Node& art = root.AddChild("Art");
    scene::Node& locked = root.AddChild("Locked");
    scene::Node& unlocked = root.AddChild("Unlocked");
    BuildingPresenter* presenter = nullptr;
};

struct BuildingPresenterTest : ::testing::Test, px::testing::EngineFixture {
    BuildingPresenterTest() {
        // One flag serves the scene's wish to be loaded, the manual loader and the fake selection.
        // Setting it is how a test opens or closes the pop-up.
        auto flag = std::make_shared<rx::Property<bool>>(false);
        popUpFlag = flag;
        auto scene = std::make_shared<scene_management::Scene>(
            engine.Scenes(),
            scene_management::Scene::Settings{.sceneName = "s_ShipDetailPopUp", .shouldBeLoaded = flag});
        loader->SetValue(std::make_shared<scene_management::ManualSceneLoader>(scene, flag));
        fakeSelection =
            std::make_shared<testing::FakeSelection>(std::vector<BuildingPtr>{laser, mothership, striker}, popUpFlag);
        // The selection is in place before a test makes a view, while the view's own ship asset
        // has no value until the test sets one.
        selection->SetValue(fakeSelection);
    }
    void Wait(double seconds) {
        // Counts frames of 1/60 s, so 0.4 s gives 24 steps. Taking 1e-9 off the limit keeps
        // rounding in the running sum from adding one step more.
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) Step();
    }

    std::shared_ptr<LoaderAsset> loader = std::make_shared<LoaderAsset>();
    std::shared_ptr<SelectionAsset> selection = std::make_shared<SelectionAsset>();
    std::shared_ptr<rx::Property<bool>> popUpFlag;
    std::shared_ptr<FakeAttackShip> laser = std::make_shared<FakeAttackShip>("LaserBuilding", "ship-laser");
    std::shared_ptr<FakeShip> mothership = std::make_shared<FakeShip>("Mothership", "ship-mothership");
    std::shared_ptr<FakeStriker> striker = std::make_shared<FakeStriker>();
    std::shared_ptr<testing::FakeSelection> fakeSelection;
};

TEST_F(BuildingPresenterTest, AnUnlockWhileShownBuildsTheShipBlockByBlockAndAShipBuiltBeforeIsDrawnBuiltAtOnce) {
    ShipView view(Kept(), "LaserView", loader, selection);
    view.asset->SetValue(laser);
    Step();
    EXPECT_TRUE(view.SilhouetteShown());
    EXPECT_TRUE(view.locked.ActiveSelf());
    EXPECT_FALSE(view.unlocked.ActiveSelf());
    EXPECT_EQ(view.art.Get<world::SpriteRenderer>()->Sprite(), "ship-laser");

    // Nothing steps between the unlock and the next four checks, so the presenter has to react
    // within the property change itself.
    laser->Unlock();
    EXPECT_FALSE(view.locked.ActiveSelf());
    EXPECT_TRUE(view.unlocked.ActiveSelf()) << "the states switch at the moment of the unlock";
    EXPECT_TRUE(view.BlockShown());
    EXPECT_TRUE(view.SilhouetteShown());
    Wait(0.4);
    EXPECT_FALSE(view.SilhouetteShown()) << "gone once the blocks cover the place";
    EXPECT_TRUE(view.BlockShown());
    Wait(0.6);
    EXPECT_FALSE(view.BlockShown());

    // The second view receives a ship that is already unlocked. It sees no change from locked to
    // unlocked, so it must skip the build.
    ShipView later(Kept(), "LaterView", loader, selection);
    later.asset->SetValue(laser);
    Step();
    EXPECT_FALSE(later.SilhouetteShown());
    EXPECT_FALSE(later.BlockShown());
    EXPECT_TRUE(later.unlocked.ActiveSelf());
}

TEST_F(BuildingPresenterTest, OnlyAnAscentToAHigherTierOrPrestigeLevelPlaysTheBurst) {
    ShipView view(Kept(), "LaserView", loader, selection);
    view.asset->SetValue(laser);
    Step();
    laser->Unlock();
    EXPECT_EQ(view.Bursts(), 0) << "tier 0 to 1 is the unlock";
    laser->tier.Set(2);
    EXPECT_EQ(view.Bursts(), 1);
    laser->tier.Set(3);
    // The tier falls before the prestige level rises. The count is 1 at tier 2, 2 at tier 3, still
    // 2 after the fall to 1, and 3 at prestige level 2.
    laser->tier.Set(1);
    laser->prestigeLevel.Set(2);
    EXPECT_EQ(view.Bursts(), 3) << "the prestige's tier reset plays nothing";
}

TEST_F(BuildingPresenterTest, ATapSelectsTheShipButALockedMothershipLeavesItToItsPanel) {
    ShipView laserView(Kept(), "LaserView", loader, selection);
    ShipView motherView(Kept(), "MotherView", loader, selection);
    laserView.asset->SetValue(laser);
    motherView.asset->SetValue(mothership);
    Step();
    // Both ships are locked here. The laser's tap still reaches the selection, so a lock alone
    // does not stop a tap; it does so for the mothership.
    laserView.Tap();
    motherView.Tap();
    EXPECT_EQ(fakeSelection->selections, (std::vector<std::string>{"LaserBuilding"}));
    mothership->Unlock();
    motherView.Tap();
    EXPECT_EQ(fakeSelection->selections, (std::vector<std::string>{"LaserBuilding", "Mothership"}));
}

TEST_F(BuildingPresenterTest, TheFocusCameraIsOnOnlyWhileThePopUpShowsThisShip) {
    ShipView a(Kept(), "A", loader, selection);
    ShipView b(Kept(), "B", loader, selection);
    a.asset->SetValue(laser);
    b.asset->SetValue(mothership);
    Step();
    EXPECT_FALSE(a.Focused() || b.Focused());
    fakeSelection->SelectBuilding("Mothership");
    EXPECT_TRUE(b.Focused());
    // The pop-up is already open, so the change of selected ship alone has to move the focus from
    // one view to the other.
    fakeSelection->SelectBuilding("LaserBuilding");
    EXPECT_TRUE(a.Focused());
    EXPECT_FALSE(b.Focused());
    // The selection still holds the laser, so closing the pop-up must be enough to turn its camera
    // off.
    popUpFlag->Set(false);
    EXPECT_FALSE(a.Focused());
}

TEST_F(BuildingPresenterTest, OnlyTheKindViewOfTheShipIsOnAndTheAttackViewsKeepTheirModelWhenItGoes) {
    ShipView view(Kept(), "View", loader, selection);
    view.asset->SetValue(striker);
    Step();
    scene::Node& strikerView = *view.root.FindDescendant("Striker");
    scene::Node& laserView = *view.root.FindDescendant("Laser");
    EXPECT_TRUE(strikerView.ActiveSelf());
    EXPECT_FALSE(laserView.ActiveSelf());

    view.asset->SetValue(laser);
    EXPECT_FALSE(strikerView.ActiveSelf());
    EXPECT_TRUE(laserView.ActiveSelf());
    view.asset->SetValue(nullptr);
    EXPECT_EQ(laserView.Get<LaserBuildingPresenter>()->Model().Value(), laser);
    EXPECT_EQ(strikerView.Get<KineticStrikerBuildingPresenter>()->Model().Value(), nullptr);
}

TEST_F(BuildingPresenterTest, ASpriteSheetShipPlaysItsSheetOnceFromARandomPointToTheLastSprite) {
    auto sheet = std::make_shared<FakeAttackShip>("SolarMirrorBuilding", "ship-a|ship-b");
    ShipView view(Kept(), "View", loader, selection);
    view.asset->SetValue(sheet);
    // The starting point is random, so no sprite can be expected midway. The wait lasts until the
    // sheet has run out, when it must rest on its last sprite wherever it began.
    Wait(2.1);
    EXPECT_EQ(view.art.Get<world::SpriteRenderer>()->Sprite(), "ship-b");
}

TEST_F(BuildingPresenterTest, ASilhouetteTheConfigurationDoesNotNameKeepsTheScenesArt) {
    auto nameless = std::make_shared<FakeShip>("Researchship", "ship-research", "");
    ShipView view(Kept(), "View", loader, selection);
    world::SpriteRenderer& silhouette = *view.root.FindDescendant("Silhouette")->Get<world::SpriteRenderer>();
    // A known sprite goes in first, so one left alone can be told from one overwritten. The laser
    // carries the fake's default silhouette name and shows that a named one does replace it.
    silhouette.SetSprite("ship-research");
    view.asset->SetValue(nameless);
    EXPECT_EQ(silhouette.Sprite(), "ship-research");
    view.asset->SetValue(laser);
    EXPECT_EQ(silhouette.Sprite(), "ship-silhouette");
}

TEST(SpriteSheetAnimationTest, ShowsTheNearestSpriteWithHalvesToTheEvenOne) {
    struct Case {
        float t;
        size_t count;
        size_t index;
    };
    // The index is t * (count - 1), rounded and kept within the sheet. With three sprites 0.25
    // gives 0.5, which goes to the even 0, and 0.75 gives 1.5, which goes to the even 2. Here 1.5
    // ends at the last sprite, -1 at the first, and a single sprite is index 0 for any t.
    for (const Case& c : {Case{0, 3, 0}, Case{0.25f, 3, 0}, Case{0.75f, 3, 2}, Case{0.5f, 2, 0}, Case{1.5f, 4, 3},
                          Case{-1, 4, 0}, Case{0.9f, 1, 0}}) {
        EXPECT_EQ(SpriteSheetAnimation::IndexAt(c.t, c.count), c.index) << c.t << " of " << c.count;
    }
}

TEST(SpriteSheetAnimationTest, ANonPositivePlaybackSpeedFails) {
    px::testing::EngineFixture fixture;
    SpriteSheetAnimation animation;
    animation.playbackSpeed = 0;
    // The task comes back finished with the error stored in it, so the call itself does not throw
    // and the exception comes out of Result.
    tasks::Task<> play = animation.Play(0, {});
    ASSERT_TRUE(play.IsDone());
    EXPECT_THROW(play.Result(), std::invalid_argument);
}

TEST(BuildingSpritesTest, AShipNamingNoSpriteIsAConfigurationError) {
    FakeShip none("Mothership", "");
    EXPECT_THROW(BuildingPresenter::BuildingSprites(none.Config()), std::invalid_argument);
    // A bar separates the sprite names, and their order is kept because a sheet ends on the last
    // one.
    FakeShip two("Mothership", "a|b");
    EXPECT_EQ(BuildingPresenter::BuildingSprites(two.Config()), (std::vector<std::string>{"a", "b"}));
}

}  // namespace
}  // namespace px::presentation::ships
