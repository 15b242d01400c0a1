/*
 * Turns both reporting channels into log lines; a stored error is rethrown locally to make it
 * current for the logger.
 */
#include "common/bootstrap/crash_reporter.h"

#include "core/log/log.h"

namespace px::bootstrap {

void LogCrashReporter::Log(std::string_view message) {
    log::Info("Crash report log: {}", message);
}

void LogCrashReporter::RecordNonFatal(std::exception_ptr error) {
    try {
        // The error must not be null: rethrowing a null exception_ptr is undefined.
        std::rethrow_exception(error);
    } catch (...) {
        log::CurrentException("Crash report, non-fatal");
    }
}

}  // namespace px::bootstrap
