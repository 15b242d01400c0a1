#include "engine/preferences/preferences.h"

#include <cmath>
#include <limits>

#include "core/log/log.h"

namespace px {

Preferences::Preferences(std::shared_ptr<files::FileSystem> files, std::string path)
    : files_(std::move(files)), path_(std::move(path)) {
    Load();
}

void Preferences::Load() {
    files::ReadResult read = files_->Read(path_);
    if (read.status == files::FileStatus::NotFound) return;
    if (!read.Ok()) {
        log::Error("Preferences could not be read, starting with defaults: {}", read.message);
        return;
    }
    nlohmann::json parsed = nlohmann::json::parse(read.bytes.begin(), read.bytes.end(), nullptr, false);
    if (parsed.is_discarded()) return SetAside("it is not JSON");
    if (!parsed.is_object()) return SetAside("it does not hold an object");
    values_ = std::move(parsed);
}

void Preferences::SetAside(std::string_view reason) {
    std::string aside = path_ + ".damaged";
    for (int n = 1; files_->Exists(aside); ++n) aside = path_ + ".damaged-" + std::to_string(n);
    const files::FileResult moved = files_->Rename(path_, aside);
    if (moved.Ok()) {
        setAsidePath_ = aside;
        log::Warning("Preferences file {} is damaged ({}); moved to {} and starting with defaults", path_, reason,
                     aside);
    } else {
        log::Error("Preferences file {} is damaged ({}) and could not be moved aside: {}", path_, reason,
                   moved.message);
    }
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
    files::FileResult result = files_->WriteAtomically(path_, text);
    if (!result.Ok()) log::Error("Preferences could not be saved: {}", result.message);
    return result;
}

}  // namespace px
