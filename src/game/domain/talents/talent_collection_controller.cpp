/*
 * Builds the talent tree and runs the purchases made in it. Initialize creates each tab's talents
 * and clusters, then links the clusters, because a link may point to a cluster built later. A
 * purchase goes through TryUnlock, which asks GetCanUnlock, takes the payment and lets the
 * talent's flag open further clusters. GetCanUnlock caches one entry per talent id, and Dispose
 * drops these entries before it disposes the talents and clusters they watch.
 */
#include "game/domain/talents/talent_collection_controller.h"

#include <algorithm>
#include <optional>
#include <span>
#include <stdexcept>
#include <utility>

#include "game/domain/ids/item_ids.h"

namespace px::talents {

namespace {

using ids::ItemIds;

bool Names(std::span<const int32_t> indices, int32_t index) {
    return std::ranges::find(indices, index) != indices.end();
}

}  // namespace

TalentCollectionController::TalentCollectionController(std::shared_ptr<inventory::IInventoryItemCollection> inventory,
                                                       std::shared_ptr<scene_management::ISceneLoader> talentPageLoader,
                                                       std::shared_ptr<ITalentFactory> factory,
                                                       TabConfigsById tabConfigs,
                                                       std::shared_ptr<const TalentConfigsById> talentConfigs)
    : inventory_(std::move(inventory)),
      talentPageLoader_(std::move(talentPageLoader)),
      factory_(std::move(factory)),
      tabConfigs_(std::move(tabConfigs)),
      talentConfigs_(std::move(talentConfigs)) {
    for (const std::string_view tabId : TalentTabIds::All) clustersByTabId_.TryAdd(std::string(tabId), {});
}

TalentCollectionController::~TalentCollectionController() {
    // The clusters of a tab whose links form a loop hold one another until they are let go.
    for (const auto& cluster : clusters_) cluster->Dispose();
}

void TalentCollectionController::Initialize() {
    try {
        for (const auto& [tabKey, tab] : tabConfigs_) {
            BuildTab(tabKey, *tab);
            LinkTab(tabKey);
        }
        SetActiveTalentTreeConfig(TalentTabIds::Tab1);
    } catch (...) {
        // The destructor disposes clusters only, so the effects of talents already started must be
        // ended here.
        Dispose();
        throw;
    }
}

void TalentCollectionController::BuildTab(const std::string& tabKey, const TabTalentCollectionConfig& tab) {
    // Ascending index; clusters of one index keep their configured order.
    std::vector<const TalentClusterConfig*> ordered;
    ordered.reserve(tab.talentClusterConfigs.size());
    for (const TalentClusterConfig& cluster : tab.talentClusterConfigs) ordered.push_back(&cluster);
    // Ties compare addresses, which inside one vector follow the configured order. Indices 2, 1, 1
    // come out as the second, third and first entry.
    std::ranges::sort(ordered, [](const TalentClusterConfig* a, const TalentClusterConfig* b) {
        return a->clusterIndex != b->clusterIndex ? a->clusterIndex < b->clusterIndex : a < b;
    });

    for (const TalentClusterConfig* clusterConfig : ordered) {
        const std::vector<std::string>& ids = clusterConfig->talentIdsInCluster;
        std::vector<TalentPtr> clusterTalents;
        for (size_t i = 0; i < ids.size(); ++i) {
            const auto config = talentConfigs_->find(ids[i]);
            if (config == talentConfigs_->end()) {
                throw std::out_of_range("The talent tab " + tabKey + " names the talent " + ids[i] +
                                        ", which has no configuration");
            }
            // The map is const but its configurations are not, so this changes the shared object.
            // In a cluster "a", "b", "c" both b and c come to require a, while a gets no entry.
            if (i > 0) config->second->AddWithinClusterRequiredId(ids[0]);
            std::shared_ptr<TalentController> talent = factory_->Create(ids[i]);
            if (talent->IsUnlocked().Value()) unlockedTalents_.Add(talent);
            // Kept before Initialize and the duplicate check, so that Dispose reaches the talent
            // if either throws.
            talents_.push_back(talent);
            talent->Initialize();
            if (!allTalents_.TryAdd(talent->Config().id, talent)) {
                throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                            talent->Config().id);
            }
            clusterTalents.push_back(std::move(talent));
        }
        auto cluster = std::make_shared<TalentClusterController>(*clusterConfig, std::move(clusterTalents));
        clustersByTabId_[tabKey].push_back(cluster);
        clusters_.push_back(std::move(cluster));
    }
}

void TalentCollectionController::LinkTab(const std::string& tabKey) {
    const std::vector<TalentClusterPtr>& tabClusters = *clustersByTabId_.Find(tabKey);
    for (const TalentClusterPtr& cluster : tabClusters) {
        std::vector<TalentClusterPtr> previous;
        std::vector<TalentClusterPtr> next;
        for (const TalentClusterPtr& other : tabClusters) {
            // With the next lists 1: {2, 3}, 2: {3} and 3: {-1}, cluster 3 gets previous {1, 2}
            // and no next, and cluster 1 gets next {2, 3}.
            if (Names(other->NextClusterIndices(), cluster->ClusterIndex())) previous.push_back(other);
            if (Names(cluster->NextClusterIndices(), other->ClusterIndex())) next.push_back(other);
        }
        auto anyNextUnlocked = next.empty() ? nullptr : std::make_unique<AnyClusterUnlocked>(next);
        cluster->SetClusterDependencies(std::move(previous), std::move(anyNextUnlocked));
        // The cast holds because BuildTab stores nothing but TalentClusterController in these
        // lists. Initialize must follow the linking: with previous_ still empty it would open the
        // cluster at once.
        static_cast<TalentClusterController&>(*cluster).Initialize();
    }
}

void TalentCollectionController::Dispose() {
    canUnlockById_.clear();
    for (const auto& talent : talents_) talent->Dispose();
    for (const auto& cluster : clusters_) cluster->Dispose();
}

bool TalentCollectionController::TryUnlock(const TalentPtr& talent) {
    // The talent's own state is checked separately, since GetCanUnlock does not look at it and
    // stays true after the unlock.
    if (talent->IsUnlocked().Value() || !GetCanUnlock(*talent).Value()) return false;
    // Payment is the last condition, so a refusal for any other reason costs nothing.
    if (!inventory_->TryRemove<int32_t>(ItemIds::Match::Singularity, talent->Config().singularityUnlockCost)) {
        return false;
    }
    talent->OnUnlocked();
    unlockedTalents_.Add(talent);
    return true;
}

const rx::ReadOnlyProperty<bool>& TalentCollectionController::GetCanUnlock(const ITalentController& talent) {
    const std::string& id = talent.Config().id;
    // A hit skips ClusterOf, so only the first successful request for an id walks the tree.
    if (const auto cached = canUnlockById_.find(id); cached != canUnlockById_.end()) return *cached->second.value;

    const ITalentClusterController& cluster = ClusterOf(talent);
    CanUnlock entry;
    const std::vector<std::string>& requiredIds = talent.Config().talentsWithinClusterRequiredIds;
    if (requiredIds.empty()) {
        // The first talent of a cluster needs nothing before it, so the cluster's own flag is the
        // answer and no subscription is needed.
        entry.value = &cluster.IsUnlocked();
    } else {
        std::vector<TalentPtr> required;
        required.reserve(requiredIds.size());
        for (const std::string& requiredId : requiredIds) required.push_back(allTalents_.At(requiredId));
        const rx::ReadOnlyProperty<bool>& clusterUnlocked = cluster.IsUnlocked();
        // The required talents are held by shared pointers; the cluster's flag is held by
        // reference and must outlive the entry. With the cluster open, b gives false until a is
        // unlocked, then true.
        auto compute = [required, &clusterUnlocked] {
            return clusterUnlocked.Value() &&
                   std::ranges::all_of(required, [](const TalentPtr& other) { return other->IsUnlocked().Value(); });
        };
        entry.owned = std::make_unique<rx::Property<bool>>(compute());
        entry.value = entry.owned.get();
        // This refers to the heap object, not to entry, so recompute stays valid when entry is
        // moved into the map.
        rx::Property<bool>& owned = *entry.owned;
        auto recompute = [&owned, compute](bool) { owned.Set(compute()); };
        for (const TalentPtr& other : required) entry.subscriptions += other->IsUnlocked().Subscribe(recompute);
        entry.subscriptions += clusterUnlocked.Subscribe(recompute);
    }
    return *canUnlockById_.emplace(id, std::move(entry)).first->second.value;
}

rx::DerivedProperty<bool> TalentCollectionController::GetCanAfford(const ITalentController& talent) {
    // The cost is copied, so the comparison does not need the talent to stay alive. Holding 5
    // covers a cost of 5; holding 4 does not.
    return inventory_->GetStackableItemAmount<int32_t>(ItemIds::Match::Singularity)
        .Select([cost = talent.Config().singularityUnlockCost](int32_t amount) { return amount >= cost; });
}

inventory::InventoryItem TalentCollectionController::GetUnlockCost(const ITalentController& talent) const {
    return inventory::StackableInventoryItem<int32_t>(std::string(ItemIds::Match::Singularity),
                                                      talent.Config().singularityUnlockCost);
}

void TalentCollectionController::SetActiveTalentTreeConfig(std::string_view stageId) {
    const auto* tab = tabConfigs_.Find(std::string(stageId));
    // Thrown before the property changes, so the former tab stays active.
    if (tab == nullptr) throw std::out_of_range("No talent tab is configured under " + std::string(stageId));
    activeTalentTreeConfig_.Set(*tab);
}

void TalentCollectionController::OpenTalentPage(std::string_view stageId) {
    SetActiveTalentTreeConfig(stageId);
    talentPageLoader_->Load(std::nullopt);
}

const ITalentClusterController& TalentCollectionController::ClusterOf(const ITalentController& talent) const {
    for (const auto& cluster : clusters_) {
        for (const TalentPtr& member : cluster->TalentControllers()) {
            // Compares objects, not ids: another controller with the same id is not found.
            if (member.get() == &talent) return *cluster;
        }
    }
    throw std::out_of_range("The talent " + talent.Config().id + " is not in the talent tree");
}

}  // namespace px::talents
