/*
 * Binds the server message service over the player inventory, the document store and the signed-in
 * user.
 */
#include <memory>

#include "common/cloud/sign_in_service.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/server_messages/server_message_service.h"
#include "game/bootstrapping/install_cloud_features.h"
#include "sdk/cloud/documents.h"

namespace px::game {

void InstallServerMessages(dependency_injection::BootstrappingContainer& container) {
    const auto signIn = container.Get<sign_in::ISignInService>();
    // The user id is passed as an observable, not as a value, so a later change of user can reach
    // the same service.
    container.Bind<server_messages::IServerMessageService>(std::make_shared<server_messages::ServerMessageService>(
        container.Get<inventory::IInventoryItemCollection>(), container.Get<cloud::IDocumentStore>(),
        signIn->UserId().AsObservable()));
}

}  // namespace px::game
