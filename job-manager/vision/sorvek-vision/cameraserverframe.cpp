/*
 * Writes and reads length-prefixed frames, with m_pending carrying the announced size from one
 * read call to the next while the payload is still arriving.
 */
#include "job-manager/vision/sorvek-vision/cameraserverframe.h"

#include <QIODevice>
#include <QtEndian>

void CameraServerFrame::prepare(QDataStream &stream)
{
    stream.setVersion(kDataStreamVersion);
    stream.setByteOrder(QDataStream::BigEndian);
}

QByteArray CameraServerFrame::build(const std::function<void(QDataStream &)> &writePayload)
{
    QByteArray frame;
    QDataStream out(&frame, QIODevice::WriteOnly);
    prepare(out);
    // Holds the place of the size, which is written once the payload length is known: 5 payload
    // bytes give a 13-byte frame that starts with 5.
    out << qint64(0);
    writePayload(out);
    out.device()->seek(0);
    out << qint64(frame.size() - qint64(sizeof(qint64)));
    return frame;
}

CameraServerFrame::Result CameraServerFrame::read(QIODevice &device, QByteArray &payload)
{
    if (m_pending == 0) {
        if (device.bytesAvailable() < qint64(sizeof(qint64)))
            return Result::Incomplete;
        char header[sizeof(qint64)];
        if (device.read(header, sizeof(header)) != qint64(sizeof(header)))
            return Result::Violation;
        const qint64 size = qFromBigEndian<qint64>(header);
        if (size < 0 || size > kMaximumSize)
            return Result::Violation;
        // An empty frame must finish here, because m_pending 0 means that no header has been read.
        if (size == 0) {
            payload.clear();
            return Result::Frame;
        }
        m_pending = size;
    }
    if (device.bytesAvailable() < m_pending)
        return Result::Incomplete;
    payload = device.read(m_pending);
    const bool complete = payload.size() == m_pending;
    m_pending = 0;
    return complete ? Result::Frame : Result::Violation;
}
