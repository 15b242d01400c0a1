/*
 * Names each dependency status as text, and answers the local dependency check with the status
 * given at construction, without looking at or repairing anything.
 */
#include "sdk/cloud/cloud_dependencies.h"

namespace px::cloud {

std::string_view ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators, such as one cast from a number.
    return "Unknown";
}

tasks::Task<DependencyStatus> LocalCloudDependencies::CheckAndFixDependenciesAsync() {
    co_return status_;
}

}  // namespace px::cloud
