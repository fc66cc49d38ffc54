/*
 * Declares an ellipse shape whose rectangle and angles are private, so that each change passes
 * through a setter that reports it with contentChanged().
 */
#pragma once

#include "common/svg/graphics/graphicsnode.h"

class EllipseNode : public GraphicsNode {
public:
    EllipseNode(const QRectF &rect, bool vectorCut, SNode *parent = nullptr);
    EllipseNode(double x, double y, double width, double height, bool vectorCut, SNode *parent = nullptr);
    explicit EllipseNode(bool vectorCut = false);

    SNode *clone(SNode *parent) const override;
    QRectF boundingRect(bool asRead, const QTransform &t) const override;
    bool isEmpty() const override;
    QPainterPath shape() const override;
    void drawShape(QPainter *p, const QPen &pen, const QBrush &brush, bool minimumWidth) override;

    const QRectF &getRect() const { return rect; }
    void setRect(const QRectF &r)
    {
        rect = r;
        contentChanged();
    }
    int getStartAngle() const { return startAngle; }
    int getSpanAngle() const { return spanAngle; }
    void setStartAngle(int a)
    {
        startAngle = a;
        contentChanged();
    }
    void setSpanAngle(int a)
    {
        spanAngle = a;
        contentChanged();
    }

private:
    QRectF rect;
    /* In sixteenths of a degree, as QPainter takes them: 0 is at three o'clock and positive values
       run counter-clockwise, so 1440 is at twelve o'clock. */
    int startAngle = 0;
    /* 360 * 16, a full turn: a new node is a whole ellipse. */
    int spanAngle = 5760;
};
