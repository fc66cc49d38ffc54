#include "common/gui/ui_overrides/jobgraphicsdisplay.h"

JobGraphicsDisplay::JobGraphicsDisplay(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
}

void JobGraphicsDisplay::paint(QPainter *)
{
}
