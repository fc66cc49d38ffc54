#pragma once

// Memory figures of a process from /proc/<pid>/status ("self" for this one),
// in MB: "VmRSS:" the resident memory, "VmHWM:" its peak.
#include <QByteArray>
#include <QFile>
#include <QString>

inline double processStatusMb(const QString &pid, const char *key)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}
