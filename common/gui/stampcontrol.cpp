/*
 * A painted item for QML whose paint() draws nothing.
 */
#include "common/gui/stampcontrol.h"

StampControl::StampControl(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
}

void StampControl::paint(QPainter *)
{
}
