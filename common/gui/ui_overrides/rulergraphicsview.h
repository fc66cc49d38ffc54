#pragma once

#include <QColor>
#include <QQuickPaintedItem>

#include <memory>

class GraphicsDisplayInfo;

// A ruler of a job display measured from the table origin in the operator's
// unit: horizontal (1), vertical (2) or the corner box (any other value).
class RulerGraphicsView : public QQuickPaintedItem
{
    Q_OBJECT
public:
    RulerGraphicsView(std::shared_ptr<GraphicsDisplayInfo> displayInfo, int orientation, QQuickItem *parent);

    void paint(QPainter *painter) override;
    static int getHideRatio(double pixelsPerSubdivision, double minimumSpacing);
    bool setRulerColor(const QColor &value);
    int orientation() const { return orient; }

private:
    int orient;
    std::shared_ptr<GraphicsDisplayInfo> displayInfo;
    QColor color = Qt::lightGray;
};
