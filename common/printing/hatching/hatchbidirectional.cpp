/*
 * Draws one line per inside span, taking the crossings in the pairs that scanLine leaves.
 */
#include "common/printing/hatching/hatchbidirectional.h"

void HatchBidirectional::addScanLine(int lineIndex, const HatchScanLine &line, const QList<QPolygonF> &,
                                     QVector<qint32> &, double)
{
    QPainterPath spans;
    for (int i = 1; i < line.crossings.size(); i += 2) {
        spans.moveTo(line.crossings[i - 1].x, line.y);
        spans.lineTo(line.crossings[i].x, line.y);
    }
    const QRectF bounds = spans.controlPointRect();
    if (bounds.width() == 0 && bounds.height() == 0)
        return;
    // Reversing the joined path also reverses the order of the spans, so the sweep stays
    // continuous.
    m_linesPath.addPath(isLineReversed(lineIndex) ? spans.toReversed() : spans);
}
