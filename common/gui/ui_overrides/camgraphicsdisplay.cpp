#include "common/gui/ui_overrides/camgraphicsdisplay.h"

CamGraphicsDisplay::CamGraphicsDisplay(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
}

void CamGraphicsDisplay::paint(QPainter *)
{
}
