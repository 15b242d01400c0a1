/*
 * Checks the talent part of the game content and reports each breach as a violation with a sheet
 * file, a row and a sentence. The rules share no state: each one reads the loaded content and adds
 * to the violations passed in, so they may run in any order. No rule stops at its first finding.
 * The rules on clusters and effects walk the parsed configs and go back to the sheets for the row
 * to report, whereas the tab rule reads the tree sheet itself.
 */
#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "common/inventory/inventory_item_collection_extensions.h"
#include "content_facts.h"
#include "content_rules.h"
#include "game/bootstrapping/game_content_talents.h"
#include "game/domain/ids/item_ids.h"
#include "game/domain/talents/tab_talent_collection_config.h"
#include "game/domain/talents/talent_configs.h"

namespace px::content_check {

namespace {

using game::GameContentRecords;
using game::TalentContentFiles;
using talents::TalentClusterConfig;
using Multipliers = talents::LevelUpgradeEffectivityTalentConfig::MultiplierIds;

// InterestTalentsExist prints entries 0 and 1 by position, so a change in the number of ids needs
// a change of its message too.
constexpr std::string_view InterestTalents[] = {"InterestRates1", "InterestRates2"};
// Used in messages alone; the leaf rule compares with the integer -1, so the two must change
// together.
constexpr std::string_view LeafNext = "-1";

int TalentRow(const GameContentRecords& records, std::string_view id) {
    return records.RowOf(TalentContentFiles::Talents, "Id", id);
}

// The first row of the cluster in the tree sheet; 0 when it cannot be found.
int ClusterRow(const GameContentRecords& records, std::string_view tabId, int32_t clusterIndex) {
    const auto table = records.tables.find(TalentContentFiles::Tree);
    if (table == records.tables.end()) return 0;
    const sheets::TableItem* tab = table->second.GetTableItems("TabId").Find(std::string(tabId));
    if (tab == nullptr) return 0;
    // Narrows the search to the rows of this tab before looking for the cluster, so the same index
    // under another tab is not matched.
    const sheets::Table clusters = tab->ToTable();
    const sheets::TableItem* cluster = clusters.GetTableItems("Cluster.Index").Find(std::to_string(clusterIndex));
    return cluster == nullptr ? 0 : cluster->Origin().firstRow;
}

// Looks in the given tab alone: an index that exists just on another tab does not count.
bool IsCluster(const talents::TabTalentCollectionConfig& tab, int32_t index) {
    return std::ranges::any_of(tab.talentClusterConfigs,
                               [index](const TalentClusterConfig& cluster) { return cluster.clusterIndex == index; });
}

// The sprite name carries neither folder nor extension: "coin" is looked for as art/coin.svg under
// the content folder.
bool IsArt(const std::filesystem::path& folder, const std::string& sprite) {
    return std::filesystem::exists(folder / "art" / (sprite + ".svg"));
}

}  // namespace

// Works on tab ids as the sheet groups them, so a wrong tab gives one violation at its first row,
// however many clusters it has. Without a tree table there is nothing to report.
void TalentsAreOnTab1(const Content& content, Violations& violations) {
    const auto table = content.records.tables.find(TalentContentFiles::Tree);
    if (table == content.records.tables.end()) return;
    for (const auto& [tabId, item] : table->second.GetTableItems("TabId")) {
        if (tabId == talents::TalentTabIds::Tab1) continue;
        violations.Add(TalentContentFiles::Tree, item.Origin().firstRow,
                       fmt::format("the tab \"{}\" is never shown: every cluster belongs on the tab \"{}\"", tabId,
                                   talents::TalentTabIds::Tab1));
    }
}

// Works in two passes: the first notes for each talent id the clusters that name it, over all
// tabs, and the second holds the configured talents against those notes.
void EveryTalentIsInExactlyOneCluster(const Content& content, Violations& violations) {
    const GameContentRecords& records = content.records;
    std::map<std::string, std::vector<int32_t>, std::less<>> clustersOf;
    for (const auto& tab : records.talents.tabs) {
        for (const TalentClusterConfig& cluster : tab.talentClusterConfigs) {
            const int row = ClusterRow(records, tab.tabId, cluster.clusterIndex);
            // A list with one empty string counts as no talent, just like an empty list; the loop
            // below skips empty ids, so they never reach the map.
            if (cluster.talentIdsInCluster.empty() || cluster.talentIdsInCluster == std::vector<std::string>{""}) {
                violations.Add(TalentContentFiles::Tree, row,
                               fmt::format("the cluster {} has no talent", cluster.clusterIndex));
            }
            for (const std::string& id : cluster.talentIdsInCluster) {
                if (id.empty()) continue;
                // Each mention adds an entry, even within one cluster: a talent listed twice in
                // cluster 4 gets {4, 4} and fails the size check below just as {4, 7} does.
                clustersOf[id].push_back(cluster.clusterIndex);
                const bool configured = std::ranges::any_of(records.talents.talents,
                                                            [&id](const auto& config) { return config->id == id; });
                // An unknown id is reported here or not at all, since the second pass walks
                // configured talents and never sees it.
                if (!configured) {
                    violations.Add(TalentContentFiles::Tree, row,
                                   fmt::format("the cluster {} names \"{}\", which is no talent of {}",
                                               cluster.clusterIndex, id, TalentContentFiles::Talents));
                }
            }
        }
    }
    for (const auto& config : records.talents.talents) {
        const auto found = clustersOf.find(config->id);
        if (found == clustersOf.end()) {
            violations.Add(TalentContentFiles::Talents, TalentRow(records, config->id),
                           fmt::format("{} is in no cluster of the tree and can never be unlocked", config->id));
        } else if (found->second.size() > 1) {
            violations.Add(
                TalentContentFiles::Talents, TalentRow(records, config->id),
                fmt::format("{} is in {} clusters; a talent belongs to exactly one", config->id, found->second.size()));
        }
    }
}

void LeafClustersNameNoNextCluster(const Content& content, Violations& violations) {
    const GameContentRecords& records = content.records;
    for (const auto& tab : records.talents.tabs) {
        for (const TalentClusterConfig& cluster : tab.talentClusterConfigs) {
            const int row = ClusterRow(records, tab.tabId, cluster.clusterIndex);
            // A leaf is exactly the list {-1}. With clusters 1 and 2 on the tab, {-1} and {2}
            // pass, {2, -1} is reported for its -1, and {9} for naming no cluster.
            const bool leaf = cluster.nextClusterIndices == std::vector<int32_t>{-1};
            for (const int32_t next : cluster.nextClusterIndices) {
                if (leaf || IsCluster(tab, next)) continue;
                violations.Add(TalentContentFiles::Tree, row,
                               next == -1 ? fmt::format("the cluster {} names {} among other next clusters; only a "
                                                        "leaf names it, alone",
                                                        cluster.clusterIndex, LeafNext)
                                          : fmt::format("the cluster {} is followed by {}, which is no cluster; a "
                                                        "leaf's next cluster is {}",
                                                        cluster.clusterIndex, next, LeafNext));
            }
        }
    }
}

void InterestTalentsExist(const Content& content, Violations& violations) {
    for (const std::string_view id : InterestTalents) {
        const bool found =
            std::ranges::any_of(content.records.talents.talents, [id](const auto& config) { return config->id == id; });
        if (!found) {
            // A missing talent has no row to point at, hence row 0.
            violations.Add(TalentContentFiles::Talents, 0,
                           fmt::format("there is no talent {}: shard interest needs both {} and {}", id,
                                       InterestTalents[0], InterestTalents[1]));
        }
    }
}

void LevelsPayForTheWholeTree(const Content& content, Violations& violations) {
    const GameContentRecords& records = content.records;
    // Both sums are 64-bit, so that adding up many levels or talents has room beyond the 32-bit
    // range.
    int64_t cost = 0;
    for (const auto& config : records.talents.talents) cost += config->singularityUnlockCost;
    int64_t paid = 0;
    for (const levels::LevelConfig& level : records.levels) {
        // Counts completion rewards only; singularity handed out in any other way does not help to
        // pass this rule.
        paid += inventory::GetTotalAmount<int32_t>(level.completionRewards.Items(), ids::ItemIds::Match::Singularity);
    }
    // An exact match is enough: with a cost of 40, levels paying 40 pass and levels paying 39 are
    // reported. The shortfall belongs to no single level, so the row is 0.
    if (paid < cost) {
        violations.Add(
            game::ContentFiles::Levels, 0,
            fmt::format("the levels pay {} \"singularity\" in all, but the talent tree costs {}", paid, cost));
    }
}

// Cost and icon are checked for every talent, then the concrete config type decides which further
// checks apply. A talent of a type not named in the chain gets the common checks alone.
void TalentEffectsAreSound(const Content& content, Violations& violations) {
    const GameContentRecords& records = content.records;
    const auto stats = StartUpStats(records);
    // A multiplier id missing from this list is reported as unknown, so a new one has to be added
    // here as well.
    constexpr std::array<std::string_view, 6> MultiplierIds = {
        Multipliers::Extractors,        Multipliers::Drones,          Multipliers::Operators, Multipliers::Researchers,
        Multipliers::SanctuaryPreacher, Multipliers::SingularityTotal};
    for (const auto& config : records.talents.talents) {
        const int row = TalentRow(records, config->id);
        const auto add = [&](std::string rule) { violations.Add(TalentContentFiles::Talents, row, std::move(rule)); };
        // Zero is accepted: a talent may be free.
        if (config->singularityUnlockCost < 0) add(fmt::format("{} costs less than nothing", config->id));
        if (!IsArt(content.folder, config->icon)) {
            add(fmt::format("the icon \"{}\" of {} is no sprite of the art folder", config->icon, config->id));
        }
        if (const auto* pipeline = dynamic_cast<const talents::ProcessingPipelineTalentConfig*>(config.get())) {
            if (pipeline->modifiers.empty()) add(fmt::format("{} has no modifier", config->id));
            for (const talents::ModifierConfig& modifier : pipeline->modifiers) {
                // A modifier may name a stat of any type, unlike the effectivity talents below,
                // which need a big-number one.
                if (!stats.contains(modifier.id)) {
                    add(fmt::format("{} modifies \"{}\", which is no stat", config->id, modifier.id));
                }
            }
        } else if (const auto* effectivity =
                       dynamic_cast<const talents::LevelUpgradeEffectivityTalentConfig*>(config.get())) {
            const auto stat = stats.find(effectivity->pipelineId);
            // The test for a missing stat must come first, because the end iterator may not be
            // dereferenced.
            if (stat == stats.end() || stat->second != StatType::BigDouble) {
                add(fmt::format("{} modifies \"{}\", which is no big-number stat", config->id,
                                effectivity->pipelineId));
            }
            if (std::ranges::find(MultiplierIds, effectivity->valueMultiplierId) == MultiplierIds.end()) {
                add(fmt::format("{} counts \"{}\", which is no multiplier", config->id,
                                effectivity->valueMultiplierId));
            }
        } else if (const auto* bonus = dynamic_cast<const talents::BonusSpaceUnitTalentConfig*>(config.get())) {
            // For both numbers 1 is the smallest value that passes.
            if (bonus->hireIncrement < 1) add(fmt::format("{} grants for fewer than one hire", config->id));
            if (bonus->bonusSpaceUnits < 1) add(fmt::format("{} grants nothing", config->id));
        }
    }
}

}  // namespace px::content_check
