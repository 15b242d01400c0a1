/*
 * Checks the container that start-up binds its services into: lookup by type and key, scans for an
 * interface, initialization and disposal, parents, observables, registered assets, ticks and
 * factories. The helper services write each call they receive into a shared journal, so a test can
 * compare the whole order of calls, and an error logger catches what the container reports without
 * throwing. Binding comes first in these tests, then InitializeBoundObjects, then
 * DisposeBoundObjects.
 */
#include "common/dependency_injection/bootstrapping_container.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/dependency_injection/container_factory.h"
#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/ticks/composite_tickable.h"
#include "common/ticks/tick_provider.h"
#include "common/ticks/tickable.h"
#include "core/log/log.h"
#include "core/runtime.h"
#include "fake_asset.h"

namespace px::dependency_injection {
namespace {

using initializables::IEarlyInitializable;
using initializables::IInitializable;
using initializables::ILateInitializable;
using ::testing::ElementsAre;
using testing::FakeAsset;
using ::testing::HasSubstr;

// Keeps errors only, so messages of other levels cannot disturb a test that counts them.
class ErrorRecorder final : public Logger {
public:
    void Write(LogLevel level, std::string_view message) override {
        if (level == LogLevel::Error) errors.emplace_back(message);
    }
    std::vector<std::string> errors;
};

// The helper services hold it by reference, so it must outlive them.
struct Journal {
    std::vector<std::string> lines;
};

class IWeapon {
public:
    virtual ~IWeapon() = default;
};
class IShield {
public:
    virtual ~IShield() = default;
};
// Two unrelated interfaces in one object, whose parts normally lie at different addresses. A
// container that handed out the wrong pointer would be caught by comparing with a static_cast.
struct Armoury final : IWeapon, IShield {};

// A service with every contract the container calls; throwOn names the call that fails.
class Service final : public IEarlyInitializable,
                      public IInitializable,
                      public ILateInitializable,
                      public IDisposable,
                      public ticks::ITickable {
public:
    Service(Journal& journal, std::string name, std::string throwOn = "")
        : journal_(journal), name_(std::move(name)), throwOn_(std::move(throwOn)) {}
    void EarlyInitialize() override { Record("early"); }
    void Initialize() override { Record("init"); }
    void LateInitialize() override { Record("late"); }
    void Dispose() override { Record("dispose"); }
    void Tick(float) override { Record("tick"); }

private:
    // Throws before it writes, so a call that fails leaves no line in the journal.
    void Record(const std::string& call) {
        if (call == throwOn_) throw std::runtime_error(name_ + " failed to " + call);
        journal_.lines.push_back(call + " " + name_);
    }
    Journal& journal_;
    std::string name_;
    std::string throwOn_;
};

// Takes just one of the three initialization calls, so a successful Initialize is all it needs
// before it counts as ready.
class Initialized final : public IInitializable, public IDisposable {
public:
    Initialized(Journal& journal, std::string name, bool throws = false)
        : journal_(journal), name_(std::move(name)), throws_(throws) {}
    void Initialize() override {
        if (throws_) throw std::runtime_error("no " + name_);
        journal_.lines.push_back("init " + name_);
    }
    void Dispose() override { journal_.lines.push_back("dispose " + name_); }

private:
    Journal& journal_;
    std::string name_;
    bool throws_;
};

// Has no initialization call at all, so the container may dispose it even when the initialization
// of others failed.
class PlainDisposable final : public IDisposable {
public:
    PlainDisposable(Journal& journal, std::string name, bool throws = false)
        : journal_(journal), name_(std::move(name)), throws_(throws) {}
    void Dispose() override {
        if (throws_) throw std::runtime_error("stuck");
        journal_.lines.push_back("dispose " + name_);
    }

private:
    Journal& journal_;
    std::string name_;
    bool throws_;
};

class ContainerTest : public ::testing::Test {
protected:
    ErrorRecorder log;
    // Declared after the logger it points to and before the container, so both are there while the
    // container is created and destroyed.
    RuntimeScope runtime{{.logger = &log}};
    Journal journal;
    std::shared_ptr<BootstrappingContainer> container = BootstrappingContainer::Create();
};

TEST_F(ContainerTest, RefusesATypeAndKeyBoundTwiceAndTellsTextKeysFromIntKeys) {
    auto first = std::make_shared<Service>(journal, "first");
    container->Bind<ticks::ITickable>(first);
    try {
        container->Bind<ticks::ITickable>(std::make_shared<Service>(journal, "second"));
        FAIL() << "bound twice";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Key  already bound to type px::ticks::ITickable");
    }
    // The refused bind changes nothing; the first service is still the one found.
    EXPECT_EQ(container->Get<ticks::ITickable>(), first);

    // The text 0 and the number 0 are two keys of the same type, so neither bind is refused and
    // each keeps its own value.
    container->Bind<int>(1, "0");
    container->Bind<int>(2, 0);
    EXPECT_EQ(container->Get<int>("0"), 1);
    EXPECT_EQ(container->Get<int>(0), 2);
    EXPECT_FALSE(container->HasValue<int>(1));
    try {
        (void)container->Get<int>(1);
        FAIL() << "found a value never bound";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "No value found for type int and key 1");
    }
}

TEST_F(ContainerTest, GetAllOfTypeFindsEveryInterfaceOfTheBoundObjectOncePerBinding) {
    auto armoury = std::make_shared<Armoury>();
    container->Bind<IWeapon>(armoury, "sword");
    // A null binding is legal. GetAll returns it as it is, while GetAllOfType leaves it out
    // because there is no object to examine.
    container->Bind<IShield>(std::shared_ptr<IShield>(), "empty");
    container->Bind<IShield>(armoury, "buckler");
    container->Bind<std::string>("not a shield");

    // The scan looks at the objects and not at the type they were bound as, so the sword counts as
    // a shield as well. With the buckler that makes two entries for one armoury.
    auto shields = container->GetAllOfType<IShield>().ToVector();
    ASSERT_EQ(shields.size(), 2u);
    EXPECT_EQ(shields[0].get(), static_cast<IShield*>(armoury.get()));
    EXPECT_EQ(shields[1], shields[0]);
    // GetAll goes by the bound type alone: the empty entry and the buckler are listed, the sword
    // is not.
    EXPECT_THAT(container->GetAll<IShield>().ToVector(), ElementsAre(nullptr, shields[0]));
}

// A class reached through a virtual base: where the base lies in a Wing depends on the whole object.
class IHull {
public:
    virtual ~IHull() = default;
};
struct Wing : virtual IHull {
    int span = 0;
};
struct Keel : virtual IHull {
    int depth = 0;
};
// Both halves share a single IHull, so the way from its Wing part to the hull can differ from that
// in a lone Wing.
struct Frigate final : Wing, Keel {};

// Reduces the shared pointers to plain addresses, so they can be compared with the result of a
// static_cast.
template <typename T>
std::vector<T*> Addresses(const std::vector<std::shared_ptr<T>>& objects) {
    std::vector<T*> addresses;
    for (const auto& object : objects) addresses.push_back(object.get());
    return addresses;
}

TEST_F(ContainerTest, ATypeThatIsNotAnInterfaceDoesNotHideAnotherThatIs) {
    // The first scans learn that a lone shield is no weapon; a later binding that is one is still found, and a
    // virtual base is found where each object has it.
    auto shield = std::make_shared<IShield>();
    container->Bind<IShield>(shield, "round");
    EXPECT_TRUE(container->GetAllOfType<IWeapon>().ToVector().empty());
    // Asked twice on purpose: the second scan runs with whatever the first one has learned about
    // the shield and must give the same answer.
    EXPECT_TRUE(container->GetAllOfType<IWeapon>().ToVector().empty());
    auto armoury = std::make_shared<Armoury>();
    container->Bind<Armoury>(armoury, "armoury");
    EXPECT_THAT(Addresses(container->GetAllOfType<IWeapon>().ToVector()),
                ElementsAre(static_cast<IWeapon*>(armoury.get())));

    auto lone = std::make_shared<Wing>();
    // Bound as a Wing like the lone one, though the object is a Frigate. An offset remembered for
    // the bound type would give a wrong hull address for one of the two.
    std::shared_ptr<Wing> ofFrigate = std::make_shared<Frigate>();
    container->Bind<Wing>(lone, "lone");
    container->Bind<Wing>(ofFrigate, "frigate");
    EXPECT_THAT(Addresses(container->GetAllOfType<IHull>().ToVector()),
                ElementsAre(static_cast<IHull*>(lone.get()), static_cast<IHull*>(ofFrigate.get())));
}

TEST_F(ContainerTest, InitializesInThreePassesEachInBindingOrderOncePerBinding) {
    auto a = std::make_shared<Service>(journal, "a");
    auto b = std::make_shared<Service>(journal, "b");
    auto c = std::make_shared<Service>(journal, "c");
    container->Bind<Service>(a, "a");
    container->Bind<ticks::ITickable>(b);
    container->Bind<Service>(c, "c");
    container->Bind<IInitializable>(a, "again");

    // The order goes by type first: the Service bindings a and c, then b as ITickable, then a
    // again as IInitializable. So c comes before b although it was bound later, and a, bound
    // twice, gets each call twice.
    container->InitializeBoundObjects();

    EXPECT_THAT(journal.lines, ElementsAre("early a", "early c", "early b", "early a", "init a", "init c", "init b",
                                           "init a", "late a", "late c", "late b", "late a"));
}

TEST_F(ContainerTest, AfterAFailedInitializationDisposesOnlyWhatReceivedEveryCallItImplements) {
    auto plain = std::make_shared<PlainDisposable>(journal, "plain");
    container->Bind<IDisposable>(plain, "plain");
    container->Bind<IDisposable>(std::make_shared<Initialized>(journal, "ready"), "ready");
    container->Bind<IDisposable>(std::make_shared<Initialized>(journal, "broken", true), "broken");
    container->Bind<IDisposable>(std::make_shared<Initialized>(journal, "waiting"), "waiting");
    container->Bind<IDisposable>(std::make_shared<PlainDisposable>(journal, "stuck", true), "stuck");
    // Its own Initialize would throw too, but the broken one comes first and ends the pass. It has
    // had only the early call, which is not enough to be disposed.
    container->Bind<IDisposable>(std::make_shared<Service>(journal, "early only", "init"), "partial");
    container->Bind<PlainDisposable>(plain, "again");

    EXPECT_THROW(container->InitializeBoundObjects(), std::runtime_error);
    // An exception from one Dispose is logged and the walk goes on: the plain object's second
    // binding comes after the stuck one and is still disposed.
    container->DisposeBoundObjects();

    EXPECT_THAT(journal.lines,
                ElementsAre("early early only", "init ready", "dispose plain", "dispose ready", "dispose plain"));
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_THAT(log.errors[0], HasSubstr("Error disposing"));
    EXPECT_THAT(log.errors[0], HasSubstr("PlainDisposable: stuck"));
}

TEST_F(ContainerTest, AChildFallsThroughToItsParentAndRefusesWhatTheParentHolds) {
    // A new container brings its own CompositeTickable, which collides with the parent's when the
    // parent is passed to Create. Linking the two afterwards with SetParentContainer is accepted,
    // and each keeps its own.
    EXPECT_THROW(
        {
            try {
                (void)BootstrappingContainer::Create({}, container);
            } catch (const std::invalid_argument& error) {
                EXPECT_STREQ(error.what(),
                             "Key  already bound in parent container for type px::ticks::CompositeTickable");
                // Thrown on so that the outer check sees the type, after the text has been
                // compared here.
                throw;
            }
        },
        std::invalid_argument);
    auto child = BootstrappingContainer::Create();
    child->SetParentContainer(container);
    EXPECT_NE(child->Get<ticks::CompositeTickable>(), container->Get<ticks::CompositeTickable>());

    const auto numbers = child->GetAll<int>();
    container->Bind<int>(1, "k");
    // A child cannot shadow a value of its parent; the same type and key is refused across both.
    EXPECT_THROW(child->Bind<int>(2, "k"), std::invalid_argument);
    child->Bind<int>(3, "other");
    EXPECT_EQ(child->Get<int>("k"), 1);
    // The sequence was taken before either number was bound. The child's own 3 comes first, then
    // the parent's 1.
    EXPECT_THAT(numbers.ToVector(), ElementsAre(3, 1)) << "a sequence reads the tables when walked";

    // This link would close a circle between the two containers. It is refused and leaves the
    // parent unset.
    EXPECT_THROW(container->SetParentContainer(child), std::logic_error);
    EXPECT_EQ(container->Parent(), nullptr);
    EXPECT_THROW(child->SetParentContainer(nullptr), std::invalid_argument);
}

TEST_F(ContainerTest, ALateBoundObservableReceivesTheServiceWhenBoundAndHoldsItWeakly) {
    auto weapon = container->GetAsReadOnlyReactiveProperty<IWeapon>("w");
    std::vector<bool> heard;
    // Subscribing reports the current value at once, which accounts for the first false; the bind
    // then adds the true.
    rx::Subscription subscription =
        weapon->Subscribe([&](const std::weak_ptr<IWeapon>& value) { heard.push_back(!value.expired()); });
    auto armoury = std::make_shared<Armoury>();
    container->Bind<IWeapon>(armoury, "w");
    EXPECT_THAT(heard, ElementsAre(false, true));
    EXPECT_EQ(weapon->Value().lock().get(), static_cast<IWeapon*>(armoury.get()));
    EXPECT_EQ(container->GetAsReadOnlyReactiveProperty<IWeapon>("w"), weapon);

    container->Bind<int>(5, "n");
    EXPECT_EQ(container->GetAsReadOnlyReactiveProperty<int>("n")->Value(), 5) << "asked after the bind";

    auto child = BootstrappingContainer::Create();
    child->SetParentContainer(container);
    EXPECT_EQ(child->GetAsReadOnlyReactiveProperty<int>("n")->Value(), 5);
    // Nothing is bound under this key yet, so the child makes an observable of its own, which
    // starts at 0.
    auto childLate = child->GetAsReadOnlyReactiveProperty<int>("later");
    container->Bind<int>(9, "later");
    EXPECT_EQ(childLate->Value(), 0) << "a bind into the parent does not reach the child's observable";

    container->Clear();
    EXPECT_NE(container->GetAsReadOnlyReactiveProperty<IWeapon>("w"), weapon);
    // Clear has dropped the container's reference, so this was the last owner. The old observable
    // is still held by the test, and its expired value proves that it did not keep the armoury
    // alive.
    armoury.reset();
    EXPECT_TRUE(weapon->Value().expired());
}

TEST_F(ContainerTest, RegisteredAssetsGiveTheirDefaultsAndReceiveWhatIsBoundUnderTheirId) {
    auto gold = std::make_shared<FakeAsset<int>>("Gold", 10);
    auto name = std::make_shared<FakeAsset<std::string>>("Name");
    auto weapon = std::make_shared<FakeAsset<IWeapon>>("");
    const std::vector<std::shared_ptr<IBindingObserver>> assets{gold, name, weapon};
    // An asset with a default is bound under its id from the start, so Gold is already 10 and a
    // later bind is refused. Name has no default and its key stays free.
    auto withAssets = BootstrappingContainer::Create(assets);

    EXPECT_EQ(withAssets->Get<int>("Gold"), 10);
    EXPECT_THROW(withAssets->Bind<int>(3, "Gold"), std::invalid_argument);
    auto lateName = withAssets->GetAsReadOnlyReactiveProperty<std::string>("Name");
    // One bind reaches both receivers, the registered asset and the observable asked for earlier.
    withAssets->Bind<std::string>("Ada", "Name");
    EXPECT_EQ(name->value, "Ada");
    EXPECT_EQ(lateName->Value(), "Ada");
    auto armoury = std::make_shared<Armoury>();
    withAssets->Bind<IWeapon>(armoury);
    EXPECT_EQ(weapon->value.get(), static_cast<IWeapon*>(armoury.get()));

    EXPECT_EQ((withAssets->GetReactiveAsset<FakeAsset<int>, int>("Gold")), gold);
    // The id exists, but the asset under it is of another type, which is reported as a failed
    // conversion and not as a missing asset.
    EXPECT_THROW((withAssets->GetReactiveAsset<FakeAsset<std::string>, int>("Gold")), TypeConversionError);
    // Clear removes the bound values, defaults included, but not the registered assets, which can
    // still be fetched below.
    withAssets->Clear();
    EXPECT_THROW(withAssets->Get<int>("Gold"), std::out_of_range);
    EXPECT_EQ((withAssets->GetReactiveAsset<FakeAsset<int>, int>("Gold")), gold);
    EXPECT_THAT((withAssets->GetAllReactiveAssets<FakeAsset<int>, int>().ToVector()), ElementsAre(gold));

    auto again = BootstrappingContainer::Create(assets);
    // Each of the two containers created over these assets has reset them once.
    EXPECT_EQ(gold->resets, 2);
    EXPECT_EQ(name->value, "") << "a new container starts the asset afresh";
    const std::vector<std::shared_ptr<IBindingObserver>> twice{gold, gold};
    // The same asset given twice would claim its id twice, so the container is not created.
    EXPECT_THROW(BootstrappingContainer::Create(twice), std::invalid_argument);
}

TEST_F(ContainerTest, GetAllWithIdListsOwnEntriesInBindOrderThenTheParents) {
    auto child = BootstrappingContainer::Create();
    child->SetParentContainer(container);
    container->Bind<int>(30, 3);
    child->Bind<int>(20, 2);
    // Bound as 2, 0, 1 so that a listing sorted by id would fail the check; the parent's 3 comes
    // last.
    child->Bind<int>(0, 0);
    child->Bind<int>(10, 1);
    auto byId = child->GetAllWithId<int, int>();
    std::vector<std::pair<int, int>> entries(byId.begin(), byId.end());
    EXPECT_THAT(entries, ElementsAre(std::pair(2, 20), std::pair(0, 0), std::pair(1, 10), std::pair(3, 30)));
    EXPECT_THROW((child->GetAllWithId<std::string, int>()), TypeConversionError);

    // This value has no key and so no int id. The listing throws for it instead of leaving it out.
    child->Bind<int>(-1);
    EXPECT_THROW((child->GetAllWithId<int, int>()), TypeConversionError);
}

TEST_F(ContainerTest, InstallsATickProviderOverTheTickablesBoundSoFar) {
    auto a = std::make_shared<Service>(journal, "a");
    auto b = std::make_shared<Service>(journal, "b");
    container->Bind<Service>(a);
    container->Bind<ticks::ITickable>(b, "b");
    container->Bind<ticks::ITickable>(a, "a twice");
    // The composite takes its members now, which is why the service bound below is missing from
    // it. The object a is bound twice but becomes one member, so it would not be ticked twice;
    // initialization, in contrast, goes by binding.
    container->InstallTickProvider(
        [](const BootstrappingContainer&) { return std::make_shared<rx::Property<float>>(2.0f); });
    container->Bind<ticks::ITickable>(std::make_shared<Service>(journal, "late"), "late");

    const auto composite = container->Get<ticks::CompositeTickable>();
    EXPECT_THAT(composite->Members(), ElementsAre(a, b));
    EXPECT_EQ(container->Get<ticks::ITickProvider>()->TimeMultiplier().Value(), 2.0f);
}

class Doubler final : public ContainerFactoryOf<int, int> {
public:
    // Looks up the base at each creation and not when the factory is built or bound, so the value
    // may be bound after the factory.
    Created CreateWithRelease(int factor) override { return {.result = factor * Get<int>("base"), .release = {}}; }
};

TEST_F(ContainerTest, AFactoryReadsTheContainerWhenItCreates) {
    auto doubler = std::make_shared<Doubler>();
    // The factory belongs to no container yet, so the lookup throws. Binding it below gives it
    // one, and 2 * 21 is then 42.
    EXPECT_THROW(doubler->Create(2), std::logic_error);
    container->Bind<ContainerFactoryOf<int, int>>(doubler);
    container->Bind<int>(21, "base");
    EXPECT_EQ(doubler->Create(2), 42);
}

}  // namespace
}  // namespace px::dependency_injection
