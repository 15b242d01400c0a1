/*
 * Builds the kit's sample sheet, or a single widget, on a fixture canvas and checks what a player
 * would see and touch: sizes, art, colours, text, sounds and motion. A typical test builds, calls
 * Step so that rectangles and input are up to date, acts through a tap, a press or a setter, and
 * reads the result back from the nodes or from the fixture's inspection of the screen. Nodes are
 * found by name, so the strings here must match the names the kit gives its parts. Positions taken
 * from Seen are in window pixels with y down, while anchored positions have y up. The sound tests
 * swap real sounds for a counter, and the motion tests depend on how much time Wait and Step let
 * pass.
 */
#include <cmath>
#include <limits>
#include <tuple>

#include <gtest/gtest.h>

#include "engine/render/draw_list_coverage.h"
#include "engine/ui/label.h"
#include "game/kit/kit_fixture.h"
#include "game/kit/kit_sheet.h"
#include "game/kit/slide_in.h"
#include "game/kit/theme.h"
#include "game/kit/ui_sounds.h"

namespace px::testing {
namespace {

namespace theme = kit::theme;

// The parameter is the window width in pixels, so the same checks run on a narrow and on a wide
// screen.
class KitSheetTest : public KitFixture, public ::testing::TestWithParam<int> {};

TEST_P(KitSheetTest, EveryControlIsTouchableAndEveryTextReadable) {
    BuildKitSheet(canvas);
    SetWidth(GetParam());
    Step();
    // The sheet keeps 40 pixels free in total and stops growing at 1202: a window of 1016 gives
    // 976, and one of 1656 would give 1616 but is held at 1202.
    ASSERT_EQ(ui::RectOf(*canvas.FindDescendant("Sheet"))->Size().x, std::min(GetParam() - 40, 1202));

    int controls = 0;
    for (const ui::InspectedNode& node : ui::Inspect(ui)) {
        const scene::Node* found = canvas.FindDescendant(node.name);
        ASSERT_NE(found, nullptr) << node.name;
        // Texts and plain art have no pointer handler and need no touch size. Only what can take a
        // finger is counted and measured.
        if (found->Get<ui::PointerHandler>() == nullptr) continue;
        ++controls;
        EXPECT_GE(node.rect.width, theme::MinTouch) << node.name;
        EXPECT_GE(node.rect.height, theme::MinTouch) << node.name;
        EXPECT_TRUE(node.tappable) << node.name << " is covered";
    }
    // The exact count keeps the loop honest: if controls dropped out of the inspection, the size
    // checks above would pass without having looked at them.
    EXPECT_EQ(controls, 13) << "back, close, four buttons, four cards, the toggle and two tabs";
    for (const ui::Label* label : canvas.FindAll<ui::Label>()) EXPECT_GE(label->FontSize(), theme::Caption.size);
}

// One width lies below the sheet's 1202 limit and one above it, so both sides of the std::min are
// exercised.
INSTANTIATE_TEST_SUITE_P(Widths, KitSheetTest, ::testing::Values(1016, 1656));

TEST(KitTouchTest, ControlsGivenSmallerRectanglesStillCatchAFinger) {
    KitFixture fixture;
    // The rectangle has to be smaller than MinTouch both ways for this test to mean anything; with
    // a MinTouch of 40 or less it would pass even if the kit enlarged nothing.
    const ui::RectTransform::Settings tiny = ui::RectTransform::At({0.5f, 0.5f}, {0, 0}, {60, 40});
    // Each builder that makes a control gets the same undersized rectangle. The two tabs have to
    // share theirs, and the second one is measured.
    const scene::Node* controls[] = {
        &kit::Button(fixture.canvas, {.name = "Small", .label = "Go", .rect = tiny}).node,
        &kit::CloseButton(fixture.canvas, {.name = "SmallClose", .rect = tiny}).node,
        &kit::Card(fixture.canvas, {.name = "SmallCard", .rect = tiny}).node,
        &kit::ToggleRow(fixture.canvas, {.name = "SmallToggle", .label = "On", .rect = tiny}).GetNode(),
        kit::Tabs(fixture.canvas, {.labels = {"A", "B"}, .rect = tiny}).tabs[1],
    };
    // Sizes are read after a Step so that the layout has been worked out for the new nodes.
    fixture.Step();
    for (const scene::Node* control : controls) {
        const Vec2 size = ui::RectOf(*control)->Size();
        EXPECT_GE(size.x, theme::MinTouch) << control->Name();
        EXPECT_GE(size.y, theme::MinTouch) << control->Name();
    }
}

TEST(KitTextTest, NoTypeIsSetBelowTheCaption) {
    KitFixture fixture;
    // A size of 20 is asked for and the caption's size comes back. There is no Step in between, so
    // the floor is applied while the text is being built.
    const ui::Label& label = kit::Text(fixture.canvas, {.text = "Tiny", .type = {render::FontWeight::Medium, 20}});
    EXPECT_EQ(label.FontSize(), theme::Caption.size);
}

TEST(KitButtonTest, PressingSwapsTheArtAndDropsTheLabelWithTheFace) {
    KitFixture fixture;
    KitSheet sheet = BuildKitSheet(fixture.canvas);
    fixture.Step();
    int presses = 0;
    // This counts Presses, which fire when the finger goes down, and not clicks. That is why the
    // count is already 1 while the button is held and is still 1 after the release.
    rx::Subscription counting = sheet.spend->look.Presses().Subscribe([&presses] { ++presses; });
    // Both resting positions are taken before the press, because the checks below are about the
    // shift and not about where the layout happens to put the button.
    const float restingLabel = fixture.Seen("Label").rect.y;
    const Rect restingButton = fixture.Seen("Ascend").rect;

    // PressOn leaves the finger down, which gives the test a chance to look at the held state
    // before Release ends it.
    fixture.PressOn("Ascend");
    EXPECT_EQ(SpriteOf(sheet.spend->node), "ui-button-outline-pressed");
    // The label has to move with the pressed art: resting at 500 it must read 508 while held, and
    // 500 again after the release. Without the shift the text would float above the lowered face.
    EXPECT_FLOAT_EQ(fixture.Seen("Label").rect.y, restingLabel + 8) << "in window pixels, y down";
    // Being pressed changes the sprite but not the style, so the colours stay those of a Spend
    // button.
    EXPECT_EQ(kit::ShownStyle(sheet.spend->node), kit::ButtonStyle::Spend);
    EXPECT_FLOAT_EQ(fixture.Seen("Ascend").rect.y, restingButton.y) << "the footprint stays";
    EXPECT_EQ(presses, 1);

    fixture.Release(ui::FindTapTarget(fixture.ui, "Ascend").point);
    EXPECT_EQ(SpriteOf(sheet.spend->node), "ui-button-outline");
    EXPECT_FLOAT_EQ(fixture.Seen("Label").rect.y, restingLabel);
    EXPECT_EQ(sheet.spend->cost->GetColor(), theme::SpendLabel);
    EXPECT_EQ(presses, 1);
}

TEST(KitButtonTest, ADisabledButtonStillShowsItsCostAndIgnoresTaps) {
    KitFixture fixture;
    KitSheet sheet = BuildKitSheet(fixture.canvas);
    fixture.Step();
    int clicks = 0;
    rx::Subscription counting = sheet.disabled->button.OnClick().Subscribe([&clicks] { ++clicks; });

    // Inactive is what a button shows while it cannot be used. The style it was built with is kept
    // underneath and comes back further down.
    EXPECT_EQ(kit::ShownStyle(sheet.disabled->node), kit::ButtonStyle::Inactive);
    EXPECT_EQ(sheet.disabled->cost->GetColor(), theme::TextMuted);
    EXPECT_EQ(fixture.Seen("Upgrade").text, "Upgrade");
    EXPECT_EQ(sheet.disabled->cost->PlainText(), " 1.85M");
    EXPECT_TRUE(fixture.IsSeen("Cost"));
    // Tap works on a bare point, so the finger really lands on the disabled button and the button
    // itself has to refuse it.
    fixture.Tap(ui::FindTapTarget(fixture.ui, "Upgrade").point);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(SpriteOf(sheet.disabled->node), "ui-button-outline") << "no pressed art either";

    // Making the button interactable must bring back the Spend style and the cost's colour by
    // itself, with no one setting a style again. The tap that follows proves that input is back as
    // well as the looks.
    sheet.disabled->button.SetInteractable(true);
    fixture.Step();
    EXPECT_EQ(kit::ShownStyle(sheet.disabled->node), kit::ButtonStyle::Spend);
    EXPECT_EQ(sheet.disabled->cost->GetColor(), theme::SpendLabel);
    fixture.TapOn("Upgrade");
    EXPECT_EQ(clicks, 1);
}

TEST(KitButtonTest, ASwitcherRecoloursTheLayersWhileShown) {
    KitFixture fixture;
    KitSheet sheet = BuildKitSheet(fixture.canvas);
    fixture.Step();
    const ui_kit::ButtonColorPaletteSwitcher switcher =
        kit::PaletteSwitcher(sheet.neutral->look, kit::ButtonStyle::Claim);
    // No Step follows SetActive, so the recolouring has to be finished by the time the call
    // returns.
    switcher.SetActive(true);
    EXPECT_EQ(kit::ShownStyle(sheet.neutral->node), kit::ButtonStyle::Claim);
    EXPECT_EQ(sheet.neutral->label->GetColor(), theme::ClaimLabel);
    EXPECT_EQ(sheet.neutral->node.FindDescendant("Bevel")->Get<ui::Image>()->GetColor(), theme::ClaimButton.bevel);
    // Each layer is checked on its own because the style is spread over several nodes: label,
    // bevel and face art take their colours from different fields of the palette.
    const auto face = sheet.neutral->node.FindDescendant("FaceArt")->Get<ui::Image>()->GetGradient();
    // An assertion that stops the test is needed here, since reading through an empty optional on
    // the next lines would be undefined.
    ASSERT_TRUE(face.has_value());
    EXPECT_EQ(face->from, theme::ClaimButton.top);
    EXPECT_EQ(face->to.a, theme::ClaimButton.shine) << "the shine's strength rides on the gradient colour";

    switcher.SetActive(false);
    // Switching off leaves the button Inactive with a muted label. Code that uses a switcher
    // should expect that look, and not the Claim colours, once it is off.
    EXPECT_EQ(kit::ShownStyle(sheet.neutral->node), kit::ButtonStyle::Inactive);
    EXPECT_EQ(sheet.neutral->label->GetColor(), theme::TextMuted);
}

TEST(KitCardTest, EachStateShowsItsParts) {
    struct Case {
        kit::CardState state;
        const char* face;
        // The flags stand, in order, for the Halo node, the Alert node, the Lock node, the content
        // and whether a tap counts. The rows below rely on this order.
        bool halo, dot, lock, content, tappable;
    };
    // Locked is the odd one out: it changes the face, hides the content and refuses taps, while
    // the other three states differ only in the halo and the dot.
    const Case cases[] = {
        {kit::CardState::Normal, "ui-card", false, false, false, true, true},
        {kit::CardState::Selected, "ui-card", true, false, false, true, true},
        {kit::CardState::Affordable, "ui-card", false, true, false, true, true},
        {kit::CardState::Locked, "ui-well", false, false, true, false, false},
    };
    KitFixture fixture;
    KitSheet sheet = BuildKitSheet(fixture.canvas);
    // One card walks through all the states, so a row also checks that the row before it was
    // cleaned up: the halo shown for Selected must be gone again for Affordable.
    kit::CardParts& card = *sheet.normal;
    int clicks = 0;
    rx::Subscription counting = card.button.OnClick().Subscribe([&clicks] { ++clicks; });
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        card.view.SetState(c.state);
        fixture.Step();
        EXPECT_EQ(SpriteOf(card.node), c.face);
        EXPECT_EQ(card.node.FindDescendant("Halo")->ActiveInHierarchy(), c.halo);
        EXPECT_EQ(card.node.FindDescendant("Alert")->ActiveInHierarchy(), c.dot);
        EXPECT_EQ(card.node.FindDescendant("Lock")->ActiveInHierarchy(), c.lock);
        EXPECT_EQ(card.content.ActiveInHierarchy(), c.content);
        // The counter runs on across the rows, so the difference is what matters. It stands at 3
        // after the three open states and must still be 3 after the tap on the locked card.
        const int before = clicks;
        fixture.Tap(ui::FindTapTarget(fixture.ui, "Aim").point);
        EXPECT_EQ(clicks - before, c.tappable ? 1 : 0);
    }
}

TEST(KitProgressBarTest, TheFillFollowsTheValue) {
    KitFixture fixture;
    KitSheet sheet = BuildKitSheet(fixture.canvas);
    fixture.Step();
    kit::ProgressBarView& bar = sheet.progress->bar;
    scene::Node& node = sheet.progress->node;
    // The width inside the frame is the full length of the bar, and the expected widths below are
    // fractions of it.
    const float inner = ui::RectOf(*node.FindDescendant("Inner"))->Size().x;
    const ui::RectTransform& clip = *ui::RectOf(*node.FindDescendant("Clip"));
    const scene::Node& fill = *node.FindDescendant("Fill");

    // Values beyond the ends are pulled back to 0 or 1. NaN needs a case of its own: it compares
    // false with everything, so a plain clamp would let it through, and the bar has to read it as
    // 0.
    const struct {
        float value, shown;
    } cases[] = {{0, 0},
                 {0.25f, 0.25f},
                 {0.5f, 0.5f},
                 {1, 1},
                 {1.7f, 1},
                 {-0.3f, 0},
                 {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        bar.SetValue(c.value);
        fixture.Step();
        EXPECT_FLOAT_EQ(bar.Value(), c.shown);
        // Progress is shown by the width of the clip: with 400 pixels inside, a value of 0.25
        // gives 100. The tolerance leaves room for float rounding.
        EXPECT_NEAR(clip.Size().x, inner * c.shown, 0.01f);
        // At zero the fill is switched off altogether, as its minimum width means it cannot shrink
        // to nothing.
        EXPECT_EQ(fill.ActiveInHierarchy(), c.shown > 0);
        // The fill may not get narrower than 44, or than the bar itself where that is shorter,
        // because its round ends need the room.
        if (c.shown > 0) EXPECT_GE(ui::RectOf(fill)->Size().x, std::min(44.0f, inner));
    }
    // Very short, the fill keeps its round ends and the clip cuts it.
    bar.SetValue(0.01f);
    fixture.Step();
    EXPECT_FLOAT_EQ(ui::RectOf(fill)->Size().x, 44);
    // One percent of the bar is under 44 for any inner width below 4400, so here the clip is
    // narrower than the fill.
    EXPECT_LT(clip.Size().x, 44);
}

TEST(KitTabsTest, ATapChoosesATab) {
    KitFixture fixture;
    KitSheet sheet = BuildKitSheet(fixture.canvas);
    fixture.Step();
    kit::TabsParts& tabs = *sheet.tabs;
    EXPECT_EQ(tabs.strip.Selected().Value(), 0);
    EXPECT_TRUE(tabs.tabs[0]->FindDescendant("Selected")->ActiveInHierarchy());
    EXPECT_FALSE(tabs.tabs[1]->FindDescendant("Selected")->ActiveInHierarchy());

    fixture.TapOn("Tab1");
    // The selection and the highlight are two separate things to keep in step, so both are
    // checked, along with the old tab losing its mark.
    EXPECT_EQ(tabs.strip.Selected().Value(), 1);
    EXPECT_FALSE(tabs.tabs[0]->FindDescendant("Selected")->ActiveInHierarchy());
    EXPECT_TRUE(tabs.tabs[1]->FindDescendant("Selected")->ActiveInHierarchy());
    EXPECT_EQ(tabs.tabs[1]->FindDescendant("Label")->Get<ui::Label>()->GetColor(), theme::TextMain);
    EXPECT_EQ(tabs.tabs[0]->FindDescendant("Label")->Get<ui::Label>()->GetColor(), theme::TextMuted);

    // Two tabs have the indices 0 and 1. An index of 7 belongs to neither and must leave the
    // selection at 1.
    tabs.strip.Select(7);
    EXPECT_EQ(tabs.strip.Selected().Value(), 1);
}

TEST(KitToggleRowTest, ATapOnTheRowFlipsTheSwitch) {
    KitFixture fixture;
    KitSheet sheet = BuildKitSheet(fixture.canvas);
    fixture.Step();
    // The part is looked up inside the Music row, so that another node called On elsewhere on the
    // sheet could not be taken for it.
    scene::Node& on = *fixture.canvas.FindDescendant("Music")->FindDescendant("On");
    EXPECT_TRUE(on.ActiveInHierarchy());
    fixture.TapOn("Music");
    EXPECT_FALSE(sheet.toggle->IsOn().Value());
    EXPECT_FALSE(on.ActiveInHierarchy());
}

// Counts the plays of one sound.
class CountingSound final : public audio::ISoundFX {
public:
    using audio::ISoundFX::Play;
    // Declaring this Play hides the base's other overloads, which is why the using line above
    // brings them back. The empty handle stands for a playback that does not exist.
    audio::PlaybackHandle Play(Vec2) override {
        ++plays;
        return {};
    }
    int plays = 0;
};

// Puts a sound into the kind of reactive slot that UiSounds takes, by calling OnBound directly
// with the sound as an ISoundFX. The slot shares ownership, so the caller can keep its own pointer
// and read the count later.
std::shared_ptr<audio::SoundFXReactiveAsset> SoundSlot(std::shared_ptr<CountingSound> sound) {
    auto slot = std::make_shared<audio::SoundFXReactiveAsset>(audio::SoundFXReactiveAsset::Settings{.id = "Sound"});
    slot->OnBound(dependency_injection::BoundValue::Shared<audio::ISoundFX>(std::move(sound)));
    return slot;
}

TEST(KitSoundsTest, ButtonsAndTogglesSoundOnceAPressThroughTheKeptScenesSounds) {
    KitFixture fixture;
    KitSheet sheet = BuildKitSheet(fixture.canvas);
    fixture.Step();
    fixture.TapOn("Ascend");  // silent: no sounds are placed yet

    auto button = std::make_shared<CountingSound>();
    auto toggle = std::make_shared<CountingSound>();
    // The sounds go into the kept scenes and not onto the canvas that holds the buttons, so the
    // controls have to find them across scenes.
    fixture.engine.Scenes().Kept().CreateRoot("Sounds").Add<kit::UiSounds>(
        {.button = SoundSlot(button), .toggle = SoundSlot(toggle)});
    fixture.Step();

    fixture.PressOn("Ascend");
    EXPECT_EQ(button->plays, 1) << "on the way down";
    fixture.Release(ui::FindTapTarget(fixture.ui, "Ascend").point);
    EXPECT_EQ(button->plays, 1) << "not again on release";
    fixture.TapOn("Music");
    // The toggle has its own sound, and tapping it must not set off the button's sound too, which
    // is why the button's count is checked again.
    EXPECT_EQ(toggle->plays, 1);
    EXPECT_EQ(button->plays, 1);
}

TEST(KitMotionTest, ACounterBumpsWhenItsNumberChanges) {
    KitFixture fixture;
    KitSheet sheet = BuildKitSheet(fixture.canvas);
    fixture.Step();
    scene::Node& value = sheet.badge->value.GetNode();
    // The badge already shows this text, so setting it again is no change. Without that rule a
    // counter refreshed over and over with the same number would keep bumping.
    sheet.badge->counter.SetText("48.2M");
    fixture.Wait(0.1);
    EXPECT_EQ(value.LocalScale().x, 1) << "the same number does not bump";

    sheet.badge->counter.SetText("48.3M");
    EXPECT_EQ(fixture.Seen("Value").text, "48.3M");
    // The peak falls on some frame in the middle, so the largest scale is gathered over 30 steps
    // and the scale must be back at 1 when they end.
    float largest = 1;
    for (int frame = 0; frame < 30; ++frame) {
        fixture.Step();
        largest = std::max(largest, value.LocalScale().x);
    }
    EXPECT_NEAR(largest, 1.15f, 0.01f);
    EXPECT_FLOAT_EQ(value.LocalScale().x, 1);
}

TEST(KitMotionTest, AnAlertDotPulsesOnceASecond) {
    KitFixture fixture;
    BuildKitSheet(fixture.canvas);
    fixture.Step();
    // Cards have an Alert node as well, so the search starts from the row that is meant.
    const scene::Node& dot = *fixture.canvas.FindDescendant("AlertRow")->FindDescendant("Alert");
    // With a period of one second, samples at 0.5, 1.0 and 1.5 seconds catch the dot large, small
    // and large again. The first and the last must agree, give or take what a frame's difference
    // in timing makes.
    fixture.Wait(0.5);
    const float swollen = dot.LocalScale().x;
    fixture.Wait(0.5);
    const float settled = dot.LocalScale().x;
    fixture.Wait(0.5);
    EXPECT_GT(swollen, 1.15f);
    EXPECT_LT(settled, 1.03f);
    EXPECT_NEAR(dot.LocalScale().x, swollen, 0.03f);
}

TEST(KitMotionTest, APanelSlidesInWhenShown) {
    KitFixture fixture;
    kit::PanelParts panel = kit::Panel(fixture.canvas, {});
    ui::RectTransform& rect = *ui::RectOf(panel.node);
    // The panel stands at its starting place as soon as it is built, before any Step, so it does
    // not flash at its final position first.
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(0, -160));
    fixture.Wait(0.15);
    // The slide takes 0.3 seconds. Out-quad has covered 1 - 0.5 * 0.5 = 0.75 of the way at half
    // time, which puts y at about -40; a linear slide would be at -80 and fail.
    EXPECT_GT(rect.AnchoredPosition().y, -80) << "out-quad: more than half the way at half the time";
    EXPECT_LT(rect.AnchoredPosition().y, 0);
    fixture.Wait(0.2);
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(0, 0));

    panel.node.SetActive(false);
    panel.node.SetActive(true);
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(0, -160)) << "again from the same place";
    // Hiding in the middle of a slide puts the panel at its resting place at once, so it is not
    // left stranded part of the way.
    panel.node.SetActive(false);
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(0, 0));
}

TEST(KitFrameTest, APopUpShowsItsTitleAndCloseAboveItsBody) {
    KitFixture fixture;
    kit::PopUpParts popUp = kit::PopUp(fixture.canvas, {.title = "Settings"});
    kit::ToggleRow(popUp.body,
                   {.name = "Music",
                    .label = "Music",
                    .rect = {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .size = {0, 130}}});
    // Waits out the slide of 0.3 seconds, since positions taken earlier would still be moving.
    fixture.Wait(0.4);
    EXPECT_EQ(fixture.Seen("Title").text, "Settings");
    const ui::InspectedNode close = fixture.Seen("Close");
    EXPECT_TRUE(close.tappable);
    // With y down, the lower edge of the close button must not reach below the top of the first
    // body row, with one pixel allowed for rounding.
    EXPECT_LT(close.rect.y + close.rect.height, fixture.Seen("Music").rect.y + 1);
    EXPECT_GT(close.rect.x, fixture.Seen("Title").rect.x);
    EXPECT_EQ(ui::FindTapTarget(fixture.ui, "Music").status, ui::TapStatus::Tappable);
}

TEST(KitFrameTest, APopUpDimsTheScreenOnceRoundItsPanelUnlessTheSharedShadeDoes) {
    // The fixture draws no art: what it draws of a pop-up is its shade and its text.
    const auto drawn = [](bool backdrop) {
        // Each call gets a fixture of its own, so what one pop-up drew cannot leak into the
        // measurement of the other. The results are returned as plain values because the nodes go
        // away with the fixture.
        KitFixture fixture;
        kit::PopUpParts popUp = kit::PopUp(fixture.canvas, {.title = "Settings", .height = 1100, .backdrop = backdrop});
        fixture.Wait(0.4);
        const ui::RectTransform& face = *ui::RectOf(popUp.panel.face.GetNode());
        // The point (8, 8) lies in the corner of the screen outside the panel, so only a shade
        // that fills the screen can catch it.
        const auto corner = fixture.ui.HitTest({8, 8});
        return std::tuple{render::CoveredArea(fixture.list, {0, 0, 1016, 2208}), face.Size().x, corner.has_value()};
    };
    const auto [withBackdrop, faceWidth, cornerCaught] = drawn(true);
    const auto [without, faceWidthToo, cornerCaughtWithout] = drawn(false);
    const double inset = 2 * kit::OpaqueFaceInset;
    // Subtracting the two runs cancels the text, which both draw, and leaves the shade. That is
    // 1016 * 2208 = 2243328 pixels less the hole behind the face, which is smaller than the face
    // by the inset on each side. A shade drawn twice, or drawn behind the face as well, would give
    // a larger number.
    EXPECT_NEAR(withBackdrop - without, 1016.0 * 2208 - (faceWidth - inset) * (1100 - inset), 1)
        << "the whole screen once, less what the face hides";
    EXPECT_TRUE(cornerCaught) << "the shade blocks the screen under it";
    EXPECT_FALSE(cornerCaughtWithout) << "the shared background's part";
}

}  // namespace
}  // namespace px::testing
