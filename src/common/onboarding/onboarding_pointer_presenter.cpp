/*
 * Turns the controller's active arrows into placed views. The controller's add and remove events
 * move views between a stack of free ones and a map of those in use. Each such change, and each
 * late update, runs one pass that looks up the anchors' rectangles, places or hides the views and
 * sets the input blockers. The geometry is in overlay units with the origin at the overlay's
 * centre. Disabling ends the subscriptions and returns the views to the stack.
 */
#include "common/onboarding/onboarding_pointer_presenter.h"

#include <algorithm>
#include <cmath>

#include "engine/world/camera_2d.h"

namespace px::onboarding {

namespace {

constexpr float DegreesToRadians = 0.017453292f;

void SetActive(const OnboardingPointerPresenter::Pointer& view, bool active) {
    if (view.viewRect) view.viewRect->GetNode().SetActive(active);
}

}  // namespace

const OnboardingPointerPresenter::Pointer* OnboardingPointerPresenter::ViewOf(const std::string& anchor) const {
    const auto found = pointerViews_.find(anchor);
    return found == pointerViews_.end() ? nullptr : &found->second.view;
}

void OnboardingPointerPresenter::OnCreated() {
    for (const Pointer& view : settings_.pointers) {
        // The pool is a stack, so the last view in the settings is the first handed out.
        pointerViewPool_.push(view);
        SetActive(view, false);
    }
    Block(std::nullopt);
}

void OnboardingPointerPresenter::OnEnabled() {
    if (!settings_.controller) return;
    subscriptions_ += settings_.controller->Subscribe(
        [this](const std::shared_ptr<OnboardingPointerController>& controller) { Follow(controller); });
}

void OnboardingPointerPresenter::OnDisabled() {
    // Subscriptions end before the views go back, so no controller event can take a view in
    // between.
    subscriptions_.Clear();
    controllerSubscriptions_.Clear();
    RemoveAll();
}

void OnboardingPointerPresenter::Follow(const std::shared_ptr<OnboardingPointerController>& controller) {
    // The old controller is let go first; otherwise the events of both would edit the same map of
    // views.
    controllerSubscriptions_.Clear();
    RemoveAll();
    if (!controller) return;
    const ActivePointers& pointers = controller->Pointers();
    controllerSubscriptions_ +=
        pointers.ObserveAdd().Subscribe([this](const auto& added) { Added(added.key, added.value); });
    controllerSubscriptions_ +=
        pointers.ObserveRemove().Subscribe([this](const auto& removed) { Removed(removed.key); });
    // Arrows the controller already holds get their views here; the observers above handle the
    // later changes.
    for (const auto& [anchor, pointer] : pointers) Added(anchor, pointer);
}

void OnboardingPointerPresenter::Added(const std::string& anchor, std::shared_ptr<const OnboardingPointer> pointer) {
    // With three views, a fourth simultaneous arrow throws here, before top() would read an empty
    // stack.
    if (pointerViewPool_.empty()) throw std::logic_error("No tutorial pointer view is free for " + anchor);
    Pointer view = pointerViewPool_.top();
    pointerViewPool_.pop();
    // The anchor must have no entry yet, since overwriting one would lose its view to the pool.
    // The controller keeps this rule by refusing a second arrow for an anchor.
    pointerViews_[anchor] = InUse{.view = view, .pointer = std::move(pointer)};
    UpdateViews();
}

void OnboardingPointerPresenter::Removed(const std::string& anchor) {
    const auto found = pointerViews_.find(anchor);
    if (found == pointerViews_.end()) return;
    // Copied out because the erase destroys the entry. When RemoveAll calls, the anchor argument
    // refers to the key inside that entry, so it must not be read after the erase either.
    const Pointer view = found->second.view;
    pointerViews_.erase(found);
    pointerViewPool_.push(view);
    SetActive(view, false);
    // Another blocking arrow may now supply the hole, or the blockers go off if none is left.
    UpdateViews();
}

void OnboardingPointerPresenter::RemoveAll() {
    while (!pointerViews_.empty()) Removed(pointerViews_.begin()->first);
}

scene::Node* OnboardingPointerPresenter::AnchorNode(const std::string& anchor) const {
    const auto asset = settings_.anchors.find(anchor);
    if (asset == settings_.anchors.end() || !asset->second) return nullptr;
    scene::Node* node = asset->second->Value().Get();
    // A hidden pop-up keeps its nodes: an anchor that is not shown is no anchor.
    return node && node->ActiveInHierarchy() ? node : nullptr;
}

std::optional<Rect> OnboardingPointerPresenter::AnchorRect(const scene::Node& anchor) const {
    const auto* overlay = ui::RectOf(GetNode());
    if (!overlay) return std::nullopt;
    const auto toOverlay = [overlay](Vec2 pixel) -> std::optional<Vec2> {
        const std::optional<Vec2> local = overlay->PixelToLocal(pixel);
        if (!local) return std::nullopt;
        // The overlay's own space has its origin at its pivot; the views are placed from its centre.
        const Rect own = overlay->LocalRect();
        // For an overlay 800 wide with its pivot at the left edge, the centre is at x 400, so
        // local x 500 becomes 100.
        return *local - own.Center();
    };
    if (const auto* rect = ui::RectOf(anchor)) {
        const std::optional<Rect> pixels = rect->PixelRect();
        if (!pixels) return std::nullopt;
        const auto a = toOverlay({pixels->x, pixels->y});
        const auto b = toOverlay({pixels->x + pixels->width, pixels->y + pixels->height});
        if (!a || !b) return std::nullopt;
        // Sorting the corners keeps the size from going negative if the conversion flips an axis:
        // (50, 20) and (10, 60) give a 40 by 40 rectangle at (10, 20).
        const Vec2 min = glm::min(*a, *b);
        const Vec2 max = glm::max(*a, *b);
        return Rect{min.x, min.y, max.x - min.x, max.y - min.y};
    }
    const world::Camera2D* camera = settings_.activeCamera ? settings_.activeCamera->Value().Get() : nullptr;
    if (!camera) return std::nullopt;
    const auto point = toOverlay(camera->WorldToScreen(anchor.WorldPosition()));
    if (!point) return std::nullopt;
    // With zero size, Place measures the arrow's distance from the point itself.
    return Rect{point->x, point->y, 0, 0};
}

void OnboardingPointerPresenter::LateUpdate() {
    UpdateViews();
}

void OnboardingPointerPresenter::UpdateViews() {
    std::optional<Rect> hole;
    bool blocking = false;
    for (const auto& [anchor, entry] : pointerViews_) {
        scene::Node* node = AnchorNode(anchor);
        const std::optional<Rect> rect = node ? AnchorRect(*node) : std::nullopt;
        SetActive(entry.view, rect.has_value());
        // A hidden arrow is skipped before the blocking check, so it never blocks input.
        if (!rect) continue;
        Place(entry, *rect);
        if (!entry.pointer->text.empty() && entry.view.text) entry.view.text->Set(entry.pointer->text);
        // There is one hole at a time: the map is ordered by anchor id, so the first shown
        // blocking arrow in that order supplies it.
        if (entry.pointer->blockOtherInput && !blocking) {
            blocking = true;
            hole = rect;
        }
    }
    blocking_ = blocking;
    Block(blocking ? hole : std::nullopt);
}

void OnboardingPointerPresenter::Place(const InUse& entry, const Rect& anchor) {
    ui::RectTransform* view = entry.view.viewRect.Get();
    const auto* overlay = ui::RectOf(GetNode());
    if (!view || !overlay) return;
    const float theta = entry.pointer->angleFromAnchor * DegreesToRadians;
    const Vec2 dir{std::cos(theta), std::sin(theta)};
    const Vec2 viewSize = view->Size();
    const Vec2 halfAnchor = anchor.Size() / 2.0f;
    // The view's wanted centre: from the anchor's centre, half the anchor and half the view along
    // the direction, plus the offset. At 90 degrees with no offset, an anchor 40 high and a view
    // 60 high put it 20 + 30 = 50 above the anchor's centre.
    const Vec2 d = entry.pointer->offsetFromAnchor + halfAnchor * dir + dir * viewSize / 2.0f + anchor.Center();
    // The clamp needs a limit of at least zero; a view larger than the overlay is centred on that
    // axis.
    const Vec2 limit = glm::max(overlay->Size() / 2.0f - viewSize / 2.0f, Vec2{0, 0});
    const Vec2 l = glm::clamp(d, -limit, limit);
    view->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    view->SetPivot({0.5f, 0.5f});
    view->SetAnchoredPosition(l);
    if (ui::RectTransform* arrow = entry.view.pointerRect.Get()) {
        arrow->GetNode().SetLocalRotation(theta);
        arrow->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        // Adds back what the clamp took, then goes half a view towards the anchor. At angle 0,
        // with a view 60 wide, d.x 390 and l.x 370, the arrow sits at 20 - 30 = -10 in the view,
        // which is 360 in the overlay: the anchor's edge.
        arrow->SetAnchoredPosition((d - l) - dir * viewSize / 2.0f);
    }
}

void OnboardingPointerPresenter::Block(const std::optional<Rect>& hole) {
    const auto* overlay = ui::RectOf(GetNode());
    for (const auto& blocker : settings_.inputBlockers) {
        if (blocker) blocker->GetNode().SetActive(hole.has_value() && overlay);
    }
    if (!hole || !overlay) return;
    const Vec2 half = overlay->Size() / 2.0f;
    // A hole partly outside is trimmed to the overlay: with half.x 400, a hole from 300 to 500
    // becomes 300 to 400 and the right piece gets no width.
    const float left = std::clamp(hole->x, -half.x, half.x);
    const float right = std::clamp(hole->x + hole->width, -half.x, half.x);
    const float bottom = std::clamp(hole->y, -half.y, half.y);
    const float top = std::clamp(hole->y + hole->height, -half.y, half.y);
    // The order must match inputBlockers. The side pieces take the full height and the other two
    // only the hole's width, so none overlap.
    const std::array<Rect, 4> pieces = {
        Rect{-half.x, -half.y, left + half.x, 2 * half.y},
        Rect{right, -half.y, half.x - right, 2 * half.y},
        Rect{left, -half.y, right - left, bottom + half.y},
        Rect{left, top, right - left, half.y - top},
    };
    for (size_t i = 0; i < pieces.size(); ++i) {
        ui::RectTransform* blocker = settings_.inputBlockers[i].Get();
        if (!blocker) continue;
        blocker->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        // With this pivot the position is the piece's lower left corner, and with both anchors at
        // one point the size delta is its whole size.
        blocker->SetPivot({0, 0});
        blocker->SetAnchoredPosition({pieces[i].x, pieces[i].y});
        blocker->SetSizeDelta({std::max(pieces[i].width, 0.0f), std::max(pieces[i].height, 0.0f)});
    }
}

}  // namespace px::onboarding
