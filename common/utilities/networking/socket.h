#pragma once

#include "common/utilities/networking/connectionprogress.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <memory>

class QIODevice;
class QTimer;

// Reader and writer of the frames that cross a local socket.
//
// Command type 0 (variant commands), QDataStream version 13:
//   quint64 length of the rest (always written big-endian), QString command
//   (a decimal code), QByteArray of QVariants (default stream version).
// Command type 1 (raw commands, received only):
//   quint64 length in the socket's byte order, a NUL-terminated UTF-8
//   command, then raw bytes, every one of them delivered (print data may end
//   with zeros). A frame whose data is the single byte 0x04 ends a transfer;
//   a 0x04 among other bytes is data.
//
// Every frame is read only when all of its bytes have arrived, and is
// parsed within its own bytes. A frame longer than frameLimit() of its
// command type or whose fields do not fit inside it cuts the connection. On the server end
// of a command connection, a frame begun and then left unfinished for the
// inactivity interval cuts it too (a raw connection has its inactivity cut).
class Socket : public QObject
{
    Q_OBJECT

public:
    static constexpr int kDataStreamVersion = 13; // the version of Qt 5.0
    static constexpr quint64 kDefaultMaximumFrameSize = 64ull * 1024 * 1024;
    static constexpr int kDefaultInactivityInterval = 60000;

    explicit Socket(QObject *parent = nullptr);
    ~Socket() override;

    virtual QIODevice *device() = 0;
    virtual void disconnectDevice() = 0;
    virtual bool openDevice() = 0;
    // Ends the connection at once, dropping what still waits to be sent (a
    // disconnect would first wait for it to drain).
    virtual void abortDevice() { disconnectDevice(); }
    // Called after the frames buffered were read: a device whose buffer has
    // a bound and stopped taking bytes when it was full takes them again.
    virtual void bufferRead() {}
    // True while the device is still being linked to its peer (a server whose
    // queue of waiting links is full takes the link a moment later).
    virtual bool deviceConnecting() const { return false; }
    // Called as the peer's end closes: true when a new link is being made in
    // place of this one (the connection has not ended then).
    virtual bool linkAgain() { return false; }
    // Bytes sent that the peer has not read yet (in the device and below it,
    // in the system's buffers); -1 when that cannot be told.
    virtual qint64 bytesUnreadByPeer() { return -1; }
    // Hands a frame to the system at once, without waiting, while nothing
    // waits before it in the device: the number of its bytes taken (0 when
    // the system takes none now), kPeerGone when the peer has closed its
    // end, -1 when the device cannot be written so (the device's own write
    // is used then).
    virtual qint64 sendWithoutWaiting(const QByteArray &frame)
    {
        Q_UNUSED(frame)
        return -1;
    }
    static constexpr qint64 kPeerGone = -2;

    void setByteOrder(int byteOrder) { m_byteOrder = byteOrder; }
    void setCommandType(int commandType) { m_commandType = commandType; }

    QString id() const { return m_id; }

    // Set before the connection starts: the server end cuts a peer that
    // stops inside a frame.
    void setCutsStalledFrames(bool cuts) { m_cutsStalledFrames = cuts; }
    // What the peer has done lately; to be read from any thread.
    std::shared_ptr<const ConnectionProgress> progress() const { return m_progress; }
    // Set before the connection starts, by an owner that tells of every
    // frame it has taken (frameTaken): the reader then takes no more frames
    // while those delivered and not yet taken come to kMaximumUntakenBytes,
    // and the peer's further bytes wait in a bounded buffer and then in its
    // own socket. A peer that sends faster than the owner's thread takes its
    // commands (a busy thread takes none for a while) would otherwise pile
    // them up in that thread's queue without bound.
    void setWaitsForOwner(bool waits) { m_waitsForOwner = waits; }
    static constexpr qint64 kMaximumUntakenBytes = 4 * 1024 * 1024;
    // What a delivered frame counts for while it is not taken: its body and
    // what its delivery costs besides.
    static qint64 untakenCost(qint64 bodyBytes) { return bodyBytes + 256; }
    // To be called in the owner's thread once a delivered frame is taken;
    // true when the reader waited for it and is to go on (resumeReading).
    static bool frameTaken(const ConnectionProgress &progress, qint64 cost);
    // The same, from a thread that cannot reach the reader (a receiver the
    // owner hands the frames on to): a reader that waits for it sees so
    // itself, within kOwnerLookMilliseconds.
    static void frameTakenElsewhere(const ConnectionProgress &progress, qint64 cost);
    static constexpr int kOwnerLookMilliseconds = 10;
    // After a write, whether the peer read it is looked at this often, this
    // many times at most.
    static constexpr int kReadLookMilliseconds = 100;
    static constexpr int kReadLooks = 20;

    // Process-wide limits; the interval is the raw-connection inactivity
    // cut (the timers take it when they are created).
    static void setMaximumFrameSize(quint64 bytes);
    static quint64 maximumFrameSize();
    // A variant command carries a code and a few numbers, texts or paths:
    // a frame of far less than the print data's limit. Held to that limit,
    // every client of a command server could make it hold several copies
    // of 64 MiB at once (the buffered frame, its fields, its arguments).
    static constexpr quint64 kMaximumCommandFrameSize = 1024 * 1024;
    // A raw frame carries a command of a few bytes and at most 64 KiB of
    // print data, or a token of a few hundred bytes: the bound leaves room
    // for that and no more. Held to the print data's own limit, ten clients
    // could each make the server buffer a frame of 64 MiB and more.
    static constexpr quint64 kMaximumRawFrameSize = 64 * 1024 + 4096;
    // The longest frame a connection of the command type takes.
    static quint64 frameLimit(int commandType);
    static void setInactivityInterval(int milliseconds);
    static int inactivityInterval();
    // What may wait for a peer that takes it more slowly than it is sent;
    // more cuts the connection. Room for the largest frame a reader takes,
    // twice over.
    static constexpr quint64 kDefaultMaximumPendingBytes = 2 * kDefaultMaximumFrameSize;
    static void setMaximumPendingBytes(quint64 bytes);
    static quint64 maximumPendingBytes();

    // A complete type-0 frame for the command and argument bytes.
    static QByteArray buildFrame(const QString &command, const QByteArray &data);
    // The argument bytes of a list of variants, and back.
    static QByteArray serializeArguments(const QVariantList &arguments);
    // Only the types the commands carry are read (int, unsigned int, string,
    // string list, transform); any other type fails the whole list unbuilt.
    static bool deserializeArguments(const QByteArray &data, QVariantList &arguments);
    static bool isAcceptedArgumentType(int typeId);
    // The data of the raw frame that ends a transfer.
    static bool isRawEndMarker(const QByteArray &data) { return data.size() == 1 && data.at(0) == '\x04'; }

signals:
    void signal_commandReady(QString id, QString command, QVariantList data);
    void signal_rawCommandReady(QString id, QString command, QByteArray data);
    void signal_error(QString error);
    void finished();
    void deviceFinished(QString id);
    // After each delivered frame, with its untakenCost (only when the socket
    // waits for its owner).
    void signal_delivered(qint64 cost);

public slots:
    void write(QString command, QByteArray data);
    void readyRead();
    void forceDisconnect();
    // Ends the connection at once (what waits to be sent is dropped).
    void dropConnection();
    void connectSocket();
    void readChannelFinished();
    // The owner has taken what the reader waited for.
    void resumeReading();

protected:
    int commandType() const { return m_commandType; }
    void emitCommandReady(const QString &id, const QString &command, const QByteArray &data);
    // The connection has ended: finished and deviceFinished, exactly once
    // whatever ended it (the peer, a cut, a device that would not open).
    void finish();
    // Reads the command of a raw frame from the frame's body; the raw command
    // length counts the bytes it took, the terminating 0x00 included.
    QString readRawCommand(const QByteArray &body);
    // To be called as the device becomes linked: the frames written while it
    // was being linked go out first, in order.
    void writeFramesBeforeConnect();
    // Set as a client's link is opened: the frames sent on it are kept until
    // the server shows that it took the link (it sent a frame, or read what
    // it was sent), so that they can go again on a new link if it turns this
    // one away.
    void setKeepsFramesUntilTaken(bool keeps) { m_keepsFramesUntilTaken = keeps; }
    // Whether all the peer sent, before it closed its end, was the notice of
    // a server turning a client away for now (an empty frame, and nothing
    // else), and nothing sent on the link is lost if it is made again.
    bool turnedAwayForNow();
    // A new link is to be made in place of one turned away: the frames sent
    // on that one wait for the new link, before those written meanwhile.
    void prepareForNewLink();
    // What the server reads of this end's peer, kept here.
    ConnectionProgress &progressKept() { return *m_progress; }

    QString m_id;

private:
    bool readOneFrame(QIODevice *device);
    // True while the frames delivered and not taken are too many to deliver
    // more (the owner is then asked to say when it has taken them).
    bool waitingForOwner();
    void delivered(qint64 bodyBytes);
    bool moreFramesBuffered(QIODevice *device) const;
    void protocolViolation(const QString &reason);
    // Notes bytes that came since the last read (those of empty frames
    // left out), and keeps the stall cut running while a frame is unfinished.
    // framesRead: frames were read whole since the last read.
    void noteProgress(qint64 bytesAtStart, bool framesRead, QIODevice *device);

    quint64 m_blockSize = 0;
    int m_byteOrder = 0;
    int m_commandType = 0;
    int m_rawCommandLength = 0;
    QTimer *m_inactivityTimer = nullptr;
    QTimer *m_stallTimer = nullptr;
    QTimer *m_ownerLook = nullptr; // while waiting: whether the frames were taken elsewhere
    // After a write on the server end: whether the peer read what it was sent.
    QTimer *m_readLook = nullptr;
    int m_readLooks = 0;
    void lookWhetherThePeerReads();
    bool m_cutsStalledFrames = false;
    bool m_waitsForOwner = false;
    bool m_inactivityHeld = false; // stopped while the owner had frames to take
    qint64 m_bytesLeftUnread = 0; // of an unfinished frame, after the last read
    quint64 m_framesRead = 0; // whole frames taken off the device (empty ones aside)
    qint64 m_emptyFrameBytes = 0; // of empty frames taken off the device in this read
    std::shared_ptr<ConnectionProgress> m_progress = std::make_shared<ConnectionProgress>();
    bool m_finishedEmitted = false;
    bool m_peerEnded = false; // and what it sent before waits for the owner
    bool m_cut = false; // a broken frame ended the connection: read nothing more
    QList<QByteArray> m_framesBeforeConnect; // written while the device was being linked
    quint64 m_bytesBeforeConnect = 0;
    // What the peer sent on the link so far.
    enum class Received { Nothing, OnlyEmptyFrames, Frames };
    Received m_received = Received::Nothing;
    bool m_keepsFramesUntilTaken = false;
    bool m_framesNotKept = false; // more was sent than is kept: none may go again
    QList<QByteArray> m_framesUntaken; // sent on a link its server has not shown it took
    quint64 m_bytesUntaken = 0;
    void keepUntilTaken(const QByteArray &frame);
    void linkTaken();
};
