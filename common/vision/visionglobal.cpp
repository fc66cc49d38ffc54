#include "common/vision/visionglobal.h"

#include <QQmlEngine>

void VisionGlobal::registerQmlType()
{
    qmlRegisterUncreatableMetaObject(VisionGlobal::staticMetaObject, "QmlVision", 1, 0, "QmlVision",
                                     QStringLiteral("Access to enums & flags only"));
}
