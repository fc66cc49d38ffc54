#pragma once

#include <QColor>

// One of the editor's four reference lines framing the page area on the
// machine table: a position along one axis between a minimum and a maximum.
class ZReferenceLine
{
public:
    enum Axis { XPosition = 0, YPosition = 1 };

    explicit ZReferenceLine(Axis axis = XPosition) : axis(axis) {}

    Axis axis;
    double position = 0.0;
    double minimum = 0.0;
    double maximum = 0.0;
    QColor color = Qt::magenta;
};
