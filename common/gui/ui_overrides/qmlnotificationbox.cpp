/*
 * Paints a rounded box with a pointed tail as one outlined shape. The box is the item's bounds
 * less an inset and a strip on the tail's side, and it is cached together with the bounds it was
 * computed from. Size changes go through refreshBox(), which recomputes only if the bounds differ,
 * while a new tail corner recomputes directly. Painting refreshes the cache first, then builds the
 * tail from the box, the radius and the tail position, and merges the two.
 */
#include "common/gui/ui_overrides/qmlnotificationbox.h"

#include "common/utilities/common/mathutil.h"

#include <QPainter>
#include <QPainterPath>

using Corner = OriginCorners::Origin_Corners;

QmlNotificationBox::QmlNotificationBox(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    setSmooth(true);
    // Passes each tail change on as a box change, so listeners to boxChanged hear of both.
    connect(this, &QmlNotificationBox::tailPositionChanged, this, &QmlNotificationBox::boxChanged);
    connect(this, &QQuickItem::widthChanged, this, &QmlNotificationBox::refreshBox);
    connect(this, &QQuickItem::heightChanged, this, &QmlNotificationBox::refreshBox);
    // Fills box and boxBounds at once, because refreshBox() compares against the stored bounds.
    computeBox();
}

void QmlNotificationBox::setBackgroundColor(const QColor &value)
{
    if (value == background)
        return;
    background = value;
    emit backgroundColorChanged();
    update();
}

void QmlNotificationBox::setBorderColor(const QColor &value)
{
    if (value == border)
        return;
    border = value;
    emit borderColorChanged();
    update();
}

void QmlNotificationBox::setTailCorner(Corner value)
{
    if (value == corner)
        return;
    corner = value;
    // Called directly because the bounds are unchanged here, so refreshBox() would return early
    // and keep the strip on the old side. It precedes the signal so that handlers see the new box.
    computeBox();
    emit tailPositionChanged();
    update();
}

void QmlNotificationBox::setUseCustomTailPosition(qreal value)
{
    // Any non-zero number switches the custom position on, and going from 1 to 2 is no change.
    const bool use = value != 0;
    if (use == useCustom)
        return;
    useCustom = use;
    emit tailPositionChanged();
    update();
}

void QmlNotificationBox::setCustomTailPosition(qreal value)
{
    if (value == custom)
        return;
    // Stored and announced even while the custom position is switched off; it then takes effect
    // once that is switched on.
    custom = value;
    emit tailPositionChanged();
    update();
}

void QmlNotificationBox::setRadius(qreal value)
{
    if (value == cornerRadius)
        return;
    cornerRadius = value;
    computeBox();
    emit radiusChanged();
    update();
}

void QmlNotificationBox::computeBox()
{
    boxBounds = boundingRect();
    // The inset of 2 leaves room for the outline, whose pen of width 2 reaches 1 beyond the box
    // edge. The further 10 is the tail's height: bounds of 200 x 100 with TopCenter give a box
    // from (2, 12) to (198, 98).
    QRectF b = boxBounds.adjusted(2, 2, -2, -2);
    switch (corner) {
    case Corner::TopLeft:
    case Corner::TopCenter:
    case Corner::TopRight: b.setTop(b.top() + 10); break;
    case Corner::CenterLeft: b.setLeft(b.left() + 10); break;
    case Corner::CenterRight: b.setRight(b.right() - 10); break;
    case Corner::BottomLeft:
    case Corner::BottomCenter:
    case Corner::BottomRight: b.setBottom(b.bottom() - 10); break;
    default: break;
    }
    box = b;
}

void QmlNotificationBox::refreshBox()
{
    const QRectF bounds = boundingRect();
    // Width and height signals and each paint all lead here, so this test avoids repeated
    // boxChanged signals for the same bounds.
    if (MathUtil::fuzzyEqual(bounds.x(), boxBounds.x()) && MathUtil::fuzzyEqual(bounds.y(), boxBounds.y())
        && MathUtil::fuzzyEqual(bounds.width(), boxBounds.width())
        && MathUtil::fuzzyEqual(bounds.height(), boxBounds.height()))
        return;
    computeBox();
    emit boxChanged();
}

qreal QmlNotificationBox::tailPosition() const
{
    const bool horizontal = corner == Corner::TopCenter || corner == Corner::BottomCenter;
    if (!useCustom)
        return horizontal ? box.center().x() : box.center().y();
    const double length = horizontal ? box.width() : box.height();
    // With a box width of 196 and a radius of 8 the limits are 18 and 178, so a custom value of 5
    // gives 18.
    return MathUtil::fuzzyClamp(custom, cornerRadius + 10, length - (cornerRadius + 10));
}

QPolygonF QmlNotificationBox::tail() const
{
    const double l = box.left(), r = box.right(), t = box.top(), b = box.bottom(), k = cornerRadius;
    const double p = tailPosition();
    // p0 opens and closes the polygon; in the corner cases it coincides with one end of the base.
    // The base is 15 wide and lies one radius inside the box, so the tail overlaps it. For the box
    // from (2, 12) to (198, 98), radius 8 and p = 100, TopCenter gives a base from (92.5, 20) to
    // (107.5, 20) and the tip at (100, 2).
    QPointF p0, b1, tip, b2;
    switch (corner) {
    case Corner::TopLeft: p0 = {l, t + k}; b1 = p0; tip = {l, t - 10}; b2 = {l + 15, t + k}; break;
    case Corner::TopCenter: p0 = {p, t + k}; b1 = {p - 7.5, t + k}; tip = {p, t - 10}; b2 = {p + 7.5, t + k}; break;
    case Corner::TopRight: p0 = {r, t + k}; b1 = {r - 15, t + k}; tip = {r, t - 10}; b2 = p0; break;
    case Corner::CenterLeft: p0 = {l + k, p}; b1 = {l + k, p - 7.5}; tip = {l - 10, p}; b2 = {l + k, p + 7.5}; break;
    case Corner::CenterRight: p0 = {r - k, p}; b1 = {r - k, p - 7.5}; tip = {r + 10, p}; b2 = {r - k, p + 7.5}; break;
    case Corner::BottomLeft: p0 = {l, b - k}; b1 = p0; tip = {l, b + 10}; b2 = {l + 15, b - k}; break;
    case Corner::BottomCenter: p0 = {p, b - k}; b1 = {p - 7.5, b - k}; tip = {p, b + 10}; b2 = {p + 7.5, b - k}; break;
    case Corner::BottomRight: p0 = {r, b - k}; b1 = {r - 15, b - k}; tip = {r, b + 10}; b2 = p0; break;
    // Other corner values have no tail; paint() then draws the box alone.
    default: return QPolygonF();
    }
    return QPolygonF({p0, b1, tip, b2, p0});
}

void QmlNotificationBox::paint(QPainter *painter)
{
    if (!painter)
        return;
    painter->save();
    painter->setPen(QPen(border, 2, Qt::SolidLine));
    painter->setBrush(QBrush(background, Qt::SolidPattern));
    // Has to run before box and tail() are read, so that both match the current size.
    refreshBox();
    QPainterPath path;
    path.addRoundedRect(box, cornerRadius, cornerRadius);
    const QPolygonF t = tail();
    if (!t.isEmpty()) {
        QPainterPath tailPath;
        tailPath.addPolygon(t);
        // Uniting the paths removes the edges inside the overlap, so the border does not cross
        // between box and tail.
        path = path.united(tailPath);
    }
    painter->drawPath(path);
    painter->restore();
}
