#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace px::cloud {

enum class GamesSignInStatus : uint8_t { Success, InternalError, Canceled };

std::string_view ToString(GamesSignInStatus status);

// The provider id under which the games platform's accounts sign in to the cloud.
inline constexpr std::string_view GamesProviderId = "games";

// The platform's games service: it authenticates the player and hands out a server-side access code, which the
// cloud accepts as the secret of a GamesProviderId credential. Each callback is called once.
class IGamesPlatform {
public:
    virtual ~IGamesPlatform() = default;
    virtual void Activate() = 0;
    virtual void Authenticate(std::function<void(GamesSignInStatus)> onStatus) = 0;
    virtual void RequestServerSideAccess(bool forceRefreshToken, std::function<void(std::string)> onCode) = 0;
};

// The local stand-in: the player of `accountKey` is signed in at once, or the status it was told to report.
class LocalGamesPlatform final : public IGamesPlatform {
public:
    struct Settings {
        GamesSignInStatus status = GamesSignInStatus::Success;
        // Stands for the player's account at the games service; devices with the same key reach the same account.
        std::string accountKey = "local-player";
    };
    LocalGamesPlatform() : LocalGamesPlatform(Settings{}) {}
    explicit LocalGamesPlatform(Settings settings) : settings_(std::move(settings)) {}

    void Activate() override { activated_ = true; }
    void Authenticate(std::function<void(GamesSignInStatus)> onStatus) override { onStatus(settings_.status); }
    void RequestServerSideAccess(bool, std::function<void(std::string)> onCode) override {
        onCode(settings_.accountKey);
    }

    bool IsActivated() const { return activated_; }
    Settings& Configure() { return settings_; }

private:
    Settings settings_;
    bool activated_ = false;
};

}  // namespace px::cloud
