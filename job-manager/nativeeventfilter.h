#pragma once

#include <QAbstractNativeEventFilter>

// Installed on the application for each run of the job manager's event
// loop; it sees the native events of the main window.
class NativeEventFilter : public QAbstractNativeEventFilter
{
public:
    NativeEventFilter() = default;
    bool nativeEventFilter(const QByteArray &eventType, void *message, long *result) override;
};
