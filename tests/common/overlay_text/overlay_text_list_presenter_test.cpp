/*
 * Checks that overlay texts go into a fixed ring of slots, each shown for one second and then
 * hidden. AddOverlay builds the slots and the presenter and connects it to the shared controller;
 * texts are then added on the controller and time passes through Wait. Slot visibility is read
 * from the active state of the slots' root nodes, text and colour from their views.
 */
#include "common/overlay_text/overlay_text_list_presenter.h"

#include <memory>

#include <gtest/gtest.h>

#include "common/ui/animations/ui_animations.h"
#include "engine/scene/lifecycle_recorder.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"

namespace px::overlay_text {
namespace {

class OverlayTextTest : public ::testing::Test {
protected:
    // With fadeSeconds each slot fades out as it hides.
    OverlayTextListPresenter& AddOverlay(size_t slotCount, float fadeSeconds = 0) {
        scene::Node& canvas = fixture.Kept().CreateRoot("Overlay");
        std::vector<OverlayTextListPresenter::Slot> slots;
        for (size_t i = 0; i < slotCount; ++i) {
            scene::Node& root = canvas.AddChild("Slot " + std::to_string(i));
            root.Add<ui::Label>();
            ui_kit::ActiveHandler::Settings handler;
            if (fadeSeconds > 0) {
                // The fade works on a child, while the handler switches the root. The root
                // therefore stays active during the fade, and that is what Shown() reports.
                fades_.push_back(root.AddChild("Content").Add<ui::CanvasGroup>({}));
                handler.hideAnimation =
                    std::make_unique<ui_kit::FadeOutUIAnimation>(ui_kit::FadeOutUIAnimation::Settings{
                        .fadeTarget = fades_.back(), .durationInSeconds = fadeSeconds});
            }
            slots.push_back({.text = root.Add<ui_kit::TextView>({}),
                             .handler = root.Add<ui_kit::ActiveHandler>(std::move(handler))});
        }
        // A copy for the tests, taken before the list is moved into the presenter below.
        slots_ = slots;
        auto& presenter = canvas.AddChild("Presenter")
                              .Add<OverlayTextListPresenter>({.slots = std::move(slots), .activeDurationInSeconds = 1});
        presenter.Model().Set(controller);
        fixture.Step();
        return presenter;
    }
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const auto& slot : slots_) shown.push_back(slot.handler->GetNode().ActiveSelf());
        return shown;
    }
    // Turns seconds into frames at 60 a second. The added 0.5 rounds to the nearest frame, so that
    // 0.35 gives 21 even if the product falls slightly short.
    void Wait(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame) fixture.Step();
    }

    px::testing::EngineFixture fixture;
    std::shared_ptr<OverlayTextController> controller = std::make_shared<OverlayTextController>();
    std::vector<OverlayTextListPresenter::Slot> slots_;
    std::vector<scene::Ref<ui::CanvasGroup>> fades_;
};

TEST_F(OverlayTextTest, TextsFillTheRingInTurnAndTheReusedSlotWaitsAfresh) {
    // Added before the presenter is connected, so it is lost: no slot shows it later, and the next
    // text starts at slot 0.
    controller->Add("Before anyone listens");
    AddOverlay(3);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));

    const Color red{1, 0, 0, 1};
    controller->Add("Not enough shards", red);
    controller->Add("Two");
    Wait(0.5);
    controller->Add("Three");
    // The fourth text wraps round to slot 0, half a second into the first text's time, and
    // replaces it.
    controller->Add("Max prestige level reached!");
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(slots_[0].text->GetText(), "Max prestige level reached!");
    // The text came without a colour, so the red left by the slot's former text must be gone.
    EXPECT_EQ(slots_[0].text->GetTextColor(), Color::White());
    // The canvas has four children, three slots and the presenter, so index 3 is the last place.
    EXPECT_EQ(slots_[0].handler->GetNode().SiblingIndex(), 3u) << "drawn above the other slots";

    // Now at 1.1 s: slot 1 ran out at 1.0, while slots 0 and 2 were filled at 0.5 and last until
    // 1.5.
    Wait(0.6);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, true})) << "the first text's wait ended with its reuse";
    Wait(0.5);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
}

TEST_F(OverlayTextTest, TheColourOfASignalReachesItsSlot) {
    AddOverlay(2);
    controller->Add("Warning", Color{1, 0.5f, 0, 1});
    EXPECT_EQ(slots_[0].text->GetTextColor(), (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(slots_[0].text->GetText(), "Warning");
}

TEST_F(OverlayTextTest, ASlotHidesWithItsHideAnimation) {
    AddOverlay(1, 0.5f);
    controller->Add("Max all upgrades to prestige!");
    // Hiding starts at 1.0 s and fades for 0.5 s, so 1.25 is halfway through. The next wait leads
    // to 1.6, past the end at 1.5.
    Wait(1.25);
    EXPECT_EQ(Shown(), (std::vector<bool>{true})) << "still fading out";
    EXPECT_LT(fades_[0]->Alpha(), 1.0f);
    Wait(0.35);
    EXPECT_EQ(Shown(), (std::vector<bool>{false}));
}

}  // namespace
}  // namespace px::overlay_text
