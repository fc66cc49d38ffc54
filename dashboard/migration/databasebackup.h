#pragma once

#include <QString>
#include <QStringList>

// Safe copies of SQLite database files. Each returns an error text, empty on
// success.
namespace DatabaseBackup {

// Whether a file is a sound SQLite database: its header reads
// "SQLite format 3" and SQLite's integrity check passes.
QString checkDatabaseFile(const QString &path);
// Full: SQLite's integrity check (for files from outside); Quick: its quick
// check (page and record structure, for a copy SQLite has just written).
enum class Check { Full, Quick };
QString checkDatabaseFile(const QString &path, Check check);

// Writes a consistent copy of the (possibly open) database at source with
// SQLite's own backup interface beside the target, checks it, and only then
// replaces the target. A crash at any point leaves the old target intact.
QString backupDatabaseFile(const QString &source, const QString &target);

// Replaces the (closed) database at target by the backup: the backup is
// checked first, copied beside the target, checked again and renamed over
// it. A file that is not a sound database changes nothing.
QString restoreDatabaseFile(const QString &backup, const QString &target);

// Why the database at path cannot be written now: another program holds it
// (in a transaction, or reading it while it keeps a rollback journal) for
// longer than a commit takes. Nothing is written. Empty when it can be
// written, or when there is no such file.
QString inUseProblem(const QString &path);

// Why the database file at path cannot be written at all (its mode, an
// immutable file, a read-only file system): SQLite would open it read-only
// and fail at the first write. Empty when it can be written, or when there is
// no such file.
QString notWritableProblem(const QString &path);

// Removes the part copies that a backup or restore ended half way (the
// program killed) left in folder: files named after a database or backup
// in it, ".part-" and the copy's tag, with SQLite's journal files of them.
// `database` is the job database they were made from or for: a part that is
// a whole database itself is removed only while that one is whole too, so
// the only whole copy is never removed. With `baseSuffix`, only parts of
// files whose names end with it (or are it). The names of what was removed.
QStringList removeLeftoverParts(const QString &folder, const QString &database,
                                const QString &baseSuffix = QString());


}
