#pragma once

#include <QQuickPaintedItem>

// The painted stamp editor item.
class StampControl : public QQuickPaintedItem
{
    Q_OBJECT

public:
    explicit StampControl(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;
};
