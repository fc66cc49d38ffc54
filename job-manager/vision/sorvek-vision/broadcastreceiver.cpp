#include "job-manager/vision/sorvek-vision/broadcastreceiver.h"

#include <QDebug>
#include <QNetworkDatagram>
#include <QTimer>
#include <QUdpSocket>

namespace {
const QByteArray kCameraServerMarker = "Talvex Camera Server";
const QByteArray kOculonMarker = "Talvex Oculon";

quint16 portOf(QString line, const QString &key)
{
    bool ok = false;
    const uint value = line.remove(key).trimmed().toUInt(&ok, 10);
    return ok && value <= 0xffff ? quint16(value) : 0;
}
} // namespace

BroadcastReceiver::BroadcastReceiver(quint16 port, QObject *parent) : QObject(parent), m_port(port) {}

void BroadcastReceiver::setPollTimer(QTimer *timer)
{
    m_pollTimer = timer;
    if (timer)
        connect(this, &QObject::destroyed, timer, &QObject::deleteLater);
}

BroadcastReceiver::Announcement BroadcastReceiver::parse(const QByteArray &payload)
{
    Announcement a;
    if (payload.contains(kCameraServerMarker))
        a.kind = Announcement::CameraServer;
    else if (payload.contains(kOculonMarker))
        a.kind = Announcement::Oculon;
    else
        return a;
    // The text ends at the first NUL byte; lines end at line feeds only.
    const int nul = payload.indexOf('\0');
    const QString text = QString::fromLatin1(nul < 0 ? payload : payload.left(nul));
    for (const QString &line : text.split('\n')) {
        if (line.contains("Version"))
            a.version = QString(line).remove("Version:");
        if (a.kind == Announcement::CameraServer) {
            if (line.contains("Command_Port:"))
                a.commandPort = portOf(line, "Command_Port:");
            if (line.contains("Image_Port:"))
                a.imagePort = portOf(line, "Image_Port:");
        } else if (line.contains("Port:")) {
            a.port = portOf(line, "Port:");
        }
        if (line.contains("Hostname:"))
            a.hostName = QString(line).remove("Hostname:");
    }
    return a;
}

quint16 BroadcastReceiver::localPort() const
{
    return m_socket ? m_socket->localPort() : 0;
}

void BroadcastReceiver::start()
{
    m_socket = new QUdpSocket(this);
    connect(m_socket, &QUdpSocket::readyRead, this, &BroadcastReceiver::processPendingDatagrams);
    m_timeout = new QTimer(this);
    m_timeout->setSingleShot(true);
    m_timeout->setInterval(kTimeoutMs);
    connect(m_timeout, &QTimer::timeout, this, &BroadcastReceiver::signal_timeout);
    bindSocket();
}

void BroadcastReceiver::bindSocket()
{
    if (m_socket->bind(QHostAddress::Any, m_port, QUdpSocket::ShareAddress)) {
        if (m_bindFailed)
            qDebug() << "Camera announcements: listening on port" << m_port;
        m_bindFailed = false;
        return;
    }
    // Another program may hold the port for a while: the listener tries
    // again until it has it, and says so once.
    if (!m_bindFailed)
        qDebug() << "Camera announcements: could not listen on port" << m_port << m_socket->errorString();
    m_bindFailed = true;
    m_socket->abort();
    QTimer::singleShot(kRebindIntervalMs, this, &BroadcastReceiver::bindSocket);
}

void BroadcastReceiver::processPendingDatagrams()
{
    try {
        handlePending(true);
    } catch (const std::exception &e) {
        qCritical() << e.what();
    } catch (...) {
        qCritical() << "An unknown expception occured.";
    }
}

void BroadcastReceiver::checkPendingDatagrams()
{
    if (!m_socket || (m_socket->state() != QAbstractSocket::ConnectedState &&
                      m_socket->state() != QAbstractSocket::BoundState))
        return;
    handlePending(false);
}

void BroadcastReceiver::handlePending(bool restartTimer)
{
    while (m_socket && m_socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_socket->receiveDatagram();
        const Announcement a = parse(datagram.data());
        const QString sender = datagram.senderAddress().toString();
        if (a.kind == Announcement::CameraServer) {
            if (restartTimer && m_timeout)
                m_timeout->start();
            emit signal_cameraServerBroadcastReceived(sender, a.version, a.commandPort, a.imagePort, a.hostName);
        } else if (a.kind == Announcement::Oculon) {
            emit signal_oculonBroadcastReceived(sender, a.version, a.port, a.hostName);
        }
    }
}
