// Prints handed over by the CUPS backend while the dashboard has the real
// job manager open and linked. The job on show in the new-job dialog is
// filed among the temporary jobs (in "Jobs") as soon as the next one comes
// in, so a print is stored once in "NewJobs" or in "Jobs"; none waits for
// the job manager, and a dashboard killed right after the backend was told
// the last one arrived stores each of them once at its next start.
#include "common/database/databasenames.h"

#include "tests/dashboard/jobmanagerlinked.h"
#include "tests/dashboard/runningdashboard.h"
#include "tests/support/eventually.h"
#include "tests/support/testprograms.h"

#include <QDir>
#include <QTemporaryDir>
#include <QScopeGuard>

#include <gtest/gtest.h>

#include <csignal>

namespace {

class JobManagerOpenIntake : public RunningDashboard
{
protected:
    JobManagerOpenIntake() : RunningDashboard(QStringLiteral("jmopenintake")) {}

    static QString jobManagerProgram() { return IntakeTest::binary(QStringLiteral("job-manager/TalvexJobManager")); }

    // The job manager the dashboard opened, once it runs and is linked.
    qint64 linkedJobManager()
    {
        qint64 jobManager = -1;
        const bool linked = QTest::qWaitFor(
            [&] {
                const QList<qint64> jm = processesOf(jobManagerProgram());
                jobManager = jm.size() == 1 ? jm.first() : -1;
                return jobManager > 0 && JobManagerLinked::linked(jobManager, pid());
            },
            120000);
        return linked ? jobManager : -1;
    }

    // Where each print of that name is stored: "NewJobs", or "Jobs -2 -2"
    // for one filed among the temporary jobs; one line per row.
    static QString storedAs(const QString &title)
    {
        return IntakeTest::sql(QStringLiteral("SELECT 'NewJobs' FROM NewJobs WHERE Name = '%1' UNION ALL "
                                              "SELECT 'Jobs ' || FolderID || ' ' || SubFolderID FROM Jobs "
                                              "WHERE Name = '%1'")
                                   .arg(title));
    }

    static bool spoolEmpty()
    {
        return QDir(DatabaseNames::appDataDataFolder() + QStringLiteral("temp-ps"))
            .entryList(QDir::Files | QDir::NoDotAndDotDot)
            .isEmpty();
    }

    // A document of `pages` pages of a line each.
    static QByteArray document(const QString &title, int pages = 1)
    {
        QByteArray ps = "%!PS-Adobe-3.0\n%%Title: " + title.toUtf8() + "\n%%EndComments\n";
        for (int page = 0; page < pages; ++page)
            ps += "newpath 72 72 moveto 144 " + QByteArray::number(144 + page) + " lineto stroke showpage\n";
        return ps + "%%EOF\n";
    }
};

TEST_F(JobManagerOpenIntake, PrintsAreStoredOnceBesideTheJobManagerAndSurviveAKillOfTheDashboard)
{
    const auto endJobManagers = qScopeGuard([] {
        for (const qint64 jm : processesOf(jobManagerProgram()))
            ::kill(pid_t(jm), SIGKILL);
    });
    startDashboard(0, {QStringLiteral("--open-jm")});
    const qint64 jobManager = linkedJobManager();
    ASSERT_GT(jobManager, 0) << output().right(3000).toStdString();

    // One after another, each stored before the next is sent: every one but
    // the last is filed among the temporary jobs, the last is on show.
    QStringList titles;
    for (int i = 0; i < 4; ++i) {
        titles << QStringLiteral("Beside the job manager %1").arg(i);
        const BackendRun run = runBackend(backendJobArguments(titles.last()), document(titles.last()));
        ASSERT_EQ(run.code, kBackendOk) << run.err.toStdString();
        ASSERT_EVENTUALLY(!storedAs(titles.last()).isEmpty(), 120000)
            << titles.last().toStdString() << "\n" << output().right(3000).toStdString();
    }
    ASSERT_EVENTUALLY(spoolEmpty(), 60000);
    for (const QString &title : qAsConst(titles))
        EXPECT_EQ(storedAs(title), title == titles.last() ? QStringLiteral("NewJobs") : QStringLiteral("Jobs -2 -2"))
            << title.toStdString();

    // A burst handed over all at once, the dashboard killed as soon as the
    // first one is stored, while the others are converted or wait in the
    // spool: each is stored once by the dashboard started again (taken in
    // from the spool, or sent again by the scheduler when it was not told
    // the job arrived), none lost, none twice.
    QTemporaryDir files;
    ASSERT_TRUE(files.isValid());
    CupsJobs burst(400, 250);
    for (int i = 0; i < 6; ++i) {
        const QString title = QStringLiteral("Before the kill %1").arg(i);
        QFile file(files.filePath(QString::number(i) + QStringLiteral(".ps")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Pages enough that the kill finds some not stored yet.
        file.write(document(title, 40));
        burst.add(title, file.fileName());
    }
    for (auto &job : burst.jobs())
        burst.start(*job);
    ASSERT_EVENTUALLY(IntakeTest::sql(QStringLiteral("SELECT (SELECT COUNT(*) FROM NewJobs WHERE Name LIKE 'Before "
                                                     "the kill %') + (SELECT COUNT(*) FROM Jobs WHERE Name LIKE "
                                                     "'Before the kill %')"))
                              .toInt()
                          > 0,
                      120000)
        << output().right(3000).toStdString();
    ASSERT_EQ(::kill(pid_t(pid()), SIGKILL), 0);
    ASSERT_TRUE(dashboard.waitForFinished(30000));
    // The job manager it opened is ended with it, as the operator would.
    for (const qint64 jm : processesOf(jobManagerProgram()))
        ::kill(pid_t(jm), SIGKILL);
    ASSERT_EVENTUALLY(processesOf(jobManagerProgram()).isEmpty(), 30000);
    startDashboard(0, {QStringLiteral("--open-jm")});
    ASSERT_GT(linkedJobManager(), 0) << output().right(3000).toStdString();
    const auto allSettled = [&] {
        bool all = true;
        for (auto &job : burst.jobs())
            all = burst.poll(*job) && all;
        return all;
    };
    ASSERT_EVENTUALLY(allSettled(), 180000) << output().right(3000).toStdString();
    ASSERT_EVENTUALLY(spoolEmpty(), 60000) << output().right(3000).toStdString();
    for (const auto &job : burst.jobs()) {
        EXPECT_EQ(job->lastExit(), kBackendOk) << job->title.toStdString() << "\n" << job->err.toStdString();
        const QString where = storedAs(job->title);
        EXPECT_FALSE(where.isEmpty()) << job->title.toStdString() << " is not stored";
        EXPECT_EQ(where.count(QLatin1Char('\n')), 0) << job->title.toStdString() << " stored more than once:\n"
                                                     << where.toStdString();
    }
    for (const QString &title : qAsConst(titles))
        EXPECT_EQ(storedAs(title), QStringLiteral("Jobs -2 -2")) << title.toStdString();
    expectPrintAndLinkWork(QStringLiteral("After the restart beside the job manager"));
}

} // namespace
