#include "common/onboarding/all_flows_completed.h"

#include <utility>

namespace px::onboarding {

AllFlowsCompleted::AllFlowsCompleted(std::shared_ptr<const LateFlows> flows) : source_(std::move(flows)) {
    sourceSubscription_ =
        source_->Subscribe([this](const std::weak_ptr<OnboardingFlowsById>& latest) { Follow(latest); });
}

void AllFlowsCompleted::Follow(const std::weak_ptr<OnboardingFlowsById>& flows) {
    flowSubscriptions_.Clear();
    flows_ = flows;
    const auto locked = flows.lock();
    if (!locked) {
        value_.Set(false);
        return;
    }
    for (const auto& [id, flow] : *locked) {
        if (!flow) continue;
        flowSubscriptions_ += flow->IsCompleted().AsObservable().Skip(1).Subscribe([this](bool) { Update(); });
    }
    Update();
}

void AllFlowsCompleted::Update() {
    const auto flows = flows_.lock();
    bool any = false;
    bool all = true;
    if (flows) {
        for (const auto& [id, flow] : *flows) {
            if (!flow) continue;
            any = true;
            all = all && flow->IsCompleted().Value();
        }
    }
    value_.Set(any && all);
}

}  // namespace px::onboarding
