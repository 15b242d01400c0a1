#pragma once

#include <map>
#include <memory>
#include <stack>
#include <string>
#include <vector>

#include "common/onboarding/onboarding_highlight_ui_button_controller.h"
#include "common/reactive_assets/typed_reactive_assets.h"
#include "common/ui/animations/active_handler.h"
#include "common/views/reactive_asset_reference_component.h"
#include "core/rx/subscription.h"
#include "engine/scene/ref.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/ui_system.h"

namespace px::onboarding {

// One pulsing highlight over a button: its fill, outline and shine take the configured colours, and it grows from
// the start scale to full size while it fades, then rests, over and over. With a dark background it raises its
// button above the shade by giving the button's node a canvas of its own (or raising the one it has), and puts
// everything back when it is cleared.
class OnboardingHighlightUIButtonEntryPresenter final
    : public views::ReactiveAssetReferenceComponent<std::shared_ptr<const OnboardingHighlightUIButtonConfig>> {
public:
    static constexpr int SortingOrderWithBackground = 30001;

    struct Settings {
        ModelSettings model;
        ui::UiSystem* ui = nullptr;
        scene::Ref<ui::CanvasGroup> canvasGroup;
        scene::Ref<ui::Image> fillGraphic;
        scene::Ref<ui::Image> outlineGraphic;
        scene::Ref<ui::Image> shineGraphic;
    };

    explicit OnboardingHighlightUIButtonEntryPresenter(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

    // The highlighted button's node, or none; raises it when the configuration asks for the dark background.
    void SetButton(scene::Node* button);

protected:
    void OnModelChanged(const std::shared_ptr<const OnboardingHighlightUIButtonConfig>& config) override;
    void OnModelChangedToNull() override;
    void Update() override;

private:
    void Lower();

    Settings settings_;
    std::shared_ptr<const OnboardingHighlightUIButtonAnimationConfig> look_;
    float elapsed_ = 0;
    scene::Ref<ui::Canvas> modifiedCanvas_;
    int originalSortingOrder_ = 0;
    bool destroyCanvasAfterHighlight_ = false;
};

// Lays pooled highlight views over the buttons of the controller's highlights, every frame, by their scene anchors;
// shows the input blocker while a highlight asks for it and the dark background while one asks for that. A click
// the blocker catches goes to the highlighted button under it. Nothing in the game installs a controller.
class OnboardingHighlightUIButtonCollectionPresenter final
    : public views::ReactiveAssetReferenceComponent<std::shared_ptr<IOnboardingHighlightUIButtonController>> {
public:
    struct Settings {
        ModelSettings model;
        std::map<std::string, std::shared_ptr<reactive_assets::SceneNodeReactiveAsset>, std::less<>> anchors;
        scene::Ref<ui_kit::ActiveHandler> inputBlocker;
        scene::Ref<ui_kit::ActiveHandler> background;
        std::vector<scene::Ref<OnboardingHighlightUIButtonEntryPresenter>> buttonHighlights;
    };

    explicit OnboardingHighlightUIButtonCollectionPresenter(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

    // The view in use for the anchor; null when it has none.
    OnboardingHighlightUIButtonEntryPresenter* EntryOf(const std::string& anchor) const;
    // A click caught by the input blocker, at a window pixel.
    void OnBlockedClick(Vec2 pixel);

protected:
    void OnComponentCreated() override;
    void OnModelChanged(const std::shared_ptr<IOnboardingHighlightUIButtonController>& controller) override;
    void OnModelChangedToNull() override;
    void LateUpdate() override;

private:
    struct InUse {
        scene::Ref<OnboardingHighlightUIButtonEntryPresenter> entry;
        std::shared_ptr<const OnboardingHighlightUIButton> highlight;
        rx::SubscriptionBag subscriptions;
    };

    void Added(const std::shared_ptr<const OnboardingHighlightUIButton>& highlight);
    // A highlight that never got a view is let go without a word.
    void Removed(const std::string& anchor);
    void AnchorChanged(const std::string& anchor, scene::Node* node);
    scene::Node* AnchorNode(const std::string& anchor) const;
    void UpdateOverlays();

    Settings settings_;
    std::stack<scene::Ref<OnboardingHighlightUIButtonEntryPresenter>> buttonHighlightPool_;
    std::map<std::string, InUse, std::less<>> activeHighlights_;
};

// The input blocker's side of the collection: passes the clicks it catches on.
class OnboardingHighlightInputBlocker final : public scene::Component, public ui::PointerHandler {
public:
    struct Settings {
        scene::Ref<OnboardingHighlightUIButtonCollectionPresenter> collection;
    };
    explicit OnboardingHighlightInputBlocker(Settings settings) : settings_(std::move(settings)) {}
    void OnPointerClick(const ui::PointerEvent& event) override {
        if (auto* collection = settings_.collection.Get()) collection->OnBlockedClick(event.position);
    }

private:
    Settings settings_;
};

}  // namespace px::onboarding
