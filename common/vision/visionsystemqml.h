/*
 * Combines the target list of VisionSystem with Qt signals that report hunting results and state
 * changes.
 */
#pragma once

#include "common/vision/huntfailure.h"
#include "common/vision/visionsystem.h"

#include <QObject>
#include <QTransform>

#include <memory>

class QQmlContext;

// The QML facade of the vision system ("vision_refactor").
class VisionSystemQml : public QObject, public VisionSystem, public std::enable_shared_from_this<VisionSystemQml>
{
    Q_OBJECT

public:
    VisionSystemQml();

    // The context takes no ownership, so this object must stay alive as long as QML uses the name.
    void registerToQml(QQmlContext *context, const QString &name);

signals:
    void huntingRoutineCompleted(int jobId, QTransform transform);
    void huntingRoutineFailed(HuntFailure::Reason reason);
    void huntingRoutineCanceled();
    void currentStateChangedForcedDisconnect();
    void currentStateChangedTryConnecting();
};
