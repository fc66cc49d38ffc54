#include "common/database/databasesnapshot.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

namespace {

constexpr int busyWaitMs = 10000;
constexpr int busyStepMs = 20;

// Waits for a database another connection holds, as a busy time-out of
// busyWaitMs does, but in short steps that end at once when cancelled.
int busyWait(void *state, int count)
{
    const auto *cancelled = static_cast<const std::function<bool()> *>(state);
    if (*cancelled && (*cancelled)())
        return 0;
    if (count * busyStepMs >= busyWaitMs)
        return 0;
    sqlite3_sleep(busyStepMs);
    return 1;
}

void waitWhenBusy(sqlite3 *db, const std::function<bool()> &cancelled)
{
    sqlite3_busy_handler(db, busyWait, const_cast<std::function<bool()> *>(&cancelled));
}

}

QString DatabaseSnapshot::copy(const QString &source, const QString &target, const std::function<bool()> &cancelled)
{
    sqlite3 *from = nullptr;
    sqlite3 *to = nullptr;
    QString error;
    if (sqlite3_open_v2(QFile::encodeName(source).constData(), &from, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        error = QString::fromUtf8(sqlite3_errmsg(from));
    else if (sqlite3_open_v2(QFile::encodeName(target).constData(), &to, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr)
             != SQLITE_OK)
        error = QString::fromUtf8(sqlite3_errmsg(to));
    if (error.isEmpty()) {
        // A writer of the source holds it only for its commit.
        waitWhenBusy(from, cancelled);
        waitWhenBusy(to, cancelled);
        // One read transaction over the whole source: a consistent copy even
        // while another connection or program writes to it.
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
    // The copy takes the source's journal mode with its pages; as a file of
    // its own it keeps everything in itself.
    if (error.isEmpty()) {
        char *message = nullptr;
        if (sqlite3_exec(to, "PRAGMA journal_mode=DELETE", nullptr, nullptr, &message) != SQLITE_OK)
            error = QString::fromUtf8(message ? message : sqlite3_errmsg(to));
        sqlite3_free(message);
    }
    sqlite3_close(to);
    sqlite3_close(from);
    if (!error.isEmpty()) {
        QFile::remove(target);
        QFile::remove(target + QStringLiteral("-journal"));
    }
    return error;
}

bool DatabaseSnapshot::isDatabaseFile(const QString &path, const std::function<bool()> &cancelled)
{
    // Through SQLite, which shares its file handles among its connections:
    // a handle of our own on a database in use would, when closed, drop
    // every lock this process holds on the file (POSIX record locks belong
    // to the process), and with them the write-ahead log's guard.
    if (QFileInfo(path).size() < 100)
        return false; // not even a database header
    sqlite3 *db = nullptr;
    bool database = false;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        waitWhenBusy(db, cancelled);
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA schema_version", -1, &statement, nullptr) == SQLITE_OK)
            database = sqlite3_step(statement) == SQLITE_ROW;
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return database;
}
