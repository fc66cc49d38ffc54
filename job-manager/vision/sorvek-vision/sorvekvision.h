#pragma once

#include "common/vision/huntfailure.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QTransform>

#include <memory>

class QQmlContext;
class Sorvek;

// The vision controller of the older camera family ("sorvek_vision").
// This is what the application object drives; the camera links behind it
// come with the camera subsystem.
class SorvekVision : public QObject
{
    Q_OBJECT

public:
    enum ERROR_CODES {
        NoError = 0,
    };
    Q_ENUM(ERROR_CODES)

    explicit SorvekVision(QObject *parent = nullptr);

    void setOption(int option);
    int option() const { return m_option; }
    void registerToQml(QQmlContext *context);

    void attemptConnect();
    void setReferencePoint(double width, double height);
    void setActiveSerial(const QString &serial);
    void setSorvekDevice(const std::shared_ptr<Sorvek> &machine);
    void refreshStreamingMode();
    void forceDisconnect();
    void setStreamingMode(int mode);
    int streamingMode() const { return m_streamingMode; }
    int getFocus(int camera) const;
    void setFocus(int value, int camera);
    void saveCurrentFocus();
    void resetDoorFocus();
    void recalibrateDoorCameras(const std::shared_ptr<Sorvek> &machine);
    void recalibrateLensCamera(const std::shared_ptr<Sorvek> &machine, const QList<QPointF> &marks);
    void stopWorkers(bool abortFlag);

public slots:
    void startOverheadPreview(Sorvek *machine, double heightInInches);
    void huntForAllCircles(Sorvek *machine, int jobId, const QList<QPointF> &targets,
                           const QList<QPointF> &pointsToCompare, double resolution, double jobResolution,
                           double targetRadius);

signals:
    void signal_calibrationComplete();
    void signal_huntCompleted(int jobId, QTransform transform);
    void signal_huntFailed(HuntFailure::Reason reason);
    void signal_error(SorvekVision::ERROR_CODES code);
    void signal_forcedDisconnect();

private:
    int m_option = 0;
    int m_streamingMode = 0;
    int m_focus[2] = {0, 0};
};
