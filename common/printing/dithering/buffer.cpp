/*
 * Keeps the window without gaps: the first and last row numbers move with each line added or
 * removed at an end, so the number of lines matches the rows between them.
 */
#include "common/printing/dithering/buffer.h"

#include <QDebug>

// Replaces a row inside the window, otherwise grows the window to reach it. With rows 5 to 6 held,
// setting 9 first appends empty lines for 7 and 8.
void Buffer::set(int row, BufferLine line)
{
    if (!isSet()) {
        m_firstRow = m_lastRow = row;
        m_lines.push_back(std::move(line));
        return;
    }
    if (m_firstRow <= row && row <= m_lastRow) {
        this->line(row) = std::move(line);
        return;
    }
    while (row < m_firstRow - 1) {
        qWarning() << "Prepended empty buffer line.";
        m_lines.emplace_front();
        --m_firstRow;
    }
    while (row > m_lastRow + 1) {
        qWarning() << "Appended empty buffer line.";
        m_lines.emplace_back();
        ++m_lastRow;
    }
    if (row < m_firstRow) {
        m_lines.push_front(std::move(line));
        m_firstRow = row;
    } else {
        m_lines.push_back(std::move(line));
        m_lastRow = row;
    }
}

void Buffer::removeBefore(int row)
{
    // Without this, the distance from INT_MIN computed below would overflow.
    if (!isSet())
        return;
    if (m_lastRow < row) {
        clear();
        return;
    }
    if (m_firstRow < row) {
        m_lines.erase(m_lines.begin(), m_lines.begin() + (row - m_firstRow));
        m_firstRow = row;
    }
}

void Buffer::removeAfter(int row)
{
    if (!isSet())
        return;
    if (row < m_firstRow) {
        clear();
        return;
    }
    if (row < m_lastRow) {
        m_lines.erase(m_lines.end() - (m_lastRow - row), m_lines.end());
        m_lastRow = row;
    }
}

void Buffer::clear()
{
    m_lines.clear();
    m_firstRow = INT_MIN;
    m_lastRow = INT_MAX;
}
