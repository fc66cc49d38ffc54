/*
 * Publishes the vision system to QML as a context property; a null context is ignored.
 */
#include "common/vision/visionsystemqml.h"

#include <QQmlContext>

VisionSystemQml::VisionSystemQml() = default;

void VisionSystemQml::registerToQml(QQmlContext *context, const QString &name)
{
    if (context)
        context->setContextProperty(name, this);
}
