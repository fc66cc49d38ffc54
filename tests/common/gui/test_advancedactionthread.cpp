#include "common/gui/qml-resources/qmlinteractions/advancedactionthread.h"
#include "common/messages/messagedialog.h"
#include "tests/support/fakecontroller/fakecontroller.h"
#include "tests/support/fulldisk.h"
#include "tests/support/logcapture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <sys/resource.h>

namespace {
class AdvancedActions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageDialog::setAutoAnswer(true);
        ASSERT_TRUE(controller.start());
    }
    void TearDown() override { controller.stop(); }

    void runAction(int mode, const QString &file, int port = -1)
    {
        AdvancedActionThread thread(mode, QUrl::fromLocalFile(dir.filePath(file)), "127.0.0.1");
        thread.setPort(port < 0 ? controller.port() : port);
        thread.start();
        ASSERT_TRUE(thread.wait(QDeadlineTimer(20000)));
    }

    talvex::test::FakeController controller;
    QTemporaryDir dir;
    LogCapture log;
};
} // namespace

TEST_F(AdvancedActions, BackupWritesTheArchiveAndRestoreSendsTheFile)
{
    runAction(AdvancedActionThread::BackupConfig, "config.zip");
    QFile backup(dir.filePath("config.zip"));
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    EXPECT_EQ(backup.readAll(), QByteArray::fromStdString(talvex::test::FakeMachineState().config));
    EXPECT_TRUE(log.contains("The configuration has been backed up successfully."));

    runAction(AdvancedActionThread::RestoreJobs, "config.zip");
    EXPECT_EQ(controller.callCount("setJobsZip"), 1);
    EXPECT_TRUE(controller.machine().lastArguments("setJobsZip") == talvex::test::FakeMachineState().config);
    EXPECT_TRUE(log.contains("The saved jobs have been restored successfully."));
}

TEST_F(AdvancedActions, MissingRestoreFileMakesNoRemoteCall)
{
    runAction(AdvancedActionThread::RestoreConfig, "missing.zip");
    EXPECT_TRUE(log.contains("Unable to read file"));
    EXPECT_TRUE(log.contains("Unable to access selected file."));
    EXPECT_EQ(controller.callCount("setConfigZip"), 0);
}

TEST_F(AdvancedActions, SwitchedOffMachineGivesOnlyTheConnectionWarning)
{
    runAction(AdvancedActionThread::BackupJobs, "jobs.zip", talvex::test::FakeController::unusedPort());
    EXPECT_TRUE(log.contains("Unable to connect to currently selected machine."));
    EXPECT_FALSE(QFile::exists(dir.filePath("jobs.zip")));
}

// A disk that takes only part of the data (here a file size limit): the
// operator is told, and the earlier backup under the name stays whole instead
// of being replaced by a cut-short one that was reported as a backup.
TEST_F(AdvancedActions, BackupTheDiskCutsShortIsReportedAndKeepsTheEarlierBackup)
{
    QFile earlier(dir.filePath("config.zip"));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier");
    earlier.close();

    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit small{8, limit.rlim_max};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    runAction(AdvancedActionThread::BackupConfig, "config.zip");
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_TRUE(log.contains("Unable to access selected file."));
    EXPECT_FALSE(log.contains("The configuration has been backed up successfully."));
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), QByteArray("earlier"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"config.zip"});
}

namespace {
// Takes one capability out of the calling thread's effective set while it
// lives; threads started meanwhile inherit the smaller set. Root then meets
// a folder's permission bits like any other user.
class WithoutCapability
{
public:
    explicit WithoutCapability(int capability)
    {
        header.version = _LINUX_CAPABILITY_VERSION_3;
        header.pid = 0;
        dropped = ::syscall(SYS_capget, &header, before) == 0;
        __user_cap_data_struct after[2] = {before[0], before[1]};
        after[capability / 32].effective &= ~(1u << (capability % 32));
        dropped = dropped && ::syscall(SYS_capset, &header, after) == 0;
    }
    ~WithoutCapability()
    {
        if (dropped)
            ::syscall(SYS_capset, &header, before);
    }
    WithoutCapability(const WithoutCapability &) = delete;
    WithoutCapability &operator=(const WithoutCapability &) = delete;
    bool dropped = false;

private:
    __user_cap_header_struct header{};
    __user_cap_data_struct before[2]{};
};
} // namespace

// The earlier backup lies in a folder where nothing new can be made (no file
// can be written aside) and the disk then takes only part of the data: the
// operator is told and the earlier backup stays whole, instead of being
// overwritten in place and left cut short.
TEST_F(AdvancedActions, BackupIntoAFolderThatTakesNoNewFileKeepsTheEarlierBackup)
{
    const QString folder = dir.filePath("locked");
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile earlier(folder + "/config.zip");
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier");
    earlier.close();
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
    {
        WithoutCapability asOwner(CAP_DAC_OVERRIDE);
        ASSERT_TRUE(asOwner.dropped);
        FullDisk disk(8);
        runAction(AdvancedActionThread::BackupConfig, "locked/config.zip");
    }
    ::chmod(QFile::encodeName(folder).constData(), 0755);

    EXPECT_TRUE(log.contains("Unable to access selected file."));
    EXPECT_FALSE(log.contains("The configuration has been backed up successfully."));
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), QByteArray("earlier"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"config.zip"});
}

// A machine screenshot saved over an earlier one of that name on a disk that
// takes only part of it: the operator is told and the earlier picture stays
// whole (it was opened and emptied before the new one was written).
TEST_F(AdvancedActions, AScreenshotTheDiskCutsShortKeepsTheEarlierOne)
{
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 4, y * 5, (x * y) % 256));
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    ASSERT_TRUE(picture.save(&buffer, "PNG"));
    controller.machine().update([&](talvex::test::FakeMachineState &s) { s.screenCapture = png.toStdString(); });

    QFile earlier(dir.filePath("screen.png"));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier");
    earlier.close();
    {
        FullDisk disk(64);
        runAction(AdvancedActionThread::SaveScreen, "screen.png");
    }
    EXPECT_TRUE(log.contains("Unable to access selected file."));
    EXPECT_FALSE(log.contains("The screenshot has been saved successfully."));
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), QByteArray("earlier"));
    earlier.close();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"screen.png"});

    // With room the picture is saved, turned upright, over the earlier one.
    runAction(AdvancedActionThread::SaveScreen, "screen.png");
    EXPECT_TRUE(log.contains("The screenshot has been saved successfully."));
    const QImage saved(dir.filePath("screen.png"));
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), QSize(48, 64));
}
