#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "common/saving/record_codec.h"

namespace px::onboarding {

// One flow's progress. The root record keys flows by id; `id` is an informational copy, never read back.
struct OnboardingFlowSaveData {
    std::optional<std::string> id;
    bool isCompleted = false;
    // The next top-level step.
    int32_t currentStepIndex = 0;

    static constexpr auto Members() {
        return std::tuple{saving::Member("Id", &OnboardingFlowSaveData::id),
                          saving::Member("IsCompleted", &OnboardingFlowSaveData::isCompleted),
                          saving::Member("CurrentStepIndex", &OnboardingFlowSaveData::currentStepIndex)};
    }

    bool operator==(const OnboardingFlowSaveData&) const = default;
};

// Flow id to its progress.
using OnboardingSaveData = std::map<std::string, OnboardingFlowSaveData>;

}  // namespace px::onboarding
