// Memory of raster tiles, pixmaps and print-file pieces.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace talvex::raster {

// Tile-sized blocks are mapped and unmapped directly: through the heap, a
// freed tile stays with the allocator arena of the thread that made it, and
// the next tile, made on another thread, takes fresh memory again. A block
// that is `whole`ly written is given its pages at once (one call into the
// kernel instead of a fault for every page as it is first written).
void* map_tile_block(size_t bytes, bool whole = false);
void unmap_tile_block(void* p, size_t bytes) noexcept;
inline constexpr size_t kMappedTileBlock = size_t(1) << 20;

// Leaves new elements uninitialised: a tile's bytes are all written before
// they are read, and zeroing megabytes first costs a pass over fresh memory.
template <class T>
struct UninitialisedAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = UninitialisedAllocator<U>;
    };
    UninitialisedAllocator() = default;
    template <class U>
    UninitialisedAllocator(const UninitialisedAllocator<U>&) noexcept {}
    T* allocate(size_t n)
    {
        if (n >= kMappedTileBlock / sizeof(T))
            return static_cast<T*>(map_tile_block(n * sizeof(T), true));
        return std::allocator<T>::allocate(n);
    }
    void deallocate(T* p, size_t n) noexcept
    {
        if (n >= kMappedTileBlock / sizeof(T))
            unmap_tile_block(p, n * sizeof(T));
        else
            std::allocator<T>::deallocate(p, n);
    }
    template <class U>
    void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>)
    {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args)
    {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

} // namespace talvex::raster
