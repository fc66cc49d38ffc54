#include "common/utilities/networking/localsocketworker.h"

#include "common/utilities/networking/localsocket.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QMutex>
#include <QPointer>
#include <QSemaphore>
#include <QSet>
#include <QThread>

#include <atomic>

namespace {

// How long the start of a connection's thread is waited for.
constexpr int kThreadStartWaitMs = 2000;

// The threads of the process's connections, from their start to their end.
// Never destroyed: a thread that outlives the program's end (one that did
// not end in time) may still leave it.
QMutex &connectionThreadsLock()
{
    static auto *lock = new QMutex;
    return *lock;
}

QSet<QThread *> &connectionThreads()
{
    static auto *threads = new QSet<QThread *>;
    return *threads;
}

std::atomic<int> startingThreads{0};

} // namespace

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
    if (setupSocket(byteOrder, commandType))
        return;
    handle_error(QLocalSocket::SocketResourceError);
    emit signal_error(QLocalSocket::SocketResourceError);
    emit signal_disconnected();
}

void LocalSocketWorker::connectToServer(const char *serverName, int byteOrder, int commandType)
{
    connectToServer(QString::fromUtf8(serverName), byteOrder, commandType);
}

bool LocalSocketWorker::setSocketDescriptor(qintptr socketDescriptor, int byteOrder, int commandType)
{
    m_socket = new LocalSocket(socketDescriptor);
    return setupSocket(byteOrder, commandType);
}

bool LocalSocketWorker::setupSocket(int byteOrder, int commandType)
{
    LocalSocket *socket = m_socket;
    socket->setByteOrder(byteOrder);
    socket->setCommandType(commandType);
    m_progress = socket->progress();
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
    connect(this, &LocalSocketWorker::signal_drop, socket, &Socket::dropConnection);
    connect(this, &LocalSocketWorker::signal_writeCommand, socket, &Socket::write);
    connect(socket, &Socket::signal_commandReady, this, &LocalSocketWorker::signal_commandReady);
    connect(socket, &Socket::signal_rawCommandReady, this, &LocalSocketWorker::signal_rawCommandReady);
    // Each frame is told of as taken once its relay (and what the owner
    // does with it here) is done: the reader takes only so much ahead.
    socket->setWaitsForOwner(true);
    const std::shared_ptr<const ConnectionProgress> progress = m_progress;
    connect(socket, &Socket::signal_delivered, this, [this, progress](qint64 cost) {
        // The frame went on to the receiver's thread before this: taken
        // once that thread has run past it. A receiver busy for a while
        // would otherwise gather the frames of every connection.
        if (QObject *receiver = m_frameReceiver.data()) {
            QMetaObject::invokeMethod(
                receiver, [progress, cost] { Socket::frameTakenElsewhere(*progress, cost); }, Qt::QueuedConnection);
            return;
        }
        if (Socket::frameTaken(*progress, cost))
            emit signal_resumeReading();
    });
    connect(this, &LocalSocketWorker::signal_resumeReading, socket, &Socket::resumeReading);
    // The end of the connection reaches this worker as one call, which
    // relays it and only then lets the worker go: the owner (a server giving
    // back a client slot) always hears of the end before the worker is gone.
    connect(socket, &Socket::deviceFinished, this, &LocalSocketWorker::connectionEnded);
    connect(socket, &Socket::finished, thread, &QThread::quit, Qt::DirectConnection);
    // The socket (with its timers and its device) is deleted in its own
    // thread as that thread ends; the thread object then goes in ours.
    connect(thread, &QThread::finished, socket, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // Left in the thread itself as it ends, before its object can go.
    connect(
        thread, &QThread::finished, thread,
        [thread] {
            QMutexLocker locker(&connectionThreadsLock());
            connectionThreads().remove(thread);
        },
        Qt::DirectConnection);
    {
        QMutexLocker locker(&connectionThreadsLock());
        connectionThreads().insert(thread);
    }

    // A starting thread makes its event loop's wakeup (a descriptor) on its
    // own, a moment after it was started, and a thread that finds no
    // descriptor for it ends the whole process. A server meeting a burst of
    // clients would count the descriptors left for the next one before the
    // threads of those just taken had made theirs, and let more in than
    // there are descriptors for: it waits until the thread has its event
    // loop.
    const auto eventLoopMade = std::make_shared<QSemaphore>(0);
    connect(
        thread, &QThread::started, thread,
        [eventLoopMade] {
            --startingThreads;
            eventLoopMade->release();
        },
        Qt::DirectConnection);
    ++startingThreads;
    thread->start(QThread::InheritPriority);
    if (thread->isRunning() && !eventLoopMade->tryAcquire(1, kThreadStartWaitMs))
        qWarning() << "A thread for a local connection has not started within" << kThreadStartWaitMs << "ms";
    // A thread that could not be started (no room for its stack, or the
    // user's limit of threads reached) is neither running nor finished: its
    // socket would never be opened nor end, and a server's client slot
    // would stay taken for good. The socket never ran and has no device
    // yet (a descriptor it was given stays open); both go now.
    if (thread->isRunning() || thread->isFinished())
        return true;
    qWarning() << "No thread could be started for a local connection";
    --startingThreads;
    {
        QMutexLocker locker(&connectionThreadsLock());
        connectionThreads().remove(thread);
    }
    delete socket;
    delete thread;
    return false;
}

bool LocalSocketWorker::endAllConnections(int milliseconds)
{
    // A thread object goes (deleteLater) only in the event loop of the
    // thread calling this, which does not turn meanwhile: the pointers stay
    // good while they are waited for, outside the lock their threads take as
    // they end.
    QList<QPointer<QThread>> threads;
    {
        QMutexLocker locker(&connectionThreadsLock());
        for (QThread *thread : qAsConst(connectionThreads()))
            threads.append(thread);
    }
    for (const QPointer<QThread> &thread : qAsConst(threads)) {
        if (thread)
            thread->quit();
    }
    const QDeadlineTimer deadline(milliseconds);
    bool ended = true;
    for (const QPointer<QThread> &thread : qAsConst(threads)) {
        if (thread && !thread->wait(deadline))
            ended = false;
    }
    return ended;
}

int LocalSocketWorker::runningConnections()
{
    QMutexLocker locker(&connectionThreadsLock());
    return connectionThreads().size();
}

int LocalSocketWorker::threadsStarting()
{
    return qMax(0, startingThreads.load());
}

void LocalSocketWorker::deleteSocket()
{
    // A socket that runs in its thread is deleted there when the thread ends
    // (the end of the connection has ended it, or it is ended now); it is
    // never touched from here, where its timers cannot be stopped.
    if (m_thread) {
        m_thread->quit();
        return;
    }
    delete m_socket.data();
}

void LocalSocketWorker::connectionEnded(QString id)
{
    if (m_ended)
        return;
    m_ended = true;
    emit signal_socketFinished(id);
    emit signal_socketDone();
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
