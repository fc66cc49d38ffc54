/*
 * Sends maintenance commands over a TCP link and makes each look like a plain blocking call. run
 * resets the state and connects; each command method then builds a frame and hands it to
 * writeToSocket, which waits while readyRead decodes the answer and leaves the outcome in m_result
 * and m_replyReceived. These two members serve all commands, so one must finish before the next
 * starts.
 */
#include "job-manager/vision/sorvek-vision/oculonclient.h"

#include "common/utilities/networking/machineaddress.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QPointer>
#include <QTcpSocket>
#include <QThread>

OculonClient::OculonClient(const QString &hostAddress, quint16 port, QObject *parent)
    : QObject(parent), m_hostAddress(hostAddress), m_port(port)
{
}

void OculonClient::run()
{
    m_socket = nullptr;
    m_frame.reset();
    m_replyReceived = false;
    m_result = false;
    connectToSocket();
}

void OculonClient::connectToSocket()
{
    auto *socket = new QTcpSocket(this);
    // Set before connecting: signal_connected is emitted inside waitForConnected, and a directly
    // connected receiver may already send a command through m_socket.
    m_socket = socket;
    connect(socket, &QTcpSocket::readyRead, this, &OculonClient::readyRead);
    connect(socket, &QAbstractSocket::connected, this, &OculonClient::signal_connected);
    connect(socket, &QAbstractSocket::disconnected, this, &OculonClient::signal_disconnected);
    connect(socket, &QAbstractSocket::disconnected, this, &OculonClient::finished);
    // The comparison keeps a late deletion of an earlier socket from clearing the pointer to a
    // newer one.
    connect(socket, &QObject::destroyed, this, [this, socket] {
        if (m_socket == socket)
            m_socket = nullptr;
    });
    socket->connectToHost(MachineAddress::connectionAddress(m_hostAddress), m_port);
    if (!socket->waitForConnected(kConnectTimeoutMs)) {
        qDebug() << "Oculon Client timed out while connecting!";
        socket->deleteLater();
        m_socket = nullptr;
        // Emitted here so that whoever waits for the end is released although no connection was
        // made.
        emit finished();
        return;
    }
    connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
}

void OculonClient::connected()
{
    qDebug() << "Connected to Oculon";
}

void OculonClient::disconnected()
{
    qDebug() << "Disconnecting from Oculon";
}

bool OculonClient::evaluateReply(const QString &reply, bool previous)
{
    // value gives an empty string for a missing word, so short answers stay in range. "Success
    // Reboot" gives true, "Error Reboot Invalid" gives false and logs the reason, and an empty
    // line keeps the previous result.
    const QStringList words = reply.split(' ');
    const QString first = words.value(0);
    if (first.contains("Success")) {
        qDebug() << "Done with a command" << words.value(1);
        return true;
    }
    if (first.contains("Error")) {
        qDebug() << "Failed with a command" << words.value(1);
        const QString third = words.value(2);
        if (third.contains("Failed"))
            qDebug() << "The command failed";
        else if (third.contains("Invalid"))
            qDebug() << "The command was invalid";
        return false;
    }
    return previous;
}

void OculonClient::readyRead()
{
    // One signal can bring several frames, hence the loop. A new frame is begun only once its 8
    // size bytes are there: with 5 buffered, they stay for the next call. m_socket is tested again
    // because processEvents below may clear it.
    while (m_socket && (m_socket->bytesAvailable() >= qint64(sizeof(qint64)) || m_frame.sizePending())) {
        QByteArray payload;
        const auto result = m_frame.read(*m_socket, payload);
        if (result == CameraServerFrame::Result::Incomplete)
            return;
        if (result == CameraServerFrame::Result::Violation) {
            // Closing also ends a wait in writeToSocket, which then sees the socket leave the
            // connected state.
            m_socket->disconnectFromHost();
            return;
        }
        QDataStream in(payload);
        CameraServerFrame::prepare(in);
        QString reply;
        in >> reply;
        m_result = evaluateReply(reply, m_result);
        m_replyReceived = true;
        QCoreApplication::processEvents();
    }
}

bool OculonClient::writeToSocket(const QByteArray &frame)
{
    if (!m_socket || !m_socket->isOpen()) {
        qDebug() << "***** Socket is closed!";
        return false;
    }
    // Cleared before the write, or the answer to the previous command would end this wait at once.
    m_replyReceived = false;
    m_socket->write(frame);
    m_socket->flush();
    QElapsedTimer waited;
    waited.start();
    QPointer<QTcpSocket> socket(m_socket);
    while (!m_replyReceived) {
        // A closed connection or a silent manager ends the wait: the command failed.
        if (!socket || socket->state() != QAbstractSocket::ConnectedState || waited.elapsed() > m_replyTimeoutMs)
            return false;
        // Keeps the thread's other events running during the wait. The short wait below avoids a
        // busy loop and lets the socket emit readyRead, whose slot sets m_replyReceived.
        QCoreApplication::processEvents();
        socket->waitForReadyRead(5);
    }
    return m_result;
}

bool OculonClient::configureFileSystem(const QString &config)
{
    return writeToSocket(CameraServerFrame::build([&](QDataStream &out) { out << QString("FS-Config") << config; }));
}

bool OculonClient::generateHostName(const QString &hostName)
{
    return writeToSocket(CameraServerFrame::build([&](QDataStream &out) { out << QString("Host-Gen") << hostName; }));
}

bool OculonClient::reboot()
{
    // Returns true only if the success answer arrives first; a link that closes before it gives
    // false.
    return writeToSocket(CameraServerFrame::build([](QDataStream &out) { out << QString("Reboot"); }));
}

bool OculonClient::resetCameraServer()
{
    return writeToSocket(
        CameraServerFrame::build([](QDataStream &out) { out << QString("Camera-Server") << QString("restart"); }));
}

bool OculonClient::updatePackage(const QString &package)
{
    return writeToSocket(
        CameraServerFrame::build([&](QDataStream &out) { out << QString("Update-Package") << package; }));
}
