#pragma once

#include <algorithm>
#include <filesystem>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/bootstrapping/game_content_records.h"

namespace px::content_check {

// One broken rule, at the sheet row it was found in (0 when no single row is at fault).
struct Violation {
    std::string file;
    int row = 0;
    std::string rule;

    bool operator==(const Violation&) const = default;
};

// "file:row: rule", or "file: rule" when no single row is at fault.
std::string ToString(const Violation& violation);

class Violations {
public:
    // A violation already found (the same value at several prestige levels) is kept once.
    void Add(std::string_view file, int row, std::string rule) {
        Violation violation{std::string(file), row, std::move(rule)};
        if (std::ranges::find(all_, violation) == all_.end()) all_.push_back(std::move(violation));
    }
    const std::vector<Violation>& All() const { return all_; }

private:
    std::vector<Violation> all_;
};

// What a rule reads: the records as the game loads them and the folder they came from.
struct Content {
    const game::GameContentRecords& records;
    std::filesystem::path folder;
};

// A rule appends what it finds broken. A feature adds its rules as functions of this form to AllRules().
using Rule = void (*)(const Content& content, Violations& violations);

std::span<const Rule> AllRules();

// Every violation of every rule, in rule order.
std::vector<Violation> CheckContent(const Content& content, std::span<const Rule> rules = AllRules());

// Loads the folder as the game does and checks it: prints each violation (or the load error) as "file:row: rule"
// to `out` and returns 1 when there is any; otherwise prints a one-line summary and returns 0.
int RunContentCheck(const std::filesystem::path& folder, std::ostream& out);

}  // namespace px::content_check
