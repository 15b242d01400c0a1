/*
 * Takes quests through their states, from counting to collectible to collected and back by a
 * reset, and checks that the goal, the reward and the saved copy stay in step. A test condition
 * exposes the protected setters of its base, so tests feed progress by hand, and a test quest
 * counts its rewards and notes its state during initialization. Progress fed to the condition
 * drives the quest's state, which in turn drives the save record. A quest must be initialized and
 * enabled before it can gain progress.
 */
#include "game/domain/quests/quest_controller.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "../live_ops_events/live_ops_test_support.h"
#include "common/big_numbers/saveable_big_double.h"
#include "game/domain/quests/quest_collection_save_data_controller.h"

namespace px::quests {
namespace {

// Counts what the test feeds it while it is initialised.
class FedCondition final : public FulfillableCondition {
public:
    FedCondition(double required, double saved)
        : FulfillableCondition(MakeConfig(), BigDouble(required), BigDouble(saved)) {}

    // Adds to the progress held now and passes the sum through the base setter, so the base's cap
    // and its check for being enabled still apply.
    void Feed(double amount) { SetProgress(Progress().Value() + BigDouble(amount)); }
    void Require(double amount) { SetRequiredProgress(BigDouble(amount)); }

    int initializations = 0;
    int enables = 0;
    int disables = 0;

protected:
    void Initialize(rx::SubscriptionBag&) override { ++initializations; }
    void OnEnabled() override { ++enables; }
    void OnDisabled() override { ++disables; }

private:
    // Static, because it runs while the base is being constructed, before the members of this
    // class exist. The {0} in the text is filled with the required amount.
    static std::shared_ptr<const IFulfillableConditionConfig> MakeConfig() {
        auto config = std::make_shared<FulfillableConditionConfig>();
        config->description = "Destroy {0} crystals";
        return config;
    }
};

class RewardingQuest final : public QuestController {
public:
    // The base is constructed first and receives a copy of the pointer; the move into the member
    // comes after it. Moving in the base's argument would leave the member null and break Fed().
    RewardingQuest(std::string id, QuestState state, std::shared_ptr<FedCondition> condition)
        : QuestController(state, condition), condition_(std::move(condition)), id_(std::move(id)) {}

    const std::string& Id() const override { return id_; }
    FedCondition& Fed() { return *condition_; }

    int rewards = 0;
    // Stays empty until the hook runs, so a test can tell a hook that never ran from one that saw
    // a certain state.
    std::optional<QuestState> stateAtInitializeInternal;

protected:
    void InitializeInternal() override { stateAtInitializeInternal = State().Value(); }
    void OnCollect() override { ++rewards; }

private:
    std::shared_ptr<FedCondition> condition_;
    std::string id_;
};

// Builds a quest that is ready to count. Enabling matters, since a disabled condition drops what
// it is fed.
std::shared_ptr<RewardingQuest> Quest(double required, double saved = 0, QuestState state = QuestState::Fulfillable,
                                      std::string id = "quest") {
    auto quest =
        std::make_shared<RewardingQuest>(std::move(id), state, std::make_shared<FedCondition>(required, saved));
    quest->Initialize();
    quest->SetIsEnabled(true);
    return quest;
}

TEST(QuestTest, CountsToItsGoalThenIsCollectedOnce) {
    auto quest = Quest(10);
    EXPECT_EQ(quest->GetFulfillableConditionDescription(), "Destroy 10 crystals");
    quest->Fed().Feed(4);
    EXPECT_EQ(quest->State().Value(), QuestState::Fulfillable);
    quest->Fed().Feed(40);
    // 4 + 40 would be 44; the progress stops at the goal of 10.
    EXPECT_EQ(quest->Progress().Value(), BigDouble(10));
    EXPECT_EQ(quest->State().Value(), QuestState::Collectible);
    quest->Collect();
    EXPECT_EQ(quest->State().Value(), QuestState::Collected);
    EXPECT_EQ(quest->Progress().Value(), quest->RequiredProgress().Value());
    EXPECT_THROW(quest->Collect(), std::logic_error);
    // The second Collect threw without paying the reward again.
    EXPECT_EQ(quest->rewards, 1);
    quest->Dispose();
}

TEST(QuestTest, AGoalAlreadyMetIsCollectibleBeforeTheQuestFinishesInitializing) {
    // Covers a goal reached by saved progress and a goal of 0, which is met with no progress at
    // all. In both, the state has already moved on when the quest's own hook runs.
    for (const auto& [required, saved] : {std::pair{5.0, 5.0}, std::pair{0.0, 0.0}}) {
        auto quest = Quest(required, saved);
        EXPECT_EQ(quest->stateAtInitializeInternal, QuestState::Collectible) << required;
        quest->Dispose();
    }
    auto nothingToDo = Quest(0);
    nothingToDo->Collect();
    nothingToDo->Reset();
    // A reset clears the progress, but a goal of 0 is met again straight away, so the quest never
    // rests in the counting state.
    EXPECT_EQ(nothingToDo->State().Value(), QuestState::Collectible);
    nothingToDo->Dispose();
}

// The watch that found the goal met inside its own subscription must end with it.
TEST(QuestTest, OutsideFulfillableNoWatchIsLeft) {
    auto quest = Quest(5, 5);
    quest->Collect();
    // Raising the goal and then dropping it to 1 would count as reaching it again if something
    // were still watching. The quest must stay collected and pay nothing more.
    quest->Fed().Require(50);
    quest->Fed().Require(1);
    EXPECT_EQ(quest->State().Value(), QuestState::Collected);
    EXPECT_EQ(quest->rewards, 1);
    quest->Dispose();
}

TEST(QuestTest, ADisabledConditionGainsNothingAndHooksRunOnChangesOnly) {
    auto quest = Quest(10);
    // The helper has already enabled the quest, so this call changes nothing and must not run the
    // hook a second time.
    quest->SetIsEnabled(true);
    EXPECT_EQ(quest->Fed().enables, 1);
    quest->SetIsEnabled(false);
    quest->Fed().Feed(3);
    EXPECT_EQ(quest->Progress().Value(), BigDouble(0));
    EXPECT_EQ(quest->Fed().disables, 1);
    quest->Dispose();
}

TEST(QuestTest, ResetInitializesTheConditionOnceFromFulfillableAndTwiceOtherwise) {
    auto counting = Quest(10);
    counting->Fed().Feed(4);
    // Setting up the quest also initializes the condition, so the difference is compared and not
    // the total.
    const int before = counting->Fed().initializations;
    counting->Reset();
    EXPECT_EQ(counting->Fed().initializations - before, 1);
    EXPECT_EQ(counting->Progress().Value(), BigDouble(0));

    auto collected = Quest(1, 1);
    collected->Collect();
    const int start = collected->Fed().initializations;
    collected->Reset();
    EXPECT_EQ(collected->Fed().initializations - start, 2);
    EXPECT_EQ(collected->State().Value(), QuestState::Fulfillable);
    // One unit reaches the goal of 1, which shows that the reset quest is watching its condition
    // again.
    collected->Fed().Feed(1);
    EXPECT_EQ(collected->State().Value(), QuestState::Collectible);
    counting->Dispose();
    collected->Dispose();
}

TEST(QuestTest, ADamagedStateFailsInitializeAfterShowingTheGoal) {
    // Built by hand and not through the helper, which would call Initialize, and so throw, outside
    // the expectation.
    auto quest =
        std::make_shared<RewardingQuest>("quest", static_cast<QuestState>(7), std::make_shared<FedCondition>(3, 0));
    EXPECT_THROW(quest->Initialize(), std::out_of_range);
    // The saved progress was 0; the 3 is the goal, set before the unknown state was refused.
    EXPECT_EQ(quest->Progress().Value(), BigDouble(3));
    quest->Dispose();
}

TEST(QuestTest, ProgressFractionNeverDividesByNothing) {
    // A goal of 0 counts as done and gives 1 without a division; 9 of 4 is capped at 1.
    EXPECT_EQ(ProgressFraction(BigDouble(0), BigDouble(0)), 1);
    EXPECT_EQ(ProgressFraction(BigDouble(1), BigDouble(4)), 0.25);
    EXPECT_EQ(ProgressFraction(BigDouble(9), BigDouble(4)), 1);
}

TEST(QuestCollectionSaveTest, StatesAreWrittenAtOnceAndProgressEveryFiveSeconds) {
    live_ops_events::testing_support::LiveOpsRuntime runtime;
    auto saved = std::make_shared<QuestCollectionSaveData>();
    // An entry without a quest, which the mirror must leave as it is.
    saved->questSaveData["retired"] = QuestSaveData{.state = QuestState::Collected};
    auto kills = Quest(10, 0, QuestState::Fulfillable, "kills");
    QuestsById quests;
    quests.TryAdd("kills", kills);
    QuestCollectionSaveDataController mirror(saved, quests);
    int saves = 0;
    auto counted = mirror.OnSaveDataChangedAsObservable().Subscribe([&] { ++saves; });
    mirror.Initialize();
    EXPECT_EQ(saves, 1);
    // Progress isn't written on initializing, so the field is still without a value.
    EXPECT_FALSE(saved->questSaveData.at("kills")->progress.has_value());

    kills->Fed().Feed(2);
    kills->Fed().Feed(3);
    runtime.Run(5);
    EXPECT_EQ(ToBigNumber(saved->questSaveData.at("kills")->progress), BigDouble(5));
    // Two feeds within one interval make a single save, which holds their sum of 5.
    EXPECT_EQ(saves, 2);
    runtime.Run(5);
    // An interval in which nothing changed doesn't save.
    EXPECT_EQ(saves, 2);

    // Brings the total to 10 and so changes the state, which is saved at once, with no time run in
    // between.
    kills->Fed().Feed(5);
    EXPECT_EQ(saved->questSaveData.at("kills")->state, QuestState::Collectible);
    EXPECT_EQ(saves, 3);
    EXPECT_EQ(saved->questSaveData.at("retired")->state, QuestState::Collected);
    mirror.Dispose();
    kills->Dispose();
}

}  // namespace
}  // namespace px::quests
