#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/files/file_system.h"

namespace px {

// The keys the engine and the game share.
namespace preference_keys {
inline constexpr std::string_view SfxVolume = "SFXVolume";
inline constexpr std::string_view MusicVolume = "MusicVolume";
inline constexpr std::string_view HapticsEnabled = "HapticsEnabled";
inline constexpr std::string_view TermsOfServiceAccepted = "TERMS_OF_SERVICE_ACCEPTED";
}  // namespace preference_keys

// The device-local settings: small typed values by key, kept as a JSON object in one file of the data folder.
// Changes live in memory until Save. A damaged or unreadable file (a folder, a link loop, one beyond the read bound)
// is renamed aside, never overwritten, and the store starts empty and is written so. Values nested under the top
// object are no setting: they are skipped, and the file is kept aside as a copy. Reading a key as the wrong type
// gives the fallback.
class Preferences {
public:
    // Loads the file at once; a missing file is an empty store.
    Preferences(std::shared_ptr<files::FileSystem> files, std::string path);

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool Has(std::string_view key) const;
    void Delete(std::string_view key);
    void DeleteAll();

    // Writes the store atomically; a failure is logged and returned, and the values stay in memory. A store that would
    // be larger than a start reads back is not written.
    files::FileResult Save();

    // Where a damaged file was moved or copied, empty when none was.
    const std::string& SetAsidePath() const { return setAsidePath_; }

private:
    void Load();
    void SetAside(std::string_view reason);
    void KeepCopy();
    std::string FreeAsidePath() const;
    const nlohmann::json* Find(std::string_view key) const;

    std::shared_ptr<files::FileSystem> files_;
    std::string path_;
    nlohmann::json values_ = nlohmann::json::object();
    std::string setAsidePath_;
};

}  // namespace px
