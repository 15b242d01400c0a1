/*
 * Checks an inbox service that follows the signed-in user's messages, parses each into the type
 * registered for its text, and pays a claim into the inventory once the server has accepted it.
 * `phone` serves as the device's cloud and, through its Server calls, as the server side, while
 * the service reaches it through CountingStore. Launch stands for one start of the game; calling
 * it again gives a new inventory and service over the same server data. Effects of writes, claims
 * and deletions are checked after running frames.
 */
#include "common/server_messages/server_message_service.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/rx/property.h"
#include "sdk/cloud/local_cloud_fixture.h"

namespace px::server_messages {
namespace {

using inventory::InventoryItem;
using inventory::StackableInventoryItem;

// A message that can be read and that carries "gems".
class GiftMessage final : public IReadableMessage, public IClaimableMessage {
public:
    const std::string& Id() const override { return id_; }
    const std::string& Type() const override { return type_; }
    DateTimeOffset DeliveryTime() const override { return {}; }
    DateTimeOffset AutoDeletionTime() const override { return {}; }
    // Sets every field, falling back to a default where one is missing. That matters because the
    // service parses changes into an existing record and reuses the records of removed messages:
    // without the default, a claimed record reused for a message that has no "isClaimed" would
    // still count as claimed.
    void Parse(const std::string& id, const nlohmann::json& fields) override {
        id_ = id;
        type_ = fields.value("type", "");
        subject_ = fields.value("subject", "");
        isRead_ = fields.value("isRead", false);
        isClaimed_ = fields.value("isClaimed", false);
        gems_ = fields.value("gems", 0);
    }
    bool IsRead() const override { return isRead_; }
    const std::string& Subject() const override { return subject_; }
    const std::string& Body() const override { return subject_; }
    bool IsClaimed() const override { return isClaimed_; }
    // Built from the last parsed amount; a message without "gems" yields a stack of 0.
    std::vector<InventoryItem> ClaimableItems() const override {
        return {StackableInventoryItem<int32_t>("gems", gems_)};
    }

private:
    std::string id_, type_, subject_;
    bool isRead_ = false, isClaimed_ = false;
    int32_t gems_ = 0;
};

// A second message type that can be neither read nor claimed, used to take over a text already
// registered for GiftMessage.
class NewsMessage final : public IServerMessage {
public:
    const std::string& Id() const override { return id_; }
    const std::string& Type() const override { return id_; }
    DateTimeOffset DeliveryTime() const override { return {}; }
    DateTimeOffset AutoDeletionTime() const override { return {}; }
    void Parse(const std::string& id, const nlohmann::json&) override { id_ = id; }

private:
    std::string id_;
};

// Counts the listeners that are asked for.
class CountingStore final : public cloud::IDocumentStore {
public:
    explicit CountingStore(std::shared_ptr<cloud::LocalCloud> cloud) : cloud_(std::move(cloud)) {}
    tasks::Task<cloud::DocumentSnapshot> Get(std::string path) override { return cloud_->Get(path); }
    tasks::Task<cloud::QuerySnapshot> GetCollection(std::string path) override { return cloud_->GetCollection(path); }
    tasks::Task<> Set(std::string path, nlohmann::json data, bool merge) override {
        return cloud_->Set(path, data, merge);
    }
    tasks::Task<> Update(std::string path, nlohmann::json fields) override { return cloud_->Update(path, fields); }
    tasks::Task<> Delete(std::string path) override { return cloud_->Delete(path); }
    rx::Subscription ListenDocument(std::string path, DocumentHandler onSnapshot, ErrorHandler onError) override {
        return cloud_->ListenDocument(path, onSnapshot, onError);
    }
    rx::Subscription ListenCollection(std::string path, CollectionHandler onSnapshot, ErrorHandler onError) override {
        // Counts requests and never goes down, so a value of 2 means that a listener was asked for
        // twice, not that two are running.
        ++collectionListens;
        return cloud_->ListenCollection(path, onSnapshot, onError);
    }
    int collectionListens = 0;

private:
    std::shared_ptr<cloud::LocalCloud> cloud_;
};

class ServerMessageServiceTest : public cloud::testing::LocalCloudFixture {
protected:
    // One start of the game: an inventory restored with `gems` and an inbox following the signed-in user.
    struct Start {
        std::shared_ptr<inventory::InventoryItemCollection> inventory;
        std::shared_ptr<ServerMessageService> inbox;
        int32_t Gems() const { return inventory->GetStackableItem<int32_t>("gems")->Amount(); }
    };
    // Nothing but the server's messages and the user id carries over from an earlier start, so the
    // balance reached there has to be passed in as `gems`.
    Start Launch(int32_t gems = 0) {
        Start start;
        start.inventory = std::make_shared<inventory::InventoryItemCollection>(
            std::vector<InventoryItem>{StackableInventoryItem<int32_t>("gems", gems)});
        start.inbox = std::make_shared<ServerMessageService>(start.inventory, store, userId.AsObservable());
        // Comes before Initialize because a user may already be signed in, and a message whose
        // type text is not registered is skipped.
        start.inbox->RegisterMessageType<GiftMessage>("gift");
        start.inbox->Initialize();
        return start;
    }
    std::string SignIn() {
        Run(phone->SignInAnonymously());
        // The service goes by this property and not by the cloud's own sign-in, so both steps are
        // needed.
        userId.Set(phone->CurrentUser()->userId);
        return userId.Value();
    }
    std::string MessagePath(const std::string& id) const {
        // Uses the current `userId`, so the path is meaningful after SignIn and changes with the
        // account.
        return cloud::DocumentPath(ServerMessageService::InboxPath(userId.Value()), id);
    }
    static const GiftMessage& Gift(const Start& start, const std::string& id) {
        // Refers to the record the inbox itself holds, so later changes to the message show
        // through it.
        return *start.inbox->GetMessages<GiftMessage>().At(id);
    }

    std::shared_ptr<cloud::LocalCloud> phone = Device("phone");
    // Wraps the same cloud the tests write to directly, so the service and the tests see the same
    // documents.
    std::shared_ptr<CountingStore> store = std::make_shared<CountingStore>(phone);
    rx::Property<std::string> userId;
};

TEST_F(ServerMessageServiceTest, AClaimPaysOnlyOnceTheServerHasTakenItAlsoWhenAWriteFailsAndAcrossARestart) {
    SignIn();
    phone->ServerWrite(MessagePath("welcome"), {{"type", "gift"}, {"gems", 50}});
    auto first = Launch(10);
    loop.Frames(3);

    // Makes the claim's write fail: the balance stays at 10 and the server's copy stays unclaimed,
    // which leaves the message open to another try.
    phone->SetFailing(true);
    first.inbox->ClaimMessage(Gift(first, "welcome"), ClaimMessageBehavior::OnlyClaim);
    loop.Frames(3);
    EXPECT_EQ(first.Gems(), 10) << "a claim the server refused pays nothing";
    EXPECT_FALSE(phone->ServerGet(MessagePath("welcome")).data.value("isClaimed", false));

    phone->SetFailing(false);
    first.inbox->ClaimMessage(Gift(first, "welcome"), ClaimMessageBehavior::OnlyClaim);
    // A repeat while the first claim is still under way is ignored without an error, so the
    // balance ends at 10 + 50 = 60 and not at 110.
    first.inbox->ClaimMessage(Gift(first, "welcome"), ClaimMessageBehavior::OnlyClaim);
    EXPECT_EQ(first.Gems(), 10) << "nothing is paid before the server has the claim";
    loop.Frames(3);
    EXPECT_EQ(first.Gems(), 60) << "the failed claim could be tried again, and the repeated tap is ignored";
    EXPECT_TRUE(Gift(first, "welcome").IsClaimed());
    // Once the message is known to be claimed, a repeat throws, unlike the one made while the
    // claim was pending.
    EXPECT_THROW(first.inbox->ClaimMessage(Gift(first, "welcome"), ClaimMessageBehavior::OnlyClaim), std::logic_error);
    first.inbox->Dispose();

    // The new service has no memory of the claim and learns of it from the server, which keeps the
    // 50 gems from being paid twice.
    auto second = Launch(60);
    loop.Frames(3);
    EXPECT_TRUE(Gift(second, "welcome").IsClaimed());
    EXPECT_THROW(second.inbox->ClaimMessage(Gift(second, "welcome"), ClaimMessageBehavior::ClaimAndDelete),
                 std::logic_error);
    EXPECT_EQ(second.Gems(), 60);

    // A message another device claimed and deleted meanwhile pays nothing here.
    phone->ServerWrite(MessagePath("bonus"), {{"type", "gift"}, {"gems", 5}});
    loop.Frames(3);
    const GiftMessage& bonus = Gift(second, "bonus");
    // No frame runs between this deletion and the claim, so the claim is made before the inbox has
    // had time to drop the message.
    phone->ServerDelete(MessagePath("bonus"));
    second.inbox->ClaimMessage(bonus, ClaimMessageBehavior::ClaimAndDelete);
    loop.Frames(3);
    EXPECT_EQ(second.Gems(), 60);
    EXPECT_FALSE(second.inbox->GetMessages<GiftMessage>().ContainsKey("bonus"));

    phone->ServerWrite(MessagePath("last"), {{"type", "gift"}, {"gems", 1}});
    loop.Frames(3);
    // Claiming and deleting in one call still pays, 60 + 1 = 61, and the message disappears from
    // both the server and the inbox.
    second.inbox->ClaimMessage(Gift(second, "last"), ClaimMessageBehavior::ClaimAndDelete);
    loop.Frames(4);
    EXPECT_EQ(second.Gems(), 61);
    EXPECT_FALSE(phone->ServerGet(MessagePath("last")).exists);
    EXPECT_FALSE(second.inbox->GetMessages<GiftMessage>().ContainsKey("last"));
    second.inbox->Dispose();
}

TEST_F(ServerMessageServiceTest, ChangesKeepOneRecordPerMessageAndSkipWhatNoChannelTakes) {
    SignIn();
    // Written before the start, so the messages come with the first fill. Just "a" can be
    // delivered: the type of "b" is not registered and "c" has none. Both are skipped without
    // logging an error.
    phone->ServerWrite(MessagePath("a"), {{"type", "gift"}, {"subject", "Hello"}});
    phone->ServerWrite(MessagePath("b"), {{"type", "unknown"}});
    phone->ServerWrite(MessagePath("c"), {{"subject", "no type"}});
    auto start = Launch();
    int additions = 0;
    // Subscribed before the first frame, so additions made during the fill are counted.
    auto counting = start.inbox->GetMessages<GiftMessage>().ObserveAdd().Subscribe([&additions] { ++additions; });
    loop.Frames(3);
    const auto& gifts = start.inbox->GetMessages<GiftMessage>();
    ASSERT_EQ(gifts.Count(), 1u) << "the fill and the listener's first snapshot both report the message";
    EXPECT_EQ(additions, 1);
    // The shared pointer keeps the record alive after its message is removed and lets the test
    // compare identity, not just content.
    const std::shared_ptr<GiftMessage> record = gifts.At("a");

    phone->ServerWrite(MessagePath("a"), {{"type", "gift"}, {"subject", "Changed"}});
    loop.Frames(2);
    EXPECT_EQ(gifts.At("a"), record) << "a change is parsed into the same record";
    EXPECT_EQ(record->Subject(), "Changed");

    start.inbox->ReadMessage(*record);
    loop.Frames(3);
    EXPECT_TRUE(record->IsRead());
    // A message already read cannot be read again; callers have to check IsRead first.
    EXPECT_THROW(start.inbox->ReadMessage(*record), std::logic_error);

    start.inbox->DeleteMessage(*record);
    // The inbox never took "b", so its removal concerns a message without a record and must pass
    // without a logged error.
    phone->ServerDelete(MessagePath("b"));
    loop.Frames(3);
    EXPECT_TRUE(gifts.Empty());
    phone->ServerWrite(MessagePath("d"), {{"type", "gift"}, {"subject", "Again"}});
    loop.Frames(2);
    // The pointer kept since "a" now describes "d", so code that holds a record beyond its
    // message's removal will see another message in it.
    EXPECT_EQ(gifts.At("d"), record) << "a removed message's record is reused";
    EXPECT_TRUE(loop.log.errors.empty());
    start.inbox->Dispose();
}

TEST_F(ServerMessageServiceTest, NoInboxIsFollowedWithoutAUserAndAnotherAccountForgetsTheRegistrations) {
    auto start = Launch();
    loop.Frames(3);
    EXPECT_EQ(store->collectionListens, 0) << "no listener runs without a user id";
    // GiftMessage already has a registration, so a second one throws even under another text. The
    // reverse is allowed: on the next line another type takes over the text "gift".
    EXPECT_THROW(start.inbox->RegisterMessageType<GiftMessage>("present"), std::logic_error);
    start.inbox->RegisterMessageType<NewsMessage>("gift");
    SignIn();
    phone->ServerWrite(MessagePath("a"), {{"type", "gift"}});
    loop.Frames(3);
    EXPECT_EQ(store->collectionListens, 1);
    // The collection for GiftMessage still exists but receives nothing; the same lookup throws
    // once the registrations are forgotten.
    EXPECT_TRUE(start.inbox->GetMessages<GiftMessage>().Empty()) << "the later registration of a text wins";
    EXPECT_EQ(start.inbox->GetMessages<NewsMessage>().Count(), 1u);

    phone->SignOut();
    // Clearing the id is enough to forget the registrations, with no frame in between; a caller
    // has to register its types again for the next account.
    userId.Set("");
    EXPECT_THROW(start.inbox->GetMessages<GiftMessage>(), std::out_of_range);
    SignIn();
    loop.Frames(3);
    // The new sign-in asks for a second listener, although no message type is registered any more.
    EXPECT_EQ(store->collectionListens, 2);
    start.inbox->Dispose();
}

}  // namespace
}  // namespace px::server_messages
