#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "common/reactive_assets/reactive_asset.h"
#include "common/scene_management/scene_loader.h"
#include "common/views/reactive_asset_reference_component.h"
#include "core/rx/subscription.h"
#include "core/tasks/cancellation.h"
#include "core/tasks/task.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/world/sprite_renderer.h"
#include "engine/world/virtual_camera.h"
#include "game/domain/ships/building.h"
#include "game/domain/ships/building_detail_pop_up_presentation_controller.h"
#include "game/presentation/ships/anti_matter_reactor_building_presenter.h"
#include "game/presentation/ships/asteroid_drill_building_presenter.h"
#include "game/presentation/ships/build_animation_presenter.h"
#include "game/presentation/ships/kinetic_striker_building_presenter.h"
#include "game/presentation/ships/laser_building_presenter.h"
#include "game/presentation/ships/rocket_hub_building_presenter.h"
#include "game/presentation/ships/solar_mirror_building_presenter.h"
#include "game/presentation/ships/sprite_sheet_animation.h"

namespace px::presentation::ships {

using BuildingPtr = std::shared_ptr<px::ships::IBuilding>;

// One ship on the game page: a silhouette while it is locked, its sprites once built, the objects of either
// state, the one animation view of its kind, the block build when it is unlocked while shown, a burst on every
// ascent to a higher tier or prestige level, and a tap that selects it for the ship detail pop-up, whose focus
// camera it switches on while the pop-up shows this ship. The mission-control ship, while locked, ignores taps
// and shows its build panel instead. A ship already unlocked when the view receives it is drawn built at once.
class BuildingPresenter final : public views::ReactiveAssetReferenceComponent<BuildingPtr> {
public:
    using Animation = ShipAnimation;
    using SpriteSheetAnimation = ships::SpriteSheetAnimation;
    // The build panel of the mission-control ship, which shows the ship while it is locked.
    using BuildPanel = views::ReactiveAssetReferenceComponent<BuildingPtr>;

    struct Settings {
        ModelSettings model;
        // Only its scene's should-be-loaded flag is read.
        std::shared_ptr<const reactive_assets::ReadOnlyReactiveAsset<std::shared_ptr<scene_management::ISceneLoader>>>
            detailPopUp;
        std::shared_ptr<const reactive_assets::ReadOnlyReactiveAsset<
            std::shared_ptr<px::ships::IBuildingDetailPopUpPresentationController>>>
            detailPopUpPresentationController;
        scene::Ref<ui::Button> button;
        scene::Ref<world::VirtualCamera> focusCamera;
        std::vector<scene::Ref<world::SpriteRenderer>> silhouetteSprites;
        std::vector<scene::Ref<world::SpriteRenderer>> buildingSprites;
        SpriteSheetAnimation buildingSpriteAnimation;
        std::vector<scene::Ref<scene::Node>> lockedObjects;
        std::vector<scene::Ref<scene::Node>> unlockedObjects;
        scene::Ref<BuildAnimationPresenter> buildAnimation;
        scene::Ref<BuildPanel> mothershipBuildPanel;
        scene::Ref<RocketHubBuildingPresenter> rocketHubPresenter;
        scene::Ref<KineticStrikerBuildingPresenter> kineticStrikerPresenter;
        scene::Ref<AsteroidDrillBuildingPresenter> asteroidDrillPresenter;
        scene::Ref<LaserBuildingPresenter> laserBuildingPresenter;
        scene::Ref<SolarMirrorBuildingPresenter> solarMirrorBuildingPresenter;
        scene::Ref<AntiMatterReactorBuildingPresenter> antiMatterReactorBuildingPresenter;
        scene::Ref<particles::ParticleSystem> tierUpParticles;
        // The burst's size.
        int tierUpParticleCount = 24;
    };

    explicit BuildingPresenter(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

    void OnButtonClicked();
    void UpdateView();
    // Blocks fly in and cover the place, the silhouette goes, the blocks vanish.
    tasks::Task<> PlayUnlockAnimation();

    // Each configured sprite of the ship, from its `buildingSprite` text ("a|b|c" for a sheet); a configuration
    // error (std::invalid_argument) when it names none.
    static std::vector<std::string> BuildingSprites(const px::ships::BuildingConfig& config);

protected:
    void OnComponentCreated() override;
    void OnModelChanged(const BuildingPtr& ship) override;
    void OnModelChangedToNull() override;

private:
    void ShowSprites(const px::ships::IBuilding& ship);
    void HandKindViews(const BuildingPtr& ship);
    void WatchFocus();
    void UpdateFocus();
    void PlayAscent();
    void SetSilhouettesActive(bool active);
    void StopSpriteLoop();

    Settings settings_;
    BuildingPtr ship_;
    std::optional<tasks::CancellationSource> buildingSpriteCts_;
    rx::Subscription click_;
    rx::Subscription selection_;
    rx::Subscription popUpShown_;
    bool unlockAnimationStarted_ = false;
};

}  // namespace px::presentation::ships
