#pragma once

// What the fuzzings of a whole start-up share: the shipped content they play with, the words a hostile save may
// make the game log as errors, and a log that keeps every other error.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/log/log.h"
#include "game/bootstrapping/content_folder.h"
#include "game/bootstrapping/game_content.h"

namespace px::fuzzing {

// The shipped content, read once; `program` names the fuzzer when the content cannot be found.
inline const game::GameContentRecords& ContentRecords(const char* program) {
    static const game::GameContentRecords records = [program] {
        const auto folder = game::FindContentFolder();
        if (!folder) {
            std::fprintf(stderr, "%s: cannot find the game's content folder\n", program);
            std::abort();
        }
        return game::ReadGameContentRecords(*folder);
    }();
    return records;
}

// The loader's words for a file it sets aside, and the start-up's for a save set aside because it broke it.
inline bool IsSaveSetAside(std::string_view error) {
    for (const char* words : {"does not decode", "Using backup save data", "Starting a new game", "breaks start-up"}) {
        if (error.find(words) != std::string_view::npos) return true;
    }
    return false;
}

struct StartUpLog final : Logger {
    std::vector<std::string> unexpected;
    std::vector<std::string> warnings;
    // The errors that set a file aside, or say so.
    int setAside = 0;
    void Write(LogLevel level, std::string_view message) override {
        if (level == LogLevel::Error && IsSaveSetAside(message)) ++setAside;
        if (level == LogLevel::Error && !IsSaveSetAside(message)) unexpected.emplace_back(message);
        if (level == LogLevel::Warning) warnings.emplace_back(message);
    }
};

[[noreturn]] inline void Fail(const char* program, const std::string& what, const StartUpLog& log) {
    std::fprintf(stderr, "%s: %s\n", program, what.c_str());
    for (const std::string& error : log.unexpected) std::fprintf(stderr, "  %s\n", error.c_str());
    std::abort();
}

}  // namespace px::fuzzing
