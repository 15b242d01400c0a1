/*
 * Installs the cloud features into the project's container, passing on the data folder,
 * preferences and links from the settings.
 */
#include "game/bootstrapping/bootstrap_project.h"
#include "game/bootstrapping/install_cloud_features.h"

namespace px::game {

void BootstrapProjectInternal::InstallCloud() {
    InstallServerMessages(Container());
    InstallServerInventory(Container());
    InstallNotifications(Container(), settings_.dataFolder);
    InstallRateApp(Container(), settings_.preferences, settings_.links);
}

}  // namespace px::game
