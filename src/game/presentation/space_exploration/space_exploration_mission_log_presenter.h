#pragma once

#include <string>
#include <vector>

#include "common/reactive_assets/reactive_asset_reference.h"
#include "common/ui/text/text_view.h"
#include "common/views/reactive_asset_reference_component.h"
#include "core/tasks/task.h"
#include "core/text/culture.h"
#include "core/time/date_time.h"
#include "engine/render/color.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/ui/graphic.h"
#include "game/presentation/space_exploration/space_exploration_assets.h"

namespace px::presentation::explore {

// A UTC instant as the device's clock reads it, at the device's offset now, in the culture's short time pattern
// ("16:05" in the invariant one).
std::string ShortLocalTime(DateTimeOffset utc, TimeSpan deviceOffset,
                           const text::Culture& culture = text::Culture::Current());

// The log of the mission in flight: when it started, when it completed (shown only once it has), and dots that
// keep running while it flies.
class SpaceExplorationMissionLogPresenter final : public views::ReactiveAssetReferenceComponent<MissionPtr> {
public:
    static constexpr int TrailingDotsCount = 3;

    struct Settings {
        ModelSettings model;
        reactive_assets::AssetOf<std::shared_ptr<time_provider::ITimeProvider>> timeProvider;
        scene::Ref<ui_kit::TextView> missionStartedText;
        scene::Ref<ui_kit::TextView> missionCompletedText;
        scene::Ref<ui_kit::TextView> inProgressAnimationText;
        std::vector<scene::Ref<scene::Node>> inProgressObjects;
        std::vector<scene::Ref<ui::Graphic>> graphicsToColor;
        Color inProgressColor;
        Color completedColor;
        float delayBeforeResetDotsSeconds = 0.6f;
        float delayBetweenDotsSeconds = 0.4f;
    };
    explicit SpaceExplorationMissionLogPresenter(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

protected:
    void OnModelChanged(const MissionPtr& mission) override;

private:
    void UpdateView(const MissionPtr& mission);
    tasks::Task<> AnimateTrailingDots();

    Settings settings_;
};

}  // namespace px::presentation::explore
