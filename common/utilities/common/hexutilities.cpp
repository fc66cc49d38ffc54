#include "common/utilities/common/hexutilities.h"

#include <QDebug>

namespace HexUtilities {

bool fileValid = false;
HexHeader header;

namespace {

const QByteArray kTag("FLASHPIC:");
constexpr int kSeriesTagged = 0;  // text files with the version tag
constexpr int kSeriesRecords = 4; // record files with header and checksums

bool readHex(const QByteArray &text, int &value)
{
    bool ok = false;
    value = text.toInt(&ok, 16);
    if (!ok)
        qWarning() << "toInt() failed for:" << text;
    return ok;
}

} // namespace

quint8 lineChecksum(const QByteArray &line)
{
    const QByteArray bytes = QByteArray::fromHex(line.mid(1, line.size() - 3));
    quint32 sum = 0;
    for (char byte : bytes)
        sum += quint8(byte);
    return quint8((~sum + 1) & 0xFF);
}

bool checkLine(const QByteArray &line)
{
    int value = 0;
    if (!readHex(line.right(2), value))
        return false;
    return quint8(value) == lineChecksum(line);
}

quint32 fileChecksum(const QList<QByteArray> &lines)
{
    quint32 sum = 0;
    for (int i = 0; i + 1 < lines.size(); ++i)
        sum += lineChecksum(lines.at(i));
    return sum;
}

bool checkFile(const QByteArray &file)
{
    const QList<QByteArray> lines = file.split('\n');
    const quint32 sum = fileChecksum(lines);
    const QByteArray last = lines.last();
    int value = 0;
    if (!readHex(last.mid(9, last.size() - 11), value))
        return false;
    return quint32(value) == sum;
}

bool validateFile(const QByteArray &file)
{
    if (!checkFile(file))
        return false;
    for (const QByteArray &line : file.split('\n'))
        if (!checkLine(line))
            return false;
    return true;
}

bool hasHeaderTag(const QByteArray &file)
{
    return file.contains(kTag);
}

std::array<quint16, 4> headerVersion(const QByteArray &file)
{
    std::array<quint16, 4> version{{0, 0, 0, 0}};
    const int position = file.indexOf(kTag);
    if (position < 0)
        return version;
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const int part = file.mid(position + kTag.size() + 2 * i, 2).toInt(&ok, 10);
        version[size_t(i)] = ok ? quint16(part) : 0;
    }
    return version;
}

HexHeader parseHeader(const QByteArray &file)
{
    HexHeader result;
    if (file.size() < 16 || !file.startsWith(':'))
        return result;
    QByteArray rest = file.mid(7);
    int type = 0;
    if (!readHex(rest.left(2), type))
        return HexHeader();
    rest = rest.mid(2);
    rest.chop(2);
    if (type != 6)
        return HexHeader();
    for (int i = 0; i < 4; ++i) {
        int part = 0;
        if (!readHex(rest.left(2), part)) {
            for (int j = i; j < 4; ++j)
                result.version[size_t(j)] = 0;
            result.series = -1;
            result.machineType = -1;
            return result;
        }
        result.version[size_t(i)] = quint16(part);
        rest = rest.mid(2);
    }
    const QList<QByteArray> pieces = QByteArray::fromHex(rest).split('\0');
    if (pieces.size() >= 2) {
        bool ok = false;
        const int series = pieces.at(0).toInt(&ok, 10);
        result.series = ok ? series : 0;
        const int model = pieces.at(1).toInt(&ok, 10);
        result.machineType = ok ? model : 0;
    }
    return result;
}

void loadFile(const QByteArray &file, int series, int machineType)
{
    QByteArray bytes = file;
    while (bytes.endsWith('\n'))
        bytes.chop(1);
    if (series == kSeriesRecords) {
        fileValid = validateFile(bytes);
        header = parseHeader(bytes);
    } else if (series == kSeriesTagged && hasHeaderTag(bytes)) {
        fileValid = true;
        header = HexHeader();
        header.series = kSeriesTagged;
        header.machineType = machineType;
        header.version = headerVersion(bytes);
    } else {
        fileValid = true;
        header = HexHeader();
    }
}

}
