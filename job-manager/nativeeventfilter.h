#pragma once

#include <QAbstractNativeEventFilter>

#include <memory>

class UsbDeviceMonitor;

// Installed on the application for each run of the job manager's event
// loop. The device arrivals and removals of that run come from the udev
// monitor it owns and reach the machine list's device signals.
class NativeEventFilter : public QAbstractNativeEventFilter
{
public:
    NativeEventFilter();
    ~NativeEventFilter() override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, long *result) override;

    UsbDeviceMonitor *deviceMonitor() const { return m_deviceMonitor.get(); }

private:
    std::unique_ptr<UsbDeviceMonitor> m_deviceMonitor;
};
