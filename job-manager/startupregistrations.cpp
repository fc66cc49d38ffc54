/*
 * Registers types with Qt's metatype system under fixed names, so that queued connections and
 * QVariant can carry them. The registrations have to run before the first queued signal that
 * carries such a type, because Qt drops a queued call whose argument type it does not know.
 */
#include "job-manager/startupregistrations.h"

#include "job-manager/vision/sorvek-vision/cameradevice.h"
#include "job-manager/vision/sorvek-vision/cameraservermetatypes.h"
#include "job-manager/vision/sorvek-vision/visionworker.h"
#include "job-manager/vision/sorvek-vision/xmlcalibrationdata.h"

#include <QDataStream>
#include <QMetaType>
#include <QSet>

#include <linux/videodev2.h>

namespace StartupRegistrations {

void registerIntSetMetaType()
{
    qRegisterMetaType<QSet<int>>("QSet<int>");
    qRegisterMetaTypeStreamOperators<QSet<int>>("QSet<int>");
}

void registerVisionMetaTypes()
{
    qRegisterMetaType<CameraDevice::CAPTURE_MODE>("CameraDevice::CAPTURE_MODE");
    qRegisterMetaType<VisionWorker::ERROR_CODES>("VisionWorker::ERROR_CODES");
    qRegisterMetaType<PointList>("PointList");
    qRegisterMetaType<PointListPair>("PointListPair");
    qRegisterMetaType<v4l2_queryctrl>("v4l2_queryctrl");
    qRegisterMetaType<XmlCalibrationData>("XmlCalibrationData");
    registerCameraServerMetaTypes();
}

}
