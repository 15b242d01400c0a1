/*
 * Turns two streams into map effects: a rise in the worker count emits particles, and each
 * produced amount becomes a floating text.
 */
#include "game/presentation/ships/resource_production_building_presenter.h"

namespace px::presentation::ships {

std::string ResourceProductionBuildingPresenter::ProducedText(const std::string& textSpriteTag,
                                                              const BigDouble& amount) {
    return textSpriteTag + " " + amount.ToString();
}

void ResourceProductionBuildingPresenter::OnModelChanged(
    const std::shared_ptr<px::ships::IResourceProductionBuilding>& ship) {
    const px::ships::ResourceProductionBuildingConfig& config = ship->ProductionConfig();
    if (const auto inventory = settings_.inventory ? settings_.inventory.Value() : nullptr) {
        // Pairwise hands over the previous and the new count, so the first value alone starts no
        // burst. Going from 3 to 5 gives +2 and one burst of the set size; going from 3 to 2 gives
        // -1 and none.
        ModelSubscriptions() += inventory->GetStackableItemAmount<int32_t>(config.workerItemId)
                                    .AsObservable()
                                    .Pairwise()
                                    .Subscribe([this](std::pair<int32_t, int32_t> workers) {
                                        particles::ParticleSystem* burst = settings_.levelUpParticles.Get();
                                        if (workers.second - workers.first > 0 && burst && burst->Enabled())
                                            burst->Emit(settings_.levelUpParticleCount);
                                    });
    }
    // The id is copied into the callback, which therefore does not lean on the config reference,
    // and the provider is read anew for each product.
    ModelSubscriptions() +=
        ship->OnResourceProduced().Subscribe([this, resourceId = config.resourceId](const BigDouble& amount) {
            const auto provider = settings_.presentationProvider ? settings_.presentationProvider.Value() : nullptr;
            if (!provider || !settings_.floatingTextPresenter) return;
            settings_.floatingTextPresenter(ProducedText(provider->GetConfig(resourceId).textSpriteTag, amount));
        });
}

}  // namespace px::presentation::ships
