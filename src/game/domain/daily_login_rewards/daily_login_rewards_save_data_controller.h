#pragma once

#include <memory>

#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/saving/save_data_controller.h"
#include "core/rx/subscription.h"
#include "game/domain/daily_login_rewards/daily_login_rewards_controller.h"
#include "game/domain/daily_login_rewards/daily_login_rewards_save_data.h"

namespace px::daily_login_rewards {

// Writes the index at every change after Initialize, with the controller's last claim as the date: the return
// to day 1 at the start of a new cycle is no claim and keeps the stored date, so the day's claim survives a
// restart.
class DailyLoginRewardsSaveDataController final : public saving::SaveDataController<DailyLoginRewardsSaveData>,
                                                  public initializables::IInitializable,
                                                  public dependency_injection::IDisposable {
public:
    DailyLoginRewardsSaveDataController(std::shared_ptr<const IDailyLoginRewardsController> controller,
                                        std::shared_ptr<DailyLoginRewardsSaveData> saveData);

    void Initialize() override;
    void Dispose() override;

private:
    std::shared_ptr<const IDailyLoginRewardsController> controller_;
    rx::Subscription index_;
};

}  // namespace px::daily_login_rewards
