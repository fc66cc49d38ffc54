#pragma once

#include "common/newjobstates.h"
#include "common/svg/leftoutparts.h"
#include "dashboard/printerdata.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QString>
#include <QThread>

#include <atomic>
#include <list>
#include <memory>
#include <mutex>

class GSManager;
class LocalServer;

// Collects the printer driver's print data per connection into queued
// PostScript jobs, converts them one after the other (a GSManager on a
// thread of its own per job) and stores each converted job as job data,
// settings and a new-jobs row. Lives on a thread of its own.
//
// Each job gets a key of its own that is never used again while the
// program runs: a connection's job is found through its connection while
// that connection lasts, so that a connection that reuses the name of an
// ended one starts a new job.
//
// A sender that names its job first (a "PrintJobId" frame with a token) is
// answered on the print-data server once the job's data is complete: with
// "PrintJobTaken" and the token when the whole job is spooled, with
// "PrintJobRefused", the token, a line feed and the reason when the job is
// refused, with "PrintJobNotTaken", the token, a line feed and the reason
// when the job could not be kept this time (its spool file could not be
// written): the sender keeps it and sends it again later. Nothing is
// answered when the job is lost on the way; the sender then tries again
// later.
//
// A sender whose job was taken may not hear so (the program ended while the
// answer was on its way) and send the job again, while the copy that was
// taken is stored, or taken in again at the next start. The token's first
// part names the sender's job (the CUPS job, for the CUPS backend, and
// each reprint of it apart; its data is made again for every run, and may
// differ in its dates): a job of
// the same sender's job and title as one taken in the last days is
// answered as taken and not stored twice. The taken jobs are remembered
// across starts.
//
// A taken job may still fail (its data is no PostScript, or cut off): the
// answer "PrintJobTaken" comes after "PrintJobOutcomeFollows" and the
// token, and a sender that asks with "PrintJobOutcome" and the token (on a
// connection of its own, once it heard that the job was taken) is
// answered with
// "PrintJobOutcome", the token, a line feed and "stored", "pending" (ask
// again; with a line feed and "database" after it while the job waits for
// a database that another program holds), "kept" (taken in again later: once there is room, or at the next
// start), "unknown" (not a job
// of this run, nor one an earlier run took that this one took in again),
// or "failed", a line feed and the reason. A sender that
// heard how its job ended says so with "PrintJobHeard" and the token: it
// will not send that delivery again, so a later job of the same name (the
// same CUPS job printed again) is a job of its own. But for one that another
// run of the sender's scheduler sends (a token ending in "-s" and that run):
// a scheduler ended before it learnt that the backend was done starts the
// job again as it starts, and its copy is the same job sent again.
class NewJobHandler : public QObject
{
    Q_OBJECT
public:
    // The frame that names a job, and the answers.
    static QString jobIdCommand() { return QStringLiteral("PrintJobId"); }
    static QString jobTakenCommand() { return QStringLiteral("PrintJobTaken"); }
    static QString jobRefusedCommand() { return QStringLiteral("PrintJobRefused"); }
    static QString jobNotTakenCommand() { return QStringLiteral("PrintJobNotTaken"); }
    static QString jobOutcomeCommand() { return QStringLiteral("PrintJobOutcome"); }
    static QString jobOutcomeFollowsCommand() { return QStringLiteral("PrintJobOutcomeFollows"); }
    static QString jobHeardCommand() { return QStringLiteral("PrintJobHeard"); }
    // The copies the job's sender asks for (it does not repeat the pages
    // itself): the count, then " collated" when the document is repeated
    // whole, or " whole" when the data is given again whole for each copy
    // (the copies it asks for itself in each); after "PrintJobId", before
    // the job's data.
    static QString jobCopiesCommand() { return QStringLiteral("PrintJobCopies"); }

    // A job still coming in whose data has brought no byte for this long
    // (its sender sends only the empty frames of a sender whose data is
    // slow to come: a filter before it stalled inside the document) lets
    // the jobs behind it that came in whole go first. Jobs are converted in
    // the order their data began; held to that, one stalled sender kept
    // every job printed after it, on every queue, from being stored for as
    // long as it stalled.
    static constexpr int kStalledJobGivesWayMs = 10000;

    // At most so many taken jobs are remembered (for a week; some 150
    // bytes each), in the file named here.
    static constexpr int kRememberedTakenJobs = 1000;
    static QString takenJobsRecord();

    NewJobHandler();
    ~NewJobHandler() override;
    static NewJobHandler &inst();

    // Takes the print data of the server's connections and answers them on
    // it (the server lives on another thread than the handler).
    void attachPrintDataServer(LocalServer &server);

    // False when the file could not be read or its job not written to the
    // disk.
    bool importPostscriptFile(const QString &filePath);
    // Jobs that were taken but not stored when the program last ended (or
    // was killed): their spool files, oldest first. Spool files of jobs
    // that never came in whole are deleted (their senders were not told
    // that the job was taken and send them again). Call before the print
    // data server starts.
    static QStringList takenSpoolFilesLeftOver();
    // Takes the jobs of those files in again, in their order, and deletes
    // each file once its job is queued (a file whose job could not be
    // queued stays for the next start). A job's sender that still asks how
    // it ended (by the token in the file's sender record) is answered as if
    // it had been taken in this run.
    void recoverSpooledJobs(const QStringList &files);
    // The program ends: the taken jobs still in the queue keep their spool
    // files for the next start, and so does a job taken after this (the
    // handler's thread did not stop in time). How the taken jobs ended
    // whose senders have not heard so yet (one failed while the program
    // was ending, or just before) is kept for the next run to tell them.
    void keepUnstoredJobs();
    // The program ends and the handler's thread has ended: the conversion's
    // thread is ended within the time (false when it is still busy then).
    bool endConversion(int milliseconds);
    // How long a job that the database refused waits before it is stored
    // again (5 s; tests shorten it).
    void setStoreRetryDelay(int milliseconds);
    // How long the jobs kept for want of room wait before they are taken in
    // again, the first time (a minute; TALVEX_INTAKE_KEPT_RETRY_SECONDS);
    // each time they are kept again it doubles, up to a quarter of an hour.
    // A job stored meanwhile shows that there is room again: they are taken
    // in again then.
    void setKeptRetakeDelay(int milliseconds);

    bool allowGSCancel();
    bool hasIncomingJob();
    NewJobStates::State state();

    // The drawing as it is stored: corrected, and placed for the job's
    // table; what its reading could not take goes to leftOut.
    static QByteArray storedDrawing(const QByteArray &svg, const std::shared_ptr<PrinterData> &job,
                                    LeftOutParts &leftOut);

signals:
    void requestGSCancel();
    void warningSignal(QString title, QString message);
    void errorSignal(QString title, QString message);
    void jobReady();
    void allowGSCancelChanged(bool allowGSCancel);
    void hasIncomingJobChanged(bool hasIncomingJob);
    void stateChanged(NewJobStates::State state);
    // The whole job named by the token is spooled.
    void jobTaken(QByteArray token);
    // The job named by the token was refused for the reason.
    void jobRefused(QByteArray token, QString reason);
    // The job named by the token could not be kept this time, for the
    // reason; its sender keeps it.
    void jobNotTaken(QByteArray token, QString reason);
    // The answer to a sender that asked how the job named by the token
    // ended: "stored", "pending" (or "pending\ndatabase"), "kept", "unknown"
    // or "failed\n" + reason.
    void jobOutcome(QByteArray token, QString outcome);

public slots:
    // One frame of a driver connection. A data frame holding only the byte
    // 0x04 ends the connection's job; a 0x04 among other bytes is print
    // data (binary image data, or the end-of-job byte a PostScript driver
    // appends). Frames after the end of a job are not a job of their own,
    // but a "PrintJobId" frame always starts a new job.
    void handlePrinterData(QString dataId, QString command, QByteArray data);
    void popCurrentJobFromQueue();
    // The current job, when it is the one named, keeps its spool file: it
    // is taken in again once there is room (or at the next start).
    void keepCurrentJob(QString id);
    void cancelGS();
    // A driver connection ended. A job of it that never received its end
    // frame is incomplete: it is dropped so that it cannot hold back the jobs
    // behind it.
    void connectionFinished(QString dataId);
    // The conversion of the current job ended without a drawing.
    void conversionAbandoned(QString id);

private slots:
    bool queueIsEmpty();
    void queueNewPrinterData(QString id);
    std::shared_ptr<PrinterData> newestJobInQueue();
    std::shared_ptr<PrinterData> currentJobInQueue();
    std::shared_ptr<PrinterData> jobInQueueWithId(QString id, bool createIfNotExist = true);
    void startGhostscript(QString id);
    void resetGSManager();
    void addJobDataToDatabase(QString id, QByteArray svgData);
    void addJobToDatabase(QString id, int jobDataId);
    void setAllowGSCancel(bool allowGSCancel);
    void disableGSCancel();
    void enableGSCancel();
    void setHasIncomingJob(bool hasIncomingJob);
    void setState(NewJobStates::State state);

private:
    std::shared_ptr<PrinterData> makeJob(const QString &id);
    QString newConnectionJobKey();
    // The job's data is complete: it is refused when it is empty or could
    // not be spooled, else converted in its turn. False when it could not
    // be written to the disk.
    bool jobComplete(const std::shared_ptr<PrinterData> &job);
    void removeJob(const std::shared_ptr<PrinterData> &job);
    // Gives a taken job's spool file its taken name (false when it could
    // not be renamed); kept for the next start once the end came.
    bool takeJob(const std::shared_ptr<PrinterData> &job, const QString &takenName);
    // What tells a taken job from another: the sender's job and the job's
    // title (empty for a sender that named no job).
    static QByteArray takenKey(const PrinterData &job);
    // The name a taken job's spool file gets: its name with the time it
    // began (UTC) and the key.
    static QString takenSpoolFileName(const PrinterData &job, const QByteArray &key);
    // The key a taken job's spool file name carries (empty when none).
    static QByteArray takenKeyOfSpoolFile(const QString &fileName);
    // Reads the remembered keys from their file, once.
    void readTakenKeys();
    // Whether a job of the key was taken and is to be answered as taken when
    // a delivery of the given scheduler run brings it again.
    bool wasTaken(const QByteArray &key, const QByteArray &schedulerRun = QByteArray());
    void rememberTaken(const QByteArray &key);
    // The run of the sender's scheduler that the token names (empty when it
    // names none).
    static QByteArray schedulerRunOf(const QByteArray &token);
    // The current job when it is the one named, with the state set to
    // saving; else logged and none.
    std::shared_ptr<PrinterData> currentJobToSave(const QString &id, const char *step);
    void waitForConverterThread();
    // Adds the current job's rows from its converted drawing.
    void addJobDataRows(const std::shared_ptr<PrinterData> &job);
    // The current job's drawing has more elements than the job manager
    // reads: the operator is told and the job is discarded.
    void refuseUnreadableDrawing(const std::shared_ptr<PrinterData> &job);
    // Keeps the current job first in the queue and stores it again later.
    void keepForRetry(const std::shared_ptr<PrinterData> &job, const QString &table);
    // Whether the job of a spool file left over was stored before the last
    // end (by its store record; unknown when the database cannot be read).
    enum class StoreOutcome { NotStored, Stored, Unknown };
    static StoreOutcome earlierStore(const QString &spoolPath);
    // Names the rows about to be committed for the job of the spool file.
    static bool writeStoreRecord(const QString &spoolPath, int jobDataId, int settingsId, const QString &created);
    // The end of the message that a job could not be written to the disk.
    QString whatBecomesOfAnUnwrittenJob(const PrinterData &job) const;
    // Takes in again, in their order, the jobs kept for want of room (those
    // still queued, or whose files are gone, are left).
    void takeKeptJobsInAgain();
    // Takes in again the jobs kept for want of room ahead of the job that
    // just came in whole (it came in after them); false when none was, and
    // the job converts in its turn as any other.
    bool takeKeptJobsInAhead(const std::shared_ptr<PrinterData> &job);
    // A job of the CUPS backend whose data names no title (a PDF printed
    // raw) is named as its scheduler names it, as the queue's filters name
    // the jobs they pass on.
    void nameByItsScheduler(const std::shared_ptr<PrinterData> &job);
    // Takes in again the job of a spool file left over or kept: false when
    // its file stays for a later try.
    bool takeSpoolFileInAgain(const QString &path);
    // Takes the kept jobs in again after the given time (at once for 0),
    // unless that is planned already for as soon or sooner.
    void planKeptRetake(int milliseconds);
    // The jobs first in the queue are still coming in and a job behind them
    // came in whole: once every one of them has brought no data for
    // kStalledJobGivesWayMs, the first job that came in whole is put first
    // and converted (looked at again later while one of them still brings
    // data).
    void letWholeJobsPassStalledOnes();
    void planStallCheck(qint64 milliseconds);
    // A message of the conversion of the named job for the operator; one of
    // a kept job taken in again waits for the end of its conversion.
    void conversionMessage(const QString &id, const QString &title, const QString &message);
    // Tells the operator, and the sender, that the job could not be written
    // to the disk (or not taken in at all, too many files being open at
    // once), and drops it.
    void dropUnwrittenJob(const std::shared_ptr<PrinterData> &job);
    // How a taken job ended ("stored", "kept" or "failed\n" + reason), for
    // its sender to ask.
    void settleTaken(const PrinterData &job, const QString &outcome);
    // The key of a taken job (its spool file's name carries it).
    static QByteArray keyOfTakenJob(const PrinterData &job);
    // Whether a job of the key waits in the queue; `converted` set when it
    // is the job whose drawing waits for the database.
    bool keyInQueue(const QByteArray &key, bool *converted = nullptr);
    void rememberTokenKey(const QByteArray &token, const QByteArray &key);
    void answerOutcome(const QByteArray &token);
    void senderHeard(const QByteArray &token);
    // The sender of the key's job heard how it ended; with the run of its
    // scheduler, a copy another run sends is still taken for that job.
    void forgetTaken(const QByteArray &key, const QByteArray &heardFrom = QByteArray());
    void writeTakenKeys();
    // How the taken jobs ended whose senders have not heard so yet (those of
    // the runs before included): read once, and written again whenever one
    // is decided or heard, so that a run that is killed leaves them for the
    // next.
    void readUnheardOutcomes();
    void writeUnheardOutcomes();

    // The converted drawing of the job being stored, and how often storing
    // it has failed.
    QString m_storingId;
    QByteArray m_storingSvg;
    // What the reading of that drawing left out, told once it is stored.
    LeftOutParts m_storingLeftOut;
    int m_storeAttempts = 0;
    int m_storeRetryMs = 5000;
    // How the taken jobs of this run ended, by their senders' tokens and by
    // their keys (at most kRememberedTakenJobs of each, oldest first), and
    // the key each token's job was taken under (a job sent again after it
    // was taken included).
    QHash<QByteArray, QString> m_outcomes;
    QHash<QByteArray, QString> m_keyOutcomes;
    QHash<QByteArray, QByteArray> m_tokenKeys;
    QList<QByteArray> m_outcomeOrder;
    QList<QByteArray> m_keyOutcomeOrder;
    QList<QByteArray> m_tokenOrder;
    // The tokens of m_tokenKeys whose jobs were sent again after they were
    // taken: no spool file names them, so their keys are kept on the disk.
    QSet<QByteArray> m_resentTokens;
    bool m_unheardOutcomesRead = false;
    // What the current conversion reported before it ended without a
    // drawing, and whether it kept the job for the next start.
    QString m_conversionError;
    bool m_conversionKept = false;
    // What the operator was told of the jobs the disk refused since it last
    // took a spool file, kept by their senders or in their files (each such
    // fate is told once for each cause while the disk stays full, or files
    // stay short).
    QSet<QString> m_unwrittenToldKept;
    // A job waits for descriptors to convert it (told once in the log).
    bool m_waitingForDescriptors = false;
    // The spool files of the jobs kept for want of room, oldest first (one
    // is listed as it is kept, while its job leaves the queue); the jobs
    // taken in again from them (the operator
    // was told that they are kept: a conversion of one that finds no room
    // again tells nothing more), and what their conversion said meanwhile.
    QStringList m_keptFiles;
    QSet<QString> m_retakenIds;
    QList<QPair<QString, QString>> m_heldMessages;
    bool m_retakingKept = false;
    int m_keptRetakeFirstMs = 60000;
    int m_keptRetakeMs = 60000;
    // When the planned retake is due (ms of the steady clock; 0 while none
    // is planned), and which plan is the last (an earlier one that comes due
    // does nothing).
    qint64 m_keptRetakeDue = 0;
    quint64 m_keptRetakePlan = 0;
    // The same for the next look at jobs that stall before whole ones.
    qint64 m_stallCheckDue = 0;
    quint64 m_stallCheckPlan = 0;
    // Set while the jobs an earlier run took are taken in again.
    bool m_recovering = false;
    // The spool file of the job being taken in again, and whether the job
    // took its place.
    QString m_recoveredFile;
    PrinterData::SenderRecord m_recoveredRecord;
    bool m_recoveredFileTaken = false;
    std::mutex m_queueLock;
    std::mutex m_cancelLock;
    std::mutex m_incomingLock;
    std::mutex m_stateLock;
    std::list<std::shared_ptr<PrinterData>> m_queue;
    // Set when the program ends (under the queue lock).
    bool m_keepingTakenJobs = false;
    // The keys of the jobs taken lately, when they were taken (seconds since
    // the epoch), and the scheduler run whose sender heard how the job ended
    // (empty while none did), oldest first; read from their file on first
    // use.
    struct TakenKey {
        QByteArray key;
        qint64 time = 0;
        QByteArray heardFrom;
    };
    QList<TakenKey> m_takenKeys;
    bool m_takenKeysRead = false;
    // The keys of the jobs begun on each connection whose end was not heard
    // of yet, oldest first (handler thread only). The local server names
    // each connection apart (a name never comes again), and a connection's
    // frames reach this thread before its end.
    QHash<QString, QStringList> m_connectionJobs;
    // What a connection told of its next job before its first data (the
    // sender's token, the copies it asks for). The job is made, and takes its
    // place in the order of conversion, with that data: jobs are converted in
    // the order their data began, and one whose sender named it and stalled
    // would otherwise hold back every job that came in whole after it.
    struct NamedJob {
        QByteArray token;
        int copies = 1;
        bool collated = false;
        bool wholeData = false;
    };
    QHash<QString, NamedJob> m_namedJobs;
    std::unique_ptr<QThread, void (*)(QObject *)> m_gsThread;
    std::unique_ptr<GSManager, void (*)(QObject *)> m_gsManager;
    std::atomic<bool> m_allowGSCancel{false};
    std::atomic<bool> m_hasIncomingJob{false};
    std::atomic<NewJobStates::State> m_state{NewJobStates::State::StateNone};
};
