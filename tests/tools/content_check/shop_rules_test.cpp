#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "content_check.h"
#include "content_rules.h"
#include "edited_content.h"

namespace px::content_check {
namespace {

class ShopRulesTest : public testing::EditedContentTest {
protected:
    std::vector<Violation> CheckWith(std::string_view file, std::string_view what, std::string_view with) {
        const Rule rules[] = {HardCurrencyOffersAreOneIntStackEach, ExchangeOffersCoverEachCurrencyOnce};
        return CheckEdited(file, what, with, rules);
    }
};

TEST_F(ShopRulesTest, EachBrokenShopRuleIsReportedAtItsRow) {
    constexpr std::string_view Offers = "sheets/shop_offers.csv", Exchange = "sheets/shop_exchange_offers.csv";
    const struct {
        std::string_view file, what, with;
        int row;
        std::string_view rule;
    } cases[] = {
        {Offers, "Daily Gems,,hard-currency:10,,", "Daily Gems,,hard-currency:10|singularity:1,,", 3, "holds 2 items"},
        {Offers, "Pouch of Gems,,hard-currency:80,,", "Pouch of Gems,,,,hard-currency:80", 4, "holds 1 items"},
        {Offers, "Vault of Gems,,hard-currency:1200,,", "Vault of Gems,,,,", 6, "holds 0 items"},
        {Exchange, "Coin Purse,soft-currency,", "Coin Purse,singularity,", 3, "\"singularity\" cannot be sized"},
        {Exchange, "Coin Purse,soft-currency,", "Coin Purse,singularity,", 0,
         "no exchange offer for \"soft-currency\""},
    };
    for (const auto& broken : cases) {
        const std::vector<Violation> violations = CheckWith(broken.file, broken.what, broken.with);
        const bool found = std::ranges::any_of(violations, [&](const Violation& violation) {
            return violation.row == broken.row && violation.rule.find(broken.rule) != std::string::npos;
        });
        EXPECT_TRUE(found) << broken.with << " should be reported at row " << broken.row << ": " << broken.rule;
    }
}

TEST_F(ShopRulesTest, AShopWithoutTheFreeClaimIsReported) {
    Reset();
    for (std::string_view kind : {"Daily Gems", "Pouch of Gems", "Chest of Gems", "Vault of Gems"}) {
        std::string line = "HardCurrency," + std::string(kind);
        ASSERT_TRUE(Edit("sheets/shop_offers.csv", line, "SequentialSpecial," + std::string(kind)));
    }
    const Rule rules[] = {HardCurrencyOffersAreOneIntStackEach};
    const std::vector<Violation> violations = Check(rules);
    ASSERT_EQ(violations.size(), 1u);
    EXPECT_NE(violations[0].rule.find("free daily claim"), std::string::npos);
}

}  // namespace
}  // namespace px::content_check
