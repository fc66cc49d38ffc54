#pragma once

#include "common/utilities/networking/socket.h"

#include "common/utilities/networking/localsocketerror.h"

#include <QElapsedTimer>
#include <QLocalSocket>
#include <QPointer>

class QTimer;

// A frame socket on a QLocalSocket: the client end (built from a server
// name, resolved in the user's runtime folder) or the server end of an
// accepted connection (built from a socket descriptor).
class LocalSocket : public Socket
{
    Q_OBJECT

public:
    LocalSocket(const QString &serverName, QObject *parent = nullptr);
    LocalSocket(const char *serverName, QObject *parent = nullptr);
    LocalSocket(qintptr socketDescriptor, QObject *parent = nullptr);
    ~LocalSocket() override;

    QIODevice *device() override;
    void disconnectDevice() override;
    void abortDevice() override;
    void bufferRead() override;
    bool openDevice() override;
    bool deviceConnecting() const override;
    qint64 bytesUnreadByPeer() override;
    qint64 sendWithoutWaiting(const QByteArray &frame) override;
    bool linkAgain() override;

    static QString errorText(QLocalSocket::LocalSocketError error);
    // How long a link waits for a server that takes no new link (its queue
    // of waiting links full) before it is the link's error.
    static constexpr int kConnectWaitMilliseconds = 30000;
    // A link that a full server turns away for now (a slot comes free once
    // a holder that has shown no sign of a link gives way) is made again
    // after this pause, for as long as the link has been in the making for
    // less than kConnectWaitMilliseconds.
    static constexpr int kLinkAgainPauseMilliseconds = 250;

signals:
    void signal_error(QLocalSocket::LocalSocketError error);
    void signal_connected();
    void signal_disconnected();

private:
    QPointer<QLocalSocket> m_socket;
    qintptr m_socketDescriptor = 0;
    QString m_serverName;
    bool m_serverSide = false;
    QTimer *m_connectWait = nullptr; // how long a link waits for its server
    QElapsedTimer m_linking; // since the link was first asked for
    bool m_turnedAway = false; // told so; the link is made again as the end comes
    bool m_linkingAgain = false; // from the end of a link turned away until the new one is made
    bool m_connectedTold = false;
    void linkEnded();
    bool linkTimeLeft() const;
};
