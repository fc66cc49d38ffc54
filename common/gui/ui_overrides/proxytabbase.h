#pragma once

#include <QQuickPaintedItem>

// The painted proxy-tab item.
class ProxyTabBase : public QQuickPaintedItem
{
    Q_OBJECT

public:
    explicit ProxyTabBase(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;
};
