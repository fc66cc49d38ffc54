#include "common/gui/ui_overrides/qmlnotificationbox.h"

QmlNotificationBox::QmlNotificationBox(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
}

void QmlNotificationBox::paint(QPainter *)
{
}
