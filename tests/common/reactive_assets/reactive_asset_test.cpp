/*
 * Checks the contract of a reactive asset: it holds one value, hands that value to a subscriber at
 * once, and afterwards reports only values that differ from the last one. A reset puts back the
 * stored default, if the asset uses it, and ends the streams handed out before it. The same asset
 * can be read through an untyped base, written by an authoring pass into its stored default, and
 * filled by a container that observes it. The cases drive these routes one after another, and
 * several rely on the order of reset, subscribe and set.
 */
#include "common/reactive_assets/reactive_asset.h"

#include <cmath>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include <gtest/gtest.h>

#include "common/dependency_injection/bootstrapping_container.h"
#include "common/reactive_assets/typed_reactive_assets.h"

namespace px::reactive_assets {
namespace {

// The defaulted equality is what lets the tests compare whole records after a reset.
struct ShipConfig {
    std::string name;
    float baseDamage = 0;
    bool operator==(const ShipConfig&) const = default;
};

class IWeapon {
public:
    virtual ~IWeapon() = default;
};
class Laser final : public IWeapon {};

enum class Rarity : int32_t { Common, Rare };

TEST(ReactiveAsset, ResetLeavesTheStoredDefaultOnlyWhenTheAssetUsesIt) {
    // Without useDefaultValue the 7 is kept aside, so the asset starts from the type's own 0.
    const IntReactiveAsset plain({.id = "gold", .defaultValue = 7});
    EXPECT_EQ(plain.Value(), 0);
    EXPECT_FALSE(plain.HasDefaultValue()) << "a default that is set but not used does not count";
    const IntReactiveAsset zero({.defaultValue = 0, .useDefaultValue = true});
    EXPECT_TRUE(zero.HasDefaultValue()) << "even when the default is the type's own";
    ReactiveAsset<ShipConfig> config({.defaultValue = {"Corvette", 4}, .useDefaultValue = true});
    EXPECT_EQ(config.Value(), (ShipConfig{"Corvette", 4}));
    // The value has to move away from the default first, otherwise the reset below would prove
    // nothing.
    config.SetValue({"Changed", 1});
    config.ResetValue();
    EXPECT_EQ(config.Value(), (ShipConfig{"Corvette", 4}));

    EXPECT_EQ(ColorReactiveAsset().Value(), (Color{0, 0, 0, 0}));
    EXPECT_EQ(Vector2ReactiveAsset().Value(), Vec2(0, 0));
    EXPECT_EQ(ReactiveAsset<std::shared_ptr<IWeapon>>().Value(), nullptr);
    EXPECT_TRUE(plain.HasValue());
}

TEST(ReactiveAsset, NotifiesChangesOnlyInSubscriptionOrder) {
    FloatReactiveAsset asset;
    std::vector<std::string> calls;
    // Subscribing delivers the current value at once, so "a0" is recorded before the second
    // subscriber exists and "b0" follows it.
    const rx::Subscription first = asset.Subscribe([&](float value) { calls.push_back(fmt::format("a{}", value)); });
    const rx::Subscription second = asset.Subscribe([&](float value) { calls.push_back(fmt::format("b{}", value)); });
    asset.SetValue(2);
    asset.SetValue(2);
    // Going from 2 to -0 is a change, but from -0 to 0 is not, because the two zeros count as
    // equal. NaN counts as equal to itself here, unlike with the == operator, so the second NaN is
    // silent too.
    asset.SetValue(-0.0f);
    asset.SetValue(0.0f);
    asset.SetValue(NAN);
    asset.SetValue(NAN);
    EXPECT_EQ(calls, (std::vector<std::string>{"a0", "b0", "a2", "b2", "a-0", "b-0", "anan", "bnan"}));

    std::vector<float> late;
    const rx::Subscription third = asset.Subscribe([&](float value) { late.push_back(value); });
    EXPECT_EQ(late.size(), 1u) << "a later subscriber still receives the unchanged value at once";

    auto laser = std::make_shared<Laser>();
    ReactiveAsset<std::shared_ptr<IWeapon>> weapon;
    int weaponCalls = 0;
    // The counter reaches 3 through the null delivered on subscribing, the first laser, and the
    // new object at the end; setting the same laser again adds nothing.
    const rx::Subscription watch = weapon.Subscribe([&] { ++weaponCalls; });
    weapon.SetValue(laser);
    weapon.SetValue(laser);
    weapon.SetValue(std::make_shared<Laser>());
    EXPECT_EQ(weaponCalls, 3) << "objects compare by identity";

    ObjectHashSetReactiveAsset targets;
    int targetCalls = 0;
    const rx::Subscription watchTargets = targets.Subscribe([&] { ++targetCalls; });
    auto set = std::make_shared<std::unordered_set<std::shared_ptr<void>>>();
    targets.SetValue(set);
    // The set grows in place while its pointer stays the same, so setting it again is no change.
    // The two calls are the initial null and the first set.
    set->insert(laser);
    targets.SetValue(set);
    EXPECT_EQ(targetCalls, 2) << "a set compares by identity, not by what it holds";
}

TEST(ReactiveAsset, SubscriptionsMadeBeforeAResetHearNothingMore) {
    IntReactiveAsset asset({.defaultValue = 5, .useDefaultValue = true});
    std::vector<int> before;
    bool completed = false;
    // The third handler runs on completion, which shows that a reset closes the stream instead of
    // leaving the subscriber waiting silently.
    const rx::Subscription old =
        asset.Subscribe([&](int value) { before.push_back(value); }, {}, [&] { completed = true; });
    asset.SetValue(6);
    asset.ResetValue();
    asset.SetValue(8);
    EXPECT_EQ(before, (std::vector<int>{5, 6}));
    EXPECT_TRUE(completed);

    std::vector<int> after;
    // The new subscription joins the stream that began with the reset, and it starts from 8, the
    // value current at that moment, not from the default 5.
    const rx::Subscription fresh = asset.Subscribe([&](int value) { after.push_back(value); });
    asset.SetValue(9);
    EXPECT_EQ(after, (std::vector<int>{8, 9}));
}

TEST(ReactiveAsset, UntypedSideReadsAndWatchesOnlyAsTheDeclaredType) {
    auto laser = std::make_shared<Laser>();
    ReactiveAsset<std::shared_ptr<IWeapon>> weapon({.id = "main"});
    weapon.SetValue(laser);
    const ReadOnlyReactiveAsset<>& untyped = weapon;
    EXPECT_EQ(untyped.GetValueType(), dependency_injection::TypeId::Of<std::shared_ptr<IWeapon>>())
        << "the declared type, not the value's";
    EXPECT_EQ(untyped.GetValue<std::shared_ptr<IWeapon>>(), laser);
    EXPECT_EQ(std::any_cast<std::shared_ptr<IWeapon>>(untyped.GetValue()), laser);
    // The object really is a Laser, yet the request fails: the asked type must match the declared
    // one, and pointers are not cast down.
    EXPECT_THROW(untyped.GetValue<std::shared_ptr<Laser>>(), dependency_injection::TypeConversionError);

    IntReactiveAsset gold({.id = "gold"});
    gold.SetValue(3);
    const ReadOnlyReactiveAsset<>& number = gold;
    EXPECT_THROW(number.GetValue<float>(), dependency_injection::TypeConversionError) << "no numeric conversion";
    // Asking for std::any is accepted for an int asset and gives the value boxed as its declared
    // int32_t.
    EXPECT_EQ(std::any_cast<int32_t>(number.GetValue<std::any>()), 3);
    std::vector<int> seen;
    const rx::Subscription watch = number.Subscribe(rx::MakeObserver<int>([&](int value) { seen.push_back(value); }));
    gold.SetValue(4);
    EXPECT_EQ(seen, (std::vector<int>{3, 4}));
    // An enum is refused even though its underlying type is int32_t, the asset's own type.
    EXPECT_THROW((void)number.Subscribe(rx::MakeObserver<Rarity>([](Rarity) {})),
                 dependency_injection::TypeConversionError);
}

TEST(ReactiveAsset, DefaultSettersWriteOnlyDuringTheAuthoringPass) {
    struct Level {
        int shards = 0;
        bool operator==(const Level&) const = default;
    };
    struct Prestige {
        std::vector<Level> levels;
        int cost = 0;
        bool operator==(const Prestige&) const = default;
    };
    ReactiveAsset<Prestige> asset({.useDefaultValue = true});
    AuthoringPass pass;
    Level row;
    // This overload writes into the local row, not into the asset. The row must be filled before
    // the next call copies it into the list of levels.
    asset.SetDefaultPropertyValue(pass, row, &Level::shards, 3);
    asset.SetDefaultPropertyValue(pass, &Prestige::levels, std::vector<Level>{row});
    asset.SetDefaultPropertyValue(pass, &Prestige::cost, 10);
    pass.End();
    // The setters write to the stored default, so a reset is needed before the live value shows
    // the import.
    asset.ResetValue();
    const Prestige imported{{Level{3}}, 10};
    EXPECT_EQ(asset.Value(), imported);

    // Blanking the live value lets the later checks tell a refused write from one that slipped
    // through to the live value or to the stored default.
    asset.SetValue({});
    try {
        asset.SetDefaultPropertyValue(pass, &Prestige::cost, 99);
        FAIL() << "a write after the pass must throw";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "ReflectionSet is only available in editor mode");
    }
    // The row overload is bound to the pass as well, so the row keeps its 3.
    EXPECT_THROW(asset.SetDefaultPropertyValue(pass, row, &Level::shards, 4), std::logic_error);
    EXPECT_EQ(row.shards, 3);
    EXPECT_EQ(asset.Value(), Prestige{}) << "the live value is untouched";
    asset.ResetValue();
    EXPECT_EQ(asset.Value(), imported) << "the stored record survives the refused import";
}

TEST(ReactiveAsset, EveryContainerStartsItsAssetsAfreshAndFillsThemAsItBinds) {
    auto config = std::make_shared<ReactiveAsset<ShipConfig>>(
        ReactiveAsset<ShipConfig>::Settings{.id = "ship", .defaultValue = {"Corvette", 4}, .useDefaultValue = true});
    auto weapon = std::make_shared<ReactiveAsset<std::shared_ptr<IWeapon>>>();
    auto gold = std::make_shared<IntReactiveAsset>(IntReactiveAsset::Settings{.id = "gold"});
    // Both containers below get the same asset objects, so what the first one bound would still be
    // visible in the second if creation did not reset them.
    const std::vector<std::shared_ptr<dependency_injection::IBindingObserver>> assets{config, weapon, gold};

    auto first = dependency_injection::BootstrappingContainer::Create(assets);
    EXPECT_EQ(*first->Get<ShipConfig>("ship"), (ShipConfig{"Corvette", 4})) << "the stored record is bound";
    auto laser = first->Bind<IWeapon>(std::make_shared<Laser>());
    // The binding reaches the asset whose id is "gold"; the weapon above was bound without an id,
    // to the asset that has none.
    first->Bind<int32_t>(12, "gold");
    EXPECT_EQ(weapon->Value(), laser);
    EXPECT_EQ(gold->Value(), 12);

    std::vector<int> seen;
    // Subscribing records 12 at once. Creating the second container resets the asset and ends this
    // stream, so the 13 bound later is never recorded.
    const rx::Subscription between = gold->Subscribe([&](int value) { seen.push_back(value); });
    auto second = dependency_injection::BootstrappingContainer::Create(assets);
    EXPECT_EQ(weapon->Value(), nullptr) << "a service slot is empty again until its service is bound";
    second->Bind<int32_t>(13, "gold");
    EXPECT_EQ(gold->Value(), 13);
    EXPECT_EQ(seen, std::vector<int>{12}) << "a subscriber from before the reset hears nothing after it";
}

}  // namespace
}  // namespace px::reactive_assets
