#pragma once

// Memory figures of a process from /proc/<pid>/status ("self" for this one),
// in MB: "VmRSS:" the resident memory, "VmHWM:" its peak.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <sys/resource.h>

#include <cstdio>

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

// Minor page faults of this process so far: pages it touched for the first
// time since they were mapped.
inline long minorPageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// Sets the peak resident size of this process back to its present size, so
// that a peak read after it ("VmHWM:") does not include what came before.
// False where the kernel does not offer it.
inline bool resetPeakResident()
{
    FILE *clear = std::fopen("/proc/self/clear_refs", "w");
    if (!clear)
        return false;
    const bool written = std::fputs("5", clear) >= 0;
    return std::fclose(clear) == 0 && written;
}
