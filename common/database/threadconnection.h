#pragma once

#include <QSqlDatabase>
#include <QString>

// A Qt SQL connection may only be used by the thread that opened it. This
// gives the calling thread its own connection to the same file: the base
// connection itself in the thread that opened it, in any other thread a
// clone registered under the base name with the thread's address appended,
// opened on first use and kept for that thread until the thread finishes,
// when the thread closes and unregisters it. A clone whose file was replaced
// by another at its path is let go between transactions for one on the file
// now at the path; the base connection is opened again on it
// (followReplacedFile). So is a connection that SQLite could open for reading
// only (the file could not be written to then) once the file can be written
// again.
class ThreadConnection
{
public:
    static QSqlDatabase forCurrentThread(const QSqlDatabase &base);
    // Whether the calling thread's connection to the base's file is inside
    // a transaction (begun and not yet ended by a commit, a rollback or
    // SQLite itself).
    static bool inTransaction(const QSqlDatabase &base);
    // Closes and unregisters every clone of the base connection.
    static void removeClones(const QString &baseName);
    // Applied to every connection: waits for a lock held by another
    // connection (or the other program) instead of failing at once.
    static QString connectOptions();
    // Gives an open connection its wait for another connection's lock: up
    // to the same ten seconds, sleeping without the query lock (see
    // DatabaseQueryMutex). Every connection the tables use gets it once
    // opened.
    static void waitWhenBusy(const QSqlDatabase &db);
    // Gives an open connection the SQL functions the queries use
    // (DatabaseQuery::foldFunction()).
    static void addTextFunctions(const QSqlDatabase &db);
    // Makes every later commit of an open connection fail (rolled back) once
    // its file is no longer the one at its path (removed, or replaced by
    // another): what it wrote would reach no program that opens the path.
    // The same once its write-ahead log is no longer the one at its path, or
    // is shorter than the log's shared index says (emptied or cut by another
    // hand): every other connection opened since would fail to read it, and
    // frames written past the gap would be copied into the file with it.
    static void refuseCommitsOnceMoved(const QSqlDatabase &db);
    // For the base connection on the thread that opened it, between
    // transactions: once its file was replaced by another at its path (a
    // copy put back), closes it and opens the file now at the path, so that
    // what it writes from then on is stored there. Looks at the file when
    // asked to now (as a transaction begins), else only after a commit was
    // refused or once a second; waits while one of its statements is part
    // way through its rows. Statements prepared on it before then read as
    // ended (QueryExecuter prepares them again). The same for a connection
    // opened for reading only once its file can be written again (looked
    // at as a transaction begins, else once a second). The same for a
    // connection (a clone too) whose log is no longer the one at its path,
    // or was found cut short by a refused commit: what its log holds is first
    // copied into the file and the log emptied (kept, its commits refused,
    // until that gets through).
    enum class Look { WhenDue, Now };
    static void followReplacedFile(const QSqlDatabase &base, Look look = Look::WhenDue);
    // SQLite makes the write-ahead log and shared index of a database file
    // with the file's mode: made while the file was read-only, they stay so
    // once it can be written, and SQLite then opens the index for reading
    // only and refuses every write (in this program until every connection
    // to the file is closed, in later ones until their mode is put right).
    // Called before a connection asked for writing is opened on the file at
    // the path: while it cannot be written, a missing index is made empty
    // and writable by this user, and this user's own that is not is made so;
    // once it can be written, this user's own companions that cannot are
    // given the file's mode.
    static void keepCompanionsWritable(const QString &path);
    // All of the above, for a connection just opened, and a checkpoint of
    // the write-ahead log after each of its commits.
    static void prepareOpened(const QSqlDatabase &db);
    static constexpr int kBusyTimeoutMs = 10000;
};
