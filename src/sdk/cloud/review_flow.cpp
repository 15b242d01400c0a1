/*
 * Answers review requests and launches one frame later, with failures switched on through the
 * settings.
 */
#include "sdk/cloud/review_flow.h"

#include "core/tasks/scheduler.h"

namespace px::cloud {

std::string_view ToString(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::ApiNotAvailable: return "ApiNotAvailable";
        case ReviewErrorCode::PlayStoreNotFound: return "PlayStoreNotFound";
        case ReviewErrorCode::NetworkError: return "NetworkError";
        case ReviewErrorCode::InternalError: return "InternalError";
    }
    // Reached only by a value outside the enum.
    return "Unknown";
}

tasks::Task<ReviewInfo> LocalReviewFlow::RequestReviewFlow() {
    co_await tasks::NextFrame();
    // Read after the wait, so a setting changed before the next frame still counts.
    if (settings_.failRequest) throw ReviewError(ReviewErrorCode::NetworkError);
    co_return ReviewInfo{.requestId = ++requests_};
}

tasks::Task<> LocalReviewFlow::LaunchReviewFlow(ReviewInfo info) {
    co_await tasks::NextFrame();
    // Ids start at 1, so 0 marks a ReviewInfo that no request filled.
    if (settings_.failLaunch || info.requestId == 0) throw ReviewError(ReviewErrorCode::InternalError);
    ++launches_;
}

}  // namespace px::cloud
