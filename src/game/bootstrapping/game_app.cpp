#include "game/bootstrapping/game_app.h"

#include "game/bootstrapping/content_folder.h"
#include "game/kit/nine_slices.h"
#include "game/kit/theme.h"
#include "game/presentation/preview/preview_scene.h"

namespace px::game {

GameApp::GameApp(app::Engine& engine, Devices devices, const GameOptions& options)
    : engine_(&engine), devices_(std::move(devices)) {
    (void)options;
    const std::filesystem::path content = devices_.contentFolder;
    graphics_ = std::make_unique<render::Graphics>(devices_.renderDevice, devices_.rasterizer,
                                                   [content](std::string_view name) { return ReadArt(content, name); });
    kit::RegisterNineSlices(graphics_->Sprites());
    beginFrame_ = engine.OnStage(app::Stage::Draw, [this] { graphics_->BeginFrame(); });
    world_ = std::make_unique<world::World>(world::World::Settings{.engine = engine, .graphics = graphics_.get()});
    ui_ = std::make_unique<ui::UiSystem>(
        engine, ui::UiSystem::Settings{
                    .drawList = &graphics_->List(), .text = &graphics_->Text(), .sprites = &graphics_->Sprites()});
    present_ = engine.OnStage(app::Stage::Draw, [this] {
        if (presenting_) graphics_->Present(kit::theme::SpaceTop);
    });
    audioUpdate_ = engine.OnStage(app::Stage::EndOfFrame, [this] { devices_.audio.Update(); });
    preferences_ = std::make_unique<Preferences>(devices_.files, (devices_.dataFolder / "preferences.json").string());

    presentation::RegisterPreviewScene(engine.Scenes(), *ui_);
    engine.Scenes().Load(std::string(FirstScene), [](std::exception_ptr error) {
        if (error) log::Error("The first scene did not load");
    });
}

GameApp::~GameApp() = default;

std::optional<render::Image> GameApp::Capture() {
    return graphics_->Capture(kit::theme::SpaceTop);
}

}  // namespace px::game
