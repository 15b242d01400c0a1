/*
 * Writes the name of a requested haptic pattern to the log.
 */
#include "platform/device/desktop_haptics.h"

#include "core/log/log.h"

namespace px::device {

void DesktopHaptics::PlayPattern(std::string_view pattern) {
    log::Debug("Haptic pattern {}", pattern);
}

}  // namespace px::device
