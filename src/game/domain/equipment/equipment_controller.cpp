/*
 * Keeps one item's level and puts that level's modifiers on the stats. Initialize subscribes to
 * the level, so a later LevelUp leads to ApplyModifiers, which drops the old handles and takes new
 * ones from the stats. Dispose or the destructor takes the modifiers off again.
 */
#include "game/domain/equipment/equipment_controller.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "game/domain/equipment/modifier_description.h"

namespace px::equipment {

// The clamp reads config_, not the moved-from parameter, so config_ must stay declared before
// level_. With a top level of 5, a saved 7 becomes 5 and a saved -2 becomes 0; the inner max keeps
// the range valid when levels is empty and MaxLevel is -1.
EquipmentController::EquipmentController(std::shared_ptr<const EquipmentConfig> config,
                                         std::shared_ptr<const StatsById> stats, int32_t savedLevel)
    : config_(std::move(config)),
      stats_(std::move(stats)),
      level_(std::clamp(savedLevel, 0, std::max(config_->MaxLevel(), 0))),
      isUnlocked_(level_.Select([](int32_t level) { return level > 0; })) {}

EquipmentController::~EquipmentController() {
    RemoveModifiers();
}

const EquipmentConfig::Level& EquipmentController::CurrentLevelConfig() const {
    return config_->levels.at(static_cast<size_t>(level_.Value()));
}

void EquipmentController::LevelUp() {
    if (level_.Value() >= config_->MaxLevel()) {
        throw std::logic_error(fmt::format("Cannot level up equipment {} because it is already at max level {}",
                                           config_->id, config_->MaxLevel()));
    }
    level_.Set(level_.Value() + 1);
}

std::string EquipmentController::GetStatDescription(int32_t level) const {
    const EquipmentConfig::Level& row = config_->levels.at(static_cast<size_t>(std::max(level, 1)));
    if (row.modifiers.empty()) throw std::out_of_range("Equipment " + config_->id + " has a level without modifiers");
    const EquipmentConfig::ModifierConfig& headline = row.modifiers.front();
    return DescribeModifier(headline.displayName, headline.value, headline.mode, config_->id);
}

void EquipmentController::Initialize() {
    // Subscribed after the unlocked flag, which so follows each change first.
    levelSubscription_ = level_.Subscribe([this](int32_t) { ApplyModifiers(); });
}

void EquipmentController::Dispose() {
    // Ended first, so that no later level change can put the modifiers back.
    levelSubscription_.Dispose();
    RemoveModifiers();
}

void EquipmentController::ApplyModifiers() {
    RemoveModifiers();
    // On a step from 0 to 1 the flag must already be true here, or the new level's modifiers would
    // not be applied.
    if (!isUnlocked_.Value()) return;
    for (const EquipmentConfig::ModifierConfig& modifier : CurrentLevelConfig().modifiers) {
        const auto stat = stats_->find(modifier.id);
        // Modifiers applied before the throw keep their handles in handles_, so the next
        // RemoveModifiers still takes them off.
        if (stat == stats_->end()) {
            throw std::out_of_range("No stat " + modifier.id + " for equipment " + config_->id);
        }
        handles_.push_back(stat->second->Apply(modifier.mode, modifier.value));
    }
}

void EquipmentController::RemoveModifiers() {
    for (processing_pipelines::ModifierHandle& handle : handles_) handle.Dispose();
    handles_.clear();
}

}  // namespace px::equipment
