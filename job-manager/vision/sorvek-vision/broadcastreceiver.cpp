#include "job-manager/vision/sorvek-vision/broadcastreceiver.h"

#include "job-manager/vision/sorvek-vision/announcementfilter.h"

#include <QDebug>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QTimer>
#include <QUdpSocket>

#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace {
const QByteArray kCameraServerMarker = "Talvex Camera Server";
const QByteArray kOculonMarker = "Talvex Oculon";

// The sender as the socket's own reading gives it (an interface name as the
// scope of a link-local address), so that both ways of reading agree.
QHostAddress senderOf(const sockaddr_storage &from)
{
    QHostAddress address;
    if (from.ss_family == AF_INET) {
        address.setAddress(ntohl(reinterpret_cast<const sockaddr_in &>(from).sin_addr.s_addr));
    } else if (from.ss_family == AF_INET6) {
        const auto &six = reinterpret_cast<const sockaddr_in6 &>(from);
        address.setAddress(six.sin6_addr.s6_addr);
        if (six.sin6_scope_id)
            address.setScopeId(QNetworkInterface::interfaceNameFromIndex(int(six.sin6_scope_id)));
    }
    return address;
}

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
    // The text ends at the first NUL byte; lines end at line feeds only. A
    // later line that holds a key replaces what an earlier one gave: the
    // lines are read from the last one on, and each value is taken from the
    // last line that holds its key (a datagram of thousands of lines costs
    // no text of its own for each).
    const int nul = payload.indexOf('\0');
    const char *const text = payload.constData();
    const bool camera = a.kind == Announcement::CameraServer;
    bool version = false, command = false, image = false, port = false, host = false;
    int end = nul < 0 ? payload.size() : nul;
    for (;;) {
        int begin = end;
        while (begin > 0 && text[begin - 1] != '\n')
            --begin;
        const QByteArray line = QByteArray::fromRawData(text + begin, end - begin);
        if (!version && line.contains("Version")) {
            a.version = QString::fromLatin1(line).remove(QStringLiteral("Version:"));
            version = true;
        }
        if (camera) {
            if (!command && line.contains("Command_Port:")) {
                a.commandPort = portOf(QString::fromLatin1(line), QStringLiteral("Command_Port:"));
                command = true;
            }
            if (!image && line.contains("Image_Port:")) {
                a.imagePort = portOf(QString::fromLatin1(line), QStringLiteral("Image_Port:"));
                image = true;
            }
        } else if (!port && line.contains("Port:")) {
            a.port = portOf(QString::fromLatin1(line), QStringLiteral("Port:"));
            port = true;
        }
        if (!host && line.contains("Hostname:")) {
            a.hostName = QString::fromLatin1(line).remove(QStringLiteral("Hostname:"));
            host = true;
        }
        if (begin == 0)
            break;
        end = begin - 1;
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
        // Datagrams that cannot be an announcement are let go by the kernel:
        // a flood of them from many processes outran this one thread, and
        // the system let go of the camera server's own announcements among
        // the rest. Without the filter the port is still listened to.
        if (!AnnouncementFilter::attach(int(m_socket->socketDescriptor()), kMaximumAnnouncement))
            qWarning() << "Camera announcements: the port's datagram filter could not be set:"
                       << std::strerror(errno);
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
    // An announcement is a few short lines: only the start of a datagram is
    // read (the rest is let go by the socket). Read whole, datagrams of the
    // greatest size or of thousands of lines took so long each that the
    // system let go of nearly every datagram that came meanwhile, the
    // machine's own announcements among them, and its link was dropped as
    // one whose server no longer announced itself.
    char start[kMaximumAnnouncement];
    while (m_socket && m_socket->hasPendingDatagrams()) {
        QHostAddress from;
        const qint64 got = m_socket->readDatagram(start, sizeof start, &from);
        if (got < 0)
            break;
        handleDatagram(QByteArray::fromRawData(start, int(got)), from, restartTimer);
        // What came meanwhile is taken a batch at a time, one system call
        // each: read one by one, a flood of announcements from many
        // processes outran this thread, and the system let go of the
        // machine's own among the rest. (The one read above keeps the
        // socket's notifications going.)
        readBatches(restartTimer);
    }
}

void BroadcastReceiver::readBatches(bool restartTimer)
{
    constexpr unsigned kBatch = 32;
    static thread_local std::vector<char> buffers(kBatch * kMaximumAnnouncement);
    mmsghdr messages[kBatch];
    iovec parts[kBatch];
    sockaddr_storage senders[kBatch];
    while (m_socket) {
        const int descriptor = int(m_socket->socketDescriptor());
        if (descriptor < 0)
            return;
        std::memset(messages, 0, sizeof messages);
        for (unsigned i = 0; i < kBatch; ++i) {
            parts[i].iov_base = buffers.data() + i * kMaximumAnnouncement;
            parts[i].iov_len = kMaximumAnnouncement;
            messages[i].msg_hdr.msg_iov = &parts[i];
            messages[i].msg_hdr.msg_iovlen = 1;
            messages[i].msg_hdr.msg_name = &senders[i];
            messages[i].msg_hdr.msg_namelen = sizeof senders[i];
        }
        const int got = ::recvmmsg(descriptor, messages, kBatch, MSG_DONTWAIT, nullptr);
        if (got <= 0)
            return;
        for (int i = 0; i < got && m_socket; ++i) {
            const int length = int(std::min<unsigned>(messages[i].msg_len, kMaximumAnnouncement));
            handleDatagram(QByteArray::fromRawData(buffers.data() + i * kMaximumAnnouncement, length),
                           senderOf(senders[i]), restartTimer);
        }
        if (unsigned(got) < kBatch)
            return;
    }
}

void BroadcastReceiver::handleDatagram(const QByteArray &payload, const QHostAddress &from, bool restartTimer)
{
    const Announcement a = parse(payload);
    if (a.kind == Announcement::CameraServer) {
        if (restartTimer && m_timeout)
            m_timeout->start();
        emit signal_cameraServerBroadcastReceived(from.toString(), a.version, a.commandPort, a.imagePort,
                                                  a.hostName);
    } else if (a.kind == Announcement::Oculon) {
        emit signal_oculonBroadcastReceived(from.toString(), a.version, a.port, a.hostName);
    }
}
