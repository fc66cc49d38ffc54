#pragma once

#include "common/utilities/networking/connectionprogress.h"
#include "common/utilities/networking/localsocketpath.h"

#include <QHash>
#include <QLocalServer>
#include <QPointer>
#include <QSemaphore>
#include <QSet>
#include <QSocketNotifier>
#include <QTimer>
#include <QVariant>
#include <QVariantList>

#include <atomic>
#include <memory>

class LocalSocketWorker;

// A per-user local server (socket file in the user's runtime folder,
// reachable by that user only) that admits at most ten clients at a time,
// each in a LocalSocketWorker with its own thread, and accepts only peers
// that run as the same user.
//
// A slot is never held for good by a client that does nothing: a client
// that arrives while every slot is taken is given the slot of one that has
// sent nothing for the socket layer's inactivity interval (on a command
// server: no whole frame, though it sent a byte of one now and then), or
// else it is refused.
// - On a command server, a client that never sent a command and does not
//   read what it is sent goes first, once it has shown neither for the
//   proving time (of those, the one that came last). A client that has sent one, or has read what it
//   was sent (a link that only listens), is given up only when every client
//   is such a link, and then only the one that came last, once it has been
//   silent for the interval: a link a program relies on rests for hours
//   between commands, and a run of clients that came after it, however
//   silent, takes no slot but their own. A client stopped inside a frame is
//   cut after the interval. A newcomer turned away while a holder that never
//   showed a link holds a slot is told so (an empty frame before the close):
//   a slot comes free within the proving time, and a client link made again
//   then gets it.
// - On a raw server, a client that has sent no whole frame for the proving
//   time goes first (of those, the one that came last): a sender of print
//   data sends its first frame as it connects. So does one that sent its
//   first frame and since then only empty ones (a sender sends its data
//   next, and an empty frame every half second until then); a newcomer
//   that brought its business as it came (more than its first frame, or a
//   whole question for a job's outcome) takes the slot of such a one as soon
//   as it has sent no byte at all for the named-silence time. Failing that, a
//   client that has sent no whole frame for the first-frame time (of those,
//   the one
//   silent longest; for a newcomer that sent bytes as it connected, for a
//   quarter of that time, or a tenth for one that came without a byte): a
//   flood of such connections, coming faster than they age past the proving
//   time, keeps no sender out. A raw server cuts a client
//   silent inside its transfer itself; a client
//   that has sent the end of its transfer and then stays, silent (or
//   sending no whole frame), for the interval (its answer long sent) gives
//   up its slot (of those, the one silent longest); failing those, a client
//   inside its transfer that has sent no whole frame for two thirds of the
//   interval (a sender whose data is slow to come sends one every third)
//   gives up its slot (of those, the one silent longest).
class LocalServer : public QLocalServer
{
    Q_OBJECT

public:
    static constexpr int kMaximumClients = 10;
    static constexpr int kRetryInterval = 1000;

    explicit LocalServer(const QString &serverName, QObject *parent = nullptr);
    // Ends the links of the clients still connected: nobody serves them.
    ~LocalServer() override;

    void setByteOrder(int byteOrder) { m_byteOrder = byteOrder; }
    void setCommandType(int commandType) { m_commandType = commandType; }

    void write(const QString &command);
    void write(const QString &command, const QByteArray &data);
    void write(const QString &command, const QVariantList &arguments);
    void write(const QString &command, const QVariant &argument);

    int freeClientSlots() const { return m_clientSlots.available(); }

    // Set before the server starts, on a server whose clients each hand one
    // request over and end (a second dashboard): a newcomer turned away
    // while every slot is held is always told to link again, as a slot comes
    // free within moments. Closed without a word, a second dashboard started
    // beside ten others gave its request up and told its operator that the
    // dashboard did not answer.
    void setClientsStayBriefly(bool brief) { m_clientsStayBriefly = brief; }

    // Set before the server starts, for a receiver on another thread that
    // the frames are connected to: a client's frames count as taken (and a
    // client that sends faster than they are taken waits) once the
    // receiver's thread has run past them, not once this server relayed
    // them. A receiver busy for a while (storing a large job) would otherwise
    // gather the frames of every client in its queue, without bound.
    void setFramesTakenIn(QObject *receiver) { m_frameReceiver = receiver; }

    // Set before the server starts, on a server whose clients the others
    // make way for while file descriptors are short (the printer driver's
    // print data, the job manager's link): within kShortageTime of clients
    // waiting for descriptors at any server, the other servers take none
    // while clients wait at such a server. Served alike, the clients of a
    // flood at the other servers took the descriptors the link and the
    // print data waited for.
    void setServedFirst(bool first) { m_servedFirst = first; }

    // Stops listening for good (no retry follows) and frees the name for a
    // successor; connected clients stay connected. A file another program
    // made at the name meanwhile stays.
    void stop();

    // A listening socket that failed to accept a client (no file descriptor
    // left, say) is closed by the socket layer, which tells nobody and still
    // reports the server as listening: the server looks at its socket and
    // its socket file at this interval and listens again when the socket
    // was closed or the file is gone, or when another file was made in its
    // place that serves nobody (a socket left by a process that took the
    // name and ended, a file that is no socket).
    static constexpr int kWatchInterval = 1000;
    // With no descriptor left to accept a client with, the clients wait in
    // the listening socket's queue and the server looks again after this
    // pause, instead of letting the socket layer's accept fail. Clients that
    // have waited so for the socket layer's inactivity interval are turned
    // away (accepted and closed at once, with a descriptor kept in reserve
    // for that when none is left): their link looks made, and what they
    // send would vanish unanswered for as long as the shortage lasts.
    static constexpr int kAcceptPause = 100;
    // What the work of a client taken needs (a print job's spool file, its
    // converter's pipes, the database) beside its connection. While fewer
    // are spare (clients wait for descriptors, or one taken left fewer),
    // every server of the process lets go of the clients that would give
    // their slots up to a newcomer: held by clients that do nothing, the
    // descriptors never came free, and no client was served, nor a print
    // taken in, for as long as they stayed.
    static constexpr int kDescriptorsForWork = 24;
    // What the business of a client taken needs at once beside its
    // connection (a print job's spool file and what that leaves to the
    // servers). Within kShortageTime of clients waiting for descriptors at
    // any server, a client is taken only while as many are spare after it:
    // each descriptor a holder let go was taken by the next client of a
    // full queue, and a print taken meanwhile found none left for its spool
    // file (it was refused, and its scheduler sent it again later).
    static constexpr int kDescriptorsForAJob = 9;
    // How long a shortage lasts once no client had to wait for descriptors
    // at any server of the process.
    static constexpr int kShortageTime = 3000;
    // On a command server, how long a client has to show that it is a link
    // (to send a command, or to take what it is told) before it counts as
    // a holder that neither speaks nor listens, and on a raw server how long
    // it has to send its first whole frame (at most the inactivity
    // interval).
    static constexpr int kProvingTime = 3000;
    // On a raw server, how long a client that has sent no whole frame keeps
    // its slot against a newcomer when none has gone so for the proving
    // time (connections that keep coming and never send a frame).
    static constexpr int kFirstFrameTime = 1000;
    // On a raw server, how long a client that named a job and has sent no
    // byte since (not even the empty frame a sender sends every half second
    // until its data begins) keeps its slot against a newcomer that brought
    // its business as it came.
    static constexpr int kNamedSilenceTime = 2000;
    // How long the server may be out of reach (it cannot listen at its
    // name, or another program serves at its socket file) before that is
    // told: a predecessor that is ending frees the name within moments.
    static constexpr int kOutOfReachTellAfter = 5000;

signals:
    void signal_commandReady(QString id, QString command, QVariantList data);
    void signal_rawCommandReady(QString id, QString command, QByteArray data);
    void signal_socketDisconnected(QString id);
    void signal_write(QString command, QByteArray data);
    // The server listens (possibly only after retries).
    void signal_listening();
    // A client was admitted; what is written from now on reaches it too.
    void signal_clientConnected();
    // Clients begin to be held back (or one was turned away) for want of
    // file descriptors: once as it begins, not for every client; it lasts
    // until a client is admitted again.
    void signal_shortOfDescriptors();
    // The server has been out of reach for kOutOfReachTellAfter: once as
    // it lasts that long, again only after it listened at its name once
    // more. `nameInUse`: another program serves at the socket file at
    // `path`; otherwise `why` says what failed. The server keeps trying.
    void signal_outOfReach(QString path, bool nameInUse, QString why);

public slots:
    void startServer();

protected:
    void incomingConnection(quintptr socketDescriptor) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refuse(quintptr socketDescriptor);
    void tellShortOfDescriptors();
    // Watches the socket layer's notice of a waiting client, to hold it back
    // while no descriptor is left.
    void watchAccepts();
    // Whether a waiting client may be taken now: enough descriptors are
    // spare for it, and in a shortage for its work (kDescriptorsForAJob),
    // and no client waits at a server served first (see setServedFirst).
    bool mayTakeAClient() const;
    void checkListening();
    // Notes that the server cannot be reached at its name (see
    // signal_outOfReach); reachedAgain ends such a spell.
    void noteOutOfReach(bool nameInUse, const QString &why);
    void reachedAgain();
    // Removes the socket file this server made, if it is still at the path.
    void removeOwnFile();
    // Closes the listening socket; only the server's own file goes with it.
    void closeListening();
    // Closes every client waiting in the listening socket's queue.
    void turnAwayWaitingClients();
    // The connection of the worker has ended: its slot comes back (unless
    // it was handed to a newcomer).
    void clientEnded(LocalSocketWorker *worker, const QString &id);
    // Drops the client that has been silent longest, if any has been silent
    // for the inactivity interval, and hands its slot over; false when none
    // is. `newcomerHasSent`: the client to be taken sent bytes as it
    // connected (on a raw server, a sender of print data does).
    // `newcomerBroughtItsBusiness`: it brought more than its first frame as
    // it came, or a whole question for the outcome of a job.
    bool handOverSilentClientSlot(bool newcomerHasSent, bool newcomerBroughtItsBusiness);
    // The client that gives its slot up to such a newcomer, or null when none
    // has been silent long enough. `linksStay`: on a command server, a client
    // that has shown it is a link keeps its slot, whoever else there is, and
    // on a raw server a sender that has named its job and not ended its
    // transfer (it may wait for its data for long).
    LocalSocketWorker *clientToGiveWay(bool newcomerHasSent, bool newcomerBroughtItsBusiness, bool linksStay) const;
    // While fewer than kDescriptorsForWork descriptors are spare, the clients
    // that would give their slots up to a newcomer that has not spoken yet
    // are let go, one at each kAcceptPause, freeing their descriptors. A
    // link a program relies on stays, and so does a sender inside its job.
    void giveWayWhileShort();
    // Asks every server of the process to do so.
    static void askEveryServerToGiveWay();
    // Whether clients wait for descriptors at any server of the process
    // (`servedFirst`: at a server served first), other than `except`.
    static bool clientsWaitAtAServer(bool servedFirst, const LocalServer *except = nullptr);
    // Ends the client's connection; its slot is not given back as it ends.
    // `why` is logged, with the time it has sent no whole frame for at %1.
    void letGo(LocalSocketWorker *client, const QString &why);
    // Whether a slot is given up to a newcomer within the proving time (a
    // client turned away now then gets in when it tries again).
    bool slotComesFreeSoon() const;
    // Tells a client about to be turned away that a slot comes free soon.
    static void tellToLinkAgain(quintptr socketDescriptor);

    QSemaphore m_clientSlots{kMaximumClients};
    QString m_serverName;
    QString m_path; // the socket file's path
    int m_byteOrder = 0;
    int m_commandType = 0;
    QPointer<QObject> m_frameReceiver;
    bool m_stopped = false;
    bool m_clientsStayBriefly = false;
    bool m_servedFirst = false;
    struct Client {
        std::shared_ptr<const ConnectionProgress> progress;
        quint64 admitted = 0; // the order in which the clients were taken
        bool sentAsItCame = false; // on a raw server: its bytes were there as it was taken
    };
    QHash<LocalSocketWorker *, Client> m_clients;
    quint64 m_admitted = 0;
    QSet<LocalSocketWorker *> m_handedOver; // dropped; their slots are another client's now
    QTimer m_watch{this}; // a child: it moves with the server to another thread
    QPointer<QSocketNotifier> m_acceptNotifier;
    std::atomic<bool> m_acceptHeld{false}; // clients wait for descriptors (read by the other servers)
    bool m_shortageTold = false; // signal_shortOfDescriptors went out; no client was admitted since
    qint64 m_heldSince = 0; // when clients began to wait for descriptors; 0 while none waits
    int m_reserveDescriptor = -1; // given up for a moment to turn waiting clients away
    qint64 m_gaveWayAt = 0; // when a client was last let go for clients waiting for descriptors
    LocalSocketPath::FileIdentity m_listeningFile; // the socket file made as the server began to listen
    bool m_nameTakenTold = false; // logged that another file is at the socket file's place
    qint64 m_outOfReachSince = 0; // when the server last became out of reach; 0 while it is reached
    bool m_outOfReachTold = false; // signal_outOfReach went out for this spell
};
