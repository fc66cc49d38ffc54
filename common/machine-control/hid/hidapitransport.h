/*
 * Lists and opens devices; the caller owns an opened device, and a failed open returns null.
 */
#pragma once

#include "common/machine-control/hid/hidtransport.h"

// The system's HID devices through hidapi.
class HidApiTransport : public HidTransport
{
public:
    HidApiTransport();
    ~HidApiTransport() override;

    QStringList devicePaths() override;
    std::unique_ptr<HidDevice> open(const QString &path, QString &error) override;
};
