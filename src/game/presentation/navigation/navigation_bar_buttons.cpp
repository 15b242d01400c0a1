/*
 * Decides when the navigation buttons unlock, from held amounts, the saved ownership record and,
 * for equipment, completed missions. Each rule subscribes to its sources when a model arrives,
 * returns the current state and later reports changes through `SetIsUnlocked`.
 */
#include "game/presentation/navigation/navigation_bar_buttons.h"

#include "common/big_numbers/big_double.h"
#include "core/rx/frame_streams.h"
#include "core/rx/subject.h"

namespace px::presentation::navigation {

namespace {

// The pointer is borrowed from the save asset; callers use it at once and do not store it.
const game_save::GameSaveData* SaveDataOf(const UnlockSources& sources) {
    return sources.saveData ? sources.saveData.Value().get() : nullptr;
}

}  // namespace

bool WasEverOwned(const game_save::GameSaveData* saveData, std::string_view id) {
    if (!saveData || !saveData->inventorySaveData) return false;
    const auto& owned = saveData->inventorySaveData->hasOwnedItem;
    const auto found = owned.find(std::string(id));
    // An id recorded as false counts as never owned, just like a missing one.
    return found != owned.end() && found->second;
}

// The record keeps the button unlocked after spending: with 0 left `holdsSome` is false, but an
// item marked as owned still passes.
bool CurrencyNavigationBarButton::Evaluate(bool holdsSome) const {
    return holdsSome || WasEverOwned(SaveDataOf(sources_), itemId_);
}

bool CurrencyNavigationBarButton::OnModelChangedInternal() {
    const std::shared_ptr<inventory::IInventoryItemCollection> inventory =
        sources_.inventory ? sources_.inventory.Value() : nullptr;
    // Without an inventory nothing is subscribed, so the record alone decides until the next
    // model.
    if (!inventory) return Evaluate(false);
    // The amount delivers its current value inside Subscribe, which settles the state before the caller reads it.
    if (amount_ == Amount::Int) {
        ModelSubscriptions() += inventory->GetStackableItemAmount<int32_t>(itemId_).Subscribe(
            [this](int32_t amount) { SetIsUnlocked(Evaluate(amount > 0)); });
    } else {
        ModelSubscriptions() += inventory->GetStackableItemAmount<BigDouble>(itemId_).Subscribe(
            [this](const BigDouble& amount) { SetIsUnlocked(Evaluate(amount > BigDouble(0))); });
    }
    return IsUnlocked().Value();
}

bool EquipmentPageNavigationBarButton::GetIsCompleted() const {
    bool completed = false;
    if (equipment_.allMissions) {
        if (const auto missions = equipment_.allMissions.Value()) {
            for (const auto& [position, mission] : *missions) completed |= mission->IsCompleted().Value();
        }
    }
    const std::shared_ptr<inventory::IInventoryItemCollection> inventory =
        equipment_.sources.inventory ? equipment_.sources.inventory.Value() : nullptr;
    const game_save::GameSaveData* saveData = SaveDataOf(equipment_.sources);
    for (std::string_view id : ids::ItemIds::Equipment::AllCraftingItems) {
        // A missing inventory skips only the amounts; the saved record is still checked for each
        // item.
        if (inventory) completed |= inventory->GetStackableItemAmount<int32_t>(id).Value() > 0;
        completed |= WasEverOwned(saveData, id);
    }
    return completed;
}

bool EquipmentPageNavigationBarButton::OnModelChangedInternal() {
    // Funnels all sources into one signal without a value, since the rule is read afresh anyway.
    // The lambdas share ownership, so the subject outlives this method.
    auto changes = std::make_shared<rx::Subject<>>();
    const auto signal = [changes](const auto&) { changes->OnNext(); };
    if (equipment_.allMissions) {
        if (const auto missions = equipment_.allMissions.Value()) {
            for (const auto& [position, mission] : *missions)
                ModelSubscriptions() += mission->IsCompleted().Subscribe(signal);
        }
    }
    if (equipment_.sources.inventory) {
        if (const auto inventory = equipment_.sources.inventory.Value()) {
            for (std::string_view id : ids::ItemIds::Equipment::AllCraftingItems)
                ModelSubscriptions() += inventory->GetStackableItemAmount<int32_t>(id).Subscribe(signal);
        }
    }
    // Three amounts changing in one frame cause one evaluation.
    ModelSubscriptions() += changes->AsObservable().Pipe(rx::SampleEveryFrame()).Subscribe([this, changes](rx::Unit) {
        SetIsUnlocked(GetIsCompleted());
    });
    // Evaluated directly, because signals sent while the sources were being subscribed came before
    // the subject had a listener.
    return GetIsCompleted();
}

}  // namespace px::presentation::navigation
