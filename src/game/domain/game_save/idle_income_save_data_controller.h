#pragma once

#include <memory>

#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/saving/save_data_controller.h"
#include "core/rx/subscription.h"
#include "game/domain/idle_income/idle_income_controller.h"
#include "game/domain/idle_income/idle_income_save_data.h"

namespace px::game_save {

// The save-data controller of the idle-income record. It mirrors nothing: the idle damage-per-second tracker
// writes the record itself at every sample. The composition root does not build it.
class IdleIncomeSaveDataController final : public saving::SaveDataController<idle_income::IdleIncomeSaveData>,
                                           public initializables::IInitializable,
                                           public dependency_injection::IDisposable {
public:
    IdleIncomeSaveDataController(std::shared_ptr<idle_income::IIdleIncomeController> idleIncome,
                                 std::shared_ptr<idle_income::IdleIncomeSaveData> saveData);

    void Initialize() override;
    void Dispose() override;

private:
    std::shared_ptr<idle_income::IIdleIncomeController> idleIncome_;
    rx::SubscriptionBag disposables_;
};

}  // namespace px::game_save
