#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "common/action_queues/action_queue.h"
#include "core/rx/subscription.h"
#include "core/tasks/cancellation.h"
#include "engine/app/frame_time.h"
#include "engine/math/rect.h"
#include "engine/scene/ref.h"
#include "engine/ui/rect_transform.h"
#include "game/domain/talents/talent_cluster_controller.h"
#include "game/presentation/talents/progress_line.h"

namespace px::presentation::talents {

class BetweenTalentSectionPresenter;
class TalentClusterPresenter;

// The order in which the page's queue fills the lines of one unlock: lower runs first.
struct ActionQueuePriorities {
    static constexpr int BottomProgressLine = 0;
    static constexpr int TopHorizontalProgressLine = 1;
    static constexpr int BetweenTalentSection = 2;
    static constexpr int TopVerticalProgressLine = 3;
};

// One cluster of the tree on the page: its view, where its lines meet it, and the lines that fill as it and the
// clusters after it unlock. Lines full at Initialize are shown full at once; later unlocks fill them through the
// page's queue, with the section between the clusters, when there is one, after the junction lines.
class ClusterPresenter {
public:
    ClusterPresenter(scene::Ref<TalentClusterPresenter> presenter, scene::Ref<ui::RectTransform> rect,
                     px::talents::TalentClusterPtr controller, std::shared_ptr<action_queues::IActionQueue> queue,
                     const app::FrameTime& time, scene::Ref<BetweenTalentSectionPresenter> betweenTalentSection = {});
    ClusterPresenter(const ClusterPresenter&) = delete;
    ClusterPresenter& operator=(const ClusterPresenter&) = delete;
    ~ClusterPresenter() { Dispose(); }

    ui::RectTransform* Rect() const { return rect_.Get(); }
    const px::talents::TalentClusterPtr& Controller() const { return controller_; }
    const std::optional<Vec2>& TopConnectionPoint() const { return topConnectionPoint_; }
    const std::optional<Vec2>& BottomConnectionPoint() const { return bottomConnectionPoint_; }
    const std::vector<std::shared_ptr<ProgressLine>>& TopProgressLines() const { return topProgressLines_; }
    const std::shared_ptr<ProgressLine>& BottomProgressLine() const { return bottomProgressLine_; }

    void SetTopConnections(Vec2 point, std::shared_ptr<ProgressLine> verticalLine);
    void SetBottomConnectionPoint(Vec2 point, std::shared_ptr<ProgressLine> line);
    void AddTopProgressLine(std::vector<std::shared_ptr<ProgressLine>> lines);

    void Initialize();
    // Ends the subscriptions and the running and queued fills.
    void Dispose();

private:
    void OnIsUnlockedChanged(bool isUnlocked);
    void OnIsAnyNextClusterUnlockedChanged(bool isAnyNextClusterControllerUnlocked);
    void EnqueueFill(const std::shared_ptr<ProgressLine>& line, int priority);

    scene::Ref<TalentClusterPresenter> presenter_;
    scene::Ref<ui::RectTransform> rect_;
    scene::Ref<BetweenTalentSectionPresenter> betweenTalentSectionPresenter_;
    std::optional<Vec2> topConnectionPoint_;
    std::optional<Vec2> bottomConnectionPoint_;
    px::talents::TalentClusterPtr controller_;
    std::vector<std::shared_ptr<ProgressLine>> topProgressLines_;
    rx::SubscriptionBag disposables_;
    std::shared_ptr<action_queues::IActionQueue> progressLineActionQueue_;
    std::shared_ptr<ProgressLine> bottomProgressLine_;
    tasks::CancellationSource cts_;
    bool isInitialized_ = false;
    const app::FrameTime* time_;
};

}  // namespace px::presentation::talents
