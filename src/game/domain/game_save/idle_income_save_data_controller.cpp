/*
 * Hands the idle-income record to its base class and keeps the income controller beside it;
 * Initialize raises the initialised flag, and Dispose clears the subscription bag before lowering
 * it.
 */
#include "game/domain/game_save/idle_income_save_data_controller.h"

#include <utility>

namespace px::game_save {

IdleIncomeSaveDataController::IdleIncomeSaveDataController(
    std::shared_ptr<idle_income::IIdleIncomeController> idleIncome,
    std::shared_ptr<idle_income::IdleIncomeSaveData> saveData)
    : SaveDataController(std::move(saveData)), idleIncome_(std::move(idleIncome)) {}

void IdleIncomeSaveDataController::Initialize() {
    SetIsInitialized(true);
}

void IdleIncomeSaveDataController::Dispose() {
    disposables_.Clear();
    SetIsInitialized(false);
}

}  // namespace px::game_save
