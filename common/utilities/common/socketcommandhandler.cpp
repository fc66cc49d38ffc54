#include "common/utilities/common/socketcommandhandler.h"

#include "common/utilities/networking/localsocket.h"

#include <QDebug>

namespace {

// The least number of arguments each code needs, by code.
constexpr int kNeeds[34] = {0, 0, 1, 1, 0, 0, 1, 1, 3, 1, 2, 2, 1, 1, 2, 1, 0,
                            0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0};

QTransform toTransform(const QVariant &value)
{
    if (value.userType() == QMetaType::QTransform)
        return value.value<QTransform>();
    QVariant converted = value;
    if (converted.convert(QMetaType::QTransform))
        return converted.value<QTransform>();
    return QTransform();
}

} // namespace

SocketCommandHandler::SocketCommandHandler(QObject *parent) : QObject(parent) {}

void SocketCommandHandler::handleCommand(QString id, QString command, QVariantList data)
{
    Q_UNUSED(id)
    bool ok = false;
    const int code = command.toInt(&ok, 10);
    // A text that is no number is no command of ours (taken as 0, it would
    // reload the configuration for any stray text).
    if (!ok) {
        qWarning().noquote() << QStringLiteral("Local socket command ignored: \"%1\" is no command code")
                                    .arg(command.left(40));
        return;
    }
    if (code < 0 || code > 33 || data.size() < kNeeds[code])
        return;

    auto intAt = [&](int i) { return data.at(i).toInt(); };
    auto textAt = [&](int i) { return data.at(i).toString(); };

    switch (code) {
    case 0: emit signal_configChangedInJM(); break;
    case 1: emit signal_configChangedInDashboard(); break;
    case 2: emit signal_newJobAdded(intAt(0)); break;
    case 3: emit signal_newJobSettingsAdded(intAt(0)); break;
    case 4: emit signal_restartRequested(); break;
    case 5: emit signal_alertsChanged(); break;
    case 6: emit signal_currentMachineChangedJM(intAt(0)); break;
    case 7: emit signal_currentMachineChangedDashboard(intAt(0)); break;
    case 8: {
        m_printLeftOutToldOf = data.size() > 4 ? data.at(4).toString().toLatin1() : QByteArray();
        emit signal_requestPrint(intAt(0), intAt(1), toTransform(data.at(2)), QStringLiteral("Jobs"));
        m_printLeftOutToldOf.clear();
        break;
    }
    case 9: emit signal_requestPrintCalibration(intAt(0)); break;
    case 10: emit signal_requestPrintFile(intAt(0), textAt(1)); break;
    case 11: emit signal_requestPrintFirmwareFile(intAt(0), textAt(1)); break;
    case 12: emit signal_printStarted(intAt(0)); break;
    case 13: emit signal_printFinished(intAt(0)); break;
    case 14: emit signal_printError(intAt(0), textAt(1)); break;
    case 15: emit signal_printQueueUpdate(intAt(0)); break;
    case 16: emit signal_printQueueShow(); break;
    case 17: emit signal_programSettingsShow(); break;
    case 18: emit signal_troubleshootingShow(); break;
    case 19: emit signal_machineListChanged(); break;
    case 20: emit signal_machinePrintHistoryChanged(); break;
    case 21: emit signal_materialSettingsChangedinDashboard(); break;
    case 22: emit signal_jobManagerBringToFront(); break;
    case 23: emit signal_dashboardBringToFront(); break;
    case 24: emit signal_requestOpenJobManager(data.at(0).toStringList()); break;
    case 25: emit signal_requestOpenDashboard(); break;
    case 26: emit signal_allowSetJMForegroundPID(data.at(0).toUInt()); break;
    case 27: emit signal_allowSetDBForegroundPID(data.at(0).toUInt()); break;
    case 28: emit signal_requestQuit(); break;
    case 29: emit signal_jobFoldersChangedJM(); break;
    case 30: emit signal_syncVisionForcedDisconnectToDashboard(); break;
    case 31: emit signal_syncVisionForcedDisconnectToJM(); break;
    case 32: emit signal_syncVisionTryConnectingToDashboard(); break;
    case 33: emit signal_syncVisionTryConnectingToJM(); break;
    }
}

void SocketCommandHandler::localSocketError(QLocalSocket::LocalSocketError error)
{
    qWarning().noquote() << QStringLiteral("LocalSocket Error %1: %2").arg(int(error)).arg(LocalSocket::errorText(error));
}
