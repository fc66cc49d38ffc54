#pragma once

#include "common/utilities/networking/localsocketerror.h"

#include <QLocalSocket>
#include <QObject>
#include <QStringList>
#include <QTransform>
#include <QVariantList>

// Turns one received variant command (a decimal code from 0 to 33 and its
// arguments) into one typed signal.
class SocketCommandHandler : public QObject
{
    Q_OBJECT

public:
    explicit SocketCommandHandler(QObject *parent = nullptr);

signals:
    void signal_configChangedInJM();
    void signal_configChangedInDashboard();
    void signal_newJobAdded(int jobId);
    void signal_newJobSettingsAdded(int jobId);
    void signal_restartRequested();
    void signal_alertsChanged();
    void signal_currentMachineChangedJM(int machineIndex);
    void signal_currentMachineChangedDashboard(int machineIndex);
    void signal_machineListChanged();
    void signal_machinePrintHistoryChanged();
    void signal_materialSettingsChangedinDashboard();
    void signal_requestPrint(int jobId, int machineId, QTransform transform,
                             QString jobsTableName = QStringLiteral("Jobs"));
    void signal_requestPrintCalibration(int machineId);
    void signal_requestPrintFile(int machineId, QString fileLocation);
    void signal_requestPrintFirmwareFile(int machineId, QString fileLocation);
    void signal_printStarted(int specialId);
    void signal_printFinished(int specialId);
    void signal_printError(int specialId, QString error);
    void signal_printQueueUpdate(int count);
    void signal_printQueueShow();
    void signal_programSettingsShow();
    void signal_troubleshootingShow();
    void signal_jobManagerBringToFront();
    void signal_dashboardBringToFront();
    void signal_requestOpenJobManager(QStringList args);
    void signal_requestOpenDashboard();
    void signal_allowSetJMForegroundPID(uint pid);
    void signal_allowSetDBForegroundPID(uint pid);
    void signal_requestQuit();
    void signal_jobFoldersChangedJM();
    void signal_syncVisionForcedDisconnectToDashboard();
    void signal_syncVisionForcedDisconnectToJM();
    void signal_syncVisionTryConnectingToDashboard();
    void signal_syncVisionTryConnectingToJM();

public:
    // While signal_requestPrint is emitted: the digest of the drawing whose
    // left-out parts the asking program told the operator of (its fifth
    // argument); empty when it told of none.
    QByteArray printLeftOutToldOf() const { return m_printLeftOutToldOf; }

public slots:
    void handleCommand(QString id, QString command, QVariantList data);
    void localSocketError(QLocalSocket::LocalSocketError error);

private:
    QByteArray m_printLeftOutToldOf;
};
