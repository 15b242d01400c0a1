/*
 * Draws the controller's highlights with a fixed set of views. The collection takes a view from
 * its pool when a highlight is added, follows the anchor's node as it comes and goes, and gives
 * the view back on removal. Setting a view's model starts its pulse and clearing it puts the
 * button's canvas back, so a view is cleared before it is hidden or pooled. LateUpdate fits the
 * views to their buttons, and the overlays are worked out again after each change.
 */
#include "common/onboarding/onboarding_highlight_ui_button_presenters.h"

#include <cmath>

#include "core/log/log.h"
#include "engine/app/frame_time.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

namespace px::onboarding {

void OnboardingHighlightUIButtonEntryPresenter::OnModelChanged(
    const std::shared_ptr<const OnboardingHighlightUIButtonConfig>& config) {
    look_ = config->animationConfig;
    if (!look_) return;
    if (auto* fill = settings_.fillGraphic.Get()) fill->SetColor(look_->fillColor);
    if (auto* outline = settings_.outlineGraphic.Get()) outline->SetColor(look_->outlineColor);
    if (auto* shine = settings_.shineGraphic.Get()) shine->SetColor(look_->shineColor);
    elapsed_ = 0;
    // Applies the start scale and full alpha now, so a reused view does not show where its last
    // pulse stopped.
    Update();
}

void OnboardingHighlightUIButtonEntryPresenter::OnModelChangedToNull() {
    look_ = nullptr;
    Lower();
}

// In each cycle the highlight grows to full size (out quad) while it fades (in quad), then rests.
void OnboardingHighlightUIButtonEntryPresenter::Update() {
    auto* group = settings_.canvasGroup.Get();
    if (!look_ || !group) return;
    // The floor keeps the division by `grow` and the fmod by `cycle` defined when the configured
    // duration is zero or negative.
    const float grow = std::max(look_->scaleUpDurationSeconds, 1e-3f);
    const float cycle = grow + std::max(look_->timeInBetweenCyclesSeconds, 0.0f);
    const float at = std::fmod(elapsed_, cycle);
    elapsed_ += Time().delta;
    // With the default timings a cycle lasts 1.3 s. At 0.5 s t is 0.5, the scale 0.6 + 0.4 * 0.75
    // = 0.9 and the alpha 0.75; from 1 s on t stays 1, so the highlight rests at full size and
    // invisible.
    const float t = std::min(at / grow, 1.0f);
    const float outQuad = 1 - (1 - t) * (1 - t);
    const float scale = look_->startScale + (1 - look_->startScale) * outQuad;
    group->GetNode().SetLocalScale({scale, scale});
    group->SetAlpha(1 - t * t);
}

void OnboardingHighlightUIButtonEntryPresenter::SetButton(scene::Node* button) {
    if (!button || !look_ || !look_->hasDarkBackgroundOverlay || !settings_.ui) return;
    ui::Canvas* canvas = button->Get<ui::Canvas>();
    if (!canvas) {
        canvas = &button->Add<ui::Canvas>({.system = *settings_.ui});
        destroyCanvasAfterHighlight_ = true;
    } else if (!modifiedCanvas_) {
        // The button came with this canvas, so Lower must keep it. When a canvas is already held
        // the flag stays as it is, since the one found may have been added by an earlier call.
        destroyCanvasAfterHighlight_ = false;
    }
    // Saved once per canvas: a repeated call for the same button would otherwise record the raised
    // order as the original.
    if (modifiedCanvas_.Get() != canvas) originalSortingOrder_ = canvas->SortingOrder();
    modifiedCanvas_ = scene::Ref(*canvas);
    canvas->SetSortingOrder(SortingOrderWithBackground);
}

void OnboardingHighlightUIButtonEntryPresenter::Lower() {
    if (auto* canvas = modifiedCanvas_.Get()) {
        canvas->SetSortingOrder(originalSortingOrder_);
        if (destroyCanvasAfterHighlight_) canvas->Destroy();
    }
    // Forgetting the canvas makes a second Lower harmless, and a button raised later starts from a
    // clean state.
    modifiedCanvas_ = {};
    destroyCanvasAfterHighlight_ = false;
}

OnboardingHighlightUIButtonEntryPresenter* OnboardingHighlightUIButtonCollectionPresenter::EntryOf(
    const std::string& anchor) const {
    const auto found = activeHighlights_.find(anchor);
    return found == activeHighlights_.end() ? nullptr : found->second.entry.Get();
}

void OnboardingHighlightUIButtonCollectionPresenter::OnComponentCreated() {
    if (auto* blocker = settings_.inputBlocker.Get()) blocker->SetActive(false);
    if (auto* background = settings_.background.Get()) background->SetActive(false);
    for (const auto& entry : settings_.buttonHighlights) {
        if (!entry) continue;
        entry->GetNode().SetActive(false);
        // The pool has to be filled before the first highlight arrives, as Added drops one that
        // finds it empty. Being a stack, it hands out the last listed view first.
        buttonHighlightPool_.push(entry);
    }
}

void OnboardingHighlightUIButtonCollectionPresenter::OnModelChanged(
    const std::shared_ptr<IOnboardingHighlightUIButtonController>& controller) {
    const ActiveHighlights& highlights = controller->Highlights();
    ModelSubscriptions() += highlights.ObserveAdd().Subscribe([this](const auto& added) { Added(added.value); });
    ModelSubscriptions() += highlights.ObserveRemove().Subscribe([this](const auto& removed) { Removed(removed.key); });
    // Highlights added before the subscription are picked up here.
    for (const auto& [anchor, highlight] : highlights) Added(highlight);
}

// Removed erases from the map, so each pass takes the first entry anew instead of keeping an
// iterator.
void OnboardingHighlightUIButtonCollectionPresenter::OnModelChangedToNull() {
    while (!activeHighlights_.empty()) Removed(activeHighlights_.begin()->first);
}

void OnboardingHighlightUIButtonCollectionPresenter::Added(
    const std::shared_ptr<const OnboardingHighlightUIButton>& highlight) {
    if (buttonHighlightPool_.empty()) {
        log::Warning("No more button highlights available! Consider increasing the pool size.");
        // No entry is made, so this highlight asks for no overlay and its later removal finds
        // nothing to undo.
        return;
    }
    const auto entry = buttonHighlightPool_.top();
    buttonHighlightPool_.pop();
    const std::string anchor = highlight->sceneAnchor;
    InUse& used = activeHighlights_[anchor];
    // The view and the record are stored before subscribing, because AnchorChanged needs both and
    // may be called from inside Subscribe.
    used.entry = entry;
    used.highlight = highlight;
    const auto asset = settings_.anchors.find(anchor);
    if (asset != settings_.anchors.end() && asset->second) {
        used.subscriptions += asset->second->Subscribe(
            [this, anchor](const scene::Ref<scene::Node>& node) { AnchorChanged(anchor, node.Get()); });
    } else {
        AnchorChanged(anchor, nullptr);
    }
    UpdateOverlays();
}

void OnboardingHighlightUIButtonCollectionPresenter::AnchorChanged(const std::string& anchor, scene::Node* node) {
    const auto found = activeHighlights_.find(anchor);
    if (found == activeHighlights_.end()) return;
    OnboardingHighlightUIButtonEntryPresenter* entry = found->second.entry.Get();
    if (!entry) return;
    if (!node) {
        // Clearing the model also lowers the button, if its canvas still exists.
        entry->Model().Set(nullptr);
        entry->GetNode().SetActive(false);
    } else {
        entry->GetNode().SetActive(true);
        // The pointer shares ownership of the whole record but points at the config inside it, so
        // the record lives as long as the view's model holds it.
        entry->Model().Set(std::shared_ptr<const OnboardingHighlightUIButtonConfig>(found->second.highlight,
                                                                                    &found->second.highlight->config));
        // Must follow the model: SetButton does nothing until OnModelChanged has stored a look
        // that asks for the dark background.
        entry->SetButton(node);
    }
    UpdateOverlays();
}

void OnboardingHighlightUIButtonCollectionPresenter::Removed(const std::string& anchor) {
    const auto found = activeHighlights_.find(anchor);
    if (found == activeHighlights_.end()) return;
    const auto entry = found->second.entry;
    // Called from OnModelChangedToNull, `anchor` is the key inside this very entry, so it must not
    // be read after the erase. The view was copied out above for the same reason.
    activeHighlights_.erase(found);
    if (auto* live = entry.Get()) {
        live->Model().Set(nullptr);
        live->GetNode().SetActive(false);
        buttonHighlightPool_.push(entry);
    }
    UpdateOverlays();
}

scene::Node* OnboardingHighlightUIButtonCollectionPresenter::AnchorNode(const std::string& anchor) const {
    const auto asset = settings_.anchors.find(anchor);
    if (asset == settings_.anchors.end() || !asset->second) return nullptr;
    return asset->second->Value().Get();
}

void OnboardingHighlightUIButtonCollectionPresenter::LateUpdate() {
    for (const auto& [anchor, used] : activeHighlights_) {
        auto* entry = used.entry.Get();
        scene::Node* node = AnchorNode(anchor);
        if (!entry || !node || !entry->GetNode().ActiveInHierarchy()) continue;
        auto* rect = ui::RectOf(*node);
        auto* own = ui::RectOf(entry->GetNode());
        if (!rect || !own) continue;
        const std::optional<Rect> pixels = rect->PixelRect();
        if (!pixels) continue;
        // The button's corners in the view's own space, whose origin is the view's centre.
        own->SetPivot({0.5f, 0.5f});
        const auto a = own->PixelToLocal({pixels->x, pixels->y});
        const auto b = own->PixelToLocal({pixels->x + pixels->width, pixels->y + pixels->height});
        if (!a || !b) continue;
        // The midpoint, measured from the view's centre, is the distance still to move. Corners at
        // (-50, -20) and (70, 40) move the view by (10, 10) and size it 120 by 60; abs keeps the
        // size positive whichever way the axes run.
        own->SetAnchoredPosition(own->AnchoredPosition() + (*a + *b) / 2.0f);
        own->SetSizeDelta(glm::abs(*b - *a));
    }
}

// Recomputed from every entry in use rather than switched per highlight, so removing one of two
// that block input leaves the blocker on. An entry without an animation config asks for neither
// overlay.
void OnboardingHighlightUIButtonCollectionPresenter::UpdateOverlays() {
    bool block = false;
    bool shade = false;
    for (const auto& [anchor, used] : activeHighlights_) {
        const auto& look = used.highlight ? used.highlight->config.animationConfig : nullptr;
        if (!look) continue;
        block = block || look->blockOtherInput;
        shade = shade || look->hasDarkBackgroundOverlay;
    }
    if (auto* blocker = settings_.inputBlocker.Get()) blocker->SetActive(block);
    if (auto* background = settings_.background.Get()) background->SetActive(shade);
}

// Tries the highlights in the order of their anchor ids and clicks at most one button. A node
// under the pixel that yields no button lets the search go on.
void OnboardingHighlightUIButtonCollectionPresenter::OnBlockedClick(Vec2 pixel) {
    for (const auto& [anchor, used] : activeHighlights_) {
        scene::Node* node = AnchorNode(anchor);
        const auto* rect = node ? ui::RectOf(*node) : nullptr;
        const std::optional<Rect> pixels = rect ? rect->PixelRect() : std::nullopt;
        if (!pixels || !pixels->Contains(pixel)) continue;
        if (auto* button = node->GetInChildren<ui::Button>()) {
            button->Click();
            return;
        }
    }
}

}  // namespace px::onboarding
