/*
 * Works out how much an exchange offer pays from the player's progress and keeps that amount
 * current. The constructor picks one progress source by the reward currency and subscribes to it;
 * each update reads the source, multiplies by the config's scaling value, clamps the product and
 * sets one of two properties. The two Latest functions walk a mission chain downwards until they
 * find a mission that pays the currency.
 */
#include "game/domain/shop/resource_exchange_offer_amount.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace px::shop {

namespace {

constexpr std::string_view Shards = "shards";
constexpr std::string_view SoftCurrency = "soft-currency";
constexpr std::string_view HeroXp = "hero-xp";

}  // namespace

BigDouble ClampExchangeAmount(const BigDouble& amount, const ResourceExchangeOfferConfig& config) {
    return BigDouble::Min(BigDouble::Max(amount, config.minRewardAmount), config.maxRewardAmount);
}

int32_t ClampExchangeAmount(int32_t amount, const ResourceExchangeOfferConfig& config) {
    // Bounds of 1.5 and 9.9 become 1 and 9, so an amount of 12 gives 9.
    const int32_t lo = FloorToInt(config.minRewardAmount);
    const int32_t hi = FloorToInt(config.maxRewardAmount);
    if (amount < lo) return lo;
    return amount < hi ? amount : hi;
}

BigDouble LatestSoftCurrencyReward(const claimable_missions::IClaimableMissionCollectionController& chain) {
    const auto& missions = chain.MissionControllersByIndex();
    int32_t k = chain.ActiveMissionIndex().Value();
    // With missions 1 to 5 and an index of 6 after the end, the search starts at 5. The empty
    // check guards rbegin.
    if (!chain.ActiveMission().Value() && !missions.empty()) k = std::min(k, missions.rbegin()->first);
    for (; k > 0; --k) {
        const auto found = missions.find(k);
        if (found == missions.end()) continue;
        // A mission without such a stack falls through to the next lower index.
        for (const auto& stack : found->second->Config().claimRewards.BigNumberItems()) {
            if (stack.Id() == SoftCurrency) return stack.Amount();
        }
    }
    return BigDouble(0);
}

int32_t LatestHeroXpReward(const space_exploration::ISpaceExplorationMissionCollectionController& chain) {
    const auto& missions = chain.MissionsByPositionIndex();
    int32_t k = 0;
    if (const auto& active = chain.ActiveMission().Value()) {
        k = active->Config().positionIndex;
    } else {
        // Takes the largest position over all entries, so their order does not matter; with no
        // missions k stays 0 and so does the result.
        for (const auto& [position, mission] : missions) k = std::max(k, position);
    }
    for (; k > 0; --k) {
        // Gaps and missions without hero XP are skipped: if 4 pays 0, 3 is absent and 2 pays 50,
        // the result is 50.
        const auto* mission = missions.Find(k);
        if (mission != nullptr && (*mission)->Config().heroXpReward > 0) return (*mission)->Config().heroXpReward;
    }
    return 0;
}

ResourceExchangeOfferAmount::ResourceExchangeOfferAmount(ResourceExchangeOfferConfig config, Sources sources)
    : config_(std::move(config)), sources_(std::move(sources)) {
    // Refers to the member because the parameter has already been moved from.
    const std::string& id = config_.rewardCurrencyId;
    if (id == Shards) {
        const auto update = [this] {
            const BigDouble dps = damage_statistics::GetTotalDamagePerSecond(*sources_.damage).Value();
            bigAmount_.Set(ClampExchangeAmount(dps * config_.rewardScalingValue, config_));
        };
        // The subscription below updates only on true, so this call provides an amount before the
        // page is wanted.
        update();
        subscriptions_ += sources_.shopPage->ShouldBeLoaded().Subscribe([update](bool wanted) {
            if (wanted) update();
        });
    } else if (id == SoftCurrency) {
        const auto update = [this] {
            bigAmount_.Set(ClampExchangeAmount(
                LatestSoftCurrencyReward(*sources_.claimableMissions) * config_.rewardScalingValue, config_));
        };
        // The index moves on past the end of the chain without a change of the (then empty) active mission.
        subscriptions_ += sources_.claimableMissions->ActiveMission().Subscribe(
            [update](const claimable_missions::ClaimableMissionPtr&) { update(); });
        subscriptions_ += sources_.claimableMissions->ActiveMissionIndex().Subscribe([update](int32_t) { update(); });
    } else if (id == HeroXp) {
        isInt_ = true;
        subscriptions_ +=
            sources_.explorationMissions->ActiveMission().Subscribe([this](const space_exploration::MissionPtr&) {
                const BigDouble h = BigDouble(LatestHeroXpReward(*sources_.explorationMissions));
                // Scaling happens before rounding: 15 times 0.5 is 7.5, which becomes 7 and is
                // then clamped.
                intAmount_.Set(ClampExchangeAmount(FloorToInt(h * config_.rewardScalingValue), config_));
            });
    } else {
        throw std::logic_error("Resource exchange offer for reward currency id " + id + " not implemented");
    }
}

}  // namespace px::shop
