/*
 * Copies each board's claimed slots into the save record under the board's id and saves after
 * every copy, from Initialize until Dispose.
 */
#include "game/domain/lucky_draw/lucky_draw_save_data_controller.h"

#include <string>
#include <utility>

namespace px::lucky_draw {

LuckyDrawSaveDataController::LuckyDrawSaveDataController(
    std::shared_ptr<LuckyDrawSaveData> saveData, std::vector<std::shared_ptr<const ILuckyDrawController>> boards)
    : SaveDataController(std::move(saveData)), boards_(std::move(boards)) {}

void LuckyDrawSaveDataController::Initialize() {
    for (const auto& board : boards_) {
        const std::string id = board->Config().id;
        // Creates an empty list for a board with no entry yet; a stored list is left untouched
        // here.
        SaveData().claimedSlotsSinceLastEventStartById.try_emplace(id);
        const ILuckyDrawController* raw = board.get();
        // The raw pointer stays valid because boards_ shares ownership of the board.
        subscriptions_.Add(raw->ClaimedSlots().ObserveCountChanged(true).Subscribe([this, raw, id](size_t) {
            std::vector<int32_t>& saved = SaveData().claimedSlotsSinceLastEventStartById[id];
            // Replaces the whole list, so a board whose claims were cleared empties its entry too.
            saved.assign(raw->ClaimedSlots().begin(), raw->ClaimedSlots().end());
            Save();
        }));
    }
    SetIsInitialized(true);
}

void LuckyDrawSaveDataController::Dispose() {
    subscriptions_.Clear();
    SetIsInitialized(false);
}

}  // namespace px::lucky_draw
