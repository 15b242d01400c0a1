/*
 * Copies state and progress from live quests into save entries keyed by quest id. Initialize first
 * gives each quest an entry, then subscribes to its state and progress. State goes straight to the
 * entry, while progress waits in a PendingProgress until a timer tick writes it. Dispose ends both
 * paths.
 */
#include "game/domain/quests/quest_collection_save_data_controller.h"

#include <utility>

#include "common/big_numbers/saveable_big_double.h"
#include "core/rx/frame_streams.h"

namespace px::quests {

QuestCollectionSaveDataController::QuestCollectionSaveDataController(std::shared_ptr<QuestCollectionSaveData> saveData,
                                                                     QuestsById quests)
    : SaveDataController(std::move(saveData)), quests_(std::move(quests)) {}

QuestSaveData& QuestCollectionSaveDataController::Entry(const std::string& id) {
    // operator[] adds a null entry for an unknown id, so missing and null entries both become a
    // default record here.
    std::optional<QuestSaveData>& entry = SaveData().questSaveData[id];
    if (!entry) entry.emplace();
    return *entry;
}

void QuestCollectionSaveDataController::Initialize() {
    for (const auto& [id, quest] : quests_) {
        // Only absent ids get a default, so entries loaded from a save keep their values.
        if (!SaveData().questSaveData.contains(quest->Id())) SaveData().questSaveData[quest->Id()] = QuestSaveData();
    }
    for (const auto& [id, quest] : quests_) {
        const std::string questId = quest->Id();
        subscriptions_.Add(quest->State().Subscribe([this, questId](QuestState state) {
            OnSaveDataChanged(state, [this, &questId](QuestState value) { Entry(questId).state = value; });
        }));
        // changed starts true, so the first tick writes the current progress even if nothing
        // moved.
        auto pending =
            std::make_shared<PendingProgress>(PendingProgress{.id = questId, .latest = quest->Progress().Value()});
        subscriptions_.Add(quest->Progress().Subscribe([pending](const BigDouble& progress) {
            pending->latest = progress;
            pending->changed = true;
        }));
        pending_.push_back(std::move(pending));
    }
    subscriptions_.Add(rx::Interval(TimeSpan::FromSeconds(ProgressSamplePeriodSeconds)).Subscribe([this](int64_t) {
        WritePendingProgress();
    }));
    SetIsInitialized(true);
}

void QuestCollectionSaveDataController::WritePendingProgress() {
    for (const auto& pending : pending_) {
        // If progress goes 3, 4, 7 between two ticks, only 7 is written.
        if (!pending->changed) continue;
        pending->changed = false;
        OnSaveDataChanged(pending->latest, [this, &pending](const BigDouble& value) {
            Entry(pending->id).progress = ToSaveableBigNumber(value);
        });
    }
}

void QuestCollectionSaveDataController::Dispose() {
    subscriptions_.Clear();
    pending_.clear();
    SetIsInitialized(false);
}

}  // namespace px::quests
