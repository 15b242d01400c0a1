/*
 * Plays the cloud's accounts, documents, functions and messaging on one local database. Each
 * asynchronous operation starts a coroutine in scope_, which first awaits Answer for the delay and
 * the simulated failures, then works on the database, with document paths checked against
 * currentUser_. Sign-ins end in SignInAs, which stores the device's session and publishes the
 * user. Listeners sit in a shared map that one polling coroutine visits each frame; writers do not
 * notify them, they find changes by comparing row versions. Registered functions run inside Call
 * and can use the Server methods, which skip the access check.
 */
#include "sdk/cloud/local_cloud.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <sodium.h>

#include "core/log/log.h"
#include "core/tasks/scheduler.h"
#include "sdk/cloud/cloud_error.h"

namespace px::cloud {

namespace {

constexpr std::string_view DeniedMessage = "Missing or insufficient permissions.";
// An object whose single key is one of these two is an instruction to WriteFields. It is
// recognised only as the direct value of a written field, not deeper inside a nested object.
constexpr std::string_view ArrayUnionKey = "$arrayUnion";
constexpr std::string_view ArrayRemoveKey = "$arrayRemove";
constexpr size_t UserIdLength = 28;

std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> segments;
    size_t start = 0;
    // The bound is inclusive so that an empty last segment is kept: "a/" splits into "a" and "",
    // which CheckPath then refuses.
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        segments.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return segments;
}

void CheckPath(std::string_view path, bool isCollection) {
    const auto segments = SplitPath(path);
    // "cloud-saves" has one segment and passes as a collection; "cloud-saves/USER" has two and
    // passes as a document. Empty segments fail either way.
    const bool wellFormed = std::ranges::none_of(segments, [](std::string_view s) { return s.empty(); }) &&
                            (segments.size() % 2 == 1) == isCollection;
    if (!wellFormed)
        throw CloudError(CloudErrorCode::Internal,
                         fmt::format("\"{}\" is not a {} path", path, isCollection ? "collection" : "document"));
}

std::string ParentOf(std::string_view path) {
    return std::string(path.substr(0, path.rfind('/')));
}

// Without a slash, npos + 1 wraps to 0 and the whole path is the id.
std::string IdOf(std::string_view path) {
    return std::string(path.substr(path.rfind('/') + 1));
}

bool IsTransform(const nlohmann::json& value, std::string_view key) {
    return value.is_object() && value.size() == 1 && value.contains(key);
}

// Writes the fields into the document, applying array unions and removals to what it holds.
void WriteFields(nlohmann::json& document, const nlohmann::json& fields) {
    for (const auto& [key, value] : fields.items()) {
        // A missing field is created here as null; a transform then turns it into an empty array,
        // and a plain value overwrites it.
        nlohmann::json& target = document[key];
        if (IsTransform(value, ArrayUnionKey) || IsTransform(value, ArrayRemoveKey)) {
            if (!target.is_array()) target = nlohmann::json::array();
            if (IsTransform(value, ArrayUnionKey)) {
                // The search runs over the array as it grows, so repeated elements go in once: [1]
                // united with [2, 2] gives [1, 2].
                for (const auto& element : value.at(ArrayUnionKey))
                    if (std::ranges::find(target, element) == target.end()) target.push_back(element);
            } else {
                // Takes out every equal element, not just the first: [1, 2, 1] without [1] leaves
                // [2].
                for (const auto& element : value.at(ArrayRemoveKey))
                    target.erase(std::remove(target.begin(), target.end(), element), target.end());
            }
        } else {
            // A plain value replaces the field whole, even in a merging write; nested objects are
            // not merged.
            target = value;
        }
    }
}

// The path is given separately because a missing row still needs a snapshot with its path and id;
// the data then keeps its default empty object.
DocumentSnapshot SnapshotOf(std::string_view path, const std::optional<LocalCloudDatabase::Row>& row) {
    DocumentSnapshot snapshot{.path = std::string(path), .id = IdOf(path), .exists = row.has_value()};
    if (row) snapshot.data = nlohmann::json::parse(row->data);
    return snapshot;
}

std::string NewUserId() {
    static constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string id(UserIdLength, 'A');
    // Draws evenly from the 62 characters, without the bias that a remainder would bring.
    for (char& c : id) c = Alphabet[randombytes_uniform(static_cast<uint32_t>(Alphabet.size()))];
    return id;
}

}  // namespace

std::string DocumentPath(std::string_view collection, std::string_view documentId) {
    return fmt::format("{}/{}", collection, documentId);
}

namespace field_value {
nlohmann::json ArrayUnion(nlohmann::json elements) {
    return {{ArrayUnionKey, std::move(elements)}};
}
nlohmann::json ArrayRemove(nlohmann::json elements) {
    return {{ArrayRemoveKey, std::move(elements)}};
}
}  // namespace field_value

// One subscription and what it has seen so far. isCollection decides which of the two snapshot
// handlers Poll calls.
struct LocalCloud::Listener {
    std::string path;
    bool isCollection = false;
    DocumentHandler onDocument;
    CollectionHandler onCollection;
    ErrorHandler onError;
    bool delivered = false;
    // The database's change stamp at the last look, whether or not that look led to a snapshot.
    int64_t stamp = -1;
    // The row version of each document path in the last snapshot, the baseline for the next
    // comparison.
    std::map<std::string, int64_t> versions;
};

LocalCloud::LocalCloud(Settings settings)
    : settings_(std::move(settings)), listeners_(std::make_shared<std::map<int, std::shared_ptr<Listener>>>()) {
    try {
        database_.emplace(settings_.databasePath);
        // The last session is restored at once, without Answer. A session whose account is gone
        // leaves nobody signed in.
        if (const auto session = database_->SessionOf(settings_.deviceId)) {
            if (const auto account = database_->FindAccount(*session))
                currentUser_ = AuthUser{account->userId, account->isAnonymous, account->providerIds};
        }
    } catch (const std::exception& error) {
        // A file that is damaged, foreign, locked or no file at all is a cloud out of reach, as offline is.
        database_.reset();
        log::Warning("Local cloud: {} cannot be opened ({}); playing without the cloud", settings_.databasePath,
                     error.what());
    }
}

LocalCloud::~LocalCloud() {
    // The running coroutines use this object's members, so the scope is cancelled before any
    // member is destroyed.
    scope_.Cancel();
}

// Operations that awaited Answer have already been refused when there is no database; this check
// also covers the Server methods, which do not await it.
LocalCloudDatabase& LocalCloud::Database() {
    if (!database_) throw CloudError(CloudErrorCode::Unavailable, "The local cloud's file cannot be opened.");
    return *database_;
}

// Awaited before an operation touches anything, so a refused write leaves no trace. The offline
// and failing settings are read after the wait: going offline during the delay still fails the
// operation. isRead only selects the message.
tasks::Task<> LocalCloud::Answer(bool isRead) {
    co_await tasks::NextFrame();
    if (settings_.answerDelay > TimeSpan()) co_await tasks::Delay(settings_.answerDelay, tasks::DelayClock::Realtime);
    if (settings_.offline || !database_) {
        throw CloudError(CloudErrorCode::Unavailable,
                         isRead ? std::string(OfflineReadMessage) : "A network error has occurred.");
    }
    if (settings_.failing) throw CloudError(CloudErrorCode::Internal, "The local cloud was told to fail.");
}

// The second segment must be the signed-in user's id. User U1 reaches "cloud-saves/U1" and
// "server-messages/U1/user-server-messages", but not the collection "cloud-saves" itself, which
// has only one segment. A malformed path fails with Internal before the user is looked at.
void LocalCloud::CheckAccess(const std::string& path, bool isCollection) const {
    CheckPath(path, isCollection);
    const auto segments = SplitPath(path);
    if (!currentUser_ || segments.size() < 2 || segments[1] != currentUser_->userId)
        throw CloudError(CloudErrorCode::PermissionDenied, std::string(DeniedMessage));
}

// Reads the account afresh, so the published user carries the providers and the anonymous flag
// that the caller has just written. The account must already be stored. The session is saved
// before publishing, so if that throws, currentUser_ stays as it was.
AuthUser LocalCloud::SignInAs(const std::string& userId) {
    const auto account = Database().FindAccount(userId);
    if (!account) throw CloudError(CloudErrorCode::NotFound, "There is no user record for this identifier.");
    Database().SetSession(settings_.deviceId, userId);
    Publish(AuthUser{account->userId, account->isAnonymous, account->providerIds});
    return *currentUser_;
}

void LocalCloud::Publish(std::optional<AuthUser> user) {
    currentUser_ = std::move(user);
}

tasks::Task<AuthUser> LocalCloud::SignInAnonymously() {
    return scope_.Start(&LocalCloud::DoSignInAnonymously, this);
}
tasks::Task<AuthUser> LocalCloud::DoSignInAnonymously() {
    co_await Answer(false);
    const std::string userId = NewUserId();
    // Each call makes a new account, even when a user is already signed in. It has to be stored
    // before SignInAs looks it up.
    Database().AddAccount(userId, true);
    log::Info("Local cloud: new anonymous user {}", userId);
    co_return SignInAs(userId);
}

tasks::Task<AuthUser> LocalCloud::SignInWithCredential(AuthCredential credential) {
    return scope_.Start(&LocalCloud::DoSignInWithCredential, this, std::move(credential));
}
// The credential is taken by value so that it lives in the coroutine, which goes on after the
// starting call has returned.
tasks::Task<AuthUser> LocalCloud::DoSignInWithCredential(AuthCredential credential) {
    co_await Answer(false);
    if (credential.secret.empty())
        throw CloudError(CloudErrorCode::Unauthenticated, "The supplied auth credential is malformed or has expired.");
    // Provider and secret together identify the account: a known pair returns its user, an unknown
    // one gets a new account that is not anonymous.
    auto userId = Database().FindIdentity(credential.providerId, credential.secret);
    if (!userId) {
        userId = NewUserId();
        Database().AddAccount(*userId, false);
        Database().AddIdentity(credential.providerId, credential.secret, *userId);
        log::Info("Local cloud: new user {} at {}", *userId, credential.providerId);
    }
    co_return SignInAs(*userId);
}

tasks::Task<AuthUser> LocalCloud::LinkWithCredential(AuthCredential credential) {
    return scope_.Start(&LocalCloud::DoLinkWithCredential, this, std::move(credential));
}
tasks::Task<AuthUser> LocalCloud::DoLinkWithCredential(AuthCredential credential) {
    co_await Answer(false);
    // Checked after the wait, since the user may have signed out in the meantime.
    if (!currentUser_) throw CloudError(CloudErrorCode::Unauthenticated, "No user is signed in.");
    if (credential.secret.empty())
        throw CloudError(CloudErrorCode::Unauthenticated, "The supplied auth credential is malformed or has expired.");
    // A pair that is already known is refused, even when it belongs to the current user.
    if (Database().FindIdentity(credential.providerId, credential.secret))
        throw AccountLinkError("This credential is already associated with a different user account.");
    // A copy, because SignInAs takes a reference and replaces currentUser_.
    const std::string userId = currentUser_->userId;
    Database().AddIdentity(credential.providerId, credential.secret, userId);
    // The user id stays the same, so the documents under it remain reachable after an anonymous
    // account is linked.
    Database().SetAnonymous(userId, false);
    co_return SignInAs(userId);
}

tasks::Task<> LocalCloud::Unlink(std::string providerId) {
    return scope_.Start(&LocalCloud::DoUnlink, this, std::move(providerId));
}
tasks::Task<> LocalCloud::DoUnlink(std::string providerId) {
    co_await Answer(false);
    if (!currentUser_) throw CloudError(CloudErrorCode::Unauthenticated, "No user is signed in.");
    if (std::ranges::find(currentUser_->providerIds, providerId) == currentUser_->providerIds.end())
        throw CloudError(CloudErrorCode::NotFound, "User was not linked to an account with the given provider.");
    Database().RemoveIdentity(currentUser_->userId, providerId);
    // SignInAs does not run here, so the user in memory is brought in line directly. Its
    // isAnonymous flag stays as it was, even when the last provider goes.
    std::erase(currentUser_->providerIds, providerId);
}

tasks::Task<> LocalCloud::DeleteUser() {
    return scope_.Start(&LocalCloud::DoDeleteUser, this);
}
tasks::Task<> LocalCloud::DoDeleteUser() {
    co_await Answer(false);
    if (!currentUser_) throw CloudError(CloudErrorCode::Unauthenticated, "No user is signed in.");
    Database().DeleteAccount(currentUser_->userId);
    log::Info("Local cloud: deleted user {}", currentUser_->userId);
    // Comes last because the steps above still read currentUser_. Listeners on this user's paths
    // then fail their next access check and end with PermissionDenied.
    Publish(std::nullopt);
}

// Takes effect within the call, and works offline or without a database. Clearing the stored
// session keeps the next start from restoring the user; the account itself is not deleted.
void LocalCloud::SignOut() {
    if (database_) database_->SetSession(settings_.deviceId, std::nullopt);
    Publish(std::nullopt);
}

tasks::Task<DocumentSnapshot> LocalCloud::Get(std::string path) {
    return scope_.Start(&LocalCloud::DoGet, this, std::move(path));
}
tasks::Task<DocumentSnapshot> LocalCloud::DoGet(std::string path) {
    co_await Answer(true);
    CheckAccess(path, false);
    co_return SnapshotOf(path, Database().Document(path));
}

tasks::Task<QuerySnapshot> LocalCloud::GetCollection(std::string path) {
    return scope_.Start(&LocalCloud::DoGetCollection, this, std::move(path));
}
tasks::Task<QuerySnapshot> LocalCloud::DoGetCollection(std::string path) {
    co_await Answer(true);
    CheckAccess(path, true);
    QuerySnapshot snapshot;
    for (const auto& row : Database().Collection(path)) {
        snapshot.documents.push_back(SnapshotOf(row.path, row));
        // There is no earlier snapshot to compare with, so each document counts as added.
        snapshot.changes.push_back({DocumentChangeType::Added, snapshot.documents.back()});
    }
    co_return snapshot;
}

tasks::Task<> LocalCloud::Set(std::string path, nlohmann::json data, bool merge) {
    return scope_.Start(&LocalCloud::DoSet, this, std::move(path), std::move(data), merge);
}
tasks::Task<> LocalCloud::DoSet(std::string path, nlohmann::json data, bool merge) {
    co_await Answer(false);
    CheckAccess(path, false);
    ServerWrite(path, data, merge);
}

tasks::Task<> LocalCloud::Update(std::string path, nlohmann::json fields) {
    return scope_.Start(&LocalCloud::DoUpdate, this, std::move(path), std::move(fields));
}
tasks::Task<> LocalCloud::DoUpdate(std::string path, nlohmann::json fields) {
    co_await Answer(false);
    CheckAccess(path, false);
    // Checked here because a merging ServerWrite would create the missing document.
    if (!Database().Document(path)) throw CloudError(CloudErrorCode::NotFound, "No document to update: " + path);
    ServerWrite(path, fields, true);
}

tasks::Task<> LocalCloud::Delete(std::string path) {
    return scope_.Start(&LocalCloud::DoDelete, this, std::move(path));
}
tasks::Task<> LocalCloud::DoDelete(std::string path) {
    co_await Answer(false);
    CheckAccess(path, false);
    Database().DeleteDocument(path);
}

DocumentSnapshot LocalCloud::ServerGet(const std::string& path) {
    CheckPath(path, false);
    return SnapshotOf(path, Database().Document(path));
}

// Shared by Set, Update and server code. It checks the form of the path but not the user, and does
// not wait, so the write is done when it returns.
void LocalCloud::ServerWrite(const std::string& path, const nlohmann::json& data, bool merge) {
    CheckPath(path, false);
    if (!data.is_object()) throw CloudError(CloudErrorCode::Internal, "A document's data must be a map.");
    // Without merge the write starts from an empty object: stored fields absent from data
    // disappear, and an array union has nothing to add to. With [1] stored, a union of [2] gives
    // [2], but [1, 2] when merging.
    nlohmann::json document = nlohmann::json::object();
    if (merge) {
        if (const auto row = Database().Document(path)) document = nlohmann::json::parse(row->data);
    }
    WriteFields(document, data);
    Database().WriteDocument(path, ParentOf(path), document.dump());
}

void LocalCloud::ServerDelete(const std::string& path) {
    CheckPath(path, false);
    Database().DeleteDocument(path);
}

// Nothing is checked here; a malformed path or one of another user is reported through onError by
// a later poll.
rx::Subscription LocalCloud::ListenDocument(std::string path, DocumentHandler onSnapshot, ErrorHandler onError) {
    auto listener = std::make_shared<Listener>();
    listener->path = std::move(path);
    listener->onDocument = std::move(onSnapshot);
    listener->onError = std::move(onError);
    return AddListener(std::move(listener));
}

rx::Subscription LocalCloud::ListenCollection(std::string path, CollectionHandler onSnapshot, ErrorHandler onError) {
    auto listener = std::make_shared<Listener>();
    listener->path = std::move(path);
    listener->isCollection = true;
    listener->onCollection = std::move(onSnapshot);
    listener->onError = std::move(onError);
    return AddListener(std::move(listener));
}

rx::Subscription LocalCloud::AddListener(std::shared_ptr<Listener> listener) {
    const int id = nextListenerId_++;
    listeners_->emplace(id, std::move(listener));
    // One loop serves all listeners. It ends once the map is empty, and the next listener starts
    // it again.
    if (!polling_) {
        polling_ = true;
        scope_.Start(&LocalCloud::PollListeners, this).Forget();
    }
    // The subscription holds the map weakly, so ending it after the cloud is gone does nothing.
    return rx::Subscription([weak = std::weak_ptr(listeners_), id] {
        if (auto listeners = weak.lock()) listeners->erase(id);
    });
}

tasks::Task<> LocalCloud::PollListeners() {
    while (!listeners_->empty()) {
        co_await tasks::NextFrame();
        // The listeners stay registered and hear neither a snapshot nor an error while offline or
        // failing is set, then carry on from their last state.
        if (settings_.offline || settings_.failing || !database_) continue;
        // Handlers may add or end listeners during the pass, which would upset iteration over the
        // map itself. A listener added meanwhile waits for the next frame, and one that was ended
        // is skipped by the lookup below.
        std::vector<int> ids;
        for (const auto& [id, listener] : *listeners_) ids.push_back(id);
        for (const int id : ids) {
            const auto found = listeners_->find(id);
            if (found == listeners_->end()) continue;
            // Keeps the listener alive while its own handler ends the subscription.
            const std::shared_ptr<Listener> listener = found->second;
            try {
                // Repeated on each pass, so a listener ends once its user is no longer the one
                // signed in.
                CheckAccess(listener->path, listener->isCollection);
                Poll(*listener);
            } catch (...) {
                // Erased before onError runs, so a listener reports at most one failure. An
                // exception thrown by its snapshot handler ends it here too.
                listeners_->erase(id);
                if (listener->onError) listener->onError(std::current_exception());
            }
        }
    }
    polling_ = false;
}

void LocalCloud::Poll(Listener& listener) {
    const int64_t stamp = Database().ChangeStamp();
    // An unchanged stamp spares reading the rows. The first look always goes on, whatever the
    // stamp.
    if (listener.delivered && stamp == listener.stamp) return;
    listener.stamp = stamp;
    std::vector<LocalCloudDatabase::Row> rows;
    if (listener.isCollection) {
        rows = Database().Collection(listener.path);
    } else if (auto row = Database().Document(listener.path)) {
        rows.push_back(std::move(*row));
    }
    std::map<std::string, int64_t> versions;
    for (const auto& row : rows) versions.emplace(row.path, row.version);
    const bool first = !listener.delivered;
    // The stamp is not tied to this path, so it may have moved for a change elsewhere; only a
    // difference in versions leads to a snapshot. The first snapshot is sent even when there are
    // no rows.
    if (!first && versions == listener.versions) return;
    listener.delivered = true;
    // Copied rather than moved, because versions is still needed to find the removed documents.
    const auto previous = std::exchange(listener.versions, versions);
    if (!listener.isCollection) {
        listener.onDocument(SnapshotOf(listener.path, rows.empty() ? std::nullopt : std::optional(rows.front())));
        return;
    }
    QuerySnapshot snapshot;
    // With versions {A:1, B:1} before and {A:2, C:1} now, A is reported as modified and C as added
    // here, and B as removed by the loop below.
    for (const auto& row : rows) {
        snapshot.documents.push_back(SnapshotOf(row.path, row));
        const auto before = previous.find(row.path);
        if (before == previous.end()) {
            snapshot.changes.push_back({DocumentChangeType::Added, snapshot.documents.back()});
        } else if (before->second != row.version) {
            snapshot.changes.push_back({DocumentChangeType::Modified, snapshot.documents.back()});
        }
    }
    // A removed document's row is gone, so its change carries the path and id with exists false
    // and empty data.
    for (const auto& [path, version] : previous) {
        if (!versions.contains(path))
            snapshot.changes.push_back({DocumentChangeType::Removed, SnapshotOf(path, std::nullopt)});
    }
    listener.onCollection(snapshot);
}

void LocalCloud::RegisterFunction(std::string name, Function function) {
    // Registering a name again replaces its function.
    functions_.insert_or_assign(std::move(name), std::move(function));
}

tasks::Task<nlohmann::json> LocalCloud::Call(std::string name, nlohmann::json data) {
    return scope_.Start(&LocalCloud::DoCall, this, std::move(name), std::move(data));
}
tasks::Task<nlohmann::json> LocalCloud::DoCall(std::string name, nlohmann::json data) {
    co_await Answer(false);
    const auto found = functions_.find(name);
    if (found == functions_.end()) throw CloudError(CloudErrorCode::NotFound, "Function " + name + " not found.");
    // The user id is empty when nobody is signed in; the call still goes through, so a function
    // that needs a user has to check for it.
    FunctionContext context{.userId = currentUser_ ? currentUser_->userId : std::string(), .cloud = *this};
    try {
        co_return found->second(context, data);
    } catch (const CloudError&) {
        // A CloudError keeps its own code, such as NotFound; other standard exceptions become
        // Internal with their text.
        throw;
    } catch (const std::exception& error) {
        throw CloudError(CloudErrorCode::Internal, error.what());
    }
}

tasks::Task<std::string> LocalCloud::GetToken() {
    return scope_.Start(&LocalCloud::DoGetToken, this);
}
tasks::Task<std::string> LocalCloud::DoGetToken() {
    co_await Answer(false);
    // Derived from the device id alone, so the token stays the same across runs and does not
    // depend on who is signed in.
    co_return "local-" + Database().Hash("messaging token of " + settings_.deviceId).substr(0, 40);
}

}  // namespace px::cloud
