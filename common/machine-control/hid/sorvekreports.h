#pragma once

#include "common/machine-control/hid/sorvektypes.h"

#include <QByteArray>
#include <QString>

#include <optional>

class ConfigReportType;

// The HID reports of the Sorvek family: the requests the program sends and
// the decoding of the machine's replies. Byte 0 of every report is the
// report id (0); bytes 1 and 2 carry the command or reply code. Every
// decoder checks that the reply holds the bytes it reads and gives nothing
// for a shorter one.
class SorvekReports
{
public:
    enum ReplyCode {
        CodeState = 0x0001,
        CodePosition = 0x0002,
        CodeTableHeight = 0x0004,
        CodePowerSpeedFrequency = 0x0005,
        CodeSystemInfo = 0x0100,
        CodeAwayPosition = 0x0302,
        CodeConfiguration = 0x0401,
        CodeNetwork = 0x0602,
        CodeUnknown = 0xFFFF,
    };

    struct NetworkAddresses
    {
        QString ip;
        QString subnet;
        QString gateway;
    };

    // 00, group, command.
    static QByteArray request(quint8 group, quint8 command);
    // 00 02 03, then |x|, |y| (high, low), the signs of x and y, |z| (high,
    // low), the sign of z; a sign byte is FF for a negative value.
    static QByteArray moveTo(int x, int y, int z);

    // Byte 1 x 256 + byte 2; 0x0100 whenever byte 1 is 01; 0xFFFF when
    // byte 2 is FF. -1 for a report shorter than three bytes.
    static int replyCode(const QByteArray &in);

    // The number of bytes the decoder of a reply code reads (0 for codes
    // without a decoder).
    static int decodedLength(int code);

    static std::optional<int> state(const QByteArray &in);
    static std::optional<AxisPositionType> position(const QByteArray &in);
    static std::optional<double> tableHeight(const QByteArray &in);
    static std::optional<PowerSpeedFreqType> powerSpeedFrequency(const QByteArray &in);
    static std::optional<SystemInfoType> systemInfo(const QByteArray &in);
    static std::optional<AwayPositionType> awayPosition(const QByteArray &in);
    static std::optional<StatusInfoType> statusRegister(const QByteArray &in);
    static std::optional<NetworkAddresses> network(const QByteArray &in);
    // Fills config (without its change signal); false for a short reply.
    static bool configuration(const QByteArray &in, ConfigReportType &config);

    static constexpr int StatusRegisterLength = 25;
};
