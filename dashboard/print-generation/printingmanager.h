#pragma once

#include "common/machine-control/machines/machine.h"

#include <QByteArray>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>
#include <QThreadPool>
#include <QTransform>

#include <map>
#include <memory>
#include <utility>
#include <vector>

// The dashboard's one way to a machine: ready print files, firmware files
// and generated pages go to a DataTransmitter on a one-thread pool kept per
// destination (direct flag, printer location), so that prints to one
// destination are sent one after the other. Keeps the print-queue rows
// (message, progress, cancel button) of every print by its print id.
class PrintingManager : public QObject
{
    Q_OBJECT
public:
    struct QueueRow {
        int jobId = -1;
        QString jobName;
        QString machineName;
        QString message;
        double progress = 0.0;
        bool cancelVisible = true;
    };

    PrintingManager();
    ~PrintingManager() override;
    static PrintingManager &inst();

    void setThreadPool(std::shared_ptr<QThreadPool> pool) { m_workerPool = std::move(pool); }

    // (direct flag, printer location) of a machine: its IP address when its
    // printing type is 0, else the spooler queue named in its row.
    static std::pair<bool, QString> destinationOf(const Machine &machine);

    QMap<QString, QueueRow> queueRows() const;

    // Waits (bounded) until every destination has sent what it was given.
    bool waitForTransfers(int timeoutMs);

signals:
    void signal_info(QString title, QString message);
    void signal_error(QString title, QString error);
    void signal_warning(QString title, QString warning);
    void signal_printQueueModelCountChanged();
    void printJobCreated(int id);
    void printJobFinished(int id);
    void triggerAddQueueEntry(QString printId, int jobId, QString jobName, QString machineName);

public slots:
    void printJob(int jobId, int machineId, QTransform transform = QTransform(),
                  QString jobsTableName = QStringLiteral("Jobs"));
    void printSorvekCalibrationFile(int machineId);
    bool printFile(int machineId, QString fileLocation);
    bool printFirmwareFile(int machineId, QString fileLocation);
    void cancelPrintJob(QString jobId);
    void queueDataTransfer(QString printId, Machine::MachineType machineType, bool directPrint,
                           QString printerLocation, QByteArray data, QString jobName);
    void queueDataTransfer(QString printId, Machine::MachineType machineType, bool directPrint,
                           QString printerLocation, std::vector<QByteArray> data, QString jobName);

    // Print-queue rows.
    QString getPrintId(QString jobName);
    int printQueueModelCount() const;
    void addQueueEntry(QString printId, int jobId, QString jobName, QString machineName);
    void removePrintQueueItem(QString id);
    void updatePrintQueueMessage(QString id, QString message);
    void updatePrintQueueProgress(QString id, double progress);
    void hideCancelButton(QString id);
    void showCancelButton(QString id);

private:
    using Destination = std::pair<bool, QString>;
    std::shared_ptr<QThreadPool> m_workerPool;
    std::map<Destination, std::unique_ptr<QThreadPool>> m_destinationPools;
    QMutex m_destinationLock;
    mutable QMutex m_rowsLock;
    QMap<QString, QueueRow> m_rows;
    QSet<QString> m_issuedIds;
};
