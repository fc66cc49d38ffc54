#include "job-manager/singleinstancelock.h"

#include "common/utilities/common/processholders.h"
#include "common/utilities/networking/localsocketpath.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

constexpr int kShortRetryMs = 250;
constexpr int kShortWarningMs = 10000;

// The process that took the lock of the open lock file, as the kernel lists
// it (its number stays listed after it ended; 0 where this process's
// namespace no longer sees it); -1 when no lock of the file is listed.
pid_t lockTaker(const struct stat &file)
{
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray device = QByteArray::number(major(file.st_dev), 16).rightJustified(2, '0') + ':'
                              + QByteArray::number(minor(file.st_dev), 16).rightJustified(2, '0') + ':'
                              + QByteArray::number(quint64(file.st_ino));
    // "1: FLOCK  ADVISORY  WRITE 1234 fe:00:567 0 EOF"
    for (const QByteArray &line : locks.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 6 && fields.at(1) == "FLOCK" && fields.at(5) == device)
            return pid_t(fields.at(4).toInt());
    }
    return -1;
}

// Whether the descriptor of the /proc path is the lock file.
std::function<bool(const std::string &)> isFile(const struct stat &file)
{
    return [device = file.st_dev, inode = file.st_ino](const std::string &descriptor) {
        struct stat info {};
        return ::stat(descriptor.c_str(), &info) == 0 && info.st_dev == device && info.st_ino == inode;
    };
}

// Whether the process that took the lock still runs this program and holds it.
bool takerHolds(pid_t taker, const struct stat &file)
{
    if (taker <= 0 || ProcessHolders::isZombie(taker))
        return false;
    const std::string folder = "/proc/" + std::to_string(taker);
    const std::string program = ProcessHolders::programOf(folder);
    return !program.empty() && program == ProcessHolders::ownProgram()
           && ProcessHolders::holds(folder, isFile(file)) != ProcessHolders::Holds::No;
}

}

SingleInstanceLock::SingleInstanceLock(const QString &name)
    : m_path(QDir(LocalSocketPath::runtimeFolder()).absoluteFilePath(name + QStringLiteral(".lock")))
{
}

SingleInstanceLock::~SingleInstanceLock()
{
    release();
}

bool SingleInstanceLock::tryAcquire()
{
    if (m_fd >= 0)
        return true;
    int fd = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // Short of descriptors (a limit lowered from outside as the program
    // starts) nobody holds the lock yet: taken as held, this instance would
    // end without a word. The start waits for a descriptor instead.
    QElapsedTimer waited;
    bool told = false;
    while (fd < 0 && (errno == EMFILE || errno == ENFILE)) {
        if (!waited.isValid()) {
            waited.start();
            qWarning().noquote() << QStringLiteral("Too few file descriptors left to open the lock %1; the start waits")
                                        .arg(m_path);
        } else if (!told && waited.elapsed() >= kShortWarningMs) {
            told = true;
            qWarning().noquote() << QStringLiteral("Still too few file descriptors left to open the lock %1 after %2 ms")
                                        .arg(m_path)
                                        .arg(waited.elapsed());
        }
        QThread::msleep(kShortRetryMs);
        fd = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    }
    if (fd < 0) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        m_openFailed = true;
        qCritical().noquote() << QStringLiteral("The lock %1 cannot be opened: %2").arg(m_path, reason);
        return false;
    }
    m_openFailed = false;
    if (waited.isValid())
        qInfo().noquote() << QStringLiteral("File descriptors are there again; the lock %1 is opened after %2 ms")
                                 .arg(m_path)
                                 .arg(waited.elapsed());
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && !takeOverFromLeftovers(fd)) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}

bool SingleInstanceLock::takeOverFromLeftovers(int fd)
{
    struct stat file {};
    if (::fstat(fd, &file) != 0)
        return false;
    const pid_t taker = lockTaker(file);
    if (taker < 0 || takerHolds(taker, file))
        return false; // an instance runs (or who holds the lock cannot be told)
    // The instance that took the lock has ended, and copies of it hold the
    // lock on: copies made to start another program, whose start waits for
    // the word of a parent killed in that moment, for good. They run nothing
    // of their own, and while they live no instance could start again.
    const QString holders = ProcessHolders::endCopiesOfThisProgram(isFile(file));
    qWarning().noquote() << QStringLiteral("The lock %1 of an instance that ended (%2) is held by: %3")
                                .arg(m_path)
                                .arg(taker)
                                .arg(holders.isEmpty() ? QStringLiteral("nobody seen") : holders);
    // A process ended by the kill lets go of its descriptors as it goes.
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return true;
        QThread::msleep(30);
    }
    return false;
}

void SingleInstanceLock::release()
{
    if (m_fd < 0)
        return;
    ::flock(m_fd, LOCK_UN);
    ::close(m_fd);
    m_fd = -1;
}
