#pragma once

#include <cstdint>
#include <string_view>

#include "core/tasks/task.h"

namespace px::cloud {

enum class DependencyStatus : uint8_t {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther
};

std::string_view ToString(DependencyStatus status);

// What the cloud services need of the device: checked, and fixed where the device allows, before they start.
class ICloudDependencies {
public:
    virtual ~ICloudDependencies() = default;
    virtual tasks::Task<DependencyStatus> CheckAndFixDependenciesAsync() = 0;
};

// The local stand-in: every dependency is there, or the status it was told to report.
class LocalCloudDependencies final : public ICloudDependencies {
public:
    explicit LocalCloudDependencies(DependencyStatus status = DependencyStatus::Available) : status_(status) {}
    tasks::Task<DependencyStatus> CheckAndFixDependenciesAsync() override;

private:
    DependencyStatus status_;
};

}  // namespace px::cloud
