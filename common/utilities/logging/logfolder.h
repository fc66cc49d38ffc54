#pragma once

#include <QDateTime>
#include <QDir>
#include <QString>

class QFile;

// One folder of the application-data data folder that keeps at most
// maxFiles files (the newest by modification time), and the time-stamp
// names used for log files.
class LogFolder
{
public:
    LogFolder(const QString &folderName, int maxFiles);

    void setFolder(const QString &folderName);
    const QDir &directory() const { return m_directory; }
    int maxFiles() const { return m_maxFiles; }

    // Creates the folder with all missing parents when it does not exist.
    void ensureExists() const;

    // Removes the oldest files until maxFiles remain. Reports go through the
    // Qt logger (info) when reportThroughLogger is true, else to stdout; the
    // logging code itself always passes false.
    void clearOldestLogs(const bool reportThroughLogger) const;

    // A name may also be an absolute path.
    bool copyFile(const QString &name, QFile &file, const bool reportThroughLogger) const;
    bool writeFile(const QString &name, const QByteArray &bytes, const bool reportThroughLogger) const;
    bool createFile(const QString &name, const bool reportThroughLogger) const;

    // "yyyy-MM-dd_hh.mm.ss.z"
    static QString timestampString(const QDateTime &dateTime);
    static QString currentTimestampString();

private:
    QDir m_directory;
    int m_maxFiles;
};
