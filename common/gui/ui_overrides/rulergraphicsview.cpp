/*
 * Paints tick marks, labels and a mouse marker along one side of a job display, or the unit's
 * short name in the corner box. Each paint reads the table, origin, scale and mouse position
 * afresh from the shared display info and the unit from UnitHandler, and the constructor's
 * connections request a repaint when one of these signals a change. The tick spacing comes from
 * getHideRatio, which thins out subdivisions until labels have room.
 */
#include "common/gui/ui_overrides/rulergraphicsview.h"

#include "common/gui/qml-resources/qmlinteractions/unithandler.h"
#include "common/gui/ui_overrides/graphicsdisplayinfo.h"
#include "common/utilities/common/mathutil.h"

#include <QDebug>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>
#include <map>
#include <numeric>
#include <vector>

namespace {
const std::map<int, std::vector<int>> &rulerDivisionTable()
{
    // Keyed by unit index. Each list holds multiples of the smallest subdivision and must ascend,
    // because getHideRatio takes the first that fits and falls back to the last.
    static const std::map<int, std::vector<int>> table{{0, {1, 2, 4, 8, 16, 32, 64, 128}},
                                                        {1, {1, 5, 10, 20, 50, 100, 250}},
                                                        {2, {1, 5, 10, 20, 50, 100, 250}}};
    return table;
}
} // namespace

RulerGraphicsView::RulerGraphicsView(std::shared_ptr<GraphicsDisplayInfo> info, int orientation, QQuickItem *parent)
    : QQuickPaintedItem(parent), orient(orientation), displayInfo(std::move(info))
{
    // Passing this as context ends the connection with the ruler, so the lambda cannot run on a
    // destroyed item.
    connect(displayInfo.get(), &GraphicsDisplayInfo::transformChanged, this, [this] { update(); });
    connect(displayInfo.get(), &GraphicsDisplayInfo::mousePosInInchesChanged, this, [this] { update(); });
    connect(&UnitHandler::inst(), &UnitHandler::signal_changeUnits, this, [this] { update(); });
}

// Returns whether the colour changed. No repaint is requested here, so that is left to the caller.
bool RulerGraphicsView::setRulerColor(const QColor &value)
{
    if (value == color)
        return false;
    color = value;
    return true;
}

// Picks how many subdivisions lie between two ticks. With unit 0, 5 pixels per subdivision and a
// minimum of 30, the multiples give 5, 10, 20 and 40 pixels, so the result is 8. An unknown unit
// gives 1.
int RulerGraphicsView::getHideRatio(double pixelsPerSubdivision, double minimumSpacing)
{
    const int unit = UnitHandler::inst().unitIndex();
    const auto it = rulerDivisionTable().find(unit);
    if (it == rulerDivisionTable().end()) {
        qCritical() << "Count not get ruler hide ratio for invalid unit type:" << unit;
        return 1;
    }
    if (it->second.empty()) {
        qCritical() << "Count not get ruler hide ratio with invalid ratio list:" << unit;
        return 1;
    }
    for (int r : it->second)
        if (minimumSpacing < r * pixelsPerSubdivision)
            return r;
    return it->second.back();
}

void RulerGraphicsView::paint(QPainter *painter)
{
    if (!painter) {
        qCritical() << "Attempted to paint QQuickItem with null painter";
        return;
    }
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    QFont font = painter->font();
    font.setPointSize(9);
    painter->setFont(font);
    const QPen edgePen(color, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    const double h = 0.5;
    const UnitHandler &units = UnitHandler::inst();

    if (orient != 1 && orient != 2) {
        const QString text = units.unitShortText();
        const QRectF b = QFontMetricsF(font).tightBoundingRect(text);
        painter->setPen(Qt::darkGray);
        painter->setBrush(Qt::NoBrush);
        // drawText places the baseline, so half the text's height is added to the middle to centre
        // it vertically.
        painter->drawText(QPointF(width() * 0.5 - (b.center().x() - b.left()), height() * 0.5 + (b.center().y() - b.top())),
                          text);
        painter->setPen(edgePen);
        painter->drawLine(QLineF(0, int(h), int(width()), int(h)));
        painter->drawLine(QLineF(int(h), 0, int(h), int(height())));
        return;
    }
    const bool horizontal = orient == 1;
    // After this turn the painter's x axis runs up the item and its y axis runs to the right. Item
    // height y becomes painter x = -y, which is why along() negates y and the visible range is -L
    // to 0.
    if (!horizontal)
        painter->rotate(-90);
    const double L = horizontal ? width() : height();
    const double T = horizontal ? height() : width();
    auto along = [&](const QPointF &v) { return horizontal ? v.x() : -v.y(); };

    const QRectF table = displayInfo->machineTableRect();
    const QPointF first = displayInfo->mapToView(table.topLeft());
    const QPointF last = displayInfo->mapToView(table.bottomRight());
    const QPointF origin = displayInfo->mapToView(displayInfo->machineTableOrigin());
    const double res = displayInfo->resolution();
    const double pixelsPerUnit = res * displayInfo->sceneScale() / units.unitMultiply();
    // Both values end up in divisors below, so a display without a usable scale gets no ruler at
    // all.
    if (!MathUtil::fuzzyGreater(res, 0) || !MathUtil::fuzzyGreater(pixelsPerUnit, 0))
        return;
    int s = 0;
    switch (units.unitIndex()) {
    case 0: s = 8; break;
    case 1: s = 10; break;
    case 2: s = 1; break;
    default:
        qCritical() << "Invalid units. Cannot setup rulers.";
        return;
    }
    const double p = pixelsPerUnit / s;
    // The longer table side is used for both orientations, so N does not depend on which ruler is
    // painted.
    const double extent = std::max(std::abs(last.y() - first.y()), std::abs(last.x() - first.x()));
    const int N = int(std::floor(extent / p)) / s;
    const QFontMetricsF metrics(font);
    const QString digits = N < 10 ? QString() : QString(int(std::log10(double(N))), QLatin1Char('0'));
    const int d = int(std::max(metrics.horizontalAdvance(QStringLiteral("0/0")), metrics.horizontalAdvance(digits))) + 10;
    const int step = getHideRatio(p, d);
    const double stepPixels = step * p;
    // The visible range is widened by two label widths, so that a label whose tick lies just
    // outside still shows its part inside.
    const double lower = horizontal ? -2.0 * d : -(L + 2.0 * d);
    const double upper = horizontal ? L + 2.0 * d : 2.0 * d;

    const double o = along(origin), a = along(first), z = along(last);
    // Ticks are counted in whole steps from the origin, so one falls exactly on it when the table
    // spans it. With o = 100, a = 0 and 40 pixels per step, m is -2 and the first tick is at 20.
    const int m = MathUtil::fuzzyTruncate((a - o) / stepPixels);
    const int n = MathUtil::fuzzyTruncate((z - o) / stepPixels);
    const double firstX = m * stepPixels + o, lastX = n * stepPixels + o;
    const double dirSign = horizontal ? (first.x() - origin.x()) : (first.y() - origin.y());
    // The sign comes from view coordinates, not from along(), so numbers rise from the table's
    // first corner to its last on both rulers, though the vertical one walks towards smaller x.
    int c = std::abs(m) * (dirSign < 0 ? -1 : 1);
    const double stepDir = lastX < firstX ? -stepPixels : stepPixels;
    const double maxX = std::max(firstX, lastX), minX = std::min(firstX, lastX);
    QFont small = font;
    small.setPointSize(7);
    int count = 0;
    // stepDir may be negative, hence the test against both ends. The count limit bounds the work
    // at extreme zoom, and skipped ticks still advance c, so the labels stay right.
    for (double x = firstX; MathUtil::fuzzyLessOrEqual(x, maxX) && !MathUtil::fuzzyLess(x, minX) && count < 5000;
         x += stepDir, ++c, ++count) {
        if (!(lower < x && x < upper))
            continue;
        const int k = c * step;
        // Division truncates towards zero: with s = 8, k = -12 gives whole -1 and rest -4, which
        // is labelled -1/2.
        const int whole = k / s, rest = k % s;
        painter->setFont(rest == 0 ? font : small);
        const double F = QFontMetricsF(painter->font()).height();
        // Whole units get a tick from just below the label to the edge, others one of half that
        // length. With T = 30 and F = 13 a whole tick starts at 16.
        const double t = T - (T - (F + 3)) * (rest == 0 ? 1.0 : 0.5);
        painter->setPen(Qt::darkGray);
        painter->setBrush(Qt::NoBrush);
        painter->drawLine(QLineF(x, t, x, T));
        QString label;
        if (rest == 0) {
            label = QString::number(whole);
        } else if (units.unitIndex() == 0) {
            const int g = std::gcd(std::abs(rest), 8);
            label = QStringLiteral("%1/%2").arg(rest / g).arg(8 / g);
        } else if (units.unitIndex() == 1) {
            label = QString::number(rest / 10.0, 'f', 1);
        }
        if (!label.isEmpty()) {
            const double w = QFontMetricsF(painter->font()).tightBoundingRect(label).width();
            painter->drawText(QPointF(x - w / 2, t - 3), label);
        }
    }
    painter->setFont(font);
    const QPointF q = displayInfo->mapToView(displayInfo->mousePosInInches() * res);
    if (std::isfinite(q.x()) && std::isfinite(q.y())) {
        const double w = along(q) + (o - a);
        // Converting a double beyond the range of int is undefined, so far-off positions are
        // dropped before int(w).
        if (std::abs(w) < 1e9) {
            painter->setPen(QPen(Qt::lightGray, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            painter->drawLine(QLineF(int(w), 0, int(w), T));
        }
    }
    painter->setPen(edgePen);
    painter->setBrush(Qt::NoBrush);
    // Half a pixel inside the end, so that truncation lands on the last pixel: L = 200 gives 199,
    // or -199 when rotated.
    const double endX = horizontal ? (L - h) : -(L - h);
    painter->drawLine(QLineF(int(h), 0, int(h), int(T)));
    painter->drawLine(QLineF(int(endX), 0, int(endX), int(T)));
    painter->drawLine(QLineF(0, int(h), int(endX), int(h)));
}
