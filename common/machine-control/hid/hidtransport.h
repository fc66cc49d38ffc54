#pragma once

#include "common/machine-control/hid/hiddevice.h"

#include <QString>
#include <QStringList>

#include <memory>

// Access to the HID devices of the system: listing their device paths and
// opening one. Device paths have the form "hid#vid_VVVV&pid_PPPP#<node>"
// (ids in four hex digits; see HidDevicePath), so that they name the USB ids
// of the device as well as its node.
class HidTransport
{
public:
    virtual ~HidTransport() = default;

    // Paths of all present HID devices, in the system's order.
    virtual QStringList devicePaths() = 0;

    // Opens the device at path (as listed, case aside); null when it fails,
    // with the reason in error.
    virtual std::unique_ptr<HidDevice> open(const QString &path, QString &error) = 0;

    // The transport new links use: hidapi on the system, unless replaced.
    static std::shared_ptr<HidTransport> defaultTransport();
    static void setDefaultTransport(std::shared_ptr<HidTransport> transport);
};
