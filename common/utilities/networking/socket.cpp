#include "common/utilities/networking/socket.h"

#include <utility>

#include <QDataStream>
#include <QDebug>
#include <QIODevice>
#include <QTimer>
#include <QtEndian>

#include <atomic>
#include <exception>

namespace {

std::atomic<quint64> maximumFrameBytes{Socket::kDefaultMaximumFrameSize};
std::atomic<int> inactivityMilliseconds{Socket::kDefaultInactivityInterval};
std::atomic<quint64> maximumPendingBytesValue{Socket::kDefaultMaximumPendingBytes};

constexpr quint32 kNullSize = 0xFFFFFFFFu;

void logException(const std::exception &e, const char *function)
{
    qCritical("%s{%s}", e.what(), function);
}

void logUnknownException()
{
    qCritical("Some really bad happened...");
}

// Reads a QString or QByteArray size field and checks that the contents fit
// in what is left of the frame.
bool readSizedField(QDataStream &in, qint64 remaining, quint32 &size)
{
    in >> size;
    if (in.status() != QDataStream::Ok)
        return false;
    return size == kNullSize || qint64(size) <= remaining - 4;
}

} // namespace

Socket::Socket(QObject *parent) : QObject(parent) {}

Socket::~Socket() = default;

void Socket::setMaximumFrameSize(quint64 bytes) { maximumFrameBytes.store(bytes); }
quint64 Socket::maximumFrameSize() { return maximumFrameBytes.load(); }
quint64 Socket::frameLimit(int commandType)
{
    return qMin(maximumFrameSize(), commandType == 0 ? kMaximumCommandFrameSize : kMaximumRawFrameSize);
}
void Socket::setInactivityInterval(int milliseconds) { inactivityMilliseconds.store(milliseconds); }
int Socket::inactivityInterval() { return inactivityMilliseconds.load(); }
void Socket::setMaximumPendingBytes(quint64 bytes) { maximumPendingBytesValue.store(bytes); }
quint64 Socket::maximumPendingBytes() { return maximumPendingBytesValue.load(); }

QByteArray Socket::buildFrame(const QString &command, const QByteArray &data)
{
    QByteArray frame;
    QDataStream out(&frame, QIODevice::WriteOnly);
    out.setVersion(kDataStreamVersion);
    out << quint64(0) << command << data;
    out.device()->seek(0);
    out << quint64(frame.size() - 8);
    return frame;
}

QByteArray Socket::serializeArguments(const QVariantList &arguments)
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    for (const QVariant &argument : arguments)
        out << argument;
    return data;
}

bool Socket::isAcceptedArgumentType(int typeId)
{
    switch (typeId) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::QString:
    case QMetaType::QStringList:
    case QMetaType::QTransform:
        return true;
    default:
        return false;
    }
}

bool Socket::deserializeArguments(const QByteArray &data, QVariantList &arguments)
{
    QDataStream in(data);
    while (!in.atEnd()) {
        // The type number comes first: look at it before anything is built
        // from the peer's bytes, so that no other type is ever constructed.
        const qint64 start = in.device()->pos();
        quint32 typeId = 0;
        in >> typeId;
        if (in.status() != QDataStream::Ok || !isAcceptedArgumentType(int(typeId)))
            return false;
        if (typeId == QMetaType::QStringList) {
            // The reader reserves room for the announced count before reading
            // a string: the count must fit in the bytes that are left (each
            // string takes at least its 4-byte size).
            qint8 isNull = 0;
            quint32 count = 0;
            in >> isNull >> count;
            if (in.status() != QDataStream::Ok || count > quint64(data.size() - in.device()->pos()) / 4)
                return false;
        }
        if (!in.device()->seek(start))
            return false;
        QVariant argument;
        in >> argument;
        if (in.status() != QDataStream::Ok || argument.userType() != int(typeId))
            return false;
        arguments.append(argument);
    }
    return true;
}

void Socket::connectSocket()
{
    try {
        m_blockSize = 0;
        if (!openDevice()) {
            emit signal_error(QStringLiteral("Cannot Open Device"));
            // Nothing will ever arrive: the connection has ended.
            finish();
            return;
        }
        QIODevice *dev = device();
        const std::shared_ptr<ConnectionProgress> progress = m_progress;
        connect(dev, &QIODevice::readyRead, this, [progress] { progress->unreadInDevice = true; });
        connect(dev, &QIODevice::readyRead, this, &Socket::readyRead, Qt::QueuedConnection);
        connect(dev, &QIODevice::readChannelFinished, this, &Socket::readChannelFinished);
        m_progress->lastActivity = ConnectionProgress::now();
        if (m_commandType == 1 && !m_inactivityTimer) {
            m_inactivityTimer = new QTimer(this);
            m_inactivityTimer->setInterval(inactivityInterval());
            m_inactivityTimer->setSingleShot(true);
            // Cut at once: a graceful end would first wait for the answers
            // queued to a peer that reads nothing, and while answers to other
            // senders keep coming that end never came.
            connect(m_inactivityTimer, &QTimer::timeout, this, [this] {
                m_cut = true;
                abortDevice();
            });
        }
        // The silence before the first frame counts too: a raw client that
        // connects and sends nothing, or stops inside its first frame, would
        // otherwise hold its client slot for good (and a server whose slots
        // are all held so takes no print job any more).
        if (m_inactivityTimer)
            m_inactivityTimer->start();
        // A command connection may rest between frames for as long as it
        // likes (the job manager's link does), but a frame once begun comes
        // whole: a peer that stops inside one would hold its client slot for
        // good.
        if (m_cutsStalledFrames && !m_inactivityTimer && !m_stallTimer) {
            m_stallTimer = new QTimer(this);
            m_stallTimer->setInterval(inactivityInterval());
            m_stallTimer->setSingleShot(true);
            connect(m_stallTimer, &QTimer::timeout, this, [this] {
                qWarning() << "Local socket connection cut: the peer stopped inside a frame" << m_id;
                emit signal_error(QStringLiteral("The peer stopped inside a frame"));
                dropConnection();
            });
        }
    } catch (const std::exception &e) {
        logException(e, Q_FUNC_INFO);
    } catch (...) {
        logUnknownException();
    }
}

void Socket::write(QString command, QByteArray data)
{
    QIODevice *dev = device();
    if (!dev)
        return;
    // A link being made again (its server turned it away for now) may
    // still look writable: the one turned away is open until the new one
    // is made. Written to that, a command was lost unsent.
    const bool connecting = deviceConnecting();
    if (!dev->isWritable() || connecting) {
        // A link still being made (its server's queue was full) is not
        // writable yet: what is written meanwhile waits for it, and goes
        // as it is made. Dropped here, it was lost unsent while its writer
        // had been told it went.
        if (!connecting)
            return;
        const QByteArray frame = buildFrame(command, data);
        m_bytesBeforeConnect += quint64(frame.size());
        if (m_bytesBeforeConnect > maximumPendingBytes()) {
            qWarning() << "Local socket connection cut: its link is not made and" << m_bytesBeforeConnect
                       << "bytes wait for it" << m_id;
            m_framesBeforeConnect.clear();
            m_cut = true;
            emit signal_error(QStringLiteral("The peer takes its data too slowly"));
            abortDevice();
            return;
        }
        m_framesBeforeConnect.append(frame);
        return;
    }
    // A server that has read all that was sent before has taken the link.
    if (m_keepsFramesUntilTaken && !m_framesUntaken.isEmpty() && bytesUnreadByPeer() == 0)
        linkTaken();
    // A frame that joins others still waiting for the peer does not wait
    // itself: the peer is behind, and every write queued here would wait in
    // turn while the frames behind it pile up unseen.
    const bool othersWaiting = dev->bytesToWrite() > 0;
    QByteArray frame = buildFrame(command, data);
    keepUntilTaken(frame);
    // Straight to the system while nothing waits before it. Through the
    // device, a write to a peer that has just closed its end (a client that
    // sent its command and left, answered or told something meanwhile) fails
    // inside the device, which then throws away what that peer sent before
    // it left, unread: its command was lost though it had been sent whole.
    // Here the failed write is only dropped, and what the peer sent is read
    // as it would have been had nothing been written.
    // What the system does not take now waits in the device, unwaited for:
    // the system's buffers are full, and the writes queued here meanwhile
    // would pile up.
    bool systemFull = false;
    if (!othersWaiting) {
        const qint64 sent = sendWithoutWaiting(frame);
        if (sent == kPeerGone || sent == frame.size()) {
            if (sent == frame.size())
                lookWhetherThePeerReads();
            return;
        }
        systemFull = sent >= 0;
        if (sent > 0)
            frame.remove(0, int(sent));
    }
    dev->write(frame);
    if (quint64(dev->bytesToWrite()) > maximumPendingBytes()) {
        qWarning() << "Local socket connection cut: the peer takes its data too slowly;" << dev->bytesToWrite()
                   << "bytes wait for it" << m_id;
        m_blockSize = 0;
        m_cut = true;
        emit signal_error(QStringLiteral("The peer takes its data too slowly"));
        abortDevice();
        return;
    }
    if (!othersWaiting && !systemFull)
        dev->waitForBytesWritten(1000);
    lookWhetherThePeerReads();
}

void Socket::lookWhetherThePeerReads()
{
    // Only a server's end asks: a newcomer that finds every client slot
    // taken is given the slot of a client that neither speaks nor listens
    // before that of one that listens.
    if (!m_cutsStalledFrames || m_progress->readsWhatItIsSent.load())
        return;
    if (!m_readLook) {
        m_readLook = new QTimer(this);
        m_readLook->setInterval(kReadLookMilliseconds);
        m_readLook->setSingleShot(true);
        connect(m_readLook, &QTimer::timeout, this, [this] {
            if (m_finishedEmitted || m_cut)
                return;
            QIODevice *dev = device();
            if (!dev || !dev->isOpen())
                return;
            if (dev->bytesToWrite() == 0 && bytesUnreadByPeer() == 0) {
                m_progress->readsWhatItIsSent = true;
                return;
            }
            // Looked at a while after each write; a peer that has not read
            // by then is looked at again after its next one.
            if (++m_readLooks < kReadLooks)
                m_readLook->start();
        });
    }
    m_readLooks = 0;
    m_readLook->start();
}

void Socket::writeFramesBeforeConnect()
{
    const QList<QByteArray> frames = std::exchange(m_framesBeforeConnect, {});
    m_bytesBeforeConnect = 0;
    QIODevice *dev = device();
    if (!dev || !dev->isWritable() || frames.isEmpty())
        return;
    for (QByteArray frame : frames) {
        keepUntilTaken(frame);
        // Straight to the system while nothing waits before it, as any
        // write: a server that has just turned the link away would make the
        // device's own write fail, and the device drop its notice unread.
        if (dev->bytesToWrite() == 0) {
            const qint64 sent = sendWithoutWaiting(frame);
            if (sent == kPeerGone || sent == frame.size())
                continue;
            if (sent > 0)
                frame.remove(0, int(sent));
        }
        dev->write(frame);
    }
    if (dev->bytesToWrite() > 0)
        dev->waitForBytesWritten(1000);
}

void Socket::keepUntilTaken(const QByteArray &frame)
{
    if (!m_keepsFramesUntilTaken)
        return;
    m_bytesUntaken += quint64(frame.size());
    if (m_bytesUntaken > maximumPendingBytes()) {
        // Too much to send again: a link turned away now is a lost link.
        m_framesNotKept = true;
        linkTaken();
        return;
    }
    m_framesUntaken.append(frame);
}

void Socket::linkTaken()
{
    m_keepsFramesUntilTaken = false;
    m_framesUntaken.clear();
    m_bytesUntaken = 0;
}

bool Socket::turnedAwayForNow()
{
    if (!m_keepsFramesUntilTaken || m_framesNotKept || m_cut)
        return false;
    QIODevice *dev = device();
    if (!dev)
        return false;
    // Read by now, or still waiting to be read.
    if (m_received == Received::OnlyEmptyFrames)
        return dev->bytesAvailable() == 0;
    return m_received == Received::Nothing && dev->bytesAvailable() == 8 && dev->peek(8) == QByteArray(8, '\0');
}

void Socket::prepareForNewLink()
{
    QList<QByteArray> frames = std::exchange(m_framesUntaken, {});
    frames.append(std::exchange(m_framesBeforeConnect, {}));
    m_framesBeforeConnect = frames;
    m_bytesBeforeConnect += std::exchange(m_bytesUntaken, 0);
    m_received = Received::Nothing;
    m_blockSize = 0;
    m_bytesLeftUnread = 0;
    QIODevice *dev = device();
    if (dev && dev->isOpen())
        dev->readAll(); // the notice
}

void Socket::readyRead()
{
    try {
        QIODevice *dev = device();
        if (!dev) {
            emit signal_error(QStringLiteral("No Socket Found!"));
            return;
        }
        m_progress->unreadInDevice = false;
        const qint64 bytesAtStart = dev->bytesAvailable();
        const quint64 framesAtStart = m_framesRead;
        m_emptyFrameBytes = 0;
        while (!m_cut && dev->isOpen() && !waitingForOwner() && readOneFrame(dev)) {
        }
        if (m_cut && dev->isOpen())
            dev->readAll(); // a cut connection's late bytes are dropped unread
        noteProgress(bytesAtStart - m_emptyFrameBytes, m_framesRead != framesAtStart, dev);
        if (!m_cut && dev->isOpen())
            bufferRead();
    } catch (const std::exception &e) {
        logException(e, Q_FUNC_INFO);
    } catch (...) {
        logUnknownException();
    }
}

bool Socket::waitingForOwner()
{
    if (!m_waitsForOwner || m_progress->untakenBytes.load() < kMaximumUntakenBytes)
        return false;
    // Told first, looked at again after: a frame taken in between either
    // finds it told (and asks to go on) or is seen here.
    m_progress->waitingForOwner = true;
    if (m_progress->untakenBytes.load() >= kMaximumUntakenBytes) {
        m_progress->readingHeld = true;
        // Frames taken where nobody can ask this reader to go on are looked
        // for meanwhile.
        if (!m_ownerLook) {
            m_ownerLook = new QTimer(this);
            m_ownerLook->setInterval(kOwnerLookMilliseconds);
            m_ownerLook->setSingleShot(true);
            connect(m_ownerLook, &QTimer::timeout, this, [this] {
                if (m_finishedEmitted || !m_progress->waitingForOwner.load())
                    return;
                if (m_progress->untakenBytes.load() >= kMaximumUntakenBytes)
                    m_ownerLook->start();
                else if (m_progress->waitingForOwner.exchange(false))
                    resumeReading();
            });
        }
        m_ownerLook->start();
        return true;
    }
    m_progress->waitingForOwner = false;
    return false;
}

void Socket::delivered(qint64 bodyBytes)
{
    if (!m_waitsForOwner)
        return;
    const qint64 cost = untakenCost(bodyBytes);
    m_progress->untakenBytes += cost;
    emit signal_delivered(cost);
}

bool Socket::frameTaken(const ConnectionProgress &progress, qint64 cost)
{
    progress.untakenBytes -= cost;
    return progress.untakenBytes.load() < kMaximumUntakenBytes && progress.waitingForOwner.exchange(false);
}

void Socket::frameTakenElsewhere(const ConnectionProgress &progress, qint64 cost)
{
    progress.untakenBytes -= cost;
}

void Socket::resumeReading()
{
    if (m_finishedEmitted)
        return;
    if (m_inactivityHeld) {
        m_inactivityHeld = false;
        m_inactivityTimer->start(); // the peer's silence counts from now
    }
    if (m_progress->readingHeld.load()) {
        m_progress->lastActivity = ConnectionProgress::now(); // and for its slot too
        m_progress->readingHeld = false;
    }
    readyRead();
    if (m_peerEnded && (m_cut || !m_progress->waitingForOwner.load()))
        finish();
}

void Socket::noteProgress(qint64 bytesAtStart, bool framesRead, QIODevice *dev)
{
    const bool moreCame = bytesAtStart > m_bytesLeftUnread;
    if (moreCame)
        m_progress->lastActivity = ConnectionProgress::now();
    if (m_progress->waitingForOwner.load()) {
        // What is left waits for this end, not for the peer.
        m_bytesLeftUnread = dev->bytesAvailable();
        m_progress->frameBegunAt = 0;
        if (m_stallTimer)
            m_stallTimer->stop();
        if (m_inactivityTimer && m_inactivityTimer->isActive()) {
            m_inactivityTimer->stop();
            m_inactivityHeld = true;
        }
        return;
    }
    const bool unfinished = !m_cut && dev->isOpen() && (m_blockSize != 0 || dev->bytesAvailable() > 0);
    m_bytesLeftUnread = unfinished ? dev->bytesAvailable() : 0;
    if (!unfinished)
        m_progress->frameBegunAt = 0;
    else if (framesRead || m_progress->frameBegunAt.load() == 0)
        m_progress->frameBegunAt = ConnectionProgress::now();
    if (!m_stallTimer)
        return;
    if (!unfinished)
        m_stallTimer->stop();
    else if (moreCame || !m_stallTimer->isActive())
        m_stallTimer->start(); // more of the frame came: it may take the whole interval again
}

// Takes one complete frame off the device; false when none is complete
// (or the connection was cut).
bool Socket::readOneFrame(QIODevice *dev)
{
    if (m_blockSize == 0) {
        if (dev->bytesAvailable() < 8)
            return false;
        const QByteArray prefix = dev->read(8);
        if (prefix.size() != 8) {
            protocolViolation(QStringLiteral("Length prefix could not be read"));
            return false;
        }
        const quint64 length = m_byteOrder == QDataStream::LittleEndian
            ? qFromLittleEndian<quint64>(prefix.constData())
            : qFromBigEndian<quint64>(prefix.constData());
        const quint64 limit = frameLimit(m_commandType);
        if (length > limit) {
            protocolViolation(
                QStringLiteral("Frame of %1 bytes exceeds the limit of %2 bytes").arg(length).arg(limit));
            return false;
        }
        if (length == 0) {
            // An empty frame carries nothing, nor tells of a peer at work:
            // one that sends only such frames is as silent as one that sends
            // nothing (and gives its slot up as one). (Sent alone by a server
            // that turns a client away for now.)
            m_emptyFrameBytes += qint64(prefix.size());
            if (m_received == Received::Nothing)
                m_received = Received::OnlyEmptyFrames;
            return moreFramesBuffered(dev);
        }
        m_blockSize = length;
        m_received = Received::Frames;
        linkTaken(); // a server that turns a client away sends no such frame
    }
    if (quint64(dev->bytesAvailable()) < m_blockSize)
        return false;

    const QByteArray body = dev->read(qint64(m_blockSize));
    if (quint64(body.size()) != m_blockSize) {
        protocolViolation(QStringLiteral("Frame body could not be read"));
        return false;
    }
    m_blockSize = 0;
    ++m_framesRead;

    if (m_commandType == 0) {
        QDataStream in(body);
        in.setVersion(kDataStreamVersion);
        in.setByteOrder(QDataStream::ByteOrder(m_byteOrder));
        quint32 size = 0;
        QString command;
        if (!readSizedField(in, body.size() - in.device()->pos(), size) || (size != kNullSize && size % 2)) {
            protocolViolation(QStringLiteral("Command does not fit in its frame"));
            return false;
        }
        if (size != kNullSize) {
            command.resize(int(size / 2));
            for (int i = 0; i < command.size(); ++i) {
                quint16 unit = 0;
                in >> unit;
                command[i] = QChar(unit);
            }
            if (in.status() != QDataStream::Ok) {
                protocolViolation(QStringLiteral("Command does not fit in its frame"));
                return false;
            }
        }
        QByteArray data;
        if (!readSizedField(in, body.size() - in.device()->pos(), size)) {
            protocolViolation(QStringLiteral("Data does not fit in its frame"));
            return false;
        }
        if (size != kNullSize) {
            data.resize(int(size));
            if (in.readRawData(data.data(), int(size)) != int(size)) {
                protocolViolation(QStringLiteral("Data does not fit in its frame"));
                return false;
            }
        }
        emitCommandReady(m_id, command, data);
    } else if (m_commandType == 1) {
        if (m_inactivityTimer)
            m_inactivityTimer->start();
        const QString command = readRawCommand(body);
        const QByteArray data = m_rawCommandLength < body.size() ? body.mid(m_rawCommandLength) : QByteArray();
        if (!data.isEmpty() && m_progress->framesCarryingBytes.load() < 2)
            ++m_progress->framesCarryingBytes;
        m_progress->frameDelivered = true;
        m_progress->transferEnded = isRawEndMarker(data);
        emit signal_rawCommandReady(m_id, command, data);
        delivered(body.size());
        if (m_inactivityTimer && isRawEndMarker(data))
            m_inactivityTimer->stop();
    } else {
        qWarning() << "CommandType Unrecognized";
    }
    return moreFramesBuffered(dev);
}

// True when another length prefix is buffered and the connection still stands
// (a command handler may have cut it while the frame was delivered).
bool Socket::moreFramesBuffered(QIODevice *dev) const
{
    return !m_cut && dev->isOpen() && dev->bytesAvailable() >= 8;
}

QString Socket::readRawCommand(const QByteArray &body)
{
    m_rawCommandLength = 0;
    QByteArray collected;
    for (int i = 0; i < body.size(); ++i) {
        if (i + 1 == body.size()) {
            // The last byte of the frame: nothing would follow the command.
            m_rawCommandLength = body.size();
            break;
        }
        ++m_rawCommandLength;
        const char byte = body.at(i);
        if (byte == '\0')
            break;
        collected.append(byte);
    }
    return QString::fromUtf8(collected);
}

void Socket::emitCommandReady(const QString &id, const QString &command, const QByteArray &data)
{
    QVariantList arguments;
    if (!deserializeArguments(data, arguments)) {
        protocolViolation(QStringLiteral("Unreadable arguments of command %1").arg(command));
        return;
    }
    m_progress->frameDelivered = true;
    emit signal_commandReady(id, command, arguments);
    delivered(data.size());
}

void Socket::protocolViolation(const QString &reason)
{
    qWarning() << "Local socket connection cut:" << reason << m_id;
    m_blockSize = 0;
    m_cut = true;
    emit signal_error(reason);
    forceDisconnect();
}

void Socket::readChannelFinished()
{
    if (m_finishedEmitted)
        return;
    // What arrived before the end is read first (a cut while reading it comes
    // back here, and ends the connection there); what waits for the owner to
    // take the frames before it is read once it has.
    readyRead();
    if (linkAgain())
        return;
    if (!m_cut && m_progress->waitingForOwner.load()) {
        m_peerEnded = true;
        return;
    }
    finish();
}

void Socket::finish()
{
    if (m_finishedEmitted)
        return;
    m_finishedEmitted = true;
    if (m_ownerLook)
        m_ownerLook->stop();
    if (m_inactivityTimer)
        m_inactivityTimer->stop();
    if (m_stallTimer)
        m_stallTimer->stop();
    if (m_readLook)
        m_readLook->stop();
    emit finished();
    emit deviceFinished(m_id);
}

void Socket::dropConnection()
{
    try {
        m_blockSize = 0;
        m_cut = true;
        abortDevice();
    } catch (const std::exception &e) {
        qCritical("%s", e.what());
    }
}

void Socket::forceDisconnect()
{
    try {
        disconnectDevice();
    } catch (const std::exception &e) {
        qCritical("%s", e.what());
    }
}
