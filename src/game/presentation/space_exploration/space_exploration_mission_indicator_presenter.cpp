/*
 * Paints one marker from its mission's state and turns a tap into a write to the page's shared
 * slot. OnModelChanged ties the slot and the mission's two state flags to UpdateView, which reads
 * all three afresh. The tap handler doesn't touch the view: the ring follows through the slot's
 * subscription, so a marker that loses the selection redraws too.
 */
#include "game/presentation/space_exploration/space_exploration_mission_indicator_presenter.h"

#include "core/rx/combine.h"
#include "game/presentation/ship_detail/ship_detail_views.h"

namespace px::presentation::explore {

Color SpaceExplorationMissionIndicatorPresenter::ColorFor(
    const px::space_exploration::ISpaceExplorationMissionController& mission) const {
    if (mission.IsInProgress().Value()) return settings_.inProgressColor;
    if (mission.IsCompleted().Value()) return settings_.completedColor;
    return settings_.defaultColor;
}

void SpaceExplorationMissionIndicatorPresenter::OnModelChanged(const MissionPtr& mission) {
    using ship_detail::AsSignal;
    // Takes the slot's place in the merge when none is set.
    rx::Observable<rx::Unit> selection = ship_detail::Never();
    if (const auto slot = settings_.selectedMission) {
        selection = rx::Observable<rx::Unit>([slot](rx::Observer<rx::Unit> observer) {
            return slot->Subscribe([observer = std::move(observer)](const MissionPtr&) { observer.OnNext({}); });
        });
    }
    ModelSubscriptions() += rx::Merge(selection, AsSignal(mission->IsCompleted()), AsSignal(mission->IsInProgress()))
                                .Subscribe([this, mission](const rx::Unit&) { UpdateView(mission); });
    if (ui::Button* button = settings_.selectMissionButton.Get(); button && settings_.selectedMission) {
        ModelSubscriptions() +=
            button->OnClick().Subscribe([slot = settings_.selectedMission, mission] { slot->SetValue(mission); });
    }
    // Draws once directly, so the first look doesn't depend on a source firing at subscription.
    UpdateView(mission);
}

void SpaceExplorationMissionIndicatorPresenter::UpdateView(const MissionPtr& mission) {
    const Color color = ColorFor(*mission);
    for (const scene::Ref<ui::Graphic>& graphic : settings_.graphicsToColor) {
        if (ui::Graphic* live = graphic.Get()) live->SetColor(color);
    }
    // Compared by pointer: another object for the same mission wouldn't count as selected.
    const bool selected = settings_.selectedMission && settings_.selectedMission->Value() == mission;
    ship_detail::SetActive(settings_.selectedObjects, selected);
}

}  // namespace px::presentation::explore
