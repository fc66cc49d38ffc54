#include "common/utilities/networking/localsocketworker.h"

#include "common/utilities/networking/localsocket.h"

#include <QDebug>
#include <QThread>

LocalSocketWorker::LocalSocketWorker(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<QLocalSocket::LocalSocketError>("QLocalSocket::LocalSocketError");
    connect(this, &LocalSocketWorker::signal_disconnected, this, &LocalSocketWorker::showStandardErrorMessage);
}

LocalSocketWorker::~LocalSocketWorker()
{
    deleteSocket();
}

void LocalSocketWorker::connectToServer(const QString &serverName, int byteOrder, int commandType)
{
    m_socket = new LocalSocket(serverName);
    setupSocket(byteOrder, commandType);
}

void LocalSocketWorker::connectToServer(const char *serverName, int byteOrder, int commandType)
{
    connectToServer(QString::fromUtf8(serverName), byteOrder, commandType);
}

void LocalSocketWorker::setSocketDescriptor(qintptr socketDescriptor, int byteOrder, int commandType)
{
    m_socket = new LocalSocket(socketDescriptor);
    setupSocket(byteOrder, commandType);
}

void LocalSocketWorker::setupSocket(int byteOrder, int commandType)
{
    LocalSocket *socket = m_socket;
    socket->setByteOrder(byteOrder);
    socket->setCommandType(commandType);
    connect(socket, &LocalSocket::signal_disconnected, this, &LocalSocketWorker::signal_disconnected);
    connect(socket, &LocalSocket::signal_connected, this, &LocalSocketWorker::signal_connected);

    auto *thread = new QThread;
    m_thread = thread;
    socket->moveToThread(thread);

    const auto errorCode = QOverload<QLocalSocket::LocalSocketError>::of(&LocalSocket::signal_error);
    connect(socket, errorCode, this, &LocalSocketWorker::signal_error);
    connect(socket, errorCode, this, &LocalSocketWorker::handle_error);
    connect(thread, &QThread::started, socket, &Socket::connectSocket);
    connect(this, &LocalSocketWorker::signal_close, socket, &Socket::forceDisconnect);
    connect(this, &LocalSocketWorker::signal_writeCommand, socket, &Socket::write);
    connect(socket, &Socket::signal_commandReady, this, &LocalSocketWorker::signal_commandReady);
    connect(socket, &Socket::signal_rawCommandReady, this, &LocalSocketWorker::signal_rawCommandReady);
    connect(socket, &Socket::finished, this, &LocalSocketWorker::signal_socketDone);
    connect(socket, &Socket::finished, thread, &QThread::quit);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    connect(socket, &Socket::deviceFinished, this, &LocalSocketWorker::signal_socketFinished);

    thread->start(QThread::InheritPriority);
}

void LocalSocketWorker::deleteSocket()
{
    if (!m_socket)
        return;
    if (m_thread && m_thread->isRunning()) {
        // The socket goes in its own thread, which then ends (a thread that
        // ends deletes what was left for deferred deletion).
        m_socket->deleteLater();
        m_thread->quit();
    } else {
        // Its thread has ended: nothing would run a deferred deletion.
        delete m_socket.data();
    }
}

bool LocalSocketWorker::write(QString command, QByteArray data)
{
    if (m_lastError == -2) {
        emit signal_writeCommand(command, data);
        return true;
    }
    showStandardErrorMessage();
    return false;
}

bool LocalSocketWorker::write(QString command, QVariant data)
{
    return write(command, QVariantList{data});
}

bool LocalSocketWorker::write(QString command, QVariantList data)
{
    return write(command, Socket::serializeArguments(data));
}

void LocalSocketWorker::handle_error(QLocalSocket::LocalSocketError error)
{
    qDebug() << "Local Socket Error:" << error;
    m_lastError = int(error);
}

void LocalSocketWorker::showStandardErrorMessage()
{
    if (m_errorMessageShown)
        return;
    m_errorMessageShown = true;
    const QString message = tr("The %1 cannot link to the %2.").arg("Talvex Job Manager", "Talvex Dashboard")
        + QStringLiteral("\n\n") + tr("This is commonly because the %1 is not currently running.").arg("Talvex Dashboard")
        + QStringLiteral("\n\n") + tr("The program will now exit.");
    emit signal_showErrorAndQuit(tr("Communication Link Error"), message, 1);
}
