/*
 * Writes each crash-report call to the log and keeps the user id and collection switch for reading
 * back.
 */
#include "sdk/crash_reports/crash_reporter.h"

#include "core/log/log.h"

namespace px::crash_reports {

void LocalCrashReporter::SetUserId(std::string_view userId) {
    userId_ = userId;
    log::Info("Crash reports: user id {}", userId);
}

void LocalCrashReporter::SetCollectionEnabled(bool enabled) {
    collectionEnabled_ = enabled;
    log::Info("Crash reports: collection {}", enabled ? "on" : "off");
}

void LocalCrashReporter::Log(std::string_view message) {
    log::Info("Crash report log: {}", message);
}

void LocalCrashReporter::LogException(std::exception_ptr error) {
    // Rethrowing a null exception_ptr is undefined, so it ends here.
    if (!error) {
        log::Warning("Crash report, non-fatal: no error given");
        return;
    }
    try {
        // Rethrown to make it the current exception for the handler, whatever its type.
        std::rethrow_exception(error);
    } catch (...) {
        log::CurrentException("Crash report, non-fatal");
    }
}

}  // namespace px::crash_reports
