#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/tasks/task.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/world/sprite_renderer.h"
#include "game/presentation/ships/building_floor_presenter.h"

namespace px::presentation::ships {

// Floors stacked one above the other under a roof: each unlock shows the next floor with a chosen look, built
// block by block when asked. It hides its floors when created; nothing in the game unlocks floors yet.
class BuildingTowerPresenter final : public scene::Component {
public:
    struct Settings {
        // In unlock order.
        std::vector<scene::Ref<BuildingFloorPresenter>> floorPresenters;
        scene::Ref<world::SpriteRenderer> roofTransform;
        // Shown while the first floor is being built.
        scene::Ref<scene::Node> silhouetteSprite;
        float heightPerFloor = 1;
    };

    explicit BuildingTowerPresenter(Settings settings) : settings_(std::move(settings)) {}

    int Index() const { return index_; }
    void SetIndex(int index) { index_ = index; }
    int UnlockedFloorCount() const { return unlockedFloorCount_; }

    // Counts the floors from 0 again and hides the roof; the floors stay as they are.
    void SetActive();
    void SetRoofSprite(std::string sprite);
    // Shows the next floor in this look, built when asked. Fails with std::out_of_range past the last floor, or
    // for a look the floor does not have. Start it in the tower's own routines (StartRoutine), so that it ends
    // with the tower.
    tasks::Task<> OnFloorUnlocked(std::string floorSpriteId, bool playBuildAnimation);

protected:
    void OnCreated() override;

private:
    Settings settings_;
    std::map<int, scene::Ref<BuildingFloorPresenter>> floors_;
    int unlockedFloorCount_ = 0;
    int index_ = 0;
};

}  // namespace px::presentation::ships
