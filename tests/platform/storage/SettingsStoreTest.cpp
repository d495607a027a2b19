/*
 * Checks what SettingsStore promises its callers: values keep their kind, unsuitable reads give
 * the default, and failed writes are logged and leave the old value. Small helpers turn a
 * PrefEntry into the matching typed call, so tables of cases can cover the kinds with one loop.
 * Many tests look at the same file twice, through the store and through a second connection or a
 * reopened store, to show that memory and file agree. Write failures are staged with a lock or
 * with FileWritesFail.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>

#include "platform/core/Log.h"
#include "platform/storage/SettingsStore.h"
#include "support/FileWritesFail.h"
#include "support/TempDir.h"

namespace gy {

// Lets googletest print an entry as key, kind and value when a comparison fails. The visit streams
// whichever type the variant holds.
void PrintTo(const PrefEntry& entry, std::ostream* out) {
    *out << "'" << entry.key << "' (" << KindName(entry.kind()) << ") = ";
    std::visit([out](const auto& value) { *out << value; }, entry.value);
}

namespace {

// The entry's kind picks both the setter and the variant member, so a case in a table goes through
// the same typed calls as other users of the store.
void Store(SettingsStore& store, const PrefEntry& entry) {
    switch (entry.kind()) {
        case PrefKind::Int:
            store.SetInt(entry.key, std::get<int>(entry.value));
            break;
        case PrefKind::Float:
            store.SetFloat(entry.key, std::get<float>(entry.value));
            break;
        case PrefKind::String:
            store.SetString(entry.key, std::get<std::string>(entry.value));
            break;
    }
}

// Reads `key` as `kind` with a default that no case stores, so a default read is visible.
PrefEntry Read(SettingsStore& store, const std::string& key, PrefKind kind) {
    switch (kind) {
        case PrefKind::Int:
            return {key, store.GetInt(key, -7)};
        case PrefKind::Float:
            return {key, store.GetFloat(key, -7.5f)};
        case PrefKind::String:
            return {key, store.GetString(key, "default")};
    }
    // Reached only by a value outside the three kinds; it gives the function a result on that path
    // too.
    return {key, 0};
}

// These values must match the defaults that Read passes. Change one side alone and the tests for
// missing keys and foreign kinds fail.
PrefEntry DefaultOf(const std::string& key, PrefKind kind) {
    switch (kind) {
        case PrefKind::Int:
            return {key, -7};
        case PrefKind::Float:
            return {key, -7.5f};
        case PrefKind::String:
            return {key, std::string("default")};
    }
    return {key, 0};
}

// The loops over kinds run through this list, so a new kind is covered by them only once it is
// added here.
constexpr PrefKind kKinds[] = {PrefKind::Int, PrefKind::Float, PrefKind::String};

class SettingsStoreTest : public ::testing::Test {
protected:
    // Declaration order matters: path is built from dir, and store opens path. Destruction runs
    // backwards, so the store closes before the folder object goes.
    test::TempDir dir;
    std::filesystem::path path = dir / "save.db";
    std::unique_ptr<SettingsStore> store = SettingsStore::Open(path);
};

TEST_F(SettingsStoreTest, ValuesKeepTheirKindAndValueAcrossReopening) {
    // Sorted by key, as AllEntries lists them.
    const std::vector<PrefEntry> cases = {
        {"", 7},
        {"float.fraction", 0.1f},
        {"float.infinity", std::numeric_limits<float>::infinity()},
        {"float.max", std::numeric_limits<float>::max()},
        {"float.subnormal", std::numeric_limits<float>::denorm_min()},
        {"int.max", std::numeric_limits<int>::max()},
        {"int.min", std::numeric_limits<int>::min()},
        {"int.negative", -250},
        {"string.empty", std::string()},
        {"string.long", std::string(100000, 'x')},
        {"string.nul", std::string("a\0b", 3)},
        {"string.quotes", std::string("it's\"; DROP TABLE prefs; --")},
        {"string.utf8", std::string("Grüße \xF0\x9F\x9A\x97")},
    };
    // All entries are written before the first is read back, so a write that disturbed another key
    // would show.
    for (const PrefEntry& entry : cases) Store(*store, entry);
    for (const PrefEntry& entry : cases) EXPECT_EQ(Read(*store, entry.key, entry.kind()), entry);

    // The first store is gone before the second opens, so the values below must come from the file
    // and not from anything kept in memory.
    store.reset();
    store = SettingsStore::Open(path);

    for (const PrefEntry& entry : cases) EXPECT_EQ(Read(*store, entry.key, entry.kind()), entry);
    EXPECT_EQ(store->AllEntries(), cases);
}

TEST_F(SettingsStoreTest, ReadingAsAnotherKindGivesTheDefault) {
    const PrefEntry stored[] = {{"an int", 5}, {"a float", 2.5f}, {"a string", std::string("five")}};
    for (const PrefEntry& entry : stored) Store(*store, entry);

    for (const PrefEntry& entry : stored) {
        for (PrefKind kind : kKinds) {
            SCOPED_TRACE(fmt::format("'{}' read as {}", entry.key, KindName(kind)));
            // Nine reads in all: three with the right kind give the stored value, six give the
            // default. The int 5 read as a float gives -7.5, not 5.0.
            EXPECT_EQ(Read(*store, entry.key, kind),
                      kind == entry.kind() ? entry : DefaultOf(entry.key, kind));
        }
    }
}

// Another program (a shell, an old build, a damaged sector) may leave values that are not what their kind
// says. They are clamped or read as absent, each with a line naming the key; nothing wraps.
TEST_F(SettingsStoreTest, ValuesOfAnotherShapeThanTheirKindAreClampedOrReadAsAbsent) {
    store->SetInt("kept", 1);
    // A plain SQLite connection is used because the typed setters cannot write such rows. The kind
    // names are valid, so the table's check lets them in.
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &raw), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(raw,
                     "INSERT INTO prefs VALUES ('huge', 'int', 2147483648), ('tiny', 'int', -2147483649),"
                     " ('text', 'int', 'abc'), ('fraction', 'int', 2.5), ('word', 'float', 'x'),"
                     " ('vast', 'float', 1e300), ('whole', 'float', 3)",
                     nullptr, nullptr, nullptr),
        SQLITE_OK)
        << sqlite3_errmsg(raw);
    sqlite3_close(raw);
    LogCapture capture;

    // 2147483648 is one above the largest int and clamps to 2147483647, and -2147483649 clamps to
    // the smallest. 1e300 clamps to the largest float. The whole number 3 is fine as a float, but
    // 2.5 is not rounded to an int.
    const PrefEntry expected[] = {
        {"huge", std::numeric_limits<int>::max()},
        {"tiny", std::numeric_limits<int>::min()},
        {"text", -7},
        {"fraction", -7},
        {"word", -7.5f},
        {"vast", std::numeric_limits<float>::max()},
        {"whole", 3.0f},
    };
    for (const PrefEntry& entry : expected) EXPECT_EQ(Read(*store, entry.key, entry.kind()), entry);
    // The two are 'huge' and 'tiny', and the three read as absent are 'text', 'fraction' and
    // 'word'. The counts are taken before AllEntries goes over the rows again.
    EXPECT_EQ(capture.Count("beyond 32 bits"), 2);
    EXPECT_EQ(capture.Count("it reads as absent"), 3);
    for (const char* key : {"'text'", "'fraction'", "'word'"}) EXPECT_TRUE(capture.Contains(key)) << key;

    // The report lists what the game would read, and leaves out what it would not.
    std::vector<std::string> listed;
    for (const PrefEntry& entry : store->AllEntries()) listed.push_back(entry.key);
    EXPECT_EQ(listed, (std::vector<std::string>{"huge", "kept", "tiny", "vast", "whole"}));
}

// The store spares its own writes the table's check of the kind, never the file: another writer is still
// refused a kind the store could not read.
TEST_F(SettingsStoreTest, OtherWritersAreStillRefusedForeignKinds) {
    store->SetInt("kept", 1);
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &raw), SQLITE_OK);
    // The check belongs to the table in the file, so it binds this second connection although the
    // store has the same file open.
    EXPECT_EQ(sqlite3_exec(raw, "INSERT INTO prefs VALUES ('flag', 'bool', 1)", nullptr, nullptr, nullptr),
              SQLITE_CONSTRAINT);
    sqlite3_close(raw);
}

TEST_F(SettingsStoreTest, WritingAnotherKindReplacesTheValue) {
    store->SetInt("k", 5);
    store->SetString("k", "five");

    // The int is gone, not hidden: a key holds one value of one kind, and the listing shows a
    // single entry for it.
    EXPECT_EQ(store->GetInt("k", -1), -1);
    EXPECT_EQ(store->GetString("k"), "five");
    EXPECT_EQ(store->AllEntries(), (std::vector<PrefEntry>{{"k", std::string("five")}}));
}

TEST_F(SettingsStoreTest, MissingKeysReadAsDefaultsWithoutWritingThem) {
    // The store must pass back whatever default the caller gave. The calls below leave it out and
    // get 0, 0.0 and the empty string.
    for (PrefKind kind : kKinds) EXPECT_EQ(Read(*store, "absent", kind), DefaultOf("absent", kind));
    EXPECT_EQ(store->GetInt("absent"), 0);
    EXPECT_EQ(store->GetFloat("absent"), 0.0f);
    EXPECT_EQ(store->GetString("absent"), "");

    EXPECT_FALSE(store->HasKey("absent"));
    EXPECT_TRUE(store->AllEntries().empty());
}

TEST_F(SettingsStoreTest, HasKeyFollowsSetAndDelete) {
    // Zero and empty values are chosen on purpose: HasKey is about presence, and must not mistake
    // them for a missing key.
    store->SetInt("a", 0);
    store->SetFloat("b", 0.0f);
    store->SetString("c", "");
    EXPECT_TRUE(store->HasKey("a"));
    EXPECT_TRUE(store->HasKey("b"));
    EXPECT_TRUE(store->HasKey("c"));

    store->DeleteKey("a");
    // Deleting a key that does not exist is allowed and leaves the others alone.
    store->DeleteKey("never there");
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetInt("a", 3), 3);
    EXPECT_TRUE(store->HasKey("b"));

    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_FALSE(store->HasKey("c"));
    EXPECT_TRUE(store->AllEntries().empty());
}

TEST_F(SettingsStoreTest, KeySetVersionMovesWhenKeysOrTheirKindsMayHaveChanged) {
    store->SetInt("kept", 1);
    store->SetString("texts", "a");
    struct Case {
        const char* what;
        std::function<void(SettingsStore&)> change;
        bool moves;
    };
    // The cases run in this order on one store and build on each other: "a delete" removes the key
    // that "a new key" made, and "another kind" turns the int "kept" into a float.
    const Case cases[] = {
        {"rewriting an int", [](SettingsStore& s) { s.SetInt("kept", 2); }, false},
        {"rewriting a text", [](SettingsStore& s) { s.SetString("texts", "b"); }, false},
        {"reading", [](SettingsStore& s) { s.GetInt("absent"); }, false},
        {"a new key", [](SettingsStore& s) { s.SetInt("new", 1); }, true},
        {"a key read as absent, then written", [](SettingsStore& s) { s.GetInt("late"); s.SetInt("late", 1); }, true},
        {"another kind", [](SettingsStore& s) { s.SetFloat("kept", 1.0f); }, true},
        {"a delete", [](SettingsStore& s) { s.DeleteKey("new"); }, true},
        {"deleting all", [](SettingsStore& s) { s.DeleteAll(); }, true},
        {"another store opened", [this](SettingsStore&) { SettingsStore::Open(dir / "other.db"); }, true},
    };
    for (const Case& c : cases) {
        // The version is static and shared by all stores, which is why opening other.db moves it.
        // Only a difference is checked, not its size, so one change may raise it by more than one.
        const std::uint64_t before = SettingsStore::KeySetVersion();
        c.change(*store);
        EXPECT_EQ(SettingsStore::KeySetVersion() != before, c.moves) << c.what;
    }
}

TEST_F(SettingsStoreTest, NanIsRefusedLoudlyAndKeepsTheOldValue) {
    store->SetFloat("progress", 1.5f);
    LogCapture capture;

    // SQLite turns a bound NaN into NULL, so it could not be read back as a number. The write is
    // refused with a log line instead, and 1.5 stays.
    store->SetFloat("progress", std::nanf(""));

    EXPECT_TRUE(capture.Contains("could not save key 'progress'"));
    EXPECT_EQ(store->GetFloat("progress"), 1.5f);
}

// Another process holding the write lock past the busy timeout is the write failure we can stage for real.
TEST_F(SettingsStoreTest, WriteBlockedByAnotherConnectionIsLoggedAndLaterWritesWork) {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, before anything is written, so the store's
    // next write has to wait for it.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    LogCapture capture;

    // Returns normally once the wait is over: the failure goes to the log and is not thrown to the
    // caller.
    store->SetInt("money", 100);

    EXPECT_EQ(capture.Count("could not save key 'money'"), 1);
    EXPECT_TRUE(capture.Contains(path.string()));
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // The refused write is not kept for later, so releasing the lock does not make the key appear;
    // the caller has to set it again.
    EXPECT_FALSE(store->HasKey("money"));

    store->SetInt("money", 100);
    EXPECT_EQ(store->GetInt("money"), 100);
}

// A full disk fails every write of every frame. The log gets one line per key, and the game hears once per
// spell of failures, so it can tell the player once.
TEST_F(SettingsStoreTest, WhileWritesFailEachKeyIsLoggedOnceAndTheFirstFailureIsAnnounced) {
    store->SetInt("PlayerMoney", 10);
    int announced = 0;
    // The handler captures locals by reference, so the connection is scoped to end with the test.
    ScopedConnection<const SettingsStore&> listening(SettingsStore::SavingFailed(),
                                                     [&](const SettingsStore& failed) {
                                                         EXPECT_EQ(&failed, store.get());
                                                         ++announced;
                                                     });
    LogCapture capture;
    {
        test::FileWritesFail full;
        // Five writes fail here, three for PlayerMoney and two for the report. That must give two
        // log lines, one per key, and a single announcement.
        for (int money = 11; money <= 13; ++money) store->SetInt("PlayerMoney", money);
        store->SetString("User_Journey-Latest_Report", "a");
        store->SetString("User_Journey-Latest_Report", "b");
    }
    EXPECT_EQ(capture.Count("could not save key 'PlayerMoney'"), 1);
    EXPECT_EQ(capture.Count("could not save key 'User_Journey-Latest_Report'"), 1);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(store->GetInt("PlayerMoney"), 10) << "the lost writes are lost, the store still reads";

    // This success ends the spell of failures, which is what lets the next failure be logged and
    // announced again.
    store->SetInt("PlayerMoney", 14);
    EXPECT_EQ(store->GetInt("PlayerMoney"), 14) << "writes work again once there is room";
    {
        test::FileWritesFail full;
        store->SetInt("PlayerMoney", 15);
    }
    // The capture was never cleared, so 2 is one line from each spell.
    EXPECT_EQ(capture.Count("could not save key 'PlayerMoney'"), 2) << "a new spell is told again";
    EXPECT_EQ(announced, 2);
}

// What a store answers for a few keys, read as every kind, and whether it has them.
std::vector<std::string> Answers(SettingsStore& store) {
    // Four keys with three typed reads and one existence check each give 16 lines. Comparing two
    // such lists compares everything the store says about these keys, including "new", which
    // starts out absent.
    std::vector<std::string> answers;
    for (const char* key : {"money", "progress", "name", "new"}) {
        for (PrefKind kind : kKinds) {
            std::visit([&](const auto& value) {
                answers.push_back(fmt::format("{} as {}: {}", key, KindName(kind), value));
            }, Read(store, key, kind).value);
        }
        answers.push_back(fmt::format("{} exists: {}", key, store.HasKey(key)));
    }
    return answers;
}

struct WriteCase {
    const char* name;
    std::function<void(SettingsStore&)> write;
};

void PrintTo(const WriteCase& c, std::ostream* out) {
    *out << c.name;
}

// Runs each kind of write twice, once with working writes and once with failing ones, and compares
// the open store's answers with those of a newly opened one.
class SettingsStoreWrites : public ::testing::TestWithParam<WriteCase> {
protected:
    test::TempDir dir;
    std::filesystem::path path = dir / "save.db";
    std::unique_ptr<SettingsStore> store = SettingsStore::Open(path);

    // Every key read once beforehand, so the store has an answer of its own for each.
    void SetUp() override {
        store->SetInt("money", 10);
        store->SetFloat("progress", 0.5f);
        store->SetString("name", "yard");
        // The result is dropped; the reads themselves are the point.
        Answers(*store);
    }
    // What a connection that never saw the writes reads from the file.
    std::vector<std::string> FileAnswers() { return Answers(*SettingsStore::Open(path)); }
};

TEST_P(SettingsStoreWrites, ReadsAnswerWhatTheFileHolds) {
    const std::vector<std::string> before = Answers(*store);

    GetParam().write(*store);

    // Without this check, a case whose write had no effect would pass the comparison below for the
    // wrong reason.
    EXPECT_NE(Answers(*store), before) << "the write changed nothing";
    EXPECT_EQ(Answers(*store), FileAnswers());
}

TEST_P(SettingsStoreWrites, AFailedWriteLeavesReadsAnsweringWhatTheFileKept) {
    const std::vector<std::string> before = Answers(*store);
    LogCapture capture;
    {
        test::FileWritesFail full;
        GetParam().write(*store);
        // Read while writes still fail, then again after the scope ends: the store may not show
        // the new value at either time.
        EXPECT_EQ(Answers(*store), before) << "read while writes fail";
    }
    // Looks only for "could not", since the cases include deletes as well as saves.
    EXPECT_TRUE(capture.Contains("could not")) << "the write did not fail";
    EXPECT_EQ(Answers(*store), before);
    // The file is opened afresh only after writes work again, and must still hold the values from
    // SetUp.
    EXPECT_EQ(FileAnswers(), before);
}

// Covers overwriting each kind, adding a key already read as absent, changing a key's kind, and
// deleting one key or all. A new writing method on the store needs a case here to get both tests.
INSTANTIATE_TEST_SUITE_P(
    Write, SettingsStoreWrites,
    ::testing::Values(WriteCase{"SetInt", [](SettingsStore& s) { s.SetInt("money", 11); }},
                      WriteCase{"SetIntOfANewKey", [](SettingsStore& s) { s.SetInt("new", 1); }},
                      WriteCase{"SetFloat", [](SettingsStore& s) { s.SetFloat("progress", 0.75f); }},
                      WriteCase{"SetString", [](SettingsStore& s) { s.SetString("name", "works"); }},
                      WriteCase{"SetAnotherKind", [](SettingsStore& s) { s.SetString("money", "ten"); }},
                      WriteCase{"DeleteKey", [](SettingsStore& s) { s.DeleteKey("progress"); }},
                      WriteCase{"DeleteAll", [](SettingsStore& s) { s.DeleteAll(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Both stores report the same location, ":memory:", yet a key set in one must not show up in the
// other.
TEST(SettingsStoreInMemory, WorksAndIsPrivateToEachStore) {
    auto first = SettingsStore::OpenInMemory();
    auto second = SettingsStore::OpenInMemory();

    first->SetInt("k", 1);

    EXPECT_EQ(first->GetInt("k"), 1);
    EXPECT_FALSE(second->HasKey("k"));
    EXPECT_EQ(first->Location(), ":memory:");
}

}  // namespace
}  // namespace gy
