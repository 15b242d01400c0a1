#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/big_numbers/big_double.h"
#include "common/sheets/table.h"
#include "core/rx/property.h"
#include "game/domain/quests/fulfillable_condition.h"
#include "game/domain/quests/quest_controller.h"

namespace px::battle_pass {

class IBattlePassController;

// When a quest starts again.
enum class ResetMode : int32_t {
    BattlePass = 0,  // when its pass restarts
    Daily = 1,       // every local day
    Weekly = 2,      // every seventh local day
};

// What a quest counts: the kind of game event names the condition the factory makes, the amount its goal.
struct BattlePassQuestConditionConfig final : quests::IFulfillableConditionConfig {
    // A format whose {0} receives the required amount.
    std::string description;
    std::string kind;
    BigDouble requiredAmount;

    const std::string& Description() const override { return description; }
    bool operator==(const BattlePassQuestConditionConfig& other) const {
        return description == other.description && kind == other.kind && requiredAmount == other.requiredAmount;
    }
};

struct BattlePassQuestConfig {
    std::string id;
    // Quests of one non-empty group are listed one at a time.
    std::string groupId;
    // Points added to the pass when the quest is collected.
    int32_t rewardedBattlePassProgress = 0;
    BattlePassQuestConditionConfig condition;
    ResetMode reset = ResetMode::BattlePass;
    // Higher first among equals in the quest list.
    int32_t showOrder = 0;

    bool operator==(const BattlePassQuestConfig&) const = default;
};

using BattlePassQuestConfigs = std::vector<BattlePassQuestConfig>;

// A row a quest: "Id", "GroupId", "RewardedBattlePassProgress", "Condition.Description", "Condition.Kind",
// "Condition.RequiredAmount", "Reset" (BattlePass, Daily or Weekly) and "ShowOrder". Throws sheets::SheetError.
BattlePassQuestConfigs ReadBattlePassQuestConfigs(const sheets::Table& table);

class IBattlePassQuestController : public quests::IQuestController {
public:
    virtual const BattlePassQuestConfig& Config() const = 0;
};

// The pass it belongs to as the container hands it out: bound after its quests, and held weakly.
using LateBattlePass = std::shared_ptr<const rx::ReadOnlyProperty<std::weak_ptr<IBattlePassController>>>;

// A quest of a pass: collecting it adds its points to the pass.
class BattlePassQuestController final : public quests::QuestController, public IBattlePassQuestController {
public:
    BattlePassQuestController(BattlePassQuestConfig config, LateBattlePass battlePass, quests::QuestState savedState,
                              std::shared_ptr<quests::FulfillableCondition> condition);

    const BattlePassQuestConfig& Config() const override { return config_; }
    const std::string& Id() const override { return config_.id; }

    const rx::ReadOnlyProperty<quests::QuestState>& State() const override { return QuestController::State(); }
    const rx::ReadOnlyProperty<BigDouble>& Progress() const override { return QuestController::Progress(); }
    const rx::ReadOnlyProperty<BigDouble>& RequiredProgress() const override {
        return QuestController::RequiredProgress();
    }
    bool IsEnabled() const override { return QuestController::IsEnabled(); }
    void SetIsEnabled(bool enabled) override { QuestController::SetIsEnabled(enabled); }
    std::string GetFulfillableConditionDescription() const override {
        return QuestController::GetFulfillableConditionDescription();
    }
    void Collect() override { QuestController::Collect(); }
    void Reset() override { QuestController::Reset(); }

protected:
    void OnCollect() override;

private:
    BattlePassQuestConfig config_;
    LateBattlePass battlePass_;
};

}  // namespace px::battle_pass

template <>
struct px::sheets::EnumNames<px::battle_pass::ResetMode> {
    static constexpr std::array<std::pair<std::string_view, px::battle_pass::ResetMode>, 3> values{{
        {"BattlePass", px::battle_pass::ResetMode::BattlePass},
        {"Daily", px::battle_pass::ResetMode::Daily},
        {"Weekly", px::battle_pass::ResetMode::Weekly},
    }};
};
