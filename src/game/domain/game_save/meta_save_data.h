#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "common/saving/record_codec.h"
#include "core/time/date_time.h"

namespace px::game_save {

// The player's history as a whole. Every timestamp is UTC. The game save controller stamps the first and last
// save times and versions and the play time on every write.
struct MetaSaveData {
    // Carried unchanged from the file.
    std::optional<std::string> firebaseUserId;
    // The id handed to the outside services; made once, when missing, and kept for the life of the save.
    std::optional<std::string> sdkUserId;
    // Carried unchanged from the file.
    std::optional<std::string> appleUserId;
    DateTimeOffset firstSessionTimestamp;
    DateTimeOffset lastSessionTimestamp;
    std::optional<std::string> firstSessionAppVersion;
    DateTimeOffset lastSaveTimestamp;
    std::optional<std::string> lastSaveAppVersion;
    int32_t sessionCount = 0;
    double totalPlaytimeSeconds = 0;
    int32_t totalAdsWatchedCount = 0;

    // A new record with a fresh user id.
    static MetaSaveData New();

    // Gives a missing or empty user id a new one.
    void AfterRead();

    static constexpr auto Members() {
        using Self = MetaSaveData;
        // The JSON cloud copies of earlier builds name member 0 "CloudUserId".
        return std::tuple{saving::Renamed("FirebaseUserId", "CloudUserId", &Self::firebaseUserId),
                          saving::Member("SDKUserId", &Self::sdkUserId),
                          saving::Member("AppleUserId", &Self::appleUserId),
                          saving::Member("FirstSessionTimestamp", &Self::firstSessionTimestamp),
                          saving::Member("LastSessionTimestamp", &Self::lastSessionTimestamp),
                          saving::Member("FirstSessionAppVersion", &Self::firstSessionAppVersion),
                          saving::Member("LastSaveTimestamp", &Self::lastSaveTimestamp),
                          saving::Member("LastSaveAppVersion", &Self::lastSaveAppVersion),
                          saving::Member("SessionCount", &Self::sessionCount),
                          saving::Member("TotalPlaytimeSeconds", &Self::totalPlaytimeSeconds),
                          saving::Member("TotalAdsWatchedCount", &Self::totalAdsWatchedCount)};
    }

    bool operator==(const MetaSaveData&) const = default;
};

// A random id in the 36-character text form: lower-case hexadecimal digits in groups of 8, 4, 4, 4 and 12.
std::string NewGuidText();

}  // namespace px::game_save
