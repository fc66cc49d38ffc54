#pragma once

// A dashboard of a second user of the computer, started by a test that runs
// as root, for the jobs the suite's CUPS backend delivers as that user.
#include "common/database/databasenames.h"
#include "common/utilities/runtime/runtimefolder.h"
#include "tests/dashboard/cupsbackendtestsupport.h"
#include "tests/support/childprocess.h"
#include "tests/support/testprograms.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

// A system account as a second operator of the computer: a dashboard of
// its own, with its own home and its own runtime folder where the backend,
// become that user, finds its socket. Each test takes an account of its own
// (tests run side by side, and the runtime folder is the account's).
class SecondUserDashboard
{
public:
    explicit SecondUserDashboard(const char *account)
    {
        const passwd *user = ::getpwnam(account);
        if (!user)
            return;
        uid = user->pw_uid;
        gid = user->pw_gid;
        name = QString::fromLocal8Bit(user->pw_name);
        ::chown(QFile::encodeName(home.path()).constData(), uid, gid);
        // The folder the backend looks in, by the programs' own rule; the
        // fallback in the temporary folder is the test's own, made afresh.
        runtime = QString::fromStdString(RuntimeFolder::locate(nullptr, uid, user->pw_name));
        ownRuntime = runtime.startsWith(QStringLiteral("/tmp/runtime-"));
        if (ownRuntime) {
            QDir(runtime).removeRecursively();
            QDir().mkpath(runtime);
            ::chown(QFile::encodeName(runtime).constData(), uid, gid);
            ::chmod(QFile::encodeName(runtime).constData(), 0700);
        }
    }
    ~SecondUserDashboard()
    {
        stop();
        if (ownRuntime)
            QDir(runtime).removeRecursively();
    }

    bool valid() const { return uid != 0 && home.isValid(); }

    // Its job database, where the test process finds its own under its data
    // folder.
    QString database() const
    {
        return home.path() + QStringLiteral("/data") + DatabaseNames::jobDatabasePath().mid(qEnvironmentVariable("XDG_DATA_HOME").size());
    }
    QString spoolFolder() const
    {
        return home.path() + QStringLiteral("/data")
               + (DatabaseNames::appDataDataFolder() + QStringLiteral("temp-ps")).mid(qEnvironmentVariable("XDG_DATA_HOME").size());
    }

    void start()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home.path() + QStringLiteral("/cache"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env.insert(QStringLiteral("TALVEX_MESSAGE_AUTOANSWER"), QStringLiteral("1"));
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.setWorkingDirectory(IntakeTest::binary(QStringLiteral("dashboard")));
        ChildProcesses::start(process, QStringLiteral("setpriv"), {QStringLiteral("--reuid=%1").arg(uid), QStringLiteral("--regid=%1").arg(gid),
                                                  QStringLiteral("--clear-groups"),
                                                  // Ended with the test: a change of the user clears it.
                                                  QStringLiteral("--pdeathsig"), QStringLiteral("TERM"), QStringLiteral("--"),
                                                  IntakeTest::binary(QStringLiteral("dashboard/TalvexDashboard")),
                                                  QStringLiteral("--ignore-opengl")});
    }

    bool running() const
    {
        return QFileInfo::exists(runtime + QStringLiteral("/TalvexLaser") + name) && sql(QStringLiteral("SELECT COUNT(*) FROM NewJobs")) != QString();
    }

    void kill()
    {
        process.kill();
        process.waitForFinished(60000);
        output();
    }

    void stop()
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished(30000))
            process.kill();
        process.waitForFinished(10000);
    }

    // A query of its database by sqlite3 run as that user (the files the
    // tool makes beside the database are then the user's).
    QString sql(const QString &query) const
    {
        QProcess p;
        p.start(QStringLiteral("setpriv"), {QStringLiteral("--reuid=%1").arg(uid), QStringLiteral("--regid=%1").arg(gid),
                                            QStringLiteral("--clear-groups"), QStringLiteral("--"), QStringLiteral("sqlite3"),
                                            QStringLiteral("-cmd"), QStringLiteral(".timeout 20000"), database(), query});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }

    QByteArray output()
    {
        log += process.readAll();
        return log;
    }

    uid_t uid = 0;
    gid_t gid = 0;
    QString name;
    QTemporaryDir home{QDir::tempPath() + QStringLiteral("/tseconduser-XXXXXX")};
    QString runtime;
    bool ownRuntime = false;
    ChildProcess process;
    QByteArray log;
};
