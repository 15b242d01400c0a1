/*
 * Routes each log line to the logger installed in the current runtime, or else straight to one
 * shared spdlog stderr logger, which StderrLogger also writes through after its threshold check.
 */
#include "core/log/log.h"

#include <exception>

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include "core/runtime.h"

namespace px {

namespace {

spdlog::logger& StderrSink() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto made = spdlog::stderr_color_st("px");
        made->set_pattern("%H:%M:%S.%e %^%l%$ %v");
        // spdlog's own default level is info, which would drop debug lines here.
        made->set_level(spdlog::level::debug);
        return made;
    }();
    return *logger;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return spdlog::level::debug;
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: return spdlog::level::err;
    }
    return spdlog::level::err;
}

}  // namespace

void StderrLogger::Write(LogLevel level, std::string_view message) {
    if (level < threshold_) return;
    StderrSink().log(ToSpdlog(level), message);
}

namespace log {

void Write(LogLevel level, std::string_view message) {
    if (Logger* logger = CurrentRuntime().logger) {
        logger->Write(level, message);
        return;
    }
    // No threshold applies on this path, so debug lines come out too.
    StderrSink().log(ToSpdlog(level), message);
}

void CurrentException(std::string_view context) {
    try {
        // Rethrows the exception being handled to learn its type; outside a catch block this calls
        // std::terminate.
        throw;
    } catch (const std::exception& error) {
        Error("{}: {}", context, error.what());
    } catch (...) {
        Error("{}: an unknown exception", context);
    }
}

}  // namespace log
}  // namespace px
