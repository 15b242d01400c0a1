#include "common/bootstrap/bootstrap_cloud_services_check.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/lifecycle_recorder.h"

namespace px::bootstrap {
namespace {

TEST(BootstrapCloudServicesCheck, AMissingDependencyIsLoggedOnceAndStartUpGoesOn) {
    px::testing::EngineFixture fixture;
    BootstrapCloudServicesCheck step(
        std::make_shared<cloud::LocalCloudDependencies>(cloud::DependencyStatus::UnavailableUpdateRequired));
    EXPECT_TRUE(step.NeverTimeout());
    tasks::Task<> run = step.Run(dependency_injection::BootstrappingContainer::Create(), {});
    fixture.Step();
    EXPECT_EQ(run.Status(), tasks::TaskStatus::Succeeded);
    // Comparing the whole list, not just searching it, is what proves that the error was logged
    // exactly once.
    EXPECT_EQ(fixture.logger->errors,
              std::vector<std::string>{"Could not resolve all cloud service dependencies: UnavailableUpdateRequired"});
}

}  // namespace
}  // namespace px::bootstrap
