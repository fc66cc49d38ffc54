#include "members/talvex-common/src/memoryregistry.h"

namespace talvex {

MemoryRegistry& MemoryRegistry::instance()
{
    // Lives as long as the library: released when the library is unloaded.
    static MemoryRegistry registry;
    return registry;
}

MemoryRegistry::~MemoryRegistry()
{
    // A free that arrives after this (during process exit) is refused as with
    // a broken lock instead of touching released memory.
    std::lock_guard lock(mutex_);
    broken_ = true;
    blocks_.clear();
}

bool MemoryRegistry::lock_checked(std::unique_lock<std::mutex>& lock)
{
    lock.lock();
    if (broken_) {
        lock.unlock();
        return false;
    }
    return true;
}

bool MemoryRegistry::record(const void* address, Kind kind, size_t length)
{
    std::unique_lock lock(mutex_, std::defer_lock);
    if (!lock_checked(lock))
        return false;
    try {
        blocks_.insert_or_assign(reinterpret_cast<uintptr_t>(address), Block{kind, length});
    } catch (...) {
        broken_ = true;
        return false;
    }
    return true;
}

bool MemoryRegistry::contains(const void* address) const
{
    std::lock_guard lock(mutex_);
    return blocks_.count(reinterpret_cast<uintptr_t>(address)) != 0;
}

size_t MemoryRegistry::size() const
{
    std::lock_guard lock(mutex_);
    return blocks_.size();
}

} // namespace talvex
