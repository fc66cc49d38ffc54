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

    // Writes one output report: the number of bytes the device took, or -1
    // when the write failed. It may take its time (the kernel waits up to
    // 5 s for a device that does not take it); the link calls it from a
    // thread of its own, one write at a time.
    virtual int write(const QByteArray &report) = 0;

    // Polls for one input report without waiting, also while a write is on
    // its way: the number of bytes put into report (0 when none is ready),
    // or -1 on an error.
    virtual int read(QByteArray &report) = 0;
};
