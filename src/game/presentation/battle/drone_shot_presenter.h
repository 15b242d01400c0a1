#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "common/views/reactive_asset_reference_component.h"
#include "engine/math/rect.h"
#include "engine/scene/ref.h"
#include "game/presentation/battle/battle_assets.h"
#include "game/presentation/battle/orbiter_presenters.h"

namespace px::presentation::battle {

// The drones' shots: each new anomaly is shot onto the target by the nearest drone shown, at the drones' attack
// travel speed, from a fixed pool of shot objects; with every shot in flight, or no drone shown, none is drawn.
class DroneShotPresenter final
    : public views::ReactiveAssetReferenceComponent<std::shared_ptr<anomalies::IWeakspotController>> {
public:
    struct Settings {
        ModelSettings model;
        scene::Ref<AttackerDroneCollectionPresenter> drones;
        std::vector<scene::Ref<scene::Node>> shots;
        // World units a second when the drones' configuration gives none.
        float fallbackTravelSpeed = 8;
        SoundSlot sound;
    };

    explicit DroneShotPresenter(Settings settings);

    int FreeCount() const { return static_cast<int>(free_.size()); }

protected:
    void OnModelChanged(const std::shared_ptr<anomalies::IWeakspotController>& weakspots) override;
    void OnModelChangedToNull() override { ParkAll(); }
    void Update() override;

private:
    struct Flight {
        scene::Ref<scene::Node> shot;
        Vec2 from;
        Vec2 to;
        float duration = 0;
        float age = 0;
    };

    void ParkAll();
    void Fire(Vec2 target);

    Settings settings_;
    std::vector<scene::Ref<scene::Node>> free_;
    std::vector<Flight> flights_;
};

}  // namespace px::presentation::battle
