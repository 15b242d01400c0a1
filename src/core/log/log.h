#pragma once

#include <string_view>

#include <fmt/format.h>

namespace px {

enum class LogLevel { Debug, Info, Warning, Error };

// Where log lines go. The engine owns one; tests install their own to read what was logged.
class Logger {
public:
    virtual ~Logger() = default;
    virtual void Write(LogLevel level, std::string_view message) = 0;
};

// Writes to standard error through spdlog, with the time and level in front.
class StderrLogger final : public Logger {
public:
    explicit StderrLogger(LogLevel threshold = LogLevel::Info) : threshold_(threshold) {}
    void Write(LogLevel level, std::string_view message) override;

private:
    LogLevel threshold_;
};

namespace log {

// Sends a line to the current runtime's logger, or to standard error when none is installed.
void Write(LogLevel level, std::string_view message);

template <typename... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Logs the exception in flight as an error, with what was being done; for catch blocks that must not rethrow.
void CurrentException(std::string_view context);

}  // namespace log
}  // namespace px
