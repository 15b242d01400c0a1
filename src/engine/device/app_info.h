#pragma once

#include <string_view>

namespace px::device {

inline constexpr std::string_view ProductName = "Morvantis";

// The version the build was made from, such as "1.0.0".
std::string_view VersionText();

}  // namespace px::device
