#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "content_check.h"
#include "game/bootstrapping/content_folder.h"

namespace px::content_check::testing {

// An edit of one shipped sheet and the violation it must cause there: at `row` (0 when no single row is at
// fault), with a rule whose words contain `rule`.
struct BrokenSheet {
    std::string_view file, what, with;
    int row;
    std::string_view rule;
};

// The shipped sheets in a folder of the test's own, to break one thing at a time; the art stays the shipped one.
class EditedContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto content = game::FindContentFolder();
        ASSERT_TRUE(content.has_value());
        shipped_ = *content;
        Reset();
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    void Reset() {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        std::filesystem::copy(shipped_ / "sheets", folder_ / "sheets");
    }
    // Replaces the first `what` of the sheet with `with`; false when the sheet has no such text.
    bool Edit(std::string_view file, std::string_view what, std::string_view with) {
        std::ifstream in(folder_ / file);
        std::ostringstream text;
        text << in.rdbuf();
        std::string sheet = std::move(text).str();
        const size_t at = sheet.find(what);
        if (at == std::string::npos) return false;
        sheet.replace(at, what.size(), with);
        std::ofstream(folder_ / file) << sheet;
        return true;
    }
    std::vector<Violation> Check(std::span<const Rule> rules = AllRules()) {
        return CheckContent({.records = game::ReadGameContentRecords(folder_), .folder = shipped_}, rules);
    }
    // The violations of the shipped content with one edit.
    std::vector<Violation> CheckEdited(std::string_view file, std::string_view what, std::string_view with,
                                       std::span<const Rule> rules = AllRules()) {
        Reset();
        EXPECT_TRUE(Edit(file, what, with)) << file << " has no " << what;
        return Check(rules);
    }
    // Expects a violation in `file` at `row` (any row when -1) whose rule contains `rule`; lists them all if not.
    static void ExpectReported(const std::vector<Violation>& violations, std::string_view file, int row,
                               std::string_view rule, std::string_view edit) {
        const bool found = std::ranges::any_of(violations, [&](const Violation& violation) {
            return violation.file == file && (row < 0 || violation.row == row) &&
                   violation.rule.find(rule) != std::string::npos;
        });
        std::string all;
        for (const Violation& violation : violations) all += ToString(violation) + "\n";
        EXPECT_TRUE(found) << edit << " should break \"" << rule << "\"; found:\n" << all;
    }
    // Makes each edit alone and expects its violation among those the rules find.
    void ExpectEachReported(std::span<const BrokenSheet> cases, std::span<const Rule> rules = AllRules()) {
        for (const BrokenSheet& broken : cases) {
            ExpectReported(CheckEdited(broken.file, broken.what, broken.with, rules), broken.file, broken.row,
                           broken.rule, broken.with);
        }
    }

    std::filesystem::path shipped_;
    std::filesystem::path folder_ =
        std::filesystem::temp_directory_path() /
        ("px-content-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
         std::to_string(::getpid()));
};

}  // namespace px::content_check::testing
