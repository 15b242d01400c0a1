#pragma once

#include <memory>

#include "core/tasks/task.h"
#include "sdk/consent/consent_platform.h"

namespace px::consent {

// Asks the consent platform for the player's privacy consent before any ad, attribution or analytics service
// starts: it updates the consent information and shows the platform's form when one is required.
class ConsentController {
public:
    explicit ConsentController(std::shared_ptr<IConsentPlatform> platform) : platform_(std::move(platform)) {}

    // True when the update and the form ended without error. Errors are logged as "{code} : {message}" and never
    // fail the task: a player without a network still gets into the game.
    tasks::Task<bool> CheckForConsentRequirementsAsync();

private:
    std::shared_ptr<IConsentPlatform> platform_;
};

}  // namespace px::consent
