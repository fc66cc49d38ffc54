// A save of the job edit dialog while the disk of the job database is really
// full: the real main window over private databases that live on a memory
// disk of the test, which the test fills to its last block (SQLite's writes
// then find no room, as on a full disk, not a limit of this process). The
// job is renamed in the dialog and Save clicked; the file is read through
// SQLite's own interface. A refused save is told with its words, leaves the
// dialog open with the edit and the stored job as it was; with room again
// the same dialog's Save stores the edit.
#include "common/database/config.h"
#include "common/dialogtypes.h"
#include "common/qmlmodels/qmljobmodel.h"
#include "tests/dashboard/recordtestsupport.h"
#include "tests/job-manager/joblistframe.h"
#include "tests/job-manager/mainwindowprogram.h"
#include "tests/support/dialogframedriver.h"
#include "tests/support/eventually.h"
#include "tests/support/logcapture.h"
#include "tests/support/putbackdatabase.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const char kRefusedWords[] = "could not be saved to the database";

QString nameInTheFileAtThePath(int jobId)
{
    return PutBackDatabase::firstValue(DBMain::inst().path(), "SELECT Name FROM Jobs WHERE ID = ?1",
                                       QString::number(jobId));
}

QQuickItem *shownDialog(QObject *frame)
{
    return qobject_cast<QQuickItem *>(frame->property("primaryItem").value<QObject *>());
}

// Save clicked in the job edit dialog on show; whether it was told done
// (false: refused, and told so with the words).
void clickSave(DialogFrameDriver &d, QObject *frame, QmlJobModel *jobs, bool *done)
{
    QQuickItem *dialog = shownDialog(frame);
    ASSERT_TRUE(dialog);
    QQuickItem *save = nullptr;
    ASSERT_EVENTUALLY((save = d.areaButton(false, QStringLiteral("saveButton"))) && save->isEnabled()
                          && dialog->property("saveEnable").toBool(),
                      20000)
        << "Save is not offered";
    QSignalSpy failed(jobs, &QmlJobModel::signal_jobDataSaveFailed);
    QSignalSpy saved(jobs, &QmlJobModel::signal_jobDataSavedToDatabase);
    LogCapture log;
    d.click(save);
    ASSERT_EVENTUALLY(failed.count() + saved.count() > 0, 60000) << "the save never reported";
    ASSERT_EVENTUALLY(!jobs->backgroundSaveRunning(), 30000);
    QTest::qWait(500); // a second report would come now
    ASSERT_EQ(failed.count() + saved.count(), 1);
    *done = saved.count() == 1;
    if (!*done)
        EXPECT_TRUE(log.contains(QLatin1String(kRefusedWords))) << log.lines().join('\n').toStdString();
}

} // namespace

TEST(FullDiskSave, ASaveOnAFullDiskIsRefusedWithTheEditKeptAndStoredOnceThereIsRoom)
{
    // Mounted before the program opens its databases, which are made on it.
    SmallDisk disk(DatabaseNames::appDataFolder(), QStringLiteral("32m"));
    if (!disk.mounted())
        GTEST_SKIP() << "no memory disk can be mounted here (the test runs as neither root nor root of a namespace "
                        "of its own)";
    Program &p = program();
    ASSERT_TRUE(giveTheJobItsDrawing());
    emit window().signal_cancelCurrentDialog();
    ASSERT_TRUE(Config::inst().setAutoCloseAfterSaveJM(true));
    QmlJobModel *jobs = nullptr;
    ASSERT_NO_FATAL_FAILURE(showTheJobList(jobs, true));
    QObject *frame = root()->property("dialogFrame").value<QObject *>();
    ASSERT_TRUE(frame);
    DialogFrameDriver d(window().view(), root(), frame);
    const QString path = DBMain::inst().path();
    ASSERT_TRUE(path.startsWith(DatabaseNames::appDataFolder())) << path.toStdString();

    ASSERT_NO_FATAL_FAILURE(renameInTheJobsEditor(d, frame, QStringLiteral("Before the disk is full")));
    bool done = false;
    ASSERT_NO_FATAL_FAILURE(clickSave(d, frame, jobs, &done));
    ASSERT_TRUE(done);
    ASSERT_EQ(nameInTheFileAtThePath(p.jobId), "Before the disk is full");
    ASSERT_EVENTUALLY(frameIdle(frame, d), 30000) << "the dialog did not close after its save";

    // The log emptied, so that the save needs room of the disk.
    ASSERT_EQ(QProcess::execute(QStringLiteral("sqlite3"), {path, QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE);")}), 0);
    ASSERT_NO_FATAL_FAILURE(renameInTheJobsEditor(d, frame, QStringLiteral("Edited on a full disk")));
    ASSERT_TRUE(disk.fill());
    ASSERT_NO_FATAL_FAILURE(clickSave(d, frame, jobs, &done));
    EXPECT_FALSE(done) << "told saved with no room on the disk";
    ASSERT_EQ(d.shownType(false), DialogTypes::DialogEditJob) << "the dialog with the refused edit closed";
    QQuickItem *nameField = findItem(shownDialog(frame), QStringLiteral("nameField"));
    ASSERT_TRUE(nameField);
    EXPECT_EQ(nameField->property("text").toString(), QStringLiteral("Edited on a full disk")) << "the edit was lost";
    EXPECT_EQ(nameInTheFileAtThePath(p.jobId), "Before the disk is full") << "a refused save changed the stored job";

    // Room again: the same dialog's Save stores the edit it kept.
    ASSERT_TRUE(disk.empty());
    ASSERT_NO_FATAL_FAILURE(clickSave(d, frame, jobs, &done));
    EXPECT_TRUE(done) << "refused with room again";
    EXPECT_EQ(nameInTheFileAtThePath(p.jobId), "Edited on a full disk");
}
