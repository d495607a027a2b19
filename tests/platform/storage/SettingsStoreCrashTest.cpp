// Every write that Set has returned from must survive the process being killed outright.

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/storage/SettingsStore.h"
#include "support/TempDir.h"

namespace gy {
namespace {

// The child: no test machinery, just writes and acknowledgements until it is killed.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& path, int ackFd) {
    try {
        auto store = SettingsStore::Open(path);
        for (int i = 0;; ++i) {
            store->SetInt(fmt::format("k{}", i), i);
            if (write(ackFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(3);
        }
    } catch (...) {
        _exit(2);
    }
}

bool ReadAck(int fd, int& value) {
    auto* bytes = reinterpret_cast<char*>(&value);
    size_t got = 0;
    while (got < sizeof value) {
        ssize_t n = read(fd, bytes + got, sizeof value - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        got += static_cast<size_t>(n);
    }
    return true;
}

TEST(SettingsStoreCrash, AcknowledgedWritesSurviveSigkill) {
    test::TempDir dir;
    const auto path = dir / "save.db";
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);

    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        WriteUntilKilled(path, fds[1]);
    }
    close(fds[1]);

    constexpr int kAcksBeforeKill = 500;
    int last = -1;
    int ack = 0;
    while (last + 1 < kAcksBeforeKill && ReadAck(fds[0], ack)) {
        ASSERT_EQ(ack, last + 1);
        last = ack;
    }
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Acknowledgements already in the pipe count too: their writes had returned before the kill.
    while (ReadAck(fds[0], ack)) last = ack;
    close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child ended early with status " << status;
    ASSERT_GE(last + 1, kAcksBeforeKill);

    auto store = SettingsStore::Open(path);
    int missing = 0;
    for (int i = 0; i <= last; ++i) {
        if (store->GetInt(fmt::format("k{}", i), -1) != i) ++missing;
    }
    EXPECT_EQ(missing, 0) << "of " << last + 1 << " acknowledged writes";
}

}  // namespace
}  // namespace gy
