/*
 * Checks a flag that follows a collection of onboarding flows which is bound after the flag is
 * created. The test publishes the collection through a property of weak pointers, then completes
 * flows one by one and reads the flag after each change.
 */
#include "common/onboarding/all_flows_completed.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace px::onboarding {
namespace {

class Flow final : public IOnboardingFlowController {
public:
    const std::string& Id() const override { return id_; }
    const rx::ReadOnlyProperty<int32_t>& CurrentStepIndex() const override { return step_; }
    const rx::ReadOnlyProperty<bool>& IsCompleted() const override { return completed; }
    rx::Observable<rx::Unit> OnStarted() const override { return {}; }

    rx::Property<bool> completed{false};

private:
    std::string id_ = "flow";
    rx::Property<int32_t> step_{0};
};

// std::weak_ptr has no operator==, so the property needs its own comparison. Two pointers are
// equal when neither orders before the other by owner, which also works for empty and expired
// ones.
struct SameTarget {
    bool operator()(const std::weak_ptr<OnboardingFlowsById>& a, const std::weak_ptr<OnboardingFlowsById>& b) const {
        return !a.owner_before(b) && !b.owner_before(a);
    }
};

TEST(AllFlowsCompletedTest, TrueExactlyWhileEveryBoundFlowIsComplete) {
    auto late = std::make_shared<rx::Property<std::weak_ptr<OnboardingFlowsById>, SameTarget>>();
    AllFlowsCompleted all(late);
    EXPECT_FALSE(all.Value().Value());

    auto first = std::make_shared<Flow>();
    auto second = std::make_shared<Flow>();
    auto flows = std::make_shared<OnboardingFlowsById>();
    flows->TryAdd("first", first);
    flows->TryAdd("second", second);
    // A null flow must not hold the result back: the flag turns true once the two real flows are
    // complete.
    flows->TryAdd("skipped", nullptr);
    first->completed.Set(true);
    late->Set(flows);
    EXPECT_FALSE(all.Value().Value());

    second->completed.Set(true);
    EXPECT_TRUE(all.Value().Value());

    auto none = std::make_shared<OnboardingFlowsById>();
    // An empty collection counts as not completed, although no flow in it is unfinished.
    late->Set(none);
    EXPECT_FALSE(all.Value().Value());
}

}  // namespace
}  // namespace px::onboarding
