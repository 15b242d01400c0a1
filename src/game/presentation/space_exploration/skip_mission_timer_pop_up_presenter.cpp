/*
 * Connects the pop-up's buttons to closing it and to skipping the selected mission's timer. Both
 * actions share isInteractable_: whichever starts first lowers the flag, and the other returns
 * early while it is down. A skip raises it again when it finishes, a close leaves it down.
 */
#include "game/presentation/space_exploration/skip_mission_timer_pop_up_presenter.h"

#include <string>

#include "common/scene_management/scene_management_extensions.h"

namespace px::presentation::explore {

void SpaceExplorationMissionSkipTimerAdPlacementPopUpPresenter::OnModelChanged(const ChainPtr&) {
    // Only a new model lets a pop-up that was closed take clicks again.
    isInteractable_ = true;
    for (const scene::Ref<ui::Button>& close : settings_.closeButtons) {
        if (ui::Button* button = close.Get()) {
            ModelSubscriptions() +=
                scene_management::SubscribeWhereSceneIsInteractable(button->OnClick(), *this, [this] { Close(); });
        }
    }
    if (ui::Button* skip = settings_.skipTimerButton.Get()) {
        ModelSubscriptions() += scene_management::SubscribeWhereSceneIsInteractable(
            skip->OnClick(), *this,
            std::function<tasks::Task<>(const rx::Unit&)>([this](const rx::Unit&) { return OnSkipClicked(); }), true);
    }
}

void SpaceExplorationMissionSkipTimerAdPlacementPopUpPresenter::Close() {
    if (!isInteractable_) return;
    // Lowered before unloading, so a second click on any close button cannot unload twice.
    isInteractable_ = false;
    if (settings_.popUpLoader.HasValue()) {
        if (const auto loader = settings_.popUpLoader.Value()) loader->Unload();
    }
}

tasks::Task<> SpaceExplorationMissionSkipTimerAdPlacementPopUpPresenter::OnSkipClicked() {
    if (!isInteractable_) co_return;
    // Has to happen before the co_await below, since further clicks can arrive while the skip is
    // suspended.
    isInteractable_ = false;
    // Read at the click, so the mission selected at that moment counts, not the one selected when
    // the buttons were connected.
    const MissionPtr mission = settings_.selectedMission.HasValue() ? settings_.selectedMission.Value() : nullptr;
    if (!mission || !mission->IsInProgress().Value()) {
        if (settings_.overlayTextController.HasValue()) {
            if (const auto overlay = settings_.overlayTextController.Value()) {
                overlay->Add(std::string(MissionNotInProgressOverlayText));
            }
        }
        // A refusal keeps the pop-up open, so it must accept clicks again.
        isInteractable_ = true;
        co_return;
    }
    if (settings_.skip) co_await settings_.skip(mission);
    isInteractable_ = true;
}

}  // namespace px::presentation::explore
