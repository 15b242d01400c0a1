#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/inventory/inventory_item.h"
#include "core/time/date_time.h"

namespace px::server_messages {

// A message the server wrote into the player's inbox. A record type can be made with no arguments; Parse fills the
// whole record from the document's id and fields (and sets Id to that id). One record may be parsed many times: on
// every change of its document and when it is reused for another message.
class IServerMessage {
public:
    virtual ~IServerMessage() = default;
    virtual const std::string& Id() const = 0;
    virtual const std::string& Type() const = 0;
    virtual DateTimeOffset DeliveryTime() const = 0;
    virtual DateTimeOffset AutoDeletionTime() const = 0;
    virtual void Parse(const std::string& id, const nlohmann::json& fields) = 0;
};

// A message with a text the player reads.
class IReadableMessage : public virtual IServerMessage {
public:
    virtual bool IsRead() const = 0;
    virtual const std::string& Subject() const = 0;
    virtual const std::string& Body() const = 0;
};

// A message that carries items for the player.
class IClaimableMessage : public virtual IServerMessage {
public:
    virtual bool IsClaimed() const = 0;
    virtual std::vector<inventory::InventoryItem> ClaimableItems() const = 0;
};

enum class ClaimMessageBehavior : uint8_t {
    // The message stays, marked claimed.
    OnlyClaim = 0,
    // The message is marked claimed and then deleted.
    ClaimAndDelete = 1,
};

}  // namespace px::server_messages
