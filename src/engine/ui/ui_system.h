#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <glm/mat3x3.hpp>

#include "core/rx/subscription.h"
#include "engine/math/rect.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture_atlas.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/canvas_scaler.h"

namespace px::app {
class Engine;
}
namespace px::render {
class Graphics;
class SpriteCache;
}  // namespace px::render
namespace px::scene {
class Node;
}
namespace px::text {
class TextLayout;
}

namespace px::ui {

class Canvas;
class EventSystem;
namespace detail {
class ClipStack;
}
class Graphic;
class TextReceiver;

// What a hit test reached: the topmost raycast target under a window pixel.
struct Hit {
    scene::Node* node = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
};

// The UI of one engine: the canvases of every loaded scene, their layout, drawing and pointer events.
//
// Each frame it takes the engine's touch list, back presses and typed text in the Input stage, runs the layout
// groups in the Layout stage and appends every canvas to the frame's draw list in the Draw stage (after what
// was registered there before it, such as the world; it does not clear the list). Build it after the engine
// and drop it before; canvases that outlive it stop drawing.
class UiSystem {
public:
    struct Settings {
        // What the frame is drawn with: fills in the draw list, text layout and sprites below where they are not
        // given.
        render::Graphics* graphics = nullptr;
        // The frame's draw list; none means the Draw stage draws nothing (tests and the playtest's frames that
        // take no picture may still lay out, hit-test and inspect).
        render::DrawList* drawList = nullptr;
        // Needed by labels and by images with a sprite; without them those draw nothing.
        text::TextLayout* text = nullptr;
        render::SpriteCache* sprites = nullptr;
        // The atlas they draw from: plain colour is drawn from a white patch on it, so that it shares their draw
        // calls, and labels set their text again when it is cleared.
        render::TextureAtlas* atlas = nullptr;
        CanvasScaler::Settings scaler;
        // How far a pointer moves, in canvas units, before a drag begins.
        float dragThreshold = 24;
    };

    UiSystem(app::Engine& engine, Settings settings);
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;
    ~UiSystem();

    app::Engine& GetEngine() const { return *engine_; }
    text::TextLayout* Text() const { return settings_.text; }
    render::SpriteCache* Sprites() const { return settings_.sprites; }
    render::TextureAtlas* Atlas() const { return settings_.atlas; }
    // Where plain colour samples from: a white patch on the atlas, so that it shares draw calls with sprites
    // and text; the white texture when there is no atlas or it is full.
    render::TextureId WhiteTexture(Rect& uv);
    float DragThresholdPixels() const { return settings_.dragThreshold * fit_.scale; }

    // Where the screen canvases lie in the window, for the window's size as of this frame.
    const ScreenFit& Fit() const { return fit_; }
    // What every screen canvas matches (see CanvasScaler); takes effect at once.
    void SetMatchWidthOrHeight(std::optional<float> match);
    std::optional<float> MatchWidthOrHeight() const { return scaler_.MatchWidthOrHeight(); }
    // From world units to window pixels, for world canvases: what the world's camera shows.
    glm::mat3 WorldToPixels() const;
    void SetWorldView(std::function<glm::mat3()> worldToPixels) { worldToPixels_ = std::move(worldToPixels); }

    // The enabled canvases in drawing order: by sorting order, then by when they were enabled.
    std::vector<Canvas*> Canvases() const;

    // Runs the layout groups of every canvas now, as the Layout stage does.
    void Layout();
    // Appends every canvas to the list, as the Draw stage does. Into the frame's list, a canvas with a
    // BackdropSnapshot may replace what the list held before it with one quad of its snapshot.
    void Draw(render::DrawList& list);
    // The topmost raycast target at a window pixel: canvases from the highest sorting order down, and in each the
    // graphics in reverse drawing order, within their masks, skipping groups that do not block raycasts.
    std::optional<Hit> HitTest(Vec2 pixel) const;

    // Handlers of the back key, newest first: each press goes to them in turn until one returns true. A
    // focused text field takes the press first, to let go of its focus.
    rx::Subscription PushBackHandler(std::function<bool()> handler);

    // What receives typed text; null for none. A press anywhere else, or the back key, lets go of the focus.
    TextReceiver* Focused() const { return focused_ ? focusedReceiver_ : nullptr; }
    // The receiver must be a component (a TextInput).
    void Focus(TextReceiver* receiver);

    // Expires with the system.
    std::weak_ptr<const void> Lifetime() const { return lifetime_; }
    // What turns the touch list into pointer events for every canvas of the system.
    EventSystem& Events() const { return *events_; }

private:
    friend class Canvas;

    struct BackEntry {
        std::function<bool()> handler;
        bool active = true;
    };

    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    void RefreshFit();
    void SortInto(std::vector<Canvas*>& sorted) const;
    void ProcessInput();

    app::Engine* engine_;
    Settings settings_;
    CanvasScaler scaler_;
    ScreenFit fit_;
    Vec2 fittedWindow_{-1, -1};
    std::function<glm::mat3()> worldToPixels_;
    std::vector<Canvas*> canvases_;
    // Reused by the passes, so that a frame allocates nothing of its own.
    std::vector<Canvas*> sorted_;
    render::DrawList canvasList_;
    std::unique_ptr<detail::ClipStack> clips_;
    std::optional<render::AtlasRegion> white_;
    uint64_t whiteGeneration_ = 0;
    uint64_t enabledCount_ = 0;
    std::vector<std::shared_ptr<BackEntry>> backHandlers_;
    scene::Ref<scene::Component> focused_;
    TextReceiver* focusedReceiver_ = nullptr;
    std::unique_ptr<EventSystem> events_;
    rx::SubscriptionBag hooks_;
    std::shared_ptr<const void> lifetime_ = std::make_shared<char>();
};

}  // namespace px::ui
