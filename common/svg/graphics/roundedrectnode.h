#pragma once

#include "common/svg/graphics/rectnode.h"

class RoundedRectNode : public RectNode {
public:
    RoundedRectNode(const QRectF &rect, double rx, double ry, bool vectorCut, SNode *parent = nullptr);
    explicit RoundedRectNode(SNode *parent = nullptr);

    SNode *clone(SNode *parent) const override;
    QPainterPath shape() const override;
    void drawShape(QPainter *p, const QPen &pen, const QBrush &brush, bool minimumWidth) override;

    double getRx() const { return rx; }
    double getRy() const { return ry; }
    void setRx(double v)
    {
        rx = v;
        contentChanged();
    }
    void setRy(double v)
    {
        ry = v;
        contentChanged();
    }

private:
    double rx = 0.0;
    double ry = 0.0;
};
