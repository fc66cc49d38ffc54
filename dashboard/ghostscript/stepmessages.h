#pragma once

#include <QByteArray>

// What a step of the converter says on its error channel, kept within a
// bound however much it says: its first and its last few kilobytes, and
// whether any of it held a given mark (found where it spans two reads too).
// A step that writes without end (a document that prints in a loop) fills
// no memory.
class StepMessages
{
public:
    static constexpr int kKeptBytes = 4096;

    explicit StepMessages(QByteArray mark = QByteArray());

    void take(const QByteArray &bytes);
    // The first and the last kKeptBytes bytes of all taken.
    const QByteArray &first() const { return m_first; }
    const QByteArray &last() const { return m_last; }
    const QByteArray &mark() const { return m_mark; }
    bool sawMark() const { return m_sawMark; }

private:
    QByteArray m_mark;
    QByteArray m_first;
    QByteArray m_last;
    bool m_sawMark = false;
};
