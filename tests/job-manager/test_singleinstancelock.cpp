#include "job-manager/singleinstancelock.h"

#include <QFile>
#include <QStandardPaths>

#include "tests/support/leftovercopy.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <thread>

TEST(SingleInstanceLock, SecondHolderIsRefusedUntilTheFirstReleases)
{
    SingleInstanceLock first(QStringLiteral("TalvexJobManagerID"));
    SingleInstanceLock second(QStringLiteral("TalvexJobManagerID"));
    EXPECT_TRUE(first.path().startsWith(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)));
    ASSERT_TRUE(first.tryAcquire());
    EXPECT_TRUE(QFile::exists(first.path()));
    EXPECT_FALSE(second.tryAcquire());
    EXPECT_FALSE(second.isHeld());

    first.release();
    EXPECT_TRUE(second.tryAcquire());
    SingleInstanceLock other(QStringLiteral("AnotherName"));
    EXPECT_TRUE(other.tryAcquire());
}

// A job manager killed while it started another program can leave a copy of
// itself that holds the lock for good; the next instance ends the copy and
// starts. A copy made by an instance that runs keeps that instance's lock.
TEST(SingleInstanceLock, ALockHeldOnlyByALeftoverCopyOfAnEndedInstanceIsTakenOver)
{
    const QString name = QStringLiteral("TalvexLeftoverLock%1").arg(::getpid());
    SingleInstanceLock probe(name);
    // An instance that takes the lock and ends at once, its lock held on by
    // a copy of its own.
    const QByteArray native = QFile::encodeName(probe.path());
    const int copyOfEnded = LeftoverCopy::leaveToCopyOfEndedMaker([&native] {
        const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        return fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    });
    ASSERT_GE(copyOfEnded, 0);
    EXPECT_FALSE(LeftoverCopy::hasEnded(copyOfEnded));

    SingleInstanceLock next(name);
    EXPECT_TRUE(next.tryAcquire());
    bool ended = false;
    for (int i = 0; i < 300 && !(ended = LeftoverCopy::hasEnded(copyOfEnded)); ++i)
        ::usleep(10000);
    EXPECT_TRUE(ended);
    ::close(copyOfEnded);

    pid_t copy = -1;
    const int copyOfRunning = LeftoverCopy::forkHolder(copy);
    ASSERT_GE(copyOfRunning, 0);
    SingleInstanceLock another(name);
    EXPECT_FALSE(another.tryAcquire());
    EXPECT_FALSE(LeftoverCopy::hasEnded(copyOfRunning));
    EXPECT_EQ(::kill(copy, 0), 0);
    ::close(copyOfRunning);
    ::waitpid(copy, nullptr, 0);
    next.release();
    QFile::remove(probe.path());
}

// The lock taken while the process has no file descriptor left (its limit
// lowered from outside as the job manager starts): nobody holds it, so it is
// not refused as held (the job manager ended without a word then); the take
// waits until the limit is raised.
TEST(SingleInstanceLock, ATakeShortOfDescriptorsWaitsForOneInsteadOfFailing)
{
    SingleInstanceLock lock(QStringLiteral("TalvexJobManagerShortID"));
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    int lowest = 0;
    while (::fcntl(lowest, F_GETFD) != -1)
        ++lowest;
    rlimit lowered = saved;
    lowered.rlim_cur = rlim_t(lowest);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
    // Raised from another thread, as from outside, a second later.
    std::thread raiser([saved] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        ::setrlimit(RLIMIT_NOFILE, &saved);
    });
    const bool taken = lock.tryAcquire();
    raiser.join();
    EXPECT_TRUE(taken);
    EXPECT_TRUE(lock.isHeld());
}
