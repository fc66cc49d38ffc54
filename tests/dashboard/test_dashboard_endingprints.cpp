// The dashboard ending while prints wait in its print queue or are on their
// way to a machine, the way the operator's session ends it, and a print it
// cannot make among prints it sends: the real
// program, headless, in this test's private folders, its prints asked for
// by a job manager's link on its per-user socket and its machines TCP
// listeners of the test on loopback addresses of their own. What each
// machine took whole is checked, and what the operator was told.
#include "common/database/database_table.h"
#include "common/database/databasenames.h"
#include "common/utilities/networking/localsocketpath.h"

#include "tests/support/childprocess.h"
#include "tests/support/commandpeer.h"
#include "tests/support/eventually.h"
#include "tests/support/shopmachine.h"
#include "tests/support/testprograms.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTransform>

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <csignal>
#include <map>

namespace {

QString binary(const QString &relative)
{
    return qEnvironmentVariable("TALVEX_BINARY_DIR") + QLatin1Char('/') + relative;
}

QString dashboardProgram() { return binary(QStringLiteral("dashboard/TalvexDashboard")); }
QString jobManagerProgram() { return binary(QStringLiteral("job-manager/TalvexJobManager")); }

// What the job manager logged, from its log folder.
QString jobManagerLogs()
{
    QString text;
    const QDir dir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                   + QStringLiteral("/Talvex Laser/data/jm-logs"));
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            text += QString::fromUtf8(file.readAll());
    }
    return text;
}

QString socketPath(const QString &name)
{
    return LocalSocketPath::fullPath(name + QString::fromLocal8Bit(::getpwuid(::geteuid())->pw_name));
}

QString sql(const QString &query)
{
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {DatabaseNames::jobDatabasePath(), query});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The job manager's end of the link.
class JobManagerLink : public CommandPeer
{
public:
    JobManagerLink()
        : CommandPeer(QStringLiteral("TalvexDriver") + QString::fromLocal8Bit(::getpwuid(::geteuid())->pw_name))
    {
    }
    // The print-queue count the job manager shows; -1 before any came.
    int printQueueCount() const
    {
        const auto count = last(15);
        return count && !count->isEmpty() ? count->first().toInt() : -1;
    }
};

// The dashboard program with its console kept.
class Dashboard
{
public:
    Dashboard()
    {
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.setWorkingDirectory(binary(QStringLiteral("dashboard")));
    }
    ~Dashboard()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(30000);
        }
    }
    // Started and answering on its job-manager socket.
    bool start(const QStringList &more = {})
    {
        // A run that was killed left its socket files behind.
        for (const char *name : {"TalvexDriver", "TalvexLaser", "TalvexDashboardService", "TalvexProcess"})
            if (processesOf(dashboardProgram()).isEmpty())
                QFile::remove(socketPath(QLatin1String(name)));
        m_process.start(dashboardProgram(), QStringList{QStringLiteral("--ignore-opengl"), QStringLiteral("--hide")} + more);
        if (!m_process.waitForStarted(30000))
            return false;
        return QTest::qWaitFor(
            [&] {
                console();
                return m_process.state() == QProcess::NotRunning
                       || (QFileInfo::exists(socketPath(QStringLiteral("TalvexDriver")))
                           && QFileInfo::exists(socketPath(QStringLiteral("TalvexLaser"))));
            },
            120000)
               && m_process.state() == QProcess::Running;
    }
    const QByteArray &console()
    {
        m_console += m_process.readAll();
        return m_console;
    }
    QProcess &process() { return m_process; }
    qint64 pid() const { return m_process.processId(); }

private:
    ChildProcess m_process;
    QByteArray m_console;
};

// A print file as large as `bytes`: a machine with a small buffer that
// reads nothing keeps it on the way.
QString bigPrintFile(const QTemporaryDir &dir, const QString &name, int bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    QByteArray chunk(1 << 20, 'x');
    for (int i = 0; i < bytes / chunk.size(); ++i)
        f.write(chunk);
    return path;
}

int addMachine(const QString &name, int type, const QString &address)
{
    return sql(QStringLiteral("INSERT INTO Machines(Name, Type, IPAddress, PrintingType, SortID) VALUES "
                              "('%1', %2, '%3', 0, (SELECT IFNULL(MAX(SortID), 0) + 1 FROM Machines));"
                              "SELECT MAX(ID) FROM Machines;")
                   .arg(name)
                   .arg(type)
                   .arg(address))
        .toInt();
}

// The built-in calibration print file as the build made it.
std::string calibrationPrint()
{
    QFile f(binary(QStringLiteral("dashboard/LensCamCalib.prn")));
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("(no calibration print file)");
}

class DashboardEndingPrints : public ::testing::TestWithParam<int>
{
};

} // namespace

// Three large prints for a machine that takes the first one's connection and
// reads nothing, a calibration print for another machine; a second
// dashboard started meanwhile hands over and ends. Then the dashboard is
// ended (logout's SIGTERM, Ctrl+C's SIGINT): the print under way is given up
// with its connection reset, so that the held machine, let go afterwards,
// takes no part of it for a whole print; the two waiting behind it are never
// sent, also not while the program ends (they went one by one to the
// machine, unseen and unrecorded, keeping the ended program alive for
// minutes), and the log names every print not sent. Started again, the
// dashboard tells the job manager's link that its print queue is empty,
// sends nothing of the old queue, and a print asked for at once arrives.
TEST_P(DashboardEndingPrints, PrintsQueuedBehindAHeldPrintAreNotSentOnceTheDashboardEnds)
{
    ShopMachine held("127.0.0.131", 515, false, true);
    ShopMachine other("127.0.0.132", 515, false);
    if (held.port() == 0 || other.port() == 0)
        GTEST_SKIP() << "cannot listen on 127.0.0.131 and 127.0.0.132 at the machines' port 515";
    QTemporaryDir files;
    const QString big = bigPrintFile(files, QStringLiteral("big.prn"), 24 << 20);
    ASSERT_FALSE(big.isEmpty());

    Dashboard dashboard;
    ASSERT_TRUE(dashboard.start()) << dashboard.console().toStdString();
    const int heldId = addMachine(QStringLiteral("Held laser"), 12, QStringLiteral("127.0.0.131"));
    const int otherId = addMachine(QStringLiteral("Other laser"), 12, QStringLiteral("127.0.0.132"));
    ASSERT_GT(otherId, heldId);
    int bigPrints = 0;
    int connectionsAtEnd = 0;
    {
        JobManagerLink jm;
        ASSERT_TRUE(jm.isConnected());
        jm.send(19); // the machine list changed: read again before the prints
        for (int i = 0; i < 3; ++i)
            jm.send(10, {heldId, big});
        jm.send(9, {otherId});
        ASSERT_EVENTUALLY(held.connections() >= 1 && other.jobs().size() == 1, 60000)
            << dashboard.console().right(4000).toStdString();
        ASSERT_EVENTUALLY((bigPrints = dashboard.console().count("Print File")) == 3, 30000);
        ASSERT_TRUE(other.jobs().front().data == calibrationPrint());
        // Three prints wait (or are sent) for the held machine.
        ASSERT_EVENTUALLY(jm.printQueueCount() == 3, 30000) << jm.printQueueCount();

        // A second start hands over to the running dashboard and ends; the
        // queue stays as it is.
        ChildProcess second;
        second.setProcessChannelMode(QProcess::ForwardedChannels);
        second.setWorkingDirectory(binary(QStringLiteral("dashboard")));
        second.start(dashboardProgram(), {QStringLiteral("--ignore-opengl"), QStringLiteral("--hide")});
        ASSERT_TRUE(second.waitForFinished(120000));
        EXPECT_EQ(dashboard.process().state(), QProcess::Running);
        EXPECT_EQ(jm.printQueueCount(), 3);

        // (A machine silent for 30 s fails its print, and the next one is
        // sent: under a heavy load that may come before the end.)
        connectionsAtEnd = held.connections();
        ASSERT_EQ(::kill(pid_t(dashboard.pid()), GetParam()), 0);
        ASSERT_TRUE(dashboard.process().waitForFinished(240000));
    }
    const QByteArray all = dashboard.console();
    const QByteArray log = all.mid(all.indexOf("Received signal"));
    EXPECT_TRUE(log.contains("End Program 0")) << log.right(4000).toStdString();
    // Let go now, the held machine reads what reached it: a reset, no print.
    held.letGo();
    other.letGo();
    QTest::qWait(3000);
    EXPECT_EQ(held.connections(), connectionsAtEnd) << "a waiting print was sent as the dashboard ended";
    EXPECT_TRUE(held.jobs().empty()) << "the held machine took a print whole";
    // Each print not sent is named: the one given up, and the two that waited.
    EXPECT_EQ(log.count("Not sent, the program is ending: page 1 of 1 of FirmwareUpload_"), 3 - connectionsAtEnd)
        << log.right(4000).toStdString();
    EXPECT_TRUE(log.contains("Print Error (the program is ending): Not all of the print \"FirmwareUpload\" was sent to 127.0.0.131."))
        << log.right(4000).toStdString();
    EXPECT_FALSE(log.contains("Error message recieved")) << "a message box held up the end";
    // Every row ended once: the three of the held machine, the calibration's.
    std::map<QString, int> ended;
    const QRegularExpression row(QStringLiteral("Removed print queue item: \"([^\"]+)\""));
    for (auto it = row.globalMatch(QString::fromLocal8Bit(all)); it.hasNext();)
        ++ended[it.next().captured(1)];
    EXPECT_EQ(ended.size(), 4u);
    for (const auto &[id, times] : ended)
        EXPECT_EQ(times, 1) << id.toStdString();

    // Started again: an empty queue, nothing of the old one sent, and a
    // print asked for at once arrives.
    Dashboard again;
    ASSERT_TRUE(again.start()) << again.console().toStdString();
    JobManagerLink jm;
    ASSERT_TRUE(jm.isConnected());
    jm.send(9, {otherId});
    ASSERT_EVENTUALLY(other.jobs().size() == 2, 60000) << again.console().right(4000).toStdString();
    EXPECT_TRUE(other.jobs().back().data == calibrationPrint());
    ASSERT_EVENTUALLY(jm.printQueueCount() == 0, 30000) << jm.printQueueCount();
    EXPECT_EQ(held.connections(), connectionsAtEnd);
    EXPECT_FALSE(again.console().contains("Print File"));
    ::kill(pid_t(again.pid()), SIGTERM);
    ASSERT_TRUE(again.process().waitForFinished(60000));
}

INSTANTIATE_TEST_SUITE_P(Signals, DashboardEndingPrints, ::testing::Values(SIGTERM, SIGINT),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return std::string(info.param == SIGTERM ? "Logout" : "CtrlC");
                         });

// The dashboard killed (no end of its own) while three prints wait for a
// machine that reads nothing: they are lost with it, and the job manager,
// which loses its link, says so in the message it ends with.
TEST(DashboardKilledWithPrintsQueued, TheJobManagerTellsThatThePrintsMayNotHaveBeenSent)
{
    ShopMachine held("127.0.0.133", 515, false, true);
    if (held.port() == 0)
        GTEST_SKIP() << "cannot listen on 127.0.0.133 at the machines' port 515";
    QTemporaryDir files;
    const QString big = bigPrintFile(files, QStringLiteral("big.prn"), 24 << 20);
    const auto endJobManager = qScopeGuard([] {
        for (const qint64 pid : processesOf(jobManagerProgram()))
            ::kill(pid_t(pid), SIGKILL);
    });
    Dashboard dashboard;
    ASSERT_TRUE(dashboard.start({QStringLiteral("--open-jm")})) << dashboard.console().toStdString();
    const int heldId = addMachine(QStringLiteral("Held laser"), 12, QStringLiteral("127.0.0.133"));
    JobManagerLink link;
    ASSERT_TRUE(link.isConnected());
    // Each link made is told the count: the job manager's made after this one.
    ASSERT_EVENTUALLY(link.count(15) >= 2 && processesOf(jobManagerProgram()).size() == 1, 120000)
        << dashboard.console().right(3000).toStdString();
    link.send(19);
    for (int i = 0; i < 3; ++i)
        link.send(10, {heldId, big});
    ASSERT_EVENTUALLY(link.printQueueCount() == 3 && held.connections() == 1, 60000)
        << dashboard.console().right(3000).toStdString();

    dashboard.process().kill();
    ASSERT_TRUE(dashboard.process().waitForFinished(30000));
    ASSERT_EVENTUALLY(processesOf(jobManagerProgram()).isEmpty(), 120000);
    const QString logs = jobManagerLogs();
    EXPECT_TRUE(logs.contains(QStringLiteral("Communication Link Error"))) << logs.right(3000).toStdString();
    EXPECT_TRUE(logs.contains(QStringLiteral("The print queue of the Talvex Dashboard held 3 print(s), which may not "
                                             "have been sent.")))
        << logs.right(3000).toStdString();
    held.letGo();
}

namespace {

// A galvo job stored as the job manager stores it, last saved for a field of
// `field` inches: one cut of a rectangle of 0.5 x 0.25 inches at `at`
// (inches from the field's top left corner).
int storeGalvoJob(const QString &name, double field, QPointF at)
{
    const int px = qRound(field * 96);
    const QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                                       "viewBox=\"0 0 %1 %1\"><pageSet><page x=\"0\" y=\"0\"><rect id=\"r1\" x=\"%2\" "
                                       "y=\"%3\" width=\"48\" height=\"24\" fill=\"none\" stroke=\"#000000\" "
                                       "stroke-width=\"1\"/></page></pageSet></svg>")
                            .arg(px)
                            .arg(qRound(at.x() * 96))
                            .arg(qRound(at.y() * 96));
    const QString processes = QStringLiteral("<list><process processName=\"V\" processType=\"2\" passes=\"1\" "
                                             "vectorSpeed=\"50\"><objects><processPage page=\"0\"><object id=\"r1\"/>"
                                             "</processPage></objects></process></list>");
    const QString quoted = [](QString s) { return s.replace(QLatin1Char('\''), QStringLiteral("''")); }(svg);
    return sql(QStringLiteral("INSERT INTO JobData(JobData, OriginalJobData) VALUES (CAST('%1' AS BLOB), '');"
                              "INSERT INTO Settings(Name, ProcessSettings, GlobalSettings) VALUES ('', '%2', '');"
                              "INSERT INTO Jobs(Name, SettingsID, JobDataID, MachineTypeAtLastSave, "
                              "TableSizeAtLastSave, Version, DeleteAfterPrint) VALUES ('%3', (SELECT MAX(ID) FROM "
                              "Settings), (SELECT MAX(ID) FROM JobData), 24, '%4', '3.0.0.0', 0);"
                              "SELECT MAX(ID) FROM Jobs;")
                   .arg(quoted, processes, name, Table::realListToXmlString({field, field})))
        .toInt();
}

} // namespace

// A galvo of 4 inches asked by the job manager's link for three prints in a
// row: a job laid out near the far corner of a 6 inch field between two that
// fit. The one off the field is told to the operator once, as a print that
// was not sent, and is not recorded; the galvo gets the other two whole, in
// order, and only them.
TEST(DashboardPrintNotMade, APrintOffTheGalvosFieldIsToldOnceAndTheNextOneArrives)
{
    ShopMachine galvo("127.0.0.133", 515, false);
    if (galvo.port() == 0)
        GTEST_SKIP() << "cannot listen on 127.0.0.133 at the machines' port 515";
    Dashboard dashboard;
    ASSERT_TRUE(dashboard.start()) << dashboard.console().toStdString();
    const int galvoId =
        sql(QStringLiteral("INSERT INTO Machines(Name, Type, IPAddress, PrintingType, TableSize, SortID) VALUES "
                           "('Small galvo', 24, '127.0.0.133', 0, '%1', (SELECT IFNULL(MAX(SortID), 0) + 1 FROM "
                           "Machines)); SELECT MAX(ID) FROM Machines;")
                .arg(Table::realListToXmlString({4, 4})))
            .toInt();
    ASSERT_GT(galvoId, 0);
    // Its fiber source, where the table has the columns for it.
    sql(QStringLiteral("UPDATE Machines SET LaserType_1 = 'Fiber', LaserPower_1 = '30*JPT' WHERE ID = %1").arg(galvoId));
    const int first = storeGalvoJob(QStringLiteral("First"), 4, QPointF(1, 1));
    const int off = storeGalvoJob(QStringLiteral("Off the field"), 6, QPointF(5, 5));
    const int last = storeGalvoJob(QStringLiteral("Last"), 6, QPointF(2.5, 3));
    for (const int id : {first, off, last})
        ASSERT_GT(id, 0);
    JobManagerLink jm;
    ASSERT_TRUE(jm.isConnected());
    jm.send(19); // the machine list changed
    for (const int job : {first, off, last})
        jm.send(8, {job, galvoId, QVariant::fromValue(QTransform())});
    ASSERT_EVENTUALLY(galvo.jobs().size() >= 2, 120000) << dashboard.console().right(4000).toStdString();
    ASSERT_EVENTUALLY(dashboard.console().count("Removed print queue item:") >= 3, 30000)
        << dashboard.console().right(4000).toStdString();
    QTest::qWait(2000); // a print arriving late or twice would come now
    const QByteArray log = dashboard.console();

    QStringList names;
    for (const auto &job : galvo.jobs()) {
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("@PJL JOB NAME=([^\r\n]*)")).match(QString::fromStdString(job.data));
        names << m.captured(1);
        EXPECT_NE(job.data.find("@PJL EOJ"), std::string::npos) << m.captured(1).toStdString() << " cut short";
    }
    EXPECT_EQ(names, (QStringList{"First", "Last"})) << log.right(4000).toStdString();
    EXPECT_EQ(log.count("Error message recieved: Print Generation Error This job does not fit on the machine bed."), 1)
        << log.right(4000).toStdString();
    EXPECT_EQ(log.count("Error message recieved:"), 1) << log.right(4000).toStdString();
    const QString history = sql(QStringLiteral("SELECT JobHistory FROM Machines WHERE ID = %1").arg(galvoId));
    EXPECT_FALSE(history.contains(QStringLiteral("Off the field"))) << history.toStdString();
    EXPECT_TRUE(history.contains(QStringLiteral("\"Last\""))) << history.toStdString();
    ::kill(pid_t(dashboard.pid()), SIGTERM);
    ASSERT_TRUE(dashboard.process().waitForFinished(60000));
}
