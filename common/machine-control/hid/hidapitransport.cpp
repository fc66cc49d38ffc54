/*
 * Turns hidapi's device list into path strings that carry the vendor and product ids, and opens a
 * device from such a string by taking the node back out of it. Paths from devicePaths() are thus
 * what open() expects.
 */
#include "common/machine-control/hid/hidapitransport.h"
#include "common/machine-control/hid/hidapidevice.h"
#include "common/machine-control/hid/hiddevicepath.h"

#include <hidapi/hidapi.h>

HidApiTransport::HidApiTransport()
{
    hid_init();
}

HidApiTransport::~HidApiTransport() = default;   // hid_exit only at process end

QStringList HidApiTransport::devicePaths()
{
    QStringList paths;
    // Zero for vendor and product matches every device.
    hid_device_info *devices = hid_enumerate(0, 0);
    for (hid_device_info *info = devices; info; info = info->next) {
        if (!info->path)
            continue;
        const QString path = HidDevicePath::make(info->vendor_id, info->product_id,
                                                 QString::fromLocal8Bit(info->path));
        // hidapi can list one node several times, once for each usage.
        if (!paths.contains(path))
            paths.append(path);
    }
    hid_free_enumeration(devices);
    return paths;
}

std::unique_ptr<HidDevice> HidApiTransport::open(const QString &path, QString &error)
{
    const QString node = HidDevicePath::deviceNode(path);
    hid_device *handle = hid_open_path(node.toLocal8Bit().constData());
    if (!handle) {
        // With no handle to ask, null fetches the error of the failed open.
        const wchar_t *reason = hid_error(nullptr);
        error = reason ? QString::fromWCharArray(reason) : QString();
        return nullptr;
    }
    return std::make_unique<HidApiDevice>(handle, node);
}
