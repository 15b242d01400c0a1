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

// The shipped sheets in a folder of their own, with one text of one sheet replaced.
class TalentRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto content = game::FindContentFolder();
        ASSERT_TRUE(content.has_value());
        shipped_ = *content;
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::vector<Violation> CheckEdited(std::string_view file, std::string_view what, std::string_view with) {
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        fs::copy(shipped_ / "sheets", folder_ / "sheets");
        std::ifstream in(folder_ / file);
        std::ostringstream text;
        text << in.rdbuf();
        std::string sheet = std::move(text).str();
        const size_t at = sheet.find(what);
        EXPECT_NE(at, std::string::npos) << what;
        if (at == std::string::npos) return {};
        sheet.replace(at, what.size(), with);
        std::ofstream(folder_ / file) << sheet;
        const game::GameContentRecords records = game::ReadGameContentRecords(folder_);
        return CheckContent({.records = records, .folder = shipped_});
    }

    fs::path shipped_;
    fs::path folder_ = fs::temp_directory_path() / ("px-talent-rules-" + std::to_string(::getpid()));
};

TEST_F(TalentRulesTest, EachBrokenRuleIsReportedAtItsRow) {
    constexpr std::string_view Talents = "sheets/talents.csv", Tree = "sheets/talents_tree.csv";
    struct Case {
        std::string_view file, what, with;
        std::string_view reportedFile;
        int row;
        std::string_view rule;
    };
    const Case cases[] = {
        {Tree, "Singularity,InterestRates2|Veteran\n", "Singularity,InterestRates2|Veteran\nTab2,0,0,0,-1,Ignition,\n",
         Tree, 8, "the tab \"Tab2\" is never shown"},
        {Tree, "InterestRates1|Dividends", "InterestRates1", Talents, 5, "Dividends is in no cluster"},
        {Tree, "Swarm|Recruiters", "Swarm|Recruiters|Ignition", Talents, 2, "Ignition is in 2 clusters"},
        {Tree, "Swarm|Recruiters", "Swarm|Recruiters|Ghost", Tree, 4, "names \"Ghost\", which is no talent"},
        {Tree, ",5,3,0,-1,", ",5,3,0,9,", Tree, 7, "followed by 9, which is no cluster"},
        {Tree, ",1,1,0,3,", ",1,1,0,3|-1,", Tree, 3, "names -1 among other next clusters"},
        {Talents, "InterestRates2,Empty", "Patience,Empty", Talents, 0, "there is no talent InterestRates2"},
        {Talents, "currency-singularity,5,", "currency-singularity,50,", "sheets/levels.csv", 0,
         "pay 39 \"singularity\" in all, but the talent tree costs 75"},
        {Talents, "ShardInterestRateBoost,2,", "InterestBoost,2,", Talents, 9,
         "modifies \"InterestBoost\", which is no"},
        {Talents, "-effectivity,Extractors,", "-effectivity,Planets,", Talents, 6, "counts \"Planets\""},
        {Talents, "operators-hired-count,5,", "operators-hired-count,0,", Talents, 7, "fewer than one hire"},
        {Talents, "icon-tap,", "icon-nowhere,", Talents, 2, "the icon \"icon-nowhere\" of Ignition"},
    };
    for (const Case& broken : cases) {
        const std::vector<Violation> violations = CheckEdited(broken.file, broken.what, broken.with);
        const bool found = std::ranges::any_of(violations, [&](const Violation& violation) {
            return violation.file == broken.reportedFile && violation.row == broken.row &&
                   violation.rule.find(broken.rule) != std::string::npos;
        });
        std::string all;
        for (const Violation& violation : violations) all += ToString(violation) + "\n";
        EXPECT_TRUE(found) << broken.with << " should break \"" << broken.rule << "\"; found:\n" << all;
    }
}

TEST_F(TalentRulesTest, ATreeSheetWithoutTab1DoesNotLoad) {
    EXPECT_THROW(CheckEdited("sheets/talents_tree.csv", "Tab1,", "Tab2,"), game::ContentError);
}

}  // namespace
}  // namespace px::content_check
