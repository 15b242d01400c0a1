/*
 * Registers the test scenes for the ship detail pop-up and the mothership's build panel. Loading
 * one creates a new sample fleet, hands it to a holder on the scene's root, and builds the UI
 * under that root from the fleet's assets. Changes made in one load therefore do not reach the
 * next.
 */
#include "game/presentation/ship_detail/ship_detail_test_scene.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/scene_management/scene_root.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/domain/ships/passive_buildings.h"
#include "game/presentation/ship_detail/ship_detail_pop_up_scene.h"
#include "game/presentation/ship_detail/ship_detail_sample_fleet.h"

namespace px::presentation::ship_detail {

namespace {

using Fleet = ShipDetailSampleFleet;

// Keeps the scene's fleet for as long as the scene lives.
class FleetHolder final : public scene::Component {
public:
    struct Settings {
        std::shared_ptr<Fleet> fleet;
    };
    explicit FleetHolder(Settings settings) : fleet_(std::move(settings.fleet)) {}

private:
    std::shared_ptr<Fleet> fleet_;
};

// The holder must be on the root because the UI gets just the asset slots, not the fleet. If the
// last fleet pointer went with the callback, the fleet's destructor would dispose the upgrades
// under a live scene.
scene::Node& TestRoot(scene::Scene& scene, ui::UiSystem& ui, std::string name, std::shared_ptr<Fleet> fleet) {
    scene::Node& root = scene.CreateRoot(std::move(name));
    root.Add<scene_management::SceneRoot>();
    root.Add<ui::Canvas>({.system = ui});
    root.Add<FleetHolder>({.fleet = std::move(fleet)});
    scene::Node& space = ui::AddChild(root, "Space", ui::RectTransform::Stretch());
    space.Add<ui::Image>({.sprite = "bg-space"});
    return root;
}

}  // namespace

void RegisterShipDetailTestScenes(const TestSceneContext& context) {
    // Takes the UI system out of the context so that the callbacks, which run at load time, do not
    // refer to the context itself.
    ui::UiSystem& ui = context.ui;
    context.scenes.Register(std::string(ShipDetailTestSceneName), [&ui](scene::Scene& scene) {
        auto fleet = std::make_shared<Fleet>();
        scene::Node& root = TestRoot(scene, ui, "ShipDetailTest", fleet);
        BuildShipDetailPopUp(root, fleet->assets);
    });
    context.scenes.Register(std::string(BuildPanelTestSceneName), [&ui](scene::Scene& scene) {
        auto fleet = std::make_shared<Fleet>();
        // Empties the starting balance and leaves 64 shards against a price of 100. The amount has
        // to match the one in the fleet's constructor.
        fleet->inventory->TryRemove("shards", BigDouble(2.46e7));
        fleet->inventory->Add("shards", BigDouble(64));
        scene::Node& root = TestRoot(scene, ui, "BuildPanelTest", fleet);
        auto locked = std::make_shared<px::ships::MissionControlConfig>();
        auto mothership = fleet->AddShip<px::ships::MissionControlBuilding>(locked, "LockedMothership", "Mothership",
                                                                            "ship-mothership", 100, {}, 0, 0);
        MissionControlBuildPanelParts panel =
            BuildMissionControlBuildPanel(root, {.inventory = fleet->assets.inventory});
        // The panel is built without a ship; setting the model afterwards gives it the locked one.
        panel.presenter.Model().Set(mothership);
    });
}

}  // namespace px::presentation::ship_detail
