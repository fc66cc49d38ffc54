/*
 * Stores what the VisionTarget_I setters are given and emits a signal when the activation or the
 * desired state really changes.
 */
#include "common/vision/visiontargetqml.h"

#include "common/vision/visionsystem.h"

#include <QQmlContext>

VisionTargetQml::VisionTargetQml(std::shared_ptr<VisionSystem> system)
    : m_system(system)
{
}

void VisionTargetQml::registerToQml(QQmlContext *context, const QString &name)
{
    if (context)
        context->setContextProperty(name, this);
}

void VisionTargetQml::setActive(VisionGlobal::TargetActivation activation)
{
    // Setting the current value again ends here, so a handler of activationChanged that writes the
    // same value back starts no loop.
    if (activation == m_activation)
        return;
    // Stored before the signal, so a directly connected slot already reads the new value from
    // activation().
    m_activation = activation;
    emit activationChanged();
}

void VisionTargetQml::setDesiredState(VisionGlobal::DesiredState state)
{
    if (state == m_desiredState)
        return;
    m_desiredState = state;
    emit desiredStateChanged();
}

void VisionTargetQml::cancelHunting()
{
}

void VisionTargetQml::connectToMachine(int, const QByteArray &, double, double, double, double)
{
    m_connected = true;
}

void VisionTargetQml::disconnectFromMachine()
{
    m_connected = false;
}

void VisionTargetQml::beginHuntingRoutineQt(int, const QList<QPointF> &, const QList<QPointF> &, double, double,
                                            double)
{
}
