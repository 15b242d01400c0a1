/*
 * Follows one tickable component through its time in a composite: added along with its node's
 * adder, taken out and put back as the adder is disabled and enabled, and dropped once destroyed.
 * The composite reaches the adder through an asset that also observes the container's bindings.
 */
#include "common/ticks/add_components_to_composite_tickable.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "common/dependency_injection/bootstrapping_container.h"
#include "common/dependency_injection/fake_asset.h"
#include "engine/scene/lifecycle_recorder.h"
#include "engine/scene/scene.h"

namespace px::ticks {
namespace {

class Spinner final : public scene::Component, public ITickable {
public:
    void Tick(float) override { ++ticks; }
    int ticks = 0;
};

class AddComponentsTest : public ::testing::Test, public px::testing::EngineFixture {
protected:
    std::shared_ptr<dependency_injection::testing::FakeAsset<CompositeTickable>> asset =
        std::make_shared<dependency_injection::testing::FakeAsset<CompositeTickable>>("");
    std::shared_ptr<dependency_injection::BootstrappingContainer> container =
        dependency_injection::BootstrappingContainer::Create(
            std::vector<std::shared_ptr<dependency_injection::IBindingObserver>>{asset});
};

TEST_F(AddComponentsTest, KeepsTheNodesTickablesInTheCompositeWhileEnabled) {
    scene::Node& node = Kept().CreateRoot("ship");
    Spinner& spinner = node.Add<Spinner>();
    node.Add<px::testing::OtherComponent>();
    // TickablesOf looks at the node during this call, so the spinner has to be on it already.
    // OtherComponent is no tickable and does not add to the count.
    auto& adder = node.Add<AddComponentsToCompositeTickable>(
        {.components = AddComponentsToCompositeTickable::TickablesOf(node), .tickables = asset});
    // The composite is fetched after the adder exists, and both must end up with the same instance
    // through the asset.
    const auto composite = container->Get<CompositeTickable>();
    ASSERT_EQ(asset->value, composite);

    composite->Tick(0);
    EXPECT_EQ(spinner.ticks, 1);
    adder.SetEnabled(false);
    EXPECT_EQ(composite->Count(), 0u);
    adder.SetEnabled(true);
    EXPECT_EQ(composite->Count(), 1u);

    spinner.Destroy();
    // The count is read after the engine step and one more tick have followed Destroy.
    Step();
    composite->Tick(0);
    EXPECT_EQ(composite->Count(), 0u) << "a destroyed component leaves the composite";
}

}  // namespace
}  // namespace px::ticks
