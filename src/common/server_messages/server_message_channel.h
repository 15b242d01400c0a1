#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/rx/reactive_dictionary.h"

namespace px::server_messages {

// The messages of one registered record type, fed by the inbox's document changes.
class ServerMessageChannel {
public:
    virtual ~ServerMessageChannel() = default;
    // A message the channel holds already is parsed again in place.
    virtual void Add(const std::string& id, const nlohmann::json& fields) = 0;
    // A message the channel does not hold is ignored.
    virtual void Delete(const std::string& id) = 0;
    // Parses the held message in place (the dictionary reports nothing), or adds it.
    virtual void Update(const std::string& id, const nlohmann::json& fields) = 0;
};

// Records of removed messages wait in a pool and are parsed again for later additions.
template <typename T>
class ServerMessageChannelOf final : public ServerMessageChannel {
public:
    using Dictionary = rx::ReactiveDictionary<std::string, std::shared_ptr<T>>;

    const Dictionary& Messages() const { return messages_; }

    void Add(const std::string& id, const nlohmann::json& fields) override {
        if (const auto* held = messages_.Find(id)) {
            (*held)->Parse(id, fields);
            return;
        }
        std::shared_ptr<T> message;
        if (pool_.empty()) {
            message = std::make_shared<T>();
        } else {
            message = std::move(pool_.back());
            pool_.pop_back();
        }
        message->Parse(id, fields);
        messages_.Add(message->Id(), std::move(message));
    }

    void Delete(const std::string& id) override {
        const auto* held = messages_.Find(id);
        if (!held) return;
        pool_.push_back(*held);
        messages_.Remove(id);
    }

    void Update(const std::string& id, const nlohmann::json& fields) override { Add(id, fields); }

private:
    Dictionary messages_;
    std::vector<std::shared_ptr<T>> pool_;
};

}  // namespace px::server_messages
