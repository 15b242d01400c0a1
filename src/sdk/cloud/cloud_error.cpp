/*
 * Sorts stored exceptions by rethrowing them and catching by type, since an exception_ptr cannot
 * be inspected directly.
 */
#include "sdk/cloud/cloud_error.h"

#include "core/log/log.h"

namespace px::cloud {

// The pointer must hold an exception, as rethrowing a null one is undefined. An AccountLinkError
// gives PermissionDenied.
std::optional<CloudErrorCode> CodeOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const CloudError& caught) {
        return caught.Code();
    } catch (...) {
        return std::nullopt;
    }
}

void LogListenerStopped(std::string_view listener, const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const CloudError& caught) {
        if (caught.Code() == CloudErrorCode::PermissionDenied) {
            log::Warning("The {} listener stopped: {}", listener, caught.what());
        } else {
            log::Error("The {} listener stopped: {}", listener, caught.what());
        }
    } catch (const std::exception& caught) {
        // CloudError is a std::exception too, so its handler has to stand before this one.
        log::Error("The {} listener stopped: {}", listener, caught.what());
    } catch (...) {
        log::Error("The {} listener stopped: unknown error", listener);
    }
}

}  // namespace px::cloud
