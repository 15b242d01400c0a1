/*
 * Drives asset reference views through enabling, disabling, model changes and injection, and
 * compares what they report with an expected journal. ViewTest::Add puts a Probe on a fresh root
 * node and points it at the fixture's journal; the base class then calls the Probe's hooks, which
 * write there, and Take hands the entries to an assertion and empties the journal. Views in one
 * test share that journal, so entries from several of them land in one sequence. A test that wants
 * only later entries calls Take first and drops the result.
 */
#include "common/views/reactive_asset_reference_component.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/reactive_assets/typed_reactive_assets.h"
#include "common/views/composite_reactive_asset_reference_component.h"
#include "core/rx/subject.h"
#include "engine/scene/lifecycle_recorder.h"

namespace px::views {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct Hero {
    std::string name;
};
using HeroPtr = std::shared_ptr<Hero>;

class ISounds {
public:
    virtual ~ISounds() = default;
};

// Writes "changed:NAME", "null" and the hooks into a journal; `onChanged` acts from inside a delivery.
template <typename T>
class Probe final : public ReactiveAssetReferenceComponent<T> {
public:
    using Base = ReactiveAssetReferenceComponent<T>;
    struct Settings {
        typename Base::ModelSettings model;
        std::vector<std::string>* journal = nullptr;
        bool inject = false;
        std::string key;
        // Runs inside OnModelChanged after the entry is written, so a test can disable the view or
        // throw while the base class is still delivering.
        std::function<void(Probe&, const T&)> onChanged;
    };
    // The base is initialized first and takes only settings.model. The other members are still
    // intact when the whole struct is moved into settings_, whose own model is moved-from by then
    // and is not read again.
    explicit Probe(Settings settings) : Base(std::move(settings.model)), settings_(std::move(settings)) {}

    using Base::ModelSubscriptions;
    // Target of the extra request made in GetAdditionalInjectables.
    std::shared_ptr<ISounds> sounds;

protected:
    bool EnableDependencyInjection() const override { return settings_.inject; }
    std::string InjectionKey() const override { return settings_.key; }
    void OnModelChanged(const T& model) override {
        // Has to be a compile-time branch: model->name would not compile for Probe<float>, which
        // goes through fmt instead, so 0.25f becomes "changed:0.25".
        if constexpr (std::same_as<T, HeroPtr>) {
            Note("changed:" + (model ? model->name : "null"));
        } else {
            Note(fmt::format("changed:{}", model));
        }
        // Comes after Note, so whatever the callback triggers is journaled behind the change that
        // caused it.
        if (settings_.onChanged) settings_.onChanged(*this, model);
    }
    // A separate entry from "changed:null", which tells this hook apart from OnModelChanged being
    // called with an empty pointer.
    void OnModelChangedToNull() override { Note("null"); }
    scene_injection::Injectables GetAdditionalInjectables() override { return Base::template Inject<ISounds>(sounds); }

private:
    void Note(std::string entry) {
        if (settings_.journal) settings_.journal->push_back(std::move(entry));
    }
    Settings settings_;
};

class ViewTest : public ::testing::Test {
protected:
    template <typename T>
    Probe<T>& Add(typename Probe<T>::Settings settings, bool active = true) {
        scene::Node& node = fixture.Kept().CreateRoot("view");
        // Set before the component is added, so that with active = false the view is not enabled
        // by Add and delivers nothing yet.
        node.SetActive(active);
        settings.journal = &journal;
        return node.Add<Probe<T>>(std::move(settings));
    }
    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    std::vector<std::string> journal;  // before the engine, whose teardown still writes to it
    px::testing::EngineFixture fixture;
    HeroPtr ada = std::make_shared<Hero>("Ada");
    HeroPtr bo = std::make_shared<Hero>("Bo");
};

// Expected trace for the pointer view: Set(ada) delivers, the repeated Set(ada) does not, Set(bo)
// does, disabling reports null, Set(ada) while disabled is silent, and enabling again delivers
// Ada.
TEST_F(ViewTest, EveryEnableDeliversTheCurrentModelAndEveryDisableTellsThereIsNone) {
    auto& view = Add<HeroPtr>({});
    EXPECT_THAT(Take(), ElementsAre("null")) << "a model not set yet is null";
    int released = 0;
    view.Model().Set(ada);
    // Tied to the current model: the repeated Set(ada) leaves it alone because nothing is
    // delivered, and the delivery of Bo releases it.
    view.ModelSubscriptions() += rx::Subscription([&] { ++released; });
    view.Model().Set(ada);
    view.Model().Set(bo);
    EXPECT_EQ(released, 1) << "cleared before the next delivery";
    view.GetNode().SetActive(false);
    view.Model().Set(ada);
    view.GetNode().SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("changed:Ada", "changed:Bo", "null", "changed:Ada"));

    // A float has no null state, so disabling arrives through OnModelChanged with 0, not with the
    // default of 0.25 and not through OnModelChangedToNull.
    auto& fill = Add<float>({.model = {.defaultValue = 0.25f}});
    fill.GetNode().SetActive(false);
    EXPECT_THAT(Take(), ElementsAre("changed:0.25", "changed:0")) << "a plain value is never null";
}

// The model is there from the start, so the first delivery runs while the view is still being
// enabled. Disabling at that moment must still end the subscription being set up, or the later
// Set(bo) would reach a disabled view.
TEST_F(ViewTest, DisablingItselfInsideTheFirstDeliveryEndsTheSubscriptionOnceItExists) {
    int laterReleased = 0;
    bool once = true;
    auto& view = Add<HeroPtr>({.model = {.defaultValue = ada}, .onChanged = [&](Probe<HeroPtr>& self, const HeroPtr&) {
                                   // Acts on the first delivery only; without this the view would
                                   // switch itself off again when the test enables it at the end.
                                   if (!std::exchange(once, false)) return;
                                   self.GetNode().SetActive(false);
                                   self.ModelSubscriptions() += rx::Subscription([&] { ++laterReleased; });
                               }});
    EXPECT_THAT(Take(), ElementsAre("changed:Ada", "null"));
    view.Model().Set(bo);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(laterReleased, 0) << "added after the nested null delivery, it waits for the next one";
    view.GetNode().SetActive(true);
    // Enabling delivers Bo, and that delivery releases what was added after the nested null.
    EXPECT_EQ(laterReleased, 1);
    EXPECT_THAT(Take(), ElementsAre("changed:Bo"));
}

// The exception does not escape from Add: it ends up as one logged error. The view can be used
// again afterwards, and a later enable delivers and subscribes as usual.
TEST_F(ViewTest, AFailingFirstDeliveryLeavesNothingSubscribed) {
    bool fail = true;
    auto& view = Add<HeroPtr>({.model = {.defaultValue = ada}, .onChanged = [&](Probe<HeroPtr>&, const HeroPtr&) {
                                   if (fail) throw std::runtime_error("draw failed");
                               }});
    EXPECT_EQ(fixture.logger->errors.size(), 1u);
    view.GetNode().SetActive(false);
    // Drops whatever the failed enable and the disable wrote, so the next check sees only the
    // effect of Set(bo).
    Take();
    view.Model().Set(bo);
    EXPECT_TRUE(Take().empty());
    fail = false;
    view.GetNode().SetActive(true);
    view.Model().Set(ada);
    EXPECT_THAT(Take(), ElementsAre("changed:Bo", "changed:Ada"));
}

// Without injection a view asks only for its additional ISounds. With injection a request for the
// model follows, typed by the pointee Hero rather than by the shared pointer, and carrying the
// view's key.
TEST_F(ViewTest, YieldsItsAdditionalRequestsThenTheModelsAndDropsAnAssetWhenInjected) {
    auto& plain = Add<HeroPtr>({});
    auto requests = plain.GetInjectables();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]->Type(), dependency_injection::TypeId::Of<ISounds>());

    auto asset = std::make_shared<reactive_assets::ReactiveAsset<HeroPtr>>();
    asset->SetValue(bo);
    auto& created = Add<HeroPtr>({.model = {.asset = asset}, .inject = true});
    EXPECT_FALSE(created.Model().IsBoundToAsset()) << "the creation step drops the asset";
    // Added inactive, so that GetInjectables is what drops the asset here and not the creation
    // step.
    auto& injected = Add<HeroPtr>({.model = {.asset = asset}, .inject = true, .key = "hero"}, false);
    Take();
    requests = injected.GetInjectables();
    EXPECT_FALSE(injected.Model().IsBoundToAsset()) << "so does reading the requests of one never created";
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1]->Type(), dependency_injection::TypeId::Of<Hero>());
    EXPECT_EQ(requests[1]->Key(), dependency_injection::BindingKey("hero"));
    // Fulfils the request by hand. The model is stored silently and delivered on enabling: Ada,
    // not the Bo that the dropped asset holds.
    requests[1]->Set(dependency_injection::BoundValue::Shared<Hero>(ada));
    EXPECT_TRUE(Take().empty()) << "an inactive view holds the injected model";
    injected.GetNode().SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("changed:Ada"));
}

// The composite sets its own model on each child, except the one bound to an asset. Two of three
// children therefore report Ada, and exactly one error is logged.
TEST_F(ViewTest, CompositeHandsEachModelToItsChildrenInOrder) {
    auto& first = Add<HeroPtr>({});
    auto asset = std::make_shared<reactive_assets::ReactiveAsset<HeroPtr>>();
    auto& bound = Add<HeroPtr>({.model = {.asset = asset}});
    auto& last = Add<HeroPtr>({});
    Take();
    scene::Node& node = fixture.Kept().CreateRoot("composite");
    auto& composite = node.Add<CompositeReactiveAssetReferenceComponent<HeroPtr>>({.components = {first, bound, last}});
    composite.Model().Set(ada);
    // The same model again is no change, so it adds neither journal entries nor a second error.
    composite.Model().Set(ada);
    EXPECT_THAT(Take(), ElementsAre("changed:Ada", "changed:Ada")) << "the bound child keeps its asset's value";
    EXPECT_EQ(fixture.logger->errors.size(), 1u);
    composite.Model().Set(nullptr);
    node.SetActive(false);
    EXPECT_TRUE(Take().empty()) << "a null model is not handed on";
    // Neither the null model nor disabling the composite reached the children, so the last one
    // still holds Ada.
    EXPECT_EQ(last.Model().Value(), ada);
}

}  // namespace
}  // namespace px::views
