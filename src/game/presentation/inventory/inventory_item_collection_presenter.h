#pragma once

#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/dependency_injection/factory.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/views/reactive_asset_reference_component.h"
#include "core/rx/subscription.h"
#include "engine/scene/ref.h"
#include "game/presentation/inventory/inventory_item_presenter.h"

namespace px::inventory::presentation {

// Makes item presenters for a collection presenter; disposing the release lets the one it made go.
using IInventoryItemPresenterFactory = dependency_injection::IFactory<scene::Ref<ItemPresenterBase>>;

// One item presenter per item id of the model collection, following its additions and removals. The presenters
// come from the factory, or from those placed in the scene (deactivated and pooled at creation). Each id is shown
// once: a further addition under a shown id, a removal of an id not shown and an addition with the pool empty
// change nothing; a new model releases every presenter of the previous one.
class InventoryItemCollectionPresenter final
    : public views::ReactiveAssetReferenceComponent<std::shared_ptr<IInventoryItemCollection>> {
public:
    struct Settings {
        ModelSettings model;
        std::shared_ptr<IInventoryItemPresenterFactory> itemPresenterFactory;
        bool useFactory = false;
        std::vector<scene::Ref<ItemPresenterBase>> itemPresenters;
    };

    explicit InventoryItemCollectionPresenter(Settings settings);

    // The presenter showing an id, or null.
    ItemPresenterBase* PresenterOf(const std::string& id) const;

protected:
    void OnComponentCreated() override;
    void OnModelChanged(const std::shared_ptr<IInventoryItemCollection>& model) override;

private:
    void OnItemAdded(const InventoryItem& item);
    void OnItemRemoved(const InventoryItem& item);
    void Release(const std::string& id, const scene::Ref<ItemPresenterBase>& presenter);
    void ReleaseAll();

    std::shared_ptr<IInventoryItemPresenterFactory> itemPresenterFactory_;
    bool useFactory_;
    std::vector<scene::Ref<ItemPresenterBase>> itemPresenters_;
    std::unordered_map<std::string, std::shared_ptr<dependency_injection::IDisposable>> itemPresenterDisposables_;
    // Its own, apart from the base's: it outlives disabling and is replaced at the next model.
    rx::SubscriptionBag modelSubscriptions_;
    std::deque<scene::Ref<ItemPresenterBase>> itemPresenterPool_;
    std::unordered_map<std::string, scene::Ref<ItemPresenterBase>> itemPresentersById_;
};

}  // namespace px::inventory::presentation
