#pragma once

#include "common/machine-control/serial/serialportentry.h"
#include "common/machine-control/serial/serialrequest.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSerialPort>
#include <QString>
#include <QStringList>

#include <deque>
#include <map>
#include <set>
#include <utility>

class QThread;
class QTimer;

// Owner of every machine attached as a USB serial port. Finds the maker's
// ports by USB vendor id, identifies them by their USB serial number, and
// carries text commands to them one at a time: each command line is written,
// and the request completes when the machine's prompt "\n>" comes back (or
// its time-out elapses). Lives on a thread of its own (moveAllToThread).
class SerialCommManager : public QObject
{
    Q_OBJECT

public:
    static constexpr quint16 VendorId = 0x1453;   // 5203
    static constexpr qint32 BaudRate = 9600;
    // Longest reply collected for one request.
    static constexpr int MaxReplyBytes = 64 * 1024;

    // The process-wide manager, made on first use with the system's port list.
    static SerialCommManager *inst();

    // A manager of its own over the given port list (the singleton uses the
    // system's). Polls the ports at once.
    explicit SerialCommManager(SerialPortEnumerator enumerator = SerialPortEntry::availablePorts,
                               QObject *parent = nullptr);
    ~SerialCommManager() override;

    // Replaces the port list used by later polls.
    void setPortEnumerator(SerialPortEnumerator enumerator);

    void moveAllToThread(QThread *thread);
    bool openDevice(int serialNumber);

    // Number of requests waiting or in flight.
    int queuedRequestCount() const;

signals:
    void signal_error(QString error, QString message);
    void signal_deviceConnected(int serialNumber);
    void signal_deviceDisconnected(int serialNumber);
    void signal_requestComplete(int serialNumber, QString command, QByteArray result);
    // The last waiting request for that device has left the queue (requests
    // of other devices may still wait): its machine's updates are through.
    void signal_requestQueueEmpty(int serialNumber);
    // A request left the queue without doing its work: it never reached the
    // device, its answer did not come, or the device took an update
    // otherwise than it was written. Comes before the queue's emptying.
    void signal_requestFailed(int serialNumber, QString command, bool writeOnly);

public slots:
    bool deviceIsOpen(int serialNumber);
    void checkSerialPortConnections();
    void writeToDevice(int serialNumber, QByteArray data);
    void writeToDevice(int serialNumber, QString data);
    void writeToDevice(int serialNumber, const char *data);
    void sendCommand(int serialNumber, QString regexp, QString command,
                     QStringList arguments = QStringList(), bool writeOnly = false,
                     int lines = 1, int timeout = 1000);
    void handleSerialError(int serialNumber, QSerialPort::SerialPortError error);

protected:
    void connectNotify(const QMetaMethod &signal) override;

private:
    static constexpr int MaxUntoldErrors = 8;
    // After a time-out, the wait before a device still listed is opened again.
    static constexpr int ReopenDelay = 1000;
    // A device silent at this many time-outs in a row is opened again less
    // often, after SilentReopenDelay (a machine that is starting may be
    // silent for a while, and no USB notice comes when it starts answering).
    static constexpr int MaxSilentReopens = 2;
    static constexpr int SilentReopenDelay = 4000;
    QSerialPort *port(int serialNumber) const;
    void handleSerialRead(QSerialPort *port, const QString &commandLine);
    void completeRequest(const QString &commandLine);
    void startNextRequest();
    void requestTimedOut();
    void reopenIfStillListed(int serialNumber);
    // The port of a device that went away under it is closed (queued: not
    // from inside the port's own error report).
    void closeLostDevice(int serialNumber);
    // Whether the port's line has hung up: its device went away.
    static bool lineHungUp(const QSerialPort *p);
    void finishRequest();
    void stopWatching();
    void abandonRequestInFlight(int serialNumber);
    bool hasRequestFor(int serialNumber) const;
    // signal_error with the serial number, the error code and, when there is
    // one, the port's error text.
    void tellError(int serialNumber, QSerialPort::SerialPortError error, const QString &errorText);
    // A request ended without reaching its device (not open, or gone while
    // its reply was awaited).
    void tellUnreachable(int serialNumber);
    static int serialNumberOf(const SerialPortEntry &entry, bool *ok);
    // Whether the port is one of the maker's with a numeric serial number.
    static bool isMachinePort(const SerialPortEntry &entry, int *serialNumber);
    static QString htmlUnorderedList(const QStringList &items);
    // The request in flight ended without its reply: the machine may still
    // send it, after the next command has gone out.
    void rememberOwedAnswer(const SerialRequest &request);
    // Drops from the head request's bytes every prompt-ended answer that
    // begins with the echo of a command whose answer is owed, or of one
    // answered already (a machine that repeats an answer).
    void dropOwedAnswers(SerialRequest &head, const QString &commandLine);
    void rememberAnswered(const SerialRequest &request);
    // Whether bytes begin with the echo of the command line (its text, then
    // a line end of either kind).
    static bool beginsWithEcho(const QByteArray &bytes, const QByteArray &commandLine);
    // Whether the machine echoed the whole command line of a write-only
    // request: it took the command as written.
    static bool echoedWhole(const QByteArray &result, const QString &commandLine);
    // The device answered a request in time: a later silence is told again.
    void deviceAnswered(int serialNumber);
    // The device went from the bus: whatever it owed or was told is over.
    void forgetDevice(int serialNumber);

    SerialPortEnumerator m_enumerator;
    std::map<int, QSerialPort *> m_ports;
    mutable QMutex m_portsLock;   // guards m_ports for deviceIsOpen from other threads
    std::deque<SerialRequest> m_requests;
    bool m_requestInFlight = false;
    QTimer *m_timeoutTimer = nullptr;
    QMetaObject::Connection m_readConnection;
    // Per device, the command lines whose answers did not come in time
    // (newest last, a few only).
    std::map<int, std::deque<QByteArray>> m_owedAnswers;
    // Per device, the command lines answered last (a few only).
    std::map<int, std::deque<QByteArray>> m_answered;
    // Per device, time-outs in a row without an answer; told for the first.
    std::map<int, int> m_silentRuns;
    std::set<int> m_losing;            // lost ports waiting to be closed
    std::set<int> m_toldUnreachable;   // told since they were last opened
    std::set<int> m_toldUnreadable;    // told of an answer that could not be read
    std::set<int> m_toldUnopenable;    // told that their port could not be opened
    int m_opening = -1;                // the device whose port is being opened
    QList<std::pair<QString, QString>> m_untold;   // errors before anyone listened
};
