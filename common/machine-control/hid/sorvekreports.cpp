/*
 * Builds outgoing reports as byte arrays and turns replies into typed values by reading fixed byte
 * positions. The intended path is replyCode to learn what a reply is, then the decoder for that
 * code. The decoders check only the length, not the code, so a reply handed to the wrong one still
 * yields values if it is long enough. Nothing is kept between calls.
 */
#include "common/machine-control/hid/sorvekreports.h"
#include "common/machine-control/hid/configreporttype.h"

#include <cstdlib>

namespace {

// The cast keeps a byte such as FF at 255 where char is signed. The index must already be known to
// be in range, so the decoders check the size first.
quint8 byteAt(const QByteArray &in, int index)
{
    return quint8(in.at(index));
}

quint16 be16(const QByteArray &in, int high, int low)
{
    return quint16((byteAt(in, high) << 8) | byteAt(in, low));
}

quint32 be32(const QByteArray &in, int first)
{
    // Each byte is widened before its shift, as a byte promoted to int could run into the sign bit
    // when shifted by 24.
    return (quint32(byteAt(in, first)) << 24) | (quint32(byteAt(in, first + 1)) << 16)
         | (quint32(byteAt(in, first + 2)) << 8) | quint32(byteAt(in, first + 3));
}

QString dotted(const QByteArray &in, int first)
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(byteAt(in, first))
        .arg(byteAt(in, first + 1))
        .arg(byteAt(in, first + 2))
        .arg(byteAt(in, first + 3));
}

// A configuration value: positive when its sign byte is not 0.
int signedBySign(const QByteArray &in, int sign, int high, int low)
{
    // The sign rule is the reverse of the one in position() and tableHeight(): 00 01 2C gives
    // -300, and 01 01 2C gives 300.
    const int magnitude = be16(in, high, low);
    return byteAt(in, sign) != 0 ? magnitude : -magnitude;
}

bool covers(const QByteArray &in, int code)
{
    // A code that decodedLength() does not list has length 0 and would pass for any report, so ask
    // only about listed codes.
    return in.size() >= SorvekReports::decodedLength(code);
}

} // namespace

QByteArray SorvekReports::request(quint8 group, quint8 command)
{
    QByteArray out(3, '\0');
    out[1] = char(group);
    out[2] = char(command);
    return out;
}

QByteArray SorvekReports::moveTo(int x, int y, int z)
{
    // Sizes and signs travel apart: x = -300 is sent as 01 2C with the sign byte FF. Only the low
    // 16 bits of each size are sent, so values must stay within -65535 to 65535.
    const unsigned ax = unsigned(std::abs(x)), ay = unsigned(std::abs(y)), az = unsigned(std::abs(z));
    QByteArray out = request(0x02, 0x03);
    out.append(char((ax >> 8) & 0xFF));
    out.append(char(ax & 0xFF));
    out.append(char((ay >> 8) & 0xFF));
    out.append(char(ay & 0xFF));
    out.append(char(x < 0 ? 0xFF : 0x00));
    out.append(char(y < 0 ? 0xFF : 0x00));
    out.append(char((az >> 8) & 0xFF));
    out.append(char(az & 0xFF));
    out.append(char(z < 0 ? 0xFF : 0x00));
    return out;
}

int SorvekReports::replyCode(const QByteArray &in)
{
    if (in.size() < 3)
        return -1;
    // This test must come before the one for FF: in a system info reply byte 2 is already data,
    // the top byte of info1, and may itself be FF.
    if (byteAt(in, 1) == 0x01)
        return CodeSystemInfo;
    if (byteAt(in, 2) == 0xFF)
        return CodeUnknown;
    return byteAt(in, 1) * 256 + byteAt(in, 2);
}

int SorvekReports::decodedLength(int code)
{
    // Each length is one more than the highest index its decoder reads, 11 for the position and so
    // 12. A decoder that reads further needs its number raised here.
    switch (code) {
    case CodeState: return 4;
    case CodePosition: return 12;
    case CodeTableHeight: return 6;
    case CodePowerSpeedFrequency: return 6;
    case CodeSystemInfo: return 9;
    case CodeAwayPosition: return 11;
    case CodeConfiguration: return 50;
    case CodeNetwork: return 15;
    default: return 0;
    }
}

std::optional<int> SorvekReports::state(const QByteArray &in)
{
    if (!covers(in, CodeState))
        return std::nullopt;
    // The byte is taken as signed, so FF gives -1 and not 255.
    return int(qint8(byteAt(in, 3)));
}

std::optional<AxisPositionType> SorvekReports::position(const QByteArray &in)
{
    if (!covers(in, CodePosition))
        return std::nullopt;
    AxisPositionType p;
    // The bytes 04 B0 make 1200, which is 1.0 inch. The signs of x and y follow both values, while
    // that of z stands before its value.
    p.x = be16(in, 3, 4) / 1200.0;
    if (byteAt(in, 7) != 0)
        p.x = -p.x;
    p.y = be16(in, 5, 6) / 1200.0;
    if (byteAt(in, 8) != 0)
        p.y = -p.y;
    p.z = be16(in, 10, 11) / 1000.0;
    if (byteAt(in, 9) != 0)
        p.z = -p.z;
    return p;
}

std::optional<double> SorvekReports::tableHeight(const QByteArray &in)
{
    if (!covers(in, CodeTableHeight))
        return std::nullopt;
    const double height = (byteAt(in, 3) + 256 * byteAt(in, 4)) / 1000.0;   // byte 3 is the low byte
    return byteAt(in, 5) != 0 ? -height : height;
}

std::optional<PowerSpeedFreqType> SorvekReports::powerSpeedFrequency(const QByteArray &in)
{
    if (!covers(in, CodePowerSpeedFrequency))
        return std::nullopt;
    return PowerSpeedFreqType {byteAt(in, 3), byteAt(in, 4), byteAt(in, 5)};
}

std::optional<SystemInfoType> SorvekReports::systemInfo(const QByteArray &in)
{
    if (!covers(in, CodeSystemInfo))
        return std::nullopt;
    SystemInfoType info;
    // Starts at byte 2, unlike the other decoders, whose data starts at byte 3.
    info.info1 = qint32(be32(in, 2));
    info.info2 = be16(in, 6, 7);
    info.info3 = byteAt(in, 8);
    return info;
}

std::optional<AwayPositionType> SorvekReports::awayPosition(const QByteArray &in)
{
    if (!covers(in, CodeAwayPosition))
        return std::nullopt;
    // The casts are needed, as braces do not allow an integer variable to narrow to double.
    return AwayPositionType {double(be16(in, 3, 4)), double(be16(in, 5, 6)), double(be16(in, 7, 8)),
                             double(be16(in, 9, 10))};
}

std::optional<StatusInfoType> SorvekReports::statusRegister(const QByteArray &in)
{
    // This reply has no entry in decodedLength(), so it is checked against its own constant.
    if (in.size() < StatusRegisterLength)
        return std::nullopt;
    StatusInfoType s;
    s.status1 = qint32(be32(in, 3));
    s.status2 = qint32(be32(in, 7));
    s.status3 = qint16(be16(in, 11, 12));
    s.status4 = qint32(be32(in, 13));
    s.status5 = qint32(be32(in, 17));
    s.status6 = qint32(be32(in, 21));
    return s;
}

std::optional<SorvekReports::NetworkAddresses> SorvekReports::network(const QByteArray &in)
{
    if (!covers(in, CodeNetwork))
        return std::nullopt;
    return NetworkAddresses {dotted(in, 3), dotted(in, 7), dotted(in, 11)};
}

bool SorvekReports::configuration(const QByteArray &in, ConfigReportType &c)
{
    // Checked before the first assignment, so a short reply leaves the caller's object untouched.
    if (!covers(in, CodeConfiguration))
        return false;
    c.m_xAdj = signedBySign(in, 3, 4, 5);
    c.m_yAdj = signedBySign(in, 6, 7, 8);
    c.adjust3 = signedBySign(in, 9, 10, 11);
    c.adjust4 = signedBySign(in, 12, 13, 14);
    c.flag1 = byteAt(in, 17) != 0;
    c.number1 = byteAt(in, 16);
    c.number2 = byteAt(in, 18);
    c.flag2 = byteAt(in, 19) != 0;
    c.flag3 = byteAt(in, 20) != 0;
    c.flag4 = byteAt(in, 21) != 0;
    c.number3 = byteAt(in, 22);
    c.flag5 = byteAt(in, 23) != 0;
    c.number4 = be16(in, 24, 25);
    c.number5 = byteAt(in, 26);
    c.flag6 = byteAt(in, 27) != 0;
    c.flag7 = byteAt(in, 28) != 0;
    c.flag8 = byteAt(in, 29) != 0;
    c.number6 = byteAt(in, 30);
    c.flag9 = byteAt(in, 31) != 0;
    c.number7 = byteAt(in, 32);
    c.number8 = byteAt(in, 33);
    c.flag10 = byteAt(in, 34) != 0;
    c.flag11 = byteAt(in, 35) != 0;
    c.number9 = be16(in, 36, 37);
    c.number10 = byteAt(in, 38);
    c.byte1 = byteAt(in, 39);
    c.byte2 = byteAt(in, 40);
    // Bytes 41 to 43 are passed over, as is byte 15 further up.
    c.byte3 = byteAt(in, 44);
    c.number11 = be16(in, 45, 46);
    c.byte4 = byteAt(in, 47);
    c.number12 = be16(in, 48, 49);
    return true;
}
