#pragma once

#include <vector>

// One raster row: one byte per pixel (0 nothing, 255 full), or eight pixels
// per byte once packed; with the counts of zero bytes at both ends.
struct BufferLine
{
    BufferLine() = default;
    explicit BufferLine(std::vector<unsigned char> bytes) : data(std::move(bytes)) { updateBlankCounts(); }

    void setData(const std::vector<unsigned char> &bytes);
    void updateBlankCounts();
    // The bytes between the blank margins.
    std::vector<unsigned char> middle() const;
    void setMiddle(const std::vector<unsigned char> &bytes);
    int middleLength() const { return int(data.size()) - leadingBlank - trailingBlank; }
    // Packs a dithered line of 0/255 bytes to one bit per pixel, first pixel
    // in the most significant bit.
    void packBits();

    std::vector<unsigned char> data;
    int leadingBlank = 0;
    int trailingBlank = 0;
};
