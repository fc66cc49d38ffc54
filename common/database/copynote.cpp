/*
 * Keeps a small JSON note beside a database while a copy is under way, so that a later start or
 * another process can tell whether it was finished. note() records the identity of the file to be
 * replaced; unmade() and underWayElsewhere() compare it with what the path names now.
 */
#include "common/database/copynote.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <sys/stat.h>
#include <cerrno>
#include <csignal>

#include <utility>

namespace {

// A note holds two paths, two numbers and a message.
constexpr qint64 kMaxNoteSize = 64 * 1024;

const QString kFile = QStringLiteral("file");
const QString kReplaced = QStringLiteral("replaced");
const QString kIdentity = QStringLiteral("identity");
const QString kUntold = QStringLiteral("untold");
const QString kOwner = QStringLiteral("owner");

// The file a path names now: a copy is put in place by renaming it over
// the path, which then names another file than the one it replaced.
QString identityOf(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return QString();
    // Inode numbers are unique only within a device, hence both, as in "2049:131". A failed stat
    // gives an empty string instead, so a file that first appears later also counts as changed.
    return QStringLiteral("%1:%2").arg(quint64(info.st_dev)).arg(quint64(info.st_ino));
}

} // namespace

CopyNote::CopyNote(QString notePath) : m_notePath(std::move(notePath)) {}

CopyNote CopyNote::restoreOf(const QString &database)
{
    return CopyNote(database + QStringLiteral(".restore"));
}

CopyNote CopyNote::backupOf(const QString &database)
{
    return CopyNote(database + QStringLiteral(".backup"));
}

bool CopyNote::note(const QString &file, const QString &replaced)
{
    QJsonObject note;
    note.insert(kFile, file);
    note.insert(kReplaced, replaced);
    // Has to be taken before the rename; afterwards the path names the new file and the copy would
    // look unmade.
    note.insert(kIdentity, identityOf(replaced));
    note.insert(kOwner, QCoreApplication::applicationPid());
    return write(note);
}

bool CopyNote::keepUntold(const QString &text)
{
    // Starts from the stored note so that its paths, identity and owner survive the rewrite.
    QJsonObject note = read();
    note.insert(kUntold, text);
    return write(note);
}

QString CopyNote::untold() const
{
    return read().value(kUntold).toString();
}

bool CopyNote::write(const QJsonObject &note) const
{
    // QSaveFile writes a temporary file and renames it on commit(), so a failed write leaves the
    // previous note intact.
    QSaveFile out(m_notePath);
    if (!out.open(QIODevice::WriteOnly) || out.write(QJsonDocument(note).toJson()) < 0 || !out.commit()) {
        qWarning() << "Could not note the copy to" << note.value(kFile).toString() << "in" << m_notePath << ":"
                   << out.errorString();
        return false;
    }
    return true;
}

QJsonObject CopyNote::read() const
{
    QFile in(m_notePath);
    if (!in.open(QIODevice::ReadOnly) || in.size() > kMaxNoteSize)
        return QJsonObject();
    return QJsonDocument::fromJson(in.read(kMaxNoteSize)).object();
}

void CopyNote::clear()
{
    if (QFileInfo::exists(m_notePath) && !QFile::remove(m_notePath))
        qWarning() << "Could not remove the note of a copy" << m_notePath;
}

QString CopyNote::unmade()
{
    if (!QFileInfo::exists(m_notePath))
        return QString();
    const QJsonObject note = read();
    const QString file = note.value(kFile).toString();
    const QString replaced = note.value(kReplaced).toString();
    // Noted "2049:131" and now "2049:140": the copy is in place and the note is dropped. An empty
    // path, a missing file or an equal identity shows no rename, so the copy is reported.
    if (!replaced.isEmpty() && QFileInfo::exists(replaced)
        && identityOf(replaced) != note.value(kIdentity).toString()) {
        qInfo() << "The copy to" << file << "was put in place by an earlier run";
        clear();
        return QString();
    }
    qWarning() << "An earlier run ended before it put its copy to" << file << "in place";
    // An empty result means nothing to report, so a note without a file name needs a placeholder.
    return file.isEmpty() ? QStringLiteral("-") : file;
}

bool CopyNote::underWayElsewhere() const
{
    if (!QFileInfo::exists(m_notePath))
        return false;
    const QJsonObject note = read();
    // The run that noted it has ended: its copy is made or never will be,
    // and the next start of that program tells of it.
    const qint64 owner = note.value(kOwner).toVariant().toLongLong();
    // Signal 0 delivers nothing and only tests that the process exists; EPERM means it does, under
    // another user. An unreadable note gives owner 0 and ends here.
    if (owner <= 0 || owner == QCoreApplication::applicationPid()
        || (::kill(static_cast<pid_t>(owner), 0) != 0 && errno != EPERM))
        return false;
    const QString replaced = note.value(kReplaced).toString();
    return replaced.isEmpty() || !QFileInfo::exists(replaced) || identityOf(replaced) == note.value(kIdentity).toString();
}
