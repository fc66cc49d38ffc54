/*
 * Maps and unmaps large memory blocks straight from the kernel.
 */
#include "members/talvex-print-api/src/generators/helpers/tile_block_allocator.h"

#include <sys/mman.h>

#include <new>

namespace talvex::raster {

void* map_tile_block(size_t bytes, bool whole)
{
    void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | (whole ? MAP_POPULATE : 0), -1, 0);
    // mmap signals failure with MAP_FAILED, not null; allocator callers expect an exception.
    if (p == MAP_FAILED)
        throw std::bad_alloc();
    return p;
}

void unmap_tile_block(void* p, size_t bytes) noexcept
{
    if (p)
        munmap(p, bytes);
}

} // namespace talvex::raster
