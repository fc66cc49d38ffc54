#include "common/gui/ui_overrides/proxytabbase.h"

ProxyTabBase::ProxyTabBase(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
}

void ProxyTabBase::paint(QPainter *)
{
}
