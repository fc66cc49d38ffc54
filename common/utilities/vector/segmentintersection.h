#pragma once

#include <QPointF>
#include <QtGlobal>

namespace BezierTools {

// Where segment indexA of one section crosses segment indexB of another.
struct SegmentIntersection
{
    quint64 indexA = static_cast<quint64>(-1);
    quint64 indexB = static_cast<quint64>(-1);
    double parameterA = -1.0;
    double parameterB = -1.0;
    QPointF point = QPointF(0, 0);
};

} // namespace BezierTools
