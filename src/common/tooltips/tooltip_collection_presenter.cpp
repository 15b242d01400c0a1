/*
 * Lends views from a pool to the tooltips in the controller's map. An added entry takes the view
 * at the back of the pool, and a removed one gives it back through Release. In between,
 * activePresenters_ remembers which view a tooltip holds; losing the model empties that list.
 */
#include "common/tooltips/tooltip_collection_presenter.h"

#include <algorithm>

#include "core/log/log.h"
#include "engine/scene/node.h"

namespace px::tooltips {

// Release does the initial hiding as well as filling the pool, which has to happen before the
// first Show.
void TooltipCollectionPresenter::OnComponentCreated() {
    for (const auto& view : settings_.tooltipPresenters) {
        if (view) Release(view);
    }
}

void TooltipCollectionPresenter::OnModelChanged(const std::shared_ptr<ITooltipController>& controller) {
    const ActiveTooltipMap& active = controller->ActiveTooltips();
    for (const auto& [anchor, tooltip] : active) Show(tooltip);
    ModelSubscriptions() += active.ObserveAdd().Subscribe(
        [this](const rx::DictionaryAdd<SceneAnchor, std::shared_ptr<Tooltip>>& added) { Show(added.value); });
    ModelSubscriptions() += active.ObserveRemove().Subscribe(
        [this](const rx::DictionaryRemove<SceneAnchor, std::shared_ptr<Tooltip>>& removed) { Hide(removed.value); });
}

void TooltipCollectionPresenter::OnModelChangedToNull() {
    // The list is emptied before any view is touched, so code that runs while a model is cleared
    // meets no half-released entries.
    auto active = std::move(activePresenters_);
    activePresenters_.clear();
    for (auto& [tooltip, view] : active) Release(view);
}

// Views destroyed while pooled are dropped only at the back, the end that views are taken from. A
// tooltip turned away here is not retried when a view comes free.
void TooltipCollectionPresenter::Show(const std::shared_ptr<Tooltip>& tooltip) {
    while (!tooltipPresenterPool_.empty() && !tooltipPresenterPool_.back()) tooltipPresenterPool_.pop_back();
    if (tooltipPresenterPool_.empty()) {
        log::Warning("No tooltip view left for \"{}\"; it is not shown", tooltip->Text());
        return;
    }
    scene::Ref<TooltipPresenter> view = std::move(tooltipPresenterPool_.back());
    tooltipPresenterPool_.pop_back();
    view->GetNode().SetActive(true);
    view->Model().Set(tooltip);
    activePresenters_.emplace_back(tooltip, view);
}

void TooltipCollectionPresenter::Hide(const std::shared_ptr<Tooltip>& tooltip) {
    auto found = std::ranges::find(activePresenters_, tooltip, [](const auto& entry) { return entry.first; });
    // A tooltip that got no view has no entry.
    if (found == activePresenters_.end()) return;
    // Copied out first, because erase invalidates the iterator.
    scene::Ref<TooltipPresenter> view = found->second;
    activePresenters_.erase(found);
    Release(view);
}

void TooltipCollectionPresenter::Release(scene::Ref<TooltipPresenter> view) {
    // A destroyed view does not return to the pool, which leaves one fewer to lend.
    if (!view) return;
    view->Model().Set(nullptr);
    view->GetNode().SetActive(false);
    tooltipPresenterPool_.push_back(std::move(view));
}

}  // namespace px::tooltips
