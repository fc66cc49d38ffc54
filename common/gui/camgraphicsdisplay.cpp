#include "common/gui/camgraphicsdisplay.h"

CamGraphicsDisplay::CamGraphicsDisplay(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
}

void CamGraphicsDisplay::paint(QPainter *)
{
}
