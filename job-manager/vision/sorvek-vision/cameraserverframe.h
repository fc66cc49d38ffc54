#pragma once

#include <QByteArray>
#include <QDataStream>

#include <functional>

class QIODevice;

// The frame of the older camera servers' channels: a Qt data stream
// (version 13, big-endian) of a signed 64-bit size N followed by N bytes of
// payload. A reader keeps the pending size of the frame it is receiving.
class CameraServerFrame
{
public:
    static constexpr int kDataStreamVersion = 13;
    // Larger frames than this are refused before anything is allocated.
    static constexpr qint64 kMaximumSize = 64ll * 1024 * 1024;

    static QByteArray build(const std::function<void(QDataStream &)> &writePayload);

    enum class Result { Incomplete, Frame, Violation };
    // Takes the next complete frame from the device when all of it is there.
    // Violation: a size below zero or above the maximum; the caller closes.
    Result read(QIODevice &device, QByteArray &payload);
    bool sizePending() const { return m_pending > 0; }
    void reset() { m_pending = 0; }

    // A stream over a payload with the channel's version and byte order.
    static void prepare(QDataStream &stream);

private:
    qint64 m_pending = 0;
};
