#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include "platform/core/Signal.h"

struct sqlite3;
struct sqlite3_stmt;

namespace gy {

// Raised when the store cannot be opened or created at all (the folder cannot be made, the path is a
// folder, the file is not accessible). The message names the path and the reason, ready to show the user.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// In the order of PrefValue's alternatives, so an entry's kind is its value's index.
enum class PrefKind { Int, Float, String };

// "int", "float" or "string": the words stored in the kind column.
std::string_view KindName(PrefKind kind);

using PrefValue = std::variant<int, float, std::string>;

struct PrefEntry {
    std::string key;
    PrefValue value;

    PrefKind kind() const { return static_cast<PrefKind>(value.index()); }
    bool operator==(const PrefEntry&) const = default;
};

// A flat key-value store of ints, floats and strings in one SQLite file, read and written synchronously.
//
// Every Set is its own autocommit transaction in WAL mode with synchronous=NORMAL: once Set returns, the
// value survives the process being killed (a power cut may lose the last few writes, never the file).
// The game reads some keys every frame, so each key is read from the file once and then answered from
// memory, which this store's own writes keep up to date; what another connection writes to a key this
// store has already read goes unseen until the store is opened again. A write that fails leaves its key
// to be read from the file again, so memory never claims what the file does not hold. A key holds one
// kind of value at a time, and reading it as another kind yields the default. Reads never write the
// default back.
// Failed reads and writes are logged as errors and otherwise behave like a missing key / a lost write;
// they never throw. While a key's writes keep failing (a full disk) only its first failure is logged.
// The file is outside input: a value of another shape than its kind (a text in an int row, an integer
// beyond 32 bits) is refused or clamped with a log line, once, when its key is first read. Main thread only.
class SettingsStore {
public:
    // Opens the store at `path`, creating the file and any missing folders (mode 0700) on the way.
    // A file that is not a database, fails its integrity check, holds a differently shaped prefs table
    // (other columns, no check of the kinds) or rows of a kind other than int, float and string is moved
    // aside to "<path>.corrupt-<unix time>" (with its -wal/-shm files), an error line names both paths, and a
    // fresh store starts in its place. Throws StorageError, naming the path and the system's reason, when no
    // store can be had there at all.
    static std::unique_ptr<SettingsStore> Open(const std::filesystem::path& path);

    // A private store that lives in memory and is gone when destroyed.
    static std::unique_ptr<SettingsStore> OpenInMemory();

    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // An integer beyond 32 bits reads as the nearest 32-bit one; a value that is no integer reads as `def`.
    int GetInt(std::string_view key, int def = 0);
    float GetFloat(std::string_view key, float def = 0.0f);
    std::string GetString(std::string_view key, std::string_view def = "");

    void SetInt(std::string_view key, int value);
    // NaN cannot be stored (SQLite has no NaN); it is refused with an error line and the key is left as is.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Every saved key with its value, ordered by key.
    std::vector<PrefEntry> AllEntries();
    // Moves, process-wide, whenever a store may have come to hold other keys or keys of other kinds than
    // before (a key written for the first time or as another kind, a delete, a store opened): whoever keeps
    // the keys AllEntries gave can then read their values from memory until it moves, and skip the file.
    static std::uint64_t KeySetVersion();

    // Where the store lives; ":memory:" for an in-memory store.
    const std::string& Location() const { return location_; }

    // Raised with the store when one of its writes fails after the writes before it succeeded: the first
    // lost write of a spell (a full disk, a file taken away), not every one. Process-wide, so a subscriber
    // (the HUD) need not know which store is installed, nor outlive it.
    static Signal<const SettingsStore&>& SavingFailed();

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    SettingsStore(sqlite3* db, std::string location);

    struct ConnectionDeleter {
        void operator()(sqlite3* db) const;
    };

    // What the file holds under a key, as this store last read or wrote it.
    struct Row {
        bool exists = false;
        std::optional<PrefValue> value;  // empty for a row that holds no value of its kind
    };
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    Statement Prepare(const char* sql);
    // The row under `key`, read from the file on the first call; null when that read fails (a failure,
    // logged as "could not <action> key ...", is not remembered: the next call asks the file again).
    const Row* FindRow(std::string_view key, std::string_view action);
    // The value under `key` when it is of `kind`.
    const PrefValue* FindValue(std::string_view key, PrefKind kind);
    // The upsert with key and kind bound; the caller binds the value (3) and calls Save.
    sqlite3_stmt* BeginUpsert(std::string_view key, PrefKind kind);
    // Steps a bound upsert and remembers `value` under `key` when it succeeds.
    void Save(sqlite3_stmt* statement, std::string_view key, PrefValue value);
    // Steps a bound write once and resets it; a failure is logged as "could not <action> key ...", once
    // per key until a write of that key succeeds again. A failed write forgets what memory held for the
    // key, so the next read asks the file what it kept.
    bool Write(sqlite3_stmt* statement, std::string_view action, std::string_view key);
    void Remember(std::string_view key, Row row);
    static void KeySetMayHaveChanged();
    void LogFailure(std::string_view action, std::string_view key);
    // Column `column` as `kind` promises it; a value of another shape is logged and gives nothing.
    std::optional<PrefValue> Decode(sqlite3_stmt* statement, int column, std::string_view key, PrefKind kind);

    std::unique_ptr<sqlite3, ConnectionDeleter> db_;
    std::string location_;
    Statement select_;
    Statement upsert_;
    Statement delete_;
    Statement deleteAll_;
    Statement all_;
    // Keys whose last write failed; their further failures go unlogged.
    std::unordered_set<std::string> failingKeys_;
    bool lastWriteFailed_ = false;
    std::unordered_map<std::string, Row, KeyHash, std::equal_to<>> rows_;
};

}  // namespace gy
