/*
 * Turns the rows of one tab into its configuration. FromSheet finds the tab's item, regroups that
 * item's rows by cluster index and hands each group to ReadCluster. Lists inside a cell pass
 * through Split, and a list of numbers is then converted piece by piece.
 */
#include "game/domain/talents/tab_talent_collection_config.h"

#include <fmt/format.h>

#include "common/sheets/sheet_error.h"

namespace px::talents {

namespace {

// An empty text gives one empty piece, or none with dropEmpty; "a||b" gives "a", "", "b", or just
// "a", "b". Pieces are copied, so the text may be a temporary.
std::vector<std::string> Split(std::string_view text, bool dropEmpty) {
    std::vector<std::string> pieces;
    for (;;) {
        const size_t bar = text.find('|');
        const std::string_view piece = text.substr(0, bar);
        if (!dropEmpty || !piece.empty()) pieces.emplace_back(piece);
        if (bar == std::string_view::npos) return pieces;
        text.remove_prefix(bar + 1);
    }
}

TalentClusterConfig ReadCluster(const sheets::TableItem& item) {
    const sheets::SheetOrigin& origin = item.Origin();
    TalentClusterConfig cluster{.clusterIndex = item.Get<int32_t>("Cluster.Index"),
                                .clusterRowIndex = item.Get<int32_t>("Cluster.RowIndex"),
                                .clusterInsideRowIndex = item.Get<int32_t>("Cluster.InsideRowIndex"),
                                .talentIdsInCluster = Split(item.Get<std::string>("Cluster.TalentIdsInCluster"), false),
                                .talentIdsFromPreviousClusterRequired =
                                    Split(item.Get<std::string>("Cluster.TalentIdsFromPreviousClusterRequired"), true),
                                .nextClusterIndices = {}};
    // Empty pieces are kept here, so they reach ConvertCell instead of vanishing. Errors carry the
    // cluster's first row, whichever piece was bad.
    for (const std::string& piece : Split(item.Get<std::string>("Cluster.NextClusterIndices"), false)) {
        cluster.nextClusterIndices.push_back(
            sheets::ConvertCell<int32_t>(piece, origin, "cluster.nextclusterindices", origin.firstRow));
    }
    return cluster;
}

}  // namespace

TabTalentCollectionConfig TabTalentCollectionConfig::FromSheet(const sheets::Table& table, std::string_view tabId) {
    const sheets::TableItem* tab = table.GetTableItems("TabId").Find(std::string(tabId));
    if (tab == nullptr) {
        throw sheets::SheetError(sheets::SheetErrorKind::MissingKey, fmt::format("no tab \"{}\"", tabId), "tabid", 0,
                                 table.Origin().file);
    }
    TabTalentCollectionConfig config{.tabId = tab->Get<std::string>("TabId"), .talentClusterConfigs = {}};
    // Only this tab's rows take part in the grouping below, so two tabs may use the same cluster
    // index.
    const sheets::Table clusters = tab->ToTable();
    for (const auto& [index, cluster] : clusters.GetTableItems("Cluster.Index")) {
        config.talentClusterConfigs.push_back(ReadCluster(cluster));
    }
    return config;
}

}  // namespace px::talents
