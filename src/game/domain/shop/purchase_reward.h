#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/inventory/inventory_item_collection.h"
#include "core/rx/observable.h"
#include "core/rx/property.h"
#include "core/rx/subject.h"
#include "core/rx/subscription.h"
#include "core/tasks/task.h"

namespace px::shop {

// What an offer gives, as presenters see it: they test it for the concrete kinds below.
class IReadOnlyPurchaseReward {
public:
    virtual ~IReadOnlyPurchaseReward() = default;
};

// Puts something into the inventory, tagged with the reward's id as its source; called once per purchase.
class IPurchaseReward : public IReadOnlyPurchaseReward {
public:
    virtual tasks::Task<> GrantReward() = 0;
};

// An amount of one currency, read at the moment of granting, so an amount that follows the game grants its
// current value.
template <inventory::StackAmount T>
class CurrencyPurchaseReward : public IPurchaseReward {
public:
    CurrencyPurchaseReward(std::shared_ptr<inventory::IInventoryItemCollection> inventory, std::string currencyId,
                           T amount, std::string purchaseRewardId)
        : CurrencyPurchaseReward(std::move(inventory), std::move(currencyId),
                                 std::make_shared<rx::Property<T>>(std::move(amount)), std::move(purchaseRewardId)) {}
    // The amount's owner keeps it alive as long as the reward.
    CurrencyPurchaseReward(std::shared_ptr<inventory::IInventoryItemCollection> inventory, std::string currencyId,
                           std::shared_ptr<const rx::ReadOnlyProperty<T>> amount, std::string purchaseRewardId)
        : inventory_(std::move(inventory)),
          currencyId_(std::move(currencyId)),
          amount_(std::move(amount)),
          purchaseRewardId_(std::move(purchaseRewardId)) {}

    const std::string& CurrencyId() const { return currencyId_; }
    const rx::ReadOnlyProperty<T>& Amount() const { return *amount_; }
    const std::string& PurchaseRewardId() const { return purchaseRewardId_; }
    // The granted amount, after the inventory holds it.
    rx::Observable<T> OnRewardGranted() const { return granted_.AsObservable(); }

    tasks::Task<> GrantReward() override {
        inventory_->Add(currencyId_, amount_->Value(), purchaseRewardId_);
        granted_.OnNext(amount_->Value());
        return tasks::Task<>::Completed();
    }

private:
    std::shared_ptr<inventory::IInventoryItemCollection> inventory_;
    std::string currencyId_;
    std::shared_ptr<const rx::ReadOnlyProperty<T>> amount_;
    std::string purchaseRewardId_;
    rx::Subject<T> granted_;
};

// An amount with a bonus while a flag shared by several rewards is set; granting any of them clears the flag.
// The bonus shows only from Initialize on.
template <inventory::StackAmount T>
class FirstPurchaseCurrencyPurchaseReward : public IPurchaseReward,
                                            public initializables::IInitializable,
                                            public dependency_injection::IDisposable {
public:
    FirstPurchaseCurrencyPurchaseReward(std::shared_ptr<inventory::IInventoryItemCollection> inventory,
                                        std::string currencyId, T amount, std::string purchaseRewardId,
                                        std::shared_ptr<rx::Property<bool>> isFirstPurchaseBonusActive,
                                        T firstPurchaseBonusAmount)
        : inventory_(std::move(inventory)),
          currencyId_(std::move(currencyId)),
          purchaseRewardId_(std::move(purchaseRewardId)),
          isBonusActive_(std::move(isFirstPurchaseBonusActive)),
          bonusAmount_(std::move(firstPurchaseBonusAmount)),
          standardAmount_(amount),
          amount_(std::move(amount)) {}

    const std::string& CurrencyId() const { return currencyId_; }
    const std::string& PurchaseRewardId() const { return purchaseRewardId_; }
    const rx::ReadOnlyProperty<T>& Amount() const { return amount_; }
    const rx::ReadOnlyProperty<bool>& IsFirstPurchaseBonusActive() const { return *isBonusActive_; }
    const T& FirstPurchaseBonusAmount() const { return bonusAmount_; }
    rx::Observable<T> OnRewardGranted() const { return granted_.AsObservable(); }

    void Initialize() override {
        flagSubscription_ =
            isBonusActive_->Subscribe([this](bool active) { OnFirstPurchaseRewardActiveChanged(active); });
    }
    void Dispose() override { flagSubscription_.Dispose(); }

    tasks::Task<> GrantReward() override {
        inventory_->Add(currencyId_, amount_.Value(), purchaseRewardId_);
        granted_.OnNext(amount_.Value());
        isBonusActive_->Set(false);
        return tasks::Task<>::Completed();
    }

protected:
    virtual void OnFirstPurchaseRewardActiveChanged(bool isActive) = 0;

    const T& StandardAmount() const { return standardAmount_; }
    void SetAmount(T amount) { amount_.Set(std::move(amount)); }

private:
    std::shared_ptr<inventory::IInventoryItemCollection> inventory_;
    std::string currencyId_;
    std::string purchaseRewardId_;
    std::shared_ptr<rx::Property<bool>> isBonusActive_;
    T bonusAmount_;
    T standardAmount_;
    rx::Property<T> amount_;
    rx::Subject<T> granted_;
    rx::Subscription flagSubscription_;
};

class FirstPurchaseIntPurchaseReward final : public FirstPurchaseCurrencyPurchaseReward<int32_t> {
public:
    using FirstPurchaseCurrencyPurchaseReward::FirstPurchaseCurrencyPurchaseReward;

protected:
    void OnFirstPurchaseRewardActiveChanged(bool isActive) override {
        SetAmount(isActive ? StandardAmount() + FirstPurchaseBonusAmount() : StandardAmount());
    }
};

// One unique item whose id and type are both `itemId`.
class SimpleInventoryItemPurchaseReward final : public IPurchaseReward {
public:
    SimpleInventoryItemPurchaseReward(std::shared_ptr<inventory::IInventoryItemCollection> inventory,
                                      std::string itemId, std::string purchaseRewardId)
        : inventory_(std::move(inventory)),
          itemId_(std::move(itemId)),
          purchaseRewardId_(std::move(purchaseRewardId)) {}

    const std::string& ItemId() const { return itemId_; }
    rx::Observable<rx::Unit> OnRewardGranted() const { return granted_.AsObservable(); }
    tasks::Task<> GrantReward() override;

private:
    std::shared_ptr<inventory::IInventoryItemCollection> inventory_;
    std::string itemId_;
    std::string purchaseRewardId_;
    rx::Subject<> granted_;
};

// A group granted side by side; it completes when its slowest child does.
class CompositePurchaseReward final : public IPurchaseReward {
public:
    CompositePurchaseReward() = default;
    explicit CompositePurchaseReward(std::vector<std::shared_ptr<IPurchaseReward>> rewards)
        : rewards_(std::move(rewards)) {}

    void Add(std::shared_ptr<IPurchaseReward> reward) { rewards_.push_back(std::move(reward)); }
    // The first occurrence.
    void Remove(const std::shared_ptr<IPurchaseReward>& reward);
    tasks::Task<> GrantReward() override;

private:
    std::vector<std::shared_ptr<IPurchaseReward>> rewards_;
};

}  // namespace px::shop
