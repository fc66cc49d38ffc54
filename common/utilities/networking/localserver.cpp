#include "common/utilities/networking/localserver.h"

#include "common/utilities/common/sparedescriptors.h"
#include "common/utilities/networking/localsocketpath.h"
#include "common/utilities/networking/localsocketworker.h"
#include "common/utilities/networking/socket.h"

#include <QDataStream>
#include <QDebug>
#include <QEvent>
#include <QFile>
#include <QLocalSocket>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <utility>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The thread that serves a connection needs descriptors of its own as it
// starts (the wakeup of its event loop); an event loop that gets none ends
// the whole process.
constexpr int kDescriptorsForAConnection = 4;

// Whether the peer of a connection just accepted has sent bytes already.
bool hasSentAlready(quintptr socketDescriptor)
{
    char byte = 0;
    ssize_t peeked = 0;
    do {
        peeked = ::recv(int(socketDescriptor), &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    } while (peeked < 0 && errno == EINTR);
    return peeked > 0;
}

// Whether the peer of a raw connection just accepted brought its business
// with it (a frame's length comes first, in the byte order given): more
// than its first frame (a sender of print data names its job and sends what
// follows at once), or a whole question for the outcome of a job taken (a
// sender asks so on a connection of its own). A client that only names a
// job brings its first frame alone.
bool broughtItsBusiness(quintptr socketDescriptor, int byteOrder)
{
    char bytes[1024];
    ssize_t peeked = 0;
    do {
        peeked = ::recv(int(socketDescriptor), bytes, sizeof bytes, MSG_PEEK | MSG_DONTWAIT);
    } while (peeked < 0 && errno == EINTR);
    if (peeked < 8)
        return false;
    quint64 length = 0;
    for (int i = 0; i < 8; ++i)
        length = (length << 8) | quint8(bytes[byteOrder == QDataStream::LittleEndian ? 7 - i : i]);
    const quint64 after = quint64(peeked) - 8;
    if (length < after)
        return true;
    static constexpr char question[] = "PrintJobOutcome"; // its NUL ends the command
    return length == after && length > sizeof question && std::memcmp(bytes + 8, question, sizeof question) == 0;
}

// Whether bytes of the client wait unread in its connection (or were taken
// in by the socket layer and wait for the reader): its reader's thread has
// not yet been given the time to take them (a loaded machine, a
// burst of connections, each starting a thread). The peer sent them, so it
// is not silent. A descriptor of a connection already closed, its number
// taken by another, is told apart by its socket's inode, and only looked at.
bool bytesWaitUnread(const ConnectionProgress &progress)
{
    if (progress.unreadInDevice.load())
        return true;
    const int descriptor = progress.descriptor.load();
    struct stat info {};
    if (descriptor < 0 || ::fstat(descriptor, &info) != 0 || !S_ISSOCK(info.st_mode)
        || quint64(info.st_ino) != progress.socketInode.load())
        return false;
    char byte = 0;
    ssize_t peeked = 0;
    do {
        peeked = ::recv(descriptor, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    } while (peeked < 0 && errno == EINTR);
    return peeked > 0;
}

// How long the client has sent nothing, and made no frame whole, as far as
// its peer is concerned: no time at all while what it sent waits here.
// Judged by what its reader had taken alone, a sender whose first frame
// came whole as it connected lost its slot to a newcomer within a tenth of
// a second when its thread was kept from running that long.
qint64 silentOf(const ConnectionProgress &progress)
{
    return bytesWaitUnread(progress) ? 0 : progress.silentFor();
}

qint64 idleOf(const ConnectionProgress &progress)
{
    return bytesWaitUnread(progress) ? 0 : progress.idleFor();
}

// Every server of the process: the descriptors one server's silent clients
// hold are the ones the clients waiting at another server lack.
QMutex &runningServersLock()
{
    static QMutex lock;
    return lock;
}

QSet<LocalServer *> &runningServers()
{
    static QSet<LocalServer *> servers;
    return servers;
}

// When clients last had to wait for descriptors at a server of the process.
std::atomic<qint64> &lastHeldAt()
{
    static std::atomic<qint64> at{0};
    return at;
}

bool inShortage()
{
    const qint64 at = lastHeldAt().load();
    return at != 0 && ConnectionProgress::now() - at < LocalServer::kShortageTime;
}

int openReserveDescriptor()
{
    return ::open("/dev/null", O_RDONLY | O_CLOEXEC);
}

// A command-server client that has sent a command, or reads what it is sent.
bool isLink(const ConnectionProgress &progress)
{
    return progress.frameDelivered.load() || progress.readsWhatItIsSent.load();
}

// A raw client that has sent one frame of bytes (a sender of print data
// names its job so) and since then only empty ones, each of them taken
// here: a sender sends its data next, and an empty frame every half second
// until it does. One whose frames still wait for this end is not counted (a
// question waiting for a busy receiver is answered once taken).
bool sentOnlyItsFirstFrame(const ConnectionProgress &progress)
{
    return progress.frameDelivered.load() && progress.framesCarryingBytes.load() <= 1
        && !progress.transferEnded.load() && !progress.readingHeld.load() && progress.untakenBytes.load() <= 0;
}

} // namespace

LocalServer::LocalServer(const QString &serverName, QObject *parent)
    : QLocalServer(parent), m_serverName(serverName)
{
    setSocketOptions(QLocalServer::UserAccessOption);
    m_watch.setInterval(kWatchInterval);
    connect(&m_watch, &QTimer::timeout, this, &LocalServer::checkListening);
    QMutexLocker lock(&runningServersLock());
    runningServers().insert(this);
}

LocalServer::~LocalServer()
{
    {
        QMutexLocker lock(&runningServersLock());
        runningServers().remove(this);
    }
    closeListening();
    // Nobody serves the clients from now on: what they sent would vanish
    // while their senders took it for sent, and each would keep its thread
    // and its descriptor for as long as its peer stays. Their links end
    // (each worker goes as its connection ends).
    for (auto it = m_clients.cbegin(); it != m_clients.cend(); ++it)
        it.key()->drop();
    if (m_reserveDescriptor >= 0)
        ::close(m_reserveDescriptor);
}

void LocalServer::startServer()
{
    if (m_stopped)
        return;
    m_path = LocalSocketPath::fullPath(m_serverName);
    // Listening would replace whatever is at the path; only what serves
    // nobody (a stale socket file, a file that is no socket) gives way.
    QString why;
    const bool occupied = !LocalSocketPath::clearForAServer(m_path);
    const int listening = occupied ? -1 : LocalSocketPath::listenAt(m_path, why);
    if (listening >= 0) {
        m_listeningFile = LocalSocketPath::identityOf(m_path);
        if (!listen(qintptr(listening))) {
            why = errorString();
            removeOwnFile();
            ::close(listening);
        } else {
            m_nameTakenTold = false;
            reachedAgain();
            if (m_reserveDescriptor < 0)
                m_reserveDescriptor = openReserveDescriptor();
            watchAccepts();
            qDebug() << QStringLiteral("Server: ") + m_serverName + QStringLiteral(" is up and Listening");
            m_watch.start();
            emit signal_listening();
            return;
        }
    }
    qDebug() << QStringLiteral("Could not start server (") + m_serverName + QStringLiteral("):")
             << (occupied ? QStringLiteral("the name is in use") : why);
    noteOutOfReach(occupied || why == QStringLiteral("the name is in use"), why);
    QTimer::singleShot(kRetryInterval, this, &LocalServer::startServer);
}

void LocalServer::noteOutOfReach(bool nameInUse, const QString &why)
{
    // Retried in silence, a name another program serves kept the clients
    // (the printer driver, the job manager) out for as long as that program
    // ran, and the log was the only one to know.
    const qint64 now = ConnectionProgress::now();
    if (m_outOfReachSince == 0)
        m_outOfReachSince = now;
    if (m_outOfReachTold || now - m_outOfReachSince < kOutOfReachTellAfter)
        return;
    m_outOfReachTold = true;
    qWarning().noquote() << QStringLiteral("Server: %1 has been out of reach for %2 ms (%3); it keeps trying")
                                .arg(m_serverName)
                                .arg(now - m_outOfReachSince)
                                .arg(nameInUse ? QStringLiteral("another program serves at its name") : why);
    emit signal_outOfReach(m_path, nameInUse, why);
}

void LocalServer::reachedAgain()
{
    m_outOfReachSince = 0;
    if (std::exchange(m_outOfReachTold, false))
        qWarning() << QStringLiteral("Server: ") + m_serverName + QStringLiteral(" can be reached again");
}

void LocalServer::removeOwnFile()
{
    // Only the file this server made: another program may serve there now.
    if (m_listeningFile != LocalSocketPath::FileIdentity{0, 0}
        && LocalSocketPath::identityOf(m_path) == m_listeningFile)
        ::unlink(QFile::encodeName(m_path).constData());
    m_listeningFile = {0, 0};
}

void LocalServer::closeListening()
{
    if (isListening())
        removeOwnFile();
    close();
}

void LocalServer::incomingConnection(quintptr socketDescriptor)
{
    m_acceptHeld = false;
    m_heldSince = 0;
    if (m_reserveDescriptor < 0 && SpareDescriptors::available(1 + kDescriptorsForAConnection))
        m_reserveDescriptor = openReserveDescriptor();
    bool slotTaken = false;
    try {
        if (!LocalSocketPath::peerIsSameUser(qintptr(socketDescriptor))) {
            qWarning() << "Local Server refused a peer of another user:" << m_serverName;
            refuse(socketDescriptor);
            return;
        }
        if (!SpareDescriptors::available(kDescriptorsForAConnection + LocalSocketWorker::threadsStarting())) {
            qWarning() << "Local Server has no file descriptor left to serve a client:" << m_serverName;
            refuse(socketDescriptor);
            tellShortOfDescriptors();
            return;
        }
        const bool sentAsItCame = hasSentAlready(socketDescriptor);
        if (!m_clientSlots.tryAcquire()
            && !handOverSilentClientSlot(sentAsItCame, m_commandType == 1 && sentAsItCame
                                                           && broughtItsBusiness(socketDescriptor, m_byteOrder))) {
            qDebug() << "Local Server Out of sockets";
            if (slotComesFreeSoon())
                tellToLinkAgain(socketDescriptor);
            refuse(socketDescriptor);
            return;
        }
        slotTaken = true;
        auto *worker = new LocalSocketWorker;
        worker->setFramesTakenIn(m_frameReceiver.data());
        if (!worker->setSocketDescriptor(qintptr(socketDescriptor), m_byteOrder, m_commandType)) {
            // Nothing would ever serve the client nor give its slot back.
            qWarning() << "Local Server cannot start a thread to serve a client:" << m_serverName;
            delete worker;
            refuse(socketDescriptor);
            m_clientSlots.release();
            return;
        }
        connect(worker, &LocalSocketWorker::signal_commandReady, this, &LocalServer::signal_commandReady);
        connect(worker, &LocalSocketWorker::signal_rawCommandReady, this, &LocalServer::signal_rawCommandReady);
        connect(worker, &LocalSocketWorker::signal_socketFinished, this,
                [this, worker](QString id) { clientEnded(worker, id); });
        connect(this, &LocalServer::signal_write, worker,
                QOverload<QString, QByteArray>::of(&LocalSocketWorker::write));
        // The worker tells of the end of its connection (the slot comes back)
        // before it is done and goes.
        connect(worker, &LocalSocketWorker::signal_socketDone, worker, &QObject::deleteLater);
        m_clients.insert(worker, Client{worker->progress(), ++m_admitted, sentAsItCame});
        slotTaken = false;
        m_shortageTold = false;
        emit signal_clientConnected();
        if (!SpareDescriptors::available(kDescriptorsForWork))
            askEveryServerToGiveWay();
    } catch (const std::exception &e) {
        qCritical("%s{%s}", e.what(), Q_FUNC_INFO);
    } catch (...) {
        qCritical("Some really bad happened...");
    }
    if (slotTaken)
        m_clientSlots.release(); // no worker holds it
}

void LocalServer::watchAccepts()
{
    // The socket layer accepts a waiting client as its notifier (a child of
    // this server, on the listening socket) reports it. An accept that finds
    // no descriptor left makes it close the listening socket and remove its
    // file: the clients waiting in its queue are cut, and until the file is
    // made anew every client is refused (a program starting then could not
    // link). The notice is held back instead while no descriptor is left.
    m_acceptNotifier.clear();
    m_acceptHeld = false;
    m_heldSince = 0;
    // The newest one: the notifier of a listening socket closed before may
    // still wait for its deletion, on a descriptor whose number came again.
    const qintptr listening = socketDescriptor();
    const QList<QSocketNotifier *> notifiers = findChildren<QSocketNotifier *>(QString(), Qt::FindDirectChildrenOnly);
    for (auto it = notifiers.crbegin(); it != notifiers.crend(); ++it) {
        if ((*it)->socket() == listening && (*it)->type() == QSocketNotifier::Read) {
            m_acceptNotifier = *it;
            (*it)->installEventFilter(this);
            return;
        }
    }
    qWarning() << "Local Server cannot watch its accepts:" << m_serverName;
}

bool LocalServer::eventFilter(QObject *watched, QEvent *event)
{
    // A client is accepted only once there are descriptors to serve it with
    // as well: one taken with too few left would be turned away at once.
    if (watched != m_acceptNotifier.data() || event->type() != QEvent::SockAct || mayTakeAClient())
        return QLocalServer::eventFilter(watched, event);
    if (!m_acceptHeld)
        qWarning() << "Local Server has too few file descriptors left to serve a client; the clients wait:"
                   << m_serverName;
    m_acceptHeld = true;
    lastHeldAt() = ConnectionProgress::now();
    tellShortOfDescriptors();
    // Clients that hold their connections and do nothing would otherwise
    // keep every descriptor for as long as they stay: they give their slots
    // up only to a newcomer taken, and no newcomer is taken while they hold
    // the descriptors.
    askEveryServerToGiveWay();
    const qint64 now = ConnectionProgress::now();
    if (m_heldSince == 0)
        m_heldSince = now;
    else if (now - m_heldSince >= Socket::inactivityInterval())
        turnAwayWaitingClients();
    QPointer<QSocketNotifier> notifier = m_acceptNotifier;
    notifier->setEnabled(false);
    QTimer::singleShot(kAcceptPause, this, [this, notifier] {
        if (!notifier || notifier != m_acceptNotifier || !isListening())
            return;
        // Clients that gave up waiting meanwhile leave nobody waiting here:
        // the other servers then no longer make way for this one.
        pollfd waiting{int(socketDescriptor()), POLLIN, 0};
        if (::poll(&waiting, 1, 0) != 1 || !(waiting.revents & POLLIN)) {
            m_acceptHeld = false;
            m_heldSince = 0;
        }
        notifier->setEnabled(true);
    });
    return true;
}

bool LocalServer::mayTakeAClient() const
{
    const int toServe = 1 + kDescriptorsForAConnection + LocalSocketWorker::threadsStarting();
    if (!inShortage())
        return SpareDescriptors::available(toServe);
    if (!m_servedFirst && clientsWaitAtAServer(true, this))
        return false;
    return SpareDescriptors::available(toServe + kDescriptorsForAJob);
}

bool LocalServer::clientsWaitAtAServer(bool servedFirst, const LocalServer *except)
{
    QMutexLocker lock(&runningServersLock());
    const QSet<LocalServer *> &servers = runningServers();
    return std::any_of(servers.cbegin(), servers.cend(), [&](const LocalServer *server) {
        return server != except && (!servedFirst || server->m_servedFirst) && server->m_acceptHeld.load();
    });
}

void LocalServer::turnAwayWaitingClients()
{
    const int listening = int(socketDescriptor());
    int turnedAway = 0;
    for (;;) {
        pollfd waiting{listening, POLLIN, 0};
        if (::poll(&waiting, 1, 0) != 1 || !(waiting.revents & POLLIN))
            break;
        int client = ::accept4(listening, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (client < 0 && (errno == EMFILE || errno == ENFILE) && m_reserveDescriptor >= 0) {
            // The reserve makes room for the accept that tells the client.
            ::close(m_reserveDescriptor);
            m_reserveDescriptor = -1;
            client = ::accept4(listening, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        }
        if (client < 0)
            break;
        ::close(client);
        ++turnedAway;
        if (m_reserveDescriptor < 0)
            m_reserveDescriptor = openReserveDescriptor();
    }
    m_heldSince = 0;
    if (turnedAway > 0)
        qWarning().noquote() << QStringLiteral("Local Server %1: no file descriptor came free for %2 ms to serve the "
                                               "clients waiting; %3 turned away")
                                    .arg(m_serverName)
                                    .arg(Socket::inactivityInterval())
                                    .arg(turnedAway);
}

void LocalServer::stop()
{
    m_stopped = true;
    m_watch.stop();
    closeListening();
    m_acceptHeld = false;
}

void LocalServer::checkListening()
{
    // The socket file is the sign: a server without it is out of reach
    // whatever removed it. So is one whose file was made anew by another
    // process (a socket bound there, whose file stays when that process
    // ends): clients reach that, and never this server again. And so is a
    // listening socket that the socket layer closed as it failed to accept
    // a client (no file descriptor left, say): it tells nobody and still
    // reports the server as listening.
    if (m_stopped || !isListening())
        return;
    // Clients taken since the last look that did nothing may be what keeps
    // the descriptors short.
    giveWayWhileShort();
    const LocalSocketPath::FileIdentity found = LocalSocketPath::identityOf(m_path);
    if (found == m_listeningFile && socketDescriptor() >= 0)
        return;
    if (found == m_listeningFile) {
        removeOwnFile();
    } else if (found != LocalSocketPath::FileIdentity{0, 0} && !LocalSocketPath::clearForAServer(m_path)) {
        // Only what serves nobody is taken back; a server that runs there
        // keeps it (this server keeps its own socket meanwhile, and its
        // clients).
        if (!std::exchange(m_nameTakenTold, true))
            qWarning() << QStringLiteral("Server: ") + m_serverName
                              + QStringLiteral(" cannot be reached: something else was put at its socket file; it "
                                               "listens again once that is gone");
        noteOutOfReach(true, QString());
        return;
    }
    m_watch.stop();
    qWarning() << QStringLiteral("Server: ") + m_serverName
                      + QStringLiteral(" stopped listening (%1); listening again").arg(errorString());
    m_listeningFile = {0, 0};
    close();
    startServer();
}

void LocalServer::refuse(quintptr socketDescriptor)
{
    QLocalSocket socket;
    if (socket.setSocketDescriptor(qintptr(socketDescriptor), QLocalSocket::ConnectedState, QIODevice::ReadWrite))
        socket.disconnectFromServer();
    else
        ::close(int(socketDescriptor)); // nobody took it
}

void LocalServer::tellShortOfDescriptors()
{
    if (m_shortageTold)
        return;
    m_shortageTold = true;
    emit signal_shortOfDescriptors();
}

void LocalServer::clientEnded(LocalSocketWorker *worker, const QString &id)
{
    m_clients.remove(worker);
    if (!m_handedOver.remove(worker))
        m_clientSlots.release();
    emit signal_socketDisconnected(id);
}

bool LocalServer::slotComesFreeSoon() const
{
    if (m_clientsStayBriefly)
        return true;
    // On a command server a holder that has shown no sign of a link gives
    // its slot up once it has shown none for the proving time.
    if (m_commandType != 0)
        return false;
    return std::any_of(m_clients.cbegin(), m_clients.cend(),
                       [](const Client &client) { return !isLink(*client.progress); });
}

void LocalServer::tellToLinkAgain(quintptr socketDescriptor)
{
    // An empty frame, the only thing a client turned away is sent: nothing a
    // link that was taken ever receives. A fresh connection has room for it.
    static const char notice[8] = {};
    ssize_t sent = 0;
    do {
        sent = ::send(int(socketDescriptor), notice, sizeof notice, MSG_DONTWAIT | MSG_NOSIGNAL);
    } while (sent < 0 && errno == EINTR);
}

LocalSocketWorker *LocalServer::clientToGiveWay(bool newcomerHasSent, bool newcomerBroughtItsBusiness,
                                                bool linksStay) const
{
    const qint64 interval = Socket::inactivityInterval();
    LocalSocketWorker *chosen = nullptr;
    const Client *chosenClient = nullptr;
    // How long the chosen one must have made no frame whole to give its slot up.
    qint64 needed = interval;
    if (m_commandType == 1) {
        // A sender of print data connects once it has its job to send, and
        // sends its first frame at once: one that has made no frame whole
        // for the proving time is no sender, and gives its slot up first
        // (of those, the one that came last). Held for the interval, ten
        // such holders kept every print job out for a minute.
        // So is one that named its job and then stalled: held until the
        // cut inside a transfer, ten such holders kept every print job out
        // for forty seconds.
        // A newcomer that brought its business as it came (the job after
        // its name, or a question for a job's outcome) does not wait even
        // that long for one that named a job and has sent no byte since for
        // several of the empty frames a sender sends until its data begins:
        // a flood of such holders, each taken over by the next as it aged
        // past the proving time, took nearly every slot that came free (they
        // come far more often than senders do), and kept the senders out for
        // as long as it lasted.
        const qint64 proving = qMin<qint64>(interval, kProvingTime);
        const qint64 named = qMin<qint64>(proving, kNamedSilenceTime);
        needed = proving;
        for (auto it = m_clients.cbegin(); it != m_clients.cend(); ++it) {
            const ConnectionProgress &progress = *it.value().progress;
            const bool onlyNamed = sentOnlyItsFirstFrame(progress);
            if (progress.frameDelivered.load() && (!onlyNamed || linksStay))
                continue;
            qint64 givesWayAfter = -1;
            if (idleOf(progress) >= proving)
                givesWayAfter = proving;
            else if (newcomerBroughtItsBusiness && onlyNamed && silentOf(progress) >= named)
                givesWayAfter = named;
            if (givesWayAfter < 0)
                continue;
            if (!chosen || it.value().admitted > chosenClient->admitted) {
                chosen = it.key();
                chosenClient = &it.value();
                needed = givesWayAfter;
            }
        }
        // Connections opened faster than they age past the proving time (a
        // program or a stuck script that opens them and never sends a frame)
        // would hold every slot for as long as they come: each newcomer was
        // refused until one aged past it, and the senders of print data,
        // arriving as seldom as they do, stayed out all that while. A sender
        // has sent its first frame within moments of connecting: one that
        // has sent none for the first-frame time gives its slot up before
        // any client that sent a frame does (of those, the one silent
        // longest: a newcomer, sender or not, keeps its slot that long).
        // A newcomer whose bytes came with its connection, as a sender's
        // do, waits for none of them to reach that time: it takes the slot
        // of one that has sent no frame for a quarter of it, or of one
        // whose connection came without a byte for a tenth (a flood's
        // holders come in waves, all of them young for a while after one).
        if (!chosen) {
            const auto neededOf = [&](const Client &client) {
                if (!newcomerHasSent)
                    return qMin<qint64>(interval, kFirstFrameTime);
                return qMin<qint64>(interval, client.sentAsItCame ? kFirstFrameTime / 4 : kFirstFrameTime / 10);
            };
            for (auto it = m_clients.cbegin(); it != m_clients.cend(); ++it) {
                const ConnectionProgress &progress = *it.value().progress;
                if (progress.frameDelivered.load() || idleOf(progress) < neededOf(it.value()))
                    continue;
                if (!chosen || idleOf(progress) > idleOf(*chosenClient->progress)) {
                    chosen = it.key();
                    chosenClient = &it.value();
                    needed = neededOf(it.value());
                }
            }
        }
        // A raw client inside its transfer has a cut of its own for silence;
        // one that has ended its transfer may still wait for its answer, but
        // not for longer than the interval (nor send one frame all along:
        // nothing cuts it for that after its end).
        if (!chosen) {
            needed = interval;
            for (auto it = m_clients.cbegin(); it != m_clients.cend(); ++it) {
                const ConnectionProgress &progress = *it.value().progress;
                if (!progress.transferEnded.load() || idleOf(progress) < interval)
                    continue;
                if (!chosen || idleOf(progress) > idleOf(*chosenClient->progress)) {
                    chosen = it.key();
                    chosenClient = &it.value();
                }
            }
        }
        // A sender inside its transfer whose data is slow to come sends a
        // frame at least every third of the interval (the backend's
        // keepalive); one that has sent none for two thirds has let a whole
        // keepalive pass, and would be cut at the interval anyway. Held to
        // the interval, ten such holders kept every print job out for as
        // long. One whose frames wait for this end is not silent.
        if (!chosen && !linksStay) {
            needed = interval * 2 / 3;
            for (auto it = m_clients.cbegin(); it != m_clients.cend(); ++it) {
                const ConnectionProgress &progress = *it.value().progress;
                if (!progress.frameDelivered.load() || progress.transferEnded.load() || progress.readingHeld.load()
                    || idleOf(progress) < needed)
                    continue;
                if (!chosen || idleOf(progress) > idleOf(*chosenClient->progress)) {
                    chosen = it.key();
                    chosenClient = &it.value();
                }
            }
        }
    } else {
        // A client that has sent a command, or reads what it is sent, is
        // given up only when every client has: one that neither speaks nor
        // listens is no link a program relies on. (The job manager's link
        // may send nothing for long, but it reads what every client is told;
        // made after such holders, it would otherwise go first.)
        bool anyNeverSpoke = false;
        for (const Client &client : qAsConst(m_clients))
            anyNeverSpoke = anyNeverSpoke || !isLink(*client.progress);
        // A program's link shows within moments that it is one (it sends
        // its command, or takes what every newcomer is told): one that has
        // shown neither for the proving time gives its slot up to a
        // newcomer. Held for the whole interval, such holders kept the job
        // manager out as it started, and it ended with the link error.
        // A newcomer whose bytes came with its connection, as a program's
        // link sends its command (or the one it kept while turned away) as it
        // connects, takes the slot of one that never spoke for a quarter of
        // that: connections opened as fast as they were closed again, each
        // at about the proving time, kept a job manager started meanwhile out
        // for its whole link time.
        if (anyNeverSpoke)
            needed = qMin<qint64>(interval, newcomerHasSent ? kProvingTime / 4 : kProvingTime);
        else if (linksStay)
            return nullptr;
        // The one that came last goes: the links made first (the job
        // manager's, made as it started) stand longest against a run of
        // clients that came after them. Of those that never spoke, the last
        // of those silent for the proving time; of those that spoke, the
        // last of all, and only once it has been silent for the interval (an
        // older one that rests longer is no less a link).
        // A client inside one frame all along counts as silent: it sends a
        // byte now and then, but never a command.
        for (auto it = m_clients.cbegin(); it != m_clients.cend(); ++it) {
            const ConnectionProgress &progress = *it.value().progress;
            if (anyNeverSpoke && (isLink(progress) || idleOf(progress) < needed))
                continue;
            if (!chosen || it.value().admitted > chosenClient->admitted) {
                chosen = it.key();
                chosenClient = &it.value();
            }
        }
    }
    if (!chosen || idleOf(*chosenClient->progress) < needed)
        return nullptr;
    return chosen;
}

bool LocalServer::handOverSilentClientSlot(bool newcomerHasSent, bool newcomerBroughtItsBusiness)
{
    LocalSocketWorker *chosen = clientToGiveWay(newcomerHasSent, newcomerBroughtItsBusiness, false);
    if (!chosen)
        return false;
    letGo(chosen, QStringLiteral("every client slot is taken; a client that has sent no whole frame for %1 ms "
                                 "gives its slot to a new one"));
    return true;
}

void LocalServer::letGo(LocalSocketWorker *client, const QString &why)
{
    qWarning().noquote() << QStringLiteral("Local Server %1: ").arg(m_serverName)
                                + why.arg(idleOf(*m_clients.value(client).progress));
    m_clients.remove(client);
    m_handedOver.insert(client);
    client->drop();
}

void LocalServer::giveWayWhileShort()
{
    if (SpareDescriptors::available(kDescriptorsForWork))
        return;
    // Once for each pause between looks at the waiting clients: what a
    // dropped client held is free only once its thread has ended.
    const qint64 now = ConnectionProgress::now();
    if (m_gaveWayAt != 0 && now - m_gaveWayAt < kAcceptPause)
        return;
    // While clients wait for descriptors, a holder gives way as soon as it
    // would to a newcomer that brought bytes as it came (a program's link
    // sends its command as it connects, a sender its first frame): held for
    // the whole proving time, holders taken from a full queue one after
    // another kept the job manager's link waiting behind them for seconds.
    LocalSocketWorker *chosen = clientToGiveWay(clientsWaitAtAServer(false), false, true);
    if (!chosen)
        return;
    m_gaveWayAt = now;
    letGo(chosen, QStringLiteral("few file descriptors are left; a client that has sent no whole frame for %1 ms "
                                 "is let go to free its own"));
    // Its slot comes back now, not as its connection ends.
    m_clientSlots.release();
    // The next one, once this one's descriptors are free, while still too few are.
    QTimer::singleShot(kAcceptPause, this, &LocalServer::giveWayWhileShort);
}

void LocalServer::askEveryServerToGiveWay()
{
    // Posted, never called from here: a server may run on another thread,
    // and one that is being destroyed has left the list already (what was
    // posted to it goes with it).
    QMutexLocker lock(&runningServersLock());
    for (LocalServer *server : qAsConst(runningServers()))
        QMetaObject::invokeMethod(server, [server] { server->giveWayWhileShort(); }, Qt::QueuedConnection);
}


void LocalServer::write(const QString &command)
{
    emit signal_write(command, QByteArray());
}

void LocalServer::write(const QString &command, const QByteArray &data)
{
    emit signal_write(command, data);
}

void LocalServer::write(const QString &command, const QVariantList &arguments)
{
    write(command, Socket::serializeArguments(arguments));
}

void LocalServer::write(const QString &command, const QVariant &argument)
{
    write(command, QVariantList{argument});
}
