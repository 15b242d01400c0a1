#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/tasks/scope.h"
#include "core/time/time_span.h"
#include "sdk/cloud/authentication.h"
#include "sdk/cloud/cloud_functions.h"
#include "sdk/cloud/documents.h"
#include "sdk/cloud/local_cloud_database.h"

namespace px::cloud {

// The local stand-in for the cloud: accounts, sessions and documents live in one SQLite file, so two data folders
// that name the same file are two devices of one cloud. It sends nothing anywhere. Every answer comes on a later
// frame (after `answerDelay` of real time when set), and the stand-in can be made offline or failing at any time.
// A signed-in user reaches only the documents under their own id (the first document id of the path); the server
// side (callable functions, and tests through ServerWrite) reaches every document. A file that cannot be opened as
// the stand-in's database (damaged, foreign, locked, a folder, a device) is logged once as a warning, and the cloud
// then answers every call as an offline one does, for as long as it lives.
class LocalCloud final : public IAuthentication, public IDocumentStore, public ICloudFunctions, public IMessaging {
public:
    struct Settings {
        std::string databasePath;
        // Which device this is; its session survives a restart.
        std::string deviceId = "device";
        TimeSpan answerDelay;
        bool offline = false;
        bool failing = false;
    };
    // What a callable function sees: the caller's user id ("" when nobody is signed in) and the whole cloud.
    struct FunctionContext {
        std::string userId;
        LocalCloud& cloud;
    };
    using Function = std::function<nlohmann::json(FunctionContext&, const nlohmann::json&)>;

    explicit LocalCloud(Settings settings);
    ~LocalCloud() override;

    void SetOffline(bool offline) { settings_.offline = offline; }
    void SetFailing(bool failing) { settings_.failing = failing; }
    void SetAnswerDelay(TimeSpan delay) { settings_.answerDelay = delay; }

    std::optional<AuthUser> CurrentUser() const override { return currentUser_; }
    tasks::Task<AuthUser> SignInAnonymously() override;
    tasks::Task<AuthUser> SignInWithCredential(AuthCredential credential) override;
    tasks::Task<AuthUser> LinkWithCredential(AuthCredential credential) override;
    tasks::Task<> Unlink(std::string providerId) override;
    tasks::Task<> DeleteUser() override;
    void SignOut() override;

    tasks::Task<DocumentSnapshot> Get(std::string path) override;
    tasks::Task<QuerySnapshot> GetCollection(std::string path) override;
    tasks::Task<> Set(std::string path, nlohmann::json data, bool merge) override;
    tasks::Task<> Update(std::string path, nlohmann::json fields) override;
    tasks::Task<> Delete(std::string path) override;
    rx::Subscription ListenDocument(std::string path, DocumentHandler onSnapshot, ErrorHandler onError) override;
    rx::Subscription ListenCollection(std::string path, CollectionHandler onSnapshot, ErrorHandler onError) override;

    tasks::Task<nlohmann::json> Call(std::string name, nlohmann::json data) override;
    void RegisterFunction(std::string name, Function function);

    tasks::Task<std::string> GetToken() override;

    // The server side's direct access, within the call and whatever the mode.
    DocumentSnapshot ServerGet(const std::string& path);
    void ServerWrite(const std::string& path, const nlohmann::json& data, bool merge = false);
    void ServerDelete(const std::string& path);

private:
    struct Listener;
    tasks::Task<> Answer(bool isRead);
    tasks::Task<AuthUser> DoSignInAnonymously();
    tasks::Task<AuthUser> DoSignInWithCredential(AuthCredential credential);
    tasks::Task<AuthUser> DoLinkWithCredential(AuthCredential credential);
    tasks::Task<> DoUnlink(std::string providerId);
    tasks::Task<> DoDeleteUser();
    tasks::Task<DocumentSnapshot> DoGet(std::string path);
    tasks::Task<QuerySnapshot> DoGetCollection(std::string path);
    tasks::Task<> DoSet(std::string path, nlohmann::json data, bool merge);
    tasks::Task<> DoUpdate(std::string path, nlohmann::json fields);
    tasks::Task<> DoDelete(std::string path);
    tasks::Task<nlohmann::json> DoCall(std::string name, nlohmann::json data);
    tasks::Task<std::string> DoGetToken();
    void CheckAccess(const std::string& path, bool isCollection) const;
    AuthUser SignInAs(const std::string& userId);
    void Publish(std::optional<AuthUser> user);
    rx::Subscription AddListener(std::shared_ptr<Listener> listener);
    tasks::Task<> PollListeners();
    void Poll(Listener& listener);
    // The open database; throws an Unavailable CloudError when the file could not be opened.
    LocalCloudDatabase& Database();

    Settings settings_;
    std::optional<LocalCloudDatabase> database_;
    std::optional<AuthUser> currentUser_;
    std::map<std::string, Function, std::less<>> functions_;
    std::shared_ptr<std::map<int, std::shared_ptr<Listener>>> listeners_;
    int nextListenerId_ = 0;
    bool polling_ = false;
    // Last, so that late answers end before what they use.
    tasks::Scope scope_;
};

}  // namespace px::cloud
