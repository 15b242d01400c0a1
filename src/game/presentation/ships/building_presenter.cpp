/*
 * Shows one ship on the map: its sprites, locked or unlocked objects, kind-specific view, focus
 * camera and build panel. OnModelChanged hands the model out and subscribes to its streams; most
 * changes then pass through UpdateView or UpdateFocus, which recompute their part from current
 * values instead of tracking differences. A click only selects the ship in the pop-up's
 * controller, and the camera follows from the selection stream. Unlocking while the model is set
 * runs the build animation.
 */
#include "game/presentation/ships/building_presenter.h"

#include <stdexcept>

#include "core/runtime.h"
#include "game/domain/ids/building_ids.h"
#include "game/domain/ships/asteroid_drill_building.h"
#include "game/domain/ships/kinetic_striker_building.h"

namespace px::presentation::ships {

namespace {

template <typename Kind, typename View>
void Hand(const scene::Ref<View>& view, const BuildingPtr& ship) {
    View* presenter = view.Get();
    if (!presenter) return;
    // The cast yields null for no ship as well as for another kind, and then the view loses its
    // model and is hidden. The model is set first, so the node never becomes active with the
    // previous one.
    std::shared_ptr<Kind> model = std::dynamic_pointer_cast<Kind>(ship);
    presenter->Model().Set(model);
    presenter->GetNode().SetActive(model != nullptr);
}

template <typename View>
void HandById(const scene::Ref<View>& view, const BuildingPtr& ship, std::string_view id) {
    View* presenter = view.Get();
    if (!presenter) return;
    std::shared_ptr<px::ships::IAttackBuilding> model;
    // These views all take a plain attack building, so the type cannot tell them apart and the id
    // decides.
    if (ship && ship->Config().id == id) model = std::dynamic_pointer_cast<px::ships::IAttackBuilding>(ship);
    presenter->Model().Set(model);
    presenter->GetNode().SetActive(model != nullptr);
}

bool IsMissionControl(const px::ships::IBuilding& ship) {
    return ship.Config().id == ids::BuildingIds::MissionControlBuilding;
}

}  // namespace

// Empty names are dropped, and the result always has at least one entry, which ShowSprites relies
// on when it takes the front.
std::vector<std::string> BuildingPresenter::BuildingSprites(const px::ships::BuildingConfig& config) {
    std::vector<std::string> sprites;
    for (std::string& sprite : px::ships::SplitIds(config.buildingSprite))
        if (!sprite.empty()) sprites.push_back(std::move(sprite));
    if (sprites.empty())
        throw std::invalid_argument("The ship " + config.id + " names no sprite in its buildingSprites");
    return sprites;
}

void BuildingPresenter::OnComponentCreated() {
    if (settings_.focusCamera) settings_.focusCamera->GetNode().SetActive(false);
}

void BuildingPresenter::OnModelChanged(const BuildingPtr& ship) {
    // Set before the subscriptions below, because UpdateView and UpdateFocus do nothing without
    // it.
    ship_ = ship;
    unlockAnimationStarted_ = false;
    // A configuration that names no silhouette keeps the scene's: an empty name would draw a plain square.
    if (const std::string& sprite = ship->Config().silhouetteSprite; !sprite.empty()) {
        for (const scene::Ref<world::SpriteRenderer>& silhouette : settings_.silhouetteSprites)
            if (world::SpriteRenderer* renderer = silhouette.Get()) renderer->SetSprite(sprite);
    }
    ShowSprites(*ship);
    HandKindViews(ship);

    ModelSubscriptions() += ship->IsUnlocked().Subscribe([this](bool) { UpdateView(); });
    ModelSubscriptions() += ship->PrestigeLevel().Subscribe([this](int32_t) { UpdateView(); });
    if (ui::Button* button = settings_.button.Get())
        ModelSubscriptions() += button->OnClick().Subscribe([this] { OnButtonClicked(); });
    WatchFocus();
    ModelSubscriptions() += ship->Tier().AsObservable().Pairwise().Subscribe([this](std::pair<int32_t, int32_t> tiers) {
        // Only a rise from a non-zero tier plays the effect: 1 to 2 does, 0 to 1 and 3 to 2 do
        // not.
        if (tiers.first != 0 && tiers.second > tiers.first) PlayAscent();
    });
    ModelSubscriptions() +=
        ship->PrestigeLevel().AsObservable().Pairwise().Subscribe([this](std::pair<int32_t, int32_t> levels) {
            if (levels.first != 0 && levels.second > levels.first) PlayAscent();
        });

    // A ship that is already unlocked here gets no unlock animation, so the rest is left out.
    if (ship->IsUnlocked().Value()) {
        SetSilhouettesActive(false);
        return;
    }
    SetSilhouettesActive(true);
    ModelSubscriptions() += ship->IsUnlocked().AsObservable().Skip(1).Subscribe([this](bool unlocked) {
        // The flag lets the animation start once per model; a ship that is locked and unlocked
        // again does not replay it until OnModelChanged clears the flag.
        if (!unlocked || unlockAnimationStarted_) return;
        unlockAnimationStarted_ = true;
        StartRoutine(&BuildingPresenter::PlayUnlockAnimation, this).Forget();
    });
}

void BuildingPresenter::OnModelChangedToNull() {
    // These two are held apart from ModelSubscriptions, because they are replaced while the model
    // stays, so they are disposed by hand.
    selection_.Dispose();
    popUpShown_.Dispose();
    if (BuildPanel* panel = settings_.mothershipBuildPanel.Get()) panel->Model().Set(nullptr);
    if (auto* presenter = settings_.rocketHubPresenter.Get()) presenter->Model().Set(nullptr);
    if (auto* presenter = settings_.kineticStrikerPresenter.Get()) presenter->Model().Set(nullptr);
    if (auto* presenter = settings_.asteroidDrillPresenter.Get()) presenter->Model().Set(nullptr);
    StopSpriteLoop();
    ship_.reset();
}

void BuildingPresenter::StopSpriteLoop() {
    if (buildingSpriteCts_) buildingSpriteCts_->Cancel();
    buildingSpriteCts_.reset();
}

void BuildingPresenter::ShowSprites(const px::ships::IBuilding& ship) {
    // The old loop has to end before the new sprites are set, or it would keep drawing over a
    // single still sprite.
    StopSpriteLoop();
    const std::vector<std::string> sprites = BuildingSprites(ship.Config());
    if (sprites.size() > 1) {
        buildingSpriteCts_.emplace();
        settings_.buildingSpriteAnimation.Set(sprites);
        // A random start, so that the ships do not animate in step.
        const float start = CurrentRandom().Value01();
        StartRoutine(&ShipAnimation::Play, static_cast<ShipAnimation*>(&settings_.buildingSpriteAnimation), start,
                     buildingSpriteCts_->Token())
            .Forget();
        return;
    }
    for (const scene::Ref<world::SpriteRenderer>& sprite : settings_.buildingSprites)
        if (world::SpriteRenderer* renderer = sprite.Get()) renderer->SetSprite(sprites.front());
}

void BuildingPresenter::HandKindViews(const BuildingPtr& ship) {
    Hand<px::ships::IRocketHubBuilding>(settings_.rocketHubPresenter, ship);
    Hand<px::ships::IKineticStrikerBuilding>(settings_.kineticStrikerPresenter, ship);
    Hand<px::ships::IAsteroidDrillBuilding>(settings_.asteroidDrillPresenter, ship);
    HandById(settings_.laserBuildingPresenter, ship, ids::BuildingIds::LaserBuilding);
    HandById(settings_.solarMirrorBuildingPresenter, ship, ids::BuildingIds::SolarMirrorBuilding);
    HandById(settings_.antiMatterReactorBuildingPresenter, ship, ids::BuildingIds::AntiMatterReactorBuilding);
}

// Follows two nested sources: which controller and loader exist now, and what each one reports.
// When the outer value changes, the inner subscription is disposed and made anew, so a replaced
// controller or loader can no longer move the camera.
void BuildingPresenter::WatchFocus() {
    selection_.Dispose();
    popUpShown_.Dispose();
    if (settings_.detailPopUpPresentationController) {
        ModelSubscriptions() += settings_.detailPopUpPresentationController->Subscribe(
            [this](const std::shared_ptr<px::ships::IBuildingDetailPopUpPresentationController>& controller) {
                selection_.Dispose();
                if (controller)
                    selection_ =
                        controller->SelectedBuilding().Subscribe([this](const BuildingPtr&) { UpdateFocus(); });
                UpdateFocus();
            });
    }
    if (settings_.detailPopUp) {
        ModelSubscriptions() +=
            settings_.detailPopUp->Subscribe([this](const std::shared_ptr<scene_management::ISceneLoader>& loader) {
                popUpShown_.Dispose();
                if (loader && loader->Scene())
                    popUpShown_ = loader->Scene()->ShouldBeLoaded().Subscribe([this](bool) { UpdateFocus(); });
                UpdateFocus();
            });
    }
    // Sets the camera even when neither source is configured; it is then switched off.
    UpdateFocus();
}

void BuildingPresenter::UpdateFocus() {
    world::VirtualCamera* camera = settings_.focusCamera.Get();
    if (!camera || !ship_) return;
    bool focused = false;
    const auto controller =
        settings_.detailPopUpPresentationController ? settings_.detailPopUpPresentationController->Value() : nullptr;
    const auto loader = settings_.detailPopUp ? settings_.detailPopUp->Value() : nullptr;
    if (controller && loader && loader->Scene()) {
        const BuildingPtr& selected = controller->SelectedBuilding().Value();
        // The camera needs both this ship selected and the pop-up's scene wanted. Ships are
        // compared by id, so another object for the same ship still counts.
        focused = selected && selected->Config().id == ship_->Config().id && loader->Scene()->ShouldBeLoaded().Value();
    }
    camera->GetNode().SetActive(focused);
}

void BuildingPresenter::PlayAscent() {
    if (particles::ParticleSystem* particles = settings_.tierUpParticles.Get()) {
        // Disabled particles emit nothing, and the rise is not made up for later.
        if (!particles->Enabled()) return;
        particles->Emit(settings_.tierUpParticleCount);
    }
}

void BuildingPresenter::UpdateView() {
    if (!ship_) return;
    const bool unlocked = ship_->IsUnlocked().Value();
    scene::SetActive(settings_.lockedObjects, !unlocked);
    scene::SetActive(settings_.unlockedObjects, unlocked);
    BuildPanel* panel = settings_.mothershipBuildPanel.Get();
    if (!panel) return;
    // Off by default, so that a panel left on by a locked mission-control ship disappears when
    // another ship is shown.
    panel->GetNode().SetActive(false);
    if (IsMissionControl(*ship_)) {
        panel->GetNode().SetActive(!unlocked);
        panel->Model().Set(ship_);
    }
}

void BuildingPresenter::OnButtonClicked() {
    if (!ship_) return;
    // The locked mission-control ship is built from its panel on the map.
    if (IsMissionControl(*ship_) && !ship_->IsUnlocked().Value()) return;
    const auto controller =
        settings_.detailPopUpPresentationController ? settings_.detailPopUpPresentationController->Value() : nullptr;
    // Other ships can be selected while locked. The selection comes back through the stream in
    // WatchFocus, which moves the camera.
    if (controller) controller->SelectBuilding(ship_->Config().id);
}

void BuildingPresenter::SetSilhouettesActive(bool active) {
    for (const scene::Ref<world::SpriteRenderer>& silhouette : settings_.silhouetteSprites)
        if (world::SpriteRenderer* renderer = silhouette.Get()) renderer->GetNode().SetActive(active);
}

// The silhouettes go only once the blocks cover the ship's place, so neither an empty spot nor the
// finished ship shows early. Without a build animation they go at once. The reference is looked up
// again after the wait, since the animation's component may have gone meanwhile.
tasks::Task<> BuildingPresenter::PlayUnlockAnimation() {
    if (BuildAnimationPresenter* build = settings_.buildAnimation.Get()) co_await build->PlayHideAnimation();
    SetSilhouettesActive(false);
    if (BuildAnimationPresenter* build = settings_.buildAnimation.Get()) co_await build->PlayRevealAnimation();
}

}  // namespace px::presentation::ships
