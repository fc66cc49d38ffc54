/*
 * Supplies the scan-line engine with a direction rule and a way to add lines.
 */
#pragma once

#include "common/printing/hatching/hatchbasic.h"

// Parallel sweep lines that alternate direction from line to line.
class HatchBidirectional : public HatchBasic
{
public:
    using HatchBasic::HatchBasic;

protected:
    // Even lines run towards larger x in the rotated frame, odd lines back.
    bool isLineReversed(int lineIndex) const override { return lineIndex % 2 != 0; }
    void addScanLine(int lineIndex, const HatchScanLine &line, const QList<QPolygonF> &polygons,
                     QVector<qint32> &reversedPolygons, double step) override;
    // Nothing to add, so the shape ends at once.
    bool finishShape(const QList<QPolygonF> &, QVector<qint32> &, double) override { return true; }
};
