#pragma once

#include "common/utilities/networking/connectionprogress.h"
#include "common/utilities/networking/localsocketerror.h"

#include <QLocalSocket>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QVariantList>

#include <memory>

class LocalSocket;
class QThread;

// Holds one local-socket connection: owns its LocalSocket, runs it in a
// thread of its own, relays its signals to the owner's thread and forwards
// the owner's writes to it.
class LocalSocketWorker : public QObject
{
    Q_OBJECT

public:
    explicit LocalSocketWorker(QObject *parent = nullptr);
    ~LocalSocketWorker() override;

    // A link that cannot be served (no thread could be started for it)
    // fails as a lost link does: the error, signal_disconnected, and writes
    // that fail.
    void connectToServer(const QString &serverName, int byteOrder, int commandType);
    void connectToServer(const char *serverName, int byteOrder, int commandType);
    // False when no thread could be started to serve the connection: the
    // descriptor is left to the caller, open, and nothing else happens.
    bool setSocketDescriptor(qintptr socketDescriptor, int byteOrder, int commandType);

    int lastError() const { return m_lastError; }
    // What the peer has done lately (null before a connection is set up).
    std::shared_ptr<const ConnectionProgress> progress() const { return m_progress; }
    // Ends the connection at once; its end is told as any end is.
    void drop() { emit signal_drop(); }
    // Set before the connection is set up, by an owner that hands the
    // frames on to the receiver (an object of another thread): a frame
    // counts as taken once the receiver's thread has run past it, not once
    // it was relayed here.
    void setFramesTakenIn(QObject *receiver) { m_frameReceiver = receiver; }

    // The program ends: the threads of every connection of the process
    // (a server's clients, the links it made, those whose worker is gone
    // already) are ended and waited for, so that none of them still runs
    // while the application and the program's static objects are
    // destroyed. Their links are cut. False when one has not ended within
    // the time. Called on the thread that made the connections (the GUI
    // thread).
    static bool endAllConnections(int milliseconds);
    // The connection threads of the process that have not ended.
    static int runningConnections();
    // The connection threads started that have not yet made their event
    // loop (and taken its wakeup's descriptor): one slow to start is no
    // longer waited for, and the descriptors counted for another must leave
    // it its own.
    static int threadsStarting();

signals:
    void signal_close();
    void signal_drop();
    void signal_writeCommand(QString command, QByteArray data);
    void signal_error(QLocalSocket::LocalSocketError error);
    void signal_showError(QString title, QString message);
    void signal_showErrorAndQuit(QString title, QString message, int exitCode);
    void signal_commandReady(QString id, QString command, QVariantList data);
    void signal_rawCommandReady(QString id, QString command, QByteArray data);
    void signal_socketFinished(QString id);
    void signal_connected();
    void signal_disconnected();
    void signal_socketDone();
    // The frames the socket waited for have been taken.
    void signal_resumeReading();

public slots:
    bool write(QString command, QByteArray data);
    bool write(QString command, QVariant data);
    bool write(QString command, QVariantList data);
    void handle_error(QLocalSocket::LocalSocketError error);
    void showStandardErrorMessage();

private:
    // False when the socket's thread could not be started (both are gone).
    bool setupSocket(int byteOrder, int commandType);
    void deleteSocket();
    // The socket's connection ended: signal_socketFinished, then
    // signal_socketDone, once.
    void connectionEnded(QString id);

    int m_lastError = -2;
    bool m_errorMessageShown = false;
    bool m_ended = false;
    QPointer<LocalSocket> m_socket;
    QPointer<QThread> m_thread;
    std::shared_ptr<const ConnectionProgress> m_progress;
    QPointer<QObject> m_frameReceiver;
};
