#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace px::cloud {

// One SQLite file that holds the stand-in's accounts, sessions and documents, shared by every device that opens it.
// Every value reaches SQL as a bound parameter. Failures throw CloudError(Internal) naming SQLite's message.
class LocalCloudDatabase {
public:
    struct Row {
        std::string path;
        std::string data;
        int64_t version = 0;
    };
    struct Account {
        std::string userId;
        bool isAnonymous = true;
        std::vector<std::string> providerIds;
    };

    explicit LocalCloudDatabase(const std::string& path);
    ~LocalCloudDatabase();
    LocalCloudDatabase(const LocalCloudDatabase&) = delete;
    LocalCloudDatabase& operator=(const LocalCloudDatabase&) = delete;

    std::optional<Account> FindAccount(std::string_view userId);
    void AddAccount(std::string_view userId, bool isAnonymous);
    void SetAnonymous(std::string_view userId, bool isAnonymous);
    void DeleteAccount(std::string_view userId);

    // Identities are kept as a keyed hash of provider and secret, never the secret itself.
    std::optional<std::string> FindIdentity(std::string_view providerId, std::string_view secret);
    void AddIdentity(std::string_view providerId, std::string_view secret, std::string_view userId);
    void RemoveIdentity(std::string_view userId, std::string_view providerId);

    std::optional<std::string> SessionOf(std::string_view deviceId);
    void SetSession(std::string_view deviceId, std::optional<std::string_view> userId);

    std::optional<Row> Document(std::string_view path);
    std::vector<Row> Collection(std::string_view parent);
    void WriteDocument(std::string_view path, std::string_view parent, std::string_view data);
    void DeleteDocument(std::string_view path);

    // A keyed hash of the text under this file's own salt, as lower-case hex.
    std::string Hash(std::string_view text);
    // Changes when any connection to the file has written since the last call that returned it.
    int64_t ChangeStamp();

private:
    class Statement;
    Statement Prepare(std::string_view sql);
    void Execute(std::string_view sql);
    int64_t NextVersion();

    sqlite3* db_ = nullptr;
    std::vector<unsigned char> salt_;
    int64_t ownWrites_ = 0;
};

}  // namespace px::cloud
