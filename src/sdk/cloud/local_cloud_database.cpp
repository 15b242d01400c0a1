/*
 * Keeps accounts, provider identities, device sessions and documents in one SQLite file, with a
 * short-lived Statement for each query that is prepared, bound, stepped and finalized by its
 * destructor. The constructor opens the file, creates missing tables and loads the salt that Hash
 * needs before an identity can be found. Document and identity writes draw their number from one
 * counter row through NextVersion, which gives documents a version and identities an order.
 * ChangeStamp joins SQLite's count of foreign commits with ownWrites_, so a poller can tell
 * whether to read again.
 */
#include "sdk/cloud/local_cloud_database.h"

#include <array>
#include <utility>

#include <fmt/format.h>
#include <sodium.h>
#include <sqlite3.h>

#include "sdk/cloud/cloud_error.h"

namespace px::cloud {

namespace {

// The salt is the key of the keyed hash, so it has the key length libsodium recommends.
constexpr size_t SaltSize = crypto_generichash_KEYBYTES;

// sqlite3_errmsg describes the connection's latest failed call, so this must run before another
// call on it replaces the message.
[[noreturn]] void ThrowDatabaseError(sqlite3* db, std::string_view what) {
    throw CloudError(CloudErrorCode::Internal, fmt::format("local cloud database: {}: {}", what, sqlite3_errmsg(db)));
}

}  // namespace

// One prepared statement and its next parameter slot. Chained Bind calls must follow the order of
// the question marks in the SQL. It must be gone before the connection closes, since sqlite3_close
// refuses a connection with unfinalized statements.
class LocalCloudDatabase::Statement {
public:
    Statement(sqlite3* db, std::string_view sql) : db_(db) {
        // This compiles just the first statement of the text; SQL with several goes through
        // Execute.
        if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr) != SQLITE_OK)
            ThrowDatabaseError(db, "prepare");
    }
    // The source gives up its handle, so the statement is finalized once; finalizing null does
    // nothing.
    Statement(Statement&& other) noexcept
        : db_(other.db_), statement_(std::exchange(other.statement_, nullptr)), next_(other.next_) {}
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    Statement& operator=(Statement&&) = delete;
    ~Statement() { sqlite3_finalize(statement_); }

    Statement& Bind(std::string_view text) {
        // Parameters count from 1, hence the increment before use, while columns count from 0.
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so a temporary such as the result of Hash
        // may die before the first step.
        if (sqlite3_bind_text(statement_, ++next_, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) !=
            SQLITE_OK)
            ThrowDatabaseError(db_, "bind");
        return *this;
    }
    Statement& Bind(int64_t value) {
        if (sqlite3_bind_int64(statement_, ++next_, value) != SQLITE_OK) ThrowDatabaseError(db_, "bind");
        return *this;
    }
    // True while a row is there to read.
    bool Step() {
        const int result = sqlite3_step(statement_);
        if (result == SQLITE_ROW) return true;
        if (result == SQLITE_DONE) return false;
        ThrowDatabaseError(db_, "step");
    }
    void Run() {
        while (Step()) {
        }
    }
    std::string Text(int column) const {
        const auto* text = sqlite3_column_text(statement_, column);
        // The length is asked for after the text, since fetching the text may convert the value.
        // SQL NULL reads as an empty string.
        return text ? std::string(reinterpret_cast<const char*>(text),
                                  static_cast<size_t>(sqlite3_column_bytes(statement_, column)))
                    : std::string();
    }
    int64_t Int(int column) const { return sqlite3_column_int64(statement_, column); }
    // The view points into SQLite's memory and ends with the next Step or with the Statement, so
    // callers copy what they keep.
    std::string_view Blob(int column) const {
        const auto* blob = static_cast<const char*>(sqlite3_column_blob(statement_, column));
        return blob ? std::string_view(blob, static_cast<size_t>(sqlite3_column_bytes(statement_, column)))
                    : std::string_view();
    }
    Statement& BindBlob(std::string_view bytes) {
        if (sqlite3_bind_blob(statement_, ++next_, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT) !=
            SQLITE_OK)
            ThrowDatabaseError(db_, "bind");
        return *this;
    }

private:
    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
    int next_ = 0;
};

LocalCloudDatabase::LocalCloudDatabase(const std::string& path) {
    // An already initialised library answers 1, so a second database in the process passes.
    if (sodium_init() < 0) throw CloudError(CloudErrorCode::Internal, "local cloud database: libsodium failed");
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        // A failed open usually still leaves a handle that must be closed; it is null when SQLite
        // had no memory for it. The message is copied first because it belongs to the handle.
        const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw CloudError(CloudErrorCode::Internal, fmt::format("local cloud database: open: {}", message));
    }
    // The destructor does not run when the constructor throws, so the handler closes the
    // connection. Unwinding has finalized the statements of this block by then.
    try {
        sqlite3_busy_timeout(db_, 2000);
        Execute("PRAGMA journal_mode=WAL");
        Execute(
            "CREATE TABLE IF NOT EXISTS meta(key TEXT PRIMARY KEY, value BLOB NOT NULL);"
            "CREATE TABLE IF NOT EXISTS accounts(user_id TEXT PRIMARY KEY, anonymous INTEGER NOT NULL);"
            "CREATE TABLE IF NOT EXISTS identities(provider_id TEXT NOT NULL, identity_hash TEXT NOT NULL,"
            " user_id TEXT NOT NULL, linked INTEGER NOT NULL, PRIMARY KEY(provider_id, identity_hash));"
            "CREATE TABLE IF NOT EXISTS sessions(device_id TEXT PRIMARY KEY, user_id TEXT NOT NULL);"
            "CREATE TABLE IF NOT EXISTS documents(path TEXT PRIMARY KEY, parent TEXT NOT NULL, data TEXT NOT NULL,"
            " version INTEGER NOT NULL);"
            "CREATE INDEX IF NOT EXISTS documents_by_parent ON documents(parent);");
        std::array<unsigned char, SaltSize> fresh{};
        randombytes_buf(fresh.data(), fresh.size());
        // A fresh salt is offered at each opening, but the first one stored wins. Reading it back
        // gives devices that open a new file together the same salt; with another one, stored
        // identities could not be found.
        Prepare("INSERT OR IGNORE INTO meta(key, value) VALUES('salt', ?)")
            .BindBlob(std::string_view(reinterpret_cast<const char*>(fresh.data()), fresh.size()))
            .Run();
        Prepare("INSERT OR IGNORE INTO meta(key, value) VALUES('version', 0)").Run();
        auto read = Prepare("SELECT value FROM meta WHERE key = 'salt'");
        if (!read.Step() || read.Blob(0).size() != SaltSize)
            throw CloudError(CloudErrorCode::Internal, "local cloud database: damaged salt");
        const auto blob = read.Blob(0);
        salt_.assign(blob.begin(), blob.end());
    } catch (...) {
        sqlite3_close(db_);
        throw;
    }
}

LocalCloudDatabase::~LocalCloudDatabase() {
    sqlite3_close(db_);
}

LocalCloudDatabase::Statement LocalCloudDatabase::Prepare(std::string_view sql) {
    return Statement(db_, sql);
}

void LocalCloudDatabase::Execute(std::string_view sql) {
    const std::string text(sql);
    if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) ThrowDatabaseError(db_, "execute");
}

std::string LocalCloudDatabase::Hash(std::string_view text) {
    std::array<unsigned char, crypto_generichash_BYTES> hash{};
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                       salt_.data(), salt_.size());
    // Two digits a byte and a closing zero: a 32-byte hash needs 65 characters and returns 64.
    std::array<char, crypto_generichash_BYTES * 2 + 1> hex{};
    sodium_bin2hex(hex.data(), hex.size(), hash.data(), hash.size());
    return std::string(hex.data());
}

std::optional<LocalCloudDatabase::Account> LocalCloudDatabase::FindAccount(std::string_view userId) {
    auto find = Prepare("SELECT anonymous FROM accounts WHERE user_id = ?");
    find.Bind(userId);
    if (!find.Step()) return std::nullopt;
    Account account{.userId = std::string(userId), .isAnonymous = find.Int(0) != 0, .providerIds = {}};
    // `linked` holds the counter value drawn when the identity was added, so providers come in the
    // order of linking.
    auto providers = Prepare("SELECT provider_id FROM identities WHERE user_id = ? ORDER BY linked");
    providers.Bind(userId);
    while (providers.Step()) account.providerIds.push_back(providers.Text(0));
    return account;
}

void LocalCloudDatabase::AddAccount(std::string_view userId, bool isAnonymous) {
    Prepare("INSERT INTO accounts(user_id, anonymous) VALUES(?, ?)").Bind(userId).Bind(isAnonymous ? 1 : 0).Run();
}

void LocalCloudDatabase::SetAnonymous(std::string_view userId, bool isAnonymous) {
    Prepare("UPDATE accounts SET anonymous = ? WHERE user_id = ?").Bind(isAnonymous ? 1 : 0).Bind(userId).Run();
}

void LocalCloudDatabase::DeleteAccount(std::string_view userId) {
    // Takes the write lock at once, not at the first delete. It stands outside the try because a
    // failed BEGIN leaves nothing to roll back.
    Execute("BEGIN IMMEDIATE");
    try {
        Prepare("DELETE FROM identities WHERE user_id = ?").Bind(userId).Run();
        Prepare("DELETE FROM sessions WHERE user_id = ?").Bind(userId).Run();
        Prepare("DELETE FROM accounts WHERE user_id = ?").Bind(userId).Run();
        Execute("COMMIT");
    } catch (...) {
        // The result is ignored, so that a failing rollback does not replace the error being
        // rethrown.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::optional<std::string> LocalCloudDatabase::FindIdentity(std::string_view providerId, std::string_view secret) {
    auto find = Prepare("SELECT user_id FROM identities WHERE provider_id = ? AND identity_hash = ?");
    // Equal secrets hash alike within one file, so an equality test finds the row. The provider is
    // matched by its own column and is not part of the hash.
    find.Bind(providerId).Bind(Hash(secret));
    if (!find.Step()) return std::nullopt;
    return find.Text(0);
}

void LocalCloudDatabase::AddIdentity(std::string_view providerId, std::string_view secret, std::string_view userId) {
    // A plain INSERT: an identity already stored breaks the primary key and throws, and does not
    // move to another user.
    Prepare("INSERT INTO identities(provider_id, identity_hash, user_id, linked) VALUES(?, ?, ?, ?)")
        .Bind(providerId)
        .Bind(Hash(secret))
        .Bind(userId)
        .Bind(NextVersion())
        .Run();
}

void LocalCloudDatabase::RemoveIdentity(std::string_view userId, std::string_view providerId) {
    Prepare("DELETE FROM identities WHERE user_id = ? AND provider_id = ?").Bind(userId).Bind(providerId).Run();
}

std::optional<std::string> LocalCloudDatabase::SessionOf(std::string_view deviceId) {
    auto find = Prepare("SELECT user_id FROM sessions WHERE device_id = ?");
    find.Bind(deviceId);
    if (!find.Step()) return std::nullopt;
    return find.Text(0);
}

// The device is the primary key, so a new user replaces its earlier session; no user ends it.
void LocalCloudDatabase::SetSession(std::string_view deviceId, std::optional<std::string_view> userId) {
    if (!userId) {
        Prepare("DELETE FROM sessions WHERE device_id = ?").Bind(deviceId).Run();
        return;
    }
    Prepare("INSERT OR REPLACE INTO sessions(device_id, user_id) VALUES(?, ?)").Bind(deviceId).Bind(*userId).Run();
}

std::optional<LocalCloudDatabase::Row> LocalCloudDatabase::Document(std::string_view path) {
    auto find = Prepare("SELECT data, version FROM documents WHERE path = ?");
    find.Bind(path);
    if (!find.Step()) return std::nullopt;
    return Row{.path = std::string(path), .data = find.Text(0), .version = find.Int(1)};
}

std::vector<LocalCloudDatabase::Row> LocalCloudDatabase::Collection(std::string_view parent) {
    auto find = Prepare("SELECT path, data, version FROM documents WHERE parent = ? ORDER BY path");
    find.Bind(parent);
    std::vector<Row> rows;
    while (find.Step()) rows.push_back({.path = find.Text(0), .data = find.Text(1), .version = find.Int(2)});
    return rows;
}

// Replaces the whole row, so a merge has to be done by the caller. The version is committed before
// the insert runs, so a failed insert leaves a gap in the numbers.
void LocalCloudDatabase::WriteDocument(std::string_view path, std::string_view parent, std::string_view data) {
    Prepare("INSERT OR REPLACE INTO documents(path, parent, data, version) VALUES(?, ?, ?, ?)")
        .Bind(path)
        .Bind(parent)
        .Bind(data)
        .Bind(NextVersion())
        .Run();
}

void LocalCloudDatabase::DeleteDocument(std::string_view path) {
    Prepare("DELETE FROM documents WHERE path = ?").Bind(path).Run();
    // A delete draws no version, so the count is raised here, even when no row matched.
    ++ownWrites_;
}

int64_t LocalCloudDatabase::NextVersion() {
    // Raising and reading in one statement keeps two devices from drawing the same number: from 7,
    // one gets 8 and the next 9.
    auto next = Prepare("UPDATE meta SET value = value + 1 WHERE key = 'version' RETURNING value");
    if (!next.Step()) ThrowDatabaseError(db_, "version");
    const int64_t version = next.Int(0);
    // Stepping on ends the row, so the value is read first; running to the end commits the update.
    next.Run();
    ++ownWrites_;
    return version;
}

// With a data_version of 3 and 2 own writes the stamp is 3 * 4294967296 + 2 = 12884901890. Compare
// stamps of one object only, since data_version values of different connections are unrelated.
int64_t LocalCloudDatabase::ChangeStamp() {
    auto read = Prepare("PRAGMA data_version");
    read.Step();
    // data_version counts other connections' commits; this connection's own writes are counted beside it.
    return read.Int(0) * (int64_t{1} << 32) + ownWrites_;
}

}  // namespace px::cloud
