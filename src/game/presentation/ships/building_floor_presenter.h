#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/tasks/cancellation.h"
#include "core/tasks/task.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/presentation/ships/build_animation_presenter.h"
#include "game/presentation/ships/sprite_sheet_animation.h"

namespace px::presentation::ships {

// One floor of a tower: a look chosen by id, whose sprite-sheet animations loop from 0 each time the look is
// set, and the block build of the floor.
class BuildingFloorPresenter final : public scene::Component {
public:
    using Animation = ShipAnimation;
    using SpriteSheetAnimation = ships::SpriteSheetAnimation;

    struct FloorConfig {
        std::string id;
        std::vector<SpriteSheetAnimation> spriteSheetAnimations;
    };

    struct Settings {
        scene::Ref<BuildAnimationPresenter> buildAnimation;
        std::vector<FloorConfig> floorConfigs;
    };

    explicit BuildingFloorPresenter(Settings settings) : settings_(std::move(settings)) {}

    // Shows the first look with this id and restarts its animations. Throws std::out_of_range when no look has it.
    void Set(std::string_view spriteId);
    tasks::Task<> PlayHideAnimation();
    tasks::Task<> PlayRevealAnimation();

    const FloorConfig* EnabledFloorConfig() const { return enabledFloorConfig_; }

protected:
    void OnDisabled() override;

private:
    void RunAnimations(std::vector<SpriteSheetAnimation>& animations);

    Settings settings_;
    const FloorConfig* enabledFloorConfig_ = nullptr;
    std::map<const Animation*, tasks::CancellationSource> cancellationTokenSources_;
};

}  // namespace px::presentation::ships
