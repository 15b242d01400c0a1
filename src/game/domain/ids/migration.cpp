/*
 * Splits two dotted versions into integers and compares them from the left, the first differing
 * part deciding.
 */
#include "game/domain/ids/migration.h"

#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace px::ids {

namespace {

std::vector<int32_t> VersionParts(std::string_view version) {
    std::vector<int32_t> parts;
    for (size_t start = 0;;) {
        const size_t dot = version.find('.', start);
        const std::string_view part = version.substr(start, dot == std::string_view::npos ? dot : dot - start);
        int32_t value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The whole part must be a number, so "3b" throws, as does the empty part after the dot in
        // "1.".
        if (part.empty() || error != std::errc() || end != part.data() + part.size()) {
            throw std::invalid_argument("version part \"" + std::string(part) + "\" is no integer");
        }
        parts.push_back(value);
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

}  // namespace

bool Migration::IsVersionAGreaterThanB(std::string_view versionA, std::string_view versionB) {
    // Tested before parsing, so that "1.2-test" answers false instead of throwing.
    if (versionA.find("test") != std::string_view::npos || versionB.find("test") != std::string_view::npos) {
        return false;
    }
    const std::vector<int32_t> a = VersionParts(versionA);
    const std::vector<int32_t> b = VersionParts(versionB);
    for (size_t i = 0; i < a.size(); ++i) {
        // Parts compare as numbers, so 1.10 is greater than 1.9; when A runs on past B with equal
        // parts so far, A is greater, as 1.2.1 is to 1.2.
        if (i >= b.size() || b[i] < a[i]) return true;
        if (a[i] < b[i]) return false;
    }
    return false;
}

}  // namespace px::ids
