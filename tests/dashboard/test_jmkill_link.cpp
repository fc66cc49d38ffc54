// The job manager killed on its link to the dashboard and started again at
// once: the real dashboard, headless, in this test's private folders, its
// machine a TCP listener of the test on a loopback address of its own. A
// killed job manager is a process of its own that writes the print request
// the job manager writes (all of it, or part of it) on the dashboard's
// per-user socket and is killed by SIGKILL the moment it has; the job
// manager started again links at once, without waiting for the dashboard to
// have seen the end of the killed one. What the machine took is decoded.
#include "tests/dashboard/dashboardprogram.h"
#include "tests/dashboard/lpsenders.h"
#include "tests/support/eventually.h"
#include "tests/support/shopmachine.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTransform>

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace {

using namespace DashboardProgram;

// The bytes a job manager's link writes for a print request of `job` on
// `machine`, from its connection on: what a listener of the test received.
QByteArray printRequestBytes(int job, int machine)
{
    const QString name = QStringLiteral("jmkill-frame-%1").arg(::getpid());
    QLocalServer::removeServer(LocalSocketPath::fullPath(name));
    QLocalServer server;
    if (!server.listen(LocalSocketPath::fullPath(name)))
        return {};
    CommandPeer peer(name);
    if (!peer.isConnected() || !(server.hasPendingConnections() || server.waitForNewConnection(10000)))
        return {};
    QLocalSocket *taken = server.nextPendingConnection();
    peer.send(8, {job, machine, QVariant::fromValue(QTransform())});
    QByteArray bytes;
    // The request is one frame: taken once nothing more comes for a while
    // after the first bytes (the frame's own length is not known here).
    (void)QTest::qWaitFor(
        [&] {
            bytes += taken->readAll();
            return !bytes.isEmpty();
        },
        10000);
    while (taken->waitForReadyRead(500))
        bytes += taken->readAll();
    return bytes;
}

// The address of the dashboard's job-manager socket; none when its path is
// too long for one.
std::optional<sockaddr_un> driverAddress()
{
    const QByteArray path = QFile::encodeName(socketPath(QStringLiteral("TalvexDriver")));
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    if (size_t(path.size()) >= sizeof address.sun_path)
        return std::nullopt;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return address;
}

// A socket connected to that address, -1 when none; only calls that are
// safe in a forked child.
int connectedTo(const sockaddr_un &address)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0)
        return fd;
    if (fd >= 0)
        ::close(fd);
    return -1;
}

// A process linked to the dashboard as the job manager is: it writes the
// first `length` bytes of `request` and is killed by SIGKILL at once. True
// when it wrote them all and ended by the signal.
bool killedAfterWriting(const QByteArray &request, int length)
{
    const std::optional<sockaddr_un> address = driverAddress();
    if (!address)
        return false;
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        // Only what is safe after fork: the socket calls and the signal.
        const int fd = connectedTo(*address);
        if (fd < 0)
            ::_exit(3);
        for (int done = 0; done < length;) {
            const ssize_t n = ::write(fd, request.constData() + done, size_t(length - done));
            if (n <= 0)
                ::_exit(4);
            done += int(n);
        }
        ::kill(::getpid(), SIGKILL);
        ::_exit(5);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child)
        return false;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// The real dashboard with a galvo, a listener of the test on a loopback
// address of its own, in its machine list; a link has told it so.
class JobManagerKilledOnItsLink : public ::testing::Test
{
protected:
    // False when the address cannot be listened on.
    bool listenAt(const char *address)
    {
        m_address = QString::fromLatin1(address);
        galvo = std::make_unique<ShopMachine>(address, 515, false);
        return galvo->port() != 0;
    }
    void startDashboard()
    {
        ASSERT_TRUE(dashboard.start()) << dashboard.console().toStdString();
        galvoId = addGalvo(m_address);
        ASSERT_GT(galvoId, 0);
        JobManagerLink first;
        ASSERT_TRUE(first.isConnected());
        first.send(19); // the machine list changed
        // The dashboard tells a link its print queue's count as it opens.
        ASSERT_EVENTUALLY(first.printQueueCount() >= 0, 30000);
    }
    void TearDown() override
    {
        if (galvoId < 0)
            return;
        ASSERT_EQ(dashboard.process().state(), QProcess::Running) << dashboard.console().right(4000).toStdString();
        ::kill(pid_t(dashboard.pid()), SIGTERM);
        ASSERT_TRUE(dashboard.process().waitForFinished(60000));
    }

    // Job managers in turn, each with a job of its own opened in its job
    // edit dialog, the drawing nudged and the name changed ("Printed <n>"),
    // killed by SIGKILL that long after the click on Quick Print; then a
    // print asked last on a link of its own, which comes after every print
    // of the killed ones still to come. The database passes sqlite3's
    // integrity check; each job is stored as before (name and drawing) or
    // as saved, listed once; a print is of the job as saved, never twice,
    // and never of a job whose save was lost.
    void killedAtQuickPrint(const std::vector<int> &killAfterUs);

    std::unique_ptr<ShopMachine> galvo;
    // A working folder of the dashboard's own, where a case needs one.
    QTemporaryDir folder;
    Dashboard dashboard;
    int galvoId = -1;

private:
    QString m_address;
};

} // namespace

// Ten job managers in a row, each killed right after its print request left
// (every other one part way through the request), each followed at once by
// the next: a request that left whole is printed once, a part of one not at
// all; every job manager started again is answered on its link straight
// away (the print queue's count, the machine history of its print) and its
// own print, asked last, arrives after all of them.
TEST_F(JobManagerKilledOnItsLink, EachPrintThatLeftIsPrintedOnceAndTheNextJobManagerIsAnsweredAtOnce)
{
    if (!listenAt("127.0.0.187"))
        GTEST_SKIP() << "cannot listen on 127.0.0.187 at the machines' port 515";
    ASSERT_NO_FATAL_FAILURE(startDashboard());

    QStringList expected;
    for (int round = 0; round < 10; ++round) {
        const QString name = QStringLiteral("Killed %1").arg(round);
        const int job = storeGalvoJob(name, 4, QPointF(0.5 + 0.2 * round, 1));
        ASSERT_GT(job, 0) << name.toStdString();
        const QByteArray request = printRequestBytes(job, galvoId);
        ASSERT_GT(request.size(), 8) << name.toStdString();
        const bool whole = round % 2 == 0;
        ASSERT_TRUE(killedAfterWriting(request, whole ? request.size() : request.size() / 2)) << name.toStdString();
        if (whole)
            expected << name;
    }

    // Started again at once: it is answered as the job manager of the
    // dashboard, and its print comes after the killed ones' prints.
    JobManagerLink again;
    ASSERT_TRUE(again.isConnected());
    const int last = storeGalvoJob(QStringLiteral("Asked again"), 4, QPointF(1, 2));
    ASSERT_GT(last, 0);
    again.send(8, {last, galvoId, QVariant::fromValue(QTransform())});
    expected << QStringLiteral("Asked again");
    ASSERT_EVENTUALLY(printedNames(*galvo).contains(QStringLiteral("Asked again")), 180000)
        << printedNames(*galvo).join(QStringLiteral(", ")).toStdString() << "\n"
        << dashboard.console().right(4000).toStdString();
    EXPECT_EQ(printedNames(*galvo), expected) << dashboard.console().right(4000).toStdString();
    ASSERT_EVENTUALLY(again.count(20) >= 1, 60000) << "the print's history never reached the new job manager";
    EXPECT_GE(again.count(15), 1) << "the print queue's count never reached the new job manager";
    ASSERT_EQ(dashboard.process().state(), QProcess::Running) << dashboard.console().right(4000).toStdString();
    EXPECT_EQ(sql(QStringLiteral("PRAGMA integrity_check;")), QStringLiteral("ok"));
}

namespace {

struct Stored {
    QString name;
    QString drawing;
};

Stored stored(int job)
{
    const QStringList row = sql(QStringLiteral("SELECT j.Name || '|' || hex(d.JobData) FROM Jobs j JOIN JobData d ON "
                                               "d.ID = j.JobDataID WHERE j.ID = %1")
                                    .arg(job))
                                .split(QLatin1Char('|'));
    return row.size() == 2 ? Stored{row.at(0), row.at(1)} : Stored{};
}

// Files the job among the jobs of no folder, where the job list shows it.
bool fileJob(int job)
{
    sql(QStringLiteral("UPDATE Jobs SET FolderID = 0, SubFolderID = 0, SortID = ID WHERE ID = %1").arg(job));
    return sql(QStringLiteral("SELECT SubFolderID FROM Jobs WHERE ID = %1").arg(job)) == QStringLiteral("0");
}

} // namespace

void JobManagerKilledOnItsLink::killedAtQuickPrint(const std::vector<int> &killAfterUs)
{
    std::vector<int> jobs;
    std::vector<Stored> before;
    QStringList log;
    for (size_t round = 0; round < killAfterUs.size(); ++round) {
        const QString name = QStringLiteral("Round %1").arg(round);
        jobs.push_back(storeGalvoJob(name, 4, QPointF(0.5 + 0.2 * double(round), 1)));
        ASSERT_GT(jobs.back(), 0) << name.toStdString();
        ASSERT_TRUE(fileJob(jobs.back()));
        before.push_back(stored(jobs.back()));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TALVEX_SAVE_KILL_CHILD_LINKED"), QStringLiteral("1"));
        environment.insert(QStringLiteral("TALVEX_SAVE_KILL_CHILD_MACHINE"), QString::number(galvoId));
        ChildProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        ChildProcesses::start(child, binary(QStringLiteral("tests/job-manager/talvex_save_kill_child")),
                    {QString::number(jobs.back()), QStringLiteral("Printed %1").arg(round), QStringLiteral("1"),
                     QStringLiteral("0"), QStringLiteral("-1"),
                     QStringLiteral("print:%1").arg(killAfterUs[round])});
        ASSERT_TRUE(child.waitForStarted(30000));
        ASSERT_TRUE(child.waitForFinished(180000)) << name.toStdString();
        const QByteArray out = child.readAll();
        log << QStringLiteral("%1 (killed %2 us after the click): %3")
                   .arg(name)
                   .arg(killAfterUs[round])
                   .arg(QString::fromLocal8Bit(out.right(400)));
        ASSERT_EQ(child.exitStatus(), QProcess::CrashExit) << name.toStdString() << ": " << out.right(3000).toStdString();
    }
    JobManagerLink again;
    ASSERT_TRUE(again.isConnected());
    const int last = storeGalvoJob(QStringLiteral("Asked last"), 4, QPointF(1, 2));
    again.send(8, {last, galvoId, QVariant::fromValue(QTransform())});
    ASSERT_EVENTUALLY(printedNames(*galvo).contains(QStringLiteral("Asked last")), 180000)
        << printedNames(*galvo).join(QStringLiteral(", ")).toStdString() << "\n"
        << dashboard.console().right(4000).toStdString();
    const QStringList printed = printedNames(*galvo);
    EXPECT_EQ(sql(QStringLiteral("PRAGMA integrity_check;")), QStringLiteral("ok"));
    for (size_t round = 0; round < jobs.size(); ++round) {
        SCOPED_TRACE(log.at(int(round)).toStdString());
        const Stored now = stored(jobs[round]);
        const QString saved = QStringLiteral("Printed %1").arg(round);
        EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM Jobs WHERE ID = %1").arg(jobs[round])), QStringLiteral("1"));
        const bool asBefore = now.name == before[round].name && now.drawing == before[round].drawing;
        const bool asSaved = now.name == saved && now.drawing != before[round].drawing && !now.drawing.isEmpty();
        EXPECT_TRUE(asBefore || asSaved) << "round " << round << " stored as " << now.name.toStdString();
        EXPECT_EQ(printed.count(before[round].name), 0) << "round " << round << ": the job was printed unsaved";
        EXPECT_LE(printed.count(saved), 1) << "round " << round;
        if (printed.contains(saved)) {
            EXPECT_TRUE(asSaved) << "round " << round << ": printed as saved, stored otherwise";
        }
    }
}

// The real job manager (its application object and main window, linked to
// the dashboard) with a job opened in its job edit dialog, the drawing
// nudged and the name changed, killed by SIGKILL at times from the click on
// Quick Print (before the save ended, with the request on its way, after
// it), and the next one started at once, ten times: the database passes
// sqlite3's integrity check; each job is stored as before (name and drawing)
// or as saved, listed once; a print is of the job as saved, never twice, and
// never of a job whose save was lost.
TEST_F(JobManagerKilledOnItsLink, AJobManagerKilledAfterQuickPrintPrintsTheSavedJobOnceOrNotAtAll)
{
    if (!listenAt("127.0.0.188"))
        GTEST_SKIP() << "cannot listen on 127.0.0.188 at the machines' port 515";
    ASSERT_NO_FATAL_FAILURE(startDashboard());
    // The galvo is the machine chosen, as the job manager starts with it.
    sql(QStringLiteral("ATTACH '%1' AS c; UPDATE c.Configuration SET MachineID = %2;")
            .arg(DatabaseNames::configDatabasePath())
            .arg(galvoId));
    ASSERT_NO_FATAL_FAILURE(killedAtQuickPrint({0, 3000, 6000, 9000, 12000, 16000, 25000, 50000, 250000, 2000000}));
}

// A job manager that hangs on its link (stopped by SIGSTOP, reading
// nothing) while the dashboard tells its links of three thousand prints
// (more than the socket holds for the hung one): the
// dashboard goes on printing for the job manager linked beside it and tells
// that one of each print; let go again (SIGCONT), the hung one is still
// linked and is told of the prints too.
TEST_F(JobManagerKilledOnItsLink, AHungJobManagerHoldsUpNeitherThePrintsNorTheOtherLink)
{
    if (!listenAt("127.0.0.189"))
        GTEST_SKIP() << "cannot listen on 127.0.0.189 at the machines' port 515";
    // The 3,000 prints go one after another to one machine, each waiting the
    // pause a print that follows another at once is given (100 ms unless
    // the dashboard's debug file asks otherwise): five minutes in all. Asked
    // for no pause, they reach it well within the wait below.
    ASSERT_TRUE(folder.isValid());
    QFile ini(folder.filePath(QStringLiteral("debug.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[General]\nmulti_page_network_delay=0\n");
    ini.close();
    dashboard.process().setWorkingDirectory(folder.path());
    ASSERT_NO_FATAL_FAILURE(startDashboard());
    const std::optional<sockaddr_un> address = driverAddress();
    ASSERT_TRUE(address);
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t hung = ::fork();
    ASSERT_GE(hung, 0);
    if (hung == 0) {
        // Linked, then stopped; let go, it reads what it was told and
        // passes the count of bytes on.
        ::close(pipeEnds[0]);
        const int fd = connectedTo(*address);
        if (fd < 0)
            ::_exit(3);
        ::kill(::getpid(), SIGSTOP);
        long long total = 0;
        char buffer[65536];
        for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) {
            total += n;
            if (::write(pipeEnds[1], &total, sizeof total) != ssize_t(sizeof total))
                ::_exit(4);
        }
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    auto endHung = qScopeGuard([&] {
        ::kill(hung, SIGKILL);
        ::waitpid(hung, nullptr, 0);
        ::close(pipeEnds[0]);
    });
    int status = 0;
    ASSERT_EQ(::waitpid(hung, &status, WUNTRACED), hung);
    ASSERT_TRUE(WIFSTOPPED(status));

    JobManagerLink jm;
    ASSERT_TRUE(jm.isConnected());
    ASSERT_EVENTUALLY(jm.printQueueCount() >= 0, 30000);
    const int job = storeGalvoJob(QStringLiteral("Told"), 4, QPointF(1, 1));
    ASSERT_GT(job, 0);
    constexpr int kPrints = 3000;
    for (int i = 0; i < kPrints; ++i)
        jm.send(8, {job, galvoId, QVariant::fromValue(QTransform())});
    ASSERT_EVENTUALLY(galvo->jobs().size() >= size_t(kPrints), 300000)
        << galvo->jobs().size() << " prints\n" << dashboard.console().right(4000).toStdString();
    // All histories come, but on a loaded machine the last of 3,000 come a
    // minute or more after the prints reached the machine.
    ASSERT_EVENTUALLY(jm.count(20) >= kPrints, 240000) << jm.count(20) << " histories told";
    ASSERT_EQ(dashboard.process().state(), QProcess::Running) << dashboard.console().right(4000).toStdString();

    ASSERT_EQ(::kill(hung, SIGCONT), 0);
    // Told since it was stopped: at least a frame of each print's history.
    long long told = 0;
    ASSERT_EVENTUALLY(([&] {
                          pollfd p{pipeEnds[0], POLLIN, 0};
                          while (::poll(&p, 1, 0) > 0 && (p.revents & POLLIN)
                                 && ::read(pipeEnds[0], &told, sizeof told) == ssize_t(sizeof told)) {
                          }
                          return told >= 8LL * kPrints;
                      }()),
                      60000)
        << told << " bytes told to the hung job manager";
    EXPECT_EQ(galvo->jobs().size(), size_t(kPrints));
}

// The same job managers killed at Quick Print, one after another, while
// three senders print a burst of thirty two-page jobs with lp into a queue
// of a private CUPS scheduler of the test whose device is the suite's
// backend: besides what the rounds hold, every job the scheduler completed
// is stored once with both its pages.
TEST_F(JobManagerKilledOnItsLink, JobManagersKilledAtQuickPrintDuringAnLpBurstLoseNoPrintAndNoStoredJob)
{
    if (!listenAt("127.0.0.147"))
        GTEST_SKIP() << "cannot listen on 127.0.0.147 at the machines' port 515";
    ASSERT_NO_FATAL_FAILURE(startDashboard());
    sql(QStringLiteral("ATTACH '%1' AS c; UPDATE c.Configuration SET MachineID = %2;")
            .arg(DatabaseNames::configDatabasePath())
            .arg(galvoId));
    PrivateCupsd cupsd;
    QStringList queues;
    ASSERT_NO_FATAL_FAILURE(LpSenders::startScheduler(cupsd, QStringLiteral("JmKill"), 1, &queues));
    QTemporaryDir files;
    ASSERT_TRUE(files.isValid());
    std::vector<std::unique_ptr<ChildProcess>> senders;
    QStringList titles;
    for (int s = 0; s < 3; ++s) {
        QByteArray script;
        for (int j = 0; j < 10; ++j) {
            const int n = s * 10 + j;
            titles << QStringLiteral("Burst %1").arg(n, 2, 10, QLatin1Char('0'));
            QByteArray ps = "%!PS-Adobe-3.0\n%%Title: " + titles.last().toUtf8() + "\n%%EndComments\n";
            for (int page = 0; page < 2; ++page)
                ps += "newpath 72 72 moveto " + QByteArray::number(144 + n) + " " + QByteArray::number(144 + page * 72)
                      + " lineto stroke showpage\n";
            const QString path = files.filePath(titles.last() + QStringLiteral(".ps"));
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(ps + "%%EOF\n") > 0);
            file.close();
            script += LpSenders::lpLine(n, {QStringLiteral("-d"), queues.first()}, titles.last(), path);
        }
        LpSenders::startSender(senders, script);
    }
    ASSERT_NO_FATAL_FAILURE(killedAtQuickPrint({0, 9000, 25000, 250000, 2000000}));
    std::map<int, int> cupsJob;
    ASSERT_NO_FATAL_FAILURE(LpSenders::collectJobNumbers(senders, [&](int n, int id) { cupsJob[n] = id; }));
    ASSERT_EQ(cupsJob.size(), size_t(titles.size()));
    for (const auto &[n, id] : cupsJob)
        ASSERT_EVENTUALLY(LpSenders::jobState(cupsd, id) > IPP_JSTATE_STOPPED, 300000)
            << titles.at(n).toStdString() << "\n" << cupsd.jobLog(id).join(QLatin1Char('\n')).toStdString();
    const auto storedAll = [&] {
        for (const auto &[n, id] : cupsJob)
            if (LpSenders::jobState(cupsd, id) == IPP_JSTATE_COMPLETED
                && sql(QStringLiteral("SELECT (SELECT COUNT(*) FROM NewJobs WHERE Name = '%1') + (SELECT COUNT(*) "
                                      "FROM Jobs WHERE Name = '%1')")
                           .arg(titles.at(n)))
                       .toInt()
                       < 1)
                return false;
        return true;
    };
    ASSERT_EVENTUALLY(storedAll(), 180000) << dashboard.console().right(4000).toStdString();
    QTest::qWait(2000); // a job stored twice would be now
    for (const auto &[n, id] : cupsJob) {
        SCOPED_TRACE(titles.at(n).toStdString());
        EXPECT_EQ(LpSenders::jobState(cupsd, id), int(IPP_JSTATE_COMPLETED)) << cupsd.jobLog(id).join(QLatin1Char('\n')).toStdString();
        const QStringList drawings =
            sql(QStringLiteral("SELECT CAST(d.JobData AS TEXT) FROM (SELECT JobDataID FROM NewJobs WHERE Name = '%1' "
                               "UNION ALL SELECT JobDataID FROM Jobs WHERE Name = '%1') j JOIN JobData d ON d.ID = "
                               "j.JobDataID")
                    .arg(titles.at(n)))
                .split(QStringLiteral("</svg>"), Qt::SkipEmptyParts);
        EXPECT_EQ(drawings.size(), 1) << "stored so many times";
        EXPECT_EQ(drawings.value(0).count(QStringLiteral("<page ")), 2) << "pages stored";
    }
    cupsd.stop();
}
