/*
 * Walks a report descriptor item by item, keeping the current global settings and adding up bits
 * per report id, separately for input and output. The largest total of each direction then becomes
 * a length in bytes. A short item cut off by the end of the data gives a default result, whose
 * valid flag is false.
 */
#include "common/machine-control/hid/hidreportdescriptor.h"

#include <map>
#include <vector>

HidReportDescriptor::Lengths HidReportDescriptor::reportLengths(const QByteArray &descriptor)
{
    Lengths lengths;
    const auto *bytes = reinterpret_cast<const unsigned char *>(descriptor.constData());
    const int size = descriptor.size();

    struct Globals
    {
        quint32 reportSize = 0;
        quint32 reportCount = 0;
        quint32 reportId = 0;
    };
    Globals globals;
    std::vector<Globals> stack;
    std::map<quint32, quint64> inputBits, outputBits;

    int pos = 0;
    while (pos < size) {
        const unsigned char prefix = bytes[pos];
        if (prefix == 0xFE) {   // long item: skip it whole
            if (pos + 2 >= size)
                return Lengths();
            pos += 3 + bytes[pos + 1];
            continue;
        }
        // The two low bits give the data size, where 3 means four bytes. Prefix 0x95 thus has one
        // data byte, type 1 and tag 9, which sets the report count.
        static const int dataSizes[4] = {0, 1, 2, 4};
        const int dataSize = dataSizes[prefix & 0x03];
        if (pos + 1 + dataSize > size)
            return Lengths();
        quint32 value = 0;
        for (int i = 0; i < dataSize; ++i)
            value |= quint32(bytes[pos + 1 + i]) << (8 * i);
        const int type = (prefix >> 2) & 0x03;
        const int tag = (prefix >> 4) & 0x0F;
        pos += 1 + dataSize;

        if (type == 0) {   // main item
            // Multiplied in 64 bits, since two 32-bit factors can exceed 32. Several items under
            // one report id add up, as they are fields of the same report.
            const quint64 bits = quint64(globals.reportSize) * globals.reportCount;
            if (tag == 0x8)
                inputBits[globals.reportId] += bits;
            else if (tag == 0x9)
                outputBits[globals.reportId] += bits;
        } else if (type == 1) {   // global item
            switch (tag) {
            case 0x7: globals.reportSize = value; break;
            case 0x8:
                globals.reportId = value;
                lengths.numberedReports = true;
                break;
            case 0x9: globals.reportCount = value; break;
            case 0xA: stack.push_back(globals); break;
            case 0xB:
                if (!stack.empty()) {
                    globals = stack.back();
                    stack.pop_back();
                }
                break;
            default: break;
            }
        }
    }

    auto longest = [](const std::map<quint32, quint64> &bits) {
        quint64 most = 0;
        for (const auto &entry : bits)
            most = std::max(most, entry.second);
        // Bits round up to whole bytes before the id byte is added: size 8 and count 64 make 512
        // bits, so 65 bytes; 12 bits give 3.
        const quint64 bytesWithId = (most + 7) / 8 + 1;
        return quint16(std::min<quint64>(bytesWithId, 0xFFFF));
    };
    // A direction without items stays 0 instead of counting a lone id byte.
    lengths.input = inputBits.empty() ? 0 : longest(inputBits);
    lengths.output = outputBits.empty() ? 0 : longest(outputBits);
    lengths.valid = true;
    return lengths;
}
