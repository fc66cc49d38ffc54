#pragma once

#include "common/printing/hatching/hatchbasic.h"

// One connected zig-zag per area where it can: a chain runs along a span,
// follows the boundary to a span of the next scan line (only within one line
// step of it), runs back, and so on; dead ends start new chains.
class HatchConnected : public HatchBasic
{
public:
    using HatchBasic::HatchBasic;

protected:
    void startShape() override;
    bool isLineReversed(int) const override { return false; }
    void addScanLine(int lineIndex, const HatchScanLine &line, const QList<QPolygonF> &polygons,
                     QVector<qint32> &reversedPolygons, double step) override;
    bool finishShape(const QList<QPolygonF> &polygons, QVector<qint32> &reversedPolygons, double step) override;

private:
    HatchCrossing takeCrossing(bool force);
    void findChainStart();
    void startChain();
    void followLine();
    void continueChain();
    void findNextCrossing(int lineIndex);
    bool connectAlongContour(const HatchCrossing &a, const HatchCrossing &b, bool forward, bool keepChain);
    void endChain();
    bool walkingSense(int polygon) const;
    int wrap(int index, int count) const;
    double chainY() const { return m_pending[m_chainLine].y; }
    void drawTo(const QPointF &p);

    QList<HatchScanLine> m_pending;
    int m_chainLine = -1;
    int m_chainCrossing = -1;
    HatchCrossing m_current;
    bool m_continuing = false;
    bool m_leftward = false;
    bool m_finishing = false;
    // Set while a scan line or the shape end is handled.
    const QList<QPolygonF> *m_shapePolygons = nullptr;
    QVector<qint32> *m_reversed = nullptr;
};
