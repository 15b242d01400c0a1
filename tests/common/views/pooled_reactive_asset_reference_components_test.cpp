/*
 * Checks a list that shows one pooled component per model and gives unused instances back to a
 * shared manager. A list works either by Fill, which replaces the whole content, or by Add and
 * Remove, which handle single models. The fixture loads two scenes, creates the manager and hands
 * it to the lists through a reactive asset; the entries write the models they receive to a shared
 * journal. Tests then compare the shown models, the journal and the pool sizes, which are looked
 * up by key.
 */
#include "common/views/pooled_reactive_asset_reference_components.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/views/pooled_reactive_asset_reference_components_manager.h"
#include "engine/scene/lifecycle_recorder.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"

namespace px::views {
namespace {

using ::testing::ElementsAre;

// Notes every model it is shown as "NAME:model".
class Entry final : public ReactiveAssetReferenceComponent<std::string> {
public:
    struct Settings {
        std::vector<std::string>* journal = nullptr;
    };
    explicit Entry(Settings settings) : journal_(settings.journal) {}

protected:
    void OnModelChanged(const std::string& model) override {
        // The bare model goes into the journal, the empty one included. Changes that arrive while
        // the node is in the scene named "Kept" are left out.
        if (journal_ && GetNode().GetScene().Name() != "Kept") journal_->push_back(model);
    }

private:
    std::vector<std::string>* journal_;
};

using List = PooledReactiveAssetReferenceComponents<std::string, Entry>;
using Reason = List::FillFailureReason;

class ListTest : public ::testing::Test {
protected:
    ListTest() {
        for (const char* name : {"Shop", "Bag"}) {
            engine.Scenes().Register(name, [](scene::Scene& scene) { scene.CreateRoot("List"); });
            engine.Scenes().Load(name);
        }
        // A frame runs after the loads, before any test looks up the "List" node of a scene.
        fixture.Step();
        managerAsset->SetValue(manager);
    }

    // Takes the settings a test cares about and overwrites the manager, template and parent. The
    // template's name matters, because it is part of the pool key when no override is given.
    List MakeList(std::string scene, List::Settings settings = {}) {
        settings.manager = managerAsset;
        settings.viewTemplate.name = "Entry";
        settings.viewTemplate.localPosition = {5, 6};
        settings.viewTemplate.build = [this](scene::Node& parent) -> Entry& {
            scene::Node& node = parent.AddChild("Entry");
            // The node is inactive before the entry is added, so the list decides when a new
            // instance becomes active, before or after it has its model.
            node.SetActive(false);
            return node.Add<Entry>({&journal});
        };
        settings.parent = engine.Scenes().Find(scene)->FindNode("List");
        return List(std::move(settings));
    }
    static std::vector<std::string> Shown(const List& list) {
        std::vector<std::string> models;
        for (Entry& entry : list.FilledActiveComponents()) models.push_back(entry.Model().Value());
        return models;
    }
    // Empties the journal as it returns it, so the next check sees just what happened since this
    // one.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    std::vector<std::string> journal;  // before the engine, whose teardown still writes to it
    px::testing::EngineFixture fixture;
    // Must stay below fixture: members are initialised in the order of their declaration, and this
    // one refers into it.
    app::Engine& engine = fixture.engine;
    std::shared_ptr<PooledReactiveAssetReferenceComponentsManager> manager =
        std::make_shared<PooledReactiveAssetReferenceComponentsManager>();
    std::shared_ptr<PooledReactiveAssetReferenceComponentsManagerReactiveAsset> managerAsset =
        std::make_shared<PooledReactiveAssetReferenceComponentsManagerReactiveAsset>();
};

TEST_F(ListTest, ARefillReusesTheShownInstancesAndReturnsOnlyTheSurplus) {
    List list = MakeList("Shop");
    int changes = 0;
    const rx::Subscription watch = list.OnFilledActiveComponentsChanged().Subscribe([&] { ++changes; });
    list.Fill(std::vector<std::string>{"a", "b", "c"});
    // Each new instance reports the empty model on activation and then its own, which makes two
    // entries per model.
    EXPECT_THAT(Take(), ElementsAre("", "a", "", "b", "", "c")) << "a new instance is active before its model";
    Entry* first = &*list.FilledActiveComponents().begin();
    EXPECT_EQ(first->GetNode().LocalPosition(), Vec2(5, 6));

    list.Fill(std::vector<std::string>{"x"});
    EXPECT_EQ(&*list.FilledActiveComponents().begin(), first);
    EXPECT_EQ(Shown(list), std::vector<std::string>{"x"});
    // One of the three instances is kept for "x" and the other two go back to the pool.
    EXPECT_EQ(manager->GetPoolSize("ShopEntry"), 2);
    // The change is announced once per fill, not once per instance.
    EXPECT_EQ(changes, 2);
    EXPECT_THAT(Take(), ElementsAre("x", "", "")) << "the trimmed ones, disabled, are told they have none";

    list.Fill(std::vector<std::string>{});
    EXPECT_EQ(manager->GetPoolSize("ShopEntry"), 3);
    EXPECT_EQ(changes, 3);
}

TEST_F(ListTest, TheLimitCountsNewInstancesOnlyAndAlwaysReusesASpare) {
    List list = MakeList("Shop", {.limitPoolSize = true, .maxPoolSize = 3});
    const std::vector<std::string> five{"a", "b", "c", "d", "e"};
    // The first three models are shown and stay shown; the limit ends the fill but does not undo
    // it.
    EXPECT_EQ(list.TryFill(five), Reason::MaxPoolSizeReached);
    EXPECT_EQ(Shown(list), (std::vector<std::string>{"a", "b", "c"}));
    // With true as the second argument a fill cut short by the limit is accepted in silence;
    // without it the same fill throws.
    EXPECT_NO_THROW(list.Fill(five, true));
    EXPECT_THROW(list.Fill(five), std::logic_error);

    list.Clear();
    EXPECT_EQ(list.TryFill(std::vector<std::string>{"z"}), Reason::None) << "3 spares and 0 shown: a spare is reused";
    list.Clear();
    list.Add("m");
    // Of the three spares one now shows "m", which leaves two.
    EXPECT_EQ(manager->GetPoolSize("ShopEntry"), 2);
    list.Add("n");
    list.Add("o");
    // "n" and "o" used up the spares, so "p" would need a fourth instance, over the limit of 3.
    EXPECT_THROW(list.Add("p"), std::logic_error);
}

TEST_F(ListTest, OneModeAtATime) {
    List list = MakeList("Shop");
    Entry& a = list.Add("a");
    EXPECT_THAT(Take(), ElementsAre("a")) << "an added instance has its model before it is activated";
    // While added models are shown, Fill is refused; removing the last of them, as below, makes it
    // possible again.
    EXPECT_THROW(list.Fill(std::vector<std::string>{"b"}), std::logic_error);
    EXPECT_TRUE(list.Contains("a"));
    EXPECT_THROW(list.Add("a"), std::invalid_argument);
    EXPECT_THROW(list.Remove("zzz"), std::out_of_range);
    list.Remove("a");
    EXPECT_FALSE(list.Contains("a"));
    // The reference stays usable after Remove, because the instance goes back to the pool and is
    // not destroyed.
    EXPECT_EQ(a.Model().Value(), "a") << "Remove keeps the model";

    list.Fill(std::vector<std::string>{"b"});
    EXPECT_THROW(list.Add("c"), std::logic_error);
    (void)Shown(list);
    EXPECT_THROW(list.Add("c"), std::logic_error) << "reading the shown instances changes nothing";
    list.Clear();
    // The fill above took the one spare, so this same instance showed "b" until Clear emptied it.
    EXPECT_EQ(a.Model().Value(), "") << "Clear hands the empty model before returning";
    EXPECT_NO_THROW(list.Add("c"));
    list.Remove("c");
    list.Fill(std::vector<std::string>{"d"});
    list.Fill(std::vector<std::string>{});
    EXPECT_NO_THROW(list.Add("e")) << "a fill with no models ends fill mode";
}

TEST_F(ListTest, PoolsAreKeyedByTheParentsSceneAndTemplateUnlessAKeyIsSet) {
    List shop = MakeList("Shop");
    List bag = MakeList("Bag");
    shop.Fill(std::vector<std::string>{"a"});
    shop.Clear();
    // The key joins scene and template name, "Shop" + "Entry", so the list in the other scene
    // finds no spares although it has the same manager and template.
    EXPECT_EQ(manager->GetPoolSize("ShopEntry"), 1);
    EXPECT_EQ(manager->GetPoolSize("BagEntry"), 0);

    List shared = MakeList("Shop", {.overrideKey = "Items"});
    // These two instances are new: with its own key this list does not draw on the spare under
    // "ShopEntry".
    shared.Fill(std::vector<std::string>{"a", "b"});
    shared.Clear();
    engine.Scenes().Unload("Shop");
    fixture.Step();
    fixture.Step();
    List other = MakeList("Bag", {.overrideKey = "Items"});
    EXPECT_EQ(manager->GetPoolSize("Items"), 2) << "spares survive the unload of the scene that used them";
    other.Fill(std::vector<std::string>{"c"});
    EXPECT_EQ(manager->GetPoolSize("Items"), 1);
    // The reused instance now hangs under the new list's parent, in a different scene from the one
    // it was made in.
    EXPECT_EQ(&other.Parent(), (*other.FilledActiveComponents().begin()).GetNode().Parent());

    manager->Dispose();
    fixture.Step();
    EXPECT_EQ(manager->GetPoolSize("Items"), 0);
}

TEST_F(ListTest, PlacesInstancesBySiblingPositionAndKey) {
    List list = MakeList("Shop", {.useTemplatePositionAndRotation = false});
    // Each pair gives a sibling position and a model. The list keeps the order of the pairs, while
    // the nodes are placed by position.
    list.Fill({{2, "a"}, {0, "b"}, {1, "c"}});
    EXPECT_EQ(Shown(list), (std::vector<std::string>{"a", "b", "c"}));
    std::vector<size_t> places;
    for (Entry& entry : list.FilledActiveComponents()) places.push_back(entry.GetNode().SiblingIndex());
    EXPECT_THAT(places, ElementsAre(2, 0, 1));

    list.OrderBy([](Entry& entry) { return entry.Model().Value() == "b" ? 1 : 0; });
    places.clear();
    for (Entry& entry : list.FilledActiveComponents()) places.push_back(entry.GetNode().SiblingIndex());
    // "b" has the higher key and goes last. "a" and "c" tie and follow the list's order, not their
    // former places, where "c" came before "a"; so a is at 0, c at 1 and b at 2.
    EXPECT_THAT(places, ElementsAre(0, 2, 1));

    EXPECT_EQ((*list.FilledActiveComponents().begin()).GetNode().LocalPosition(), Vec2(5, 6))
        << "a filled instance always takes the template's position";
    // The third instance is moved off the template's position, so the check after Add can tell
    // whether that position is applied again.
    Entry& last = *std::next(list.FilledActiveComponents().begin(), 2);
    last.GetNode().SetLocalPosition({9, 9});
    list.Clear();
    Entry& added = list.Add("d");
    EXPECT_EQ(&added, &last) << "the last returned spare comes out first";
    EXPECT_EQ(added.GetNode().LocalPosition(), Vec2(9, 9)) << "an added one keeps its own";
}

}  // namespace
}  // namespace px::views
