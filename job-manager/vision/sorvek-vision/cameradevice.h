#pragma once

#include <QMetaType>

// Camera pose and reprojection of one camera (the capture modes travel
// through queued signals).
class CameraDevice
{
public:
    enum CAPTURE_MODE {
        CaptureOff = 0,
    };
};

Q_DECLARE_METATYPE(CameraDevice::CAPTURE_MODE)
