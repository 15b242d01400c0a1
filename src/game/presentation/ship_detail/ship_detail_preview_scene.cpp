/*
 * Registers two scenes that show the ship detail UI on made-up data. Each load callback makes a
 * fresh sample fleet, builds a root with canvas, fleet holder and backdrop, then builds the pop-up
 * or the build panel from the fleet's asset slots. The callbacks share no fleet, so a reloaded
 * scene starts from the same state again.
 */
#include "game/presentation/ship_detail/ship_detail_preview_scene.h"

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

// Over the game's own screens, so that the preview shows whatever start-up does below it.
constexpr int PreviewSortingOrder = 150;

using Fleet = ShipDetailSampleFleet;

// Keeps the preview's fleet for as long as its scene lives.
class FleetHolder final : public scene::Component {
public:
    struct Settings {
        std::shared_ptr<Fleet> fleet;
    };
    explicit FleetHolder(Settings settings) : fleet_(std::move(settings.fleet)) {}

private:
    std::shared_ptr<Fleet> fleet_;
};

// Takes the fleet by value: the holder keeps one reference while the caller's pointer stays
// usable. Without the holder the fleet would die when the load callback returns, and its
// destructor would dispose upgrades still on show.
scene::Node& PreviewRoot(scene::Scene& scene, ui::UiSystem& ui, std::string name, std::shared_ptr<Fleet> fleet) {
    scene::Node& root = scene.CreateRoot(std::move(name));
    root.Add<scene_management::SceneRoot>();
    root.Add<ui::Canvas>({.system = ui, .sortingOrder = PreviewSortingOrder});
    root.Add<FleetHolder>({.fleet = std::move(fleet)});
    scene::Node& space = ui::AddChild(root, "Space", ui::RectTransform::Stretch());
    space.Add<ui::Image>({.sprite = "bg-space"});
    return root;
}

}  // namespace

void RegisterShipDetailPreviews(scene::SceneManager& scenes, ui::UiSystem& ui) {
    scenes.Register(std::string(ShipDetailPreviewName), [&ui](scene::Scene& scene) {
        auto fleet = std::make_shared<Fleet>();
        scene::Node& root = PreviewRoot(scene, ui, "ShipDetailPreview", fleet);
        BuildShipDetailPopUp(root, fleet->assets);
    });
    scenes.Register(std::string(BuildPanelPreviewName), [&ui](scene::Scene& scene) {
        auto fleet = std::make_shared<Fleet>();
        // Swaps the starting shards for 64, short of the locked ship's price of 100. The removed
        // amount repeats what the fleet's constructor adds, so change both together.
        fleet->inventory->TryRemove("shards", BigDouble(2.46e7));
        fleet->inventory->Add("shards", BigDouble(64));
        scene::Node& root = PreviewRoot(scene, ui, "BuildPanelPreview", fleet);
        auto locked = std::make_shared<ships::MissionControlConfig>();
        // Tier 0 leaves the ship unbuilt; its own id keeps it apart from the built mothership
        // already in the table.
        auto mothership = fleet->AddShip<ships::MissionControlBuilding>(locked, "LockedMothership", "Mothership",
                                                                        "ship-mothership", 100, {}, 0, 0);
        MissionControlBuildPanelParts panel =
            BuildMissionControlBuildPanel(root, {.inventory = fleet->assets.inventory});
        panel.presenter.Model().Set(mothership);
    });
}

}  // namespace px::presentation::ship_detail
