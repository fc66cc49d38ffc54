#pragma once

#include <QList>
#include <QPointF>

// One crossing of a scan line with a polygon side.
struct HatchCrossing
{
    double x = 0;
    int polygon = -1;
    int pointBefore = -1;
    int pointAfter = -1;
    bool upward = false;
    bool spanInside = false;
};

// The crossings of one horizontal scan line, sorted by x.
struct HatchScanLine
{
    QList<HatchCrossing> crossings;
    double y = 0;
    bool visited = false;
};

// One polygon edge: from point j-1 (the last point for j = 0) to point j.
struct HatchSegment
{
    int polygon = 0;
    int point = 0;
    QPointF start;
    QPointF end;
};
