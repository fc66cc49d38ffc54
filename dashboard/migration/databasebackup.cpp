#include "dashboard/migration/databasebackup.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

#include <sqlite3.h>

#include <cstdio>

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

QString partName(const QString &target)
{
    return target + QStringLiteral(".part-") + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
}

// SQLite's online backup: a consistent copy of the source page by page, made
// under one read transaction, so a database in use by another connection or
// program is copied as of one moment.
QString copyWithBackupInterface(const QString &source, const QString &target)
{
    sqlite3 *from = nullptr;
    sqlite3 *to = nullptr;
    QString error;
    if (sqlite3_open_v2(QFile::encodeName(source).constData(), &from, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        error = QString::fromUtf8(sqlite3_errmsg(from));
    else if (sqlite3_open_v2(QFile::encodeName(target).constData(), &to,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
             != SQLITE_OK)
        error = QString::fromUtf8(sqlite3_errmsg(to));
    if (error.isEmpty()) {
        sqlite3_busy_timeout(from, 10000);
        sqlite3_backup *backup = sqlite3_backup_init(to, "main", from, "main");
        if (!backup) {
            error = QString::fromUtf8(sqlite3_errmsg(to));
        } else {
            const int step = sqlite3_backup_step(backup, -1);
            const int finish = sqlite3_backup_finish(backup);
            if (step != SQLITE_DONE || finish != SQLITE_OK)
                error = QString::fromUtf8(sqlite3_errstr(step != SQLITE_DONE ? step : finish));
        }
    }
    sqlite3_close(to);
    sqlite3_close(from);
    if (!error.isEmpty())
        QFile::remove(target);
    return error;
}

QString replaceFile(const QString &from, const QString &to)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) {
        QFile::remove(from);
        return QStringLiteral("Could not replace %1").arg(to);
    }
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
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("Cannot read %1: %2").arg(path, f.errorString());
    if (f.read(16) != QByteArray("SQLite format 3\0", 16))
        return QStringLiteral("%1 is not a database file").arg(path);
    f.close();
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
    QString error = copyWithBackupInterface(source, part);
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
    if (!QFile::copy(backup, part))
        return QStringLiteral("Could not copy %1").arg(backup);
    error = checkDatabaseFile(part);
    if (!error.isEmpty()) {
        QFile::remove(part);
        return error;
    }
    // The old database's journal files must not be applied to the new one.
    QFile::remove(target + QStringLiteral("-wal"));
    QFile::remove(target + QStringLiteral("-shm"));
    QFile::remove(target + QStringLiteral("-journal"));
    return replaceFile(part, target);
}

}
