/*
 * Derives an option's availability from its requirements and settles payment for the free and the
 * ad option. Each requirement's subscription leads to UpdateIsAvailable, which rereads them all. A
 * successful payment tells the requirements, and one that then stops being fulfilled makes the
 * option unavailable through that same subscription.
 */
#include "game/domain/shop/purchase_option.h"

#include <algorithm>
#include <stdexcept>

namespace px::shop {

void PurchaseOption::Initialize() {
    for (const RequirementPtr& requirement : requirements_) {
        // The map is keyed by address, so a second Initialize without a Dispose in between also
        // throws once there is a requirement.
        if (subscriptions_.contains(requirement.get())) {
            throw std::invalid_argument("An item with the same key has already been added.");
        }
        subscriptions_.emplace(requirement.get(),
                               requirement->IsFulfilled().Subscribe([this](bool) { UpdateIsAvailable(); }));
    }
    // With no requirements no callback has run, and this call sets the flag to true.
    UpdateIsAvailable();
}

void PurchaseOption::Dispose() {
    for (auto& [requirement, subscription] : subscriptions_) subscription.Dispose();
    subscriptions_.clear();
}

void PurchaseOption::UpdateIsAvailable() {
    isAvailable_.Set(AllRequirementsFulfilled());
}

bool PurchaseOption::AllRequirementsFulfilled() const {
    return std::ranges::all_of(requirements_,
                               [](const RequirementPtr& requirement) { return requirement->IsFulfilled().Value(); });
}

void PurchaseOption::TellRequirementsUsed() {
    for (const RequirementPtr& requirement : requirements_) requirement->OnPurchaseOptionUsed();
}

tasks::Task<PurchaseResult> FreePurchaseOption::TryFulfill() {
    // isAvailable_ starts false, so payment is refused until Initialize has run, even without
    // requirements.
    if (!IsAvailable().Value() || !CanBeFulfilled().Value()) {
        return tasks::Task<PurchaseResult>::FromResult(
            PurchaseResult::Failure(std::string(FailureReasons::NotAvailable)));
    }
    TellRequirementsUsed();
    return tasks::Task<PurchaseResult>::FromResult(PurchaseResult::Success());
}

tasks::Task<PurchaseResult> AdPurchaseOption::TryFulfill() {
    if (!IsAvailable().Value()) {
        return tasks::Task<PurchaseResult>::FromResult(
            PurchaseResult::Failure(std::string(FailureReasons::NotAvailable)));
    }
    return scope_.Start(&AdPurchaseOption::ShowAd, this);
}

tasks::Task<PurchaseResult> AdPurchaseOption::ShowAd() {
    // Requirements are told only after a successful ad, so a failed one does not use up a
    // once-only requirement.
    if (co_await ad_->Show() != ads::IRewardedAd::ShowResult::Success) {
        co_return PurchaseResult::Failure(std::string(FailureReasons::AdFailedToShow));
    }
    TellRequirementsUsed();
    co_return PurchaseResult::Success();
}

}  // namespace px::shop
