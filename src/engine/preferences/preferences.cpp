#include "engine/preferences/preferences.h"

#include <cmath>
#include <iterator>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "core/log/log.h"

namespace px {

Preferences::Preferences(std::shared_ptr<files::FileSystem> files, std::string path)
    : files_(std::move(files)), path_(std::move(path)) {
    Load();
}

void Preferences::Load() {
    files::ReadResult read = files_->Read(path_);
    if (read.status == files::FileStatus::NotFound) return;
    // A folder, a link loop, a file beyond the read bound or a failed read: left where it is, the next save would fail
    // for good or overwrite it.
    if (!read.Ok()) return SetAside(read.message);
    // Only what the store hands out is kept: the values directly under the top object. Anything nested is skipped
    // while it is parsed, so that a file nested thousands deep costs its length to read, and neither the memory nor
    // a next save that grows with the square of its depth.
    bool skippedNested = false;
    const nlohmann::json::parser_callback_t keepFlat = [&skippedNested](int depth, nlohmann::json::parse_event_t event,
                                                                        nlohmann::json&) {
        const bool opens =
            event == nlohmann::json::parse_event_t::object_start || event == nlohmann::json::parse_event_t::array_start;
        if (!opens || depth == 0) return true;
        skippedNested = true;
        return false;
    };
    nlohmann::json parsed = nlohmann::json::parse(read.bytes.begin(), read.bytes.end(), keepFlat, false);
    if (parsed.is_discarded()) return SetAside("it is not JSON");
    if (!parsed.is_object()) return SetAside("it does not hold an object");
    // The parser leaves a skipped object's key behind, holding a discarded value.
    for (auto member = parsed.begin(); member != parsed.end();) {
        member = member->is_discarded() || member->is_structured() ? parsed.erase(member) : std::next(member);
    }
    values_ = std::move(parsed);
    if (skippedNested) KeepCopy();
}

std::string Preferences::FreeAsidePath() const {
    std::string aside = path_ + ".damaged";
    for (int n = 1; files_->Exists(aside); ++n) aside = path_ + ".damaged-" + std::to_string(n);
    return aside;
}

void Preferences::SetAside(std::string_view reason) {
    const std::string aside = FreeAsidePath();
    const files::FileResult moved = files_->Rename(path_, aside);
    if (!moved.Ok()) {
        log::Error("Preferences file {} is damaged ({}) and could not be moved aside: {}", path_, reason,
                   moved.message);
        return;
    }
    setAsidePath_ = aside;
    log::Warning("Preferences file {} is damaged ({}); moved to {} and starting with defaults", path_, reason, aside);
    // So that the next start reads a file again.
    (void)Save();
}

void Preferences::KeepCopy() {
    const std::string aside = FreeAsidePath();
    const files::FileResult copied = files_->CopyAtomically(path_, aside);
    if (copied.Ok()) setAsidePath_ = aside;
    log::Warning("Preferences file {} holds nested values, which no setting has; {} and reading the rest", path_,
                 copied.Ok() ? "kept the file as " + aside : "could not keep a copy (" + copied.message + ")");
}

const nlohmann::json* Preferences::Find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &*found;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr || !value->is_number_integer()) return fallback;
    const auto number = value->get<int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return fallback;
    return static_cast<int>(number);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr || !value->is_number()) return fallback;
    return value->get<float>();
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr || !value->is_string()) return std::string(fallback);
    return value->get<std::string>();
}

void Preferences::SetInt(std::string_view key, int value) {
    values_[std::string(key)] = value;
}

void Preferences::SetFloat(std::string_view key, float value) {
    // JSON has no infinities or NaN; they would come back as null.
    values_[std::string(key)] = std::isfinite(value) ? value : 0.0f;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    values_[std::string(key)] = value;
}

bool Preferences::Has(std::string_view key) const {
    return Find(key) != nullptr;
}

void Preferences::Delete(std::string_view key) {
    values_.erase(std::string(key));
}

void Preferences::DeleteAll() {
    values_ = nlohmann::json::object();
}

files::FileResult Preferences::Save() {
    // Invalid UTF-8 in a stored text is replaced rather than failing the whole write.
    const std::string text = values_.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    // The next start would refuse a larger file and lose every setting in it.
    if (std::cmp_greater(text.size(), files::FileSystem::MaxReadBytes)) {
        const auto refused =
            files::FileResult::Failure(fmt::format("{}: {} bytes, more than the {} a start reads back; not written",
                                                   path_, text.size(), files::FileSystem::MaxReadBytes));
        log::Error("Preferences could not be saved: {}", refused.message);
        return refused;
    }
    files::FileResult result = files_->WriteAtomically(path_, text);
    if (!result.Ok()) log::Error("Preferences could not be saved: {}", result.message);
    return result;
}

}  // namespace px
