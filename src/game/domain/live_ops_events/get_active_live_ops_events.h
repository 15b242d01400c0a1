#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/utilities/request_handler.h"

// The records of the poll for server-announced events, exchanged as maps of string keys.
namespace px::live_ops_events::get_active_live_ops_events {

// The request has no field of its own; the transport adds the client's version.
struct RequestData final : utilities::IParseableToDictionary {
    void PopulateDictionary(nlohmann::json&) const override {}
};

struct ActiveEvent {
    std::string id;
    std::string typeId;

    // Takes "id" and "type" in their text form. Throws nlohmann::json::exception for a missing key.
    void Parse(const nlohmann::json& dictionary);
};

struct ResponseEntry {
    ActiveEvent activeEvent;
    // The event's configuration as it came; null when "config" is no map.
    nlohmann::json config;
    float secondsLeft = 0;

    // Throws std::invalid_argument for a "secondsLeft" whose text is no number, and nlohmann::json::exception for
    // a missing key.
    void Parse(const nlohmann::json& dictionary);
};

// The transport refills one response record at every call: the entries are reused in order and trimmed to the
// announced list.
struct ResponseData final : utilities::IParseableFromDictionary {
    std::vector<ResponseEntry> activeEvents;

    // Throws std::invalid_argument for an element of "activeEvents" that is no map.
    void Parse(const nlohmann::json& dictionary) override;
};

}  // namespace px::live_ops_events::get_active_live_ops_events
