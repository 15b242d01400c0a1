#pragma once

#include <string_view>

#include "engine/input/input_event.h"
#include "engine/ui/image.h"
#include "engine/ui/inspection.h"
#include "engine/ui/ui_fixture.h"

namespace px::testing {

// The UI on the fake renderer with a canvas on the kept scene, and what a player sees of it.
struct KitFixture : TextUiFixture {
    scene::Node& canvas = MakeCanvas("Canvas");

    // Lays the canvas out at this width (the height stays the reference one).
    void SetWidth(int width) { Step({input::Resize{.width = width, .height = 2208}}); }

    ui::InspectedNode Seen(std::string_view name) const {
        for (const ui::InspectedNode& node : ui::Inspect(ui))
            if (node.name == name) return node;
        ADD_FAILURE() << name << " is not seen";
        return {};
    }
    bool IsSeen(std::string_view name) const {
        for (const ui::InspectedNode& node : ui::Inspect(ui))
            if (node.name == name) return true;
        return false;
    }
    void TapOn(std::string_view name) {
        const ui::TapTarget target = ui::FindTapTarget(ui, name);
        ASSERT_EQ(target.status, ui::TapStatus::Tappable) << name;
        Tap(target.point);
    }
    void PressOn(std::string_view name) {
        const ui::TapTarget target = ui::FindTapTarget(ui, name);
        ASSERT_EQ(target.status, ui::TapStatus::Tappable) << name;
        Press(target.point);
    }
    void Wait(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) Step();
    }
};

inline const std::string& SpriteOf(const scene::Node& node) {
    return node.Get<ui::Image>()->Sprite();
}

}  // namespace px::testing
