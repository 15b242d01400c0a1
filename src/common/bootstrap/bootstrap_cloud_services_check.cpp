/*
 * Awaits the cloud dependency check and turns a bad status into a log line, not an exception, so
 * the step still completes.
 */
#include "common/bootstrap/bootstrap_cloud_services_check.h"

#include "core/log/log.h"

namespace px::bootstrap {

tasks::Task<> BootstrapCloudServicesCheck::RunInternal(tasks::CancellationToken) {
    const cloud::DependencyStatus status = co_await dependencies_->CheckAndFixDependenciesAsync();
    if (status != cloud::DependencyStatus::Available) {
        log::Error("Could not resolve all cloud service dependencies: {}", cloud::ToString(status));
    }
}

}  // namespace px::bootstrap
