/*
 * Turns changes of the sign-in service's user id into migration records. OnUserId compares each id
 * it receives with the one in userId_, which starts from the preferences, and then either stores
 * the new id at once or leaves that to WriteMigration.
 */
#include "common/cloud/user_id_migration_service.h"

#include <utility>

#include "core/log/log.h"

namespace px::sign_in {

UserIdMigrationService::UserIdMigrationService(std::shared_ptr<cloud::IDocumentStore> documents,
                                               std::shared_ptr<ISignInService> signInService,
                                               std::shared_ptr<Preferences> preferences)
    : documents_(std::move(documents)),
      signInService_(std::move(signInService)),
      preferences_(std::move(preferences)),
      userId_(preferences_->GetString(UserMigrationSavedIdKey, "")) {}

void UserIdMigrationService::Initialize() {
    disposables_ += signInService_->UserId().Subscribe([this](const std::string& id) { OnUserId(id); });
}

void UserIdMigrationService::Dispose() {
    disposables_.Clear();
}

void UserIdMigrationService::OnUserId(const std::string& id) {
    // Copied before Set replaces it, as the comparison needs the old id.
    const std::string previous = userId_.Value();
    userId_.Set(id);
    // With "a" stored and "b" arriving, the record user-id-migrations/b names "a". With nothing
    // stored, "b" is only remembered.
    if (!previous.empty() && !id.empty() && previous != id) {
        // Nobody awaits the write; scope_ owns it, and Dispose ends only the subscription.
        scope_.Start(&UserIdMigrationService::WriteMigration, this, previous, id).Forget();
        return;
    }
    Remember(id);
}

void UserIdMigrationService::Remember(const std::string& id) {
    preferences_->SetString(UserMigrationSavedIdKey, id);
    preferences_->Save();
}

tasks::Task<> UserIdMigrationService::WriteMigration(std::string previous, std::string current) {
    log::Info("User ID changed from {} to {}. Marking ids for migration...", previous, current);
    documentData_.clear();
    documentData_["previousUserId"] = previous;
    co_await documents_->Set(cloud::DocumentPath(MigrationsCollection, current), documentData_, false);
    // A later change may have been remembered meanwhile; it stays.
    if (userId_.Value() == current) Remember(current);
}

}  // namespace px::sign_in
