// A stored job from the job database printed end to end: parsed, generated on
// the job queue thread and sent over raw TCP to a listener of the test.
#include "dashboard/print-generation/datatransmitter.h"
#include "dashboard/print-generation/jobqueue.h"
#include "dashboard/print-generation/pendingjob.h"
#include "dashboard/print-generation/printingmanager.h"

#include "common/database/database_table.h"
#include "common/database/dbmain.h"
#include "common/database/jobtable.h"
#include "common/database/machinetable.h"
#include "common/database/settingstable.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/printing/printinghelper.h"
#include "common/qmlmodels/qmlmodel.h"
#include "common/qmlmodels/qmlstructure.h"
#include "common/svg/svgdoc.h"
#include "common/svg/svgparserthread.h"
#include "common/utilities/common/file_utils.h"

#include "tests/road/printfiledecoder.h"
#include "tests/support/eventually.h"
#include "tests/support/fulldisk.h"
#include "tests/support/liveqobjects.h"
#include "tests/support/listedmachine.h"
#include "tests/support/logcapture.h"
#include "tests/support/loopbacklistener.h"
#include "tests/support/rawlistener.h"
#include "tests/support/shopmachine.h"
#include "tests/support/tablerows.h"
#include "tests/support/transmittertiming.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr Machine::MachineType kRawMachine = Machine::SORVEK_VANTA_32;
int kMachineId = -1; // the test machine's row id, set on first use

// One 2 x 1 inch page with a rectangle that the one vector process cuts.
const QByteArray kJobSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"192\" height=\"96\" viewBox=\"0 0 192 96\">"
    "<pageSet><page x=\"0\" y=\"0\">"
    "<rect id=\"r1\" x=\"40\" y=\"10\" width=\"48\" height=\"24\" fill=\"none\" stroke=\"#000000\" "
    "stroke-width=\"1\"/>"
    "</page></pageSet></svg>";
const QString kProcesses = QStringLiteral(
    "<list><process processName=\"V\" processType=\"2\" passes=\"1\" vectorSpeed=\"50\">"
    "<objects><processPage><object id=\"r1\"/></processPage></objects></process></list>");

struct StoredJob
{
    int jobId = -1;
    int settingsId = -1;
    int historyId = -1;
    int jobDataId = -1;
};

StoredJob storeJob(const QString &name, bool deleteAfterPrint, const QByteArray &svg = kJobSvg)
{
    StoredJob job;
    job.jobDataId = addRow(QStringLiteral("JobData"), {{QStringLiteral("JobData"), svg},
                                                      {QStringLiteral("OriginalJobData"), QByteArray("")}});
    job.settingsId = addRow(QStringLiteral("Settings"), {{QStringLiteral("Name"), QString("")},
                                                        {QStringLiteral("ProcessSettings"), kProcesses},
                                                        {QStringLiteral("GlobalSettings"), QString("")}});
    job.historyId = addRow(QStringLiteral("Settings"), {{QStringLiteral("Name"), QString("older")},
                                                       {QStringLiteral("ProcessSettings"), kProcesses}});
    job.jobId = addRow(
        QStringLiteral("Jobs"),
        {{QStringLiteral("Name"), name},
         {QStringLiteral("SettingsID"), job.settingsId},
         {QStringLiteral("JobDataID"), job.jobDataId},
         {QStringLiteral("SettingsHistory"),
          Table::stringPairListToXmlString({{QStringLiteral("1"), QString::number(job.historyId)}})},
         {QStringLiteral("MachineTypeAtLastSave"), int(kRawMachine)},
         {QStringLiteral("TableSizeAtLastSave"), Machines::getTableSizeStringForDatabase(QSizeF(32, 20))},
         {QStringLiteral("Version"), QStringLiteral("3.0.0.0")},
         {QStringLiteral("DeleteAfterPrint"), deleteAfterPrint ? 1 : 0}});
    return job;
}

class PrintJobTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(DataTransmitter::usesLpd(kRawMachine));
        if (!Machines::inst().machineFromId(kMachineId))
            kMachineId = addListedMachine({QStringLiteral("Bench laser"), kRawMachine});
        ASSERT_TRUE(Machines::inst().machineFromId(kMachineId));
    }
    void TearDown() override { DataTransmitter::setDefaultTiming(DataTransmitter::Timing()); }

    static void sendTo(quint16 port)
    {
        sendPrintsToPort(port);
    }
};

std::shared_ptr<SvgDoc> parse(const QByteArray &svg)
{
    auto doc = std::make_shared<SvgDoc>();
    auto *parser = new SvgParserThread(doc, svg, QTransform());
    QSignalSpy finished(parser, &SvgParserThread::parsingFinished);
    parser->start();
    // The parser's thread can finish before the wait begins.
    EXPECT_TRUE(QTest::qWaitFor([&] { return finished.count() > 0; }, 10000));
    parser->wait();
    delete parser;
    return doc;
}

} // namespace

TEST_F(PrintJobTest, StoredJobsAreSentOneByOneAndDeletedOnlyAfterSending)
{
    RawListener listener;
    sendTo(listener.port);
    const StoredJob kept = storeJob(QStringLiteral("Kept"), false);
    const StoredJob once = storeJob(QStringLiteral("Once"), true);
    ASSERT_GT(kept.jobId, 0);
    ASSERT_GT(once.jobId, 0);

    PrintingManager manager;
    QSignalSpy errors(&manager, &PrintingManager::signal_error);
    manager.printJob(kept.jobId, kMachineId);
    manager.printJob(once.jobId, kMachineId, QTransform(), QStringLiteral("Jobs"));

    ASSERT_EVENTUALLY(listener.received().size() == 2u, 60000);
    for (const std::string &data : listener.received()) {
        // A print file: a PJL job per page.
        EXPECT_EQ(data.rfind("\x1b%-12345X", 0), 0u);
        EXPECT_GT(data.size(), 100u);
    }
    ASSERT_EVENTUALLY(!rowExists(QStringLiteral("Jobs"), once.jobId), 10000);
    EXPECT_FALSE(rowExists(QStringLiteral("JobData"), once.jobDataId));
    EXPECT_FALSE(rowExists(QStringLiteral("Settings"), once.settingsId));
    EXPECT_FALSE(rowExists(QStringLiteral("Settings"), once.historyId));
    EXPECT_TRUE(rowExists(QStringLiteral("Jobs"), kept.jobId));
    EXPECT_TRUE(rowExists(QStringLiteral("JobData"), kept.jobDataId));
    EXPECT_EQ(errors.count(), 0);
    // The last print's pages are on disk.
    EXPECT_TRUE(FileUtil::appDataDirectory(QString()).exists(QStringLiteral("out0.prn")));
    ASSERT_EVENTUALLY(manager.printQueueModelCount() == 0, 10000);
}

TEST_F(PrintJobTest, AJobWhoseSendingFailsIsKept)
{
    quint16 closedPort = 0;
    {
        RawListener gone;
        closedPort = gone.port;
    }
    sendTo(closedPort);
    const StoredJob job = storeJob(QStringLiteral("Unsent"), true);
    PrintingManager manager;
    QSignalSpy errors(&manager, &PrintingManager::signal_error);
    manager.printJob(job.jobId, kMachineId);
    ASSERT_EVENTUALLY(errors.count() > 0, 60000);
    ASSERT_EVENTUALLY(manager.printQueueModelCount() == 0, 10000);
    QCoreApplication::processEvents();
    EXPECT_TRUE(rowExists(QStringLiteral("Jobs"), job.jobId));
    EXPECT_TRUE(rowExists(QStringLiteral("JobData"), job.jobDataId));
    EXPECT_TRUE(rowExists(QStringLiteral("Settings"), job.settingsId));
}

namespace {

// A machine that takes the connection and then fails the print its way:
// closes at once, or reads the first bytes and closes with the rest unread.
class FailingListener
{
public:
    explicit FailingListener(std::size_t readBeforeClosing)
    {
        m_fd = listenOnLoopback(&port, 8);
        m_thread = std::thread([this, readBeforeClosing] {
            for (int c; (c = acceptConnection(m_fd)) >= 0;) {
                char buf[64];
                std::size_t got = 0;
                while (got < readBeforeClosing) {
                    const ssize_t r = ::read(c, buf, std::min(sizeof buf, readBeforeClosing - got));
                    if (r <= 0)
                        break;
                    got += std::size_t(r);
                }
                ::close(c);
                ++connections;
            }
        });
    }
    ~FailingListener()
    {
        ::shutdown(m_fd, SHUT_RDWR);
        ::close(m_fd);
        m_thread.join();
    }
    quint16 port = 0;
    std::atomic<int> connections{0};

private:
    int m_fd = -1;
    std::thread m_thread;
};

// What a print records of a job: its print date, settings history and
// settings row, and (withMachine) the machine's job history.
QString printRecord(int jobId, bool withMachine = true)
{
    const auto jobs = DBMain::inst().jobTable();
    const auto machines = DBMain::inst().machineTable();
    if (!jobs->selectFirst(QStringLiteral("ID"), jobId, WHERE_EQUAL)
        || !machines->selectFirst(QStringLiteral("ID"), kMachineId, WHERE_EQUAL))
        return QStringLiteral("(gone)");
    return QStringLiteral("%1 | %2 | %3 | %4")
        .arg(jobs->get(QStringLiteral("Printed")).toString(), jobs->get(QStringLiteral("SettingsHistory")).toString(),
             jobs->get(QStringLiteral("SettingsID")).toString(),
             withMachine ? machines->get(QStringLiteral("JobHistory")).toString() : QString());
}

// The test machine chosen as the current one, as the job manager's prints
// go to it; whether it is current.
bool testMachineMadeCurrent()
{
    Machines &list = Machines::inst();
    const auto all = list.allMachines();
    for (int i = 0; i < all.size(); ++i)
        if (all[i]->databaseId() == kMachineId && list.currentMachine() != all[i])
            list.setCurrentIndex(i, true, false);
    return list.currentMachine() && list.currentMachine()->databaseId() == kMachineId;
}

} // namespace

// A print asked for the way the job manager asks (the printing helper's
// request, with the printing machine current) is recorded as printed (print
// date, settings history, the machine's job history) only once the machine
// has received it whole: one refused, cut short at once or half way is told
// to the operator and leaves the job as it was; the next one that arrives is
// recorded once.
TEST_F(PrintJobTest, APrintIsRecordedOnlyOnceTheMachineHasItWhole)
{
    ASSERT_TRUE(testMachineMadeCurrent());
    const StoredJob job = storeJob(QStringLiteral("Recorded once"), false);
    PrintingManager manager;
    QObject::connect(PrintingHelper::inst(), &PrintingHelper::requestJobPrint, &manager,
                     [&](int jobId, int machineId, QTransform transform, QString) {
                         manager.printJob(jobId, machineId, transform);
                     });
    QSignalSpy errors(&manager, &PrintingManager::signal_error);
    const QString before = printRecord(job.jobId);

    struct Failure {
        const char *name;
        int readBeforeClosing; // -1: nobody listens
    };
    for (const Failure &f : {Failure{"refused", -1}, Failure{"closed at once", 0}, Failure{"closed half way", 16}}) {
        SCOPED_TRACE(f.name);
        std::unique_ptr<FailingListener> machine;
        if (f.readBeforeClosing >= 0) {
            machine = std::make_unique<FailingListener>(std::size_t(f.readBeforeClosing));
            sendTo(machine->port);
        } else {
            quint16 closedPort = 0;
            { RawListener gone; closedPort = gone.port; }
            sendTo(closedPort);
        }
        const int errorsBefore = errors.count();
        PrintingHelper::inst()->updateJobInfoForPrint(job.jobId, DBMain::inst().jobTable(), true);
        ASSERT_EVENTUALLY(errors.count() > errorsBefore, 60000);
        ASSERT_EVENTUALLY(manager.printQueueModelCount() == 0, 10000);
        QCoreApplication::processEvents();
        if (machine) {
            EXPECT_GE(machine->connections.load(), 1);
        }
        EXPECT_EQ(printRecord(job.jobId).toStdString(), before.toStdString()) << "recorded as printed";
    }

    RawListener machine;
    sendTo(machine.port);
    const int errorsBefore = errors.count();
    PrintingHelper::inst()->updateJobInfoForPrint(job.jobId, DBMain::inst().jobTable(), true);
    ASSERT_EVENTUALLY(machine.received().size() == 1u, 60000);
    ASSERT_EVENTUALLY(manager.printQueueModelCount() == 0, 10000);
    ASSERT_EVENTUALLY(printRecord(job.jobId) != before, 10000);
    const auto jobs = DBMain::inst().jobTable();
    ASSERT_TRUE(jobs->selectFirst(QStringLiteral("ID"), job.jobId, WHERE_EQUAL));
    EXPECT_GT(jobs->get(QStringLiteral("Printed")).toLongLong(), 0);
    const auto history = Table::xmlStringToStringPairList(jobs->get(QStringLiteral("SettingsHistory")).toString());
    ASSERT_EQ(history.size(), 2);
    EXPECT_EQ(history.at(1), qMakePair(QString::number(kMachineId), QString::number(job.settingsId)));
    EXPECT_NE(jobs->get(QStringLiteral("SettingsID")).toInt(), job.settingsId);
    const auto machines = DBMain::inst().machineTable();
    ASSERT_TRUE(machines->selectFirst(QStringLiteral("ID"), kMachineId, WHERE_EQUAL));
    const QString jobHistory = machines->get(QStringLiteral("JobHistory")).toString();
    EXPECT_EQ(jobHistory.count(QStringLiteral("Recorded once")), 1) << jobHistory.toStdString();
    EXPECT_EQ(errors.count(), errorsBefore);
}

// A print asked for while the dashboard's disk is full (no file can grow:
// the print files kept for troubleshooting, the job database) still reaches
// the machine whole; only its record is refused, whole, and logged. With
// room again, the next print of the job is recorded once.
TEST_F(PrintJobTest, APrintOnAFullDiskReachesTheMachineAndOnlyItsRecordIsRefused)
{
    ASSERT_TRUE(testMachineMadeCurrent());
    const StoredJob job = storeJob(QStringLiteral("Printed on a full disk"), false);
    PrintingManager manager;
    QSignalSpy errors(&manager, &PrintingManager::signal_error);
    QSignalSpy warnings(&manager, &PrintingManager::signal_warning);
    RawListener machine;
    sendTo(machine.port);
    const QString before = printRecord(job.jobId);
    {
        LogCapture log;
        FullDisk disk(0);
        manager.printJob(job.jobId, kMachineId, QTransform());
        ASSERT_EVENTUALLY(machine.received().size() == 1u, 60000);
        ASSERT_EVENTUALLY(manager.printQueueModelCount() == 0, 10000);
        ASSERT_EVENTUALLY(log.contains(QStringLiteral("was sent but could not be recorded")), 10000);
    }
    const PrintFileDecoder::Decoded full = PrintFileDecoder::decode(QByteArray::fromStdString(machine.received().front()));
    EXPECT_TRUE(full.problems.isEmpty()) << full.problems.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(full.strokes.size(), 1u);
    EXPECT_TRUE(full.pjl.contains(QStringLiteral("@PJL JOB NAME=Printed on a full disk"))) << full.pjl.join('\n').toStdString();
    EXPECT_EQ(printRecord(job.jobId), before) << "a refused record wrote part of itself";
    EXPECT_EQ(errors.count(), 0);
    // The operator is told that the print went unrecorded.
    ASSERT_EQ(warnings.count(), 1);
    EXPECT_TRUE(warnings.front().at(1).toString().contains(QStringLiteral("\"Printed on a full disk\"")))
        << warnings.front().at(1).toString().toStdString();

    manager.printJob(job.jobId, kMachineId, QTransform());
    ASSERT_EVENTUALLY(machine.received().size() == 2u, 60000);
    const PrintFileDecoder::Decoded roomy = PrintFileDecoder::decode(QByteArray::fromStdString(machine.received().back()));
    ASSERT_EQ(roomy.strokes.size(), 1u);
    EXPECT_EQ(roomy.strokes.front(), full.strokes.front());
    ASSERT_EVENTUALLY(printRecord(job.jobId) != before, 10000);
    const auto machines = DBMain::inst().machineTable();
    ASSERT_TRUE(machines->selectFirst(QStringLiteral("ID"), kMachineId, WHERE_EQUAL));
    EXPECT_EQ(machines->get(QStringLiteral("JobHistory")).toString().count(QStringLiteral("Printed on a full disk")), 1);
    EXPECT_EQ(warnings.count(), 1);
}

// A job renamed by the other program while its print waits (alone, or with
// its settings saved anew): the machine's job history names the print as it
// went to the machine, not as the job is called since.
TEST_F(PrintJobTest, APrintIsInTheHistoryUnderTheNameItWasPrintedWith)
{
    ASSERT_TRUE(testMachineMadeCurrent());
    RawListener machine;
    sendTo(machine.port);
    PrintingManager manager;
    QObject::connect(PrintingHelper::inst(), &PrintingHelper::requestJobPrint, &manager,
                     [&](int jobId, int machineId, QTransform transform, QString) {
                         manager.printJob(jobId, machineId, transform);
                     });
    const QString other = QStringLiteral("renaming program");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), other);
        db.setDatabaseName(DBMain::inst().database().databaseName());
        ASSERT_TRUE(db.open());
    }
    const auto closeOther = qScopeGuard([&] { QSqlDatabase::removeDatabase(other); });
    struct Case {
        QString name;
        bool settingsSavedToo;
    };
    for (const Case &c : {Case{QStringLiteral("Renamed while waiting"), false},
                          Case{QStringLiteral("Renamed and saved while waiting"), true}}) {
        SCOPED_TRACE(c.name.toStdString());
        const StoredJob job = storeJob(c.name, false);
        const std::size_t before = machine.received().size();
        // Asked for; the other program renames the job before the print has
        // even been made (the record is written on this thread, later).
        PrintingHelper::inst()->updateJobInfoForPrint(job.jobId, DBMain::inst().jobTable(), true);
        QSqlQuery rename(QSqlDatabase::database(other));
        ASSERT_TRUE(rename.exec(QStringLiteral("UPDATE Jobs SET Name = 'Later name' WHERE ID = %1").arg(job.jobId)))
            << rename.lastError().text().toStdString();
        if (c.settingsSavedToo) {
            ASSERT_TRUE(rename.exec(QStringLiteral("UPDATE Settings SET ProcessSettings = replace(ProcessSettings, "
                                                   "'vectorSpeed=\"50\"', 'vectorSpeed=\"20\"') WHERE ID = %1")
                                        .arg(job.settingsId)));
        }
        ASSERT_EVENTUALLY(machine.received().size() == before + 1, 60000);
        const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(QByteArray::fromStdString(machine.received().back()));
        EXPECT_TRUE(d.pjl.contains(QStringLiteral("@PJL JOB NAME=") + c.name)) << d.pjl.join('\n').toStdString();
        const auto printedOne = [&] {
            const auto machines = DBMain::inst().machineTable();
            if (!machines->selectFirst(QStringLiteral("ID"), kMachineId, WHERE_EQUAL))
                return QString();
            const auto history = MachineTable::jobHistory(machines->get(QStringLiteral("JobHistory")).toString());
            for (const auto &[jobId, settingsId, name] : history)
                if (jobId == QString::number(job.jobId))
                    return name;
            return QString();
        };
        ASSERT_EVENTUALLY(!printedOne().isEmpty(), 10000) << "the print was not recorded";
        EXPECT_EQ(printedOne().toStdString(), c.name.toStdString());
    }
}

namespace {

// Another program's write (sqlite3 with the statements given), its
// transaction held open for a few seconds (within the busy time-out) once
// it holds the database, then committed.
class WriteHeldAWhile
{
public:
    explicit WriteHeldAWhile(const QString &statements)
    {
        m_writer.start(QStringLiteral("sqlite3"), {DBMain::inst().path()});
        if (!m_writer.waitForStarted(10000))
            return;
        m_writer.write((QStringLiteral(".bail on\n.timeout 30000\nBEGIN IMMEDIATE;\n") + statements
                        + QStringLiteral("\nSELECT 'held';\n.shell sleep 4\nCOMMIT;\nSELECT 'committed';\n"))
                           .toUtf8());
        m_writer.closeWriteChannel();
        m_held = said("held");
    }
    ~WriteHeldAWhile() { m_writer.waitForFinished(30000); }
    bool held() const { return m_held; }
    bool committed() { return said("committed") && m_writer.waitForFinished(10000) && m_writer.exitCode() == 0; }

private:
    bool said(const char *word)
    {
        return QTest::qWaitFor([&] { m_said += m_writer.readAllStandardOutput(); return m_said.contains(word); },
                               30000);
    }
    QProcess m_writer;
    QByteArray m_said;
    bool m_held = false;
};

} // namespace

// The job manager saves new settings into the job while its print is on its
// way (sqlite3 as its stand-in, its transaction still open when the machine
// has the print and the print is recorded, and committed within the busy
// time-out). The print's record in the job's history holds the settings the
// machine got, and the job goes on with the ones saved.
TEST_F(PrintJobTest, APrintRecordedWhileTheJobIsSavedAnewKeepsWhatWasPrinted)
{
    ASSERT_TRUE(testMachineMadeCurrent());
    RawListener machine;
    sendTo(machine.port);
    PrintingManager manager;
    QObject::connect(PrintingHelper::inst(), &PrintingHelper::requestJobPrint, &manager,
                     [&](int jobId, int machineId, QTransform transform, QString) {
                         manager.printJob(jobId, machineId, transform);
                     });
    const StoredJob job = storeJob(QStringLiteral("Saved anew as it printed"), false);
    WriteHeldAWhile saver(QStringLiteral("UPDATE Settings SET ProcessSettings = replace(ProcessSettings, "
                                         "'vectorSpeed=\"50\"', 'vectorSpeed=\"20\"') WHERE ID = %1;")
                              .arg(job.settingsId));
    ASSERT_TRUE(saver.held());
    const std::size_t before = machine.received().size();
    PrintingHelper::inst()->updateJobInfoForPrint(job.jobId, DBMain::inst().jobTable(), true);
    ASSERT_EVENTUALLY(machine.received().size() == before + 1, 60000);
    // The machine cut with the speed stored when the print was read.
    const PrintFileDecoder::Decoded cut = PrintFileDecoder::decode(QByteArray::fromStdString(machine.received().back()));
    ASSERT_FALSE(cut.pens.empty()) << "nothing was cut";
    const double printedSpeed = cut.pens.front().speed;
    ASSERT_TRUE(saver.committed());
    const auto jobs = DBMain::inst().jobTable();
    const auto settings = DBMain::inst().settingsTable();
    const auto historyOf = [&] {
        return jobs->selectFirst(QStringLiteral("ID"), job.jobId, WHERE_EQUAL)
                   ? Table::xmlStringToStringPairList(jobs->get(QStringLiteral("SettingsHistory")).toString())
                   : QList<QPair<QString, QString>>();
    };
    ASSERT_EVENTUALLY(historyOf().size() == 2, 20000) << "the print was not recorded";
    const auto processesOf = [&](const QVariant &id) {
        return settings->selectFirst(QStringLiteral("ID"), id, WHERE_EQUAL)
                   ? settings->get(QStringLiteral("ProcessSettings")).toString()
                   : QString();
    };
    const QString record = processesOf(historyOf().at(1).second);
    EXPECT_TRUE(record.contains(QStringLiteral("vectorSpeed=\"50\""))) << "the print's record: " << record.toStdString();
    // The machine got the speed before the save: a print of the job as
    // saved cuts at another.
    PrintingHelper::inst()->updateJobInfoForPrint(job.jobId, DBMain::inst().jobTable(), true);
    ASSERT_EVENTUALLY(machine.received().size() == before + 2, 60000);
    const PrintFileDecoder::Decoded again = PrintFileDecoder::decode(QByteArray::fromStdString(machine.received().back()));
    ASSERT_FALSE(again.pens.empty()) << "nothing was cut";
    EXPECT_GT(printedSpeed, again.pens.front().speed) << "the first print was cut as saved anew";
    ASSERT_TRUE(jobs->selectFirst(QStringLiteral("ID"), job.jobId, WHERE_EQUAL));
    const QString current = processesOf(jobs->get(QStringLiteral("SettingsID")));
    EXPECT_TRUE(current.contains(QStringLiteral("vectorSpeed=\"20\""))) << "the job's settings: " << current.toStdString();
}

// The job manager deletes the job while its print is on its way (sqlite3 as
// its stand-in, the delete still uncommitted when the machine has the print
// and the print is recorded), the job as it was read for the print or saved
// anew since: the machine's history lists the print all the same, as it
// lists a print of a job removed before, with the process the machine got
// (the speed the print was read with, the power the job did not hold the
// machine's default).
TEST_F(PrintJobTest, APrintRecordedWhileTheJobIsDeletedIsInTheMachinesHistory)
{
    ASSERT_TRUE(testMachineMadeCurrent());
    PrintingManager manager;
    QObject::connect(PrintingHelper::inst(), &PrintingHelper::requestJobPrint, &manager,
                     [&](int jobId, int machineId, QTransform transform, QString) {
                         manager.printJob(jobId, machineId, transform);
                     });
    for (const bool savedAnew : {false, true}) {
        const QString name = savedAnew ? QStringLiteral("Saved anew, then deleted as it printed")
                                       : QStringLiteral("Deleted as it printed");
        SCOPED_TRACE(name.toStdString());
        // The machine takes the print only once the delete holds the
        // database.
        ShopMachine machine("127.0.0.1", 0, false, true);
        ASSERT_NE(machine.port(), 0);
        sendTo(machine.port());
        const StoredJob job = storeJob(name, false);
        PrintingHelper::inst()->updateJobInfoForPrint(job.jobId, DBMain::inst().jobTable(), true);
        ASSERT_EVENTUALLY(machine.connections() >= 1, 60000);
        if (savedAnew) {
            QSqlQuery save(DBMain::inst().database());
            ASSERT_TRUE(save.exec(QStringLiteral("UPDATE Settings SET ProcessSettings = replace(ProcessSettings, "
                                                 "'vectorSpeed=\"50\"', 'vectorSpeed=\"20\"') WHERE ID = %1")
                                      .arg(job.settingsId)))
                << save.lastError().text().toStdString();
        }
        WriteHeldAWhile remover(QStringLiteral("DELETE FROM Jobs WHERE ID = %1; DELETE FROM Settings WHERE ID = %2;")
                                    .arg(job.jobId)
                                    .arg(job.settingsId));
        ASSERT_TRUE(remover.held());
        machine.letGo();
        ASSERT_TRUE(machine.waitForJobs(1, std::chrono::seconds(60)));
        ASSERT_TRUE(remover.committed());
        const auto listed = [&] {
            const auto machines = DBMain::inst().machineTable();
            if (!machines->selectFirst(QStringLiteral("ID"), kMachineId, WHERE_EQUAL))
                return QString();
            for (const auto &[jobId, settingsId, listedName] :
                 MachineTable::jobHistory(machines->get(QStringLiteral("JobHistory")).toString()))
                if (jobId == QString::number(job.jobId) && listedName == name)
                    return settingsId;
            return QString();
        };
        EXPECT_TRUE(QTest::qWaitFor([&] { return !listed().isEmpty(); }, 20000))
            << "the print is not in the machine's history";
        ASSERT_EVENTUALLY(manager.printQueueModelCount() == 0, 20000);
        const auto settings = DBMain::inst().settingsTable();
        ASSERT_TRUE(settings->selectFirst(QStringLiteral("ID"), listed(), WHERE_EQUAL))
            << "the history names settings that are not stored";
        const QString recorded = settings->get(QStringLiteral("ProcessSettings")).toString();
        const PrintFileDecoder::Decoded cut = PrintFileDecoder::decode(QByteArray::fromStdString(machine.jobs().front().data));
        ASSERT_FALSE(cut.pens.empty()) << "nothing was cut";
        const QRegularExpression value(QStringLiteral("\\b(vectorSpeed|vectorPower)=\"([^\"]*)\""));
        std::map<QString, double> values;
        for (auto m = value.globalMatch(recorded); m.hasNext();) {
            const QRegularExpressionMatch found = m.next();
            values[found.captured(1)] = found.captured(2).toDouble();
        }
        EXPECT_EQ(values[QStringLiteral("vectorSpeed")], cut.pens.front().speed) << recorded.toStdString();
        EXPECT_EQ(values[QStringLiteral("vectorPower")], cut.pens.front().power) << recorded.toStdString();
    }
}

// A drawing placed wholly off its page (which clips it, as every page of a
// job printed into the suite does) leaves nothing to engrave or cut:
// the operator is told, nothing goes to the machine, and the job (to be
// removed once printed) stays unrecorded in the library. One that only
// reaches over the edge prints its part on the page.
TEST_F(PrintJobTest, ADrawingWhollyOffThePageIsToldAndNotSent)
{
    RawListener listener;
    sendTo(listener.port);
    auto drawing = [](int x) {
        return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"192\" height=\"96\" viewBox=\"0 0 192 96\">"
               "<defs><clipPath id=\"page-clip\"><rect x=\"0\" y=\"0\" width=\"192\" height=\"96\"/></clipPath>"
               "</defs><pageSet><page x=\"0\" y=\"0\" clip-path=\"url(#page-clip)\"><rect id=\"r1\" x=\""
               + QByteArray::number(x)
               + "\" y=\"10\" width=\"48\" height=\"24\" fill=\"none\" stroke=\"#000000\" stroke-width=\"1\"/>"
                 "</page></pageSet></svg>";
    };
    const StoredJob off = storeJob(QStringLiteral("Off the page"), true, drawing(400));
    const StoredJob over = storeJob(QStringLiteral("Over the edge"), false, drawing(170));
    PrintingManager manager;
    QSignalSpy errors(&manager, &PrintingManager::signal_error);
    const QString before = printRecord(off.jobId, false);
    manager.printJob(off.jobId, kMachineId);
    manager.printJob(over.jobId, kMachineId);

    ASSERT_EVENTUALLY(listener.received().size() >= 1u && manager.printQueueModelCount() == 0, 60000);
    QCoreApplication::processEvents();
    ASSERT_EQ(listener.received().size(), 1u) << "the empty job was sent";
    const PrintFileDecoder::Decoded got = PrintFileDecoder::decode(QByteArray::fromStdString(listener.received()[0]));
    EXPECT_TRUE(got.pjl.contains(QStringLiteral("@PJL JOB NAME=Over the edge"))) << got.pjl.join('\n').toStdString();
    // The part on the page is cut (its pieces in the order the machine's
    // default sorting gives them), nothing beyond the page's edge at 2 inches.
    ASSERT_FALSE(got.strokes.empty());
    QRectF cut;
    for (const QPolygonF &stroke : got.strokes)
        cut = cut.united(stroke.boundingRect());
    EXPECT_NEAR(cut.left(), 170.0 / 96, 0.02);
    EXPECT_NEAR(cut.right(), 2.0, 0.02);
    ASSERT_EQ(errors.count(), 1);
    const QString told = errors.at(0).at(1).toString();
    EXPECT_TRUE(told.contains(QStringLiteral("Off the page")) && told.contains(QStringLiteral("nothing")))
        << told.toStdString();
    EXPECT_TRUE(rowExists(QStringLiteral("Jobs"), off.jobId)) << "removed as if printed";
    EXPECT_EQ(printRecord(off.jobId, false).toStdString(), before.toStdString()) << "recorded as printed";
    EXPECT_FALSE(printRecord(off.jobId).contains(QStringLiteral("Off the page"))) << "in the machine's history";
}

// A print asked for a machine that is no longer set up (removed in the
// meantime, or none chosen) is told to the operator; nothing is recorded.
TEST_F(PrintJobTest, APrintToAMachineThatIsGoneIsTold)
{
    const StoredJob job = storeJob(QStringLiteral("No machine"), true);
    const QString before = printRecord(job.jobId);
    PrintingManager manager;
    QSignalSpy errors(&manager, &PrintingManager::signal_error);
    for (const int gone : {-1, kMachineId + 1000}) {
        manager.printJob(job.jobId, gone);
        ASSERT_EQ(errors.count(), gone == -1 ? 1 : 2);
        EXPECT_TRUE(errors.last().at(1).toString().contains(QStringLiteral("\"No machine\"")))
            << errors.last().at(1).toString().toStdString();
    }
    EXPECT_EQ(manager.printQueueModelCount(), 0);
    EXPECT_TRUE(rowExists(QStringLiteral("Jobs"), job.jobId));
    EXPECT_EQ(printRecord(job.jobId).toStdString(), before.toStdString());
}

// A job whose settings row is gone (removed by the other program between
// the job manager's request and the print) is not printed with the print
// writer's defaults: the operator is told, nothing is queued or sent, and
// the job stays.
TEST_F(PrintJobTest, AJobWhoseSettingsAreGoneIsToldAndNotPrinted)
{
    const StoredJob job = storeJob(QStringLiteral("No settings"), true);
    ASSERT_TRUE(DBMain::inst().table(QStringLiteral("Settings"))->removeEntry(job.settingsId));
    const QString before = printRecord(job.jobId);
    PrintingManager manager;
    QSignalSpy errors(&manager, &PrintingManager::signal_error);
    manager.printJob(job.jobId, kMachineId);
    ASSERT_EQ(errors.count(), 1);
    EXPECT_TRUE(errors.last().at(1).toString().contains(QStringLiteral("\"No settings\"")))
        << errors.last().at(1).toString().toStdString();
    QTest::qWait(200);
    EXPECT_EQ(manager.printQueueModelCount(), 0);
    EXPECT_TRUE(rowExists(QStringLiteral("Jobs"), job.jobId));
    EXPECT_EQ(printRecord(job.jobId).toStdString(), before.toStdString());
    // The read of the job has ended: another connection can write at once.
    EXPECT_FALSE(DBMain::inst().database().isOpen() && QSqlQuery(DBMain::inst().database()).exec("COMMIT"))
        << "a transaction of the print was still open";
}

TEST_F(PrintJobTest, ACancelledJobIsNeverGenerated)
{
    JobQueue queue;
    std::mutex finishedLock; // filled on the queue thread
    std::vector<QString> finished;
    auto finishedIds = [&] {
        std::lock_guard<std::mutex> lock(finishedLock);
        return finished;
    };
    QObject::connect(&queue, &JobQueue::signal_jobFinished, &queue,
                     [&](QString id, Machine::MachineType, bool, QString, std::vector<QByteArray>, QString) {
                         std::lock_guard<std::mutex> lock(finishedLock);
                         finished.push_back(id);
                     },
                     Qt::DirectConnection);
    QSignalSpy removed(&queue, &JobQueue::signal_removeFromUI);
    QSignalSpy messages(&queue, &JobQueue::signal_updateMessage);
    queue.start();

    auto makeJob = [](const QString &id) {
        return std::make_unique<PendingJob>(id, QStringLiteral("J"), parse(kJobSvg), QMap<QString, QString>(),
                                            QString(), kProcesses, kMachineId, kRawMachine, QSizeF(32, 20),
                                            MachineRpcCapabilities(), QList<QPair<QString, QString>>(), QString(),
                                            QTransform(), true, true, QStringLiteral("127.0.0.1"),
                                            QStringLiteral("3.0.0.0"), nullptr);
    };
    std::unique_ptr<PendingJob> cancelled = makeJob(QStringLiteral("cancelled"));
    std::unique_ptr<PendingJob> printed = makeJob(QStringLiteral("printed"));
    queue.cancelPrintJob(QStringLiteral("cancelled"));
    queue.queueNewJob(cancelled);
    queue.queueNewJob(printed);

    // The queue's thread reports the removal as it happens, maybe before
    // the test gets here.
    ASSERT_EVENTUALLY(removed.count() > 0, 30000);
    EXPECT_EQ(removed.at(0).at(0).toString(), QStringLiteral("cancelled"));
    ASSERT_EVENTUALLY(finishedIds().size() == 1u, 60000);
    EXPECT_EQ(finishedIds()[0], QStringLiteral("printed"));
    // The cancelled job never reported a step of its own.
    for (const auto &message : messages) {
        if (message.at(0).toString() == QLatin1String("cancelled")) {
            EXPECT_EQ(message.at(1).toString(), QStringLiteral("Job was aborted."));
        }
    }
    queue.prepareToQuit();
    ASSERT_TRUE(queue.wait(30000));
}

namespace {

// A 2 x 1 inch page whose one cut rectangle is `width` px wide (96 to the
// inch) and, with `padding`, that many more shapes that no process takes:
// a drawing that is slower to read and prints the same. With `emptyGroups`
// above the reader's element limit the drawing cannot be read at all.
QByteArray cutOfWidth(int width, int padding = 0, int emptyGroups = 0)
{
    QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"192\" height=\"96\" viewBox=\"0 0 192 96\">"
                     "<pageSet><page x=\"0\" y=\"0\"><rect id=\"r1\" x=\"10\" y=\"10\" width=\""
                     + QByteArray::number(width) + "\" height=\"24\" fill=\"none\" stroke=\"#000000\" "
                     "stroke-width=\"1\"/>";
    for (int i = 0; i < padding; ++i)
        svg += "<rect id=\"pad" + QByteArray::number(i) + "\" x=\"" + QByteArray::number(i % 180)
               + "\" y=\"60\" width=\"1\" height=\"1\" fill=\"none\" stroke=\"#000000\" stroke-width=\"1\"/>";
    svg += QByteArray("<g/>").repeated(emptyGroups);
    return svg + "</page></pageSet></svg>";
}

} // namespace

// Stored jobs printed one right after the other, as the job manager asks for
// them without waiting (the first one's drawing the slowest to read): every
// print reaches the machine once, whole, in the order asked for, and each is
// its own job: its name and its own cut, decoded from what the machine got.
// One whose drawing cannot be read is told to the operator, and the prints
// after it go on.
TEST_F(PrintJobTest, BackToBackPrintsArriveOnceInOrderEachWithItsOwnDrawing)
{
    RawListener listener;
    sendTo(listener.port);
    struct Case {
        QString name;
        int width; // px of the cut rectangle
        int padding;
        bool readable = true;
    };
    const std::vector<Case> all{{QStringLiteral("Seq first"), 20, 40000},
                                {QStringLiteral("Seq second"), 40, 0},
                                {QStringLiteral("Seq unreadable"), 50, 0, false},
                                {QStringLiteral("Seq third"), 60, 2000},
                                {QStringLiteral("Seq fourth"), 80, 0},
                                {QStringLiteral("Seq fifth"), 100, 0}};
    std::vector<StoredJob> jobs; // the ones that print
    std::vector<Case> cases;
    std::vector<int> asked;
    for (const Case &c : all) {
        const StoredJob job = storeJob(c.name, false, cutOfWidth(c.width, c.padding, c.readable ? 0 : 500001));
        ASSERT_GT(job.jobId, 0);
        asked.push_back(job.jobId);
        if (c.readable) {
            jobs.push_back(job);
            cases.push_back(c);
        }
    }
    PrintingManager manager;
    QSignalSpy errors(&manager, &PrintingManager::signal_error);
    QSignalSpy created(&manager, &PrintingManager::printJobCreated);
    for (const int jobId : asked)
        manager.printJob(jobId, kMachineId);

    ASSERT_EVENTUALLY(listener.received().size() >= cases.size() && manager.printQueueModelCount() == 0, 120000)
        << listener.received().size() << " of " << cases.size() << " prints arrived";
    QCoreApplication::processEvents();
    const std::vector<std::string> received = listener.received();
    ASSERT_EQ(received.size(), cases.size()) << "a print arrived twice or an unreadable one was sent";
    // The one that cannot be read is told, once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return errors.count() > 0; }, 10000)) << "the unreadable job was not told";
    EXPECT_EQ(errors.count(), 1);
    if (!errors.isEmpty()) {
        EXPECT_EQ(errors[0][1].toString().toStdString(),
                  "The drawing of the job \"Seq unreadable\" could not be read. The job was not printed.");
    }
    // The print-queue rows were listed in the order asked for, the one that
    // cannot be read among them until its turn came.
    ASSERT_EQ(created.size(), int(asked.size()));
    QStringList rowOrder, arrivalOrder, printed;
    for (std::size_t i = 0; i < asked.size(); ++i) {
        rowOrder << QString::number(created[int(i)][0].toInt());
        printed << QString::number(asked[i]);
    }
    EXPECT_EQ(rowOrder.join(' ').toStdString(), printed.join(' ').toStdString()) << "the rows' job ids";

    for (std::size_t i = 0; i < received.size(); ++i) {
        const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(QByteArray::fromStdString(received[i]));
        EXPECT_TRUE(d.problems.isEmpty()) << i << ": " << d.problems.join('\n').toStdString();
        const QStringList names = d.pjl.filter(QRegularExpression(QStringLiteral("^@PJL JOB NAME=")));
        const QString name = names.isEmpty() ? QString() : names.first().mid(int(qstrlen("@PJL JOB NAME=")));
        arrivalOrder << name;
        // Whole: the job's end, and its one cut.
        EXPECT_EQ(d.pjl.filter(QRegularExpression(QStringLiteral("^@PJL EOJ"))).size(), 1)
            << name.toStdString() << " arrived cut short";
        ASSERT_EQ(d.strokes.size(), 1u) << name.toStdString();
        // Each its own drawing: the cut is as wide as the job's rectangle.
        const auto it = std::find_if(cases.begin(), cases.end(), [&](const Case &c) { return c.name == name; });
        ASSERT_NE(it, cases.end()) << "no job of that name: " << name.toStdString();
        EXPECT_NEAR(d.strokes.front().boundingRect().width(), it->width / 96.0, 0.01)
            << name.toStdString() << " does not carry its own cut";
    }
    QStringList expected;
    for (const Case &c : cases)
        expected << c.name;
    EXPECT_EQ(arrivalOrder.join(", ").toStdString(), expected.join(", ").toStdString()) << "the order of arrival";
}

// A burst of prints of one stored job, asked for one right after the other
// (as a shop sends twelve copies of a large job): while each print is
// generated, the queue holds one reading of the drawing more than while a
// single print of it is generated (the next print's, read meanwhile); the
// prints waiting behind those hold none.
TEST_F(PrintJobTest, ABurstOfQueuedPrintsHoldsNoReadingOfTheWaitingPrintsDrawings)
{
    RawListener listener;
    sendTo(listener.port);
    const StoredJob job = storeJob(QStringLiteral("Burst"), false, cutOfWidth(30, 20000));
    ASSERT_GT(job.jobId, 0);
    // The most drawings alive at any step of the generation, and how many
    // prints were asked for at once.
    const auto mostReadingsWhilePrinting = [&](int prints) {
        LiveQObjects live;
        PrintingManager manager;
        const size_t before = listener.received().size();
        int most = 0;
        for (int i = 0; i < prints; ++i)
            manager.printJob(job.jobId, kMachineId);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                most = std::max(most, live.count<SvgDoc>());
                return listener.received().size() >= before + size_t(prints);
            },
            120000))
            << listener.received().size() - before << " of " << prints << " prints arrived";
        return most;
    };
    const int single = mostReadingsWhilePrinting(1);
    const int burst = mostReadingsWhilePrinting(12);
    EXPECT_GE(single, 1) << "no reading of the drawing was seen while it printed";
    EXPECT_LE(burst, single + 1) << "twelve queued prints held " << burst << " readings at once, one print "
                                 << single;
}

// The decoder the print tests read prints with: a job with a centering point
// carries its alignment ("&l#U", "&l#Z", "&l#W", "&l#V") before its cuts,
// and the "W" there is a value, not a data block that would swallow them.
TEST(PrintFileDecoderCheck, TheAlignmentBeforeTheCutsIsReadAsValues)
{
    const QByteArray file("\x1b&y1Z\x1b&l0U\x1b&l0Z\x1b&u600D\x1b&l3604U\x1b&l4804Z\x1b&l1196W\x1b&l1196V"
                          "\x1b%1BIN;PU600,600;PD1200,600,1200,1200;PU;\x1b%0B\x1b%1BPU\x1b" "E");
    const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(file);
    EXPECT_TRUE(d.problems.isEmpty()) << d.problems.join('\n').toStdString();
    ASSERT_EQ(d.strokes.size(), 1u);
    EXPECT_EQ(d.strokes.front().boundingRect(), QRectF(1, 1, 1, 1));
}

TEST(PendingJob, JobVersionsBefore2AreOld)
{
    EXPECT_TRUE(PendingJob::isOldJobVersion(QString()));
    EXPECT_TRUE(PendingJob::isOldJobVersion(QStringLiteral("1.9.9.9")));
    EXPECT_FALSE(PendingJob::isOldJobVersion(QStringLiteral("2.0.0.0")));
    EXPECT_FALSE(PendingJob::isOldJobVersion(QStringLiteral("2.0")));
}

// ---- the print-queue rows of real prints -----------------------------------

namespace {

// A job of the given number of 2 x 1 inch pages, each with the rectangle of
// the one vector process.
QByteArray pagesSvg(int pages)
{
    QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"192\" height=\"96\" viewBox=\"0 0 192 96\">"
                     "<pageSet>";
    for (int i = 0; i < pages; ++i)
        svg += "<page x=\"0\" y=\"0\"><rect id=\"r" + QByteArray::number(i + 1)
               + "\" x=\"40\" y=\"10\" width=\"48\" height=\"24\" fill=\"none\" stroke=\"#000000\" "
                 "stroke-width=\"1\"/></page>";
    return svg + "</pageSet></svg>";
}

// The cut of every page's rectangle of `pagesSvg`: each page burns (a page
// that burns nothing is not sent).
QString pagesProcesses(int pages)
{
    QString objects;
    for (int i = 0; i < pages; ++i)
        objects += QStringLiteral("<processPage page=\"%1\"><object id=\"r%2\"/></processPage>").arg(i).arg(i + 1);
    return QStringLiteral("<list><process processName=\"V\" processType=\"2\" passes=\"1\" vectorSpeed=\"50\">"
                          "<objects>%1</objects></process></list>")
        .arg(objects);
}

// What each row showed, change by change, by print id.
struct RowState
{
    QString message;
    double progress = 0.0;
    bool cancel = false;
    bool finished = false;
    bool operator==(const RowState &o) const
    {
        return message == o.message && progress == o.progress && cancel == o.cancel && finished == o.finished;
    }
};

class RowRecorder
{
public:
    explicit RowRecorder(PrintingManager &manager) : m_manager(manager)
    {
        QmlModel *model = manager.printQueueModel();
        QObject::connect(model, &QAbstractItemModel::rowsInserted, &m_context,
                         [this](const QModelIndex &, int first, int last) {
                             for (int row = first; row <= last; ++row)
                                 record(row);
                         });
        QObject::connect(model, &QAbstractItemModel::dataChanged, &m_context,
                         [this](const QModelIndex &from, const QModelIndex &) { record(from.row()); });
    }
    QStringList order;                       // ids in the order their rows appeared
    QMap<QString, QList<RowState>> history;  // by print id
    QList<QPair<QString, QString>> messages; // (id, message) across all rows, in order

    QStringList messagesOf(const QString &id) const
    {
        QStringList list;
        for (const RowState &state : history.value(id))
            list << state.message;
        list.removeDuplicates();
        return list;
    }

private:
    void record(int row)
    {
        QmlModel *model = m_manager.printQueueModel();
        const QString id = model->dataAtIndex(row, "ID").toString();
        const RowState state{model->dataAtIndex(row, "Message").toString(),
                             model->dataAtIndex(row, "Progress").toDouble(),
                             model->dataAtIndex(row, "ShowCancelButton").toBool(),
                             model->dataAtIndex(row, "Finished").toBool()};
        if (!order.contains(id))
            order << id;
        if (state.message.isEmpty())
            return; // inserted, its first message not set yet
        QList<RowState> &states = history[id];
        if (!states.isEmpty() && states.last() == state)
            return;
        if (states.isEmpty() || states.last().message != state.message)
            messages.append({id, state.message});
        states.append(state);
    }

    PrintingManager &m_manager;
    QObject m_context;
};

} // namespace

class PrintQueueRows : public PrintJobTest
{
protected:
    // Hands a parsed job to the manager as its print entry point does.
    void print(PrintingManager &manager, int jobId, const QString &name, const std::shared_ptr<SvgDoc> &doc,
               const QString &processes = kProcesses)
    {
        manager.printSvgFile(jobId, name, doc, QMap<QString, QString>(), QString(), processes,
                             QStringLiteral("Bench laser"), kMachineId, kRawMachine, QSizeF(32, 20),
                             MachineRpcCapabilities(), QList<QPair<QString, QString>>(), QString(), QTransform(),
                             true, true, QStringLiteral("127.0.0.1"), QStringLiteral("3.0.0.0"), false);
    }
    static bool sentJob(const std::vector<std::string> &received, const std::string &name)
    {
        for (const std::string &data : received)
            if (data.find("JOB NAME=" + name) != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(PrintQueueRows, RowsFollowTheirPrintsFromQueuedToGone)
{
    RawListener listener;
    sendTo(listener.port);
    // Two stored jobs printed as the job manager asks for them, one request
    // after the other.
    const StoredJob first = storeJob(QStringLiteral("Alpha"), false, pagesSvg(3));
    const StoredJob second = storeJob(QStringLiteral("Beta"), false);
    PrintingManager manager;
    RowRecorder rows(manager);
    QSignalSpy created(&manager, &PrintingManager::printJobCreated);
    QSignalSpy finished(&manager, &PrintingManager::printJobFinished);
    manager.printJob(first.jobId, kMachineId);
    ASSERT_EVENTUALLY(created.size() == 1, 10000);
    manager.printJob(second.jobId, kMachineId);

    ASSERT_EVENTUALLY(finished.size() == 2, 60000);
    ASSERT_EQ(rows.order.size(), 2);
    const QString alpha = rows.order[0], beta = rows.order[1];
    EXPECT_TRUE(alpha.startsWith("Alpha_")) << alpha.toStdString();
    EXPECT_TRUE(beta.startsWith("Beta_")) << beta.toStdString();
    ASSERT_EQ(created.size(), 2);
    EXPECT_EQ(created[0][0].toInt(), first.jobId);
    EXPECT_EQ(created[1][0].toInt(), second.jobId);
    EXPECT_EQ(finished[0][0].toInt(), first.jobId);

    for (const QString &id : {alpha, beta}) {
        const QList<RowState> &h = rows.history[id];
        ASSERT_GE(h.size(), 4) << id.toStdString();
        // Queued: waiting, no cancel button, no progress.
        EXPECT_EQ(h.first().message, "Waiting for other queued items.");
        EXPECT_FALSE(h.first().cancel);
        EXPECT_EQ(h.first().progress, 0.0);
        // Cancellable while queued and generated, not while sent.
        bool cancellable = false;
        for (const RowState &s : h) {
            cancellable = cancellable || s.cancel;
            if (s.message.startsWith("Printing page") || s.message.startsWith("Connecting to")) {
                EXPECT_FALSE(s.cancel) << s.message.toStdString();
                EXPECT_GE(s.progress, 0.0);
                EXPECT_LE(s.progress, 1.0);
            }
        }
        EXPECT_TRUE(cancellable) << id.toStdString();
        const QStringList texts = rows.messagesOf(id);
        const int generated = texts.indexOf("Finished generating print file.");
        const int connecting = texts.indexOf("Connecting to 127.0.0.1.");
        const int sent = texts.indexOf("Finished sending print file.");
        EXPECT_GT(generated, 0) << texts.join(" | ").toStdString();
        EXPECT_GT(connecting, generated) << texts.join(" | ").toStdString();
        EXPECT_GT(sent, connecting) << texts.join(" | ").toStdString();
        // Finished: dimmed, full progress, no cancel button.
        EXPECT_TRUE(h.last().finished);
        EXPECT_EQ(h.last().progress, 1.0);
        EXPECT_FALSE(h.last().cancel);
    }
    EXPECT_GE(rows.messagesOf(alpha).filter(QRegularExpression("^Printing page [123] of 3")).size(), 1);

    // One job at a time: the second is generated only after the first.
    int alphaGenerated = -1, betaFirstStep = -1;
    for (int i = 0; i < rows.messages.size(); ++i) {
        const auto &[id, text] = rows.messages[i];
        if (id == alpha && text == "Finished generating print file." && alphaGenerated < 0)
            alphaGenerated = i;
        if (id == beta && text != "Waiting for other queued items." && betaFirstStep < 0)
            betaFirstStep = i;
    }
    EXPECT_GE(alphaGenerated, 0);
    EXPECT_GT(betaFirstStep, alphaGenerated);

    // The finished rows leave.
    ASSERT_EVENTUALLY(manager.printQueueModelCount() == 0, 10000);
    EXPECT_TRUE(sentJob(listener.received(), "Alpha p1"));
    EXPECT_TRUE(sentJob(listener.received(), "Beta"));
}

TEST_F(PrintQueueRows, ACancelledQueuedJobIsNeverSent)
{
    RawListener listener;
    sendTo(listener.port);
    PrintingManager manager;
    RowRecorder rows(manager);
    QSignalSpy finished(&manager, &PrintingManager::printJobFinished);
    const std::shared_ptr<SvgDoc> longDoc = parse(pagesSvg(12)), droppedDoc = parse(kJobSvg),
                                  afterDoc = parse(kJobSvg);
    // The first job keeps the queue busy while the second waits; the
    // operator cancels the second from its row as soon as it is listed.
    // (Parsed jobs are handed over on the parser's thread.)
    std::unique_ptr<QThread> parserThread(QThread::create([&] {
        print(manager, 201, QStringLiteral("Long"), longDoc, pagesProcesses(12));
        print(manager, 202, QStringLiteral("Dropped"), droppedDoc);
        print(manager, 203, QStringLiteral("After"), afterDoc);
    }));
    parserThread->start();
    ASSERT_TRUE(parserThread->wait(30000));
    QCoreApplication::sendPostedEvents(&manager, QEvent::MetaCall);
    ASSERT_EQ(manager.printQueueModelCount(), 3);
    const auto [index, row] = manager.getQueueListItem(rows.order.value(1));
    ASSERT_EQ(index, 1);
    const QString dropped = row->get("ID").toString();
    EXPECT_TRUE(dropped.startsWith("Dropped_"));
    EXPECT_TRUE(row->get("ShowCancelButton").toBool()); // queued: it can be cancelled
    manager.cancelPrintJob(dropped);
    // The row says so at once.
    EXPECT_EQ(row->get("Message").toString(), "Job was aborted.");
    EXPECT_FALSE(row->get("ShowCancelButton").toBool());

    ASSERT_EVENTUALLY(finished.size() == 3, 90000);
    EXPECT_EQ(finished[0][0].toInt(), 202); // dropped as it came up, before the long job was sent
    ASSERT_EVENTUALLY(manager.printQueueModelCount() == 0, 10000);
    EXPECT_EQ(rows.messagesOf(dropped), (QStringList{"Waiting for other queued items.", "Job was aborted."}));
    EXPECT_TRUE(rows.history[dropped].last().finished);

    ASSERT_EVENTUALLY(sentJob(listener.received(), "After"), 10000);
    EXPECT_TRUE(sentJob(listener.received(), "Long p12"));
    EXPECT_FALSE(sentJob(listener.received(), "Dropped"));
}

// A long job cancelled from its row while its pages are generated: the row
// says "Job was aborted." from the cancel on (what the queue's thread had
// reported before the cancel does not bring its progress back), the job is
// dropped after the step that ran, nothing of it reaches the machine, and
// the job queued behind it is sent.
TEST_F(PrintQueueRows, AJobCancelledWhileItIsGeneratedSendsNothingAndTheNextArrives)
{
    RawListener listener;
    sendTo(listener.port);
    PrintingManager manager;
    RowRecorder rows(manager);
    QSignalSpy finished(&manager, &PrintingManager::printJobFinished);
    const std::shared_ptr<SvgDoc> longDoc = parse(pagesSvg(60)), afterDoc = parse(kJobSvg);
    std::unique_ptr<QThread> parserThread(QThread::create([&] {
        print(manager, 301, QStringLiteral("Cancelled"), longDoc);
        print(manager, 302, QStringLiteral("Next"), afterDoc);
    }));
    parserThread->start();
    ASSERT_TRUE(parserThread->wait(30000));
    QCoreApplication::sendPostedEvents(&manager, QEvent::MetaCall);
    ASSERT_EQ(manager.printQueueModelCount(), 2);
    const QString cancelled = rows.order.value(0);
    ASSERT_TRUE(cancelled.startsWith("Cancelled_")) << cancelled.toStdString();

    // The operator cancels it from its row while its pages are generated.
    auto generating = [&] {
        const QList<RowState> &h = rows.history[cancelled];
        return !h.isEmpty() && h.last().cancel && h.last().message != "Waiting for other queued items."
               && h.last().message != "Finished generating print file.";
    };
    ASSERT_EVENTUALLY(generating(), 30000) << rows.messagesOf(cancelled).join(" | ").toStdString();
    const auto [index, row] = manager.getQueueListItem(cancelled);
    ASSERT_EQ(index, 0);
    const int before = rows.history[cancelled].size();
    manager.cancelPrintJob(cancelled);
    EXPECT_EQ(row->get("Message").toString(), "Job was aborted.");
    EXPECT_FALSE(row->get("ShowCancelButton").toBool());

    ASSERT_EVENTUALLY(finished.size() == 2, 90000);
    ASSERT_EVENTUALLY(sentJob(listener.received(), "Next"), 30000);
    ASSERT_EVENTUALLY(manager.printQueueModelCount() == 0, 10000);
    EXPECT_FALSE(sentJob(listener.received(), "Cancelled")) << "the cancelled job was sent";
    EXPECT_EQ(listener.received().size(), 1u) << "connections to the machine";
    const QList<RowState> &h = rows.history[cancelled];
    ASSERT_GT(h.size(), before);
    // The cancel sets the message, then hides the button.
    for (int i = before; i < h.size(); ++i) {
        EXPECT_EQ(h[i].message.toStdString(), "Job was aborted.") << "change " << i - before << " after the cancel";
        EXPECT_TRUE(i == before || !h[i].cancel) << "change " << i - before << " after the cancel";
    }
    EXPECT_TRUE(h.last().finished);
    EXPECT_TRUE(rows.messagesOf(rows.order.value(1)).contains("Finished sending print file."));
}

// A click on a print's cancel button that the manager gets only once the
// print has gone on to its machine (the button hides a moment after the
// pages are generated, and the print to a quick machine can be sent by
// then): the print is not cancelled after the fact, and its row keeps
// saying it was sent, not that it was aborted.
TEST_F(PrintQueueRows, ACancelThatComesOnceThePrintHasGoneLeavesItsRowSent)
{
    RawListener listener;
    sendTo(listener.port);
    PrintingManager manager;
    RowRecorder rows(manager);
    QSignalSpy finished(&manager, &PrintingManager::printJobFinished);
    const std::shared_ptr<SvgDoc> doc = parse(kJobSvg);
    std::unique_ptr<QThread> parserThread(QThread::create([&] { print(manager, 401, QStringLiteral("Quick"), doc); }));
    parserThread->start();
    ASSERT_TRUE(parserThread->wait(30000));
    ASSERT_EVENTUALLY(finished.size() == 1, 60000);
    ASSERT_EVENTUALLY(sentJob(listener.received(), "Quick"), 10000);
    const QString id = rows.order.value(0);
    ASSERT_TRUE(id.startsWith("Quick_")) << id.toStdString();
    const auto [index, row] = manager.getQueueListItem(id);
    ASSERT_GE(index, 0) << "the finished row lingers";
    ASSERT_EQ(row->get("Message").toString(), "Finished sending print file.");

    manager.cancelPrintJob(id);
    QCoreApplication::processEvents();
    EXPECT_EQ(row->get("Message").toString().toStdString(), "Finished sending print file.")
        << "a print that was sent is shown aborted";
    EXPECT_FALSE(row->get("ShowCancelButton").toBool());
    EXPECT_FALSE(rows.messagesOf(id).contains("Job was aborted.")) << rows.messagesOf(id).join(" | ").toStdString();
    ASSERT_EVENTUALLY(manager.printQueueModelCount() == 0, 10000);
    EXPECT_EQ(listener.received().size(), 1u) << "connections to the machine";
}
