#include "common/cloud/local_sign_in_service.h"

#include <utility>

namespace px::sign_in {

LocalSignInService::LocalSignInService(std::shared_ptr<cloud::IAuthentication> auth,
                                       std::shared_ptr<cloud::IDocumentStore> documents,
                                       std::shared_ptr<cloud::LocalGamesPlatform> games)
    : GamesSignInService(std::move(auth), std::move(documents), games),
      providers_{std::string(cloud::GamesProviderId), std::string(cloud::AppleProviderId)},
      games_(std::move(games)) {}

tasks::Task<> LocalSignInService::SignInWithAuthProviderInternal(std::string providerId) {
    if (providerId == cloud::AppleProviderId) return SignInWithApple();
    return GamesSignInService::SignInWithAuthProviderInternal(std::move(providerId));
}

tasks::Task<> LocalSignInService::SignInWithApple() {
    DebugLog("LocalSignInService.SignInWithApple");
    co_await SignInWithCredentials(cloud::AuthCredential{.providerId = std::string(cloud::AppleProviderId),
                                                         .secret = games_->Configure().accountKey},
                                   false);
}

}  // namespace px::sign_in
