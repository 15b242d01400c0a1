/*
 * Shows a mission's start and completion in local time and runs an animation of trailing dots.
 * OnModelChanged restarts the dots and subscribes UpdateView to the two state flags; the
 * timestamps are read during that redraw and not watched themselves. The dots run in their own
 * routine, while UpdateView switches the in-progress objects.
 */
#include "game/presentation/space_exploration/space_exploration_mission_log_presenter.h"

#include "core/rx/combine.h"
#include "core/tasks/scheduler.h"
#include "core/text/time_of_day_format.h"
#include "game/presentation/ship_detail/ship_detail_views.h"

namespace px::presentation::explore {

// The offset is added before hour and minute are taken: 23:30 UTC at +2 hours gives 01:30, with no
// sign of the new day.
std::string ShortLocalTime(DateTimeOffset utc, TimeSpan deviceOffset, const text::Culture& culture) {
    const DateTime local = utc.UtcDateTime() + deviceOffset;
    return text::FormatShortTime(local.Hour(), local.Minute(), culture);
}

void SpaceExplorationMissionLogPresenter::OnModelChanged(const MissionPtr& mission) {
    // The dot routine has no end of its own; without this stop, a second model would leave two
    // routines writing one text.
    StopRoutines();
    StartRoutine(&SpaceExplorationMissionLogPresenter::AnimateTrailingDots, this).Forget();
    ModelSubscriptions() +=
        rx::Merge(ship_detail::AsSignal(mission->IsInProgress()), ship_detail::AsSignal(mission->IsCompleted()))
            .Subscribe([this, mission](const rx::Unit&) { UpdateView(mission); });
}

void SpaceExplorationMissionLogPresenter::UpdateView(const MissionPtr& mission) {
    const bool flying = mission->IsInProgress().Value();
    ship_detail::SetActive(settings_.inProgressObjects, flying);
    for (const scene::Ref<ui::Graphic>& graphic : settings_.graphicsToColor) {
        if (ui::Graphic* live = graphic.Get())
            live->SetColor(flying ? settings_.inProgressColor : settings_.completedColor);
    }
    const auto time = settings_.timeProvider.HasValue() ? settings_.timeProvider.Value() : nullptr;
    // Without a time provider the times read as UTC.
    const TimeSpan offset = time ? time->GetNow().Offset() : TimeSpan();
    if (ui_kit::TextView* started = settings_.missionStartedText.Get()) {
        started->Set(ShortLocalTime(mission->StartTimestampUtc().Value(), offset));
    }
    if (ui_kit::TextView* completed = settings_.missionCompletedText.Get()) {
        completed->Set(ShortLocalTime(mission->CompletionTimestampUtc().Value(), offset));
        completed->GetNode().SetActive(mission->IsCompleted().Value());
    }
}

tasks::Task<> SpaceExplorationMissionLogPresenter::AnimateTrailingDots() {
    while (true) {
        // Runs from 0 to 3 dots inclusive. At the default delays a round takes three waits of 0.4
        // s and one of 0.6 s, 1.8 s in all.
        for (int dots = 0; dots <= TrailingDotsCount; ++dots) {
            if (ui_kit::TextView* text = settings_.inProgressAnimationText.Get()) text->Set(std::string(dots, '.'));
            co_await tasks::Delay(dots == TrailingDotsCount ? settings_.delayBeforeResetDotsSeconds
                                                            : settings_.delayBetweenDotsSeconds);
        }
    }
}

}  // namespace px::presentation::explore
