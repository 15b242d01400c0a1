/*
 * Filters links before handing them to the system: Open reaches the subclass's Launch only when
 * IsOpenableLink accepts the link, and returns Launch's answer.
 */
#include "engine/device/link_opener.h"

#include <algorithm>
#include <array>

#include "core/log/log.h"

namespace px::device {
namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        // Folds ASCII letters only, so the result does not depend on the process's locale.
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

}  // namespace

bool IsOpenableLink(std::string_view url) {
    // Without the cast, UTF-8 bytes would be negative where char is signed and count as control
    // characters.
    if (std::ranges::any_of(url, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; })) {
        return false;
    }
    const size_t colon = url.find(':');
    if (colon == std::string_view::npos) return false;
    const std::string_view scheme = url.substr(0, colon);
    const std::string_view rest = url.substr(colon + 1);
    if (EqualsIgnoringCase(scheme, "mailto")) return !rest.empty();
    if (EqualsIgnoringCase(scheme, "http") || EqualsIgnoringCase(scheme, "https")) {
        return rest.size() > 2 && rest.starts_with("//") && rest[2] != '/';
    }
    return false;
}

bool LinkOpener::Open(std::string_view url) {
    if (!IsOpenableLink(url)) {
        log::Warning("Refused to open the link \"{}\": only http, https and mailto links are opened", url);
        return false;
    }
    return Launch(std::string(url));
}

}  // namespace px::device
