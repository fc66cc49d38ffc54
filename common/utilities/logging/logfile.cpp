/*
 * Writes log lines to one file at a time and flushes each, so the file on disk is complete
 * whenever it is copied or the process dies. The stream works on the file through a plain pointer,
 * so the two are replaced and released together. The folder object prunes old files as new ones
 * are added.
 */
#include "common/utilities/logging/logfile.h"

#include <QFileInfo>

#include <cstdio>

static void printError(const QString &text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

LogFile::LogFile(bool crashHandlingEnabled, const QString &folderName)
    : m_crashHandlingEnabled(crashHandlingEnabled)
    , m_folder(folderName, 10)
{
}

LogFile::~LogFile()
{
    close();
}

void LogFile::setFolder(const QString &folderName)
{
    m_folder.setFolder(folderName);
}

bool LogFile::open(const QString &fileName)
{
    const QString path = m_folder.directory().absoluteFilePath(fileName);
    // Makes the file empty first so that pruning counts it; createFile below then opens it for
    // writing.
    m_folder.createFile(path, false);
    if (!createFile(path))
        return false;
    m_stream = std::make_unique<QTextStream>(m_file.get());
    return true;
}

// On success the stream still refers to the earlier file, so the caller must set a new one, as
// open and copyTo do. On failure it is dropped and writeLine turns to the console.
bool LogFile::createFile(const QString &path)
{
    m_file = std::make_shared<QFile>(path);
    if (m_file->open(QIODevice::WriteOnly | QIODevice::Text))
        return true;
    m_stream.reset();
    printError(QStringLiteral("Cannot create log file (") + path + QStringLiteral("): ") + m_file->errorString());
    return false;
}

void LogFile::writeLine(const QString &line)
{
    if (!m_stream) {
        printError(QStringLiteral("Cannot log to stream..."));
        std::fprintf(stdout, "Message: %s\n", line.toLocal8Bit().constData());
        std::fflush(stdout);
        return;
    }
    *m_stream << line << "\r\n";
    m_stream->flush();
}

bool LogFile::copyTo(const std::shared_ptr<QFile> &file, const QString &name, bool reopen)
{
    if (!file)
        return false;
    const QString sourceFolder = QFileInfo(file->fileName()).absolutePath();
    const QString destination = m_folder.directory().absoluteFilePath(name);
    const QDir destinationDir = QFileInfo(destination).absoluteDir();
    if (!destinationDir.exists())
        QDir().mkpath(destinationDir.absolutePath());
    if (file->isOpen())
        file->flush();
    // QFile::copy does not overwrite, so an existing destination counts as a failure.
    if (QFile::copy(file->fileName(), destination)) {
        m_folder.clearOldestLogs(false);
        if (!reopen)
            return true;
        if (!createFile(destination))
            return false;
        m_stream = std::make_unique<QTextStream>(m_file.get());
        return true;
    }
    if (reopen)
        m_stream.reset();
    printError(QStringLiteral("Cannot copy log file (") + sourceFolder + QStringLiteral(" > ") + destination
               + QStringLiteral("): ") + file->errorString());
    return false;
}

void LogFile::close()
{
    // The stream goes first because it still points at the file.
    m_stream.reset();
    if (m_file && m_file->isOpen()) {
        m_file->flush();
        m_file->close();
    }
    m_file.reset();
}
