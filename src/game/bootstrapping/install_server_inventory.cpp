/*
 * Builds the controller that links the local inventory with the player's documents in the cloud,
 * limited to the item ids listed in the cloud content. Sign-in, inventory, document store,
 * document reads and content must all be bound beforehand.
 */
#include <memory>

#include "common/cloud/cloud_document_reads.h"
#include "common/cloud/sign_in_service.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/server_inventory/server_inventory_controller.h"
#include "game/bootstrapping/game_content_cloud.h"
#include "game/bootstrapping/install_cloud_features.h"
#include "sdk/cloud/documents.h"

namespace px::game {

void InstallServerInventory(dependency_injection::BootstrappingContainer& container) {
    // The user id is passed on as an observable, so the controller is not tied to whoever is
    // signed in now.
    const auto signIn = container.Get<sign_in::ISignInService>();
    container.Bind<server_inventory::ServerInventoryController>(
        std::make_shared<server_inventory::ServerInventoryController>(
            container.Get<inventory::IInventoryItemCollection>(), container.Get<cloud::IDocumentStore>(),
            container.Get<cloud_services::CloudDocumentReads>(), signIn->UserId().AsObservable(),
            container.Get<CloudContent>()->serverItemIds));
}

}  // namespace px::game
