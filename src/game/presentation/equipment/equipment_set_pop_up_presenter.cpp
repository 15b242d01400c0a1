/*
 * Runs the set pop-up from two shared selections, the set and the item within it. The arrow
 * buttons only write the selected set; the subscription to it then refills names, reward,
 * decorations and item views. The selected item decides whether the detail panel is slid in, by
 * moving the pivots of the panel and the item area. Subscriptions that belong to one set are kept
 * apart from those of the model, so they can be dropped at each change of set.
 */
#include "game/presentation/equipment/equipment_set_pop_up_presenter.h"

#include <algorithm>

#include "engine/animation/sequence.h"
#include "engine/animation/tween_runner.h"
#include "engine/app/engine.h"

namespace px::presentation::equipment {

void SetPresenter::SetActiveSet(const std::string& activeSetId) const {
    // Each decoration belongs to one set id, so its objects show for that set and hide for the
    // others.
    scene::SetActive(activeSetObjects, setId == activeSetId);
}

void EquipmentSetPopUpPresenter::OnComponentCreated() {
    // Hidden, the panel rests `slideOffset` above its place; the item area moves that far down to make room
    // while it shows.
    if (auto* detail = settings_.equipmentDetailTarget.Get()) {
        // A pivot is a fraction of the rectangle's size, so the offset is divided by the height.
        // With a pivot of 0.5, an offset of 200 and a height of 400, the hidden pivot is 0.0; an
        // item area 1000 high goes from 0.5 to 0.7. The lower bound of 1 keeps a height of zero
        // from dividing by zero. Both resting pivots must be read before anything moves them.
        visibleDetailPivotY_ = detail->Pivot().y;
        hiddenDetailPivotY_ = visibleDetailPivotY_ - settings_.slideOffset / std::max(1.0f, detail->Size().y);
    }
    if (auto* container = settings_.equipmentContainer.Get()) {
        normalContainerPivotY_ = container->Pivot().y;
        adjustedContainerPivotY_ = normalContainerPivotY_ + settings_.slideOffset / std::max(1.0f, container->Size().y);
    }
    SetPivots(hiddenDetailPivotY_, normalContainerPivotY_);
}

void EquipmentSetPopUpPresenter::OnModelChanged(
    const std::shared_ptr<px::equipment::IEquipmentItemLevelController>& levels) {
    // Set before subscribing to the selected set, because OnSelectedSetChanged looks up the items
    // through it.
    levels_ = levels;
    if (auto* next = settings_.nextSetButton.Get()) {
        ModelSubscriptions() += next->OnClick().Subscribe([this](rx::Unit) { OnChangeSetClicked(true); });
    }
    if (auto* previous = settings_.previousSetButton.Get()) {
        ModelSubscriptions() += previous->OnClick().Subscribe([this](rx::Unit) { OnChangeSetClicked(false); });
    }
    if (settings_.selectedSet) {
        ModelSubscriptions() += settings_.selectedSet->Subscribe(
            [this](const std::shared_ptr<const px::equipment::EquipmentSetConfig>& set) { OnSelectedSetChanged(set); });
    }
}

void EquipmentSetPopUpPresenter::OnModelChangedToNull() {
    // These are held outside ModelSubscriptions() and have to be cleared here by hand.
    setSubscriptions_.Clear();
    if (auto* reward = settings_.completionRewardPresenter.Get()) reward->Model().Set(nullptr);
    levels_ = nullptr;
}

std::vector<std::shared_ptr<const px::equipment::EquipmentSetConfig>> EquipmentSetPopUpPresenter::SetsInOrder() const {
    std::vector<std::shared_ptr<const px::equipment::EquipmentSetConfig>> sets;
    if (const SetsById all = settings_.setConfigCollection ? settings_.setConfigCollection->Value() : nullptr) {
        for (const auto& [id, set] : *all) sets.push_back(set);
    }
    // Ties keep the binding order.
    for (size_t i = 1; i < sets.size(); ++i) {
        // Insertion sort by sortIndex: 2, 0, 1 becomes 0, 2, 1 and then 0, 1, 2. The strict
        // comparison never swaps equal neighbours.
        for (size_t j = i; j > 0 && sets[j]->sortIndex < sets[j - 1]->sortIndex; --j) std::swap(sets[j], sets[j - 1]);
    }
    return sets;
}

void EquipmentSetPopUpPresenter::OnChangeSetClicked(bool isForward) {
    if (!settings_.selectedSet) return;
    const auto& selected = settings_.selectedSet->Value();
    const auto sets = SetsInOrder();
    if (!selected || sets.empty()) return;
    // The sort index doubles as the position in the sorted list, which relies on the sets being
    // numbered from 0 without gaps. With four sets, forward from 3 gives 4 and wraps to 0; back
    // from 0 gives -1 and wraps to 3.
    int n = selected->sortIndex + (isForward ? 1 : -1);
    const int count = static_cast<int>(sets.size());
    if (n < 0) {
        n = count - 1;
    } else if (n >= count) {
        n = 0;
    }
    settings_.selectedSet->SetValue(sets[static_cast<size_t>(n)]);
}

void EquipmentSetPopUpPresenter::OnSelectedSetChanged(
    const std::shared_ptr<const px::equipment::EquipmentSetConfig>& set) {
    // Dropped before the item selection is reset, so the old listener doesn't answer the null with
    // an animated slide-out; the panel is hidden at once instead.
    setSubscriptions_.Clear();
    if (settings_.selectedEquipment) settings_.selectedEquipment->SetValue(nullptr);
    SetDetailPresenterVisible(false, /*immediate=*/true);
    if (!set) return;
    for (const auto& view : settings_.setNameTexts) {
        if (ui_kit::TextView* live = view.Get()) live->Set(set->displayName);
    }
    if (auto* reward = settings_.completionRewardPresenter.Get()) reward->Model().Set(set);
    for (const SetPresenter& decoration : settings_.setPresenters) decoration.SetActiveSet(set->id);

    const std::vector<px::equipment::EquipmentPtr>* items =
        levels_ ? levels_->EquipmentBySetIds().Find(set->id) : nullptr;
    const size_t count = items ? items->size() : 0;
    // Goes over the views, not the items: spare views are hidden and given a null model, and items
    // beyond the last view aren't shown.
    for (size_t index = 0; index < settings_.equipmentPresenters.size(); ++index) {
        EquipmentViewBase* view = settings_.equipmentPresenters[index].Get();
        if (!view) continue;
        const bool used = index < count;
        view->GetNode().SetActive(used);
        view->Model().Set(used ? (*items)[index] : nullptr);
    }
    if (settings_.selectedEquipment) {
        // Subscribed last, after the reset above, so this listener deals only with selections
        // inside the new set.
        setSubscriptions_ += settings_.selectedEquipment->Subscribe(
            [this](const px::equipment::EquipmentPtr& item) { SetDetailPresenterVisible(item != nullptr, false); });
    }
}

void EquipmentSetPopUpPresenter::SetPivots(float detail, float container) {
    if (auto* target = settings_.equipmentDetailTarget.Get()) target->SetPivot({target->Pivot().x, detail});
    if (auto* area = settings_.equipmentContainer.Get()) area->SetPivot({area->Pivot().x, container});
}

void EquipmentSetPopUpPresenter::SetDetailPresenterVisible(bool visible, bool immediate) {
    // Choosing another item while the panel is open ends here, so the slide doesn't replay.
    if (visible == isDetailPresenterVisible_) return;
    isDetailPresenterVisible_ = visible;
    // Ends the previous slide before the pivots are written again, so that two slides don't
    // compete for them.
    animationSequence_.Complete();
    ui::RectTransform* target = settings_.equipmentDetailTarget.Get();
    ui::RectTransform* area = settings_.equipmentContainer.Get();
    scene::Node* panel = target ? &target->GetNode() : nullptr;
    if (immediate) {
        if (visible && panel) panel->SetActive(true);
        SetPivots(visible ? visibleDetailPivotY_ : hiddenDetailPivotY_,
                  visible ? adjustedContainerPivotY_ : normalContainerPivotY_);
        // Switched off only after the pivots are back, just as showing switches the panel on
        // before moving it.
        if (!visible && panel) panel->SetActive(false);
        return;
    }
    // Past this point panel is set too, since it comes from target.
    if (!target || !area) return;
    // The closures keep only the rectangle, and the tween is given that rectangle's lifetime. Just
    // y is animated; x is read afresh at each step.
    auto pivotTween = [this](ui::RectTransform* rect, float to, animation::Ease ease) {
        return animation::TweenSettings<float>{
            .get = [rect] { return rect->Pivot().y; },
            .set = [rect](float y) { rect->SetPivot({rect->Pivot().x, y}); },
            .to = to,
            .duration = settings_.animationDuration,
            .ease = ease,
            .lifetime = rect->Lifetime(),
        };
    };
    animation::Sequence sequence;
    if (visible) {
        panel->SetActive(true);
        SetPivots(hiddenDetailPivotY_, normalContainerPivotY_);
        sequence.Append(pivotTween(target, visibleDetailPivotY_, settings_.slideInEasing));
        sequence.Join(pivotTween(area, adjustedContainerPivotY_, settings_.slideInEasing));
    } else {
        sequence.Append(pivotTween(target, hiddenDetailPivotY_, settings_.slideOutEasing));
        sequence.Join(pivotTween(area, normalContainerPivotY_, settings_.slideOutEasing));
        // The panel stays active until it has slid out. The callback holds a Ref instead of the
        // raw pointer, because the node may be gone by the time it runs.
        sequence.AppendCallback([panel = scene::Ref<scene::Node>(panel)] {
            if (scene::Node* live = panel.Get()) live->SetActive(false);
        });
    }
    // Kept so that the next change of visibility can complete this slide.
    animationSequence_ = GetEngine().Tweens().Play(std::move(sequence));
}

}  // namespace px::presentation::equipment
