/*
 * Listens to udev through a socket that the Qt event loop watches, and turns each add or remove
 * event of interest into a signal. The constructor sets up the chain of context, monitor and
 * notifier, and stops at the first step that fails.
 */
#include "common/machine-control/hid/usbdevicemonitor.h"
#include "common/machine-control/hid/hiddevicepath.h"

#include <QDebug>
#include <QSocketNotifier>

#include <libudev.h>

UsbDeviceMonitor::UsbDeviceMonitor(QObject *parent) : QObject(parent)
{
    m_udev = udev_new();
    if (!m_udev)
        return;
    m_monitor = udev_monitor_new_from_netlink(m_udev, "udev");
    if (!m_monitor)
        return;
    // The two filters add up, so either subsystem passes. They are set before receiving is enabled
    // so that unwanted events are not queued.
    udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "hidraw", nullptr);
    udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "tty", nullptr);
    if (udev_monitor_enable_receiving(m_monitor) < 0) {
        udev_monitor_unref(m_monitor);
        // Cleared so that isActive() reports the failure and the destructor does not release the
        // monitor twice.
        m_monitor = nullptr;
        return;
    }
    m_notifier = new QSocketNotifier(udev_monitor_get_fd(m_monitor), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &UsbDeviceMonitor::readEvent);
}

UsbDeviceMonitor::~UsbDeviceMonitor()
{
    // The notifier goes first because it watches the monitor's descriptor; left to the parent's
    // cleanup, it would outlive it.
    delete m_notifier;
    if (m_monitor)
        udev_monitor_unref(m_monitor);
    if (m_udev)
        udev_unref(m_udev);
}

void UsbDeviceMonitor::readEvent()
{
    udev_device *device = udev_monitor_receive_device(m_monitor);
    if (!device)
        return;
    const QString action = QString::fromLatin1(udev_device_get_action(device));
    const QString subsystem = QString::fromLatin1(udev_device_get_subsystem(device));
    const QString sysPath = QString::fromLocal8Bit(udev_device_get_syspath(device));
    const char *node = udev_device_get_devnode(device);
    // A device may have no node, which leaves this string empty.
    const QString deviceNode = node ? QString::fromLocal8Bit(node) : QString();
    const bool added = action == QLatin1String("add");
    const bool removed = action == QLatin1String("remove");

    if ((added || removed) && subsystem == QLatin1String("hidraw")) {
        const QString path = HidDevicePath::fromSysPath(sysPath, deviceNode);
        if (!path.isEmpty()) {
            qDebug() << (added ? "Device Arrived:" : "Device Removed:") << path;
            if (added)
                emit hidDeviceConnected(path);
            else
                emit hidDeviceDisconnected(path);
        }
    } else if ((added || removed) && subsystem == QLatin1String("tty")
               && sysPath.contains(QLatin1String("/usb"))) {
        // Reached only for ports below a USB bus in sysfs; virtual consoles, for instance, have no
        // such part in their path.
        qDebug() << (added ? "Device Arrived:" : "Device Removed:") << sysPath;
        if (added)
            emit usbDeviceConnected(sysPath);
        else
            emit usbDeviceDisconnected(sysPath);
    }
    // Receiving handed over a reference, so every path past the null check must end here.
    udev_device_unref(device);
}
