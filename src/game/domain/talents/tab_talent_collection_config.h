#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/reactive_assets/reactive_asset.h"
#include "common/sheets/table.h"

namespace px::talents {

// The tabs of the talent tree; this game has one.
struct TalentTabIds {
    static constexpr std::string_view Tab1 = "Tab1";
    static constexpr std::array<std::string_view, 1> All = {Tab1};
};

// One cluster of a tab: talents that open together once the talents they require from earlier clusters are
// unlocked, the first of them before the others.
struct TalentClusterConfig {
    // The cluster's identity inside its tab; clusters are built in ascending order of it.
    int32_t clusterIndex = 0;
    // Where the page draws it: the row, and the place inside the row.
    int32_t clusterRowIndex = 0;
    int32_t clusterInsideRowIndex = 0;
    // The first is the cluster's first talent.
    std::vector<std::string> talentIdsInCluster;
    // Talents of earlier clusters that must be unlocked before this one opens.
    std::vector<std::string> talentIdsFromPreviousClusterRequired;
    // The clusterIndex values of the clusters that follow; one that names no cluster (a leaf's -1) links nothing.
    std::vector<int32_t> nextClusterIndices;

    bool operator==(const TalentClusterConfig&) const = default;
};

// One tab of the tree. A sound tab has unique cluster indices, no two clusters at one place, and every talent in
// exactly one cluster; only what fails while the tree is built is refused at run time.
struct TabTalentCollectionConfig {
    std::string tabId;
    std::vector<TalentClusterConfig> talentClusterConfigs;

    // The item whose "TabId" is tabId, its clusters from the rows keyed by "Cluster.Index" in sheet order:
    // "Cluster.RowIndex", "Cluster.InsideRowIndex", and the lists split at "|" of "Cluster.NextClusterIndices"
    // (integers), "Cluster.TalentIdsInCluster" and "Cluster.TalentIdsFromPreviousClusterRequired" (empty pieces
    // dropped). Throws sheets::SheetError naming the file, row and column of a bad cell, or when no item has that
    // tab id.
    static TabTalentCollectionConfig FromSheet(const sheets::Table& table, std::string_view tabId);

    bool operator==(const TabTalentCollectionConfig&) const = default;
};

// A tab's configuration slot, its stored value bound under the asset's id (the tab key).
using TabTalentCollectionConfigReactiveAsset = reactive_assets::ReactiveAsset<TabTalentCollectionConfig>;
using TalentClusterConfigReactiveAsset = reactive_assets::ReactiveAsset<TalentClusterConfig>;

}  // namespace px::talents
