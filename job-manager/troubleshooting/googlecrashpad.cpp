#include "job-manager/troubleshooting/googlecrashpad.h"

#include "common/utilities/common/file_utils.h"
#include "common/utilities/logging/logfolder.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <execinfo.h>
#include <climits>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Filled before the handler is installed; the handler only reads it.
char g_reportPrefix[4096];
const int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
// What follows the prefix in a report's path, at most: the time and the
// process number (20 digits each), "-" and ".dmp".
constexpr int kReportNameRoom = 20 + 1 + 20 + 4;

// Writes the decimal digits of value into out; returns the count.
int formatNumber(char *out, unsigned long long value)
{
    char digits[32];
    int n = 0;
    do {
        digits[n++] = char('0' + value % 10);
        value /= 10;
    } while (value && n < 32);
    for (int i = 0; i < n; ++i)
        out[i] = digits[n - 1 - i];
    return n;
}

void writeText(int fd, const char *text)
{
    ssize_t ignored = ::write(fd, text, std::strlen(text));
    (void)ignored;
}

void fatalSignalHandler(int signal)
{
    char path[4200];
    std::size_t len = std::strlen(g_reportPrefix);
    std::memcpy(path, g_reportPrefix, len);
    len += formatNumber(path + len, static_cast<unsigned long long>(std::time(nullptr)));
    path[len++] = '-';
    len += formatNumber(path + len, static_cast<unsigned long long>(::getpid()));
    std::memcpy(path + len, ".dmp", 5);

    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd >= 0) {
        char number[32];
        const int n = formatNumber(number, static_cast<unsigned long long>(signal));
        number[n] = '\0';
        writeText(fd, "Fatal signal: ");
        writeText(fd, number);
        writeText(fd, " (");
        writeText(fd, strsignal(signal));
        writeText(fd, ")\nBacktrace:\n");
        void *frames[64];
        const int count = ::backtrace(frames, 64);
        ::backtrace_symbols_fd(frames, count, fd);
        ::close(fd);
    }
    // Let the default action end the process.
    std::signal(signal, SIG_DFL);
    ::raise(signal);
}

// Whether a file can be made in the folder: a probe file is created, written
// and removed again.
bool canWriteIn(const QString &folder)
{
    const QByteArray probe =
        QDir(folder).absoluteFilePath(QStringLiteral(".write-probe-%1").arg(::getpid())).toLocal8Bit();
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // A disk that is full now passes: the file could be made, and the
    // program goes on without room (the intake keeps arriving jobs with
    // their sender meanwhile). A folder no file can be made in, or a limit
    // on what the program may write, does not.
    const auto roomLacking = [] { return errno == ENOSPC || errno == EDQUOT; };
    const bool written = ::write(fd, "0", 1) == 1 || roomLacking();
    const bool closed = ::close(fd) == 0 || roomLacking();
    ::unlink(probe.constData());
    return written && closed;
}

}

GoogleCrashpad &GoogleCrashpad::inst()
{
    static GoogleCrashpad instance;
    return instance;
}

GoogleCrashpad::GoogleCrashpad()
{
    LogFolder(reportFolder(), 10).clearOldestLogs(true);
}

QString GoogleCrashpad::programName()
{
    // The running executable's name: "TalvexJobManager" or "TalvexDashboard".
    const QString name = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return name.isEmpty() ? QStringLiteral("unknown") : QFileInfo(name).fileName();
}

QString GoogleCrashpad::databaseFolder()
{
    return FileUtil::appDataDirectory(QStringLiteral("crashpad/") + programName()).absolutePath();
}

QString GoogleCrashpad::reportFolder()
{
    return QStringLiteral("%1/reports").arg(databaseFolder());
}

bool GoogleCrashpad::start()
{
    if (m_running) {
        qWarning() << "Crash detection system is already running.";
        return true;
    }
    // A report folder that cannot be made or written (a read-only or
    // immutable data folder, a full disk, a file in its place) would lose
    // every report: the start fails and names the folder.
    m_failedFolder.clear();
    if (!FileUtil::ensurePathExists(reportFolder()) || !canWriteIn(reportFolder())) {
        m_failedFolder = reportFolder();
        qCritical().noquote() << "The crash report folder cannot be written:" << m_failedFolder;
        return false;
    }
    // A report's path (the prefix, the time, the process number and ".dmp")
    // must fit the system's limit on paths, or every report would be lost
    // as it is written.
    const QByteArray prefix = QDir(reportFolder()).absoluteFilePath(QStringLiteral("crash-")).toLocal8Bit();
    if (prefix.size() + kReportNameRoom >= PATH_MAX) {
        m_failedFolder = reportFolder();
        qCritical().noquote() << "The paths of crash reports in this folder would be too long:" << m_failedFolder;
        return false;
    }
    std::memcpy(g_reportPrefix, prefix.constData(), prefix.size() + 1);

    // Load the unwinder now: backtrace() may allocate on its first call.
    void *frames[2];
    ::backtrace(frames, 2);

    struct sigaction action;
    std::memset(&action, 0, sizeof(action));
    action.sa_handler = fatalSignalHandler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    for (int signal : kSignals) {
        if (::sigaction(signal, &action, nullptr) != 0) {
            qCritical().noquote() << "The handler of fatal signals cannot be installed:" << std::strerror(errno);
            return false;
        }
    }
    m_running = true;
    return true;
}
