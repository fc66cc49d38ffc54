#include "testenvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cerrno>
#include <cstring>
#include <string>

namespace TestEnvironment {

namespace {

// The private folders go when the test process ends (a run of the whole
// suite makes a thousand of them, some holding hundreds of megabytes).
// A child forked without exec that calls exit() must not take its parent's
// folders with it, hence the process check.
std::string *isolatedRoot = nullptr;
pid_t isolatingProcess = 0;

void removeIsolatedRoot()
{
    if (isolatedRoot && ::getpid() == isolatingProcess)
        QDir(QFile::decodeName(isolatedRoot->c_str())).removeRecursively();
}

}

QString isolate()
{
    static QTemporaryDir *root = nullptr;
    if (root)
        return root->path();
    // Removed by removeIsolatedRoot at exit rather than by the destructor:
    // the folders must outlive every static of the test that still uses them.
    root = new QTemporaryDir(QDir::tempPath() + "/talvex-test-XXXXXX");
    root->setAutoRemove(false);
    const QString base = root->path();
    isolatedRoot = new std::string(QFile::encodeName(base).toStdString());
    isolatingProcess = ::getpid();
    std::atexit(removeIsolatedRoot);
    const char *names[][2] = {{"HOME", "home"},
                              {"XDG_DATA_HOME", "data"},
                              {"XDG_CONFIG_HOME", "config"},
                              {"XDG_CACHE_HOME", "cache"},
                              {"XDG_RUNTIME_DIR", "runtime"}};
    for (auto &n : names) {
        const QString path = base + "/" + n[1];
        QDir().mkpath(path);
        ::chmod(path.toLocal8Bit().constData(), 0700);
        ::setenv(n[0], path.toLocal8Bit().constData(), 1);
    }
    // The programs under test look for machines on loopback only: no
    // discovery query leaves the test machine.
    ::setenv("TALVEX_MDNS_LOOPBACK_ONLY", "1", 0);
    return base;
}

namespace {
bool writeProcFile(const char *path, const std::string &text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, text.data(), text.size()) == ssize_t(text.size());
    ::close(fd);
    return written;
}
} // namespace

bool ownNamespacesWhenAsked()
{
    if (!std::getenv("TALVEX_TEST_OWN_NAMESPACES") || ::geteuid() == 0)
        return true;
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS | CLONE_NEWNET) != 0) {
        std::fprintf(stderr, "No namespaces of its own for this test (%s): its cases that need root skip\n",
                     std::strerror(errno));
        return false;
    }
    // Root of the namespace is this user outside; nobody else is mapped.
    // Mounts made here never reach the system's namespace.
    if (!writeProcFile("/proc/self/setgroups", "deny") || !writeProcFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1")
        || !writeProcFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")
        || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        std::fprintf(stderr, "The namespaces of this test could not be set up (%s)\n", std::strerror(errno));
        return false;
    }
    // The new network has its loopback down: up, it has 127.0.0.0/8.
    const int s = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ifreq lo {};
    std::strncpy(lo.ifr_name, "lo", IFNAMSIZ - 1);
    const bool up = s >= 0 && ::ioctl(s, SIOCGIFFLAGS, &lo) == 0
                    && (lo.ifr_flags |= IFF_UP, ::ioctl(s, SIOCSIFFLAGS, &lo) == 0);
    if (s >= 0)
        ::close(s);
    if (!up) {
        std::fprintf(stderr, "The loopback of this test's network could not be brought up (%s)\n", std::strerror(errno));
        return false;
    }
    return true;
}

QString sourceDir()
{
    const char *dir = std::getenv("TALVEX_SOURCE_DIR");
    return dir ? QString::fromLocal8Bit(dir) : QString();
}

}
