#pragma once

// A database file put back under a running program from a copy made earlier,
// the ways an operator does it by hand, or removed with its log; and what the
// file now at the path holds, read through SQLite's own interface (never
// through the program's connections).
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>

#include <sqlite3.h>

#include <cstdio>

namespace PutBackDatabase {

enum class How { MovedOverLogRemoved, MovedOverLogLeft, CopiedOver };

struct Case {
    const char *what;
    How how;
};

// Each way, in the order a test runs them.
inline const Case kCases[] = {{"moved over, its log removed", How::MovedOverLogRemoved},
                              {"copied over", How::CopiedOver},
                              {"moved over, its log left beside it", How::MovedOverLogLeft}};

inline void removeWithItsLog(const QString &path)
{
    for (const char *suffix : {"", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
}

// A copy of the database as it is now, made with sqlite3's backup beside
// it; empty when none could be made.
inline QString copyOf(const QString &path, const QString &tag)
{
    const QString copy = path + QStringLiteral(".copy-") + tag;
    QFile::remove(copy);
    QProcess tool;
    tool.start(QStringLiteral("sqlite3"), {path, QStringLiteral(".backup '%1'").arg(copy)});
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
        return QString();
    return QFileInfo::exists(copy) ? copy : QString();
}

// The copy put back at the path (and gone from where it was); false when it
// could not be.
inline bool putBack(const QString &copy, const QString &path, How how)
{
    switch (how) {
    case How::MovedOverLogRemoved:
        removeWithItsLog(path);
        return std::rename(QFile::encodeName(copy).constData(), QFile::encodeName(path).constData()) == 0;
    case How::MovedOverLogLeft:
        return std::rename(QFile::encodeName(copy).constData(), QFile::encodeName(path).constData()) == 0;
    case How::CopiedOver: {
        // As cp does it: the file at the path truncated and written over.
        QFile from(copy), to(path);
        if (!from.open(QIODevice::ReadOnly) || !to.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        const QByteArray bytes = from.readAll();
        const bool written = to.write(bytes) == bytes.size() && to.flush();
        to.close();
        return written && QFile::remove(copy);
    }
    }
    return false;
}

// The first column of the first row the query (one text bound to ?1) finds
// in the file at the path, as text; empty without a row, "<no database>"
// when no database can be read there.
inline QString firstValue(const QString &path, const char *query, const QString &bound)
{
    const QString none = QStringLiteral("<no database>");
    if (!QFileInfo::exists(path))
        return none;
    sqlite3 *db = nullptr;
    QString value = none;
    // Read-write without create: a reader of a file in the write-ahead log
    // takes part in its shared index.
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(db, query, -1, &statement, nullptr) == SQLITE_OK) {
            const QByteArray utf8 = bound.toUtf8();
            sqlite3_bind_text(statement, 1, utf8.constData(), utf8.size(), SQLITE_TRANSIENT);
            const int step = sqlite3_step(statement);
            if (step == SQLITE_ROW)
                value = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
            else if (step == SQLITE_DONE)
                value.clear();
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return value;
}

// Rows of that name in a table of the file at the path; -1 when no database
// can be read there.
inline int rowsNamed(const QString &path, const char *table, const QString &name)
{
    const QByteArray query = QByteArray("SELECT count(*) FROM ") + table + " WHERE Name = ?1";
    bool ok = false;
    const int rows = firstValue(path, query.constData(), name).toInt(&ok);
    return ok ? rows : -1;
}

} // namespace PutBackDatabase
