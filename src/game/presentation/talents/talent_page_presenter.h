#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "common/action_queues/parallel_action_queue.h"
#include "common/ui/animations/active_handler.h"
#include "common/ui/text/text_view.h"
#include "common/views/reactive_asset_reference_component.h"
#include "core/collections/insertion_ordered_map.h"
#include "core/rx/subscription.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/domain/talents/talent_collection_controller.h"
#include "game/presentation/talents/cluster_presenter.h"
#include "game/presentation/talents/talent_presenters.h"

namespace px::presentation::talents {

// Where the page puts the tree: rows from the top of the scroll content, the clusters of a row centred on it.
struct TalentTreeLayout {
    static constexpr float RootClusterYPosition = -800;
    static constexpr float YOffsetPerCluster = 590;
    static constexpr float XOffsetPerCluster = 280;
    static constexpr float ClusterXYSize = 400;
    static constexpr float ClusterConnectingLineThickness = 12;
    static constexpr float ClusterTopConnectionLineLength = 110;
    static constexpr float ClusterBotConnectionLineLength = 86;
    static constexpr float ClusterXStep = 480;
    static constexpr float RowHeight = 790;
};

// The talent tree of the active tab: a view per cluster in rows, joined by lines that fill as clusters unlock,
// the singularity held, and the detail panel of the selected talent. Each opening builds the tree afresh from the
// domain's state, after taking down what an earlier one built; leaving the page clears the selection and stops
// every fill.
class TalentPagePresenter final
    : public views::ReactiveAssetReferenceComponent<std::shared_ptr<px::talents::ITalentCollectionController>> {
public:
    using LineTemplate = std::function<ui::RectTransform&(scene::Node& parent)>;
    using ClusterTemplate = std::function<TalentClusterPresenter&(scene::Node& parent)>;

    struct Settings {
        ModelSettings model;
        std::shared_ptr<px::talents::TalentControllerReactiveAsset> selectedTalent;
        InventorySlot playerInventory;
        scene::Ref<ui::RectTransform> talentScrollContent;
        scene::Ref<ui_kit::ActiveHandler> talentInfoPresenterActiveHandler;
        scene::Ref<ui::Button> infoPresenterCloseButton;
        scene::Ref<ui_kit::TextView> ownedSingularitiesText;
        scene::Ref<scene::Node> progressLineParent;
        LineTemplate lineConnectionBackgroundTemplate;
        LineTemplate lineProgressConnectionTemplate;
        ClusterTemplate talentClusterPresenterTemplate;
    };

    explicit TalentPagePresenter(Settings settings);

    // The clusters of the tree shown now, in the order they were laid out.
    const InsertionOrderedMap<px::talents::TalentClusterPtr, std::unique_ptr<ClusterPresenter>>& Clusters() const {
        return activeClusterPresenters_;
    }

protected:
    void OnModelChanged(const std::shared_ptr<px::talents::ITalentCollectionController>& talents) override;
    void OnModelChangedToNull() override;

private:
    void OnActiveTalentTreeConfigChanged();
    void GenerateTalentTree();
    void OnSelectedTalentChanged(const TalentPtr& talent);
    void CreateTalentClusterPresenter(const px::talents::TalentClusterPtr& cluster, Vec2 position);
    ui::RectTransform& CreateConnectionLine(const LineTemplate& lineTemplate, Vec2 position, Vec2 size, Vec2 pivot);
    std::shared_ptr<ProgressLine> CreateLinePair(Vec2 position, Vec2 size, Vec2 pivot, bool vertical);
    // Takes down the views and lines of the tree shown now.
    void RemoveTalentTree();

    Settings settings_;
    std::shared_ptr<px::talents::ITalentCollectionController> talents_;
    InsertionOrderedMap<px::talents::TalentClusterPtr, std::unique_ptr<ClusterPresenter>> activeClusterPresenters_;
    std::vector<scene::Ref<scene::Node>> treeNodes_;
    rx::SubscriptionBag talentTreeSubscriptions_;
    // Last, so that the fills it runs end before the lines they fill.
    std::shared_ptr<action_queues::ParallelActionQueue> progressLineActionQueue_;
};

}  // namespace px::presentation::talents
