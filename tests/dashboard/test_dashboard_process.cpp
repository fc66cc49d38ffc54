// The dashboard as a process of its own, headless, in this test's private
// folders: the PostScript of a CUPS job arrives as a new job in the job
// database; a second dashboard of the same user hands its request over and
// ends; only known options reach the job manager.
#include "dashboard/qmlwindow.h"

#include "common/database/databasenames.h"
#include "common/project-version/version.h"
#include "common/utilities/networking/localsocketpath.h"
#include "common/utilities/networking/socket.h"

#include "tests/support/childprocess.h"
#include "tests/support/eventually.h"


#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

namespace {

QString binary(const QString &relative)
{
    return qEnvironmentVariable("TALVEX_BINARY_DIR") + QLatin1Char('/') + relative;
}

QString userName()
{
    return QString::fromLocal8Bit(::getpwuid(::geteuid())->pw_name);
}

QString sql(const QString &query)
{
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {DatabaseNames::jobDatabasePath(), query});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

void startDashboard(QProcess &p)
{
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setWorkingDirectory(binary(QStringLiteral("dashboard")));
    ChildProcesses::start(p, binary(QStringLiteral("dashboard/TalvexDashboard")), {QStringLiteral("--ignore-opengl")});
}

// Runs the CUPS backend with a job as CUPS does; its exit status.
int sendThroughBackend(const QString &jobId, const QByteArray &ps)
{
    QProcess backend;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DEVICE_URI"), QStringLiteral("talvex:/"));
    backend.setProcessEnvironment(env);
    backend.start(binary(QStringLiteral("dashboard/cups-backend/talvex")),
                  {jobId, userName(), QStringLiteral("leftover"), QStringLiteral("1"), QString()});
    if (!backend.waitForStarted(10000))
        return -1;
    backend.write(ps);
    backend.closeWriteChannel();
    if (!backend.waitForFinished(60000))
        return -1;
    return backend.exitCode();
}

// The children of a process that have not ended (a zombie has ended).
QList<qint64> runningChildren(qint64 parent)
{
    QList<qint64> children;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!entry.toLongLong() || !stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields[0] != "Z" && fields[1].toLongLong() == parent)
            children << entry.toLongLong();
    }
    return children;
}

bool running(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    return !text.mid(text.lastIndexOf(')') + 2).startsWith('Z');
}

// Copies (pidfd_getfd) of the listening local sockets of the process; empty
// when they cannot be taken.
std::vector<int> listeningSocketsOf(qint64 pid)
{
    std::vector<int> copies;
    const int pidfd = int(::syscall(SYS_pidfd_open, pid_t(pid), 0));
    if (pidfd < 0)
        return copies;
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QString &fd : fds.entryList(QDir::Files | QDir::System)) {
        char link[64] = {};
        if (::readlink(QFile::encodeName(fds.filePath(fd)).constData(), link, sizeof link - 1) <= 0
            || !QByteArray(link).startsWith("socket:["))
            continue;
        const int copy = int(::syscall(SYS_pidfd_getfd, pidfd, fd.toInt(), 0));
        if (copy < 0)
            continue;
        int listening = 0;
        socklen_t length = sizeof listening;
        struct sockaddr_un address {};
        socklen_t addressLength = sizeof address;
        if (::getsockopt(copy, SOL_SOCKET, SO_ACCEPTCONN, &listening, &length) == 0 && listening
            && ::getsockname(copy, reinterpret_cast<sockaddr *>(&address), &addressLength) == 0
            && address.sun_family == AF_UNIX)
            copies.push_back(copy);
        else
            ::close(copy);
    }
    ::close(pidfd);
    return copies;
}

} // namespace

TEST(DashboardArguments, OnlyKnownOptionsReachTheJobManager)
{
    EXPECT_EQ(QmlWindowApplication::knownJobManagerArguments(
                  {QStringLiteral("--advanced"), QStringLiteral("--ignore-opengl"), QStringLiteral("--from-version"),
                   QStringLiteral("1.2.0.0"), QStringLiteral("-platformpluginpath"), QStringLiteral("/tmp/evil"),
                   QStringLiteral("--from-version"), QStringLiteral("--start;rm")}),
              (QStringList{QStringLiteral("--advanced"), QStringLiteral("--ignore-opengl"),
                           QStringLiteral("--from-version"), QStringLiteral("1.2.0.0")}));
    EXPECT_EQ(QmlWindowApplication::jobManagerArguments(false, true, Version(QStringLiteral("2.1.0.0"))),
              (QStringList{QStringLiteral("--start"), QStringLiteral("--ignore-opengl"),
                           QStringLiteral("--from-version"), QStringLiteral("2.1.0.0")}));
    EXPECT_EQ(QmlWindowApplication::jobManagerArguments(true, false, Version()),
              QStringList{QStringLiteral("--advanced")});
}

// What the job manager is started with, from what main() and the menu ask
// for: one mode flag, never --start twice.
TEST(DashboardArguments, TheJobManagerGetsOneModeFlag)
{
    const QString start = QStringLiteral("--start"), advanced = QStringLiteral("--advanced"),
                  noGl = QStringLiteral("--ignore-opengl"), noDpi = QStringLiteral("--ignore-high-dpi");
    const Version none;
    const struct
    {
        QStringList requested;
        bool advancedMode;
        bool highDpi;
        QStringList expected;
    } cases[] = {
        {QmlWindowApplication::jobManagerArguments(false, false, none), false, true, {start}},
        {QmlWindowApplication::jobManagerArguments(false, true, Version(QStringLiteral("2.1.0.0"))), false, true,
         {start, noGl, QStringLiteral("--from-version"), QStringLiteral("2.1.0.0")}},
        {QmlWindowApplication::jobManagerArguments(true, false, none), false, true, {advanced}},
        {QmlWindowApplication::jobManagerArguments(false, false, none), true, true, {advanced}},
        {{}, false, false, {start, noDpi}},
        {{start, noDpi, start}, false, false, {start, noDpi}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(QmlWindowApplication::jobManagerCommandLine(c.requested, c.advancedMode, c.highDpi), c.expected)
            << c.requested.join(QLatin1Char(' ')).toStdString();
}

TEST(DashboardArguments, VersionTextsOfTheJobManagerAndTheConverter)
{
    EXPECT_EQ(QmlWindowApplication::versionFromAnswer("2.2.18.0\r\n"), QStringLiteral("2.2.18.0"));
    EXPECT_EQ(QmlWindowApplication::versionFromAnswer(QByteArray("2.2\n.18", 7) + QByteArray(1, '\0') + "junk"),
              QStringLiteral("2.2.18"));
    QTemporaryDir dir;
    const QString file = dir.filePath("library");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("abc");
    f.close();
    const QString digest = QString::fromLatin1(QCryptographicHash::hash("abc", QCryptographicHash::Keccak_224).toHex());
    EXPECT_EQ(QmlWindowApplication::fileFingerprint(dir.filePath("missing"), file), "." + digest.right(7));
    EXPECT_EQ(QmlWindowApplication::fileFingerprint(file, file), digest.right(7) + "." + digest.right(7));
    EXPECT_EQ(QmlWindowApplication::fileFingerprint(dir.filePath("a"), dir.filePath("b")), QString());
}

TEST(DashboardProcess, CupsJobBecomesANewJobAndASecondInstanceHandsOver)
{
    QProcess dashboard;
    startDashboard(dashboard);
    ASSERT_TRUE(dashboard.waitForStarted(30000));
    const QString laser = LocalSocketPath::fullPath(QStringLiteral("TalvexLaser") + userName());
    ASSERT_EVENTUALLY(QFileInfo::exists(laser), 60000);
    // The job database is made on first use; without it there are no new jobs.
    const int before = sql(QStringLiteral("SELECT COUNT(*) FROM NewJobs")).toInt();

    // A PostScript job as CUPS hands it to the backend.
    QProcess groff;
    groff.start(QStringLiteral("groff"), {QStringLiteral("-Tps"), QStringLiteral("-man"),
                                          qEnvironmentVariable("TALVEX_SOURCE_DIR")
                                              + QStringLiteral("/tests/dashboard/fixtures/talvex-test.1")});
    ASSERT_TRUE(groff.waitForFinished(60000));
    QByteArray ps = groff.readAllStandardOutput();
    ps.replace("%%Creator:", "%%Title: Printed through CUPS\n%%Creator:");

    QProcess backend;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DEVICE_URI"), QStringLiteral("talvex:/"));
    backend.setProcessEnvironment(env);
    backend.start(binary(QStringLiteral("dashboard/cups-backend/talvex")),
                  {QStringLiteral("12"), userName(), QStringLiteral("manual"), QStringLiteral("1"), QString()});
    ASSERT_TRUE(backend.waitForStarted(10000));
    backend.write(ps);
    backend.closeWriteChannel();
    ASSERT_TRUE(backend.waitForFinished(60000));
    EXPECT_EQ(backend.exitCode(), 0) << backend.readAllStandardError().toStdString();

    ASSERT_EVENTUALLY(sql(QStringLiteral("SELECT COUNT(*) FROM NewJobs")).toInt() == before + 1, 120000);
    EXPECT_EQ(sql(QStringLiteral("SELECT Name FROM NewJobs ORDER BY ID DESC LIMIT 1")),
              QStringLiteral("Printed through CUPS"));

    // The job manager's print-file request reaches the printing manager.
    QLocalSocket jobManager;
    jobManager.connectToServer(LocalSocketPath::fullPath(QStringLiteral("TalvexDriver") + userName()));
    ASSERT_TRUE(jobManager.waitForConnected(10000));
    jobManager.write(Socket::buildFrame(QStringLiteral("10"),
                                        Socket::serializeArguments({QVariant(1), QVariant(QStringLiteral("/no/such.prn"))})));
    ASSERT_TRUE(jobManager.waitForBytesWritten(10000));
    QByteArray output;
    ASSERT_EVENTUALLY((output += dashboard.readAll()).contains("The file you selected does not exist."), 30000);
    // ... whose error is shown to the operator as an error message.
    EXPECT_TRUE(output.contains("Error message recieved:"));
    // The new job's row had every column the scene reads (its settings and
    // their global values among them).
    EXPECT_FALSE(output.contains("Get: Column")) << output.toStdString();
    // The start, a print through the backend and its normal end are normal
    // events: none of them is logged as a warning or an error.
    for (const QByteArray &line : output.split('\n')) {
        if (!line.startsWith("(W)") && !line.startsWith("(C)"))
            continue;
        for (const char *normal : {"must be a top level window", "Could not get config", "Construction group was null",
                                   "Socket Error", "PeerClosedError"})
            EXPECT_FALSE(line.contains(normal)) << line.toStdString();
    }

    // A second dashboard of this user forwards its request and ends.
    QProcess second;
    startDashboard(second);
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    const QByteArray secondOutput = second.readAll();
    EXPECT_EQ(second.exitCode(), 0) << secondOutput.right(8000).toStdString();
    EXPECT_TRUE(secondOutput.contains("The Dashboard is already running"));
    EXPECT_EQ(dashboard.state(), QProcess::Running);

    dashboard.terminate();
    ASSERT_TRUE(dashboard.waitForFinished(30000));
    const QByteArray last = dashboard.readAll();
    EXPECT_EQ(dashboard.exitCode(), 0) << last.right(8000).toStdString();
    EXPECT_TRUE(last.contains("End Program 0"));
    EXPECT_FALSE(output.contains("Crash"));
}

// A job the dashboard says it took is on the disk by then: its spool file
// is synced before it is given its taken name, the folder after that, and
// only then does the answer go to the sender, which lets its own copy go
// (CUPS completes the job and may remove its file). Followed by strace in
// the dashboard's system calls. (A power cut in the seconds after such an
// answer lost the job: nothing was synced.)
TEST(DashboardProcess, AJobIsOnTheDiskBeforeItsSenderIsToldItWasTaken)
{
    QTemporaryDir dir;
    const QString trace = dir.filePath(QStringLiteral("trace"));
    {
        QProcess probe;
        probe.start(QStringLiteral("strace"), {QStringLiteral("-o"), trace, QStringLiteral("true")});
        if (!probe.waitForFinished(30000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
            GTEST_SKIP() << "strace cannot follow a program here: " << probe.readAllStandardError().toStdString();
    }
    ChildProcess dashboard; // strace, which runs the dashboard as its child
    dashboard.setProcessChannelMode(QProcess::MergedChannels);
    dashboard.setWorkingDirectory(binary(QStringLiteral("dashboard")));
    // The dashboard ends with the test, also when the test fails.
    struct Ender {
        QProcess &tracer;
        ~Ender()
        {
            for (qint64 pid : runningChildren(tracer.processId()))
                ::kill(pid_t(pid), SIGTERM);
            if (!tracer.waitForFinished(60000))
                tracer.kill();
        }
    } ender{dashboard};
    // Each call with its time, the names of its descriptors and 256 bytes of
    // what it writes.
    ChildProcesses::start(dashboard, QStringLiteral("strace"),
                    {QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-ttt"), QStringLiteral("-y"),
                     QStringLiteral("-s"), QStringLiteral("256"), QStringLiteral("-e"),
                     QStringLiteral("trace=fsync,fdatasync,rename,renameat,renameat2,write,writev,sendto,sendmsg"),
                     QStringLiteral("-o"), trace, binary(QStringLiteral("dashboard/TalvexDashboard")),
                     QStringLiteral("--ignore-opengl")});
    ASSERT_TRUE(dashboard.waitForStarted(30000));
    // Served by this dashboard (an earlier one's socket file may still be there).
    const QString laser = LocalSocketPath::fullPath(QStringLiteral("TalvexLaser") + userName());
    ASSERT_EVENTUALLY(LocalSocketPath::isServed(laser), 120000) << dashboard.readAll().right(3000).toStdString();
    ASSERT_EVENTUALLY(sql(QStringLiteral("SELECT COUNT(*) FROM NewJobs")) != QString(), 120000);
    // Among the new jobs, or in the job list where the next job files it.
    const QString kept = QStringLiteral("SELECT COUNT(*) FROM (SELECT Name FROM NewJobs UNION ALL SELECT Name FROM Jobs) "
                                        "WHERE Name = 'Kept on the disk'");
    const int before = sql(kept).toInt();
    // A job number of its own in each run: one sent again is not stored twice.
    static int run = 0;
    ASSERT_EQ(sendThroughBackend(QString::number(4100 + run++), "%!PS-Adobe-3.0\n%%Title: Kept on the disk\n%%EndComments\n"
                                                       "newpath 72 72 moveto 144 144 lineto stroke showpage\n%%EOF\n"),
              0);
    ASSERT_EVENTUALLY(sql(kept).toInt() == before + 1, 120000);
    const QList<qint64> traced = runningChildren(dashboard.processId());
    ASSERT_EQ(traced.size(), 1);
    ::kill(pid_t(traced.first()), SIGTERM);
    ASSERT_TRUE(dashboard.waitForFinished(60000));

    QFile file(trace);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray spool = QFile::encodeName(DatabaseNames::appDataDataFolder() + QStringLiteral("temp-ps"));
    // The time of a line: its second field (the first is the thread).
    const auto timeOf = [](const QByteArray &line) { return line.simplified().split(' ').value(1).toDouble(); };
    double syncedFile = -1, renamed = -1, syncedFolder = -1, answered = -1;
    QByteArray seen; // the syncs and renames, for a failure's message
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.contains("fsync(") || line.contains("rename"))
            seen += line.left(400) + '\n';
        // A call that another thread's call interrupts in the trace is split:
        // its start (with its arguments and the time it began) is read, the
        // line that resumes it is not.
        if (line.contains("resumed>"))
            continue;
        if (line.contains(" fsync(") && line.contains("<" + spool + "/") && syncedFile < 0)
            syncedFile = timeOf(line);
        else if ((line.contains(" rename(") || line.contains(" renameat")) && line.contains(spool) && renamed < 0)
            renamed = timeOf(line);
        else if (line.contains(" fsync(") && line.contains("<" + spool + ">") && syncedFolder < 0)
            syncedFolder = timeOf(line);
        else if (line.contains("socket:[") && line.contains("\\0T\\0a\\0k\\0e\\0n") && answered < 0)
            answered = timeOf(line);
    }
    EXPECT_GT(syncedFile, 0) << "the spool file was never synced\n" << seen.toStdString();
    EXPECT_GT(syncedFolder, 0) << "the spool folder was never synced\n" << seen.toStdString();
    ASSERT_GT(answered, 0) << "no answer seen";
    EXPECT_LE(syncedFile, renamed);
    EXPECT_LE(renamed, syncedFolder);
    EXPECT_LE(syncedFolder, answered);
}

// The dashboard's console may be a pipe whose reader goes away (a launcher
// that ended, a pager closed early): the dashboard keeps running and taking
// jobs. A log line written to the broken console used to end it by SIGPIPE.
TEST(DashboardProcess, OutlivesTheReaderOfItsConsole)
{
    int console[2];
    ASSERT_EQ(::pipe2(console, O_CLOEXEC), 0);
    const QByteArray program = binary(QStringLiteral("dashboard/TalvexDashboard")).toLocal8Bit();
    const QByteArray folder = binary(QStringLiteral("dashboard")).toLocal8Bit();
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::dup2(console[1], 1);
        ::dup2(console[1], 2);
        if (::chdir(folder.constData()) == 0)
            ::execl(program.constData(), program.constData(), "--ignore-opengl", static_cast<char *>(nullptr));
        ::_exit(127);
    }
    ::close(console[1]);
    char first[64];
    ASSERT_GT(::read(console[0], first, sizeof first), 0); // it has begun to log
    ::close(console[0]);
    int status = 0;
    auto running = [&] { return ::waitpid(pid, &status, WNOHANG) == 0; };
    const QString laser = LocalSocketPath::fullPath(QStringLiteral("TalvexLaser") + userName());
    ASSERT_EVENTUALLY(QFileInfo::exists(laser) || !running(), 60000);
    ASSERT_TRUE(running()) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    // Among the new jobs, or in the job list where the next job files it.
    const QString stored = QStringLiteral("SELECT COUNT(*) FROM (SELECT Name FROM NewJobs UNION ALL SELECT Name FROM Jobs) "
                                          "WHERE Name = 'After the console'");
    const int before = sql(stored).toInt();

    QProcess backend;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DEVICE_URI"), QStringLiteral("talvex:/"));
    backend.setProcessEnvironment(env);
    backend.start(binary(QStringLiteral("dashboard/cups-backend/talvex")),
                  {QStringLiteral("13"), userName(), QStringLiteral("console"), QStringLiteral("1"), QString()});
    ASSERT_TRUE(backend.waitForStarted(10000));
    backend.write("%!PS-Adobe-3.0\n%%Title: After the console\n%%EndComments\n"
                  "newpath 72 72 moveto 144 144 lineto stroke showpage\n%%EOF\n");
    backend.closeWriteChannel();
    ASSERT_TRUE(backend.waitForFinished(60000));
    EXPECT_EQ(backend.exitCode(), 0) << backend.readAllStandardError().toStdString();
    ASSERT_EVENTUALLY(sql(stored).toInt() == before + 1 || !running(), 120000);
    ASSERT_TRUE(running()) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);

    ASSERT_EQ(::kill(pid, SIGTERM), 0);
    ASSERT_EVENTUALLY(!running(), 30000);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

// SIGTERM or SIGINT while the dashboard starts (a logout just after the
// login started it, a stop asked for at once) ends it as its own quit does,
// with "End Program 0", not killed in the middle of its start; the next
// dashboard then starts as the only one. (It was killed by the signal until
// its application object existed.)
TEST(DashboardProcess, ASignalWhileItStartsEndsItNormally)
{
    for (const int signalNumber : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signalNumber);
        QProcess dashboard;
        startDashboard(dashboard);
        ASSERT_TRUE(dashboard.waitForStarted(30000));
        QByteArray output;
        // Its first line: main() runs, the application object is still to come.
        while (output.isEmpty() && dashboard.waitForReadyRead(60000))
            output += dashboard.readAll();
        ASSERT_FALSE(output.isEmpty());
        ASSERT_EQ(::kill(pid_t(dashboard.processId()), signalNumber), 0);
        ASSERT_TRUE(dashboard.waitForFinished(60000));
        output += dashboard.readAll();
        EXPECT_EQ(dashboard.exitStatus(), QProcess::NormalExit) << output.right(4000).toStdString();
        EXPECT_EQ(dashboard.exitCode(), 0) << output.right(4000).toStdString();
        EXPECT_TRUE(output.contains("End Program 0")) << output.right(4000).toStdString();
    }
    QProcess next;
    startDashboard(next);
    ASSERT_TRUE(next.waitForStarted(30000));
    const QString laser = LocalSocketPath::fullPath(QStringLiteral("TalvexLaser") + userName());
    ASSERT_EVENTUALLY(QFileInfo::exists(laser) || next.state() != QProcess::Running, 60000);
    EXPECT_EQ(next.state(), QProcess::Running) << next.readAll().right(4000).toStdString();
    next.terminate();
    ASSERT_TRUE(next.waitForFinished(60000));
    const QByteArray last = next.readAll();
    EXPECT_EQ(next.exitStatus(), QProcess::NormalExit);
    EXPECT_TRUE(last.contains("End Program 0")) << last.right(4000).toStdString();
    EXPECT_FALSE(last.contains("already running")) << last.right(4000).toStdString();
}

namespace {

// A frame of the print-data connection as the CUPS backend writes it: its
// length (little endian), the command with its NUL, the data.
QByteArray printDataFrame(const QByteArray &command, const QByteArray &data)
{
    const quint64 length = quint64(command.size() + 1 + data.size());
    QByteArray frame(8, '\0');
    for (int i = 0; i < 8; ++i)
        frame[i] = char((length >> (8 * i)) & 0xff);
    return frame + command + '\0' + data;
}

// A connection to a local server of the dashboard (which may still be
// starting), -1 when none is made within a minute.
int connectTo(const QString &serverName)
{
    const QByteArray path = QFile::encodeName(LocalSocketPath::fullPath(serverName + userName()));
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    if (path.size() >= int(sizeof address.sun_path))
        return -1;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()) + 1);
    for (QDeadlineTimer deadline(60000); !deadline.hasExpired(); QTest::qWait(50)) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0)
            return fd;
        if (fd >= 0)
            ::close(fd);
    }
    return -1;
}

} // namespace

// SIGTERM while senders are linked to the dashboard: some send a job's data
// without pause, some are silent, and the job manager's link is open. The
// dashboard ends normally each time ("End Program 0", not a crash), its
// links cut, and the next one starts.
TEST(DashboardProcess, AnEndWhileSendersAreLinkedIsANormalEnd)
{
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        QProcess dashboard;
        startDashboard(dashboard);
        ASSERT_TRUE(dashboard.waitForStarted(30000));
        std::vector<int> links;
        for (int i = 0; i < 8; ++i)
            links.push_back(connectTo(QStringLiteral("TalvexLaser")));
        links.push_back(connectTo(QStringLiteral("TalvexDriver")));
        const auto closeLinks = qScopeGuard([&links] {
            for (const int fd : links) {
                if (fd >= 0)
                    ::close(fd);
            }
        });
        for (const int fd : links)
            ASSERT_GE(fd, 0) << dashboard.readAll().right(4000).toStdString();
        std::atomic<bool> ending{false};
        std::vector<std::thread> senders;
        for (int i = 0; i < 5; ++i) {
            senders.emplace_back([fd = links[size_t(i)], i, &ending] {
                QByteArray frames = printDataFrame("PrintJobId", "ending-" + QByteArray::number(i))
                    + printDataFrame("PrintData", "%!PS-Adobe-3.0\n%%Title: Ending\n%%EndComments\n");
                const QByteArray data = printDataFrame("PrintData", QByteArray(2000, ' ') + "\n");
                while (!ending) {
                    frames += data;
                    if (::send(fd, frames.constData(), size_t(frames.size()), MSG_NOSIGNAL) <= 0)
                        break;
                    frames.clear();
                    ::usleep(200);
                }
            });
        }
        QTest::qWait(300 + 200 * round);
        const bool signalled = ::kill(pid_t(dashboard.processId()), SIGTERM) == 0;
        const bool finished = dashboard.waitForFinished(60000);
        ending = true;
        for (std::thread &sender : senders)
            sender.join();
        ASSERT_TRUE(signalled);
        ASSERT_TRUE(finished);
        const QByteArray output = dashboard.readAll();
        EXPECT_EQ(dashboard.exitStatus(), QProcess::NormalExit) << output.right(4000).toStdString();
        EXPECT_EQ(dashboard.exitCode(), 0) << output.right(4000).toStdString();
        EXPECT_TRUE(output.contains("End Program 0")) << output.right(4000).toStdString();
    }
}

// The dashboard killed (a crash, the end of the session) while it converts a
// job. A program it starts could take its listening sockets along (inherited,
// or held in the moment between its start and its program's); here the test
// takes them over from the dashboard itself, the way such a leftover holds
// them: listening, serving nobody. The converter ends with the dashboard; the
// next dashboard is no second instance of the dead one, takes the names over
// and takes jobs.
TEST(DashboardProcess, ListeningSocketsHeldOnAfterAKillDoNotKeepTheNextDashboardFromRunning)
{
    ChildProcess first;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TALVEX_MESSAGE_AUTOANSWER"), QStringLiteral("1"));
    env.insert(QStringLiteral("TALVEX_CONVERTER_TIME_LIMIT"), QStringLiteral("600"));
    first.setProcessEnvironment(env);
    startDashboard(first);
    ASSERT_TRUE(first.waitForStarted(30000));
    const QStringList names{QStringLiteral("TalvexDashboardService"), QStringLiteral("TalvexLaser"),
                            QStringLiteral("TalvexDriver"), QStringLiteral("TalvexProcess")};
    for (const QString &name : names)
        ASSERT_EVENTUALLY(QFileInfo::exists(LocalSocketPath::fullPath(name + userName())), 60000);
    ASSERT_EVENTUALLY(sql(QStringLiteral("SELECT COUNT(*) FROM NewJobs")) != QString(), 60000);

    // A job the converter works on for minutes (its backend does not wait
    // for the conversion's end).
    qputenv("TALVEX_BACKEND_OUTCOME_SECONDS", "0");
    const int sent = sendThroughBackend(QStringLiteral("31"), "%!PS-Adobe-3.0\n%%Title: Endless\n%%EndComments\n"
                                                              "{ 1 pop } loop\nshowpage\n%%EOF\n");
    qunsetenv("TALVEX_BACKEND_OUTCOME_SECONDS");
    ASSERT_EQ(sent, 0);
    QList<qint64> converters;
    ASSERT_EVENTUALLY(!(converters = runningChildren(first.processId())).isEmpty(), 60000);
    const QList<qint64> steps = runningChildren(converters.first());

    struct Held {
        std::vector<int> fds;
        ~Held()
        {
            for (int fd : fds)
                ::close(fd);
        }
    } held{listeningSocketsOf(first.processId())};
    if (held.fds.empty())
        GTEST_SKIP() << "the sockets of another process cannot be taken here";
    ASSERT_EQ(held.fds.size(), size_t(names.size()));
    first.kill();
    ASSERT_TRUE(first.waitForFinished(30000));
    for (qint64 pid : converters + steps)
        EXPECT_TRUE(QTest::qWaitFor([&] { return !running(pid); }, 30000))
            << "process " << pid << " outlived the killed dashboard";

    // The job it converted is taken in again first, until the converter's
    // time limit, which is short now.
    ChildProcess next;
    env.insert(QStringLiteral("TALVEX_CONVERTER_TIME_LIMIT"), QStringLiteral("15"));
    next.setProcessEnvironment(env);
    startDashboard(next);
    ASSERT_TRUE(next.waitForStarted(30000));
    QByteArray output;
    const QString laser = LocalSocketPath::fullPath(QStringLiteral("TalvexLaser") + userName());
    // The intake's name is served by the new dashboard.
    const auto servedByNext = [&] {
        output += next.readAll();
        QLocalSocket probe;
        probe.connectToServer(laser);
        if (!probe.waitForConnected(1000))
            return false;
        struct ucred credentials {};
        socklen_t length = sizeof credentials;
        return ::getsockopt(int(probe.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0
               && credentials.pid == next.processId();
    };
    ASSERT_EVENTUALLY(servedByNext() || next.state() == QProcess::NotRunning, 60000)
        << (output + next.readAll()).right(4000).toStdString();
    output += next.readAll();
    ASSERT_EQ(next.state(), QProcess::Running) << output.right(4000).toStdString();
    EXPECT_FALSE(output.contains("The Dashboard is already running"));

    const int before = sql(QStringLiteral("SELECT COUNT(*) FROM NewJobs WHERE Name = 'After the kill'")).toInt();
    EXPECT_EQ(sendThroughBackend(QStringLiteral("32"), "%!PS-Adobe-3.0\n%%Title: After the kill\n%%EndComments\n"
                                                       "newpath 72 72 moveto 144 144 lineto stroke showpage\n%%EOF\n"),
              0);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            output += next.readAll();
            return sql(QStringLiteral("SELECT COUNT(*) FROM NewJobs WHERE Name = 'After the kill'")).toInt()
                   == before + 1;
        },
        180000))
        << output.right(6000).toStdString();

    // A second start now hands over to it, as to any running dashboard.
    QProcess second;
    startDashboard(second);
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_TRUE(second.readAll().contains("The Dashboard is already running"));
    EXPECT_EQ(next.state(), QProcess::Running);

    next.terminate();
    EXPECT_TRUE(next.waitForFinished(60000));
}
