#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// One opened HID device as the link sees it. Reports always begin with the
// report id byte (0 for devices without numbered reports), and the report
// lengths count that byte.
class HidDevice
{
public:
    virtual ~HidDevice() = default;

    virtual quint16 inputReportLength() const = 0;
    virtual quint16 outputReportLength() const = 0;

    // The device's string descriptors; empty when the device does not give one.
    virtual std::optional<QString> manufacturerString() = 0;
    virtual std::optional<QString> productString() = 0;
    virtual std::optional<QString> serialNumberString() = 0;

    // Writes one whole output report; false when the write did not go out.
    virtual bool write(const QByteArray &report) = 0;

    // Polls for one input report without waiting: the number of bytes put
    // into report (0 when none is ready), or -1 on an error.
    virtual int read(QByteArray &report) = 0;
};
