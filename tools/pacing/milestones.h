#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace px::pacing {

constexpr double Minute = 60;
constexpr double Hour = 60 * Minute;
constexpr double Day = 24 * Hour;

// What a run of the bot observed, in seconds of the player's calendar since the first start.
struct MilestoneLog {
    std::optional<double> mothershipBuilt;
    std::optional<double> secondShip;
    std::optional<double> firstTalent;
    std::optional<double> firstHero;
    std::optional<double> allPagesOpen;
    std::optional<double> firstPrestige;
    std::optional<double> tenthShip;
    std::optional<double> lastLevel;
    // The longest stretch of the first hour in which there was nothing to buy or claim.
    double longestFirstHourWait = 0;
    // The start of every visit after the first hour, up to day 14, in which nothing could be bought.
    std::vector<double> idleVisits;
    // The highest share of the total damage each attacking ship reached, by ship id.
    std::map<std::string, double> highestDamageShare;
    // How far the run went.
    double simulatedSeconds = 0;
};

struct MilestoneResult {
    std::string milestone;
    std::string wanted;
    std::string measured;
    bool met = false;
    // False when the run ended before the milestone's window did: it is neither met nor missed.
    bool judged = true;
};

// The rows of the pacing table, in its order, judged against what the run saw.
std::vector<MilestoneResult> JudgeMilestones(const MilestoneLog& log);

// "2 d 03:04:05", "12:34" or "45 s".
std::string FormatDuration(double seconds);

}  // namespace px::pacing
