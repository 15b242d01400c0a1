/*
 * Mirrors the signed-in user's inbox collection into one channel per registered message type, and
 * writes claims, read marks and deletions back to the documents. A user id starts both a listener
 * and a one-time read of the same inbox, and both route a document through ChannelOf by its type
 * text. Writes never touch the held records: the document change that follows a write updates
 * them. Two id sets stop a second claim or read mark while one is unsettled, and a generation
 * counter lets a late read notice that its inbox was left.
 */
#include "common/server_messages/server_message_service.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "core/log/log.h"
#include "core/tasks/cancellation.h"
#include "sdk/cloud/cloud_error.h"

namespace px::server_messages {

namespace {

// The first key picks a document's channel; the other two are set to true by MarkRead and Claim.
constexpr std::string_view TypeField = "type";
constexpr std::string_view IsReadField = "isRead";
constexpr std::string_view IsClaimedField = "isClaimed";

}  // namespace

ServerMessageService::ServerMessageService(std::shared_ptr<inventory::IInventoryItemCollection> playerInventory,
                                           std::shared_ptr<cloud::IDocumentStore> documents,
                                           rx::Observable<std::string> userId)
    : playerInventory_(std::move(playerInventory)), documents_(std::move(documents)), userId_(std::move(userId)) {}

ServerMessageService::~ServerMessageService() = default;

// For user id "u1" this gives the messages collection, then "u1", then the per-user subcollection,
// joined by slashes.
std::string ServerMessageService::InboxPath(std::string_view userId) {
    return fmt::format("{}/{}/{}", MessagesCollection, userId, UserMessagesCollection);
}

// Nothing is followed before this call; the constructor only stores its arguments.
void ServerMessageService::Initialize() {
    userIdSubscription_ = userId_.Subscribe([this](const std::string& userId) { OnUserId(userId); });
}

void ServerMessageService::Dispose() {
    StopListening();
    channels_.clear();
    messageTypes_.clear();
    userIdSubscription_.Dispose();
    scope_.Cancel();
}

// Channels are cleared only when an inbox was being followed. Types registered while the id is ""
// are therefore kept when "u1" arrives, while going from "u1" to "u2" or to "" clears them, and
// they must be registered again before the next inbox's messages can be routed.
void ServerMessageService::OnUserId(const std::string& userId) {
    if (isListening_) {
        // Another account: its messages are not the last one's, and its types are registered afresh.
        StopListening();
        channels_.clear();
        messageTypes_.clear();
    }
    // While nobody is signed in isListening_ stays false, so claims, read marks and deletions
    // return without writing.
    if (userId.empty()) return;
    inbox_ = InboxPath(userId);
    isListening_ = true;
    log::Info("Server messages: listening to the inbox of user {}", userId);
    listener_ = documents_->ListenCollection(
        inbox_, [this](const cloud::QuerySnapshot& snapshot) { OnSnapshot(snapshot); },
        [](const std::exception_ptr& error) {
            // Signing out or deleting the account ends its access a moment before the next account's id arrives
            // and replaces this listener: the expected end of the last account's inbox, not a fault.
            if (cloud::CodeOf(error) == cloud::CloudErrorCode::PermissionDenied) {
                log::Info("Server messages: the inbox of the last account is closed to this device");
                return;
            }
            cloud::LogListenerStopped("server message", error);
        });
    // The inbox and generation are passed by value, so the read keeps those it started with even
    // if the account changes while it waits.
    scope_.Start(&ServerMessageService::Fill, this, inbox_, generation_).Forget();
}

void ServerMessageService::StopListening() {
    listener_.Dispose();
    isListening_ = false;
    inbox_.clear();
    // Both sets hold bare message ids, which mean something only within the inbox being left.
    isModifying_.clear();
    writing_.clear();
    // A Fill started at generation 3 finds 4 here after its wait and drops its result.
    ++generation_;
}

// Goes from type text to registered type to channel. Returns null when the type field is absent,
// is not a string or names no registered type, and callers skip such a document.
ServerMessageChannel* ServerMessageService::ChannelOf(const cloud::DocumentSnapshot& document) {
    const auto type = document.data.find(TypeField);
    // The string check must come first: get_ref throws on a value of another kind.
    if (type == document.data.end() || !type->is_string()) return nullptr;
    const auto found = messageTypes_.find(type->get_ref<const std::string&>());
    if (found == messageTypes_.end()) return nullptr;
    const auto channel = channels_.find(found->second);
    return channel == channels_.end() ? nullptr : channel->second.get();
}

void ServerMessageService::OnSnapshot(const cloud::QuerySnapshot& snapshot) {
    for (const cloud::DocumentChange& change : snapshot.changes) {
        const std::string& id = change.document.id;
        if (id.empty()) continue;
        // A write under way keeps its id: the change that answers it is still to come.
        if (!writing_.contains(id)) isModifying_.erase(id);
        // A removal carries no fields: every channel lets go of the id.
        if (change.type == cloud::DocumentChangeType::Removed) {
            // Asking every channel is harmless, since a channel ignores an id it does not hold.
            for (const auto& [type, channel] : channels_) channel->Delete(id);
            continue;
        }
        ServerMessageChannel* channel = ChannelOf(change.document);
        if (!channel) continue;
        // Caught per change, so one message that fails to parse does not keep the rest of the
        // snapshot from being applied.
        try {
            if (change.type == cloud::DocumentChangeType::Added) {
                channel->Add(id, change.document.data);
            } else {
                channel->Update(id, change.document.data);
            }
        } catch (const std::exception& error) {
            log::Error("Server message {} could not be read: {}", id, error.what());
        }
    }
}

tasks::Task<> ServerMessageService::Fill(std::string inbox, int generation) {
    const cloud::QuerySnapshot snapshot = co_await documents_->GetCollection(inbox);
    // The account may have changed during the wait; without this check the old inbox's messages
    // would land in the new account's channels.
    if (generation != generation_) co_return;
    for (const cloud::DocumentSnapshot& document : snapshot.documents) {
        if (document.id.empty()) continue;
        // The listener may have delivered the same document already; Update then parses the held
        // record again in place, so no duplicate arises.
        if (ServerMessageChannel* channel = ChannelOf(document)) channel->Update(document.id, document.data);
    }
}

// Throws for an unregistered type. The reference must not be kept past an account change or
// Dispose, which clear the channels.
const ServerMessageChannel& ServerMessageService::FindChannel(const dependency_injection::TypeId& type) const {
    const auto found = channels_.find(type.Index());
    if (found == channels_.end())
        throw std::out_of_range(fmt::format("Message type {} is not registered.", type.Name()));
    return *found->second;
}

void ServerMessageService::AddChannel(const dependency_injection::TypeId& type, std::string typeText,
                                      std::unique_ptr<ServerMessageChannel> channel) {
    if (channels_.contains(type.Index()))
        throw std::logic_error(fmt::format("Message type {} already registered.", type.Name()));
    channels_.emplace(type.Index(), std::move(channel));
    // A type text registered twice leads to the later type; the earlier type keeps its channel,
    // but ChannelOf no longer picks it.
    messageTypes_.insert_or_assign(std::move(typeText), type.Index());
}

// An id is in writing_ while its write is awaited, and can stay in isModifying_ after that until a
// change of its document arrives.
bool ServerMessageService::IsUnderWay(const std::string& id) const {
    return isModifying_.contains(id) || writing_.contains(id);
}

// Built on the current inbox, which is empty when none is followed, so callers check isListening_
// first.
std::string ServerMessageService::MessagePath(std::string_view id) const {
    return cloud::DocumentPath(inbox_, id);
}

void ServerMessageService::ClaimMessage(const IClaimableMessage& message, ClaimMessageBehavior behavior) {
    if (message.IsClaimed()) throw std::logic_error("Message " + message.Id() + " already claimed.");
    // A repeated claim before the first has settled is ignored silently, so a double tap pays
    // once.
    if (IsUnderWay(message.Id()) || !isListening_) return;
    isModifying_.insert(message.Id());
    writing_.insert(message.Id());
    // Path, id and items are taken now, because the record may be parsed again, even for another
    // message, while the write is awaited.
    scope_
        .Start(&ServerMessageService::Claim, this, MessagePath(message.Id()), message.Id(), message.ClaimableItems(),
               behavior)
        .Forget();
}

void ServerMessageService::ReadMessage(const IReadableMessage& message) {
    if (message.IsRead()) throw std::logic_error("Message " + message.Id() + " already read.");
    if (IsUnderWay(message.Id()) || !isListening_) return;
    isModifying_.insert(message.Id());
    writing_.insert(message.Id());
    scope_.Start(&ServerMessageService::MarkRead, this, MessagePath(message.Id()), message.Id()).Forget();
}

// The held record stays until the listener reports the removal.
void ServerMessageService::DeleteMessage(const IServerMessage& message) {
    if (!isListening_) return;
    // The lambda captures nothing and takes its values as parameters, which live in the
    // coroutine's frame; captures would live in the lambda object, which may be gone when the
    // coroutine resumes.
    scope_
        .Start([](std::shared_ptr<cloud::IDocumentStore> documents,
                  std::string path) -> tasks::Task<> { co_await documents->Delete(std::move(path)); },
               documents_, MessagePath(message.Id()))
        .Forget();
}

// The claim is an update, which fails on a message that is gone, so a message deleted elsewhere never pays; the
// items are added only once it has succeeded. A claim that fails changes nothing and may be tried again.
tasks::Task<> ServerMessageService::Claim(std::string path, std::string id, std::vector<inventory::InventoryItem> items,
                                          ClaimMessageBehavior behavior) {
    try {
        co_await documents_->Update(path, nlohmann::json{{IsClaimedField, true}});
    } catch (const tasks::CancelledError&) {
        // Cancellation passes through, so it is not logged as a failed claim.
        throw;
    } catch (const std::exception& error) {
        log::Warning("Claiming server message {} failed: {}", id, error.what());
        isModifying_.erase(id);
        writing_.erase(id);
        co_return;
    }
    // The id stays in isModifying_: the held record can still read as unclaimed, and a second
    // claim must be refused until the document's change arrives.
    writing_.erase(id);
    playerInventory_->Add(items);
    // Deleted last, so if the deletion fails the document left behind is already marked claimed.
    if (behavior == ClaimMessageBehavior::ClaimAndDelete) co_await documents_->Delete(path);
}

tasks::Task<> ServerMessageService::MarkRead(std::string path, std::string id) {
    try {
        co_await documents_->Update(path, nlohmann::json{{IsReadField, true}});
    } catch (const tasks::CancelledError&) {
        throw;
    } catch (const std::exception& error) {
        log::Warning("Marking server message {} read failed: {}", id, error.what());
        // Failure frees the id from both sets, the second just below, so the message can be marked
        // again; success leaves it here until the document's change arrives.
        isModifying_.erase(id);
    }
    writing_.erase(id);
}

}  // namespace px::server_messages
