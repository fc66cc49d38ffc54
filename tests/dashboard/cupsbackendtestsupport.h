#pragma once

// Runs the CUPS backend as CUPS runs it: its arguments, DEVICE_URI and the
// test's runtime folder, the job on standard input or as a file.
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

inline QString backendUserName()
{
    return QString::fromLocal8Bit(::getpwuid(::geteuid())->pw_name);
}

struct BackendRun {
    int code = -1;
    QByteArray err, out;
};

// A null stdinData closes nothing: the job is then the file argument.
inline BackendRun runBackend(const QStringList &args, const QByteArray &stdinData = {})
{
    QProcess p;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DEVICE_URI"), QStringLiteral("talvex:/"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    p.setProcessEnvironment(env);
    p.start(qEnvironmentVariable("TALVEX_BINARY_DIR") + QStringLiteral("/dashboard/cups-backend/talvex"), args);
    EXPECT_TRUE(p.waitForStarted(10000));
    if (!stdinData.isNull()) {
        p.write(stdinData);
        p.closeWriteChannel();
    }
    // Keep this thread's event loop turning: the server of the test runs on it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return p.state() == QProcess::NotRunning; }, 60000));
    return {p.exitCode(), p.readAllStandardError(), p.readAllStandardOutput()};
}

// The arguments CUPS gives for a job: id, user, title, copies, options and
// the file when there is one.
inline QStringList backendJobArguments(const QString &title, const QString &file = QString())
{
    QStringList args{QStringLiteral("17"), backendUserName(), title, QStringLiteral("1"), QString()};
    if (!file.isEmpty())
        args << file;
    return args;
}
