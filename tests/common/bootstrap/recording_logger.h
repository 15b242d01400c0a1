/*
 * Sorts each logged message into one of three lists, so that a test can check afterwards what was
 * logged: warnings and errors have their own, and every other level lands in infos, which Logged
 * searches.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/log/log.h"

namespace px::bootstrap::testing {

class RecordingLogger final : public Logger {
public:
    void Write(LogLevel level, std::string_view message) override {
        (level == LogLevel::Warning ? warnings : level == LogLevel::Error ? errors : infos).emplace_back(message);
    }
    bool Logged(std::string_view line) const {
        for (const auto& info : infos) {
            if (info == line) return true;
        }
        return false;
    }
    std::vector<std::string> infos;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;
};

}  // namespace px::bootstrap::testing
