#pragma once

#include "engine/app/clock.h"

namespace px::platform {

// The device's clocks. Real time counts on while the device sleeps.
class SystemClock final : public app::Clock {
public:
    TimeSpan RealTime() const override;
    DateTime UtcNow() const override;
    TimeSpan LocalOffset(DateTime utc) const override;
};

}  // namespace px::platform
