/*
 * Holds the tab's properties and fills its outline with the background colour. Each setter ignores
 * an unchanged value, stores a new one, then emits its signal, and those that ask for a repaint
 * call update() last. Painting takes the outline from shape(), which works it out afresh from the
 * current size and flags, so nothing has to be kept in step with a resize.
 */
#include "common/gui/ui_overrides/proxytabbase.h"

#include "common/utilities/common/mathutil.h"

#include <QPainter>
#include <QPainterPath>

ProxyTabBase::ProxyTabBase(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setClip(false);
}

// The equality test stops QML bindings from setting each other off endlessly. The member is
// assigned before the signal, so handlers read the new value.
#define TALVEX_TAB_SETTER(name, member, signal, repaint)                                                              \
    void ProxyTabBase::name(decltype(member) value)                                                                    \
    {                                                                                                                  \
        if (member == value)                                                                                           \
            return;                                                                                                    \
        member = value;                                                                                                \
        emit signal();                                                                                                 \
        if (repaint)                                                                                                   \
            update();                                                                                                  \
    }
// The last argument decides on a repaint. The index passes false because neither shape() nor
// paint() reads it.
TALVEX_TAB_SETTER(setIsFirstTab, firstTab, isFirstTabChanged, true)
TALVEX_TAB_SETTER(setIsSelected, selected, isSelectedChanged, true)
TALVEX_TAB_SETTER(setDetach, detached, detachChanged, true)
TALVEX_TAB_SETTER(setFlipHorizontally, flipH, flipHorizontallyChanged, true)
TALVEX_TAB_SETTER(setFlipVertically, flipV, flipVerticallyChanged, true)
TALVEX_TAB_SETTER(setTabIndex, index, tabIndexChanged, false)
#undef TALVEX_TAB_SETTER

void ProxyTabBase::setText(const QString &value)
{
    if (label == value)
        return;
    label = value;
    // No update() here, since paint() draws no text.
    emit textChanged();
}

void ProxyTabBase::setHMargins(qreal value)
{
    // Compared with the stored value, so a series of tiny steps still takes effect once their sum
    // is large enough.
    if (MathUtil::fuzzyEqual(value, hMargin))
        return;
    hMargin = value;
    emit hMarginsChanged();
    update();
}

void ProxyTabBase::setVMargins(qreal value)
{
    if (MathUtil::fuzzyEqual(value, vMargin))
        return;
    vMargin = value;
    emit vMarginsChanged();
    update();
}

void ProxyTabBase::setBackgroundColor(const QColor &value)
{
    if (color == value)
        return;
    color = value;
    emit backgroundColorChanged();
    update();
}

QPolygonF ProxyTabBase::shape() const
{
    const double w = width(), h = height();
    QPolygonF polygon;
    // Returns before the flips below, which would not alter this symmetric outline anyway.
    if (detached) {
        QPainterPath path;
        path.addRoundedRect(QRectF(0, 0, w, h), 2, 2);
        return path.toFillPolygon();
    }
    // For 100 x 20 the points are (0,0), (80,0), (100,20), (10,20), (0,10). The cut at the lower
    // left runs parallel to the right slant, so a following tab placed h / 2 = 10 over this one
    // lies along it. A first tab has b = 0 and keeps a straight left edge.
    const double b = firstTab ? 0 : h / 2;
    polygon << QPointF(0, 0) << QPointF(w - h, 0) << QPointF(w, h) << QPointF(b, h) << QPointF(0, h / 2)
            << QPointF(0, 0);
    for (QPointF &p : polygon) {
        // Mirrors within the item's own box: with a width of 100, x = 80 becomes 20.
        if (flipH)
            p.setX(w - p.x());
        if (flipV)
            p.setY(h - p.y());
    }
    return polygon;
}

void ProxyTabBase::paint(QPainter *painter)
{
    if (!painter)
        return;
    // Without a pen the fill ends exactly on the outline, with no border around it.
    painter->setPen(Qt::NoPen);
    painter->setBrush(color);
    painter->drawPolygon(shape());
}
