#include "app/DataFolderLock.h"

#include <sys/file.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "support/AppTest.h"

namespace {

/// While set, the system refuses every lock with it.
int s_lockError = 0;

}  // namespace

// Stands in for the C library's, so that the test can have the system refuse a lock for some other reason than a
// holder.
extern "C" int flock(int fd, int operation) {
    if (s_lockError == 0) return static_cast<int>(syscall(SYS_flock, fd, operation));
    errno = s_lockError;
    return -1;
}

namespace {

using DataFolderLockTest = AppTest;

TEST_F(DataFolderLockTest, AFolderThatCannotBeLockedIsSaidSoInOneLineAndPlayedOn) {
    const std::filesystem::path folder = options.dataFolder / "unlocked";
    std::filesystem::create_directories(folder / "lockable");
    std::filesystem::create_directories(folder / "in the way/.lock");
    const struct {
        std::filesystem::path folder;
        int lockError;
        int reason;
    } cases[] = {{folder / "lockable", ENOLCK, ENOLCK}, {folder / "in the way", 0, EISDIR}};
    for (const auto& [where, lockError, reason] : cases) {
        SCOPED_TRACE(where.string());
        testing::internal::CaptureStderr();
        s_lockError = lockError;
        EXPECT_NO_THROW(DataFolderLock{where});
        s_lockError = 0;
        EXPECT_EQ(
            testing::internal::GetCapturedStderr(),
            "cannot lock " + where.string() + ", so the game plays on it unlocked: " + std::strerror(reason) + "\n");
    }
    testing::internal::CaptureStderr();
    const DataFolderLock held(folder / "lockable");
    EXPECT_THROW(DataFolderLock{folder / "lockable"}, std::exception);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
