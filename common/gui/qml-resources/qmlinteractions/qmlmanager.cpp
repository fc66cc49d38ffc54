/*
 * Backs the QML manager object with version texts, debug switches, setting defaults, colour and
 * number helpers, and one background machine action at a time. Setters compare first, then store,
 * then signal, so receivers read the new value and equal writes end there. For a machine action,
 * performAdvancedAction creates the thread and hands over its start, and the thread's finished
 * signal calls advancedMachineActionComplete, which clears the pointer and reports the end. Should
 * the manager go first, its destructor detaches the thread.
 */
#include "common/gui/qml-resources/qmlinteractions/qmlmanager.h"

#include "common/gui/qml-resources/qmlinteractions/advancedactionthread.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/messages/messagedialog.h"
#include "common/print-generation/settingkeys.h"
#include "common/utilities/common/hexutilities.h"
#include "common/utilities/common/mathutil.h"
#include "common/utilities/common/threadstartwait.h"
#include "common/utilities/debugging/debugsettings.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QPointer>

#include <cmath>
#include <cstdlib>

QmlManager::QmlManager(QObject *parent)
    : QObject(parent)
{
    qDebug() << "Expected Job Manager Version:" << fullVersionDashboard();
}

QmlManager::~QmlManager()
{
    // A running action keeps its thread object alive until it ends (the
    // thread then deletes itself); it is never deleted while it runs.
    if (actionThread) {
        // Cut first, so that a thread ending now no longer calls into the manager being destroyed.
        disconnect(actionThread, nullptr, this, nullptr);
        // Without this the base class destructor would delete the child thread, and deleting a
        // running QThread aborts the program.
        actionThread->setParent(nullptr);
        connect(actionThread, &QThread::finished, actionThread, &QObject::deleteLater);
        // A thread that ended before the connection above gets no second finished signal, so it is
        // released here; calling deleteLater twice is harmless.
        if (actionThread->isFinished())
            actionThread->deleteLater();
    }
}

QString QmlManager::fullVersionDashboard() const
{
    return ProjectVersion::buildVersionString();
}

QString QmlManager::buildDateTime() const
{
    return ProjectVersion::buildDateTimeString();
}

bool QmlManager::hasBetaFlag() const
{
    return ProjectVersion::isBetaBuild();
}

QString QmlManager::releaseType() const
{
    return ProjectVersion::betaPrefix().toUpper();
}

QString QmlManager::releaseTypeNumber() const
{
    return ProjectVersion::betaNumber();
}

QString QmlManager::copyrightYear() const
{
    // The year is that of the build, not of today.
    return QString::number(ProjectVersion::buildDateTime().date().year()) + QStringLiteral(" \u00A9");
}

bool QmlManager::autoPrintOnLoad() const
{
    return autoPrintAllowed && DebugSettings().autoPrintOnLoad();
}

bool QmlManager::lirraEnabled() const
{
    return DebugSettings().enableLirra();
}

bool QmlManager::blueLasersEnabled() const
{
    return DebugSettings().enableBlueLasers();
}

bool QmlManager::ipv6Enabled() const
{
    return DebugSettings().enableIpv6();
}

void QmlManager::setAdvancedMode(bool advancedModeOn)
{
    if (advanced == advancedModeOn)
        return;
    advanced = advancedModeOn;
    emit signal_advancedMode();
}

void QmlManager::setUpdatedFromVersion(const Version &version)
{
    if (version == fromVersion)
        return;
    fromVersion = version;
    emit signal_updatedFromVersion();
}

void QmlManager::resetUpdatedFromVersion()
{
    setUpdatedFromVersion(Version());
}

bool QmlManager::wasUpdatedFromBefore(const QString &version) const
{
    // A default Version stands for no known update and gives false; otherwise the test is strict,
    // so an update from exactly this version gives false too.
    return fromVersion != Version() && fromVersion < Version(version);
}

QVariant QmlManager::defaultValueForGlobalSetting(const QString &name, Machine::MachineType machineType) const
{
    return QVariant(defaultText(jobSettingKey(name), machineType));
}

QVariant QmlManager::defaultValueForProcessSetting(const QString &name, Machine::MachineType machineType,
                                                   ProcessTypes::Type processType) const
{
    return QVariant(defaultText(processSettingKey(name), machineType, processType));
}

QVariant QmlManager::defaultValueForHatchSetting(const QString &name, Machine::MachineType machineType) const
{
    return QVariant(defaultText(hatchSettingKey(name), machineType));
}

QString QmlManager::hexFromDec(int decimal) const
{
    // Two digits at least, padded with zeros: 10 gives "0A", 255 gives "FF", 256 gives "100".
    return QStringLiteral("%1").arg(decimal, 2, 16, QLatin1Char('0')).toUpper();
}

int QmlManager::decFromHex(const QString &hexadecimal) const
{
    bool ok = false;
    const int value = hexadecimal.toInt(&ok, 16);
    // Text that is empty, not hexadecimal or too large for an int gives 0, the same as "00".
    return ok ? value : 0;
}

QString QmlManager::generateColor(uint index, uint rows, uint columns) const
{
    if (rows == 0 || columns == 0)
        return QString();
    // Row and column become shares of the grid. Index 5 in 2 rows of 4 is row 1, column 1: r is
    // 0.5 and c 0.25, so red is 127, green 63, blue 255 - 31 = 224, and the result "#7F3FE0". With
    // index below rows * columns both shares stay under 1 and each channel within 0 to 255.
    const double r = double(index / columns) / rows;
    const double c = double(index % columns) / columns;
    const int red = std::min(255, int(r * 255));
    const int green = std::min(255, int(c * 255));
    const int blue = std::min(255, 255 - int(r * c * 255));
    return QStringLiteral("#%1%2%3").arg(hexFromDec(red), hexFromDec(green), hexFromDec(blue));
}

bool QmlManager::hexLoad(const QString &file, int series, int type)
{
    QFile f(file);
    if (!f.exists() || !f.open(QIODevice::ReadOnly))
        return false;
    // The true below means only that the file could be opened; whether its content is valid is
    // asked through hexutilValid().
    HexUtilities::loadFile(f.readAll(), series, type);
    return true;
}

bool QmlManager::hexutilMatch(int series, int) const
{
    return series == HexUtilities::header.series;
}

bool QmlManager::hexutilValid() const
{
    return HexUtilities::fileValid;
}

QString QmlManager::hexutilVersion() const
{
    const auto &v = HexUtilities::header.version;
    return QStringLiteral("%1.%2.%3.%4").arg(v[0]).arg(v[1]).arg(v[2]).arg(v[3]);
}

int QmlManager::indexOfClosestInt(const QList<int> &list, int number) const
{
    int best = 0;
    // -1 marks that nothing has been measured yet, so the first entry is taken. An empty list
    // returns 0, which is no valid index there.
    long long bestDistance = -1;
    for (int i = 0; i < list.size(); ++i) {
        // 64-bit arithmetic keeps the difference of two far apart ints from overflowing.
        const long long d = std::llabs(static_cast<long long>(list[i]) - number);
        // On a tie the later entry wins: for 15 in {10, 20, 30} the distances 5 and 5 give index
        // 1.
        if (bestDistance < 0 || d <= bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

void QmlManager::performAdvancedAction(FileDialogModes::File_Dialog_Mode mode, const QUrl &fileUrl)
{
    const auto machine = Machines::inst().currentMachine();
    if (!machine || !machine->isSorvekRpcMachine())
        return;
    if (actionThread && !actionThread->isFinished()) {
        // One action at a time: a running thread, or one waiting to start,
        // is never replaced or deleted.
        qWarning() << "A machine action is still running; the new one is not started.";
        return;
    }
    if (actionThread)
        actionThread->deleteLater();
    actionThread = new AdvancedActionThread(int(mode), fileUrl, machine->ipAddress(), this);
    // Connected before the start, so even a very short action cannot end unnoticed.
    connect(actionThread, &QThread::finished, this, &QmlManager::advancedMachineActionComplete);
    // Short of file descriptors the action's thread waits to start (a thread
    // that finds none ends the program); the action counts as running
    // meanwhile, and the operator hears why it takes so long.
    const QPointer<AdvancedActionThread> waiting(actionThread);
    ThreadStartWait::Request start;
    start.what = QStringLiteral("a machine action");
    // Its wakeup and one to spare, its connection to the machine, the look
    // at the network interfaces that the connection makes, and the file.
    start.descriptors = ThreadStartWait::kForAThread + 3;
    // Goes false once the thread object is destroyed, as the guarded pointer is then null.
    start.wanted = [waiting] { return !waiting.isNull(); };
    start.start = [waiting] { ThreadStartWait::startThread(waiting); };
    start.stillShort = [] {
        MessageDialog::inst()->showMessage(
            QMessageBox::Warning, tr("Warning"),
            tr("The machine action cannot start yet: the system is short of resources. It starts as soon as it "
               "can."));
        return true;
    };
    ThreadStartWait::start(this, std::move(start));
    emit advancedActionRunningChanged();
}

void QmlManager::advancedMachineActionComplete()
{
    if (actionThread)
        actionThread->deleteLater();
    // Cleared before the signal: advancedActionRunning() tests this pointer, and QML reads it
    // again on the signal.
    actionThread = nullptr;
    emit advancedActionRunningChanged();
}

void QmlManager::setCalibrationStep(int step)
{
    // Setting the current step again does not repeat its action; another step must be set in
    // between.
    if (step == calibration)
        return;
    qDebug() << "Set Calib Step:" << step;
    calibration = step;
    emit doNothing();
    // Steps 1, 4 and 6 start something; the others only update the bound properties.
    if (step == 1)
        emit signal_beginOverheadCalibration();
    else if (step == 4)
        emit signal_printCalibrationFile();
    else if (step == 6)
        emit signal_beginLensCalibration();
}

void QmlManager::setIsPrintingJob(bool value)
{
    if (value == printing)
        return;
    printing = value;
    emit isPrintingJobChanged();
}

void QmlManager::setPrintQueueCount(int count)
{
    if (count == queueCount)
        return;
    queueCount = count;
    emit printQueueCountChanged(count);
}

void QmlManager::setOpenDialog(int dialog)
{
    if (dialog == primaryDialog)
        return;
    primaryDialog = dialog;
    emit doNothing();
}

void QmlManager::setSecondDialog(int dialog)
{
    if (dialog == secondaryDialog)
        return;
    secondaryDialog = dialog;
    emit doNothing();
}

void QmlManager::setLogicalDPI(double value)
{
    if (value == logicalDpi)
        return;
    logicalDpi = value;
    emit doNothing();
}

void QmlManager::setScreenDPI(double value)
{
    // A change within the fuzzy tolerance is dropped and the old value stays.
    if (MathUtil::fuzzyEqual(value, screenDpi))
        return;
    screenDpi = value;
    emit doNothing();
}
