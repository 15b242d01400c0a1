/*
 * Runs an engine on a simulated clock, so that a view test decides when time passes and where the
 * pointer goes. Time moves in Step alone; Wait and Tap are built from it, and the constructor
 * takes one step once the camera is in its slot.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/log/log.h"
#include "engine/app/clock.h"
#include "engine/app/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "engine/world/camera_2d.h"
#include "game/presentation/battle/battle_assets.h"

namespace px::presentation::battle::testing {

class WarningLog final : public Logger {
public:
    void Write(LogLevel level, std::string_view message) override {
        if (level >= LogLevel::Warning) messages.emplace_back(message);
    }
    // Counts whole messages equal to the text, not messages that contain it.
    int Count(std::string_view text) const {
        int count = 0;
        for (const std::string& message : messages) count += message == text ? 1 : 0;
        return count;
    }
    std::vector<std::string> messages;
};

// An engine at 60 frames a second with a UI on a 1016 × 2208 window (a pixel a canvas unit), a canvas, and a
// camera in the assets' slot that shows 10 world units above and below the origin.
struct BattleViewFixture {
    // The order of these members matters: the engine takes the clock and the log, the UI takes the
    // engine, and MakeCanvas uses both the engine and the UI.
    std::shared_ptr<app::SimulatedClock> clock = std::make_shared<app::SimulatedClock>();
    std::shared_ptr<WarningLog> log = std::make_shared<WarningLog>();
    app::Engine engine{{.clock = clock, .logger = log}};
    ui::UiSystem ui{engine, {}};
    BattleAssets assets;
    scene::Node& canvas = MakeCanvas();
    scene::Node& world = engine.Scenes().Kept().CreateRoot("World");

    BattleViewFixture() {
        scene::Node& camera = engine.Scenes().Kept().CreateRoot("Camera");
        assets.camera->SetValue(scene::Ref<world::Camera2D>(camera.Add<world::Camera2D>({.size = 10})));
        Step();
    }

    scene::Node& MakeCanvas() {
        scene::Node& node = engine.Scenes().Kept().CreateRoot("Canvas");
        node.Add<ui::Canvas>({.system = ui});
        return node;
    }
    void Step(std::vector<input::InputEvent> events = {}) {
        // The clock moves first, so the frame that follows sees a sixtieth of a second gone.
        clock->Advance(TimeSpan::FromSeconds(1.0 / 60));
        engine.Step(events);
    }
    // Runs whole frames: Wait(0.1) takes 6. The 1e-9 keeps rounding in the summed t from adding
    // one frame more, and Wait(0) takes none.
    void Wait(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) Step();
    }
    // Press and release go in separate frames, so a tap costs two frames, a thirtieth of a second.
    void Tap(Vec2 pixel) {
        Step({input::PointerDown{.pointerId = 0, .position = pixel}});
        Step({input::PointerUp{.pointerId = 0, .position = pixel}});
    }
};

}  // namespace px::presentation::battle::testing
