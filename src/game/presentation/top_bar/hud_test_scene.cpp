/*
 * Runs a small battle of timed hits and shows it through the top bar and the damage statistics.
 * BuildHudTestScene makes the asset slots and hands copies to HudTestBattle and the views; the
 * copies share the same slots, so what the battle writes in OnCreated reaches the bar. Update then
 * adds hits, ticks the attacks and the statistics, and pays shards on a clock of its own.
 * InlinePopUpLoader sits in the pop-up slot and builds the pop-up inside the running scene.
 */
#include "game/presentation/top_bar/hud_test_scene.h"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/flying_icons/flying_icons_controller.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/inventory/inventory_item_presentation_config.h"
#include "common/inventory/inventory_item_presentation_provider.h"
#include "common/scene_management/scene_root.h"
#include "core/rx/property.h"
#include "core/rx/subject.h"
#include "engine/app/frame_time.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/domain/attacks/attacks_controller.h"
#include "game/domain/damage_statistics/damage_stat_provider.h"
#include "game/domain/ids/attacker_ids.h"
#include "game/domain/ids/building_ids.h"
#include "game/domain/ids/item_ids.h"
#include "game/domain/target/morvantis_controller.h"
#include "game/kit/theme.h"
#include "game/presentation/damage_statistics/damage_statistics_scenes.h"
#include "game/presentation/sounds/game_sounds.h"
#include "game/presentation/top_bar/top_bar_scene.h"

namespace px::presentation::top_bar {

namespace {

namespace theme = kit::theme;
using presentation::damage_statistics::DamageStatisticsAssets;

// Takes every hit and gives nothing back: the statistics are all this screen needs of a target.
class SilentTarget final : public target::IMorvantisController {
public:
    // Nothing is ever sent on shards_, so hits earn no shards; the payouts come from
    // HudTestBattle's clock.
    rx::Observable<BigDouble> OnShardsEarned() const override { return shards_.AsObservable(); }
    const rx::ReadOnlyProperty<BigDouble>& CurrentHealth() const override { return health_; }
    const rx::ReadOnlyProperty<float>& Progress() const override { return progress_; }
    const rx::ReadOnlyProperty<float>& Scale() const override { return scale_; }
    void OnTapped() override {}
    void Damage(std::string_view, const BigDouble&) override {}

private:
    rx::Subject<BigDouble> shards_;
    rx::Property<BigDouble> health_{BigDouble::Zero()};
    rx::Property<float> progress_{0.0f};
    rx::Property<float> scale_{1.0f};
};

// Compares by ownership, as std::weak_ptr has no == of its own. An expired pointer still equals
// its copies, and two empty ones are equal, without locking either.
struct TargetEquals {
    bool operator()(const std::weak_ptr<target::IMorvantisController>& a,
                    const std::weak_ptr<target::IMorvantisController>& b) const {
        return !a.owner_before(b) && !b.owner_before(a);
    }
};

// A source of the battle: one hit of `damage` every `period` seconds.
struct Source {
    std::string_view id;
    std::string_view icon;
    // Zero gives a source its statistic but no hits, since Update skips it.
    double damage;
    // Must be above zero for a source with damage, or the catch-up loop in Update would never end.
    float period;
};

constexpr std::array<Source, 10> Sources{{
    {ids::AttackerIds::TapDamage, "icon-tap", 2.1e6, 0.25f},
    {ids::BuildingIds::KineticStrikerBuilding, "ship-striker", 1.8e6, 0.2f},
    {ids::BuildingIds::AsteroidDrillBuilding, "ship-drill", 2.4e6, 0.3f},
    {ids::BuildingIds::RocketHubBuilding, "ship-rocket-hub", 9.5e6, 1.1f},
    {ids::BuildingIds::LaserBuilding, "ship-laser", 0.9e6, 0.1f},
    {ids::BuildingIds::SolarMirrorBuilding, "ship-solar-mirror", 1.2e6, 0.5f},
    {ids::BuildingIds::AntiMatterReactorBuilding, "ship-reactor", 14e6, 2.0f},
    {ids::AttackerIds::OrbitingAttacker, "extractor", 0.3e6, 0.1f},
    {ids::AttackerIds::AttackerDrone, "drone", 0.25e6, 0.15f},
    {ids::AttackerIds::Weakspot, "anomaly", 0, 1.0f},
}};

// Runs the screen's battle and pays the shards it earns, in flights of icons from the middle of the screen.
class HudTestBattle final : public scene::Component {
public:
    struct Settings {
        TopBarAssets topBar;
        DamageStatisticsAssets damage;
    };

    explicit HudTestBattle(Settings settings) : settings_(std::move(settings)) {}

protected:
    void OnCreated() override {
        // Holds the target weakly, so target_ is what keeps it alive.
        auto late = std::make_shared<rx::Property<std::weak_ptr<target::IMorvantisController>, TargetEquals>>(target_);
        // The aliasing constructor shares ownership of the property while pointing at it as a
        // const TargetProperty, so the property can live on after the local pointer is gone.
        attacks_ = std::make_shared<attacks::AttacksController>(
            std::shared_ptr<const attacks::AttacksController::TargetProperty>(late, late.get()));
        px::damage_statistics::DamageStatConfig config;
        for (const Source& source : Sources)
            config.damageStats.push_back({std::string(source.id), std::string(source.icon)});
        stats_ = std::make_shared<px::damage_statistics::DamageStatProvider>(std::move(config), attacks_);
        stats_->Initialize();

        // The stack types matter: ResourceContainerPresenter throws on anything but int32_t and
        // BigDouble stacks, and Update adds shards as BigDouble. Each amount is above zero, which
        // shows its counter without a save record.
        inventory_ = std::make_shared<inventory::InventoryItemCollection>(std::vector<inventory::InventoryItem>{
            inventory::StackableInventoryItem<BigDouble>(std::string(ids::ItemIds::Match::Shards), BigDouble(4.82e7)),
            inventory::StackableInventoryItem<int32_t>(std::string(ids::ItemIds::Currencies::HardCurrency), 1250),
            inventory::StackableInventoryItem<int32_t>(std::string(ids::ItemIds::Match::Singularity), 14),
            inventory::StackableInventoryItem<BigDouble>(std::string(ids::ItemIds::Currencies::SoftCurrency),
                                                         BigDouble(36500.0))});
        inventory::InventoryItemPresentationConfig::Builder builder;
        std::vector<inventory::InventoryItemPresentationConfig> looks;
        for (const TopBarCurrency& currency : DefaultTopBarCurrencies()) {
            looks.push_back(builder.SetTypeId(currency.itemId)
                                .SetSingular(currency.itemId)
                                .SetPlural(currency.itemId)
                                .SetSprite(currency.icon)
                                .Build());
        }
        // settings_ is a copy, but its slots are shared pointers, so these values reach the views
        // built from the same assets.
        settings_.topBar.presentationProvider->SetValue(
            std::make_shared<inventory::InventoryItemPresentationProvider>(looks));
        icons_ = std::make_shared<flying_icons::FlyingIconsController>(flying_icons::ItemIconLookup{});
        settings_.topBar.flyingIcons->SetValue(icons_);
        settings_.topBar.inventory->SetValue(inventory_);
        settings_.damage.statProvider->SetValue(stats_);
    }

    void Update() override {
        const float dt = Time().delta;
        elapsed_ += dt;
        for (size_t i = 0; i < Sources.size(); ++i) {
            const Source& source = Sources[i];
            if (source.damage <= 0) continue;
            cooldowns_[i] -= dt;
            // The cooldown keeps its remainder, so a long frame is made up in full: with a period
            // of 0.1 and a first frame of 0.25, it goes from -0.25 to -0.15, -0.05 and 0.05, and
            // three hits are added.
            while (cooldowns_[i] <= 0) {
                cooldowns_[i] += source.period;
                attacks_->Add(source.id, attacks::AttackType::None, BigDouble(source.damage), 0.0f, Vec2(0, 0));
            }
        }
        attacks_->Tick(dt);
        stats_->Tick(dt);
        if (elapsed_ >= nextPayout_) {
            // Counted from the schedule and not from elapsed_, so payouts fall due at 1, 4 and 7
            // seconds without drift. One frame pays at most once: after a stall up to 8 seconds,
            // three frames in a row pay, until nextPayout_ is 10.
            nextPayout_ += 3;
            const std::string shards(ids::ItemIds::Match::Shards);
            const BigDouble reward(1.9e6);
            // The reward is credited in full before the icons start. The same item id is the key
            // of the shards counter's FlyingIconsPresenter.
            inventory_->Add<BigDouble>(shards, reward);
            icons_->Show(Vec2(508, 1100), shards, 24, {.sprite = "currency-shards"});
        }
    }

    void OnDestroyed() override { stats_->Dispose(); }

private:
    Settings settings_;
    std::shared_ptr<SilentTarget> target_ = std::make_shared<SilentTarget>();
    std::shared_ptr<attacks::AttacksController> attacks_;
    std::shared_ptr<px::damage_statistics::DamageStatProvider> stats_;
    std::shared_ptr<inventory::InventoryItemCollection> inventory_;
    std::shared_ptr<flying_icons::FlyingIconsController> icons_;
    // Seconds left until the next hit, by index in Sources. They start at zero, so every source
    // with damage hits on the first frame.
    std::array<float, Sources.size()> cooldowns_{};
    float elapsed_ = 0;
    float nextPayout_ = 1;
};

// Opens the pop-up on a canvas of this screen, as the pop-up scene would stand over the game's.
class InlinePopUpLoader final : public scene_management::ISceneLoader {
public:
    // The loader's own slot is held weakly: it holds the loader.
    InlinePopUpLoader(scene::Scene& scene, ui::UiSystem& ui, const DamageStatisticsAssets& assets)
        : scene_(&scene), ui_(&ui), statProvider_(assets.statProvider), popUpLoader_(assets.popUpLoader) {}

    // Ignores the scene name. A call while the pop-up is open does nothing, nor does one after the
    // slot is gone.
    void Load(std::optional<std::string>) override {
        const auto popUpLoader = popUpLoader_.lock();
        if (canvas_ || !popUpLoader) return;
        scene::Node& canvas = scene_->CreateRoot("DamageStatPopUpCanvas");
        // Lower than the top bar's flying icons at 120, so shards still pass over the open pop-up.
        canvas.Add<ui::Canvas>({.system = *ui_, .sortingOrder = 100});
        presentation::damage_statistics::BuildDamageStatPopUp(
            canvas, {.statProvider = statProvider_, .popUpLoader = popUpLoader});
        canvas_ = scene::Ref(canvas);
    }
    void Unload() override {
        if (canvas_) canvas_->Destroy();
        canvas_ = {};
    }
    // Always null, as the pop-up is built into the running scene; none_ exists because a reference
    // must be returned.
    const std::shared_ptr<scene_management::IScene>& Scene() const override { return none_; }

private:
    // Not owned: the scene and the UI system must outlive this loader.
    scene::Scene* scene_;
    ui::UiSystem* ui_;
    std::shared_ptr<presentation::damage_statistics::DamageStatProviderAsset> statProvider_;
    std::weak_ptr<presentation::damage_statistics::SceneLoaderAsset> popUpLoader_;
    scene::Ref<scene::Node> canvas_;
    std::shared_ptr<scene_management::IScene> none_;
};

void BuildHudTestScene(scene::Scene& scene, ui::UiSystem& ui, const GameSounds& sounds) {
    TopBarAssets topBar;
    topBar.arriveSound = sounds.Get(SoundIds::Arrive);
    DamageStatisticsAssets damage;
    // The assets are local here; the copy in HudTestBattle keeps the slot, and with it the loader,
    // after this function returns.
    damage.popUpLoader->SetValue(std::make_shared<InlinePopUpLoader>(scene, ui, damage));

    scene::Node& root = scene.CreateRoot("HudTest");
    root.Add<scene_management::SceneRoot>();
    root.Add<ui::Canvas>({.system = ui});
    ui::AddChild(root, "Space", ui::RectTransform::Stretch()).Add<ui::Image>({.sprite = "bg-space"});
    ui::AddChild(root, "Nebula", ui::RectTransform::Stretch())
        .Add<ui::Image>({.sprite = "bg-nebula-violet", .raycastTarget = false});
    root.Add<HudTestBattle>({.topBar = topBar, .damage = damage});
    // The button becomes a child of the bar, whose CounterRowsLayout would otherwise take it for a
    // counter; hence ignoreLayout.
    scene::Node& bar = BuildTopBar(root, topBar);
    // Under the bar's right end, however many rows the bar takes.
    presentation::damage_statistics::BuildTotalDamagePerSecondButton(bar, damage,
                                                                     {.anchorMin = {1, 0},
                                                                      .anchorMax = {1, 0},
                                                                      .pivot = {1, 1},
                                                                      .position = {0, -theme::Gap},
                                                                      .size = {330, 120},
                                                                      .ignoreLayout = true});
}

}  // namespace

// The callback holds references to the UI system and the sounds, so both must still exist whenever
// the scene is opened, which can be long after this call.
void RegisterHudTestScene(const TestSceneContext& context) {
    context.scenes.Register(
        std::string(HudTestSceneName),
        [&ui = context.ui, &sounds = context.sounds](scene::Scene& scene) { BuildHudTestScene(scene, ui, sounds); });
}

}  // namespace px::presentation::top_bar
