#pragma once

#include <string>

#include "core/rx/property.h"

namespace px::utilities {

// Whether a feature may be used, and what to show while it may not.
class IFeatureUnlockCondition {
public:
    virtual ~IFeatureUnlockCondition() = default;
    virtual const rx::ReadOnlyProperty<bool>& IsFeatureUnlocked() const = 0;
    virtual std::string GetLockedFeedbackText() const = 0;
};

class UnlockedByDefaultFeatureUnlockCondition final : public IFeatureUnlockCondition {
public:
    const rx::ReadOnlyProperty<bool>& IsFeatureUnlocked() const override { return unlocked_; }
    std::string GetLockedFeedbackText() const override { return {}; }

private:
    rx::Property<bool> unlocked_{true};
};

}  // namespace px::utilities
