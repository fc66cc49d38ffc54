#pragma once

#include <QMetaType>
#include <QPair>

#include <opencv2/core/types.hpp>

#include <vector>

// Image or table points in single precision, as the calibration routines
// exchange them; both travel through queued signals.
using PointList = std::vector<cv::Point2f>;
using PointListPair = QPair<PointList, PointList>;

Q_DECLARE_METATYPE(PointList)
Q_DECLARE_METATYPE(PointListPair)
