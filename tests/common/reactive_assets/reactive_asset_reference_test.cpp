/*
 * Checks a reference that serves either a value of its own or that of a bound asset. Bound, it
 * follows the asset and refuses writes; turning injection on drops the binding and makes it offer
 * one request, through which a container's value is set. Subscribers hear the current value first
 * and then the changes of the side they subscribed to.
 */
#include "common/reactive_assets/reactive_asset_reference.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/dependency_injection/bootstrapping_container.h"
#include "common/reactive_assets/typed_reactive_assets.h"
#include "core/runtime.h"
#include "core/rx/subject.h"
#include "engine/scene/lifecycle_recorder.h"

namespace px::reactive_assets {
namespace {

using dependency_injection::BootstrappingContainer;
using dependency_injection::TypeConversionError;
using dependency_injection::TypeId;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class IWeapon {
public:
    virtual ~IWeapon() = default;
};
class Laser final : public IWeapon {};

class ReferenceTest : public ::testing::Test {
protected:
    // Declared before the runtime scope that points to it, so it outlives the scope.
    px::testing::CapturingLogger logger;
    RuntimeScope runtime{{.logger = &logger}};
};

TEST_F(ReferenceTest, LocalValueStartsAtTheDefaultAndNotifiesOnlyChanges) {
    ReactiveAssetReference<int> count;
    EXPECT_TRUE(count.HasValue());
    std::vector<int> seen;
    const rx::Subscription watch = count.Subscribe([&](int value) { seen.push_back(value); });
    count.Set(2);
    count.Set(2);
    // The 0 is the default, heard on subscribing; the second Set(2) changes nothing and is not
    // announced.
    EXPECT_THAT(seen, ElementsAre(0, 2));

    ReactiveAssetReference<std::shared_ptr<IWeapon>> weapon;
    EXPECT_EQ(weapon.Value(), nullptr);
    ReactiveAssetReference<float> fill({.defaultValue = 0.5f});
    EXPECT_EQ(fill.Value(), 0.5f);
}

// Conversion goes from derived to base only. Whatever a Laser asset holds can be read as an
// IWeapon, but an IWeapon need not be a Laser.
static_assert(
    std::is_constructible_v<AssetOf<std::shared_ptr<IWeapon>>, std::shared_ptr<ReactiveAsset<std::shared_ptr<Laser>>>>);
static_assert(
    !std::is_constructible_v<AssetOf<std::shared_ptr<Laser>>, std::shared_ptr<ReactiveAsset<std::shared_ptr<IWeapon>>>>,
    "an interface does not serve its implementation");
static_assert(!std::is_constructible_v<AssetOf<float>, std::shared_ptr<IntReactiveAsset>>, "no numeric conversion");

TEST_F(ReferenceTest, BoundToAnAssetItServesTheAssetAndRefusesWrites) {
    auto asset = std::make_shared<ReactiveAsset<std::shared_ptr<Laser>>>(
        ReactiveAsset<std::shared_ptr<Laser>>::Settings{.id = "main"});
    auto laser = std::make_shared<Laser>();
    asset->SetValue(laser);
    ReactiveAssetReference<std::shared_ptr<IWeapon>> weapon({.asset = asset});
    EXPECT_EQ(weapon.Value(), laser) << "an asset of a derived class serves a reference to its interface";
    std::vector<std::shared_ptr<IWeapon>> seen;
    const rx::Subscription watch =
        weapon.Subscribe([&](const std::shared_ptr<IWeapon>& value) { seen.push_back(value); });

    // The refused write throws nothing: the asset keeps its value, and one error naming the
    // asset's id is logged.
    weapon.Set(nullptr);
    EXPECT_EQ(asset->Value(), laser);
    // An assertion that ends the test on failure, because the lines below index the first error.
    ASSERT_EQ(logger.errors.size(), 1u);
    EXPECT_THAT(logger.errors[0], HasSubstr("Cannot set value of ReactiveAssetReference that is bound to asset"));
    EXPECT_THAT(logger.errors[0], HasSubstr("\"main\""));

    // Passing a key with injection switched off leaves the binding in place; only switching it on
    // removes it.
    weapon.SetDependencyInjectionParameters(false, "key");
    EXPECT_TRUE(weapon.IsBoundToAsset());
    weapon.SetDependencyInjectionParameters(true, "key");
    EXPECT_FALSE(weapon.IsBoundToAsset());
    EXPECT_EQ(weapon.Value(), nullptr) << "the local value is served from now on";
    asset->SetValue(std::make_shared<Laser>());
    // The first value was heard on subscribing and the second came from the asset after the
    // reference had left it, so an old subscription is not moved to the local value.
    EXPECT_EQ(seen.size(), 2u) << "a subscription keeps the side it was made on";
}

TEST_F(ReferenceTest, ForwardsAStreamUntilTheForwardingIsDisposed) {
    rx::Subject<int> source;
    ReactiveAssetReference<int> count;
    rx::Subscription forwarding = count.Set(source);
    source.OnNext(3);
    EXPECT_EQ(count.Value(), 3);
    // Ends only the forwarding; the last value received, 3, stays.
    forwarding.Dispose();
    source.OnNext(4);
    EXPECT_EQ(count.Value(), 3);

    auto outlived = std::make_unique<ReactiveAssetReference<int>>();
    // Kept alive past the reference on purpose, so that the event below comes while the forwarding
    // has not been disposed.
    const rx::Subscription dangling = outlived->Set(source);
    outlived.reset();
    source.OnNext(5);  // must not reach the freed reference
}

TEST_F(ReferenceTest, YieldsOneRequestWhileInjectionIsOn) {
    ReactiveAssetReference<std::shared_ptr<IWeapon>> weapon;
    EXPECT_TRUE(weapon.GetInjectables().empty());

    weapon.SetDependencyInjectionParameters(true, "");
    auto requests = weapon.GetInjectables();
    ASSERT_EQ(requests.size(), 1u);
    // The request names the interface itself and not the shared pointer that the reference stores,
    // to match the type under which the container binds it.
    EXPECT_EQ(requests[0]->Type(), TypeId::Of<IWeapon>());
    EXPECT_EQ(requests[0]->Key(), dependency_injection::BindingKey(""));

    auto container = BootstrappingContainer::Create();
    auto laser = container->Bind<IWeapon>(std::make_shared<Laser>());
    container->Bind<int>(7, "seven");
    requests[0]->Set(container->Get(requests[0]->Type(), requests[0]->Key()));
    EXPECT_EQ(weapon.Value(), laser);
    // The type is checked when the value is set, so an int offered to a weapon request is an error
    // and not a silent null.
    EXPECT_THROW(requests[0]->Set(container->Get(TypeId::Of<int>(), "seven")), TypeConversionError);

    ReactiveAssetReference<Vec2> point({.enableDependencyInjection = true, .injectionKey = "anchor"});
    // The container holds a Vec2 behind a shared pointer while the reference holds a plain one, so
    // Set has to take the value out of the pointer.
    container->Bind<Vec2>(std::make_shared<Vec2>(3, 4), "anchor");
    container->Bind<Vec2>(std::shared_ptr<Vec2>(), "nowhere");
    auto pointRequests = point.GetInjectables();
    pointRequests[0]->Set(container->Get(TypeId::Of<Vec2>(), "anchor"));
    EXPECT_EQ(point.Value(), Vec2(3, 4));
    // A null pointer has no Vec2 to take out. For a reference to a shared pointer null is an
    // ordinary value, but here it is refused with an exception.
    EXPECT_THROW(pointRequests[0]->Set(container->Get(TypeId::Of<Vec2>(), "nowhere")), std::invalid_argument)
        << "an empty value cannot stand for a plain value";
}

}  // namespace
}  // namespace px::reactive_assets
