#pragma once

#include "common/machine-control/machines/machine.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QDeadlineTimer>
#include <QMutex>
#include <QObject>
#include <QRunnable>
#include <QSemaphore>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QIODevice;
class QTcpSocket;

// Sends the pages of one queued print to its destination: straight to a
// machine's IP address on TCP port 515 (LPD for the older series, bare data
// for the newer ones) or as raw jobs through the print spooler (CUPS).
// Runs on the destination's one-thread pool, which deletes it afterwards.
class DataTransmitter : public QObject, public QRunnable
{
    Q_OBJECT
public:
    DataTransmitter(const QString &printId, Machine::MachineType machineType, bool direct,
                    const QString &printerLocation, std::vector<QByteArray> pages, const QString &jobName,
                    QObject *parent = nullptr);
    ~DataTransmitter() override;

    void run() override;

    bool writeToIpAddress(const QString &ipAddress, const QByteArray &page, bool useLpd);
    bool lpdToIpAddress(QTcpSocket &socket, const QString &host, const QByteArray &page);
    bool getLpdAcknowledgment(QTcpSocket &socket, int timeoutMs);
    bool writeToDriver(const QString &printerName, QByteArray page, const QString &documentName);

    // True for the machine series that take LPD jobs; the others get raw data.
    static bool usesLpd(Machine::MachineType machineType);
    // The LPD control file (lines H, P, J, l, U, N and the final zero byte).
    static QByteArray lpdControlFile(const QString &host, const QString &jobName);

    // Where and how long: the machine's port and the protocol's time-outs.
    // Only tests change them.
    struct Timing {
        quint16 port = 515;
        int connectTimeoutMs = 10000;
        int ackTimeoutMs = 5000;
        int finalAckTimeoutMs = 60000;
        int chunkTimeoutMs = 30000;
        // After a raw page whose every byte the machine's side acknowledged:
        // how long the machine may take to end the connection (longer while
        // it is seen reading on) before the page counts as not taken.
        int closeGraceMs = 60000;
    };
    void setTiming(const Timing &timing) { m_timing = timing; }
    // The timing new transmitters start with.
    static void setDefaultTiming(const Timing &timing);
    static Timing defaultTiming();

    // The program is ending. Finishing: the prints go on as usual while the
    // end waits for them, and the end tells at once of those not sent.
    // NoNewPrints: a print not begun yet is not sent any more. GiveUp: one
    // under way stops within a short while, its connection reset (the
    // machine drops what it read of it). From Finishing on, errors are
    // logged, not shown (no message box holds up the end).
    enum class Ending { No, Finishing, NoNewPrints, GiveUp };
    using EndingState = std::atomic<Ending>;
    // Shared with whoever ends the sending; without it the print is sent.
    void setEndingState(std::shared_ptr<const EndingState> state) { m_ending = std::move(state); }
    Ending ending() const { return m_ending ? m_ending->load() : Ending::No; }

    // The name of the machine printed to, for what the operator is told
    // (without it the address alone names it).
    void setMachineName(const QString &name) { m_machineName = name; }

    // Asked on the pool thread when the print's turn comes, before anything
    // is sent (its machine may have been edited or removed while it waited):
    // Send goes on here; Moved: the pages were handed on to another
    // destination and this transmitter ends without a word; Refused: the
    // print ends unsent with the error told.
    struct Turn {
        enum Kind { Send, Moved, Refused } kind = Send;
        QString error;
    };
    using TurnCheck = std::function<Turn(std::vector<QByteArray> &pages)>;
    void setTurnCheck(TurnCheck check) { m_turnCheck = std::move(check); }
    // Asked again before each page after one this transmitter sent (each
    // page goes as a connection of its own, and the machine may have been
    // moved or removed meanwhile): the pages already sent are empty by then.
    // Moved: the pages left were handed on; Refused: the pages left are not
    // sent and the error is told.
    void setPageCheck(TurnCheck check) { m_pageCheck = std::move(check); }
    // The print's earlier pages reached its machine through another
    // transmitter (one that handed the pages left on to this one).
    void setEarlierPagesSent(bool sent) { m_earlierPagesSent = sent; }

    // The start of a transmitter on its pool, watched by whoever started
    // it: a pool whose thread could not be made (the process at its limit
    // of threads or of memory) never runs it. The transmitter claims its
    // run as it begins (and says so through `began`); one given up before
    // that does nothing should it begin after all. `unfinished` counts the
    // transmitters of its destination that have not ended yet.
    struct StartWatch {
        QMutex lock;
        QSemaphore began;
        bool begun = false;
        bool givenUp = false;
        std::shared_ptr<std::atomic<int>> unfinished;
    };
    void setStartWatch(std::shared_ptr<StartWatch> watch) { m_startWatch = std::move(watch); }
    // For a transmitter whose run has not begun: it never will (whoever
    // gave it up tells of its print), and its pages are let go. False when
    // it has begun. The transmitter may be gone once this returns.
    bool giveUpUnbegun();

    // When the last connection to the destination ended, shared by the
    // prints sent to it one after the other. To the machine each page is a
    // job of its own, and it gets the pause between pages before the next
    // page's connection: a print that follows another at once gives it the
    // same pause before its first page (a machine with room for a single
    // connection may still be finishing the last job, and closes a
    // connection made meanwhile).
    struct LineRest {
        std::atomic<qint64> lastEndedMs{-1};
    };
    void setLineRest(std::shared_ptr<LineRest> rest) { m_lineRest = std::move(rest); }

    static constexpr int kChunkSize = 32768;
    // At most this much of what a receiver sends is held at a time.
    static constexpr int kIncomingBufferSize = 65536;
    // A receiver that talked during the data has given its answer once it
    // has been silent this long.
    static constexpr int kQuietMs = 250;
    // Of a refusal, at most this much is read and kept: a daemon answers
    // with a line of text.
    static constexpr int kMaxAnswerSize = 512;
    // And of that, at most this many characters are shown to the operator.
    static constexpr int kMaxAnswerShown = 200;
    // The answer as the operator is told it: the machine's words where it
    // answered with text (cleaned of control characters, bounded, quoted),
    // else the number of the byte it refused with.
    static QString answerText(const QByteArray &answer);
    // The longest pause between two pages of a print, whatever the service
    // file asks for.
    static constexpr int kMaxPagePauseMs = 60000;

signals:
    void signal_finished();
    // At the end of run: whether every page reached the destination.
    void signal_transmissionEnded(QString id, bool succeeded);
    // Before that, for a print that did not reach it whole although some of
    // its pages did: the pages before page `pagesReached` + 1 of
    // `pageCount` reached it (each page is a job of its own at the machine).
    void signal_partlySent(QString id, int pagesReached, int pageCount);
    // Before that, for a print whose page `page` of `pageCount` may have
    // reached `machine` (named as the operator is told it) all the same:
    // the program's end gave up the wait for the machine's confirmation
    // when its side had the whole page. It is neither sent nor to be sent
    // again by itself.
    void signal_notConfirmed(QString id, QString machine, int page, int pageCount);
    void signal_error(QString title, QString error);
    void signal_warning(QString title, QString warning);
    void signal_removeMessage(QString id);
    void signal_updateMessage(QString id, QString message);
    void signal_updateProgress(QString id, double progress);
    void signal_hideCancelButton(QString id);
    void signal_showCancelButton(QString id);
    void writeFinished();

public slots:
    void checkDirectPrintProgress(qlonglong bytes);
    void handleSocketStateChange(QAbstractSocket::SocketState state);
    void socketDisconnected();
    void handleError(QString errorMessage);

private:
    enum class Ack { Valid, Invalid, None };
    Ack readLpdAcknowledgment(QTcpSocket &socket, int timeoutMs);
    Ack readFinalAcknowledgment(QTcpSocket &socket, int timeoutMs);
    bool writeDataInChunks(QTcpSocket &socket, const QByteArray &data);
    // The steps of an LPD job, each answered by the machine.
    // (DataFileUnderWay: the data file refused while it was sent, the
    // machine without all of it.)
    enum class LpdStep { Queue, ControlCommand, ControlFile, DataCommand, DataFile, DataFileUnderWay };
    bool writeCommand(QTcpSocket &socket, const QByteArray &command, LpdStep step, const char *failureLog);
    // What the machine answered where it refused a step, as the operator can
    // act on it.
    QString refusalText() const;
    QString pageText() const;
    // Waits `pauseMs` (bounded) before the next page, or until the
    // program's end no longer sends it.
    void pauseBetweenPages(int pauseMs) const;
    // The machine at that address or printer as the operator is told it.
    QString destinationText(const QString &location) const;
    // The failure of the page being sent, naming the print and the page.
    QString notAllSentText(const QString &ipAddress) const;
    // Why the page sent over TCP did not reach the machine, as the operator
    // is told it; empty when the program's end gave it up.
    QString stopText() const;
    // NotTaken: the machine's side holds the whole page, but the machine
    // did not read it to its end in time.
    enum class PageStop { NoAnswer, Refused, Ended, NotTaken };

    QString m_printId;
    Machine::MachineType m_machineType;
    QString m_jobName;
    bool m_direct;
    QString m_printerLocation;
    QString m_machineName;
    std::vector<QByteArray> m_pages;
    std::uint64_t m_currentPage = 0;
    std::uint64_t m_pageCount = 0;
    qint32 m_totalBytes = 0;
    qint32 m_bytesWritten = 0;
    bool m_allSent = false;
    // The receiver shut its side of the connection down during the page.
    bool m_receiverClosed = false;
    // The page that ended the sending may have reached the machine.
    bool m_notConfirmed = false;
    // The LPD page being sent: the program's end gave up the watch on a
    // machine that ended its side without an answer to the whole data file.
    bool m_lpdUnconfirmed = false;
    // How the page's sending stopped: the receiver took nothing for the
    // stall time, or else as `m_stop` says.
    bool m_stalled = false;
    PageStop m_stop = PageStop::Ended;
    // The step the machine refused and what it answered there: the refusing
    // byte and the rest of its reply (bounded).
    LpdStep m_refusedAt = LpdStep::Queue;
    QByteArray m_refusedAnswer;
    // The last refusal read from the machine.
    QByteArray m_lastAnswer;
    // The receiver reset the connection while its answer to the data was
    // awaited.
    bool m_finalAckReset = false;
    // The receiver ended or reset the connection while an answer was
    // awaited.
    bool m_receiverGone = false;
    // When the row is next told how much of the page was sent.
    QDeadlineTimer m_nextProgress;
    static constexpr int kProgressIntervalMs = 40;
    // Bytes the receiver sent unasked during the page, read and dropped.
    qint64 m_incomingDropped = 0;
    // The last of those bytes (at most kMaxAnswerSize of them): a receiver
    // that gives no answer after the data has given its last line of them.
    QByteArray m_heard;
    // The receiver refused the data file with what it sent during the data
    // (bytes it sent after it, in the time a reply takes, read on into its
    // answer); false when it did not.
    bool takeRefusalHeard(int fd);
    // After a wait for the answer to the data that ended without one: whether
    // the receiver had ended its side of the connection and, until `until`,
    // then dropped it, the rest of the data unread (or the program's end gave
    // the watch up first).
    enum class EndedSide { NotEnded, Kept, Dropped, Unconfirmed };
    EndedSide droppedAfterItsEnd(QTcpSocket &socket, const QDeadlineTimer &until) const;
    Timing m_timing;
    std::shared_ptr<const EndingState> m_ending;
    // The print's queue row was ended (by a failure).
    bool m_rowEnded = false;
    TurnCheck m_turnCheck;
    TurnCheck m_pageCheck;
    bool m_earlierPagesSent = false;
    std::shared_ptr<StartWatch> m_startWatch;
    std::shared_ptr<LineRest> m_lineRest;
    // The part of `pauseMs` still to go since the destination's last
    // connection ended (0 when it ended longer ago, or never).
    int restLeft(int pauseMs) const;
    void noteConnectionEnded() const;
    // Whether the run was claimed (always, without a start watch).
    bool claimRun();
};
