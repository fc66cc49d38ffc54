#include "common/gui/jobgraphicsdisplay.h"

JobGraphicsDisplay::JobGraphicsDisplay(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
}

void JobGraphicsDisplay::paint(QPainter *)
{
}
