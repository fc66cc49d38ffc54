// The intake's conversion: the converter program on PostScript that groff
// made, and the conversion runs around it (success, empty output, missing
// program, cancellation, time limit, SAFER).
#include "dashboard/ghostscript/converterlimits.h"
#include "dashboard/ghostscript/documentparts.h"
#include "dashboard/ghostscript/pdftypethreeglyphs.h"
#include "dashboard/ghostscript/pdfpagesizes.h"
#include "dashboard/ghostscript/postscriptstrokedfonts.h"
#include "dashboard/ghostscript/svgimagemasks.h"
#include "dashboard/ghostscript/svgpageclip.h"
#include "dashboard/ghostscript/svguseresolver.h"
#include "dashboard/gsmanager.h"
#include "dashboard/printerdata.h"

#include "common/utilities/common/appdatafile.h"
#include "tests/support/eventually.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// The processes whose command line names the file: the converter and the
// Ghostscript it runs on a job.
QStringList processesNaming(const QString &file)
{
    QStringList found;
    const QByteArray needle = QFile::encodeName(file);
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (pid.toInt() > 0 && cmdline.open(QIODevice::ReadOnly)) {
            QByteArray line = cmdline.readAll();
            if (line.contains(needle))
                found << pid + QLatin1Char(' ') + QString::fromLocal8Bit(line.replace('\0', ' '));
        }
    }
    return found;
}

// Points the temporary folder of the programs started meanwhile at a folder
// of the test, so that what they leave there can be seen.
class TemporaryFolderOfChildren
{
public:
    explicit TemporaryFolderOfChildren(const QString &folder) : m_old(qgetenv("TMPDIR"))
    {
        QDir().mkpath(folder);
        qputenv("TMPDIR", QFile::encodeName(folder));
    }
    ~TemporaryFolderOfChildren()
    {
        if (m_old.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", m_old);
    }

private:
    QByteArray m_old;
};

QString converterFolder()
{
    return qEnvironmentVariable("TALVEX_BINARY_DIR") + QStringLiteral("/dashboard/ghostscript/");
}

// A two-page manual page set by groff, a PostScript file no one here wrote.
QString groffManual(const QDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("manual.ps"));
    QProcess groff;
    groff.setStandardOutputFile(path);
    groff.start(QStringLiteral("groff"), {QStringLiteral("-Tps"), QStringLiteral("-P-pa4"), QStringLiteral("-man"),
                                          qEnvironmentVariable("TALVEX_SOURCE_DIR")
                                              + QStringLiteral("/tests/dashboard/fixtures/talvex-test.1")});
    EXPECT_TRUE(groff.waitForFinished(60000));
    EXPECT_EQ(groff.exitCode(), 0);
    return path;
}

QString writeFile(const QDir &dir, const QString &name, const QByteArray &bytes)
{
    QFile f(dir.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return f.fileName();
}

struct ConverterRun {
    QByteArray out, err;
    int code = -1;
};

// The size a file of the converter's may grow to, and whether SIGXFSZ is
// ignored there (as the dashboard ignores it) or ends the step that writes.
struct ChildFileLimit {
    rlim_t bytes = 0;
    bool ignoreSignal = false;
};

// The command line the dashboard starts the converter with.
QStringList converterArguments(const QString &file, const QStringList &extra = {})
{
    QStringList args{QStringLiteral("-q"), QStringLiteral("-dQUIET"), QStringLiteral("-dNOPAUSE"),
                     QStringLiteral("-dBATCH"), QStringLiteral("-dNOCACHE"), QStringLiteral("-dSAFER"),
                     QStringLiteral("-r1200"), QStringLiteral("-sDEVICE=svg"), QStringLiteral("-sOutputFile=-"),
                     QStringLiteral("-sstdout=nul")};
    return args << extra << QStringLiteral("-f") << file;
}

ConverterRun convert(const QString &file, const QStringList &extra = {}, int limitSeconds = 0,
                     ChildFileLimit fileLimit = {})
{
    QProcess p;
    if (limitSeconds > 0) {
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TALVEX_CONVERTER_TIME_LIMIT"), QString::number(limitSeconds));
        p.setProcessEnvironment(env);
    }
    const QStringList args = converterArguments(file, extra);
    // Only the child started now inherits the limit.
    rlimit saved {};
    void (*previous)(int) = nullptr;
    if (fileLimit.bytes > 0) {
        EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit small = saved;
        small.rlim_cur = fileLimit.bytes;
        previous = std::signal(SIGXFSZ, fileLimit.ignoreSignal ? SIG_IGN : SIG_DFL);
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    p.start(converterFolder() + QStringLiteral("gswin64c"), args);
    if (fileLimit.bytes > 0) {
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);
    }
    EXPECT_TRUE(p.waitForFinished(120000));
    return {p.readAllStandardOutput(), p.readAllStandardError(), p.exitCode()};
}

class GSManagerTest : public ::testing::Test
{
protected:
    void SetUp() override { GSManager::setGhostscriptFolder(converterFolder()); }
    void TearDown() override { GSManager::setGhostscriptFolder(QString()); }
    QTemporaryDir dir;
};

} // namespace

TEST_F(GSManagerTest, ConverterTurnsGroffOutputIntoOneSvgWithAPagePerPage)
{
    const ConverterRun r = convert(groffManual(QDir(dir.path())));
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith("<?xml"));
    EXPECT_TRUE(r.out.contains("width=\"595pt\" height=\"842pt\"")) << r.out.left(300).toStdString();
    EXPECT_EQ(r.out.count("<page "), 2);
    // Text arrives as outlines, each glyph's defined once and used where the
    // glyph stands; no text elements.
    EXPECT_GT(r.out.count("<symbol"), 30);
    EXPECT_GT(r.out.count("<use"), 1000);
    EXPECT_GT(r.out.count("<use"), 5 * r.out.count("<path"));
    EXPECT_FALSE(r.out.contains("<text"));
}

TEST_F(GSManagerTest, ConverterRefusesWhatItCannotDoAndKeepsSafer)
{
    const QDir d(dir.path());
    // Reading a file of the system from the job is refused by SAFER.
    const QString evil = writeFile(d, QStringLiteral("evil.ps"),
                                   "%!PS\n(/etc/passwd) (r) file 100 string readstring pop pop\n"
                                   "/Helvetica findfont 20 scalefont setfont 72 72 moveto (x) show showpage\n");
    ConverterRun r = convert(evil);
    EXPECT_EQ(r.code, 1) << "PostScript that fails is still PostScript";
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_TRUE(r.err.contains("invalidfileaccess")) << r.err.toStdString();

    r = convert(evil, {QStringLiteral("-sDEVICE=pdfwrite")});
    EXPECT_EQ(r.code, 2);
    r = convert(d.filePath(QStringLiteral("missing.ps")));
    EXPECT_NE(r.code, 0);
    EXPECT_TRUE(r.out.isEmpty());
}

TEST_F(GSManagerTest, AnErrorAfterThePagesKeepsThePagesAndIsStillAConversion)
{
    // Bytes a driver appends after the end-of-job byte are not PostScript.
    const QString tail = writeFile(QDir(dir.path()), QStringLiteral("tail.ps"),
                                   "%!PS\n/Helvetica findfont 20 scalefont setfont 72 72 moveto (x) show showpage\n"
                                   "\x04tail\n");
    const ConverterRun r = convert(tail);
    EXPECT_NE(r.code, 0);
    EXPECT_TRUE(r.out.startsWith("<?xml"));
    EXPECT_GT(r.out.count("<path"), 0);

    GSManager gs(QStringLiteral("t"), tail);
    QSignalSpy ready(&gs, &GSManager::signal_svgReady), finished(&gs, &GSManager::signal_finished),
        errors(&gs, &GSManager::signal_error);
    gs.start();
    ASSERT_TRUE(finished.wait(60000));
    EXPECT_EQ(ready.size(), 1);
    EXPECT_EQ(errors.size(), 0);
}

TEST_F(GSManagerTest, ConverterEndsARunawayJobAtTheTimeLimit)
{
    const QString loop = writeFile(QDir(dir.path()), QStringLiteral("loop.ps"), "%!PS\n{} loop\n");
    const ConverterRun r = convert(loop, {}, 2);
    EXPECT_EQ(r.code, ConverterLimits::kTimeLimitExitCode);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_TRUE(r.err.contains("time limit")) << r.err.toStdString();

    // The intake tells the operator which limit ended the job.
    qputenv("TALVEX_CONVERTER_TIME_LIMIT", "2");
    GSManager gs(QStringLiteral("runaway"), loop);
    QSignalSpy terminated(&gs, &GSManager::signal_terminateJob), errors(&gs, &GSManager::signal_error);
    gs.start();
    const bool ended = terminated.wait(60000);
    qunsetenv("TALVEX_CONVERTER_TIME_LIMIT");
    ASSERT_TRUE(ended);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0][1].toString(), QStringLiteral("The job took longer than the converter's time limit of 2 "
                                                      "seconds and was stopped.\nDiscarding the job now."));
}

// Bytes that are not PostScript: the converter says so with its own status,
// whatever header-like bytes come first; PostScript behind a printer-language
// header is still PostScript.
TEST_F(GSManagerTest, DataThatIsNotPostScriptIsToldApart)
{
    const QDir d(dir.path());
    QByteArray random(3000, '\0');
    quint32 x = 7;
    for (char &c : random) {
        x = x * 1103515245u + 12345u;
        c = char(x >> 24);
    }
    const struct {
        const char *name;
        QByteArray bytes;
        int code;
    } cases[] = {{"random bytes", random, ConverterLimits::kNotPostScriptExitCode},
                 {"text", "Dear reader,\nthis is a letter (not a program.\n", ConverterLimits::kNotPostScriptExitCode},
                 {"PostScript with an error", "%!PS\n/x undefinedname\n", 1},
                 {"behind a PJL header", "\x1b%-12345X@PJL ENTER LANGUAGE=POSTSCRIPT\n%!PS\n/x undefinedname\n", 1}};
    for (const auto &c : cases) {
        const ConverterRun r = convert(writeFile(d, QStringLiteral("case.ps"), c.bytes));
        EXPECT_EQ(r.code, c.code) << c.name << ": " << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << c.name;
        EXPECT_EQ(r.err.contains("not PostScript"), c.code == ConverterLimits::kNotPostScriptExitCode) << c.name;
    }
}

TEST_F(GSManagerTest, SuccessfulRunDeliversTheSvgAndKeepsACopyOfThePostScript)
{
    const QString ps = groffManual(QDir(dir.path()));
    GSManager gs(QStringLiteral("job-1"), ps);
    QSignalSpy ready(&gs, &GSManager::signal_svgReady), finished(&gs, &GSManager::signal_finished),
        terminated(&gs, &GSManager::signal_terminateJob), errors(&gs, &GSManager::signal_error);
    gs.start();
    ASSERT_TRUE(finished.wait(120000));
    ASSERT_EQ(ready.size(), 1);
    EXPECT_EQ(ready[0][0].toString(), QStringLiteral("job-1"));
    EXPECT_TRUE(ready[0][1].toByteArray().contains("<pageSet>"));
    EXPECT_EQ(terminated.size(), 0);
    EXPECT_EQ(errors.size(), 0);
    QFile original(ps);
    AppDataFile copy(QStringLiteral("job.ps"), QString());
    ASSERT_TRUE(original.open(QIODevice::ReadOnly) && copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), original.readAll());
    EXPECT_EQ(GSManager::conversionSemaphore().available(), 5);
}

TEST_F(GSManagerTest, EmptyOutputAndMissingProgramEndTheJob)
{
    // A page with nothing drawn still gives an SVG; a file that is not
    // PostScript gives nothing.
    const QString junk = writeFile(QDir(dir.path()), QStringLiteral("junk.ps"), "\x01\x02 not postscript (");
    {
        GSManager gs(QStringLiteral("j"), junk);
        QSignalSpy terminated(&gs, &GSManager::signal_terminateJob), errors(&gs, &GSManager::signal_error),
            ready(&gs, &GSManager::signal_svgReady);
        gs.start();
        ASSERT_TRUE(terminated.wait(60000));
        ASSERT_EQ(errors.size(), 1);
        EXPECT_EQ(errors[0][1].toString(), QStringLiteral("The print data is not PostScript.\nDiscarding the job now."));
        EXPECT_EQ(ready.size(), 0);
    }
    GSManager::setGhostscriptFolder(dir.filePath(QStringLiteral("nowhere/")));
    for (int i = 0; i < 7; ++i) { // more jobs than permits: each gives its permit back
        GSManager gs(QStringLiteral("m"), junk);
        QSignalSpy terminated(&gs, &GSManager::signal_terminateJob), errors(&gs, &GSManager::signal_error);
        gs.start();
        ASSERT_EQ(terminated.size(), 1);
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors[0][1].toString().startsWith(QStringLiteral("The Ghostscript executable could not be found.")));
    }
    EXPECT_EQ(GSManager::conversionSemaphore().available(), 5);
}

// A cancelled job, and one whose dashboard ends while it is converted: the
// converter's Ghostscript ends with it (a job that loops would otherwise run
// on for ever) and its work files go.
TEST_F(GSManagerTest, KillEndsARunWithoutAMessage)
{
    const QString loop = writeFile(QDir(dir.path()), QStringLiteral("loop.ps"), "%!PS\n{} loop\n");
    const QString temporary = dir.filePath(QStringLiteral("tmp"));
    const TemporaryFolderOfChildren children(temporary);
    GSManager idle(QStringLiteral("idle"), loop);
    idle.killProcess(); // before start: nothing to do

    {
        GSManager gs(QStringLiteral("k"), loop);
        QSignalSpy terminated(&gs, &GSManager::signal_terminateJob), errors(&gs, &GSManager::signal_error);
        gs.start();
        EXPECT_EQ(GSManager::conversionSemaphore().available(), 4);
        ASSERT_EVENTUALLY(processesNaming(loop).size() == 2, 30000) << processesNaming(loop).join('\n').toStdString();
        gs.killProcess();
        ASSERT_TRUE(terminated.wait(30000));
        EXPECT_EQ(terminated.size(), 1);
        EXPECT_EQ(errors.size(), 0);
        EXPECT_EQ(GSManager::conversionSemaphore().available(), 5);
        ASSERT_EVENTUALLY(processesNaming(loop).isEmpty(), 5000) << processesNaming(loop).join('\n').toStdString();
        EXPECT_TRUE(QDir(temporary).isEmpty()) << QDir(temporary).entryList().join(' ').toStdString();
    }
    {
        auto gs = std::make_unique<GSManager>(QStringLiteral("ends"), loop);
        gs->start();
        ASSERT_EVENTUALLY(processesNaming(loop).size() == 2, 30000) << processesNaming(loop).join('\n').toStdString();
        gs.reset();
        ASSERT_EVENTUALLY(processesNaming(loop).isEmpty(), 5000) << processesNaming(loop).join('\n').toStdString();
        EXPECT_TRUE(QDir(temporary).isEmpty()) << QDir(temporary).entryList().join(' ').toStdString();
        EXPECT_EQ(GSManager::conversionSemaphore().available(), 5);
    }
    {
        // A converter that does not answer the stop (busy in a long step)
        // is ended outright; what it made in its temporary folder goes too.
        // (The folder was left behind.)
        const QString stubborn = dir.filePath(QStringLiteral("stubborn/"));
        ASSERT_TRUE(QDir().mkpath(stubborn));
        const QString program = writeFile(QDir(stubborn), QStringLiteral("gswin64c"),
                                          "#!/bin/sh\ntrap '' TERM\nwork=$(mktemp -d)\necho page > \"$work/job.svg\"\n"
                                          "touch \"$(dirname \"$0\")/started\"\nexec sleep 120\n");
        ASSERT_TRUE(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        GSManager::setGhostscriptFolder(stubborn);
        GSManager gs(QStringLiteral("stubborn"), loop);
        QSignalSpy terminated(&gs, &GSManager::signal_terminateJob), errors(&gs, &GSManager::signal_error);
        gs.start();
        ASSERT_EVENTUALLY(QFile::exists(stubborn + QStringLiteral("started")), 30000);
        gs.killProcess();
        ASSERT_TRUE(terminated.wait(30000));
        EXPECT_EQ(errors.size(), 0);
        EXPECT_TRUE(QDir(temporary).isEmpty()) << QDir(temporary).entryList().join(' ').toStdString();
        GSManager::setGhostscriptFolder(converterFolder());
    }
}

// The converter asked to stop ends Ghostscript and removes its files; ended
// outright, no Ghostscript is left running.
TEST_F(GSManagerTest, NoGhostscriptOutlivesTheConverter)
{
    const QString loop = writeFile(QDir(dir.path()), QStringLiteral("loop.ps"), "%!PS\n{} loop\n");
    const QString temporary = dir.filePath(QStringLiteral("tmp"));
    const TemporaryFolderOfChildren children(temporary);
    const QStringList args{QStringLiteral("-q"), QStringLiteral("-dNOPAUSE"), QStringLiteral("-dBATCH"),
                           QStringLiteral("-dSAFER"), QStringLiteral("-r1200"), QStringLiteral("-sDEVICE=svg"),
                           QStringLiteral("-sOutputFile=-"), QStringLiteral("-f"), loop};
    for (const int signal : {SIGTERM, SIGKILL}) {
        SCOPED_TRACE(signal == SIGTERM ? "asked to stop" : "killed");
        QProcess converter;
        converter.start(converterFolder() + QStringLiteral("gswin64c"), args);
        ASSERT_TRUE(converter.waitForStarted(10000));
        ASSERT_EVENTUALLY(processesNaming(loop).size() == 2, 30000) << processesNaming(loop).join('\n').toStdString();
        ::kill(pid_t(converter.processId()), signal);
        ASSERT_TRUE(converter.waitForFinished(10000));
        ASSERT_EVENTUALLY(processesNaming(loop).isEmpty(), 5000) << processesNaming(loop).join('\n').toStdString();
        if (signal == SIGTERM) {
            EXPECT_EQ(converter.exitStatus(), QProcess::NormalExit);
            EXPECT_NE(converter.exitCode(), 0);
            EXPECT_TRUE(converter.readAllStandardOutput().isEmpty());
            EXPECT_TRUE(QDir(temporary).isEmpty()) << QDir(temporary).entryList().join(' ').toStdString();
        }
        QDir(temporary).removeRecursively();
        QDir().mkpath(temporary);
    }
    // Started as the intake starts it, from a thread that then ends (as all
    // threads do when the dashboard is killed): the converter is asked to
    // stop and cleans up. The process object is left to the ended thread on
    // purpose, so that nothing but the thread's end tells the converter.
    std::thread starter([&] {
        auto *bound = new QProcess;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TALVEX_CONVERTER_STARTER"), QString::number(::getpid()));
        bound->setProcessEnvironment(environment);
        bound->start(converterFolder() + QStringLiteral("gswin64c"), args);
        bound->waitForStarted(10000);
        QTest::qWaitFor([&] { return processesNaming(loop).size() == 2; }, 30000);
    });
    starter.join();
    ASSERT_EVENTUALLY(processesNaming(loop).isEmpty(), 10000) << processesNaming(loop).join('\n').toStdString();
    ASSERT_EVENTUALLY(QDir(temporary).isEmpty(), 5000) << QDir(temporary).entryList().join(' ').toStdString();
}

// A converter killed in the moment between a fork for one of its steps and
// its going on as the parent (made long here): the child used to wait for
// the parent's go-ahead for ever, holding the converter's pipes. Each of the
// converter's first steps is met so; nothing of the job may be left.
TEST_F(GSManagerTest, AConverterKilledAsItStartsAStepLeavesNoProcessBehind)
{
    const QString input = writeFile(QDir(dir.path()), QStringLiteral("killed-at-start.ps"),
                                    "%!PS\n/Helvetica findfont 20 scalefont setfont 72 72 moveto (Cut) show showpage\n");
    const TemporaryFolderOfChildren children(dir.filePath(QStringLiteral("tmp")));
    const QStringList args{QStringLiteral("-q"), QStringLiteral("-dNOPAUSE"), QStringLiteral("-dBATCH"),
                           QStringLiteral("-dSAFER"), QStringLiteral("-r1200"), QStringLiteral("-sDEVICE=svg"),
                           QStringLiteral("-sOutputFile=-"), QStringLiteral("-f"), input};
    for (const int delay : {0, 300, 900}) {
        SCOPED_TRACE(delay);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(TALVEX_SLOW_FORK_LIBRARY));
        environment.insert(QStringLiteral("TALVEX_TEST_FORK_DELAY_MS"), QStringLiteral("1500"));
        QProcess converter;
        converter.setProcessEnvironment(environment);
        converter.start(converterFolder() + QStringLiteral("gswin64c"), args);
        ASSERT_TRUE(converter.waitForStarted(10000));
        // The first step forked: the converter is held after the fork.
        ASSERT_EVENTUALLY(processesNaming(input).size() >= 2, 30000) << processesNaming(input).join('\n').toStdString();
        QTest::qWait(delay);
        ::kill(pid_t(converter.processId()), SIGKILL);
        ASSERT_TRUE(converter.waitForFinished(10000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return processesNaming(input).isEmpty(); }, 5000))
            << processesNaming(input).join('\n').toStdString();
        for (const QString &left : processesNaming(input))
            ::kill(pid_t(left.section(QLatin1Char(' '), 0, 0).toInt()), SIGKILL);
    }
}

// The processes that carry this mark in their environment: a program started
// with it and every child it left, started or only forked.
QStringList processesMarked(const QByteArray &mark)
{
    QStringList found;
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile environ(QStringLiteral("/proc/%1/environ").arg(pid));
        if (pid.toInt() > 0 && environ.open(QIODevice::ReadOnly) && environ.readAll().split('\0').contains(mark))
            found << pid;
    }
    return found;
}

// Stands in for the dashboard in the case below: starts the conversion of
// the job it is given and waits to be killed.
TEST_F(GSManagerTest, StandInDashboardStartsAConversion)
{
    const QString job = qEnvironmentVariable("TALVEX_TEST_STAND_IN_JOB");
    if (job.isEmpty())
        GTEST_SKIP() << "only run as the stand-in of a dashboard";
    GSManager gs(QStringLiteral("stand-in"), job);
    gs.start();
    QTest::qWait(60000);
}

// The dashboard killed in the moment between its fork for a converter and
// its going on as the parent (made long here): the child, a copy of the
// dashboard, used to wait for the go-ahead for ever. Neither it nor a
// converter may be left.
TEST_F(GSManagerTest, ADashboardKilledAsItStartsAConverterLeavesNoProcessBehind)
{
    const QString loop = writeFile(QDir(dir.path()), QStringLiteral("stand-in.ps"), "%!PS\n{} loop\n");
    const QByteArray mark = "TALVEX_TEST_MARK=" + QByteArray::number(::getpid()) + "-stand-in";
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(TALVEX_SLOW_FORK_LIBRARY));
    environment.insert(QStringLiteral("TALVEX_TEST_FORK_DELAY_MS"), QStringLiteral("1500"));
    environment.insert(QStringLiteral("TALVEX_TEST_STAND_IN_JOB"), loop);
    // What the killed stand-in leaves of its own goes with this test's folder.
    const QString standInFolder = dir.filePath(QStringLiteral("stand-in-tmp"));
    ASSERT_TRUE(QDir().mkpath(standInFolder));
    environment.insert(QStringLiteral("TMPDIR"), standInFolder);
    environment.insert(QString::fromLatin1(mark.left(mark.indexOf('='))), QString::fromLatin1(mark.mid(mark.indexOf('=') + 1)));
    for (const int delay : {0, 700}) {
        SCOPED_TRACE(delay);
        QProcess dashboard;
        dashboard.setProcessEnvironment(environment);
        dashboard.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--gtest_filter=GSManagerTest.StandInDashboardStartsAConversion")});
        ASSERT_TRUE(dashboard.waitForStarted(10000));
        // The converter forked (or started): the stand-in and its child.
        ASSERT_EVENTUALLY(processesMarked(mark).size() >= 2, 30000) << processesMarked(mark).join(' ').toStdString();
        QTest::qWait(delay);
        ::kill(pid_t(dashboard.processId()), SIGKILL);
        ASSERT_TRUE(dashboard.waitForFinished(10000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return processesMarked(mark).isEmpty(); }, 10000))
            << processesMarked(mark).join(' ').toStdString();
        for (const QString &left : processesMarked(mark))
            ::kill(pid_t(left.toInt()), SIGKILL);
    }
}

// A converter that finds the dashboard which named itself as its starter
// already gone (killed while it started the converter) ends at once: it
// converts nothing and starts no step.
TEST_F(GSManagerTest, AConverterWhoseStarterIsGoneEndsAtOnce)
{
    const QString input = writeFile(QDir(dir.path()), QStringLiteral("starter-gone.ps"), "%!PS\n{} loop\n");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Its parent is this test, not the program it names.
    environment.insert(QStringLiteral("TALVEX_CONVERTER_STARTER"), QString::number(::getpid() + 1));
    QProcess converter;
    converter.setProcessEnvironment(environment);
    converter.start(converterFolder() + QStringLiteral("gswin64c"),
                    {QStringLiteral("-q"), QStringLiteral("-dNOPAUSE"), QStringLiteral("-dBATCH"), QStringLiteral("-dSAFER"),
                     QStringLiteral("-r1200"), QStringLiteral("-sDEVICE=svg"), QStringLiteral("-sOutputFile=-"),
                     QStringLiteral("-f"), input});
    ASSERT_TRUE(converter.waitForFinished(10000));
    EXPECT_EQ(converter.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(converter.exitCode(), 0);
    EXPECT_TRUE(converter.readAllStandardOutput().isEmpty());
    EXPECT_TRUE(converter.readAllStandardError().contains("has ended"));
    EXPECT_TRUE(processesNaming(input).isEmpty()) << processesNaming(input).join('\n').toStdString();
}

// The intake's conversion thread ended (the conversion given up) in the
// moment before the converter it started has bound itself to that thread
// (made long here): the converter used to bind itself to another thread of
// the dashboard, which lives on, and run the job to its time limit. It ends
// at once, and converts nothing.
TEST_F(GSManagerTest, AConverterWhoseStartingThreadEndedBeforeItBoundEndsAtOnce)
{
    const QString loop = writeFile(QDir(dir.path()), QStringLiteral("thread-gone.ps"), "%!PS\n{} loop\n");
    const struct Variable {
        const char *name;
        QByteArray value;
    } variables[] = {{"LD_PRELOAD", QByteArrayLiteral(TALVEX_SLOW_FORK_LIBRARY)},
                     {"TALVEX_TEST_START_DELAY_MS", QByteArrayLiteral("1500")},
                     {"TALVEX_CONVERTER_TIME_LIMIT", QByteArrayLiteral("30")}};
    std::vector<std::pair<const char *, std::optional<QByteArray>>> previous;
    for (const Variable &v : variables) {
        previous.emplace_back(v.name, qEnvironmentVariableIsSet(v.name) ? std::optional<QByteArray>(qgetenv(v.name))
                                                                         : std::nullopt);
        qputenv(v.name, v.value);
    }
    // Started as the intake starts it, by the conversion of a thread that
    // ends as soon as the converter runs. The conversion is left to the
    // ended thread, so that nothing but the thread's end tells the converter;
    // it goes once the converter has gone, as the intake lets it go when
    // its thread has ended.
    GSManager *gs = nullptr;
    std::thread starter([&] {
        gs = new GSManager(QStringLiteral("thread-gone"), loop);
        gs->start();
    });
    starter.join();
    // The converter runs, held at its start.
    const bool started = !processesNaming(loop).isEmpty();
    for (const auto &[name, value] : previous) {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ASSERT_TRUE(started);
    EXPECT_TRUE(QTest::qWaitFor([&] { return processesNaming(loop).isEmpty(); }, 8000))
        << processesNaming(loop).join('\n').toStdString();
    for (const QString &left : processesNaming(loop))
        ::kill(pid_t(left.section(QLatin1Char(' '), 0, 0).toInt()), SIGKILL);
    delete gs;
    EXPECT_EQ(GSManager::conversionSemaphore().available(), 5);
}

TEST_F(GSManagerTest, ConverterTakesPostScriptOfAPdfWithTextAndImages)
{
    // A PDF someone else made, turned into PostScript by poppler.
    const QString pdf = QStringLiteral("/usr/share/doc/shared-mime-info/shared-mime-info-spec.pdf");
    if (!QFileInfo::exists(pdf))
        GTEST_SKIP() << "no PDF of the system's documentation here";
    const QString ps = dir.filePath(QStringLiteral("mime-info.ps"));
    QProcess pdftops;
    pdftops.start(QStringLiteral("pdftops"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                              QStringLiteral("3"), pdf, ps});
    ASSERT_TRUE(pdftops.waitForFinished(60000));
    ASSERT_EQ(pdftops.exitCode(), 0);
    const ConverterRun r = convert(ps);
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.count("<page "), 3);
    EXPECT_GT(r.out.count("<path"), 100);
}

TEST_F(GSManagerTest, AViewingOrientationCommentTurnsTheConvertedPage)
{
    // The same page with and without the driver's landscape comment, spooled
    // as the intake spools it: the comment turns what is drawn.
    auto firstPath = [&](const QByteArray &postScript, const QString &id) {
        PrinterData spool(id, Machine::SORVEK_32, QSizeF(24, 12));
        spool.appendData(postScript);
        const QString path = spool.filePath();
        spool.finalize();
        const ConverterRun r = convert(path);
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        // Where the first letter stands on the page.
        const int at = r.out.indexOf("<use ");
        return r.out.mid(at, r.out.indexOf('>', at) - at);
    };
    const QByteArray body = "/Helvetica findfont 30 scalefont setfont 72 300 moveto (Turned) show showpage\n";
    const QByteArray plain = firstPath("%!PS-Adobe-3.0\n" + body, QStringLiteral("p"));
    const QByteArray turned = firstPath("%!PS-Adobe-3.0\n%%ViewingOrientation: 0 1 -1 0\r\n" + body, QStringLiteral("l"));
    const QByteArray upright = firstPath("%!PS-Adobe-3.0\n%%ViewingOrientation: 1 0 0 1\r\n" + body, QStringLiteral("u"));
    ASSERT_FALSE(plain.isEmpty());
    EXPECT_NE(turned, plain);
    EXPECT_EQ(upright, plain);
}

namespace {

// A PNG of an SVG drawn by librsvg, the outside reader of SVG.
QImage renderSvg(const QByteArray &svg, int width, int height)
{
    QProcess rsvg;
    rsvg.start(QStringLiteral("rsvg-convert"), {QStringLiteral("-w"), QString::number(width), QStringLiteral("-h"),
                                                 QString::number(height), QStringLiteral("-b"), QStringLiteral("white")});
    rsvg.write(svg);
    rsvg.closeWriteChannel();
    EXPECT_TRUE(rsvg.waitForFinished(60000));
    EXPECT_EQ(rsvg.exitCode(), 0) << rsvg.readAllStandardError().toStdString();
    return QImage::fromData(rsvg.readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_Grayscale8);
}

// Mean difference of two grey images of one size, 0..255.
double meanDifference(const QImage &a, const QImage &b)
{
    EXPECT_EQ(a.size(), b.size());
    if (a.size() != b.size() || a.isNull())
        return 255;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(int(a.constScanLine(y)[x]) - int(b.constScanLine(y)[x]));
    return sum / (a.width() * a.height());
}

struct UseCase {
    const char *name;
    QByteArray svg;
    int keptUses = 0; // uses that only place a glyph outline
};

class SvgUses : public ::testing::TestWithParam<UseCase> {};

const QByteArray kHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
                         "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"100pt\" height=\"100pt\" "
                         "viewBox=\"0 0 100 100\" version=\"1.2\">\n";
// A 2 x 2 PNG: black, white / white, black.
const QByteArray kImage = "<image id=\"image5\" width=\"2\" height=\"2\" xlink:href=\"data:image/png;base64,"
                          "iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAAAAABX3VL4AAAADElEQVR4nGNg+A+EAAYAAf+T0eSJAAAAAElFTkSuQmCC\"/>";

} // namespace

// Every use is written out in place, and librsvg draws the result as it
// draws the original.
TEST_P(SvgUses, AreWrittenOutAsTheyDraw)
{
    const QByteArray original = kHead + GetParam().svg + "</svg>\n";
    QByteArray resolved;
    QString error;
    ASSERT_EQ(SvgUseResolver::resolve(original, 1 << 20, resolved, error), SvgUseResolver::Result::Resolved)
        << error.toStdString();
    EXPECT_EQ(resolved.count("<use"), GetParam().keptUses) << resolved.toStdString();
    EXPECT_LT(meanDifference(renderSvg(original, 100, 100), renderSvg(resolved, 100, 100)), 0.5)
        << resolved.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SvgUses,
    ::testing::Values(
        UseCase{"ImageAsPdftocairoWritesIt",
                "<defs><clipPath id=\"clip1\"><path d=\"M 10 10 L 90 10 L 90 60 L 10 60 Z\"/></clipPath>" + kImage
                    + "</defs><g id=\"surface1\"><g clip-path=\"url(#clip1)\" clip-rule=\"nonzero\">"
                      "<use xlink:href=\"#image5\" transform=\"matrix(40,0,0,-40,10,90)\"/></g></g>"},
        UseCase{"SymbolWithPlace",
                "<defs><g><symbol overflow=\"visible\" id=\"glyph0-1\"><path style=\"stroke:none;\" "
                "d=\"M 0 0 L 10 0 L 10 -20 Z\"/></symbol></g></defs><g fill=\"rgb(0%,0%,100%)\">"
                "<use xlink:href=\"#glyph0-1\" x=\"20\" y=\"50\"/><use xlink:href=\"#glyph0-1\" x=\"40.5\" y=\"70\"/></g>",
                2},
        // A glyph used with more than a place, and inside a clip path, is
        // written out; its plain uses stay.
        UseCase{"GlyphInClipAndStyled",
                "<defs><g><symbol overflow=\"visible\" id=\"glyph0-2\"><path style=\"stroke:none;\" "
                "d=\"M 0 0 L 30 0 L 30 -30 Z\"/></symbol></g><clipPath id=\"t\"><use xlink:href=\"#glyph0-2\" "
                "x=\"10\" y=\"90\"/></clipPath></defs><rect width=\"100\" height=\"100\" clip-path=\"url(#t)\"/>"
                "<use xlink:href=\"#glyph0-2\" x=\"50\" y=\"40\" style=\"fill:rgb(0%,0%,100%)\"/>"
                "<use xlink:href=\"#glyph0-2\" x=\"60\" y=\"95\"/>",
                1},
        UseCase{"NestedAndStyled",
                "<defs><path id=\"p\" d=\"M 0 0 L 30 0 L 30 10 Z\"/><g id=\"two\"><use xlink:href=\"#p\"/>"
                "<use xlink:href=\"#p\" transform=\"translate(0,20)\"/></g></defs>"
                "<use xlink:href=\"#two\" transform=\"rotate(10) translate(20,20)\" style=\"fill:rgb(100%,0%,0%)\"/>"},
        UseCase{"KeptWhenOtherwiseReferenced",
                "<defs><path id=\"c\" d=\"M 20 20 L 80 20 L 80 80 Z\"/><clipPath id=\"k\"><use xlink:href=\"#c\"/>"
                "</clipPath></defs><rect width=\"100\" height=\"100\" clip-path=\"url(#k)\"/>"
                "<use xlink:href=\"#c\" x=\"-15\" style=\"fill:none;stroke:black\"/>"},
        UseCase{"MissingAndSelf",
                "<g id=\"self\"><path d=\"M 5 5 L 50 5 L 50 50 Z\"/><use xlink:href=\"#self\"/></g>"
                "<use xlink:href=\"#nothing\"/>"}),
    [](const ::testing::TestParamInfo<UseCase> &i) { return std::string(i.param.name); });

TEST(SvgUseResolverLimits, NoUseIsUnchangedAndTooManyCopiesStop)
{
    QByteArray out;
    QString error;
    EXPECT_EQ(SvgUseResolver::resolve(kHead + "<path d=\"M 0 0 L 1 1\"/></svg>", 1 << 20, out, error),
              SvgUseResolver::Result::Unchanged);
    EXPECT_EQ(SvgUseResolver::resolve(kHead + "<use xlink:href=\"#a\"", 1 << 20, out, error),
              SvgUseResolver::Result::Unreadable);
    // Ten uses of ten uses of ... : 10^8 copies of a path.
    QByteArray nested = "<defs><path id=\"l0\" d=\"M 0 0 L 1 1\"/>";
    for (int level = 1; level <= 8; ++level) {
        nested += "<g id=\"l" + QByteArray::number(level) + "\">";
        for (int i = 0; i < 10; ++i)
            nested += "<use xlink:href=\"#l" + QByteArray::number(level - 1) + "\"/>";
        nested += "</g>";
    }
    nested += "</defs><use xlink:href=\"#l8\"/>";
    EXPECT_EQ(SvgUseResolver::resolve(kHead + nested + "</svg>", 1 << 20, out, error),
              SvgUseResolver::Result::TooLarge);
    EXPECT_TRUE(out.isEmpty());
}

namespace {

QByteArray nestedGroups(int depth, const QByteArray &inside = QByteArray())
{
    return QByteArray("<g>").repeated(depth) + inside + QByteArray("</g>").repeated(depth);
}

} // namespace

// Content nested without end, in what a use copies (itself, or through a
// chain of uses) or under a picture's mask, is refused as unreadable with
// its reason; what nests within the bound is still rewritten.
TEST(SvgStepLimits, DeepNestingIsUnreadableNotACrash)
{
    QByteArray out;
    QString error;
    const auto resolve = [&](const QByteArray &body) {
        error.clear();
        return SvgUseResolver::resolve(kHead + body + "</svg>", 64 << 20, out, error);
    };
    EXPECT_EQ(resolve("<defs><g id=\"a\">" + nestedGroups(200000, "<path d=\"M 0 0 L 1 1\"/>")
                      + "</g></defs><use xlink:href=\"#a\"/>"),
              SvgUseResolver::Result::Unreadable);
    EXPECT_TRUE(error.contains(QStringLiteral("nested deeper than 1024 levels"))) << error.toStdString();
    EXPECT_TRUE(out.isEmpty());
    // Each target within the bound, their copies together far beyond it.
    QByteArray chain = "<defs>";
    for (int i = 0; i < 32; ++i)
        chain += "<g id=\"t" + QByteArray::number(i) + "\">"
                 + nestedGroups(1000, "<use xlink:href=\"#t" + QByteArray::number(i + 1) + "\"/>") + "</g>";
    chain += "<rect id=\"t32\" width=\"1\" height=\"1\"/></defs><use xlink:href=\"#t0\"/>";
    EXPECT_EQ(resolve(chain), SvgUseResolver::Result::Unreadable);
    EXPECT_TRUE(error.contains(QStringLiteral("nested deeper than 1024 levels"))) << error.toStdString();
    EXPECT_EQ(resolve("<defs><g id=\"a\">" + nestedGroups(500, "<path d=\"M 0 0 L 1 1\"/>")
                      + "</g></defs><use xlink:href=\"#a\"/>"),
              SvgUseResolver::Result::Resolved)
        << error.toStdString();
    EXPECT_EQ(out.count("<g"), 502);

    const QByteArray mask = "<defs><mask id=\"m\">" + kImage + "</mask></defs>";
    error.clear();
    EXPECT_EQ(SvgImageMasks::apply(kHead + mask + "<g mask=\"url(#m)\">" + nestedGroups(200000) + "</g></svg>",
                                   64 << 20, out, error),
              SvgImageMasks::Result::Unreadable);
    EXPECT_TRUE(error.contains(QStringLiteral("nested deeper than 1024 levels"))) << error.toStdString();
    EXPECT_TRUE(out.isEmpty());
    EXPECT_EQ(SvgImageMasks::apply(kHead + mask + "<g mask=\"url(#m)\">" + nestedGroups(500) + "</g></svg>",
                                   64 << 20, out, error),
              SvgImageMasks::Result::Unchanged)
        << error.toStdString();
}

// A page with a photo: the converter's SVG holds the photo as an image the
// suite reads, and it draws as Ghostscript draws the PostScript.
TEST_F(GSManagerTest, ConverterWritesPicturesOutInPlace)
{
    const QString ps = qEnvironmentVariable("TALVEX_SOURCE_DIR") + QStringLiteral("/tests/dashboard/fixtures/intake/photo.ps");
    const ConverterRun r = convert(ps);
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    // Only glyphs of text stay uses of their outlines.
    EXPECT_EQ(r.out.count("<use"), r.out.count("<use xlink:href=\"#glyph"));
    EXPECT_EQ(r.out.count("<image"), 1);
    EXPECT_LT(r.out.indexOf("</defs>"), r.out.indexOf("<image"));

    QProcess gs;
    gs.start(QStringLiteral("gs"), {QStringLiteral("-q"), QStringLiteral("-dNOPAUSE"), QStringLiteral("-dBATCH"),
                                    QStringLiteral("-dSAFER"), QStringLiteral("-sDEVICE=pnggray"), QStringLiteral("-r72"),
                                    QStringLiteral("-sOutputFile=-"), QStringLiteral("-f"), ps});
    ASSERT_TRUE(gs.waitForFinished(60000));
    const QImage expected = QImage::fromData(gs.readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_Grayscale8);
    ASSERT_EQ(expected.size(), QSize(300, 300));
    // A viewer skips the page set, the suite's own element, and all in it:
    // the one page is drawn without it.
    const QByteArray page =
        QString::fromUtf8(r.out).remove(QRegularExpression(QStringLiteral("</?page(Set)?(\\s[^>]*)?>"))).toUtf8();
    // The two draw edges and scaled pixels a little differently; without
    // the photo the difference is many times larger.
    const double withPhoto = meanDifference(renderSvg(page, 300, 300), expected);
    const QByteArray withoutPhoto =
        QString::fromUtf8(page).remove(QRegularExpression(QStringLiteral("<image[^>]*>"))).toUtf8();
    EXPECT_LT(withPhoto, 10.0);
    const double photoMissing = meanDifference(renderSvg(withoutPhoto, 300, 300), expected);
    EXPECT_GT(photoMissing, 4 * withPhoto) << withPhoto << " with the photo";
}

struct NoRoomCase {
    const char *name;
    QByteArray data;
    bool ignoreSignal;
    int exitCode;
};

class ConverterWithoutRoom : public ::testing::TestWithParam<NoRoomCase> {};

// Files that may not grow past 256 kB: a job whose drawing needs more is
// told apart by its exit status, whether the step that wrote was refused the
// write or ended by the signal; data that is not PostScript is still told as
// such.
TEST_P(ConverterWithoutRoom, TellsItsOwnStatus)
{
    QTemporaryDir dir;
    const QString file = writeFile(QDir(dir.path()), QStringLiteral("job.ps"), GetParam().data);
    const ConverterRun r = convert(file, {}, 0, {256 * 1024, GetParam().ignoreSignal});
    EXPECT_EQ(r.code, GetParam().exitCode) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty()) << r.out.size();
}

const QByteArray kManyLines = "%!PS-Adobe-3.0\n%%BoundingBox: 0 0 595 842\n%%EndComments\n"
                              "2 setlinewidth 0 1 9999 { pop rand 595 mod rand 842 mod moveto "
                              "rand 595 mod rand 842 mod lineto stroke } for\nshowpage\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, ConverterWithoutRoom,
    ::testing::Values(NoRoomCase{"WriteRefused", kManyLines, true, ConverterLimits::kNoRoomExitCode},
                      NoRoomCase{"EndedBySignal", kManyLines, false, ConverterLimits::kNoRoomExitCode},
                      NoRoomCase{"NotPostScript", QByteArray(4096, '\x9c'), true,
                                 ConverterLimits::kNotPostScriptExitCode}),
    [](const ::testing::TestParamInfo<NoRoomCase> &info) { return std::string(info.param.name); });

struct FullDiskCase {
    const char *name;
    const char *room; // the size of the disk the converter works on
    int exitCode;
};

class ConverterOnASmallDisk : public ::testing::TestWithParam<FullDiskCase> {};

// The converter's work folder on a disk of its own with only so much room (a
// memory disk mounted in a private namespace): a job whose PDF or whose SVG
// does not fit is told apart by its status and gives no drawing (pdftocairo
// ends with success when its writes fail, and left the SVG cut short); a
// job that fits is converted whole.
TEST_P(ConverterOnASmallDisk, TellsWhenTheJobDidNotFit)
{
    QTemporaryDir dir, disk;
    const QString file = writeFile(QDir(dir.path()), QStringLiteral("job.ps"), kManyLines);
    const auto run = [&](const QString &room, const QStringList &command) {
        QProcess p;
        p.start(QStringLiteral("unshare"),
                QStringList{QStringLiteral("--user"), QStringLiteral("--map-root-user"), QStringLiteral("--mount"),
                            QStringLiteral("sh"), QStringLiteral("-c"),
                            QStringLiteral("room=$1 disk=$2; shift 2; mount -t tmpfs -o size=\"$room\" tmpfs "
                                           "\"$disk\" || exit 97; [ \"$1\" = probe ] && exit 0; "
                                           "TMPDIR=\"$disk\" exec \"$@\""),
                            QStringLiteral("sh"), room, disk.path()}
                    + command);
        EXPECT_TRUE(p.waitForFinished(120000));
        return ConverterRun{p.readAllStandardOutput(), p.readAllStandardError(),
                            p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1};
    };
    const ConverterRun probe = run(QStringLiteral("64k"), {QStringLiteral("probe")});
    if (probe.code != 0)
        GTEST_SKIP() << "no private mount namespace here: " << probe.err.toStdString();

    const ConverterRun r = run(QString::fromLatin1(GetParam().room),
                               QStringList{converterFolder() + QStringLiteral("gswin64c")} + converterArguments(file));
    EXPECT_EQ(r.code, GetParam().exitCode) << r.err.toStdString();
    if (GetParam().exitCode != 0) {
        EXPECT_TRUE(r.out.isEmpty()) << r.out.size();
    } else {
        EXPECT_TRUE(r.out.trimmed().endsWith("</svg>"));
        EXPECT_EQ(r.out.count("<path"), 10000);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConverterOnASmallDisk,
    // The PDF of the job takes about 84 kB, its SVG about 2.1 MB.
    ::testing::Values(FullDiskCase{"PdfDoesNotFit", "40k", ConverterLimits::kNoRoomExitCode},
                      FullDiskCase{"SvgDoesNotFit", "1200k", ConverterLimits::kNoRoomExitCode},
                      FullDiskCase{"BothFit", "8m", 0}),
    [](const ::testing::TestParamInfo<FullDiskCase> &info) { return std::string(info.param.name); });

// A drawing step that ends with success but leaves its SVG cut short (as
// pdftocairo does when a write fails) gives no drawing, and the job is kept
// as for a full disk.
TEST(ConverterDrawingStep, AnSvgCutShortIsNotTheJob)
{
    QTemporaryDir dir, tools;
    const QString file = writeFile(QDir(dir.path()), QStringLiteral("job.ps"), kManyLines);
    const QString fake = writeFile(QDir(tools.path()), QStringLiteral("pdftocairo"),
                                   "#!/bin/sh\nprintf '<svg width=\"1\" height=\"1\"><path d=\"M 0 0 L 1 1\"/><pa' > \"$3\"\n");
    ASSERT_TRUE(QFile::setPermissions(fake, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QProcess p;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PATH"), tools.path() + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
    p.setProcessEnvironment(env);
    p.start(converterFolder() + QStringLiteral("gswin64c"), converterArguments(file));
    ASSERT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), ConverterLimits::kNoRoomExitCode);
    EXPECT_TRUE(p.readAllStandardOutput().isEmpty());
    EXPECT_TRUE(p.readAllStandardError().contains("the SVG was cut short"));
}

// A PDF of one page that draws `count` triangles in one form: the drawing
// step holds them all in memory until the page is done.
QString formOfTriangles(const QDir &dir, int count)
{
    QByteArray triangles;
    for (int i = 0; i < count; ++i) {
        const int x = i % 500, y = (i / 500) % 800;
        triangles += QByteArray::number(x) + " " + QByteArray::number(y) + " m " + QByteArray::number(x + 3) + " "
                     + QByteArray::number(y + 3) + " l " + QByteArray::number(x + 6) + " " + QByteArray::number(y)
                     + " l h f\n";
    }
    const QByteArray packed = qCompress(triangles, 6).mid(4); // the zlib stream, without Qt's length
    const QByteArray page = "q /F1 Do Q";
    QByteArray pdf = "%PDF-1.4\n";
    const QList<QByteArray> objects{
        "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R /Resources << /XObject << /F1 5 0 R "
        ">> >> >>",
        "<< /Length " + QByteArray::number(page.size()) + " >>\nstream\n" + page + "\nendstream",
        "<< /Type /XObject /Subtype /Form /BBox [0 0 595 842] /Filter /FlateDecode /Length "
            + QByteArray::number(packed.size()) + " >>\nstream\n" + packed + "\nendstream"};
    QList<int> at;
    for (int i = 0; i < objects.size(); ++i) {
        at << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const int xref = pdf.size();
    pdf += "xref\n0 6\n0000000000 65535 f \n";
    for (const int o : at)
        pdf += QByteArray::number(o).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size 6 /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return writeFile(dir, QStringLiteral("form.pdf"), pdf);
}

// A page whose drawing the drawing step holds in memory until the page is
// done (400,000 triangles in one form of a PDF), converted under a few
// bounds of the memory a process may take: whole, or refused as too large,
// never stored short. (Short of memory, the drawing step said so, ended with
// success and left the page empty: the job was stored as a blank page; or
// cut short: the job was kept for want of room on a disk that had room.)
TEST(ConverterDrawingStep, APageTooLargeForItsMemoryIsRefusedAsTooLargeNeverStoredShort)
{
    QTemporaryDir dir;
    constexpr int kTriangles = 400000;
    const QString file = formOfTriangles(QDir(dir.path()), kTriangles);
    bool refusedAsTooLarge = false;
    for (const char *memory : {"350000000", "400000000", "450000000"}) {
        SCOPED_TRACE(memory);
        QProcess p;
        p.start(QStringLiteral("prlimit"), QStringList{QStringLiteral("--as=") + QLatin1String(memory), QStringLiteral("--"),
                                                       converterFolder() + QStringLiteral("gswin64c")}
                                               + converterArguments(file));
        ASSERT_TRUE(p.waitForFinished(120000));
        const QByteArray out = p.readAllStandardOutput(), err = p.readAllStandardError();
        if (p.exitCode() == 0) {
            EXPECT_EQ(out.count("<path"), kTriangles) << err.toStdString();
            continue;
        }
        EXPECT_TRUE(out.isEmpty()) << out.left(500).toStdString();
        EXPECT_NE(p.exitCode(), ConverterLimits::kNoRoomExitCode) << err.toStdString();
        if (p.exitCode() == ConverterLimits::kTooLargeForMemoryExitCode && err.contains("too large for the memory"))
            refusedAsTooLarge = true;
    }
    EXPECT_TRUE(refusedAsTooLarge) << "no bound left the drawing step short of memory";
}

// The drawing step is held to its own bound of memory, whatever the
// converter may take: a page that grows past it ends the step as it grows
// and is refused as too large, with nothing written; under the bound the
// page is drawn whole. (The drawing step took what memory the machine had,
// gigabytes for a PDF of a few hundred kilobytes, before it failed.)
TEST(ConverterDrawingStep, APageThatGrowsPastTheDrawingStepsMemoryIsRefusedAsTooLarge)
{
    QTemporaryDir dir;
    constexpr int kTriangles = 400000;
    const QString file = formOfTriangles(QDir(dir.path()), kTriangles);
    const struct {
        const char *bound; // TALVEX_CONVERTER_DRAWING_MEMORY, or the default
        bool drawn;
    } cases[] = {{"120000000", false}, {nullptr, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bound ? c.bound : "the default bound");
        if (c.bound)
            qputenv("TALVEX_CONVERTER_DRAWING_MEMORY", c.bound);
        const auto unset = qScopeGuard([] { qunsetenv("TALVEX_CONVERTER_DRAWING_MEMORY"); });
        const ConverterRun run = convert(file);
        if (c.drawn) {
            EXPECT_EQ(run.code, 0) << run.err.toStdString();
            EXPECT_EQ(run.out.count("<path"), kTriangles) << run.err.toStdString();
            continue;
        }
        EXPECT_EQ(run.code, ConverterLimits::kTooLargeForMemoryExitCode) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << run.out.left(500).toStdString();
        EXPECT_TRUE(run.err.contains("too large for the memory of the drawing step")) << run.err.toStdString();
    }
}

struct PageCase {
    const char *name;
    QByteArray header;
    const char *size; // the SVG's width and height attributes
};

class ConverterPage : public ::testing::TestWithParam<PageCase> {};

// The page is the one the document asks for, whatever the system's paper.
TEST_P(ConverterPage, IsTheDocumentsOwn)
{
    QTemporaryDir dir;
    const QString file = writeFile(QDir(dir.path()), QStringLiteral("page.ps"),
                                   GetParam().header + "%%EndComments\n72 720 moveto 300 720 lineto stroke showpage\n");
    const ConverterRun r = convert(file);
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(GetParam().size)) << r.out.left(300).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConverterPage,
    ::testing::Values(
        PageCase{"DocumentMedia", "%!PS-Adobe-3.0\n%%DocumentMedia: Letter 612 792 0 () ()\n",
                 "width=\"612pt\" height=\"792pt\""},
        PageCase{"MediaBeforeBoundingBox",
                 "%!PS-Adobe-3.0\n%%BoundingBox: 0 0 400 400\n%%DocumentMedia: Legal 612 1008 0 () ()\n",
                 "width=\"612pt\" height=\"1008pt\""},
        PageCase{"PaperSizeByName", "%!PS-Adobe-2.0\n%%DocumentPaperSizes: Letter\n", "width=\"612pt\" height=\"792pt\""},
        PageCase{"BoundingBox", "%!PS-Adobe-3.0\r\n%%BoundingBox: 0 0 612 792\r\n", "width=\"612pt\" height=\"792pt\""},
        PageCase{"HiResBoundingBoxWhenTheOtherIsAtEnd",
                 "%!PS-Adobe-3.0\n%%HiResBoundingBox: 0 0 612.00 792.00\n%%BoundingBox: (atend)\n",
                 "width=\"612pt\" height=\"792pt\""},
        // The queue's filters' header of a document without comments: its
        // box is the printable area of the queue's paper.
        PageCase{"PrintableAreaOfTheQueuesLetter",
                 "%!PS-Adobe-3.0\n%%BoundingBox: 12 12 600 780\n%%Pages: 1\n%%Title: (bare.ps)\n%RBINumCopies: 1\n",
                 "width=\"612pt\" height=\"792pt\""},
        PageCase{"PrintableAreaOfTheQueuesA4",
                 "%!PS-Adobe-3.0\n%%BoundingBox: 12 12 583 830\n%%Pages: 1\n%RBINumCopies: 1\n",
                 "width=\"595pt\" height=\"842pt\""},
        PageCase{"SetByTheDocumentItself",
                 "%!PS-Adobe-3.0\n%%DocumentMedia: Letter 612 792 0 () ()\n%%EndComments\n"
                 "<< /PageSize [300 400] >> setpagedevice\n",
                 "width=\"300pt\" height=\"400pt\""}),
    [](const ::testing::TestParamInfo<PageCase> &i) { return std::string(i.param.name); });

// A short loop that draws very much: the converter stops at its size limit,
// and the operator is told the job is too large.
TEST_F(GSManagerTest, ALargeDrawingStopsAtTheLimitWithAMessage)
{
    const QString loop = writeFile(QDir(dir.path()), QStringLiteral("loop.ps"),
                                   "%!PS\n0 1 200000 { 1000 mod 72 exch moveto 500 700 lineto stroke } for showpage\n");
    qputenv("TALVEX_CONVERTER_OUTPUT_LIMIT", "1000000");
    const ConverterRun r = convert(loop);
    EXPECT_EQ(r.code, ConverterLimits::kTooLargeExitCode) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_TRUE(r.err.contains("larger than the limit of 1000000 bytes")) << r.err.toStdString();

    GSManager gs(QStringLiteral("big"), loop);
    QSignalSpy terminated(&gs, &GSManager::signal_terminateJob), errors(&gs, &GSManager::signal_error),
        ready(&gs, &GSManager::signal_svgReady);
    gs.start();
    const bool ended = terminated.wait(120000);
    qunsetenv("TALVEX_CONVERTER_OUTPUT_LIMIT");
    ASSERT_TRUE(ended);
    EXPECT_EQ(ready.size(), 0);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0][1].toString(),
              QStringLiteral("The job is too large: its drawing would take more than 1 MB.\nDiscarding the job now."));
    EXPECT_EQ(GSManager::conversionSemaphore().available(), 5);
}

// Every page the converter writes is clipped to the page the document asks
// for, a one-page document as well as each page of a longer one: the clip
// path is the page's rectangle and every page refers to it.
TEST_F(GSManagerTest, EveryConvertedPageIsClippedToThePage)
{
    const QDir d(dir.path());
    const QString letter = writeFile(d, QStringLiteral("letter.ps"),
                                     "%!PS-Adobe-3.0\n%%DocumentMedia: Letter 612 792 0 () ()\n%%EndComments\n"
                                     "newpath 72 504 moveto 144 0 rlineto 0 216 rlineto -144 0 rlineto closepath fill\n"
                                     "showpage\n");
    struct Case {
        QString file;
        int pages;
        const char *clip;
    } cases[] = {{letter, 1, "<rect x=\"0\" y=\"0\" width=\"612\" height=\"792\"/>"},
                 {groffManual(d), 2, "<rect x=\"0\" y=\"0\" width=\"595\" height=\"842\"/>"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const ConverterRun r = convert(c.file);
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        const QRegularExpression page(QStringLiteral("<page clip-path=\"url\\(#page-clip\\)\">"));
        EXPECT_EQ(QString::fromUtf8(r.out).count(page), c.pages) << r.out.left(600).toStdString();
        EXPECT_EQ(r.out.count("<page"), c.pages + 1); // and the page set
        const int defs = r.out.indexOf("<clipPath id=\"page-clip\">");
        ASSERT_GE(defs, 0);
        EXPECT_EQ(r.out.indexOf(c.clip), defs + int(qstrlen("<clipPath id=\"page-clip\">")));
        EXPECT_LT(defs, r.out.indexOf("<page"));
        // The drawing is still there, inside the page.
        EXPECT_GT(std::max(r.out.lastIndexOf("<path"), r.out.lastIndexOf("<use")), r.out.indexOf("<page "));
    }
}

// A document whose pages differ in size (a landscape page after a portrait
// one, a small page, a page the document turns a quarter) has each page
// clipped to its own page: what a later page draws past the first page's
// width stays in the drawing.
TEST_F(GSManagerTest, EachPageOfADocumentOfMixedSizesIsClippedToItsOwnPage)
{
    const QDir d(dir.path());
    const QString mixed = writeFile(
        d, QStringLiteral("mixed.ps"),
        "%!PS-Adobe-3.0\n%%Pages: 4\n%%EndComments\n"
        "%%Page: 1 1\n<< /PageSize [612 792] >> setpagedevice\n"
        "newpath 72 648 moveto 72 0 rlineto 0 72 rlineto -72 0 rlineto closepath fill\nshowpage\n"
        "%%Page: 2 2\n<< /PageSize [792 612] >> setpagedevice\n"
        "newpath 576 468 moveto 144 0 rlineto 0 72 rlineto -144 0 rlineto closepath fill\nshowpage\n"
        "%%Page: 3 3\n<< /PageSize [300 300] >> setpagedevice\n"
        "newpath 10 10 moveto 50 0 rlineto 0 50 rlineto closepath fill\nshowpage\n"
        "%%Page: 4 4\n<< /PageSize [300 400] >> setpagedevice\n[ {ThisPage} << /Rotate 90 >> /PUT pdfmark\n"
        "newpath 10 10 moveto 50 0 rlineto 0 50 rlineto closepath fill\nshowpage\n");
    const ConverterRun r = convert(mixed);
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("viewBox=\"0 0 612 792\"")) << r.out.left(400).toStdString();
    // Each page's clip, in page order.
    QMap<QString, QString> clips;
    const QRegularExpression clip(
        QStringLiteral("<clipPath id=\"([^\"]+)\"><rect x=\"0\" y=\"0\" width=\"([0-9.]+)\" height=\"([0-9.]+)\"/>"));
    for (auto it = clip.globalMatch(QString::fromUtf8(r.out)); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        clips[m.captured(1)] = m.captured(2) + QLatin1Char('x') + m.captured(3);
    }
    QStringList pages;
    const QRegularExpression page(QStringLiteral("<page clip-path=\"url\\(#([^)]+)\\)\">"));
    for (auto it = page.globalMatch(QString::fromUtf8(r.out)); it.hasNext();)
        pages << clips.value(it.next().captured(1), QStringLiteral("none"));
    EXPECT_EQ(pages, (QStringList{QStringLiteral("612x792"), QStringLiteral("792x612"), QStringLiteral("300x300"),
                                  QStringLiteral("400x300")}));
    // The landscape page's drawing, past the first page's width, is there.
    EXPECT_TRUE(r.out.contains("720")) << r.out.toStdString();
}

// A later page larger than the first one, with shapes drawn wholly outside
// the first page's rectangle (past its width, below its height, or both):
// every shape of every page is in the drawing, each on its own page, and
// the drawing keeps the first page's size. (They were left out: the drawing
// step drew every page on a sheet of the first page's size.)
TEST_F(GSManagerTest, WhatALaterLargerPageDrawsOutsideTheFirstPageIsKept)
{
    const struct {
        const char *name;
        QSize first, later;
    } cases[] = {{"landscape after portrait", {612, 792}, {792, 612}},
                 {"A4 after A5", {420, 595}, {595, 842}},
                 {"tabloid after letter", {612, 792}, {792, 1224}}};
    const QDir d(dir.path());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto page = [](QSize size, const QList<QPoint> &at) {
            QByteArray ps = "<< /PageSize [" + QByteArray::number(size.width()) + " "
                            + QByteArray::number(size.height()) + "] >> setpagedevice\n";
            for (const QPoint &p : at)
                ps += "newpath " + QByteArray::number(p.x()) + " " + QByteArray::number(p.y())
                      + " moveto 10 0 rlineto 0 10 rlineto closepath fill\n";
            return ps + "showpage\n";
        };
        // Near each corner of the later page: two of them lie outside the
        // first page at least.
        const int w = c.later.width(), h = c.later.height();
        const QList<QPoint> corners{{10, 10}, {w - 20, 10}, {10, h - 20}, {w - 20, h - 20}};
        const ConverterRun r = convert(writeFile(
            d, QStringLiteral("larger.ps"),
            "%!PS-Adobe-3.0\n%%Pages: 3\n%%EndComments\n%%Page: 1 1\n" + page(c.first, {{10, 10}})
                + "%%Page: 2 2\n" + page(c.later, corners) + "%%Page: 3 3\n" + page(c.first, {{20, 20}})));
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        EXPECT_TRUE(r.out.contains(QStringLiteral("viewBox=\"0 0 %1 %2\"").arg(c.first.width()).arg(c.first.height()).toUtf8()))
            << r.out.left(400).toStdString();
        QList<int> shapes;
        for (const QByteArray &p : r.out.split('\n').join(' ').split('<')) {
            if (p.startsWith("page "))
                shapes << 0;
            else if (p.startsWith("path ") && !shapes.isEmpty())
                ++shapes.last();
        }
        EXPECT_EQ(shapes, (QList<int>{1, 4, 1})) << r.out.toStdString();
        // Each where the PostScript draws it, from the later page's top left.
        const QByteArray later = r.out.mid(r.out.indexOf("<page ", r.out.indexOf("<page ") + 1));
        for (const QPoint &p : corners)
            EXPECT_TRUE(later.contains("d=\"M " + QByteArray::number(p.x()) + " " + QByteArray::number(h - p.y()) + " "))
                << p.x() << "," << p.y() << "\n" << later.toStdString();
    }
}

// pdfinfo's list of pages: each page's size, turned with the page; a list
// that leaves out a page or a size, or is not pdfinfo's, gives nothing.
TEST(PdfPageSizes, AreReadFromPdfinfosListOfPages)
{
    struct Case {
        const char *name;
        QByteArray text;
        QVector<QSizeF> sizes;
    } cases[] = {
        {"portrait, landscape and turned",
         "Producer:        GPL Ghostscript\nPages:           3\nPage    1 size:  612 x 792 pts (letter)\n"
         "Page    1 rot:   0\nPage    2 size:  792 x 612 pts (letter)\nPage    2 rot:   0\n"
         "Page    3 size:  300 x 400.5 pts\nPage    3 rot:   270\nFile size:       2199 bytes\n",
         {QSizeF(612, 792), QSizeF(792, 612), QSizeF(400.5, 300)}},
        {"a page turned half and a whole turn", "Page 1 size: 100 x 200 pts\nPage 1 rot: 180\nPage 2 size: 100 x 200 pts\nPage 2 rot: -90\n",
         {QSizeF(100, 200), QSizeF(200, 100)}},
        {"one page's size left out", "Page 1 size: 100 x 200 pts\nPage 2 rot: 0\n", {}},
        {"a page left out", "Page 1 size: 100 x 200 pts\nPage 3 size: 100 x 200 pts\n", {}},
        {"a size of nothing", "Page 1 size: 0 x 200 pts\n", {}},
        {"a size not in points", "Page 1 size: 100 x 200 mm\n", {}},
        {"not a list of pages", "Page size:       300 x 400 pts\nPages: 1\n", {}},
        {"nothing", "", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PdfPageSizes::parse(c.text), c.sizes) << c.name;
}

// The text a converted document keeps as fonts: Ghostscript's PDF of a
// Type 3 font whose glyph sets its own colour (d0), fills by the even-odd
// rule or clips is told apart from one whose glyphs fill and stroke in the
// text's colour (d1) and from plain text; a stroked font is found by its
// PaintType 2 whatever the white space, not by 20 or 2.5.
TEST(ConverterTextAsShapes, IsChosenForColouredGlyphsAndStrokedFonts)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto pdfOf = [&dir](const QByteArray &body) {
        const QByteArray ps = "%!PS\n<< /PageSize [200 100] >> setpagedevice\n" + body + "\nshowpage\n";
        const QString in = dir.filePath(QStringLiteral("in.ps")), out = dir.filePath(QStringLiteral("out.pdf"));
        QFile f(in);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(ps);
        f.close();
        QProcess gs;
        gs.start(QStringLiteral("gs"), {QStringLiteral("-q"), QStringLiteral("-dNOPAUSE"), QStringLiteral("-dBATCH"),
                                        QStringLiteral("-dSAFER"), QStringLiteral("-sDEVICE=pdfwrite"),
                                        QStringLiteral("-sOutputFile=") + out, in});
        EXPECT_TRUE(gs.waitForFinished(60000));
        EXPECT_EQ(gs.exitCode(), 0) << gs.readAllStandardError().toStdString();
        return out;
    };
    const QByteArray typeThree = "/T 8 dict dup begin /FontType 3 def /FontMatrix [0.001 0 0 0.001 0 0] def "
                                 "/FontBBox [0 0 1000 1000] def /Encoding 256 array def "
                                 "0 1 255 { Encoding exch /.notdef put } for Encoding 97 /a put "
                                 "/BuildChar { pop pop BODY } def end definefont pop "
                                 "/T findfont 40 scalefont setfont 10 10 moveto (aa) show";
    EXPECT_TRUE(PdfTypeThreeGlyphs::found(pdfOf(QByteArray(typeThree).replace(
        "BODY", "1000 0 setcharwidth 0 setgray 0 0 1000 1000 rectfill 1 setgray 250 250 500 500 rectfill"))));
    EXPECT_TRUE(PdfTypeThreeGlyphs::found(pdfOf(QByteArray(typeThree).replace(
        "BODY", "1000 0 0 0 1000 1000 setcachedevice 500 500 400 0 360 arc 500 500 200 0 360 arc eofill"))));
    EXPECT_TRUE(PdfTypeThreeGlyphs::found(pdfOf(QByteArray(typeThree).replace(
        "BODY", "1000 0 0 0 1000 1000 setcachedevice 0 0 500 1000 rectclip 500 500 400 0 360 arc fill"))));
    EXPECT_FALSE(PdfTypeThreeGlyphs::found(pdfOf(QByteArray(typeThree).replace(
        "BODY", "1000 0 0 0 1000 1000 setcachedevice 0 0 1000 1000 rectfill 40 setlinewidth 500 500 300 0 360 arc stroke"))));
    EXPECT_FALSE(PdfTypeThreeGlyphs::found(pdfOf("/Times-Roman findfont 20 scalefont setfont 10 10 moveto (Text) show")));
    EXPECT_FALSE(PdfTypeThreeGlyphs::found(dir.filePath(QStringLiteral("missing.pdf"))));
    // A glyph that fills by the non-zero rule, its procedure not compressed,
    // before a page that clips: the glyph is read up to its "endstream".
    const QString plain = dir.filePath(QStringLiteral("plain.pdf"));
    QFile plainFile(plain);
    ASSERT_TRUE(plainFile.open(QIODevice::WriteOnly));
    plainFile.write("%PDF-1.4\n4 0 obj\n<< /Length 42 >>\nstream\n1000 0 0 0 1000 1000 d1\n0 0 1000 1000 re f\n"
                    "endstream\nendobj\n5 0 obj\n<< /Length 27 >>\nstream\n0 0 200 100 re W n 0 0 m f\nendstream\n"
                    "endobj\n%%EOF\n");
    plainFile.close();
    EXPECT_FALSE(PdfTypeThreeGlyphs::found(plain));

    const struct {
        const char *text;
        bool beyond;
    } glyphs[] = {{"1000 0 d0\n0 g 0 0 1 1 re f", true},
                  {"  -12.5 .5 d0", true},
                  {"1000 0 0 0 1000 1000 d1 0 0 m 1 0 l 0 1 l h f", false},
                  {"1000 0 0 0 1000 1000 d1 0 0 m 1 0 l 0 1 l h f*", true},
                  {"1000 0 0 0 1000 1000 d1 q 0 0 5 5 re W n 0 0 9 9 re f Q", true},
                  {"1000 0 0 0 1000 1000 d1 q 0 0 5 5 re W* n 0 0 9 9 re f Q", true},
                  {"1000 0 0 0 1000 1000 d1 (W f*) Tj % W\n 0 0 m", false},
                  {"1000 0 0 0 1000 1000 d1 BI /W 2 /H 1 /IM true ID \x57 \x20EI 0 0 m", false},
                  {"1000 0 d00", false},
                  {"q 1000 0 d0", false},
                  {"1000 d0", false},
                  {"0 0 1000 1000 d1 f*", false}};
    for (const auto &c : glyphs)
        EXPECT_EQ(PdfTypeThreeGlyphs::beyondOneOutline(c.text, qint64(std::strlen(c.text))), c.beyond) << c.text;

    const struct {
        const char *text;
        bool stroked;
    } fonts[] = {{"/PaintType 2 def", true},  {"/PaintType\n\t2/StrokeWidth 0 def", true}, {"/PaintType 2", true},
                 {"/PaintType 0 def", false}, {"/PaintType 20 def", false},               {"/PaintType 2.5", false},
                 {"/PaintTypes 2", false},    {"", false}};
    for (const auto &c : fonts)
        EXPECT_EQ(PostScriptStrokedFonts::definesStrokedFont(c.text, qint64(std::strlen(c.text))), c.stroked) << c.text;
}

// Where the documents of a job's data begin after the first: a PDF is a
// file of its own, PostScript after PostScript is one part, and what
// follows a PDF's end that is no document (an update of the PDF, trailing
// bytes) stays the PDF's.
TEST(DocumentPartsOfAJob, BeginWhereAnotherDocumentFollowsAnEnd)
{
    const QByteArray pdf = "%PDF-1.7\n1 0 obj <<>> endobj\nstartxref\n9\n%%EOF\n";
    const QByteArray ps = "%!PS-Adobe-3.0\n1 1 moveto showpage\n%%EOF\n";
    const struct {
        const char *name;
        QByteArray data;
        QVector<qint64> starts;
    } cases[] = {
        {"PostScript alone", ps, {}},
        {"PostScript after PostScript", ps + ps, {}},
        {"PDF alone", pdf, {}},
        {"PostScript after a PDF", pdf + ps, {qint64(pdf.size())}},
        {"a PDF after PostScript", ps + pdf, {qint64(ps.size())}},
        {"PDF, PostScript, PostScript, PDF", pdf + ps + ps + pdf,
         {qint64(pdf.size()), qint64(pdf.size() + 2 * ps.size())}},
        {"PostScript after a PDF and end-of-job bytes", pdf + "\x04\r\n" + ps, {qint64(pdf.size() + 3)}},
        {"an update of the PDF", pdf + "2 0 obj <<>> endobj\nstartxref\n40\n%%EOF\n", {}},
        {"trailing bytes after a PDF", pdf + "\0\0garbage\n", {}},
        {"an end inside a line", "%!PS\n(%%EOF %PDF-1.4) pop\n", {}},
        {"a PDF that starts after white space", "\n" + pdf + ps, {qint64(pdf.size() + 1)}},
        {"nothing", QByteArray(), {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DocumentParts::boundaries(c.data.constData(), c.data.size()), c.starts) << c.name;
}

struct ClipCase {
    const char *name;
    QByteArray in, out;
    QVector<QSizeF> pageSizes = {};
};

class SvgPageClips : public ::testing::TestWithParam<ClipCase> {};

TEST_P(SvgPageClips, AreAddedWhereTheyBelong)
{
    EXPECT_EQ(SvgPageClip::apply(GetParam().in, GetParam().pageSizes).toStdString(), GetParam().out.toStdString());
}

const QByteArray kClipDefs = "\n<defs><clipPath id=\"page-clip\"><rect x=\"0\" y=\"0\" width=\"100\" height=\"50\"/>"
                             "</clipPath></defs>";

INSTANTIATE_TEST_SUITE_P(
    Cases, SvgPageClips,
    ::testing::Values(
        ClipCase{"OnePageIsWrappedAfterItsDefinitions",
                 "<?xml version=\"1.0\"?>\n<svg viewBox=\"0 0 100 50\"><defs><g id=\"a\"/></defs><g id=\"s\">"
                 "<path d=\"M 0 0\"/></g></svg>",
                 "<?xml version=\"1.0\"?>\n<svg viewBox=\"0 0 100 50\">" + kClipDefs
                     + "<defs><g id=\"a\"/></defs><pageSet><page clip-path=\"url(#page-clip)\">\n<g id=\"s\">"
                       "<path d=\"M 0 0\"/></g></page></pageSet>\n</svg>"},
        ClipCase{"EveryPageOfAPageSet",
                 "<svg viewBox=\"0,0,100,50\"><pageSet><page><g/></page><page/></pageSet></svg>",
                 "<svg viewBox=\"0,0,100,50\">" + kClipDefs
                     + "<pageSet><page clip-path=\"url(#page-clip)\"><g/></page><page clip-path=\"url(#page-clip)\"/>"
                       "</pageSet></svg>"},
        ClipCase{"APageWithAClipKeepsIt",
                 "<svg viewBox=\"0 0 100 50\"><pageSet><page clip-path=\"url(#c)\"/></pageSet></svg>",
                 "<svg viewBox=\"0 0 100 50\">" + kClipDefs + "<pageSet><page clip-path=\"url(#c)\"/></pageSet></svg>"},
        ClipCase{"QuotedBracketsCommentsAndTakenIds",
                 "<svg viewBox=\"0 0 100 50\"><!-- <page> --><g id=\"page-clip\" title=\"a > b\"/></svg>",
                 "<svg viewBox=\"0 0 100 50\">\n<defs><clipPath id=\"page-clip-1\"><rect x=\"0\" y=\"0\" width=\"100\" "
                 "height=\"50\"/></clipPath></defs><!-- <page> --><pageSet><page clip-path=\"url(#page-clip-1)\">\n"
                 "<g id=\"page-clip\" title=\"a > b\"/></page></pageSet>\n</svg>"},
        ClipCase{"EachPageTakesItsOwnSizeScaledAsTheFirstIsToTheViewBox",
                 "<svg viewBox=\"0 0 200 100\"><pageSet><page/><page/><page clip-path=\"url(#c)\"><g/></page>"
                 "<page/></pageSet></svg>",
                 "<svg viewBox=\"0 0 200 100\">\n<defs><clipPath id=\"page-clip\"><rect x=\"0\" y=\"0\" width=\"200\" "
                 "height=\"100\"/></clipPath><clipPath id=\"page-clip-1\"><rect x=\"0\" y=\"0\" width=\"100\" "
                 "height=\"200\"/></clipPath></defs><pageSet><page clip-path=\"url(#page-clip)\"/><page "
                 "clip-path=\"url(#page-clip-1)\"/><page clip-path=\"url(#c)\"><g/></page><page "
                 "clip-path=\"url(#page-clip)\"/></pageSet></svg>",
                 {QSizeF(100, 50), QSizeF(50, 100), QSizeF(20, 20)}},
        ClipCase{"NoViewBoxIsLeftAlone", "<svg width=\"10\"><g/></svg>", "<svg width=\"10\"><g/></svg>"},
        ClipCase{"AnEmptyPageSizeIsLeftAlone", "<svg viewBox=\"0 0 0 50\"><g/></svg>",
                 "<svg viewBox=\"0 0 0 50\"><g/></svg>"},
        ClipCase{"ATruncatedDocumentIsLeftAlone", "<svg viewBox=\"0 0 100 50\"><g><path d=\"",
                 "<svg viewBox=\"0 0 100 50\"><g><path d=\""},
        ClipCase{"MismatchedTagsAreLeftAlone", "<svg viewBox=\"0 0 100 50\"><g></page></svg>",
                 "<svg viewBox=\"0 0 100 50\"><g></page></svg>"}),
    [](const ::testing::TestParamInfo<ClipCase> &i) { return std::string(i.param.name); });
