// Feeds arbitrary bytes to the firmware file checks. The first byte picks
// the machine series (0 to 5).
#include "common/utilities/common/hexutilities.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray file(reinterpret_cast<const char *>(data) + 1, int(size - 1));
    HexUtilities::loadFile(file, data[0] % 6, 12);
    HexUtilities::parseHeader(file);
    HexUtilities::headerVersion(file);
    return 0;
}
