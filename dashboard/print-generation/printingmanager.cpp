#include "dashboard/print-generation/printingmanager.h"

#include "common/machine-control/machinelist/machines.h"
#include "common/database/config.h"
#include "common/database/database_table.h"
#include "common/database/dbmain.h"
#include "common/database/jobtable.h"
#include "common/database/machinetable.h"
#include "common/database/settingstable.h"
#include "common/database/storetransaction.h"
#include "common/printing/leftouttold.h"
#include "common/printing/printgeneration.h"
#include "common/svg/documentremap.h"
#include "common/printing/printinghelper.h"
#include "common/qmlmodels/qmlmodel.h"
#include "common/qmlmodels/qmlstructure.h"
#include "common/svg/svgdoc.h"
#include "common/svg/svgparser.h"
#include "common/utilities/common/heaprelease.h"
#include "common/utilities/common/sparedescriptors.h"
#include "common/utilities/debugging/debugsettings.h"
#include "common/utilities/networking/machineaddress.h"
#include "dashboard/print-generation/datatransmitter.h"
#include "dashboard/print-generation/jobqueue.h"
#include "dashboard/print-generation/pendingjob.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QScopeGuard>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QQmlContext>
#include <QQmlEngine>
#include <QThread>
#include <QTimer>

#include <optional>
#include <tuple>

namespace {

// The sending line of a destination: one for each machine, however its
// address is written (two rows of one machine whose addresses are written
// differently would otherwise send to it at once, their prints interleaved).
std::pair<bool, QString> lineOf(const std::pair<bool, QString> &destination)
{
    return {destination.first,
            destination.first ? MachineAddress::sameMachineKey(destination.second) : destination.second};
}

// A stored drawing read for its print: the tree alone (none when it cannot
// be read).
std::shared_ptr<SvgDoc> readForPrint(const QByteArray &svg)
{
    auto doc = std::make_shared<SvgDoc>();
    SvgParser parser(doc);
    parser.parse(svg);
    if (parser.elementLimitExceeded())
        return nullptr;
    // A drawing that came from another program with a view box elsewhere
    // than at 0 0 prints where it is drawn, as it shows in the editor.
    DocumentRemap::moveViewBoxToOrigin(doc.get());
    // The print reads the tree alone: the text it was read from (as large
    // as the stored drawing) is not kept with it.
    doc->sourceData = QByteArray();
    return doc;
}

// The columns of a print-queue row, in role order.
EntryStructure printQueueColumns()
{
    return EntryStructure({
        EntryColumn(QStringLiteral("ID"), QStringLiteral("TEXT"), QStringLiteral("")),
        EntryColumn(QStringLiteral("JobID"), QStringLiteral("NUM"), QStringLiteral("0")),
        EntryColumn(QStringLiteral("Name"), QStringLiteral("TEXT"), QStringLiteral("")),
        EntryColumn(QStringLiteral("MachineName"), QStringLiteral("TEXT"), QStringLiteral("")),
        EntryColumn(QStringLiteral("Progress"), QStringLiteral("NUM"), QStringLiteral("0")),
        EntryColumn(QStringLiteral("Message"), QStringLiteral("TEXT"), QStringLiteral("")),
        EntryColumn(QStringLiteral("ShowCancelButton"), QStringLiteral("NUM"), 0),
        EntryColumn(QStringLiteral("Finished"), QStringLiteral("NUM"), 0),
    });
}

} // namespace

PrintingManager::PrintingManager()
    : m_jobQueue(new JobQueue, [](JobQueue *queue) { queue->deleteLater(); })
{
    // The calibration pattern lives in this library's resources; a static
    // library's resources are registered only when asked for.
    Q_INIT_RESOURCE(calibrationprint);
    connect(this, &PrintingManager::triggerAddQueueEntry, this, &PrintingManager::addQueueEntry,
            Qt::QueuedConnection);
    JobQueue *queue = m_jobQueue.get();
    connect(queue, &JobQueue::signal_jobFinished, this,
            qOverload<QString, Machine::MachineType, bool, QString, std::vector<QByteArray>, QString>(
                &PrintingManager::queueDataTransfer),
            Qt::DirectConnection);
    connect(queue, &JobQueue::signal_removeFromUI, this, &PrintingManager::removePrintQueueItem);
    connect(
        queue, &JobQueue::signal_error, this, [this](QString title, QString text) { tellError(title, text); },
        Qt::DirectConnection);
    connect(
        queue, &JobQueue::signal_warning, this, [this](QString title, QString text) { tellWarning(title, text); },
        Qt::DirectConnection);
    connect(queue, &JobQueue::signal_removeFromUI, this, &PrintingManager::forgetDeletion);
    // What the queue's thread reported of a print before the operator
    // cancelled it can arrive after the cancel: the row keeps saying it was
    // aborted (and keeps no cancel button) instead of showing the job's
    // progress again.
    connect(queue, &JobQueue::signal_updateMessage, this, [this](QString id, QString message) {
        if (!m_cancelledRows.contains(id))
            updatePrintQueueMessage(id, message);
    });
    connect(queue, &JobQueue::signal_updateProgress, this, [this](QString id, double progress) {
        if (!m_cancelledRows.contains(id))
            updatePrintQueueProgress(id, progress);
    });
    // Queued also when the print is listed on this thread: its row is added
    // by a queued call first.
    connect(
        queue, &JobQueue::signal_showCancelButton, this,
        [this](QString id) {
            if (!m_cancelledRows.contains(id))
                showCancelButton(id);
        },
        Qt::QueuedConnection);
    connect(queue, &JobQueue::signal_hideCancelButton, this, &PrintingManager::hideCancelButton);

    m_printQueueModel = std::make_unique<QmlModel>(printQueueColumns(), nullptr);
    connect(m_printQueueModel.get(), &QmlModel::countChanged, this,
            &PrintingManager::signal_printQueueModelCountChanged);

    // The list is taken once its change is complete: the dashboard fills it
    // anew (emptied, then every row added) when the job manager changed it.
    Machines &machines = Machines::inst();
    connect(&machines, &QAbstractItemModel::modelReset, this, &PrintingManager::takeMachineListSoon);
    connect(&machines, &QAbstractItemModel::rowsInserted, this, &PrintingManager::takeMachineListSoon);
    connect(&machines, &QAbstractItemModel::rowsRemoved, this, &PrintingManager::takeMachineListSoon);
    connect(&machines, &QAbstractItemModel::rowsMoved, this, &PrintingManager::takeMachineListSoon);
    connect(&machines, &QAbstractItemModel::dataChanged, this, &PrintingManager::takeMachineListSoon);
    connect(&machines, &Machines::currentMachineUpdated, this, &PrintingManager::takeMachineListSoon);
    connect(&machines, &Machines::signal_synchronize, this, &PrintingManager::takeMachineListSoon);
    takeMachineList();
    queue->setGeneratedHook([this](const PendingJob &job) {
        QMutexLocker lock(&m_machineLock);
        const QString printId = job.jobSettings().jobId;
        if (m_printMachines.contains(printId))
            m_printContents.insert(printId, job.contentExtent());
    });
    startGenerating();
}

bool PrintingManager::startGenerating()
{
    // Its thread may not start (the process at its limit of threads or of
    // memory): it is tried again for every print asked for, and a print
    // that finds it not running is told instead of waiting for ever.
    if (m_jobQueue->isRunning() || m_handingOnEnds)
        return true;
    m_jobQueue->start(QThread::InheritPriority);
    if (m_jobQueue->isRunning())
        return true;
    qCritical() << "The print queue's thread could not be started";
    return false;
}

bool PrintingManager::canGenerate(const QString &jobName)
{
    if (startGenerating())
        return true;
    qCritical().noquote() << "Not printed, no thread to make its print:" << jobName;
    tellError(tr("Print Error"), tr("The print \"%1\" was not sent: no thread could be started to send it "
                                    "(the system is short of resources). Print the job again.")
                                     .arg(jobName));
    return false;
}

PrintingManager::~PrintingManager()
{
    endTransfers(10000);
}

void PrintingManager::endTransfers(int graceMs)
{
    m_handingOnEnds = true;
    m_jobQueue->prepareToQuit();
    m_jobQueue->wait();
    // Nothing more is made: the files held behind the prints that were
    // being made go to their lines, where the end treats them as it treats
    // every print waiting there.
    {
        QMutexLocker lock(&m_machineLock);
        m_beingMade.clear();
    }
    releaseHeldTransfers();
    // A destination's waiting prints would otherwise be sent one after the
    // other after the program has ended (each taking up to its time-outs
    // with a machine that takes nothing), unseen and unrecorded.
    m_ending->store(DataTransmitter::Ending::NoNewPrints);
    if (!waitForTransfers(graceMs)) {
        m_ending->store(DataTransmitter::Ending::GiveUp);
        if (!waitForTransfers(60000))
            qCritical() << "A print connection did not end in time";
    }
    if (QCoreApplication::instance())
        QCoreApplication::sendPostedEvents(this);
}

PrintingManager &PrintingManager::inst()
{
    static PrintingManager manager;
    return manager;
}

LaserPairList PrintingManager::lasersOf(const QmlStructure &row)
{
    // The row's two source columns are what the machine editor changes and
    // what is stored (packed into one column, Machine::KeyLaserType, which
    // the row's copy of may not have caught up with yet); a row without them
    // has that column alone.
    if (!row.has(Machine::KeyLaserType1))
        return Machine::laserListFromText(row.get(Machine::KeyLaserType).toString());
    LaserPairList sources;
    for (const auto &[typeKey, powerKey] : {std::pair{&Machine::KeyLaserType1, &Machine::KeyLaserPower1},
                                            std::pair{&Machine::KeyLaserType2, &Machine::KeyLaserPower2}}) {
        const QString type = row.get(*typeKey).toString();
        if (!type.isEmpty())
            sources.append({type, row.get(*powerKey).toString()});
    }
    return Machine::laserListFromText(Machine::writePairList(sources));
}

std::pair<bool, QString> PrintingManager::destinationOf(const Machine &machine)
{
    const bool direct = machine.printingType() == 0;
    return {direct, direct ? machine.ipAddress() : machine.printerName()};
}

void PrintingManager::takeMachineListSoon()
{
    if (m_machineListTakePending)
        return;
    m_machineListTakePending = true;
    QMetaObject::invokeMethod(this, &PrintingManager::takeMachineList, Qt::QueuedConnection);
}

void PrintingManager::takeMachineList()
{
    m_machineListTakePending = false;
    QHash<int, ListedMachine> listed;
    // The rows, not the machine objects: a row's object may not be made yet.
    for (const std::shared_ptr<QmlStructure> &row : Machines::inst().items()) {
        if (!row)
            continue;
        const int id = row->get(Machine::KeyID).toInt();
        if (id <= 0)
            continue;
        const bool direct = row->get(Machine::KeyPrintingType).toInt() == 0;
        const auto type = Machine::MachineType(row->get(Machine::KeyType).toInt());
        // As the machine itself reads it: its model's first size when the
        // row has none.
        QSizeF table = Machine::getTableSizeForItem(row.get(), QSizeF());
        if (!table.isValid())
            table = Machine::defaultTableSizeFromType(type);
        listed.insert(id, ListedMachine{row->get(Machine::KeyName).toString(), type,
                                        {direct, row->get(direct ? Machine::KeyIPAddress : Machine::KeyPrinterName)
                                                     .toString()},
                                        table, lasersOf(*row)});
    }
    QHash<QString, QString> renamed;
    {
        QMutexLocker lock(&m_machineLock);
        m_listedMachines = listed;
        for (auto it = m_printMachines.cbegin(); it != m_printMachines.cend(); ++it)
            if (const auto machine = listed.constFind(it.value()); machine != listed.cend())
                renamed.insert(it.key(), machine->name);
    }
    // A waiting print's row names its machine as the list names it now.
    for (auto it = renamed.cbegin(); it != renamed.cend(); ++it) {
        const auto [index, row] = getQueueListItem(it.key());
        if (index >= 0 && row && row->get(QStringLiteral("MachineName")).toString() != it.value())
            updatePrintQueueColumn(it.key(), QStringLiteral("MachineName"), it.value());
    }
}

void PrintingManager::printIsFor(const QString &printId, int machineId)
{
    QMutexLocker lock(&m_machineLock);
    m_printMachines.insert(printId, machineId);
    m_printOrder.insert(printId, m_nextPrintOrder++);
}

PrintingManager::Destination PrintingManager::lineFor(const QString &printId, int machineId,
                                                      const Destination &asked) const
{
    const quint64 order = m_printOrder.value(printId);
    const Destination *before = nullptr;
    quint64 beforeOrder = 0;
    for (auto it = m_waitingAt.cbegin(); it != m_waitingAt.cend(); ++it) {
        if (it.key() == printId || m_printMachines.value(it.key(), -1) != machineId)
            continue;
        const quint64 other = m_printOrder.value(it.key());
        if (other < order && (!before || other > beforeOrder)) {
            before = &it.value();
            beforeOrder = other;
        }
    }
    return before ? *before : asked;
}

void PrintingManager::forgetPrintMachine(const QString &printId)
{
    m_printMachines.remove(printId);
    m_printOrder.remove(printId);
    m_waitingAt.remove(printId);
    m_beingMade.remove(printId);
    m_printTables.remove(printId);
    m_printLasers.remove(printId);
    m_printContents.remove(printId);
    m_earlierPagesSent.remove(printId);
}

QSizeF PrintingManager::tableSizeNow(const QString &printId, int machineId, Machine::MachineType type, QSizeF asked)
{
    QMutexLocker lock(&m_machineLock);
    const auto now = m_listedMachines.constFind(machineId);
    const QSizeF table = now != m_listedMachines.cend() && now->type == type ? now->tableSize : asked;
    m_printTables.insert(printId, table);
    return table;
}

LaserPairList PrintingManager::lasersNow(const QString &printId, int machineId, Machine::MachineType type,
                                         const LaserPairList &asked)
{
    QMutexLocker lock(&m_machineLock);
    const auto now = m_listedMachines.constFind(machineId);
    const LaserPairList lasers = now != m_listedMachines.cend() && now->type == type ? now->lasers : asked;
    m_printLasers.insert(printId, lasers);
    return lasers;
}

void PrintingManager::printJob(int jobId, int machineId, QTransform transform, QString jobsTableName,
                               QByteArray leftOutToldOf)
{
    qDebug() << "Print job" << jobId << "to machine" << machineId << "with transform" << transform;
    if (!takesNewPrints() && refuseAtEnd(jobNameOf(jobId, jobsTableName)))
        return;
    DBMain &db = DBMain::inst();
    // The job, its settings and its drawing are read as one: what the job
    // manager saves or removes meanwhile is seen whole or not at all, never
    // the job of one save with the settings or drawing of another. The read
    // ends before anything is told, so that no message holds it.
    bool reading = db.transaction();
    const auto endReading = [&] {
        if (reading && !db.commit())
            db.rollback();
        reading = false;
    };
    const auto readingEnded = qScopeGuard(endReading);
    const std::shared_ptr<Table> jobs = db.table(jobsTableName);
    if (!jobs || !jobs->selectFirst(QStringLiteral("ID"), jobId, WHERE_EQUAL)) {
        endReading();
        qCritical() << "Could not print job" << jobId << "(no such row in" << jobsTableName << ")";
        tellError(tr("Print Error"), tr("The job to print could not be found."));
        return;
    }
    const int typeAtLastSave = jobs->get(QStringLiteral("MachineTypeAtLastSave")).toInt();
    const QSizeF tableAtLastSave =
        Machine::getTableSizeFromString(jobs->get(QStringLiteral("TableSizeAtLastSave")).toString(), QSizeF(0, 0));
    QString globalSettings;
    QString processSettings;
    EntryStructure settingsRow;
    const std::shared_ptr<Table> settings = db.table(QStringLiteral("Settings"));
    const bool haveSettings =
        settings && settings->selectFirst(QStringLiteral("ID"), jobs->get(QStringLiteral("SettingsID")), WHERE_EQUAL);
    if (haveSettings) {
        globalSettings = settings->get(QStringLiteral("GlobalSettings")).toString();
        processSettings = settings->get(QStringLiteral("ProcessSettings")).toString();
        settingsRow = settings->structure();
    }
    const std::shared_ptr<Table> jobData = db.table(QStringLiteral("JobData"));
    const bool haveData =
        jobData && jobData->selectFirst(QStringLiteral("ID"), jobs->get(QStringLiteral("JobDataID")), WHERE_EQUAL);
    const QString jobName = jobs->get(QStringLiteral("Name")).toString();
    // The row is taken out of the table: the table is shared and lives on, and
    // it would hold the whole drawing until its next selection.
    const QByteArray svg = haveData ? jobData->takeRow().get(QStringLiteral("JobData")).toByteArray() : QByteArray();
    const QMap<QString, QString> thumbnails =
        Table::xmlStringToStringMap(jobs->get(QStringLiteral("DefaultThumbnail")).toString(), QString());
    const QString version = jobs->get(QStringLiteral("Version")).toString();
    // Only a job of the library is removed after printing: an id of another
    // table names a different job there.
    const bool deleteAfterPrint =
        jobsTableName == QLatin1String("Jobs") && jobs->get(QStringLiteral("DeleteAfterPrint")).toBool();
    endReading();
    // A job without its settings would print with every value at the print
    // writer's own default, not as the operator set it up.
    if (!haveSettings) {
        qCritical() << "Could not print job" << jobId << "(its settings are missing)";
        tellError(tr("Print Error"),
                  tr("The settings of the job \"%1\" could not be read. The job was not printed.").arg(jobName));
        return;
    }

    takeMachineList();
    const std::shared_ptr<Machine> machine = Machines::inst().machineFromId(machineId);
    if (!machine) {
        qCritical() << "Could not print to machine with id (no longer exists):" << machineId;
        // The operator asked for a print that cannot start: they learn why
        // instead of waiting for it.
        tellError(tr("Print Error"), tr("The machine to print the job \"%1\" to is no longer set up. The "
                                        "job was not printed.")
                                         .arg(jobName));
        return;
    }
    const QString machineName = machine->name();
    const Machine::MachineType machineType = machine->machineType();
    const QSizeF tableSize = machine->currentTableSize();
    const MachineRpcCapabilities capabilities = machine->rpcCapabilities();
    const LaserPairList lasers = lasersOf(*machine);
    const QString forcedLaserType = Machine::forcedLaserTypeFromList(lasers);
    if (!forcedLaserType.isEmpty())
        qDebug() << "Forcing laser type:" << forcedLaserType;
    const auto [direct, location] = destinationOf(*machine);

    const bool stitchLines = !Config::inst().lineStitchDisabled();
    if (svg.isEmpty()) {
        qCritical() << "Could not print job" << jobId << "(its drawing is missing)";
        tellError(tr("Print Error"), tr("The job to print could not be found."));
        return;
    }

    if (!canGenerate(jobName))
        return;
    const bool leftOutTold = !leftOutToldOf.isEmpty() && LeftOutTold::digestOf(svg) == leftOutToldOf;
    // The drawing is read when the print's turn comes, on the job queue's
    // thread: prints waiting behind it hold its text alone, one text for
    // all the waiting prints of the same drawing.
    const std::shared_ptr<const QByteArray> text = queuedText(svg);
    const PrintRecord record{jobId, jobsTableName, machineId, jobName, settingsRow};
    const QString printId = listPrint(record, jobId, jobName, machineName, deleteAfterPrint);
    std::shared_ptr<QThreadPool> pool = m_workerPool;
    // A print waits while the operator may change its machine's table size:
    // it is placed on the table the machine has when the print is made.
    const auto stillSuits = [this, machineId, machineType](const PendingJob &job) {
        QMutexLocker lock(&m_machineLock);
        const auto now = m_listedMachines.constFind(machineId);
        return now == m_listedMachines.cend() || now->type != machineType
               || (now->tableSize == job.machineInfo().tableSize && now->lasers == job.machineInfo().installedLasers);
    };
    m_jobQueue->queueNewJob(
        printId,
        [=, this, text = text, direct = direct, location = location]() mutable -> std::unique_ptr<PendingJob> {
            const QSizeF table = tableSizeNow(printId, machineId, machineType, tableSize);
            // Made for the laser sources the machine has when the print is
            // made, as for its table.
            const LaserPairList lasersMade = lasersNow(printId, machineId, machineType, lasers);
            std::shared_ptr<SvgDoc> parsed = readForPrint(*text);
            text.reset();
            if (!parsed) {
                qCritical() << "Could not print job" << jobId << "(its drawing could not be read)";
                tellError(tr("Print Error"),
                          tr("The drawing of the job \"%1\" could not be read. The job was not printed.")
                              .arg(jobName));
                return nullptr;
            }
            // Printed with what could be taken; the operator, who may not
            // have opened the job, hears what is missing from it (once: one
            // told as the job opened is not told again).
            if (parsed->leftOut.any() && !leftOutTold)
                tellWarning(tr("Warning"),
                            parsed->leftOut.message(tr("Parts of the drawing of the job \"%1\" could not be read and "
                                                       "are left out of it:")
                                                        .arg(jobName)));
            PrintGeneration::recenterPagesForTableChange(parsed, typeAtLastSave, int(machineType), tableAtLastSave,
                                                         table);
            if (DebugSettings().disablePageClip())
                parsed->clearAllPageClips();
            auto job = std::make_unique<PendingJob>(printId, jobName, parsed, thumbnails, globalSettings,
                                                    processSettings, machineId, machineType, table, capabilities,
                                                    lasersMade, Machine::forcedLaserTypeFromList(lasersMade),
                                                    transform, stitchLines, direct, location, version, pool);
            noteSentProcesses(printId, job->sentProcessSettings());
            return job;
        },
        stillSuits);
}

QString PrintingManager::jobNameOf(int jobId, const QString &jobsTableName)
{
    const std::shared_ptr<Table> jobs = DBMain::inst().table(jobsTableName);
    const QString name = jobs && jobs->selectFirst(QStringLiteral("ID"), jobId, WHERE_EQUAL)
                             ? jobs->get(QStringLiteral("Name")).toString()
                             : QString();
    return name.isEmpty() ? QString::number(jobId) : name;
}

QString PrintingManager::refusalAtEnd(int jobId, const QString &jobsTableName)
{
    return refusalAtEnd(jobNameOf(jobId, jobsTableName));
}

QString PrintingManager::refusalAtEnd(const QString &printName)
{
    qCritical().noquote() << "Not sent, the program is ending:" << printName;
    // The operator is told by the dashboard too when the job manager asked
    // for it: the job manager ends with the run, its message with it.
    emit printRefusedAtEnd(printName);
    return tr("The print \"%1\" was not sent: the program ended before its turn.").arg(printName);
}

bool PrintingManager::refuseAtEnd(const QString &printName)
{
    if (takesNewPrints())
        return false;
    refusalAtEnd(printName);
    return true;
}

std::shared_ptr<const QByteArray> PrintingManager::queuedText(const QByteArray &svg)
{
    QMutexLocker lock(&m_textLock);
    std::shared_ptr<const QByteArray> same;
    auto kept = m_queuedTexts.begin();
    for (auto it = m_queuedTexts.begin(); it != m_queuedTexts.end(); ++it) {
        std::shared_ptr<const QByteArray> text = it->lock();
        if (!text)
            continue;
        if (!same && *text == svg)
            same = text;
        *kept++ = *it;
    }
    m_queuedTexts.erase(kept, m_queuedTexts.end());
    if (same)
        return same;
    auto text = std::make_shared<const QByteArray>(svg);
    m_queuedTexts.push_back(text);
    return text;
}

void PrintingManager::printSvgFile(int jobId, QString jobName, std::shared_ptr<SvgDoc> doc,
                                   QMap<QString, QString> overallThumbnailMap, QString globalSettingsXml,
                                   QString processSettingsXml, QString machineName, int machineId,
                                   Machine::MachineType machineType, QSizeF tableSize,
                                   MachineRpcCapabilities machineCapabilities, QList<QPair<QString, QString>> lasers,
                                   QString forcedLaserType, QTransform transform, bool stitchLines, bool directPrint,
                                   QString printLoction, QString version, bool deleteAfterPrint)
{
    queueSvgPrint(PrintRecord{}, jobId, jobName, doc, overallThumbnailMap, globalSettingsXml, processSettingsXml,
                  machineName, machineId, machineType, tableSize, machineCapabilities, lasers, forcedLaserType,
                  transform, stitchLines, directPrint, printLoction, version, deleteAfterPrint);
}

void PrintingManager::queueSvgPrint(const PrintRecord &record, int jobId, QString jobName,
                                    std::shared_ptr<SvgDoc> doc, QMap<QString, QString> overallThumbnailMap,
                                    QString globalSettingsXml, QString processSettingsXml, QString machineName,
                                    int machineId, Machine::MachineType machineType, QSizeF tableSize,
                                    MachineRpcCapabilities machineCapabilities,
                                    QList<QPair<QString, QString>> lasers, QString forcedLaserType,
                                    QTransform transform, bool stitchLines, bool directPrint, QString printLoction,
                                    QString version, bool deleteAfterPrint)
{
    if (!canGenerate(jobName))
        return;
    const QString printId = listPrint(record, jobId, jobName, machineName, deleteAfterPrint);
    auto job = std::make_unique<PendingJob>(printId, jobName, doc, overallThumbnailMap, globalSettingsXml,
                                            processSettingsXml, machineId, machineType, tableSize,
                                            machineCapabilities, lasers, forcedLaserType, transform, stitchLines,
                                            directPrint, printLoction, version, m_workerPool);
    m_jobQueue->queueNewJob(job);
}

QString PrintingManager::listPrint(const PrintRecord &record, int jobId, const QString &jobName,
                                   const QString &machineName, bool deleteAfterPrint)
{
    const QString printId = getPrintId(jobName);
    if (record.machineId > 0) {
        printIsFor(printId, record.machineId);
        QMutexLocker lock(&m_machineLock);
        m_beingMade.insert(printId);
    }
    announcePrint(printId, jobId, jobName, machineName);
    {
        // The print is recorded, and a stored job to go after printing goes,
        // once the print has reached the machine, not before: a failed or
        // cancelled print leaves the job in the library, unrecorded.
        QMutexLocker lock(&m_deletionLock);
        if (deleteAfterPrint)
            m_deleteAfterSending.insert(printId, jobId);
        if (record.jobId > 0)
            m_recordAfterSending.insert(printId, record);
    }
    return printId;
}

void PrintingManager::noteSentProcesses(const QString &printId, const QString &processSettings)
{
    QMutexLocker lock(&m_deletionLock);
    const auto record = m_recordAfterSending.find(printId);
    if (record != m_recordAfterSending.end())
        record->sentProcessSettings = processSettings;
}

void PrintingManager::transmissionEnded(QString printId, bool succeeded)
{
    PrintRecord record;
    {
        QMutexLocker lock(&m_deletionLock);
        record = m_recordAfterSending.take(printId);
    }
    {
        QMutexLocker lock(&m_machineLock);
        forgetPrintMachine(printId);
    }
    // The print went all the same: a record the database refused is told
    // as a warning once the prints on their way have ended (a burst on a
    // full disk is told in one message, not in a window each). Until it is
    // told it stays written down: a later start tells of it should this run
    // not get so far.
    bool notConfirmed = false;
    {
        QMutexLocker lock(&m_openLock);
        const auto it = m_openPrints.find(printId);
        notConfirmed = !succeeded && it != m_openPrints.end() && !it->second.notConfirmedOn.isEmpty();
    }
    bool held = false;
    if (succeeded && record.jobId > 0 && !recordPrint(record, &held)) {
        QMutexLocker lock(&m_openLock);
        const auto it = m_openPrints.find(printId);
        const QString machineName = it == m_openPrints.end() ? QString() : it->second.machineName;
        // Refused while another program held the database, its disk was
        // full or its file removed: written once it can take it, in this
        // run (it stays written down meanwhile, so a run killed before tells
        // of it at its next start). As the run ends it is told instead.
        if (held && m_ending->load() == DataTransmitter::Ending::No) {
            lock.unlock();
            holdRecord(printId, record, machineName);
        } else {
            m_notRecorded.push_back({record.jobName, machineName});
            m_notRecordedIds << printId;
        }
    } else if (!notConfirmed) {
        // One that may have reached its machine stays written down until
        // whoever tells of it has (see toldNotConfirmed): a run that ends
        // before has it told at the next start.
        strikeOff({printId});
    }
    if (const int jobId = printOfDeletedJobEnded(printId, succeeded); jobId > 0)
        deleteStoredJob(jobId);
    closePrint(printId, succeeded);
    // The print file is released with its transmitter.
    HeapRelease::returnFreedSoon();
}

void PrintingManager::forgetDeletion(QString printId)
{
    {
        QMutexLocker lock(&m_deletionLock);
        m_recordAfterSending.remove(printId);
    }
    strikeOff({printId});
    {
        QMutexLocker lock(&m_machineLock);
        forgetPrintMachine(printId);
    }
    // Dropped before it was made: the files asked after it go now.
    releaseHeldTransfers();
    if (const int jobId = printOfDeletedJobEnded(printId, false); jobId > 0)
        deleteStoredJob(jobId);
    closePrint(printId, false);
}

void PrintingManager::announcePrint(const QString &printId, int jobId, const QString &jobName,
                                    const QString &machineName)
{
    {
        QMutexLocker lock(&m_openLock);
        m_openPrints[printId] = OpenPrint{printId, jobName, machineName};
    }
    emit triggerAddQueueEntry(printId, jobId, jobName, machineName);
}

void PrintingManager::closePrint(const QString &printId, bool sent)
{
    OpenPrint print;
    std::vector<std::pair<QString, QString>> notRecorded;
    QStringList notRecordedIds;
    {
        QMutexLocker lock(&m_openLock);
        const auto it = m_openPrints.find(printId);
        if (it == m_openPrints.end())
            return;
        print = it->second;
        m_openPrints.erase(it);
        if (m_openPrints.empty()) {
            notRecorded.swap(m_notRecorded);
            notRecordedIds.swap(m_notRecordedIds);
        }
    }
    emit printEnded(print.printId, print.jobName, print.machineName, sent, sent ? 0 : print.pagesReached,
                    print.pageCount, !sent && print.cancelled, sent ? QString() : print.notConfirmedOn);
    tellNotRecorded(notRecorded, notRecordedIds);
}

namespace {

// Prints (job and machine name) as a message lists them.
QString printList(const std::vector<std::pair<QString, QString>> &prints)
{
    QStringList names;
    for (const auto &[job, machine] : prints)
        names << QStringLiteral("\"%1\" (%2)").arg(job, machine);
    return names.join(QLatin1Char('\n'));
}

} // namespace

QString PrintingManager::notRecordedText(const std::vector<std::pair<QString, QString>> &prints)
{
    if (prints.size() == 1)
        return tr("The job \"%1\" was sent to the machine \"%2\", but the print was not recorded in the "
                  "job's print history and the machine's job history. The disk may be full, or another "
                  "program may be using the database.")
            .arg(prints.front().first, prints.front().second);
    return tr("These jobs were sent to their machines, but the prints were not recorded in the jobs' print "
              "histories and the machines' job histories. The disk may be full, or another program may be "
              "using the database.")
           + QStringLiteral("\n\n") + printList(prints);
}

void PrintingManager::tellNotRecorded(const std::vector<std::pair<QString, QString>> &prints,
                                      const QStringList &printIds)
{
    if (prints.empty())
        return;
    // As the run ends no message is shown from here: the end tells of them
    // once the prints have ended (a print that reached its machine while
    // the end waited would otherwise go unrecorded, seen only in the log).
    if (m_ending->load() != DataTransmitter::Ending::No) {
        qCritical().noquote() << "Print Warning (the program is ending):" << notRecordedText(prints);
        QMutexLocker lock(&m_openLock);
        m_notRecordedAtEnd.insert(m_notRecordedAtEnd.end(), prints.begin(), prints.end());
        m_notRecordedAtEndIds << printIds;
        return;
    }
    tellWarning(tr("Print Not Recorded"), notRecordedText(prints));
    strikeOff(printIds);
}

void PrintingManager::holdRecord(const QString &printId, const PrintRecord &record, const QString &machineName)
{
    qWarning().noquote() << "The print" << printId << "of job" << record.jobId
                         << "is kept to be recorded once the database can take it";
    m_heldRecords.push_back({printId, record, machineName});
    if (!m_heldRecordsRetry) {
        m_heldRecordsRetry = new QTimer(this);
        m_heldRecordsRetry->setInterval(2000);
        m_heldRecordsRetry->setSingleShot(true);
        connect(m_heldRecordsRetry, &QTimer::timeout, this, &PrintingManager::recordHeld);
    }
    m_heldRecordsRetry->start();
}

void PrintingManager::recordHeld()
{
    // Looked at without waiting: a database still held does not keep the
    // windows waiting out the busy time-out every time.
    if (m_heldRecords.empty() || !DBMain::inst().writableNow()) {
        if (!m_heldRecords.empty())
            m_heldRecordsRetry->start();
        return;
    }
    std::vector<HeldRecord> held;
    held.swap(m_heldRecords);
    std::vector<std::pair<QString, QString>> refused;
    QStringList refusedIds, recordedIds;
    for (HeldRecord &one : held) {
        bool stillHeld = false;
        if (recordPrint(one.record, &stillHeld)) {
            qInfo().noquote() << "The print" << one.printId << "of job" << one.record.jobId
                              << "kept while the database was held is recorded";
            recordedIds << one.printId;
        } else if (stillHeld) {
            m_heldRecords.push_back(std::move(one));
        } else {
            refused.push_back({one.record.jobName, one.machineName});
            refusedIds << one.printId;
        }
    }
    strikeOff(recordedIds);
    if (!m_heldRecords.empty())
        m_heldRecordsRetry->start();
    if (!refused.empty()) {
        tellWarning(tr("Print Not Recorded"), notRecordedText(refused));
        strikeOff(refusedIds);
    }
}

std::vector<std::pair<QString, QString>> PrintingManager::takeNotRecordedAtEnd()
{
    // Held records get a last try; those still refused are told with the
    // others as the run ends.
    if (m_heldRecordsRetry)
        m_heldRecordsRetry->stop();
    if (!m_heldRecords.empty() && DBMain::inst().writableNow()) {
        std::vector<HeldRecord> held;
        held.swap(m_heldRecords);
        QStringList recordedIds;
        for (HeldRecord &one : held) {
            if (recordPrint(one.record))
                recordedIds << one.printId;
            else
                m_heldRecords.push_back(std::move(one));
        }
        strikeOff(recordedIds);
    }
    std::vector<std::pair<QString, QString>> prints;
    QStringList printIds;
    for (const HeldRecord &one : m_heldRecords) {
        qCritical().noquote() << "The program ends before the print" << one.printId << "of job" << one.record.jobId
                              << "could be recorded: the database did not take it";
        prints.push_back({one.record.jobName, one.machineName});
        printIds << one.printId;
    }
    m_heldRecords.clear();
    {
        QMutexLocker lock(&m_openLock);
        prints.insert(prints.end(), m_notRecordedAtEnd.begin(), m_notRecordedAtEnd.end());
        m_notRecordedAtEnd.clear();
        printIds << m_notRecordedAtEndIds;
        m_notRecordedAtEndIds.clear();
    }
    // Taken to be told now.
    strikeOff(printIds);
    return prints;
}

void PrintingManager::strikeOff(const QStringList &printIds)
{
    if (!m_journal)
        return;
    for (const QString &printId : printIds)
        m_journal->end(printId);
}

void PrintingManager::openPrintJournal(const QString &path)
{
    m_journal = std::make_shared<PrintJournal>(path);
}

void PrintingManager::writeDown(const QString &printId, const QString &machineName)
{
    if (!m_journal)
        return;
    PrintRecord record;
    {
        QMutexLocker lock(&m_deletionLock);
        const auto it = m_recordAfterSending.constFind(printId);
        if (it == m_recordAfterSending.cend())
            return;
        record = *it;
    }
    m_journal->begin({printId, record.jobId, record.machineId, QDateTime::currentSecsSinceEpoch(), record.jobName,
                      machineName});
}

void PrintingManager::tellPrintsLeftUnrecorded()
{
    if (!m_journal)
        return;
    std::vector<std::pair<QString, QString>> prints;
    for (const PrintJournal::Entry &entry : m_journal->left()) {
        qCritical().noquote() << "The last run ended while it sent" << entry.printId << "to" << entry.machineName
                              << ": the print may have reached the machine without being recorded";
        prints.push_back({entry.jobName, entry.machineName});
    }
    if (prints.empty())
        return;
    // Told once: the next start does not tell them again.
    m_journal->forgetLeft();
    tellWarning(tr("Print Not Recorded"),
                tr("The Dashboard ended unexpectedly while it was sending these prints. They may have reached "
                   "their machines, but they are not recorded in the jobs' print histories and the machines' "
                   "job histories. Check at the machines whether they were printed before printing them again:")
                    + QStringLiteral("\n\n") + printList(prints));
}

void PrintingManager::notePartlySent(QString printId, int pagesReached, int pageCount)
{
    QMutexLocker lock(&m_openLock);
    const auto it = m_openPrints.find(printId);
    if (it == m_openPrints.end())
        return;
    it->second.pagesReached = pagesReached;
    it->second.pageCount = pageCount;
}

void PrintingManager::noteNotConfirmed(QString printId, QString machine, int page, int pageCount)
{
    QMutexLocker lock(&m_openLock);
    const auto it = m_openPrints.find(printId);
    if (it == m_openPrints.end())
        return;
    it->second.notConfirmedOn = machine;
    it->second.pageCount = pageCount;
    it->second.pagesReached = qMax(0, page - 1);
}

void PrintingManager::toldNotConfirmed(const QStringList &printIds)
{
    strikeOff(printIds);
}

std::vector<PrintingManager::OpenPrint> PrintingManager::openPrints() const
{
    QMutexLocker lock(&m_openLock);
    std::vector<OpenPrint> open;
    open.reserve(m_openPrints.size());
    for (const auto &entry : m_openPrints)
        open.push_back(entry.second);
    return open;
}

void PrintingManager::beginEndOfRun()
{
    auto no = DataTransmitter::Ending::No;
    m_ending->compare_exchange_strong(no, DataTransmitter::Ending::Finishing);
}

void PrintingManager::giveUpOpenPrints()
{
    if (m_handingOnEnds)
        return;
    m_ending->store(DataTransmitter::Ending::GiveUp);
    // The queue drops those it holds (the one being made within its step);
    // those it has handed on are stopped by the ending state.
    for (const OpenPrint &print : openPrints())
        m_jobQueue->cancelPrintJob(print.printId);
}

void PrintingManager::endOfRunWaited()
{
    if (m_handingOnEnds)
        return;
    if (m_ending->load() == DataTransmitter::Ending::GiveUp && !openPrints().empty())
        return;
    m_ending->store(DataTransmitter::Ending::No);
}

void PrintingManager::tellError(const QString &title, const QString &text)
{
    tell(&PrintingManager::signal_error, "Print Error", title, text);
}

void PrintingManager::tellWarning(const QString &title, const QString &text)
{
    tell(&PrintingManager::signal_warning, "Print Warning", title, text);
}

void PrintingManager::tell(void (PrintingManager::*told)(QString, QString), const char *kind, const QString &title,
                           const QString &text)
{
    if (m_ending->load() != DataTransmitter::Ending::No) {
        qCritical().noquote() << kind << "(the program is ending):" << text;
        return;
    }
    // Decided as it is raised, shown on the GUI thread: a message raised
    // while the run ends is not shown should the wait be over when it
    // would arrive.
    if (QThread::currentThread() == thread())
        emit(this->*told)(title, text);
    else
        QMetaObject::invokeMethod(
            this, [this, told, title, text] { emit(this->*told)(title, text); }, Qt::QueuedConnection);
}

int PrintingManager::printOfDeletedJobEnded(const QString &printId, bool sent)
{
    QMutexLocker lock(&m_deletionLock);
    const int jobId = m_deleteAfterSending.take(printId);
    if (jobId <= 0)
        return 0;
    if (sent)
        m_sentJobsToDelete.insert(jobId);
    // A job printed to several machines at once goes after the last of its
    // prints: the ones still on their way are recorded with it first.
    for (auto it = m_deleteAfterSending.cbegin(); it != m_deleteAfterSending.cend(); ++it)
        if (it.value() == jobId)
            return 0;
    return m_sentJobsToDelete.remove(jobId) ? jobId : 0;
}

EntryStructure PrintingManager::printedRow(const PrintRecord &record)
{
    EntryStructure printed = record.printedSettings;
    if (!record.sentProcessSettings.isEmpty() && !printed.isEmpty())
        printed.set(QStringLiteral("ProcessSettings"), record.sentProcessSettings);
    return printed;
}

bool PrintingManager::recordPrint(const PrintRecord &record, bool *held)
{
    DBMain &db = DBMain::inst();
    // A write that could not begin while the record was made was refused
    // for the database held, not for what the record holds; so was one
    // refused while its disk had no room, or while no file was at its path
    // (removed, until a copy is put back).
    const quint64 foundHeld = db.writesFoundHeld();
    const auto heldMeanwhile = qScopeGuard([&] {
        if (held)
            *held = db.writesFoundHeld() != foundHeld || db.refusingWritesForNow();
    });
    std::shared_ptr<JobTable> jobs;
    if (record.jobsTableName == QLatin1String("Jobs"))
        jobs = db.jobTable();
    else if (record.jobsTableName == QLatin1String("NewJobs"))
        jobs = db.newJobTable();
    else
        jobs = std::dynamic_pointer_cast<JobTable>(db.table(record.jobsTableName));
    // Removed from its list while the print waited (the print went, as it
    // was asked for): the machine's history still lists it.
    if (jobs && jobs->countEntries(QStringLiteral("ID"), record.jobId, WHERE_EQUAL) == 0) {
        if (PrintingHelper::inst()->recordPrintOfRemovedJob(record.jobId, record.jobName, printedRow(record),
                                                            record.machineId))
            return true;
        qCritical() << "The print of the removed job" << record.jobId << "in" << record.jobsTableName
                    << "was sent but could not be recorded";
        return false;
    }
    // Saved anew while the print waited: the job's settings row now holds
    // the operator's later save, not what the machine got.
    bool recorded = false;
    bool savedAnew = jobs && !record.printedSettings.isEmpty() && !stillHoldsThePrinted(record, jobs);
    if (savedAnew) {
        recorded = recordPrintOfResavedJob(record, jobs);
    } else if (jobs) {
        // Checked again under the record's write lock: the job manager may
        // save the job anew between the look above and the record. The
        // record holds the processes the machine got.
        const auto holdsThePrinted = [&record](const EntryStructure &row) {
            return record.printedSettings.isEmpty() || holdsThePrintedSettings(record, row);
        };
        recorded = PrintingHelper::inst()->recordPrintAsPrinted(record.jobId, jobs, record.machineId, record.jobName,
                                                                holdsThePrinted, &savedAnew,
                                                                record.sentProcessSettings);
        if (!recorded && savedAnew)
            recorded = recordPrintOfResavedJob(record, jobs);
    }
    // Removed by the job manager between the look above and the record
    // (whichever way it was to be recorded): the machine's history lists
    // the print as it lists one of a job removed before.
    if (!recorded && jobs && jobs->countEntries(QStringLiteral("ID"), record.jobId, WHERE_EQUAL) == 0)
        recorded = PrintingHelper::inst()->recordPrintOfRemovedJob(record.jobId, record.jobName,
                                                                   printedRow(record), record.machineId);
    if (!recorded)
        qCritical() << "The print of job" << record.jobId << "in" << record.jobsTableName
                    << "was sent but could not be recorded";
    return recorded;
}

namespace {

// Whether a print file made for one set of laser sources is the one made for
// the other: it names the source's type and limits its frequencies by the
// source (a power alone changes nothing else).
bool printsAlikeWith(Machine::MachineType type, const LaserPairList &made, const LaserPairList &now)
{
    QStringList madeTypes, nowTypes;
    for (const auto &laser : made)
        madeTypes << laser.first;
    for (const auto &laser : now)
        nowTypes << laser.first;
    return madeTypes == nowTypes && Machine::maxFrequency(type, made) == Machine::maxFrequency(type, now);
}

// Global settings without the stored placement, which a print uses up.
QMap<QString, QString> globalsButPlacement(const QString &xml)
{
    QMap<QString, QString> global = Table::xmlStringToStringMap(xml);
    global.remove(QStringLiteral("transform"));
    return global;
}

} // namespace

bool PrintingManager::stillHoldsThePrinted(const PrintRecord &record, const std::shared_ptr<JobTable> &jobs)
{
    const auto settings = DBMain::inst().settingsTable();
    if (!settings || !jobs->selectFirst(QStringLiteral("ID"), record.jobId, WHERE_EQUAL)
        || !settings->selectFirst(QStringLiteral("ID"), jobs->get(QStringLiteral("SettingsID")), WHERE_EQUAL))
        return true;
    return holdsThePrintedSettings(record, settings->structure());
}

bool PrintingManager::holdsThePrintedSettings(const PrintRecord &record, const EntryStructure &row)
{
    const EntryStructure &printed = record.printedSettings;
    return row.get(QStringLiteral("ProcessSettings")).toString()
               == printed.get(QStringLiteral("ProcessSettings")).toString()
           && globalsButPlacement(row.get(QStringLiteral("GlobalSettings")).toString())
                  == globalsButPlacement(printed.get(QStringLiteral("GlobalSettings")).toString());
}

bool PrintingManager::recordPrintOfResavedJob(const PrintRecord &record, const std::shared_ptr<JobTable> &jobs)
{
    DBMain &db = DBMain::inst();
    const auto settings = db.settingsTable();
    std::shared_ptr<MachineTable> machines = db.machineTable();
    if (!settings)
        return false;
    // The record's rows (the printed settings, the job's row, its current
    // settings' placement, the machine's history) are written as one.
    StoreTransaction store(db);
    if (!store.begin()) {
        qCritical() << "The print of job" << record.jobId
                    << "could not be recorded: the database is held by another program or not open";
        return false;
    }
    const auto refused = [&](const char *what) {
        store.abandon();
        qCritical() << "The print of job" << record.jobId << "could not be recorded:" << what;
        return false;
    };
    if (!jobs->selectFirst(QStringLiteral("ID"), record.jobId, WHERE_EQUAL))
        return refused("the job is gone");
    const QVariant currentId = jobs->get(QStringLiteral("SettingsID"));
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // The printed settings as a print records them: dated, the placement
    // used up.
    EntryStructure printed = printedRow(record);
    printed.set(QStringLiteral("PrintDate"), now);
    QMap<QString, QString> global =
        Table::xmlStringToStringMap(printed.get(QStringLiteral("GlobalSettings")).toString());
    const QString placement = global.value(QStringLiteral("transform"));
    if (!placement.isEmpty()) {
        global[QStringLiteral("transform")] = QString();
        printed.set(QStringLiteral("GlobalSettings"), Table::stringMapToXmlString(global));
    }
    const int printedId = settings->add(printed);
    if (printedId <= 0)
        return refused("the printed settings were not written");
    // The settings saved since carry the print's date, as the job's next
    // settings do after any print, and lose the placement the print used
    // when they still hold it; everything else of theirs stays.
    if (settings->selectFirst(QStringLiteral("ID"), currentId, WHERE_EQUAL)) {
        QStringList recorded{QStringLiteral("PrintDate")};
        settings->set(QStringLiteral("PrintDate"), now);
        QMap<QString, QString> current =
            Table::xmlStringToStringMap(settings->get(QStringLiteral("GlobalSettings")).toString());
        if (!placement.isEmpty()
            && Table::xmlStringToTransform(current.value(QStringLiteral("transform")))
                   == Table::xmlStringToTransform(placement)) {
            current[QStringLiteral("transform")] = QString();
            settings->set(QStringLiteral("GlobalSettings"), Table::stringMapToXmlString(current));
            recorded << QStringLiteral("GlobalSettings");
        }
        if (!settings->save(settings->structure().idAnd(recorded)))
            return refused("the job's settings were not written");
    }
    jobs->set(QStringLiteral("Printed"), now);
    // A history damaged part way is left as stored: written back, it would
    // keep only the prints read before the damage.
    bool whole = true;
    auto history = Table::xmlStringToStringPairList(jobs->get(QStringLiteral("SettingsHistory")).toString(), &whole);
    if (!whole)
        return refused("the job's settings history cannot be read whole; it is left as stored");
    history.append({QString::number(record.machineId), QString::number(printedId)});
    jobs->set(QStringLiteral("SettingsHistory"), Table::stringPairListToXmlString(history));
    if (!jobs->save(jobs->structure().idAnd({QStringLiteral("Printed"), QStringLiteral("SettingsHistory")})))
        return refused("the job's row was not written");
    EntryStructure machineBefore;
    if (machines && record.machineId >= 0 && machines->selectFirst(QStringLiteral("ID"), record.machineId, WHERE_EQUAL)) {
        machineBefore = machines->structure();
        if (!machines->recordPrintedJob(record.jobId, printedId, record.jobName))
            return refused("the machine's print history was not written");
    } else {
        machines.reset();
    }
    if (!store.commit())
        return refused("the database did not take it");
    if (machines)
        Machines::inst().refreshMachine(record.machineId, machineBefore, machines->structure());
    PrintingHelper *helper = PrintingHelper::inst();
    emit helper->requestUpdateMachineHistory();
    emit helper->requestUpdateJobListIfPrintDateSort();
    return true;
}

void PrintingManager::deleteStoredJob(int jobId)
{
    // The job, its settings (those of its earlier prints too) and its drawing
    // go as one, read again under the write lock: a delete refused half way
    // (the database held by the job manager) would leave a job that can no
    // longer be opened or printed. A job whose "delete after print" the
    // operator turned off while its print was on its way is kept.
    const auto stillToGo = [](const EntryStructure &job) { return job.get(QStringLiteral("DeleteAfterPrint")).toBool(); };
    if (!JobTable::removeJobAndData(DBMain::inst().jobTable(), jobId, stillToGo))
        qWarning() << "The printed job" << jobId << "was not removed: it is gone, kept by the operator, or the database refused the delete";
}

void PrintingManager::printSorvekCalibrationFile(QString printerName, QString machineName,
                                                 Machine::MachineType machineType, bool directPrint)
{
    printCalibrationFile(printerName, machineName, machineType, directPrint, -1);
}

bool PrintingManager::printCalibrationFile(const QString &printerName, const QString &machineName,
                                           Machine::MachineType machineType, bool directPrint, int machineId)
{
    qDebug() << "Print Calibration File";
    if (refuseAtEnd(calibrationPrintName()))
        return false;
    QFile file(m_calibrationFile);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "Could not read file: " << file.errorString();
        // A build without the pattern among its resources: the operator hears
        // of it instead of waiting for a print that never starts.
        tellError(tr("Print Error"), tr("The calibration print file is not available in this version."));
        return false;
    }
    const QString name = calibrationPrintName();
    const QString printId = getPrintId(name);
    if (machineId > 0)
        printIsFor(printId, machineId);
    announcePrint(printId, -1, name, machineName);
    transferInTurn({printId, machineId, machineType, directPrint, printerName, file.readAll(), name});
    file.close();
    return true;
}

bool PrintingManager::printSorvekCalibrationFile(int machineId)
{
    takeMachineList();
    const std::shared_ptr<Machine> machine = Machines::inst().machineFromId(machineId);
    if (!machine) {
        qCritical() << "Could not print calibration file to machine with id (no longer exists):" << machineId;
        // The operator waits at the camera calibration for the pattern: they
        // learn that it will not come instead of waiting for it.
        tellError(tr("Print Error"), tr("The machine to print the calibration pattern to is no longer set up. "
                                        "The pattern was not printed."));
        return false;
    }
    const auto [direct, location] = destinationOf(*machine);
    return printCalibrationFile(location, machine->name(), machine->machineType(), direct, machineId);
}

bool PrintingManager::printFile(int machineId, QString fileLocation)
{
    qDebug() << "Print File" << machineId << "to machine" << fileLocation;
    if (refuseAtEnd(filePrintName()))
        return false;
    QFile file(fileLocation);
    if (!file.exists()) {
        tellError(tr("Firmware Error"), tr("The file you selected does not exist."));
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        tellError(tr("Firmware Error"), tr("The file you selected cannot be opened."));
        return false;
    }
    const QByteArray data = file.readAll();
    if (data.isEmpty() && file.size() == 0) {
        tellError(tr("Firmware Error"), tr("The file you selected is empty."));
        return false;
    }
    // Read short: a read error, or a file larger than can be held whole
    // (which reads as nothing). Sent as it is, part of a file would reach the
    // machine as if it were all of it.
    if (data.size() != file.size()) {
        qCritical() << "Read" << data.size() << "of" << file.size() << "bytes of" << fileLocation << file.errorString();
        tellError(tr("Firmware Error"), tr("The file you selected cannot be opened."));
        return false;
    }
    takeMachineList();
    const std::shared_ptr<Machine> machine = Machines::inst().machineFromId(machineId);
    if (!machine) {
        qCritical() << "Could not print to machine with id (no longer exists):" << machineId;
        // Told, or the operator would wait at the engraver for a file that
        // never comes.
        tellError(tr("Firmware Error"),
                  tr("The machine to send the file to is no longer set up. The file was not sent."));
        return false;
    }
    const auto [direct, location] = destinationOf(*machine);
    const QString name = filePrintName();
    const QString printId = getPrintId(name);
    printIsFor(printId, machineId);
    announcePrint(printId, -1, name, machine->name());
    transferInTurn({printId, machineId, machine->machineType(), direct, location, data, name});
    return true;
}

bool PrintingManager::printFirmwareFile(int machineId, QString fileLocation)
{
    const bool queued = printFile(machineId, fileLocation);
    if (queued) {
        emit signal_info(tr("Firmware Update"),
                         tr("The new firmware file is being sent to the machine.") + QStringLiteral("\n\n")
                             + tr("Check the \"%1\" window to see the print progress. Once the firmware is sent, "
                                  "follow the instructions at the engraver.")
                                   .arg(tr("Print Queue")));
    }
    return queued;
}

void PrintingManager::cancelPrintJob(QString jobId)
{
    if (!m_jobQueue->cancelPrintJob(jobId))
        return;
    m_cancelledRows.insert(jobId);
    // Not a print the end of the run tells as not sent: the operator
    // stopped it.
    QMutexLocker lock(&m_openLock);
    if (const auto it = m_openPrints.find(jobId); it != m_openPrints.end())
        it->second.cancelled = true;
}

QPair<bool, QString> PrintingManager::getIpOfDriver(QString driverName, QmlModel *model)
{
    if (!model)
        return {false, QString()};
    for (int row = 0; row < model->count(); ++row) {
        const std::shared_ptr<QmlStructure> item = model->itemAt(row);
        if (!item || item->get(QStringLiteral("Name")).toString() != driverName)
            continue;
        const QString port = item->get(QStringLiteral("Port")).toString();
        const int parts = port.split(QLatin1Char('.'), Qt::KeepEmptyParts, Qt::CaseSensitive).size();
        if (parts == 4 || parts == 6)
            return {true, port};
        return {item->get(QStringLiteral("Driver")).toString() != QLatin1String("Talvex Select"), QString()};
    }
    return {false, QString()};
}

void PrintingManager::cleanDataQueues(QString)
{
    QMutexLocker lock(&m_destinationLock);
    for (auto it = m_destinationPools.begin(); it != m_destinationPools.end();) {
        if (it->second.pool->activeThreadCount() == 0) {
            it->second.pool.release()->deleteLater();
            it = m_destinationPools.erase(it);
        } else {
            ++it;
        }
    }
}

void PrintingManager::queueDataTransfer(QString printId, Machine::MachineType machineType, bool directPrint,
                                        QString printerLocation, QByteArray data, QString jobName)
{
    queueDataTransfer(printId, machineType, directPrint, printerLocation, std::vector<QByteArray>{data}, jobName);
}

void PrintingManager::queueDataTransfer(QString printId, Machine::MachineType machineType, bool directPrint,
                                        QString printerLocation, std::vector<QByteArray> data, QString jobName)
{
    // A stored job's print handed on: the files of its machine asked for
    // after it follow it to its line (once it is there).
    bool wasBeingMade = false;
    {
        QMutexLocker machinesLock(&m_machineLock);
        wasBeingMade = m_beingMade.remove(printId);
    }
    const auto handedOn = qScopeGuard([&] {
        if (wasBeingMade)
            releaseHeldTransfers();
    });
    // The print is sent on its destination's thread, which may have to be
    // made for it: a thread that starts makes its event loop's wakeup (a
    // descriptor), and one that finds none ends the whole process with
    // every print in the queue; the connection takes another. Short of
    // descriptors the print is not sent, and told.
    if (!SpareDescriptors::available(kDescriptorsForASending)) {
        qCritical().noquote() << "Not sent, no file descriptor left to send it:" << printId;
        tellNoThreadToSend(printId, jobName);
        return;
    }
    int machineId = -1;
    bool earlierPagesSent = false;
    {
        QMutexLocker machinesLock(&m_machineLock);
        earlierPagesSent = m_earlierPagesSent.remove(printId);
        machineId = m_printMachines.value(printId, -1);
        if (machineId > 0) {
            const Destination queued = lineFor(printId, machineId, {directPrint, printerLocation});
            if (queued != Destination{directPrint, printerLocation})
                qDebug() << printId << "waits at" << queued.second << "behind the print of its machine before it";
            std::tie(directPrint, printerLocation) = queued;
            m_waitingAt.insert(printId, queued);
        }
    }
    QString machineName;
    {
        QMutexLocker openLock(&m_openLock);
        if (const auto open = m_openPrints.find(printId); open != m_openPrints.end())
            machineName = open->second.machineName;
    }
    QMutexLocker lock(&m_destinationLock);
    DestinationLine &line = m_destinationPools[lineOf({directPrint, printerLocation})];
    if (!line.pool) {
        line.pool = std::make_unique<QThreadPool>();
        line.pool->setMaxThreadCount(1);
    }
    auto *transmitter =
        new DataTransmitter(printId, machineType, directPrint, printerLocation, std::move(data), jobName);
    transmitter->setEndingState(m_ending);
    transmitter->setMachineName(machineName);
    transmitter->setLineRest(line.rest);
    connect(
        transmitter, &DataTransmitter::signal_error, this,
        [this](QString title, QString text) { tellError(title, text); }, Qt::DirectConnection);
    connect(transmitter, &DataTransmitter::signal_warning, this, &PrintingManager::signal_warning);
    connect(transmitter, &DataTransmitter::signal_removeMessage, this, &PrintingManager::removePrintQueueItem);
    connect(transmitter, &DataTransmitter::signal_updateMessage, this, &PrintingManager::updatePrintQueueMessage);
    connect(transmitter, &DataTransmitter::signal_updateProgress, this, &PrintingManager::updatePrintQueueProgress);
    connect(transmitter, &DataTransmitter::signal_showCancelButton, this, &PrintingManager::showCancelButton);
    connect(transmitter, &DataTransmitter::signal_hideCancelButton, this, &PrintingManager::hideCancelButton);
    // Delivered before the end of the transmission, on this thread.
    connect(transmitter, &DataTransmitter::signal_partlySent, this, &PrintingManager::notePartlySent);
    connect(transmitter, &DataTransmitter::signal_notConfirmed, this, &PrintingManager::noteNotConfirmed);
    connect(transmitter, &DataTransmitter::signal_transmissionEnded, this, &PrintingManager::transmissionEnded);
    if (machineId > 0) {
        const Destination asked{directPrint, printerLocation};
        transmitter->setTurnCheck([this, transmitter, printId, machineId, machineType, asked, jobName,
                                   earlierPagesSent](std::vector<QByteArray> &pages) {
            return machineTurn(transmitter, printId, machineId, machineType, asked, jobName, pages, false,
                               earlierPagesSent);
        });
        transmitter->setPageCheck([this, transmitter, printId, machineId, machineType, asked,
                                   jobName](std::vector<QByteArray> &pages) {
            return machineTurn(transmitter, printId, machineId, machineType, asked, jobName, pages, true, true);
        });
        transmitter->setEarlierPagesSent(earlierPagesSent);
    }
    // With none of the destination's transmitters under way, this one
    // begins at once, on the pool's idle thread or on one made for it. A
    // thread that cannot be made (the process at its limit of threads or
    // of memory) leaves the pool counting it as busy for good: the print
    // would wait unseen, every later one to the destination behind it, and
    // the pool could never be deleted. Such a print ends unsent and told,
    // and the destination gets a new pool for its next print.
    auto watch = std::make_shared<DataTransmitter::StartWatch>();
    watch->unfinished = line.unfinished;
    const bool idle = line.unfinished->fetch_add(1) == 0;
    transmitter->setStartWatch(watch);
    line.pool->start(transmitter, 0);
    if (!idle || watch->began.tryAcquire(1, kTransmitterStartWaitMs) || !transmitter->giveUpUnbegun())
        return;
    qCritical() << "The thread of the print destination" << printerLocation << "did not start: a new one is made";
    // Its destructor would wait for ever for the thread that never ran.
    line.pool.release();
    m_destinationPools.erase(lineOf({directPrint, printerLocation}));
    lock.unlock();
    // Told as a failed sending is, once the lock is let go (a message box
    // may be shown on this thread).
    tellNoThreadToSend(printId, jobName);
}

DataTransmitter::Turn PrintingManager::machineTurn(DataTransmitter *transmitter, const QString &printId, int machineId,
                                                  Machine::MachineType machineType, const Destination &asked,
                                                  const QString &jobName, std::vector<QByteArray> &pages,
                                                  bool pagesSent, bool pagesReached)
{
    ListedMachine now;
    std::optional<QSizeF> madeFor;
    std::optional<LaserPairList> lasersMadeFor;
    std::optional<PrintFile::ContentExtent> content;
    // The pages before the first one left have reached the machine: a print
    // refused now was sent in part, and the operator is told which pages
    // went (told only that it was not sent, one would print it all again).
    int reached = 0;
    if (pagesReached)
        while (reached < int(pages.size()) && pages[size_t(reached)].isEmpty())
            ++reached;
    const int count = int(pages.size());
    const bool partly = reached > 0 && reached < count;
    const QString which = !partly ? QString()
                          : reached == 1
                              ? tr("page 1 of %1 reached the machine, the rest did not").arg(count)
                              : tr("pages 1 to %1 of %2 reached the machine, the rest did not").arg(reached).arg(count);
    const auto refused = [partly](const QString &notSent, const QString &partlySent) {
        return DataTransmitter::Turn{DataTransmitter::Turn::Refused, partly ? partlySent : notSent};
    };
    {
        QMutexLocker machinesLock(&m_machineLock);
        // The prints of its machine asked for after it go on waiting
        // behind it until it has ended (see forgetPrintMachine), also while
        // it is sent: moved meanwhile, the machine gets its pages left
        // before any of theirs.
        const auto it = m_listedMachines.constFind(machineId);
        if (it == m_listedMachines.cend())
            return refused(tr("The machine of the print \"%1\" was removed from the machine list before the print "
                              "was sent. The print was not sent.")
                               .arg(jobName),
                           tr("The machine of the print \"%1\" was removed from the machine list while the print "
                              "was being sent: %2.")
                               .arg(jobName, which));
        now = *it;
        if (const auto made = m_printTables.constFind(printId); made != m_printTables.cend())
            madeFor = *made;
        if (const auto made = m_printLasers.constFind(printId); made != m_printLasers.cend())
            lasersMadeFor = *made;
        if (const auto c = m_printContents.constFind(printId); c != m_printContents.cend())
            content = *c;
    }
    if (now.type != machineType)
        return refused(tr("The machine \"%1\" was changed to another model before the print \"%2\" was sent. The "
                          "print was not sent; print the job again.")
                           .arg(now.name, jobName),
                       tr("The machine \"%1\" was changed to another model while the print \"%2\" was being "
                          "sent: %3.")
                           .arg(now.name, jobName, which));
    // Its print file names the laser source it was made for and sets
    // that source's frequencies: another source fires with settings
    // that are not its own.
    if (lasersMadeFor && !printsAlikeWith(machineType, *lasersMadeFor, now.lasers))
        return refused(tr("The laser source of the machine \"%1\" was changed before the print \"%2\" was sent. "
                          "The print was not sent; print the job again.")
                           .arg(now.name, jobName),
                       tr("The laser source of the machine \"%1\" was changed while the print \"%2\" was being "
                          "sent: %3.")
                           .arg(now.name, jobName, which));
    // Made to fit on the table it was made for, which a larger one
    // of the same model holds (at its corner, or in its middle for
    // a model whose origin is there); on a smaller one it is sent
    // when its content still lies on the table, kept in its place
    // to the machine's origin.
    constexpr double kSlack = 1e-6;
    const bool smaller = madeFor
                         && (now.tableSize.width() < madeFor->width() - kSlack
                             || now.tableSize.height() < madeFor->height() - kSlack);
    if (smaller && !(content && PrintFile::contentFits(int(machineType), *content, *madeFor, now.tableSize)))
        return refused(tr("The field size of the machine \"%1\" was made smaller before the print \"%2\" was sent. "
                          "The print was not sent; print the job again.")
                           .arg(now.name, jobName),
                       tr("The field size of the machine \"%1\" was made smaller while the print \"%2\" was being "
                          "sent: %3.")
                           .arg(now.name, jobName, which));
    if (lineOf(now.destination) == lineOf(asked)) {
        if (!pagesSent)
            writeDown(printId, now.name);
        // Renamed while it waited: told by its name of now.
        transmitter->setMachineName(now.name);
        return {};
    }
    if (m_handingOnEnds)
        return refused(tr("The print \"%1\" was not sent: the program ended before its turn.").arg(jobName),
                       tr("The program ended while the print \"%1\" was being sent: %2.")
                           .arg(jobName, which));
    qDebug() << "Machine" << now.name << "moved from" << asked.second << "to" << now.destination.second
             << "while" << printId << "waited: sent there";
    if (pagesReached) {
        // The pages left go on from the machine's new line; the print is
        // written down again as they begin there (also when it is moved
        // again before their turn: they are still the pages left).
        {
            QMutexLocker machinesLock(&m_machineLock);
            m_earlierPagesSent.insert(printId);
        }
        if (m_journal)
            m_journal->end(printId);
    }
    queueDataTransfer(printId, machineType, now.destination.first, now.destination.second, std::move(pages),
                      jobName);
    return {DataTransmitter::Turn::Moved, {}};
}

bool PrintingManager::madeBefore(const QString &printId, int machineId) const
{
    const quint64 order = m_printOrder.value(printId);
    for (const QString &made : m_beingMade)
        if (m_printMachines.value(made, -1) == machineId && m_printOrder.value(made) < order)
            return true;
    return false;
}

void PrintingManager::transferInTurn(HeldTransfer transfer)
{
    QMutexLocker order(&m_handOnLock);
    if (transfer.machineId > 0) {
        QMutexLocker lock(&m_machineLock);
        if (madeBefore(transfer.printId, transfer.machineId)) {
            qDebug() << transfer.printId << "waits for the prints of its machine asked for before it to be made";
            m_heldTransfers.push_back(std::move(transfer));
            return;
        }
    }
    queueDataTransfer(transfer.printId, transfer.machineType, transfer.direct, transfer.location,
                      std::move(transfer.data), transfer.jobName);
}

void PrintingManager::releaseHeldTransfers()
{
    QMutexLocker order(&m_handOnLock);
    std::vector<HeldTransfer> ready;
    {
        QMutexLocker lock(&m_machineLock);
        for (auto it = m_heldTransfers.begin(); it != m_heldTransfers.end();) {
            if (madeBefore(it->printId, it->machineId)) {
                ++it;
                continue;
            }
            ready.push_back(std::move(*it));
            it = m_heldTransfers.erase(it);
        }
    }
    for (HeldTransfer &transfer : ready)
        queueDataTransfer(transfer.printId, transfer.machineType, transfer.direct, transfer.location,
                          std::move(transfer.data), transfer.jobName);
}

void PrintingManager::tellNoThreadToSend(const QString &printId, const QString &jobName)
{
    const QString error = tr("The print \"%1\" was not sent: no thread could be started to send it (the system is "
                             "short of resources). Print the job again.")
                              .arg(jobName);
    QMetaObject::invokeMethod(
        this,
        [this, printId] {
            updatePrintQueueMessage(printId, DataTransmitter::tr("An error occured."));
            removePrintQueueItem(printId);
            transmissionEnded(printId, false);
        },
        Qt::QueuedConnection);
    tellError(tr("Print Error"), error);
}

bool PrintingManager::waitForTransfers(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    QMutexLocker lock(&m_destinationLock);
    for (auto &entry : m_destinationPools) {
        if (!entry.second.pool->waitForDone(int(qMax<qint64>(0, deadline.remainingTime()))))
            return false;
    }
    return true;
}

void PrintingManager::setQmlEngine(QQmlEngine *engine)
{
    if (!engine)
        return;
    m_printQueueModel->setQmlEngine(engine, QStringLiteral("printqueue"));
    engine->rootContext()->setContextProperty(QStringLiteral("printmanager"), this);
}

int PrintingManager::printQueueModelCount() const
{
    return m_printQueueModel->count();
}

QString PrintingManager::getPrintId(QString jobName)
{
    const QDateTime now = QDateTime::currentDateTime();
    const QString base = QStringLiteral("%1_%2_%3").arg(jobName).arg(now.toSecsSinceEpoch()).arg(now.time().msec());
    // Two requests of one name in the same millisecond must not share an id:
    // every row and signal is keyed by it.
    QMutexLocker lock(&m_printIdLock);
    QString id = base;
    for (int n = 2; m_issuedIds.contains(id); ++n)
        id = QStringLiteral("%1_%2").arg(base).arg(n);
    m_issuedIds.insert(id);
    return id;
}

void PrintingManager::addQueueEntry(QString printId, int jobId, QString jobName, QString machineName)
{
    {
        // Renamed since it was asked for: the row shows the name of now.
        QMutexLocker lock(&m_machineLock);
        if (const auto machine = m_listedMachines.constFind(m_printMachines.value(printId, -1));
            machine != m_listedMachines.cend())
            machineName = machine->name;
    }
    addPrintQueueItem(printId, jobId, jobName, machineName);
    updatePrintQueueMessage(printId, tr("Waiting for other queued items."));
}

std::pair<int, std::shared_ptr<QmlStructure>> PrintingManager::getQueueListItem(QString id) const
{
    const QList<std::shared_ptr<QmlStructure>> &rows = m_printQueueModel->items();
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i] && rows[i]->get(QStringLiteral("ID")).toString() == id)
            return {i, rows[i]};
    }
    return {-1, nullptr};
}

void PrintingManager::addPrintQueueItem(QString id, int jobId, QString jobName, QString machineName)
{
    if (getQueueListItem(id).first != -1)
        return;
    const std::shared_ptr<QmlStructure> row = QmlStructure::create(m_printQueueModel->templateEntry());
    row->set(QStringLiteral("ID"), id);
    row->set(QStringLiteral("JobID"), jobId);
    row->set(QStringLiteral("Name"), jobName);
    row->set(QStringLiteral("MachineName"), machineName);
    row->set(QStringLiteral("Progress"), 0.0);
    row->set(QStringLiteral("ShowCancelButton"), 0);
    row->set(QStringLiteral("Message"), QString());
    row->set(QStringLiteral("Finished"), 0);
    m_printQueueModel->addItem(row, m_printQueueModel->count());
    emit printJobCreated(jobId);
}

void PrintingManager::removePrintQueueItem(QString id)
{
    const auto [index, row] = getQueueListItem(id);
    if (index == -1 || !row) {
        qCritical() << "Unable to remove print queue item:" << id;
        return;
    }
    // The row goes with the model: a timer that outlives the manager has
    // nothing left to remove.
    QTimer::singleShot(kFinishedRowLingerMs, m_printQueueModel.get(), [this, id] { dropRow(id); });
    row->set(QStringLiteral("Finished"), 1);
    m_printQueueModel->update(index);
    const int jobId = row->get(QStringLiteral("JobID")).toInt();
    emit printJobFinished(jobId);
    qDebug() << "Removed print queue item:" << id << jobId;
}

void PrintingManager::dropRow(const QString &id)
{
    QmlModel *model = m_printQueueModel.get();
    const int removed = getQueueListItem(id).first;
    const int current = model->currentIndex();
    model->removeItemWithId(id);
    m_cancelledRows.remove(id);
    // The open message stays with its row (and closes with it).
    if (removed >= 0 && current >= removed)
        model->selectItem(current == removed ? -1 : current - 1);
}

void PrintingManager::dropFinishedRows()
{
    QStringList finished;
    for (const std::shared_ptr<QmlStructure> &row : m_printQueueModel->items())
        if (row && row->get(QStringLiteral("Finished")).toInt() == 1)
            finished << row->get(QStringLiteral("ID")).toString();
    for (const QString &id : qAsConst(finished))
        dropRow(id);
}

void PrintingManager::updatePrintQueueColumn(const QString &id, const QString &column, const QVariant &value)
{
    const auto [index, row] = getQueueListItem(id);
    if (index == -1 || !row) {
        qCritical() << "Unable to update print queue item:" << id;
        return;
    }
    row->set(column, value);
    m_printQueueModel->update(index);
}

void PrintingManager::updatePrintQueueMessage(QString id, QString message)
{
    updatePrintQueueColumn(id, QStringLiteral("Message"), message);
}

void PrintingManager::updatePrintQueueProgress(QString id, double progress)
{
    updatePrintQueueColumn(id, QStringLiteral("Progress"), progress);
}

void PrintingManager::hideCancelButton(QString id)
{
    setVisibleCancelButton(id, false);
}

void PrintingManager::showCancelButton(QString id)
{
    setVisibleCancelButton(id, true);
}

void PrintingManager::setVisibleCancelButton(QString id, bool visibility)
{
    updatePrintQueueColumn(id, QStringLiteral("ShowCancelButton"), visibility);
}
