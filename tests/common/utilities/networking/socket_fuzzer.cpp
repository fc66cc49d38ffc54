// Feeds arbitrary bytes to the frame reader. The first byte picks the
// command type (bit 0) and the byte order (bit 1); the rest is what arrived.
#include "buffersocket.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    BufferSocket socket(QByteArray(reinterpret_cast<const char *>(data) + 1, int(size - 1)));
    socket.setCommandType(data[0] & 1);
    socket.setByteOrder((data[0] >> 1) & 1);
    socket.readyRead();
    return 0;
}
