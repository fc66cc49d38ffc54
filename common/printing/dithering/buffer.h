/*
 * Finds a row by its distance from the first one held: with first row 5, row 7 is m_lines[2].
 */
#pragma once

#include "common/printing/dithering/bufferline.h"

#include <climits>
#include <cstddef>
#include <deque>

// A short window of consecutive raster rows of one engrave process, by row
// number, while they are dithered.
class Buffer
{
public:
    // The two limits mark an empty window, so firstRow() and lastRow() name real rows only while
    // this is true.
    bool isSet() const { return m_firstRow != INT_MIN && m_lastRow != INT_MAX; }
    bool contains(int row) const { return isSet() && m_firstRow <= row && row <= m_lastRow; }
    // The row is not checked here: it must lie in the window, which contains() tells.
    BufferLine &line(int row) { return m_lines[std::size_t(row - m_firstRow)]; }
    const BufferLine &line(int row) const { return m_lines[std::size_t(row - m_firstRow)]; }
    void set(int row, BufferLine line);
    void removeBefore(int row);
    void removeAfter(int row);
    void clear();
    void setValue(int row, int column, unsigned char value) { line(row).data[std::size_t(column)] = value; }

    int firstRow() const { return m_firstRow; }
    int lastRow() const { return m_lastRow; }
    int size() const { return int(m_lines.size()); }

private:
    std::deque<BufferLine> m_lines;
    int m_firstRow = INT_MIN;
    int m_lastRow = INT_MAX;
};
