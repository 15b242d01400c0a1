#pragma once

#include <string>
#include <string_view>

#include "engine/files/file_system.h"
#include "engine/preferences/preferences.h"

namespace px::game::testing {

// Stores the preferences of a player who has accepted the terms, so that a whole game started on this data
// folder does not wait for the terms pop-up.
inline void AcceptTermsIn(const std::shared_ptr<files::FileSystem>& files, std::string_view dataFolder) {
    Preferences preferences(files, std::string(dataFolder) + "/preferences.json");
    preferences.SetInt(preference_keys::TermsOfServiceAccepted, 1);
    (void)preferences.Save();
}

}  // namespace px::game::testing
