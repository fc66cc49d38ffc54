#pragma once

#include <QObject>
#include <QString>

class QSocketNotifier;
struct udev;
struct udev_monitor;

// Announces USB devices coming and going, from the kernel's udev events:
// hidraw devices with their HID device path (HidDevicePath form), other USB
// devices (serial ports) with their sysfs path. The machine list forwards
// these to the HID links and the serial link manager.
class UsbDeviceMonitor : public QObject
{
    Q_OBJECT

public:
    explicit UsbDeviceMonitor(QObject *parent = nullptr);
    ~UsbDeviceMonitor() override;

    // False when udev could not be reached; the monitor then stays silent.
    bool isActive() const { return m_monitor != nullptr; }

signals:
    void hidDeviceConnected(QString devicePath);
    void hidDeviceDisconnected(QString devicePath);
    void usbDeviceConnected(QString devicePath);
    void usbDeviceDisconnected(QString devicePath);

private:
    void readEvent();

    udev *m_udev = nullptr;
    udev_monitor *m_monitor = nullptr;
    QSocketNotifier *m_notifier = nullptr;
};
