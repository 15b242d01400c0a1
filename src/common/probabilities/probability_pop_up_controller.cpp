/*
 * Moves entries between the shown list and a pool, so a row is allocated only when the pool is
 * empty.
 */
#include "common/probabilities/probability_pop_up_controller.h"

#include <utility>

namespace px::probabilities {

void ProbabilityPopUpController::Add(std::string name, float weight, Color color) {
    std::unique_ptr<Entry> entry;
    if (entryPool_.empty()) {
        entry = std::make_unique<Entry>();
    } else {
        entry = std::move(entryPool_.back());
        entryPool_.pop_back();
    }
    // All three fields are overwritten because a recycled entry still holds its old row.
    entry->name_ = std::move(name);
    entry->weight_ = weight;
    entry->color_ = color;
    entries_.push_back(std::move(entry));
}

void ProbabilityPopUpController::Clear() {
    for (auto& entry : entries_) entryPool_.push_back(std::move(entry));
    entries_.clear();
}

void ProbabilityPopUpController::LoadPopUp() {
    float sum = 0;
    for (const auto& entry : entries_) sum += entry->weight_;
    // Weights 1 and 3 become 0.25 and 0.75; an empty list divides nothing.
    for (auto& entry : entries_) entry->weight_ /= sum;
    sceneLoader_->Load();
}

void ProbabilityPopUpController::UnloadPopUp() {
    sceneLoader_->Unload();
    Clear();
}

}  // namespace px::probabilities
