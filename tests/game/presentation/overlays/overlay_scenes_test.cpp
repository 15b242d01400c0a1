/*
 * Runs the overlay scenes in an engine and checks that added texts fill the slots in turn and
 * vanish, and that the shared shade spares the face of the top pop-up. The scenes are loaded while
 * the text controller's slot is still unset, so they have to pick the controller up afterwards.
 * The shade is measured in pixels from the draw list, not from the state of its nodes.
 */
#include "game/presentation/overlays/overlay_scenes.h"

#include <gtest/gtest.h>

#include "engine/render/draw_list_coverage.h"
#include "engine/scene/lifecycle_recorder.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/kit/frames.h"

namespace px::presentation {
namespace {

class OverlayScenesTest : public ::testing::Test, public px::testing::EngineFixture {
protected:
    OverlayScenesTest() {
        RegisterOverlayScenes(engine.Scenes(), ui, assets);
        engine.Scenes().Load(OverlayTextSceneName);
        engine.Scenes().Load(TooltipOverlaySceneName);
        Step();
        Step();
    }
    // Neither lookup is checked, so the text scene must be loaded and the index must belong to a
    // slot it built.
    scene::Node& Slot(int index) {
        return *engine.Scenes().Find(OverlayTextSceneName)->FindNode("OverlayText" + std::to_string(index));
    }

    ui::UiSystem ui{engine, {}};
    OverlayAssets assets;
};

TEST_F(OverlayScenesTest, AnAddedTextShowsInTheNextSlotAndGoesAfterItsTime) {
    auto controller = std::make_shared<overlay_text::OverlayTextController>();
    assets.overlayText->SetValue(controller);
    EXPECT_FALSE(Slot(0).ActiveSelf());

    controller->Add("Not enough shards");
    controller->Add("Saved");
    EXPECT_TRUE(Slot(0).ActiveSelf());
    EXPECT_EQ(Slot(0).GetInChildren<ui::Label>(true)->Text(), "Not enough shards");
    EXPECT_EQ(Slot(1).GetInChildren<ui::Label>(true)->Text(), "Saved");
    // At sixty frames a second this is 2.5 seconds, by which time both texts must be gone.
    for (int i = 0; i < 150; ++i) Step();
    EXPECT_FALSE(Slot(0).ActiveSelf());
    EXPECT_FALSE(Slot(1).ActiveSelf());
}

TEST_F(OverlayScenesTest, TheSharedShadeLeavesOutTheTopPopUpsFaceAsItSlidesIn) {
    engine.Scenes().Load(PopUpBackgroundSceneName);
    Step();
    Step();
    // Draws the whole interface into a new list on each call, so the area belongs to the current
    // frame.
    const auto shaded = [this] {
        render::DrawList list;
        ui.Draw(list);
        return render::CoveredArea(list,
                                   {0, 0, static_cast<float>(engine.Width()), static_cast<float>(engine.Height())});
    };
    const double screen = static_cast<double>(engine.Width()) * engine.Height();
    EXPECT_NEAR(shaded(), screen, 1) << "no pop-up: the shade is whole";

    // Where the pop-up controller puts the top pop-up: just above the shade.
    scene::Node& canvas = Kept().CreateRoot("PopUpCanvas");
    canvas.Add<ui::Canvas>({.system = ui, .sortingOrder = 100});
    const kit::PopUpParts popUp = kit::PopUp(canvas, {.backdrop = false});
    // Read again at each use because the face moves while the pop-up slides in.
    const auto faceArea = [&] {
        const Rect face = *ui::RectOf(popUp.panel.face.GetNode())->PixelRect();
        return static_cast<double>(face.width) * face.height;
    };
    // The waits add up: 3 frames before the first look, then 30 more before the second, so one
    // falls early in the slide and one well after.
    for (double seconds : {0.05, 0.5}) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) Step();
        // The gap must be between 85% and 100% of the face: for a face of 100000 pixels, more than
        // 85000 and fewer than 100000 are left unshaded.
        EXPECT_LT(shaded(), screen - 0.85 * faceArea()) << seconds << " s in";
        EXPECT_GT(shaded(), screen - faceArea()) << seconds << " s in";
    }
    popUp.node.SetActive(false);
    Step();
    EXPECT_NEAR(shaded(), screen, 1);
}

}  // namespace
}  // namespace px::presentation
