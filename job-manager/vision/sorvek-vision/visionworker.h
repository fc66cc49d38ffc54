#pragma once

#include <QList>
#include <QMetaType>
#include <QPair>
#include <QPointF>

using PointList = QList<QPointF>;
using PointListPair = QPair<PointList, PointList>;

// Runs calibration, hunting and preview jobs one at a time (its error codes
// travel through queued signals).
class VisionWorker
{
public:
    enum ERROR_CODES {
        NoError = 0,
    };
};

Q_DECLARE_METATYPE(VisionWorker::ERROR_CODES)
