#pragma once

#include <string_view>

namespace px::ids {

struct Migration {
    // Compares dotted versions part by part as integers; false when either contains "test". A part that is no
    // integer throws std::invalid_argument.
    static bool IsVersionAGreaterThanB(std::string_view versionA, std::string_view versionB);
};

}  // namespace px::ids
