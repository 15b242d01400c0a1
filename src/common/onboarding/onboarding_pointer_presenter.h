#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <stack>
#include <string>
#include <vector>

#include "common/cameras/camera_reactive_asset.h"
#include "common/onboarding/onboarding_pointer_controller.h"
#include "common/reactive_assets/typed_reactive_assets.h"
#include "common/ui/text/text_view.h"
#include "core/rx/subscription.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/ui/rect_transform.h"

namespace px::onboarding {

// Draws the tutorial's arrows with a fixed set of views on an overlay node that fills its canvas. Each arrow sits
// beside its anchor in the arrow's direction, follows it every frame, stays inside the overlay and turns to point
// at it. An anchor is a UI node (pointed at from its rectangle's edge) or a world node (pointed at its position,
// as the camera shows it). An anchor that is empty, or whose node is inactive, counts as absent: the arrow hides.
//
// While an arrow with blockOtherInput shows, four blockers cover the overlay around its anchor's rectangle, so a
// tap reaches only what the arrow points at.
class OnboardingPointerPresenter final : public scene::Component {
public:
    // One arrow view: its rectangle, placed in the overlay, and the arrow inside it, which it turns.
    struct Pointer {
        scene::Ref<ui::RectTransform> viewRect;
        scene::Ref<ui::RectTransform> pointerRect;
        scene::Ref<ui_kit::TextView> text;
    };

    struct Settings {
        std::shared_ptr<OnboardingPointerControllerReactiveAsset> controller;
        std::shared_ptr<cameras::CameraReactiveAsset> activeCamera;
        // The scene anchors by id, as the pointers name them.
        std::map<std::string, std::shared_ptr<reactive_assets::SceneNodeReactiveAsset>, std::less<>> anchors;
        std::vector<Pointer> pointers;
        // Left, right, below and above the hole; children of the overlay node, anchored at its centre.
        std::array<scene::Ref<ui::RectTransform>, 4> inputBlockers;
    };

    explicit OnboardingPointerPresenter(Settings settings) : settings_(std::move(settings)) {}

    // The view in use for the anchor, whether shown or not; null when the anchor has no arrow.
    const Pointer* ViewOf(const std::string& anchor) const;
    bool BlocksInput() const { return blocking_; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void LateUpdate() override;

private:
    struct InUse {
        Pointer view;
        std::shared_ptr<const OnboardingPointer> pointer;
    };

    void Follow(const std::shared_ptr<OnboardingPointerController>& controller);
    void Added(const std::string& anchor, std::shared_ptr<const OnboardingPointer> pointer);
    void Removed(const std::string& anchor);
    void RemoveAll();
    // The anchor's node while it is present.
    scene::Node* AnchorNode(const std::string& anchor) const;
    // The anchor's rectangle in the overlay's units (origin at its centre): a point for a world node.
    std::optional<Rect> AnchorRect(const scene::Node& anchor) const;
    void Place(const InUse& entry, const Rect& anchor);
    void UpdateViews();
    void Block(const std::optional<Rect>& hole);

    Settings settings_;
    std::stack<Pointer> pointerViewPool_;
    std::map<std::string, InUse, std::less<>> pointerViews_;
    rx::SubscriptionBag subscriptions_;
    rx::SubscriptionBag controllerSubscriptions_;
    bool blocking_ = false;
};

}  // namespace px::onboarding
