#pragma once

#include <functional>
#include <optional>
#include <string>

namespace px::consent {

// What the consent platform reports when a call goes wrong.
struct ConsentError {
    int code = 0;
    std::string message;
};

enum class PrivacyOptionsRequirementStatus { Unknown, NotRequired, Required };

// The privacy-consent platform. Each call answers once through its callback, with an error or none, on the main
// thread: within the call or on a later frame.
class IConsentPlatform {
public:
    using Callback = std::function<void(std::optional<ConsentError>)>;
    // Shows the platform's own consent form and calls `done` when the player has answered it. The game supplies the
    // form, since the platform draws nothing itself.
    using FormHost = std::function<void(std::function<void(bool consented)> done)>;

    virtual ~IConsentPlatform() = default;

    // Refreshes what the platform knows of the player's consent, with default request parameters.
    virtual void Update(Callback done) = 0;
    // Shows the consent form when the player's region and earlier answers require one; no error when none is needed.
    virtual void LoadAndShowConsentFormIfRequired(Callback done) = 0;
    virtual PrivacyOptionsRequirementStatus PrivacyOptionsStatus() const = 0;
    virtual void ShowPrivacyOptionsForm(Callback done) = 0;
    // True when the player's consent allows requesting ads (and the personalisation that comes with them).
    virtual bool CanRequestAds() const = 0;
};

}  // namespace px::consent
