/*
 * Checks that a tick provider installed with StatTimeMultiplier takes its time multiplier from the
 * float pipeline bound under the same name, and goes on following it as modifiers come and go.
 */
#include "common/bootstrap/stat_time_multiplier.h"

#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "common/processing_pipelines/processing_pipeline_stat.h"
#include "common/ticks/tick_provider.h"

namespace px::bootstrap {
namespace {

using processing_pipelines::IReadOnlyProcessingPipeline;
using processing_pipelines::ModifierHandle;
using processing_pipelines::ProcessingPipelineStatFloat;

TEST(StatTimeMultiplier, TheTickProviderFollowsTheGameSpeedStatAndNeedsIt) {
    auto container = dependency_injection::BootstrappingContainer::Create();
    auto speed = std::make_shared<ProcessingPipelineStatFloat>();
    ModifierHandle doubled = speed->Multiply(2.0f);
    container->Bind<IReadOnlyProcessingPipeline<float>>(speed, "GameSpeed");
    container->InstallTickProvider(StatTimeMultiplier("GameSpeed"));

    const rx::ReadOnlyProperty<float>& multiplier = container->Get<ticks::ITickProvider>()->TimeMultiplier();
    EXPECT_EQ(multiplier.Value(), 2.0f);
    // The sum is taken before the product: (1 + 0.5) * 2 = 3, where the other order would give
    // 2.5. Once the doubling is disposed, 1 + 0.5 = 1.5 remains.
    ModifierHandle faster = speed->Add(0.5f);
    EXPECT_EQ(multiplier.Value(), 3.0f);
    doubled.Dispose();
    EXPECT_EQ(multiplier.Value(), 1.5f);

    auto withoutStat = dependency_injection::BootstrappingContainer::Create();
    // A stat that is not bound is noticed on installing, not on the first read of the multiplier.
    EXPECT_THROW(withoutStat->InstallTickProvider(StatTimeMultiplier("GameSpeed")), std::out_of_range);
}

}  // namespace
}  // namespace px::bootstrap
