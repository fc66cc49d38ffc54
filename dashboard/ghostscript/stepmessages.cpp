#include "dashboard/ghostscript/stepmessages.h"

#include <utility>

StepMessages::StepMessages(QByteArray mark) : m_mark(std::move(mark))
{
}

void StepMessages::take(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return;
    if (m_first.size() < kKeptBytes)
        m_first += bytes.left(kKeptBytes - m_first.size());
    if (!m_sawMark && !m_mark.isEmpty()) {
        // The end of what came before, so that a mark cut by the read is
        // found whole.
        const QByteArray seam = m_last.right(m_mark.size() - 1) + bytes.left(m_mark.size() - 1);
        m_sawMark = bytes.contains(m_mark) || seam.contains(m_mark);
    }
    if (bytes.size() >= kKeptBytes)
        m_last = bytes.right(kKeptBytes);
    else
        m_last = m_last.right(kKeptBytes - bytes.size()) + bytes;
}
