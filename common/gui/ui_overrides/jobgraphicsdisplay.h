#pragma once

#include <QQuickPaintedItem>

// The job editor's graphics display.
class JobGraphicsDisplay : public QQuickPaintedItem
{
    Q_OBJECT

public:
    explicit JobGraphicsDisplay(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;
};
