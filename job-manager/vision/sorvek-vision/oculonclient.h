#pragma once

#include "job-manager/vision/sorvek-vision/cameraserverframe.h"

#include <QObject>
#include <QString>

class QTcpSocket;

// Client of the older camera computers' service manager: one maintenance
// command at a time, each waiting for the manager's one-line answer.
class OculonClient : public QObject
{
    Q_OBJECT

public:
    static constexpr int kConnectTimeoutMs = 5000;
    // A command that gets no answer within this time fails.
    static constexpr int kReplyTimeoutMs = 60000;

    OculonClient(const QString &hostAddress, quint16 port, QObject *parent = nullptr);

    // Evaluates one answer line; the result keeps `previous` for a line that
    // is neither a success nor an error.
    static bool evaluateReply(const QString &reply, bool previous);

    void setReplyTimeout(int milliseconds) { m_replyTimeoutMs = milliseconds; }

public slots:
    void run();
    void connectToSocket();
    void connected();
    void disconnected();
    void readyRead();
    bool configureFileSystem(const QString &config);
    bool generateHostName(const QString &hostName);
    bool reboot();
    bool resetCameraServer();
    bool updatePackage(const QString &package);

signals:
    void finished();
    void signal_connected();
    void signal_disconnected();

private:
    bool writeToSocket(const QByteArray &frame);

    QString m_hostAddress;
    quint16 m_port;
    QTcpSocket *m_socket = nullptr;
    CameraServerFrame m_frame;
    bool m_replyReceived = false;
    bool m_result = false;
    int m_replyTimeoutMs = kReplyTimeoutMs;
};
