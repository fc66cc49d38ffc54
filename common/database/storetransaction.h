#pragma once

class DatabaseManager;

// The writes of one save of the calling thread's connection made as one:
// begun holding the file's write lock (waiting for another writer as the
// busy time-out allows), committed whole or not at all. Left without a
// commit (an early return, a failed write), it is rolled back.
class StoreTransaction
{
public:
    explicit StoreTransaction(DatabaseManager &database);
    ~StoreTransaction();
    StoreTransaction(const StoreTransaction &) = delete;
    StoreTransaction &operator=(const StoreTransaction &) = delete;

    // False when the write lock could not be had (the database held past
    // the busy time-out, or not open).
    bool begin();
    // False, and everything rolled back, when the commit was refused (no
    // room left on the disk for the log, an input/output error) or nothing
    // was begun.
    bool commit();
    // Rolls back what was written since begin.
    void abandon();

private:
    DatabaseManager &m_database;
    bool m_open = false;
};
