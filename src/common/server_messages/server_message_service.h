#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "common/dependency_injection/disposable.h"
#include "common/dependency_injection/type_id.h"
#include "common/initializables/initializable.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/server_messages/server_message.h"
#include "common/server_messages/server_message_channel.h"
#include "core/rx/observable.h"
#include "core/rx/subscription.h"
#include "core/tasks/scope.h"
#include "core/tasks/task.h"
#include "sdk/cloud/documents.h"

namespace px::server_messages {

// The signed-in player's inbox, mirrored by message type. The server writes the messages; the game marks them read,
// claims their items or deletes them, and sees its own changes only once they come back from the server.
class IServerMessageService {
public:
    virtual ~IServerMessageService() = default;

    // The messages of a registered record type, by id. Throws std::out_of_range when T is not registered.
    template <typename T>
    const typename ServerMessageChannelOf<T>::Dictionary& GetMessages() const {
        return static_cast<const ServerMessageChannelOf<T>&>(FindChannel(dependency_injection::TypeId::Of<T>()))
            .Messages();
    }
    // Makes the messages whose "type" field is `typeText` records of T. A text registered before now names T. Throws
    // std::logic_error "Message type <T> already registered." when T has a channel.
    template <typename T>
    IServerMessageService& RegisterMessageType(std::string typeText) {
        AddChannel(dependency_injection::TypeId::Of<T>(), std::move(typeText),
                   std::make_unique<ServerMessageChannelOf<T>>());
        return *this;
    }

    // Throws std::logic_error "Message <id> already claimed." for a claimed message; ignores a message whose claim or
    // read is under way. The items reach the player's inventory only once the server has taken the claim.
    virtual void ClaimMessage(const IClaimableMessage& message, ClaimMessageBehavior behavior) = 0;
    // Throws std::logic_error "Message <id> already read." for a read message; ignores one under way.
    virtual void ReadMessage(const IReadableMessage& message) = 0;
    // Deletes the message's document, without waiting.
    virtual void DeleteMessage(const IServerMessage& message) = 0;

protected:
    virtual const ServerMessageChannel& FindChannel(const dependency_injection::TypeId& type) const = 0;
    virtual void AddChannel(const dependency_injection::TypeId& type, std::string typeText,
                            std::unique_ptr<ServerMessageChannel> channel) = 0;
};

class ServerMessageService final : public IServerMessageService,
                                   public initializables::IInitializable,
                                   public dependency_injection::IDisposable {
public:
    static constexpr std::string_view MessagesCollection = "server-messages";
    static constexpr std::string_view UserMessagesCollection = "user-server-messages";

    // userId: the signed-in user's id, its current value delivered on subscription; "" while nobody is signed in.
    ServerMessageService(std::shared_ptr<inventory::IInventoryItemCollection> playerInventory,
                         std::shared_ptr<cloud::IDocumentStore> documents, rx::Observable<std::string> userId);
    ~ServerMessageService() override;

    // Follows the user id: each account's inbox replaces the last one's, and a change from one account to another
    // forgets every registration. Without a user id no inbox is followed.
    void Initialize() override;
    void Dispose() override;

    void ClaimMessage(const IClaimableMessage& message, ClaimMessageBehavior behavior) override;
    void ReadMessage(const IReadableMessage& message) override;
    void DeleteMessage(const IServerMessage& message) override;

    // The collection of the messages of a user.
    static std::string InboxPath(std::string_view userId);

protected:
    const ServerMessageChannel& FindChannel(const dependency_injection::TypeId& type) const override;
    void AddChannel(const dependency_injection::TypeId& type, std::string typeText,
                    std::unique_ptr<ServerMessageChannel> channel) override;

private:
    void OnUserId(const std::string& userId);
    void StopListening();
    void OnSnapshot(const cloud::QuerySnapshot& snapshot);
    ServerMessageChannel* ChannelOf(const cloud::DocumentSnapshot& document);
    bool IsUnderWay(const std::string& id) const;
    std::string MessagePath(std::string_view id) const;
    tasks::Task<> Fill(std::string inbox, int generation);
    tasks::Task<> Claim(std::string path, std::string id, std::vector<inventory::InventoryItem> items,
                        ClaimMessageBehavior behavior);
    tasks::Task<> MarkRead(std::string path, std::string id);

    std::shared_ptr<inventory::IInventoryItemCollection> playerInventory_;
    std::shared_ptr<cloud::IDocumentStore> documents_;
    rx::Observable<std::string> userId_;
    std::map<std::type_index, std::unique_ptr<ServerMessageChannel>> channels_;
    std::map<std::string, std::type_index, std::less<>> messageTypes_;
    // Claims and reads sent and not yet seen back from the server.
    std::set<std::string, std::less<>> isModifying_;
    // Claims and reads whose write has not answered yet.
    std::set<std::string, std::less<>> writing_;
    std::string inbox_;
    rx::Subscription listener_;
    bool isListening_ = false;
    // Tells a fill that another account's inbox has replaced its own.
    int generation_ = 0;
    rx::Subscription userIdSubscription_;
    // Last, so that writes still waiting end before what they use.
    tasks::Scope scope_;
};

}  // namespace px::server_messages
