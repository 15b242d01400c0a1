#include "game/presentation/overlays/overlay_scenes.h"

#include <gtest/gtest.h>

#include "engine/scene/lifecycle_recorder.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"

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
    for (int i = 0; i < 150; ++i) Step();
    EXPECT_FALSE(Slot(0).ActiveSelf());
    EXPECT_FALSE(Slot(1).ActiveSelf());
}

}  // namespace
}  // namespace px::presentation
