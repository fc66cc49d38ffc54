// The corners of a traced outline: millions on a page at the hatch
// resolution. They are held in blocks of a fixed count, each mapped memory
// of its own: gathering them never holds a list beside its grown copy, only
// the pages written count, and a block let go of goes back to the system at
// once instead of staying in the heap among smaller allocations.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace talvex::hatch {

// A corner of the outline at a pixel grid point: twelve bytes.
struct OutlineVertex {
    uint32_t x = 0;
    uint32_t y = 0;
    uint8_t code = 0;
    bool operator==(const OutlineVertex&) const = default;
};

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
        if (size_ % kBlock == 0)
            add_block();
        blocks_.back()[size_ % kBlock] = v;
        ++size_;
    }
    OutlineVertex& operator[](size_t i) { return blocks_[i >> kShift][i & (kBlock - 1)]; }
    const OutlineVertex& operator[](size_t i) const { return blocks_[i >> kShift][i & (kBlock - 1)]; }

private:
    static constexpr unsigned kShift = 18; // 262,144 corners (3 MB) a block
    static constexpr size_t kBlock = size_t(1) << kShift;
    void add_block();
    void release();
    std::vector<OutlineVertex*> blocks_;
    size_t size_ = 0;
};

} // namespace talvex::hatch
