/*
 * Checks how LogFolder names, fills and prunes a folder of log files inside the application's data
 * folder. Files are given chosen ages so that the removal order is known, then a prune or a write
 * is triggered and the remaining files are counted. Stdout is captured around these steps because
 * removals are reported there.
 */
#include "common/utilities/common/file_utils.h"
#include "common/utilities/logging/logfolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <utime.h>

namespace {

// Creates a file and sets its times back by the given seconds, so tests get files of different age
// without waiting.
void touch(const QString &path, qint64 secondsAgo)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
    // Closed before the times are set, since flushing the written byte later would renew the
    // modification time.
    file.close();
    const qint64 when = QDateTime::currentSecsSinceEpoch() - secondsAgo;
    struct utimbuf times{static_cast<time_t>(when), static_cast<time_t>(when)};
    ASSERT_EQ(::utime(QFile::encodeName(path).constData(), &times), 0);
}

}

TEST(LogFolder, KeepsTheNewestFilesAndRemovesTheOldest)
{
    LogFolder folder(QStringLiteral("prune-test"), 10);
    folder.ensureExists();
    const QDir dir = folder.directory();
    // f0 is 100 seconds old and f9 is 91. With the file below there are eleven for a limit of ten,
    // so exactly one has to go.
    for (int i = 0; i < 10; ++i)
        touch(dir.absoluteFilePath(QStringLiteral("f%1.log").arg(i)), 100 - i);
    // The oldest file has a name that sorts last, so order comes from times.
    touch(dir.absoluteFilePath(QStringLiteral("zz-oldest.log")), 1000);

    testing::internal::CaptureStdout();
    folder.clearOldestLogs(false);
    const std::string out = testing::internal::GetCapturedStdout();

    EXPECT_EQ(dir.entryList(QDir::Files).size(), 10);
    EXPECT_FALSE(QFile::exists(dir.absoluteFilePath(QStringLiteral("zz-oldest.log"))));
    EXPECT_NE(out.find("Destroying obsolete log file: "), std::string::npos);
    EXPECT_NE(out.find("zz-oldest.log"), std::string::npos);
}

TEST(LogFolder, MaximumBelowOneKeepsOneAndMissingFolderIsLeftAlone)
{
    LogFolder folder(QStringLiteral("prune-zero"), 0);
    // A maximum of 0 is raised to 1, so pruning cannot empty the folder.
    EXPECT_EQ(folder.maxFiles(), 1);
    folder.clearOldestLogs(false); // folder does not exist yet: nothing happens
    EXPECT_FALSE(folder.directory().exists());

    folder.ensureExists();
    touch(folder.directory().absoluteFilePath(QStringLiteral("a")), 50);
    touch(folder.directory().absoluteFilePath(QStringLiteral("b")), 10);
    testing::internal::CaptureStdout();
    folder.clearOldestLogs(false);
    testing::internal::GetCapturedStdout();
    // Of the two files, "b" is 10 seconds old and "a" 50, so "b" stays.
    EXPECT_EQ(folder.directory().entryList(QDir::Files), QStringList{QStringLiteral("b")});
}

TEST(LogFolder, FolderIsInsideTheDataFolderAndTimestampNames)
{
    LogFolder folder(QStringLiteral("jm-logs"), 10);
    EXPECT_EQ(folder.directory().absolutePath(), FileUtil::appDataDirectory(QStringLiteral("jm-logs")).absolutePath());
    const QDateTime when(QDate(2026, 3, 5), QTime(14, 7, 9, 125));
    // Each part is padded with zeros, so names sort by time: month 3 becomes 03 and hour 14 with
    // minute 7 becomes 14.07.
    EXPECT_EQ(LogFolder::timestampString(when), QStringLiteral("2026-03-05_14.07.09.125"));
}

TEST(LogFolder, WriteAndCopyFilesPruneTheFolder)
{
    LogFolder folder(QStringLiteral("write-test"), 2);
    testing::internal::CaptureStdout();
    EXPECT_TRUE(folder.writeFile(QStringLiteral("one.svg"), "1", false));
    EXPECT_TRUE(folder.createFile(QStringLiteral("two.svg"), false));
    QFile source(folder.directory().absoluteFilePath(QStringLiteral("one.svg")));
    // The source lies in the same folder and is still there, as two files are within the limit.
    // The copy makes three, so one is removed; which one is left open, as their times may be
    // equal.
    EXPECT_TRUE(folder.copyFile(QStringLiteral("three.svg"), source, false));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(folder.directory().entryList(QDir::Files).size(), 2);
}
