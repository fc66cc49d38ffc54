// Prints sent one right after another on the operator's road, in the running
// programs the road has set up (its private CUPS scheduler, the dashboard
// and, in this process, the job manager, with the shop's laser printing
// through the raw queue to the road's listener): every print reaches the
// machine once, in the order asked, each with its own drawing decoded from
// what the machine got, and the dashboard's print queue and the job history
// say what happened. These steps run after the road's own.
#include "lpdmachine.h"
#include "printfiledecoder.h"
#include "roadshared.h"
#include "roadsteps.h"

#include "common/database/databasenames.h"
#include "common/database/dbmain.h"
#include "common/database/jobtable.h"
#include "common/messages/messagedialog.h"
#include "common/database/database_table.h"
#include "common/printing/printinghelper.h"
#include "common/gui/ui_overrides/zquickview.h"
#include "common/qmlmodels/listmanager.h"
#include "common/qmlmodels/qmljobfoldermodel.h"
#include "common/qmlmodels/qmljobmodel.h"
#include "common/utilities/networking/localsocketpath.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/machine-control/machines/machine.h"
#include "job-manager/jobmanagerapplication.h"
#include "job-manager/mainwindowjm.h"

#include "tests/support/artefactdir.h"
#include "tests/support/childprocess.h"
#include "tests/support/dialogframedriver.h"
#include "tests/support/eventually.h"
#include "tests/support/loopbacklistener.h"
#include "tests/support/privatecupsd.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QQuickItem>
#include <QRegularExpression>
#include <QScopeGuard>

#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using RoadShared::sql;
using RoadSteps::Arrived;
using RoadSteps::arrived;

#define ASSERT_BURST_ROAD_READY()                                                                                  \
    ASSERT_TRUE(RoadShared::setupError().isEmpty()) << RoadShared::setupError().toStdString();                     \
    ASSERT_EQ(RoadShared::dashboard().state(), QProcess::Running)                                                  \
        << "the dashboard ended: " << RoadShared::dashboardOutput().right(3000).toStdString()

int shopLaserId()
{
    return sql(QStringLiteral("SELECT ID FROM Machines WHERE Name = 'Shop laser' AND PrinterName = 'TalvexRaw'")).toInt();
}

int configuredMachineId()
{
    return RoadShared::sql(QStringLiteral("ATTACH '%1' AS c; SELECT MachineID FROM c.Configuration LIMIT 1")
                               .arg(DatabaseNames::configDatabasePath()))
        .toInt();
}

// Makes the machine of this database id the job manager's current one; the
// dashboard follows.
bool makeCurrentMachine(int machineId)
{
    const auto all = Machines::inst().allMachines();
    for (int i = 0; i < all.size(); ++i)
        if (all[i]->databaseId() == machineId && Machines::inst().currentMachine() != all[i])
            Machines::inst().setCurrentIndex(i, true, false);
    return Machines::inst().currentMachine() && Machines::inst().currentMachine()->databaseId() == machineId;
}

// A page whose one engraved square stands `offset` points right of the
// first burst job's: the jobs of a burst tell apart by their drawing too.
QByteArray squareAt(const QString &title, int offset)
{
    return QStringLiteral("%!PS-Adobe-3.0\n%%Title: %1\n%%BoundingBox: 0 0 595 842\n%%Pages: 1\n%%EndComments\n"
                          "%%Page: 1 1\nnewpath %2 700 moveto 36 0 rlineto 0 36 rlineto -36 0 rlineto closepath fill\n"
                          "showpage\n%%EOF\n")
        .arg(title)
        .arg(72 + offset)
        .toLatin1();
}

// "debug.ini" in the dashboard's working folder, with these lines, for as
// long as it lives; the dashboard reads it afresh each time.
class DebugIni
{
public:
    explicit DebugIni(const QByteArray &lines)
        : m_path(RoadShared::workPath() + QStringLiteral("/cwd/debug.ini"))
    {
        QFile f(m_path);
        if (f.open(QIODevice::WriteOnly))
            f.write(lines);
    }
    ~DebugIni() { QFile::remove(m_path); }

private:
    QString m_path;
};

void keepLog(const QString &name, const QByteArray &log)
{
    QFile keep(testArtefactDir(QStringLiteral("road")) + QLatin1Char('/') + name);
    if (keep.open(QIODevice::WriteOnly))
        keep.write(log);
}

// How often the dashboard's log names each of these job names as a print
// queue row that ended, from `logged` on.
std::map<QString, int> endedRows(int logged, const QString &prefix)
{
    std::map<QString, int> n;
    const QString log = QString::fromLocal8Bit(RoadShared::dashboardOutput().mid(logged));
    const QRegularExpression row(QStringLiteral("Removed print queue item: \"(%1[^\"]*)_\\d+_\\d+(?:_\\d+)?\"")
                                     .arg(QRegularExpression::escape(prefix)));
    for (auto it = row.globalMatch(log); it.hasNext();)
        ++n[it.next().captured(1)];
    return n;
}

} // namespace

// With the dashboard set to print each incoming job as soon as it has loaded
// it, a burst of jobs printed with lp one right after another: every job
// reaches the machine once, in the order printed, each with its own square,
// none is left among the new jobs or filed away unprinted; each one's print
// queue row ends once, without an error, and the machine's job history
// holds one print of each.
TEST(PrintBurstRoad, JobsPrintedIntoTheSuiteInABurstAreEachPrintedOnLoadOnce)
{
    ASSERT_BURST_ROAD_READY();
    const int machineId = shopLaserId();
    ASSERT_GT(machineId, 0) << "no machine printing through the raw queue was added";
    ASSERT_TRUE(makeCurrentMachine(machineId));
    ASSERT_EVENTUALLY(configuredMachineId() == machineId, 30000)
        << "the dashboard did not take the shop's laser as its current machine: " << configuredMachineId();
    DebugIni autoPrint("[General]\nauto_print_on_load=true\n");

    constexpr int kJobs = 12;
    QStringList names;
    for (int i = 0; i < kJobs; ++i)
        names << QStringLiteral("Burst %1").arg(i + 1, 2, 10, QLatin1Char('0'));
    const size_t before = RoadShared::received().size();
    const int logged = RoadShared::dashboardOutput().size();
    QStringList requests;
    for (int i = 0; i < kJobs; ++i) {
        const QString file = RoadShared::workPath() + QStringLiteral("/burst-%1.ps").arg(i);
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(squareAt(names[i], 24 * i));
        f.close();
        const QByteArray answer = RoadShared::cupsd().run(
            QStringLiteral("lp"), {QStringLiteral("-d"), QStringLiteral("TalvexLaser"), QStringLiteral("-t"), names[i], file});
        ASSERT_FALSE(answer.isNull()) << RoadShared::cupsd().error().toStdString();
        requests << QRegularExpression(QStringLiteral("request id is (\\S+)")).match(QString::fromLocal8Bit(answer)).captured(1);
    }

    // Every job's row has ended, and what the machine got by then is all.
    auto endedCount = [&] {
        int n = 0;
        for (const auto &[name, count] : endedRows(logged, QStringLiteral("Burst ")))
            n += count;
        return n;
    };
    const bool allEnded = QTest::qWaitFor(
        [&] { return RoadShared::received().size() >= before + kJobs && endedCount() >= kJobs; }, 240000);
    QTest::qWait(3000); // a print arriving twice would come now
    const std::vector<std::string> all = RoadShared::received();
    const QByteArray log = RoadShared::dashboardOutput().mid(logged);
    keepLog(QStringLiteral("burst-dashboard.log"), log);
    EXPECT_TRUE(allEnded) << all.size() - before << " prints arrived, " << endedCount() << " rows ended\n"
                          << log.right(4000).toStdString();

    QStringList order;
    std::map<QString, int> times;
    double firstLeft = -1;
    for (size_t i = before; i < all.size(); ++i) {
        QFile keep(testArtefactDir(QStringLiteral("road")) + QStringLiteral("/burst-%1.prn").arg(i - before + 1));
        if (keep.open(QIODevice::WriteOnly))
            keep.write(all[i].data(), qint64(all[i].size()));
        const Arrived a = arrived(all[i]);
        order << a.name;
        ++times[a.name];
        const int index = int(names.indexOf(a.name));
        ASSERT_GE(index, 0) << "a print of no job printed: " << a.name.toStdString();
        EXPECT_TRUE(a.whole) << a.name.toStdString() << ": " << a.problems.join(QLatin1Char('\n')).toStdString();
        ASSERT_GT(a.dots, 0) << a.name.toStdString() << " lost its square";
        // Its own square: 24 points further right for each job after the first.
        if (index == 0) {
            firstLeft = a.left;
        } else if (firstLeft >= 0) {
            EXPECT_NEAR(a.left - firstLeft, 24.0 * index, 1.5) << a.name.toStdString() << " carries another drawing";
        }
    }
    EXPECT_EQ(order.join(QLatin1String(", ")).toStdString(), names.join(QLatin1String(", ")).toStdString())
        << "the prints the machine got, in their order";
    const std::map<QString, int> rows = endedRows(logged, QStringLiteral("Burst "));
    const QString history = sql(QStringLiteral("SELECT JobHistory FROM Machines WHERE ID = %1").arg(machineId));
    for (const QString &name : names) {
        EXPECT_EQ(times[name], 1) << name.toStdString() << " reached the machine " << times[name] << " times";
        EXPECT_EQ(rows.count(name) ? rows.at(name) : 0, 1) << "print queue rows of " << name.toStdString();
        EXPECT_EQ(history.count(QStringLiteral("\"%1\"").arg(name)), 1)
            << name.toStdString() << " in the machine's job history: " << history.toStdString();
        EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM NewJobs WHERE Name = '%1'").arg(name)), QStringLiteral("0"))
            << name.toStdString() << " is still waiting among the new jobs";
    }
    EXPECT_FALSE(log.contains("Error message recieved")) << log.right(4000).toStdString();
}


namespace {

MainWindowJM *jobManager()
{
    auto *app = qobject_cast<JobManagerApplication *>(QCoreApplication::instance());
    return app ? app->mainWindow() : nullptr;
}

// The columns of a job database table but its id, for copies of its rows.
QString columnsBut(const QString &table, const QString &left)
{
    return sql(QStringLiteral("SELECT group_concat(name) FROM pragma_table_info('%1') WHERE name NOT IN (%2)")
                   .arg(table, left));
}

} // namespace

namespace RoadSteps {

Arrived arrived(const std::string &bytes)
{
    Arrived a;
    const QByteArray file = QByteArray::fromStdString(bytes);
    const PrintFileDecoder::Decoded decoded = PrintFileDecoder::decode(file);
    const QStringList names = decoded.pjl.filter(QRegularExpression(QStringLiteral("^@PJL JOB NAME=")));
    if (!names.isEmpty())
        a.name = names.front().mid(int(qstrlen("@PJL JOB NAME=")));
    const PrintFileDecoder::Ink ink = PrintFileDecoder::rasterInk(decoded.rows);
    a.dots = ink.dots;
    a.strokes = decoded.strokes.size();
    if (decoded.resolution > 0 && ink.dots > 0)
        a.left = ink.box.left() * 72.0 / decoded.resolution;
    a.problems = decoded.problems;
    a.whole = decoded.problems.isEmpty() && decoded.pjl.filter(QRegularExpression(QStringLiteral("^@PJL EOJ"))).size() == 1;
    return a;
}

// A copy of a row of the library under another name, with copies of its
// settings and drawing rows, removed once its print has been sent.
int copyOfLibraryJob(int jobId, const QString &name)
{
    const QString settingsColumns = columnsBut(QStringLiteral("Settings"), QStringLiteral("'ID'"));
    const QString dataColumns = columnsBut(QStringLiteral("JobData"), QStringLiteral("'ID'"));
    const QString jobColumns =
        columnsBut(QStringLiteral("Jobs"), QStringLiteral("'ID','Name','SettingsID','JobDataID','DeleteAfterPrint'"));
    // One write transaction: the dashboard adds settings rows of its own
    // meanwhile (a print recorded), which MAX(ID) would pick up otherwise.
    return sql(QStringLiteral("BEGIN IMMEDIATE;"
                              "INSERT INTO Settings (%1) SELECT %1 FROM Settings WHERE ID = (SELECT SettingsID FROM Jobs "
                              "WHERE ID = %4);"
                              "INSERT INTO JobData (%2) SELECT %2 FROM JobData WHERE ID = (SELECT JobDataID FROM Jobs "
                              "WHERE ID = %4);"
                              "INSERT INTO Jobs (%3, Name, SettingsID, JobDataID, DeleteAfterPrint) SELECT %3, '%5', "
                              "(SELECT MAX(ID) FROM Settings), (SELECT MAX(ID) FROM JobData), 1 FROM Jobs WHERE ID = %4;"
                              "SELECT MAX(ID) FROM Jobs; COMMIT;")
                   .arg(settingsColumns, dataColumns, jobColumns)
                   .arg(jobId)
                   .arg(name))
        .toInt();
}

// Machines added to the database behind both programs' backs: the dashboard
// is told to read its machine list again, and the job manager reads its own.
void bothProgramsReadTheMachinesAgain()
{
    const int logged = RoadShared::dashboardOutput().size();
    jobManager()->updateDashboardMachines();
    ASSERT_EVENTUALLY(RoadShared::dashboardOutput().size() > logged, 20000);
    QTest::qWait(2000); // the dashboard reads its machine list again
    jobManager()->updateMachineList();
}

// A machine like the shop's laser, printed to directly at the address.
int directMachine(const QString &name, const QString &address)
{
    const QString columns = columnsBut(QStringLiteral("Machines"), QStringLiteral("'ID','Name','PrintingType','IPAddress'"));
    return sql(QStringLiteral("INSERT INTO Machines (%1, Name, PrintingType, IPAddress) SELECT %1, '%2', 0, '%3' FROM "
                              "Machines WHERE ID = %4; SELECT MAX(ID) FROM Machines;")
                   .arg(columns, name, address)
                   .arg(shopLaserId()))
        .toInt();
}

} // namespace RoadSteps

using RoadSteps::bothProgramsReadTheMachinesAgain;
using RoadSteps::copyOfLibraryJob;
using RoadSteps::directMachine;

// Prints asked for one right after another to a machine that closes a
// connection at once, resets one in the middle of the data, takes one
// slowly, ends its side in the middle of one and then drops it, and takes
// one with a status line ahead of each answer, and to a machine that
// refuses connections: each failed print is
// told to the operator and its job, to be removed once printed, is kept
// and not recorded as printed; the other prints arrive whole, in the order
// asked, are in the machine's job history, and their jobs are removed; the
// next print after the failures goes through.
TEST(PrintBurstRoad, PrintsAMachineFailsAreReportedFailedAndTheOthersArrive)
{
    ASSERT_BURST_ROAD_READY();
    ASSERT_TRUE(jobManager());
    using A = LpdMachine::Answer;
    LpdMachine machine("127.0.0.86", {A::Take, A::CloseAtOnce, A::Take, A::ResetInData, A::TakeSlowly, A::Take,
                                      A::EndThenDropInData, A::TalkThenTake});
    if (!machine.listening())
        GTEST_SKIP() << "cannot listen on 127.0.0.86 at the LPD port 515 (it takes the right to bind privileged ports)";
    const int library = sql(QStringLiteral("SELECT ID FROM Jobs WHERE Name = 'Square and frame' AND DeleteAfterPrint = 0 "
                                           "ORDER BY ID LIMIT 1"))
                            .toInt();
    ASSERT_GT(library, 0) << "no library job of the square and frame";
    const int flaky = directMachine(QStringLiteral("Flaky laser"), QStringLiteral("127.0.0.86"));
    const int refusing = directMachine(QStringLiteral("Refusing laser"), QStringLiteral("127.0.0.87"));
    ASSERT_GT(flaky, 0);
    ASSERT_GT(refusing, 0);
    const int logged = RoadShared::dashboardOutput().size();
    jobManager()->updateDashboardMachines();
    ASSERT_EVENTUALLY(RoadShared::dashboardOutput().size() > logged, 20000);
    QTest::qWait(2000); // the dashboard reads its machine list again

    struct Print {
        QString name;
        int machineId;
        bool arrives;
    };
    const std::vector<Print> prints{{QStringLiteral("Flaky 1"), flaky, true},     {QStringLiteral("Flaky 2"), flaky, false},
                                    {QStringLiteral("Refused 1"), refusing, false}, {QStringLiteral("Flaky 3"), flaky, true},
                                    {QStringLiteral("Flaky 4"), flaky, false},    {QStringLiteral("Flaky 5"), flaky, true},
                                    {QStringLiteral("Flaky 6"), flaky, true},     {QStringLiteral("Flaky 7"), flaky, false},
                                    {QStringLiteral("Flaky 8"), flaky, true}};
    std::vector<int> jobIds;
    const auto jobRecord = [](int jobId) {
        return sql(QStringLiteral("SELECT COALESCE(Printed, '') || '|' || COALESCE(SettingsHistory, '') || '|' || "
                                  "SettingsID FROM Jobs WHERE ID = %1")
                       .arg(jobId));
    };
    QStringList recordBefore;
    for (const Print &p : prints) {
        jobIds.push_back(copyOfLibraryJob(library, p.name));
        ASSERT_GT(jobIds.back(), library) << p.name.toStdString();
        recordBefore << jobRecord(jobIds.back());
    }
    // The job manager's list knows the two machines; each print is asked
    // for the way its print buttons ask, with its machine the current one.
    jobManager()->updateMachineList();
    const int shop = Machines::inst().currentMachine() ? Machines::inst().currentMachine()->databaseId() : -1;
    const int sent = RoadShared::dashboardOutput().size();
    for (size_t i = 0; i < prints.size(); ++i) {
        ASSERT_TRUE(makeCurrentMachine(prints[i].machineId)) << prints[i].name.toStdString();
        PrintingHelper::inst()->updateJobInfoForPrint(jobIds[i], DBMain::inst().jobTable(), true);
    }
    if (shop > 0)
        makeCurrentMachine(shop);

    const bool allEnded = QTest::qWaitFor(
        [&] {
            int n = 0;
            for (const QString &prefix : {QStringLiteral("Flaky "), QStringLiteral("Refused ")})
                for (const auto &[name, count] : endedRows(sent, prefix))
                    n += count > 0;
            return n >= int(prints.size());
        },
        180000);
    QTest::qWait(3000);
    const QByteArray log = RoadShared::dashboardOutput().mid(sent);
    keepLog(QStringLiteral("failing-machines-dashboard.log"), log);
    EXPECT_TRUE(allEnded) << log.right(4000).toStdString();

    QStringList got, expected;
    for (const std::string &file : machine.taken()) {
        const Arrived a = arrived(file);
        got << a.name;
        EXPECT_TRUE(a.whole) << a.name.toStdString() << " arrived cut short";
        EXPECT_GT(a.dots, 0) << a.name.toStdString() << " lost its engraving";
    }
    int failures = 0;
    for (size_t i = 0; i < prints.size(); ++i) {
        const bool kept = sql(QStringLiteral("SELECT COUNT(*) FROM Jobs WHERE ID = %1").arg(jobIds[i])) == QLatin1String("1");
        if (prints[i].arrives)
            expected << prints[i].name;
        else
            ++failures;
        // A job is removed after printing only when its print was sent.
        EXPECT_EQ(kept, !prints[i].arrives) << prints[i].name.toStdString()
                                            << (kept ? " was kept though it was sent" : " was removed though its print failed");
    }
    EXPECT_EQ(got.join(QLatin1String(", ")).toStdString(), expected.join(QLatin1String(", ")).toStdString())
        << "the prints the machine took whole, in their order";
    // Only the prints that arrived are in the job history: the print date of
    // their jobs (gone once printed, the rest kept) and the machines' own.
    // The prints of this test in the two machines' job histories.
    const auto history = [&] {
        QStringList names;
        const QRegularExpression entry(QStringLiteral("val3=\"((?:Flaky|Refused) \\d+)\""));
        for (auto it = entry.globalMatch(sql(QStringLiteral("SELECT group_concat(JobHistory, ' ') FROM Machines "
                                                              "WHERE ID IN (%1, %2)")
                                                   .arg(flaky)
                                                   .arg(refusing)));
             it.hasNext();)
            names << it.next().captured(1);
        return names;
    };
    ASSERT_EVENTUALLY(history().size() >= expected.size(), 20000) << history().join(", ").toStdString();
    QTest::qWait(1000);
    for (size_t i = 0; i < prints.size(); ++i) {
        EXPECT_EQ(history().count(prints[i].name), prints[i].arrives ? 1 : 0)
            << prints[i].name.toStdString() << " in the machines' job history: " << history().join(", ").toStdString();
        if (!prints[i].arrives) {
            EXPECT_EQ(jobRecord(jobIds[i]).toStdString(), recordBefore[i].toStdString())
                << prints[i].name.toStdString() << " was recorded as printed";
        }
    }
    // Each failure is told; the refused machine by its address.
    EXPECT_GE(log.count("Error message recieved: Print Error"), failures) << log.right(4000).toStdString();
    EXPECT_TRUE(log.contains("Could not connect to the specified IP Address: 127.0.0.87")) << log.right(4000).toStdString();
}

// A job holding a placement for its next print (as a camera hunt leaves it)
// printed to a machine that refuses the connection: the print fails, and
// the placement waits for the next print. Printed then to the shop's laser,
// the job is cut where the placement puts it, and that print, recorded once
// the machine has it, uses the placement up.
TEST(PrintBurstRoad, APlacementOutlivesAPrintTheMachineRefusedAndPlacesTheNextPrint)
{
    ASSERT_BURST_ROAD_READY();
    ASSERT_TRUE(jobManager());
    const int shop = shopLaserId();
    ASSERT_GT(shop, 0);
    DrawnJob job;
    int jobId = 0;
    ASSERT_NO_FATAL_FAILURE(RoadSteps::libraryJobOfTheDrawing(QStringLiteral("kept-placement.ps"),
                                                              QStringLiteral("kept placement"), job, &jobId));
    const auto placementOfNow = [jobId] {
        const QString global = sql(QStringLiteral("SELECT s.GlobalSettings FROM Jobs j JOIN Settings s ON "
                                                  "s.ID = j.SettingsID WHERE j.ID = %1")
                                       .arg(jobId));
        return Table::xmlStringToTransform(Table::xmlStringToStringMap(global).value(QStringLiteral("transform")));
    };
    // An inch to the right, in the drawing's points.
    const QTransform placement = QTransform::fromTranslate(72, 0);
    QString xml = Table::stringMapToXmlString({{QStringLiteral("transform"), Table::transformToXmlString(placement)}});
    xml.replace(QLatin1Char('\''), QLatin1String("''"));
    sql(QStringLiteral("UPDATE Settings SET GlobalSettings = '%1' WHERE ID = (SELECT SettingsID FROM Jobs WHERE ID = %2)")
            .arg(xml)
            .arg(jobId));
    ASSERT_EQ(placementOfNow(), placement);

    const int refusing = directMachine(QStringLiteral("Refusing laser too"), QStringLiteral("127.0.0.89"));
    ASSERT_GT(refusing, 0);
    ASSERT_NO_FATAL_FAILURE(bothProgramsReadTheMachinesAgain());
    const auto back = qScopeGuard([shop] { makeCurrentMachine(shop); });

    ASSERT_TRUE(makeCurrentMachine(refusing));
    int logged = RoadShared::dashboardOutput().size();
    PrintingHelper::inst()->updateJobInfoForPrint(jobId, DBMain::inst().jobTable(), true);
    ASSERT_EVENTUALLY(endedRows(logged, job.stored.name).size() > 0, 120000)
        << RoadShared::dashboardOutput().mid(logged).right(3000).toStdString();
    ASSERT_TRUE(RoadShared::dashboardOutput().mid(logged).contains("Could not connect to the specified IP Address: 127.0.0.89"))
        << RoadShared::dashboardOutput().mid(logged).right(3000).toStdString();
    EXPECT_EQ(placementOfNow(), placement) << "the refused print used the placement up";

    ASSERT_TRUE(makeCurrentMachine(shop));
    const size_t sent = RoadShared::received().size();
    logged = RoadShared::dashboardOutput().size();
    PrintingHelper::inst()->updateJobInfoForPrint(jobId, DBMain::inst().jobTable(), true);
    const std::vector<QByteArray> files = RoadSteps::printOf(job.stored.name, sent, logged);
    ASSERT_EQ(files.size(), 1u) << "nothing was printed";
    const Printed p = RoadSteps::printed(files.front());
    EXPECT_TRUE(p.problems.isEmpty()) << p.problems.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(p.strokes, 1u);
    RoadSteps::expectSameBox("cut, placed", p.cut, placement.mapRect(job.frame), 0.5);
    RoadSteps::expectSameBox("engraved, placed", p.engraved, placement.mapRect(job.square), 1.5);
    ASSERT_EVENTUALLY(placementOfNow().isIdentity(), 20000) << "the print that arrived did not use the placement up";
}

namespace {

int rowOfJob(QmlJobModel *jobs, int jobId)
{
    for (int i = 0; i < jobs->count(); ++i)
        if (!jobs->isFolderRow(i) && jobs->dataAtIndex(i, "ID").toInt() == jobId)
            return i;
    return -1;
}

} // namespace

// Quick Print clicked in the job manager's job list many times quickly, a
// different job selected before most clicks (jobs of the road that engrave,
// cut, or both): every click is one print that reaches the machine once, in
// the order clicked, with what the job selected for it engraves and cuts.
TEST(PrintBurstRoad, QuickPrintClickedManyTimesAcrossJobsPrintsEachClickOnceInOrder)
{
    ASSERT_BURST_ROAD_READY();
    ASSERT_TRUE(jobManager());
    const int machineId = shopLaserId();
    ASSERT_GT(machineId, 0);
    ASSERT_TRUE(makeCurrentMachine(machineId));
    struct Job {
        QString name;
        bool engraves, cuts;
        int id = 0;
    };
    std::vector<Job> jobs{{QStringLiteral("One after another 2"), false, true},
                          {QStringLiteral("One after another 3"), true, false},
                          {QStringLiteral("One after another 4"), true, true}};
    for (Job &j : jobs) {
        j.id = sql(QStringLiteral("SELECT ID FROM Jobs WHERE Name = '%1' AND FolderID = 0").arg(j.name)).toInt();
        ASSERT_GT(j.id, 0) << j.name.toStdString() << " is not in the library";
    }
    const std::vector<int> clicks{1, 0, 2, 1, 2, 0, 0, 1};

    QQuickItem *root = jobManager()->view()->rootObject();
    DialogFrameDriver d(jobManager()->view(), root, root->property("dialogFrame").value<QObject *>());
    d.closeAll();
    if (QQuickItem *tab = findItem(root, QStringLiteral("tabArea_1")))
        d.click(tab);
    ListManager *lists = ListManager::inst();
    lists->populateJobFolderList(lists->jobFolderModel(), 0, true);
    QmlJobModel *list = lists->jobsModel();
    for (const Job &j : jobs)
        ASSERT_EVENTUALLY(rowOfJob(list, j.id) >= 0, 20000) << j.name.toStdString() << " is not listed";

    const size_t before = RoadShared::received().size();
    const int logged = RoadShared::dashboardOutput().size();
    for (const int c : clicks) {
        list->selectItem(rowOfJob(list, jobs[c].id));
        ASSERT_EVENTUALLY(list->currentItemId() == jobs[c].id, 5000);
        QQuickItem *quickPrint = nullptr;
        ASSERT_EVENTUALLY((quickPrint = findItem(root, QStringLiteral("quickPrint"))) && quickPrint->isVisible()
                              && quickPrint->isEnabled(),
                          10000);
        d.click(RoadShared::standingStill(quickPrint));
    }

    auto ended = [&] {
        int n = 0;
        for (const auto &[name, count] : endedRows(logged, QStringLiteral("One after another ")))
            n += count;
        return n;
    };
    const bool allEnded = QTest::qWaitFor(
        [&] { return RoadShared::received().size() >= before + clicks.size() && ended() >= int(clicks.size()); },
        180000);
    QTest::qWait(3000); // a print arriving twice would come now
    const std::vector<std::string> all = RoadShared::received();
    const QByteArray log = RoadShared::dashboardOutput().mid(logged);
    keepLog(QStringLiteral("quick-print-clicks-dashboard.log"), log);
    EXPECT_TRUE(allEnded) << all.size() - before << " prints arrived, " << ended() << " rows ended\n"
                          << log.right(4000).toStdString();
    QStringList order, asked;
    for (const int c : clicks)
        asked << jobs[c].name;
    for (size_t i = before; i < all.size(); ++i) {
        const Arrived a = arrived(all[i]);
        order << a.name;
        EXPECT_TRUE(a.whole) << a.name.toStdString() << ": " << a.problems.join(QLatin1Char('\n')).toStdString();
        const auto j = std::find_if(jobs.begin(), jobs.end(), [&](const Job &k) { return k.name == a.name; });
        ASSERT_NE(j, jobs.end()) << "a print of no job clicked: " << a.name.toStdString();
        EXPECT_EQ(a.dots > 0, j->engraves) << a.name.toStdString() << " engraves what another job does";
        EXPECT_EQ(a.strokes, j->cuts ? 1u : 0u) << a.name.toStdString() << " cuts what another job does";
    }
    EXPECT_EQ(order.join(QLatin1String(", ")).toStdString(), asked.join(QLatin1String(", ")).toStdString())
        << "the prints the machine got, in their order";
    EXPECT_FALSE(log.contains("Error message recieved")) << log.right(4000).toStdString();
}

namespace {

// What a machine listening on a loopback address took since `before`, once
// it has taken that many prints (or after a minute).
std::vector<QByteArray> takenSince(LpdMachine &machine, size_t before, size_t count = 1)
{
    (void)QTest::qWaitFor([&] { return machine.taken().size() >= before + count; }, 60000);
    const std::vector<std::string> all = machine.taken();
    std::vector<QByteArray> files;
    for (size_t i = before; i < all.size(); ++i)
        files.push_back(QByteArray::fromStdString(all[i]));
    return files;
}

// The print file cuts the road's frame and engraves its square where the
// drawing has them, under the job's name.
void expectTheDrawing(const QByteArray &file, const DrawnJob &job)
{
    const Arrived a = arrived(file.toStdString());
    EXPECT_EQ(a.name.toStdString(), job.stored.name.toStdString());
    EXPECT_TRUE(a.whole) << a.problems.join(QLatin1Char('\n')).toStdString();
    const Printed p = RoadSteps::printed(file);
    ASSERT_EQ(p.strokes, 1u);
    RoadSteps::expectSameBox("cut", p.cut, job.frame, 0.5);
    RoadSteps::expectSameBox("engraved", p.engraved, job.square, 1.5);
}

// The machine of that name and id (the current one) given a new address,
// typed into the machine tab and saved; a screenshot once it is typed.
void typeAddressInTheMachineTab(JobManagerOperator &op, const QString &name, int id, const QString &address,
                                const QString &shot)
{
    QQuickItem *root = jobManager()->view()->rootObject();
    ASSERT_TRUE(op.click(QStringLiteral("tabArea_0")));
    QQuickItem *machineEditor = RoadSteps::shownBelow(root, QStringLiteral("machineEditor"));
    ASSERT_TRUE(machineEditor);
    ASSERT_EVENTUALLY(machineEditor->property("machineName").toString() == name, 10000)
        << "the machine tab shows " << machineEditor->property("machineName").toString().toStdString();
    ASSERT_TRUE(RoadSteps::typeInto(op, machineEditor, QStringLiteral("ipField"), address));
    QQuickItem *save = RoadSteps::shownBelow(machineEditor, QStringLiteral("saveButton"));
    ASSERT_TRUE(save && save->isEnabled()) << "the machine tab offers no Save";
    op.shot(shot);
    op.d.click(RoadShared::standingStill(save));
    ASSERT_EVENTUALLY(sql(QStringLiteral("SELECT IPAddress FROM Machines WHERE ID = %1").arg(id)) == address, 10000)
        << "the new address is not stored";
}

} // namespace

// Two machines, the shop's laser and one on the bench printed to at its
// address: the bench laser chosen in the job edit dialog's machine box, and
// Quick Print there reaches it, and nothing reaches the shop's laser; its
// address changed to another in the machine tab and saved, the job list's
// Quick Print reaches the bench laser at its new address only; the shop's
// laser chosen by the job list's machine tile, the next print reaches it.
TEST(PrintBurstRoad, APrintReachesTheMachineChosenAtTheAddressLastTypedForIt)
{
    ASSERT_BURST_ROAD_READY();
    ASSERT_TRUE(jobManager());
    LpdMachine first("127.0.0.90", {LpdMachine::Answer::Take}), moved("127.0.0.91", {LpdMachine::Answer::Take});
    if (!first.listening() || !moved.listening())
        GTEST_SKIP() << "cannot listen on 127.0.0.90 and .91 at the LPD port 515 (it takes the right to bind "
                        "privileged ports)";
    const int shop = shopLaserId();
    ASSERT_GT(shop, 0);
    ASSERT_TRUE(makeCurrentMachine(shop));
    const auto back = qScopeGuard([shop] { makeCurrentMachine(shop); });
    DrawnJob job;
    int jobId = 0;
    ASSERT_NO_FATAL_FAILURE(
        RoadSteps::libraryJobOfTheDrawing(QStringLiteral("bench.ps"), QStringLiteral("bench"), job, &jobId));
    const int bench = directMachine(QStringLiteral("Bench laser"), QStringLiteral("127.0.0.90"));
    ASSERT_GT(bench, 0);
    ASSERT_NO_FATAL_FAILURE(bothProgramsReadTheMachinesAgain());

    // The bench laser chosen in the dialog, and Quick Print there.
    JobManagerOperator op;
    op.d.closeAll();
    OpenedEditor editor;
    ASSERT_TRUE(RoadSteps::openTheEditor(op, jobId, editor));
    ASSERT_TRUE(RoadSteps::choose(op, editor.dialog, QStringLiteral("machineCombo"), QStringLiteral("Bench laser")));
    ASSERT_EVENTUALLY(Machines::inst().currentMachine() && Machines::inst().currentMachine()->databaseId() == bench, 10000)
        << "the dialog's machine box did not make the bench laser current";
    op.shot(QStringLiteral("bench-laser-chosen"));
    size_t toShop = RoadShared::received().size();
    ASSERT_TRUE(RoadSteps::clickQuickPrint(op, editor));
    std::vector<QByteArray> files = takenSince(first, 0);
    ASSERT_EQ(files.size(), 1u) << "the bench laser got " << files.size() << " prints from the dialog";
    {
        SCOPED_TRACE("printed from the dialog");
        expectTheDrawing(files.front(), job);
    }
    op.d.closeAll();

    // The bench laser's address typed anew in the machine tab and saved.
    QQuickItem *root = jobManager()->view()->rootObject();
    ASSERT_NO_FATAL_FAILURE(typeAddressInTheMachineTab(op, QStringLiteral("Bench laser"), bench,
                                                       QStringLiteral("127.0.0.91"),
                                                       QStringLiteral("bench-laser-address-typed")));

    ListManager *lists = ListManager::inst();
    lists->populateJobFolderList(lists->jobFolderModel(), 0, true);
    QmlJobModel *list = lists->jobsModel();
    QQuickItem *quickPrint = nullptr;
    ASSERT_TRUE(RoadSteps::listQuickPrintFor(op, list, jobId, &quickPrint));
    const int connectionsAtTheOldAddress = first.connections();
    op.d.click(RoadShared::standingStill(quickPrint));
    files = takenSince(moved, 0);
    EXPECT_EQ(first.connections(), connectionsAtTheOldAddress) << "the print went to the bench laser's old address";
    ASSERT_EQ(files.size(), 1u) << "the bench laser's new address got " << files.size() << " prints";
    {
        SCOPED_TRACE("printed from the list to the new address");
        expectTheDrawing(files.front(), job);
    }
    EXPECT_EQ(RoadShared::received().size(), toShop) << "the shop's laser got a print meant for the bench laser";

    // The shop's laser chosen by the job list's machine tile.
    QQuickItem *tile = RoadSteps::shownBelow(root, QStringLiteral("machineTile"));
    ASSERT_TRUE(tile);
    op.d.click(RoadShared::standingStill(tile));
    QQuickItem *shopRow = nullptr;
    std::function<void(QQuickItem *)> search = [&](QQuickItem *item) {
        for (QQuickItem *child : item->childItems()) {
            if (!shopRow && child->property("title").toString() == QLatin1String("Shop laser") && child->isVisible()
                && child->width() > 0 && child->property("bottomText").isValid())
                shopRow = child;
            search(child);
        }
    };
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            search(root);
            return shopRow;
        },
        10000))
        << "the machine tile offers no shop's laser";
    op.shot(QStringLiteral("machine-tile-open"));
    op.d.click(RoadShared::standingStill(shopRow));
    ASSERT_EVENTUALLY(Machines::inst().currentMachine() && Machines::inst().currentMachine()->databaseId() == shop, 10000)
        << "the machine tile did not make the shop's laser current";
    ASSERT_TRUE(RoadSteps::listQuickPrintFor(op, list, jobId, &quickPrint));
    const size_t atTheBench = moved.taken().size();
    toShop = RoadShared::received().size();
    const int printLogged = RoadShared::dashboardOutput().size();
    op.d.click(RoadShared::standingStill(quickPrint));
    files = RoadSteps::printOf(job.stored.name, toShop, printLogged);
    ASSERT_EQ(files.size(), 1u) << "the shop's laser got " << files.size() << " prints";
    {
        SCOPED_TRACE("printed from the list to the shop's laser");
        expectTheDrawing(files.front(), job);
    }
    QTest::qWait(2000);
    EXPECT_EQ(moved.taken().size(), atTheBench) << "the bench laser got a print meant for the shop's laser";
}

// The operator types a new address for a machine into the machine tab and
// saves it while prints for it wait in the dashboard's print queue behind a
// large print file the machine takes slowly, its old address still taking
// prints: the waiting prints reach the machine at its new address, each
// whole, once, in the order asked, and are in its job history; the old
// address gets only the print file that was on its way when the address
// was changed.
TEST(PrintBurstRoad, PrintsWaitingForAMachineWhoseAddressIsChangedReachItAtItsNewAddress)
{
    ASSERT_BURST_ROAD_READY();
    ASSERT_TRUE(jobManager());
    using A = LpdMachine::Answer;
    LpdMachine old("127.0.0.94", {A::TakeSlowly, A::Take}), now("127.0.0.95", {A::Take});
    if (!old.listening() || !now.listening())
        GTEST_SKIP() << "cannot listen on 127.0.0.94 and .95 at the LPD port 515 (it takes the right to bind "
                        "privileged ports)";
    const int library = sql(QStringLiteral("SELECT ID FROM Jobs WHERE Name = 'Square and frame' AND DeleteAfterPrint = 0 "
                                           "ORDER BY ID LIMIT 1"))
                            .toInt();
    ASSERT_GT(library, 0) << "no library job of the square and frame";
    const int shop = shopLaserId();
    ASSERT_GT(shop, 0);
    const int bench = directMachine(QStringLiteral("Moving bench"), QStringLiteral("127.0.0.94"));
    ASSERT_GT(bench, 0);
    ASSERT_NO_FATAL_FAILURE(bothProgramsReadTheMachinesAgain());
    ASSERT_TRUE(makeCurrentMachine(bench));
    const auto back = qScopeGuard([shop] { makeCurrentMachine(shop); });
    std::vector<int> jobIds;
    for (int i = 1; i <= 2; ++i) {
        jobIds.push_back(copyOfLibraryJob(library, QStringLiteral("Waiting %1").arg(i)));
        ASSERT_GT(jobIds.back(), library);
    }

    // A print file of half a megabyte: at the pace the machine takes it, a
    // good twenty seconds on its way.
    const QByteArray large(512 << 10, 'F');
    const QString largeFile = RoadShared::workPath() + QStringLiteral("/slow-large.prn");
    {
        QFile f(largeFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(large), large.size());
    }
    int logged = RoadShared::dashboardOutput().size();
    jobManager()->printFileToMachine(largeFile);
    ASSERT_EVENTUALLY(old.connections() >= 1, 60000) << RoadShared::dashboardOutput().mid(logged).right(3000).toStdString();
    for (const int id : jobIds)
        jobManager()->printJobToDashboard(id, bench, QTransform());
    ASSERT_EVENTUALLY(RoadShared::dashboardOutput().mid(logged).count("Adding job to queue") >= 2, 30000);

    // The new address typed in the machine tab and saved.
    JobManagerOperator op;
    op.d.closeAll();
    ASSERT_NO_FATAL_FAILURE(typeAddressInTheMachineTab(op, QStringLiteral("Moving bench"), bench,
                                                       QStringLiteral("127.0.0.95"),
                                                       QStringLiteral("moving-bench-address-typed")));
    const bool changedInTime = old.taken().empty();

    const std::vector<QByteArray> files = takenSince(now, 0, 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !old.taken().empty(); }, 120000)) << "the large print file never arrived";
    QTest::qWait(3000); // a print arriving late or twice would come now
    const QByteArray log = RoadShared::dashboardOutput().mid(logged);
    keepLog(QStringLiteral("machine-moved-dashboard.log"), log);
    ASSERT_TRUE(changedInTime) << "the large print file was taken before the address was changed";
    const std::vector<std::string> atTheOldAddress = old.taken();
    EXPECT_EQ(atTheOldAddress.size(), 1u) << "prints reached the address the machine had left";
    EXPECT_TRUE(!atTheOldAddress.empty() && atTheOldAddress.front() == large.toStdString());
    EXPECT_EQ(old.connections(), 1);
    QStringList got;
    EXPECT_EQ(files.size(), 2u);
    for (const std::string &file : now.taken()) {
        const Arrived a = arrived(file);
        got << a.name;
        EXPECT_TRUE(a.whole) << a.name.toStdString() << ": " << a.problems.join(QLatin1Char('\n')).toStdString();
        EXPECT_GT(a.dots, 0) << a.name.toStdString() << " lost its engraving";
    }
    EXPECT_EQ(got.join(QLatin1String(", ")).toStdString(), "Waiting 1, Waiting 2") << log.right(4000).toStdString();
    const auto history = [bench] { return sql(QStringLiteral("SELECT JobHistory FROM Machines WHERE ID = %1").arg(bench)); };
    const auto inHistory = [&](const char *name) {
        return history().count(QStringLiteral("val3=\"%1\"").arg(QLatin1String(name)));
    };
    ASSERT_EVENTUALLY(inHistory("Waiting 1") >= 1 && inHistory("Waiting 2") >= 1, 20000) << history().toStdString();
    QTest::qWait(1000);
    for (const char *name : {"Waiting 1", "Waiting 2"})
        EXPECT_EQ(inHistory(name), 1) << name << " in the machine's job history: " << history().toStdString();
}

namespace {

// The powers a print file engraves its rows with, each once, lowest first.
std::vector<double> engravePowers(const QByteArray &file)
{
    std::vector<double> powers;
    for (const PrintFileDecoder::RasterRow &row : PrintFileDecoder::decode(file).rows)
        if (row.bits.count('\0') != row.bits.size() && std::find(powers.begin(), powers.end(), row.pen.power) == powers.end())
            powers.push_back(row.pen.power);
    std::sort(powers.begin(), powers.end());
    return powers;
}

// The engrave power of a process list; -1 when it holds none.
double engravePowerIn(const QString &processes)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("processType=\"1\"[^>]*rasterPower=\"([0-9.]+)\"|rasterPower=\"([0-9.]+)\"[^>]*processType=\"1\""))
            .match(processes);
    if (!m.hasMatch())
        return -1;
    return (m.captured(1).isEmpty() ? m.captured(2) : m.captured(1)).toDouble();
}

// The engrave power a job's settings row holds; -1 when it holds none.
double storedEngravePower(int settingsId)
{
    return engravePowerIn(sql(QStringLiteral("SELECT ProcessSettings FROM Settings WHERE ID = %1").arg(settingsId)));
}

// A large print file sent to the machine, a good twenty seconds on its way
// to one that takes it slowly: prints asked for meanwhile wait in the
// dashboard's print queue. `large` is what was sent.
void sendALargeFileAhead(LpdMachine &machine, const QString &fileName, QByteArray *large)
{
    *large = QByteArray(512 << 10, 'F');
    const QString path = RoadShared::workPath() + QLatin1Char('/') + fileName;
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(*large), large->size());
    }
    const int logged = RoadShared::dashboardOutput().size();
    jobManager()->printFileToMachine(path);
    ASSERT_EVENTUALLY(machine.connections() >= 1, 60000)
        << RoadShared::dashboardOutput().mid(logged).right(3000).toStdString();
}

} // namespace

// Three jobs printed from the job list one right after another while a large
// print file goes slowly to their machine, so that their prints wait in the
// dashboard's print queue; while they wait the first job is renamed in its
// dialog and saved, the second (holding a placement for its next print)
// given another engrave power there and saved, and the third deleted from
// the list. The machine gets each print whole,
// once, in the order asked, as the job was when its print was asked for;
// each print is recorded once (the renamed job under its new name keeps its
// one print, the deleted one is in the machine's history and leaves no rows
// behind), and the edits made meanwhile are kept: the second job's next
// print from the list engraves with the power the operator last saved, not
// placed any more, and its recorded print keeps the power it was printed
// with.
TEST(PrintBurstRoad, JobsEditedOrDeletedWhileTheirPrintsWaitArePrintedAsAskedAndKeepTheEdits)
{
    ASSERT_BURST_ROAD_READY();
    ASSERT_TRUE(jobManager());
    using A = LpdMachine::Answer;
    LpdMachine machine("127.0.0.97", {A::TakeSlowly, A::Take});
    if (!machine.listening())
        GTEST_SKIP() << "cannot listen on 127.0.0.97 at the LPD port 515 (it takes the right to bind privileged ports)";
    const int shop = shopLaserId();
    ASSERT_GT(shop, 0);
    const QStringList titles{QStringLiteral("waits renamed"), QStringLiteral("waits repowered"),
                             QStringLiteral("waits deleted")};
    std::vector<DrawnJob> jobs(3);
    std::vector<int> ids(3);
    for (int i = 0; i < 3; ++i)
        ASSERT_NO_FATAL_FAILURE(RoadSteps::libraryJobOfTheDrawing(QStringLiteral("waiting-%1.ps").arg(i), titles[i],
                                                                  jobs[i], &ids[i]));
    const int bench = directMachine(QStringLiteral("Queue bench"), QStringLiteral("127.0.0.97"));
    ASSERT_GT(bench, 0);
    ASSERT_NO_FATAL_FAILURE(bothProgramsReadTheMachinesAgain());
    ASSERT_TRUE(makeCurrentMachine(bench));
    const auto back = qScopeGuard([shop] { makeCurrentMachine(shop); });
    const auto settingsOf = [](int jobId) {
        return sql(QStringLiteral("SELECT SettingsID FROM Jobs WHERE ID = %1").arg(jobId)).toInt();
    };
    // The second job holds a placement for its next print (as a camera hunt
    // leaves it): its print is cut there, and uses it up.
    const QTransform placement = QTransform::fromTranslate(72, 0);
    {
        QString xml = Table::stringMapToXmlString({{QStringLiteral("transform"), Table::transformToXmlString(placement)}});
        xml.replace(QLatin1Char('\''), QLatin1String("''"));
        sql(QStringLiteral("UPDATE Settings SET GlobalSettings = '%1' WHERE ID = %2").arg(xml).arg(settingsOf(ids[1])));
    }
    const auto placementOf = [](int settingsId) {
        const QString global = sql(QStringLiteral("SELECT GlobalSettings FROM Settings WHERE ID = %1").arg(settingsId));
        return Table::xmlStringToTransform(Table::xmlStringToStringMap(global).value(QStringLiteral("transform")));
    };
    ASSERT_EQ(placementOf(settingsOf(ids[1])), placement);
    const int deletedData = sql(QStringLiteral("SELECT JobDataID FROM Jobs WHERE ID = %1").arg(ids[2])).toInt();
    const int deletedSettings = settingsOf(ids[2]);

    // A large print file ahead of them.
    const int logged = RoadShared::dashboardOutput().size();
    QByteArray large;
    ASSERT_NO_FATAL_FAILURE(sendALargeFileAhead(machine, QStringLiteral("slow-ahead.prn"), &large));

    // Quick Print of each in the job list, as fast as the button allows.
    JobManagerOperator op;
    op.d.closeAll();
    ListManager *lists = ListManager::inst();
    lists->populateJobFolderList(lists->jobFolderModel(), 0, true);
    QmlJobModel *list = lists->jobsModel();
    for (int i = 0; i < 3; ++i) {
        QQuickItem *quickPrint = nullptr;
        ASSERT_TRUE(RoadSteps::listQuickPrintFor(op, list, ids[i], &quickPrint)) << titles[i].toStdString();
        op.d.click(RoadShared::standingStill(quickPrint));
    }
    ASSERT_EVENTUALLY(RoadShared::dashboardOutput().mid(logged).count("Adding job to queue") >= 3, 30000)
        << RoadShared::dashboardOutput().mid(logged).right(3000).toStdString();

    // While they wait: the first renamed, the second's engrave power changed,
    // both in their dialog and saved; the third deleted from the list.
    const QString newName = QStringLiteral("Renamed while waiting");
    {
        OpenedEditor editor;
        ASSERT_TRUE(RoadSteps::openTheEditor(op, ids[0], editor));
        ASSERT_TRUE(RoadSteps::typeIntoRow(op, editor, QStringLiteral("nameField"), newName));
        ASSERT_TRUE(RoadSteps::saveAndClose(op));
    }
    const double askedPower = storedEngravePower(settingsOf(ids[1]));
    double savedPower = -1;
    {
        OpenedEditor editor;
        ASSERT_TRUE(RoadSteps::openTheEditor(op, ids[1], editor));
        ASSERT_TRUE(RoadSteps::showEditTab(op, editor, 1));
        savedPower = RoadSteps::setProcessValueByClick(op, editor, 0, QStringLiteral("Power"), QStringLiteral("rasterPower"),
                                                       askedPower > 0 && askedPower < 50 ? 0.8 : 0.15);
        ASSERT_GT(savedPower, 0);
        ASSERT_TRUE(RoadSteps::saveAndClose(op));
    }
    ASSERT_EVENTUALLY(storedEngravePower(settingsOf(ids[1])) == savedPower, 10000)
        << "the new power is not stored: " << storedEngravePower(settingsOf(ids[1]));
    ASSERT_NE(savedPower, askedPower);
    {
        lists->populateJobFolderList(lists->jobFolderModel(), 0, true);
        ASSERT_EVENTUALLY(rowOfJob(list, ids[2]) >= 0, 20000);
        list->selectItem(rowOfJob(list, ids[2]));
        QQuickItem *root = jobManager()->view()->rootObject();
        QQuickItem *remove = RoadSteps::shownBelow(root, QStringLiteral("deleteItem"));
        ASSERT_TRUE(remove && remove->isEnabled());
        MessageDialog::setAutoAnswer(true, QDialogButtonBox::Yes);
        const auto answers = qScopeGuard([] { MessageDialog::setAutoAnswer(true); });
        op.d.click(remove);
        ASSERT_EVENTUALLY(sql(QStringLiteral("SELECT COUNT(*) FROM Jobs WHERE ID = %1").arg(ids[2])) == QLatin1String("0"),
                          10000)
            << "the job was not deleted";
    }
    const bool editedInTime = machine.taken().empty();

    // What the machine got: the large file, then the three prints.
    const std::vector<QByteArray> files = takenSince(machine, 0, 4);
    QTest::qWait(3000); // a print arriving twice would come now
    const QByteArray log = RoadShared::dashboardOutput().mid(logged);
    keepLog(QStringLiteral("edited-while-waiting-dashboard.log"), log);
    ASSERT_TRUE(editedInTime) << "the prints went before the edits were made";
    ASSERT_EQ(machine.taken().size(), 4u) << log.right(4000).toStdString();
    EXPECT_TRUE(machine.taken().front() == large.toStdString()) << "the large print file did not arrive first, whole";
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(titles[i].toStdString());
        const QByteArray &file = files[size_t(i) + 1];
        QFile keep(testArtefactDir(QStringLiteral("road")) + QStringLiteral("/edited-while-waiting-%1.prn").arg(i + 1));
        if (keep.open(QIODevice::WriteOnly))
            keep.write(file);
        if (i == 1) {
            const Arrived a = arrived(file.toStdString());
            EXPECT_EQ(a.name.toStdString(), jobs[i].stored.name.toStdString());
            EXPECT_TRUE(a.whole) << a.problems.join(QLatin1Char('\n')).toStdString();
            RoadSteps::expectFrameAndSquareMoved(file, jobs[i], QPointF(72, 0));
        } else {
            expectTheDrawing(file, jobs[i]);
        }
    }
    // Asked before the edit: the power stored then (the process's default
    // when it stored none).
    const std::vector<double> printedPowers = engravePowers(files[2]);
    ASSERT_EQ(printedPowers.size(), 1u);
    if (askedPower > 0) {
        EXPECT_EQ(printedPowers.front(), askedPower) << "the print asked before the edit";
    }
    EXPECT_NE(printedPowers.front(), savedPower) << "the print asked before the edit has the power saved after it";

    // Each print recorded once, the edits kept.
    const auto history = [bench] { return sql(QStringLiteral("SELECT JobHistory FROM Machines WHERE ID = %1").arg(bench)); };
    ASSERT_EVENTUALLY(history().count(QStringLiteral("val1=")) >= 3, 20000) << history().toStdString();
    QTest::qWait(1000);
    const auto pairs = [](int jobId) {
        return Table::xmlStringToStringPairList(
            sql(QStringLiteral("SELECT SettingsHistory FROM Jobs WHERE ID = %1").arg(jobId)));
    };
    EXPECT_EQ(sql(QStringLiteral("SELECT Name FROM Jobs WHERE ID = %1").arg(ids[0])).toStdString(), newName.toStdString());
    for (int i = 0; i < 2; ++i) {
        int onBench = 0;
        for (const auto &p : pairs(ids[i]))
            onBench += p.first == QString::number(bench);
        EXPECT_EQ(onBench, 1) << titles[i].toStdString() << " prints recorded on the bench";
    }
    // The print's record holds the power the machine got (the default, when
    // the job stored none).
    for (const auto &p : pairs(ids[1]))
        if (p.first == QString::number(bench)) {
            EXPECT_EQ(storedEngravePower(p.second.toInt()), printedPowers.front())
                << "the recorded print holds another power than the machine got";
        }
    EXPECT_EQ(storedEngravePower(settingsOf(ids[1])), savedPower) << "the power saved while the print waited was lost";
    EXPECT_TRUE(placementOf(settingsOf(ids[1])).isIdentity()) << "the print that arrived did not use the placement up";
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM Jobs WHERE ID = %1").arg(ids[2])), QStringLiteral("0"))
        << "the deleted job came back";
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM JobData WHERE ID = %1").arg(deletedData)), QStringLiteral("0"))
        << "the deleted job's drawing was left behind";
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM Settings WHERE ID = %1").arg(deletedSettings)), QStringLiteral("0"))
        << "the deleted job's settings were left behind";
    for (int i = 0; i < 3; ++i) {
        const int times = history().count(QStringLiteral("val1=\"%1\"").arg(ids[i]));
        EXPECT_EQ(times, 1) << titles[i].toStdString() << " in the bench's job history: " << history().toStdString();
    }

    // The second job printed again from the list: with the power last saved.
    QQuickItem *quickPrint = nullptr;
    lists->populateJobFolderList(lists->jobFolderModel(), 0, true);
    ASSERT_TRUE(RoadSteps::listQuickPrintFor(op, list, ids[1], &quickPrint));
    op.d.click(RoadShared::standingStill(quickPrint));
    const std::vector<QByteArray> again = takenSince(machine, 4);
    ASSERT_EQ(again.size(), 1u);
    expectTheDrawing(again.front(), jobs[1]);
    EXPECT_EQ(engravePowers(again.front()), std::vector<double>{savedPower}) << "the power saved while it waited";
}

// A job printed with Quick Print in its dialog while a large print file goes
// slowly to its machine, so that the print waits in the dashboard's print
// queue; in the dialog, still open, the job is then moved, given another
// engrave power and saved, and printed again, to the same machine or to the
// shop's laser (which then gets it, and records it, first). The machines
// get the first print as the job was when it was asked for and the second
// as saved, each whole; each print is recorded once, in the order the
// machines got them, with the power it was printed with, and the open
// dialog's History tab lists both so. The dialog, still open, saves a third
// power into the job and not into a print's record, and the next Quick
// Print engraves with it.
TEST(PrintBurstRoad, AJobEditedInItsDialogWhileItsPrintWaitsIsPrintedFirstAsAskedThenAsSaved)
{
    ASSERT_BURST_ROAD_READY();
    ASSERT_TRUE(jobManager());
    struct Row {
        const char *name, *address, *machineName;
        bool againOnTheShopLaser;
    };
    const Row rows[] = {{"again-on-the-same-machine", "127.0.0.98", "Open dialog bench", false},
                        {"again-on-another-machine", "127.0.0.99", "Open dialog bench 2", true}};
    const int shop = shopLaserId();
    ASSERT_GT(shop, 0);
    const auto back = qScopeGuard([shop] { makeCurrentMachine(shop); });
    RoadSteps::CloseAfterPrint closingAtPrint;
    RoadSteps::CloseAfterSave closingAtSave;
    ASSERT_TRUE(closingAtPrint.set(false) && closingAtSave.set(false));
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        using A = LpdMachine::Answer;
        LpdMachine machine(row.address, {A::TakeSlowly, A::Take});
        if (!machine.listening())
            GTEST_SKIP() << "cannot listen on " << row.address
                         << " at the LPD port 515 (it takes the right to bind privileged ports)";
        DrawnJob job;
        int jobId = 0;
        ASSERT_NO_FATAL_FAILURE(RoadSteps::libraryJobOfTheDrawing(QStringLiteral("%1.ps").arg(row.name),
                                                                  QString::fromLatin1(row.name), job, &jobId));
        const QString benchName = QString::fromLatin1(row.machineName);
        const int bench = directMachine(benchName, QString::fromLatin1(row.address));
        ASSERT_GT(bench, 0);
        ASSERT_NO_FATAL_FAILURE(bothProgramsReadTheMachinesAgain());
        ASSERT_TRUE(makeCurrentMachine(bench));
        const int second = row.againOnTheShopLaser ? shop : bench;
        const auto settingsOf = [jobId] {
            return sql(QStringLiteral("SELECT SettingsID FROM Jobs WHERE ID = %1").arg(jobId)).toInt();
        };
        const double askedPower = storedEngravePower(settingsOf());

        // A large print file ahead of the job.
        const int logged = RoadShared::dashboardOutput().size();
        QByteArray large;
        ASSERT_NO_FATAL_FAILURE(sendALargeFileAhead(machine, QStringLiteral("%1-ahead.prn").arg(row.name), &large));

        JobManagerOperator op;
        op.d.closeAll();
        OpenedEditor editor;
        ASSERT_TRUE(RoadSteps::openTheEditor(op, jobId, editor));
        ASSERT_TRUE(RoadSteps::clickQuickPrint(op, editor));
        ASSERT_EVENTUALLY(RoadShared::dashboardOutput().mid(logged).count("Adding job to queue") >= 1, 30000)
            << RoadShared::dashboardOutput().mid(logged).right(3000).toStdString();

        // While it waits: moved and given another power in the same dialog, saved.
        QRectF before;
        ASSERT_TRUE(RoadSteps::moveAllAcross(op, editor, 5.5, &before));
        const QPointF shift((5.5 - before.center().x()) * 72.0, 0);
        ASSERT_TRUE(RoadSteps::showEditTab(op, editor, 1));
        const double savedPower = RoadSteps::setProcessValueByClick(
            op, editor, 0, QStringLiteral("Power"), QStringLiteral("rasterPower"), askedPower > 0 && askedPower < 50 ? 0.8 : 0.15);
        ASSERT_GT(savedPower, 0);
        ASSERT_NE(savedPower, askedPower);
        QQuickItem *save = op.d.areaButton(false, QStringLiteral("saveButton"));
        ASSERT_TRUE(save);
        op.d.click(save);
        ASSERT_EVENTUALLY(storedEngravePower(settingsOf()) == savedPower, 10000)
            << "the new power is not stored: " << storedEngravePower(settingsOf());
        ASSERT_EVENTUALLY(
            !RoadSteps::sameRect(RoadSteps::drawingBounds(RoadSteps::savedDrawing(jobId), job.stroked), job.frame, 1.0), 10000)
            << "the move was not saved";
        const bool editedInTime = machine.taken().empty();
        if (row.againOnTheShopLaser)
            ASSERT_TRUE(makeCurrentMachine(shop));
        // Quick Print is on the Preview tab's bar.
        ASSERT_TRUE(RoadSteps::showEditTab(op, editor, 0));
        RoadSteps::NextPrint onTheShopLaser;
        ASSERT_TRUE(RoadSteps::clickQuickPrint(op, editor));

        // What the machines got: the large file and the print as asked, and
        // the print as saved where it was sent.
        const QByteArray asSaved = row.againOnTheShopLaser
                                       ? onTheShopLaser.take(job.stored.name, QStringLiteral("%1-shop").arg(row.name))
                                       : QByteArray();
        const size_t onBench = row.againOnTheShopLaser ? 2 : 3;
        const std::vector<QByteArray> files = takenSince(machine, 0, onBench);
        QTest::qWait(3000); // a print arriving twice would come now
        const QByteArray log = RoadShared::dashboardOutput().mid(logged);
        keepLog(QStringLiteral("%1-dashboard.log").arg(row.name), log);
        ASSERT_TRUE(editedInTime) << "the print went before the edit was saved";
        ASSERT_EQ(machine.taken().size(), onBench) << log.right(4000).toStdString();
        EXPECT_TRUE(machine.taken().front() == large.toStdString()) << "the large print file did not arrive first, whole";
        for (size_t i = 1; i < files.size(); ++i) {
            QFile keep(testArtefactDir(QStringLiteral("road")) + QStringLiteral("/%1-%2.prn").arg(row.name).arg(i));
            if (keep.open(QIODevice::WriteOnly))
                keep.write(files[i]);
        }
        {
            SCOPED_TRACE("the print asked for before the edit");
            expectTheDrawing(files[1], job);
            const std::vector<double> powers = engravePowers(files[1]);
            ASSERT_EQ(powers.size(), 1u);
            if (askedPower > 0) {
                EXPECT_EQ(powers.front(), askedPower);
            }
            EXPECT_NE(powers.front(), savedPower);
        }
        {
            SCOPED_TRACE("the print asked for after the save");
            const QByteArray &file = row.againOnTheShopLaser ? asSaved : files[2];
            EXPECT_TRUE(arrived(file.toStdString()).whole);
            RoadSteps::expectFrameAndSquareMoved(file, job, shift);
            EXPECT_EQ(engravePowers(file), std::vector<double>{savedPower});
        }

        // Both recorded once, as the machines got them, each with the power
        // it went with.
        const auto prints = [jobId] {
            return Table::xmlStringToStringPairList(
                sql(QStringLiteral("SELECT SettingsHistory FROM Jobs WHERE ID = %1").arg(jobId)));
        };
        const auto machineHistory = [](int machineId) {
            return sql(QStringLiteral("SELECT JobHistory FROM Machines WHERE ID = %1").arg(machineId));
        };
        ASSERT_EVENTUALLY(prints().size() >= 2, 20000)
            << sql(QStringLiteral("SELECT SettingsHistory FROM Jobs WHERE ID = %1").arg(jobId)).toStdString();
        QTest::qWait(1000);
        const auto records = prints();
        ASSERT_EQ(records.size(), 2) << "the job's prints";
        // The print that arrived first is recorded first.
        const int first = row.againOnTheShopLaser ? 1 : 0;
        EXPECT_EQ(records[first].first, QString::number(bench));
        EXPECT_EQ(records[1 - first].first, QString::number(second));
        const int askedRecord = records[first].second.toInt(), savedRecord = records[1 - first].second.toInt();
        if (askedPower > 0) {
            EXPECT_EQ(storedEngravePower(askedRecord), askedPower) << "the first print's record";
        }
        EXPECT_NE(storedEngravePower(askedRecord), savedPower) << "the first print's record holds the power saved after it";
        EXPECT_EQ(storedEngravePower(savedRecord), savedPower) << "the second print's record";
        const QString inHistory = QStringLiteral("val1=\"%1\"").arg(jobId);
        EXPECT_EQ(machineHistory(bench).count(inHistory), row.againOnTheShopLaser ? 1 : 2) << machineHistory(bench).toStdString();
        if (row.againOnTheShopLaser) {
            EXPECT_EQ(machineHistory(shop).count(inHistory), 1) << machineHistory(shop).toStdString();
        }
        EXPECT_NE(settingsOf(), askedRecord);
        EXPECT_NE(settingsOf(), savedRecord);

        // The dialog's History tab, open all along, lists both prints, each
        // under its machine and with the power it went with (prints of the
        // same second in either order).
        ASSERT_TRUE(RoadSteps::showEditTab(op, editor, 4));
        const QString secondName = row.againOnTheShopLaser ? QStringLiteral("Shop laser") : benchName;
        std::map<QString, std::vector<double>> listed;
        for (int i = 0; i < 2; ++i) {
            QQuickItem *history = RoadSteps::shownBelow(editor.dialog, QStringLiteral("historyRow%1").arg(i));
            if (i == 1)
                op.shot(QStringLiteral("%1-history").arg(row.name));
            ASSERT_TRUE(history) << "the History tab does not list both prints";
            listed[history->property("pName").toString()].push_back(
                engravePowerIn(history->property("pProcessInfo").toString()));
        }
        for (auto &[name, powers] : listed)
            std::sort(powers.begin(), powers.end());
        std::map<QString, std::vector<double>> expected;
        expected[benchName].push_back(storedEngravePower(askedRecord));
        expected[secondName].push_back(savedPower);
        for (auto &[name, powers] : expected)
            std::sort(powers.begin(), powers.end());
        EXPECT_EQ(listed, expected) << "the History tab's prints by machine and power";
        EXPECT_FALSE(RoadSteps::shownBelow(editor.dialog, QStringLiteral("historyRow2"))) << "a print listed twice";

        // The dialog, open all along, saves a third power into the job.
        ASSERT_TRUE(RoadSteps::showEditTab(op, editor, 1));
        const double thirdPower = RoadSteps::setProcessValueByClick(op, editor, 0, QStringLiteral("Power"),
                                                                    QStringLiteral("rasterPower"), 0.45);
        ASSERT_GT(thirdPower, 0);
        ASSERT_NE(thirdPower, savedPower);
        op.d.click(save);
        ASSERT_EVENTUALLY(storedEngravePower(settingsOf()) == thirdPower, 10000)
            << "the third power is not stored: " << storedEngravePower(settingsOf());
        EXPECT_EQ(prints(), records) << "the save changed the job's print history";
        EXPECT_EQ(storedEngravePower(savedRecord), savedPower) << "the save wrote into the second print's record";
        EXPECT_NE(storedEngravePower(askedRecord), thirdPower) << "the save wrote into the first print's record";
        ASSERT_TRUE(makeCurrentMachine(bench));
        ASSERT_TRUE(RoadSteps::showEditTab(op, editor, 0));
        ASSERT_TRUE(RoadSteps::clickQuickPrint(op, editor));
        const std::vector<QByteArray> again = takenSince(machine, onBench);
        ASSERT_EQ(again.size(), 1u);
        RoadSteps::expectFrameAndSquareMoved(again.front(), job, shift);
        EXPECT_EQ(engravePowers(again.front()), std::vector<double>{thirdPower}) << "the power saved after both prints";
        op.d.closeAll();
    }
}

// A job tuned on the Processes tab (engrave power and speed) and saved, then
// printed with the job list's Quick Print to one of two machines while a
// large print file goes slowly to it; while the print waits the operator
// types another address for the machine in the machine tab, saves, and types
// the old one back. The print reaches the machine at the address it has
// again, whole and once, engraving and cutting the drawing where it is
// stored with the power and speed saved; neither the address it had for a
// while nor the other machine gets anything, and the job is stored once with
// the values the dialog showed.
TEST(PrintBurstRoad, APrintWaitingWhileItsMachinesAddressMovesAwayAndBackReachesItOnceAsTuned)
{
    ASSERT_BURST_ROAD_READY();
    ASSERT_TRUE(jobManager());
    using A = LpdMachine::Answer;
    LpdMachine home("127.0.149.1", {A::TakeSlowly, A::Take}), other("127.0.149.2", {A::Take}),
        away("127.0.149.3", {A::Take});
    if (!home.listening() || !other.listening() || !away.listening())
        GTEST_SKIP() << "cannot listen on 127.0.149.1 to .3 at the LPD port 515 (it takes the right to bind "
                        "privileged ports)";
    const int shop = shopLaserId();
    ASSERT_GT(shop, 0);
    DrawnJob job;
    int jobId = 0;
    ASSERT_NO_FATAL_FAILURE(
        RoadSteps::libraryJobOfTheDrawing(QStringLiteral("away-and-back.ps"), QStringLiteral("away and back"), job, &jobId));
    const int bench = directMachine(QStringLiteral("Homing bench"), QStringLiteral("127.0.149.1"));
    const int second = directMachine(QStringLiteral("Second bench"), QStringLiteral("127.0.149.2"));
    ASSERT_GT(bench, 0);
    ASSERT_GT(second, 0);
    ASSERT_NO_FATAL_FAILURE(bothProgramsReadTheMachinesAgain());
    ASSERT_TRUE(makeCurrentMachine(bench));
    const auto back = qScopeGuard([shop] { makeCurrentMachine(shop); });
    const int settingsId = sql(QStringLiteral("SELECT SettingsID FROM Jobs WHERE ID = %1").arg(jobId)).toInt();
    ASSERT_GT(settingsId, 0);
    // The library jobs of the drawing's name (other tests' among them).
    const auto libraryJobs = [&job, jobId] {
        return sql(QStringLiteral("SELECT group_concat(ID, ' ') FROM (SELECT ID FROM Jobs WHERE Name = '%1' AND "
                                  "DeleteAfterPrint = 0 AND ID <> %2 ORDER BY ID)")
                       .arg(job.stored.name)
                       .arg(jobId));
    };
    const QString libraryJobsBefore = libraryJobs();

    // Power and speed set by clicks on the engrave process's sliders, saved.
    JobManagerOperator op;
    op.d.closeAll();
    double power = -1, speed = -1;
    {
        OpenedEditor editor;
        ASSERT_TRUE(RoadSteps::openTheEditor(op, jobId, editor));
        ASSERT_TRUE(RoadSteps::showEditTab(op, editor, 1));
        const double was = storedEngravePower(settingsId);
        power = RoadSteps::setProcessValueByClick(op, editor, 0, QStringLiteral("Power"), QStringLiteral("rasterPower"),
                                                  was > 0 && was < 50 ? 0.8 : 0.3);
        speed = RoadSteps::setProcessValueByClick(op, editor, 0, QStringLiteral("Speed"), QStringLiteral("rasterSpeed"), 0.65);
        ASSERT_GT(power, 0);
        ASSERT_GT(speed, 0);
        ASSERT_NE(power, was);
        op.shot(QStringLiteral("away-and-back-tuned"));
        ASSERT_TRUE(RoadSteps::saveAndClose(op));
    }
    ASSERT_EVENTUALLY(storedEngravePower(settingsId) == power, 10000)
        << "the power is not stored: " << storedEngravePower(settingsId);
    const QString stored =
        sql(QStringLiteral("SELECT ProcessSettings FROM Settings WHERE ID = %1").arg(settingsId));
    EXPECT_TRUE(stored.contains(QStringLiteral("rasterSpeed=\"%1\"").arg(speed))) << stored.toStdString();

    // The print asked behind a large file the machine takes slowly.
    const int logged = RoadShared::dashboardOutput().size();
    QByteArray large;
    ASSERT_NO_FATAL_FAILURE(sendALargeFileAhead(home, QStringLiteral("away-and-back-ahead.prn"), &large));
    ListManager *lists = ListManager::inst();
    lists->populateJobFolderList(lists->jobFolderModel(), 0, true);
    QmlJobModel *list = lists->jobsModel();
    QQuickItem *quickPrint = nullptr;
    ASSERT_TRUE(RoadSteps::listQuickPrintFor(op, list, jobId, &quickPrint));
    op.d.click(RoadShared::standingStill(quickPrint));
    ASSERT_EVENTUALLY(RoadShared::dashboardOutput().mid(logged).count("Adding job to queue") >= 1, 30000)
        << RoadShared::dashboardOutput().mid(logged).right(3000).toStdString();

    // Away and back while it waits.
    ASSERT_NO_FATAL_FAILURE(typeAddressInTheMachineTab(op, QStringLiteral("Homing bench"), bench,
                                                       QStringLiteral("127.0.149.3"),
                                                       QStringLiteral("away-and-back-away")));
    ASSERT_NO_FATAL_FAILURE(typeAddressInTheMachineTab(op, QStringLiteral("Homing bench"), bench,
                                                       QStringLiteral("127.0.149.1"),
                                                       QStringLiteral("away-and-back-back")));
    const bool backInTime = home.taken().empty();

    const std::vector<QByteArray> files = takenSince(home, 0, 2);
    QTest::qWait(3000); // a print arriving late or twice would come now
    const QByteArray log = RoadShared::dashboardOutput().mid(logged);
    keepLog(QStringLiteral("away-and-back-dashboard.log"), log);
    ASSERT_TRUE(backInTime) << "the large print file was taken before the address came back";
    EXPECT_EQ(away.connections(), 0) << "the address the machine had for a while was printed to";
    EXPECT_EQ(other.connections(), 0) << "the other machine was printed to";
    ASSERT_EQ(files.size(), 2u) << log.right(4000).toStdString();
    EXPECT_EQ(files.front(), large);
    const QByteArray &file = files.back();
    {
        SCOPED_TRACE("the job's print");
        expectTheDrawing(file, job);
    }
    EXPECT_EQ(engravePowers(file), std::vector<double>{power});
    const QList<double> speeds = RoadSteps::valuesIn(file, QStringLiteral("\\x1b&z([0-9.]+)S"));
    EXPECT_TRUE(speeds.contains(speed)) << speeds.size() << " speeds, the first " << (speeds.isEmpty() ? -1 : speeds.front());
    EXPECT_EQ(home.connections(), 2);
    EXPECT_EQ(libraryJobs().toStdString(), libraryJobsBefore.toStdString()) << "the save or the print stored the job anew";
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM Jobs WHERE ID = %1 AND DeleteAfterPrint = 0").arg(jobId)),
              QLatin1String("1"));
    // What the job holds now (its settings row, or the one a print record
    // left it) engraves with what was saved.
    EXPECT_EQ(storedEngravePower(sql(QStringLiteral("SELECT SettingsID FROM Jobs WHERE ID = %1").arg(jobId)).toInt()), power);
    EXPECT_FALSE(log.contains("Error message recieved")) << log.right(4000).toStdString();
}

// The dashboard killed while prints wait in its print queue for a machine
// that takes the connection and answers nothing, and started again: nothing
// of those prints is sent later or counted as sent (their jobs, to be
// removed once printed, are all kept), and the dashboard comes up with an
// empty print queue. The last step of the road: the job manager of this
// process has lost its link.
TEST(PrintBurstRoad, PrintsQueuedWhenTheDashboardIsKilledAreNotCountedAsSent)
{
    ASSERT_BURST_ROAD_READY();
    ASSERT_TRUE(jobManager());
    LpdMachine machine("127.0.0.88", {LpdMachine::Answer::Hold});
    if (!machine.listening())
        GTEST_SKIP() << "cannot listen on 127.0.0.88 at the LPD port 515 (it takes the right to bind privileged ports)";
    const int library = sql(QStringLiteral("SELECT ID FROM Jobs WHERE Name = 'Square and frame' AND DeleteAfterPrint = 0 "
                                           "ORDER BY ID LIMIT 1"))
                            .toInt();
    ASSERT_GT(library, 0);
    const int silent = directMachine(QStringLiteral("Silent laser"), QStringLiteral("127.0.0.88"));
    ASSERT_GT(silent, 0);
    int logged = RoadShared::dashboardOutput().size();
    jobManager()->updateDashboardMachines();
    ASSERT_EVENTUALLY(RoadShared::dashboardOutput().size() > logged, 20000);
    QTest::qWait(2000);
    std::vector<int> jobIds;
    for (int i = 1; i <= 4; ++i) {
        jobIds.push_back(copyOfLibraryJob(library, QStringLiteral("Queued %1").arg(i)));
        ASSERT_GT(jobIds.back(), library);
    }
    logged = RoadShared::dashboardOutput().size();
    for (const int id : jobIds)
        jobManager()->printJobToDashboard(id, silent, QTransform());
    // The first print waits for the machine's answer, the others behind it.
    ASSERT_EVENTUALLY(machine.connections() >= 1, 60000) << RoadShared::dashboardOutput().mid(logged).right(3000).toStdString();
    ASSERT_EVENTUALLY(RoadShared::dashboardOutput().mid(logged).count("Adding job to queue") >= 4, 30000);

    ChildProcess &dashboard = RoadShared::dashboard();
    dashboard.kill();
    ASSERT_TRUE(dashboard.waitForFinished(20000));
    (void)RoadShared::dashboardOutput();
    const int connectionsAtKill = machine.connections();
    const int restarted = RoadShared::dashboardOutput().size();
    QString why;
    ASSERT_TRUE(RoadShared::startTheDashboardAgain(&why)) << why.toStdString();
    // Nothing of the killed run's queue is sent by the new one.
    QTest::qWait(8000);
    const QByteArray log = RoadShared::dashboardOutput().mid(restarted);
    keepLog(QStringLiteral("restarted-dashboard.log"), log);
    EXPECT_EQ(machine.connections(), connectionsAtKill) << "the restarted dashboard sent a print of the killed one's";
    EXPECT_TRUE(machine.taken().empty());
    EXPECT_FALSE(log.contains("Print job")) << log.right(3000).toStdString();
    for (size_t i = 0; i < jobIds.size(); ++i)
        EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM Jobs WHERE ID = %1").arg(jobIds[i])), QStringLiteral("1"))
            << "Queued " << i + 1 << " was removed as if printed";
}
