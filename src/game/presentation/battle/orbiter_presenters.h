#pragma once

#include <deque>
#include <memory>

#include "common/views/pooled_reactive_asset_reference_components.h"
#include "common/views/reactive_asset_reference_component.h"
#include "engine/scene/ref.h"
#include "engine/world/sprite_renderer.h"
#include "engine/world/virtual_camera.h"
#include "game/presentation/battle/battle_assets.h"

namespace px::presentation::battle {

// One drone: its sprite follows the drone and hides while the drone passes behind the target.
class AttackerDronePresenter final
    : public views::ReactiveAssetReferenceComponent<std::shared_ptr<drones::IAttackerDroneController>> {
public:
    struct Settings {
        ModelSettings model;
        std::shared_ptr<Slot<target::IMorvantisController>> morvantisController;
        scene::Ref<world::SpriteRenderer> sprite;
        // On the orbit, the progress range (ends included) in which the drone is hidden.
        Vec2 progressDisabledRange{0.5f, 0.45f};
    };

    explicit AttackerDronePresenter(Settings settings);

    bool SpriteShown() const;

protected:
    void OnModelChanged(const std::shared_ptr<drones::IAttackerDroneController>& drone) override;

private:
    void OnPositionChanged(const drones::IAttackerDroneController& drone, Vec2 position);
    void UpdateOrbitVisibility(const drones::IAttackerDroneController& drone);
    void ShowSprite(bool shown);

    Settings settings_;
};

// The drones, at most maxPresentationCount shown: a newer drone takes the view of the oldest.
class AttackerDroneCollectionPresenter final
    : public views::ReactiveAssetReferenceComponent<std::shared_ptr<drones::IAttackerDroneCollectionController>> {
public:
    using Views = views::PooledReactiveAssetReferenceComponents<std::shared_ptr<drones::IAttackerDroneController>,
                                                                AttackerDronePresenter>;
    struct Settings {
        ModelSettings model;
        int maxPresentationCount = 100;
        Views::Settings attackers;
    };

    explicit AttackerDroneCollectionPresenter(Settings settings);

    int ShownCount() const { return static_cast<int>(activeDrones_.size()); }
    // The drones shown, oldest first.
    const std::deque<std::shared_ptr<drones::IAttackerDroneController>>& ShownDrones() const { return activeDrones_; }
    Views& Attackers() { return attackers_; }

protected:
    void OnModelChanged(const std::shared_ptr<drones::IAttackerDroneCollectionController>& drones) override;
    void OnModelChangedToNull() override;

private:
    void OnAttackersAdded(const std::shared_ptr<drones::IAttackerDroneController>& drone);

    int maxPresentationCount_;
    Views attackers_;
    std::deque<std::shared_ptr<drones::IAttackerDroneController>> activeDrones_;
};

// One extractor: its sprite follows it round the target.
class OrbitingAttackerPresenter final
    : public views::ReactiveAssetReferenceComponent<std::shared_ptr<extractors::IExtractorController>> {
public:
    struct Settings {
        ModelSettings model;
        scene::Ref<world::SpriteRenderer> sprite;
    };

    explicit OrbitingAttackerPresenter(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), sprite_(std::move(settings.sprite)) {}

    // Puts the view where its extractor is now (a refill places views like their template first).
    void Place();

protected:
    void OnModelChanged(const std::shared_ptr<extractors::IExtractorController>& extractor) override;

private:
    scene::Ref<world::SpriteRenderer> sprite_;
    std::shared_ptr<extractors::IExtractorController> extractor_;
};

// The extractors, the first maxPresentationCount of them, redrawn whenever their number changes; the follow
// camera follows the first one.
class OrbitingAttackersCollectionPresenter final
    : public views::ReactiveAssetReferenceComponent<std::shared_ptr<extractors::IExtractorCollectionController>> {
public:
    using Views = views::PooledReactiveAssetReferenceComponents<std::shared_ptr<extractors::IExtractorController>,
                                                                OrbitingAttackerPresenter>;
    struct Settings {
        ModelSettings model;
        int maxPresentationCount = 100;
        scene::Ref<world::VirtualCamera> followCamera;
        Views::Settings attackers;
    };

    explicit OrbitingAttackersCollectionPresenter(Settings settings);

    Views& Attackers() { return attackers_; }

protected:
    void OnModelChanged(const std::shared_ptr<extractors::IExtractorCollectionController>& extractors) override;
    void OnModelChangedToNull() override;

private:
    void Refill(const extractors::IExtractorCollectionController& extractors);

    int maxPresentationCount_;
    scene::Ref<world::VirtualCamera> followCamera_;
    Views attackers_;
};

}  // namespace px::presentation::battle
