#pragma once

#include "common/vision/huntfailure.h"
#include "common/vision/vision-system/visionsystem.h"

#include <QObject>
#include <QTransform>

class QQmlContext;

// The vision system with a Qt face ("vision_refactor"): connection
// properties and the outcome of hunting routines as signals.
class VisionSystemQml : public QObject, public VisionSystem
{
    Q_OBJECT
    Q_PROPERTY(bool isConnected READ isConnected NOTIFY currentStateChanged)
    Q_PROPERTY(bool tryingToConnect READ tryingToConnect NOTIFY currentStateChanged)
    Q_PROPERTY(bool isForcedDisconnect READ isForcedDisconnect NOTIFY currentStateChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY currentRpcStatusChanged)
    Q_PROPERTY(VisionGlobal::VisionLoadingReason loadingReason READ loadingReason NOTIFY currentRpcStatusChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY currentRpcStatusChanged)
    Q_PROPERTY(bool canStreamHighRes READ canStreamHighRes NOTIFY currentStateChanged)

public:
    VisionSystemQml();
    ~VisionSystemQml() override;

    void registerToQml(QQmlContext *context, const QString &name);
    // Ends the vision thread at the program's end (the object itself may
    // outlive the event loop that would delete it).
    void end() { stop(); }

    void notifyStateChanged(const VisionState &newState, VisionState previousState) override;
    void notifyRpcStatusChanged() override;
    void reportHuntingCompleted(int jobId, const Transform &transform) override;
    void reportHuntingFailed(HuntFailure::Reason reason) override;
    void reportHuntingCanceled() override;

protected:
    void notifyHuntAbandoned() override;

public:

    // The QTransform of a 3x3 matrix given in row order (its transpose, so
    // that row-vector mapping equals the matrix on column vectors).
    static QTransform toQTransform(const Transform &m);

public slots:
    void tryReconnect(bool promptUser) override { VisionSystem::tryReconnect(promptUser); }
    void tryReconnect() { VisionSystem::tryReconnect(false); }
    bool canStreamHighRes() override { return VisionSystem::canStreamHighRes(); }
    void requestCameraExposure() override { VisionSystem::requestCameraExposure(); }
    void requestCameraContrast() override { VisionSystem::requestCameraContrast(); }
    void requestCameraAdaptiveAutoExposure() override { VisionSystem::requestCameraAdaptiveAutoExposure(); }

signals:
    void currentStateChanged();
    void currentRpcStatusChanged();
    void currentStateChangedForcedDisconnect();
    void currentStateChangedTryConnecting();
    void huntingRoutineCompleted(int jobId, QTransform transform);
    void huntingRoutineFailed(HuntFailure::Reason reason);
    void huntingRoutineCanceled();
};
