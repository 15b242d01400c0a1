/*
 * Combines child requirements into one flag, and closes a once-only requirement at its first use.
 */
#include "game/domain/shop/purchase_option_requirement.h"

#include <algorithm>
#include <utility>

namespace px::shop {

CompositePurchaseOptionRequirement::CompositePurchaseOptionRequirement(Requirements requirements)
    : requirements_(std::move(requirements)) {
    // requirements_ is already filled here, so an Update run on subscribing can read every child,
    // including those not yet subscribed to.
    for (const RequirementPtr& requirement : requirements_) {
        subscriptions_ += requirement->IsFulfilled().Subscribe([this](bool) { Update(); });
    }
}

void CompositePurchaseOptionRequirement::Update() {
    isFulfilled_.Set(std::ranges::all_of(
        requirements_, [](const RequirementPtr& requirement) { return requirement->IsFulfilled().Value(); }));
}

void CompositePurchaseOptionRequirement::OnPurchaseOptionUsed() {
    for (const RequirementPtr& requirement : requirements_) requirement->OnPurchaseOptionUsed();
}

// Reads the member because the parameter has been moved from; hasBeenBought_ must stay declared
// before isFulfilled_.
OnlyOncePurchaseOptionRequirement::OnlyOncePurchaseOptionRequirement(std::shared_ptr<rx::Property<bool>> hasBeenBought)
    : hasBeenBought_(std::move(hasBeenBought)), isFulfilled_(!hasBeenBought_->Value()) {}

void OnlyOncePurchaseOptionRequirement::OnPurchaseOptionUsed() {
    // The shared flag is set first, so whoever hears isFulfilled_ turn false already finds it
    // true.
    hasBeenBought_->Set(true);
    isFulfilled_.Set(false);
}

}  // namespace px::shop
