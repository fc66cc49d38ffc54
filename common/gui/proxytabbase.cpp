#include "common/gui/proxytabbase.h"

ProxyTabBase::ProxyTabBase(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
}

void ProxyTabBase::paint(QPainter *)
{
}
