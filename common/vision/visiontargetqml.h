/*
 * Declares a vision target that is a QObject for QML and a VisionTarget_I for the vision system,
 * and that remembers its activation, desired state and connection flag.
 */
#pragma once

#include "common/vision/visiontarget_i.h"

#include <QList>
#include <QObject>
#include <QPointF>

#include <memory>

class QQmlContext;
class VisionSystem;

// The QML vision target ("vision_target") bound to one vision system.
class VisionTargetQml : public QObject, public VisionTarget_I
{
    Q_OBJECT

public:
    explicit VisionTargetQml(std::shared_ptr<VisionSystem> system);

    void registerToQml(QQmlContext *context, const QString &name);

    void setActive(VisionGlobal::TargetActivation activation) override;
    void setDesiredState(VisionGlobal::DesiredState state) override;
    void cancelHunting() override;
    void connectToMachine(int machineType, const QByteArray &host, double originX, double originY,
                          double tableWidth, double tableHeight) override;
    void disconnectFromMachine() override;

    VisionGlobal::TargetActivation activation() const { return m_activation; }
    VisionGlobal::DesiredState desiredState() const { return m_desiredState; }
    // Follows connectToMachine and disconnectFromMachine without a signal of its own, so a caller
    // has to ask again to see a change.
    bool connectedToMachine() const { return m_connected; }

public slots:
    void beginHuntingRoutineQt(int jobId, const QList<QPointF> &inputPoints, const QList<QPointF> &initialGuesses,
                               double xResolution, double yResolution, double targetRadius);

signals:
    void activationChanged();
    void desiredStateChanged();

private:
    // Weak, so the target does not keep the system alive; as the system holds its targets by
    // shared pointer, a strong pointer here could form a cycle.
    std::weak_ptr<VisionSystem> m_system;
    // A new target is hidden, idle and disconnected, and setting one of these start values emits
    // nothing.
    VisionGlobal::TargetActivation m_activation = VisionGlobal::Hidden;
    VisionGlobal::DesiredState m_desiredState = VisionGlobal::WantIdle;
    bool m_connected = false;
};
