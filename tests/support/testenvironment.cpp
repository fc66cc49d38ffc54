#include "testenvironment.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdlib>
#include <sys/stat.h>

namespace TestEnvironment {

QString isolate()
{
    static QTemporaryDir *root = nullptr;
    if (root)
        return root->path();
    root = new QTemporaryDir(QDir::tempPath() + "/talvex-test-XXXXXX");
    const QString base = root->path();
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
