#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "common/overlay_text/overlay_text_controller.h"
#include "common/reactive_assets/reactive_asset_reference.h"
#include "common/scene_management/scene_loader.h"
#include "common/views/reactive_asset_reference_component.h"
#include "core/tasks/task.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "game/presentation/space_exploration/space_exploration_assets.h"

namespace px::presentation::explore {

// The pop-up that offers to skip the timer of the selected mission. One action at a time: while a skip is handled
// the pop-up takes no clicks, and it closes once. A skip of a mission that is not flying is refused with a message.
class SpaceExplorationMissionSkipTimerAdPlacementPopUpPresenter final
    : public views::ReactiveAssetReferenceComponent<ChainPtr> {
public:
    static constexpr std::string_view MissionNotInProgressOverlayText = "Mission is not in progress.";

    // What skipping a flying mission does; the pop-up takes clicks again when the task ends.
    using SkipHandler = std::function<tasks::Task<>(MissionPtr)>;

    struct Settings {
        ModelSettings model;
        reactive_assets::AssetOf<std::shared_ptr<overlay_text::IOverlayTextController>> overlayTextController;
        reactive_assets::AssetOf<std::shared_ptr<scene_management::ISceneLoader>> popUpLoader;
        reactive_assets::AssetOf<MissionPtr> selectedMission;
        scene::Ref<ui::Button> skipTimerButton;
        std::vector<scene::Ref<ui::Button>> closeButtons;
        // None: a flying mission's skip ends at once, changing nothing.
        SkipHandler skip;
    };
    explicit SpaceExplorationMissionSkipTimerAdPlacementPopUpPresenter(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

    void Close();
    bool IsInteractable() const { return isInteractable_; }

protected:
    void OnModelChanged(const ChainPtr& chain) override;

private:
    tasks::Task<> OnSkipClicked();

    Settings settings_;
    bool isInteractable_ = true;
};

}  // namespace px::presentation::explore
