#pragma once

#include <string_view>

namespace px::ids {

// Rewarded-ad placement ids: the keys of the placement sheet and of the bound placements.
struct AdIds {
    static constexpr std::string_view InstantIncome = "InstantIncome";
    static constexpr std::string_view DoubleIdleIncome = "DoubleIdleIncome";
    static constexpr std::string_view TimedAdBoost = "TimedAdBoost";
    static constexpr std::string_view RandomShopReroll = "RandomShopReroll";
    // Reserved: nothing installed asks for these placements, so the sheet need not list them.
    static constexpr std::string_view IncomeBuff = "IncomeBuff";
    static constexpr std::string_view SpaceExplorationSkipTimer = "SpaceExplorationSkipTimer";
};

}  // namespace px::ids
