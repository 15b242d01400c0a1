#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "common/cloud/sign_in_service.h"
#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "core/rx/property.h"
#include "core/rx/subscription.h"
#include "core/tasks/scope.h"
#include "engine/preferences/preferences.h"
#include "sdk/cloud/documents.h"

namespace px::sign_in {

// Remembers the last signed-in user id on the device and, whenever the id changes from one account to another (also
// across restarts), writes under the new id a record naming the old one, for the server to migrate. The new id is
// remembered only once its record is written, so a failed write is tried again at the next start.
class UserIdMigrationService final : public initializables::IInitializable, public dependency_injection::IDisposable {
public:
    static constexpr std::string_view UserMigrationSavedIdKey = "UserMigrationSavedId";
    static constexpr std::string_view MigrationsCollection = "user-id-migrations";

    UserIdMigrationService(std::shared_ptr<cloud::IDocumentStore> documents,
                           std::shared_ptr<ISignInService> signInService, std::shared_ptr<Preferences> preferences);

    void Initialize() override;
    void Dispose() override;

private:
    void OnUserId(const std::string& id);
    void Remember(const std::string& id);
    tasks::Task<> WriteMigration(std::string previous, std::string current);

    std::shared_ptr<cloud::IDocumentStore> documents_;
    std::shared_ptr<ISignInService> signInService_;
    std::shared_ptr<Preferences> preferences_;
    rx::Property<std::string> userId_;
    rx::SubscriptionBag disposables_;
    nlohmann::json documentData_ = nlohmann::json::object();
    tasks::Scope scope_;
};

}  // namespace px::sign_in
