#pragma once

// Kills a running program of the suite outright (SIGKILL) at the moment it
// enters one of its functions, through a debugger attached to it: the
// function's `skip` first entries go by, the next one is the moment (or,
// with `returned`, the moment that entry of the function returns).
// `meanwhile`, when given, runs once the debugger waits for that moment.
// Returns what the debugger said ("killed" in it once the program was
// killed there); a machine that lets no debugger attach says "ptrace:
// Operation not permitted" (see debuggerRefused in eventloopexit.h).
#include <QByteArray>
#include <QProcess>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

inline QByteArray killAtStep(qint64 pid, const QString &function, int skip = 0, bool returned = false,
                             const std::function<void()> &meanwhile = {}, int waitMs = 240000)
{
    QProcess gdb;
    gdb.setProcessChannelMode(QProcess::MergedChannels);
    QStringList arguments{QStringLiteral("-nx"), QStringLiteral("-batch"), QStringLiteral("-p"), QString::number(pid),
                          QStringLiteral("-ex"), QStringLiteral("break '%1'").arg(function)};
    if (skip > 0)
        arguments << QStringLiteral("-ex") << QStringLiteral("ignore 1 %1").arg(skip);
    // The debugger's output comes in blocks: a file it makes tells that
    // the moment is being waited for.
    QTemporaryDir marks;
    const QString waiting = marks.filePath(QStringLiteral("waiting"));
    if (meanwhile)
        arguments << QStringLiteral("-ex") << QStringLiteral("shell touch '%1'").arg(waiting);
    arguments << QStringLiteral("-ex") << QStringLiteral("continue");
    if (returned)
        arguments << QStringLiteral("-ex") << QStringLiteral("finish");
    arguments << QStringLiteral("-ex") << QStringLiteral("bt 6") << QStringLiteral("-ex") << QStringLiteral("kill");
    gdb.start(QStringLiteral("gdb"), arguments);
    QByteArray said;
    if (meanwhile) {
        (void)QTest::qWaitFor([&] { return QFile::exists(waiting) || gdb.state() == QProcess::NotRunning; },
                              waitMs);
        meanwhile();
    }
    if (!gdb.waitForFinished(waitMs)) {
        gdb.kill();
        gdb.waitForFinished(10000);
    }
    return said + gdb.readAll();
}
