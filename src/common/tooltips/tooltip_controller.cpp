/*
 * Keeps a map of active tooltips, a pool of spare ones and a single countdown. AddTooltip makes
 * room, fills a tooltip, watches its anchor and restarts the countdown. Clearing, the anchor's end
 * and the countdown all go through RemoveAtOnce, which keeps the map, the subscriptions and the
 * pool in step.
 */
#include "common/tooltips/tooltip_controller.h"

#include <utility>

#include "core/tasks/scheduler.h"

namespace px::tooltips {

void TooltipController::AddTooltip(SceneAnchor sceneAnchor, Vec2 distanceFromAnchor, float showSeconds,
                                   std::string_view text, bool clearAllOtherTooltips,
                                   std::span<const std::string> textArguments) {
    // A destroyed anchor would lose its tooltip at once.
    if (!sceneAnchor || !sceneAnchor->Value()) return;
    if (clearAllOtherTooltips) {
        // The keys are copied first because RemoveAtOnce changes the map.
        std::vector<SceneAnchor> anchors;
        for (const auto& [anchor, tooltip] : activeTooltips_) anchors.push_back(anchor);
        for (const SceneAnchor& anchor : anchors) RemoveAtOnce(anchor);
    } else if (activeTooltips_.ContainsKey(sceneAnchor)) {
        RemoveAtOnce(sceneAnchor);
    }

    std::shared_ptr<Tooltip> tooltip;
    if (tooltipPool_.empty()) {
        tooltip = std::make_shared<Tooltip>();
    } else {
        tooltip = std::move(tooltipPool_.back());
        tooltipPool_.pop_back();
    }
    // Filled before it is added, since observers of the map read it when they hear of the
    // addition.
    tooltip->Set(sceneAnchor, distanceFromAnchor, text, textArguments);
    activeTooltips_.Add(sceneAnchor, tooltip);

    tooltipSubscriptions_[tooltip.get()] +=
        sceneAnchor->Subscribe([this, anchor = std::weak_ptr(sceneAnchor)](const scene::Ref<scene::Node>& node) {
            if (auto gone = anchor.lock(); gone && !node) RemoveAtOnce(gone);
        });

    // If A is added for 5 seconds and B one second later for 3, A's countdown ends here, B goes at
    // 4 seconds and A stays.
    CancelTimer();
    timer_.emplace();
    scope_.Start(&TooltipController::RemoveAfter, this, sceneAnchor, showSeconds, timer_->Token()).Forget();
}

tasks::Task<> TooltipController::RemoveAfter(SceneAnchor anchor, float seconds, tasks::CancellationToken token) {
    try {
        co_await tasks::Delay(static_cast<double>(seconds), tasks::DelayClock::Scaled, token);
    } catch (const tasks::CancelledError&) {
        co_return;
    }
    // Dropped before the removal, whose CancelTimer would otherwise cancel the source this task
    // has just waited on.
    timer_.reset();
    RemoveAtOnce(anchor);
}

void TooltipController::CancelTimer() {
    if (timer_) {
        timer_->Cancel();
        timer_.reset();
    }
}

void TooltipController::RemoveAtOnce(const SceneAnchor& anchor) {
    CancelTimer();
    const std::shared_ptr<Tooltip>* found = activeTooltips_.Find(anchor);
    if (found == nullptr) return;
    // Copied before Remove, which destroys the entry that the pointer leads into.
    std::shared_ptr<Tooltip> tooltip = *found;
    // Kept alive here: the anchor's own notification may be what runs this.
    SceneAnchor keep = anchor;  // NOLINT(performance-unnecessary-copy-initialization)
    activeTooltips_.Remove(keep);
    tooltipSubscriptions_.erase(tooltip.get());
    // Pooled last, so that a tooltip added by an observer of the removal does not reuse this one
    // too early.
    tooltipPool_.push_back(std::move(tooltip));
}

void TooltipController::Dispose() {
    CancelTimer();
    scope_.Cancel();
}

}  // namespace px::tooltips
