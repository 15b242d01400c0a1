#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/tasks/task.h"

namespace px::cloud {

enum class ReviewErrorCode : uint8_t { ApiNotAvailable, PlayStoreNotFound, NetworkError, InternalError };

std::string_view ToString(ReviewErrorCode code);

class ReviewError final : public std::runtime_error {
public:
    explicit ReviewError(ReviewErrorCode code) : std::runtime_error(std::string(ToString(code))), code_(code) {}
    ReviewErrorCode Code() const noexcept { return code_; }

private:
    ReviewErrorCode code_;
};

// What a review request hands to the launch.
struct ReviewInfo {
    int64_t requestId = 0;
};

// The platform's in-app rating dialog: a request, then a launch of the flow it allows. Both fail with a ReviewError.
class IReviewFlow {
public:
    virtual ~IReviewFlow() = default;
    virtual tasks::Task<ReviewInfo> RequestReviewFlow() = 0;
    virtual tasks::Task<> LaunchReviewFlow(ReviewInfo info) = 0;
};

// The local stand-in: answers on the next frame, or fails where it was told to.
class LocalReviewFlow final : public IReviewFlow {
public:
    struct Settings {
        bool failRequest = false;
        bool failLaunch = false;
    };
    LocalReviewFlow() : LocalReviewFlow(Settings{}) {}
    explicit LocalReviewFlow(Settings settings) : settings_(settings) {}

    tasks::Task<ReviewInfo> RequestReviewFlow() override;
    tasks::Task<> LaunchReviewFlow(ReviewInfo info) override;

    int Launches() const { return launches_; }
    Settings& Configure() { return settings_; }

private:
    Settings settings_;
    int64_t requests_ = 0;
    int launches_ = 0;
};

}  // namespace px::cloud
