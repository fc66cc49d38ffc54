#pragma once

#include "common/machine-control/hid/hiddevice.h"
#include "common/machine-control/hid/hidtransport.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

// The link to one HID machine: finds the device by USB vendor and product
// id, accepts it only when its serial-number string equals the machine's
// serial number, writes queued output reports one per 10 ms tick and polls
// for input reports every 10 ms. It knows nothing of the bytes' meaning.
class HidComm : public QObject
{
    Q_OBJECT

public:
    static constexpr int PollIntervalMs = 10;

    // Opens the machine's device at once when it is present.
    HidComm(int vendorId, int productId, int serialNumber);
    ~HidComm() override;

    bool initialize(const QString &devicePath);
    void connectToSerialNumber(int serialNumber);
    void close(bool emitRemoved);
    QStringList findDevicePaths(int vendorId, int productId);

    // Appends a request to the send queue (from any thread).
    void enqueue(const QByteArray &request);
    // Drops every request not yet written.
    void clearQueue();
    int queuedCount() const;

    bool isInitialized() const { return m_initialized; }
    QString devicePath() const { return m_devicePath; }
    int serialNumber() const { return m_serialNumber; }
    QString serialNumberString() const { return m_serialNumberString; }
    QString deviceDescription() const;

signals:
    void signal_dataRecieved(QByteArray in);
    void signal_initialized();
    void signal_deviceRemoved();

public slots:
    void checkDevicePathToConnect(QString m_devicePath);
    void checkDevicePathToDisconnect(QString m_devicePath);
    void readData();
    bool sendData(QByteArray &data);
    void sendQueuedData();

private:
    bool matchesIds(const QString &path) const;

    int m_vendorId;
    int m_productId;
    int m_serialNumber;
    QString m_devicePath;
    bool m_initialized = false;
    bool m_readFailing = false;   // the last read failed
    bool m_writeFailing = false;  // the last write failed
    std::shared_ptr<HidTransport> m_transport;
    std::unique_ptr<HidDevice> m_device;
    quint16 m_inputReportLength = 0;
    quint16 m_outputReportLength = 0;
    QString m_manufacturer;
    QString m_product;
    QString m_serialNumberString;
    QTimer m_readTimer;
    QTimer m_sendTimer;
    QByteArray m_inputBuffer;
    mutable QMutex m_queueLock;
    QList<QByteArray> m_sendQueue;
};
