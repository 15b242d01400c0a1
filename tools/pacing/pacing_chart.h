#pragma once

#include <string>
#include <vector>

namespace px::pacing {

struct PacingSample {
    // Calendar seconds since the first start.
    double seconds = 0;
    // The total damage per second, as a power of ten (BigDouble reaches past a double).
    double dpsLog10 = 0;
    int level = 0;
};

// Damage per second (logarithmic, left) and level (right) over time, as a self-contained SVG. Time runs on a
// logarithmic axis in minutes, so that the first hour is as readable as the last week.
std::string DrawPacingChart(const std::vector<PacingSample>& samples, int lastLevel);

}  // namespace px::pacing
