/*
 * Gives battle pass tests a quest condition they drive by hand, plus ready-made pass and quest
 * configurations. A quest built by Quest carries its required amount into FedConditionFactory,
 * which turns it into a FedCondition and keeps a handle in made. The test then moves progress by
 * calling Feed on that handle, so no real game event is needed.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../live_ops_events/live_ops_test_support.h"
#include "common/big_numbers/big_double.h"
#include "game/domain/battle_pass/battle_pass_config.h"
#include "game/domain/battle_pass/battle_pass_quest.h"
#include "game/domain/quests/fulfillable_condition.h"

namespace px::battle_pass::testing_support {

using live_ops_events::testing_support::Ints;

// Counts what the test feeds it while it is enabled.
class FedCondition final : public quests::FulfillableCondition {
public:
    FedCondition(std::shared_ptr<const quests::IFulfillableConditionConfig> config, const BigDouble& required,
                 const BigDouble& saved)
        : FulfillableCondition(std::move(config), required, saved) {}

    // The amount is a step, not a new total: with progress at 3, Feed(2) passes 5 to SetProgress.
    void Feed(double amount) { SetProgress(Progress().Value() + BigDouble(amount)); }

protected:
    // Subscribes to nothing, which leaves Feed as the one place in this class that moves progress.
    void Initialize(rx::SubscriptionBag&) override {}
};

// Makes fed conditions with the amount their configuration asks for, and keeps them for the test to feed.
class FedConditionFactory final : public quests::IFulfillableConditionFactory {
public:
    std::shared_ptr<quests::FulfillableCondition> Create(
        std::shared_ptr<const quests::IFulfillableConditionConfig> config, const BigDouble& savedProgress) override {
        // The cast is to a reference, so a configuration of another type throws std::bad_cast
        // instead of yielding a condition without an amount.
        const auto& typed = dynamic_cast<const BattlePassQuestConditionConfig&>(*config);
        auto condition = std::make_shared<FedCondition>(config, typed.requiredAmount, savedProgress);
        made.push_back(condition);
        return condition;
    }

    // In order of creation. Ownership is shared, so a condition stays alive here even after its
    // quest lets go of it.
    std::vector<std::shared_ptr<FedCondition>> made;
};

// Levels [0, 100, 250, 500], two tracks paying "gems" (track 0: the level number, track 1: ten times it) and a
// repeatable "coins" reward every 200 points.
inline BattlePassConfig SamplePass(int32_t repeatStep = 200) {
    BattlePassConfig config{.id = "pass", .title = "Star Pass", .icon = "icon-star"};
    config.requiredProgressPerLevel = {0, 100, 250, 500};
    for (int32_t track = 0; track < 2; ++track) {
        BattlePassTrackConfig rewards;
        // Level 0 gets an empty entry so that the index into rewardsPerLevel equals the level
        // number, giving four entries for the four thresholds.
        rewards.rewardsPerLevel.emplace_back();
        for (int32_t level = 1; level <= 3; ++level) {
            // Level 2, for example, pays 2 gems on track 0 and 20 on track 1.
            rewards.rewardsPerLevel.push_back(Ints({{"gems", track == 0 ? level : 10 * level}}));
        }
        config.tracks.push_back(std::move(rewards));
    }
    config.repeatableRewards = Ints({{"coins", 5}});
    config.repeatableRewardsRequiredProgress = repeatStep;
    return config;
}

inline BattlePassQuestConfig Quest(std::string id, ResetMode reset, double required, int32_t points = 40,
                                   std::string group = {}) {
    BattlePassQuestConfig quest{
        .id = std::move(id), .groupId = std::move(group), .rewardedBattlePassProgress = points, .reset = reset};
    quest.condition.description = "Tap {0} times";
    quest.condition.kind = "tap_target";
    // This is the amount FedConditionFactory reads back when it makes the condition.
    quest.condition.requiredAmount = BigDouble(required);
    return quest;
}

}  // namespace px::battle_pass::testing_support
