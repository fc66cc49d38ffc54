/*
 * Manages one data folder of log files: each way of adding a file creates the folder if needed,
 * writes the file and then prunes, so the newcomer is counted among those kept. Age is judged by
 * modification time, not by the time stamp in the name.
 */
#include "common/utilities/logging/logfolder.h"

#include "common/utilities/common/file_utils.h"

#include <QDebug>
#include <QLocale>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

LogFolder::LogFolder(const QString &folderName, int maxFiles)
    : m_directory(FileUtil::appDataDirectory(folderName))
    , m_maxFiles(std::max(1, maxFiles))
{
}

void LogFolder::setFolder(const QString &folderName)
{
    m_directory = FileUtil::appDataDirectory(folderName);
}

void LogFolder::ensureExists() const
{
    if (!m_directory.exists())
        QDir().mkpath(m_directory.absolutePath());
}

static void report(const QString &text, bool throughLogger)
{
    // Going through the Qt logger from code that the message handler itself is running would lead
    // back into the handler, so such callers pass false.
    if (throughLogger) {
        qInfo().noquote() << text;
    } else {
        std::fprintf(stdout, "%s\n", text.toLocal8Bit().constData());
        std::fflush(stdout);
    }
}

void LogFolder::clearOldestLogs(const bool reportThroughLogger) const
{
    if (m_maxFiles <= 0 || !m_directory.exists())
        return;
    // Takes every file whatever its name, so foreign files in the folder count towards the limit
    // and can be removed.
    QFileInfoList entries = m_directory.entryInfoList(QStringList{"*"}, QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
    std::stable_sort(entries.begin(), entries.end(), [](const QFileInfo &a, const QFileInfo &b) {
        return a.lastModified() < b.lastModified();
    });
    // With 12 files and a limit of 10 the excess is 2, and the two oldest, at indexes 0 and 1, go.
    // Below the limit it is negative and the loop does not run.
    const int excess = entries.size() - m_maxFiles;
    for (int i = 0; i < excess; ++i) {
        const QString path = entries.at(i).absoluteFilePath();
        report(QStringLiteral("Destroying obsolete log file: ") + path, reportThroughLogger);
        // A file that cannot be removed is reported and passed over; no newer one is removed in
        // its place.
        if (!QFile::remove(path))
            report(QStringLiteral("Error. Cannot destroy obsolete log file: ") + path, reportThroughLogger);
    }
}

bool LogFolder::copyFile(const QString &name, QFile &file, const bool reportThroughLogger) const
{
    ensureExists();
    // Fails when a file of that name exists, since QFile does not overwrite on copying.
    if (file.copy(m_directory.absoluteFilePath(name))) {
        clearOldestLogs(reportThroughLogger);
        return true;
    }
    qWarning() << "Failed to copy file into log directory:" << file.fileName() << file.error() << file.errorString();
    return false;
}

bool LogFolder::writeFile(const QString &name, const QByteArray &bytes, const bool reportThroughLogger) const
{
    ensureExists();
    QFile file(m_directory.absoluteFilePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    file.write(bytes);
    file.close();
    clearOldestLogs(reportThroughLogger);
    return true;
}

bool LogFolder::createFile(const QString &name, const bool reportThroughLogger) const
{
    ensureExists();
    QFile file(m_directory.absoluteFilePath(name));
    file.open(QIODevice::WriteOnly | QIODevice::Text);
    file.close();
    clearOldestLogs(reportThroughLogger);
    return true;
}

QString LogFolder::timestampString(const QDateTime &dateTime)
{
    // Written the C way whatever the system's locale (its own digits would
    // give names of another form and order).
    return QLocale::c().toString(dateTime, QStringLiteral("yyyy-MM-dd_hh.mm.ss.z"));
}

QString LogFolder::currentTimestampString()
{
    return timestampString(QDateTime::currentDateTime());
}
