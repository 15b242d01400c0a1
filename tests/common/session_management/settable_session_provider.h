/*
 * Replaces the real provider where a test wants to announce sessions itself, by writing the
 * properties that the interface hands out as read-only.
 */
#pragma once

#include <cstdint>

#include "common/session_management/session_provider.h"
#include "core/rx/property.h"

namespace px::session_management::testing {

// Sessions that start when the test sets the count.
class SettableSessionProvider final : public ISessionProvider {
public:
    const rx::ReadOnlyProperty<int32_t>& SessionCount() const override { return count; }
    const rx::ReadOnlyProperty<DateTimeOffset>& SessionStartTimestamp() const override { return start; }
    bool IsFirstSessionOfTheDay() const override { return false; }

    // Setting the count leaves start as it was; a test that needs both sets both.
    rx::Property<int32_t> count{1};
    rx::Property<DateTimeOffset> start;
};

}  // namespace px::session_management::testing
