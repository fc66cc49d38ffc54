/*
 * Makes both types usable by name in queued signals.
 */
#include "job-manager/vision/sorvek-vision/cameraservermetatypes.h"

void registerCameraServerMetaTypes()
{
    qRegisterMetaType<cv::Mat>("cv::Mat");
    qRegisterMetaType<v4l2_queryctrl>("v4l2_queryctrl");
}
