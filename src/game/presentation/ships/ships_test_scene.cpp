/*
 * Registers a scene that shows the whole fleet running on a small model made in memory. The scene
 * builder lays out the camera rig, the background, the ship views and a canvas of buttons, then
 * adds ShipsShowcase. That component creates ShowcaseFleet and puts its ships, attacks and pop-up
 * objects into the asset slots the views were built with, which is how model and views meet. From
 * then on it turns clicks into calls on the model, ticks the fleet once per update, and empties
 * the slots when it is destroyed.
 */
#include "game/presentation/ships/ships_test_scene.h"

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "common/cameras/camera_reactive_asset.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/processing_pipelines/processing_pipeline_stat.h"
#include "common/processing_pipelines/processing_pipeline_stat_property.h"
#include "common/scene_management/scene.h"
#include "core/rx/property.h"
#include "core/rx/subject.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/sprite_renderer.h"
#include "game/domain/attacks/attacks_controller.h"
#include "game/domain/ids/building_ids.h"
#include "game/domain/ships/asteroid_drill_building.h"
#include "game/domain/ships/attack_building.h"
#include "game/domain/ships/building_detail_pop_up_presentation_controller.h"
#include "game/domain/ships/kinetic_striker_building.h"
#include "game/domain/ships/passive_buildings.h"
#include "game/domain/ships/rocket_hub_building.h"
#include "game/domain/target/morvantis_controller.h"
#include "game/kit/button.h"
#include "game/kit/panel.h"
#include "game/kit/text.h"
#include "game/kit/theme.h"
#include "game/presentation/camera/game_page_camera_rig.h"
#include "game/presentation/ships/floors_test_scene.h"
#include "game/presentation/ships/ship_views.h"

namespace px::presentation::ships {

namespace {

namespace theme = kit::theme;
using ids::BuildingIds;
using px::ships::BuildingsById;
using px::ships::IBuilding;
using ui::RectTransform;

constexpr std::string_view Shards = "shards";

// The crystal as the ships see it: it takes the damage and pays nothing.
class ShowcaseTarget final : public target::IMorvantisController {
public:
    rx::Observable<BigDouble> OnShardsEarned() const override { return shards_.AsObservable(); }
    const rx::ReadOnlyProperty<BigDouble>& CurrentHealth() const override { return health_; }
    const rx::ReadOnlyProperty<float>& Progress() const override { return progress_; }
    const rx::ReadOnlyProperty<float>& Scale() const override { return scale_; }
    void OnTapped() override {}
    void Damage(std::string_view, const BigDouble&) override {}

private:
    rx::Subject<BigDouble> shards_;
    // Nothing in this class writes these properties, so the target never wears down: whatever the
    // ships deal, the health stays at 1e12.
    rx::Property<BigDouble> health_{BigDouble(1e12)};
    rx::Property<float> progress_{0.0f};
    rx::Property<float> scale_{1.0f};
};

// Makes a new stat object on each call, so ships can reuse short ids such as "d" without sharing a
// value.
template <typename T>
px::ships::StatPropertyPtr<T> Stat(std::string id) {
    return std::make_shared<processing_pipelines::ProcessingPipelineStatProperty<T>>(
        std::move(id), std::make_shared<processing_pipelines::ProcessingPipelineStat<T>>(), T{});
}

// Takes the share of the cycle that has passed: 0.06 up at 0.25, 0.06 down at 0.75, and 0 at both
// ends, so the loop has no jump. The height equals ShipHover's default, and the 3 s set in the
// configs equals its period, so both sorts of ship bob alike.
float Bob(float cycle) {
    return 0.06f * std::sin(2 * std::numbers::pi_v<float> * cycle);
}

// Fills what the configurations share. The sprite comes from the table the views use, and LookOf
// throws for an id that is not in it. Unlocking costs 100 shards and the six tier entries add up
// to 1500, so the fleet needs 16000 in all, far below the 1e9 granted to the inventory.
template <typename Config>
std::shared_ptr<Config> ConfigFor(std::string_view id, std::string_view name) {
    auto config = std::make_shared<Config>();
    config->id = std::string(id);
    config->displayName = std::string(name);
    config->buildingSprite = std::string(LookOf(id).sprite);
    config->silhouetteSprite = config->buildingSprite;
    config->shardUnlockCost = {std::string(Shards), BigDouble(100)};
    for (double cost : {0.0, 0.0, 100.0, 200.0, 400.0, 800.0})
        config->tierUpShardCosts.emplace_back(std::string(Shards), BigDouble(cost));
    return config;
}

prestige::PrestigeBuildingConfig PrestigeRows(std::string_view id) {
    return {std::string(id),
            {{}, {BigDouble(1), BigDouble(1)}, {BigDouble(2), BigDouble(2)}, {BigDouble(3), BigDouble(3)}}};
}

// The ten ships of the game's kinds with short cycles, so that every animation shows within seconds.
class ShowcaseFleet {
public:
    ShowcaseFleet() {
        // The controller sees the target through a property of weak_ptr, which does not keep it
        // alive; the member target_ does. The shared_ptr built below shares ownership of the
        // property while pointing at it as the type the controller takes.
        auto late = std::make_shared<rx::Property<std::weak_ptr<target::IMorvantisController>>>(target_);
        attacks_ = std::make_shared<attacks::AttacksController>(
            std::shared_ptr<const attacks::AttacksController::TargetProperty>(late, late.get()));
        inventory_->Add(std::string(Shards), BigDouble(1e9));

        Passive<px::ships::ResearchBuilding, px::ships::ResearchBuildingConfig>(BuildingIds::SanctuaryBuilding,
                                                                                "Sanctuary");
        {
            auto config = ConfigFor<px::ships::RocketHubBuildingConfig>(BuildingIds::RocketHubBuilding, "Rocket Hub");
            config->damagePerTick = BigDouble(5);
            config->ticksPerSecond = 0.4f;
            config->attackTravelSpeed = 6;
            // Stats is filled by position, so the order of these entries has to follow the
            // struct's members.
            auto ship = std::make_shared<px::ships::RocketHubBuilding>(
                config, PrestigeRows(config->id), inventory_, attacks_, std::vector<px::ships::LevelUpgradePtr>{},
                px::ships::RocketHubBuilding::Stats{Stat<BigDouble>("d"), Stat<float>("t"), Stat<float>("c"),
                                                    Stat<BigDouble>("dd"), Stat<int32_t>("p"), Stat<BigDouble>("pd")},
                target_, 0, 0);
            // Initialised before Keep, so that the map and the tick list never hold a ship that is
            // not ready. Keep gets a copy of the pointer, so ship.get() is valid whichever
            // argument is evaluated first.
            ship->Initialize();
            Keep(ship, ship.get());
        }
        Passive<px::ships::MissionControlBuilding, px::ships::MissionControlConfig>(BuildingIds::MissionControlBuilding,
                                                                                    "Mothership");
        Passive<px::ships::ResearchBuilding, px::ships::ResearchBuildingConfig>(BuildingIds::ResearchBuilding,
                                                                                "Research Ship");
        Passive<px::ships::DroneHubBuilding, px::ships::DroneHubBuildingConfig>(BuildingIds::DroneHubBuilding,
                                                                                "Drone Hub");
        // The offset is the one AddSolarMirror gives the shot origin, so model and view agree on
        // where shots begin. Nine shots in an attack of 1.6 s are about 0.18 s apart.
        Attacker(BuildingIds::SolarMirrorBuilding, "Solar Mirror", LookOf(BuildingIds::SolarMirrorBuilding).position,
                 ids::WorldPositions::GetSolarMirrorMirrorOffset(4), 9);
        {
            auto config =
                ConfigFor<px::ships::AsteroidDrillBuildingConfig>(BuildingIds::AsteroidDrillBuilding, "Asteroid Drill");
            config->damagePerTick = BigDouble(2);
            // Six ticks of 2 damage in an attack of 2 s: one tick every third of a second, 12
            // damage in all.
            config->ticksPerAttackDuration = 6;
            config->attackDurationSeconds = 2;
            config->cooldownDurationSeconds = 2.5f;
            config->attackTravelSpeed = 10;
            config->idleAnimationDuration = 3;
            config->idleAnimationCurve = Bob;
            auto ship = std::make_shared<px::ships::AsteroidDrillBuilding>(
                config, PrestigeRows(config->id), inventory_, attacks_,
                px::ships::AsteroidDrillBuilding::Stats{Stat<BigDouble>("d"), Stat<int32_t>("t"), Stat<float>("a"),
                                                        Stat<float>("c")},
                std::vector<px::ships::LevelUpgradePtr>{}, 0, 0);
            ship->Initialize();
            Keep(ship, ship.get());
        }
        {
            auto config = ConfigFor<px::ships::KineticStrikerBuildingConfig>(BuildingIds::KineticStrikerBuilding,
                                                                             "Kinetic Striker");
            config->damagePerRod = BigDouble(4);
            config->attackDurationSeconds = 1.2f;
            config->attackTravelSpeed = 12;
            config->reloadTimeSeconds = 3;
            config->idleAnimationDuration = 3;
            config->idleAnimationCurve = Bob;
            auto ship = std::make_shared<px::ships::KineticStrikerBuilding>(
                config, PrestigeRows(config->id), inventory_, attacks_,
                px::ships::KineticStrikerBuilding::Stats{Stat<BigDouble>("d"), Stat<float>("a"), Stat<float>("r")},
                std::vector<px::ships::LevelUpgradePtr>{}, 0, 0);
            ship->Initialize();
            Keep(ship, ship.get());
        }
        Attacker(BuildingIds::LaserBuilding, "Laser", LookOf(BuildingIds::LaserBuilding).position,
                 ids::WorldPositions::LaserBuildingAttackOffset, 1);
        // The zero offset matches the view, where AddReactor leaves the shot origin at the centre
        // of Bob.
        Attacker(BuildingIds::AntiMatterReactorBuilding, "Anti-matter Reactor",
                 LookOf(BuildingIds::AntiMatterReactorBuilding).position, {0, 0}, 2);
    }

    const BuildingsById& Ships() const { return ships_; }
    const std::shared_ptr<attacks::AttacksController>& Attacks() const { return attacks_; }

    // The ships go first, so an attack they hand to the controller in this frame is advanced by
    // the same dt and does not wait for the next frame.
    void Tick(float dt) {
        for (ticks::ITickable* tickable : tickables_) tickable->Tick(dt);
        attacks_->Tick(dt);
    }

    // Unlocks the first locked ship, nearest the opening view first; false when all are built.
    bool UnlockNext() {
        // The walk ends at the first locked ship whatever TryUnlock answers: a refused unlock
        // returns false and no later ship is tried. An id without an entry in the map is passed
        // over.
        for (std::string_view id : UnlockOrder) {
            const std::shared_ptr<IBuilding>* ship = ships_.Find(std::string(id));
            if (ship && !(*ship)->IsUnlocked().Value()) return (*ship)->TryUnlock();
        }
        return false;
    }

    // Holds the ten ids of ShipLooks once each. UnlockNext would never reach a ship left out of
    // this list.
    static constexpr std::array<std::string_view, 10> UnlockOrder{
        BuildingIds::MissionControlBuilding,   BuildingIds::KineticStrikerBuilding, BuildingIds::RocketHubBuilding,
        BuildingIds::ResearchBuilding,         BuildingIds::LaserBuilding,          BuildingIds::AsteroidDrillBuilding,
        BuildingIds::DroneHubBuilding,         BuildingIds::SanctuaryBuilding,      BuildingIds::SolarMirrorBuilding,
        BuildingIds::AntiMatterReactorBuilding};

private:
    // For ships that do not attack: they get neither stats nor the attacks controller, and the
    // null tickable keeps them out of Tick.
    template <typename Ship, typename Config>
    void Passive(std::string_view id, std::string_view name) {
        auto config = ConfigFor<Config>(id, name);
        Keep(std::make_shared<Ship>(config, PrestigeRows(id), inventory_, std::vector<px::ships::LevelUpgradePtr>{}, 0,
                                    0),
             nullptr);
    }

    // Shared by the solar mirror, the laser and the reactor, which differ in name, place, offset
    // and number of shots. The position has to be the ship's place in ShipLooks, or the model
    // would attack from somewhere other than where the ship is drawn.
    void Attacker(std::string_view id, std::string_view name, Vec2 position, Vec2 offset, int32_t shots) {
        auto config = ConfigFor<px::ships::AttackBuildingConfig>(id, name);
        config->attackDuration = 1.6f;
        config->cooldownDuration = 3;
        config->attacksPerAttackDuration = shots;
        config->damagePerAttackDuration = BigDouble(10);
        config->attackType = attacks::AttackType::Laser;
        config->attackTravelSpeed = 12;
        config->isIdleAnimationEnabled = true;
        config->idleAnimationDuration = 3;
        config->idleAnimationCurve = Bob;
        auto ship = std::make_shared<px::ships::AttackBuilding>(
            config, PrestigeRows(id), inventory_, std::vector<px::ships::LevelUpgradePtr>{}, attacks_,
            px::ships::AttackBuilding::Stats{Stat<BigDouble>("d"), Stat<int32_t>("n"), Stat<float>("a"),
                                             Stat<float>("c")},
            position, offset, 0, 0);
        ship->Initialize();
        Keep(ship, ship.get());
    }

    // A null tickable means the ship needs no ticking. Otherwise a raw pointer is noted, which
    // stays good because the map owns the ship for as long as the fleet lives. That relies on
    // distinct ids, one map entry for each ship.
    void Keep(std::shared_ptr<IBuilding> ship, ticks::ITickable* tickable) {
        if (tickable) tickables_.push_back(tickable);
        // A copy: the ship may be moved from before its id is read.
        const std::string id = ship->Config().id;
        ships_.TryAdd(id, std::move(ship));
    }

    std::shared_ptr<ShowcaseTarget> target_ = std::make_shared<ShowcaseTarget>();
    std::shared_ptr<attacks::AttacksController> attacks_;
    std::shared_ptr<inventory::InventoryItemCollection> inventory_ =
        std::make_shared<inventory::InventoryItemCollection>();
    BuildingsById ships_;
    std::vector<ticks::ITickable*> tickables_;
};

// Holds the fleet for the scene's life, puts each ship into its slot and ticks the fleet on the frame.
class ShipsShowcase final : public scene::Component {
public:
    // Buttons, label and panel are fetched through Get() and passed over when it gives null. The
    // assets carry the slots the ship views were built with, so a value set here reaches their
    // presenters.
    struct Settings {
        ShipAssets assets;
        scene::Ref<ui::Button> unlockNext;
        scene::Ref<ui::Button> tierUp;
        scene::Ref<ui::Button> prestige;
        scene::Ref<ui::Button> close;
        scene::Ref<ui::Label> selection;
        scene::Ref<scene::Node> selectionPanel;
    };
    explicit ShipsShowcase(Settings settings) : settings_(std::move(settings)) {}

protected:
    // The pop-up's two slots are filled before the ships' slots, so a presenter that reacts to its
    // ship arriving finds them already set. The fleet has to come first of all, since the
    // selection controller is built from its ships.
    void OnCreated() override {
        fleet_ = std::make_unique<ShowcaseFleet>();
        auto scene = std::make_shared<scene_management::Scene>(
            Scenes(), scene_management::Scene::Settings{.sceneName = "s_ShipDetailPopUp", .shouldBeLoaded = popUp_});
        auto loader = std::make_shared<scene_management::ManualSceneLoader>(scene, popUp_);
        selection_ = std::make_shared<px::ships::BuildingDetailPopUpPresentationController>(
            fleet_->Ships(), level_upgrades::UpgradesById{}, loader);
        settings_.assets.detailPopUp->SetValue(loader);
        settings_.assets.detailPopUpPresentationController->SetValue(selection_);
        for (const auto& [id, ship] : fleet_->Ships()) settings_.assets.Ship(id)->SetValue(ship);
        settings_.assets.attacks->SetValue(fleet_->Attacks());
    }
    // Subscriptions are made here and dropped in OnDisabled, so enabling the component again does
    // not make one click act twice.
    void OnEnabled() override {
        auto click = [this](const scene::Ref<ui::Button>& button, auto action) {
            if (ui::Button* found = button.Get()) subscriptions_ += found->OnClick().Subscribe(action);
        };
        click(settings_.unlockNext, [this] { fleet_->UnlockNext(); });
        // Does nothing without a selection, for a ship that is still locked, or at the top tier.
        // The null test has to come first, since the others read the ship.
        click(settings_.tierUp, [this] {
            if (const auto& ship = selection_->SelectedBuilding().Value();
                ship && ship->IsUnlocked().Value() && ship->Tier().Value() < ship->Config().MaxTier())
                ship->TryTierUp();
        });
        // Checks just for a selection; whether the prestige level may rise is left to TryPrestige.
        click(settings_.prestige, [this] {
            if (const auto& ship = selection_->SelectedBuilding().Value()) ship->TryPrestige();
        });
        click(settings_.close, [this] { popUp_->Set(false); });
        subscriptions_ += popUp_->Subscribe([this](bool shown) {
            if (scene::Node* panel = settings_.selectionPanel.Get()) panel->SetActive(shown);
            Describe();
        });
        // The old ship's subscriptions are cleared first, so after a switch from A to B a new tier
        // of A no longer calls Describe. With no ship selected nothing is subscribed, and Describe
        // returns early and leaves the last text in place.
        subscriptions_ += selection_->SelectedBuilding().Subscribe([this](const std::shared_ptr<IBuilding>& ship) {
            describedShip_.Clear();
            if (ship) {
                describedShip_ += ship->Tier().Subscribe([this](int32_t) { Describe(); });
                describedShip_ += ship->PrestigeLevel().Subscribe([this](int32_t) { Describe(); });
            }
            Describe();
        });
    }
    void OnDisabled() override {
        subscriptions_.Clear();
        describedShip_.Clear();
    }
    void Update() override { fleet_->Tick(Time().delta); }
    // Empties the slots that OnCreated filled, ships first and the loader last. The views use the
    // same slots, and one left set would go on offering a ship that is no longer ticked.
    void OnDestroyed() override {
        for (const auto& ship : settings_.assets.ships) ship->SetValue(nullptr);
        settings_.assets.attacks->SetValue(nullptr);
        settings_.assets.detailPopUpPresentationController->SetValue(nullptr);
        settings_.assets.detailPopUp->SetValue(nullptr);
    }

private:
    // Reads the current values afresh, so any subscription can call it without passing what
    // changed. The laser at tier 2 and prestige 1 gives "Laser  Tier 2  Prestige 1", with the last
    // two parts tinted.
    void Describe() {
        ui::Label* text = settings_.selection.Get();
        const std::shared_ptr<IBuilding>& ship = selection_->SelectedBuilding().Value();
        if (!text || !ship) return;
        text->SetText(
            fmt::format("{}  {}  {}", ship->Config().displayName,
                        kit::Tinted(fmt::format("Tier {}", ship->Tier().Value()), theme::Selection),
                        kit::Tinted(fmt::format("Prestige {}", ship->PrestigeLevel().Value()), theme::Stars)));
    }

    Settings settings_;
    std::unique_ptr<ShowcaseFleet> fleet_;
    // The single switch of the pop-up: the scene entry and its loader share it, the Close button
    // sets it to false, and the panel's visibility follows it.
    std::shared_ptr<rx::Property<bool>> popUp_ = std::make_shared<rx::Property<bool>>(false);
    std::shared_ptr<px::ships::BuildingDetailPopUpPresentationController> selection_;
    rx::SubscriptionBag subscriptions_;
    // Kept apart from subscriptions_ so that a change of selection can clear it without dropping
    // the button and pop-up subscriptions.
    rx::SubscriptionBag describedShip_;
};

// Order -20 keeps the stars behind the beams at -2 and the crystal at 0. At 8 stars a second,
// living at most 8 s, about 64 exist at once, below the cap of 90.
void BuildSpace(scene::Scene& scene) {
    scene::Node& space = scene.CreateRoot("Space");
    space.AddChild("Stars").Add<particles::ParticleSystem>({
        .sprite = "fx-glint",
        .rate = 8,
        .lifetime = {4, 8},
        .speed = {0.02f, 0.1f},
        .radius = 14,
        .size = {0.05f, 0.16f},
        .color = {.min = theme::TextMain, .max = theme::Selection},
        .alphaOverLife = animation::AnimationCurve({{0, 0}, {0.2f, 0.9f}, {0.8f, 0.9f}, {1, 0}}),
        .blend = render::BlendMode::Additive,
        .maxParticles = 90,
        .order = -20,
    });
    // Left at the origin, the point FacingRotation turns the striker and the drill towards.
    scene::Node& crystal = scene.CreateRoot("Crystal");
    crystal.Add<world::SpriteRenderer>({.sprite = "morvantis", .size = {4.2f, 4.2f}, .order = 0});
}

// The order of the steps counts: the sounds go into the assets before BuildShipViews reads them,
// and ShipsShowcase is added last because it needs the buttons and takes over the assets by move.
void BuildShipsTest(scene::Scene& scene, ui::UiSystem& ui, const GameSounds& sounds) {
    auto cameraAsset = std::make_shared<cameras::CameraReactiveAsset>();
    camera::BuildGamePageCameraRig(scene, {.ui = ui, .cameraAsset = cameraAsset});
    BuildSpace(scene);

    ShipAssets assets;
    WithGameSounds(assets, sounds);
    scene::Node& map = scene.CreateRoot("Ships");
    // No tapAreaCamera is passed, so the tap canvases get no SetUICamera. The returned parts are
    // not needed, because the views are reached through the asset slots.
    BuildShipViews(map, assets, {.ui = ui});

    scene::Node& canvas = scene.CreateRoot("ShipsTestCanvas");
    canvas.Add<ui::Canvas>({.system = ui, .sortingOrder = 10});
    kit::Text(canvas, {.name = "Title",
                       .text = "Fleet " + kit::Tinted("test", theme::Selection),
                       .type = theme::Heading,
                       .rect = RectTransform::At({0, 1}, {40, -55}, {420, 80}),
                       .outline = theme::WorldTextOutline});
    kit::ButtonParts unlock = kit::Button(canvas, {.name = "UnlockNext",
                                                   .style = kit::ButtonStyle::Spend,
                                                   .label = "Build next ship",
                                                   .rect = RectTransform::At({1, 1}, {-32, -30}, {440, 130})});

    // The name, Tier up, Prestige and Close are children of this panel's body, so hiding the panel
    // takes them away together. The build button sits on the canvas itself and stays.
    kit::PanelParts panel =
        kit::Panel(canvas, {.name = "SelectedShip", .rect = RectTransform::At({0.5f, 0}, {0, 560}, {940, 400})});
    ui::Label& selected = kit::Text(panel.body, {.name = "SelectedName",
                                                 .text = "",
                                                 .type = theme::Heading,
                                                 .horizontal = text::HorizontalAlign::Left,
                                                 .rect = RectTransform::At({0, 1}, {10, -20}, {640, 90})});
    // Tier up and Prestige share an anchor and lie 400 units apart; at a width of 360 that leaves
    // a gap of 40 between them.
    kit::ButtonParts tierUp = kit::Button(panel.body, {.name = "TierUp",
                                                       .style = kit::ButtonStyle::Spend,
                                                       .label = "Tier up",
                                                       .rect = RectTransform::At({0.5f, 0}, {-200, 20}, {360, 130})});
    kit::ButtonParts prestige = kit::Button(panel.body, {.name = "Prestige",
                                                         .style = kit::ButtonStyle::Neutral,
                                                         .label = "Prestige",
                                                         .rect = RectTransform::At({0.5f, 0}, {200, 20}, {360, 130})});
    kit::ButtonParts close = kit::Button(panel.body, {.name = "Close",
                                                      .style = kit::ButtonStyle::Neutral,
                                                      .label = "Close",
                                                      .rect = RectTransform::At({1, 1}, {-10, -10}, {200, 110})});

    canvas.Add<ShipsShowcase>({.assets = std::move(assets),
                               .unlockNext = scene::Ref(unlock.button),
                               .tierUp = scene::Ref(tierUp.button),
                               .prestige = scene::Ref(prestige.button),
                               .close = scene::Ref(close.button),
                               .selection = scene::Ref(selected),
                               .selectionPanel = scene::Ref(panel.node)});
}

}  // namespace

// The builder can run long after this call and holds ui and sounds by reference, so both must
// outlive the registration. The context itself is not captured. The floors test scene is
// registered along with this one, so a caller gets both.
void RegisterShipsTestScene(const TestSceneContext& context) {
    context.scenes.Register(
        std::string(ShipsTestSceneName),
        [&ui = context.ui, &sounds = context.sounds](scene::Scene& scene) { BuildShipsTest(scene, ui, sounds); });
    RegisterFloorsTestScene(context);
}

}  // namespace px::presentation::ships
