#include "dashboard/pendingrestore.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <sys/stat.h>

#include <utility>

namespace {

// A note holds one path and two numbers.
constexpr qint64 kMaxNoteSize = 64 * 1024;

// The file the database path names now: the replace renames a copy over
// it, which is always another file than the one it replaces.
QString identityOf(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return QString();
    return QStringLiteral("%1:%2").arg(quint64(info.st_dev)).arg(quint64(info.st_ino));
}

} // namespace

PendingRestore::PendingRestore(QString database) : m_database(std::move(database)) {}

QString PendingRestore::notePath() const
{
    return m_database + QStringLiteral(".restore");
}

bool PendingRestore::note(const QString &backup)
{
    QJsonObject note;
    note.insert(QStringLiteral("backup"), backup);
    note.insert(QStringLiteral("database"), identityOf(m_database));
    QSaveFile file(notePath());
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(note).toJson()) < 0 || !file.commit()) {
        qWarning() << "Could not note the restore from" << backup << "in" << notePath() << ":" << file.errorString();
        return false;
    }
    return true;
}

void PendingRestore::clear()
{
    if (QFileInfo::exists(notePath()) && !QFile::remove(notePath()))
        qWarning() << "Could not remove the note of the restore" << notePath();
}

QString PendingRestore::unmade()
{
    QFile file(notePath());
    if (!file.exists())
        return QString();
    QJsonObject note;
    if (file.open(QIODevice::ReadOnly) && file.size() <= kMaxNoteSize)
        note = QJsonDocument::fromJson(file.read(kMaxNoteSize)).object();
    file.close();
    const QString backup = note.value(QStringLiteral("backup")).toString();
    const QString noted = note.value(QStringLiteral("database")).toString();
    // Replaced: the restore was made, only its note was left.
    if (!noted.isEmpty() && identityOf(m_database) != noted && QFileInfo::exists(m_database)) {
        qInfo() << "The restore from" << backup << "was made by an earlier run";
        clear();
        return QString();
    }
    qWarning() << "An earlier run ended before it restored the database from" << backup;
    // A note that cannot be read still tells of a restore not made.
    return backup.isEmpty() ? QStringLiteral("-") : backup;
}
