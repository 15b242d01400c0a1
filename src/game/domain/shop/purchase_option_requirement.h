#pragma once

#include <memory>
#include <vector>

#include "core/rx/property.h"
#include "core/rx/subscription.h"

namespace px::shop {

// Whether a purchase option may be used now. A new subscriber to IsFulfilled hears the current value at once.
class IReadOnlyPurchaseOptionRequirement {
public:
    virtual ~IReadOnlyPurchaseOptionRequirement() = default;
    virtual const rx::ReadOnlyProperty<bool>& IsFulfilled() const = 0;
};

// An option calls OnPurchaseOptionUsed on each of its requirements, in order, after every successful use.
class IPurchaseOptionRequirement : public IReadOnlyPurchaseOptionRequirement {
public:
    virtual void OnPurchaseOptionUsed() = 0;
};

using RequirementPtr = std::shared_ptr<IPurchaseOptionRequirement>;
using Requirements = std::vector<RequirementPtr>;

// Follows a flag owned by the caller; a use changes nothing.
class ReactivePurchaseOptionRequirement : public IPurchaseOptionRequirement {
public:
    // The flag's owner keeps it alive for as long as the requirement.
    explicit ReactivePurchaseOptionRequirement(std::shared_ptr<const rx::ReadOnlyProperty<bool>> isFulfilled)
        : isFulfilled_(std::move(isFulfilled)) {}

    const rx::ReadOnlyProperty<bool>& IsFulfilled() const override { return *isFulfilled_; }
    void OnPurchaseOptionUsed() override {}

private:
    std::shared_ptr<const rx::ReadOnlyProperty<bool>> isFulfilled_;
};

// The same as ReactivePurchaseOptionRequirement, under the name older offers use.
class BoolPurchaseOptionRequirement final : public ReactivePurchaseOptionRequirement {
public:
    using ReactivePurchaseOptionRequirement::ReactivePurchaseOptionRequirement;
};

// Fulfilled exactly while every child is; a use reaches every child in order, unfulfilled ones too.
class CompositePurchaseOptionRequirement final : public IPurchaseOptionRequirement {
public:
    explicit CompositePurchaseOptionRequirement(Requirements requirements);

    const rx::ReadOnlyProperty<bool>& IsFulfilled() const override { return isFulfilled_; }
    void OnPurchaseOptionUsed() override;

private:
    void Update();

    Requirements requirements_;
    rx::Property<bool> isFulfilled_{false};
    rx::SubscriptionBag subscriptions_;
};

// Fulfilled until the first use. Whether it starts used is the caller's stored flag, read once; the flag is set
// to true on use so that the caller sees it.
class OnlyOncePurchaseOptionRequirement final : public IPurchaseOptionRequirement {
public:
    explicit OnlyOncePurchaseOptionRequirement(std::shared_ptr<rx::Property<bool>> hasBeenBought);
    explicit OnlyOncePurchaseOptionRequirement(bool hasBeenBought)
        : OnlyOncePurchaseOptionRequirement(std::make_shared<rx::Property<bool>>(hasBeenBought)) {}

    const rx::ReadOnlyProperty<bool>& IsFulfilled() const override { return isFulfilled_; }
    void OnPurchaseOptionUsed() override;

private:
    std::shared_ptr<rx::Property<bool>> hasBeenBought_;
    rx::Property<bool> isFulfilled_;
};

}  // namespace px::shop
