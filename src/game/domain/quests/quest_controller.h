#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/big_numbers/big_double.h"
#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "core/rx/property.h"
#include "core/rx/subscription.h"
#include "game/domain/quests/fulfillable_condition.h"
#include "game/domain/quests/quest_save_data.h"

namespace px::quests {

// A task with a goal whose reward the player collects by hand once the goal is met. States: Fulfillable (counts
// progress) → Collectible (goal met, progress shows the required amount) → Collected; Reset starts again from
// Fulfillable with zero progress. IsEnabled gates counting independently of the state: an owner enables its
// quests while they may count (the battle pass, while its window is open).
//
// A change of State reaches the condition first, then later subscribers (save mirrors, views).
class IQuestController {
public:
    virtual ~IQuestController() = default;

    virtual const std::string& Id() const = 0;
    virtual const rx::ReadOnlyProperty<QuestState>& State() const = 0;
    virtual const rx::ReadOnlyProperty<BigDouble>& Progress() const = 0;
    // May be zero: a quest with nothing to do is collectible at once, and a view's fraction must not divide by it.
    virtual const rx::ReadOnlyProperty<BigDouble>& RequiredProgress() const = 0;
    virtual bool IsEnabled() const = 0;
    virtual void SetIsEnabled(bool enabled) = 0;
    // The condition's description with the required amount in place of {0}.
    virtual std::string GetFulfillableConditionDescription() const = 0;
    // Throws std::logic_error "Quest is not fulfillable" unless Collectible; otherwise Collected, then the reward.
    virtual void Collect() = 0;
    // From any state back to Fulfillable with zero progress.
    virtual void Reset() = 0;
};

// Progress over a required amount, a fraction in [0, 1]; 1 when nothing is required.
double ProgressFraction(const BigDouble& progress, const BigDouble& required);

// The generic quest around a condition, which it owns. A subclass names the quest and grants the reward.
class QuestController : public IQuestController,
                        public initializables::IInitializable,
                        public dependency_injection::IDisposable {
public:
    QuestController(QuestState savedState, std::shared_ptr<FulfillableCondition> condition);
    QuestController(const QuestController&) = delete;
    QuestController& operator=(const QuestController&) = delete;
    ~QuestController() override;

    const rx::ReadOnlyProperty<QuestState>& State() const override { return state_; }
    const rx::ReadOnlyProperty<BigDouble>& Progress() const override { return condition_->Progress(); }
    const rx::ReadOnlyProperty<BigDouble>& RequiredProgress() const override { return condition_->RequiredProgress(); }
    bool IsEnabled() const override { return condition_->IsEnabled(); }
    void SetIsEnabled(bool enabled) override { condition_->SetIsEnabled(enabled); }
    std::string GetFulfillableConditionDescription() const override;
    void Collect() override;
    void Reset() override;

    // Wires the condition to the state; a fulfillable quest whose goal is already met becomes Collectible here,
    // before InitializeInternal. Throws std::out_of_range for a state outside the three (a damaged save).
    void Initialize() override;
    void Dispose() override;

protected:
    FulfillableCondition& Condition() const { return *condition_; }
    virtual void InitializeInternal() {}
    virtual void OnCollect() = 0;
    void SetStateInternal(QuestState state);

private:
    void ReactToState(QuestState state);
    void SetFulfilled();
    void StartWatch();
    void EndWatch();

    std::shared_ptr<FulfillableCondition> condition_;
    rx::Property<QuestState> state_;
    rx::SubscriptionBag disposables_;
    rx::Subscription watch_;
    // Moves on whenever a watch ends, so that a watch ended inside its own Subscribe is not kept.
    uint64_t watchGeneration_ = 0;
};

}  // namespace px::quests
