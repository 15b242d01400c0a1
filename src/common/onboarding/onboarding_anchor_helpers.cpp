#include "common/onboarding/onboarding_anchor_helpers.h"

#include <utility>

#include "core/tasks/cancellation.h"

namespace px::onboarding {

namespace {

void SetActiveIfPresent(const tooltips::SceneAnchor& anchor, bool isActive) {
    if (!anchor) return;
    if (scene::Node* node = anchor->Value().Get()) node->SetActive(isActive);
}

}  // namespace

tasks::Task<> TrySetActive(tooltips::SceneAnchor anchor, bool isActive) {
    SetActiveIfPresent(anchor, isActive);
    co_return;
}

tasks::Task<> SetActiveWhile(tooltips::SceneAnchor anchor, std::function<tasks::Task<>()> wait) {
    SetActiveIfPresent(anchor, true);
    try {
        co_await wait();
    } catch (const tasks::CancelledError&) {
        // Ended by its flow: the object goes off all the same.
    }
    SetActiveIfPresent(anchor, false);
}

}  // namespace px::onboarding
