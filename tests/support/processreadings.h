#pragma once

// What /proc tells of a running process of the test: its open descriptors,
// threads and resident memory.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

namespace ProcessReadings {

// The entries of a folder, links and sockets included (as /proc/<pid>/fd holds).
inline int entriesOf(const QString &folder)
{
    return int(QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size());
}

// The process's resident memory, or -1 when it cannot be read.
inline int residentKiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toInt();
    }
    return -1;
}

}
