// The corners of a traced outline: millions on a page at the hatch
// resolution. They are held in one mapping of their own that grows by
// remapping its pages: gathering them never holds a list beside its grown
// copy, only the pages written count, and the memory goes back to the
// system at once when the list is let go of.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace talvex::hatch {

// A corner of the outline at a pixel grid point, in eight bytes: a page's
// grid at the hatch resolution stays far below the coordinates' limit.
struct OutlineVertex {
    static constexpr uint32_t kCoordinateLimit = uint32_t(1) << 28;
    uint64_t x : 28 = 0;
    uint64_t y : 28 = 0;
    uint64_t code : 8 = 0;
    bool operator==(const OutlineVertex&) const = default;
};
static_assert(sizeof(OutlineVertex) == 8);

class OutlineVertexList {
public:
    OutlineVertexList() = default;
    explicit OutlineVertexList(const std::vector<OutlineVertex>& list);
    OutlineVertexList(OutlineVertexList&& other) noexcept;
    OutlineVertexList& operator=(OutlineVertexList&& other) noexcept;
    OutlineVertexList(const OutlineVertexList&) = delete;
    OutlineVertexList& operator=(const OutlineVertexList&) = delete;
    ~OutlineVertexList();

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    void push_back(const OutlineVertex& v)
    {
        if (size_ == capacity_)
            grow();
        data_[size_++] = v;
    }
    OutlineVertex& operator[](size_t i) { return data_[i]; }
    const OutlineVertex& operator[](size_t i) const { return data_[i]; }

private:
    void grow();
    void release();
    OutlineVertex* data_ = nullptr;
    size_t size_ = 0;
    size_t capacity_ = 0;
};

} // namespace talvex::hatch
