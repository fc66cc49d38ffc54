#include "common/gui/ui_overrides/stampcontrol.h"

StampControl::StampControl(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
}

void StampControl::paint(QPainter *)
{
}
