/*
 * Fills the response records in place from JSON, each record handing its nested part to the next
 * one's Parse. Ids, types and seconds all pass through TextOf, so they may arrive as strings or as
 * other JSON values.
 */
#include "game/domain/live_ops_events/get_active_live_ops_events.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace px::live_ops_events::get_active_live_ops_events {

namespace {

std::string TextOf(const nlohmann::json& value) {
    // The number 42 and the string "42" both give 42; dumping a string would keep its quotes.
    return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

void ActiveEvent::Parse(const nlohmann::json& dictionary) {
    id = TextOf(dictionary.at("id"));
    typeId = TextOf(dictionary.at("type"));
}

void ResponseEntry::Parse(const nlohmann::json& dictionary) {
    activeEvent.Parse(dictionary.at("activeEvent"));
    const nlohmann::json& announced = dictionary.at("config");
    config = announced.is_object() ? announced : nlohmann::json();
    const std::string text = TextOf(dictionary.at("secondsLeft"));
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The conversion stops at the first character it cannot use, so "12s" yields 12 without an
    // error; only the end check rejects it.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument("secondsLeft is no number: " + text);
    }
    secondsLeft = value;
}

void ResponseData::Parse(const nlohmann::json& dictionary) {
    const nlohmann::json& events = dictionary.at("activeEvents");
    // Resizing keeps the existing entries, which are then overwritten one by one; a throw midway
    // leaves the earlier ones already updated.
    activeEvents.resize(events.size());
    for (size_t index = 0; index < events.size(); ++index) {
        if (!events[index].is_object()) throw std::invalid_argument("An active event is no map");
        activeEvents[index].Parse(events[index]);
    }
}

}  // namespace px::live_ops_events::get_active_live_ops_events
