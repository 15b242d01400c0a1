/*
 * Hands out the version text that the build compiles in.
 */
#include "engine/device/app_info.h"

#include "engine/device/version.h"

namespace px::device {

std::string_view VersionText() {
    return PX_VERSION_TEXT;
}

}  // namespace px::device
