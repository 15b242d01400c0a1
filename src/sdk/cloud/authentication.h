#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tasks/task.h"

namespace px::cloud {

// The provider id under which accounts of Apple's sign-in reach the cloud's authentication.
inline constexpr std::string_view AppleProviderId = "apple.com";

struct AuthUser {
    std::string userId;
    bool isAnonymous = true;
    // The providers linked to the account, in the order they were linked.
    std::vector<std::string> providerIds;
};

// Proof of an identity at a provider. The secret is never logged nor stored in the clear.
struct AuthCredential {
    std::string providerId;
    std::string secret;
};

// The authentication service of the cloud. Operations answer on a later frame; a failure ends the task with a
// CloudError (AccountLinkError when a linked credential belongs to another account).
class IAuthentication {
public:
    virtual ~IAuthentication() = default;
    // The user signed in on this device, none when nobody is.
    virtual std::optional<AuthUser> CurrentUser() const = 0;
    virtual tasks::Task<AuthUser> SignInAnonymously() = 0;
    // Signs in to the account of the credential, making one when the identity is new; the user signed in before
    // stays signed in when this fails.
    virtual tasks::Task<AuthUser> SignInWithCredential(AuthCredential credential) = 0;
    // Adds the credential's identity to the signed-in user, who is no longer anonymous then.
    virtual tasks::Task<AuthUser> LinkWithCredential(AuthCredential credential) = 0;
    virtual tasks::Task<> Unlink(std::string providerId) = 0;
    // Deletes the signed-in user's account; nobody is signed in afterwards.
    virtual tasks::Task<> DeleteUser() = 0;
    virtual void SignOut() = 0;
};

}  // namespace px::cloud
