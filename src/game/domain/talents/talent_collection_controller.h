#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/inventory/inventory_item.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/reactive_assets/reactive_asset.h"
#include "common/scene_management/scene_loader.h"
#include "core/collections/insertion_ordered_map.h"
#include "core/rx/property.h"
#include "core/rx/reactive_list.h"
#include "core/rx/subscription.h"
#include "game/domain/talents/tab_talent_collection_config.h"
#include "game/domain/talents/talent_cluster_controller.h"
#include "game/domain/talents/talent_controller.h"
#include "game/domain/talents/talent_factory.h"

namespace px::talents {

using TalentPtr = std::shared_ptr<ITalentController>;
using TalentsById = InsertionOrderedMap<std::string, TalentPtr>;
using ClustersByTabId = InsertionOrderedMap<std::string, std::vector<TalentClusterPtr>>;
using TabConfigsById = InsertionOrderedMap<std::string, std::shared_ptr<const TabTalentCollectionConfig>>;

// The talent tree: every talent and cluster of every tab, what can be unlocked, and the unlocking itself, paid
// with "singularity".
class ITalentCollectionController {
public:
    virtual ~ITalentCollectionController() = default;

    // The tab the talent page shows; "Tab1" once the tree is built.
    virtual const rx::ReadOnlyProperty<std::shared_ptr<const TabTalentCollectionConfig>>& ActiveTalentTreeConfig()
        const = 0;
    // The saved unlocked talents in build order, then each new unlock appended.
    virtual const rx::ReactiveList<TalentPtr>& UnlockedTalents() const = 0;
    // Every talent of every tab, in build order.
    virtual const TalentsById& AllTalents() const = 0;
    // Tab key to the tab's clusters in ascending cluster index.
    virtual const ClustersByTabId& TalentClusterControllersByStageId() const = 0;

    // Pays the talent's cost and unlocks it: its watchers run (the clusters that follow open within the call),
    // then its effect starts, then it joins UnlockedTalents. False, paying nothing, when it cannot be unlocked now,
    // is unlocked already, or the "singularity" is short (the inventory tells the player).
    virtual bool TryUnlock(const TalentPtr& talent) = 0;
    // True while the talent's cluster is open and the talents it needs before it in its cluster are unlocked. One
    // observable per talent, the same on every request; it lives as long as the tree. std::out_of_range for a
    // talent that is not in the tree.
    virtual const rx::ReadOnlyProperty<bool>& GetCanUnlock(const ITalentController& talent) = 0;
    // True while the held "singularity" covers the cost; a new observable on each call.
    virtual rx::DerivedProperty<bool> GetCanAfford(const ITalentController& talent) = 0;
    // An int stack of "singularity".
    virtual inventory::InventoryItem GetUnlockCost(const ITalentController& talent) const = 0;
    // std::out_of_range for a tab key with no tab.
    virtual void SetActiveTalentTreeConfig(std::string_view stageId) = 0;
    // Makes the tab active and asks for the talent page.
    virtual void OpenTalentPage(std::string_view stageId) = 0;
    // The debug menu's unlock-all; it does nothing in this game.
    virtual void DebugUnlockAllTalents() = 0;
};

// Builds the tree in Initialize, when every service its talents use is bound: per tab, in the order of the tab
// configurations, the clusters in ascending index (a talent created through the factory, initialized, so that a
// saved one starts its effect, then its cluster), then the links between the tab's clusters. A talent id without
// configuration or in two clusters, or no tab "Tab1", fails Initialize, and everything built so far is disposed.
class TalentCollectionController final : public ITalentCollectionController,
                                         public initializables::IInitializable,
                                         public dependency_injection::IDisposable {
public:
    TalentCollectionController(std::shared_ptr<inventory::IInventoryItemCollection> inventory,
                               std::shared_ptr<scene_management::ISceneLoader> talentPageLoader,
                               std::shared_ptr<ITalentFactory> factory, TabConfigsById tabConfigs,
                               std::shared_ptr<const TalentConfigsById> talentConfigs);
    ~TalentCollectionController() override;

    const rx::ReadOnlyProperty<std::shared_ptr<const TabTalentCollectionConfig>>& ActiveTalentTreeConfig()
        const override {
        return activeTalentTreeConfig_;
    }
    const rx::ReactiveList<TalentPtr>& UnlockedTalents() const override { return unlockedTalents_; }
    const TalentsById& AllTalents() const override { return allTalents_; }
    const ClustersByTabId& TalentClusterControllersByStageId() const override { return clustersByTabId_; }

    bool TryUnlock(const TalentPtr& talent) override;
    const rx::ReadOnlyProperty<bool>& GetCanUnlock(const ITalentController& talent) override;
    rx::DerivedProperty<bool> GetCanAfford(const ITalentController& talent) override;
    inventory::InventoryItem GetUnlockCost(const ITalentController& talent) const override;
    void SetActiveTalentTreeConfig(std::string_view stageId) override;
    void OpenTalentPage(std::string_view stageId) override;
    void DebugUnlockAllTalents() override {}

    void Initialize() override;
    // Ends every talent's effect and every cluster's watching.
    void Dispose() override;

private:
    struct CanUnlock {
        // Either the cluster's flag or owned.
        const rx::ReadOnlyProperty<bool>* value = nullptr;
        std::unique_ptr<rx::Property<bool>> owned;
        rx::SubscriptionBag subscriptions;
    };

    void BuildTab(const std::string& tabKey, const TabTalentCollectionConfig& tab);
    void LinkTab(const std::string& tabKey);
    const ITalentClusterController& ClusterOf(const ITalentController& talent) const;

    std::shared_ptr<inventory::IInventoryItemCollection> inventory_;
    std::shared_ptr<scene_management::ISceneLoader> talentPageLoader_;
    std::shared_ptr<ITalentFactory> factory_;
    TabConfigsById tabConfigs_;
    std::shared_ptr<const TalentConfigsById> talentConfigs_;

    rx::Property<std::shared_ptr<const TabTalentCollectionConfig>> activeTalentTreeConfig_;
    rx::ReactiveList<TalentPtr> unlockedTalents_;
    TalentsById allTalents_;
    ClustersByTabId clustersByTabId_;
    std::map<std::string, CanUnlock, std::less<>> canUnlockById_;
    std::vector<std::shared_ptr<TalentController>> talents_;
    std::vector<std::shared_ptr<TalentClusterController>> clusters_;
};

// The slot through which the pages receive the bound ITalentCollectionController.
using TalentCollectionControllerReactiveAsset =
    reactive_assets::ReactiveAsset<std::shared_ptr<ITalentCollectionController>>;

}  // namespace px::talents
