#pragma once

// Metatype registrations made by the job manager's start-up besides the
// shared ones.
namespace StartupRegistrations {

// QSet<int> under "QSet<int>" with its data-stream operators.
void registerIntSetMetaType();
// The vision types that travel through queued signals: "CameraDevice::CAPTURE_MODE",
// "VisionWorker::ERROR_CODES", "PointList", "PointListPair", "v4l2_queryctrl".
void registerVisionMetaTypes();

}
