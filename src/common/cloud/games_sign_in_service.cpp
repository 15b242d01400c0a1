#include "common/cloud/games_sign_in_service.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "common/cloud/sign_in_errors.h"
#include "core/tasks/completion_source.h"

namespace px::sign_in {

GamesSignInService::GamesSignInService(std::shared_ptr<cloud::IAuthentication> auth,
                                       std::shared_ptr<cloud::IDocumentStore> documents,
                                       std::shared_ptr<cloud::IGamesPlatform> games)
    : SignInService(std::move(auth), std::move(documents)),
      providers_{std::string(cloud::GamesProviderId)},
      games_(std::move(games)) {}

tasks::Task<> GamesSignInService::SignInAutomaticallyWithDefaultAuthProvider() {
    return SignInWithAuthProviderInternal(std::string(cloud::GamesProviderId));
}

tasks::Task<> GamesSignInService::SignInWithAuthProviderInternal(std::string providerId) {
    DebugLog("GamesSignInService.SignInWithAuthProviderInternal");
    if (providerId != cloud::GamesProviderId)
        throw std::invalid_argument("Auth provider " + providerId + " is not supported.");
    co_await SignInWithGamesPlatform();
}

tasks::Task<> GamesSignInService::SignInWithGamesPlatform() {
    DebugLog("GamesSignInService.SignInWithGames");
    cloud::AuthCredential credential = co_await GetGamesCredentials();
    co_await SignInWithCredentials(std::move(credential), false);
}

tasks::Task<cloud::AuthCredential> GamesSignInService::GetGamesCredentials() {
    DebugLog("GamesSignInService.GetGamesCredentials");
    games_->Activate();
    // Shared with the platform's callbacks, which may outlive this wait; a second report is ignored.
    auto completion = std::make_shared<tasks::CompletionSource<std::string>>();
    games_->Authenticate([completion, games = std::weak_ptr(games_)](cloud::GamesSignInStatus status) {
        if (status != cloud::GamesSignInStatus::Success) {
            completion->TrySetException(std::make_exception_ptr(
                SignInError(fmt::format("Games sign-in failed with status: {}", cloud::ToString(status)))));
            return;
        }
        if (auto platform = games.lock())
            platform->RequestServerSideAccess(
                true, [completion](std::string code) { completion->TrySetResult(std::move(code)); });
    });
    std::string code = co_await completion->GetTask();
    co_return cloud::AuthCredential{.providerId = std::string(cloud::GamesProviderId), .secret = std::move(code)};
}

tasks::Task<> GamesSignInService::HandleLinkException(std::exception_ptr linkError) {
    return tasks::Task<>::FromException(std::make_exception_ptr(
        InvalidOperationError("Android sign-in does not support linking accounts.", std::move(linkError))));
}

}  // namespace px::sign_in
