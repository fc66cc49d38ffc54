// The dashboard as a process of its own, headless, in this test's private
// folders: the PostScript of a CUPS job arrives as a new job in the job
// database; a second dashboard of the same user hands its request over and
// ends; only known options reach the job manager.
#include "dashboard/qmlwindow.h"

#include "common/database/databasenames.h"
#include "common/project-version/version.h"
#include "common/utilities/networking/localsocketpath.h"
#include "common/utilities/networking/socket.h"

#include "tests/support/eventually.h"

#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QCryptographicHash>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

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
    p.start(binary(QStringLiteral("dashboard/TalvexDashboard")), {QStringLiteral("--ignore-opengl")});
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
    const int before = sql(QStringLiteral("SELECT COUNT(*) FROM NewJobs")).toInt();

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
    ASSERT_EVENTUALLY(sql(QStringLiteral("SELECT COUNT(*) FROM NewJobs")).toInt() == before + 1 || !running(), 120000);
    ASSERT_TRUE(running()) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);

    ASSERT_EQ(::kill(pid, SIGTERM), 0);
    ASSERT_EVENTUALLY(!running(), 30000);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}
