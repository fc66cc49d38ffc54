/*
 * Keeps the counts of zero bytes at both ends in step with the bytes: each method here that
 * changes the data ends by counting again.
 */
#include "common/printing/dithering/bufferline.h"

#include <algorithm>

void BufferLine::setData(const std::vector<unsigned char> &bytes)
{
    data = bytes;
    updateBlankCounts();
}

void BufferLine::updateBlankCounts()
{
    const int n = int(data.size());
    int lead = 0;
    while (lead < n && data[size_t(lead)] == 0)
        ++lead;
    int trail = 0;
    while (trail < n && data[size_t(n - 1 - trail)] == 0)
        ++trail;
    leadingBlank = lead;
    trailingBlank = trail;
}

std::vector<unsigned char> BufferLine::middle() const
{
    // An all-blank line counts its bytes at both ends: four zeros give 4 - 4 - 4 = -4, hence the
    // test for zero or less.
    if (middleLength() <= 0)
        return {};
    return std::vector<unsigned char>(data.begin() + leadingBlank, data.end() - trailingBlank);
}

void BufferLine::setMiddle(const std::vector<unsigned char> &bytes)
{
    const size_t start = size_t(std::max(0, leadingBlank));
    // Cuts the bytes to the room left after the leading margin.
    const size_t count = std::min(bytes.size(), data.size() > start ? data.size() - start : 0);
    std::copy_n(bytes.begin(), count, data.begin() + long(start));
    updateBlankCounts();
}

void BufferLine::packBits()
{
    const size_t n = data.size();
    std::vector<unsigned char> packed((n + 7) / 8, 0);
    if (size_t(leadingBlank) < n) {
        // Ten pixels need (10 + 7) / 8 = 2 bytes; pixel 9 sets bit 6 of byte 1.
        for (size_t i = 0; i < n; ++i)
            if (data[i] == 255)
                packed[i / 8] |= static_cast<unsigned char>(1u << (7 - i % 8));
    }
    data = std::move(packed);
    updateBlankCounts();
}
