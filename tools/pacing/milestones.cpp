/*
 * Turns what a bot run recorded into the rows of a pacing table, each with a wanted text, a
 * measured text and a verdict. JudgeMilestones builds the rows in a fixed order: single moments go
 * through Window, while the longest wait, the idle visits and the damage shares are judged in
 * place. Each row keeps "the goal was met" apart from "the run lasted long enough to tell".
 */
#include "milestones.h"

#include <cmath>

#include <fmt/format.h>

namespace px::pacing {

namespace {

constexpr double LongestWait = 3 * Minute;
constexpr double IdleVisitHorizon = 14 * Day;
constexpr double LowestDamageShare = 0.15;

std::string Measured(const std::optional<double>& when) {
    return when ? FormatDuration(*when) : "never";
}

// A milestone that must fall inside [from, to]. A run that ended before `to` without it is not judged.
MilestoneResult Window(std::string name, std::string wanted, const std::optional<double>& when, double from, double to,
                       double simulated) {
    MilestoneResult result{.milestone = std::move(name), .wanted = std::move(wanted), .measured = Measured(when)};
    if (when) {
        // Both bounds are inclusive. A recorded moment is judged at once: a first prestige at 30
        // min lies before the 40 min bound and is a miss, however short the run was.
        result.met = *when >= from && *when <= to;
    } else {
        // Without a moment, `met` stays false. A run of 600 s without a second ship (240 s) is a
        // judged miss, but without a first talent (900 s) it leaves the row open.
        result.judged = simulated >= to;
    }
    return result;
}

}  // namespace

std::string FormatDuration(double seconds) {
    // Fractions are dropped, so 59.9 reads "59 s". 183845 splits into 2 days, 3 hours, 4 minutes
    // and 5 seconds and reads "2 d 03:04:05".
    const auto total = static_cast<long long>(std::floor(seconds));
    if (total < 60) return fmt::format("{} s", total);
    const long long days = total / 86400;
    const long long hours = total % 86400 / 3600;
    const long long minutes = total % 3600 / 60;
    const long long rest = total % 60;
    if (days > 0) return fmt::format("{} d {:02}:{:02}:{:02}", days, hours, minutes, rest);
    if (hours > 0) return fmt::format("{}:{:02}:{:02}", hours, minutes, rest);
    return fmt::format("{}:{:02}", minutes, rest);
}

std::vector<MilestoneResult> JudgeMilestones(const MilestoneLog& log) {
    const double simulated = log.simulatedSeconds;
    std::vector<MilestoneResult> rows;
    rows.push_back(Window("Mothership built", "within 30 s", log.mothershipBuilt, 0, 30, simulated));
    rows.push_back(Window("second ship", "within 4 min", log.secondShip, 0, 4 * Minute, simulated));
    rows.push_back(Window("first talent", "within 15 min", log.firstTalent, 0, 15 * Minute, simulated));
    rows.push_back(Window("first hero", "within 15 min", log.firstHero, 0, 15 * Minute, simulated));
    rows.push_back(Window("all five pages open", "within the first hour", log.allPagesOpen, 0, Hour, simulated));
    {
        // A wait over 3 minutes cannot be undone by playing on, so it is judged even in a short
        // run. A good result has to hold for the full hour first.
        MilestoneResult wait{.milestone = "longest wait in the first hour with nothing to buy or claim",
                             .wanted = "at most 3 min",
                             .measured = FormatDuration(log.longestFirstHourWait),
                             .met = log.longestFirstHourWait <= LongestWait,
                             .judged = simulated >= Hour || log.longestFirstHourWait > LongestWait};
        rows.push_back(std::move(wait));
    }
    rows.push_back(Window("first prestige", "between 40 min and the end of day 1", log.firstPrestige, 40 * Minute, Day,
                          simulated));
    // Day 3 begins once two full days have passed, hence 2 * Day as the lower bound; the next row
    // starts at 13 * Day for the same reason.
    rows.push_back(Window("tenth ship", "day 3 to day 7", log.tenthShip, 2 * Day, 7 * Day, simulated));
    rows.push_back(Window("last level", "day 14 to day 30", log.lastLevel, 13 * Day, 30 * Day, simulated));
    {
        MilestoneResult idle{.milestone = "visits with nothing to buy, up to day 14", .wanted = "none"};
        idle.met = log.idleVisits.empty();
        idle.judged = simulated >= IdleVisitHorizon || !idle.met;
        if (idle.met) {
            idle.measured = "none";
        } else {
            // The list is not empty here because `met` is false. Element 0 is the first visit only
            // if the log is filled in time order.
            idle.measured =
                fmt::format("{}, the first at {}", log.idleVisits.size(), FormatDuration(log.idleVisits[0]));
        }
        rows.push_back(std::move(idle));
    }
    {
        MilestoneResult shares{.milestone = "each attacking ship's share of the damage",
                               .wanted = "15% or more at some time"};
        // With no entries the loop below adds nothing, so an empty `low` together with an unmet
        // goal means that no ship dealt damage.
        shares.met = !log.highestDamageShare.empty();
        std::string low;
        for (const auto& [ship, share] : log.highestDamageShare) {
            if (share >= LowestDamageShare) continue;
            shares.met = false;
            low += fmt::format("{}{} {:.1f}%", low.empty() ? "" : ", ", ship, share * 100);
        }
        shares.measured = shares.met ? "all reached it" : low.empty() ? "no ship dealt damage" : "below: " + low;
        // A late ship may still come into its own before the end of the month.
        shares.judged = shares.met || simulated >= 30 * Day;
        rows.push_back(std::move(shares));
    }
    return rows;
}

}  // namespace px::pacing
