#include "dashboard/migration/databasebackup.h"

#include "common/database/databasesnapshot.h"
#include "common/database/threadconnection.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

// Runs fn on a private connection to path; the connection is removed after.
template <typename Fn>
QString withConnection(const QString &path, bool readOnly, Fn fn)
{
    const QString name = QStringLiteral("backup-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (readOnly)
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open())
            error = db.lastError().text();
        else
            error = fn(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return error;
}

const QLatin1String kPart(".part-");
constexpr int kPartTagLength = 8;

QString partName(const QString &target)
{
    return target + kPart + QUuid::createUuid().toString(QUuid::WithoutBraces).left(kPartTagLength);
}

QString replaceFile(const QString &from, const QString &to)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) {
        QFile::remove(from);
        return QStringLiteral("Could not replace %1").arg(to);
    }
    return QString();
}

// Takes the database at path for this connection alone: its write-ahead log
// folded into the file and an exclusive lock held until the connection is
// closed. Fails (the connection closed) while another program has it open in
// WAL mode or is in a transaction on it: the file is in use and must not be
// replaced under it.
QString claimAlone(const QString &path, sqlite3 **claim)
{
    *claim = nullptr;
    sqlite3 *db = nullptr;
    QString error;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        error = QString::fromUtf8(sqlite3_errmsg(db));
    } else {
        // A writer holds it only for its commit.
        sqlite3_busy_timeout(db, 5000);
        sqlite3_stmt *statement = nullptr;
        QString mode;
        int result = sqlite3_prepare_v2(db, "PRAGMA journal_mode=DELETE", -1, &statement, nullptr);
        if (result == SQLITE_OK && (result = sqlite3_step(statement)) == SQLITE_ROW)
            mode = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
        if (result == SQLITE_ROW && mode.compare(QLatin1String("delete"), Qt::CaseInsensitive) == 0)
            result = sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
        if (result == SQLITE_BUSY || (result == SQLITE_ROW && mode.compare(QLatin1String("delete"), Qt::CaseInsensitive) != 0))
            error = QStringLiteral("The database %1 is in use by another program").arg(path);
        else if (result != SQLITE_OK)
            error = QStringLiteral("%1 cannot be taken: %2").arg(path, QString::fromUtf8(sqlite3_errmsg(db)));
    }
    if (!error.isEmpty()) {
        sqlite3_close(db);
        return error;
    }
    *claim = db;
    return QString();
}

}

namespace DatabaseBackup {

QString checkDatabaseFile(const QString &path)
{
    return checkDatabaseFile(path, Check::Full);
}

QString checkDatabaseFile(const QString &path, Check check)
{
    // Asked through SQLite, never by a file handle of our own: closing one
    // would drop the locks this process holds on a database in use.
    if (!QFileInfo(path).isReadable())
        return QStringLiteral("Cannot read %1").arg(path);
    if (!DatabaseSnapshot::isDatabaseFile(path))
        return QStringLiteral("%1 is not a database file").arg(path);
    return withConnection(path, true, [&path, check](QSqlDatabase &db) {
        QSqlQuery q(db);
        if (!q.exec(check == Check::Full ? QStringLiteral("PRAGMA integrity_check")
                                         : QStringLiteral("PRAGMA quick_check"))
            || !q.next())
            return QStringLiteral("%1 cannot be checked: %2").arg(path, q.lastError().text());
        const QString result = q.value(0).toString();
        return result == QLatin1String("ok") ? QString()
                                             : QStringLiteral("%1 is damaged: %2").arg(path, result);
    });
}

QString backupDatabaseFile(const QString &source, const QString &target)
{
    if (target.isEmpty())
        return QStringLiteral("No backup file was given");
    if (!QFileInfo::exists(source))
        return QStringLiteral("The database %1 does not exist").arg(source);
    const QString part = partName(target);
    QString error = DatabaseSnapshot::copy(source, part);
    if (error.isEmpty())
        error = checkDatabaseFile(part, Check::Quick);
    if (!error.isEmpty()) {
        QFile::remove(part);
        return error;
    }
    return replaceFile(part, target);
}

QString restoreDatabaseFile(const QString &backup, const QString &target)
{
    QString error = checkDatabaseFile(backup);
    if (!error.isEmpty())
        return error;
    const QString part = partName(target);
    // Through SQLite: a backup in its write-ahead log has pages beside it.
    if (const QString copyError = DatabaseSnapshot::copy(backup, part); !copyError.isEmpty())
        error = QStringLiteral("Could not copy %1: %2").arg(backup, copyError);
    else
        error = checkDatabaseFile(part);
    // Nobody else may have the database open while it is replaced: what
    // another program writes to it would go to the old file and be lost.
    sqlite3 *claim = nullptr;
    if (error.isEmpty() && QFileInfo::exists(target))
        error = claimAlone(target, &claim);
    if (error.isEmpty()) {
        // The old database's journal files must not be applied to the new one.
        QFile::remove(target + QStringLiteral("-wal"));
        QFile::remove(target + QStringLiteral("-shm"));
        QFile::remove(target + QStringLiteral("-journal"));
        error = replaceFile(part, target);
    } else {
        QFile::remove(part);
    }
    sqlite3_close(claim);
    return error;
}

QString inUseProblem(const QString &path)
{
    if (!QFileInfo::exists(path))
        return QString();
    sqlite3 *db = nullptr;
    QString problem;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        // As long as the program's own statements wait for a lock.
        sqlite3_busy_timeout(db, ThreadConnection::kBusyTimeoutMs);
        // Exclusive: a reader of a database in its rollback journal keeps
        // every commit out as well.
        const int result = sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
        if (result == SQLITE_BUSY || result == SQLITE_LOCKED)
            problem = QStringLiteral("The database %1 is in use by another program").arg(path);
        else if (result == SQLITE_OK)
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
    return problem;
}

QString notWritableProblem(const QString &path)
{
    if (!QFileInfo::exists(path))
        return QString();
    if (::access(QFile::encodeName(path).constData(), W_OK) == 0)
        return QString();
    const int error = errno;
    return QStringLiteral("The database %1 cannot be written: %2").arg(path, QString::fromLocal8Bit(std::strerror(error)));
}

QStringList removeLeftoverParts(const QString &folder, const QString &database, const QString &baseSuffix)
{
    // A part and the journal files SQLite may have left beside it while it
    // was being written.
    const QRegularExpression partFile(QStringLiteral("^.*%1\\.part-[0-9a-f]{%2}(-journal|-wal|-shm)?$")
                                          .arg(QRegularExpression::escape(baseSuffix))
                                          .arg(kPartTagLength));
    QStringList removed;
    const QDir dir(folder);
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    // Asked once and only when a whole part is found.
    int databaseWhole = -1;
    for (const QString &name : names) {
        const auto match = partFile.match(name);
        if (!match.hasMatch() || !match.captured(1).isEmpty())
            continue;
        const QString part = dir.filePath(name);
        // A part with a journal beside it was cut off in its copy; one
        // without is a database only once the copy went through.
        const bool hotJournal = QFileInfo::exists(part + QStringLiteral("-journal"));
        if (!hotJournal && DatabaseSnapshot::isDatabaseFile(part)) {
            if (databaseWhole < 0)
                databaseWhole = DatabaseSnapshot::isDatabaseFile(database) ? 1 : 0;
            if (databaseWhole == 0) {
                qWarning() << "A whole copy is kept beside a database that is not whole:" << part;
                continue;
            }
        }
        for (const char *suffix : {"", "-journal", "-wal", "-shm"}) {
            const QString file = part + QLatin1String(suffix);
            if (QFileInfo::exists(file)) {
                if (QFile::remove(file))
                    removed << QFileInfo(file).fileName();
                else
                    qWarning() << "Could not remove the leftover copy" << file;
            }
        }
    }
    // Journal files whose part is gone.
    for (const QString &name : names) {
        const auto match = partFile.match(name);
        if (!match.hasMatch() || match.captured(1).isEmpty())
            continue;
        const QString file = dir.filePath(name);
        if (!QFileInfo::exists(file.left(file.size() - match.captured(1).size())) && QFileInfo::exists(file)
            && QFile::remove(file))
            removed << name;
    }
    if (!removed.isEmpty())
        qInfo() << "Removed the copies left half way by an earlier run:" << removed;
    return removed;
}

}
