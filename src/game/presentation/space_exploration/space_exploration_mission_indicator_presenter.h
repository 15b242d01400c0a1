#pragma once

#include <memory>
#include <vector>

#include "common/views/reactive_asset_reference_component.h"
#include "engine/render/color.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "game/presentation/space_exploration/space_exploration_assets.h"

namespace px::presentation::explore {

// One mission's marker on the star map, coloured by its state (in flight first, then completed, else not yet
// flown). A tap selects its mission in the page's selected-mission slot; the ring shows while it is selected.
class SpaceExplorationMissionIndicatorPresenter final : public views::ReactiveAssetReferenceComponent<MissionPtr> {
public:
    struct Settings {
        ModelSettings model;
        std::shared_ptr<px::space_exploration::SpaceExplorationMissionControllerReactiveAsset> selectedMission;
        scene::Ref<ui::Button> selectMissionButton;
        std::vector<scene::Ref<ui::Graphic>> graphicsToColor;
        std::vector<scene::Ref<scene::Node>> selectedObjects;
        Color defaultColor;
        Color inProgressColor;
        Color completedColor;
    };
    explicit SpaceExplorationMissionIndicatorPresenter(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

    // The colour for a mission's state.
    Color ColorFor(const px::space_exploration::ISpaceExplorationMissionController& mission) const;

protected:
    void OnModelChanged(const MissionPtr& mission) override;

private:
    void UpdateView(const MissionPtr& mission);

    Settings settings_;
};

}  // namespace px::presentation::explore
