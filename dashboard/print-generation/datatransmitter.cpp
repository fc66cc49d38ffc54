#include "dashboard/print-generation/datatransmitter.h"

#include "common/utilities/debugging/debugsettings.h"
#include "common/utilities/networking/machineaddress.h"

#include <algorithm>

#include <QAuthenticator>
#include <QDeadlineTimer>
#include <QMutex>
#include <QDebug>
#include <QEventLoop>
#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkProxy>
#include <QScopeGuard>
#include <QTcpSocket>
#include <QTextCodec>
#include <QThread>
#include <QTimer>

#include <cups/cups.h>

#include <cctype>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>

#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

namespace {

// The ending state of the print this thread sends.
thread_local const DataTransmitter::EndingState *sendingEnds = nullptr;

bool givingUp()
{
    return sendingEnds && sendingEnds->load() == DataTransmitter::Ending::GiveUp;
}

// The longest a wait on a machine lasts before it looks whether to give up.
constexpr int kGiveUpCheckMs = 100;

const char kQueueName[] = "TalQueue";
const char kLpdUser[] = "TalvexSuite";
const char kJobNumber[] = "001";
constexpr int kMaxJobNameLength = 128;
const QString kHyphens = QString(57, QLatin1Char('-'));

// Runs the socket's own waiting until `done` holds, the peer goes or the time
// is up. The socket's signals are connected directly, so its slots run from
// inside these waits on this thread.
bool waitUntil(QTcpSocket &socket, int timeoutMs, const std::function<bool()> &done,
               const std::function<bool(int)> &step)
{
    QDeadlineTimer deadline(timeoutMs < 0 ? QDeadlineTimer::Forever : QDeadlineTimer(timeoutMs));
    while (!done()) {
        if (socket.state() != QAbstractSocket::ConnectedState || givingUp())
            return false;
        const qint64 left = deadline.remainingTime();
        if (left == 0)
            return false;
        const int slice = left < 0 ? kGiveUpCheckMs : int(qMin<qint64>(left, kGiveUpCheckMs));
        if (!step(slice) && !done() && deadline.hasExpired())
            return false;
    }
    return true;
}

// Writes one chunk and waits until the socket has handed all of it to the
// system.
bool writeAndWait(QTcpSocket &socket, const QByteArray &chunk, int timeoutMs)
{
    if (!chunk.isEmpty() && socket.write(chunk) != chunk.size())
        return false;
    return waitUntil(
        socket, timeoutMs, [&] { return socket.bytesToWrite() == 0; },
        [&](int ms) { return socket.waitForBytesWritten(ms); });
}

// Whether the receiver has ended or reset the connection, with nothing of
// it left to read. The socket itself does not find out while it only
// waits (it reads nothing of its own), and would wait out the whole time.
bool receiverGone(int fd)
{
    char b;
    const ssize_t r = fd < 0 ? 1 : ::recv(fd, &b, 1, MSG_PEEK | MSG_DONTWAIT);
    return r == 0 || (r < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
}

// Waits until something can be read, or until the receiver has gone
// (`gone` is set then).
bool waitForData(QTcpSocket &socket, int timeoutMs, bool &gone)
{
    const int fd = int(socket.socketDescriptor());
    gone = false;
    return waitUntil(
               socket, timeoutMs, [&] { return socket.bytesAvailable() > 0 || gone; },
               [&](int ms) {
                   // A reset makes the socket readable at once, with nothing
                   // to read: looked at after every slice.
                   const bool ready = socket.waitForReadyRead(ms);
                   gone = socket.bytesAvailable() == 0 && receiverGone(fd);
                   return ready || gone;
               })
           && !gone;
}

// Bytes of ours that the receiver's side has not acknowledged yet.
int unacknowledged(int fd)
{
    int n = 0;
    return ::ioctl(fd, SIOCOUTQ, &n) == 0 ? qMax(0, n) : 0;
}

int readable(int fd)
{
    int n = 0;
    return ::ioctl(fd, FIONREAD, &n) == 0 ? qMax(0, n) : 0;
}

// Keeps the last DataTransmitter::kMaxAnswerSize bytes of what the receiver
// sent in `heard`, with the `n` bytes at `data` as the latest, and one byte
// more before them once it sent more than that: the byte before the kept
// ones tells whether they begin in the middle of a word.
void keepHeard(QByteArray &heard, const char *data, qsizetype n)
{
    const qsizetype keep = DataTransmitter::kMaxAnswerSize + 1;
    if (n >= keep) {
        heard = QByteArray(data + n - keep, int(keep));
        return;
    }
    heard.append(data, int(n));
    if (heard.size() > keep)
        heard.remove(0, int(heard.size() - keep));
}

bool isAsciiSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// The marker before an answer whose beginning was not kept ("…" in UTF-8).
const char kCutMark[] = "\xe2\x80\xa6";

// The text `line` began before the bytes kept of it (`before` is the last
// byte not kept): from its first whole word on, marked as cut. A word cut
// in two is dropped up to the space after it; a text without spaces (a
// language written without them) begins at its first whole character.
QByteArray fromWholeWords(QByteArray line, char before)
{
    const bool wordStart = uchar(before) < 0x80 && !std::isalnum(uchar(before));
    if (!wordStart) {
        const auto space = std::find_if(line.cbegin(), line.cend(), isAsciiSpace);
        const bool moreAfter = std::any_of(space, line.cend(), [](char c) { return !isAsciiSpace(c); });
        if (space != line.cend() && moreAfter)
            line.remove(0, int(space - line.cbegin()));
        else
            // The rest of a character cut in two (a UTF-8 sequence's later bytes).
            while (!line.isEmpty() && (uchar(line.front()) & 0xc0) == 0x80)
                line.remove(0, 1);
    }
    return kCutMark + line;
}

// What a receiver said with the bytes it sent during the data (`heard`, the
// last of them): its last line, from the byte after the line before it or
// after its last taking (a daemon refuses with a byte and a line of text).
// Without text in it, the last byte alone, as with a receiver that answers
// with bytes only. Empty when it said nothing, or took the data with its
// last byte. A line that began before the bytes kept is told from its first
// whole word, marked as cut.
QByteArray answerHeard(const QByteArray &heard)
{
    if (heard.isEmpty() || heard.back() == '\0')
        return QByteArray();
    const bool beganBefore = heard.size() > DataTransmitter::kMaxAnswerSize;
    const int start = beganBefore ? 1 : 0;
    int end = heard.size();
    while (end > start && (heard[end - 1] == '\n' || heard[end - 1] == '\r'))
        --end;
    int from = end;
    while (from > start && heard[from - 1] != '\n' && heard[from - 1] != '\0')
        --from;
    const QByteArray line = heard.mid(from);
    const bool text = std::any_of(line.cbegin(), line.cend(), [](char c) { return uchar(c) > 0x20 && uchar(c) != 0x7f; });
    if (!text)
        return heard.right(1);
    if (beganBefore && from == start && heard[0] != '\n' && heard[0] != '\0')
        return fromWholeWords(line, heard[0]);
    return line;
}

// Reads and drops what the receiver has sent so far, straight from the
// system and without waiting: none of it can answer the data, and keeping it
// would let a chatty receiver fill the memory. Adds what it dropped to
// `dropped` and keeps the last of it in `heard`. False when the receiver
// reset the connection; `closed` is set when it shut its side down.
bool dropIncoming(int fd, bool &closed, qint64 &dropped, QByteArray &heard)
{
    char scratch[16384];
    while (!closed) {
        const ssize_t r = ::recv(fd, scratch, sizeof scratch, MSG_DONTWAIT);
        if (r > 0) {
            dropped += r;
            keepHeard(heard, scratch, r);
            continue;
        }
        if (r == 0)
            closed = true;
        else if (errno == EINTR)
            continue;
        else if (errno != EAGAIN && errno != EWOULDBLOCK)
            return false;
        break;
    }
    return true;
}

// Reads on what a receiver sends after its refusal (a daemon follows the
// refusing byte with a line of text, or sends the text alone) into `answer`,
// until the line has ended, the receiver has been silent for `quietMs` or
// has ended the connection, or `answer` holds `maxSize` bytes. Bounded by
// a second in all.
void readRestOfAnswer(int fd, QByteArray &answer, int maxSize, int quietMs)
{
    const QDeadlineTimer limit(1000);
    const auto lineEnded = [&] {
        const qsizetype end = answer.indexOf('\n', 1);
        return end > 0 && std::any_of(answer.cbegin(), answer.cbegin() + end, [](char c) { return uchar(c) > 0x20; });
    };
    while (fd >= 0 && answer.size() < maxSize && !lineEnded() && !limit.hasExpired()) {
        pollfd p{fd, POLLIN, 0};
        const int rc = ::poll(&p, 1, int(qBound<qint64>(0, limit.remainingTime(), quietMs)));
        if (rc < 0 && errno == EINTR)
            continue;
        if (rc <= 0)
            break;
        char buf[DataTransmitter::kMaxAnswerSize];
        const ssize_t r = ::recv(fd, buf, size_t(qMin<qsizetype>(sizeof buf, maxSize - answer.size())), MSG_DONTWAIT);
        if (r < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK))
            continue;
        if (r <= 0)
            break;
        answer.append(buf, int(r));
    }
}

// Whether a machine that said a line of text where an acknowledgement was
// awaited (`talk`, read so far) was only talking: one that talks before it
// answers (a status line) follows its talk with the zero byte, while a
// refusal never holds one. Reads on until the machine has been silent for
// `quietMs`, has ended the connection, or a second has passed.
bool talkEndsInAcknowledgment(int fd, const QByteArray &talk, int quietMs)
{
    if (talk.contains('\0'))
        return true;
    const QDeadlineTimer limit(1000);
    while (fd >= 0 && !limit.hasExpired()) {
        pollfd p{fd, POLLIN, 0};
        const int rc = ::poll(&p, 1, int(qBound<qint64>(0, limit.remainingTime(), quietMs)));
        if (rc < 0 && errno == EINTR)
            continue;
        if (rc <= 0)
            return false;
        char buf[DataTransmitter::kMaxAnswerSize];
        const ssize_t r = ::recv(fd, buf, sizeof buf, MSG_DONTWAIT);
        if (r < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK))
            continue;
        if (r <= 0)
            return false;
        if (std::memchr(buf, 0, size_t(r)))
            return true;
    }
    return false;
}

// Waits until the receiver's side has acknowledged every byte written: a
// receiver that closes or resets the connection before it has all the data
// fails the page, and so does one that takes none of what is outstanding for
// `timeoutMs` (a slow one that keeps taking it may take as long as it needs:
// the system's send queue can hold megabytes). Bytes that arrive while data
// is outstanding cannot be the answer to the data file and are dropped, so
// that an acknowledgement sent early is never taken for the final one; the
// last of them are kept in `heard`; `stalled` is set when the receiver took
// nothing for that long.
bool awaitDelivery(QTcpSocket &socket, int timeoutMs, bool &closed, qint64 &dropped, QByteArray &heard, bool &stalled)
{
    const int fd = int(socket.socketDescriptor());
    if (fd < 0)
        return false;
    QDeadlineTimer deadline(timeoutMs);
    int outstanding = unacknowledged(fd);
    const auto drop = [fd, &dropped, &heard](int count) {
        char scratch[16384];
        while (count > 0) {
            const ssize_t r = ::recv(fd, scratch, size_t(qMin<int>(count, sizeof scratch)), MSG_DONTWAIT);
            if (r <= 0)
                break;
            count -= int(r);
            dropped += r;
            keepHeard(heard, scratch, r);
        }
    };
    for (;;) {
        // In this order: what is counted here all came while our data was
        // still outstanding when the second count is not zero.
        const int pending = readable(fd);
        const int left = unacknowledged(fd);
        if (left == 0) {
            // A receiver that kept quiet during the data and now refuses it
            // keeps all it says: a daemon refuses with a line of text.
            const int waiting = readable(fd);
            char first = 0;
            if (waiting > 0 && dropped == 0 && ::recv(fd, &first, 1, MSG_PEEK | MSG_DONTWAIT) == 1 && first != '\0')
                return true;
            // Otherwise an answer is one byte: of what waits now, only the
            // last one can be it.
            drop(waiting - 1);
            return true;
        }
        drop(pending);
        if (givingUp())
            return false;
        if (left < outstanding)
            deadline = QDeadlineTimer(timeoutMs); // it took some: no stall
        outstanding = left;
        if (deadline.hasExpired()) {
            qCritical() << "The receiver took none of the outstanding data in time";
            stalled = true;
            return false;
        }
        // The receiver's acknowledgement of our data raises no event of its
        // own: look again after a short while, or as soon as something comes.
        pollfd p{fd, short(closed ? 0 : POLLIN), 0};
        const int rc = ::poll(&p, 1, int(qMin<qint64>(20, deadline.remainingTime())));
        if (rc < 0 && errno != EINTR)
            return false;
        if (rc > 0 && (p.revents & (POLLERR | POLLHUP))) {
            if (unacknowledged(fd) == 0)
                continue;
            qCritical() << "The receiver ended the connection before it had all of the data";
            return false;
        }
        if (rc > 0 && (p.revents & POLLIN) && readable(fd) == 0) {
            char b;
            const ssize_t r = ::recv(fd, &b, 1, MSG_DONTWAIT | MSG_PEEK);
            if (r == 0) {
                closed = true;
            } else if (r < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
                qCritical() << "The receiver reset the connection before it had all of the data";
                return false;
            }
        }
    }
}

// The system's connection record as Linux gives it since 5.4: the C
// library's record followed by the later fields, up to the window the
// receiver last advertised (the record only ever grows at its end).
struct ConnectionRecord {
    tcp_info base;
    quint64 pacingRate, maxPacingRate, bytesAcked, bytesReceived;
    quint32 segmentsOut, segmentsIn, notSentBytes, minRtt, dataSegmentsIn, dataSegmentsOut;
    quint64 deliveryRate, busyTime, windowLimited, bufferLimited;
    quint32 delivered, deliveredCe;
    quint64 bytesSent, bytesRetransmitted;
    quint32 dsackDuplicates, reorderingSeen, outOfOrderPackets;
    quint32 sendWindow;
};
static_assert(offsetof(ConnectionRecord, sendWindow) == 228, "the system's connection record");

// The receiver's advertised window: how much more of our data its side
// takes in now. Empty when the system does not tell it.
std::optional<quint32> receiveWindow(int fd)
{
    ConnectionRecord record{};
    socklen_t length = sizeof record;
    if (fd < 0 || ::getsockopt(fd, IPPROTO_TCP, TCP_INFO, &record, &length) != 0
        || length < socklen_t(offsetof(ConnectionRecord, sendWindow) + sizeof record.sendWindow))
        return std::nullopt;
    return record.sendWindow;
}

// Has the system ask the receiver's side every second for an answer while
// nothing of ours is outstanding: each answer carries its window as it is
// then, which grows only as the machine reads what its side holds.
void askForTheWindowEverySecond(int fd)
{
    const int on = 1, idle = 1, interval = 1, count = 20;
    if (::setsockopt(fd, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on) != 0
        || ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPIDLE, &idle, sizeof idle) != 0
        || ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPINTVL, &interval, sizeof interval) != 0
        || ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPCNT, &count, sizeof count) != 0)
        qWarning() << "Could not have the print connection probed:" << strerror(errno);
}

// Unconfirmed: the program's end gave the wait up with the whole page and
// our end of it on the machine's side, neither read to its end nor given
// up by the machine as far as anyone here knows.
enum class Taken { Whole, Reset, NotRead, Unconfirmed };

// After a raw page that the receiver's side acknowledged whole: ends our
// side and waits for the machine to end its own. Acknowledged is not read: a
// machine whose program hangs while its network side still takes data
// acknowledges any page small enough for its buffers, and what the system
// tells of the connection is the same as for a machine that read it (its
// window does not show a few kilobytes waiting in a large buffer). So the
// page is taken only when the machine ends the connection in order: it read
// up to our end. One that closes with part of it unread resets the
// connection: not taken. One that does neither did not read it, as far as
// anyone here can know, once its window has not grown for `quietMs` (a
// window that grows, asked for every second, is a machine that still reads
// what its side holds of a large page). As the program's end gives up, the
// wait ends with the page neither taken nor refused: the machine's side has
// every byte and the end of the data, which nothing sent now takes back (a
// reset could leave it printing part of it), so it may still print it; told
// as sent it would be recorded unprinted, told as not sent it would be
// printed again.
Taken awaitReceiverTaking(QTcpSocket &socket, int quietMs, bool &closed, qint64 &dropped, QByteArray &heard)
{
    const int fd = int(socket.socketDescriptor());
    if (fd < 0)
        return Taken::Reset;
    askForTheWindowEverySecond(fd);
    quint32 largest = receiveWindow(fd).value_or(0);
    ::shutdown(fd, SHUT_WR);
    QDeadlineTimer quiet(qMax(0, quietMs));
    for (;;) {
        if (!dropIncoming(fd, closed, dropped, heard)) {
            qCritical() << "The receiver reset the connection before it had read all of the data:" << strerror(errno);
            return Taken::Reset;
        }
        if (closed)
            return Taken::Whole;
        if (const std::optional<quint32> window = receiveWindow(fd); window && *window > largest) {
            largest = *window;
            quiet = QDeadlineTimer(qMax(0, quietMs)); // it reads
        }
        if (givingUp()) {
            qWarning() << "The wait for the receiver to end the connection is given up: its side has all of the "
                          "page, which it may still print";
            return Taken::Unconfirmed;
        }
        if (quiet.hasExpired()) {
            qCritical() << "The receiver did not end the connection after the page, nor read on, within" << quietMs
                        << "ms";
            return Taken::NotRead;
        }
        pollfd p{fd, POLLIN, 0};
        const int rc = ::poll(&p, 1, int(qBound<qint64>(1, quiet.remainingTime(), kGiveUpCheckMs)));
        if (rc < 0 && errno != EINTR)
            return Taken::Reset;
    }
}

// Connects the socket to the machine at `address` within `timeoutMs`. A
// machine given by name is looked up first, within the same time (the
// socket's own lookup waits for as long as the system's resolver takes, and
// the sending with it), and its addresses are tried in turn; `lookupTimedOut`
// is set when the lookup had not ended in time.
bool connectWithin(QTcpSocket &socket, const QString &address, quint16 port, int timeoutMs, bool &lookupTimedOut)
{
    const QIODevice::OpenMode mode = QIODevice::ReadWrite | QIODevice::Unbuffered;
    if (address.isEmpty() || !QHostAddress(address).isNull()) {
        socket.connectToHost(address, port, mode, QAbstractSocket::AnyIPProtocol);
        return socket.waitForConnected(timeoutMs);
    }
    const QDeadlineTimer deadline(timeoutMs);
    std::optional<QHostInfo> found;
    QEventLoop loop;
    const int lookup = QHostInfo::lookupHost(address, &loop, [&](const QHostInfo &info) {
        found = info;
        loop.quit();
    });
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (deadline.hasExpired() || givingUp())
            loop.quit();
    });
    look.start(kGiveUpCheckMs);
    if (!found)
        loop.exec();
    if (!found) {
        QHostInfo::abortHostLookup(lookup);
        lookupTimedOut = !givingUp();
        qCritical() << "The lookup of" << address << "did not end within" << timeoutMs << "ms";
        return false;
    }
    if (found->error() != QHostInfo::NoError || found->addresses().isEmpty()) {
        qCritical() << "Could not look up" << address << ":" << found->errorString();
        return false;
    }
    for (const QHostAddress &ip : found->addresses()) {
        if (deadline.hasExpired() || givingUp())
            break;
        socket.connectToHost(ip, port, mode);
        if (socket.waitForConnected(int(qMax<qint64>(1, deadline.remainingTime()))))
            return true;
        qWarning() << "Could not connect to" << ip << "of" << address << ":" << socket.errorString();
        socket.abort();
    }
    return false;
}

// With `on`, the connection ends with a reset when it is closed (also by the
// system, when this process ends), and what the receiver has not read yet is
// dropped; without it, it ends in order once the receiver has all of it.
void setAbortiveClose(int fd, bool on)
{
    if (fd < 0)
        return;
    const linger l{on ? 1 : 0, 0};
    if (::setsockopt(fd, SOL_SOCKET, SO_LINGER, &l, sizeof l) != 0)
        qWarning() << "Could not set how the print connection ends:" << strerror(errno);
}

} // namespace

namespace {
QMutex timingLock;
DataTransmitter::Timing sharedTiming;
} // namespace

void DataTransmitter::setDefaultTiming(const Timing &timing)
{
    QMutexLocker lock(&timingLock);
    sharedTiming = timing;
}

DataTransmitter::Timing DataTransmitter::defaultTiming()
{
    QMutexLocker lock(&timingLock);
    return sharedTiming;
}

DataTransmitter::DataTransmitter(const QString &printId, Machine::MachineType machineType, bool direct,
                                 const QString &printerLocation, std::vector<QByteArray> pages,
                                 const QString &jobName, QObject *parent)
    : QObject(parent),
      m_printId(printId),
      m_machineType(machineType),
      m_jobName(jobName),
      m_direct(direct),
      m_printerLocation(printerLocation),
      m_pages(std::move(pages)),
      m_timing(defaultTiming())
{
}

DataTransmitter::~DataTransmitter()
{
    if (m_startWatch && m_startWatch->unfinished)
        m_startWatch->unfinished->fetch_sub(1);
}

bool DataTransmitter::claimRun()
{
    if (!m_startWatch)
        return true;
    QMutexLocker lock(&m_startWatch->lock);
    if (m_startWatch->givenUp)
        return false;
    m_startWatch->begun = true;
    m_startWatch->began.release();
    return true;
}

bool DataTransmitter::giveUpUnbegun()
{
    if (!m_startWatch)
        return false;
    // Under the watch's lock the run cannot begin (nor this object go with
    // a run that ends) while its pages are let go.
    QMutexLocker lock(&m_startWatch->lock);
    if (m_startWatch->begun)
        return false;
    m_startWatch->givenUp = true;
    qCritical() << "Not sending" << m_printId << "to" << m_printerLocation << ": its thread did not start";
    std::vector<QByteArray>().swap(m_pages);
    return true;
}

namespace {
qint64 steadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
} // namespace

int DataTransmitter::restLeft(int pauseMs) const
{
    const qint64 ended = m_lineRest ? m_lineRest->lastEndedMs.load() : -1;
    if (ended < 0)
        return 0;
    return int(qBound<qint64>(0, ended + qBound(0, pauseMs, kMaxPagePauseMs) - steadyMs(), kMaxPagePauseMs));
}

void DataTransmitter::noteConnectionEnded() const
{
    if (m_lineRest)
        m_lineRest->lastEndedMs.store(steadyMs());
}

bool DataTransmitter::usesLpd(Machine::MachineType machineType)
{
    return static_cast<unsigned>(Machine::driverFromType(machineType)) <= 3u;
}

void DataTransmitter::pauseBetweenPages(int pauseMs) const
{
    // The pause comes from a service file anyone can edit: a value of hours
    // would hold the destination's every later print that long, and the
    // program's end that waits for it. It ends early when the end no longer
    // sends the pages.
    if (pauseMs > kMaxPagePauseMs)
        qWarning() << "The pause between pages is cut to" << kMaxPagePauseMs << "ms from" << pauseMs << "ms";
    const QDeadlineTimer until(qBound(0, pauseMs, kMaxPagePauseMs));
    while (!until.hasExpired() && ending() < Ending::NoNewPrints)
        QThread::msleep(static_cast<unsigned long>(qBound<qint64>(1, until.remainingTime(), kGiveUpCheckMs)));
}

QString DataTransmitter::pageText() const
{
    return tr("Printing page %1 of %2").arg(m_currentPage).arg(m_pageCount);
}

void DataTransmitter::run()
{
    if (!claimRun())
        return;
    sendingEnds = m_ending.get();
    const auto forget = qScopeGuard([] { sendingEnds = nullptr; });
    emit signal_hideCancelButton(m_printId);
    if (m_turnCheck) {
        const Turn turn = m_turnCheck(m_pages);
        if (turn.kind == Turn::Moved)
            return;
        if (turn.kind == Turn::Refused) {
            qCritical() << "Not sending" << m_printId << "to" << m_printerLocation << ":" << turn.error;
            handleError(turn.error);
            // Its pages before the first one left reached the machine at
            // the address it had before it was moved.
            if (m_earlierPagesSent) {
                const auto left = std::find_if(m_pages.cbegin(), m_pages.cend(),
                                               [](const QByteArray &page) { return !page.isEmpty(); });
                if (left != m_pages.cend())
                    emit signal_partlySent(m_printId, int(left - m_pages.cbegin()), int(m_pages.size()));
            }
            emit signal_transmissionEnded(m_printId, false);
            return;
        }
    }
    m_pageCount = m_pages.size();
    const bool lpd = usesLpd(m_machineType);
    const int pause = DebugSettings().multiPageNetworkDelay();

    bool succeeded = true;
    bool anySent = m_earlierPagesSent;
    bool sentHere = false;
    for (std::size_t i = 0; i < m_pages.size(); ++i) {
        m_currentPage = i + 1;
        const QByteArray &page = m_pages[i];
        if (page.isEmpty())
            continue;
        if (i > 0) {
            qDebug() << "Pausing between sending pages:" << pause << "ms";
            pauseBetweenPages(pause);
        } else if (const int left = m_direct ? restLeft(pause) : 0; left > 0) {
            qDebug() << "Pausing after the last print to" << m_printerLocation << ":" << left << "ms";
            pauseBetweenPages(left);
        }
        if (ending() >= Ending::NoNewPrints) {
            qCritical().noquote().nospace() << "Not sent, the program is ending: page " << m_currentPage << " of "
                                            << m_pageCount << " of " << m_printId << " to " << m_printerLocation;
            succeeded = false;
            break;
        }
        // The machine may have been moved or removed while the pages before
        // went: the rest go where it is now, or not at all.
        if (sentHere && m_pageCheck) {
            for (std::size_t sent = 0; sent < i; ++sent)
                m_pages[sent] = QByteArray();
            const Turn turn = m_pageCheck(m_pages);
            if (turn.kind == Turn::Moved)
                return;
            if (turn.kind == Turn::Refused) {
                qCritical().noquote().nospace() << "Not sending page " << m_currentPage << " of " << m_pageCount
                                                << " of " << m_printId << " to " << m_printerLocation << ": "
                                                << turn.error;
                handleError(turn.error);
                succeeded = false;
                break;
            }
        }
        qDebug().nospace() << "Sending page data " << m_currentPage << " of " << m_pageCount << "...";
        const bool sent = m_direct ? writeToIpAddress(m_printerLocation, page, lpd)
                                   : writeToDriver(m_printerLocation, page, m_jobName);
        if (m_direct)
            noteConnectionEnded();
        if (!sent) {
            succeeded = false;
            break;
        }
        anySent = true;
        sentHere = true;
    }
    // A print file without a byte in it (a ready-made file that is empty, a
    // generation that gave no output) reaches no machine: the operator hears
    // of it instead of a row that ends as if it had gone.
    if (succeeded && !anySent && ending() < Ending::NoNewPrints) {
        qCritical() << "Nothing to send for" << m_printId << "to" << m_printerLocation;
        handleError(tr("The print file \"%1\" is empty. Nothing was sent to %2.")
                        .arg(m_jobName, destinationText(m_printerLocation)));
        succeeded = false;
    }
    // The machine has the pages before the one that failed, each as a job
    // of its own: whoever tells of the print says so.
    if (!succeeded && anySent)
        emit signal_partlySent(m_printId, int(m_currentPage - 1), int(m_pageCount));
    // The one that failed may have reached it too.
    if (m_notConfirmed)
        emit signal_notConfirmed(m_printId, destinationText(m_printerLocation), int(m_currentPage),
                                 int(m_pageCount));
    // A failure has ended the row already: it is finished once.
    if (!m_rowEnded)
        emit signal_removeMessage(m_printId);
    emit signal_transmissionEnded(m_printId, succeeded && anySent);
}

bool DataTransmitter::writeToIpAddress(const QString &ipAddress, const QByteArray &page, bool useLpd)
{
    emit signal_updateMessage(m_printId, tr("Connecting to %1.").arg(ipAddress));
    emit signal_updateProgress(m_printId, 0.0);

    // Deleted as the page ends, on this thread: no event loop runs here to
    // carry out a deferred deletion, so one socket per page sent would stay
    // until the destination's thread ends (a busy machine's never does).
    const auto holder = std::make_unique<QTcpSocket>();
    QTcpSocket &socket = *holder;
    // The waits look at the machine in short slices, each of which ends as
    // a time-out of the socket: those are no error of the connection (a
    // silent machine would fill the log with ten a second). A wait whose
    // own time is up, and a connect that times out, say so themselves.
    connect(&socket, &QAbstractSocket::errorOccurred, &socket, [](QAbstractSocket::SocketError error) {
        if (error != QAbstractSocket::SocketTimeoutError)
            qCritical() << "Socket error occured while printing:" << error;
    }, Qt::DirectConnection);
    connect(&socket, &QAbstractSocket::proxyAuthenticationRequired, &socket,
            [](const QNetworkProxy &proxy, QAuthenticator *) {
                qCritical() << "Proxy authentication required:" << proxy;
            }, Qt::DirectConnection);

    // Unbuffered: each chunk goes from the page straight to the system, with
    // no copy into the socket's buffer and no write notifier on the event loop
    // while the system takes the whole chunk (only a remainder is buffered).
    bool lookupTimedOut = false;
    if (!connectWithin(socket, MachineAddress::connectionAddress(ipAddress), m_timing.port, m_timing.connectTimeoutMs,
                       lookupTimedOut)) {
        qCritical() << "Could not connect to IP address for printing" << m_direct << ipAddress;
        qCritical() << "Socket error:" << socket.error() << socket.errorString();
        QString message = tr("Could not connect to the specified IP Address: %1").arg(ipAddress);
        if (socket.error() == QAbstractSocket::UnsupportedSocketOperationError) {
            const QString option = tr("Proxy Solution");
            const QString where = QStringLiteral("%1 %2").arg(tr("Talvex Settings"), tr("Advanced Options"));
            message += QStringLiteral("\n\n")
                       + tr("It may be necessary to to turn on the %1 option. Turn on the %1 option in the %2.")
                             .arg(option, where);
        }
        if (lookupTimedOut)
            message += QStringLiteral("\n\n")
                       + tr("The name %1 was not looked up on the network within %2 s.")
                             .arg(ipAddress)
                             .arg(qMax(1, (m_timing.connectTimeoutMs + 999) / 1000));
        // Several prints may be waiting for a machine that is switched off:
        // each report says which print (and page) did not go.
        handleError(message + QStringLiteral("\n\n") + notAllSentText(ipAddress));
        return false;
    }

    qDebug() << "Connected to" << ipAddress;
    // Until the page is known to be delivered, the connection is reset when
    // it ends: a machine that gets an orderly end after part of the page
    // (the sending gave up on a machine that took nothing for a while and
    // read on later, or this process was ended while it sent) takes the part
    // for a whole print, while a reset makes it drop the part.
    const int fd = int(socket.socketDescriptor());
    setAbortiveClose(fd, true);
    connect(&socket, &QAbstractSocket::stateChanged, this, &DataTransmitter::handleSocketStateChange,
            Qt::DirectConnection);
    connect(&socket, &QAbstractSocket::disconnected, this, &DataTransmitter::socketDisconnected,
            Qt::DirectConnection);
    m_allSent = false;
    m_receiverClosed = false;
    m_stalled = false;
    m_receiverGone = false;
    m_nextProgress = QDeadlineTimer(0);
    m_stop = PageStop::Ended;
    m_incomingDropped = 0;
    m_heard.clear();
    m_totalBytes = static_cast<qint32>(page.size());
    // What the receiver sends unasked is dropped; it never piles up here.
    socket.setReadBufferSize(kIncomingBufferSize);

    emit signal_updateMessage(m_printId, pageText() + QLatin1Char('\n')
                                             + tr("Sending %1 KB to %2.").arg(m_totalBytes / 1024).arg(ipAddress));

    bool sent = false;
    bool unconfirmed = false;
    if (useLpd) {
        m_lpdUnconfirmed = false;
        sent = lpdToIpAddress(socket, ipAddress, page);
        unconfirmed = m_lpdUnconfirmed;
    } else if (writeDataInChunks(socket, page)
               && awaitDelivery(socket, m_timing.chunkTimeoutMs, m_receiverClosed, m_incomingDropped, m_heard,
                                m_stalled)) {
        const Taken taken =
            awaitReceiverTaking(socket, m_timing.closeGraceMs, m_receiverClosed, m_incomingDropped, m_heard);
        sent = taken == Taken::Whole;
        unconfirmed = taken == Taken::Unconfirmed;
        if (taken == Taken::NotRead)
            m_stop = PageStop::NotTaken;
    }

    const bool delivered = m_allSent && sent;
    // A page that may yet be printed keeps the orderly end the machine has
    // already had: a reset now could have it print the part it has read.
    if (delivered || unconfirmed)
        setAbortiveClose(fd, false);
    socket.disconnectFromHost();
    socket.close();

    if (unconfirmed) {
        // Told by the program's end, which gave the wait up; not an error
        // of the machine.
        m_notConfirmed = true;
        qCritical().noquote() << "Not confirmed, the program is ending: page" << m_currentPage << "of"
                              << m_pageCount << "of" << m_printId << "to" << destinationText(ipAddress)
                              << "may have reached the machine";
        return false;
    }

    if (delivered) {
        emit signal_updateMessage(m_printId, tr("Finished sending print file."));
        emit signal_updateProgress(m_printId, 1.0);
        return true;
    }
    QString told = notAllSentText(ipAddress);
    if (const QString why = stopText(); !why.isEmpty())
        told += QStringLiteral("\n\n") + why;
    handleError(told);
    return false;
}

QString DataTransmitter::stopText() const
{
    // Given up as the program ends: that is the reason, told by the end.
    if (ending() == Ending::GiveUp)
        return QString();
    if (m_stalled)
        return tr("The machine stopped taking the data of the print.");
    switch (m_stop) {
    case PageStop::NoAnswer:
        return tr("The machine did not answer in time.");
    case PageStop::Refused:
        return tr("The machine refused the print.") + QLatin1Char(' ') + refusalText();
    case PageStop::Ended:
        return tr("The machine ended the connection before it had all of the print.");
    case PageStop::NotTaken:
        return tr("The machine's network side took all of the print, but the machine did not confirm that it read "
                  "it: it did not end the connection within %1 s. It may still print it: check at the machine before "
                  "printing the job again.")
            .arg(qMax(1, (m_timing.closeGraceMs + 999) / 1000));
    }
    return QString();
}

namespace {
// `text` decoded: as UTF-8 where it is that (a character cut in two at its
// end dropped), else as Latin-1.
QString decodedAnswer(const QByteArray &bytes)
{
    QTextCodec *utf8 = QTextCodec::codecForMib(106);
    QTextCodec::ConverterState state;
    const QString text = utf8 ? utf8->toUnicode(bytes.constData(), bytes.size(), &state) : QString();
    if (utf8 && state.invalidChars == 0)
        return text;
    return QString::fromLatin1(bytes);
}

// The first characters of `text`, at most `count`, ended at a word's end
// where a space lies in their second half (a text without spaces is cut
// between two characters).
QString headOfWords(const QString &text, int count)
{
    int end = count;
    if (end < text.size() && text[end] != QLatin1Char(' ')) {
        const int space = text.lastIndexOf(QLatin1Char(' '), end);
        if (space >= count / 2)
            end = space;
    }
    if (end > 0 && text[end - 1].isHighSurrogate())
        --end;
    return text.left(end).trimmed();
}

// The last characters of `text`, at most `count`, begun at a word's start
// where a space lies in their first half.
QString tailOfWords(const QString &text, int count)
{
    int from = text.size() - count;
    if (from > 0 && text[from - 1] != QLatin1Char(' ')) {
        const int space = text.indexOf(QLatin1Char(' '), from);
        if (space >= 0 && space - from <= count / 2)
            from = space + 1;
    }
    if (from < text.size() && text[from].isLowSurrogate())
        ++from;
    return text.mid(from).trimmed();
}
} // namespace

QString DataTransmitter::answerText(const QByteArray &answer)
{
    if (answer.isEmpty())
        return QString();
    // Of talk without end only its last part was kept: the operator reads
    // it from a whole word on, its cut marked.
    const bool cutBefore = answer.startsWith(kCutMark);
    // What the machine says comes off the network: only its printable
    // characters are shown, on one line, and not without end.
    QString text = decodedAnswer((cutBefore ? answer.mid(int(std::strlen(kCutMark))) : answer).left(kMaxAnswerSize));
    for (QChar &ch : text)
        if (!ch.isPrint() || ch.category() == QChar::Other_Format)
            ch = QLatin1Char(' ');
    text = text.simplified();
    if (text.isEmpty())
        return QString::number(uchar(answer.front()));
    // The cuts fall between words, each marked.
    const QChar cut(0x2026);
    if (cutBefore)
        text = cut + (text.size() > kMaxAnswerShown - 1 ? tailOfWords(text, kMaxAnswerShown - 1) : text);
    else if (text.size() > kMaxAnswerShown)
        text = headOfWords(text, kMaxAnswerShown - 1) + cut;
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString DataTransmitter::refusalText() const
{
    const QString answer = answerText(m_refusedAnswer);
    switch (m_refusedAt) {
    case LpdStep::Queue:
        return tr("It answered %1 when asked to take a new print job: it may be busy or not ready. Check at the "
                  "machine, then print the job again.")
            .arg(answer);
    case LpdStep::ControlCommand:
    case LpdStep::ControlFile:
        return tr("It answered %1 to the name and description of the print job. Print the job again; if it is "
                  "refused again, restart the machine.")
            .arg(answer);
    case LpdStep::DataCommand:
        return tr("It answered %1 when told the size of the print file (%2 KB): it may not have room for it. "
                  "Remove finished jobs from the machine's memory, then print the job again.")
            .arg(answer)
            .arg(m_totalBytes / 1024);
    case LpdStep::DataFile:
        return tr("It answered %1 after it had received the print file. Check at the machine, then print the job "
                  "again.")
            .arg(answer);
    case LpdStep::DataFileUnderWay:
        return tr("It answered %1 while it was receiving the print file, before it had all of it. Check at the "
                  "machine, then print the job again.")
            .arg(answer);
    }
    return QString();
}

QString DataTransmitter::destinationText(const QString &location) const
{
    // With several machines the address alone does not tell the operator
    // which one it is: the machine's name comes first.
    return m_machineName.isEmpty() || m_machineName == location
               ? location
               : QStringLiteral("\"%1\" (%2)").arg(m_machineName, location);
}

QString DataTransmitter::notAllSentText(const QString &ipAddress) const
{
    const QString machine = destinationText(ipAddress);
    // Several prints may fail at once (a machine turned off with prints
    // queued for it): each report names its print, its page and the machine.
    return m_pageCount > 1 ? tr("Not all of page %1 of %2 of the print \"%3\" was sent to %4.")
                                 .arg(m_currentPage)
                                 .arg(m_pageCount)
                                 .arg(m_jobName, machine)
                           : tr("Not all of the print \"%1\" was sent to %2.").arg(m_jobName, machine);
}

namespace {
// A value for one line of the control file: a control character in it (a
// line feed ends the line, a zero byte the file) becomes a space.
QByteArray lineValue(QByteArray value)
{
    for (char &ch : value)
        if (uchar(ch) < 0x20 || uchar(ch) == 0x7f)
            ch = ' ';
    return value;
}
} // namespace

QByteArray DataTransmitter::lpdControlFile(const QString &host, const QString &jobName)
{
    const QByteArray h = lineValue(host.toLocal8Bit());
    // The name comes from whatever printed the job into the suite.
    const QByteArray name = lineValue(jobName.left(kMaxJobNameLength).toLocal8Bit());
    const QByteArray file = QByteArray("dfA") + kJobNumber + h;
    QByteArray control;
    control += 'H' + h + '\n';
    control += QByteArray("P") + kLpdUser + '\n';
    control += 'J' + name + '\n';
    control += 'l' + file + '\n';
    control += 'U' + file + '\n';
    control += 'N' + name + '\n';
    control += '\0';
    return control;
}

bool DataTransmitter::writeCommand(QTcpSocket &socket, const QByteArray &command, LpdStep step,
                                   const char *failureLog)
{
    const bool written = writeAndWait(socket, command, m_timing.chunkTimeoutMs);
    const Ack ack = written ? readLpdAcknowledgment(socket, m_timing.ackTimeoutMs) : Ack::None;
    if (ack != Ack::Valid) {
        qCritical() << failureLog;
        // What the operator is told of it: a machine that is still there
        // refused the step or kept silent; else it went.
        if (ack == Ack::Invalid) {
            m_stop = PageStop::Refused;
            m_refusedAt = step;
            m_refusedAnswer = m_lastAnswer;
        } else if (written && !m_receiverGone && socket.state() == QAbstractSocket::ConnectedState)
            m_stop = PageStop::NoAnswer;
        return false;
    }
    return true;
}

bool DataTransmitter::lpdToIpAddress(QTcpSocket &socket, const QString &host, const QByteArray &page)
{
    m_bytesWritten = -1;
    const QByteArray h = host.toLocal8Bit();

    if (!writeCommand(socket, QByteArray("\x02") + kQueueName + '\n', LpdStep::Queue, "Problem with LPD header"))
        return false;

    const QByteArray control = lpdControlFile(host, m_jobName);
    const QByteArray controlCommand =
        "\x02" + QByteArray::number(control.size() - 1) + " cfA" + kJobNumber + h + '\n';
    if (!writeCommand(socket, controlCommand, LpdStep::ControlCommand, "Problem with LPD Settings Config"))
        return false;
    if (!writeCommand(socket, control, LpdStep::ControlFile, "Problem with LPD Settings Send"))
        return false;

    const QByteArray dataCommand = "\x03" + QByteArray::number(page.size()) + " dfA" + kJobNumber + h + '\n';
    if (!writeCommand(socket, dataCommand, LpdStep::DataCommand, "Problem with LPD Job"))
        return false;

    if (!writeDataInChunks(socket, page) || !awaitDelivery(socket, m_timing.chunkTimeoutMs, m_receiverClosed, m_incomingDropped, m_heard, m_stalled)) {
        // A machine that refuses the data file part way (its disk full, say)
        // says why before it ends the connection or stops reading: the
        // operator is told its words, not only that the data did not go.
        if (!givingUp() && takeRefusalHeard(int(socket.socketDescriptor()))) {
            m_stalled = false;
            m_stop = PageStop::Refused;
            m_refusedAt = LpdStep::DataFileUnderWay;
            m_refusedAnswer = m_lastAnswer;
        }
        return false;
    }

    // The receiver's word on the data file. Some receivers close or stay
    // silent without it, which counts as delivered once they have all of
    // the data; a refusal (also one given only during the data) or a reset
    // does not. An end of its side is no word on the data: the answer's
    // time runs on, and a reset within it (the machine closing with part of
    // the data unread, however long after its end) is a print not taken.
    const QDeadlineTimer answerTime(m_timing.finalAckTimeoutMs);
    const Ack ack = readFinalAcknowledgment(socket, m_timing.finalAckTimeoutMs);
    if (ack == Ack::Valid)
        return true;
    if (ack == Ack::None) {
        switch (droppedAfterItsEnd(socket, answerTime)) {
        case EndedSide::NotEnded:
        case EndedSide::Kept:
            return true;
        case EndedSide::Dropped:
            return false;
        case EndedSide::Unconfirmed:
            m_lpdUnconfirmed = true;
            return false;
        }
    }
    if (!m_finalAckReset) {
        m_stop = PageStop::Refused;
        m_refusedAt = LpdStep::DataFile;
        m_refusedAnswer = m_lastAnswer;
    }
    return false;
}

DataTransmitter::Ack DataTransmitter::readFinalAcknowledgment(QTcpSocket &socket, int timeoutMs)
{
    // Read straight from the connection: an orderly close and a reset look
    // alike once the socket has taken them in.
    const int fd = int(socket.socketDescriptor());
    // A receiver that talked during the data may still have bytes of that on
    // the way, ahead of its answer: its answer is then the last byte it sends
    // before it falls silent or closes, which may be the last one it sent
    // during the data. Otherwise the first reply is the answer, as usual.
    bool chatty = m_incomingDropped > 0;
    const auto unanswered = [&] {
        if (chatty && !m_heard.isEmpty() && m_heard.back() != '\0') {
            m_lastAnswer = answerHeard(m_heard);
            qWarning() << "Invalid acknowledgment during the data:" << m_lastAnswer;
            return Ack::Invalid;
        }
        return Ack::None;
    };
    m_finalAckReset = false;
    if (m_receiverClosed || fd < 0)
        return unanswered();
    QDeadlineTimer limit(qint64(timeoutMs) + m_timing.chunkTimeoutMs);
    int waitMs = timeoutMs;
    qint64 received = 0;
    char reply[16384];
    ssize_t last = 0;
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        int rc;
        const QDeadlineTimer wait(waitMs);
        // Given up, the wait ends as if its time were up: the receiver has
        // every byte of the data, and without a refusal the print is
        // delivered (a reset now would tell the operator to print again what
        // the machine prints all the same).
        bool gaveUp = false;
        do {
            rc = ::poll(&p, 1, int(qBound<qint64>(0, wait.remainingTime(), kGiveUpCheckMs)));
            gaveUp = rc == 0 && givingUp();
        } while (!gaveUp && ((rc < 0 && errno == EINTR) || (rc == 0 && !wait.hasExpired())));
        if (gaveUp)
            qWarning() << "The wait for the answer to the data is given up: the receiver has all of it";
        if (rc == 0)
            break;
        const ssize_t r = rc < 0 ? -1 : ::recv(fd, reply, sizeof reply, MSG_DONTWAIT);
        if (r == 0)
            break;
        if (r < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
            continue;
        if (r < 0) {
            qCritical() << "The receiver reset the connection after the data:" << strerror(errno);
            // One that refused first is told by its refusal.
            if (chatty && !answerHeard(m_heard).isEmpty())
                break;
            m_finalAckReset = true;
            return Ack::Invalid;
        }
        received += r;
        last = r;
        if (!chatty && r == 1 && reply[0] == '\0')
            break;
        // Anything else first may be talk that only came once all of the
        // data was on its way (a page small enough for the machine's side to
        // take it whole at once, read by the machine only then): the machine
        // is heard out as one that talked during the data, its answer the
        // last byte it sends before it falls silent. A refusal ends without
        // a taking.
        chatty = true;
        keepHeard(m_heard, reply, r);
        if (limit.hasExpired()) {
            m_lastAnswer = answerHeard(m_heard);
            qCritical() << "The receiver kept sending after the data:" << m_lastAnswer;
            return Ack::Invalid;
        }
        waitMs = kQuietMs;
    }
    if (received == 0) {
        qWarning() << "No acknowledgment to read";
        return unanswered();
    }
    if (reply[last - 1] == '\0')
        return Ack::Valid;
    // The answer is the last line the machine said (or its last byte).
    m_lastAnswer = answerHeard(m_heard);
    qWarning() << "Invalid acknowledgment:" << m_lastAnswer;
    return Ack::Invalid;
}

bool DataTransmitter::takeRefusalHeard(int fd)
{
    if (m_incomingDropped == 0 || fd < 0)
        return false;
    // What came since it was last looked at (a reset ends this only once
    // everything that came before it is read).
    (void)dropIncoming(fd, m_receiverClosed, m_incomingDropped, m_heard);
    QByteArray answer = answerHeard(m_heard);
    if (answer.isEmpty())
        return false;
    readRestOfAnswer(fd, answer, kMaxAnswerSize, kQuietMs);
    m_lastAnswer = answer;
    qWarning() << "Invalid acknowledgment while the data was sent:" << m_lastAnswer;
    return true;
}

DataTransmitter::Ack DataTransmitter::readLpdAcknowledgment(QTcpSocket &socket, int timeoutMs)
{
    bool gone = false;
    if (!waitForData(socket, timeoutMs, gone) && socket.bytesAvailable() == 0) {
        if (gone) {
            qWarning() << "No acknowledgment to read: the receiver ended the connection";
            m_receiverGone = true;
        } else {
            qWarning() << "No acknowledgment to read";
        }
        return Ack::None;
    }
    // An acknowledgement is one byte; what follows it belongs to the next
    // step.
    char ack = 1;
    if (socket.read(&ack, 1) != 1) {
        qWarning() << "No acknowledgment to read";
        return Ack::None;
    }
    if (ack == '\0')
        return Ack::Valid;
    // A refusal ends the job: what the machine says with it is read on, so
    // that the operator gets its words.
    m_lastAnswer = QByteArray(1, ack) + socket.read(kMaxAnswerSize - 1);
    const int fd = int(socket.socketDescriptor());
    readRestOfAnswer(fd, m_lastAnswer, kMaxAnswerSize, kQuietMs);
    // A refusal begins with its code; a machine's status talk with text.
    if (uchar(ack) > 0x20 && talkEndsInAcknowledgment(fd, m_lastAnswer, kQuietMs)) {
        qDebug() << "The receiver talked before it acknowledged:" << m_lastAnswer;
        m_lastAnswer.clear();
        return Ack::Valid;
    }
    qWarning() << "Invalid acknowledgment:" << m_lastAnswer;
    return Ack::Invalid;
}

bool DataTransmitter::getLpdAcknowledgment(QTcpSocket &socket, int timeoutMs)
{
    return readLpdAcknowledgment(socket, timeoutMs) == Ack::Valid;
}

DataTransmitter::EndedSide DataTransmitter::droppedAfterItsEnd(QTcpSocket &socket, const QDeadlineTimer &until) const
{
    const int fd = int(socket.socketDescriptor());
    if (fd < 0)
        return EndedSide::NotEnded;
    // A receiver that is still there has not ended its side: nothing to wait for.
    char b;
    const ssize_t r = ::recv(fd, &b, 1, MSG_PEEK | MSG_DONTWAIT);
    if (r != 0)
        return EndedSide::NotEnded;
    // One that ended its side and then closes with part of the data unread
    // resets the connection as it closes, which may be long after its end.
    // The end came first, so no read tells of the reset: the connection's
    // error does. Our own side stays open meanwhile (once it has ended too,
    // the machine would drop what it left unread without a word).
    bool once = true;
    for (;;) {
        int error = 0;
        socklen_t length = sizeof error;
        if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error != 0) {
            qCritical() << "The receiver ended the connection and then reset it, the data unread:" << strerror(error);
            return EndedSide::Dropped;
        }
        if (!once && until.hasExpired())
            return EndedSide::Kept;
        once = false;
        if (givingUp()) {
            qWarning() << "The wait for the receiver that ended the connection without an answer to the data is "
                          "given up: its side has all of the page, which it may still print";
            return EndedSide::Unconfirmed;
        }
        pollfd p{fd, 0, 0};
        if (::poll(&p, 1, int(qBound<qint64>(1, until.remainingTime(), kGiveUpCheckMs))) < 0 && errno != EINTR)
            return EndedSide::Dropped;
    }
}

bool DataTransmitter::writeDataInChunks(QTcpSocket &socket, const QByteArray &data)
{
    m_bytesWritten = 0;
    const int fd = int(socket.socketDescriptor());
    if (fd < 0)
        return false;
    // The page goes straight to the system, and whatever the receiver sends
    // meanwhile is read and dropped as it comes, so that a receiver that
    // talks while it takes the data neither stops the sending nor fills the
    // memory. What the socket itself took in before is dropped too.
    if (const QByteArray early = socket.read(socket.bytesAvailable()); !early.isEmpty()) {
        m_incomingDropped += early.size();
        keepHeard(m_heard, early.constData(), early.size());
    }
    qsizetype offset = 0;
    qsizetype reported = 0;
    QDeadlineTimer stall(m_timing.chunkTimeoutMs);
    while (offset < data.size()) {
        pollfd p{fd, short(POLLOUT | (m_receiverClosed ? 0 : POLLIN)), 0};
        const int rc = ::poll(&p, 1, int(qBound<qint64>(0, stall.remainingTime(), kGiveUpCheckMs)));
        if (rc < 0 && errno == EINTR)
            continue;
        if (rc < 0 || givingUp())
            return false;
        if (rc == 0 && !stall.hasExpired())
            continue;
        if (rc == 0) {
            qCritical() << "The receiver took no data in time";
            m_stalled = true;
            return false;
        }
        if ((p.revents & POLLIN) && !dropIncoming(fd, m_receiverClosed, m_incomingDropped, m_heard)) {
            qCritical() << "The receiver reset the connection while the data was sent";
            return false;
        }
        if (!(p.revents & (POLLOUT | POLLERR | POLLHUP)))
            continue;
        const qsizetype end = qMin<qsizetype>(data.size(), (offset / kChunkSize + 1) * kChunkSize);
        const ssize_t w = ::send(fd, data.constData() + offset, size_t(end - offset), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (w < 0) {
            if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)
                continue;
            qCritical() << "The receiver ended the connection while the data was sent:" << strerror(errno);
            return false;
        }
        offset += w;
        stall = QDeadlineTimer(m_timing.chunkTimeoutMs);
        // Progress once per chunk the system has taken.
        if (offset == end) {
            checkDirectPrintProgress(offset - reported);
            reported = offset;
        }
    }
    return true;
}

void DataTransmitter::checkDirectPrintProgress(qlonglong bytes)
{
    if (m_bytesWritten == -1)
        return;
    m_bytesWritten += static_cast<qint32>(bytes);
    const double fraction = m_totalBytes > 0 ? double(m_bytesWritten) / double(m_totalBytes) : 1.0;
    // The operator follows every chunk in the progress bar; the log gets the
    // count once the page is written (a line per chunk filled the log with
    // thousands of lines for one large page).
    if (m_bytesWritten >= m_totalBytes)
        qDebug() << "Direct Print: Bytes Written:" << m_bytesWritten << "of" << m_totalBytes << "->"
                 << QString::number(fraction * 100.0, 'g', 6) + QLatin1Char('%');
    m_allSent = m_bytesWritten >= m_totalBytes;
    // A fast link takes thousands of chunks a second, each a queued update
    // of the row on the GUI thread (a dozen large prints at once held the
    // window up): the row follows at most every few hundredths of a second,
    // and always at the page's end.
    if (m_allSent || m_nextProgress.hasExpired()) {
        m_nextProgress = QDeadlineTimer(kProgressIntervalMs);
        emit signal_updateMessage(m_printId, pageText() + QLatin1Char('\n')
                                                 + tr("Sent %1 KB of %2 KB.").arg(m_bytesWritten / 1024).arg(m_totalBytes / 1024));
        emit signal_updateProgress(m_printId, fraction);
    }
    if (m_allSent) {
        qDebug() << "All data has been sent";
        emit signal_finished();
    }
}

void DataTransmitter::handleSocketStateChange(QAbstractSocket::SocketState state)
{
    switch (state) {
    case QAbstractSocket::ConnectedState:
    case QAbstractSocket::BoundState:
    case QAbstractSocket::ClosingState:
        return;
    default:
        // Only logged: a page whose connection ends before all of it was sent
        // has failed, and that failure is told once, when the page ends (the
        // connection also ends this way when the sending gives up and closes
        // it itself).
        if (!m_allSent)
            qCritical() << "Print connection to" << m_printerLocation << "in state" << int(state)
                        << "before all of the data was sent";
    }
}

void DataTransmitter::socketDisconnected()
{
    if (!m_allSent)
        qCritical() << "Disconnected from" << m_printerLocation << "before all of the data was sent";
}

void DataTransmitter::handleError(QString errorMessage)
{
    emit signal_finished();
    emit signal_updateMessage(m_printId, tr("An error occured."));
    // No message box holds up the program's end.
    if (ending() != Ending::No)
        qCritical().noquote() << "Print Error (the program is ending):" << errorMessage;
    else
        emit signal_error(tr("Print Error"), errorMessage);
    emit signal_removeMessage(m_printId);
    m_rowEnded = true;
}

bool DataTransmitter::writeToDriver(const QString &printerName, QByteArray page, const QString &documentName)
{
    emit signal_updateProgress(m_printId, 0.0);
    emit signal_updateMessage(m_printId, pageText() + QLatin1Char('\n')
                                             + tr("Sending %1 KB to %2.").arg(page.size() / 1024).arg(printerName));

    const QByteArray name = printerName.toUtf8();
    cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), nullptr);
    // Several prints may wait for one queue (one removed, or refusing jobs):
    // each report names its print and page, as one to a machine's address does.
    if (!dest) {
        handleError(tr("Could not connect to the specified driver: %1").arg(printerName) + QStringLiteral("\n\n")
                    + notAllSentText(printerName));
        qDebug().noquote() << kHyphens;
        qDebug() << "Could not open printer handle";
        qDebug().noquote() << kHyphens;
        return false;
    }
    cupsFreeDests(1, dest);
    qDebug().noquote() << kHyphens;
    qDebug() << "Successfully connected to" << printerName;

    // One raw job per page. Every step that fails ends the page as a failure
    // with the spooler's own reason.
    const QByteArray title = documentName.toUtf8();
    QString failure;
    const int jobId = cupsCreateJob(CUPS_HTTP_DEFAULT, name.constData(), title.constData(), 0, nullptr);
    qDebug() << "Opened Doc:" << (jobId > 0) << "\tError:" << cupsLastError();
    if (jobId <= 0) {
        failure = QString::fromUtf8(cupsLastErrorString());
    } else if (cupsStartDocument(CUPS_HTTP_DEFAULT, name.constData(), jobId, title.constData(), CUPS_FORMAT_RAW, 1)
               != HTTP_STATUS_CONTINUE) {
        failure = QString::fromUtf8(cupsLastErrorString());
        cupsCancelJob2(CUPS_HTTP_DEFAULT, name.constData(), jobId, 0);
    } else {
        const http_status_t written = cupsWriteRequestData(CUPS_HTTP_DEFAULT, page.constData(), size_t(page.size()));
        qDebug() << "Data Sent:" << int(written == HTTP_STATUS_CONTINUE) << "\tData Size:" << page.size()
                 << "\tError:" << cupsLastError();
        const ipp_status_t finished = cupsFinishDocument(CUPS_HTTP_DEFAULT, name.constData());
        if (written != HTTP_STATUS_CONTINUE || finished > IPP_STATUS_OK_CONFLICTING)
            failure = QString::fromUtf8(cupsLastErrorString());
    }
    qDebug().noquote() << kHyphens;

    if (!failure.isEmpty()) {
        handleError(tr("Could not send the print file to %1: %2").arg(printerName, failure) + QStringLiteral("\n\n")
                    + notAllSentText(printerName));
        return false;
    }
    emit signal_updateProgress(m_printId, 1.0);
    emit signal_updateMessage(m_printId, tr("Finished sending print file."));
    return true;
}
