/*
 * Checks a controller that lays server-owned items over an ordinary inventory: ids in its server
 * set are filled from a cloud document, and other ids are passed to the wrapped `inner`. The tests
 * share `inner` with the controller, so they can compare both views of the same items. Some tests
 * hand snapshots straight to Apply; others call Initialize, set `userId` and run frames so that
 * the document is followed. Local additions and removals are checked next to what the server
 * lists.
 */
#include "common/server_inventory/server_inventory_controller.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/rx/property.h"
#include "sdk/cloud/local_cloud_fixture.h"

namespace px::server_inventory {
namespace {

using inventory::InventoryItem;
using inventory::SimpleInventoryItem;
using inventory::StackableInventoryItem;

class ServerInventoryControllerTest : public cloud::testing::LocalCloudFixture {
protected:
    ServerInventoryControllerTest() {
        // One stack of each amount type, none of them with an id from the server set, so all three
        // belong to the wrapped inventory.
        inner->Add(StackableInventoryItem<int32_t>("shards", 7));
        inner->Add(StackableInventoryItem<float>("dust", 1.5f));
        inner->Add(StackableInventoryItem<BigDouble>("power", BigDouble(3)));
    }
    cloud::DocumentSnapshot Snapshot(nlohmann::json data) const {
        // A ready-made snapshot lets a test call Apply directly, with no sign-in and no frames.
        return {.path = "server-inventories/user", .id = "user", .exists = true, .data = std::move(data)};
    }
    // For ids that are held; the lookup's result is dereferenced unchecked.
    int32_t Held(const std::string& id) const { return server->GetStackableItem<int32_t>(id)->Amount(); }

    std::shared_ptr<cloud::LocalCloud> phone = Device("phone");
    std::shared_ptr<inventory::InventoryItemCollection> inner = std::make_shared<inventory::InventoryItemCollection>();
    rx::Property<std::string> userId;
    // Built from the three members above it, so it must stay declared after them. The constructor
    // body adds its stacks later still, and they show through because `inner` is shared.
    std::shared_ptr<ServerInventoryController> server = std::make_shared<ServerInventoryController>(
        inner, phone, std::make_shared<cloud_services::CloudDocumentReads>(), userId.AsObservable(),
        std::set<std::string, std::less<>>{"tickets", "keys", "badge"});
};

TEST_F(ServerInventoryControllerTest, SnapshotsSetTheServerStacksAndAMalformedElementIsLoggedAndSkipped) {
    // Good and bad elements are mixed so that one bad element cannot hide the rest. Neither "keys"
    // element leaves a stack: one has no amount, and 1e12 lies far beyond the int32_t maximum of
    // 2147483647.
    server->Apply(Snapshot({{"intItems",
                             {{{"id", "tickets"}, {"amount", 2.5}},
                              {{"id", "keys"}},
                              "not a map",
                              {{"id", "keys"}, {"amount", 1e12}},
                              {{"id", "shards"}, {"amount", 4}}}},
                            {"simpleItems", {{{"id", "badge-1"}}, {{"id", "badge-1"}, {"typeId", "badge"}}}}}));
    EXPECT_EQ(Held("tickets"), 2) << "halves round to the even number";
    EXPECT_FALSE(server->Contains("keys")) << "the two malformed elements were skipped, not the snapshot";
    EXPECT_EQ(loop.log.errors.size(), 4u) << "two malformed elements, a foreign id, a missing type id";
    EXPECT_EQ(inner->GetStackableItem<int32_t>("shards")->Amount(), 7) << "a foreign id stays apart";
    // The foreign element is logged but still listed, as a stack of 4 of its own beside the
    // wrapped 7; the two are not added up.
    EXPECT_EQ(server->Items()[1], InventoryItem(StackableInventoryItem<int32_t>("shards", 4)));
    EXPECT_FALSE(server->Contains("badge-1")) << "looked up by id, a unique item of a server type is not found";

    // Adds to what the snapshot set: 2 + 5 = 7.
    server->Add(StackableInventoryItem<int32_t>("tickets", 5));
    EXPECT_EQ(Held("tickets"), 7) << "a local change stays until a snapshot lists the id";
    // Removal is all or nothing: taking 8 from 7 is refused and leaves 7, so the next call can
    // take exactly 7 and bring the stack to 0.
    EXPECT_FALSE(server->TryRemove(StackableInventoryItem<int32_t>("tickets", 8)));
    EXPECT_TRUE(server->TryRemove(StackableInventoryItem<int32_t>("tickets", 7)));
    EXPECT_TRUE(server->Contains("tickets")) << "an emptied server stack is still held";
    // The listed amount replaces the stack instead of adding to it.
    server->Apply(Snapshot({{"intItems", {{{"id", "tickets"}, {"amount", 3}}}}}));
    EXPECT_EQ(Held("tickets"), 3);
    EXPECT_EQ(server->Count(), inner->Count()) << "server items are not counted";
}

TEST_F(ServerInventoryControllerTest, FloatAndBigNumberRequestsSeeOnlyTheWrappedInventory) {
    server->Apply(Snapshot({{"intItems", {{{"id", "tickets"}, {"amount", 2}}}}}));
    std::vector<StackableInventoryItem<float>> floats;
    std::vector<StackableInventoryItem<BigDouble>> bigs;
    // "tickets" is held as an int32_t stack. Asking for another amount type must neither throw nor
    // convert it, so just the wrapped stacks come back.
    ASSERT_NO_THROW(floats = server->GetStackableItems<float>());
    ASSERT_NO_THROW(bigs = server->GetStackableItems<BigDouble>());
    EXPECT_EQ(floats, inner->GetStackableItems<float>());
    EXPECT_EQ(bigs, inner->GetStackableItems<BigDouble>());
    EXPECT_FALSE(server->GetStackableItem<BigDouble>("tickets"));
    // Two tickets are held, but as int32_t, so they do not count towards a BigDouble price.
    EXPECT_FALSE(server->CanAfford("tickets", BigDouble(1)));
    EXPECT_EQ(server->GetStackableItems<int32_t>().front(), StackableInventoryItem<int32_t>("tickets", 2));
    // Reading a server id with another amount type simply finds nothing, but changing it with one
    // throws.
    EXPECT_THROW(server->Add(StackableInventoryItem<float>("tickets", 1.0f)), std::logic_error);
    EXPECT_THROW(server->TryRemove(StackableInventoryItem<BigDouble>("tickets", BigDouble(1))), std::logic_error);
}

TEST_F(ServerInventoryControllerTest, UniqueServerItemsAndTheirEventsAndPresence) {
    std::vector<inventory::InventoryChange> added;
    auto adding = server->ObserveAdd().Subscribe([&added](const inventory::InventoryChange& c) { added.push_back(c); });
    // Taken before any badge is held and kept by reference, so it has to follow the changes below
    // by itself.
    const rx::ReadOnlyProperty<bool>& held = server->ContainsAsReactiveProperty("badge");
    const SimpleInventoryItem badge("badge");
    server->Add(badge, "event");
    // A second addition raises the number held to two. Presence therefore ends with the second
    // removal, and a third removal has nothing to take.
    server->Add(badge, "event");
    EXPECT_TRUE(held.Value());
    EXPECT_EQ(std::ranges::count(server->Items(), InventoryItem(badge)), 1) << "given once however often it is held";
    EXPECT_TRUE(server->TryRemove(badge));
    EXPECT_TRUE(held.Value()) << "one of the two is left";
    EXPECT_TRUE(server->TryRemove(badge));
    EXPECT_FALSE(held.Value());
    EXPECT_FALSE(server->TryRemove(badge));
    server->Add(StackableInventoryItem<int32_t>("shards", 1), "tap");
    // Two badges and one addition of shards make three events.
    EXPECT_EQ(added.size(), 3u) << "the wrapped inventory's additions arrive too";
    // "shards" is not a server id, so the addition went to the wrapped stack: 7 + 1 = 8.
    EXPECT_EQ(inner->GetStackableItem<int32_t>("shards")->Amount(), 8);
}

TEST_F(ServerInventoryControllerTest, StartsOnceAUserIsSignedInAndFollowsTheDocument) {
    // Started before there is a user, so following has to begin later, when `userId` changes.
    server->Initialize();
    loop.Frames(3);
    Run(phone->SignInAnonymously());
    const std::string path = cloud::DocumentPath("server-inventories", phone->CurrentUser()->userId);
    phone->ServerWrite(path, {{"intItems", {{{"id", "tickets"}, {"amount", 4}}}}});
    // The cloud sign-in and the document are both there, but `userId` is still empty, and that
    // property is what the controller goes by.
    EXPECT_FALSE(server->Contains("tickets"));
    userId.Set(phone->CurrentUser()->userId);
    loop.Frames(4);
    EXPECT_EQ(Held("tickets"), 4);
    // `userId` is left alone here, so the new amount can only come from following the document.
    phone->ServerWrite(path, {{"intItems", {{{"id", "tickets"}, {"amount", 9}}}}});
    loop.Frames(2);
    EXPECT_EQ(Held("tickets"), 9);
    server->Dispose();
}

// A sign-out and a sign-in to another account on the same device: the second account sees its own server items.
TEST_F(ServerInventoryControllerTest, FollowsAChangeOfAccount) {
    server->Initialize();
    const std::string first = Run(phone->SignInAnonymously()).userId;
    phone->ServerWrite(cloud::DocumentPath("server-inventories", first),
                       {{"intItems", {{{"id", "tickets"}, {"amount", 4}}}},
                        {"simpleItems", {{{"id", "badge"}, {"typeId", "badge"}}}}});
    userId.Set(first);
    loop.Frames(4);
    // Both references are taken once and read across the sign-out and the new sign-in: callers
    // need not ask again when the account changes. The amount goes 4, 0, 2 through the same
    // property.
    const rx::ReadOnlyProperty<int32_t>& tickets = server->GetStackableItemAmount<int32_t>("tickets");
    const rx::ReadOnlyProperty<bool>& badge = server->ContainsAsReactiveProperty("badge");
    ASSERT_EQ(tickets.Value(), 4);
    ASSERT_TRUE(badge.Value());

    phone->SignOut();
    // No frame runs between this and the checks, so the old account's items must be dropped at
    // once.
    userId.Set("");
    EXPECT_EQ(tickets.Value(), 0) << "the first account's items are gone once it signs out";
    EXPECT_FALSE(server->Contains("tickets"));
    EXPECT_FALSE(badge.Value());
    phone->ServerWrite(cloud::DocumentPath("server-inventories", first),
                       {{"intItems", {{{"id", "tickets"}, {"amount", 9}}}}});
    loop.Frames(4);
    EXPECT_FALSE(server->Contains("tickets")) << "its document is no longer followed";

    const std::string second = Run(phone->SignInAnonymously()).userId;
    ASSERT_NE(second, first);
    phone->ServerWrite(cloud::DocumentPath("server-inventories", second),
                       {{"intItems", {{{"id", "tickets"}, {"amount", 2}}}}});
    userId.Set(second);
    loop.Frames(4);
    EXPECT_EQ(tickets.Value(), 2) << "the amount handed out follows the new account";
    // The second document lists no badge, and the first account's must not carry over, neither in
    // the lookup nor in the item list.
    EXPECT_FALSE(server->Contains("badge"));
    EXPECT_EQ(std::ranges::count(server->Items(), InventoryItem(SimpleInventoryItem("badge"))), 0);
    // A later write shows that the second document is followed, not just read once.
    phone->ServerWrite(cloud::DocumentPath("server-inventories", second),
                       {{"intItems", {{{"id", "tickets"}, {"amount", 3}}}}});
    loop.Frames(2);
    EXPECT_EQ(Held("tickets"), 3);
    EXPECT_EQ(inner->GetStackableItem<int32_t>("shards")->Amount(), 7) << "other items are not the account's";
    server->Dispose();
}

}  // namespace
}  // namespace px::server_inventory
