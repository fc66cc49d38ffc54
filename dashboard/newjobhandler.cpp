#include "dashboard/newjobhandler.h"

#include "common/database/databasequery.h"
#include "common/database/dbmain.h"
#include "common/database/jobdatatable.h"
#include "common/database/jobtable.h"
#include "common/database/settingstable.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/printing/printgeneration.h"
#include "common/printing/svgcorrector.h"
#include "common/project-version/version.h"
#include "common/utilities/common/appdatafile.h"
#include "common/utilities/common/threadawaredeletion.h"
#include "common/utilities/common/file_utils.h"
#include "common/utilities/common/heaprelease.h"
#include "common/utilities/common/sparedescriptors.h"
#include "common/utilities/logging/logfolder.h"
#include "common/utilities/networking/localserver.h"
#include "common/utilities/networking/socket.h"
#include "common/svg/svgcreator.h"
#include "common/svg/svgdoc.h"
#include "common/svg/svgparser.h"
#include "dashboard/convertedpages.h"
#include "dashboard/cupsjobname.h"
#include "dashboard/documentcopies.h"
#include "dashboard/gsmanager.h"
#include "dashboard/printerdata.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QThread>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

#include <unistd.h>

namespace {

std::atomic<int> importCounter{0};
// Keys of connection jobs: process-wide, so that no two jobs ever share a
// key or a spool file name.
std::atomic<quint64> connectionJobCounter{0};

// The longest token a sender may name its job by.
constexpr int kMaximumTokenBytes = 256;
// The descriptors a conversion takes as it starts: its thread's event loop,
// the converter's pipes and the files it makes; and how long a job waits
// before it asks again when there are fewer.
constexpr int kDescriptorsForAConversion = 16;
constexpr int kDescriptorWaitMs = 500;
// The longest reason a sender is told why its job was not taken in.
constexpr int kMaximumReasonLength = 300;
// How long taken jobs are remembered, and where.
constexpr qint64 kRememberTakenSeconds = 7 * 24 * 3600;
const char kTakenJobsFile[] = "intake-taken-jobs";
// How taken jobs ended whose senders have not heard so yet, kept as each is
// decided: a sender asks the next run when this one ends or is killed first
// (a thousand of them, and of their jobs' keys, are kept within the bound).
const char kUnheardOutcomesFile[] = "intake-unheard-outcomes";
constexpr qint64 kMaximumUnheardOutcomesBytes = 4 << 20;

// Beside a spool file while its job's rows are committed: which rows they
// are, so that a start after a kill between the commit and the spool file's
// removal finds the job stored and does not store it again.
const char kStoreRecordSuffix[] = ".stored";

QString storeRecordPath(const QString &spoolPath)
{
    return spoolPath + QLatin1String(kStoreRecordSuffix);
}

// What orders spool files as their jobs began: the time the job began in
// UTC ("yyyy-MM-dd_hh.mm.ss.z_job_<key>_t<milliseconds since the epoch>...",
// the local time before it goes back an hour at the autumn clock change).
// A name without that time (an older version's) goes by its local time
// with its fraction of a second as milliseconds, then the job's key as
// numbers, before those. A name of another form keeps its place by name,
// after them all.
QString spoolOrderKey(const QString &fileName)
{
    static const QRegularExpression form(
        QStringLiteral("^(\\d{4}-\\d{2}-\\d{2}_\\d{2}\\.\\d{2}\\.\\d{2})\\.(\\d{1,3})_job_(\\d+)_(\\d+)(?:_t(\\d{1,19}))?(?:_|\\.ps$)"));
    const QRegularExpressionMatch match = form.match(fileName);
    if (!match.hasMatch())
        return QLatin1Char('~') + fileName;
    if (match.capturedLength(5) > 0)
        return QLatin1Char('1') + match.captured(5).rightJustified(20, QLatin1Char('0')) + QLatin1Char('_') + fileName;
    return QLatin1Char('0') + match.captured(1) + QLatin1Char('.') + match.captured(2).leftJustified(3, QLatin1Char('0'))
        + QLatin1Char('_') + match.captured(3).rightJustified(20, QLatin1Char('0')) + QLatin1Char('_')
        + match.captured(4).rightJustified(20, QLatin1Char('0')) + QLatin1Char('_') + fileName;
}

// Keeps at most the given number of entries, the oldest going first.
template <typename Value>
void insertBounded(QHash<QByteArray, Value> &hash, QList<QByteArray> &order, const QByteArray &key, const Value &value,
                   int limit)
{
    if (!hash.contains(key))
        order.append(key);
    hash.insert(key, value);
    while (order.size() > limit)
        hash.remove(order.takeFirst());
}

// The longest wait before the jobs kept for want of room are taken in again.
constexpr int kKeptRetakeLongestMs = 15 * 60 * 1000;

qint64 steadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A test ends the program at once after a job's rows were committed, to
// find what a kill at that moment leaves.
bool killAfterStore()
{
    static const bool requested = qEnvironmentVariableIsSet("TALVEX_INTAKE_KILL_AFTER_STORE");
    return requested;
}

} // namespace

NewJobHandler::NewJobHandler()
    : m_gsThread(nullptr, &deleteWhenItsThreadAllows), m_gsManager(nullptr, &deleteWhenItsThreadAllows)
{
    // The state travels to the GUI thread in queued signals.
    qRegisterMetaType<NewJobStates::State>();
    if (const int seconds = qEnvironmentVariableIntValue("TALVEX_INTAKE_KEPT_RETRY_SECONDS"); seconds > 0)
        setKeptRetakeDelay(seconds * 1000);
}

NewJobHandler::~NewJobHandler()
{
    if (m_gsThread) {
        m_gsThread->quit();
        m_gsThread->wait(5000);
    }
}

NewJobHandler &NewJobHandler::inst()
{
    static NewJobHandler handler;
    return handler;
}

bool NewJobHandler::allowGSCancel()
{
    std::lock_guard<std::mutex> lock(m_cancelLock);
    return m_allowGSCancel;
}

bool NewJobHandler::hasIncomingJob()
{
    std::lock_guard<std::mutex> lock(m_incomingLock);
    return m_hasIncomingJob;
}

NewJobStates::State NewJobHandler::state()
{
    std::lock_guard<std::mutex> lock(m_stateLock);
    return m_state;
}

void NewJobHandler::setAllowGSCancel(bool allowGSCancel)
{
    std::lock_guard<std::mutex> lock(m_cancelLock);
    if (m_allowGSCancel != allowGSCancel) {
        m_allowGSCancel = allowGSCancel;
        emit allowGSCancelChanged(allowGSCancel);
    }
}

void NewJobHandler::disableGSCancel()
{
    setAllowGSCancel(false);
}

void NewJobHandler::enableGSCancel()
{
    setAllowGSCancel(true);
}

void NewJobHandler::setHasIncomingJob(bool hasIncomingJob)
{
    std::lock_guard<std::mutex> lock(m_incomingLock);
    if (m_hasIncomingJob != hasIncomingJob) {
        m_hasIncomingJob = hasIncomingJob;
        emit hasIncomingJobChanged(hasIncomingJob);
    }
}

void NewJobHandler::setState(NewJobStates::State state)
{
    std::lock_guard<std::mutex> lock(m_stateLock);
    if (m_state != state) {
        m_state = state;
        emit stateChanged(state);
    }
}

std::shared_ptr<PrinterData> NewJobHandler::makeJob(const QString &id)
{
    const std::shared_ptr<Machine> machine = Machines::inst().currentMachine();
    return std::make_shared<PrinterData>(id, machine ? machine->machineType() : Machine::INVALID_MACHINE,
                                         machine ? machine->currentTableSize() : QSizeF());
}

bool NewJobHandler::queueIsEmpty()
{
    std::lock_guard<std::mutex> lock(m_queueLock);
    return m_queue.empty();
}

void NewJobHandler::queueNewPrinterData(QString id)
{
    auto job = makeJob(id);
    std::lock_guard<std::mutex> lock(m_queueLock);
    m_queue.push_back(std::move(job));
}

std::shared_ptr<PrinterData> NewJobHandler::newestJobInQueue()
{
    std::lock_guard<std::mutex> lock(m_queueLock);
    return m_queue.empty() ? nullptr : m_queue.back();
}

std::shared_ptr<PrinterData> NewJobHandler::currentJobInQueue()
{
    std::lock_guard<std::mutex> lock(m_queueLock);
    return m_queue.empty() ? nullptr : m_queue.front();
}

std::shared_ptr<PrinterData> NewJobHandler::jobInQueueWithId(QString id, bool createIfNotExist)
{
    std::lock_guard<std::mutex> lock(m_queueLock);
    for (const auto &job : m_queue) {
        if (job->id() == id)
            return job;
    }
    if (!createIfNotExist)
        return nullptr;
    m_queue.push_back(makeJob(id));
    return m_queue.back();
}

void NewJobHandler::attachPrintDataServer(LocalServer &server)
{
    connect(&server, &LocalServer::signal_rawCommandReady, this, &NewJobHandler::handlePrinterData);
    // While this thread is busy (storing a large job, or waiting for the
    // database) the senders' further frames wait in their own sockets.
    server.setFramesTakenIn(this);
    // A driver connection that ends (or is cut for silence) before its end
    // byte leaves an unfinished job that would hold back every later one.
    connect(&server, &LocalServer::signal_socketDisconnected, this, &NewJobHandler::connectionFinished);
    // The answers go out on the server's thread; every connection of the
    // server hears them and each sender looks for its own token.
    LocalServer *target = &server;
    connect(this, &NewJobHandler::jobTaken, target,
            [target](const QByteArray &token) {
                // Said first: the sender asks how the job ends only when told
                // that it may.
                target->write(jobOutcomeFollowsCommand(), token);
                target->write(jobTakenCommand(), token);
            });
    connect(this, &NewJobHandler::jobRefused, target, [target](const QByteArray &token, const QString &reason) {
        target->write(jobRefusedCommand(), token + '\n' + reason.toUtf8());
    });
    connect(this, &NewJobHandler::jobNotTaken, target, [target](const QByteArray &token, const QString &reason) {
        target->write(jobNotTakenCommand(), token + '\n' + reason.toUtf8());
    });
    connect(this, &NewJobHandler::jobOutcome, target, [target](const QByteArray &token, const QString &outcome) {
        target->write(jobOutcomeCommand(), token + '\n' + outcome.toUtf8());
    });
}

QString NewJobHandler::newConnectionJobKey()
{
    return QStringLiteral("%1_%2").arg(0).arg(connectionJobCounter.fetch_add(1) + 1);
}

void NewJobHandler::handlePrinterData(QString dataId, QString command, QByteArray data)
{
    // A sender asking how its job ended, or telling that it heard so: no
    // print data, and no job of the connection.
    if (command == jobOutcomeCommand()) {
        answerOutcome(data.left(kMaximumTokenBytes));
        return;
    }
    if (command == jobHeardCommand()) {
        senderHeard(data.left(kMaximumTokenBytes));
        return;
    }
    if (command == jobCopiesCommand()) {
        // Of the job the connection named last, before its data.
        const auto named = m_namedJobs.find(dataId);
        const QList<QByteArray> fields = data.left(64).trimmed().split(' ');
        bool ok = false;
        const int copies = fields.first().toInt(&ok);
        if (named == m_namedJobs.end() || !ok || copies < 1) {
            qWarning() << "Copies named out of place or unreadable; ignored:" << data.left(64);
            return;
        }
        named->copies = copies;
        named->collated = fields.value(1) == "collated";
        named->wholeData = fields.value(1) == "whole";
        return;
    }
    QStringList &begun = m_connectionJobs[dataId];
    const auto named = m_namedJobs.find(dataId);
    const bool beginsJob = named != m_namedJobs.end() || begun.isEmpty();
    // An empty frame before a job's data is a sign of life of a sender still
    // waiting for it: the job has no place in the order yet.
    if (command != jobIdCommand() && beginsJob && data.isEmpty())
        return;
    setHasIncomingJob(true);
    std::shared_ptr<PrinterData> job;
    if (command == jobIdCommand()) {
        // The first frame of a job: a job of its own, whatever came before
        // on this connection (an unfinished job before it is incomplete).
        const auto earlier = begun.isEmpty() ? nullptr : jobInQueueWithId(begun.last(), false);
        if (earlier && earlier->isOpen()) {
            qWarning() << "A new job began before the end of the last; discarding" << earlier->id();
            earlier->finalize();
            removeJob(earlier);
        }
        if (named != m_namedJobs.end())
            qWarning() << "A new job was named before any data of the last; the last is dropped";
        m_namedJobs.insert(dataId, NamedJob{data.left(kMaximumTokenBytes)});
        return;
    }
    if (beginsJob) {
        // Its first data: the job is made now, after every job whose data
        // began before.
        begun.append(newConnectionJobKey());
        job = jobInQueueWithId(begun.last());
        if (named != m_namedJobs.end()) {
            job->setSenderToken(named->token);
            job->setCopies(named->copies, named->collated, named->wholeData);
            m_namedJobs.erase(named);
        }
    } else {
        job = jobInQueueWithId(begun.last(), false);
    }
    if (!job || job->isFinalized()) {
        // The job already ended (and waits for its conversion, or is done):
        // a second end would convert it twice.
        qWarning().noquote() << QStringLiteral("Print data after the end of job %1 dropped (%2 bytes)")
                                    .arg(begun.last())
                                    .arg(data.size());
        if (queueIsEmpty())
            setHasIncomingJob(false);
        return;
    }
    job->appendData(data);
    if (!command.contains(QLatin1String("Data"))) {
        qWarning().noquote() << QStringLiteral("Unkown Command %1").arg(command);
        return;
    }
    if (Socket::isRawEndMarker(data)) {
        job->finalize();
        jobComplete(job);
    }
}

bool NewJobHandler::jobComplete(const std::shared_ptr<PrinterData> &job)
{
    if (!job->isSpooled()) {
        qCritical() << "The print job could not be spooled; dropping it:" << job->id() << job->title();
        dropUnwrittenJob(job);
        return false;
    }
    if (!job->hasContent()) {
        qWarning() << "The print job is empty; refusing it:" << job->id() << job->title();
        const QString reason = job->title().isEmpty()
            ? tr("The print job is empty: it holds no print data.")
            : tr("The print job \"%1\" is empty: it holds no print data.").arg(job->title());
        emit errorSignal(QStringLiteral("Dashboard Error"), reason + QLatin1Char('\n') + tr("Discarding the job now."));
        if (!job->senderToken().isEmpty())
            emit jobRefused(job->senderToken(), reason);
        removeJob(job);
        return true;
    }
    if (!m_recoveredFile.isEmpty()) {
        // A job taken before the last end, taken in again: its new spool file
        // takes the place of the old one (a kill finds one file of it, never
        // two), and the job is remembered as taken again, in case that was
        // not written before the end.
        const QString name = QFileInfo(m_recoveredFile).fileName();
        // Its sender may still ask how it ends: the token it was taken under
        // names it again.
        job->setSenderToken(m_recoveredRecord.token);
        job->setCopies(m_recoveredRecord.copies, m_recoveredRecord.collated, m_recoveredRecord.wholeData);
        job->setSenderName(m_recoveredRecord.name);
        if (!takeJob(job, name)) {
            dropUnwrittenJob(job);
            return false;
        }
        m_recoveredFileTaken = true;
        if (m_retakingKept)
            m_retakenIds.insert(job->id());
        const QByteArray key = takenKeyOfSpoolFile(name);
        if (!wasTaken(key))
            rememberTaken(key);
        rememberTokenKey(m_recoveredRecord.token, key);
        nameByItsScheduler(job);
        startGhostscript(job->id());
        return true;
    }
    const QByteArray key = takenKey(*job);
    if (wasTaken(key, schedulerRunOf(job->senderToken()))) {
        // Its sender did not hear that it was taken and sent it again.
        qWarning() << "The print job was sent again after it was taken; it is not stored twice:" << job->id()
                   << job->title();
        if (!job->senderToken().isEmpty()) {
            // Its sender asks how the first delivery ended, perhaps of a
            // run after a kill: the key is on the disk before it hears.
            readUnheardOutcomes();
            rememberTokenKey(job->senderToken(), key);
            m_resentTokens.insert(job->senderToken());
            writeUnheardOutcomes();
        }
        emit jobTaken(job->senderToken());
        removeJob(job);
        return true;
    }
    // Named before it is taken: its sender record keeps the name, for a
    // start that takes the job in again when the scheduler has forgotten it.
    nameByItsScheduler(job);
    // The spool file's name carries the key, so that a job taken in again
    // after a kill before its key was remembered is known when it is sent
    // again.
    if (!takeJob(job, takenSpoolFileName(*job, key))) {
        // Without its final name the job could not be taken in again after
        // a restart: the sender keeps it and sends it again.
        dropUnwrittenJob(job);
        return false;
    }
    rememberTaken(key);
    if (!job->senderToken().isEmpty()) {
        rememberTokenKey(job->senderToken(), key);
        emit jobTaken(job->senderToken());
    }
    if (takeKeptJobsInAhead(job))
        return true;
    startGhostscript(job->id());
    return true;
}

void NewJobHandler::nameByItsScheduler(const std::shared_ptr<PrinterData> &job)
{
    // Taken and known by its key first: the key is that of the data as it
    // came, whatever the scheduler says.
    if (!job->title().isEmpty() || job->senderToken().isEmpty())
        return;
    // Taken in again: as the scheduler named it when it came.
    if (!job->senderName().isEmpty()) {
        qInfo() << "The print job names no title; it is named as the CUPS scheduler named it:" << job->id()
                << job->senderName();
        job->setTitle(job->senderName());
        return;
    }
    const QString name = CupsJobName::ask(job->senderToken());
    if (name.isEmpty())
        return;
    qInfo() << "The print job names no title; it is named as the CUPS scheduler names it:" << job->id() << name;
    job->setTitle(name);
    job->setSenderName(name);
}

bool NewJobHandler::takeKeptJobsInAhead(const std::shared_ptr<PrinterData> &job)
{
    // The jobs kept for want of room came in before this one: they are
    // stored before it, not once it is (a job that was spooled shows that
    // there may be room again).
    if (m_keptFiles.isEmpty() || m_retakingKept || !m_retakenIds.isEmpty())
        return false;
    const bool first = currentJobInQueue() == job;
    takeKeptJobsInAgain();
    if (m_retakenIds.isEmpty())
        return false;
    {
        std::lock_guard<std::mutex> lock(m_queueLock);
        const auto at = std::find(m_queue.begin(), m_queue.end(), job);
        if (at == m_queue.end())
            return false;
        for (auto it = std::next(at); it != m_queue.end();) {
            const auto next = std::next(it);
            if (m_retakenIds.contains((*it)->id()))
                m_queue.splice(at, m_queue, it);
            it = next;
        }
    }
    // This job was first, and nothing converts: the first of them goes now.
    if (first) {
        const auto current = currentJobInQueue();
        if (current && !current->isOpen())
            startGhostscript(current->id());
    }
    return true;
}

QString NewJobHandler::takenJobsRecord()
{
    return AppDataFile(QString::fromLatin1(kTakenJobsFile), QString()).fileName();
}

QByteArray NewJobHandler::takenKey(const PrinterData &job)
{
    const QByteArray &token = job.senderToken();
    if (token.isEmpty())
        return {};
    const int end = token.indexOf('-');
    // Room for the CUPS job's number, its UUID and the time a reprinted job
    // last ended.
    const QByteArray senderJob = (end < 0 ? token : token.left(end)).left(128);
    return QCryptographicHash::hash(senderJob.toHex() + ':' + job.title().toUtf8(), QCryptographicHash::Sha256).toHex();
}

QString NewJobHandler::takenSpoolFileName(const PrinterData &job, const QByteArray &key)
{
    // The time the job began, in UTC, orders the files left for the next
    // start: the local time of the name goes back at the autumn clock
    // change, and the keys count from 1 again in every run.
    const QString &fileName = job.fileName();
    const QString suffix = QStringLiteral(".ps");
    const QString base = fileName.endsWith(suffix) ? fileName.chopped(suffix.size()) : fileName;
    const QString began = QStringLiteral("_t") + QString::number(job.began());
    return base + began + (key.isEmpty() ? QString() : QLatin1Char('_') + QString::fromLatin1(key)) + suffix;
}

QByteArray NewJobHandler::takenKeyOfSpoolFile(const QString &fileName)
{
    const QString base = QFileInfo(fileName).completeBaseName();
    const QString key = base.section(QLatin1Char('_'), -1);
    static const QRegularExpression digest(QStringLiteral("^[0-9a-f]{64}$"));
    return digest.match(key).hasMatch() ? key.toLatin1() : QByteArray();
}

void NewJobHandler::readTakenKeys()
{
    if (m_takenKeysRead)
        return;
    m_takenKeysRead = true;
    AppDataFile file(QString::fromLatin1(kTakenJobsFile), QString());
    // Far longer than the remembered jobs take: not ours, not read.
    if (file.size() <= qint64(kRememberedTakenJobs) * 256 && file.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : file.readAll().split('\n')) {
            // The key and the time it was taken; a job whose sender heard how
            // it ended has the sender's scheduler run after them.
            const QList<QByteArray> fields = line.trimmed().split(' ');
            if (fields.size() == 2 && !fields[0].isEmpty())
                m_takenKeys.append({fields[0], fields[1].toLongLong(), QByteArray()});
            else if (fields.size() == 3 && !fields[0].isEmpty() && schedulerRunOf("-" + fields[2]) == fields[2])
                m_takenKeys.append({fields[0], fields[1].toLongLong(), fields[2]});
        }
    }
}

bool NewJobHandler::wasTaken(const QByteArray &key, const QByteArray &schedulerRun)
{
    readTakenKeys();
    if (key.isEmpty())
        return false;
    const qint64 since = QDateTime::currentSecsSinceEpoch() - kRememberTakenSeconds;
    // A job whose sender heard how it ended is the same job again only when
    // another run of the scheduler sends it: the same run sends it again
    // only when it is printed again (within the second its last end is
    // counted in).
    return std::any_of(m_takenKeys.cbegin(), m_takenKeys.cend(), [&](const TakenKey &taken) {
        return taken.key == key && taken.time >= since
               && (taken.heardFrom.isEmpty() || (!schedulerRun.isEmpty() && taken.heardFrom != schedulerRun));
    });
}

QByteArray NewJobHandler::schedulerRunOf(const QByteArray &token)
{
    // The token's last part: "s", the scheduler's process number, a dot and
    // the time that process started.
    const int at = token.lastIndexOf('-');
    if (at < 0)
        return {};
    const QByteArray run = token.mid(at + 1);
    static const QRegularExpression form(QStringLiteral("^s[0-9]{1,10}\\.[0-9]{1,20}$"));
    return form.match(QString::fromLatin1(run)).hasMatch() ? run : QByteArray();
}

void NewJobHandler::rememberTaken(const QByteArray &key)
{
    if (key.isEmpty())
        return;
    readTakenKeys();
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    m_takenKeys.append({key, now, QByteArray()});
    while (!m_takenKeys.isEmpty()
           && (m_takenKeys.size() > kRememberedTakenJobs || m_takenKeys.first().time < now - kRememberTakenSeconds))
        m_takenKeys.removeFirst();
    writeTakenKeys();
}

void NewJobHandler::forgetTaken(const QByteArray &key, const QByteArray &heardFrom)
{
    if (key.isEmpty())
        return;
    readTakenKeys();
    const auto before = m_takenKeys.size();
    m_takenKeys.erase(std::remove_if(m_takenKeys.begin(), m_takenKeys.end(),
                                     [&](const TakenKey &taken) { return taken.key == key; }),
                      m_takenKeys.end());
    if (!heardFrom.isEmpty()) {
        // Kept, within the same bounds, for a copy that the scheduler sends
        // again after it was ended and started again.
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        m_takenKeys.append({key, now, heardFrom});
        while (!m_takenKeys.isEmpty()
               && (m_takenKeys.size() > kRememberedTakenJobs || m_takenKeys.first().time < now - kRememberTakenSeconds))
            m_takenKeys.removeFirst();
    }
    if (m_takenKeys.size() != before || !heardFrom.isEmpty())
        writeTakenKeys();
}

void NewJobHandler::writeTakenKeys()
{
    QByteArray text;
    for (const auto &taken : qAsConst(m_takenKeys)) {
        text += taken.key + ' ' + QByteArray::number(taken.time);
        if (!taken.heardFrom.isEmpty())
            text += ' ' + taken.heardFrom;
        text += '\n';
    }
    AppDataFile target(QString::fromLatin1(kTakenJobsFile), QString());
    QSaveFile file(target.fileName());
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        qWarning() << "Could not remember the taken print jobs:" << target.fileName() << file.errorString();
}

void NewJobHandler::removeJob(const std::shared_ptr<PrinterData> &job)
{
    if (currentJobInQueue() == job) {
        popCurrentJobFromQueue();
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_queueLock);
        m_queue.remove(job);
    }
    if (queueIsEmpty())
        setHasIncomingJob(false);
}

void NewJobHandler::connectionFinished(QString dataId)
{
    // Every job the connection began ends with it: its last may still be
    // open (a job begun after a whole one, then cut off), and an open job
    // left in the queue would hold back the conversion of every later one.
    const QStringList begun = m_connectionJobs.take(dataId);
    if (m_namedJobs.remove(dataId) > 0) {
        qWarning() << "Print data connection ended before its job's data began; nothing of it was kept";
        if (queueIsEmpty())
            setHasIncomingJob(false);
    }
    for (const QString &key : begun) {
        const auto job = jobInQueueWithId(key, false);
        if (!job || !job->isOpen())
            continue;
        qWarning() << "Print data connection ended before its job was complete; discarding" << job->id();
        job->finalize();
        removeJob(job);
    }
}

bool NewJobHandler::importPostscriptFile(const QString &filePath)
{
    const QString key = QStringLiteral("%1_%2").arg(1).arg(importCounter.fetch_add(1));
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        qCritical() << "Cannot open file to import:" << file.error() << file.errorString();
        // A kept job taken in again: the operator was told of it.
        if (!m_retakingKept)
            emit errorSignal(tr("Dashboard Error"), tr("The file could not be opened for reading."));
        return false;
    }
    const auto job = jobInQueueWithId(key);
    job->appendData(file.readAll());
    job->finalize();
    return jobComplete(job);
}

QStringList NewJobHandler::takenSpoolFilesLeftOver()
{
    const QDir folder = FileUtil::appDataDirectory(PrinterData::spoolFolderName());
    QStringList taken;
    const QFileInfoList files = folder.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    for (const QFileInfo &file : files) {
        // Anything else an earlier run left there goes (the files of jobs
        // that never came in whole, and converters' folders), but for the
        // store and sender records beside a spool file.
        const QString path = file.absoluteFilePath();
        if (file.isDir()) {
            qInfo() << "Removing a converter's folder left over:" << path;
            QDir(path).removeRecursively();
        } else if (file.suffix() == QLatin1String("ps")) {
            taken << path;
        } else if (path.endsWith(QLatin1String(kStoreRecordSuffix))
                   && QFileInfo::exists(path.chopped(int(qstrlen(kStoreRecordSuffix))))) {
            continue;
        } else if (path.endsWith(QLatin1String(".sender"))
                   && PrinterData::senderRecordPath(path.chopped(7)) == path && QFileInfo::exists(path.chopped(7))) {
            continue;
        } else {
            qInfo() << "Removing a file an earlier run left in the spool folder (a job that never came in whole):"
                    << path;
            QFile::remove(path);
        }
    }
    // In the order the jobs began: by the time in UTC that their names
    // carry (the local time they begin with repeats an hour at the autumn
    // clock change); those of an older version by that local time, whose
    // fraction of a second is written without trailing zeros (".4" for
    // 400 ms, which the names' own order puts after ".45"), the jobs of one
    // millisecond following their numbers.
    std::stable_sort(taken.begin(), taken.end(), [](const QString &a, const QString &b) {
        return spoolOrderKey(QFileInfo(a).fileName()) < spoolOrderKey(QFileInfo(b).fileName());
    });
    return taken;
}

void NewJobHandler::recoverSpooledJobs(const QStringList &files)
{
    m_recovering = true;
    readUnheardOutcomes();
    for (const QString &path : files) {
        const StoreOutcome earlier = earlierStore(path);
        // Its sender may be asking how the job ended: it hears so from this
        // run too.
        const QByteArray token = PrinterData::senderTokenOfSpoolFile(path);
        if (earlier != StoreOutcome::NotStored) {
            // Its sender may send it again: it was taken all the same.
            const QByteArray key = takenKeyOfSpoolFile(path);
            if (!wasTaken(key))
                rememberTaken(key);
        }
        if (earlier == StoreOutcome::Stored) {
            qInfo() << "The job of a spool file left over was stored before the program last ended:" << path;
            if (!token.isEmpty()) {
                insertBounded(m_outcomes, m_outcomeOrder, token, QStringLiteral("stored"), kRememberedTakenJobs);
                writeUnheardOutcomes();
            }
            QFile::remove(path);
            QFile::remove(storeRecordPath(path));
            QFile::remove(PrinterData::senderRecordPath(path));
            continue;
        }
        if (earlier == StoreOutcome::Unknown) {
            qCritical() << "Cannot tell whether the job of a spool file left over was stored; keeping it for the "
                           "next start:"
                        << path;
            if (!token.isEmpty()) {
                insertBounded(m_outcomes, m_outcomeOrder, token, QStringLiteral("kept"), kRememberedTakenJobs);
                writeUnheardOutcomes();
            }
            emit warningSignal(tr("Database Error"), tr("Database could not add item to: %1.").arg(tr("New jobs"))
                                                         + QStringLiteral("\n\n")
                                                         + tr("The job is kept and taken in again at the next start."));
            continue;
        }
        QFile::remove(storeRecordPath(path));
        qInfo() << "Taking in a job that was not stored when the program last ended:" << path;
        // One the disk has no room for now is taken in again once it has.
        if (!takeSpoolFileInAgain(path))
            m_keptFiles << path;
    }
    m_recovering = false;
    if (!m_keptFiles.isEmpty())
        planKeptRetake(m_keptRetakeMs);
}

bool NewJobHandler::takeSpoolFileInAgain(const QString &path)
{
    m_recoveredFile = path;
    m_recoveredRecord = PrinterData::senderRecordOfSpoolFile(path);
    m_recoveredFileTaken = false;
    const bool done = importPostscriptFile(path);
    // A job that was taken now holds the file under its old name.
    if (done && !m_recoveredFileTaken) {
        QFile::remove(path);
        QFile::remove(PrinterData::senderRecordPath(path));
    } else if (!done) {
        qCritical() << "Keeping the job for a later try:" << path;
    }
    m_recoveredFile.clear();
    m_recoveredRecord = PrinterData::SenderRecord();
    return done;
}

void NewJobHandler::setKeptRetakeDelay(int milliseconds)
{
    m_keptRetakeFirstMs = m_keptRetakeMs = std::max(1, milliseconds);
}

void NewJobHandler::planKeptRetake(int milliseconds)
{
    const qint64 due = steadyMs() + milliseconds;
    if (m_keptRetakeDue != 0 && m_keptRetakeDue <= due)
        return;
    m_keptRetakeDue = due;
    const quint64 plan = ++m_keptRetakePlan;
    QTimer::singleShot(milliseconds, this, [this, plan] {
        if (plan != m_keptRetakePlan)
            return;
        m_keptRetakeDue = 0;
        takeKeptJobsInAgain();
    });
}

void NewJobHandler::takeKeptJobsInAgain()
{
    {
        // The program ends: they are taken in at the next start.
        std::lock_guard<std::mutex> lock(m_queueLock);
        if (m_keepingTakenJobs)
            return;
    }
    const QStringList files = std::exchange(m_keptFiles, QStringList());
    if (files.isEmpty())
        return;
    // Those that find no room again wait twice as long for the next try.
    m_keptRetakeMs = std::min(2 * m_keptRetakeMs, kKeptRetakeLongestMs);
    m_retakingKept = true;
    for (const QString &path : files) {
        if (!QFileInfo::exists(path)) {
            qWarning() << "The spool file of a job kept for want of room is gone:" << path;
            continue;
        }
        bool queued = false;
        {
            std::lock_guard<std::mutex> lock(m_queueLock);
            queued = std::any_of(m_queue.cbegin(), m_queue.cend(),
                                 [&](const std::shared_ptr<PrinterData> &job) { return job->filePath() == path; });
        }
        // Still the job that was kept (or one taken in again from it): its
        // file is not touched.
        if (queued) {
            m_keptFiles << path;
            continue;
        }
        qInfo() << "Taking in again a job kept for want of room:" << path;
        if (!takeSpoolFileInAgain(path))
            m_keptFiles << path;
    }
    m_retakingKept = false;
    if (!m_keptFiles.isEmpty())
        planKeptRetake(m_keptRetakeMs);
}

void NewJobHandler::conversionMessage(const QString &id, const QString &title, const QString &message)
{
    if (m_retakenIds.contains(id))
        m_heldMessages.append({title, message});
    else
        emit errorSignal(title, message);
}

NewJobHandler::StoreOutcome NewJobHandler::earlierStore(const QString &spoolPath)
{
    QFile record(storeRecordPath(spoolPath));
    if (!record.exists())
        return StoreOutcome::NotStored;
    // A record that cannot be read, or was not written whole, names rows
    // whose commit never began.
    if (record.size() > 256 || !record.open(QIODevice::ReadOnly))
        return StoreOutcome::NotStored;
    const QList<QByteArray> fields = record.readAll().trimmed().split(' ');
    bool ok[3] = {false, false, false};
    const qint64 jobDataId = fields.value(0).toLongLong(&ok[0]);
    const qint64 settingsId = fields.value(1).toLongLong(&ok[1]);
    const qint64 created = fields.value(2).toLongLong(&ok[2]);
    if (fields.size() != 3 || !ok[0] || !ok[1] || !ok[2])
        return StoreOutcome::NotStored;
    // The job's row among the new jobs, or in the job list it was moved to.
    for (const auto &table : {DBMain::inst().newJobTable(), DBMain::inst().jobTable()}) {
        if (!table)
            return StoreOutcome::Unknown;
        DatabaseQuery a, b, c, query;
        a.filterNumber(QStringLiteral("JobDataID"), jobDataId);
        b.filterNumber(QStringLiteral("SettingsID"), settingsId);
        c.filterNumber(QStringLiteral("CreationDate"), created);
        query.count(table->name()).andWhere(a, b, c);
        const int rows = table->countEntries(query);
        if (rows < 0)
            return StoreOutcome::Unknown;
        if (rows > 0)
            return StoreOutcome::Stored;
    }
    return StoreOutcome::NotStored;
}

bool NewJobHandler::writeStoreRecord(const QString &spoolPath, int jobDataId, int settingsId, const QString &created)
{
    // Written before the commit begins: a record that a kill cut short
    // names rows that were never committed. Not synced (the database's
    // write lock is held meanwhile): what a kill leaves is on the disk.
    QFile file(storeRecordPath(spoolPath));
    const QByteArray text = QByteArray::number(jobDataId) + ' ' + QByteArray::number(settingsId) + ' '
        + created.toLatin1() + '\n';
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size() && file.flush())
        return true;
    qWarning() << "Could not record the rows of the job being stored:" << file.fileName() << file.errorString();
    return false;
}

QString NewJobHandler::whatBecomesOfAnUnwrittenJob(const PrinterData &job) const
{
    // A job taken in again keeps its file when that fails.
    if (m_recovering || m_retakingKept)
        return tr("The job is kept and taken in again as soon as there is room for it.");
    // A sender that named its job keeps it when told that it was not taken,
    // and sends it again.
    if (!job.senderToken().isEmpty())
        return tr("The printing system keeps the job and sends it again later.");
    return tr("Discarding the job now.");
}

void NewJobHandler::dropUnwrittenJob(const std::shared_ptr<PrinterData> &job)
{
    // A job refused before its title was read is named by none. Short of
    // open files the disk is fine: the operator is told what stopped it.
    const bool openFiles = job->spoolFault() == PrinterData::SpoolFault::OpenFiles;
    QString reason;
    if (openFiles)
        reason = job->title().isEmpty()
            ? tr("The print job could not be taken in: too many files are open at once.")
            : tr("The print job \"%1\" could not be taken in: too many files are open at once.").arg(job->title());
    else
        reason = job->title().isEmpty()
            ? tr("The print job could not be written to the disk.")
            : tr("The print job \"%1\" could not be written to the disk.").arg(job->title());
    const QString fate = whatBecomesOfAnUnwrittenJob(*job);
    // Told once for each cause: a shortage of files told does not keep a
    // full disk from being told, nor the other way round.
    const QString told = (openFiles ? QStringLiteral("files\n") : QStringLiteral("disk\n")) + fate;
    const bool keptElsewhere = m_recovering || m_retakingKept || !job->senderToken().isEmpty();
    // A kept job taken in again while the disk is still full: the operator
    // was told that it is kept. A job kept elsewhere (its sender's, or its
    // file) is told once while the disk stays full: a burst would bring a
    // box for each, and each is sent again after a while. A job that is
    // lost is told every time.
    if (m_retakingKept || (keptElsewhere && m_unwrittenToldKept.contains(told)))
        qWarning().noquote() << reason << fate;
    else
        emit errorSignal(QStringLiteral("Dashboard Error"), reason + QLatin1Char('\n') + fate);
    if (keptElsewhere)
        m_unwrittenToldKept.insert(told);
    // Its sender keeps the job and sends it again; told at once, it does
    // not wait for an answer that never comes.
    if (!job->senderToken().isEmpty())
        emit jobNotTaken(job->senderToken(), reason);
    removeJob(job);
}

bool NewJobHandler::takeJob(const std::shared_ptr<PrinterData> &job, const QString &takenName)
{
    if (!job->markTaken(takenName))
        return false;
    // The disk took a spool file: one it refuses later is told again.
    m_unwrittenToldKept.clear();
    // The end may have kept the taken jobs already while this thread still
    // ran: this one is kept as well (its sender hears that it was taken).
    std::lock_guard<std::mutex> lock(m_queueLock);
    if (m_keepingTakenJobs)
        job->keepSpoolFile();
    return true;
}

void NewJobHandler::keepUnstoredJobs()
{
    {
        std::lock_guard<std::mutex> lock(m_queueLock);
        m_keepingTakenJobs = true;
        for (const auto &job : m_queue) {
            if (job->isTaken())
                job->keepSpoolFile();
        }
    }
    // Only once this handler's thread has ended: it keeps them.
    if (thread() == QThread::currentThread() || (thread() && thread()->isFinished()))
        writeUnheardOutcomes();
}

void NewJobHandler::readUnheardOutcomes()
{
    if (m_unheardOutcomesRead)
        return;
    m_unheardOutcomesRead = true;
    AppDataFile file(QString::fromLatin1(kUnheardOutcomesFile), QString());
    if (file.size() > kMaximumUnheardOutcomesBytes || !file.open(QIODevice::ReadOnly))
        return;
    // A line of a sender's token and the outcome, "k", a taken job's key
    // and its outcome (for a sender that sent the job again after it was
    // taken), both hex, or "l", the hex token of such a sender and the key.
    static const QRegularExpression keyForm(QStringLiteral("^[0-9a-f]{64}$"));
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split(' ');
        if (fields.size() == 3 && fields[0] == "k") {
            if (keyForm.match(QString::fromLatin1(fields[1])).hasMatch() && !m_keyOutcomes.contains(fields[1]))
                insertBounded(m_keyOutcomes, m_keyOutcomeOrder, fields[1],
                              QString::fromUtf8(QByteArray::fromHex(fields[2])), kRememberedTakenJobs);
            continue;
        }
        if (fields.size() == 3 && fields[0] == "l") {
            const QByteArray token = QByteArray::fromHex(fields[1]);
            if (!token.isEmpty() && token.size() <= kMaximumTokenBytes && !m_tokenKeys.contains(token)
                && keyForm.match(QString::fromLatin1(fields[2])).hasMatch()) {
                insertBounded(m_tokenKeys, m_tokenOrder, token, fields[2], kRememberedTakenJobs);
                m_resentTokens.insert(token);
            }
            continue;
        }
        const QByteArray token = fields.size() == 2 ? QByteArray::fromHex(fields[0]) : QByteArray();
        if (!token.isEmpty() && token.size() <= kMaximumTokenBytes && !m_outcomes.contains(token))
            insertBounded(m_outcomes, m_outcomeOrder, token, QString::fromUtf8(QByteArray::fromHex(fields[1])),
                          kRememberedTakenJobs);
    }
}

void NewJobHandler::writeUnheardOutcomes()
{
    readUnheardOutcomes(); // those of the run before that nobody asked for yet stay
    AppDataFile target(QString::fromLatin1(kUnheardOutcomesFile), QString());
    // Those that fell out of the bounded links, or were heard, go.
    for (auto it = m_resentTokens.begin(); it != m_resentTokens.end();)
        it = m_tokenKeys.contains(*it) ? std::next(it) : m_resentTokens.erase(it);
    if (m_outcomeOrder.isEmpty() && m_keyOutcomeOrder.isEmpty() && m_resentTokens.isEmpty()) {
        QFile::remove(target.fileName());
        return;
    }
    QList<QByteArray> linkLines, keyLines, tokenLines;
    qint64 size = 0;
    for (const QByteArray &token : qAsConst(m_tokenOrder)) {
        if (!m_resentTokens.contains(token))
            continue;
        linkLines << "l " + token.toHex() + ' ' + m_tokenKeys.value(token) + '\n';
        size += linkLines.last().size();
    }
    for (const QByteArray &key : qAsConst(m_keyOutcomeOrder)) {
        keyLines << "k " + key + ' ' + m_keyOutcomes.value(key).toUtf8().toHex() + '\n';
        size += keyLines.last().size();
    }
    for (const QByteArray &token : qAsConst(m_outcomeOrder)) {
        tokenLines << token.toHex() + ' ' + m_outcomes.value(token).toUtf8().toHex() + '\n';
        size += tokenLines.last().size();
    }
    // A file above the limit is not read at all: the oldest go first, the
    // links and outcomes of jobs sent again before those of their senders.
    while (size > kMaximumUnheardOutcomesBytes && !linkLines.isEmpty())
        size -= linkLines.takeFirst().size();
    while (size > kMaximumUnheardOutcomesBytes && !keyLines.isEmpty())
        size -= keyLines.takeFirst().size();
    while (size > kMaximumUnheardOutcomesBytes && !tokenLines.isEmpty())
        size -= tokenLines.takeFirst().size();
    QByteArray text;
    text.reserve(int(size));
    for (const QByteArray &line : qAsConst(linkLines))
        text += line;
    for (const QByteArray &line : qAsConst(keyLines))
        text += line;
    for (const QByteArray &line : qAsConst(tokenLines))
        text += line;
    // Replaced whole and on the disk before the job's spool file goes: a
    // program killed at any moment leaves the outcomes as they were or as
    // they are.
    QSaveFile file(target.fileName());
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.flush()
        || ::fdatasync(file.handle()) != 0 || !file.commit())
        qWarning() << "Could not keep how the taken print jobs ended for their senders:" << target.fileName()
                   << file.errorString();
}

bool NewJobHandler::endConversion(int milliseconds)
{
    if (!m_gsThread)
        return true;
    m_gsThread->quit();
    return m_gsThread->wait(milliseconds);
}

void NewJobHandler::waitForConverterThread()
{
    while (m_gsThread && m_gsThread->isRunning())
        m_gsThread->wait(1000);
}

void NewJobHandler::startGhostscript(QString id)
{
    const auto job = currentJobInQueue();
    if (!job) {
        qCritical() << "Tried to process a job, but the queue is empty.";
        return;
    }
    if (job->id() != id) {
        // Its turn comes once the job before it is converted, or dropped
        // when its sender went before its end, or stalls.
        qInfo().noquote() << QStringLiteral("The print job %1 waits for job %2 before it (%3)")
                                 .arg(id, job->id(),
                                      job->isOpen() ? QStringLiteral("still coming in") : QStringLiteral("converting"));
        if (job->isOpen())
            letWholeJobsPassStalledOnes();
        return;
    }
    // The conversion runs on a thread of its own and talks to the converter
    // through pipes: with too few descriptors left, the thread's start would
    // end the program (its event loop gets no wakeup), and a converter that
    // cannot start would discard a job its sender was told was taken. The
    // job, spooled, waits first in the queue until there are some again.
    if (!SpareDescriptors::available(kDescriptorsForAConversion)) {
        if (!m_waitingForDescriptors)
            qWarning() << "Too few file descriptors left to convert the print job; it waits:" << id;
        m_waitingForDescriptors = true;
        QTimer::singleShot(kDescriptorWaitMs, this, [this, id] { startGhostscript(id); });
        return;
    }
    m_waitingForDescriptors = false;
    setState(NewJobStates::State::StateGhostscript);
    const QString path = job->filePath();

    waitForConverterThread();
    m_gsThread.reset(new QThread);
    m_gsManager.reset(new GSManager(id, path));
    GSManager *gs = m_gsManager.get();
    gs->setJobTitle(job->title());
    // Copies the document asks of the printer itself are pages of the job, as
    // a printer prints them; a job whose sender named its copies (the queue's
    // filters left them to the printer in the document) has them made once
    // it is converted, in the order asked. Data given again whole for each
    // copy asks for its own copies in each. Not collated, a printer prints
    // each page in the sender's copies, or in those the document asks for
    // after them: where it asks for any, its pages are drawn so, the
    // sender's copies holding from the start of the data.
    job->setCopiesMadeOfData(job->copies() > 1 && !job->collated() && DocumentCopies::askedInCode(path));
    gs->setDocumentCopies(job->copies() == 1 || job->copiesOfWholeData() || job->copiesMadeOfData());
    if (job->copiesMadeOfData())
        gs->setPrinterCopies(job->copies());
    QThread *thread = m_gsThread.get();
    gs->moveToThread(thread);

    // The cancel goes first as the conversion ends: what follows may start
    // the next job's conversion at once, which can be cancelled again.
    connect(gs, &GSManager::signal_terminateJob, this, &NewJobHandler::disableGSCancel);
    connect(gs, &GSManager::signal_svgReady, this, &NewJobHandler::disableGSCancel);
    connect(gs, &GSManager::signal_svgReady, this, &NewJobHandler::addJobDataToDatabase);
    connect(gs, &GSManager::signal_warning, this, &NewJobHandler::warningSignal);
    connect(gs, &GSManager::signal_error, this,
            [this, id](const QString &title, const QString &message) { conversionMessage(id, title, message); });
    // Its sender hears why the job was not taken in (the message comes
    // before the conversion's end).
    m_conversionError.clear();
    m_conversionKept = false;
    connect(gs, &GSManager::signal_error, this,
            [this](const QString &, const QString &message) { m_conversionError = message; });
    connect(gs, &GSManager::signal_keepJob, this, &NewJobHandler::keepCurrentJob);
    connect(gs, &GSManager::signal_terminateJob, this, &NewJobHandler::conversionAbandoned);
    connect(thread, &QThread::started, gs, &GSManager::start);
    connect(gs, &GSManager::signal_finished, thread, &QThread::quit, Qt::DirectConnection);
    connect(gs, &GSManager::signal_terminateJob, thread, &QThread::quit, Qt::DirectConnection);
    connect(thread, &QThread::finished, this, &NewJobHandler::resetGSManager);
    connect(this, &NewJobHandler::requestGSCancel, gs, &GSManager::killProcess);

    qInfo().noquote() << QStringLiteral("Converting the print job %1").arg(id);
    thread->start(QThread::InheritPriority);
    setAllowGSCancel(true);
}

void NewJobHandler::popCurrentJobFromQueue()
{
    setState(NewJobStates::State::StateNone);
    if (queueIsEmpty()) {
        setHasIncomingJob(false);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_queueLock);
        m_retakenIds.remove(m_queue.front()->id());
        m_queue.pop_front();
    }
    const auto next = currentJobInQueue();
    if (!next)
        setHasIncomingJob(false);
    else if (!next->isOpen())
        startGhostscript(next->id());
    else
        letWholeJobsPassStalledOnes();
}

void NewJobHandler::letWholeJobsPassStalledOnes()
{
    const qint64 now = steadyMs();
    std::shared_ptr<PrinterData> passing;
    QStringList stalled;
    qint64 recheckMs = 0;
    {
        std::lock_guard<std::mutex> lock(m_queueLock);
        if (m_keepingTakenJobs)
            return;
        auto it = m_queue.begin();
        for (; it != m_queue.end() && (*it)->isOpen(); ++it) {
            const qint64 quiet = now - (*it)->lastDataAt();
            if (quiet < kStalledJobGivesWayMs)
                recheckMs = std::max(recheckMs, kStalledJobGivesWayMs - quiet);
            else
                stalled << (*it)->id();
        }
        // Nothing first still coming in, or no job behind that came in whole.
        if (it == m_queue.begin() || it == m_queue.end())
            return;
        if (recheckMs == 0) {
            passing = *it;
            m_queue.splice(m_queue.begin(), m_queue, it);
        }
    }
    if (!passing) {
        planStallCheck(recheckMs);
        return;
    }
    qWarning().noquote() << QStringLiteral("The print job %1 came in whole while the jobs before it brought no data "
                                           "for %2 s (%3); it goes first")
                                .arg(passing->id())
                                .arg(kStalledJobGivesWayMs / 1000)
                                .arg(stalled.join(QStringLiteral(", ")));
    startGhostscript(passing->id());
}

void NewJobHandler::planStallCheck(qint64 milliseconds)
{
    const qint64 due = steadyMs() + milliseconds;
    if (m_stallCheckDue != 0 && m_stallCheckDue <= due)
        return;
    m_stallCheckDue = due;
    const quint64 plan = ++m_stallCheckPlan;
    QTimer::singleShot(int(milliseconds), this, [this, plan] {
        if (plan != m_stallCheckPlan)
            return;
        m_stallCheckDue = 0;
        letWholeJobsPassStalledOnes();
    });
}

void NewJobHandler::keepCurrentJob(QString id)
{
    const auto job = currentJobInQueue();
    if (job && job->id() == id && job->isTaken()) {
        qWarning() << "Keeping the job until there is room for it:" << job->filePath();
        job->keepSpoolFile();
        m_conversionKept = true;
        if (!m_keptFiles.contains(job->filePath()))
            m_keptFiles << job->filePath();
    }
}

namespace {

// A message of the dashboard's as one line of plain text, for a sender's
// log (the messages may hold an HTML list).
QString plainLine(QString text)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    text.replace(QLatin1String("<li>"), QLatin1String(" "));
    text.remove(tag);
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&#39;"), QLatin1String("'"));
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text.simplified();
}

} // namespace

void NewJobHandler::conversionAbandoned(QString id)
{
    const auto job = currentJobInQueue();
    const bool retaken = m_retakenIds.contains(id);
    const bool kept = m_conversionKept;
    // A kept job taken in again that finds no room again says nothing new;
    // one that failed otherwise is told of as any other.
    for (const auto &held : std::exchange(m_heldMessages, {})) {
        if (retaken && kept)
            qWarning().noquote() << "A kept job taken in again is kept again:" << plainLine(held.second);
        else
            emit errorSignal(held.first, held.second);
    }
    if (job && job->id() == id && job->isTaken()) {
        bool ending = false;
        {
            std::lock_guard<std::mutex> lock(m_queueLock);
            ending = m_keepingTakenJobs;
        }
        if (m_conversionKept || ending)
            settleTaken(*job, QStringLiteral("kept"));
        else
            settleTaken(*job, QStringLiteral("failed\n")
                                  + (m_conversionError.isEmpty() ? tr("The job was cancelled in the dashboard.")
                                                                 : plainLine(m_conversionError).left(kMaximumReasonLength)));
    }
    m_conversionError.clear();
    m_conversionKept = false;
    popCurrentJobFromQueue();
    // Taken in again once there is room: sooner when a job stored meanwhile
    // shows that there is.
    if (kept)
        planKeptRetake(m_keptRetakeMs);
}

QByteArray NewJobHandler::keyOfTakenJob(const PrinterData &job)
{
    return job.isTaken() ? takenKeyOfSpoolFile(job.fileName()) : QByteArray();
}

bool NewJobHandler::keyInQueue(const QByteArray &key, bool *converted)
{
    if (converted)
        *converted = false;
    if (key.isEmpty())
        return false;
    std::lock_guard<std::mutex> lock(m_queueLock);
    const auto it = std::find_if(m_queue.cbegin(), m_queue.cend(),
                                 [&](const std::shared_ptr<PrinterData> &job) { return keyOfTakenJob(*job) == key; });
    if (converted && it != m_queue.cend())
        *converted = !m_storingId.isEmpty() && (*it)->id() == m_storingId;
    return it != m_queue.cend();
}

void NewJobHandler::rememberTokenKey(const QByteArray &token, const QByteArray &key)
{
    if (!token.isEmpty() && !key.isEmpty())
        insertBounded(m_tokenKeys, m_tokenOrder, token, key, kRememberedTakenJobs);
}

void NewJobHandler::settleTaken(const PrinterData &job, const QString &outcome)
{
    readUnheardOutcomes();
    if (!job.senderToken().isEmpty())
        insertBounded(m_outcomes, m_outcomeOrder, job.senderToken(), outcome, kRememberedTakenJobs);
    const QByteArray key = keyOfTakenJob(job);
    if (!key.isEmpty())
        insertBounded(m_keyOutcomes, m_keyOutcomeOrder, key, outcome, kRememberedTakenJobs);
    // Kept as it is decided: the sender may ask only after a kill.
    writeUnheardOutcomes();
}

void NewJobHandler::answerOutcome(const QByteArray &token)
{
    if (token.isEmpty())
        return;
    readUnheardOutcomes();
    QString outcome;
    bool inQueue = false;
    // Whether the job is the one converted whose drawing waits for the
    // database.
    bool converted = false;
    {
        std::lock_guard<std::mutex> lock(m_queueLock);
        const auto it = std::find_if(m_queue.cbegin(), m_queue.cend(),
                                     [&](const std::shared_ptr<PrinterData> &job) { return job->senderToken() == token; });
        inQueue = it != m_queue.cend();
        converted = inQueue && !m_storingId.isEmpty() && (*it)->id() == m_storingId;
    }
    if (m_outcomes.contains(token)) {
        outcome = m_outcomes.value(token);
    } else if (inQueue) {
        outcome = QStringLiteral("pending");
    } else if (m_tokenKeys.contains(token)) {
        // Sent again after it was taken: its first delivery tells.
        const QByteArray key = m_tokenKeys.value(token);
        if (keyInQueue(key, &converted))
            outcome = QStringLiteral("pending");
        else
            outcome = m_keyOutcomes.value(key, QStringLiteral("stored"));
    } else {
        outcome = QStringLiteral("unknown");
    }
    // The database refuses the job for now: its drawing is made and on the
    // disk, and stored once the database takes it, however long that
    // takes. A job behind it is not converted yet and may still fail: it
    // stays pending, and its sender hears that it waits for the database
    // (it may let other senders' jobs go first meanwhile).
    if (outcome == QLatin1String("pending") && m_storeAttempts > 0)
        outcome = converted ? QStringLiteral("kept") : QStringLiteral("pending\ndatabase");
    emit jobOutcome(token, outcome);
}

void NewJobHandler::senderHeard(const QByteArray &token)
{
    // The sender ended the delivery as it was told: it will not send it
    // again, and a later job of the same key from the same run of its
    // scheduler is the same job printed again (within the second that the
    // job's last end is counted in). Another run sends it again when the
    // scheduler ended before it learnt that the delivery was done.
    readUnheardOutcomes();
    const QByteArray key = m_tokenKeys.value(token);
    // A job that failed is not answered as taken when it is sent again: it
    // fails again and its sender cancels it (answered as taken, its sender
    // would report it done).
    const bool failed = m_outcomes.value(token, m_keyOutcomes.value(key)).startsWith(QLatin1String("failed"));
    // Nobody asks again: what was kept for the sender goes.
    bool forgotten = m_outcomes.remove(token) > 0;
    forgotten = m_resentTokens.remove(token) || forgotten;
    m_outcomeOrder.removeOne(token);
    m_tokenKeys.remove(token);
    m_tokenOrder.removeOne(token);
    if (!key.isEmpty() && !keyInQueue(key)) {
        forgotten = m_keyOutcomes.remove(key) > 0 || forgotten;
        m_keyOutcomeOrder.removeOne(key);
        forgetTaken(key, failed ? QByteArray() : schedulerRunOf(token));
    }
    if (forgotten)
        writeUnheardOutcomes();
}

void NewJobHandler::resetGSManager()
{
    // A later conversion may already run on a new thread: only a finished
    // thread and its converter are released.
    if (m_gsThread && m_gsThread->isRunning())
        return;
    m_gsThread.reset();
    m_gsManager.reset();
    // The conversion's drawing and the stored copies are gone with it.
    HeapRelease::returnFreedSoon();
}

void NewJobHandler::cancelGS()
{
    std::lock_guard<std::mutex> lock(m_cancelLock);
    if (m_allowGSCancel && m_gsManager)
        emit requestGSCancel();
}

std::shared_ptr<PrinterData> NewJobHandler::currentJobToSave(const QString &id, const char *step)
{
    const auto job = currentJobInQueue();
    if (!job) {
        qCritical().noquote() << QStringLiteral("Tried to %1, but the queue is empty.").arg(QLatin1String(step));
        return nullptr;
    }
    if (job->id() != id) {
        qCritical().noquote() << QStringLiteral("Tried to %1, but the id did not match.").arg(QLatin1String(step));
        return nullptr;
    }
    setState(NewJobStates::State::StateSaving);
    return job;
}

void NewJobHandler::setStoreRetryDelay(int milliseconds)
{
    m_storeRetryMs = milliseconds;
}

namespace {
// No file is at the job database's path any more: the connection keeps the
// one that went, and a job is stored only into the new database that the
// next start makes there.
bool databaseFileRemoved()
{
    const QString path = DBMain::inst().database().databaseName();
    return !path.isEmpty() && path != QLatin1String(":memory:") && !QFileInfo::exists(path);
}
} // namespace

void NewJobHandler::keepForRetry(const std::shared_ptr<PrinterData> &job, const QString &table)
{
    // The database may be held by another program for longer than the busy
    // time-out: the job stays first in the queue and is stored once the
    // database takes it again. The operator hears of it once.
    if (m_storeAttempts++ == 0) {
        // Converted and kept here until it is stored: its sender is done.
        settleTaken(*job, QStringLiteral("kept"));
        qCritical() << "Could not store the job" << job->title() << "in" << table << "; trying again";
        emit warningSignal(tr("Database Error"),
                           tr("Database could not add item to: %1.").arg(table) + QStringLiteral("\n\n")
                               + (databaseFileRemoved()
                                      ? tr("The job \"%1\" is kept; its database file was removed, so it will be "
                                           "stored when the dashboard is started again.")
                                      : tr("The job \"%1\" is kept and will be stored as soon as the database is "
                                           "available."))
                                     .arg(job->title()));
    }
    const QString id = job->id();
    QTimer::singleShot(m_storeRetryMs, this, [this, id] { addJobDataToDatabase(id, m_storingSvg); });
}

void NewJobHandler::addJobDataToDatabase(QString id, QByteArray svgData)
{
    const auto job = currentJobToSave(id, "save job data");
    if (!job)
        return;
    for (const auto &held : std::exchange(m_heldMessages, {}))
        emit errorSignal(held.first, held.second);
    if (id != m_storingId)
        m_storeAttempts = 0;
    m_storingId = id;
    m_storingSvg = svgData;
    if (m_storeAttempts > 0) {
        // Refused before: a write-ahead log that a long reader let grow
        // until the disk was full takes the rows again once it is copied
        // into the file (no commit, which would copy it, gets through).
        DBMain::inst().checkpointLog();
        addJobDataRows(job);
        return;
    }

    AppDataFile svgFile(QStringLiteral("job.svg"), QString());
    if (svgFile.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qDebug() << "Saving job svg file:" << svgFile.fileName() << svgData.size();
        svgFile.write(svgData);
        svgFile.close();
        LogFolder(QStringLiteral("gs-svg"), 10)
            .copyFile(QStringLiteral("%1_job.svg").arg(LogFolder::currentTimestampString()), svgFile, true);
    } else {
        qCritical() << "Cannot save job svg file:" << svgFile.errorString();
    }
    addJobDataRows(job);
}

void NewJobHandler::addJobDataRows(const std::shared_ptr<PrinterData> &job)
{
    const QString id = job->id();
    // A drawing of more elements than the job manager reads is not stored:
    // the job would open with its last pages missing, or not at all. Told
    // apart before it is read (it would be read only as far as the limit),
    // and again as it is stored (correcting it adds elements).
    QByteArray drawing;
    m_storingLeftOut.clear();
    if (ConvertedPages::readWhole(m_storingSvg))
        drawing = storedDrawing(m_storingSvg, job, m_storingLeftOut);
    if (drawing.isEmpty() || !ConvertedPages::readWhole(drawing)) {
        refuseUnreadableDrawing(job);
        return;
    }
    const auto table = DBMain::inst().jobDataTable();
    int jobDataId = -1;
    if (table) {
        EntryStructure row = table->unpackStructure();
        row.setAllNull();
        row.set(QStringLiteral("JobData"), drawing);
        row.set(QStringLiteral("OriginalJobData"), QByteArray(""));
        // The job's rows are stored together or not at all: a clear of the
        // jobs between its drawing and its row would leave a job without
        // its drawing.
        if (DBMain::inst().writeTransaction()) {
            jobDataId = table->add(row, false);
            if (jobDataId <= 0)
                DBMain::inst().rollback();
        }
    }
    if (jobDataId <= 0) {
        // Without its drawing no job row is added: it would point at nothing.
        keepForRetry(job, tr("Job data"));
        return;
    }
    addJobToDatabase(id, jobDataId);
}

void NewJobHandler::refuseUnreadableDrawing(const std::shared_ptr<PrinterData> &job)
{
    qCritical() << "The drawing of the print job has more elements than the job manager reads; discarding it:"
                << job->id() << job->title() << ConvertedPages::elementCount(m_storingSvg) << "elements converted";
    emit errorSignal(QStringLiteral("Dashboard Error"),
                     tr("The job is too large: its drawing has more than %1 parts, more than the Job Manager can open.")
                             .arg(SvgParser::maxElements)
                         + QLatin1Char('\n') + tr("Discarding the job now."));
    m_storeAttempts = 0;
    m_storingId.clear();
    m_storingSvg.clear();
    settleTaken(*job, QStringLiteral("failed\n")
                          + tr("The job is too large: its drawing has more than %1 parts, more than the Job Manager can open.")
                                .arg(SvgParser::maxElements));
    // Refused for good: nothing of it is taken in again at the next start.
    job->removeSpoolFile();
    popCurrentJobFromQueue();
}

QByteArray NewJobHandler::storedDrawing(const QByteArray &svg, const std::shared_ptr<PrinterData> &job,
                                        LeftOutParts &leftOut)
{
    // Read, placed on the table and corrected as it is printed.
    const auto correct = [&job](SvgCorrector &corrector) {
        PrintGeneration::recenterPagesForTableChange(corrector.document(), -1, job->machineType(), QSizeF(0, 0),
                                                     job->tableSize());
        corrector.correct();
    };
    // A drawing of several pages is read a page at a time: the tree of one
    // page is held, not that of all (a page of text is thousands of letters).
    const ConvertedPages pages(svg);
    // Copies its sender left to the printer are pages of the job: in the
    // order asked, the document whole again and again (collated) or each
    // page so often in turn (unless the converter made them).
    const int copies = pages.count() > 0 && !job->copiesMadeOfData() ? job->copies() : 1;
    if (job->copies() > 1 && !job->copiesMadeOfData() && copies == 1)
        qWarning() << "The drawing of the print job cannot be taken apart at its pages; it is stored once, not in"
                   << job->copies() << "copies:" << job->id() << job->title();
    // A drawing the job manager could not read whole (told to the operator).
    if (copies > 1 && ConvertedPages::elementCount(svg) * copies > SvgParser::maxElements)
        return QByteArray();
    if (pages.count() < 2 && copies == 1) {
        SvgCorrector corrector(svg);
        leftOut.add(corrector.document()->leftOut);
        correct(corrector);
        return corrector.data();
    }
    const int total = pages.count() * copies;
    const bool collated = job->collated();
    int next = 0, firstId = 0;
    SvgCreator creator(std::make_shared<SvgDoc>());
    return creator.createSvgOfPages([&]() -> std::shared_ptr<SvgDoc> {
        if (next >= total)
            return nullptr;
        const int page = collated ? next % pages.count() : next / copies;
        // What a page's reading leaves out is told once, not for each copy.
        const bool firstCopy = collated ? next < pages.count() : next % copies == 0;
        ++next;
        // The ids it gives its elements follow those of the pages before.
        auto document = std::make_shared<SvgDoc>();
        document->setFirstObjectIdNumber(firstId);
        SvgCorrector corrector(pages.document(page), document);
        if (firstCopy)
            leftOut.add(document->leftOut);
        correct(corrector);
        firstId = document->nextObjectIdNumber();
        return document;
    });
}

void NewJobHandler::addJobToDatabase(QString id, int jobDataId)
{
    const auto job = currentJobToSave(id, "start save a job");
    if (!job) {
        DBMain::inst().rollback(); // the drawing of the job that is not stored
        return;
    }

    const QString title = job->title();
    const QString now = QString::number(QDateTime::currentSecsSinceEpoch());
    const auto settings = DBMain::inst().settingsTable();
    const auto newJobs = DBMain::inst().newJobTable();

    int settingsId = -1;
    if (settings) {
        EntryStructure row = settings->unpackStructure();
        row.setAllNull();
        row.set(QStringLiteral("CreationDate"), now);
        row.set(QStringLiteral("FolderID"), -1);
        row.set(QStringLiteral("MachineID"), -1);
        row.set(QStringLiteral("Name"), QString(""));
        row.set(QStringLiteral("Notes"), QString(""));
        settingsId = settings->add(row, false);
    }
    if (settingsId <= 0) {
        DBMain::inst().rollback();
        keepForRetry(job, tr("Settings"));
        return;
    } else {
        EntryStructure row = newJobs ? newJobs->unpackStructure() : EntryStructure();
        row.setAllNull();
        row.set(QStringLiteral("CreationDate"), now);
        // Not printed yet: the job has no print date until it is printed.
        row.set(QStringLiteral("Name"), title);
        row.set(QStringLiteral("SettingsID"), settingsId);
        row.set(QStringLiteral("FolderID"), 0);
        row.set(QStringLiteral("SubFolderID"), 0);
        row.set(QStringLiteral("Notes"), QString(""));
        row.set(QStringLiteral("Resolution"), 600);
        row.set(QStringLiteral("SettingsHistory"), QStringLiteral("<pairlist></pairlist>"));
        row.set(QStringLiteral("JobData"), QString(""));
        row.set(QStringLiteral("JobDataID"), jobDataId);
        row.set(QStringLiteral("MachineTypeAtLastSave"), int(job->machineType()));
        row.set(QStringLiteral("TableSizeAtLastSave"), Machines::getTableSizeStringForDatabase(job->tableSize()));
        row.set(QStringLiteral("Version"), ProjectVersion::programVersionString());
        // The rows are named beside the spool file before they are
        // committed: a kill between the commit and the file's removal
        // leaves a job that the next start finds stored. Without the record
        // the job is stored all the same.
        const QString spoolPath = job->filePath();
        const bool added = newJobs && newJobs->add(row, false) > 0;
        if (added)
            writeStoreRecord(spoolPath, jobDataId, settingsId, now);
        if (added && DBMain::inst().commit()) {
            if (killAfterStore()) {
                // The answer that the job was taken goes out on the
                // server's thread meanwhile (the kill meant comes after
                // the sender heard it).
                std::this_thread::sleep_for(std::chrono::seconds(1));
                ::raise(SIGKILL);
            }
            // Stored: its spool file goes, then the record.
            settleTaken(*job, QStringLiteral("stored"));
            job->removeSpoolFile();
            QFile::remove(storeRecordPath(spoolPath));
            emit jobReady();
            // Stored without the parts its reading could not take: the
            // operator is told before working on it.
            if (m_storingLeftOut.any())
                emit warningSignal(tr("Warning"), m_storingLeftOut.message(
                                                      title.isEmpty()
                                                          ? tr("Parts of the drawing could not be read and are left out "
                                                               "of the job:")
                                                          : tr("Parts of the drawing of the job \"%1\" could not be "
                                                               "read and are left out of it:")
                                                                .arg(title)));
            m_storingLeftOut.clear();
        } else {
            // No rows are left behind that no job refers to.
            DBMain::inst().rollback();
            QFile::remove(storeRecordPath(spoolPath));
            keepForRetry(job, tr("New jobs"));
            return;
        }
    }
    m_storeAttempts = 0;
    m_storingId.clear();
    m_storingSvg.clear();
    popCurrentJobFromQueue();
    // Stored: the disk has room again for the jobs kept for want of it.
    m_keptRetakeMs = m_keptRetakeFirstMs;
    if (!m_keptFiles.isEmpty() && m_retakenIds.isEmpty())
        planKeptRetake(0);
}
