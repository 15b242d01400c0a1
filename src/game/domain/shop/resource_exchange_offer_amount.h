#pragma once

#include <cstdint>
#include <memory>

#include "common/big_numbers/big_double.h"
#include "common/dependency_injection/disposable.h"
#include "common/scene_management/scene.h"
#include "core/rx/property.h"
#include "core/rx/subscription.h"
#include "game/domain/claimable_missions/claimable_mission_collection_controller.h"
#include "game/domain/damage_statistics/damage_stat_provider.h"
#include "game/domain/shop/shop_config.h"
#include "game/domain/space_exploration/space_exploration_mission_collection_controller.h"

namespace px::shop {

// max(x, min) first, then min(that, max): the maximum wins when min > max.
BigDouble ClampExchangeAmount(const BigDouble& amount, const ResourceExchangeOfferConfig& config);
// The same in whole numbers, each bound rounded down.
int32_t ClampExchangeAmount(int32_t amount, const ResourceExchangeOfferConfig& config);

// The "soft-currency" of the latest claimable mission at or below the active one that pays some (index 0 is
// never looked at); 0 when none does. Once the chain has ended it looks back from the last configured mission.
BigDouble LatestSoftCurrencyReward(const claimable_missions::IClaimableMissionCollectionController& chain);
// The "hero-xp" of the latest exploration mission at or below the active one that pays some (position 0 is never
// looked at); 0 when none does. Once the chain has ended it looks back from the last configured mission.
int32_t LatestHeroXpReward(const space_exploration::ISpaceExplorationMissionCollectionController& chain);

// The amount an exchange offer grants, kept up to date: "shards" from the total damage per second each time the
// shop page is requested, "soft-currency" and "hero-xp" from the mission chains each time their active mission
// changes. Computed once at construction. Throws std::logic_error for another currency.
class ResourceExchangeOfferAmount final : public dependency_injection::IDisposable {
public:
    struct Sources {
        std::shared_ptr<const damage_statistics::IDamageStatProvider> damage;
        std::shared_ptr<const scene_management::IScene> shopPage;
        std::shared_ptr<const claimable_missions::IClaimableMissionCollectionController> claimableMissions;
        std::shared_ptr<const space_exploration::ISpaceExplorationMissionCollectionController> explorationMissions;
    };

    ResourceExchangeOfferAmount(ResourceExchangeOfferConfig config, Sources sources);

    // Whether the amount is a whole number ("hero-xp").
    bool IsInt() const { return isInt_; }
    // For "shards" and "soft-currency".
    const rx::ReadOnlyProperty<BigDouble>& BigAmount() const { return bigAmount_; }
    // For "hero-xp".
    const rx::ReadOnlyProperty<int32_t>& IntAmount() const { return intAmount_; }

    void Dispose() override { subscriptions_.Clear(); }

private:
    ResourceExchangeOfferConfig config_;
    Sources sources_;
    bool isInt_ = false;
    rx::Property<BigDouble> bigAmount_;
    rx::Property<int32_t> intAmount_{0};
    rx::SubscriptionBag subscriptions_;
};

}  // namespace px::shop
