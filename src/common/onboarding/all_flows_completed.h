#pragma once

#include <memory>

#include "common/onboarding/onboarding_flow_controller.h"
#include "core/rx/property.h"
#include "core/rx/subscription.h"

namespace px::onboarding {

// Whether every tutorial flow is complete, for a feature that waits for the tutorial: false while the flows are
// not bound, then true exactly while every flow of the dictionary reports IsCompleted. Null flows are skipped; a
// dictionary without flows reads false, since no flow ever reports. Follows each dictionary the source delivers,
// and holds it weakly.
class AllFlowsCompleted {
public:
    // The late-bound dictionary, as the container hands it out: empty until the tutorial binds it.
    using LateFlows = rx::ReadOnlyProperty<std::weak_ptr<OnboardingFlowsById>>;

    explicit AllFlowsCompleted(std::shared_ptr<const LateFlows> flows);
    AllFlowsCompleted(const AllFlowsCompleted&) = delete;
    AllFlowsCompleted& operator=(const AllFlowsCompleted&) = delete;

    const rx::ReadOnlyProperty<bool>& Value() const { return value_; }

private:
    void Follow(const std::weak_ptr<OnboardingFlowsById>& flows);
    void Update();

    std::shared_ptr<const LateFlows> source_;
    std::weak_ptr<OnboardingFlowsById> flows_;
    rx::Property<bool> value_{false};
    rx::SubscriptionBag flowSubscriptions_;
    rx::Subscription sourceSubscription_;
};

}  // namespace px::onboarding
