// The record of a print on the operator's road: a job printed from the job
// manager's list while the other program holds the job database past the
// busy time-out, so that the dashboard cannot record the print it has sent.
// The machine has the job (decoded from the print file the road's listener
// received); the record is refused whole and logged, and written once the
// other program lets go of the database. The job opens with its settings
// and drawing, prints the same again, and that print is recorded: the
// machine's history lists both prints, each once.
#include "roadshared.h"
#include "roadsteps.h"

#include "common/database/database_table.h"
#include "common/database/databasenames.h"
#include "common/dialogtypes.h"
#include "common/printing/printinghelper.h"
#include "common/qmlmodels/listmanager.h"
#include "common/qmlmodels/qmljobfoldermodel.h"
#include "common/qmlmodels/qmljobmodel.h"

#include "tests/support/childprocess.h"
#include "tests/support/eventually.h"

#include <QProcess>
#include <QQuickItem>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>

using namespace RoadSteps;

namespace {

// The job's own record columns, its current settings and the machine's
// print history, as Debian's sqlite3 reads them.
struct RecordRows {
    QString job, settings, machine;
    bool operator==(const RecordRows &o) const { return job == o.job && settings == o.settings && machine == o.machine; }
};

RecordRows recordRows(int jobId, int machineId)
{
    RecordRows r;
    r.job = RoadShared::sql(QStringLiteral("SELECT SettingsID || '|' || quote(SettingsHistory) || '|' || Printed "
                                           "FROM Jobs WHERE ID = %1")
                                .arg(jobId));
    r.settings = RoadShared::sql(QStringLiteral("SELECT s.GlobalSettings || '|' || s.ProcessSettings FROM Jobs j "
                                                "JOIN Settings s ON s.ID = j.SettingsID WHERE j.ID = %1")
                                     .arg(jobId));
    r.machine = RoadShared::sql(QStringLiteral("SELECT quote(JobHistory) FROM Machines WHERE ID = %1").arg(machineId));
    return r;
}

// How often the machine's print history lists the job.
int printsInHistory(int jobId, int machineId)
{
    const QString xml = RoadShared::sql(QStringLiteral("SELECT JobHistory FROM Machines WHERE ID = %1").arg(machineId));
    int n = 0;
    for (const auto &[job, settings, name] : Table::xmlStringToStringTripletList(xml))
        n += job.toInt() == jobId;
    return n;
}

// The job chosen in the job list and its Quick Print clicked; the print
// file the machine got.
QByteArray printFromTheList(JobManagerOperator &op, int jobId, const QString &name)
{
    ListManager *lists = ListManager::inst();
    lists->populateJobFolderList(lists->jobFolderModel(), 0, true);
    QQuickItem *quickPrint = nullptr;
    if (!listQuickPrintFor(op, lists->jobsModel(), jobId, &quickPrint))
        return QByteArray();
    const size_t sent = RoadShared::received().size();
    const int logged = RoadShared::dashboardOutput().size();
    op.d.click(RoadShared::standingStill(quickPrint));
    const std::vector<QByteArray> files = printOf(name, sent, logged);
    return files.size() == 1 ? files.front() : QByteArray();
}

} // namespace

TEST(PrintRecordRoad, APrintTheHeldDatabaseCannotRecordIsRecordedOnceLetGoAndTheJobPrintsAgain)
{
    ASSERT_TRUE(RoadShared::setupError().isEmpty()) << RoadShared::setupError().toStdString();
    ASSERT_EQ(RoadShared::dashboard().state(), QProcess::Running)
        << "the dashboard ended: " << RoadShared::dashboardOutput().right(3000).toStdString();
    DrawnJob job;
    int jobId = 0;
    ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(QStringLiteral("heldrecord.ps"), QStringLiteral("heldrecord"), job,
                                                   &jobId));
    ASSERT_TRUE(makeCurrentMachine(job.machineId));
    const RecordRows before = recordRows(jobId, job.machineId);
    ASSERT_FALSE(before.settings.isEmpty()) << "the job has no settings to begin with";
    const QByteArray drawing = savedDrawing(jobId);
    JobManagerOperator op;

    // The other program takes the job database for writing once the job
    // manager has asked for the print (the job manager writes nothing after
    // that), and keeps it past the dashboard's busy time-out.
    const QString name = QUuid::createUuid().toString();
    QByteArray first;
    int logged = 0;
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        other.setDatabaseName(DatabaseNames::jobDatabasePath());
        ASSERT_TRUE(other.open());
        QSqlQuery hold(other);
        bool held = false;
        const auto release = qScopeGuard([&] {
            if (held)
                hold.exec(QStringLiteral("ROLLBACK"));
            hold.finish();
        });
        const QMetaObject::Connection take = QObject::connect(
            PrintingHelper::inst(), &PrintingHelper::requestJobPrint,
            [&] { held = hold.exec(QStringLiteral("BEGIN IMMEDIATE")); });
        logged = RoadShared::dashboardOutput().size();
        first = printFromTheList(op, jobId, job.stored.name);
        QObject::disconnect(take);
        ASSERT_TRUE(held) << "the database was not taken";
        ASSERT_FALSE(first.isEmpty()) << "the print did not reach the machine";
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return RoadShared::dashboardOutput().indexOf("could not be recorded", logged) >= 0; }, 60000))
            << "the refused record was not logged: " << RoadShared::dashboardOutput().mid(logged).right(3000).toStdString();
        const RecordRows refused = recordRows(jobId, job.machineId);
        EXPECT_TRUE(refused == before) << "a refused record wrote part of itself: job " << refused.job.toStdString()
                                       << " (was " << before.job.toStdString() << "), settings "
                                       << (refused.settings == before.settings ? "as before" : "changed")
                                       << ", machine " << (refused.machine == before.machine ? "as before" : "changed");
        EXPECT_EQ(savedDrawing(jobId), drawing);
    }
    QSqlDatabase::removeDatabase(name);
    ASSERT_EQ(RoadShared::dashboard().state(), QProcess::Running);
    const Printed p = printed(first);
    EXPECT_TRUE(p.problems.isEmpty()) << p.problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(p.strokes, 1u);
    expectSameBox("cut", p.cut, job.frame, 0.5);

    // Let go, the database takes the record the dashboard kept.
    const int inHistory = printsInHistory(jobId, job.machineId);
    EXPECT_TRUE(QTest::qWaitFor([&] { return printsInHistory(jobId, job.machineId) == inHistory + 1; }, 30000))
        << "the kept record was not written once the database was let go: "
        << RoadShared::dashboardOutput().mid(logged).right(3000).toStdString();
    EXPECT_NE(recordRows(jobId, job.machineId).job, before.job);
    EXPECT_EQ(savedDrawing(jobId), drawing);

    // The job opens whole and prints as before; this time the print is
    // recorded.
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    op.shot(QStringLiteral("record-refused-job-opens"));
    op.d.closeAll();
    ASSERT_EVENTUALLY(op.d.shownType(false) == DialogTypes::DialogNone, 10000);
    logged = RoadShared::dashboardOutput().size();
    const QByteArray again = printFromTheList(op, jobId, job.stored.name);
    ASSERT_FALSE(again.isEmpty()) << "the job did not print again";
    const Printed q = printed(again);
    EXPECT_EQ(q.strokes, p.strokes);
    expectSameBox("cut again", q.cut, p.cut, 0.01);
    expectSameBox("engraved again", q.engraved, p.engraved, 0.01);
    EXPECT_TRUE(QTest::qWaitFor([&] { return printsInHistory(jobId, job.machineId) == inHistory + 2; }, 30000))
        << "the second print was not recorded";
    const RecordRows recorded = recordRows(jobId, job.machineId);
    EXPECT_NE(recorded.machine, before.machine);
    EXPECT_EQ(RoadShared::sql(QStringLiteral("SELECT COUNT(*) FROM Settings s JOIN Jobs j ON s.ID = j.SettingsID "
                                             "WHERE j.ID = %1")
                                  .arg(jobId))
                  .toInt(),
              1);
    EXPECT_EQ(RoadShared::dashboardOutput().indexOf("could not be recorded", logged), -1);
}
