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
    : blocks_(std::move(other.blocks_)), size_(std::exchange(other.size_, 0))
{
    other.blocks_.clear();
}

OutlineVertexList& OutlineVertexList::operator=(OutlineVertexList&& other) noexcept
{
    if (this != &other) {
        release();
        blocks_ = std::move(other.blocks_);
        other.blocks_.clear();
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

OutlineVertexList::~OutlineVertexList()
{
    release();
}

void OutlineVertexList::add_block()
{
    // Mapped zero pages: nothing is touched until a corner is written.
    void* p = mmap(nullptr, kBlock * sizeof(OutlineVertex), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        throw std::bad_alloc();
    blocks_.push_back(static_cast<OutlineVertex*>(p));
}

void OutlineVertexList::release()
{
    for (OutlineVertex* b : blocks_)
        munmap(b, kBlock * sizeof(OutlineVertex));
    blocks_.clear();
    size_ = 0;
}

} // namespace talvex::hatch
