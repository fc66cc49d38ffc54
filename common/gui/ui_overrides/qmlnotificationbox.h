/*
 * Holds the state of a bubble that QML styles and lays out. Colours, corner radius and tail
 * placement are stored values, while the four adjust values are worked out on each read from the
 * box rectangle and the item's bounds. The three tail properties share one notify signal, so a
 * change to one makes bindings on the other two evaluate again as well.
 */
#pragma once

#include "common/origincorners.h"

#include <QColor>
#include <QQuickPaintedItem>

// A painted speech bubble: a rounded box with an optional pointed tail on
// one of eight positions (CenterCenter: no tail).
class QmlNotificationBox : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY backgroundColorChanged)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor NOTIFY borderColorChanged)
    Q_PROPERTY(OriginCorners::Origin_Corners tailCorner READ tailCorner WRITE setTailCorner NOTIFY tailPositionChanged)
    Q_PROPERTY(bool useCustomTailPosition READ useCustomTailPosition WRITE setUseCustomTailPosition NOTIFY tailPositionChanged)
    Q_PROPERTY(qreal customTailPosition READ customTailPosition WRITE setCustomTailPosition NOTIFY tailPositionChanged)
    Q_PROPERTY(qreal leftAdjust READ leftAdjust NOTIFY boxChanged)
    Q_PROPERTY(qreal rightAdjust READ rightAdjust NOTIFY boxChanged)
    Q_PROPERTY(qreal topAdjust READ topAdjust NOTIFY boxChanged)
    Q_PROPERTY(qreal bottomAdjust READ bottomAdjust NOTIFY boxChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)

public:
    explicit QmlNotificationBox(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;

    QColor backgroundColor() const { return background; }
    QColor borderColor() const { return border; }
    OriginCorners::Origin_Corners tailCorner() const { return corner; }
    bool useCustomTailPosition() const { return useCustom; }
    qreal customTailPosition() const { return custom; }
    // Gap between the item's edge and the box. With bounds from 0 to 100 and a box from 10 to 100,
    // leftAdjust gives 10 and rightAdjust 0. While box is still a null rectangle, rightAdjust is
    // the item's whole width.
    qreal leftAdjust() const { return box.left() - boundingRect().left(); }
    qreal rightAdjust() const { return boundingRect().right() - box.right(); }
    qreal topAdjust() const { return box.top() - boundingRect().top(); }
    qreal bottomAdjust() const { return boundingRect().bottom() - box.bottom(); }
    qreal radius() const { return cornerRadius; }
    // The tail's position along its edge (centre positions only).
    qreal tailPosition() const;
    QPolygonF tail() const;

signals:
    void backgroundColorChanged();
    void borderColorChanged();
    void tailPositionChanged();
    // The adjust values depend on boundingRect() too, so resizing the item changes them even where
    // box stays the same. Bindings learn of either change only through this signal.
    void boxChanged();
    void radiusChanged();

public slots:
    void setBackgroundColor(const QColor &value);
    void setBorderColor(const QColor &value);
    void setTailCorner(OriginCorners::Origin_Corners value);
    void setUseCustomTailPosition(qreal value);
    void setCustomTailPosition(qreal value);
    void setRadius(qreal value);

private:
    void computeBox();
    void refreshBox();

    QColor background = Qt::white;
    QColor border = QColor("#00578A");
    OriginCorners::Origin_Corners corner = OriginCorners::Origin_Corners::CenterCenter;
    bool useCustom = false;
    qreal custom = 0;
    qreal cornerRadius = 5.0;
    QRectF box;
    QRectF boxBounds;
};
