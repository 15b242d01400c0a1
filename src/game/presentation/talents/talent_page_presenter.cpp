/*
 * Builds the talent tree for the active tab's config and keeps the detail panel in step with the
 * selection. The model arrives in OnModelChanged, which subscribes to the config; that callback
 * takes down the old tree and lets GenerateTalentTree build a new one. Cluster views come first,
 * then the vertical lines, then the horizontal ones, because the later passes read positions the
 * earlier ones set. Subscriptions tied to the model go into ModelSubscriptions(), those of one
 * tree into talentTreeSubscriptions_, and the nodes made for a tree into treeNodes_ for removal.
 */
#include "game/presentation/talents/talent_page_presenter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "common/scene_management/scene_management_extensions.h"
#include "game/domain/ids/item_ids.h"

namespace px::presentation::talents {

namespace {

using Layout = TalentTreeLayout;

}  // namespace

// The base is initialised first and takes the model settings, so settings_.model may be left
// moved-from and is not to be read later.
TalentPagePresenter::TalentPagePresenter(Settings settings)
    : ReactiveAssetReferenceComponent(std::move(settings.model)),
      settings_(std::move(settings)),
      progressLineActionQueue_(std::make_shared<action_queues::ParallelActionQueue>()) {}

void TalentPagePresenter::OnModelChanged(const std::shared_ptr<px::talents::ITalentCollectionController>& talents) {
    talents_ = talents;
    if (auto* panel = settings_.talentInfoPresenterActiveHandler.Get()) panel->SetActive(false, true, {});
    if (auto* close = settings_.infoPresenterCloseButton.Get()) close->GetNode().SetActive(false);
    const auto inventory = settings_.playerInventory ? settings_.playerInventory.Value() : nullptr;
    if (auto* owned = settings_.ownedSingularitiesText.Get(); owned && inventory) {
        ModelSubscriptions() +=
            owned->Set(inventory->GetStackableItemAmount<int32_t>(ids::ItemIds::Match::Singularity), 0);
    }
    ModelSubscriptions() += talents->ActiveTalentTreeConfig().Subscribe(
        [this](const std::shared_ptr<const px::talents::TabTalentCollectionConfig>&) {
            OnActiveTalentTreeConfigChanged();
        });
}

void TalentPagePresenter::OnModelChangedToNull() {
    if (settings_.selectedTalent) settings_.selectedTalent->SetValue(nullptr);
    RemoveTalentTree();
    talentTreeSubscriptions_.Clear();
    talents_ = nullptr;
}

void TalentPagePresenter::OnActiveTalentTreeConfigChanged() {
    // Done while the old subscription still stands, so that a change to null reaches
    // OnSelectedTalentChanged and hides the panel.
    if (settings_.selectedTalent) settings_.selectedTalent->SetValue(nullptr);
    talentTreeSubscriptions_.Clear();
    // The page is hidden and shown again, not rebuilt: what an earlier opening made must go first.
    RemoveTalentTree();
    if (settings_.selectedTalent) {
        talentTreeSubscriptions_ +=
            settings_.selectedTalent->Subscribe([this](const TalentPtr& talent) { OnSelectedTalentChanged(talent); });
    }
    if (auto* close = settings_.infoPresenterCloseButton.Get()) {
        talentTreeSubscriptions_ += scene_management::SubscribeWhereSceneIsInteractable(
            close->OnClick(), *this, [this] { OnSelectedTalentChanged(nullptr); });
    }
    GenerateTalentTree();
}

void TalentPagePresenter::RemoveTalentTree() {
    // The presenters refer to the views and lines, so they go before the nodes do. A node that is
    // already gone yields null from its Ref and is passed over.
    activeClusterPresenters_.Clear();
    for (const auto& node : treeNodes_)
        if (auto* live = node.Get()) live->Destroy();
    treeNodes_.clear();
}

void TalentPagePresenter::GenerateTalentTree() {
    const auto& config = talents_->ActiveTalentTreeConfig().Value();
    if (!config) return;
    // A copy, so sorting it leaves the controller's list as it is.
    std::vector<px::talents::TalentClusterPtr> clusters =
        talents_->TalentClusterControllersByStageId().At(config->tabId);
    // Ascending index; equal indices keep their order.
    for (size_t i = 1; i < clusters.size(); ++i) {
        for (size_t j = i; j > 0 && clusters[j - 1]->ClusterIndex() > clusters[j]->ClusterIndex(); --j) {
            std::swap(clusters[j - 1], clusters[j]);
        }
    }

    int32_t rowCount = 0;
    std::map<int32_t, int> clustersPerRow;
    for (const auto& cluster : clusters) {
        // The highest row index plus one, so a row without clusters still takes up height: rows 0
        // and 2 give 3.
        rowCount = std::max(rowCount, cluster->ClusterRowIndex() + 1);
        ++clustersPerRow[cluster->ClusterRowIndex()];
    }
    int widest = 0;
    for (const auto& cluster : clusters) {
        const int n = clustersPerRow[cluster->ClusterRowIndex()];
        widest = std::max(widest, n);
        // Centres the row on x = 0: three clusters land at -480, 0 and 480, two at -240 and 240.
        const float x = (static_cast<float>(cluster->ClusterInsideRowIndex()) - static_cast<float>(n - 1) / 2) *
                        Layout::ClusterXStep;
        const float y = Layout::RootClusterYPosition - Layout::YOffsetPerCluster * cluster->ClusterRowIndex();
        CreateTalentClusterPresenter(cluster, {x, y});
    }

    for (const auto& [cluster, presenter] : activeClusterPresenters_) {
        const Vec2 p = presenter->Rect()->AnchoredPosition();
        if (!cluster->PreviousTalentClusters().empty()) {
            // The upper end lies 110 above the cluster and the pivot is at the top, so the line
            // fills downwards.
            auto line = CreateLinePair({p.x, p.y + Layout::ClusterTopConnectionLineLength},
                                       {Layout::ClusterConnectingLineThickness, Layout::ClusterTopConnectionLineLength},
                                       {0.5f, 1}, true);
            presenter->SetTopConnections(p, std::move(line));
        }
        const auto next = cluster->NextClusterIndices();
        if (std::ranges::any_of(next, [](int32_t index) { return index != -1; })) {
            // The cluster's lower edge. For a cluster at y = -800 the line runs from -1200 to
            // -1286, while the top line of the next row begins at -1390 + 110 = -1280. The extra 6
            // is half the thickness of the horizontal line that joins them.
            const Vec2 bottom{p.x, p.y - Layout::ClusterXYSize};
            auto line =
                CreateLinePair(bottom, {Layout::ClusterConnectingLineThickness, Layout::ClusterBotConnectionLineLength},
                               {0.5f, 1}, true);
            presenter->SetBottomConnectionPoint(bottom, std::move(line));
        }
    }

    // A separate pass, since a horizontal line needs the bottom points of the previous clusters,
    // and these are all set only when the loop above has ended.
    for (const auto& [cluster, presenter] : activeClusterPresenters_) {
        if (const auto& top = presenter->TopConnectionPoint()) {
            const Vec2 t = *top;
            std::vector<std::shared_ptr<ProgressLine>> horizontal;
            for (const auto& previous : cluster->PreviousTalentClusters()) {
                const auto* previousPresenter = activeClusterPresenters_.Find(previous);
                if (!previousPresenter || !(*previousPresenter)->BottomConnectionPoint()) continue;
                const Vec2 b = *(*previousPresenter)->BottomConnectionPoint();
                const float dx = b.x - t.x;
                // A previous cluster straight above needs no horizontal piece.
                if (std::abs(dx) <= std::numeric_limits<float>::min()) continue;
                const float half = Layout::ClusterConnectingLineThickness / 2;
                // The pivot sits at the previous cluster's end, so the fill runs from there
                // towards this cluster. With t.x = 0 and dx = 240 the right end is at 246 and the
                // width is 252, so the line spans -6 to 246 and covers both corners.
                const Vec2 position = dx > 0 ? Vec2{t.x + dx + half, t.y + Layout::ClusterTopConnectionLineLength}
                                             : Vec2{t.x + dx - half, t.y + Layout::ClusterTopConnectionLineLength};
                const Vec2 pivot = dx > 0 ? Vec2{1, 0.5f} : Vec2{0, 0.5f};
                horizontal.push_back(CreateLinePair(
                    position,
                    {std::abs(dx) + Layout::ClusterConnectingLineThickness, Layout::ClusterConnectingLineThickness},
                    pivot, false));
            }
            presenter->AddTopProgressLine(std::move(horizontal));
        }
        // Comes after the cluster's lines have been handed over.
        presenter->Initialize();
    }

    if (auto* content = settings_.talentScrollContent.Get()) {
        // Two clusters in the widest row and four rows give 560 by 3160.
        content->SetSizeDelta(
            {static_cast<float>(widest) * Layout::XOffsetPerCluster, static_cast<float>(rowCount) * Layout::RowHeight});
    }
}

void TalentPagePresenter::CreateTalentClusterPresenter(const px::talents::TalentClusterPtr& cluster, Vec2 position) {
    ui::RectTransform* content = settings_.talentScrollContent.Get();
    if (!content || !settings_.talentClusterPresenterTemplate) return;
    TalentClusterPresenter& view = settings_.talentClusterPresenterTemplate(content->GetNode());
    ui::RectTransform* rect = ui::RectOf(view.GetNode());
    rect->SetAnchoredPosition(position);
    view.Model().Set(cluster);
    treeNodes_.emplace_back(view.GetNode());
    activeClusterPresenters_.TryAdd(cluster,
                                    std::make_unique<ClusterPresenter>(scene::Ref(view), scene::Ref(*rect), cluster,
                                                                       progressLineActionQueue_, Time()));
}

ui::RectTransform& TalentPagePresenter::CreateConnectionLine(const LineTemplate& lineTemplate, Vec2 position, Vec2 size,
                                                             Vec2 pivot) {
    ui::RectTransform& rect = lineTemplate(*settings_.progressLineParent.Get());
    rect.SetSizeDelta(size);
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(position);
    treeNodes_.emplace_back(rect.GetNode());
    return rect;
}

// ProgressLine reads its full length from the rect when it is made, so the size must be set by
// then. Only the fill is returned; the background keeps its full length.
std::shared_ptr<ProgressLine> TalentPagePresenter::CreateLinePair(Vec2 position, Vec2 size, Vec2 pivot, bool vertical) {
    CreateConnectionLine(settings_.lineConnectionBackgroundTemplate, position, size, pivot);
    ui::RectTransform& progress = CreateConnectionLine(settings_.lineProgressConnectionTemplate, position, size, pivot);
    return std::make_shared<ProgressLine>(progress, vertical);
}

void TalentPagePresenter::OnSelectedTalentChanged(const TalentPtr& talent) {
    if (auto* panel = settings_.talentInfoPresenterActiveHandler.Get()) panel->SetActive(talent != nullptr);
    if (auto* close = settings_.infoPresenterCloseButton.Get()) close->GetNode().SetActive(talent != nullptr);
    // The close button comes here with the selection still set. Setting it to null calls this
    // method again through the subscription, and by then Value() is null, so the recursion ends.
    if (!talent && settings_.selectedTalent && settings_.selectedTalent->Value()) {
        settings_.selectedTalent->SetValue(nullptr);
    }
}

}  // namespace px::presentation::talents
