#pragma once

#include <atomic>
#include <mutex>
#include <thread>

// The lock every statement on the process's SQLite connections is run
// under (see databaseQueryMutex()). A plain mutex that knows which thread
// holds it, so that a statement waiting for the database's write lock can
// let go of it meanwhile: the writer it waits for may need it to reach its
// commit. Not recursive.
class DatabaseQueryMutex
{
public:
    void lock();
    void unlock();
    bool try_lock();
    bool heldByThisThread() const;

    // Lets go of the lock for the given milliseconds when this thread holds
    // it (and takes it again), else only sleeps. For waits inside a
    // statement: the statement's own executer belongs to its thread alone.
    void sleepLetGo(int milliseconds);

private:
    std::mutex m_mutex;
    std::atomic<std::thread::id> m_owner{};
};

// Serialises every single step (prepare, execute, step, bind, insert) on the
// SQLite connections of the process. A step that waits for another
// connection's write lock lets go of it while it waits.
DatabaseQueryMutex &databaseQueryMutex();
