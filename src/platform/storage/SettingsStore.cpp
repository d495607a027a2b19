#include "platform/storage/SettingsStore.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/core/Log.h"
#include "platform/storage/SqliteMemory.h"

namespace gy {

namespace fs = std::filesystem;

namespace {

constexpr const char* kMemoryLocation = ":memory:";

// Another process (a second game, a developer's sqlite3 shell) may briefly hold the write lock. Waiting a
// little beats losing the write; waiting long would freeze the game, whose writes all happen on the main
// thread.
constexpr int kBusyTimeoutMs = 500;

std::uint64_t keySetVersion = 0;  // see KeySetVersion

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, "
    "kind TEXT NOT NULL CHECK (kind IN ('int','float','string')), value NOT NULL) WITHOUT ROWID";

// Keys and values are bound for one step only and the statement is reset before the caller's memory goes
// away, so SQLite need not copy them.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

// Resets a kept statement when a use of it ends, whichever way it ends.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    ~StatementUse() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* statement_;
};

// SQLite's message, plus the system's word when the failure came from the file system.
std::string SqliteReason(sqlite3* db) {
    std::string reason = sqlite3_errmsg(db);
    int primary = sqlite3_extended_errcode(db) & 0xff;
    bool fromSystem = primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR || primary == SQLITE_PERM ||
                      primary == SQLITE_READONLY || primary == SQLITE_FULL;
    if (int err = sqlite3_system_errno(db); fromSystem && err != 0) {
        reason += fmt::format(" ({})", std::strerror(err));
    }
    return reason;
}

// Why a file could not become a store: either its content is damaged (move it aside and start afresh) or
// the system refuses access (nothing we may fix; tell the user).
struct OpenFailure {
    bool damaged = false;
    std::string reason;
};

bool IsDamage(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Runs one statement to completion; `firstValue` receives column 0 of the first row, if any.
int Exec(sqlite3* db, const char* sql, std::string* firstValue = nullptr) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc != SQLITE_OK) return rc;
    bool first = true;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        if (first && firstValue) *firstValue = ColumnText(statement, 0);
        first = false;
    }
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// A prefs table already there must be ours: key, kind, value in that order, keyed by key.
bool PrefsAbsentOrOurs(sqlite3* db) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name, pk FROM pragma_table_info('prefs') ORDER BY cid", -1, &statement,
                           nullptr) != SQLITE_OK) {
        return false;
    }
    const char* const expected[] = {"key", "kind", "value"};
    size_t columns = 0;
    bool matches = true;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        bool isKey = sqlite3_column_int(statement, 1) != 0;
        matches = matches && columns < 3 && ColumnText(statement, 0) == expected[columns] &&
                  isKey == (columns == 0);
        ++columns;
    }
    sqlite3_finalize(statement);
    return columns == 0 || (matches && columns == 3);
}

// Without the check on its kind column a table takes rows of any kind, and such a row would read as a
// default for ever: the table must carry our check (SQLite keeps its text as written; blanks and case
// aside it must match), and hold no row of another kind.
bool PrefsKindsAreOurs(sqlite3* db) {
    std::string sql;
    if (Exec(db, "SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'", &sql) !=
        SQLITE_OK) {
        return false;
    }
    if (sql.empty()) return true;
    std::string squeezed;
    for (char c : sql) {
        if (!std::isspace(static_cast<unsigned char>(c)))
            squeezed += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (squeezed.find("check(kindin('int','float','string'))") == std::string::npos) return false;
    std::string foreignRows;
    return Exec(db, "SELECT count(*) FROM prefs WHERE kind NOT IN ('int','float','string')", &foreignRows) ==
               SQLITE_OK &&
           foreignRows == "0";
}

// Brings an opened connection to a usable store, or says why it cannot be one. The file is only
// checked until it has passed, so a damaged one is moved aside exactly as it was found.
std::optional<OpenFailure> CheckAndConfigure(sqlite3* db, bool inMemory) {
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    std::string verdict;
    // The first statement reads the file header, so a file that is no database fails here.
    if (int rc = Exec(db, "PRAGMA quick_check(1)", &verdict); rc != SQLITE_OK) {
        return OpenFailure{IsDamage(rc), SqliteReason(db)};
    }
    if (verdict != "ok") return OpenFailure{true, "integrity check: " + verdict};
    if (!PrefsAbsentOrOurs(db)) return OpenFailure{true, "its prefs table has a different shape"};
    if (!PrefsKindsAreOurs(db))
        return OpenFailure{true,
                           "its prefs table takes or holds kinds of value other than int, float and string"};

    if (!inMemory) {
        std::string mode;
        if (int rc = Exec(db, "PRAGMA journal_mode=WAL", &mode); rc != SQLITE_OK) {
            return OpenFailure{IsDamage(rc), SqliteReason(db)};
        }
        if (mode != "wal") {
            Log::Warning("save file {} stays in journal mode '{}'", sqlite3_db_filename(db, "main"), mode);
        }
    }
    // The table's check of the kind stays for any other writer of the file, but this store only ever binds
    // the three kind words itself, and SQLite builds two temporary tables per write to evaluate the check.
    for (const char* sql : {"PRAGMA synchronous=NORMAL", kCreateTable, "PRAGMA ignore_check_constraints=ON"}) {
        if (int rc = Exec(db, sql); rc != SQLITE_OK) return OpenFailure{IsDamage(rc), SqliteReason(db)};
    }
    return std::nullopt;
}

struct CloseConnection {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};

// A connection that is either ready or holds the reason it is not (and is still open, see MoveAside).
struct Connection {
    std::unique_ptr<sqlite3, CloseConnection> db;
    std::optional<OpenFailure> failure;
};

// SQLite empties a connection's page cache between write transactions, and by default refills it with one
// 87 KiB block. Allocated and freed once per Set, that block sits right at glibc's mmap / trim thresholds
// and can double the cost of a write (measured: 28 us -> 70 us). Pages allocated one at a time come from
// the ordinary small-block bins instead. Process-wide, so it is set before the first connection; if
// something else already started SQLite the call is refused and nothing changes.
void AvoidBulkPageCacheBlocks() {
    [[maybe_unused]] static const int refusedIfLate = sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0);
}

Connection OpenConnection(const std::string& location) {
    AvoidBulkPageCacheBlocks();
    UseRecyclingSqliteMemory();
    sqlite3* raw = nullptr;
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2(location.c_str(), &raw, flags, nullptr);
    Connection connection{std::unique_ptr<sqlite3, CloseConnection>(raw), std::nullopt};
    if (rc != SQLITE_OK) {
        connection.failure = OpenFailure{false, raw ? SqliteReason(raw) : "out of memory"};
    } else {
        connection.failure = CheckAndConfigure(raw, location == kMemoryLocation);
    }
    return connection;
}

// Makes each missing folder above the save private to the user: saves are nobody else's business.
void CreateParentFolders(const fs::path& path) {
    std::vector<fs::path> missing;
    std::error_code ignored;
    for (fs::path folder = path.parent_path(); !folder.empty() && !fs::exists(folder, ignored);
         folder = folder.parent_path()) {
        missing.push_back(folder);
        if (folder == folder.root_path()) break;
    }
    for (auto folder = missing.rbegin(); folder != missing.rend(); ++folder) {
        if (mkdir(folder->c_str(), 0700) != 0 && errno != EEXIST) {
            throw StorageError(
                fmt::format("cannot create the save folder {}: {}", folder->string(), std::strerror(errno)));
        }
    }
}

// Refused the file, SQLite falls back to opening it read-only and reports why that failed: "No such file
// or directory" for a save not made yet in a folder we may not write. The system is asked first, so the
// message gives the real reason. The folder must be writable too: the WAL files are made beside the save.
void RequireAccess(const fs::path& path) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
        throw StorageError(fmt::format("cannot open the save file {}: {} (the folder {} must be writable)",
                                       path.string(), std::strerror(errno), folder.string()));
    }
    std::error_code ec;
    if (fs::is_regular_file(path, ec) && access(path.c_str(), R_OK | W_OK) != 0) {
        throw StorageError(fmt::format("cannot open the save file {}: {} (it must be readable and writable)",
                                       path.string(), std::strerror(errno)));
    }
}

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
    fs::path result = path;
    result += std::string(suffix);
    return result;
}

// Moves a damaged save and its WAL files out of the way. The WAL files keep SQLite's naming beside the
// moved file, so the pair can still be opened together when someone looks into what went wrong; and a
// leftover WAL must never be replayed into the fresh store. Call it while the connection that found the
// damage is still open: closing the last connection deletes the WAL files by name.
fs::path MoveAside(const fs::path& path) {
    std::string stamp = fmt::format(".corrupt-{}", std::time(nullptr));
    fs::path aside = WithSuffix(path, stamp);
    std::error_code ec;
    for (int n = 1; fs::exists(aside, ec); ++n) aside = WithSuffix(path, fmt::format("{}-{}", stamp, n));
    for (std::string_view suffix : {"", "-wal", "-shm"}) {
        fs::path from = WithSuffix(path, suffix);
        if (!fs::exists(from, ec)) continue;
        fs::rename(from, WithSuffix(aside, suffix), ec);
        if (ec) {
            throw StorageError(fmt::format("save file {} is damaged and cannot be moved aside to {}: {}",
                                           from.string(), WithSuffix(aside, suffix).string(), ec.message()));
        }
    }
    return aside;
}

}  // namespace

std::string_view KindName(PrefKind kind) {
    switch (kind) {
        case PrefKind::Int:
            return "int";
        case PrefKind::Float:
            return "float";
        case PrefKind::String:
            return "string";
    }
    return "string";
}

namespace {
// The schema check admits the three kinds' names only.
PrefKind KindNamed(std::string_view name) {
    for (PrefKind kind : {PrefKind::Float, PrefKind::String}) {
        if (name == KindName(kind)) return kind;
    }
    return PrefKind::Int;
}
}  // namespace

Signal<const SettingsStore&>& SettingsStore::SavingFailed() {
    static Signal<const SettingsStore&> signal;
    return signal;
}

void SettingsStore::StatementDeleter::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}
void SettingsStore::ConnectionDeleter::operator()(sqlite3* db) const {
    sqlite3_close(db);
}

std::unique_ptr<SettingsStore> SettingsStore::Open(const fs::path& path) {
    CreateParentFolders(path);
    RequireAccess(path);
    Connection connection = OpenConnection(path.string());
    if (connection.failure && connection.failure->damaged) {
        fs::path aside = MoveAside(path);
        Log::Error("save file {} is unreadable ({}); moved it aside to {} and started a fresh save",
                   path.string(), connection.failure->reason, aside.string());
        connection = OpenConnection(path.string());
    }
    if (connection.failure) {
        throw StorageError(
            fmt::format("cannot open the save file {}: {}", path.string(), connection.failure->reason));
    }
    return std::unique_ptr<SettingsStore>(new SettingsStore(connection.db.release(), path.string()));
}

std::unique_ptr<SettingsStore> SettingsStore::OpenInMemory() {
    Connection connection = OpenConnection(kMemoryLocation);
    if (connection.failure)
        throw StorageError("cannot open an in-memory store: " + connection.failure->reason);
    return std::unique_ptr<SettingsStore>(new SettingsStore(connection.db.release(), kMemoryLocation));
}

SettingsStore::SettingsStore(sqlite3* db, std::string location)
    : db_(db),
      location_(std::move(location)),
      select_(Prepare("SELECT kind, value FROM prefs WHERE key = ?1")),
      upsert_(Prepare("INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
                      "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value")),
      delete_(Prepare("DELETE FROM prefs WHERE key = ?1")),
      deleteAll_(Prepare("DELETE FROM prefs")),
      all_(Prepare("SELECT key, kind, value FROM prefs ORDER BY key")) {
    KeySetMayHaveChanged();  // a store in the place of another one
}

SettingsStore::~SettingsStore() = default;

SettingsStore::Statement SettingsStore::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
        throw StorageError(
            fmt::format("save file {} cannot be used: {}", location_, sqlite3_errmsg(db_.get())));
    }
    return Statement(statement);
}

void SettingsStore::LogFailure(std::string_view action, std::string_view key) {
    Log::Error("could not {} key '{}' in save file {}: {}", action, key, location_, SqliteReason(db_.get()));
}

std::optional<PrefValue> SettingsStore::Decode(sqlite3_stmt* statement, int column, std::string_view key,
                                               PrefKind kind) {
    const int type = sqlite3_column_type(statement, column);
    switch (kind) {
        case PrefKind::Int: {
            if (type != SQLITE_INTEGER) break;
            const sqlite3_int64 stored = sqlite3_column_int64(statement, column);
            const int value = static_cast<int>(std::clamp<sqlite3_int64>(
                stored, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
            if (value != stored) {
                Log::Warning("key '{}' in save file {} holds {}, beyond 32 bits; it reads as {}", key,
                             location_, stored, value);
            }
            return value;
        }
        case PrefKind::Float: {
            if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) break;
            double value = sqlite3_column_double(statement, column);
            // A double beyond float range (only another program writes one) reads as the largest float.
            if (std::isfinite(value)) {
                constexpr double kLargest = std::numeric_limits<float>::max();
                value = std::clamp(value, -kLargest, kLargest);
            }
            return static_cast<float>(value);
        }
        case PrefKind::String:
            return ColumnText(statement, column);
    }
    Log::Error("key '{}' in save file {} holds no {} value ('{}'); it reads as absent", key, location_,
               KindName(kind), ColumnText(statement, column));
    return std::nullopt;
}

const SettingsStore::Row* SettingsStore::FindRow(std::string_view key, std::string_view action) {
    if (auto known = rows_.find(key); known != rows_.end()) return &known->second;
    StatementUse use(select_.get());
    BindText(select_.get(), 1, key);
    Row row;
    const int rc = sqlite3_step(select_.get());
    if (rc == SQLITE_ROW) {
        row.exists = true;
        row.value = Decode(select_.get(), 1, key, KindNamed(ColumnText(select_.get(), 0)));
    } else if (rc != SQLITE_DONE) {
        LogFailure(action, key);
        return nullptr;
    }
    return &rows_.emplace(std::string(key), std::move(row)).first->second;
}

const PrefValue* SettingsStore::FindValue(std::string_view key, PrefKind kind) {
    const Row* row = FindRow(key, "read");
    if (!row || !row->value || row->value->index() != static_cast<size_t>(kind)) return nullptr;
    return &*row->value;
}

int SettingsStore::GetInt(std::string_view key, int def) {
    const PrefValue* value = FindValue(key, PrefKind::Int);
    return value ? std::get<int>(*value) : def;
}

float SettingsStore::GetFloat(std::string_view key, float def) {
    const PrefValue* value = FindValue(key, PrefKind::Float);
    return value ? std::get<float>(*value) : def;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view def) {
    const PrefValue* value = FindValue(key, PrefKind::String);
    return value ? std::get<std::string>(*value) : std::string(def);
}

sqlite3_stmt* SettingsStore::BeginUpsert(std::string_view key, PrefKind kind) {
    BindText(upsert_.get(), 1, key);
    BindText(upsert_.get(), 2, KindName(kind));
    return upsert_.get();
}

void SettingsStore::Save(sqlite3_stmt* statement, std::string_view key, PrefValue value) {
    if (!Write(statement, "save", key)) return;
    const auto known = rows_.find(key);
    // Memory not knowing the key to hold a value of this kind is the only sign of a new key or kind.
    if (known == rows_.end() || !known->second.value || known->second.value->index() != value.index()) {
        KeySetMayHaveChanged();
    }
    Remember(key, Row{true, std::move(value)});
}

std::uint64_t SettingsStore::KeySetVersion() { return keySetVersion; }

void SettingsStore::KeySetMayHaveChanged() { ++keySetVersion; }

bool SettingsStore::Write(sqlite3_stmt* statement, std::string_view action, std::string_view key) {
    bool failed;
    {
        StatementUse use(statement);
        failed = sqlite3_step(statement) != SQLITE_DONE;
        // A full disk fails every write of every frame: one line for each key is enough to tell.
        if (failed && failingKeys_.emplace(key).second) LogFailure(action, key);
    }
    if (!failed) {
        if (!failingKeys_.empty()) failingKeys_.erase(std::string(key));
        lastWriteFailed_ = false;
        return true;
    }
    if (auto known = rows_.find(key); known != rows_.end()) rows_.erase(known);
    // Raised with the statement reset, so a subscriber may use the store.
    if (!std::exchange(lastWriteFailed_, true)) SavingFailed().Raise(*this);
    return false;
}

void SettingsStore::Remember(std::string_view key, Row row) {
    if (auto known = rows_.find(key); known != rows_.end()) {
        known->second = std::move(row);
    } else {
        rows_.emplace(std::string(key), std::move(row));
    }
}

void SettingsStore::SetInt(std::string_view key, int value) {
    sqlite3_stmt* statement = BeginUpsert(key, PrefKind::Int);
    sqlite3_bind_int(statement, 3, value);
    Save(statement, key, value);
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    if (std::isnan(value)) {
        Log::Error("could not save key '{}' in save file {}: NaN cannot be stored", key, location_);
        return;
    }
    sqlite3_stmt* statement = BeginUpsert(key, PrefKind::Float);
    // The file keeps a double and reads back as this very float.
    sqlite3_bind_double(statement, 3, value);
    Save(statement, key, value);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    sqlite3_stmt* statement = BeginUpsert(key, PrefKind::String);
    BindText(statement, 3, value);
    Save(statement, key, std::string(value));
}

bool SettingsStore::HasKey(std::string_view key) {
    const Row* row = FindRow(key, "look up");
    return row && row->exists;
}

void SettingsStore::DeleteKey(std::string_view key) {
    BindText(delete_.get(), 1, key);
    if (Write(delete_.get(), "delete", key)) Remember(key, Row{});
    KeySetMayHaveChanged();
}

void SettingsStore::DeleteAll() {
    StatementUse use(deleteAll_.get());
    if (sqlite3_step(deleteAll_.get()) != SQLITE_DONE) {
        Log::Error("could not delete the keys in save file {}: {}", location_, SqliteReason(db_.get()));
    }
    // Whether all went or none, the file says which.
    rows_.clear();
    KeySetMayHaveChanged();
}

std::vector<PrefEntry> SettingsStore::AllEntries() {
    StatementUse use(all_.get());
    sqlite3_stmt* statement = all_.get();
    std::vector<PrefEntry> entries;
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        std::string key = ColumnText(statement, 0);
        const PrefKind kind = KindNamed(ColumnText(statement, 1));
        if (std::optional<PrefValue> value = Decode(statement, 2, key, kind)) {
            entries.push_back({std::move(key), std::move(*value)});
        }
    }
    if (rc != SQLITE_DONE) {
        Log::Error("could not list the keys in save file {}: {}", location_, SqliteReason(db_.get()));
    }
    return entries;
}

}  // namespace gy
