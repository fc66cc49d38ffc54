// The job database put back under the running dashboard from a copy made
// earlier (moved over it, with or without its log beside it, or copied over
// it), or removed, while a job that came in through the suite's CUPS backend
// is on show in the new-job dialog; "Send to JM" is then clicked in the
// window. The file at the path is read back through SQLite's own interface:
// a save told done is in it, one refused is told with its words and is not.
#include "tests/dashboard/newjobdialogtestsupport.h"

#include "common/database/databasenames.h"
#include "tests/support/logcapture.h"
#include "tests/support/putbackdatabase.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

using namespace NewJobDialogTest;
using PutBackDatabase::kCases;

namespace {

const char kRefused[] = "The job could not be saved to the database; the changes are still in the job editor.";

int rowsInTheFileAtThePath(const char *table, const QString &name)
{
    return PutBackDatabase::rowsNamed(DatabaseNames::jobDatabasePath(), table, name);
}

// "Send to JM" clicked on the job on show; whether it was told done (false:
// refused, and told so once).
void sendToJm(NewJobDialog &job, bool *done)
{
    QQuickItem *send = nullptr;
    ASSERT_EVENTUALLY((send = job.d->areaButton(false, QStringLiteral("saveButton"))) && send->isEnabled(), 20000)
        << "Send to JM cannot be clicked";
    QSignalSpy failed(incomingJobs(), &QmlJobModel::signal_jobDataSaveFailed);
    QSignalSpy saved(incomingJobs(), &QmlJobModel::signal_jobDataSavedToDatabase);
    LogCapture log;
    job.d->click(send);
    ASSERT_EVENTUALLY(failed.count() + saved.count() > 0, 60000) << "the save never reported";
    QTest::qWait(500); // a second report would come now
    ASSERT_EQ(failed.count() + saved.count(), 1);
    *done = saved.count() == 1;
    if (!*done)
        EXPECT_EQ(log.count(QLatin1String(kRefused)), 1) << log.lines().join(QLatin1Char('\n')).toStdString();
}

} // namespace

// The file removed with its log while a job is on show: "Send to JM" is
// refused with its words, and no database appears at the path. Once a copy
// is put back there, the next click files the job into it.
TEST(PutBackNewJob, SendToJmWithTheDatabaseRemovedIsRefusedAndStoredOnceACopyIsPutBack)
{
    const QString name = QStringLiteral("Removed under the dialog");
    NewJobDialog job;
    ASSERT_NO_FATAL_FAILURE(aJobOnShow(name, job));
    const QString path = DatabaseNames::jobDatabasePath();
    const QString copy = PutBackDatabase::copyOf(path, QStringLiteral("removed"));
    ASSERT_FALSE(copy.isEmpty());
    PutBackDatabase::removeWithItsLog(path);
    bool done = true;
    ASSERT_NO_FATAL_FAILURE(sendToJm(job, &done));
    EXPECT_FALSE(done) << "told done with no database at the path";
    EXPECT_FALSE(QFileInfo::exists(path)) << "a database appeared at the path";
    ASSERT_EQ(primaryDialog(), int(DialogTypes::DialogEditNewJob)) << "the dialog let the job go";

    ASSERT_TRUE(QFile::rename(copy, path));
    ASSERT_NO_FATAL_FAILURE(sendToJm(job, &done));
    EXPECT_TRUE(done) << "refused with the copy put back";
    EXPECT_EQ(rowsInTheFileAtThePath("Jobs", name), 1);
    EXPECT_EQ(rowsInTheFileAtThePath("NewJobs", name), 0);
}

// The copy put back while a job is on show: "Send to JM" files the job into
// the file now at the path and says so (before, every save of the dashboard
// was refused until it was started again: its connection still had the
// file that went). Every job filed stays in the file at the path as the
// next copies are put back.
TEST(PutBackNewJob, SendToJmAfterTheDatabaseIsPutBackFromACopyFilesTheJobInTheFileAtThePath)
{
    const QString path = DatabaseNames::jobDatabasePath();
    int n = 0;
    for (const PutBackDatabase::Case &c : kCases) {
        SCOPED_TRACE(c.what);
        const QString name = QStringLiteral("Put back %1").arg(++n);
        NewJobDialog job;
        ASSERT_NO_FATAL_FAILURE(aJobOnShow(name, job));
        const QString copy = PutBackDatabase::copyOf(path, QStringLiteral("put-back"));
        ASSERT_FALSE(copy.isEmpty());
        ASSERT_EQ(rowsInTheFileAtThePath("NewJobs", name), 1);
        ASSERT_TRUE(PutBackDatabase::putBack(copy, path, c.how));
        ASSERT_EQ(rowsInTheFileAtThePath("NewJobs", name), 1) << "the copy put back lacks the job";
        bool done = false;
        ASSERT_NO_FATAL_FAILURE(sendToJm(job, &done));
        EXPECT_TRUE(done) << "refused";
        EXPECT_EQ(rowsInTheFileAtThePath("Jobs", name), done ? 1 : 0);
        EXPECT_EQ(rowsInTheFileAtThePath("NewJobs", name), done ? 0 : 1);
        ASSERT_EVENTUALLY(incomingJobs()->count() == 0, 20000);
    }
    for (int i = 1; i <= n; ++i)
        EXPECT_EQ(rowsInTheFileAtThePath("Jobs", QStringLiteral("Put back %1").arg(i)), 1) << i;
}

int main(int argc, char **argv)
{
    return DashboardAppTest::run(argc, argv);
}
