#include "job-manager/singleinstancelock.h"

#include <QFile>
#include <QStandardPaths>

#include <gtest/gtest.h>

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
