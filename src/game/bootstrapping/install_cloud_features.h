#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "common/dependency_injection/bootstrapping_container.h"
#include "engine/device/link_opener.h"
#include "engine/preferences/preferences.h"

// The features over the account and cloud services, which the normal start-up leaves out. InstallCloud calls them
// once the cloud services are bound, after the inventory, the time provider, the sessions and the configuration.
namespace px::game {

// The scenes of the cloud features' pop-ups.
inline constexpr std::string_view NotificationSettingsPopUpScene = "s_NotificationSettingsPopUp";
inline constexpr std::string_view RateAppPopUpScene = "s_RateAppPopUp";

// The player's server message inbox over the player inventory, following the signed-in user. No message type is
// registered: the features that send messages register theirs.
void InstallServerMessages(dependency_injection::BootstrappingContainer& container);

// The server-mirrored inventory around the player inventory, for the server item ids of the cloud content, bound
// under its own type.
void InstallServerInventory(dependency_injection::BootstrappingContainer& container);

// The notification settings from their own file in the data folder, with its save controller, and the come-back
// notifications over the device's notifications.
void InstallNotifications(dependency_injection::BootstrappingContainer& container, const std::string& dataFolder);

// The rating prompt over the review flow, the store's page as its fallback, and the pop-up's loader.
void InstallRateApp(dependency_injection::BootstrappingContainer& container, std::shared_ptr<Preferences> preferences,
                    std::shared_ptr<device::LinkOpener> links);

}  // namespace px::game
