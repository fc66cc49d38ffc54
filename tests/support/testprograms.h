#pragma once

// The programs a test started, found in /proc: those running the given
// file with this test's runtime folder (other tests and helpers run the same
// programs, and a program may start another one detached).
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>

inline QList<qint64> processesOf(const QString &program)
{
    const QByteArray runtime = "XDG_RUNTIME_DIR=" + qgetenv("XDG_RUNTIME_DIR");
    const QString target = QFileInfo(program).canonicalFilePath();
    QList<qint64> found;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number)
            continue;
        if (QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).canonicalFilePath() != target)
            continue;
        QFile environ(QStringLiteral("/proc/%1/environ").arg(pid));
        if (!environ.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> variables = environ.readAll().split('\0');
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        const bool zombie = stat.open(QIODevice::ReadOnly) && stat.readAll().contains(") Z ");
        if (variables.contains(runtime) && !zombie)
            found << pid;
    }
    return found;
}
