/*
 * Binds a controller for each configured lucky draw board, started from the slots the save lists
 * as claimed, and pairs it with a live ops schedule under the same id. The boards share one
 * reactive slot, one page loader and one startable flag. They are collected as they are bound,
 * because the controller that connects them to the save data is built last and takes the whole
 * list.
 */
#include <memory>
#include <vector>

#include "common/inventory/inventory_item_collection.h"
#include "common/scene_management/scene_loader.h"
#include "game/bootstrapping/install_live_ops.h"
#include "game/domain/ids/scene_ids.h"
#include "game/domain/lucky_draw/lucky_draw_config.h"
#include "game/domain/lucky_draw/lucky_draw_controller.h"
#include "game/domain/lucky_draw/lucky_draw_save_data_controller.h"

namespace px::game {

void InstallLuckyDraw(dependency_injection::BootstrappingContainer& container, const game_save::GameSaveData& save) {
    using namespace lucky_draw;
    const auto startable = std::make_shared<rx::Property<bool>>(true);
    // The draw page's slot when the scenes registered one, so that opening a board shows it there.
    const auto registered =
        container.GetAllReactiveAssets<LuckyDrawControllerReactiveAsset, ILuckyDrawController>().ToVector();
    // An asset that is already registered is reused, the first one if there are several; a new one
    // is made only when none is found.
    const auto slot = container.Bind<LuckyDrawControllerReactiveAsset>(
        registered.empty() ? std::make_shared<LuckyDrawControllerReactiveAsset>() : registered.front());
    // The loader is optional: when no loader is bound under the page's scene id, the boards get
    // null.
    const auto loader = container.HasValue<scene_management::ISceneLoader>(
                            dependency_injection::BindingKey(ids::SceneIds::Pages::LuckyDrawPage))
                            ? container.Get<scene_management::ISceneLoader>(
                                  dependency_injection::BindingKey(ids::SceneIds::Pages::LuckyDrawPage))
                            : nullptr;
    const auto& saved = save.luckyDrawSaveData->claimedSlotsSinceLastEventStartById;
    std::vector<std::shared_ptr<const ILuckyDrawController>> boards;
    for (const LuckyDrawConfig& config : *container.Get<LuckyDrawConfigCollection>()) {
        // A board with no saved entry starts with an empty list; one saved with slots 0 and 2
        // starts with those two claimed.
        const auto entry = saved.find(config.id);
        const auto board = container.Bind<ILuckyDrawController>(
            std::make_shared<LuckyDrawController>(
                config, slot, entry == saved.end() ? std::vector<int32_t>() : entry->second,
                container.Get<inventory::IInventoryItemCollection>(), startable, loader),
            dependency_injection::BindingKey(config.id));
        BindLiveOpsSchedule(container, save, config.id, board);
        boards.push_back(board);
    }
    container.Bind<LuckyDrawSaveDataController>(
        std::make_shared<LuckyDrawSaveDataController>(save.luckyDrawSaveData, std::move(boards)));
}

}  // namespace px::game
