#pragma once

#include <memory>

#include "common/bootstrap/bootstrapper.h"
#include "sdk/cloud/cloud_dependencies.h"

namespace px::bootstrap {

// The start-up step that waits, as long as it takes, for the device to check and fix what the cloud services need.
// A dependency that stays unavailable is logged as an error and start-up goes on; only a check that throws fails
// the step.
class BootstrapCloudServicesCheck final : public Bootstrapper {
public:
    explicit BootstrapCloudServicesCheck(std::shared_ptr<cloud::ICloudDependencies> dependencies)
        : dependencies_(std::move(dependencies)) {}

protected:
    bool CanNeverTimeout() const override { return true; }
    tasks::Task<> RunInternal(tasks::CancellationToken cancellationToken) override;

private:
    std::shared_ptr<cloud::ICloudDependencies> dependencies_;
};

}  // namespace px::bootstrap
