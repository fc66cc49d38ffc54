#pragma once

#include <QString>

class DatabaseManager;

// The writes of one save of the calling thread's connection made as one:
// begun holding the file's write lock (waiting for another writer as the
// busy time-out allows), committed whole or not at all. Left without a
// commit (an early return, a failed write), it is rolled back.
//
// Begun inside another one of the same thread, it is a part of that one: its
// writes are undone on their own when it is abandoned, and kept for the
// outer one's commit when it commits (nothing is on the disk before then).
class StoreTransaction
{
public:
    explicit StoreTransaction(DatabaseManager &database);
    ~StoreTransaction();
    StoreTransaction(const StoreTransaction &) = delete;
    StoreTransaction &operator=(const StoreTransaction &) = delete;

    // False when the write lock could not be had (the database held past
    // the busy time-out, or not open), and inside another one when that one
    // was already ended by SQLite for an error (a write refused for want of
    // room rolls back the whole transaction).
    bool begin();
    // False, and everything rolled back, when the commit was refused (no
    // room left on the disk for the log, an input/output error) or nothing
    // was begun.
    bool commit();
    // Rolls back what was written since begin.
    void abandon();
    // Whether this one is a part of another one of the thread.
    bool nested() const { return !m_savepoint.isEmpty(); }
    // Whether a store of the calling thread is open on the database (what is
    // written now is then on the disk only once that one commits).
    static bool openOnThisThread(const DatabaseManager &database);

private:
    bool execute(const QString &statement);
    DatabaseManager &m_database;
    bool m_open = false;
    QString m_savepoint;
};
