#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace px::cloud {

enum class CloudErrorCode : uint8_t { Unavailable, NotFound, PermissionDenied, Unauthenticated, Internal };

// A failure the cloud services report; the message is the service's own text.
class CloudError : public std::runtime_error {
public:
    CloudError(CloudErrorCode code, const std::string& message) : std::runtime_error(message), code_(code) {}
    CloudErrorCode Code() const noexcept { return code_; }

private:
    CloudErrorCode code_;
};

// Linking a credential failed because the credential already belongs to another account.
class AccountLinkError final : public CloudError {
public:
    explicit AccountLinkError(const std::string& message) : CloudError(CloudErrorCode::PermissionDenied, message) {}
};

// The text of a document read that failed because the client has no connection.
inline constexpr std::string_view OfflineReadMessage = "Failed to get document because the client is offline.";

// The code of a cloud error; none for any other failure.
std::optional<CloudErrorCode> CodeOf(const std::exception_ptr& error);

// Logs the end of a document or collection listener. A refused access is what a listener of the account before
// meets once the player has signed in to another account or deleted it, so it is a warning; anything else an error.
void LogListenerStopped(std::string_view listener, const std::exception_ptr& error);

}  // namespace px::cloud
