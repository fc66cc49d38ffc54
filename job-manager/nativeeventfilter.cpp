/*
 * Wires the monitor's four USB and HID signals to the machine list once, at construction; the
 * native event hook itself takes no part in this.
 */
#include "job-manager/nativeeventfilter.h"

#include "common/machine-control/hid/usbdevicemonitor.h"
#include "common/machine-control/machinelist/machines.h"

#include <QObject>

NativeEventFilter::NativeEventFilter() : m_deviceMonitor(std::make_unique<UsbDeviceMonitor>())
{
    UsbDeviceMonitor *monitor = m_deviceMonitor.get();
    Machines *machines = &Machines::inst();
    // Signal to signal: the machine list re-emits the notice with no slot between. Qt drops these
    // connections when the monitor is destroyed.
    QObject::connect(monitor, &UsbDeviceMonitor::hidDeviceConnected, machines, &Machines::signal_hidDeviceConnected);
    QObject::connect(monitor, &UsbDeviceMonitor::hidDeviceDisconnected, machines,
                     &Machines::signal_hidDeviceDisconnected);
    QObject::connect(monitor, &UsbDeviceMonitor::usbDeviceConnected, machines, &Machines::signal_usbDeviceConnected);
    QObject::connect(monitor, &UsbDeviceMonitor::usbDeviceDisconnected, machines,
                     &Machines::signal_usbDeviceDisconnected);
}

// Defaulted here because the unique_ptr needs the complete UsbDeviceMonitor to delete it, and the
// header only declares that type.
NativeEventFilter::~NativeEventFilter() = default;

bool NativeEventFilter::nativeEventFilter(const QByteArray &, void *, long *)
{
    // False lets Qt go on handling the event; true would swallow it.
    return false;
}
