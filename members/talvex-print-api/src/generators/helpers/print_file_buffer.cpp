/*
 * Collects a print file's bytes in fixed-size mapped pieces instead of one growing string. Text
 * fills the last piece and opens new ones as needed, whole buffers are joined by taking over their
 * pieces, and the total is counted separately so that the final copy can be sized in advance. A
 * piece owns its block and unmaps it when destroyed or assigned over.
 */
#include "members/talvex-print-api/src/generators/helpers/print_file_buffer.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "members/talvex-print-api/src/generators/helpers/tile_block_allocator.h"

namespace talvex::family_output {

namespace {
constexpr size_t kPieceSize = size_t(1) << 20;
} // namespace

PrintFileBuffer::Piece::~Piece()
{
    release();
}

PrintFileBuffer::Piece::Piece(Piece&& other) noexcept
    : data_(std::exchange(other.data_, nullptr))
    , size_(std::exchange(other.size_, 0))
{
}

PrintFileBuffer::Piece& PrintFileBuffer::Piece::operator=(Piece&& other) noexcept
{
    if (this != &other) {
        release();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

void PrintFileBuffer::Piece::release()
{
    raster::unmap_tile_block(data_, kPieceSize);
    data_ = nullptr;
    size_ = 0;
}

size_t PrintFileBuffer::Piece::fill(std::string_view text)
{
    if (!data_)
        data_ = static_cast<char*>(raster::map_tile_block(kPieceSize));
    const size_t n = std::min(text.size(), kPieceSize - size_);
    std::memcpy(data_ + size_, text.data(), n);
    size_ += n;
    return n;
}

bool PrintFileBuffer::Piece::full() const
{
    return size_ == kPieceSize;
}

PrintFileBuffer& PrintFileBuffer::operator+=(std::string_view text)
{
    size_ += text.size();
    // Each fill takes only what fits and tells how much: 1.5 MiB added to an empty buffer puts 1
    // MiB in one piece and the rest in a second.
    while (!text.empty()) {
        if (pieces_.empty() || pieces_.back().full())
            pieces_.emplace_back();
        text.remove_prefix(pieces_.back().fill(text));
    }
    return *this;
}

PrintFileBuffer& PrintFileBuffer::operator+=(PrintFileBuffer&& other)
{
    if (this == &other)
        return *this;
    pieces_.reserve(pieces_.size() + other.pieces_.size());
    // Pieces change owner without their bytes being copied, so a partly filled one may end up in
    // the middle; later text goes only into the last.
    for (auto& p : other.pieces_)
        pieces_.push_back(std::move(p));
    size_ += other.size_;
    other.pieces_.clear();
    other.size_ = 0;
    return *this;
}

void PrintFileBuffer::append(size_t count, char c)
{
    *this += std::string(count, c);
}

void PrintFileBuffer::append_repeated(const PrintFileBuffer& block, uint16_t cycles)
{
    // Zero cycles still write the block once, as one does.
    const uint16_t n = cycles > 1 ? cycles : 1;
    for (uint16_t c = 0; c < n; ++c)
        for (const auto& p : block.pieces_)
            *this += p.view();
}

void PrintFileBuffer::append_repeated(PrintFileBuffer&& block, uint16_t cycles)
{
    // Repeating needs the bytes more than once, so they are copied and the block keeps them; a
    // single cycle takes its pieces and empties it.
    if (cycles > 1)
        append_repeated(static_cast<const PrintFileBuffer&>(block), cycles);
    else
        *this += std::move(block);
}

void PrintFileBuffer::append_repeated(std::string_view block, uint16_t cycles)
{
    const uint16_t n = cycles > 1 ? cycles : 1;
    for (uint16_t c = 0; c < n; ++c)
        *this += block;
}

std::string PrintFileBuffer::str() const
{
    std::string out;
    out.reserve(size_);
    for (const auto& p : pieces_)
        out += p.view();
    return out;
}

std::vector<uint8_t> PrintFileBuffer::take_bytes()
{
    std::vector<uint8_t> out;
    // Reserved, not filled: the pages are touched only as each piece is
    // copied in and unmapped.
    out.reserve(size_);
    for (auto& p : pieces_) {
        const auto v = p.view();
        out.insert(out.end(), v.begin(), v.end());
        // Assigning an empty piece unmaps this one now, so the copied part is not held twice.
        p = Piece{};
    }
    pieces_.clear();
    size_ = 0;
    return out;
}

} // namespace talvex::family_output
