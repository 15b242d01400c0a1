/*
 * Keeps a progress value and a required amount, and recomputes the fulfilled flag after each
 * change to either. State changes and resets clear the subscription bag before counting is wired
 * again, so one event is not counted by two subscriptions.
 */
#include "game/domain/quests/fulfillable_condition.h"

#include <utility>

namespace px::quests {

FulfillableCondition::FulfillableCondition(std::shared_ptr<const IFulfillableConditionConfig> config,
                                           BigDouble requiredProgress, BigDouble savedProgress)
    : config_(std::move(config)), progress_(savedProgress), requiredProgress_(requiredProgress) {
    UpdateFulfilled();
}

void FulfillableCondition::SetIsEnabled(bool enabled) {
    if (enabled == isEnabled_) return;
    isEnabled_ = enabled;
    if (enabled) {
        OnEnabled();
    } else {
        OnDisabled();
    }
}

void FulfillableCondition::OnStateChanged(QuestState state) {
    bag_.Clear();
    if (state == QuestState::Fulfillable) {
        Initialize(bag_);
    } else {
        // Set directly, because SetProgress would ignore the write while the condition is
        // disabled.
        progress_.Set(requiredProgress_.Value());
        UpdateFulfilled();
    }
}

void FulfillableCondition::Reset() {
    progress_.Set(BigDouble::Zero());
    UpdateFulfilled();
    OnReset();
    bag_.Clear();
    Initialize(bag_);
}

void FulfillableCondition::SetProgress(const BigDouble& value) {
    if (!isEnabled_) return;
    // With 10 required, 8 plus a gain of 5 is stored as 10.
    progress_.Set(BigDouble::Min(value, requiredProgress_.Value()));
    UpdateFulfilled();
}

void FulfillableCondition::SetRequiredProgress(const BigDouble& value) {
    requiredProgress_.Set(value);
    UpdateFulfilled();
}

}  // namespace px::quests
