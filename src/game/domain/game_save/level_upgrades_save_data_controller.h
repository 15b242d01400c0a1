#pragma once

#include <memory>
#include <vector>

#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/saving/save_data_controller.h"
#include "core/rx/subscription.h"
#include "game/domain/level_upgrades/level_upgrade.h"
#include "game/domain/level_upgrades/level_upgrades_save_data.h"

namespace px::game_save {

// Mirrors every level upgrade's level into the record from construction on, so each upgrade has an entry as
// soon as the controller exists.
class LevelUpgradesSaveDataController final : public saving::SaveDataController<level_upgrades::LevelUpgradesSaveData>,
                                              public initializables::IInitializable,
                                              public dependency_injection::IDisposable {
public:
    LevelUpgradesSaveDataController(std::shared_ptr<level_upgrades::LevelUpgradesSaveData> saveData,
                                    const std::vector<level_upgrades::LevelUpgradePtr>& upgrades);

    void Initialize() override;
    void Dispose() override;

private:
    rx::SubscriptionBag disposables_;
};

}  // namespace px::game_save
