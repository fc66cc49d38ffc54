#pragma once

#include "common/database/database_entrystructure.h"
#include "common/machine-control/machines/machine.h"
#include "common/machine-control/machines/machinerpccapabilities.h"
#include "common/printing/printfile.h"
#include "dashboard/print-generation/datatransmitter.h"
#include "dashboard/print-generation/printjournal.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSizeF>
#include <QMap>
#include <QMutex>
#include <QRecursiveMutex>
#include <QObject>
#include <QSet>
#include <QString>
#include <QThreadPool>
#include <QTransform>
#include <QVariant>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class JobQueue;
class JobTable;
class QmlModel;
class QmlStructure;
class QQmlEngine;
class QTimer;
class SvgDoc;

// The dashboard's one way to a machine: ready print files, firmware files
// and generated pages go to a DataTransmitter on a one-thread pool kept per
// destination (direct flag, printer location; one for all the ways of
// writing one machine's address), so that prints to one destination are
// sent one after the other. Owns the print-queue list model:
// one row per print (keyed by its print id) with its message, progress and
// cancel button, changed only on the GUI thread. Stored jobs are read (their
// drawings parsed) and generated one at a time on the job queue thread,
// each when its turn comes, before they are sent.
class PrintingManager : public QObject
{
    Q_OBJECT
public:
    PrintingManager();
    ~PrintingManager() override;
    static PrintingManager &inst();

    void setThreadPool(std::shared_ptr<QThreadPool> pool) { m_workerPool = std::move(pool); }

    // (direct flag, printer location) of a machine: its IP address when its
    // printing type is 0, else the spooler queue named in its row.
    static std::pair<bool, QString> destinationOf(const Machine &machine);
    // The laser sources a machine's row sets up (type and power of each).
    static LaserPairList lasersOf(const QmlStructure &row);

    // The print-queue rows, for QML (as "printqueue") and for tests.
    QmlModel *printQueueModel() const { return m_printQueueModel.get(); }
    // A finished row stays this long (dimmed) before it is removed.
    static constexpr int kFinishedRowLingerMs = 3000;

    // Waits (bounded) until every destination has sent what it was given.
    bool waitForTransfers(int timeoutMs);
    // At the end of the program's run: nothing more is generated, no print
    // that has not begun is sent, and those under way get `graceMs` to end
    // before they are given up. Their outcomes are delivered here (a print
    // that reached its machine is recorded), with no message box.
    void endTransfers(int graceMs);

    // A print asked for that has not ended yet (sent, failed or dropped).
    struct OpenPrint {
        QString printId;
        QString jobName;
        QString machineName;
        // Of a print that ends unsent: how many of its pages had reached
        // the machine all the same (0 when none had), and of how many.
        int pagesReached = 0;
        int pageCount = 0;
        // The operator cancelled it: it ends unsent, as asked.
        bool cancelled = false;
        // Of a print that ends unsent: the machine (named as the operator
        // is told it) that may have its page `pagesReached` + 1 all the
        // same, the program's end having given up the wait for its
        // confirmation; empty for one that did not reach it.
        QString notConfirmedOn;
    };
    std::vector<OpenPrint> openPrints() const;
    // The end of the program's run waits for the prints asked for (see
    // PrintsAtEnd). Meanwhile they are made and sent as usual, but what
    // fails is logged, not shown: no message box holds up the end, which
    // tells of every print not sent at once.
    void beginEndOfRun();
    // The prints not ended yet are given up: none is generated further or
    // begins to be sent, and those being sent stop, their connections reset.
    void giveUpOpenPrints();
    // The wait is over: errors are shown again. After a give-up, only once
    // every print given up has ended: one still on its way would otherwise
    // be sent after all.
    void endOfRunWaited();
    // Once the end of the run has waited for its prints (or given them up),
    // a print asked for could no longer be sent: from then on none is taken
    // (it would be listed, then dropped as the program ends, its asker never
    // told). A print refused so is logged and announced with
    // printRefusedAtEnd (the operator is told of it by the dashboard, also
    // of a job manager's, whose message goes as the job manager ends with
    // the run); a job manager's request is answered by whoever took it.
    void refuseNewPrints() { m_refusingPrints = true; }
    bool takesNewPrints() const { return !m_refusingPrints && !m_handingOnEnds; }
    // The refusal of a print of the job (its name read from its table) or of
    // a print file named so: logged and announced, and the text that tells
    // the asker.
    QString refusalAtEnd(int jobId, const QString &jobsTableName);
    QString refusalAtEnd(const QString &printName);
    // The names the print queue gives a calibration print and a print file.
    static QString calibrationPrintName() { return QStringLiteral("LensCamCalib"); }
    static QString filePrintName() { return QStringLiteral("FirmwareUpload"); }
    // The event loop runs again in the same process (only tests do that):
    // prints are taken again.
    void takeNewPrintsAgain() { m_refusingPrints = false; }

    // The prints of stored jobs being sent are written down in that file
    // until they are recorded (see PrintJournal); set once, before the first
    // print.
    void openPrintJournal(const QString &path);
    // Tells the operator of the prints the last run left written down:
    // those that may have reached their machines without being recorded
    // (the dashboard was killed while it sent them).
    void tellPrintsLeftUnrecorded();
    // The operator has been told of the prints that may have reached their
    // machines (see printEnded): they are struck off the prints written
    // down, and the next start does not tell of them again.
    void toldNotConfirmed(const QStringList &printIds);
    // Prints whose record the database refused while the run ended (job
    // and machine name): told by the end of the run, taken once.
    std::vector<std::pair<QString, QString>> takeNotRecordedAtEnd();
    // The warning that tells of prints that reached their machines but were
    // not recorded (job and machine name).
    static QString notRecordedText(const std::vector<std::pair<QString, QString>> &prints);

signals:
    void signal_info(QString title, QString message);
    void signal_error(QString title, QString error);
    void signal_warning(QString title, QString warning);
    void signal_printQueueModelCountChanged();
    void printJobCreated(int id);
    void printJobFinished(int id);
    void triggerAddQueueEntry(QString printId, int jobId, QString jobName, QString machineName);
    // A print asked for has ended, sent to its machine or not (GUI thread);
    // one not sent may have had its first `pagesReached` pages of
    // `pageCount` reach the machine, or have been cancelled by the operator.
    // One with `notConfirmedOn` (the machine as the operator is told it)
    // may have reached it all the same (its page `pagesReached` + 1): it is
    // neither recorded nor to be sent again by itself, and stays written
    // down until toldNotConfirmed.
    void printEnded(QString printId, QString jobName, QString machineName, bool sent, int pagesReached,
                    int pageCount, bool cancelled, QString notConfirmedOn);
    // A print asked for was refused as the run ends (see refuseNewPrints):
    // how the operator knows it (GUI thread).
    void printRefusedAtEnd(QString printName);

public slots:
    // `leftOutToldOf`: the digest of a drawing whose left-out parts the
    // operator was told of as its job opened (see LeftOutTold): a print of
    // that drawing does not tell them again.
    void printJob(int jobId, int machineId, QTransform transform = QTransform(),
                  QString jobsTableName = QStringLiteral("Jobs"), QByteArray leftOutToldOf = QByteArray());
    void printSvgFile(int jobId, QString jobName, std::shared_ptr<SvgDoc> doc,
                      QMap<QString, QString> overallThumbnailMap, QString globalSettingsXml,
                      QString processSettingsXml, QString machineName, int machineId,
                      Machine::MachineType machineType, QSizeF tableSize, MachineRpcCapabilities machineCapabilities,
                      QList<QPair<QString, QString>> lasers, QString forcedLaserType, QTransform transform,
                      bool stitchLines, bool directPrint, QString printLoction, QString version,
                      bool deleteAfterPrint);
    void printSorvekCalibrationFile(QString printerName, QString machineName, Machine::MachineType machineType,
                                    bool directPrint);
    // False when nothing is sent: the machine is no longer listed, or the
    // pattern is missing (the operator is told).
    bool printSorvekCalibrationFile(int machineId);
    // The ready-made calibration print file (the resource ":LensCamCalib.prn");
    // tests point it elsewhere.
    void setCalibrationFile(const QString &path) { m_calibrationFile = path; }
    bool printFile(int machineId, QString fileLocation);
    bool printFirmwareFile(int machineId, QString fileLocation);
    void cancelPrintJob(QString jobId);
    void queueDataTransfer(QString printId, Machine::MachineType machineType, bool directPrint,
                           QString printerLocation, QByteArray data, QString jobName);
    void queueDataTransfer(QString printId, Machine::MachineType machineType, bool directPrint,
                           QString printerLocation, std::vector<QByteArray> data, QString jobName);

    // The printer of that name in a list of installed printers: (found, its
    // network address, empty when it is on no network port).
    static QPair<bool, QString> getIpOfDriver(QString driverName, QmlModel *model);
    void cleanDataQueues(QString);

    // Print-queue rows (GUI thread only).
    void setQmlEngine(QQmlEngine *engine);
    int printQueueModelCount() const;
    QString getPrintId(QString jobName);
    void addQueueEntry(QString printId, int jobId, QString jobName, QString machineName);
    std::pair<int, std::shared_ptr<QmlStructure>> getQueueListItem(QString id) const;
    void addPrintQueueItem(QString id, int jobId, QString jobName, QString machineName);
    void removePrintQueueItem(QString id);
    // The rows of prints that have ended go at once, not after they have
    // been on show a while: as the run ends, the count the job managers are
    // told is that of the prints still on their way.
    void dropFinishedRows();
    void updatePrintQueueMessage(QString id, QString message);
    void updatePrintQueueProgress(QString id, double progress);
    void hideCancelButton(QString id);
    void showCancelButton(QString id);
    void setVisibleCancelButton(QString id, bool visibility);

private slots:
    void transmissionEnded(QString printId, bool succeeded);
    void notePartlySent(QString printId, int pagesReached, int pageCount);
    void noteNotConfirmed(QString printId, QString machine, int page, int pageCount);
    void forgetDeletion(QString printId);

private:
    // A stored job's print, recorded in its table once the machine has it.
    struct PrintRecord {
        int jobId = -1;
        QString jobsTableName;
        int machineId = -1;
        // The job's name and its settings row as read for the print: a job
        // removed while its print waits is recorded in the machine's
        // history from these.
        QString jobName;
        EntryStructure printedSettings;
        // The process list the machine got, when the print made it other
        // than the stored one (empty when it printed as stored).
        QString sentProcessSettings;
    };
    // The settings row the print is recorded with: as read, with the
    // process list the machine got.
    static EntryStructure printedRow(const PrintRecord &record);
    // Notes the process list a print made of its job for its record.
    void noteSentProcesses(const QString &printId, const QString &processSettings);
    void queueSvgPrint(const PrintRecord &record, int jobId, QString jobName, std::shared_ptr<SvgDoc> doc,
                       QMap<QString, QString> overallThumbnailMap, QString globalSettingsXml,
                       QString processSettingsXml, QString machineName, int machineId,
                       Machine::MachineType machineType, QSizeF tableSize,
                       MachineRpcCapabilities machineCapabilities, QList<QPair<QString, QString>> lasers,
                       QString forcedLaserType, QTransform transform, bool stitchLines, bool directPrint,
                       QString printLoction, QString version, bool deleteAfterPrint);
    // False when the database refused it (the disk full, the database held);
    // `held` (when given) then tells whether it was refused because another
    // program held the database past the busy time-out.
    static bool recordPrint(const PrintRecord &record, bool *held = nullptr);
    // A print the machine took whose record the database refused while
    // another program held it: kept, and written once the database can take
    // it (GUI thread).
    struct HeldRecord {
        QString printId;
        PrintRecord record;
        QString machineName;
    };
    std::vector<HeldRecord> m_heldRecords;
    QTimer *m_heldRecordsRetry = nullptr;
    void holdRecord(const QString &printId, const PrintRecord &record, const QString &machineName);
    // Writes the held records the database takes now; those it refuses for
    // another reason than being held are told as not recorded.
    void recordHeld();
    // Whether the job's settings row still holds what its print was made
    // of (a placement used up since aside); true when it cannot be read.
    static bool stillHoldsThePrinted(const PrintRecord &record, const std::shared_ptr<JobTable> &jobs);
    // Whether a settings row holds what the print was made with (its stored
    // placement aside, which a print uses up).
    static bool holdsThePrintedSettings(const PrintRecord &record, const EntryStructure &row);
    // The print of a job whose settings were saved anew while the print
    // waited, recorded with the settings it was made of; the job goes on
    // with the ones saved since.
    static bool recordPrintOfResavedJob(const PrintRecord &record, const std::shared_ptr<JobTable> &jobs);
    // Starts the print queue's thread unless it runs (or the manager is
    // ending): false when it cannot be started.
    bool startGenerating();
    // Whether a print of the job can be made now; the operator is told
    // when it cannot.
    bool canGenerate(const QString &jobName);

    // Removes a stored job with its settings (and their history) and its drawing.
    static void deleteStoredJob(int jobId);

    // An error for the operator, from any thread: a message box unless the
    // run is ending, when it is logged.
    void tellError(const QString &title, const QString &text);
    // The same for a warning (what went, but not all as it should).
    void tellWarning(const QString &title, const QString &text);
    void tell(void (PrintingManager::*told)(QString, QString), const char *kind, const QString &title,
              const QString &text);

    // The print's row is asked for, and the print is open until it ends.
    void announcePrint(const QString &printId, int jobId, const QString &jobName, const QString &machineName);
    void closePrint(const QString &printId, bool sent);
    mutable QMutex m_openLock;
    std::map<QString, OpenPrint> m_openPrints;
    // Prints that reached their machines but whose record the database
    // refused (job and machine name), told once no print is open.
    std::vector<std::pair<QString, QString>> m_notRecorded;
    // Those of them whose warning came as the run ended; the print ids of
    // both, struck off the prints written down once they have been told.
    std::vector<std::pair<QString, QString>> m_notRecordedAtEnd;
    QStringList m_notRecordedIds;
    QStringList m_notRecordedAtEndIds;
    void tellNotRecorded(const std::vector<std::pair<QString, QString>> &prints, const QStringList &printIds);
    void strikeOff(const QStringList &printIds);
    std::shared_ptr<PrintJournal> m_journal;
    // The print of a stored job is about to be sent to that machine: it is
    // written down (pool thread).
    void writeDown(const QString &printId, const QString &machineName);

    // How far the sending has ended, shared with every transmitter.
    const std::shared_ptr<DataTransmitter::EndingState> m_ending =
        std::make_shared<DataTransmitter::EndingState>(DataTransmitter::Ending::No);
    using Destination = std::pair<bool, QString>;

    // A print waits (to be generated, or for its destination) while the
    // operator may edit the machine it is for: when its turn to be sent
    // comes it goes where the machine is then, and not at all to a machine
    // removed from the list or changed to another model (its print file was
    // made for the old one). The list as the destination threads see it is
    // taken on the GUI thread whenever it changes.
    struct ListedMachine {
        QString name;
        Machine::MachineType type = Machine::MachineType(-1);
        Destination destination;
        // Its table (or field) size, which places the print on it.
        QSizeF tableSize;
        // Its laser sources (type and power of each), which the print file
        // names and sets its frequencies for.
        LaserPairList lasers;
    };
    void takeMachineList();
    void takeMachineListSoon();
    // The print is for that machine of the list (GUI thread).
    void printIsFor(const QString &printId, int machineId);
    QMutex m_machineLock;
    QHash<int, ListedMachine> m_listedMachines;
    // Prints asked for a machine of the list, by print id, until they end.
    QHash<QString, int> m_printMachines;
    // The order in which those were asked for, and where each waits for its
    // turn to be sent (the destination line it was queued in) until it has
    // ended, its sending included. A print waits behind the one of its
    // machine asked for just before it, wherever that one waits or is sent:
    // a machine given another address while prints wait at its old one, or
    // while the pages of one go there, gets the prints asked for since
    // after them, not before.
    QHash<QString, quint64> m_printOrder;
    quint64 m_nextPrintOrder = 0;
    QHash<QString, Destination> m_waitingAt;
    // The line the print for the machine is queued in: that of the print of
    // the machine asked for just before it while that one waits, else
    // `asked` (m_machineLock held).
    Destination lineFor(const QString &printId, int machineId, const Destination &asked) const;
    // The print's turn has come, or it has ended (m_machineLock held).
    void forgetPrintMachine(const QString &printId);
    // Prints of stored jobs for a machine of the list still being made (or
    // waiting to be), until they are handed to their destination or dropped.
    QSet<QString> m_beingMade;
    // A ready print file (a file, firmware, the calibration pattern) goes to
    // its machine in the order the operator asked: one asked after a stored
    // job for the same machine that is still being made waits here until
    // that job has gone to its destination or was dropped (m_machineLock).
    struct HeldTransfer {
        QString printId;
        int machineId = -1;
        Machine::MachineType machineType = Machine::MachineType(-1);
        bool direct = true;
        QString location;
        QByteArray data;
        QString jobName;
    };
    std::vector<HeldTransfer> m_heldTransfers;
    // Whether a print of the machine asked for before that one is still
    // being made (m_machineLock held).
    bool madeBefore(const QString &printId, int machineId) const;
    // Where a print of a machine of the list goes as its turn comes (or,
    // with `pagesSent`, before each page after one it sent): on, handed on
    // to the machine's new destination, or refused for a machine removed
    // or changed meanwhile. With `pagesReached` its pages before the first
    // one left in `pages` reached the machine already (here, or at its
    // address before it was moved), and a refusal says so. On a destination
    // thread.
    DataTransmitter::Turn machineTurn(DataTransmitter *transmitter, const QString &printId, int machineId,
                                      Machine::MachineType machineType, const Destination &asked,
                                      const QString &jobName, std::vector<QByteArray> &pages, bool pagesSent,
                                      bool pagesReached);
    // Prints whose pages left were handed on to another destination after
    // some reached the machine (under the machine lock).
    QSet<QString> m_earlierPagesSent;
    // Hands a ready print file to its destination, or holds it behind the
    // stored jobs of its machine asked for before it.
    void transferInTurn(HeldTransfer transfer);
    // Hands on the held files whose machine has none of those left.
    void releaseHeldTransfers();
    // Hands-on of held and ready files happen one at a time, so that two
    // of one machine keep their order (taken again by a release run from a
    // message's event loop within one).
    QRecursiveMutex m_handOnLock;
    // The table size each generated print of those was made for.
    QHash<QString, QSizeF> m_printTables;
    // Where the content of each generated print of those lies on that table.
    QHash<QString, PrintFile::ContentExtent> m_printContents;
    // The table size a print for that machine is made for now: the
    // machine's as the list has it, or `asked` when the list no longer has
    // it as it was asked for (such a print is not sent).
    QSizeF tableSizeNow(const QString &printId, int machineId, Machine::MachineType type, QSizeF asked);
    // The laser sources each generated print of those was made for.
    QHash<QString, LaserPairList> m_printLasers;
    // The same for the machine's laser sources.
    LaserPairList lasersNow(const QString &printId, int machineId, Machine::MachineType type,
                            const LaserPairList &asked);
    bool m_machineListTakePending = false;
    // Set once the manager is going: a waiting print is no longer handed on.
    std::atomic<bool> m_handingOnEnds{false};
    std::atomic<bool> m_refusingPrints{false};
    // True (the refusal logged and announced) when no new print is taken.
    bool refuseAtEnd(const QString &printName);
    // The job's name as its table has it; its id when it cannot be read.
    static QString jobNameOf(int jobId, const QString &jobsTableName);
    bool printCalibrationFile(const QString &location, const QString &machineName, Machine::MachineType type,
                              bool direct, int machineId);

    std::shared_ptr<QThreadPool> m_workerPool;
    // A destination's one-thread pool and how many of its transmitters
    // have not ended yet.
    struct DestinationLine {
        std::unique_ptr<QThreadPool> pool;
        std::shared_ptr<std::atomic<int>> unfinished = std::make_shared<std::atomic<int>>(0);
        std::shared_ptr<DataTransmitter::LineRest> rest = std::make_shared<DataTransmitter::LineRest>();
    };
    std::map<Destination, DestinationLine> m_destinationPools;
    // How long a transmitter started on an idle destination may take to
    // begin before its pool's thread is taken as not started.
    static constexpr int kTransmitterStartWaitMs = 5000;
    // The descriptors a sending may take: its thread's event loop's wakeup
    // as the thread starts (with room) and its connection.
    static constexpr int kDescriptorsForASending = 4;
    // A print that no thread could be had to send: its row ends, it is not
    // recorded, and the operator is told (in the log while the program ends).
    void tellNoThreadToSend(const QString &printId, const QString &jobName);
    QMutex m_destinationLock;
    // The row with the id goes (GUI thread).
    void dropRow(const QString &id);
    // Sets one column of the row with the id and announces the change.
    void updatePrintQueueColumn(const QString &id, const QString &column, const QVariant &value);

    QString m_calibrationFile = QStringLiteral(":LensCamCalib.prn");
    QMutex m_printIdLock;
    QSet<QString> m_issuedIds;
    // Print ids the operator cancelled whose rows are still listed.
    QSet<QString> m_cancelledRows;
    std::unique_ptr<JobQueue, void (*)(JobQueue *)> m_jobQueue;
    std::unique_ptr<QmlModel> m_printQueueModel;
    // Stored jobs to delete once their print has been sent, by print id.
    QMutex m_deletionLock;
    QMap<QString, int> m_deleteAfterSending;
    // Of those, the jobs one of whose prints was sent, to delete once the
    // last of their prints has ended.
    QSet<int> m_sentJobsToDelete;
    // A print of a job to delete after printing has ended, sent or not: the
    // job to delete now, or 0.
    int printOfDeletedJobEnded(const QString &printId, bool sent);
    // Stored jobs whose print is recorded once it has been sent, by print id
    // (under the same lock).
    QMap<QString, PrintRecord> m_recordAfterSending;

    // Lists a print (its row, and what is done once it has reached its
    // machine): its print id.
    QString listPrint(const PrintRecord &record, int jobId, const QString &jobName, const QString &machineName,
                      bool deleteAfterPrint);
    // The stored drawing of a print that waits for its turn: the text of a
    // waiting print of the same drawing when there is one, else its own.
    std::shared_ptr<const QByteArray> queuedText(const QByteArray &svg);
    QMutex m_textLock;
    std::vector<std::weak_ptr<const QByteArray>> m_queuedTexts;
};
