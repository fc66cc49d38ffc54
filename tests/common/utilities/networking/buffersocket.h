#pragma once

#include "common/utilities/networking/socket.h"

#include <QBuffer>

// A frame reader over bytes held in memory; more bytes can be appended as
// if they had just arrived, and disconnecting closes the buffer.
class BufferSocket : public Socket
{
public:
    explicit BufferSocket(const QByteArray &bytes = QByteArray())
    {
        m_buffer.setData(bytes);
        m_buffer.open(QIODevice::ReadOnly);
    }
    void append(const QByteArray &bytes) { m_buffer.buffer().append(bytes); }
    QIODevice *device() override { return &m_buffer; }
    void disconnectDevice() override { m_buffer.close(); }
    bool openDevice() override { return true; }

private:
    QBuffer m_buffer;
};
