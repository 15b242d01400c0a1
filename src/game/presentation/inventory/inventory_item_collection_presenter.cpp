/*
 * Keeps one presenter on screen for each shown item id, made by a factory or taken from a pool of
 * scene-placed ones. A new model ends the old subscriptions, releases what was shown, subscribes
 * to changes and then replays the items already held. The map of shown presenters decides whether
 * an addition or removal does anything. The factory flag is fixed at construction, so a presenter
 * goes back the same way it came.
 */
#include "game/presentation/inventory/inventory_item_collection_presenter.h"

#include <utility>

#include "core/log/log.h"
#include "engine/scene/node.h"

namespace px::inventory::presentation {

InventoryItemCollectionPresenter::InventoryItemCollectionPresenter(Settings settings)
    : ReactiveAssetReferenceComponent(std::move(settings.model)),
      itemPresenterFactory_(std::move(settings.itemPresenterFactory)),
      useFactory_(settings.useFactory),
      itemPresenters_(std::move(settings.itemPresenters)) {}

ItemPresenterBase* InventoryItemCollectionPresenter::PresenterOf(const std::string& id) const {
    auto found = itemPresentersById_.find(id);
    return found == itemPresentersById_.end() ? nullptr : found->second.Get();
}

void InventoryItemCollectionPresenter::OnComponentCreated() {
    if (useFactory_) return;
    for (auto& presenter : itemPresenters_) {
        if (!presenter) continue;
        presenter->GetNode().SetActive(false);
        itemPresenterPool_.push_back(presenter);
    }
}

void InventoryItemCollectionPresenter::OnModelChanged(const std::shared_ptr<IInventoryItemCollection>& model) {
    // The old collection is cut off before its presenters are released, so it cannot add to the
    // emptied map.
    modelSubscriptions_.Clear();
    ReleaseAll();
    modelSubscriptions_ +=
        model->ObserveAdd().Subscribe([this](const InventoryChange& change) { OnItemAdded(change.item); });
    modelSubscriptions_ +=
        model->ObserveRemove().Subscribe([this](const InventoryChange& change) { OnItemRemoved(change.item); });
    // Existing items take the same path as later additions, so the duplicate check covers both.
    for (const InventoryItem& item : model->Items()) OnItemAdded(item);
}

void InventoryItemCollectionPresenter::OnItemAdded(const InventoryItem& item) {
    if (itemPresentersById_.contains(item.Id())) return;
    scene::Ref<ItemPresenterBase> presenter;
    if (useFactory_) {
        if (!itemPresenterFactory_) {
            log::Warning("No item presenter factory to show {}", item.Id());
            return;
        }
        auto made = itemPresenterFactory_->CreateWithRelease();
        presenter = made.result;
        // The handle is stored even if the factory made an empty presenter; ReleaseAll then still
        // finds it.
        itemPresenterDisposables_[item.Id()] = std::move(made.release);
    } else {
        // Empty references are dropped on the way: a pool of [empty, B] yields B and ends up
        // empty.
        while (!itemPresenterPool_.empty() && !presenter) {
            presenter = itemPresenterPool_.front();
            itemPresenterPool_.pop_front();
        }
        if (!presenter) {
            log::Warning("No item presenter left to show {}", item.Id());
            return;
        }
    }
    if (!presenter) return;
    presenter->GetNode().SetActive(true);
    // The id is recorded before the model is set, so PresenterOf already finds the presenter while
    // it reacts to its item.
    itemPresentersById_.emplace(item.Id(), presenter);
    presenter->Model().Set(item);
}

void InventoryItemCollectionPresenter::OnItemRemoved(const InventoryItem& item) {
    auto found = itemPresentersById_.find(item.Id());
    if (found == itemPresentersById_.end()) return;
    // The reference is moved out first because erasing destroys the map entry that holds it.
    auto presenter = std::move(found->second);
    itemPresentersById_.erase(found);
    Release(item.Id(), presenter);
}

void InventoryItemCollectionPresenter::Release(const std::string& id, const scene::Ref<ItemPresenterBase>& presenter) {
    if (useFactory_) {
        // Extracting removes the handle from the map before it is disposed, so ReleaseAll cannot
        // dispose it a second time.
        if (auto handle = itemPresenterDisposables_.extract(id); handle && handle.mapped()) handle.mapped()->Dispose();
        return;
    }
    if (!presenter) return;
    // Released presenters join the back while additions take from the front: releasing A into [B,
    // C] gives [B, C, A], and the next item gets B.
    itemPresenterPool_.push_back(presenter);
    presenter->GetNode().SetActive(false);
}

void InventoryItemCollectionPresenter::ReleaseAll() {
    // The member is emptied before anything is released, so the loop walks a local map that
    // callbacks cannot change.
    auto shown = std::exchange(itemPresentersById_, {});
    for (auto& [id, presenter] : shown) Release(id, presenter);
    // What remains here are handles whose id never reached the shown map.
    for (auto& [id, handle] : itemPresenterDisposables_) {
        if (handle) handle->Dispose();
    }
    itemPresenterDisposables_.clear();
}

}  // namespace px::inventory::presentation
