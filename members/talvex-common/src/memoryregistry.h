#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <unordered_map>

namespace talvex {

// Every block a library hands to its C callers is recorded here with its kind
// and length, and only the library's own free functions take it back. The
// engine's objects are compiled with hidden visibility, so each shared library
// that links this code has a registry of its own.
class MemoryRegistry {
public:
    enum class Kind : uint8_t { ByteArray, CString, Generator };

    struct Block {
        Kind kind;
        size_t length;
    };

    enum class Release { Released, NotRecorded, WrongKind, LockBroken };

    static MemoryRegistry& instance();
    ~MemoryRegistry();
    MemoryRegistry(const MemoryRegistry&) = delete;
    MemoryRegistry& operator=(const MemoryRegistry&) = delete;

    // Records an address; false when the lock is broken (the caller then
    // releases the block itself).
    bool record(const void* address, Kind kind, size_t length);

    // Looks the address up and removes it when it is recorded with this kind.
    // While the registry is still locked, `release` is called with the block
    // (so a block is never freed twice by concurrent callers).
    template <class F>
    Release release_recorded(const void* address, Kind kind, F&& release)
    {
        std::unique_lock lock(mutex_, std::defer_lock);
        if (!lock_checked(lock))
            return Release::LockBroken;
        auto it = blocks_.find(reinterpret_cast<uintptr_t>(address));
        if (it == blocks_.end() || address == nullptr)
            return Release::NotRecorded;
        if (it->second.kind != kind)
            return Release::WrongKind;
        const Block block = it->second;
        blocks_.erase(it);
        try {
            release(block);
        } catch (...) {
            broken_ = true;
            throw;
        }
        return Release::Released;
    }

    bool contains(const void* address) const;
    size_t size() const;

    // Marks the lock unusable, as a failure escaping while it was held does.
    void mark_broken_for_test() { broken_ = true; }

private:
    MemoryRegistry() = default;
    bool lock_checked(std::unique_lock<std::mutex>& lock);

    mutable std::mutex mutex_;
    bool broken_ = false;
    std::unordered_map<uintptr_t, Block> blocks_;
};

} // namespace talvex
