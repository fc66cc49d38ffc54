#pragma once

#include "common/machine-control/hid/hiddevice.h"

#include <mutex>

struct hid_device_;

// A HID device opened through hidapi (hidraw backend).
class HidApiDevice : public HidDevice
{
public:
    // Takes ownership of the opened handle; deviceNode is e.g. "/dev/hidraw0".
    HidApiDevice(hid_device_ *handle, const QString &deviceNode);
    ~HidApiDevice() override;

    quint16 inputReportLength() const override { return m_inputLength; }
    quint16 outputReportLength() const override { return m_outputLength; }
    std::optional<QString> manufacturerString() override;
    std::optional<QString> productString() override;
    std::optional<QString> serialNumberString() override;
    int write(const QByteArray &report) override;
    int read(QByteArray &report) override;

    // Report lengths for a device whose descriptor cannot be read: a
    // full-speed interrupt report of 64 bytes and the report id byte.
    static constexpr quint16 FallbackReportLength = 65;

private:
    hid_device_ *m_handle;
    quint16 m_inputLength = FallbackReportLength;
    quint16 m_outputLength = FallbackReportLength;
    bool m_numberedReports = false;
    // hidapi keeps one error text per device, which every call replaces: a
    // read and a write on two threads would free it twice.
    std::mutex m_lock;
};
