/*
 * A painted item for QML whose paint() leaves it blank.
 */
#include "common/gui/qmlnotificationbox.h"

QmlNotificationBox::QmlNotificationBox(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
}

void QmlNotificationBox::paint(QPainter *)
{
}
