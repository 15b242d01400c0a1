#pragma once

#include <memory>
#include <vector>

#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/saving/save_data_controller.h"
#include "core/rx/subscription.h"
#include "game/domain/lucky_draw/lucky_draw_controller.h"
#include "game/domain/lucky_draw/lucky_draw_save_data.h"

namespace px::lucky_draw {

// Rewrites a board's saved slots whenever the number of its claims changes. Entries of boards that are no
// longer configured stay.
class LuckyDrawSaveDataController final : public saving::SaveDataController<LuckyDrawSaveData>,
                                          public initializables::IInitializable,
                                          public dependency_injection::IDisposable {
public:
    LuckyDrawSaveDataController(std::shared_ptr<LuckyDrawSaveData> saveData,
                                std::vector<std::shared_ptr<const ILuckyDrawController>> boards);

    void Initialize() override;
    void Dispose() override;

private:
    std::vector<std::shared_ptr<const ILuckyDrawController>> boards_;
    rx::SubscriptionBag subscriptions_;
};

}  // namespace px::lucky_draw
