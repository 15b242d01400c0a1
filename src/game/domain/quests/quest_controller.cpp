/*
 * Drives a quest from Fulfillable through Collectible to Collected. The state property feeds the
 * condition, and the condition's fulfilled flag feeds back through a watch that starts when the
 * quest becomes fulfillable. Initialize must run before counting can work, since it sets up both
 * links.
 */
#include "game/domain/quests/quest_controller.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace px::quests {

double ProgressFraction(const BigDouble& progress, const BigDouble& required) {
    // Handled before the division, so a zero requirement gives 1; 25 of 100 goes on to give 0.25.
    if (!(required > BigDouble::Zero())) return 1;
    if (progress >= required) return 1;
    if (!(progress > BigDouble::Zero())) return 0;
    return (progress / required).ToDouble();
}

QuestController::QuestController(QuestState savedState, std::shared_ptr<FulfillableCondition> condition)
    : condition_(std::move(condition)), state_(savedState) {}

QuestController::~QuestController() {
    EndWatch();
}

std::string QuestController::GetFulfillableConditionDescription() const {
    std::string text = condition_->Config().Description();
    const std::string amount = condition_->RequiredProgress().Value().ToString();
    // The search resumes after the inserted amount, so inserted text is not scanned again.
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + amount.size())) {
        text.replace(at, 3, amount);
    }
    return text;
}

void QuestController::Initialize() {
    disposables_.Add(state_.Subscribe([this](QuestState state) { condition_->OnStateChanged(state); }));
    ReactToState(state_.Value());
    InitializeInternal();
}

void QuestController::Dispose() {
    disposables_.Clear();
    condition_->Dispose();
    EndWatch();
}

void QuestController::ReactToState(QuestState state) {
    switch (state) {
        case QuestState::Fulfillable: StartWatch(); return;
        case QuestState::Collectible:
        case QuestState::Collected: return;
    }
    throw std::out_of_range("state: " + std::to_string(static_cast<int32_t>(state)));
}

void QuestController::StartWatch() {
    EndWatch();
    const uint64_t generation = watchGeneration_;
    // A flag that is already true calls back during Subscribe: with generation 4, SetFulfilled
    // moves it to 5, and the finished watch is not stored below.
    rx::Subscription watch = condition_->IsFulfilled().Subscribe([this, generation](bool fulfilled) {
        if (fulfilled && generation == watchGeneration_) SetFulfilled();
    });
    if (generation == watchGeneration_) watch_ = std::move(watch);
}

void QuestController::EndWatch() {
    ++watchGeneration_;
    watch_.Dispose();
}

void QuestController::SetFulfilled() {
    EndWatch();
    state_.Set(QuestState::Collectible);
    ReactToState(QuestState::Collectible);
}

void QuestController::SetStateInternal(QuestState state) {
    if (state == state_.Value()) return;
    state_.Set(state);
    ReactToState(state);
}

void QuestController::Collect() {
    if (state_.Value() != QuestState::Collectible) throw std::logic_error("Quest is not fulfillable");
    // Set before the reward is granted, so a Collect call made from inside OnCollect throws
    // instead of granting twice.
    state_.Set(QuestState::Collected);
    OnCollect();
    ReactToState(QuestState::Collected);
}

void QuestController::Reset() {
    state_.Set(QuestState::Fulfillable);
    condition_->Reset();
    // The watch restarts last, once progress is zero; started earlier, it would see the old
    // fulfilled flag and make the quest collectible at once.
    ReactToState(QuestState::Fulfillable);
}

}  // namespace px::quests
