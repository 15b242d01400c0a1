/*
 * Names each games sign-in status as text, with "Unknown" for a value outside the enumerators.
 */
#include "sdk/cloud/games_platform.h"

namespace px::cloud {

std::string_view ToString(GamesSignInStatus status) {
    switch (status) {
        case GamesSignInStatus::Success: return "Success";
        case GamesSignInStatus::InternalError: return "InternalError";
        case GamesSignInStatus::Canceled: return "Canceled";
    }
    return "Unknown";
}

}  // namespace px::cloud
