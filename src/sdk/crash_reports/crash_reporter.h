#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace px::crash_reports {

// The crash-report service. No caller waits for a call or reads a result: each returns at once, whatever the
// service does with it.
class ICrashReporter {
public:
    virtual ~ICrashReporter() = default;
    // The player's user id, attached to later reports.
    virtual void SetUserId(std::string_view userId) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    // One line of the log that accompanies later reports.
    virtual void Log(std::string_view message) = 0;
    // A report of an error that did not end the game.
    virtual void LogException(std::exception_ptr error) = 0;
};

// The local stand-in: sends nothing anywhere and writes what it is told to the log.
class LocalCrashReporter final : public ICrashReporter {
public:
    void SetUserId(std::string_view userId) override;
    void SetCollectionEnabled(bool enabled) override;
    void Log(std::string_view message) override;
    void LogException(std::exception_ptr error) override;

    const std::string& UserId() const { return userId_; }
    bool IsCollectionEnabled() const { return collectionEnabled_; }

private:
    std::string userId_;
    bool collectionEnabled_ = false;
};

}  // namespace px::crash_reports
