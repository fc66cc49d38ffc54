#include "common/gui/qml-resources/qmlinteractions/advancedactionthread.h"
#include "common/messages/messagedialog.h"
#include "tests/support/fakecontroller/fakecontroller.h"
#include "tests/support/logcapture.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
    EXPECT_EQ(backup.readAll(), QByteArray("config-archive"));
    EXPECT_TRUE(log.contains("The configuration has been backed up successfully."));

    QFile empty(dir.filePath("empty.zip"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    runAction(AdvancedActionThread::RestoreJobs, "empty.zip");
    EXPECT_EQ(controller.callCount("setJobsZip"), 1);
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
