// How the store treats the file system: folders it makes, damaged files it moves aside, paths it cannot use.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <random>

#include "platform/core/Log.h"
#include "platform/storage/SettingsStore.h"
#include "support/TempDir.h"

namespace gy {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes exact. A file that cannot be opened reads as an empty string.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole content, and the file is closed again when the statement ends.
void WriteAll(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The fixed seed gives the same bytes on every run, so a failure can be repeated.
std::string RandomBytes(size_t count) {
    std::mt19937 random(1234);
    std::string bytes(count, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

// Goes round SettingsStore to build files it would not write itself. sqlite3_open creates a
// missing file, so this also starts new databases. A failed ASSERT leaves only this helper, not
// the calling test.
void ExecRaw(const fs::path& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Files beside `path` whose names start with "<name>.corrupt-" and end as `suffix`.
std::vector<fs::path> AsideFiles(const fs::path& path, std::string_view suffix) {
    std::string prefix = path.filename().string() + ".corrupt-";
    std::vector<fs::path> found;
    for (const auto& item : fs::directory_iterator(path.parent_path())) {
        std::string name = item.path().filename().string();
        // An empty suffix asks for the main file alone, so names ending in -wal or -shm are left
        // out; otherwise one damaged save could count as three.
        bool isWalOrShm = name.ends_with("-wal") || name.ends_with("-shm");
        if (name.starts_with(prefix) && (suffix.empty() ? !isWalOrShm : name.ends_with(suffix))) {
            found.push_back(item.path());
        }
    }
    return found;
}

// Keeps the nine permission bits and drops the file type. The struct starts zeroed, so a failed
// stat returns 0 besides failing the test.
unsigned ModeOf(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 0777;
}

// Two folder levels are missing at once, and each one made must come out as 0700, not just the
// last.
TEST(SettingsStoreFiles, CreatesMissingFoldersPrivateToTheUser) {
    test::TempDir dir;
    fs::path path = dir / "data" / "gearyard" / "save.db";

    auto store = SettingsStore::Open(path);
    store->SetInt("k", 1);

    EXPECT_EQ(ModeOf(dir / "data"), 0700u);
    EXPECT_EQ(ModeOf(dir / "data" / "gearyard"), 0700u);
    EXPECT_TRUE(fs::is_regular_file(path));
}

void WriteRandomBytes(const fs::path& path) {
    WriteAll(path, RandomBytes(16384));
}

// A B-tree page of random bytes: the header still says SQLite, only the integrity check can tell.
void DamageAPageOfAFullStore(const fs::path& path) {
    {
        // The inner scope closes the store before the raw bytes are read and overwritten, so no
        // open connection is using the file.
        auto store = SettingsStore::Open(path);
        for (int i = 0; i < 2000; ++i) store->SetInt(fmt::format("key{}", i), i);
    }
    std::string bytes = ReadAll(path);
    // More than 12288 bytes guarantees that the replaced range, 4096 to 8191, lies inside the file
    // and is not its tail. The length stays the same.
    ASSERT_GT(bytes.size(), 3 * 4096u);
    bytes.replace(4096, 4096, RandomBytes(4096));
    WriteAll(path, bytes);
}

// A sound SQLite file whose table has the expected name but other columns, so only a look at the
// table's shape can reject it.
void WriteForeignPrefsTable(const fs::path& path) {
    ExecRaw(path, "CREATE TABLE prefs (name TEXT, amount INTEGER)");
}

// Our columns, but any kind goes in: a 'bool' row would read as a default for ever.
void WritePrefsTableWithoutTheKindCheck(const fs::path& path) {
    ExecRaw(path,
            "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value NOT NULL) WITHOUT "
            "ROWID;"
            "INSERT INTO prefs VALUES ('IsAdsEnable', 'bool', 1)");
}

// Our very table, with a row that only a program ignoring the check could have put there.
void WriteRowOfAnUnknownKind(const fs::path& path) {
    // The temporary store is destroyed at the end of this statement, so its connection is closed
    // before ExecRaw opens its own.
    SettingsStore::Open(path)->SetInt("PlayerMoney", 5);
    ExecRaw(path,
            "PRAGMA ignore_check_constraints = ON; INSERT INTO prefs VALUES ('IsAdsEnable', 'bool', 1)");
}

struct DamageCase {
    const char* name;
    std::function<void(const fs::path&)> damage;
};

// googletest picks this up to print the case by name instead of dumping the bytes of the struct.
void PrintTo(const DamageCase& c, std::ostream* out) {
    *out << c.name;
}

class SettingsStoreDamage : public ::testing::TestWithParam<DamageCase> {};

TEST_P(SettingsStoreDamage, FileIsMovedAsideWithAnErrorAndAFreshStoreStarts) {
    test::TempDir dir;
    fs::path path = dir / "save.db";
    // The damage comes before the capture because some cases open a store themselves, and their
    // log lines must not be counted. The bytes are read before Open, which moves the file away.
    GetParam().damage(path);
    std::string damagedBytes = ReadAll(path);
    LogCapture capture;

    auto store = SettingsStore::Open(path);

    std::vector<fs::path> aside = AsideFiles(path, "");
    ASSERT_EQ(aside.size(), 1u);
    // Comparing inside EXPECT_TRUE keeps kilobytes of binary data out of the failure message.
    EXPECT_TRUE(ReadAll(aside[0]) == damagedBytes) << aside[0] << " is not the file as it was found";
    ASSERT_EQ(capture.Count("is unreadable"), 1);
    EXPECT_TRUE(capture.Contains(path.string() + " "));
    EXPECT_TRUE(capture.Contains(aside[0].string()));

    EXPECT_TRUE(store->AllEntries().empty());
    store->SetInt("k", 42);
    // Closes the fresh store so that 42 must come from the file. The capture is cleared as well,
    // so the last check judges the second open alone.
    store.reset();
    capture.Clear();
    EXPECT_EQ(SettingsStore::Open(path)->GetInt("k"), 42);
    EXPECT_FALSE(capture.Contains("is unreadable"));
}

INSTANTIATE_TEST_SUITE_P(Damage, SettingsStoreDamage,
                         ::testing::Values(DamageCase{"RandomBytes", WriteRandomBytes},
                                           DamageCase{"DamagedPage", DamageAPageOfAFullStore},
                                           DamageCase{"PrefsTableOfAnotherShape", WriteForeignPrefsTable},
                                           DamageCase{"PrefsTableWithoutTheKindCheck",
                                                      WritePrefsTableWithoutTheKindCheck},
                                           DamageCase{"RowOfAnUnknownKind", WriteRowOfAnUnknownKind}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsStoreFiles, WalFilesOfADamagedSaveGoWithIt) {
    test::TempDir dir;
    fs::path path = dir / "save.db";
    // Random bytes make the main file unreadable, while the two companions hold known text that
    // can be recognised after the move.
    WriteAll(path, RandomBytes(8192));
    WriteAll(path.string() + "-wal", "stale wal");
    WriteAll(path.string() + "-shm", "stale shm");
    LogCapture capture;

    auto store = SettingsStore::Open(path);

    std::vector<fs::path> aside = AsideFiles(path, "");
    ASSERT_EQ(aside.size(), 1u);
    // The log must take the aside file's full name plus -wal to stay paired with it. Left behind,
    // it would sit under the very name SQLite looks for beside the fresh save.
    EXPECT_EQ(ReadAll(aside[0].string() + "-wal"), "stale wal");
    // The shared-memory index is rebuilt by whoever opens the pair; only its moving matters.
    EXPECT_TRUE(fs::exists(aside[0].string() + "-shm"));
    store->SetString("k", "fresh");
    EXPECT_EQ(store->GetString("k"), "fresh");
}

TEST(SettingsStoreFiles, SecondDamageInTheSameSecondKeepsTheFirstAsideFile) {
    test::TempDir dir;
    fs::path path = dir / "save.db";
    LogCapture capture;

    // The two opens run back to back, and both aside files must remain, so the second move may not
    // overwrite the first. Each reset closes the fresh store before the next garbage is written.
    WriteAll(path, "first garbage file, long enough to be no database at all........................");
    SettingsStore::Open(path).reset();
    WriteAll(path, "second garbage file, long enough to be no database at all.......................");
    SettingsStore::Open(path).reset();

    EXPECT_EQ(AsideFiles(path, "").size(), 2u);
}

struct UnusableCase {
    const char* name;
    // Prepares the folder and returns the save path and the path the error must name.
    std::function<std::pair<fs::path, fs::path>(const test::TempDir&)> prepare;
};

void PrintTo(const UnusableCase& c, std::ostream* out) {
    *out << c.name;
}

class SettingsStoreUnusable : public ::testing::TestWithParam<UnusableCase> {};

// An unusable path is a different matter from a damaged file: Open throws StorageError, and the
// "is unreadable" line that goes with moving a file aside must not appear.
TEST_P(SettingsStoreUnusable, OpenThrowsAnErrorNamingThePath) {
    test::TempDir dir;
    auto [path, named] = GetParam().prepare(dir);
    LogCapture capture;

    try {
        SettingsStore::Open(path);
        FAIL() << "Open succeeded on " << path;
    } catch (const StorageError& error) {
        EXPECT_NE(std::string(error.what()).find(named.string()), std::string::npos) << error.what();
    }
    EXPECT_FALSE(capture.Contains("is unreadable"));
}

INSTANTIATE_TEST_SUITE_P(
    Unusable, SettingsStoreUnusable,
    ::testing::Values(
        UnusableCase{
            "FolderBlockedByAFile",
            [](const test::TempDir& dir) {
                // A plain file stands where a parent folder is needed, so "gearyard" cannot be
                // made below it. The error must name that folder rather than the save file.
                WriteAll(dir / "blocker", "not a folder");
                return std::pair{dir / "blocker" / "gearyard" / "save.db", dir / "blocker" / "gearyard"};
            }},
        UnusableCase{"PathIsAFolder",
                     [](const test::TempDir& dir) {
                         fs::create_directory(dir / "save.db");
                         return std::pair{dir / "save.db", dir / "save.db"};
                     }}),
    [](const auto& info) { return std::string(info.param.name); });

// SQLite, refused a file it may not create, tries it read-only and reports that attempt: "No such file or
// directory". The player must hear the real reason. Root passes every permission check, so the open runs in
// a child that has given up root.
TEST(SettingsStoreFiles, AFolderNobodyMayWriteIsReportedAsPermissionDenied) {
    test::TempDir dir;
    const fs::path locked = dir / "locked";
    fs::create_directory(locked);
    // The temporary folder becomes 0705 so that an unprivileged child can still pass through it,
    // and "locked" becomes 0505: it can be listed and entered, but not written.
    fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                fs::perms::others_exec);
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeEnds[0]);
        constexpr uid_t kNobody = 65534;
        // The group is dropped first, since setgid would be refused once setuid has given up root.
        // A run that is not root skips both calls. Exit code 2 tells the parent that the drop
        // failed.
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(2);
        // Sent unchanged if Open succeeds, so the parent's failure message then shows "opened".
        std::string message = "opened";
        try {
            SettingsStore::Open(locked / "save.db");
        } catch (const StorageError& error) {
            message = error.what();
        }
        [[maybe_unused]] ssize_t written = write(pipeEnds[1], message.data(), message.size());
        // _exit ends the forked copy at once, without running the exit handlers and static
        // destructors inherited from the test program.
        _exit(0);
    }
    // The parent must close its own write end, or the read loop would never see the end of the
    // pipe and would hang.
    close(pipeEnds[1]);
    std::string message;
    char buffer[512];
    // The message may arrive in pieces, so reading goes on until end of file or an error.
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        message.append(buffer, static_cast<size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child could not give up root";

    EXPECT_NE(message.find("Permission denied"), std::string::npos) << message;
    EXPECT_NE(message.find(locked.string()), std::string::npos) << message;
    // Guards against the misleading reason from the read-only attempt slipping in beside the real
    // one.
    EXPECT_EQ(message.find("No such file"), std::string::npos) << message;
    EXPECT_FALSE(fs::exists(locked / "save.db"));
}

}  // namespace
}  // namespace gy
