/*
 * Checks two shop rules: what a hard-currency offer may hold, and which currencies the exchange
 * must sell. Single edits cover the faults of one row. Removing the free daily claim takes four
 * edits on top of each other, so that test calls Edit and Check itself.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "content_check.h"
#include "content_rules.h"
#include "edited_content.h"

namespace px::content_check {
namespace {

class ShopRulesTest : public testing::EditedContentTest {};

TEST_F(ShopRulesTest, EachBrokenShopRuleIsReportedAtItsRow) {
    constexpr std::string_view Offers = "sheets/shop_offers.csv", Exchange = "sheets/shop_exchange_offers.csv";
    const Rule rules[] = {HardCurrencyOffersAreOneIntStackEach, ExchangeOffersCoverEachCurrencyOnce};
    // An offer can hold one item and still be wrong, as when the gems move to another column. The
    // exchange edit appears twice because it has two effects: a currency that cannot be sized at
    // row 3, and no offer left for soft-currency at row 0.
    const testing::BrokenSheet cases[] = {
        {Offers, "Daily Gems,,hard-currency:10,,", "Daily Gems,,hard-currency:10|singularity:1,,", 3, "holds 2 items"},
        {Offers, "Pouch of Gems,,hard-currency:80,,", "Pouch of Gems,,,,hard-currency:80", 4, "holds 1 items"},
        {Offers, "Vault of Gems,,hard-currency:1200,,", "Vault of Gems,,,,", 6, "holds 0 items"},
        {Exchange, "Coin Purse,soft-currency,", "Coin Purse,singularity,", 3, "\"singularity\" cannot be sized"},
        {Exchange, "Coin Purse,soft-currency,", "Coin Purse,singularity,", 0,
         "no exchange offer for \"soft-currency\""},
    };
    ExpectEachReported(cases, rules);
}

TEST_F(ShopRulesTest, AShopWithoutTheFreeClaimIsReported) {
    Reset();
    for (std::string_view kind : {"Daily Gems", "Pouch of Gems", "Chest of Gems", "Vault of Gems"}) {
        std::string line = "HardCurrency," + std::string(kind);
        // The assertion matters because an offer that kept its kind would leave the shop with a
        // hard-currency offer and change what is tested.
        ASSERT_TRUE(Edit("sheets/shop_offers.csv", line, "SequentialSpecial," + std::string(kind)));
    }
    const Rule rules[] = {HardCurrencyOffersAreOneIntStackEach};
    const std::vector<Violation> violations = Check(rules);
    ASSERT_EQ(violations.size(), 1u);
    EXPECT_NE(violations[0].rule.find("free daily claim"), std::string::npos);
}

}  // namespace
}  // namespace px::content_check
