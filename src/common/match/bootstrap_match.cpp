/*
 * Gives a scene its own shards inventory when its bootstrap step runs, and supplies the settings
 * from which the scene's bootstrapper creates that step.
 */
#include "common/match/bootstrap_match.h"

#include <string>

#include "common/big_numbers/big_double.h"
#include "common/inventory/insufficient_amount_decorator.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/inventory/inventory_item_presentation_provider.h"
#include "common/overlay_text/overlay_text_controller.h"

namespace px::match {

// The binding is done synchronously, so the task has nothing to await and the cancellation token
// goes unused.
tasks::Task<> BootstrapMatchInternal::RunInternal(tasks::CancellationToken) {
    InstallMatchInventory();
    co_return;
}

void BootstrapMatchInternal::InstallMatchInventory() {
    auto shards = std::make_shared<inventory::InventoryItemCollection>();
    shards->Add("shards", BigDouble(0));
    // The callback below captures its own copy of this, because it runs on later removals, after
    // this method has returned.
    const auto overlayText = Get<overlay_text::IOverlayTextController>();
    Bind<inventory::IInventoryItemCollection>(
        std::make_shared<inventory::InventoryItemCollectionInsufficientAmountDecorator>(
            std::move(shards), [overlayText](const std::string& text) { overlayText->Add(text); },
            Get<inventory::IInventoryItemPresentationProvider>(), "Not enough {0}"),
        bootstrap::BindingKey(MatchInventoryKey));
}

scene_injection::SceneBootstrapper::Settings MatchBootstrapper(
    std::shared_ptr<const bootstrap::BootstrapRunner> projectBootstrapper) {
    // A factory rather than a ready step: every call makes a new BootstrapMatchInternal, so runs
    // share no step.
    return {.projectBootstrapper = std::move(projectBootstrapper),
            .createStep = [] { return std::make_shared<BootstrapMatchInternal>(); }};
}

}  // namespace px::match
