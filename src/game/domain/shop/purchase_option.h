#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "common/ads/rewarded_ad.h"
#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/inventory/inventory_item_collection.h"
#include "core/rx/property.h"
#include "core/rx/subscription.h"
#include "core/tasks/scope.h"
#include "core/tasks/task.h"
#include "game/domain/shop/purchase_option_requirement.h"

namespace px::shop {

// One way of paying for an offer, as presenters see it. IsAvailable follows the requirements only; CanBeFulfilled
// is whether the player can pay.
class IReadOnlyPurchaseOption {
public:
    virtual ~IReadOnlyPurchaseOption() = default;
    virtual const rx::ReadOnlyProperty<bool>& IsAvailable() const = 0;
    virtual const rx::ReadOnlyProperty<bool>& CanBeFulfilled() const = 0;
    virtual const Requirements& GetRequirements() const = 0;
};

// The answer of a payment. A refusal is a result, never an exception; a success carries the empty reason.
struct PurchaseResult {
    bool isSuccess = false;
    std::string failureReason;

    static PurchaseResult Success() { return {true, {}}; }
    static PurchaseResult Failure(std::string reason) { return {false, std::move(reason)}; }
};

struct FailureReasons {
    static constexpr std::string_view NotAvailable = "Not available";
    static constexpr std::string_view RequirementsNotFulfilled = "Requirements not fulfilled";
    static constexpr std::string_view NotEnoughCurrency = "Not enough currency";
    static constexpr std::string_view AdFailedToShow = "Ad failed to show";
};

// Pays; called only by the offer's purchase. Initialize subscribes to the requirements and computes the flags;
// Dispose releases them and the flags keep their last values. A requirement listed twice makes Initialize throw
// std::invalid_argument.
class IPurchaseOption : public IReadOnlyPurchaseOption,
                        public initializables::IInitializable,
                        public dependency_injection::IDisposable {
public:
    virtual tasks::Task<PurchaseResult> TryFulfill() = 0;
};

class PurchaseOption : public IPurchaseOption {
public:
    explicit PurchaseOption(Requirements requirements) : requirements_(std::move(requirements)) {}

    const rx::ReadOnlyProperty<bool>& IsAvailable() const override { return isAvailable_; }
    const Requirements& GetRequirements() const override { return requirements_; }
    void Initialize() override;
    void Dispose() override;

protected:
    // Available exactly when every requirement is fulfilled; an empty list is.
    void UpdateIsAvailable();
    bool AllRequirementsFulfilled() const;
    void TellRequirementsUsed();

    rx::Property<bool> isAvailable_{false};

private:
    Requirements requirements_;
    std::map<const IPurchaseOptionRequirement*, rx::Subscription> subscriptions_;
};

// Needs nothing but its requirements.
class FreePurchaseOption final : public PurchaseOption {
public:
    explicit FreePurchaseOption(Requirements requirements = {}) : PurchaseOption(std::move(requirements)) {}

    const rx::ReadOnlyProperty<bool>& CanBeFulfilled() const override { return canBeFulfilled_; }
    tasks::Task<PurchaseResult> TryFulfill() override;

private:
    rx::Property<bool> canBeFulfilled_{true};
};

// Paid with `price` of one currency stack, the payment tagged with `purchaseOptionId`. CanBeFulfilled follows the
// held amount from Initialize on.
template <inventory::StackAmount T>
class CurrencyPurchaseOption final : public PurchaseOption {
public:
    CurrencyPurchaseOption(std::shared_ptr<inventory::IInventoryItemCollection> inventory, std::string currencyId,
                           T price, std::string purchaseOptionId, Requirements requirements = {})
        : PurchaseOption(std::move(requirements)),
          inventory_(std::move(inventory)),
          currencyId_(std::move(currencyId)),
          price_(std::move(price)),
          purchaseOptionId_(std::move(purchaseOptionId)) {}

    const std::string& CurrencyId() const { return currencyId_; }
    const T& Price() const { return price_; }
    const std::string& PurchaseOptionId() const { return purchaseOptionId_; }
    // The held amount of the price currency (asking creates an empty stack).
    const rx::ReadOnlyProperty<T>& OnCurrencyAmountChanged() const {
        return inventory_->template GetStackableItemAmount<T>(currencyId_);
    }
    const rx::ReadOnlyProperty<bool>& CanBeFulfilled() const override { return canBeFulfilled_; }

    void Initialize() override {
        PurchaseOption::Initialize();
        amountSubscription_.Dispose();
        amountSubscription_ = OnCurrencyAmountChanged().Subscribe([this](const T&) {
            canBeFulfilled_.Set(inventory_->CanAfford(currencyId_, price_));
            UpdateIsAvailable();
        });
        if (GetRequirements().empty()) isAvailable_.Set(true);
    }
    void Dispose() override {
        PurchaseOption::Dispose();
        amountSubscription_.Dispose();
    }

    tasks::Task<PurchaseResult> TryFulfill() override {
        if (!AllRequirementsFulfilled()) {
            co_return PurchaseResult::Failure(std::string(FailureReasons::RequirementsNotFulfilled));
        }
        if (!inventory_->TryRemove(currencyId_, price_, purchaseOptionId_)) {
            co_return PurchaseResult::Failure(std::string(FailureReasons::NotEnoughCurrency));
        }
        TellRequirementsUsed();
        co_return PurchaseResult::Success();
    }

private:
    std::shared_ptr<inventory::IInventoryItemCollection> inventory_;
    std::string currencyId_;
    T price_;
    std::string purchaseOptionId_;
    rx::Property<bool> canBeFulfilled_{false};
    rx::Subscription amountSubscription_;
};

// Paid by watching a rewarded ad. Availability is not tested again after the ad.
class AdPurchaseOption final : public PurchaseOption {
public:
    AdPurchaseOption(std::shared_ptr<ads::IRewardedAd> ad, Requirements requirements = {})
        : PurchaseOption(std::move(requirements)), ad_(std::move(ad)) {}

    const rx::ReadOnlyProperty<bool>& CanBeFulfilled() const override { return canBeFulfilled_; }
    tasks::Task<PurchaseResult> TryFulfill() override;

private:
    tasks::Task<PurchaseResult> ShowAd();

    std::shared_ptr<ads::IRewardedAd> ad_;
    rx::Property<bool> canBeFulfilled_{true};
    tasks::Scope scope_;
};

}  // namespace px::shop
