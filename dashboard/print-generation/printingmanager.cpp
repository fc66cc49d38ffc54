#include "dashboard/print-generation/printingmanager.h"

#include "common/machine-control/machinelist/machines.h"
#include "dashboard/print-generation/datatransmitter.h"

#include <QDateTime>
#include <QDebug>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>

PrintingManager::PrintingManager()
{
    connect(this, &PrintingManager::triggerAddQueueEntry, this, &PrintingManager::addQueueEntry,
            Qt::QueuedConnection);
}

PrintingManager::~PrintingManager()
{
    waitForTransfers(10000);
}

PrintingManager &PrintingManager::inst()
{
    static PrintingManager manager;
    return manager;
}

std::pair<bool, QString> PrintingManager::destinationOf(const Machine &machine)
{
    const bool direct = machine.printingType() == 0;
    return {direct, direct ? machine.ipAddress() : machine.printerName()};
}

void PrintingManager::printJob(int jobId, int machineId, QTransform transform, QString jobsTableName)
{
    qDebug() << "Print job" << jobId << "to machine" << machineId << "with transform" << transform << jobsTableName;
    // Generating print data from a stored job is not part of this build.
    emit signal_error(tr("Print Error"), tr("Printing a stored job is not available in this version."));
}

void PrintingManager::printSorvekCalibrationFile(int machineId)
{
    qDebug() << "Print Calibration File" << machineId;
    emit signal_error(tr("Print Error"), tr("The calibration print file is not available in this version."));
}

bool PrintingManager::printFile(int machineId, QString fileLocation)
{
    qDebug() << "Print File" << machineId << "to machine" << fileLocation;
    QFile file(fileLocation);
    if (!file.exists()) {
        emit signal_error(tr("Firmware Error"), tr("The file you selected does not exist."));
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        emit signal_error(tr("Firmware Error"), tr("The file you selected cannot be opened."));
        return false;
    }
    const QByteArray data = file.readAll();
    if (data.isEmpty()) {
        emit signal_error(tr("Firmware Error"), tr("The file you selected is empty."));
        return false;
    }
    const std::shared_ptr<Machine> machine = Machines::inst().machineFromId(machineId);
    if (!machine) {
        qCritical() << "Could not print to machine with id (no longer exists):" << machineId;
        return false;
    }
    const auto [direct, location] = destinationOf(*machine);
    const QString name = QStringLiteral("FirmwareUpload");
    const QString printId = getPrintId(name);
    emit triggerAddQueueEntry(printId, -1, name, machine->name());
    queueDataTransfer(printId, machine->machineType(), direct, location, data, name);
    return true;
}

bool PrintingManager::printFirmwareFile(int machineId, QString fileLocation)
{
    const bool queued = printFile(machineId, fileLocation);
    if (queued) {
        emit signal_info(tr("Firmware Update"),
                         tr("The new firmware file is being sent to the machine.") + QStringLiteral("\n\n")
                             + tr("Check the \"%1\" window to see the print progress. Once the firmware is sent, "
                                  "follow the instructions at the engraver.")
                                   .arg(tr("Print Queue")));
    }
    return queued;
}

void PrintingManager::cancelPrintJob(QString jobId)
{
    // Nothing is generated in this build: a transmission cannot be cancelled.
    qDebug() << "Cancel print job" << jobId;
}

void PrintingManager::queueDataTransfer(QString printId, Machine::MachineType machineType, bool directPrint,
                                        QString printerLocation, QByteArray data, QString jobName)
{
    queueDataTransfer(printId, machineType, directPrint, printerLocation, std::vector<QByteArray>{data}, jobName);
}

void PrintingManager::queueDataTransfer(QString printId, Machine::MachineType machineType, bool directPrint,
                                        QString printerLocation, std::vector<QByteArray> data, QString jobName)
{
    QMutexLocker lock(&m_destinationLock);
    auto &pool = m_destinationPools[{directPrint, printerLocation}];
    if (!pool) {
        pool = std::make_unique<QThreadPool>();
        pool->setMaxThreadCount(1);
    }
    auto *transmitter =
        new DataTransmitter(printId, machineType, directPrint, printerLocation, std::move(data), jobName);
    connect(transmitter, &DataTransmitter::signal_error, this, &PrintingManager::signal_error);
    connect(transmitter, &DataTransmitter::signal_warning, this, &PrintingManager::signal_warning);
    connect(transmitter, &DataTransmitter::signal_removeMessage, this, &PrintingManager::removePrintQueueItem);
    connect(transmitter, &DataTransmitter::signal_updateMessage, this, &PrintingManager::updatePrintQueueMessage);
    connect(transmitter, &DataTransmitter::signal_updateProgress, this, &PrintingManager::updatePrintQueueProgress);
    connect(transmitter, &DataTransmitter::signal_showCancelButton, this, &PrintingManager::showCancelButton);
    connect(transmitter, &DataTransmitter::signal_hideCancelButton, this, &PrintingManager::hideCancelButton);
    pool->start(transmitter, 0);
}

bool PrintingManager::waitForTransfers(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    QMutexLocker lock(&m_destinationLock);
    for (auto &entry : m_destinationPools) {
        if (!entry.second->waitForDone(int(qMax<qint64>(0, deadline.remainingTime()))))
            return false;
    }
    return true;
}

QString PrintingManager::getPrintId(QString jobName)
{
    const QDateTime now = QDateTime::currentDateTime();
    const QString base = QStringLiteral("%1_%2_%3").arg(jobName).arg(now.toSecsSinceEpoch()).arg(now.time().msec());
    // Two requests of one name in the same millisecond must not share an id:
    // every row and signal is keyed by it.
    QMutexLocker lock(&m_rowsLock);
    QString id = base;
    for (int n = 2; m_issuedIds.contains(id); ++n)
        id = QStringLiteral("%1_%2").arg(base).arg(n);
    m_issuedIds.insert(id);
    return id;
}

QMap<QString, PrintingManager::QueueRow> PrintingManager::queueRows() const
{
    QMutexLocker lock(&m_rowsLock);
    return m_rows;
}

int PrintingManager::printQueueModelCount() const
{
    QMutexLocker lock(&m_rowsLock);
    return m_rows.size();
}

void PrintingManager::addQueueEntry(QString printId, int jobId, QString jobName, QString machineName)
{
    {
        QMutexLocker lock(&m_rowsLock);
        QueueRow &row = m_rows[printId];
        row.jobId = jobId;
        row.jobName = jobName;
        row.machineName = machineName;
    }
    emit printJobCreated(jobId);
    emit signal_printQueueModelCountChanged();
}

void PrintingManager::removePrintQueueItem(QString id)
{
    int jobId = -1;
    {
        QMutexLocker lock(&m_rowsLock);
        if (!m_rows.contains(id))
            return;
        jobId = m_rows.take(id).jobId;
    }
    emit printJobFinished(jobId);
    emit signal_printQueueModelCountChanged();
}

void PrintingManager::updatePrintQueueMessage(QString id, QString message)
{
    QMutexLocker lock(&m_rowsLock);
    if (m_rows.contains(id))
        m_rows[id].message = message;
}

void PrintingManager::updatePrintQueueProgress(QString id, double progress)
{
    QMutexLocker lock(&m_rowsLock);
    if (m_rows.contains(id))
        m_rows[id].progress = progress;
}

void PrintingManager::hideCancelButton(QString id)
{
    QMutexLocker lock(&m_rowsLock);
    if (m_rows.contains(id))
        m_rows[id].cancelVisible = false;
}

void PrintingManager::showCancelButton(QString id)
{
    QMutexLocker lock(&m_rowsLock);
    if (m_rows.contains(id))
        m_rows[id].cancelVisible = true;
}
