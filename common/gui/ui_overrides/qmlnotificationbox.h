#pragma once

#include <QQuickPaintedItem>

// The painted notification item of the QML scene.
class QmlNotificationBox : public QQuickPaintedItem
{
    Q_OBJECT

public:
    explicit QmlNotificationBox(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;
};
