#pragma once

#include <cstdint>
#include <shared_mutex>
#include <unordered_map>

namespace talvex {

// Live generator handles of the library and the kind of object each one is.
class HandleTable {
public:
    enum class Kind : uint8_t { PrnGen };

    static HandleTable& instance();

    bool insert(const void* handle, Kind kind);
    // Removes the handle when it is recorded with this kind.
    bool remove(const void* handle, Kind kind);
    bool contains(const void* handle, Kind kind) const;

private:
    HandleTable() = default;
    mutable std::shared_mutex mutex_;
    std::unordered_map<uintptr_t, Kind> handles_;
};

} // namespace talvex
