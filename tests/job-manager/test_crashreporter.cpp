/*
 * Forks a child that raises SIGSEGV with crash reporting started, then checks its wait status and
 * the report folder from the parent. Both tests end up restoring default signal actions, which are
 * shared by the whole test process.
 */
#include "job-manager/troubleshooting/googlecrashpad.h"

#include "common/utilities/common/file_utils.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

// A fatal signal in a process whose crash reporter runs leaves a report in
// the report folder, and the process still ends by that signal.
TEST(CrashReporter, FatalSignalWritesAReport)
{
    const QString reports = GoogleCrashpad::reportFolder();
    EXPECT_EQ(reports, FileUtil::appDataDirectory(QStringLiteral("crashpad/test_jobmanager_parts")).absolutePath()
                           + QStringLiteral("/reports"));
    // A folder that does not exist yet lists as empty, so the count starts at 0.
    const int before = QDir(reports).entryList(QDir::Files).size();

    ASSERT_TRUE(GoogleCrashpad::inst().start());
    // Signal handlers are inherited across fork, so start() must come first. The child reaches
    // _exit(4) only if raise returns, and WIFSIGNALED is then false.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::raise(SIGSEGV);
        ::_exit(4);
    }
    for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        std::signal(signal, SIG_DFL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), SIGSEGV);

    const QStringList files = QDir(reports).entryList(QStringList{QStringLiteral("crash-*.dmp")}, QDir::Files);
    ASSERT_EQ(files.size(), before + 1);
    QFile report(QDir(reports).absoluteFilePath(files.last()));
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    // SIGSEGV is number 11 on Linux.
    EXPECT_TRUE(report.readAll().startsWith("Fatal signal: 11 ("));
}

TEST(CrashReporter, SecondStartIsAccepted)
{
    EXPECT_TRUE(GoogleCrashpad::inst().start());
    EXPECT_TRUE(GoogleCrashpad::inst().isRunning());
    for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        std::signal(signal, SIG_DFL);
}
