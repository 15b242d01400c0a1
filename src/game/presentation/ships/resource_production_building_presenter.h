#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "common/inventory/inventory_item_collection.h"
#include "common/inventory/inventory_item_presentation_provider.h"
#include "common/reactive_assets/reactive_asset_reference.h"
#include "common/views/reactive_asset_reference_component.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/ref.h"
#include "game/domain/ships/resource_production_building.h"

namespace px::presentation::ships {

// The map view of a resource-producing ship: every produced amount rises from the ship as a floating text (the
// item's inline icon, a space, the amount in its suffix form), and a burst plays whenever workers are hired.
class ResourceProductionBuildingPresenter final
    : public views::ReactiveAssetReferenceComponent<std::shared_ptr<px::ships::IResourceProductionBuilding>> {
public:
    struct Settings {
        ModelSettings model;
        reactive_assets::AssetOf<std::shared_ptr<inventory::IInventoryItemCollection>> inventory;
        reactive_assets::AssetOf<std::shared_ptr<inventory::IInventoryItemPresentationProvider>> presentationProvider;
        scene::Ref<particles::ParticleSystem> levelUpParticles;
        int levelUpParticleCount = 20;
        // Adds one rising, fading text over the ship: the game page's pool of floating texts.
        std::function<void(const std::string&)> floatingTextPresenter;
    };
    explicit ResourceProductionBuildingPresenter(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

    // "<icon> 1.5k".
    static std::string ProducedText(const std::string& textSpriteTag, const BigDouble& amount);

protected:
    void OnModelChanged(const std::shared_ptr<px::ships::IResourceProductionBuilding>& ship) override;

private:
    Settings settings_;
};

}  // namespace px::presentation::ships
