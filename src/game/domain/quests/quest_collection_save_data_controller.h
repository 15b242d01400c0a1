#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/big_numbers/big_double.h"
#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/saving/save_data_controller.h"
#include "core/collections/insertion_ordered_map.h"
#include "core/rx/subscription.h"
#include "game/domain/quests/quest_controller.h"
#include "game/domain/quests/quest_save_data.h"

namespace px::quests {

using QuestsById = InsertionOrderedMap<std::string, std::shared_ptr<IQuestController>>;

// Mirrors a set of quests into a collection record: a state change is written and saved at once; progress, which
// may change often, reaches the record at most every 5 seconds of scaled frame time per quest, with the last
// value of the interval. Entries of quests that no longer exist stay. Needs the runtime's scheduler.
class QuestCollectionSaveDataController final : public saving::SaveDataController<QuestCollectionSaveData>,
                                                public initializables::IInitializable,
                                                public dependency_injection::IDisposable {
public:
    static constexpr double ProgressSamplePeriodSeconds = 5;

    QuestCollectionSaveDataController(std::shared_ptr<QuestCollectionSaveData> saveData, QuestsById quests);

    void Initialize() override;
    void Dispose() override;

private:
    struct PendingProgress {
        std::string id;
        BigDouble latest;
        bool changed = true;
    };

    QuestSaveData& Entry(const std::string& id);
    void WritePendingProgress();

    QuestsById quests_;
    std::vector<std::shared_ptr<PendingProgress>> pending_;
    rx::SubscriptionBag subscriptions_;
};

}  // namespace px::quests
