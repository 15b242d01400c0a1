/*
 * Turns the unlocking of a talent cluster into progress lines that fill. The setters hand over the
 * lines, Initialize subscribes, and each unlock then either sets lines to full at once or enqueues
 * their animation, depending on isInitialized_. Lines belong in place before Initialize, since an
 * unlock reaches only the lines held at that moment. Dispose undoes Initialize.
 */
#include "game/presentation/talents/cluster_presenter.h"

#include <utility>

#include "game/presentation/talents/talent_presenters.h"

namespace px::presentation::talents {

namespace {

constexpr float ProgressLineFillDurationSeconds = 0.5f;

}  // namespace

ClusterPresenter::ClusterPresenter(scene::Ref<TalentClusterPresenter> presenter, scene::Ref<ui::RectTransform> rect,
                                   px::talents::TalentClusterPtr controller,
                                   std::shared_ptr<action_queues::IActionQueue> queue, const app::FrameTime& time,
                                   scene::Ref<BetweenTalentSectionPresenter> betweenTalentSection)
    : presenter_(std::move(presenter)),
      rect_(std::move(rect)),
      betweenTalentSectionPresenter_(std::move(betweenTalentSection)),
      controller_(std::move(controller)),
      progressLineActionQueue_(std::move(queue)),
      time_(&time) {}

// A second call replaces the point but adds to the lines. The line must not be null, as
// OnIsUnlockedChanged uses it unchecked.
void ClusterPresenter::SetTopConnections(Vec2 point, std::shared_ptr<ProgressLine> verticalLine) {
    topConnectionPoint_ = point;
    topProgressLines_.push_back(std::move(verticalLine));
}

void ClusterPresenter::SetBottomConnectionPoint(Vec2 point, std::shared_ptr<ProgressLine> line) {
    bottomConnectionPoint_ = point;
    bottomProgressLine_ = std::move(line);
}

void ClusterPresenter::AddTopProgressLine(std::vector<std::shared_ptr<ProgressLine>> lines) {
    for (auto& line : lines) topProgressLines_.push_back(std::move(line));
}

void ClusterPresenter::Initialize() {
    // Both deliver their current value here, before the flag is set: the saved state shows without animation.
    disposables_ += controller_->IsUnlocked().Subscribe([this](bool isUnlocked) { OnIsUnlockedChanged(isUnlocked); });
    if (const auto* anyNext = controller_->IsAnyNextClusterControllerUnlocked()) {
        disposables_ += anyNext->Subscribe([this](bool unlocked) { OnIsAnyNextClusterUnlockedChanged(unlocked); });
    }
    // A source that Dispose has cancelled stays cancelled, so each Initialize needs a new one for
    // its fills.
    cts_ = tasks::CancellationSource();
    isInitialized_ = true;
}

void ClusterPresenter::Dispose() {
    // The subscriptions call back into this object, so they must end before it does.
    disposables_.Clear();
    isInitialized_ = false;
    cts_.Cancel();
}

void ClusterPresenter::OnIsUnlockedChanged(bool isUnlocked) {
    if (!isUnlocked) return;
    if (!isInitialized_) {
        for (const auto& line : topProgressLines_) line->SetProgress(1);
        return;
    }
    // The priorities set the running order, not the order of these calls: horizontal lines, then
    // the section, then vertical lines.
    if (betweenTalentSectionPresenter_) {
        progressLineActionQueue_
            ->Enqueue(
                [section = betweenTalentSectionPresenter_] {
                    // The section may be gone by the time the action runs; a completed task then
                    // lets the queue move on.
                    auto* live = section.Get();
                    return live ? live->AnimateIsUnlocked() : tasks::Task<>::Completed();
                },
                ActionQueuePriorities::BetweenTalentSection)
            .Forget();
    }
    for (const auto& line : topProgressLines_) {
        EnqueueFill(line, line->IsVertical() ? ActionQueuePriorities::TopVerticalProgressLine
                                             : ActionQueuePriorities::TopHorizontalProgressLine);
    }
}

void ClusterPresenter::OnIsAnyNextClusterUnlockedChanged(bool isAnyNextClusterControllerUnlocked) {
    if (!isAnyNextClusterControllerUnlocked || !bottomProgressLine_) return;
    if (!isInitialized_) {
        bottomProgressLine_->SetProgress(1);
        return;
    }
    EnqueueFill(bottomProgressLine_, ActionQueuePriorities::BottomProgressLine);
}

// The action copies the line, the token and the time pointer but not this, so it may outlive the
// presenter, while the FrameTime must outlive the action. The token is taken at enqueuing, so
// Dispose also cancels a fill that is still waiting, even if Initialize runs again before its
// turn.
void ClusterPresenter::EnqueueFill(const std::shared_ptr<ProgressLine>& line, int priority) {
    progressLineActionQueue_
        ->Enqueue([line, token = cts_.Token(),
                   time = time_] { return AnimateProgressLine(line, 1, ProgressLineFillDurationSeconds, token, time); },
                  priority)
        .Forget();
}

}  // namespace px::presentation::talents
