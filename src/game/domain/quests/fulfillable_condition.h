#pragma once

#include <memory>
#include <string>

#include "common/big_numbers/big_double.h"
#include "common/dependency_injection/disposable.h"
#include "core/rx/property.h"
#include "core/rx/subscription.h"
#include "game/domain/quests/quest_save_data.h"

namespace px::quests {

class IFulfillableConditionConfig {
public:
    virtual ~IFulfillableConditionConfig() = default;
    // A format whose {0} receives the required amount.
    virtual const std::string& Description() const = 0;
};

struct FulfillableConditionConfig final : IFulfillableConditionConfig {
    std::string description;
    const std::string& Description() const override { return description; }
};

// What a quest counts towards its goal. A concrete condition starts counting in Initialize, keeps every
// subscription it makes in the bag it is handed (the base empties it when the quest's state changes, on Reset and
// on Dispose) and reports progress only through SetProgress, which is ignored while the condition is disabled.
class FulfillableCondition : public dependency_injection::IDisposable {
public:
    FulfillableCondition(std::shared_ptr<const IFulfillableConditionConfig> config, BigDouble requiredProgress,
                         BigDouble savedProgress);
    FulfillableCondition(const FulfillableCondition&) = delete;
    FulfillableCondition& operator=(const FulfillableCondition&) = delete;

    const IFulfillableConditionConfig& Config() const { return *config_; }
    const rx::ReadOnlyProperty<BigDouble>& Progress() const { return progress_; }
    const rx::ReadOnlyProperty<BigDouble>& RequiredProgress() const { return requiredProgress_; }
    // Progress at or above the required amount; delivers only changes after its current value.
    const rx::ReadOnlyProperty<bool>& IsFulfilled() const { return isFulfilled_; }
    bool IsEnabled() const { return isEnabled_; }
    // Calls the enable or disable hook when the value changes.
    void SetIsEnabled(bool enabled);

    // Called by the quest at every state: counting restarts while fulfillable; otherwise the progress shows the
    // required amount.
    void OnStateChanged(QuestState state);
    // Progress back to zero, then counting starts afresh.
    void Reset();
    void Dispose() override { bag_.Clear(); }

protected:
    virtual void Initialize(rx::SubscriptionBag& bag) = 0;
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    virtual void OnReset() {}

    // Capped at the required amount; nothing while disabled.
    void SetProgress(const BigDouble& value);
    // Leaves the progress as it is.
    void SetRequiredProgress(const BigDouble& value);

private:
    void UpdateFulfilled() { isFulfilled_.Set(progress_.Value() >= requiredProgress_.Value()); }

    std::shared_ptr<const IFulfillableConditionConfig> config_;
    rx::Property<BigDouble> progress_;
    rx::Property<BigDouble> requiredProgress_;
    rx::Property<bool> isFulfilled_{false};
    bool isEnabled_ = false;
    rx::SubscriptionBag bag_;
};

// Makes the concrete condition for a configuration, continuing from the saved progress (zero when none is saved),
// with the required amount its configuration sets. The quests' owner (the battle pass) asks for one per quest;
// the game binds none yet.
class IFulfillableConditionFactory {
public:
    virtual ~IFulfillableConditionFactory() = default;
    virtual std::shared_ptr<FulfillableCondition> Create(std::shared_ptr<const IFulfillableConditionConfig> config,
                                                         const BigDouble& savedProgress) = 0;
};

}  // namespace px::quests
