#pragma once

#include <string>
#include <vector>

namespace px::damage_statistics {

struct DamageStatEntry {
    // A damage source id.
    std::string id;
    // The sprite the statistics pop-up shows.
    std::string icon;

    bool operator==(const DamageStatEntry&) const = default;
};

// Every damage source that can hit must be listed.
struct DamageStatConfig {
    std::vector<DamageStatEntry> damageStats;

    bool operator==(const DamageStatConfig&) const = default;
};

}  // namespace px::damage_statistics
