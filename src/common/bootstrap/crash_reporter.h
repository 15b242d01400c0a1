#pragma once

#include <exception>
#include <string_view>

namespace px::bootstrap {

// The crash reporter's two channels that start-up writes to: log lines kept with the next report, and reports of
// errors that did not crash the game.
class ICrashReporter {
public:
    virtual ~ICrashReporter() = default;
    virtual void Log(std::string_view message) = 0;
    virtual void RecordNonFatal(std::exception_ptr error) = 0;
};

// Until a crash-report service is wired in: both channels go to the engine's log.
class LogCrashReporter final : public ICrashReporter {
public:
    void Log(std::string_view message) override;
    void RecordNonFatal(std::exception_ptr error) override;
};

}  // namespace px::bootstrap
