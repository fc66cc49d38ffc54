#pragma once

#include <QString>

// Device path texts of HID devices: "hid#vid_VVVV&pid_PPPP#<device node>",
// with the USB vendor and product ids in four lower-case hex digits, the
// same for a listed device and for a device announced by the system.
class HidDevicePath
{
public:
    static QString make(quint16 vendorId, quint16 productId, const QString &deviceNode);

    // The path of the hidraw device at a sysfs path such as
    // ".../0003:1453:0004.000A/hidraw/hidraw0"; empty when it names no USB ids.
    static QString fromSysPath(const QString &sysPath, const QString &deviceNode);

    // The device node part of a path (after the last "#").
    static QString deviceNode(const QString &path);

    // The digits the link searches for: the id in decimal, right-justified
    // to four characters with '0' (1453 -> "1453", 4 -> "0004").
    static QString idDigits(int id);

    // True when path (any case) contains "hid#vid_" + vendor digits and
    // "&pid_" + product digits.
    static bool matchesIds(const QString &path, int vendorId, int productId);
};
