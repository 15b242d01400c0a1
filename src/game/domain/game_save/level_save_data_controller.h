#pragma once

#include <memory>

#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/saving/save_data_controller.h"
#include "core/rx/subscription.h"
#include "game/domain/levels/level_controller.h"
#include "game/domain/levels/level_save_data.h"
#include "game/domain/ships/building.h"
#include "game/domain/target/morvantis_controller.h"

namespace px::game_save {

// Keeps the level record equal to the live battle from Initialize on: the target's health, the current level,
// every ship's tier and prestige level (an entry for each ship), and the sanctuary's selected upgrade.
class LevelSaveDataController final : public saving::SaveDataController<levels::LevelSaveData>,
                                      public initializables::IInitializable,
                                      public dependency_injection::IDisposable {
public:
    LevelSaveDataController(std::shared_ptr<levels::LevelSaveData> saveData, ships::BuildingsById buildings,
                            std::shared_ptr<const target::IMorvantisController> target,
                            std::shared_ptr<const levels::ILevelController> levelController);

    void Initialize() override;
    void Dispose() override;

private:
    ships::BuildingsById buildings_;
    std::shared_ptr<const target::IMorvantisController> target_;
    std::shared_ptr<const levels::ILevelController> levelController_;
    rx::SubscriptionBag disposables_;
};

}  // namespace px::game_save
