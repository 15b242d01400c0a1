#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "content_check.h"
#include "content_rules.h"
#include "game/bootstrapping/content_folder.h"

namespace px::content_check {
namespace {

namespace fs = std::filesystem;

// The shipped sheets in a folder of their own, with one ad sheet broken at a time.
class AdRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto content = game::FindContentFolder();
        ASSERT_TRUE(content.has_value());
        shipped_ = *content;
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::vector<Violation> CheckWith(std::string_view file, std::string_view what, std::string_view with) {
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        fs::copy(shipped_ / "sheets", folder_ / "sheets");
        std::ifstream in(folder_ / file);
        std::ostringstream text;
        text << in.rdbuf();
        std::string sheet = std::move(text).str();
        const size_t at = sheet.find(what);
        EXPECT_NE(at, std::string::npos) << what;
        if (at != std::string::npos) sheet.replace(at, what.size(), with);
        std::ofstream(folder_ / file) << sheet;
        const game::GameContentRecords records = game::ReadGameContentRecords(folder_);
        const Rule rules[] = {TimedAdBoostsAreIndexedFromZeroWithOneModifierEach, AdPlacementsAndTimedOffersAreUsable};
        return CheckContent({.records = records, .folder = shipped_}, rules);
    }

    fs::path shipped_;
    fs::path folder_ = fs::temp_directory_path() / ("px-ad-rules-" + std::to_string(::getpid()));
};

TEST_F(AdRulesTest, EachBrokenAdRuleIsReportedAtItsRow) {
    constexpr std::string_view Boosts = "sheets/ads_timed_boosts.csv", Placements = "sheets/ads_placements.csv";
    const struct {
        std::string_view file, what, with;
        int row;
        std::string_view rule;
    } cases[] = {
        {Boosts, ",2,Warp,", ",3,Warp,", 0, "no boost has the position 2"},
        {Boosts, ",2,Warp,", ",4,Warp,", 0, "no boost has the position 2"},
        {Boosts, ",1,Strike Force,", ",,Strike Force,", 2, "has 2 modifiers"},
        {Boosts, "Watch for Warp,GameSpeed,", "Watch for Warp,,", 4, "has 0 modifiers"},
        {Boosts, ",3,Full Power,", ",2,Full Power,", 2, "also a position of the row"},
        {Boosts, "Watch for Warp,GameSpeed,", "Watch for Warp,WarpSpeed,", 4, "\"WarpSpeed\", which start-up"},
        {Placements, "TimedAdBoost,TimedAdBoost,", "TimedBoost,TimedAdBoost,", 0, "no placement \"TimedAdBoost\""},
        {"sheets/ads_timed_placements.csv", "60,120,", "60,30,", 2, "InitialDelayRangeInSeconds must run"},
    };
    for (const auto& broken : cases) {
        const std::vector<Violation> violations = CheckWith(broken.file, broken.what, broken.with);
        const bool found = std::ranges::any_of(violations, [&](const Violation& violation) {
            return violation.row == broken.row && violation.rule.find(broken.rule) != std::string::npos;
        });
        std::string all;
        for (const Violation& violation : violations) all += ToString(violation) + "\n";
        EXPECT_TRUE(found) << broken.with << " should break \"" << broken.rule << "\"; found:\n" << all;
    }
}

}  // namespace
}  // namespace px::content_check
