/*
 * Maps handle addresses to kinds for the whole process; changes take the mutex exclusively, while
 * lookups share it.
 */
#include "members/talvex-print-api/src/prn_generation/handletable.h"

#include <mutex>

namespace talvex {

HandleTable& HandleTable::instance()
{
    static HandleTable table;
    return table;
}

bool HandleTable::insert(const void* handle, Kind kind)
{
    std::unique_lock lock(mutex_);
    try {
        // Recording an address again replaces its kind and still gives true; only a throw, such as
        // a failed allocation, gives false.
        handles_.insert_or_assign(reinterpret_cast<uintptr_t>(handle), kind);
    } catch (...) {
        return false;
    }
    return true;
}

bool HandleTable::remove(const void* handle, Kind kind)
{
    std::unique_lock lock(mutex_);
    auto it = handles_.find(reinterpret_cast<uintptr_t>(handle));
    // A handle recorded with another kind stays in the table.
    if (it == handles_.end() || it->second != kind)
        return false;
    handles_.erase(it);
    return true;
}

bool HandleTable::contains(const void* handle, Kind kind) const
{
    std::shared_lock lock(mutex_);
    auto it = handles_.find(reinterpret_cast<uintptr_t>(handle));
    return it != handles_.end() && it->second == kind;
}

} // namespace talvex
