#pragma once

#include "common/machine-control/hid/hiddevice.h"
#include "common/machine-control/hid/hidtransport.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QTimer>

#include <atomic>
#include <memory>
#include <optional>

// The link to one HID machine: finds the device by USB vendor and product
// id, accepts it only when its serial-number string equals the machine's
// serial number, writes queued output reports one per 10 ms tick and polls
// for input reports every 10 ms. It knows nothing of the bytes' meaning.
// A write leaves the owner's thread, which never waits on the device: at
// most one is on its way, and the next request goes only once the device
// has taken that one whole; one it did not take goes back to the head of
// the queue.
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
    // Drops every request not yet written (one on its way is not recalled,
    // nor written again should it fail).
    void clearQueue();
    int queuedCount() const;
    // Whether a write has not yet been seen through (it is on its way, or its
    // outcome is still to be collected at the next tick).
    bool isWriting() const;

    bool isInitialized() const { return m_initialized; }
    QString devicePath() const { return m_devicePath; }
    int serialNumber() const { return m_serialNumber; }
    QString serialNumberString() const { return m_serialNumberString; }
    QString deviceDescription() const;

signals:
    void signal_dataRecieved(QByteArray in);
    void signal_initialized();
    void signal_deviceRemoved();
    // The operator is to be told: a device of the family could not be
    // opened, or the machine's device refuses every write.
    void signal_error(QString title, QString message);

public slots:
    void checkDevicePathToConnect(QString m_devicePath);
    void checkDevicePathToDisconnect(QString m_devicePath);
    void readData();
    bool sendData(QByteArray &data);
    void sendQueuedData();

private:
    // A write handed to its thread: the request as queued, the length of the
    // report written, and what the device took (the thread sets it once).
    struct Write
    {
        QByteArray request;
        int reportLength = 0;
        std::shared_ptr<std::atomic<int>> taken;
        bool cancelled = false;
    };
    static constexpr int WriteOnItsWay = -2;

    bool matchesIds(const QString &path) const;
    // The device failed a read or a write: when the system no longer lists
    // it (it went from the bus and no removal notice came), the link is
    // closed as at its removal. Looked at once a second at most.
    bool closedAsGone();
    // Tells the operator once, until that device opens or is removed, that
    // it could not be opened (every link of the family tries each device).
    void tellNotOpened(const QString &path, const QString &reason);
    static void forgetNotOpened(const QString &path);
    // signal_error with these lines below the common text.
    void tellError(const QStringList &lines);
    // Sees the last write through: false while it is still on its way.
    bool collectWrite();

    int m_vendorId;
    int m_productId;
    int m_serialNumber;
    QString m_devicePath;
    bool m_initialized = false;
    bool m_readFailing = false;   // the last read failed
    bool m_writeFailing = false;  // the last write failed
    QElapsedTimer m_writeFailingSince;  // start of the run of failed writes
    bool m_toldWriteRefusal = false;    // told of this run
    QElapsedTimer m_presenceChecked;   // when the device was last looked for in the system's list
    std::shared_ptr<HidTransport> m_transport;
    std::shared_ptr<HidDevice> m_device;   // a write on its way holds it too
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
    std::optional<Write> m_write;   // under m_queueLock
};
