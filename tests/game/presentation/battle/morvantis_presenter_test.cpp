/*
 * Puts the crystal's presenter into a small scene and checks what it shows and plays as its models
 * change. The constructor builds the nodes the presenter needs, creates it, and only then fills
 * the level and target slots and takes a step. Tests push values or events into the two fakes, let
 * time pass with Wait, and read texts, scale, rotation or sounds. All sounds write to one journal,
 * so their order and number can be checked together.
 */
#include "game/presentation/battle/morvantis_presenter.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/flying_icons/flying_icons_controller.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "game/domain/battle_test_support.h"
#include "game/presentation/battle/battle_fakes.h"
#include "game/presentation/battle/battle_view_fixture.h"
#include "game/presentation/battle/morvantis_progress_presenter.h"
#include "game/presentation/battle/world_anchor.h"

namespace px::presentation::battle {
namespace {

using testing::FakeLevels;
using testing::RecordingConsumer;

// Each play appends this sound's index to a journal it doesn't own, so the journal has to outlive
// the sound.
class CountingSound final : public audio::ISoundFX {
public:
    explicit CountingSound(std::vector<int>& journal, int index) : journal_(&journal), index_(index) {}
    audio::PlaybackHandle Play(Vec2) override {
        journal_->push_back(index_);
        return {};
    }

private:
    std::vector<int>* journal_;
    int index_;
};

// Counts taps and changes nothing in response: health, progress and scale move only when a test
// sets them, so an effect on screen can be traced to one cause.
class TapCountingTarget final : public target::IMorvantisController {
public:
    rx::Observable<BigDouble> OnShardsEarned() const override { return shards.AsObservable(); }
    const rx::ReadOnlyProperty<BigDouble>& CurrentHealth() const override { return health; }
    const rx::ReadOnlyProperty<float>& Progress() const override { return progress; }
    const rx::ReadOnlyProperty<float>& Scale() const override { return scale; }
    void OnTapped() override { ++taps; }
    void Damage(std::string_view, const BigDouble&) override {}

    rx::Subject<BigDouble> shards;
    rx::Property<BigDouble> health{BigDouble::Zero()};
    rx::Property<float> progress{0.0f};
    rx::Property<float> scale{1.0f};
    int taps = 0;
};

struct MorvantisPresenterTest : ::testing::Test, testing::BattleViewFixture {
    std::shared_ptr<TapCountingTarget> target = std::make_shared<TapCountingTarget>();
    std::shared_ptr<FakeLevels> levels = std::make_shared<FakeLevels>();
    std::vector<int> sounds;
    scene::Node& scaleTarget = world.AddChild("ScaleTarget");
    std::vector<FloatingTextPresenter*> texts;
    FloatingTextCollectionPresenter* numbers = nullptr;
    particles::ParticleSystem* pullIn = nullptr;
    MorvantisPresenter* presenter = nullptr;

    MorvantisPresenterTest() {
        scene::Node& pool = ui::AddChild(canvas, "Numbers", ui::RectTransform::At({0, 0}, {500, 1100}, {0, 0}));
        std::vector<scene::Ref<FloatingTextPresenter>> refs;
        // Four texts are more than the three numbers that the shards test has in flight at once,
        // so none is lost for want of a free text.
        for (int i = 0; i < 4; ++i) {
            scene::Node& node = ui::AddChild(pool, "Number", ui::RectTransform::At({0.5f, 0.5f}, {0, 0}, {300, 80}));
            auto& label = node.Add<ui::Label>({});
            texts.push_back(&node.Add<FloatingTextPresenter>({.text = node.Add<ui_kit::TextView>({.label = label})}));
            refs.emplace_back(*texts.back());
        }
        numbers = &pool.Add<FloatingTextCollectionPresenter>({.floatingNumbers = refs, .useRandomPosition = false});

        // Made without a size or place of its own: the WorldAnchor lays it over scaleTarget. Its 4
        // × 4 world units are 441.6 pixels a side, so with the target at the origin a tap on the
        // window's centre hits the button.
        scene::Node& tap = ui::AddChild(canvas, "Target", ui::RectTransform::At({0, 0}, {0, 0}, {0, 0}));
        tap.Add<ui::Blocker>();
        auto& button = tap.Add<ui::Button>({});
        tap.Add<WorldAnchor>({.camera = assets.camera, .follow = scaleTarget, .worldSize = Vec2{4, 4}});

        // Plays once for half a second and only when started. This length is how long a level's
        // end keeps the scale frozen, so the waits in the tests depend on it.
        pullIn = &world.AddChild("PullIn").Add<particles::ParticleSystem>(
            {.playOnStart = false, .loop = false, .duration = 0.5f, .rate = 10});
        // Replaces the slots themselves, not just their contents, so it has to come before the
        // presenter is given them.
        for (size_t i = 0; i < assets.tapSounds.size(); ++i) {
            assets.tapSounds[i] = Sound(static_cast<int>(i));
        }
        // In the journal 100 stands for the damage sound, while a tap sound writes its place in
        // the array.
        assets.damageSound = Sound(100);
        presenter = &world.AddChild("Presenter")
                         .Add<MorvantisPresenter>({.model = {.asset = assets.morvantis},
                                                   .levels = assets.levels,
                                                   .flyingIcons = assets.flyingIcons,
                                                   .scaleTarget = scaleTarget,
                                                   .tapButton = button,
                                                   .floatingTextPresenter = *numbers,
                                                   .damageSoundFX = assets.damageSound,
                                                   .tapSoundFX = assets.tapSounds,
                                                   .pullInParticles = *pullIn});
        // The models come after the presenter, so it has to pick them up from slots that were
        // empty when it was created.
        assets.levels->SetValue(levels);
        assets.morvantis->SetValue(target);
        Step();
    }
    SoundSlot Sound(int index) {
        auto slot = MakeSlot<audio::ISoundFX>();
        slot->SetValue(std::make_shared<CountingSound>(sounds, index));
        return slot;
    }
    // Lists the flying texts in the order they were built, which needn't be the order in which the
    // numbers appeared.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const FloatingTextPresenter* text : texts)
            if (text->IsFlying()) shown.push_back(text->GetNode().Get<ui::Label>()->Text());
        return shown;
    }
    // Levels that reward 18 shards, whose icons' bursts `shards` records; the consumer is the caller's to remove.
    std::shared_ptr<flying_icons::FlyingIconsController> RewardEighteenShards(RecordingConsumer& shards) {
        auto icons = std::make_shared<flying_icons::FlyingIconsController>(flying_icons::ItemIconLookup{});
        icons->AddConsumer("shards", shards);
        assets.flyingIcons->SetValue(icons);
        // The levels are already in their slot at this point, so the rewards must be read when a
        // level completes, not when the controller arrives.
        levels->config.Set(levels::LevelConfig{
            .completionRewards = inventory::SerializableInventoryItemCollection(
                {}, {}, {}, {inventory::StackableInventoryItem<BigDouble>("shards", BigDouble(18.0))})});
        return icons;
    }
};

// Each completed level throws its rewards, however soon after another, from where the tap button is on the screen.
TEST_F(MorvantisPresenterTest, EveryCompletedLevelThrowsItsRewardsFromTheTapButton) {
    RecordingConsumer shards;
    const std::shared_ptr<flying_icons::FlyingIconsController> icons = RewardEighteenShards(shards);
    scaleTarget.SetLocalPosition({2, 0});
    // Gives the anchor a frame to move the button after the target, since the bursts start from
    // the button.
    Step();

    levels->CompleteLevel();
    // Shorter than the half second of the pull-in, so the second level ends while the first one's
    // effect still runs.
    Wait(0.1);
    levels->CompleteLevel();
    // The camera shows 20 world units over the window's 2208 pixels, centred on the origin.
    ASSERT_EQ(shards.bursts.size(), 2u);
    for (const auto& [source, amount] : shards.bursts) {
        // Two world units are 2 × 110.4 = 220.8 pixels, so the burst starts at x 728.8; the move
        // was sideways only, so y stays at the centre.
        EXPECT_NEAR(source.x, 508 + 2 * 2208 / 20.0f, 0.5f);
        EXPECT_NEAR(source.y, 1104, 0.5f);
        EXPECT_EQ(amount, 18);
    }
    // The assets' slot keeps the controller beyond this test's body, so the local recorder must be
    // removed before it goes out of scope.
    icons->RemoveConsumer("shards", shards);
}

TEST_F(MorvantisPresenterTest, ShardsShowAtOnceThenGatherIntoOneNumberAnInterval) {
    // The first event after a quiet time is shown during OnNext itself, with no step needed, and
    // it starts the interval.
    target->shards.OnNext(BigDouble(5.0));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"5"}));
    Step();
    // This 2 and the 3 below fall inside the interval and are summed until it ends.
    target->shards.OnNext(BigDouble(2.0));
    Step();
    target->shards.OnNext(BigDouble(3.0));
    EXPECT_EQ(Shown().size(), 1u) << "nothing more inside the interval";
    Wait(0.2);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"5", "5"})) << "2 + 3 as one number";
    // Nothing arrives during this wait, so the interval runs out with nothing gathered. Less than
    // half a second has passed since the start, so the first number is still in flight and the 7
    // makes three.
    Wait(0.25);
    target->shards.OnNext(BigDouble(7.0));
    EXPECT_EQ(Shown().size(), 3u) << "after a quiet interval the next shows at once";
    // Four events came in but only three numbers were shown: gathering joins the numbers, not the
    // sounds.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 100), 4) << "every shards event sounds";
}

TEST_F(MorvantisPresenterTest, TapsReachTheTargetAndClimbTheTapSoundsUntilAPause) {
    // The crystal's centre, the world origin, sits at the window's centre.
    for (int i = 0; i < 3; ++i) Tap({508, 1104});
    // The three taps above are a thirtieth of a second apart and play sounds 0, 1 and 2; a second
    // without taps sends the next one back to sound 0.
    Wait(1.0);
    Tap({508, 1104});
    EXPECT_EQ(target->taps, 4);
    EXPECT_EQ(sounds, (std::vector<int>{0, 1, 2, 0}));
}

TEST_F(MorvantisPresenterTest, TheTargetTurnsFasterWithProgressAndFollowsItsScale) {
    // Progress is held to the range 0 to 1, then blends between the two speeds: at 0.5 it is -10 +
    // 0.5 × -90 = -55. So -1 gives the slow end and 2 the fast end.
    EXPECT_FLOAT_EQ(MorvantisPresenter::RotationSpeed(-1, -10, -100), -10);
    EXPECT_FLOAT_EQ(MorvantisPresenter::RotationSpeed(0.5f, -10, -100), -55);
    EXPECT_FLOAT_EQ(MorvantisPresenter::RotationSpeed(2, -10, -100), -100);
    const float before = scaleTarget.LocalRotation();
    Wait(1.0);
    // The speed is in degrees a second while the node's rotation is in radians: at progress 0, one
    // second turns it by -10 degrees, about -0.175.
    EXPECT_NEAR(scaleTarget.LocalRotation() - before, -10 * 3.14159265f / 180, 1e-3f);
    target->scale.Set(0.5f);
    Wait(1.0);
    EXPECT_NEAR(scaleTarget.LocalScale().x, 0.5f, 1e-3f);
    EXPECT_EQ(scaleTarget.LocalScale().x, scaleTarget.LocalScale().y);
}

TEST_F(MorvantisPresenterTest, ALevelsEndFreezesTheScaleUntilThePullInHasRun) {
    levels->CompleteLevel();
    EXPECT_FALSE(presenter->CanUpdateScale());
    EXPECT_TRUE(pullIn->IsPlaying());
    // Set during the pull-in. After 0.3 seconds the node must still be at 1; after 0.6 the
    // half-second effect is over and the node may move to the value it missed.
    target->scale.Set(0.6f);
    Wait(0.3);
    EXPECT_FLOAT_EQ(scaleTarget.LocalScale().x, 1);
    Wait(0.3);
    EXPECT_TRUE(presenter->CanUpdateScale());
    Wait(0.5);
    EXPECT_NEAR(scaleTarget.LocalScale().x, 0.6f, 1e-3f);
}

TEST_F(MorvantisPresenterTest, AViewEnabledAgainStartsFromTheModelAfresh) {
    // These lines leave something behind in each part of the presenter: a frozen scale, one number
    // shown, and a shard gathered but not yet shown. Disabling has to clear all of it.
    levels->CompleteLevel();
    target->shards.OnNext(BigDouble(1.0));
    target->shards.OnNext(BigDouble(1.0));
    presenter->GetNode().SetActive(false);
    target->scale.Set(0.7f);
    presenter->GetNode().SetActive(true);
    EXPECT_TRUE(presenter->CanUpdateScale());
    EXPECT_TRUE(presenter->AccumulatedShardAmount() == BigDouble::Zero());
    // The scale changed while the view was off. No frame has run since it was enabled, so it must
    // take the model's value outright instead of moving towards it.
    EXPECT_FLOAT_EQ(scaleTarget.LocalScale().x, 0.7f);
    // No time has passed since the earlier shards, so a kept interval would hold the 4 back, and a
    // kept remainder would show 5 instead.
    target->shards.OnNext(BigDouble(4.0));
    const std::vector<std::string> shown = Shown();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "4"), 1) << "a new gather starts at once";
}

TEST_F(MorvantisPresenterTest, TheProgressBarFollowsTheTargetsProgressExactly) {
    kit::ProgressBarParts bar = kit::ProgressBar(canvas, {});
    bar.node.Add<MorvantisProgressPresenter>({.model = {.asset = assets.morvantis}, .progressSlider = bar.bar});
    target->progress.Set(0.25f);
    // Read straight after the change with no step, so the bar must be set by the change itself and
    // not by a later frame.
    EXPECT_FLOAT_EQ(bar.bar.Value(), 0.25f);
    target->progress.Set(0.8f);
    EXPECT_FLOAT_EQ(bar.bar.Value(), 0.8f) << "no smoothing";
}

}  // namespace
}  // namespace px::presentation::battle
