#pragma once

#include "engine/device/haptics.h"

namespace px::device {

// A desktop cannot vibrate: patterns are logged at debug level and nothing else happens.
class DesktopHaptics final : public Haptics {
protected:
    void PlayPattern(std::string_view pattern) override;
};

}  // namespace px::device
