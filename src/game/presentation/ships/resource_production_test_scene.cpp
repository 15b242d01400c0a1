/*
 * Builds a scene around one producing ship and wires it to a map view, a detail block and three
 * worker buttons. Two asset slots, for the inventory and the item looks, are created empty and
 * shared with both views; ProductionShowcase fills them, makes the ship and sets it as each view's
 * model. After that a button only changes the worker count in the inventory, and the burst and the
 * worker label follow through subscriptions. The showcase also ticks the ship on each frame.
 */
#include "game/presentation/ships/resource_production_test_scene.h"

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "common/cameras/camera_reactive_asset.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/inventory/inventory_item_presentation_provider.h"
#include "common/processing_pipelines/processing_pipeline_stat.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/sprite_renderer.h"
#include "game/domain/ships/resource_production_building.h"
#include "game/kit/button.h"
#include "game/kit/layout.h"
#include "game/kit/panel.h"
#include "game/kit/progress_bar.h"
#include "game/kit/text.h"
#include "game/kit/theme.h"
#include "game/presentation/battle/battle_views.h"
#include "game/presentation/camera/game_page_camera_rig.h"
#include "game/presentation/ships/resource_production_building_detail_presenter.h"
#include "game/presentation/ships/resource_production_building_presenter.h"

namespace px::presentation::ships {

namespace {

namespace theme = kit::theme;
using kit::Row;
using ui::RectTransform;

// These ids join the parts: MakeShip writes them into the config, OnCreated stores the amounts
// under them, and the views look up amounts and looks by the ids they find in the config.
constexpr std::string_view Resource = "knowledge";
constexpr std::string_view Workers = "researchers";
constexpr int StartingWorkers = 3;
constexpr double StartingResource = 250;
constexpr Vec2 ShipPosition{0, 4.6f};
constexpr float ShipSize = 4.2f;

// One builder makes both looks. Braces evaluate left to right, and the second chain sets every
// field the first one set, so nothing of the first item carries over into the second.
std::shared_ptr<inventory::InventoryItemPresentationProvider> Looks() {
    inventory::InventoryItemPresentationConfig::Builder builder;
    std::vector<inventory::InventoryItemPresentationConfig> looks{builder.SetTypeId(std::string(Resource))
                                                                      .SetSingular("Knowledge")
                                                                      .SetPlural("Knowledge")
                                                                      .SetTextSpriteTag("<sprite name=icon-explore>")
                                                                      .SetSprite("icon-explore")
                                                                      .Build(),
                                                                  builder.SetTypeId(std::string(Workers))
                                                                      .SetSingular("Researcher")
                                                                      .SetPlural("Researchers")
                                                                      .SetTextSpriteTag("<sprite name=ship-research>")
                                                                      .SetSprite("ship-research")
                                                                      .Build()};
    return std::make_shared<inventory::InventoryItemPresentationProvider>(std::move(looks));
}

// The ship is handed the same inventory object that the scene's buttons change. The prestige
// config copies config->id, so both configs name the same ship.
std::shared_ptr<px::ships::ResourceProductionBuilding> MakeShip(
    const std::shared_ptr<inventory::IInventoryItemCollection>& inventory) {
    auto config = std::make_shared<px::ships::ResourceProductionBuildingConfig>();
    config->id = "ResearchLab";
    config->displayName = "Research Lab";
    config->buildingSprite = "ship-research";
    config->silhouetteSprite = config->buildingSprite;
    config->tierUpShardCosts = {{"shards", BigDouble(0)}, {"shards", BigDouble(0)}};
    config->workerItemId = std::string(Workers);
    config->resourceId = std::string(Resource);
    config->baseProductionPerSecond = BigDouble(20);
    config->productionPerWorkerPerSecond = BigDouble(160);
    prestige::PrestigeBuildingConfig prestige{config->id, {{}, {BigDouble(1), BigDouble(1)}}};
    return std::make_shared<px::ships::ResourceProductionBuilding>(
        config, std::move(prestige), inventory, std::vector<px::ships::LevelUpgradePtr>{},
        std::make_shared<processing_pipelines::ProcessingPipelineStat<BigDouble>>(), 1, 1);
}

// Holds the ship and its inventory for the scene's life, hands the ship to both views and ticks it on the frame.
class ProductionShowcase final : public scene::Component {
public:
    struct Settings {
        std::shared_ptr<inventory::InventoryItemCollectionReactiveAsset> inventory;
        std::shared_ptr<inventory::InventoryItemPresentationProviderReactiveAsset> presentationProvider;
        scene::Ref<ResourceProductionBuildingPresenter> mapView;
        scene::Ref<ResourceProductionBuildingDetailPresenter> detailView;
        scene::Ref<ui::Button> hireOne;
        scene::Ref<ui::Button> hireTwo;
        scene::Ref<ui::Button> letOneGo;
        scene::Ref<ui::Label> workers;
    };
    explicit ProductionShowcase(Settings settings) : settings_(std::move(settings)) {}

protected:
    // The order matters. The views read the inventory and the provider when their model is set, so
    // both slots must be filled before Model().Set. The starting amounts go in first as well: the
    // detail view asks for the item once, and the map view, subscribing later, does not take the
    // step from 0 to 3 workers for a hire.
    void OnCreated() override {
        inventory_->Add(std::string(Workers), StartingWorkers);
        // Stored as a BigDouble because the detail view reads this item as one, while the workers
        // are added and read as whole numbers.
        inventory_->Add(std::string(Resource), BigDouble(StartingResource));
        settings_.inventory->SetValue(inventory_);
        settings_.presentationProvider->SetValue(Looks());
        ship_ = MakeShip(inventory_);
        if (auto* view = settings_.mapView.Get()) view->Model().Set(ship_);
        if (auto* view = settings_.detailView.Get()) view->Model().Set(ship_);
    }
    // Subscribes anew on each enabling, and OnDisabled clears the bag, so turning the component
    // off and on does not make one click count twice. The label's handler uses ship_, which
    // OnCreated has to set first.
    void OnEnabled() override {
        auto click = [this](const scene::Ref<ui::Button>& button, auto action) {
            if (ui::Button* found = button.Get()) subscriptions_ += found->OnClick().Subscribe(action);
        };
        click(settings_.hireOne, [this] { inventory_->Add(std::string(Workers), 1); });
        // Both workers go in with one call, so a count of 3 becomes 5 in a single step and the map
        // view plays one burst, not two.
        click(settings_.hireTwo, [this] { inventory_->Add(std::string(Workers), 2); });
        // The result is dropped because the label follows the inventory's own stream; nothing here
        // depends on whether a worker was removed.
        click(settings_.letOneGo, [this] { (void)inventory_->TryRemove(std::string(Workers), 1); });
        // The production figure is read from the ship only when the worker count reports a value,
        // so a change from another cause would not refresh this label by itself.
        subscriptions_ +=
            inventory_->GetStackableItemAmount<int32_t>(std::string(Workers)).Subscribe([this](int32_t n) {
                if (ui::Label* label = settings_.workers.Get()) {
                    label->SetText(
                        fmt::format("Researchers {}   {}", kit::Tinted(std::to_string(n), theme::Selection),
                                    kit::Tinted(ship_->GetCurrentProductionPerSecond().ToString() + " a second",
                                                theme::TextMuted)));
                }
            });
    }
    void OnDisabled() override { subscriptions_.Clear(); }
    void Update() override { ship_->Tick(Time().delta); }
    // Takes the ship from the views before emptying the slots, the reverse of OnCreated, so
    // neither view still holds a model when its inventory and provider go. Either view may already
    // be gone, hence the checks.
    void OnDestroyed() override {
        if (auto* view = settings_.mapView.Get()) view->Model().Set(nullptr);
        if (auto* view = settings_.detailView.Get()) view->Model().Set(nullptr);
        settings_.inventory->SetValue(nullptr);
        settings_.presentationProvider->SetValue(nullptr);
    }

private:
    Settings settings_;
    std::shared_ptr<inventory::InventoryItemCollection> inventory_ =
        std::make_shared<inventory::InventoryItemCollection>();
    // Null until OnCreated; Update and the label's handler dereference it without a check.
    std::shared_ptr<px::ships::ResourceProductionBuilding> ship_;
    rx::SubscriptionBag subscriptions_;
};

// With playOnStart off and a rate of 0 the system makes no particles by itself; they come from the
// map view's Emit. The scene emits 40 at a time and the cap is 96, so two overlapping bursts (80)
// fit but three (120) exceed it. Alpha holds at 1 for the first 60% of a life: a particle living
// 0.5 s starts to fade at 0.3 s.
particles::ParticleSystem& AddHireBurst(scene::Node& ship) {
    return ship.AddChild("HireParticles")
        .Add<particles::ParticleSystem>({.sprite = "fx-spark",
                                         .playOnStart = false,
                                         .rate = 0,
                                         .lifetime = {0.5f, 0.9f},
                                         .speed = {1.6f, 3.6f},
                                         .radius = 0.6f,
                                         .size = {0.12f, 0.3f},
                                         .color = {.min = theme::Stars, .max = theme::Selection},
                                         .drag = 1.5f,
                                         .alphaOverLife = animation::AnimationCurve({{0, 1}, {0.6f, 1}, {1, 0}}),
                                         .blend = render::BlendMode::Additive,
                                         .maxParticles = 96,
                                         .order = 30});
}

// Works from what is referred to towards what refers to it: slots, ship and burst, floating texts,
// the two views, the buttons, and last the showcase. Neither view gets a model here; the showcase
// sets it.
void BuildResourceProductionTest(scene::Scene& scene, ui::UiSystem& ui) {
    auto cameraAsset = std::make_shared<cameras::CameraReactiveAsset>();
    camera::BuildGamePageCameraRig(scene, {.ui = ui, .cameraAsset = cameraAsset});
    auto inventory = std::make_shared<inventory::InventoryItemCollectionReactiveAsset>();
    auto looks = std::make_shared<inventory::InventoryItemPresentationProviderReactiveAsset>();

    scene::Node& ship = scene.CreateRoot("ResearchLab");
    ship.SetLocalPosition(ShipPosition);
    ship.Add<world::SpriteRenderer>({.sprite = "ship-research", .size = {ShipSize, ShipSize}, .order = 10});
    particles::ParticleSystem& burst = AddHireBurst(ship);

    scene::Node& canvas = scene.CreateRoot("ResourceProductionTestCanvas");
    canvas.Add<ui::Canvas>({.system = ui, .sortingOrder = 10});
    auto texts = battle::BuildFloatingTexts(canvas, {.camera = cameraAsset,
                                                     .follow = scene::Ref(ship),
                                                     .worldPoint = {0, ShipSize * 0.35f},
                                                     .count = 6,
                                                     .randomPositionRangeX = 120,
                                                     .randomPositionRangeY = 40});
    // The callback keeps its own copy of the texts reference and checks it on each call, so a
    // product that arrives after the texts are gone is dropped.
    auto& mapView =
        ship.Add<ResourceProductionBuildingPresenter>({.inventory = inventory,
                                                       .presentationProvider = looks,
                                                       .levelUpParticles = scene::Ref(burst),
                                                       .levelUpParticleCount = 40,
                                                       .floatingTextPresenter = [texts](const std::string& text) {
                                                           if (auto* live = texts.Get()) live->Add(text);
                                                       }});

    kit::Text(canvas, {.name = "Title",
                       .text = "Research lab " + kit::Tinted("test", theme::Selection),
                       .type = theme::Heading,
                       .horizontal = text::HorizontalAlign::Left,
                       .rect = RectTransform::At({0, 1}, {40, -55}, {600, 80}),
                       .outline = theme::WorldTextOutline});

    // The detail block: the item with its icon, the amount held and the production of the current second.
    kit::PanelParts panel =
        kit::Panel(canvas, {.name = "Detail", .rect = RectTransform::At({0.5f, 0}, {0, 650}, {940, 440})});
    scene::Node& item = ui::AddChild(panel.body, "Resource", Row(0, 110));
    // The icon and the name label start without content; the detail view's item presenter fills
    // them through the references passed to it below.
    ui::Image& icon =
        ui::AddChild(item, "ResourceIcon", RectTransform::At({0, 0.5f}, {45, 0}, {90, 90})).Add<ui::Image>({});
    ui::Label& name = kit::Text(item, {.name = "ResourceName",
                                       .type = theme::Heading,
                                       .horizontal = text::HorizontalAlign::Left,
                                       .rect = RectTransform::Stretch(150, 0, 0, 0)});
    auto& nameView = kit::ViewOn(name);
    ui::Label& owned = kit::Text(
        panel.body,
        {.name = "Owned", .type = theme::Heading, .horizontal = text::HorizontalAlign::Left, .rect = Row(130, 80)});
    // The placeholders match the indices used by the detail view: 0 takes the item's icon tag and
    // 1 the held amount. Swapping them here would swap the two on screen.
    auto& ownedView = kit::ViewOn(owned, "Held  {0} {1}");
    kit::ProgressBarParts bar = kit::ProgressBar(panel.body, {.name = "ProductionBar", .rect = Row(240, 36)});
    ui::Label& workers = kit::Text(
        panel.body,
        {.name = "Workers", .type = theme::Body, .horizontal = text::HorizontalAlign::Left, .rect = Row(300, 70)});
    // The nested item presenter is given no provider of its own, so it takes the view's, which is
    // the looks slot.
    auto& detailView = panel.body.Add<ResourceProductionBuildingDetailPresenter>(
        {.inventory = inventory,
         .presentationProvider = looks,
         .resourcePresenter = {.texts = {{.format = "{name}", .textView = scene::Ref(nameView)}},
                               .images = {scene::Ref(icon)}},
         .ownedItemPresenter = scene::Ref(ownedView),
         .resourceProductionSlider = scene::Ref(bar.bar)});

    // The two hire buttons sit 460 apart and are 420 wide, which leaves a gap of 40; changing the
    // width means moving both.
    kit::ButtonParts hireOne = kit::Button(canvas, {.name = "HireWorker",
                                                    .style = kit::ButtonStyle::Spend,
                                                    .label = "Hire one",
                                                    .rect = RectTransform::At({0.5f, 0}, {-230, 330}, {420, 130})});
    kit::ButtonParts hireTwo = kit::Button(canvas, {.name = "HireTwo",
                                                    .style = kit::ButtonStyle::Spend,
                                                    .label = "Hire two",
                                                    .rect = RectTransform::At({0.5f, 0}, {230, 330}, {420, 130})});
    kit::ButtonParts letGo = kit::Button(canvas, {.name = "LetOneGo",
                                                  .style = kit::ButtonStyle::Neutral,
                                                  .label = "Let one go",
                                                  .rect = RectTransform::At({0.5f, 0}, {0, 170}, {420, 130})});
    // Added last because its settings refer to the views, buttons and label created above.
    canvas.Add<ProductionShowcase>({.inventory = inventory,
                                    .presentationProvider = looks,
                                    .mapView = scene::Ref(mapView),
                                    .detailView = scene::Ref(detailView),
                                    .hireOne = scene::Ref(hireOne.button),
                                    .hireTwo = scene::Ref(hireTwo.button),
                                    .letOneGo = scene::Ref(letGo.button),
                                    .workers = scene::Ref(workers)});
}

}  // namespace

// Only registers a function; the scene is built when that function is called. It captures the
// UiSystem by reference and not the context, so the UiSystem must outlive any later build.
void RegisterResourceProductionTestScene(const TestSceneContext& context) {
    context.scenes.Register(std::string(ResourceProductionTestSceneName),
                            [&ui = context.ui](scene::Scene& scene) { BuildResourceProductionTest(scene, ui); });
}

}  // namespace px::presentation::ships
