/*
 * Checks the shop's two offer lists, hard-currency offers and resource exchange offers, and adds a
 * violation for each offer that breaks the shape the shop needs. The two rules are independent of
 * each other, and both use row 0 when an offer is absent.
 */
#include <array>
#include <map>
#include <string>

#include <fmt/format.h>

#include "content_rules.h"
#include "game/bootstrapping/game_content_records.h"

namespace px::content_check {

namespace {

using game::ContentFiles;

// One exchange offer for each of these, as start-up knows how to size their rewards.
constexpr std::array<std::string_view, 3> ExchangeCurrencies = {"shards", "soft-currency", "hero-xp"};

}  // namespace

void HardCurrencyOffersAreOneIntStackEach(const Content& content, Violations& violations) {
    const auto& offers = content.records.shop.hardCurrencyOffers;
    if (offers.empty()) {
        violations.Add(ContentFiles::ShopOffers, 0,
                       "there is no HardCurrency offer: the first is the free daily claim and must exist");
        return;
    }
    for (const auto& offer : offers) {
        const auto& rewards = offer.rewards;
        // Both counts are needed. One int stack beside another kind of item gives 2 and 1, and a
        // single item that is no int stack gives 1 and 0; either is reported.
        if (rewards.Items().size() != 1 || rewards.IntItems().size() != 1) {
            violations.Add(
                ContentFiles::ShopOffers, content.records.RowOf(ContentFiles::ShopOffers, "Id", offer.id),
                fmt::format("the hard-currency offer \"{}\" holds {} items; it must be exactly one int stack", offer.id,
                            rewards.Items().size()));
        }
    }
}

void ExchangeOffersCoverEachCurrencyOnce(const Content& content, Violations& violations) {
    // The transparent std::less<> lets the last loop look up a string_view without building a
    // string.
    std::map<std::string, int, std::less<>> counts;
    for (const auto& offer : content.records.shop.resourceExchangeOffers) ++counts[offer.rewardCurrencyId];
    // Looping over the counts and not the offers gives one violation per currency: two offers for
    // "shards" are reported once, with a count of 2.
    for (const auto& [id, count] : counts) {
        const int row = content.records.RowOf(ContentFiles::ShopExchangeOffers, "RewardCurrencyId", id);
        if (std::ranges::find(ExchangeCurrencies, id) == ExchangeCurrencies.end()) {
            violations.Add(ContentFiles::ShopExchangeOffers, row,
                           fmt::format("the exchange offer for \"{}\" cannot be sized: only \"shards\", "
                                       "\"soft-currency\" and \"hero-xp\" can be exchanged",
                                       id));
        } else if (count > 1) {
            violations.Add(ContentFiles::ShopExchangeOffers, row,
                           fmt::format("\"{}\" is exchanged {} times; each currency has one offer", id, count));
        }
    }
    // A currency without an offer never enters the counts, so it has to be looked for from the
    // expected list.
    for (std::string_view id : ExchangeCurrencies) {
        if (!counts.contains(id)) {
            violations.Add(ContentFiles::ShopExchangeOffers, 0, fmt::format("no exchange offer for \"{}\"", id));
        }
    }
}

}  // namespace px::content_check
