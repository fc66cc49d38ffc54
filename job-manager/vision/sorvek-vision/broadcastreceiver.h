#pragma once

#include <QObject>
#include <QString>

class QHostAddress;
class QTimer;
class QUdpSocket;

// Listens for the UDP announcements of the older camera computers: the camera
// server ("Talvex Camera Server": version, command and image ports, host
// name) and its service manager ("Talvex Oculon": version, port, host name).
// Raises a time-out when camera-server announcements stop for 2000 ms.
class BroadcastReceiver : public QObject
{
    Q_OBJECT

public:
    static constexpr quint16 kPort = 45454;
    static constexpr int kTimeoutMs = 2000;
    // A port that could not be bound is tried again at this interval.
    static constexpr int kRebindIntervalMs = 1000;
    // The bytes of a datagram that are read as an announcement; a longer
    // datagram is let go by the port's filter (an announcement is a few
    // short lines).
    static constexpr int kMaximumAnnouncement = 2048;

    explicit BroadcastReceiver(quint16 port = kPort, QObject *parent = nullptr);

    struct Announcement
    {
        enum Kind { None, CameraServer, Oculon } kind = None;
        QString version;
        quint16 commandPort = 0;
        quint16 imagePort = 0;
        quint16 port = 0;
        QString hostName;
    };
    // Reads one datagram's payload.
    static Announcement parse(const QByteArray &payload);

    // The timer that polls for datagrams (made when moved to its thread;
    // never started).
    void setPollTimer(QTimer *timer);
    // The bound port (after start).
    quint16 localPort() const;

public slots:
    void start();
    void processPendingDatagrams();
    void checkPendingDatagrams();

signals:
    void signal_cameraServerBroadcastReceived(QString hostAddress, QString verison, ushort cmdPort, ushort ImgPort,
                                              QString hostName);
    void signal_oculonBroadcastReceived(QString hostAddress, QString verison, ushort port, QString hostName);
    void signal_timeout();

private:
    void handlePending(bool restartTimer);
    void readBatches(bool restartTimer);
    void handleDatagram(const QByteArray &payload, const QHostAddress &from, bool restartTimer);
    void bindSocket();

    quint16 m_port;
    QUdpSocket *m_socket = nullptr;
    QTimer *m_timeout = nullptr;
    QTimer *m_pollTimer = nullptr;
    bool m_bindFailed = false;
};
