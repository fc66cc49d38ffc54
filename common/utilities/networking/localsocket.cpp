#include "common/utilities/networking/localsocket.h"

#include "common/utilities/networking/localsocketpath.h"

#include <QDebug>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <utility>
#include <cerrno>
#include <poll.h>
#include <sys/socket.h>
#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/stat.h>

LocalSocket::LocalSocket(const QString &serverName, QObject *parent)
    : Socket(parent), m_serverName(serverName)
{
}

LocalSocket::LocalSocket(const char *serverName, QObject *parent)
    : LocalSocket(QString::fromUtf8(serverName), parent)
{
}

LocalSocket::LocalSocket(qintptr socketDescriptor, QObject *parent)
    : Socket(parent), m_socketDescriptor(socketDescriptor), m_serverSide(true)
{
    setCutsStalledFrames(true);
    struct stat info {};
    if (::fstat(int(socketDescriptor), &info) == 0) {
        progressKept().socketInode = quint64(info.st_ino);
        progressKept().descriptor = int(socketDescriptor);
    }
}

LocalSocket::~LocalSocket()
{
    progressKept().descriptor = -1;
    if (!m_socket)
        return;
    // In its own thread (the usual case, during that thread's end) it goes at
    // once, so that its descriptor is closed; elsewhere by deferred deletion.
    if (m_socket->thread() == QThread::currentThread())
        delete m_socket.data();
    else
        m_socket->deleteLater();
}

QIODevice *LocalSocket::device()
{
    if (!m_socket) {
        m_socket = new QLocalSocket;
        // Room for the longest frame taken and a little: while the frames
        // delivered wait to be taken, the peer's further bytes wait in its
        // own socket rather than here.
        m_socket->setReadBufferSize(qint64(frameLimit(commandType())) + 8 + 64 * 1024);
        connect(m_socket, &QLocalSocket::errorOccurred, this, [this](QLocalSocket::LocalSocketError error) {
            // A write's wait for the peer that ran out is reported as an
            // error, but the connection stands and the frame still goes:
            // taken as one, it failed every later write of a sound link.
            if (error == QLocalSocket::SocketTimeoutError)
                return;
            if (m_linkingAgain && error != QLocalSocket::PeerClosedError) {
                // The new link could not be made: the link has ended.
                m_linkingAgain = false;
                emit signal_error(error);
                emit signal_disconnected();
                readChannelFinished();
                return;
            }
            // The end of a link turned away for now is no error: it is made
            // again.
            if (error == QLocalSocket::PeerClosedError && !m_serverSide
                && (m_linkingAgain || m_turnedAway || (m_turnedAway = turnedAwayForNow() && linkTimeLeft())))
                return;
            emit signal_error(error);
        });
        connect(m_socket, &QLocalSocket::connected, this, [this] {
            m_linkingAgain = false;
            writeFramesBeforeConnect();
            if (!std::exchange(m_connectedTold, true))
                emit signal_connected();
        });
        // A link that waits for a full server is retried by the socket layer
        // for as long as it is not made, without a word: past a while it is
        // given up as an error of the link, so that the owner hears of it and
        // its writes fail from then on instead of vanishing.
        connect(m_socket, &QLocalSocket::stateChanged, this, [this](QLocalSocket::LocalSocketState state) {
            if (state != QLocalSocket::ConnectingState) {
                if (m_connectWait)
                    m_connectWait->stop();
                return;
            }
            if (!m_connectWait) {
                m_connectWait = new QTimer(this);
                m_connectWait->setSingleShot(true);
                m_connectWait->setInterval(kConnectWaitMilliseconds);
                connect(m_connectWait, &QTimer::timeout, this, [this] {
                    if (!m_socket || m_socket->state() != QLocalSocket::ConnectingState)
                        return;
                    qWarning() << "Local socket link not made: the server took no new link within"
                               << kConnectWaitMilliseconds << "ms" << m_id;
                    m_linkingAgain = false;
                    m_socket->abort();
                    emit signal_error(QLocalSocket::SocketTimeoutError);
                    emit signal_disconnected();
                });
            }
            m_connectWait->start();
        });
        connect(m_socket, &QLocalSocket::disconnected, this, &LocalSocket::linkEnded);
    }
    return m_socket;
}

void LocalSocket::linkEnded()
{
    if (linkAgain())
        return;
    emit signal_disconnected();
    // A connection that is gone has ended, even where no end of its read
    // channel was reported.
    readChannelFinished();
}

bool LocalSocket::linkTimeLeft() const
{
    return m_linking.isValid() && m_linking.elapsed() < kConnectWaitMilliseconds;
}

bool LocalSocket::linkAgain()
{
    if (m_serverSide || !m_socket)
        return false;
    if (m_linkingAgain)
        return true;
    if (!m_turnedAway && !(turnedAwayForNow() && linkTimeLeft()))
        return false;
    // Every slot of the server is held, one of them by a client that will
    // give way: a program's link started just then would otherwise end at
    // once with the link error.
    m_turnedAway = false;
    m_linkingAgain = true;
    qDebug() << "Local socket link turned away for now by a full server; linking again" << m_id;
    prepareForNewLink();
    QTimer::singleShot(kLinkAgainPauseMilliseconds, this, [this] {
        if (!m_socket || !m_linkingAgain)
            return;
        // What the link that was turned away still holds goes with it.
        m_socket->abort();
        m_socket->setServerName(LocalSocketPath::fullPath(m_serverName));
        m_socket->connectToServer(QIODevice::ReadWrite);
    });
    return true;
}

bool LocalSocket::openDevice()
{
    auto *socket = static_cast<QLocalSocket *>(device());
    if (m_serverSide) {
        if (!socket->setSocketDescriptor(m_socketDescriptor, QLocalSocket::ConnectedState, QIODevice::ReadWrite))
            return false;
        // Named by the descriptor and a number of the connection's own: the
        // descriptor goes to the next client as soon as this one is closed,
        // which may be before the end of this one is heard of.
        static std::atomic<quint64> connections{0};
        m_id = QStringLiteral("%1.%2").arg(m_socketDescriptor).arg(connections.fetch_add(1) + 1);
        return true;
    }
    m_linking.start();
    setKeepsFramesUntilTaken(true);
    socket->setServerName(LocalSocketPath::fullPath(m_serverName));
    socket->connectToServer(QIODevice::ReadWrite);
    m_id = m_serverName;
    return true;
}

bool LocalSocket::deviceConnecting() const
{
    return m_socket && (m_linkingAgain || m_socket->state() == QLocalSocket::ConnectingState);
}

qint64 LocalSocket::bytesUnreadByPeer()
{
    if (!m_socket || m_socket->state() != QLocalSocket::ConnectedState)
        return -1;
    // What a local stream socket has sent stays counted against it until
    // the peer has read it.
    const int fd = int(m_socket->socketDescriptor());
    int unread = 0;
    if (::ioctl(fd, SIOCOUTQ, &unread) != 0)
        return -1;
    // A peer that closed its end without reading (a server turning a link
    // away) has its unread bytes thrown away: none count then, though none
    // were read. Its end shows once they are gone.
    pollfd ended{fd, POLLRDHUP, 0};
    if (::poll(&ended, 1, 0) != 0)
        return -1;
    return qint64(unread) + m_socket->bytesToWrite();
}

qint64 LocalSocket::sendWithoutWaiting(const QByteArray &frame)
{
    if (!m_socket || m_socket->state() != QLocalSocket::ConnectedState || m_socket->bytesToWrite() > 0)
        return -1;
    const int fd = int(m_socket->socketDescriptor());
    if (fd < 0)
        return -1;
    ssize_t sent = 0;
    do {
        sent = ::send(fd, frame.constData(), size_t(frame.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
    } while (sent < 0 && errno == EINTR);
    if (sent >= 0)
        return qint64(sent);
    if (errno == EAGAIN || errno == EWOULDBLOCK)
        return 0;
    // The peer has closed its end: its end, and what it sent before, are
    // read by the device as they come.
    if (errno == EPIPE || errno == ECONNRESET)
        return kPeerGone;
    return -1;
}

void LocalSocket::disconnectDevice()
{
    // What the peer sends from now on is not read: it no longer tells of a
    // client at work.
    progressKept().descriptor = -1;
    if (m_socket)
        m_socket->disconnectFromServer();
}

void LocalSocket::bufferRead()
{
    // The socket layer stops reading from the peer when its buffer is full
    // and starts again only on a read that finds its buffer empty; frames
    // are read from it whole, and such a read may never come. Setting the
    // bound anew starts it again when there is room.
    if (!m_socket || m_socket->readBufferSize() == 0)
        return;
    const qint64 bound = m_socket->readBufferSize();
    m_socket->setReadBufferSize(0);
    m_socket->setReadBufferSize(bound);
}

void LocalSocket::abortDevice()
{
    progressKept().descriptor = -1;
    if (!m_socket)
        return;
    // The cut is an error of the connection: the owner's later writes fail
    // instead of vanishing.
    emit signal_error(QLocalSocket::ConnectionError);
    m_socket->abort();
}

QString LocalSocket::errorText(QLocalSocket::LocalSocketError error)
{
    switch (int(error)) {
    case 0:
        return QStringLiteral("The connection was refused by the peer (or timed out).");
    case 1:
        return QStringLiteral("The remote socket closed the connection. Note that the client socket (i.e., this "
                              "socket) will be closed after the remote close notification has been sent.");
    case 2:
        return QStringLiteral("The local socket name was not found.");
    case 3:
        return QStringLiteral("The socket operation failed because the application lacked the required privileges.");
    case 4:
        return QStringLiteral("The local system ran out of resources (e.g., too many sockets).");
    case 5:
        return QStringLiteral("The socket operation timed out.");
    case 6:
        return QStringLiteral("he datagram was larger than the operating system's limit (which can be as low as "
                              "8192 bytes).");
    case 7:
        return QStringLiteral("An error occurred with the connection.");
    case 10:
        return QStringLiteral("The requested socket operation is not supported by the local operating system.");
    case 19:
        return QStringLiteral("An operation was attempted while the socket was in a state that did not permit it.");
    default:
        return QStringLiteral("An unidentified error occurred.");
    }
}
