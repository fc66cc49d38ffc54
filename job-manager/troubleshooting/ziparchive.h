#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

struct zip;

// A zip archive being written, over libzip. The archive is created (an
// existing file is replaced) on open and written to disk on close; entries
// are stored deflated under the names given, which use "/" separators.
class ZipArchive
{
public:
    ZipArchive() = default;
    ~ZipArchive();
    ZipArchive(const ZipArchive &) = delete;
    ZipArchive &operator=(const ZipArchive &) = delete;

    bool open(const QString &path);
    // Asked while the archive is written: true stops the write (close()
    // then fails and no file is left).
    void setCancelCheck(std::function<bool()> cancelled) { m_cancelled = std::move(cancelled); }
    bool isOpen() const { return m_archive != nullptr; }

    // True when an entry of that name is already in the archive.
    bool contains(const QString &entryName) const;
    // The file's contents are read when the archive is closed; a file that
    // is gone by then (a log trimmed or rotated away) is left out.
    bool addFile(const QString &entryName, const QString &filePath);
    // A folder entry; a "/" is appended to the name when it lacks one.
    bool addDirectory(const QString &entryName);

    // Writes the archive; false (with errorString) when that failed.
    bool close();
    // The entries left out at the close because their files had gone.
    QStringList vanishedEntries() const { return m_vanished; }
    // The entries left out at the close because their files could not be read.
    QStringList unreadableEntries() const { return m_unreadable; }
    // Drops everything added; no file is written.
    void discard();

    QString errorString() const { return m_error; }

private:
    void takeError();

    zip *m_archive = nullptr;
    QString m_error;
    // Entry index and the file it is read from, for the files added.
    QList<QPair<qint64, QString>> m_fileEntries;
    QStringList m_vanished;
    QStringList m_unreadable;
    std::function<bool()> m_cancelled;
};
