#pragma once

#include <QList>
#include <QQuickItem>
#include <QString>

// The shown items of a view with a given object name. Loaded delegates hang
// in the visual tree, not always in the object tree.
inline void collectVisible(QQuickItem *item, const QString &name, QList<QQuickItem *> &found)
{
    if (!item || !item->isVisible())
        return;
    if (item->objectName() == name)
        found << item;
    for (QQuickItem *child : item->childItems())
        collectVisible(child, name, found);
}
