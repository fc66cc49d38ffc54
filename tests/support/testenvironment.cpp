#include "testenvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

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

QString sourceDir()
{
    const char *dir = std::getenv("TALVEX_SOURCE_DIR");
    return dir ? QString::fromLocal8Bit(dir) : QString();
}

}
