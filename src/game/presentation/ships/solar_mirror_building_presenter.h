/*
 * Moves a scene node to wherever the bound ship reports its position. OnModelChanged subscribes to
 * the ship's position, and each reported value goes straight to the target node.
 */
#pragma once

#include <memory>
#include <utility>

#include "common/views/reactive_asset_reference_component.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "game/domain/ships/attack_building.h"

namespace px::presentation::ships {

// Keeps the mirror on its ship's bobbing position.
class SolarMirrorBuildingPresenter final
    : public views::ReactiveAssetReferenceComponent<std::shared_ptr<px::ships::IAttackBuilding>> {
public:
    struct Settings {
        ModelSettings model;
        scene::Ref<scene::Node> moveTarget;
    };
    // The base class is initialised first and takes the model part; settings_ then receives the
    // rest, so read settings_.moveTarget but not settings_.model.
    explicit SolarMirrorBuildingPresenter(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

protected:
    void OnModelChanged(const std::shared_ptr<px::ships::IAttackBuilding>& ship) override {
        ModelSubscriptions() += ship->Position().Subscribe([this](Vec2 position) {
            if (scene::Node* target = settings_.moveTarget.Get()) target->SetWorldPosition(position);
        });
    }

private:
    Settings settings_;
};

}  // namespace px::presentation::ships
