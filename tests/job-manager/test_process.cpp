// Runs the real job manager as a child process: headless, with private
// application-data and runtime folders, and with messages answered by
// themselves.
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <poll.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <functional>
#include <iostream>

namespace {

class JobManagerProcess : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_home.isValid());
        for (const char *dir : {"data", "runtime", "config", "cache", "work"})
            QDir(m_home.path()).mkpath(QLatin1String(dir));
        QFile::setPermissions(m_home.filePath(QStringLiteral("runtime")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    void TearDown() override
    {
        if (m_dashboard >= 0)
            ::close(m_dashboard);
    }

    // Stands in for the dashboard's command server "TalvexDriver" of this
    // user: a listening socket in the child's runtime folder, enough for the
    // job manager's link to connect and write.
    void listenAsDashboard()
    {
        const struct passwd *user = ::getpwuid(::geteuid());
        const QString path = m_home.filePath(QStringLiteral("runtime/TalvexDriver"))
            + QString::fromLocal8Bit(user && user->pw_name ? user->pw_name : "Uknown");
        m_dashboard = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(m_dashboard, 0);
        struct sockaddr_un address {};
        address.sun_family = AF_UNIX;
        const QByteArray native = QFile::encodeName(path);
        ASSERT_LT(size_t(native.size()), sizeof(address.sun_path));
        std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
        ASSERT_EQ(::bind(m_dashboard, reinterpret_cast<sockaddr *>(&address), sizeof(address)), 0);
        ASSERT_EQ(::listen(m_dashboard, 10), 0);
    }

    static QString program()
    {
        return qEnvironmentVariable("TALVEX_BINARY_DIR") + QStringLiteral("/job-manager/TalvexJobManager");
    }

    void prepare(QProcess &process)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_home.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"),
                   m_dataHome.isEmpty() ? m_home.filePath(QStringLiteral("data")) : m_dataHome);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.filePath(QStringLiteral("runtime")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), m_home.filePath(QStringLiteral("cache")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        env.insert(QStringLiteral("TALVEX_MESSAGE_AUTOANSWER"), QStringLiteral("1"));
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(workDir());
        process.setProgram(program());
    }

    // Runs to the end; returns the exit code.
    int run(const QStringList &arguments, QByteArray *out = nullptr, QByteArray *err = nullptr)
    {
        QProcess process;
        prepare(process);
        process.setArguments(arguments);
        process.start();
        EXPECT_TRUE(process.waitForStarted(10000));
        EXPECT_TRUE(process.waitForFinished(60000)) << arguments.join(' ').toStdString();
        if (out)
            *out = process.readAllStandardOutput();
        if (err)
            *err = process.readAllStandardError();
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << arguments.join(' ').toStdString();
        return process.exitCode();
    }

    QString workDir() const { return m_home.filePath(QStringLiteral("work")); }
    QString dataFolder(const QString &name) const
    {
        return m_home.filePath(QStringLiteral("data/Talvex Laser/data/") + name);
    }

    QStringList logFiles() const { return QDir(dataFolder(QStringLiteral("jm-logs"))).entryList(QDir::Files, QDir::Name); }

    QString allLogs() const
    {
        QString text;
        for (const QString &name : logFiles()) {
            QFile file(dataFolder(QStringLiteral("jm-logs/")) + name);
            if (file.open(QIODevice::ReadOnly))
                text += QString::fromUtf8(file.readAll());
        }
        return text;
    }

    bool waitForLog(const QString &text, int milliseconds)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < milliseconds) {
            if (allLogs().contains(text))
                return true;
            QThread::msleep(100);
        }
        return false;
    }

    QTemporaryDir m_home;
    int m_dashboard = -1;
    QString m_dataHome; // the data home given to the program (empty: "data" in the home)
};

}

TEST_F(JobManagerProcess, VersionOptionPrintsTheBuildVersionAndStartsNothing)
{
    for (const QStringList &arguments : {QStringList{QStringLiteral("--version")},
                                         QStringList{QStringLiteral("--start"), QStringLiteral("-v")}}) {
        QByteArray out;
        EXPECT_EQ(run(arguments, &out), 0);
        EXPECT_TRUE(QString::fromUtf8(out).contains(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+\\.\\d+\\.\\S+\n$"))))
            << out.toStdString();
    }
    EXPECT_FALSE(QDir(dataFolder(QStringLiteral("jm-logs"))).exists());
}

TEST_F(JobManagerProcess, WithoutStartItRefusesWithTheMessageAndExitsZero)
{
    EXPECT_EQ(run({}), 0);
    const QString log = allLogs();
    // The program's real name, without a suffix.
    EXPECT_TRUE(log.contains(QRegularExpression(QStringLiteral("Start Program: TalvexJobManager\\s*\n"))))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Cannot start the program without the --start command or the --advanced command.")));
    EXPECT_TRUE(log.contains(QStringLiteral("The Job Manager can only be started through the Dashboard.")));
    EXPECT_FALSE(log.contains(QStringLiteral("End Program")));
}

// What the job manager tells before its window exists, in the language the
// operator chose (kept in the settings the dashboard shares, here a file in
// the write-ahead log as the programs keep it): refused without "--start",
// and started by hand while a restore chosen in a running dashboard is
// pending. The settings file is only read.
TEST_F(JobManagerProcess, StartMessagesAreShownInTheOperatorsLanguage)
{
    struct Case {
        const char *language;
        QStringList arguments;
        bool restorePending;
        int exitCode;
        const char *title;
        const char *text;
    };
    const Case cases[] = {
        {"Deutsch", {}, false, 0, "Programmfehler", "Job Manager kann nur über Dashboard gestartet werden."},
        {"Deutsch", {QStringLiteral("--start")}, true, 1, "Job Manager",
         "Der Job Manager kann nicht geöffnet werden, während die Datenbank wiederhergestellt wird. Er wird "
         "geöffnet, sobald das Programm neu gestartet ist."},
        {"Français", {}, false, 0, "Erreur du programme", "Job Manager ne peut être lancé que via Dashboard."},
    };
    const QString appData = m_home.filePath(QStringLiteral("data/Talvex Laser/"));
    const QString settings = appData + QStringLiteral("TalvexJobManagementConfig.db3");
    const QString restoreNote = appData + QStringLiteral("TalvexJobManagement.db3.restore");
    // As the log writes a text.
    const auto logged = [](const char *text) {
        QString out;
        QDebug(&out) << QString::fromUtf8(text);
        return out.trimmed();
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.arguments.join(' ').toStdString());
        QDir(dataFolder(QStringLiteral("jm-logs"))).removeRecursively();
        QDir().mkpath(appData);
        QFile::remove(settings);
        QProcess sqlite;
        sqlite.start(QStringLiteral("sqlite3"),
                     {settings, QStringLiteral("PRAGMA journal_mode=WAL; CREATE TABLE Configuration "
                                               "(BackupFolder TEXT, Language TEXT DEFAULT 'English'); "
                                               "INSERT INTO Configuration (Language) VALUES ('%1');")
                                    .arg(QString::fromUtf8(c.language))});
        ASSERT_TRUE(sqlite.waitForFinished(30000));
        ASSERT_EQ(sqlite.exitCode(), 0) << sqlite.readAllStandardError().toStdString();
        QFile::remove(restoreNote);
        if (c.restorePending) {
            // A dashboard still running (this test) has chosen a restore.
            QFile note(restoreNote);
            ASSERT_TRUE(note.open(QIODevice::WriteOnly));
            note.write(QStringLiteral("{\"file\": \"%1\", \"owner\": %2}")
                           .arg(m_home.filePath(QStringLiteral("backup.taldb")))
                           .arg(QCoreApplication::applicationPid())
                           .toUtf8());
        }
        const QDateTime before = QFileInfo(settings).lastModified();
        EXPECT_EQ(run(c.arguments), c.exitCode);
        const QStringList told = allLogs().split(QLatin1Char('\n')).filter(QStringLiteral("Message answered automatically:"));
        ASSERT_EQ(told.size(), 1) << allLogs().toStdString();
        EXPECT_TRUE(told[0].contains(logged(c.title))) << told[0].toStdString();
        EXPECT_TRUE(told[0].contains(logged(c.text))) << told[0].toStdString();
        EXPECT_EQ(QFileInfo(settings).lastModified(), before);
        EXPECT_FALSE(QFileInfo::exists(appData + QStringLiteral("TalvexJobManagement.db3")));
    }
}

TEST_F(JobManagerProcess, UnknownOptionIsAParseErrorNamedWithTheProgram)
{
    QByteArray err;
    EXPECT_EQ(run({QStringLiteral("--bogus")}, nullptr, &err), 1);
    EXPECT_EQ(err.toStdString(), "TalvexJobManager: Unknown option 'bogus'.\n");
    EXPECT_EQ(run({QStringLiteral("--from-version")}, nullptr, &err), 1);
    EXPECT_EQ(err.toStdString(), "TalvexJobManager: Missing value after '--from-version'.\n");
}

// Help is asked for before the application object exists (it used to crash).
TEST_F(JobManagerProcess, HelpPrintsTheOptionsAndExitsZero)
{
    for (const QString &help : {QStringLiteral("--help"), QStringLiteral("-h")}) {
        QByteArray out;
        EXPECT_EQ(run({help}, &out), 0);
        const QString text = QString::fromUtf8(out);
        // (the log lines that the console shows come first)
        EXPECT_TRUE(text.contains(QStringLiteral("Usage: TalvexJobManager [options]\nTalvex Job Manager\n")))
            << out.toStdString();
        for (const char *line : {"-h, --help", "--start ", "--advanced ", "-v, --version ",
                                 "--from-version <previous-version> ", "--ignore-high-dpi ", "--ignore-opengl "})
            EXPECT_TRUE(text.contains(QLatin1String(line))) << line;
    }
}

TEST_F(JobManagerProcess, StartsAndKeepsOneInstance)
{
    // Options from the file (also those with inner dashes) start it.
    QFile options(workDir() + QStringLiteral("/options_jm.txt"));
    ASSERT_TRUE(options.open(QIODevice::WriteOnly));
    options.write("start\nignore-opengl\n");
    options.close();
    listenAsDashboard();

    QProcess first;
    prepare(first);
    first.setArguments({QStringLiteral("-qmljsdebugger=port:1234")});
    first.start();
    ASSERT_TRUE(first.waitForStarted(10000));
    ASSERT_TRUE(waitForLog(QStringLiteral("Build Time:"), 30000)) << allLogs().toStdString();
    // Still running after the window was built.
    EXPECT_FALSE(first.waitForFinished(3000)) << first.readAllStandardError().toStdString();
    EXPECT_EQ(first.state(), QProcess::Running);

    const int logsBefore = logFiles().size();
    EXPECT_EQ(run({QStringLiteral("--start"), QStringLiteral("--ignore-opengl")}), 0);
    // The second copy logged its start, but ended before running anything.
    EXPECT_EQ(logFiles().size(), logsBefore + 1);
    EXPECT_FALSE(allLogs().contains(QStringLiteral("End Program")));
    EXPECT_EQ(first.state(), QProcess::Running);

    first.terminate();
    EXPECT_TRUE(first.waitForFinished(30000));
}

// Without the dashboard's command server the first command the window sends
// fails: the operator is told and the program ends with 1.
TEST_F(JobManagerProcess, WithoutTheDashboardItEndsWithTheLinkError)
{
    EXPECT_EQ(run({QStringLiteral("--start"), QStringLiteral("--ignore-opengl")}), 1);
    const QString log = allLogs();
    EXPECT_TRUE(log.contains(QStringLiteral("Communication Link Error"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QRegularExpression(QStringLiteral("End Program 1\\s*\n")))) << log.toStdString();
}

class JobManagerLinkBroken : public JobManagerProcess, public testing::WithParamInterface<bool>
{
};

// The dashboard's end of the link closes while the job manager is being
// built (at once on accepting it) or once it runs: either way the operator is
// told and the program ends with 1. Told while its window was still being
// built, the job manager used to stay running without its link.
TEST_P(JobManagerLinkBroken, EndsTheProgramWithTheLinkError)
{
    const bool whileStarting = GetParam();
    listenAsDashboard();
    QProcess process;
    prepare(process);
    process.setArguments({QStringLiteral("--start"), QStringLiteral("--ignore-opengl")});
    process.start();
    ASSERT_TRUE(process.waitForStarted(10000));
    pollfd incoming{m_dashboard, POLLIN, 0};
    ASSERT_EQ(::poll(&incoming, 1, 60000), 1);
    const int link = ::accept(m_dashboard, nullptr, nullptr);
    ASSERT_GE(link, 0);
    if (!whileStarting) {
        ASSERT_TRUE(waitForLog(QStringLiteral("JM window activated"), 60000)) << allLogs().toStdString();
        EXPECT_FALSE(process.waitForFinished(2000));
    }
    ::close(link);
    ASSERT_TRUE(process.waitForFinished(60000)) << allLogs().toStdString();
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 1);
    const QString log = allLogs();
    EXPECT_TRUE(log.contains(QStringLiteral("Communication Link Error"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QRegularExpression(QStringLiteral("End Program 1\\s*\n")))) << log.toStdString();
}

INSTANTIATE_TEST_SUITE_P(When, JobManagerLinkBroken, testing::Bool(), [](const testing::TestParamInfo<bool> &info) {
    return std::string(info.param ? "WhileStarting" : "OnceRunning");
});

// The dashboard's command server is full as the job manager starts, and a
// slot comes free a moment later: it turns the link away with the notice of
// that (an empty frame before the close), twice, and then takes it. The job
// manager makes its link again and runs on it; the operator is told of no
// link error. (It ended with the link error at the first refusal.)
TEST_F(JobManagerProcess, ALinkTurnedAwayForNowIsMadeAgainAndTheProgramRuns)
{
    listenAsDashboard();
    QProcess process;
    prepare(process);
    process.setArguments({QStringLiteral("--start"), QStringLiteral("--ignore-opengl")});
    process.start();
    ASSERT_TRUE(process.waitForStarted(10000));
    int link = -1;
    for (int refusal = 0; refusal < 3; ++refusal) {
        pollfd incoming{m_dashboard, POLLIN, 0};
        ASSERT_EQ(::poll(&incoming, 1, 60000), 1) << allLogs().toStdString();
        link = ::accept(m_dashboard, nullptr, nullptr);
        ASSERT_GE(link, 0);
        if (refusal == 2)
            break;
        const char notice[8] = {};
        ASSERT_EQ(::send(link, notice, sizeof notice, MSG_NOSIGNAL), 8);
        ::close(link);
    }
    ASSERT_TRUE(waitForLog(QStringLiteral("JM window activated"), 60000)) << allLogs().toStdString();
    EXPECT_FALSE(process.waitForFinished(2000));
    EXPECT_EQ(process.state(), QProcess::Running);
    EXPECT_FALSE(allLogs().contains(QStringLiteral("Communication Link Error"))) << allLogs().toStdString();
    ::close(link);
    // The link taken then lost is the link error, as ever.
    ASSERT_TRUE(process.waitForFinished(60000)) << allLogs().toStdString();
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_TRUE(allLogs().contains(QStringLiteral("Communication Link Error")));
}

class JobManagerSignal : public JobManagerProcess, public testing::WithParamInterface<int>
{
};

// A desktop logout or the dashboard ends the program with SIGTERM, Ctrl+C
// with SIGINT: it leaves its event loop as after its own quit, shuts down
// and logs the end.
TEST_P(JobManagerSignal, EndsThroughTheEventLoop)
{
    listenAsDashboard();
    QProcess process;
    prepare(process);
    process.setArguments({QStringLiteral("--start"), QStringLiteral("--ignore-opengl")});
    process.start();
    ASSERT_TRUE(process.waitForStarted(10000));
    ASSERT_TRUE(waitForLog(QStringLiteral("Build Time:"), 30000)) << allLogs().toStdString();
    ASSERT_EQ(::kill(pid_t(process.processId()), GetParam()), 0);
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    const QString log = allLogs();
    EXPECT_TRUE(log.contains(QStringLiteral("Received signal %1").arg(GetParam()))) << log.toStdString();
    EXPECT_TRUE(log.contains(QRegularExpression(QStringLiteral("End Program 0\\s*\n")))) << log.toStdString();
    // Asked to end, it is not told that the link to the dashboard broke.
    EXPECT_FALSE(log.contains(QStringLiteral("Communication Link Error"))) << log.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Signals, JobManagerSignal, testing::Values(SIGTERM, SIGINT),
                         [](const testing::TestParamInfo<int> &info) {
                             return std::string(info.param == SIGTERM ? "SIGTERM" : "SIGINT");
                         });

// What the start cannot do without writing it tells the operator, naming
// the folder, and ends with a failure code: its data folder (where the
// crash reports go) and the runtime folder of its single-instance lock.
// (Both ended without a word: the first with 255, the second with 0 as if
// another copy ran.)
TEST_F(JobManagerProcess, FolderThatCannotBeWrittenIsNamedAndEndsTheStart)
{
    const bool root = ::geteuid() == 0;
    const auto unwritable = [root](const QString &folder, bool blocked) {
        if (root)
            return QProcess::execute(QStringLiteral("chattr"), {blocked ? "+i" : "-i", folder}) == 0;
        return QFile::setPermissions(folder, blocked ? QFile::ReadOwner | QFile::ExeOwner
                                                     : QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    const QString dataFolder = m_home.filePath(QStringLiteral("data/Talvex Laser/data"));
    const QString runtime = m_home.filePath(QStringLiteral("runtime"));
    const QString reportsTail = QStringLiteral("/Talvex Laser/data/crashpad/TalvexJobManager/reports");
    QString longHome = m_home.filePath(QStringLiteral("deep"));
    // Folders of 200 characters (each with its "/"), the last one longer
    // where a single character would be left for it.
    int rest = 4074 - int(reportsTail.size()) - int(longHome.size());
    while (rest > 0) {
        const int part = rest == 201 || rest <= 200 ? rest : 200;
        longHome += QLatin1Char('/') + QString(part - 1, QLatin1Char('d'));
        rest -= part;
    }
    const QString longReports = longHome + reportsTail;
    struct Case
    {
        const char *name;
        QString folder;
        std::function<bool(bool)> block;
    };
    const Case cases[] = {
        {"a file where the data folder should be", dataFolder,
         [&](bool blocked) {
             QDir().mkpath(QFileInfo(dataFolder).absolutePath());
             QFile file(dataFolder);
             if (!blocked)
                 return file.remove();
             return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
         }},
        {"a runtime folder that cannot be written", runtime, [&](bool blocked) { return unwritable(runtime, blocked); }},
        // Deep enough that a file of a short name can still be made in the
        // report folder, and a report's own path is over the system's limit.
        {"a report folder whose reports' paths would be too long", longReports,
         [&](bool blocked) {
             m_dataHome = blocked ? longHome : QString();
             return !blocked || QDir().mkpath(longReports);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.block(true)) {
            std::cout << "skipped: " << c.name << " (the folder cannot be blocked here)\n";
            continue;
        }
        QByteArray out, err;
        const int code = run({QStringLiteral("--start")}, &out, &err);
        c.block(false);
        const QString log = QString::fromUtf8(out + err);
        EXPECT_NE(code, 0) << log.toStdString();
        EXPECT_TRUE(log.contains(QStringLiteral("Message answered automatically: \"Program Error\" \"The folder ")
                                 + c.folder))
            << log.toStdString();
        EXPECT_TRUE(log.contains(QStringLiteral(" cannot be written, so the Job Manager cannot start."))) << log.toStdString();
    }
}
