#pragma once

#include <memory>
#include <utility>

#include "common/views/reactive_asset_reference_component.h"
#include "engine/math/rect.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "game/domain/ships/rocket_hub_building.h"

namespace px::presentation::ships {

// Raises the next rocket behind its mask as the launch nears: the mask's local y runs from maskPosition.x at
// progress 0 to maskPosition.y at progress 1.
class RocketHubBuildingPresenter final
    : public views::ReactiveAssetReferenceComponent<std::shared_ptr<px::ships::IRocketHubBuilding>> {
public:
    struct Settings {
        ModelSettings model;
        scene::Ref<scene::Node> rocketMask;
        Vec2 maskPosition{0, 0.064f};
    };
    explicit RocketHubBuildingPresenter(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

protected:
    void OnModelChanged(const std::shared_ptr<px::ships::IRocketHubBuilding>& ship) override;

private:
    Settings settings_;
};

}  // namespace px::presentation::ships
