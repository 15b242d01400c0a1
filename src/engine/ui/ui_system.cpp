/*
 * Runs the UI through three engine stages: input feeds pointer, back-key and text events to their
 * handlers, layout refits the scale and arranges groups, and draw fills the draw list. Layout,
 * drawing and hit tests share one tree walk and differ in the visitor they pass. Canvases are
 * taken by sorting order, then by the order they were enabled; hit tests go through them
 * backwards.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "core/log/log.h"
#include "engine/app/engine.h"
#include "engine/render/graphics.h"
#include "engine/render/image.h"
#include "engine/ui/backdrop_snapshot.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text_receiver.h"
#include "engine/ui/tree_walk.h"

namespace px::ui {

namespace {

// Draws the graphics the walk passes, once for every clip rectangle; it relies on the forward walk
// for parents to be drawn under their children.
struct DrawVisitor {
    render::DrawList& list;
    UiSystem& system;
    detail::ClipStack& clips;

    bool Descend(const detail::WalkFrame& frame) const { return frame.alpha > 0 && frame.clipBegin < frame.clipEnd; }
    bool Visit(scene::Node&, RectTransform&, const NodeParts& parts, const detail::WalkFrame& frame) {
        if (!parts.graphic) return false;
        // pixelsPerUnit is the length of the matrix's first column, the pixels one unit of x
        // covers, so a rotation does not change it.
        const DrawContext context{.list = list,
                                  .system = system,
                                  .matrix = frame.matrix,
                                  .rect = frame.rect,
                                  .alpha = frame.alpha,
                                  .pixelsPerUnit = glm::length(Vec2(frame.matrix[0]))};
        const size_t mark = clips.Size();
        size_t begin = frame.clipBegin;
        size_t end = frame.clipEnd;
        // Under a mask (the canvas's own region is the first of the stack), an inverse graphic takes that region
        // cut around each rectangle the masks leave.
        if (parts.graphic->DrawsOutsideMasks() && frame.clipBegin > 0) {
            begin = 0;
            end = 1;
            for (size_t i = frame.clipBegin; i < frame.clipEnd; ++i) {
                // Copied, not referenced: Push appends to the vector this comes from and may move
                // it.
                const Rect inside = clips.At(i);
                const size_t next = clips.Size();
                // Each pass cuts the region left by the one before: after rectangle A, begin..end
                // holds the canvas region less A, and the next pass cuts B out of that.
                end = clips.Push(begin, end, inside, true);
                begin = next;
            }
        }
        for (size_t i = begin; i < end; ++i) {
            const Rect& clip = clips.At(i);
            list.SetClip(clip == detail::ClipStack::Unbounded ? std::nullopt : std::optional<Rect>(clip));
            parts.graphic->Draw(context);
        }
        // Drops the ranges pushed here, so the walk finds the stack as it left it.
        clips.Pop(mark);
        return false;
    }
};

// Takes the first graphic that accepts the point; walked in reverse, that is the one drawn last.
// Alpha is not looked at, so a transparent target is still hit.
struct HitVisitor {
    Vec2 point;
    const detail::ClipStack& clips;
    Hit hit;

    bool Descend(const detail::WalkFrame& frame) const {
        return frame.raycasts && clips.Contains(frame.clipBegin, frame.clipEnd, point);
    }
    bool Visit(scene::Node& node, RectTransform&, const NodeParts& parts, const detail::WalkFrame& frame) {
        if (!parts.graphic || !parts.graphic->RaycastTarget()) return false;
        if (glm::determinant(frame.matrix) == 0) return false;
        const Vec2 local(glm::inverse(frame.matrix) * glm::vec3(point, 1));
        if (!frame.rect.Contains(local)) return false;
        hit.node = &node;
        hit.graphic = parts.graphic;
        return true;
    }
};

// Walked forwards, a group is arranged before its children are placed, so nested groups work from
// rectangles computed after it ran.
struct LayoutVisitor {
    UiSystem& system;

    bool Descend(const detail::WalkFrame&) const { return true; }
    bool Visit(scene::Node&, RectTransform&, const NodeParts& parts, const detail::WalkFrame& frame) {
        if (parts.layout) parts.layout->Arrange(frame.rect.Size(), system);
        return false;
    }
};

}  // namespace

namespace {

UiSystem::Settings Completed(UiSystem::Settings settings) {
    if (render::Graphics* graphics = settings.graphics) {
        if (!settings.drawList) settings.drawList = &graphics->List();
        if (!settings.text) settings.text = &graphics->Text();
        if (!settings.sprites) settings.sprites = &graphics->Sprites();
    }
    return settings;
}

}  // namespace

UiSystem::UiSystem(app::Engine& engine, Settings settings)
    : engine_(&engine),
      settings_(Completed(settings)),
      scaler_(settings.scaler),
      clips_(std::make_unique<detail::ClipStack>()),
      events_(std::make_unique<EventSystem>(*this)) {
    RefreshFit();
    hooks_ += engine.OnStage(app::Stage::Input, [this] { ProcessInput(); });
    hooks_ += engine.OnStage(app::Stage::Layout, [this] {
        RefreshFit();
        Layout();
    });
    hooks_ += engine.OnStage(app::Stage::Draw, [this] {
        if (settings_.drawList) Draw(*settings_.drawList);
    });
}

UiSystem::~UiSystem() = default;

glm::mat3 UiSystem::WorldToPixels() const {
    return worldToPixels_ ? worldToPixels_() : glm::mat3(1);
}

render::TextureId UiSystem::WhiteTexture(Rect& uv) {
    render::TextureAtlas* atlas = settings_.atlas;
    if (!atlas) {
        uv = {0, 0, 1, 1};
        return render::WhiteTexture;
    }
    // The patch is added again once the atlas's generation differs from the one it was added in; a
    // failed Add is tried again on the next call.
    if (!white_ || whiteGeneration_ != atlas->Generation()) {
        render::Image patch(4, 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) patch.Set(x, y, {255, 255, 255, 255});
        white_ = atlas->Add(patch);
        whiteGeneration_ = atlas->Generation();
    }
    if (!white_) {
        uv = {0, 0, 1, 1};
        return render::WhiteTexture;
    }
    // The patch's centre only, so that filtering never reaches its neighbours.
    uv = {white_->uv.x + white_->uv.width * 0.5f, white_->uv.y + white_->uv.height * 0.5f, 0, 0};
    return white_->texture;
}

void UiSystem::Register(Canvas& canvas) {
    canvas.enabledSequence_ = ++enabledCount_;
    canvases_.push_back(&canvas);
}

void UiSystem::Unregister(Canvas& canvas) {
    std::erase(canvases_, &canvas);
}

std::vector<Canvas*> UiSystem::Canvases() const {
    std::vector<Canvas*> sorted;
    SortInto(sorted);
    return sorted;
}

void UiSystem::SortInto(std::vector<Canvas*>& sorted) const {
    sorted.assign(canvases_.begin(), canvases_.end());
    std::ranges::sort(sorted, [](const Canvas* a, const Canvas* b) {
        if (a->SortingOrder() != b->SortingOrder()) return a->SortingOrder() < b->SortingOrder();
        // Breaks ties, as the sort is not stable: of two canvases with equal orders, the one
        // enabled later is drawn on top.
        return a->EnabledSequence() < b->EnabledSequence();
    });
}

void UiSystem::SetMatchWidthOrHeight(std::optional<float> match) {
    if (match == scaler_.MatchWidthOrHeight()) return;
    scaler_.SetMatchWidthOrHeight(match);
    // No window has this size, so RefreshFit gets past its check and fits again with the new
    // match.
    fittedWindow_ = {-1, -1};
    RefreshFit();
}

void UiSystem::RefreshFit() {
    const Vec2 window(static_cast<float>(engine_->Width()), static_cast<float>(engine_->Height()));
    if (window == fittedWindow_) return;
    fittedWindow_ = window;
    fit_ = scaler_.Fit(window);
}

void UiSystem::Layout() {
    LayoutVisitor visitor{*this};
    // A layout group's handler may enable or disable canvases: walk a copy.
    std::vector<Canvas*> sorted = std::move(sorted_);
    SortInto(sorted);
    for (Canvas* canvas : sorted) detail::Walk<false>(*canvas, *clips_, visitor);
    // Handed back to reuse its storage; while it was out, a nested pass would find sorted_ empty
    // rather than change the list being walked.
    sorted_ = std::move(sorted);
}

void UiSystem::Draw(render::DrawList& list) {
    DrawVisitor visitor{list, *this, *clips_};
    const std::optional<Rect> before = list.Clip();
    std::vector<Canvas*> sorted = std::move(sorted_);
    SortInto(sorted);
    for (size_t index = 0; index < sorted.size(); ++index) {
        Canvas* canvas = sorted[index];
        // Only the frame is shown with a snapshot: a list drawn besides it (to inspect or measure) is drawn whole.
        BackdropSnapshot* snapshot = &list == settings_.drawList ? canvas->GetNode().Get<BackdropSnapshot>() : nullptr;
        if (!snapshot || !snapshot->Enabled()) {
            detail::Walk<false>(*canvas, *clips_, visitor);
            continue;
        }
        // The canvas on its own, to tell whether it rests.
        canvasList_.Clear();
        DrawVisitor alone{canvasList_, *this, *clips_};
        detail::Walk<false>(*canvas, *clips_, alone);
        snapshot->Finish(list, canvasList_, {.below = index, .sortingOrder = canvas->SortingOrder()},
                         settings_.graphics, {engine_->Width(), engine_->Height()}, engine_->Time().unscaledTime);
    }
    sorted_ = std::move(sorted);
    list.SetClip(before);
}

std::optional<Hit> UiSystem::HitTest(Vec2 pixel) const {
    // A stack of its own, so a test made during a layout or draw walk leaves that walk's clips
    // alone.
    detail::ClipStack clips;
    std::vector<Canvas*> canvases = Canvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        HitVisitor visitor{pixel, clips, {}};
        if (detail::Walk<true>(**it, clips, visitor)) {
            visitor.hit.canvas = *it;
            return visitor.hit;
        }
    }
    return std::nullopt;
}

rx::Subscription UiSystem::PushBackHandler(std::function<bool()> handler) {
    auto entry = std::make_shared<BackEntry>(std::move(handler));
    backHandlers_.push_back(entry);
    return rx::Subscription([weakEntry = std::weak_ptr<BackEntry>(entry), alive = Lifetime(), this] {
        auto entry = weakEntry.lock();
        // The expired check comes before the list is touched, as the subscription may outlive this
        // system.
        if (!entry || alive.expired()) return;
        // ProcessInput runs over a copy of the list, which may still hold this entry; the flag
        // makes it skip a dropped handler.
        entry->active = false;
        std::erase(backHandlers_, entry);
    });
}

void UiSystem::Focus(TextReceiver* receiver) {
    TextReceiver* previous = Focused();
    if (previous == receiver) return;
    auto* component = dynamic_cast<scene::Component*>(receiver);
    // Stored before the callbacks, so a handler that asks for the focus sees the new one. A
    // receiver that is not a component leaves nothing focused.
    focused_ = component;
    focusedReceiver_ = component ? receiver : nullptr;
    try {
        if (previous) previous->FocusChanged(false);
        if (focusedReceiver_) focusedReceiver_->FocusChanged(true);
    } catch (...) {
        log::CurrentException("focus change");
    }
}

void UiSystem::ProcessInput() {
    RefreshFit();
    const input::InputState& state = engine_->Input();
    // Pointers come before text, so an input focused by them gets the text typed in the same
    // frame.
    events_->Process(state.Touches());
    for (int press = 0; press < state.BackPresses(); ++press) {
        // A back press during a focus just takes the focus away: of two in a frame, the first does
        // that and the second reaches the handlers, newest first.
        if (focused_) {
            Focus(nullptr);
            continue;
        }
        // A handler may push or drop handlers while it runs.
        const auto handlers = backHandlers_;
        for (auto it = handlers.rbegin(); it != handlers.rend(); ++it) {
            if (!(*it)->active) continue;
            bool handled = false;
            try {
                handled = (*it)->handler();
            } catch (...) {
                log::CurrentException("back key handler");
                // A handler that throws uses up the press, so it does not fall through to an older
                // one.
                handled = true;
            }
            if (handled) break;
        }
    }
    if (TextReceiver* receiver = Focused()) {
        try {
            if (!state.Text().empty()) receiver->Type(state.Text());
            // The focus is asked for again before each deletion, as Type or DeleteBack may move
            // it.
            for (int i = 0; i < state.Backspaces() && Focused() == receiver; ++i) receiver->DeleteBack();
        } catch (...) {
            log::CurrentException("typed text handler");
        }
    }
}

}  // namespace px::ui
