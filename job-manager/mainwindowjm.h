#pragma once

#include "common/project-version/version.h"
#include "common/talvexmainwindow.h"
#include "common/vision/huntfailure.h"
#include "job-manager/vision/sorvek-vision/sorvekvision.h"

#include <QList>
#include <QPointF>
#include <QTransform>

#include <memory>

class QQuickView;
class Sorvek;
class TalvexSplash;

// The job manager's main window: hosts the QML scene "qrc:/main/MainView.qml"
// and reports its construction steps on the splash.
class MainWindowJM : public TalvexMainWindow
{
    Q_OBJECT

public:
    MainWindowJM(bool advanced, const Version &previousVersion, TalvexSplash *splash, QWidget *parent = nullptr);
    ~MainWindowJM() override;

    QQuickView *view() const { return m_view; }
    bool advanced() const { return m_advanced; }
    Version previousVersion() const { return m_previousVersion; }

    // The steps announced on the splash, in order.
    static QStringList constructionSteps();

public slots:
    void synchronizeCurrentMachineChange();
    void updateOverheadFocus(int leftFocus, int rightFocus, bool setControl);
    void calibrationCompleted();
    void finalizeCameraJob(int jobId, QTransform transform);
    void handleCameraJobError(HuntFailure::Reason reason);
    void handleCameraJobCancel();
    void syncVisionForcedDisconnectToDB();
    void syncVisionTryConnectingToDB();
    void visionError(SorvekVision::ERROR_CODES code);

signals:
    void signal_mainWindowActivated();
    void signal_mainWindowDeactivated();
    void signal_mainWindowHidden();
    void signal_beginCarriageSnapshots();
    void signal_recalibrateDoorCameras(std::shared_ptr<Sorvek> machine);
    void signal_recalibrateCarriageCamera(std::shared_ptr<Sorvek> machine, QList<QPointF> points);
    void signal_startOverheadPreview(Sorvek *machine, double heightInInches);
    void signal_turnOffVideoStream();
    void signal_updateOverheadFocus();
    void signal_updateOverheadFocusLeft(int value);
    void signal_updateOverheadFocusRight(int value);
    void signal_updateOverheadFocusXML();
    void signal_restoreOverheadFocus();
    void signal_abortCameraProcesses();
    void signal_syncVisionForcedDisconnectToJM();
    void signal_syncVisionTryConnectingToJM();
    void signal_cancelCurrentDialog();

protected:
    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    bool m_advanced;
    Version m_previousVersion;
    QQuickView *m_view = nullptr;
};
