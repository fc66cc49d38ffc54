#pragma once

#include "common/utilities/logging/logfolder.h"

#include <QFile>
#include <QString>
#include <QTextStream>

#include <atomic>
#include <memory>

// One log writer: the current file (shared, so that a crash copy can take
// the same file), a text stream on it and the folder that keeps the ten
// newest files. Problems are reported on the console only, never through
// the Qt logger, because the writer runs inside the message handler.
class LogFile
{
public:
    LogFile(bool crashHandlingEnabled, const QString &folderName);
    ~LogFile();
    LogFile(const LogFile &) = delete;
    LogFile &operator=(const LogFile &) = delete;

    void setFolder(const QString &folderName);
    const LogFolder &folder() const { return m_folder; }

    // Creates fileName in the folder (pruning the folder with the new file
    // counted) and makes it the current file.
    bool open(const QString &fileName);
    bool createFile(const QString &path);

    // Writes the line and "\r\n" and flushes at once.
    void writeLine(const QString &line);

    // Copies file into this log's folder under name; with reopen the copy
    // becomes this log's current file.
    bool copyTo(const std::shared_ptr<QFile> &file, const QString &name, bool reopen);

    void close();

    std::shared_ptr<QFile> file() const { return m_file; }
    bool hasOpenFile() const { return m_file && m_file->isOpen(); }

    bool crashHandlingEnabled() const { return m_crashHandlingEnabled; }
    void setCrashHandlingEnabled(bool enabled) { m_crashHandlingEnabled = enabled; }

private:
    std::atomic<bool> m_crashHandlingEnabled;
    std::shared_ptr<QFile> m_file;
    std::unique_ptr<QTextStream> m_stream;
    LogFolder m_folder;
};
