/*
 * Holds an outline's corners in one anonymous memory mapping, outside the heap. Appending asks for
 * growth whenever size and capacity meet, growth maps or remaps the block, and release unmaps it.
 * Moving passes the mapping on and leaves the source empty but usable.
 */
#include "members/talvex-print-api/src/generators/helpers/outline_vertex_list.h"

#include <sys/mman.h>

#include <new>
#include <utility>

namespace talvex::hatch {

OutlineVertexList::OutlineVertexList(const std::vector<OutlineVertex>& list)
{
    for (const OutlineVertex& v : list)
        push_back(v);
}

OutlineVertexList::OutlineVertexList(OutlineVertexList&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0))
{
}

OutlineVertexList& OutlineVertexList::operator=(OutlineVertexList&& other) noexcept
{
    if (this != &other) {
        release();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        capacity_ = std::exchange(other.capacity_, 0);
    }
    return *this;
}

OutlineVertexList::~OutlineVertexList()
{
    release();
}

void OutlineVertexList::grow()
{
    // Doubling the mapping costs address space only: its pages are zero
    // until written, and remapping moves pages instead of copying them.
    const size_t capacity = capacity_ == 0 ? size_t(1) << 18 : capacity_ * 2;
    if (capacity > SIZE_MAX / sizeof(OutlineVertex))
        throw std::bad_alloc();
    // The first growth asks for 262144 corners of 8 bytes, 2 MiB; the next for 4 MiB.
    const size_t bytes = capacity * sizeof(OutlineVertex);
    void* p = data_ == nullptr
        ? mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)
        : mremap(data_, capacity_ * sizeof(OutlineVertex), bytes, MREMAP_MAYMOVE);
    // The members still describe the old mapping here, which a failed remap leaves intact, so the
    // list keeps its corners.
    if (p == MAP_FAILED)
        throw std::bad_alloc();
    data_ = static_cast<OutlineVertex*>(p);
    capacity_ = capacity;
}

void OutlineVertexList::release()
{
    // The length is the mapped capacity, not the corners in use.
    if (data_ != nullptr)
        munmap(data_, capacity_ * sizeof(OutlineVertex));
    data_ = nullptr;
    size_ = 0;
    capacity_ = 0;
}

} // namespace talvex::hatch
