/*
 * Opens talent clusters as the talents before them are unlocked, and tells whether any following
 * cluster is open. SetClusterDependencies must come before Initialize, which reads the links to
 * choose between opening at once and watching. Clusters hold their predecessors strongly and their
 * successors weakly, and Dispose drops both.
 */
#include "game/domain/talents/talent_cluster_controller.h"

#include <algorithm>
#include <utility>

namespace px::talents {

AnyClusterUnlocked::AnyClusterUnlocked(std::span<const TalentClusterPtr> clusters) {
    auto recompute = [this](bool) {
        value_.Set(std::ranges::any_of(clusters_, [](const std::weak_ptr<ITalentClusterController>& weak) {
            const TalentClusterPtr cluster = weak.lock();
            return cluster && cluster->IsUnlocked().Value();
        }));
    };
    for (const TalentClusterPtr& cluster : clusters) {
        if (!cluster) continue;
        // Stored before subscribing, because the subscription reports the current value at once
        // and recompute must already find this cluster.
        clusters_.push_back(cluster);
        subscriptions_ += cluster->IsUnlocked().Subscribe(recompute);
    }
}

TalentClusterController::TalentClusterController(TalentClusterConfig config,
                                                 std::vector<std::shared_ptr<ITalentController>> talents)
    : config_(std::move(config)), talents_(std::move(talents)) {}

void TalentClusterController::SetClusterDependencies(std::vector<TalentClusterPtr> previous,
                                                     std::unique_ptr<AnyClusterUnlocked> anyNextUnlocked) {
    previous_ = std::move(previous);
    anyNextUnlocked_ = std::move(anyNextUnlocked);
}

void TalentClusterController::Initialize() {
    if (previous_.empty()) {
        isUnlocked_.Set(true);
        return;
    }
    for (const TalentClusterPtr& cluster : previous_) {
        for (const auto& talent : cluster->TalentControllers()) {
            // Each report rechecks every requirement, so the order of unlocking does not matter.
            // Previous clusters without talents give no report, and this cluster then stays
            // locked.
            subscriptions_ += talent->IsUnlocked().Subscribe([this](bool) { CheckUnlocked(); });
        }
    }
}

void TalentClusterController::Dispose() {
    subscriptions_.Clear();
    // Pointers handed out by IsAnyNextClusterControllerUnlocked end here.
    anyNextUnlocked_.reset();
    previous_.clear();
}

void TalentClusterController::CheckUnlocked() {
    if (isUnlocked_.Value()) return;
    for (const std::string& requiredId : config_.talentIdsFromPreviousClusterRequired) {
        for (const TalentClusterPtr& cluster : previous_) {
            for (const auto& talent : cluster->TalentControllers()) {
                if (talent->Config().id == requiredId && !talent->IsUnlocked().Value()) return;
            }
        }
    }
    isUnlocked_.Set(true);
}

}  // namespace px::talents
