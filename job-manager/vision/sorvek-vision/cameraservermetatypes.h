#pragma once

// Types that the older camera servers' links pass through queued signals.
#include <QMetaType>

#include <linux/videodev2.h>
#include <opencv2/core/mat.hpp>

Q_DECLARE_METATYPE(cv::Mat)
Q_DECLARE_METATYPE(v4l2_queryctrl)

// Registers them by name (once per process).
void registerCameraServerMetaTypes();
