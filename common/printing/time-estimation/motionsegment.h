#pragma once

#include <QPointF>

// One straight travel move or one path segment of a vector path, in mm. Only
// what the speed planning reads is kept: a cut sheet has hundreds of
// thousands of these at once.
struct MotionSegment
{
    QPointF startDirection;
    QPointF endDirection;
    bool travel = false;
    double length = 0;
    double endSpeed = 0;
    double maxSpeed = 0;
    double acceleration = 0;
};
