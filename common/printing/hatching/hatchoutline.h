/*
 * Gives a hatch kind that works without scan lines: the overrides switch them off, so addScanLine
 * has nothing to do and finishShape reports each shape as complete at once.
 */
#pragma once

#include "common/printing/hatching/hatchbasic.h"

// The outlines of the areas, one chunk per shape.
class HatchOutline : public HatchBasic
{
public:
    using HatchBasic::HatchBasic;

protected:
    bool isOutlineOnly() const override { return true; }
    bool usesScanLines() const override { return false; }
    bool isLineReversed(int) const override { return false; }
    void addScanLine(int, const HatchScanLine &, const QList<QPolygonF> &, QVector<qint32> &, double) override {}
    bool finishShape(const QList<QPolygonF> &, QVector<qint32> &, double) override { return true; }
};
