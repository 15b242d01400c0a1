/*
 * Checks how inventory presenters turn items and amounts into text, colours and active nodes. A
 * base fixture supplies the configurations and text views, and a derived one adds an owned
 * inventory and flying icons. Tests set a presenter's model or call Present, then change the
 * source and read the view again, which shows whether old subscriptions ended. The collection
 * tests follow presenters from a fixed pool or a factory as items come and go.
 */
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/flying_icons/flying_icons_controller.h"
#include "common/flying_icons/flying_icons_presenter.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/inventory/inventory_item_presentation_provider.h"
#include "engine/scene/lifecycle_recorder.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/presentation/inventory/inventory_item_amount_presenter.h"
#include "game/presentation/inventory/inventory_item_collection_presenter.h"
#include "game/presentation/inventory/inventory_item_presenter.h"
#include "game/presentation/inventory/owned_inventory_item_presenter.h"
#include "game/presentation/inventory/stackable_inventory_item_presenter.h"

namespace px::inventory::presentation {
namespace {

// The type ids are what items and overrides refer to, while the singular and plural names are what
// the texts show: "hard-currency" appears as "Gem" or "Gems".
std::vector<InventoryItemPresentationConfig> Configs() {
    InventoryItemPresentationConfig::Builder builder;
    std::vector<InventoryItemPresentationConfig> configs;
    configs.push_back(builder.SetTypeId("shards")
                          .SetSingular("Shard")
                          .SetPlural("Shards")
                          .SetSprite("icon-shard")
                          .SetPrimaryPresentationColor({1, 0, 0, 1})
                          .Build());
    configs.push_back(builder.SetTypeId("hard-currency")
                          .SetSingular("Gem")
                          .SetPlural("Gems")
                          .SetSprite("icon-gem")
                          .SetPrimaryPresentationColor({0, 1, 0, 1})
                          .Build());
    configs.push_back(builder.SetTypeId("ship-key").SetSingular("Ship key").SetPlural("Ship keys").Build());
    // Has neither a name nor a displayed amount, so a format made only of those two placeholders
    // yields an empty text.
    configs.push_back(builder.SetTypeId("blank").SetSingular("").SetPlural("").SetDisplayAmount(false).Build());
    return configs;
}

class InventoryPresentersTest : public ::testing::Test, public px::testing::EngineFixture {
protected:
    InventoryPresentersTest() {
        // The provider is in place before a test creates its first presenter, so Present can look
        // up a configuration at once.
        providerAsset->SetValue(std::make_shared<InventoryItemPresentationProvider>(Configs()));
    }

    // Every call makes a new root node with its own label, so several views in one test never
    // share a text.
    ui_kit::TextView& View(std::string name = "label") {
        scene::Node& node = Kept().CreateRoot(std::move(name));
        node.Add<ui::Label>({});
        return node.Add<ui_kit::TextView>({});
    }
    InventoryItemAmountPresenter::Settings Amount(std::vector<InventoryItemAmountPresenter::Text> texts) {
        return {.presentationProvider = providerAsset, .texts = std::move(texts)};
    }
    // Shortcut for a presenter with one text. With the default format, 3 of "shards" reads "3
    // Shards" and 1 reads "1 Shard".
    InventoryItemAmountPresenter::Settings Amount(ui_kit::TextView& view, std::string format = "{amount} {name}") {
        return Amount({{.format = std::move(format), .textView = view}});
    }

    std::shared_ptr<InventoryItemPresentationProviderReactiveAsset> providerAsset =
        std::make_shared<InventoryItemPresentationProviderReactiveAsset>();
};

TEST_F(InventoryPresentersTest, TextsTakeTheFirstOverrideForTheirTypeAndColourOverridesReplaceTheConfiguration) {
    auto& withOverride = View("a");
    auto& plain = View("b");
    scene::Node& node = Kept().CreateRoot("icon");
    auto& image = node.Add<ui::Image>({});
    // Both texts have the same plain format, but only the first has overrides. Two entries name
    // the same type, so the result tells which one wins: "5 Gems!" from the first, or "second"
    // from the later one.
    auto settings = Amount({{.format = "{amount}",
                             .textView = withOverride,
                             .overrides = {{"hard-currency", "{amount} {name}!"}, {"hard-currency", "second"}}},
                            {.format = "{amount}", .textView = plain}});
    settings.images = {image};
    settings.primaryColorImages = {image};
    // Blue is listed before white for the same type, so a blue image shows that the first colour
    // override is taken as well.
    settings.primaryColorOverrides = {{"hard-currency", {0, 0, 1, 1}}, {"hard-currency", {1, 1, 1, 1}}};
    InventoryItemAmountPresenter presenter(std::move(settings));

    presenter.Present("hard-currency", int32_t{5});
    EXPECT_EQ(withOverride.GetText(), "5 Gems!");
    EXPECT_EQ(plain.GetText(), "5");
    EXPECT_EQ(image.GetColor(), (Color{0, 0, 1, 1}));

    // No override names "shards", so both texts fall back to their own format and show just the
    // amount.
    presenter.Present("shards", int32_t{1});
    EXPECT_EQ(withOverride.GetText(), "1");
    EXPECT_EQ(plain.GetText(), "1");
    EXPECT_EQ(image.GetColor(), (Color{1, 0, 0, 1})) << "without an override the configuration's colour";

    presenter.Clear();
    EXPECT_EQ(withOverride.GetText(), "");
    EXPECT_EQ(image.GetColor(), (Color{1, 0, 0, 1})) << "clearing leaves the look";
}

TEST_F(InventoryPresentersTest, AFixedAmountEndsTheStreamPresentedBefore) {
    auto& view = View();
    InventoryItemAmountPresenter presenter(Amount(view));
    rx::Property<int32_t> amount{3};
    presenter.Present("shards", amount.AsObservable());
    EXPECT_EQ(view.GetText(), "3 Shards");
    amount.Set(1);
    EXPECT_EQ(view.GetText(), "1 Shard");
    // Presenting a fixed amount must drop the subscription to the property. If it lived on, the
    // next Set would turn the text into "4 Shards".
    presenter.Present("shards", int32_t{9});
    amount.Set(4);
    EXPECT_EQ(view.GetText(), "9 Shards");
    // An id without a configuration throws here instead of leaving the text empty.
    EXPECT_THROW(presenter.Present("unknown", int32_t{1}), std::out_of_range);
}

// Adds an inventory with one item of each kind the owned presenter has to count: a big-number
// stack, an int stack and a plain item without an amount. The asset holds the same collection
// object as the field, so later additions through the field reach the presenters.
class OwnedPresenterTest : public InventoryPresentersTest {
protected:
    OwnedPresenterTest() {
        inventory->Add(StackableInventoryItem<BigDouble>("shards", BigDouble(100.0)));
        inventory->Add(StackableInventoryItem<int32_t>("hard-currency", 7));
        inventory->Add(SimpleInventoryItem("ship-key"));
        inventoryAsset->SetValue(inventory);
    }
    // Without icons the presenter gets an empty reference and shows the full owned amount, with
    // nothing taken off for flights.
    OwnedInventoryItemPresenter& Owned(ui_kit::TextView& view, flying_icons::FlyingIconsPresenter* icons = nullptr) {
        scene::Node& node = Kept().CreateRoot("owned");
        return node.Add<OwnedInventoryItemPresenter>(
            {.inventory = inventoryAsset,
             .presenter = Amount(view),
             .flyingIconsPresenter = icons ? scene::Ref<flying_icons::FlyingIconsPresenter>(*icons) : nullptr});
    }
    // The key equals the type id passed to Show, which ties this counter to the flights of
    // "shards". The controller is set as the model before any icon is shown.
    flying_icons::FlyingIconsPresenter& Icons() {
        scene::Node& node = Kept().CreateRoot("counter");
        auto& icons = node.Add<flying_icons::FlyingIconsPresenter>({.key = "shards"});
        icons.Model().Set(controller);
        return icons;
    }

    std::shared_ptr<InventoryItemCollection> inventory = std::make_shared<InventoryItemCollection>();
    std::shared_ptr<InventoryItemCollectionReactiveAsset> inventoryAsset =
        std::make_shared<InventoryItemCollectionReactiveAsset>();
    std::shared_ptr<flying_icons::FlyingIconsController> controller =
        std::make_shared<flying_icons::FlyingIconsController>(flying_icons::ItemIconLookup{});
};

TEST_F(OwnedPresenterTest, ShowsTheOwnedAmountLessWhatIsFlyingAndRisesAsTheIconsLand) {
    auto& view = View();
    auto& icons = Icons();
    auto& owned = Owned(view, &icons);
    owned.Model().Set("shards");
    EXPECT_EQ(view.GetText(), "100 Shards");

    // Show leaves the inventory alone, so 100 are still owned. The text falls to 100 - 30 = 70
    // only because 30 are in flight.
    controller->Show({0, 0}, "shards", 30, {});
    EXPECT_EQ(view.GetText(), "70 Shards");
    for (int frame = 0; frame < 40; ++frame) Step();
    // The emitters are advanced by hand, 50 steps of 0.1 or 5 in all, which is enough for every
    // icon to land. The text then returns to the owned 100.
    for (int step = 0; step < 50; ++step) {
        for (auto* emitter : icons.Emitters()) emitter->Step(0.1f);
    }
    EXPECT_EQ(view.GetText(), "100 Shards");

    // Changing to the empty id clears what was shown and draws nothing new.
    owned.Model().Set("");
    EXPECT_EQ(view.GetText(), "");
}

TEST_F(OwnedPresenterTest, IntStacksUnitsAndUnknownIds) {
    auto& view = View();
    auto& owned = Owned(view);
    owned.Model().Set("hard-currency");
    EXPECT_EQ(view.GetText(), "7 Gems");
    // A negative stack lowers the one already held: 7 - 6 = 1. The presenter follows the change
    // without a new model, and the name switches to the singular.
    inventory->Add(StackableInventoryItem<int32_t>("hard-currency", -6));
    EXPECT_EQ(view.GetText(), "1 Gem");
    // A plain item has no amount of its own and counts as one.
    owned.Model().Set("ship-key");
    EXPECT_EQ(view.GetText(), "1 Ship key");
    // An id that is not owned clears the previous text and does not throw.
    owned.Model().Set("nothing-like-it");
    EXPECT_EQ(view.GetText(), "");
}

// A float residue of the icons' shares must never take a whole count one below what is owned.
TEST(AmountShownTest, StaysExactWhenNothingOrAWholeAmountIsInFlight) {
    EXPECT_EQ(std::floor(AmountShown(int32_t{80}, 0.0f)), 80.0f);
    // Plain float subtraction would give about 79.99998, and its floor would show 79 although 80
    // are owned.
    EXPECT_EQ(std::floor(AmountShown(int32_t{80}, 1.5e-5f)), 80.0f);
    // The exact difference is 69.999998, just under the whole number, so the residue has to be
    // absorbed when a real amount is in flight too.
    EXPECT_EQ(std::floor(AmountShown(int32_t{100}, 30.000002f)), 70.0f);
    EXPECT_EQ(AmountShown(80.0f, 0.0f), 80.0f);
    EXPECT_EQ(AmountShown(BigDouble(80.0), 0.0f), BigDouble(80.0));
    EXPECT_EQ(AmountShown(BigDouble(100.0), 30.0f), BigDouble(70.0));
}

TEST_F(InventoryPresentersTest, StackAndItemPresentersShowTheirModelAndHideAnEmptyText) {
    auto& stackView = View();
    scene::Node& stackNode = Kept().CreateRoot("stack");
    auto& stack = stackNode.Add<IntStackableInventoryItemPresenter>({.presenter = Amount(stackView)});
    stack.Model().Set(StackableInventoryItem<int32_t>("hard-currency", 2));
    EXPECT_EQ(stackView.GetText(), "2 Gems");
    // An empty id counts as no item: the text is cleared even though the amount is still 2.
    stack.Model().Set(StackableInventoryItem<int32_t>("", 2));
    EXPECT_EQ(stackView.GetText(), "");

    auto& itemView = View("item-text");
    scene::Node& itemNode = Kept().CreateRoot("item");
    // The format has no space between the placeholders. With the default format the space would
    // remain for "blank", and the text would not be empty.
    auto& item = itemNode.Add<InventoryItemPresenter>(
        {.presenter = Amount(itemView, "{amount}{name}"), .hideTextIfEmpty = true, .textView = itemView});
    // The amount 3 is not displayed for this type and its names are empty, so the text is empty
    // and its node is switched off.
    item.Present("blank", 3);
    EXPECT_FALSE(itemView.GetNode().ActiveSelf());
    // The node must come back on with the next text that is not empty, or it would stay hidden
    // after a single blank item.
    item.Model().Set(InventoryItem(SimpleInventoryItem("ship-key")));
    EXPECT_TRUE(itemView.GetNode().ActiveSelf());
    EXPECT_EQ(itemView.GetText(), "1Ship key");
}

TEST_F(InventoryPresentersTest, ARequirementWritesTheCurrentAmountBesideTheNeededOne) {
    auto& needed = View("needed");
    scene::Node& currentNode = Kept().CreateRoot("current");
    currentNode.Add<ui::Label>({});
    auto& current = currentNode.Add<ui_kit::TextView>({.format = "{0}/{1}"});
    scene::Node& node = Kept().CreateRoot("requirement");
    auto& requirement = node.Add<InventoryItemAmountRequirementPresenter>(
        {.presenter = Amount(needed, "{amount}"), .currentAmountText = current});
    requirement.Present("shards", 12.7f, "5");
    // The fraction is cut off, not rounded: 12.7 reads 12, not 13.
    EXPECT_EQ(needed.GetText(), "12");
    EXPECT_EQ(current.GetText(), "/5");
}

TEST_F(InventoryPresentersTest, ACollectionTakesPooledPresentersInOrderAndReturnsThemToTheBack) {
    std::vector<InventoryItemPresenter*> pooled;
    std::vector<scene::Ref<ItemPresenterBase>> refs;
    // The raw pointers and the references list the presenters in the same order, so an index into
    // pooled is also the position in the starting pool.
    for (int i = 0; i < 3; ++i) {
        auto& view = View("text" + std::to_string(i));
        scene::Node& node = Kept().CreateRoot("item" + std::to_string(i));
        auto& presenter = node.Add<InventoryItemPresenter>({.presenter = Amount(view, "{name}"), .textView = view});
        pooled.push_back(&presenter);
        refs.emplace_back(presenter);
    }
    auto items = std::make_shared<InventoryItemCollection>();
    // The first argument is the item's own id, by which PresenterOf finds it, and the second is
    // its type. Items of one type therefore still get separate presenters.
    items->Add(SimpleInventoryItem("a", "ship-key"));
    items->Add(SimpleInventoryItem("b", "ship-key"));
    scene::Node& node = Kept().CreateRoot("collection");
    auto& collection = node.Add<InventoryItemCollectionPresenter>({.itemPresenters = refs});
    // Both items are in the collection before it becomes the model, so they are taken over at
    // once: "a" gets presenter 0, "b" gets 1, and 2 stays inactive in the pool.
    collection.Model().Set(items);

    EXPECT_EQ(collection.PresenterOf("a"), pooled[0]);
    EXPECT_EQ(collection.PresenterOf("b"), pooled[1]);
    EXPECT_TRUE(pooled[0]->GetNode().ActiveSelf());
    EXPECT_FALSE(pooled[2]->GetNode().ActiveSelf());

    // Presenter 0 is switched off and joins the pool behind 2, which makes the order 2, 0.
    items->TryRemove(SimpleInventoryItem("a", "ship-key"));
    EXPECT_EQ(collection.PresenterOf("a"), nullptr);
    EXPECT_FALSE(pooled[0]->GetNode().ActiveSelf());
    items->Add(SimpleInventoryItem("c", "ship-key"));
    EXPECT_EQ(collection.PresenterOf("c"), pooled[2]) << "the returned presenter waits at the back";

    // A second addition under a shown id and an empty pool change nothing; a new model releases the old presenters.
    items->Add(SimpleInventoryItem("d", "ship-key"));
    // By now "b" holds presenter 1, "c" holds 2 and "d" holds 0, so "e" finds the pool empty and
    // goes without a presenter.
    items->Add(SimpleInventoryItem("e", "ship-key"));
    EXPECT_EQ(collection.PresenterOf("e"), nullptr);
    auto other = std::make_shared<InventoryItemCollection>();
    other->Add(SimpleInventoryItem("z", "ship-key"));
    // The pool was empty before this change, so "z" can get a presenter only because those of the
    // old model are returned first.
    collection.Model().Set(other);
    EXPECT_EQ(collection.PresenterOf("b"), nullptr);
    EXPECT_NE(collection.PresenterOf("z"), nullptr);
}

// Builds each presenter on a node of its own; its release destroys that node.
class NodePresenterFactory final : public IInventoryItemPresenterFactory {
public:
    using Build = std::function<ItemPresenterBase&(scene::Node&)>;
    // The parent and the list of released names are held by reference and must outlive every
    // release made here.
    NodePresenterFactory(scene::Node& parent, Build build, std::vector<std::string>& released)
        : parent_(parent), build_(std::move(build)), released_(released) {}

    // Drops the release handle, so a presenter obtained this way is not destroyed through Dispose
    // and its name is never recorded.
    scene::Ref<ItemPresenterBase> Create() override { return CreateWithRelease().result; }
    Created CreateWithRelease() override {
        // The counter rises before use, so the first node is "made1". The names give the order of
        // creation, which the test compares with the order of release.
        scene::Node& node = parent_.AddChild("made" + std::to_string(++made_));
        return {.result = build_(node), .release = std::make_shared<Release>(node, released_)};
    }

private:
    struct Release final : dependency_injection::IDisposable {
        Release(scene::Node& node, std::vector<std::string>& released) : node(node), released(released) {}
        void Dispose() override {
            // The name is copied before the node is destroyed, since it belongs to the node.
            released.push_back(node->Name());
            node->Destroy();
        }
        scene::Ref<scene::Node> node;
        std::vector<std::string>& released;
    };

    scene::Node& parent_;
    Build build_;
    std::vector<std::string>& released_;
    int made_ = 0;
};

TEST_F(InventoryPresentersTest, ACollectionWithAFactoryReleasesThePresenterOfEachItemThatGoes) {
    std::vector<std::string> released;
    // The explicit return type matters: without it the lambda would return the presenter by value
    // instead of a reference to the one on the node.
    const auto build = [this](scene::Node& at) -> ItemPresenterBase& {
        at.Add<ui::Label>({});
        auto& view = at.Add<ui_kit::TextView>({});
        return at.Add<InventoryItemPresenter>({.presenter = Amount(view, "{name}"), .textView = view});
    };
    scene::Node& node = Kept().CreateRoot("collection");
    // The collection's own node is also the parent of the nodes the factory makes. No pool is
    // given, so presenters can come only from the factory.
    auto& collection = node.Add<InventoryItemCollectionPresenter>(
        {.itemPresenterFactory = std::make_shared<NodePresenterFactory>(node, build, released), .useFactory = true});
    auto items = std::make_shared<InventoryItemCollection>();
    items->Add(SimpleInventoryItem("a", "ship-key"));
    collection.Model().Set(items);
    // Added after the model was set, while "a" was there before, so both ways of gaining a
    // presenter are covered.
    items->Add(SimpleInventoryItem("b", "ship-key"));
    ASSERT_NE(collection.PresenterOf("b"), nullptr);
    EXPECT_EQ(collection.PresenterOf("b")->Model().Value()->Id(), "b");

    // Only the node of "a" goes. "made2" must be missing from the list at this point, because "b"
    // is still shown.
    items->TryRemove(SimpleInventoryItem("a", "ship-key"));
    EXPECT_EQ(released, (std::vector<std::string>{"made1"}));
    // The new collection is empty, so nothing is built in exchange and the list grows only by the
    // presenter of "b".
    collection.Model().Set(std::make_shared<InventoryItemCollection>());
    EXPECT_EQ(released, (std::vector<std::string>{"made1", "made2"})) << "a new model releases the rest";
}

}  // namespace
}  // namespace px::inventory::presentation
