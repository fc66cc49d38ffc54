// A save of the job edit dialog after the job database was put back under
// the running job manager from a copy made earlier (moved over it, with or
// without its log beside it, or copied over it), or removed with its log: the
// real main window over private databases, with the test's own dashboard
// command server. The job is renamed in the dialog and Save clicked; the
// file at the path is then read through SQLite's own interface. A save told
// done is in it; one refused is told with its words and is not.
#include "common/database/config.h"
#include "common/dialogtypes.h"
#include "common/qmlmodels/qmljobmodel.h"
#include "tests/job-manager/joblistframe.h"
#include "tests/job-manager/mainwindowprogram.h"
#include "tests/support/dialogframedriver.h"
#include "tests/support/eventually.h"
#include "tests/support/logcapture.h"
#include "tests/support/putbackdatabase.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const char kRefusedWords[] = "could not be saved to the database";

// The job's name in the file now at the path.
QString nameInTheFileAtThePath(int jobId)
{
    return PutBackDatabase::firstValue(DBMain::inst().path(), "SELECT Name FROM Jobs WHERE ID = ?1",
                                       QString::number(jobId));
}

// The job renamed in its edit dialog (opened when none is on show) and Save
// clicked; whether the save was told done (false: refused, and told so).
void renameAndSave(DialogFrameDriver &d, QObject *frame, QmlJobModel *jobs, const QString &name, bool *done)
{
    if (d.shownType(false) != DialogTypes::DialogEditJob)
        ASSERT_NO_FATAL_FAILURE(renameInTheJobsEditor(d, frame, name));
    QQuickItem *dialog = qobject_cast<QQuickItem *>(frame->property("primaryItem").value<QObject *>());
    ASSERT_TRUE(dialog);
    QQuickItem *nameField = findItem(dialog, QStringLiteral("nameField"));
    ASSERT_TRUE(nameField);
    nameField->setProperty("text", name);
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

TEST(PutBackSave, ASaveAfterTheDatabaseIsPutBackIsStoredInTheFileAtThePathAndOneWithItRemovedIsRefused)
{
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

    // Saved once before, so that the copies are of a database in use.
    bool done = false;
    ASSERT_NO_FATAL_FAILURE(renameAndSave(d, frame, jobs, QStringLiteral("Before the copies"), &done));
    ASSERT_TRUE(done);
    ASSERT_EQ(nameInTheFileAtThePath(p.jobId), "Before the copies");

    int n = 0;
    for (const PutBackDatabase::Case &c : PutBackDatabase::kCases) {
        SCOPED_TRACE(c.what);
        ASSERT_EVENTUALLY(frameIdle(frame, d), 30000) << "the dialog did not close after its save";
        const QString before = nameInTheFileAtThePath(p.jobId);
        const QString copy = PutBackDatabase::copyOf(path, QStringLiteral("put-back"));
        ASSERT_FALSE(copy.isEmpty());
        ASSERT_TRUE(PutBackDatabase::putBack(copy, path, c.how));
        const QString name = QStringLiteral("Saved after a put back %1").arg(++n);
        ASSERT_NO_FATAL_FAILURE(renameAndSave(d, frame, jobs, name, &done));
        EXPECT_TRUE(done) << "refused";
        EXPECT_EQ(nameInTheFileAtThePath(p.jobId), done ? name : before);
        if (!done)
            emit window().signal_cancelCurrentDialog();
    }

    // Removed with its log while the dialog is open: refused with the words,
    // no database made at the path; once a copy is put back there, the
    // dialog's next Save stores it.
    ASSERT_EVENTUALLY(frameIdle(frame, d), 30000);
    ASSERT_NO_FATAL_FAILURE(renameInTheJobsEditor(d, frame, QStringLiteral("Open as the file is removed")));
    const QString copy = PutBackDatabase::copyOf(path, QStringLiteral("removed"));
    ASSERT_FALSE(copy.isEmpty());
    PutBackDatabase::removeWithItsLog(path);
    ASSERT_NO_FATAL_FAILURE(renameAndSave(d, frame, jobs, QStringLiteral("Saved with the file removed"), &done));
    EXPECT_FALSE(done) << "told done with no database at the path";
    EXPECT_EQ(nameInTheFileAtThePath(p.jobId), "<no database>") << "a database appeared at the path";
    ASSERT_EQ(d.shownType(false), DialogTypes::DialogEditJob) << "the dialog with the refused edit closed";
    // The dialog closed and opened again with the file still removed:
    // nothing is made at the path (before, the connection of the thread that
    // reads the drawing left an empty database there, which the program then
    // took as the file put back), and the operator is told that the drawing
    // could not be read, not shown the job as one without a drawing.
    emit window().signal_cancelCurrentDialog();
    ASSERT_EVENTUALLY(frameIdle(frame, d), 30000);
    QString why;
    {
        LogCapture log;
        ASSERT_TRUE(d.open(jobEditDialog(), &why)) << why.toStdString();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return log.contains(QStringLiteral("The drawing of the job could not be read from the database")); },
            30000))
            << "the unread drawing was not told: " << log.lines().join('\n').toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(path)) << "a database appeared at the path";
    emit window().signal_cancelCurrentDialog();
    ASSERT_EVENTUALLY(frameIdle(frame, d), 30000);
    ASSERT_TRUE(PutBackDatabase::putBack(copy, path, PutBackDatabase::How::MovedOverLogRemoved));
    ASSERT_NO_FATAL_FAILURE(renameAndSave(d, frame, jobs, QStringLiteral("Saved into the copy put back"), &done));
    EXPECT_TRUE(done) << "refused with the copy put back";
    EXPECT_EQ(nameInTheFileAtThePath(p.jobId), "Saved into the copy put back");
}
