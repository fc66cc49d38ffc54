#include "common/database/databasequerymutex.h"

#include <chrono>

DatabaseQueryMutex &databaseQueryMutex()
{
    static DatabaseQueryMutex *mutex = new DatabaseQueryMutex; // lives until exit, never released
    return *mutex;
}

void DatabaseQueryMutex::lock()
{
    m_mutex.lock();
    m_owner.store(std::this_thread::get_id(), std::memory_order_relaxed);
}

void DatabaseQueryMutex::unlock()
{
    m_owner.store(std::thread::id(), std::memory_order_relaxed);
    m_mutex.unlock();
}

bool DatabaseQueryMutex::try_lock()
{
    if (!m_mutex.try_lock())
        return false;
    m_owner.store(std::this_thread::get_id(), std::memory_order_relaxed);
    return true;
}

bool DatabaseQueryMutex::heldByThisThread() const
{
    // Only this thread ever stores its own id, so a relaxed read that finds
    // it is exact; another thread's id or none means "not held by us".
    return m_owner.load(std::memory_order_relaxed) == std::this_thread::get_id();
}

void DatabaseQueryMutex::sleepLetGo(int milliseconds)
{
    const bool held = heldByThisThread();
    if (held)
        unlock();
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    if (held)
        lock();
}
