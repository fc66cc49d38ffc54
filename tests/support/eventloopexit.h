#pragma once

// Makes a running program of the suite leave its event loop with the given
// code, as its own restart does with -123456789 (after a clear of the
// database, a change of unit or language), through a debugger attached to
// it. Returns what the debugger said; a machine that lets no debugger attach
// says "ptrace: Operation not permitted".
#include <QByteArray>
#include <QProcess>
#include <QString>

inline QByteArray leaveEventLoop(qint64 pid, int code)
{
    QProcess gdb;
    gdb.setProcessChannelMode(QProcess::MergedChannels);
    gdb.start(QStringLiteral("gdb"), {QStringLiteral("-nx"), QStringLiteral("-batch"), QStringLiteral("-p"),
                                      QString::number(pid), QStringLiteral("-ex"),
                                      QStringLiteral("call (void)_ZN16QCoreApplication4exitEi(%1)").arg(code)});
    if (!gdb.waitForFinished(60000)) {
        gdb.kill();
        gdb.waitForFinished(10000);
    }
    return gdb.readAll();
}

// Whether the debugger could not attach.
inline bool debuggerRefused(const QByteArray &said)
{
    return said.contains("ptrace: Operation not permitted");
}
