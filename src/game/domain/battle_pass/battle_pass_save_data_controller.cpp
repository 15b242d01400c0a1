/*
 * Keeps the save records equal to the live battle passes; data flows one way, from pass to record.
 * The constructor indexes the passes by id, Initialize copies the present state of each into its
 * record and subscribes to later changes, and Dispose ends those subscriptions. The change
 * handlers hand OnSaveDataChanged the new value and a small writer, and the writer looks its
 * record up again by id.
 */
#include "game/domain/battle_pass/battle_pass_save_data_controller.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "common/big_numbers/saveable_big_double.h"
#include "game/domain/battle_pass/battle_pass_quest.h"

namespace px::battle_pass {

namespace {

// Removes at most one element: taking 3 out of [3, 5, 3] leaves [5, 3]. A value that is not in the
// list changes nothing.
template <class T>
void EraseFirst(std::vector<T>& list, const T& value) {
    const auto found = std::ranges::find(list, value);
    if (found != list.end()) list.erase(found);
}

}  // namespace

BattlePassSaveDataController::BattlePassSaveDataController(
    std::shared_ptr<BattlePassSaveDataCollection> saveData,
    std::vector<std::shared_ptr<const IBattlePassController>> battlePasses,
    BattlePassQuestResetHandlersById questResetHandlers)
    : SaveDataController(std::move(saveData)), questResetHandlers_(std::move(questResetHandlers)) {
    for (auto& pass : battlePasses) {
        // A copy, since the pointer is moved from in the next statement while the id still serves
        // as key and in the error message.
        const std::string id = pass->Config().id;
        if (!battlePasses_.TryAdd(id, std::move(pass))) {
            throw std::invalid_argument("Two battle passes share the id " + id);
        }
    }
}

// Run this once before each Dispose: a second run would add a second set of subscriptions, and
// each newly unlocked track would then be pushed twice. The flag is raised only after all passes
// are mirrored.
void BattlePassSaveDataController::Initialize() {
    for (const auto& [id, pass] : battlePasses_) Mirror(*pass);
    SetIsInitialized(true);
}

// The handlers capture this controller, so they must be gone before it is. The records keep their
// last values.
void BattlePassSaveDataController::Dispose() {
    subscriptions_.Clear();
    SetIsInitialized(false);
}

void BattlePassSaveDataController::Mirror(const IBattlePassController& pass) {
    // The handlers below outlive this call, so each holds its own copy of the id; the inner
    // writers refer to that copy.
    const std::string id = pass.Config().id;
    // The record is brought up to date whether or not it existed: the pass may have restarted already.
    BattlePassSaveData& record = Record(id);
    record.id = id;
    // Replaces the whole list instead of merging: a record with tracks [0, 1] for a restarted pass
    // that has only [0] becomes [0]. The observers below report later changes only, so they could
    // not correct this.
    record.unlockedTracks.assign(pass.UnlockedTracks().begin(), pass.UnlockedTracks().end());
    record.claimedItems.assign(pass.ClaimedItems().begin(), pass.ClaimedItems().end());
    record.progress = pass.Progress().Value();
    record.repeatableRewardClaimedCount = pass.RepeatableRewardsClaimedCount().Value();

    const auto& tracks = pass.UnlockedTracks();
    subscriptions_ += tracks.ObserveAdd().Subscribe([this, id](const rx::ListAdd<int32_t>& added) {
        OnSaveDataChanged(added.value, [this, &id](int32_t track) { Record(id).unlockedTracks.push_back(track); });
    });
    // Removal goes by value and not by position; the remaining tracks keep their order.
    subscriptions_ += tracks.ObserveRemove().Subscribe([this, id](const rx::ListRemove<int32_t>& removed) {
        OnSaveDataChanged(removed.value, [this, &id](int32_t track) { EraseFirst(Record(id).unlockedTracks, track); });
    });
    // A reset carries no value, so the id takes its place and reaches the writer as the key.
    subscriptions_ += tracks.ObserveReset().Subscribe([this, id](rx::Unit) {
        OnSaveDataChanged(id, [this](const std::string& key) { Record(key).unlockedTracks.clear(); });
    });
    const auto& claims = pass.ClaimedItems();
    subscriptions_ += claims.ObserveAdd().Subscribe([this, id](const rx::ListAdd<ClaimedItem>& added) {
        OnSaveDataChanged(added.value,
                          [this, &id](const ClaimedItem& item) { Record(id).claimedItems.push_back(item); });
    });
    subscriptions_ += claims.ObserveRemove().Subscribe([this, id](const rx::ListRemove<ClaimedItem>& removed) {
        OnSaveDataChanged(removed.value,
                          [this, &id](const ClaimedItem& item) { EraseFirst(Record(id).claimedItems, item); });
    });
    subscriptions_ += claims.ObserveReset().Subscribe([this, id](rx::Unit) {
        OnSaveDataChanged(id, [this](const std::string& key) { Record(key).claimedItems.clear(); });
    });
    subscriptions_ += pass.Progress().Subscribe([this, id](int32_t progress) {
        OnSaveDataChanged(progress, [this, &id](int32_t value) { Record(id).progress = value; });
    });
    subscriptions_ += pass.RepeatableRewardsClaimedCount().Subscribe([this, id](int32_t count) {
        OnSaveDataChanged(count, [this, &id](int32_t value) { Record(id).repeatableRewardClaimedCount = value; });
    });
    // Without a handler under this id, the two reset times already in the record stay as they are.
    if (const auto* handler = questResetHandlers_.Find(id)) {
        subscriptions_ += (*handler)->LastDailyQuestReset().Subscribe([this, id](const DateTimeOffset& at) {
            OnSaveDataChanged(at, [this, &id](const DateTimeOffset& value) { Record(id).lastDailyQuestReset = value; });
        });
        subscriptions_ += (*handler)->LastWeeklyQuestReset().Subscribe([this, id](const DateTimeOffset& at) {
            OnSaveDataChanged(at,
                              [this, &id](const DateTimeOffset& value) { Record(id).lastWeeklyQuestReset = value; });
        });
    }
    for (const auto& quest : pass.Quests()) {
        const std::string questId = quest->Id();
        // Gives the quest a record even if it has never been saved. One that already holds data is
        // not overwritten here.
        auto& entry = Record(id).questSaveData[questId];
        if (!entry) entry.emplace();
        // Finds the entry anew at each call instead of holding a reference into the map, and
        // creates it again if it is absent or empty. Both quest handlers keep their own copy of
        // this lambda.
        auto questEntry = [this, id, questId]() -> quests::QuestSaveData& {
            auto& saved = Record(id).questSaveData[questId];
            if (!saved) saved.emplace();
            return *saved;
        };
        subscriptions_ += quest->State().Subscribe([this, questEntry](quests::QuestState state) {
            OnSaveDataChanged(state, [&questEntry](quests::QuestState value) { questEntry().state = value; });
        });
        subscriptions_ += quest->Progress().Subscribe([this, questEntry](const BigDouble& progress) {
            OnSaveDataChanged(progress, [&questEntry](const BigDouble& value) {
                questEntry().progress = ToSaveableBigNumber(value);
            });
        });
    }
}

}  // namespace px::battle_pass
