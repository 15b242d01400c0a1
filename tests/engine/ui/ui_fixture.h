#pragma once

#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/fake_render.h"
#include "engine/render/sprite_cache.h"
#include "engine/render/texture_atlas.h"
#include "engine/scene/lifecycle_recorder.h"
#include "engine/scene/scene.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/text_layout.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_mesh.h"
#include "engine/ui/ui_system.h"

namespace px::testing {

// A plain quad of its colour, for tests that look at what was drawn.
class Swatch final : public ui::Graphic {
public:
    struct Settings {
        Color color = Color::White();
    };
    explicit Swatch(Settings settings) : Graphic(settings.color, true) {}
    void Draw(const ui::DrawContext& context) override {
        ui::AddLocalQuad(context.list, render::WhiteTexture, render::BlendMode::Alpha, context.matrix, context.rect,
                         {0, 0, 1, 1}, ui::CornerColors::Plain(FinalColor(context.alpha)));
    }
};

// An engine with a UI on a 1016 × 2208 window (one pixel a canvas unit, y flipped) and a draw list.
struct UiFixture : EngineFixture {
    render::DrawList list;
    // Registered before the UI's own, so each frame's list holds that frame only.
    rx::Subscription clearEachFrame = engine.OnStage(app::Stage::Draw, [this] { list.Clear(); });
    ui::UiSystem ui;

    explicit UiFixture(ui::UiSystem::Settings settings = {}) : ui(engine, WithList(settings)) { Step(); }
    ui::UiSystem::Settings WithList(ui::UiSystem::Settings settings) {
        settings.drawList = &list;
        return settings;
    }

    scene::Node& MakeCanvas(scene::Scene& scene, std::string name, int order = 0) {
        scene::Node& node = scene.CreateRoot(std::move(name));
        node.Add<ui::Canvas>({.system = ui, .sortingOrder = order});
        return node;
    }
    scene::Node& MakeCanvas(std::string name, int order = 0) { return MakeCanvas(Kept(), std::move(name), order); }
    static scene::Node& Box(scene::Node& parent, std::string name, ui::RectTransform::Settings rect) {
        return ui::AddChild(parent, std::move(name), rect);
    }
    // A box at a rectangle of window pixels from the top left, on a canvas that fills the window.
    static ui::RectTransform::Settings PixelBox(float x, float y, float width, float height) {
        return ui::RectTransform::At({0, 0}, {x, 2208 - y - height}, {width, height});
    }

    // A frame with a press and one with the release at the same point, unless `to` moves it first.
    void Press(Vec2 at) { Step({input::PointerDown{.pointerId = 0, .position = at}}); }
    void Move(Vec2 to) { Step({input::PointerMove{.pointerId = 0, .position = to}}); }
    void Release(Vec2 at) { Step({input::PointerUp{.pointerId = 0, .position = at}}); }
    void Tap(Vec2 at) {
        Press(at);
        Release(at);
    }

    // The colour of the first vertex of each quad drawn, back to front.
    std::vector<Color32> DrawnColors() const {
        std::vector<Color32> colors;
        const auto vertices = list.Vertices();
        for (size_t i = 0; i < vertices.size(); i += 4) colors.push_back(vertices[i].color);
        return colors;
    }
    void Redraw() {
        list.Clear();
        ui.Draw(list);
    }
};

// Text and sprites on the fake rasteriser: a character is half its size wide; the sprite "panel" is 128 × 128
// with a border of 32.
struct RenderParts {
    render::testing::FakeRenderDevice device;
    render::TextureAtlas atlas{device};
    render::testing::FakeRasterizer rasterizer;
    render::SpriteCache sprites{rasterizer, atlas, [](std::string_view name) -> std::optional<std::string> {
                                    if (name == "panel" || name == "icon")
                                        return std::string(R"(<svg width="128" height="128">)");
                                    return std::nullopt;
                                }};
    text::GlyphCache glyphs{rasterizer, atlas};
    text::TextLayout layout{glyphs, sprites};

    RenderParts() { sprites.SetBorder("panel", {32, 32, 32, 32}); }
};

struct TextUiFixture : RenderParts, UiFixture {
    TextUiFixture() : UiFixture({.text = &layout, .sprites = &sprites, .atlas = &atlas}) {}
};

}  // namespace px::testing
