/*
 * Builds a battle that runs by itself on the real attacks, drone and extractor controllers, with
 * small stand-alone versions of the target, the levels and the anomalies. The scene is assembled
 * around empty asset slots first; PreviewBattle then creates the services and writes them into
 * those slots, which brings the views to life. Every frame it files attacks, ticks the controllers
 * and lastly lets the target settle its damage, which may end the level. The target and the
 * anomalies file their own attacks with the shared controller, and its hits come back to
 * PreviewBattle to split off pebbles.
 */
#include "game/presentation/battle/battle_test_scene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "common/processing_pipelines/processing_pipeline_stat.h"
#include "common/processing_pipelines/processing_pipeline_stat_property.h"
#include "core/random/random.h"
#include "core/runtime.h"
#include "core/rx/property.h"
#include "core/rx/reactive_list.h"
#include "core/rx/subject.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/world/camera_2d.h"
#include "engine/world/sprite_renderer.h"
#include "game/domain/drones/attacker_drone_controller.h"
#include "game/domain/extractors/extractor_controller.h"
#include "game/domain/ids/attacker_ids.h"
#include "game/domain/ids/building_ids.h"
#include "game/domain/ids/world_positions.h"
#include "game/kit/progress_bar.h"
#include "game/kit/text.h"
#include "game/kit/theme.h"
#include "game/presentation/battle/battle_views.h"
#include "game/presentation/battle/morvantis_progress_presenter.h"
#include "game/presentation/starfield/star_field.h"

namespace px::presentation::battle {

namespace {

namespace theme = kit::theme;
using ids::AttackerIds;
using ids::BuildingIds;
using ids::WorldPositions;

// Used both to fill the health and to turn it into progress, so the two stay in step. Hits of 40
// would need 23 to use it up, since 22 make 880.
constexpr double LevelHealth = 900;

// A target that takes what hits it and pays a shard per point of damage.
class PreviewTarget final : public target::IMorvantisController {
public:
    explicit PreviewTarget(std::shared_ptr<attacks::IAttacksController> attacks) : attacks_(std::move(attacks)) {}

    rx::Observable<BigDouble> OnShardsEarned() const override { return shards_.AsObservable(); }
    const rx::ReadOnlyProperty<BigDouble>& CurrentHealth() const override { return health_; }
    const rx::ReadOnlyProperty<float>& Progress() const override { return progress_; }
    const rx::ReadOnlyProperty<float>& Scale() const override { return scale_; }
    // A tap is filed as an attack with no travel time instead of lowering the health here, so the
    // controller handles it like the other attacks.
    void OnTapped() override {
        attacks_->Add(AttackerIds::TapDamage, attacks::AttackType::None, BigDouble(40.0), 0, {});
    }
    void Damage(std::string_view source, const BigDouble& damage) override {
        health_.Set(health_.Value() - damage);
        // Anomaly damage lowers the health but earns nothing here, because OnWeakspotTriggered
        // already carries its shard amount; adding it would count it twice.
        if (source != AttackerIds::Weakspot) earned_ = earned_ + damage;
    }

    // Pays the frame's shards and reports whether the level has run out of health.
    bool EndFrame() {
        // All of the frame's earnings go out as one event, and a frame without any sends none.
        if (earned_ > BigDouble::Zero()) shards_.OnNext(earned_);
        earned_ = BigDouble::Zero();
        // Health may have dropped below zero, so it is clamped to keep progress from passing 1. At
        // 225 health progress is 1 - 225 / 900 = 0.75 and the scale below becomes 1 - 0.45 * 0.75
        // = 0.6625; a spent target ends at 0.55.
        const float progress = static_cast<float>(1 - std::max(health_.Value().ToDouble(), 0.0) / LevelHealth);
        progress_.Set(progress);
        scale_.Set(1 - 0.45f * progress);
        return health_.Value() <= BigDouble::Zero();
    }
    // Damage beyond zero is not carried over: a level that ended at -20 starts again at 900.
    // EndFrame is called to publish progress 0 and scale 1 at once instead of a frame later.
    void Refill() {
        health_.Set(BigDouble(LevelHealth));
        EndFrame();
    }

private:
    // A strong reference, which makes no ownership cycle because the controller is given its
    // target through a weak pointer.
    std::shared_ptr<attacks::IAttacksController> attacks_;
    rx::Subject<BigDouble> shards_;
    rx::Property<BigDouble> health_{BigDouble(LevelHealth)};
    rx::Property<float> progress_{0.0f};
    rx::Property<float> scale_{1.0f};
    BigDouble earned_;
};

class PreviewLevels final : public levels::ILevelController {
public:
    std::span<const levels::LevelConfig> LevelConfigs() const override { return {}; }
    rx::Observable<rx::Unit> OnLevelStarted() const override { return started_.AsObservable(); }
    rx::Observable<rx::Unit> OnLevelCompleted() const override { return completed_.AsObservable(); }
    const rx::ReadOnlyProperty<int>& CurrentLevel() const override { return level_; }
    const rx::ReadOnlyProperty<levels::LevelConfig>& CurrentLevelConfig() const override { return config_; }
    // The number changes between the two events: leaving level 3, subscribers to the completion
    // still read 3 and subscribers to the start read 4.
    void CompleteLevel() override {
        completed_.OnNext();
        level_.Set(level_.Value() + 1);
        started_.OnNext();
    }

private:
    rx::Subject<> started_;
    rx::Subject<> completed_;
    rx::Property<int> level_{3};
    rx::Property<levels::LevelConfig> config_{levels::LevelConfig{}};
};

// Anomalies on the target that go off when tapped or after a few seconds.
class PreviewWeakspots final : public anomalies::IWeakspotController {
public:
    explicit PreviewWeakspots(std::shared_ptr<attacks::IAttacksController> attacks) : attacks_(std::move(attacks)) {}

    const rx::ReactiveList<anomalies::Weakspot>& ActiveWeakspots() const override { return active_; }
    rx::Observable<anomalies::WeakspotTriggeredPresentationData> OnWeakspotTriggered() const override {
        return triggered_.AsObservable();
    }
    // An id that is no longer listed changes nothing, so a tap on an anomaly that has just gone
    // off is harmless. The spot leaves the list last, which means that subscribers to the trigger
    // can still find it there.
    void TriggerWeakspot(uint64_t id) override {
        for (size_t i = 0; i < active_.Count(); ++i) {
            const anomalies::Weakspot weakspot = active_.At(i);
            if (weakspot.id != id) continue;
            // The two lists are matched by index, so both entries have to go within this call.
            lifetimes_.erase(lifetimes_.begin() + static_cast<std::ptrdiff_t>(i));
            const BigDouble damage(120.0);
            triggered_.OnNext({.position = weakspot.position, .shardAmountEarned = damage});
            attacks_->Add(AttackerIds::Weakspot, attacks::AttackType::Anomaly, damage, 0, weakspot.position);
            active_.RemoveAt(i);
            return;
        }
    }
    // Picks a spot on a ring around the origin, between 0.4 and 1.8 away, so it does not land on
    // the centre itself. Angle 0 with radius 1 gives (1, 0).
    void AddWeakspot() override {
        Random& random = CurrentRandom();
        const float angle = random.Range(0.0f, 6.2831853f);
        const float radius = random.Range(0.4f, 1.8f);
        AddWeakspot({std::cos(angle) * radius, std::sin(angle) * radius});
    }
    void AddWeakspot(Vec2 position) override {
        // With eight anomalies showing, a further one is dropped without notice.
        if (active_.Count() >= 8) return;
        // Ids start at 1 and are not reused, so an old id cannot trigger a newer anomaly. The
        // lifetime is appended right after, which gives it the same index as its spot.
        active_.Add({++lastId_, position});
        lifetimes_.push_back(5);
    }
    // Counts the lifetimes down and sets off at most one anomaly a call. It has to stop there,
    // because TriggerWeakspot erases from the vector being walked.
    void Tick(float dt) {
        for (size_t i = 0; i < lifetimes_.size(); ++i) {
            lifetimes_[i] -= dt;
            if (lifetimes_[i] <= 0) {
                TriggerWeakspot(active_.At(i).id);
                return;
            }
        }
    }

private:
    std::shared_ptr<attacks::IAttacksController> attacks_;
    rx::ReactiveList<anomalies::Weakspot> active_;
    std::vector<float> lifetimes_;
    rx::Subject<anomalies::WeakspotTriggeredPresentationData> triggered_;
    uint64_t lastId_ = 0;
};

// The subject is public so that PreviewBattle can announce splits itself; views see just the
// observable of the interface.
class PreviewPebbles final : public attack_types::IPebbleAttackTypeController {
public:
    rx::Observable<Vec2> OnPebbleSplit() const override { return splits.AsObservable(); }
    rx::Subject<Vec2> splits;
};

class PreviewDrones final : public drones::IAttackerDroneCollectionController {
public:
    const rx::ReactiveList<std::shared_ptr<drones::IAttackerDroneController>>& AllAttackers() const override {
        return all;
    }
    // Filled by PreviewBattle, which also ticks the drones; this class does neither.
    rx::ReactiveList<std::shared_ptr<drones::IAttackerDroneController>> all;
};

class PreviewExtractors final : public extractors::IExtractorCollectionController {
public:
    const rx::ReactiveList<std::shared_ptr<extractors::IExtractorController>>& AllAttackers() const override {
        return all;
    }
    rx::ReactiveList<std::shared_ptr<extractors::IExtractorController>> all;
};

// Wraps a fixed number as the kind of property the controllers' stats expect. T follows from the
// argument, so the literal's type matters: 1.0f makes a float stat, while a damage stat needs an
// explicit BigDouble.
template <typename T>
std::shared_ptr<processing_pipelines::ProcessingPipelineStatProperty<T>> Stat(T value) {
    return std::make_shared<processing_pipelines::ProcessingPipelineStatProperty<T>>(
        "preview", std::make_shared<processing_pipelines::ProcessingPipelineStat<T>>(), value);
}

// One ship's repeating salvo: travel is the flight time of a shot and every the length of the
// cycle, both in seconds. The last shot leaves 0.15 * (shots - 1) s into the cycle and must fall
// before its end, or Fire never reaches it; four laser shots need 0.45 s of their 1.6. The source
// is a view, so its text must outlive the table.
struct Volley {
    std::string_view source;
    attacks::AttackType type;
    Vec2 from;
    float travel;
    float every;
    int shots;
};

// Owns the preview's battle, fills the assets with it and plays it: ships fire their volleys, new drones and
// extractors join now and then, anomalies come and go, and every few hundred hits a level ends.
class PreviewBattle final : public scene::Component {
public:
    struct Settings {
        std::shared_ptr<BattleAssets> assets;
    };
    explicit PreviewBattle(Settings settings) : assets_(std::move(settings.assets)) {}

protected:
    void OnCreated() override {
        // The controller wants its target and the target wants the controller, so the controller
        // is built on an empty property that is set once both exist.
        auto late = std::make_shared<rx::Property<std::weak_ptr<target::IMorvantisController>, LateTarget>>();
        attacks_ = std::make_shared<attacks::AttacksController>(
            std::shared_ptr<const attacks::AttacksController::TargetProperty>(late, late.get()));
        target_ = std::make_shared<PreviewTarget>(attacks_);
        late->Set(target_);
        late_ = late;
        weakspots_ = std::make_shared<PreviewWeakspots>(attacks_);
        droneConfig_ = std::make_shared<drones::AttackerDroneConfig>(
            drones::AttackerDroneConfig{.id = std::string(AttackerIds::AttackerDrone),
                                        .attackerSprite = "drone",
                                        .movementSpeed = 0.15f,
                                        .anomalySpawnsPerAttackDuration = 1,
                                        .attackCooldownSeconds = 5,
                                        .attackDurationSeconds = 1,
                                        .attackTravelSpeed = 8,
                                        .flyToOrbitMovementSpeed = 4,
                                        .flyToOrbitCurveStrength = 0.3f});
        extractorConfig_ = std::make_shared<extractors::ExtractorConfig>(
            extractors::ExtractorConfig{.id = std::string(AttackerIds::OrbitingAttacker),
                                        .attackerSprite = "extractor",
                                        .orbitRadiusRange = {1.2f, 2.2f},
                                        .orbitSpeed = 0.8f,
                                        .damagePerTick = BigDouble(3.0),
                                        .damageTicksPerSecond = 1,
                                        .attackTravelSpeed = 6});
        // The callback captures this, so the subscription is kept in a member and does not outlive
        // the component.
        hits_ = attacks_->OnHit().Subscribe([this](attacks::AttackBatch batch) { OnHit(batch); });
        // The pools go in before the services, so a view that reacts to one of the slots below
        // already finds them.
        assets_->pooledViews->SetValue(manager_);
        assets_->attacks->SetValue(attacks_);
        assets_->morvantis->SetValue(target_);
        assets_->levels->SetValue(levels_);
        assets_->weakspots->SetValue(weakspots_);
        assets_->pebbles->SetValue(pebbles_);
        assets_->drones->SetValue(drones_);
        assets_->extractors->SetValue(extractors_);
        // These start on their orbit, so the scene is populated from the first frame; later drones
        // fly in from the hub.
        for (int i = 0; i < 6; ++i) AddDrone(true);
        for (int i = 0; i < 5; ++i) AddExtractor();
    }

    // The slots are shared with the views and may outlive this component, so each service is
    // withdrawn and the views can let go of it. The pools are withdrawn after the services and
    // disposed of last, once no slot offers them.
    void OnDestroyed() override {
        assets_->morvantis->SetValue(nullptr);
        assets_->levels->SetValue(nullptr);
        assets_->attacks->SetValue(nullptr);
        assets_->weakspots->SetValue(nullptr);
        assets_->pebbles->SetValue(nullptr);
        assets_->drones->SetValue(nullptr);
        assets_->extractors->SetValue(nullptr);
        assets_->pooledViews->SetValue(nullptr);
        manager_->Dispose();
    }

    // The order matters: time advances before Fire, which looks back by one frame, and the target
    // settles last, so that the damage it has taken by then is paid and measured together.
    void Update() override {
        const float dt = Time().delta;
        elapsed_ += dt;
        for (size_t i = 0; i < Volleys.size(); ++i) Fire(i, dt);
        // True in the frame that crosses a multiple of 9 s: with a step of 0.02, going from 8.99
        // to 9.01 leaves a remainder of 0.01, which is below the step. The first frame does not
        // count, as its remainder equals the step.
        if (std::fmod(elapsed_, 9.0f) < dt && drones_->all.Count() < 14) AddDrone(false);
        // The shift of 4.5 s puts the first extra extractor at 6.5 s and the next at 17.5 s, away
        // from the first new drones.
        if (std::fmod(elapsed_ + 4.5f, 11.0f) < dt && extractors_->all.Count() < 10) AddExtractor();
        attacks_->Tick(dt);
        for (const auto& drone : droneControllers_) drone->Tick(dt);
        for (const auto& extractor : extractorControllers_) extractor->Tick(dt);
        weakspots_->Tick(dt);
        if (target_->EndFrame()) {
            // Both level events go out before the refill, so their subscribers still see a spent
            // target with progress 1.
            levels_->CompleteLevel();
            target_->Refill();
        }
    }

private:
    // Weak pointers have no equality operator, so two count as equal when neither is ordered
    // before the other by owner. This also holds for two empty ones and does not need the target
    // to be alive.
    struct LateTarget {
        bool operator()(const std::weak_ptr<target::IMorvantisController>& a,
                        const std::weak_ptr<target::IMorvantisController>& b) const {
            return !a.owner_before(b) && !b.owner_before(a);
        }
    };

    static inline const std::array<Volley, 6> Volleys{{
        {BuildingIds::KineticStrikerBuilding, attacks::AttackType::None, WorldPositions::KineticStrikerPosition, 0.7f,
         3.0f, 3},
        {BuildingIds::AsteroidDrillBuilding, attacks::AttackType::None, WorldPositions::AsteroidDrillPosition, 1.4f,
         2.2f, 2},
        {BuildingIds::SolarMirrorBuilding, attacks::AttackType::None, WorldPositions::SolarMirrorBuildingPosition, 1.2f,
         2.6f, 3},
        {BuildingIds::AntiMatterReactorBuilding, attacks::AttackType::None, WorldPositions::AntiMatterReactorPosition,
         1.0f, 3.4f, 1},
        {BuildingIds::LaserBuilding, attacks::AttackType::Laser,
         WorldPositions::LaserBuildingPosition + WorldPositions::LaserBuildingAttackOffset, 0.35f, 1.6f, 4},
        {BuildingIds::RocketHubBuilding, attacks::AttackType::Explosion,
         WorldPositions::RocketHubPosition + WorldPositions::RocketHubRocketOffset, 1.6f, 4.0f, 2},
    }};

    // Files the shots of one volley that fall due in this frame. The cycle position is derived
    // from the elapsed time alone, so no timer is kept per ship.
    void Fire(size_t index, float dt) {
        const Volley& volley = Volleys[index];
        // Each ship runs 0.45 s ahead of the one before it in the table, so the salvos do not all
        // start together. The laser, at index 4, is 1.8 s ahead in a 1.6 s cycle and so begins 0.2
        // s into it; its first complete volley starts at 1.4 s.
        const float at = std::fmod(elapsed_ + static_cast<float>(index) * 0.45f, volley.every);
        // The shots of a volley leave 0.15 s apart.
        for (int shot = 0; shot < volley.shots; ++shot) {
            const float when = 0.15f * static_cast<float>(shot);
            // A shot leaves in the one frame whose step reaches its time. With a step of 0.02 the
            // second shot, due at 0.15, goes when the position moves from 0.14 to 0.16 and is
            // skipped at 0.18. Just after the cycle wraps, at - dt is negative, which lets the
            // shot due at 0 through. A long frame may release several shots.
            if (at < when || at - dt >= when) continue;
            Random& random = CurrentRandom();
            Vec2 from = volley.from;
            if (volley.source == BuildingIds::KineticStrikerBuilding) {
                // The remainder keeps the rod index between 0 and 4 even if the volley is given
                // more shots; the present three use 0, 1 and 2.
                from = from + WorldPositions::GetKineticStrikerRodOffset(shot % 5);
            }
            // Shots aim at random points of a square 1.6 wide, so they do not all strike the same
            // spot.
            const Vec2 target{random.Range(-0.8f, 0.8f), random.Range(-0.8f, 0.8f)};
            attacks_->Add(volley.source, volley.type, BigDouble(25.0), volley.travel, from, target);
        }
    }

    void OnHit(attacks::AttackBatch batch) {
        Random& random = CurrentRandom();
        for (const attacks::Attack* attack : batch) {
            // About three in ten extractor hits split. The pebble is filed under its own
            // presentation source, so its hit does not pass this test and cannot split again. The
            // random number is drawn for extractor hits alone.
            if (attack->presentationSource == AttackerIds::OrbitingAttacker && random.Range(0.0f, 1.0f) < 0.3f) {
                // Copied before anything new is filed, since the controller may reuse the record
                // of an arrived attack.
                const Vec2 at = attack->targetPosition;
                pebbles_->splits.OnNext(at);
                const float angle = random.Range(0.0f, 6.2831853f);
                // The damage is still credited to the extractor's source, while the presentation
                // source picks the pebble views. The pebble flies from the hit to a random point
                // 1.2 from the origin, not 1.2 from the hit: angle 0 sends it to (1.2, 0).
                attacks_->Add(attack->source, ids::AttackPresentationIds::PebbleSplit, attacks::AttackType::Pebble,
                              BigDouble(2.0), 0.35f, at, Vec2{std::cos(angle), std::sin(angle)} * 1.2f);
            }
        }
    }

    void AddDrone(bool inOrbitAlready) {
        auto drone = std::make_shared<drones::AttackerDroneController>(
            droneConfig_, target_, weakspots_,
            drones::AttackerDroneStats{.anomalySpawnsPerAttackDuration = Stat(1.0f),
                                       .attackDurationSeconds = Stat(1.0f),
                                       .attackCooldownSeconds = Stat(5.0f)});
        const Vec2 hub = WorldPositions::DroneHubPosition + WorldPositions::DroneHubDroneOffset;
        // The drone is given its position before it joins the list below, so views that react to
        // the addition find it already placed.
        drone->OnSpawned(inOrbitAlready ? drone->GetPositionOnEllipse(CurrentRandom().Range(0.0f, 1.0f)) : hub);
        droneControllers_.push_back(drone);
        drones_->all.Add(drone);
    }

    void AddExtractor() {
        auto extractor = std::make_shared<extractors::ExtractorController>(
            extractorConfig_, attacks_,
            extractors::ExtractorStats{.damage = Stat(BigDouble(3.0)), .ticksPerSecond = Stat(0.8f)});
        // Spawned before it is listed, for the same reason as a drone.
        extractor->OnSpawned();
        extractorControllers_.push_back(extractor);
        extractors_->all.Add(extractor);
    }

    std::shared_ptr<BattleAssets> assets_;
    // Holds the late target property with its type erased, as nothing reads it again after
    // OnCreated.
    std::shared_ptr<void> late_;
    std::shared_ptr<attacks::AttacksController> attacks_;
    std::shared_ptr<PreviewTarget> target_;
    std::shared_ptr<PreviewLevels> levels_ = std::make_shared<PreviewLevels>();
    std::shared_ptr<PreviewWeakspots> weakspots_;
    std::shared_ptr<PreviewPebbles> pebbles_ = std::make_shared<PreviewPebbles>();
    std::shared_ptr<PreviewDrones> drones_ = std::make_shared<PreviewDrones>();
    std::shared_ptr<PreviewExtractors> extractors_ = std::make_shared<PreviewExtractors>();
    std::shared_ptr<views::PooledReactiveAssetReferenceComponentsManager> manager_ =
        std::make_shared<views::PooledReactiveAssetReferenceComponentsManager>();
    std::shared_ptr<const drones::AttackerDroneConfig> droneConfig_;
    std::shared_ptr<const extractors::ExtractorConfig> extractorConfig_;
    // The same drones as in drones_->all, kept under their concrete type because Update needs
    // Tick.
    std::vector<std::shared_ptr<drones::AttackerDroneController>> droneControllers_;
    std::vector<std::shared_ptr<extractors::ExtractorController>> extractorControllers_;
    // Declared after the controllers and therefore destroyed before them.
    rx::Subscription hits_;
    float elapsed_ = 0;
};

// The ships where they stand, so that every shot has a visible origin.
void PlaceShips(scene::Node& world) {
    struct Ship {
        const char* sprite;
        Vec2 at;
    };
    // The drone hub and the mothership have no entry in Volleys: the first is where later drones
    // start, the second is just scenery here.
    constexpr Ship Ships[] = {
        {"ship-striker", WorldPositions::KineticStrikerPosition},
        {"ship-drill", WorldPositions::AsteroidDrillPosition},
        {"ship-laser", WorldPositions::LaserBuildingPosition},
        {"ship-solar-mirror", WorldPositions::SolarMirrorBuildingPosition},
        {"ship-reactor", WorldPositions::AntiMatterReactorPosition},
        {"ship-rocket-hub", WorldPositions::RocketHubPosition},
        {"ship-drone-hub", WorldPositions::DroneHubPosition},
        {"ship-mothership", {2.75f, -4.75f}},
    };
    scene::Node& ships = world.AddChild("Ships");
    for (const Ship& ship : Ships) {
        scene::Node& node = ships.AddChild(ship.sprite);
        node.SetLocalPosition(ship.at);
        node.Add<world::SpriteRenderer>({.sprite = ship.sprite, .size = {2.4f, 2.4f}, .order = 4});
    }
}

// Builds the views while the service slots are still empty and adds the battle at the end. The
// camera slot is the exception: it is filled before the star field and the battle views that are
// given it.
void BuildBattleTestScene(scene::Scene& scene, ui::UiSystem& ui, const GameSounds& sounds) {
    auto assets = std::make_shared<BattleAssets>();
    WithGameSounds(*assets, sounds);
    scene::Node& camera = scene.CreateRoot("BattleCamera");
    camera.SetLocalPosition({0, 1.6f});
    auto& camera2d = camera.Add<world::Camera2D>({.size = 9, .background = theme::SpaceTop});
    assets->camera->SetValue(scene::Ref<world::Camera2D>(camera2d));

    starfield::BuildStarField(scene.CreateRoot("Space"), assets->camera);

    scene::Node& world = scene.CreateRoot("Battle");
    PlaceShips(world);
    scene::Node& canvas = scene.CreateRoot("BattleCanvas");
    canvas.Add<ui::Canvas>({.system = ui});
    BuildBattle(world, canvas, *assets);

    scene::Node& top = ui::AddChild(canvas, "LevelBar", ui::RectTransform::At({0.5f, 0}, {0, 150}, {760, 120}));
    kit::Text(top, {.name = "LevelTitle",
                    .text = "Level Progress",
                    .type = theme::Value,
                    .horizontal = text::HorizontalAlign::Left,
                    .rect = ui::RectTransform::At({0, 1}, {0, -8}, {760, 60}),
                    .outline = theme::WorldTextOutline});
    kit::ProgressBarParts bar =
        kit::ProgressBar(top, {.name = "LevelProgress", .rect = ui::RectTransform::At({0.5f, 0}, {0, 18}, {760, 36})});
    // The target slot is empty at this point; the bar is tied to the slot and not to a target, so
    // it can be built before the battle exists.
    top.Add<MorvantisProgressPresenter>({.model = {.asset = assets->morvantis}, .progressSlider = bar.bar});

    // Holds the assets for as long as the battle runs, since BuildBattle was handed a plain
    // reference.
    scene.CreateRoot("PreviewBattle").Add<PreviewBattle>({.assets = assets});
}

}  // namespace

void RegisterBattleTestScene(const TestSceneContext& context) {
    // The UI system and the sounds are captured by reference and used whenever the scene is built,
    // so both must outlive the registration.
    context.scenes.Register(
        std::string(BattleTestSceneName),
        [&ui = context.ui, &sounds = context.sounds](scene::Scene& scene) { BuildBattleTestScene(scene, ui, sounds); });
}

}  // namespace px::presentation::battle
