#pragma once

#include <QQuickPaintedItem>

// The camera views' graphics display.
class CamGraphicsDisplay : public QQuickPaintedItem
{
    Q_OBJECT

public:
    explicit CamGraphicsDisplay(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;
};
