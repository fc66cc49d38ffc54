#include "dashboard/qmlwindow.h"

#include "common/database/config.h"
#include "common/database/database_table.h"
#include "common/database/databasenames.h"
#include "common/database/dbmain.h"
#include "common/jobmanagerendtypes.h"
#include "common/database/jobtable.h"
#include "common/database/machinetable.h"
#include "common/database/queryexecuter.h"
#include "common/database/settingstable.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/machine-control/machines/machine.h"
#include "common/machine-control/rpc/machinerpcmanager.h"
#include "common/machinelistaccess.h"
#include "common/printing/pipelinehooks.h"
#include "common/svgservicehooks.h"
#include "common/messages/messagedialog.h"
#include "common/printing/printdevicemanager.h"
#include "common/printing/printinghelper.h"
#include "common/project-version/version.h"
#include "common/qmlmodels/listmanager.h"
#include "common/qmlmodels/listreadwatch.h"
#include "common/qmlmodels/qmldatabasemodel.h"
#include "common/qmlmodels/qmlmodel.h"
#include "common/qmlmodels/qmljobmaterialfoldermodel.h"
#include "common/qmlmodels/qmljobmodel.h"
#include "common/qmlmodels/qmljobsettingsmodel.h"
#include "common/qmlmodels/qmlmaterialmodel.h"
#include "common/database/processes/timeestimationworker.h"
#include "common/utilities/common/boundedpool.h"
#include "common/gui/qml-resources/qmlinteractions/qmlmanager.h"
#include "common/gui/qml-resources/qmlinteractions/unithandler.h"
#include "common/vision/vision-system/visionsystemqml.h"
#include "common/vision/vision-system/visiontargetqml.h"
#include "dashboard/databasemaintenance.h"
#include "dashboard/migration/databasebackup.h"
#include "common/database/copynote.h"
#include "dashboard/gsmanager.h"
#include "dashboard/incomingjobstore.h"
#include "dashboard/newjobeditsatend.h"
#include "dashboard/printsatend.h"
#include "dashboard/migration/databaseupdater.h"
#include "job-manager/troubleshooting/troubleshooter.h"
#include "common/utilities/common/file_utils.h"
#include "common/utilities/common/socketcommandhandler.h"
#include "common/utilities/logging/applicationlog.h"
#include "common/utilities/networking/localserver.h"
#include "common/utilities/networking/localsocketpath.h"
#include "common/utilities/networking/localsocketworker.h"
#include "dashboard/dashboardwindows.h"
#include "dashboard/mainwindowdashboard.h"
#include "dashboard/newjobhandler.h"
#include "dashboard/newjobhandlerqml.h"
#include "dashboard/print-generation/printingmanager.h"
#include "dashboard/printerdata.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDate>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QScopeGuard>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>
#include <QTransform>

#include <cerrno>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Dashboards of one user started at the same moment decide one after the
// other whether a first one runs: each holds this lock (a file beside the
// sockets) from its look for a running dashboard until it listens on the
// single-instance name itself. The descriptor, -1 when the lock could not
// be had (the decision is then made without it).
constexpr int kStartupLockWaitMs = 10000;

int takeStartupLock(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        qWarning() << "The startup lock cannot be opened:" << path;
        return -1;
    }
    QElapsedTimer waited;
    waited.start();
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || waited.elapsed() > kStartupLockWaitMs) {
            qWarning() << "The startup lock could not be taken:" << path;
            ::close(fd);
            return -1;
        }
        QThread::msleep(20);
    }
    return fd;
}

void deleteLaterObject(QObject *object)
{
    if (object)
        object->deleteLater();
}

QString option(const char *name)
{
    return QStringLiteral("--") + QLatin1String(name);
}

} // namespace

QmlWindowApplication::QmlWindowApplication(int &argc, char **argv)
    : QTalvexApplication(argc, argv, QStringLiteral("dashboard-logs"), QStringLiteral("dashboard-crash")),
      m_newJobThread(nullptr, &deleteLaterObject),
      m_jobManagerServer(nullptr, &deleteLaterObject),
      m_jobManagerHandler(nullptr, &deleteLaterObject),
      m_loopbackServer(nullptr, &deleteLaterObject),
      m_loopbackSocket(nullptr, &deleteLaterObject),
      m_loopbackHandler(nullptr, &deleteLaterObject),
      m_databaseThread(nullptr, &deleteLaterObject)
{
    // The dashboard reaches machines over the network and the spooler only.
    Machine::setUsbLinksEnabled(false);
    // The shared libraries reach the machine list, the stored drawings and the
    // print pipeline's estimates through hooks filled here, as in the job
    // manager.
    MachineListAccess::install();
    SvgServiceHooks::install();
    PipelineHooks::install();
    for (const QString &folder : {FileUtil::appDataPath(), FileUtil::appDataDataPath()}) {
        if (!FileUtil::ensurePathExists(folder))
            qCritical() << "Could not create database folder";
    }
}

QmlWindowApplication::~QmlWindowApplication()
{
    if (!m_secondInstance)
        delete m_jobManager;
    releaseInstanceLock();
}

void QmlWindowApplication::setupLogging()
{
    QTalvexApplication::initLogging(QStringLiteral("dashboard-logs"), QStringLiteral("dashboard-crash"));
}

QStringList QmlWindowApplication::jobManagerArguments(bool advanced, bool ignoreOpenGL, const Version &fromVersion)
{
    QStringList arguments{advanced ? option("advanced") : option("start")};
    if (ignoreOpenGL)
        arguments << option("ignore-opengl");
    if (fromVersion != Version())
        arguments << option("from-version") << fromVersion.toString();
    return arguments;
}

QStringList QmlWindowApplication::knownJobManagerArguments(const QStringList &arguments)
{
    static const QStringList flags{option("start"), option("advanced"), option("ignore-opengl"),
                                   option("ignore-high-dpi"), option("hide-beta-tag")};
    static const QRegularExpression versionPattern(QStringLiteral("^\\d{1,5}(\\.\\d{1,5}){0,3}$"));
    QStringList known;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments[i];
        if (flags.contains(a)) {
            known << a;
        } else if (a == option("from-version") && i + 1 < arguments.size()
                   && versionPattern.match(arguments[i + 1]).hasMatch()) {
            known << a << arguments[++i];
        } else {
            qWarning() << "Dropped an argument the job manager does not know:" << a;
        }
    }
    return known;
}

QStringList QmlWindowApplication::jobManagerCommandLine(const QStringList &requested, bool advancedMode,
                                                       bool highDpiScaling)
{
    QStringList known = knownJobManagerArguments(requested);
    // One mode flag: the requested arguments usually carry one already.
    const bool advanced = advancedMode || known.contains(option("advanced"));
    known.removeAll(option("start"));
    known.removeAll(option("advanced"));
    known.prepend(advanced ? option("advanced") : option("start"));
    if (!highDpiScaling && !known.contains(option("ignore-high-dpi")))
        known << option("ignore-high-dpi");
    return known;
}

namespace {
QString &jobManagerProgramOverride()
{
    static QString program;
    return program;
}
} // namespace

void QmlWindowApplication::setJobManagerProgram(const QString &program)
{
    jobManagerProgramOverride() = program;
}

QString QmlWindowApplication::jobManagerProgram()
{
    if (!jobManagerProgramOverride().isEmpty())
        return jobManagerProgramOverride();
    const QDir own(QCoreApplication::applicationDirPath());
    const QString beside = own.filePath(QStringLiteral("TalvexJobManager"));
    if (QFileInfo::exists(beside))
        return beside;
    return own.filePath(QStringLiteral("../job-manager/TalvexJobManager"));
}

bool QmlWindowApplication::checkSingleInstance()
{
    // A connection alone proves nothing: the listening socket of a dashboard
    // that was killed may live on in a child that took it over and accepts
    // connections nobody answers. Only a dashboard that still runs is the
    // first instance; otherwise this one is, and takes the name over.
    const QString path = LocalSocketPath::fullPath(perUserServerName(QStringLiteral("TalvexDashboardService")));
    m_secondInstance = LocalSocketPath::isServed(path);
    if (m_secondInstance)
        return false;
    // The runtime folder may be removed with every socket file in it while
    // a dashboard runs: for a moment nothing there tells that one runs. The
    // lock it holds beside the databases for its whole run does.
    const bool lockHeldByAnother = !takeInstanceLock();
    // A dashboard that runs serves its other names too (a program that
    // merely took one of them is no dashboard): one whose instance
    // socket file was removed a moment ago (the runtime folder cleaned)
    // makes it again within a second. Taken for none, this one came up as a
    // second dashboard on the same databases, and none of its other servers
    // could ever listen: it looked alive and took nothing.
    const QStringList others{QStringLiteral("TalvexLaser"), QStringLiteral("TalvexDriver"),
                             QStringLiteral("TalvexProcess")};
    const bool anotherRuns =
        lockHeldByAnother || std::any_of(others.cbegin(), others.cend(), [this](const QString &name) {
            return LocalSocketPath::isServedByThisProgram(LocalSocketPath::fullPath(perUserServerName(name)));
        });
    if (!anotherRuns)
        return true;
    releaseInstanceLock();
    qWarning() << "A Dashboard runs, but does not serve" << path << "yet; waiting for it";
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < kInstanceNameBackWithinMs && !LocalSocketPath::isServed(path)) {
        // The one holding the lock was ending (its names already closed):
        // once it has ended this one is the first.
        if (lockHeldByAnother && takeInstanceLock()) {
            qInfo() << "The Dashboard that ran has ended";
            return true;
        }
        QThread::msleep(100);
    }
    // Even when it does not come back, the dashboard that runs keeps every
    // other name: this one is the second (and tells its operator when the
    // first one does not answer).
    m_secondInstance = true;
    return false;
}

bool QmlWindowApplication::takeInstanceLock()
{
    if (m_instanceLock >= 0)
        return true;
    const QString path = QDir(FileUtil::appDataPath())
                             .absoluteFilePath(perUserServerName(QStringLiteral("TalvexDashboardService"))
                                               + QStringLiteral(".running"));
    // Not inherited: a job manager that outlives a killed dashboard must not
    // keep the next one from starting.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        // Without it the socket files alone decide, as they always could.
        qWarning() << "The Dashboard's run lock cannot be opened:" << path << std::strerror(errno);
        return true;
    }
    int taken = -1;
    do
        taken = ::flock(fd, LOCK_EX | LOCK_NB);
    while (taken != 0 && errno == EINTR);
    if (taken != 0) {
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        if (!held)
            qWarning() << "The Dashboard's run lock cannot be taken:" << path << std::strerror(errno);
        return !held;
    }
    m_instanceLock = fd;
    return true;
}

void QmlWindowApplication::releaseInstanceLock()
{
    if (m_instanceLock >= 0)
        ::close(m_instanceLock);
    m_instanceLock = -1;
}

void QmlWindowApplication::setupInstance()
{
    MessageDialog::inst(true);
    const int startupLock = takeStartupLock(
        QDir(LocalSocketPath::runtimeFolder())
            .absoluteFilePath(perUserServerName(QStringLiteral("TalvexDashboardService")) + QStringLiteral(".lock")));
    // Released once this dashboard listens (or knows it is not the first).
    const auto released = qScopeGuard([startupLock] {
        if (startupLock >= 0)
            ::close(startupLock);
    });
    if (checkSingleInstance()) {
        ApplicationLog::programLog().setCrashHandlingEnabled(true);
        MachineRpcManager::setFieldSizeQueries(true);
        setupProcesses();
        setupLoopbackServer();
        setupTrayMenu();
        m_restoreLocation.clear();
    } else {
        setupLoopbackSocket();
    }
}

void QmlWindowApplication::setupProcesses()
{
    m_jobManager = new QProcess;
    // What the job manager writes to its console goes to the dashboard's
    // console; read by nobody through a pipe it would pile up in this
    // process for as long as both run.
    m_jobManager->setProcessChannelMode(QProcess::ForwardedChannels);
    m_jobManager->setStandardInputFile(QProcess::nullDevice());
    connect(m_jobManager, &QProcess::stateChanged, this,
            [](QProcess::ProcessState state) { qDebug() << "New Job Manager State" << state; });
}

void QmlWindowApplication::setupLoopbackServer()
{
    m_loopbackHandler.reset(new SocketCommandHandler);
    m_loopbackServer.reset(new LocalServer(perUserServerName(QStringLiteral("TalvexDashboardService"))));
    // A second dashboard hands its request over and ends.
    m_loopbackServer->setClientsStayBriefly(true);
    connect(m_loopbackServer.get(), &LocalServer::signal_commandReady, m_loopbackHandler.get(),
            &SocketCommandHandler::handleCommand);
    SocketCommandHandler *h = m_loopbackHandler.get();
    connect(h, &SocketCommandHandler::signal_requestOpenJobManager, this, &QmlWindowApplication::openJobManager);
    connect(h, &SocketCommandHandler::signal_requestOpenDashboard, this, &QmlWindowApplication::openDashboard);
    connect(h, &SocketCommandHandler::signal_jobManagerBringToFront, this,
            &QmlWindowApplication::jobManagerBringToFront);
    connect(h, &SocketCommandHandler::signal_dashboardBringToFront, this, &QmlWindowApplication::dashboardBringToFront);
    watchDescriptorShortage(m_loopbackServer.get());
    m_loopbackServer->startServer();
}

void QmlWindowApplication::setupLoopbackSocket()
{
    m_loopbackHandler.reset(new SocketCommandHandler);
    m_loopbackSocket.reset(new LocalSocketWorker);
    connect(m_loopbackSocket.get(), &LocalSocketWorker::signal_commandReady, m_loopbackHandler.get(),
            &SocketCommandHandler::handleCommand);
    SocketCommandHandler *h = m_loopbackHandler.get();
    connect(h, &SocketCommandHandler::signal_allowSetJMForegroundPID, this,
            &QmlWindowApplication::allowSetJMForegroundPID);
    connect(h, &SocketCommandHandler::signal_allowSetDBForegroundPID, this,
            &QmlWindowApplication::allowSetDBForegroundPID);
    connect(h, &SocketCommandHandler::signal_requestQuit, this, [this] {
        m_firstAnswered = true;
        QCoreApplication::quit();
    });
    m_loopbackSocket->connectToServer(perUserServerName(QStringLiteral("TalvexDashboardService")),
                                      QDataStream::BigEndian, 0);
    qDebug() << "The Dashboard is already running";
    m_secondInstance = true;
}

void QmlWindowApplication::forwardOpenJobManager(const QStringList &arguments)
{
    if (m_loopbackSocket)
        m_loopbackSocket->write(QStringLiteral("24"), QVariantList{QVariant(arguments)});
}

void QmlWindowApplication::forwardOpenDashboard()
{
    if (m_loopbackSocket)
        // The socket layer reads only whole numbers and texts: 0 stands for false.
        m_loopbackSocket->write(QStringLiteral("25"), QVariantList{QVariant(0)});
}

void QmlWindowApplication::tellNotAnswered()
{
    showErrorMessage(tr("Dashboard Error"),
                     tr("The %1 that is already running did not answer: it may be busy or closing. Start the %1 "
                        "again in a moment.")
                         .arg(QStringLiteral("Dashboard")));
}

void QmlWindowApplication::allowSetJMForegroundPID(uint processId)
{
    // Any process may take the foreground on this platform: only the answer
    // of the handshake is left.
    Q_UNUSED(processId)
    m_firstAnswered = true;
    if (m_loopbackSocket)
        m_loopbackSocket->write(QStringLiteral("22"), QVariantList{QVariant(0)});
}

void QmlWindowApplication::allowSetDBForegroundPID(uint processId)
{
    Q_UNUSED(processId)
    m_firstAnswered = true;
    if (m_loopbackSocket)
        m_loopbackSocket->write(QStringLiteral("23"), QVariantList{QVariant(0)});
}

void QmlWindowApplication::setupNewJobHandler()
{
    m_newJobThread.reset(new QThread);
    NewJobHandler &handler = NewJobHandler::inst();
    handler.moveToThread(m_newJobThread.get());
    m_newJobThread->start(QThread::InheritPriority);
    connect(&handler, &NewJobHandler::warningSignal, this, &QmlWindowApplication::showWarningMessage);
    connect(&handler, &NewJobHandler::errorSignal, this, &QmlWindowApplication::showErrorMessage);
    connect(&handler, &NewJobHandler::jobReady, this, &QmlWindowApplication::updateNewJobItem);
    NewJobHandlerQml::inst().connectToHandler();
}

void QmlWindowApplication::setupPrintDataServer()
{
    m_printDataServer = new LocalServer(perUserServerName(QStringLiteral("TalvexLaser")), this);
    m_printDataServer->setByteOrder(QDataStream::LittleEndian);
    m_printDataServer->setCommandType(1);
    m_printDataServer->setServedFirst(true);
    NewJobHandler &handler = NewJobHandler::inst();
    handler.attachPrintDataServer(*m_printDataServer);
    // Jobs taken before the program last ended but not stored then come
    // first, before any new connection.
    const QStringList leftOver = NewJobHandler::takenSpoolFilesLeftOver();
    if (!leftOver.isEmpty())
        QMetaObject::invokeMethod(&handler, [&handler, leftOver] { handler.recoverSpooledJobs(leftOver); },
                                  Qt::QueuedConnection);
    watchDescriptorShortage(m_printDataServer);
    m_printDataServer->startServer();
}

void QmlWindowApplication::setupLocalServer()
{
    m_jobManagerServer.reset(new LocalServer(perUserServerName(QStringLiteral("TalvexDriver"))));
    m_jobManagerServer->setServedFirst(true);
    m_jobManagerHandler.reset(new SocketCommandHandler);
    watchDescriptorShortage(m_jobManagerServer.get());
    connect(m_jobManagerServer.get(), &LocalServer::signal_commandReady, m_jobManagerHandler.get(),
            &SocketCommandHandler::handleCommand);
    SocketCommandHandler *h = m_jobManagerHandler.get();
    PrintingManager &printing = PrintingManager::inst();
    // Once the end of the run has waited for its prints, the job manager's
    // print requests are answered as refused (it tells its operator), not
    // listed and then dropped as the program ends; one taken that the end
    // does not let reach its machine is answered so as it ends.
    connect(h, &SocketCommandHandler::signal_requestPrint, this,
            [this, h, &printing](int jobId, int machineId, QTransform transform, QString jobsTableName) {
                if (!printing.takesNewPrints()) {
                    sendToJobManager(14, {jobId, printing.refusalAtEnd(jobId, jobsTableName)});
                    return;
                }
                const QByteArray toldOf = h->printLeftOutToldOf();
                listJobManagerRequest(jobId,
                                      [&] { printing.printJob(jobId, machineId, transform, jobsTableName, toldOf); });
                // Read: the job managers learn that this print of the job
                // holds the job as it was until now (one holds a save of
                // the job back until then). Told whether or not it could be
                // listed; the queue's count tells no print of its own.
                sendToJobManager(12, {jobId});
            });
    connect(
        &printing, &PrintingManager::triggerAddQueueEntry, this,
        [this](QString printId, int, QString, QString) {
            // Prints are also listed on other threads; those are no request's.
            if (QThread::currentThread() == thread() && m_requestListing
                && QThread::currentThread()->loopLevel() == m_requestListing->loopLevel)
                m_requestListing->printId = printId;
        },
        Qt::DirectConnection);
    connect(&printing, &PrintingManager::printEnded, this,
            [this](QString printId, QString jobName, QString machineName, bool sent, int pagesReached,
                   int pageCount, bool cancelled, QString notConfirmedOn) {
                const auto asked = m_jobManagerPrints.constFind(printId);
                if (asked == m_jobManagerPrints.cend())
                    return;
                const int jobId = asked.value();
                m_jobManagerPrints.erase(asked);
                // One the operator cancelled is not answered as one the end
                // did not send, as it is not before the end. One that may
                // have reached its machine is answered so: told to print it
                // again, the operator would have it printed twice.
                if (sent || cancelled || !m_printsEnding)
                    return;
                sendToJobManager(14, {jobId, notConfirmedOn.isEmpty()
                                                 ? PrintsAtEnd::notSentText({PrintsAtEnd::named(
                                                       jobName, machineName, pagesReached, pageCount)})
                                                 : PrintsAtEnd::notConfirmedText({PrintsAtEnd::namedNotConfirmed(
                                                       jobName, notConfirmedOn, pagesReached + 1, pageCount)})});
            });
    // A print of no job is told as read with the id -1, as each job's is
    // with its id: a job manager that loses its link names those it asked
    // for that were never read.
    connect(h, &SocketCommandHandler::signal_requestPrintCalibration, this, [this, &printing](int machineId) {
        if (!printing.takesNewPrints()) {
            sendToJobManager(14, {-1, printing.refusalAtEnd(PrintingManager::calibrationPrintName())});
            return;
        }
        listJobManagerRequest(-1, [&] { printing.printSorvekCalibrationFile(machineId); });
        sendToJobManager(12, {-1});
    });
    for (const auto request : {&SocketCommandHandler::signal_requestPrintFile,
                               &SocketCommandHandler::signal_requestPrintFirmwareFile}) {
        const bool firmware = request == &SocketCommandHandler::signal_requestPrintFirmwareFile;
        connect(h, request, this, [this, &printing, firmware](int machineId, QString fileLocation) {
            if (!printing.takesNewPrints()) {
                sendToJobManager(14, {-1, printing.refusalAtEnd(PrintingManager::filePrintName())});
                return;
            }
            if (firmware)
                listJobManagerRequest(-1, [&] { printing.printFirmwareFile(machineId, fileLocation); });
            else
                listJobManagerRequest(-1, [&] { printing.printFile(machineId, fileLocation); });
            sendToJobManager(12, {-1});
        });
    }
    if (DashboardWindows *w = m_windows.get()) {
        connect(h, &SocketCommandHandler::signal_printQueueShow, w, &DashboardWindows::showPrintQueueWindow);
        connect(h, &SocketCommandHandler::signal_programSettingsShow, w, &DashboardWindows::showProgramSettingsWindow);
        connect(h, &SocketCommandHandler::signal_troubleshootingShow, w, &DashboardWindows::showTroubleshootingWindow);
    }
    connect(h, &SocketCommandHandler::signal_machineListChanged, this, &QmlWindowApplication::updateMachineList);
    connect(h, &SocketCommandHandler::signal_currentMachineChangedJM, this,
            &QmlWindowApplication::updateCurrentMachine);
    connect(h, &SocketCommandHandler::signal_jobFoldersChangedJM, this, [] {
        // The folder and subfolder the operator picked in the new-job dialog
        // stay picked while they are still listed: read again, the lists
        // chose the folder the job is stored in, and Send to JM filed the
        // job there instead of where the dialog showed; the subfolders were
        // not read again at all (one added could not be picked, one removed
        // was still offered).
        if (ListManager *lists = ListManager::inst())
            lists->readJobFolderDropdownsAgain();
    });
    connect(h, &SocketCommandHandler::signal_syncVisionForcedDisconnectToDashboard, this,
            &QmlWindowApplication::updateVisionForcedDisconnectFromJM);
    connect(h, &SocketCommandHandler::signal_syncVisionTryConnectingToDashboard, this,
            &QmlWindowApplication::updateVisionTryConnectingFromJM);
    // The job manager's answer to an end request: a code the command
    // handler does not take.
    connect(m_jobManagerServer.get(), &LocalServer::signal_commandReady, this,
            [this](QString, QString command, QVariantList data) {
                if (command == QString::number(JobManagerEnd::kAnswerCode) && !data.isEmpty())
                    m_jobManagerEndAnswer = data.first().toInt();
            });
    connect(m_jobManagerServer.get(), &LocalServer::signal_listening, this, [this] {
        if (!m_jobManagerPending)
            return;
        m_jobManagerPending = false;
        openJobManager(m_pendingJobManagerArguments);
    });
    m_jobManagerServer->startServer();
    Config &config = Config::inst();
    connect(&config, &Config::valueHasChanged, this, &QmlWindowApplication::syncConfigWithJobManager);
    connect(h, &SocketCommandHandler::signal_configChangedInJM, &config, [&config] { config.populateEntry(false); });
    m_defaultsSeparateWhitespace = config.separateWhitespaceFromNewJobs();
    connect(&config, &Config::separateWhitespaceFromNewJobsChanged, this,
            &QmlWindowApplication::updateWhitespaceSeparation);
    connect(&printing, &PrintingManager::signal_printQueueModelCountChanged, this,
            &QmlWindowApplication::updatePrintQueueCount);
    // A job manager that comes while prints are queued (opened or opened
    // again later) shows their count from the start, not only from the
    // next change.
    connect(m_jobManagerServer.get(), &LocalServer::signal_clientConnected, this,
            &QmlWindowApplication::updatePrintQueueCount);
    connect(&Machines::inst(), &Machines::signal_synchronize, this, &QmlWindowApplication::updateJMMachines);
}

void QmlWindowApplication::listJobManagerRequest(int jobId, const std::function<void()> &request)
{
    RequestListing listing{QThread::currentThread()->loopLevel(), QString()};
    RequestListing *const outer = std::exchange(m_requestListing, &listing);
    request();
    m_requestListing = outer;
    if (!listing.printId.isEmpty())
        m_jobManagerPrints.insert(listing.printId, jobId);
}

void QmlWindowApplication::setupProcessDataServer()
{
    m_processServer = new LocalServer(perUserServerName(QStringLiteral("TalvexProcess")), this);
    watchDescriptorShortage(m_processServer);
    m_processServer->startServer();
}

void QmlWindowApplication::watchDescriptorShortage(LocalServer *server)
{
    connect(server, &LocalServer::signal_shortOfDescriptors, this, &QmlWindowApplication::tellShortOfDescriptors);
    connect(server, &LocalServer::signal_outOfReach, this, &QmlWindowApplication::tellServerOutOfReach);
}

void QmlWindowApplication::tellServerOutOfReach(const QString &path, bool nameInUse, const QString &why)
{
    if (nameInUse)
        showWarningMessage(tr("Warning"),
                           tr("Another program is serving at the Dashboard's connection %1. Prints from the printer "
                              "driver and the Job Manager may not reach the Dashboard while it does. Close that "
                              "program; the Dashboard takes the connection over once it is free.")
                               .arg(QDir::toNativeSeparators(path)));
    else
        showWarningMessage(tr("Warning"),
                           tr("The Dashboard cannot open its connection %1: %2. Prints from the printer driver and "
                              "the Job Manager cannot reach the Dashboard until it can; it keeps trying.")
                               .arg(QDir::toNativeSeparators(path), why));
}

void QmlWindowApplication::tellShortOfDescriptors()
{
    if (m_shortageTold.isValid() && m_shortageTold.elapsed() < kShortageRetellMs)
        return;
    m_shortageTold.start();
    showWarningMessage(tr("Warning"),
                       tr("The Dashboard has run out of open files. The Job Manager and the printer driver cannot "
                          "reach it for now, and prints sent to it wait. Close programs you do not need; the "
                          "waiting prints come in once files are free again."));
}

void QmlWindowApplication::setupPrinting()
{
    m_printingPool = makeBoundedPool();
    PrintingManager &printing = PrintingManager::inst();
    printing.setThreadPool(m_printingPool);
    connect(&printing, &PrintingManager::signal_error, this, &QmlWindowApplication::showErrorMessage);
    connect(&printing, &PrintingManager::signal_warning, this, &QmlWindowApplication::showWarningMessage);
    connect(&printing, &PrintingManager::signal_info, this, &QmlWindowApplication::showStandardMessage);
    connect(&printing, &PrintingManager::printRefusedAtEnd, this, &QmlWindowApplication::tellPrintRefusedAtEnd);
    // Beside the job database: the prints a run killed while it sent them
    // may not have recorded are told once the event loop runs.
    printing.openPrintJournal(DatabaseNames::appDataFolder() + QStringLiteral("PrintsBeingSent.txt"));
    QMetaObject::invokeMethod(&printing, &PrintingManager::tellPrintsLeftUnrecorded, Qt::QueuedConnection);
}

void QmlWindowApplication::showStandardMessage(QString title, QString message)
{
    qDebug().noquote() << "Standard message recieved:" << title << message;
    // The slots run on the GUI thread, where the message service must live.
    MessageDialog::inst(true)->showMessage(QMessageBox::Information, title, message, false, QDialogButtonBox::Ok,
                                           QDialogButtonBox::Ok);
}

void QmlWindowApplication::selectMachine()
{
    const auto machine = Machines::inst().currentMachine();
    const int id = machine ? machine->databaseId() : -1;
    qDebug() << "Select Machine" << id;
    if (id != -1)
        Config::inst().setMachineId(id);
    selectMachine_ResetRpcConneciton();
    selectMachine_ConnectCamera();
}

void QmlWindowApplication::selectMachine_ConnectCamera()
{
    if (Config::inst().camerasDisabled())
        return;
    const auto machine = Machines::inst().currentMachine();
    const int id = machine ? machine->databaseId() : -1;
    if (id == -1)
        return;
    Config::inst().setMachineId(id);
    const auto target = visionTarget();
    if (!target)
        return;
    if (machine->isSorvekRpcMachine()) {
        const QSizeF table = machine->currentTableSize();
        const QPointF origin = Machine::originInInches(machine->machineType(), table);
        target->connectToMachine(machine->machineType(),
                                 machine->ipAddress().toStdString(), -origin.x(),
                                 -origin.y(), table.width(), table.height());
    } else {
        target->disconnectFromMachine();
    }
}

namespace {

// Whether a child that QProcess still holds as running has ended or is
// ending: the kernel holds its end, or it was killed and its threads are
// still running down (its memory, and so its program's link, goes first, and
// its leader shows as a zombie until the last thread has ended).
bool processIsEnding(pid_t pid)
{
    siginfo_t ended{};
    if (::waitid(P_PID, id_t(pid), &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && ended.si_pid == pid)
        return true;
    char target[8];
    if (::readlink(QByteArray("/proc/" + QByteArray::number(pid) + "/exe").constData(), target, sizeof target) < 0
        && errno == ENOENT)
        return true;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    const int close = line.lastIndexOf(')');
    return close >= 0 && close + 2 < line.size() && (line.at(close + 2) == 'Z' || line.at(close + 2) == 'X');
}

} // namespace

void QmlWindowApplication::openJobManager(QStringList arguments)
{
    if (!m_jobManager)
        return;
    if (m_runEnded || m_endingRun) {
        // Started now, it would come up to a dashboard that is going away
        // (its link cut, a restore replacing the database under it) and be
        // killed with it.
        qWarning() << "The dashboard is ending: the job manager is not opened";
        return;
    }
    if (!m_restoreLocation.isEmpty()) {
        // A restore is chosen: the database the job manager would open is
        // replaced at the end of this run, with all it stored meanwhile. The
        // restarted dashboard opens it on the restored database; a second
        // dashboard that asked is let go, the operator told here.
        qWarning() << "A restore of the database is pending: the job manager opens after the restart";
        m_jobManagerOpened = true;
        showWarningMessage(tr("Job Manager"),
                           tr("The Job Manager cannot be opened while the database is being restored. It opens "
                              "once the program has restarted."));
        if (m_loopbackServer)
            m_loopbackServer->write(QStringLiteral("28"));
        return;
    }
    QStringList known = jobManagerCommandLine(arguments, m_advancedMode,
                                              QCoreApplication::testAttribute(Qt::AA_EnableHighDpiScaling));
    Troubleshooter::inst().checkForUnconfirmedDumpFiles();
    const QString program = jobManagerProgram();
    if (!QFileInfo::exists(program)) {
        qCritical() << "Talvex Job Manager executable not present." << QCoreApplication::applicationDirPath();
        tellJobManagerNotStarted(QStringLiteral("%1: %2").arg(program, QStringLiteral("No such file")));
        return;
    }
    m_jobManagerOpened = true;
    // A job manager that has just ended (killed, crashed) may not have been
    // reaped yet when the request comes first: it is not open any more. One
    // that is ending is waited for until QProcess has taken its end (the end
    // is only looked at here, not taken from QProcess); one whose threads are
    // still running down after that wait is opened again once it has ended.
    if (m_jobManager->state() == QProcess::Running) {
        const pid_t pid = pid_t(m_jobManager->processId());
        if (pid > 0 && processIsEnding(pid)) {
            if (!m_jobManager->waitForFinished(5000)) {
                qDebug() << "Opening the job manager once its last run has ended";
                auto once = std::make_shared<QMetaObject::Connection>();
                *once = connect(
                    m_jobManager, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
                    [this, arguments, once] {
                        disconnect(*once);
                        openJobManager(arguments);
                    },
                    Qt::QueuedConnection);
                return;
            }
        } else {
            m_jobManager->waitForFinished(0);
        }
    }
    if (m_jobManager->state() == QProcess::NotRunning && m_databaseSetUpBegun && !m_jobManagerServer) {
        // Asked for by a second dashboard while the databases are set up
        // (a migration handles events for its progress): started now, it
        // would open a database half way through its update, with no link
        // to come. It starts once the start-up has made its link, and not
        // when the start-up ends there.
        qDebug() << "Opening the job manager once the databases are set up and its link is up";
        m_pendingJobManagerArguments = arguments;
        m_jobManagerPending = true;
        return;
    }
    if (m_jobManager->state() == QProcess::NotRunning && m_jobManagerServer && !m_jobManagerServer->isListening()) {
        // Its link would fail at once (the name may still be held by the
        // dashboard this one restarts from): start it when the server is up.
        qDebug() << "Opening the job manager once its link is up";
        m_pendingJobManagerArguments = arguments;
        m_jobManagerPending = true;
        return;
    }
    if (m_jobManager->state() != QProcess::NotRunning) {
        qDebug() << "Job Manager already open.";
        if (m_jobManagerServer)
            m_jobManagerServer->write(QStringLiteral("22"));
    } else {
        if (QTalvexApplication::openGLCheckIgnored() && !known.contains(option("ignore-opengl")))
            known << option("ignore-opengl");
        qDebug() << "Opening the job manager:" << program << known;
        m_jobManager->start(program, known, QIODevice::ReadWrite);
        if (!m_jobManager->waitForStarted(30000)) {
            qCritical() << "Could not start the job manager:" << m_jobManager->errorString();
            tellJobManagerNotStarted(QStringLiteral("%1: %2").arg(program, m_jobManager->errorString()));
        }
    }
    if (m_loopbackServer)
        m_loopbackServer->write(QStringLiteral("26"), QVariant(uint(m_jobManager->processId())));
}

// The operator asked for the job manager (or the dashboard opens it for
// them): a program that cannot be started is told, not only logged, or the
// click would seem to do nothing.
void QmlWindowApplication::tellJobManagerNotStarted(const QString &reason)
{
    showWarningMessage(tr("Job Manager"), tr("The Job Manager could not be started.") + QStringLiteral("\n\n") + reason);
}

void QmlWindowApplication::showOrKeepAsked()
{
    // Asked for while the start still updates the database (events are
    // handled between its steps), before the window is made: shown then it
    // would be lost, also where the dashboard was started hidden.
    if (!m_windows || !m_windows->mainWindow()) {
        qInfo() << "The window was asked for before it was made: it is shown once the start is through";
        m_showAsked = true;
        return;
    }
    showWindow();
}

bool QmlWindowApplication::refusesHandOver(const char *request) const
{
    // Shown now, the window would go again with the program at once, and
    // the second dashboard, let go, would end without a word: not answered,
    // it tells its operator (see tellNotAnswered).
    if (!m_runEnded && !m_endingRun)
        return false;
    qWarning() << "The dashboard is ending: a second dashboard's request is not taken:" << request;
    return true;
}

void QmlWindowApplication::openDashboard()
{
    if (refusesHandOver("open the dashboard"))
        return;
    showOrKeepAsked();
    if (m_loopbackServer)
        m_loopbackServer->write(QStringLiteral("27"), QVariant(uint(QCoreApplication::applicationPid())));
}

void QmlWindowApplication::jobManagerBringToFront()
{
    if (refusesHandOver("bring the job manager to the front"))
        return;
    if (m_jobManagerServer)
        m_jobManagerServer->write(QStringLiteral("22"));
    if (m_loopbackServer)
        m_loopbackServer->write(QStringLiteral("28"));
}

void QmlWindowApplication::dashboardBringToFront()
{
    if (refusesHandOver("bring the dashboard to the front"))
        return;
    showOrKeepAsked();
    if (m_loopbackServer)
        m_loopbackServer->write(QStringLiteral("28"));
}

bool QmlWindowApplication::closeJobManager()
{
    if (m_closingJobManager) {
        // Asked again from an event handled while waiting: the first call
        // still waits for it and decides.
        qWarning() << "Closing Job Manager: it is being closed already";
        return false;
    }
    m_closingJobManager = true;
    const auto closed = qScopeGuard([this] { m_closingJobManager = false; });
    m_jobManagerOpened = false;
    m_jobManagerPending = false;
    if (!m_jobManager || m_jobManager->state() == QProcess::NotRunning) {
        qDebug() << "Closing Job Manager: Job Manager not running";
        return true;
    }
    // Ask it to close, keep the event loop turning while it does, and end it
    // when it has not stopped in time. One that asks its operator about
    // unsaved changes says so and is waited for; one whose operator keeps
    // editing says so too and stays.
    m_jobManagerEndAnswer = -1;
    m_jobManager->terminate();
    QElapsedTimer waited;
    waited.start();
    bool asking = false;
    while (m_jobManager->state() != QProcess::NotRunning) {
        if (m_jobManagerEndAnswer == JobManagerEnd::KeepsRunning) {
            qWarning() << "Closing Job Manager: it stays open, an edit there is kept open";
            m_jobManagerOpened = true;
            return false;
        }
        if (m_jobManagerEndAnswer == JobManagerEnd::AskingTheOperator && !asking) {
            qDebug() << "Closing Job Manager: it asks its operator about unsaved changes";
            asking = true;
            waited.restart();
        }
        if (waited.elapsed() >= (asking ? kJobManagerAnswerTimeoutMs : kJobManagerCloseTimeoutMs))
            break;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        m_jobManager->waitForFinished(50);
    }
    if (m_jobManager->state() == QProcess::NotRunning)
        return true;
    if (asking) {
        // Its question is still open: ended now, the edit would be lost.
        qWarning() << "Closing Job Manager: its operator has not answered; it stays open";
        m_jobManagerOpened = true;
        return false;
    }
    qWarning() << "The job manager did not close in time; ending it";
    m_jobManager->kill();
    m_jobManager->waitForFinished(5000);
    return true;
}

// ---- windows, QML scene and tray menu ------------------------------------

DashboardWindows &QmlWindowApplication::windowsObject()
{
    if (!m_windows) {
        m_windows = std::make_unique<DashboardWindows>();
        connectWindows();
    }
    return *m_windows;
}

void QmlWindowApplication::connectWindows()
{
    DashboardWindows *w = m_windows.get();
    // The windows' requests.
    connect(w, &DashboardWindows::requestOpenJobManager, this, [this] { openJobManager({}); });
    connect(w, &DashboardWindows::requestQuit, this, &QmlWindowApplication::quitProgram);
    connect(w, &DashboardWindows::requestProgramRestart, this, &QmlWindowApplication::restartProgram);
    connect(w, &DashboardWindows::requestProcessEvents, this, &QmlWindowApplication::processEvents);
    connect(w, &DashboardWindows::requestUpdateJob, this, &QmlWindowApplication::updateNewJobItem);
    connect(w, &DashboardWindows::requestUpdateMachineIndex, this, &QmlWindowApplication::updateJMMachineIndex);
    connect(w, &DashboardWindows::requestSelectMachine, this, &QmlWindowApplication::selectMachine);
    connect(w, &DashboardWindows::requestVersionTexts, this, [this] {
        updateJobManagerVersion();
        updateGhostscriptVersion();
    });
    // What the application tells the scene.
    connect(this, &QmlWindowApplication::jobManagerVersionChanged, w, &DashboardWindows::setJobManagerVersion);
    connect(this, &QmlWindowApplication::ghostscriptVersionChanged, w, &DashboardWindows::setGhostscriptVersion);
    connect(this, &QmlWindowApplication::signal_noNewJobs, w, &DashboardWindows::noNewJobs);
    connect(this, &QmlWindowApplication::signal_openJobInfoDialog, w, &DashboardWindows::openJobInfoDialog);
    connect(this, &QmlWindowApplication::signal_cancelCurrentDialog, w, &DashboardWindows::cancelCurrentDialog);
    connect(this, &QmlWindowApplication::signal_clearSvg, w, &DashboardWindows::clearSvg);
}

void QmlWindowApplication::setupTrayMenu()
{
    windowsObject().setupTrayMenu();
}

void QmlWindowApplication::setupUnits()
{
    windowsObject().setupUnits();
    connect(&UnitHandler::inst(), &UnitHandler::signal_changeUnits, this, &QmlWindowApplication::changeUnits,
            Qt::UniqueConnection);
}

void QmlWindowApplication::setupQML(bool advancedMode)
{
    DashboardWindows &w = windowsObject();
    w.setupQML(advancedMode);
    // Every end of the run (Quit, the session's end, a restart) leaves the
    // event loop; the scene is still whole then, and the databases open.
    connect(this, &QCoreApplication::aboutToQuit, this, &QmlWindowApplication::keepNewJobEdits,
            Qt::UniqueConnection);
    // After the edits: a print asked for with a save is asked for once the
    // save is stored.
    connect(this, &QCoreApplication::aboutToQuit, this, &QmlWindowApplication::finishPrints,
            Qt::UniqueConnection);

    if (QmlManager *manager = w.qmlManager()) {
        connect(manager, &QmlManager::signal_backupDatabase, this, &QmlWindowApplication::backupDatabaseDefault);
        connect(manager, &QmlManager::signal_restoreDatabase, this, &QmlWindowApplication::restoreDatabase);
        connect(manager, &QmlManager::signal_compressDatabase, this,
                &QmlWindowApplication::compressDatabaseAndRestart);
        connect(manager, &QmlManager::signal_clearDatabase, this, &QmlWindowApplication::clearDatabase);
        connect(manager, &QmlManager::signal_clearAllJobs, this, &QmlWindowApplication::clearAllJobs);
        connect(manager, &QmlManager::signal_clearAllQueuedJobs, this, &QmlWindowApplication::clearQueuedJobs);
        connect(manager, &QmlManager::signal_clearUncategorizedJobs, this,
                &QmlWindowApplication::clearUncategorizedJobs);
    }
    if (const auto vision = visionSystem()) {
        connect(vision.get(), &VisionSystemQml::currentStateChangedForcedDisconnect, this,
                &QmlWindowApplication::syncVisionForcedDisconnectToJM);
        connect(vision.get(), &VisionSystemQml::currentStateChangedTryConnecting, this,
                &QmlWindowApplication::syncVisionTryConnectingToJM);
    }
    if (ListManager *lists = ListManager::inst()) {
        connectIncomingJobModel(lists->jobsModel());
        if (QmlModel *settings = lists->jobSettingsModel())
            connect(settings, &QmlModel::signal_databaseAdd, this, &QmlWindowApplication::NotifyOfNewJobSettings);
        if (QmlModel *materials = lists->materialsModel())
            connect(materials, &QmlModel::signal_databaseAdd, this,
                    &QmlWindowApplication::NotifyOfNewMaterialSettings);
    }
    if (MainWindowDashboard *window = w.mainWindow())
        connect(window, &MainWindowDashboard::signal_machineHistoryChanged, this,
                &QmlWindowApplication::updateMachineHistoryInJM);

    // After start-up the incoming-job list is loaded without showing the window.
    QMetaObject::invokeMethod(
        this, [this] { updateNewJobItemAndWindow(false); }, Qt::QueuedConnection);
}

void QmlWindowApplication::showNormal()
{
    if (m_windows)
        m_windows->showNormal();
}

void QmlWindowApplication::hide()
{
    if (m_windows)
        m_windows->hide();
}

void QmlWindowApplication::showWindow()
{
    if (m_windows)
        m_windows->showWindow();
}

void QmlWindowApplication::showReceivingJobMessage(QString jobName)
{
    if (m_windows)
        m_windows->showReceivingJobMessage(jobName);
}

void QmlWindowApplication::changeUnits()
{
    Config::inst().setUnitType(UnitHandler::inst().unitType());
}
// ---------------------------------------------------------------------------

void QmlWindowApplication::closeConnections()
{
    if (m_loopbackServer)
        m_loopbackServer->stop();
    m_loopbackServer.reset();
    m_loopbackSocket.reset();
    // The names go with the loopback server's: a dashboard started after
    // this one (a restart) takes them over at once, and the job manager it
    // starts links to it, not to this ending process. Links already made
    // stay up until the process ends.
    for (LocalServer *server : {m_jobManagerServer.get(), m_printDataServer, m_processServer}) {
        if (server)
            server->stop();
    }
}

void QmlWindowApplication::deconstruct()
{
    markRunEnded();
    if (m_lateRefusalShown)
        MessageDialog::letShownMessagesBeRead(PrintsAtEnd::kMessageMs);
    if (m_windows)
        m_windows->deconstruct();
    QCoreApplication::sendPostedEvents();
    // Prints still queued are not sent once the program has ended; a print
    // that reaches its machine meanwhile is recorded while the databases
    // are open.
    PrintingManager::inst().endTransfers(10000);
    closeConnections();
    if (m_databaseThread) {
        DBMain::inst().close();
        Config::inst().close();
    }
    for (QThread *thread : {m_newJobThread.get(), m_databaseThread.get()}) {
        if (!thread)
            continue;
        // Work that waits on a peer (the intake asking a restarting CUPS
        // scheduler for a job's name) gives up rather than hold the end.
        thread->requestInterruption();
        thread->quit();
        if (!thread->wait(10000)) {
            qCritical() << "A worker thread did not end in time; the program ends without it";
            m_workersEnded = false;
        }
    }
    // The conversion runs on a thread of the intake's own; it is reached
    // only once the intake's thread, which owns it, has ended.
    if (m_newJobThread && m_newJobThread->isFinished() && !NewJobHandler::inst().endConversion(10000)) {
        qCritical() << "The conversion's thread did not end in time; the program ends without it";
        m_workersEnded = false;
    }
    // The links still open (senders in the middle of a job, the job
    // manager's) are served by threads of their own: they are ended here,
    // not left running while the application and the program's objects are
    // destroyed.
    if (!LocalSocketWorker::endAllConnections(10000)) {
        qCritical() << "A connection's thread did not end in time; the program ends without it";
        m_workersEnded = false;
    }
    // Taken jobs that were not stored are taken in again at the next start.
    if (m_newJobThread)
        NewJobHandler::inst().keepUnstoredJobs();
    // Time estimations and thumbnails still on pool threads paint: they end
    // while the application object is there, not as the pools end with the
    // program's last objects after it.
    TimeEstimationWorker::abortAll();
    if (!endBoundedPoolTasks(10000)) {
        qCritical() << "A pool thread's task did not end in time; the program ends without it";
        m_workersEnded = false;
    }
    // Its servers and databases closed, this run no longer keeps the next
    // dashboard from being the first (a restart after a restore starts it
    // before this process has ended).
    releaseInstanceLock();
}

void QmlWindowApplication::showErrorMessage(QString title, QString message)
{
    qCritical().noquote() << "Error message recieved:" << title << message;
    // Queued calls run while a message waits for the operator, and each
    // failed print of a burst (a machine switched off with many prints
    // queued for it) brings one: opened inside the open one, they would
    // nest one event loop per failure and leave hundreds of windows to
    // close. Such a message waits until the open one is closed.
    if (m_errorMessageOpen || !m_waitingErrors.empty()) {
        m_waitingErrors.emplace_back(title, message);
        return;
    }
    // While the run goes on, opened in a step of its own, not inside the
    // call that raised it (a print asked for by a save that waited for the
    // database another program held): the keys and clicks the operator gave
    // the window while it waited reach it first. Opened at once, the message
    // would block the window, and what was typed into it meanwhile would be
    // dropped. Later ones wait behind it as behind an open one. Outside the
    // event loop (before it runs, once it has been left) and while the run
    // ends it opens at once: no step may come to open it. A message answered
    // automatically blocks nothing and is answered at once too.
    if (m_runEnded || m_endingRun || QThread::currentThread()->loopLevel() == 0
        || MessageDialog::autoAnswerEnabled()) {
        showErrorNow(title, message);
        return;
    }
    m_errorMessageOpen = true;
    QMetaObject::invokeMethod(
        this,
        [this, title, message] {
            takeInputGivenMeanwhile();
            showErrorNow(title, message);
        },
        Qt::QueuedConnection);
}

void QmlWindowApplication::takeInputGivenMeanwhile()
{
    // The window system's events queued while the thread was held become
    // input events over a few passes of the loop (each pass hands on what
    // the one before read); it ends once nothing more is pending.
    QCoreApplication::processEvents(QEventLoop::AllEvents, kInputGivenMeanwhileMs);
}

void QmlWindowApplication::showErrorNow(const QString &title, const QString &message)
{
    m_errorMessageOpen = true;
    // Returns after the operator closed it; queued calls run meanwhile.
    MessageDialog::inst(true)->showSynchronousMessage(QMessageBox::Critical, title, message, false,
                                                      QDialogButtonBox::Ok, QDialogButtonBox::Ok);
    m_errorMessageOpen = false;
    // The next ones from the event loop this one was shown in, not from
    // inside this call: a run that ends meanwhile is not held up by them.
    if (!m_waitingErrors.empty() && !std::exchange(m_waitingErrorsPosted, true))
        QMetaObject::invokeMethod(this, &QmlWindowApplication::showWaitingErrors, Qt::QueuedConnection);
}

void QmlWindowApplication::showWaitingErrors()
{
    m_waitingErrorsPosted = false;
    if (m_errorMessageOpen || m_waitingErrors.empty())
        return;
    // The first one waiting, with the next few of its title. A paragraph
    // they share (the machine that could not be reached) is shown once;
    // each names its own print.
    const QString title = m_waitingErrors.front().first;
    const QString paragraphBreak = QStringLiteral("\n\n");
    QStringList paragraphs;
    int gathered = 0;
    for (auto it = m_waitingErrors.begin(); it != m_waitingErrors.end() && gathered < kErrorsPerMessage;) {
        if (it->first != title) {
            ++it;
            continue;
        }
        for (const QString &paragraph : it->second.split(paragraphBreak))
            if (!paragraphs.contains(paragraph))
                paragraphs << paragraph;
        ++gathered;
        it = m_waitingErrors.erase(it);
    }
    showErrorNow(title, paragraphs.join(paragraphBreak));
}

void QmlWindowApplication::showWarningMessage(QString title, QString message)
{
    qWarning().noquote() << "Warning message recieved:" << title << message;
    MessageDialog::inst(true)->showMessage(QMessageBox::Warning, title, message, false, QDialogButtonBox::Ok,
                                           QDialogButtonBox::Ok);
}

// ---- Databases: set-up and migration at start-up ---------------------------

namespace {

MessageDialog::Button askSynchronously(MessageDialog::Icon icon, const QString &title, const QString &text,
                                       MessageDialog::Buttons buttons, MessageDialog::Button defaultButton)
{
    return MessageDialog::inst()->showSynchronousMessage(icon, title, text, false, buttons, defaultButton).button;
}

// The platform's file dialogs; with automatic answers (headless runs) they
// count as cancelled.
QString chooseFile(bool save, const QString &caption, const QString &path, const QString &filter)
{
    if (MessageDialog::autoAnswerEnabled()) {
        qInfo() << "File dialog answered automatically (cancelled):" << caption;
        return QString();
    }
    if (!save)
        return QFileDialog::getOpenFileName(nullptr, caption, path, filter);
    // A name given without an extension (the offered one has none) gets the
    // backups' own: without it the backup is not among the files the restore
    // offers.
    QFileDialog dialog(nullptr, caption, path, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(DatabaseMaintenance::backupSuffix());
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

} // namespace

QString QmlWindowApplication::jobDatabaseFile()
{
    return DatabaseNames::jobDatabasePath();
}

DatabaseUpdateResult QmlWindowApplication::setupDatabaseManager()
{
    m_databaseSetUpBegun = true;
    const QString database = jobDatabaseFile();
    tellCopiesNotMade();
    // A copy that an earlier run did not finish (killed during a backup,
    // a restore or the update's own copy) is of no use: its part goes.
    DatabaseBackup::removeLeftoverParts(QFileInfo(database).absolutePath(), database);
    // Opening the job database adds the program's columns to it: one that
    // cannot be migrated is refused before that, and stays as it was.
    if (MigrationDriver::refusedBeforeOpening(jobDatabaseFile(),
                                              [](MigrationDriver::Icon icon, const QString &title, const QString &text,
                                                 int buttons, int defaultButton) {
                                                  return int(askSynchronously(MessageDialog::Icon(icon), title, text,
                                                                              MessageDialog::Buttons(buttons),
                                                                              MessageDialog::Button(defaultButton)));
                                              }))
        return {true, 0, Version()};
    m_databaseThread.reset(new QThread);
    DBMain &db = DBMain::inst();
    db.moveToThread(m_databaseThread.get());
    if (const auto machines = db.machineTable())
        machines->moveToThread(m_databaseThread.get());
    m_databaseThread->start(QThread::InheritPriority);
    setupTroubleshooter();
    const DatabaseUpdateResult result = checkForUpdates();
    if (!result.quit) {
        updateDatabaseVersions();
        // The zoom notice may show again after each start of the dashboard,
        // unless the operator switched it off for good (a negative value).
        Config &config = Config::inst();
        if (config.get(QStringLiteral("HasShownHDPlusZoomNotification")).toInt() >= 0)
            config.setHasShownHDPlusZoomNotification(false);
        // The same for a backup into the backup folder.
        const QString folder = maintenance().backupFolder();
        if (QFileInfo(folder).isDir())
            DatabaseBackup::removeLeftoverParts(folder, database,
                                                QLatin1Char('.') + DatabaseMaintenance::backupSuffix());
    }
    return result;
}

void QmlWindowApplication::tellCopiesNotMade()
{
    const QString database = jobDatabaseFile();
    // A restore or backup the operator chose that a run ended before it was
    // made (killed, or crashed): the database in use is the old one, a file
    // of the backup's name an earlier one, which they must not take for the
    // copy. The part of a backup goes, wherever the operator put it. (The
    // names are the operator's, shown as they are in the message's markup.)
    // A restore that was made but killed while it told which jobs printed
    // into the suite the restored database lacks has that told again.
    const auto tell = [](const QString &title, const QString &lead, const QString &why) {
        askSynchronously(QMessageBox::Critical, title, lead + MessageDialog::htmlUnorderedList({why}),
                         QDialogButtonBox::Ok, QDialogButtonBox::Ok);
    };
    CopyNote restore = CopyNote::restoreOf(database);
    // Made, and killed while it told which jobs the restored database lacks.
    const QString untold = restore.untold();
    if (const QString unmade = restore.unmade(); unmade.isEmpty() && !untold.isEmpty()) {
        askSynchronously(QMessageBox::Warning, tr("Database Restore"), untold, QDialogButtonBox::Ok,
                         QDialogButtonBox::Ok);
    } else if (!unmade.isEmpty()) {
        tell(tr("Database Restore Error"), tr("The database could not be restored."),
             tr("The Dashboard ended before the database was replaced by %1: the database in use is the one from "
                "before the restore. Restore the file again to use it.")
                 .arg(unmade.toHtmlEscaped()));
        restore.clear();
    }
    CopyNote backup = CopyNote::backupOf(database);
    if (const QString unmade = backup.unmade(); !unmade.isEmpty()) {
        const QFileInfo file(unmade);
        if (file.isAbsolute() && file.absoluteDir().exists())
            DatabaseBackup::removeLeftoverParts(file.absolutePath(), database, file.fileName());
        tell(tr("Database Backup Error"), tr("The database could not be backed up."),
             tr("The Dashboard ended before the database was backed up to %1: back it up again.")
                 .arg(unmade.toHtmlEscaped()));
        backup.clear();
    }
}

DatabaseUpdateResult QmlWindowApplication::checkForUpdates()
{
    DatabaseUpdater updater;
    // A machine of a database before 2.0 names the printer it was reached
    // through; its network address comes from that printer's port. The list
    // of installed printers is read once, when the first machine asks.
    std::unique_ptr<QmlModel> printers;
    updater.setPrinterLookup([&printers](const QString &printerName) -> std::pair<bool, QString> {
        if (!printers) {
            printers = std::make_unique<QmlModel>();
            PrintDeviceManager::populateModelWithListOfPrintDrivers(printers.get());
        }
        const QPair<bool, QString> found = PrintingManager::getIpOfDriver(printerName, printers.get());
        return {found.first, found.second};
    });
    MigrationDriver driver(updater, [this] {
        MigrationDriver::Hooks hooks;
        hooks.ask = [](MigrationDriver::Icon icon, const QString &title, const QString &text, int buttons,
                       int defaultButton) {
            return int(askSynchronously(MessageDialog::Icon(icon), title, text, MessageDialog::Buttons(buttons),
                                        MessageDialog::Button(defaultButton)));
        };
        hooks.backupDatabase = [this](bool showError, bool allowRestart) {
            return backupDatabase(showError, allowRestart);
        };
        hooks.chooseBackupFile = [this] {
            return chooseFile(true, tr("Backup Database"),
                              getBackupPath() + QLatin1Char('/')
                                  + DatabaseMaintenance::defaultBackupName(QDate::currentDate()),
                              DatabaseMaintenance::fileFilter());
        };
        hooks.backupDatabaseToFile = [this](const QString &file) { return backupDatabaseToFile(file); };
        hooks.exitNow = [](int code) {
            qCritical() << "Ending the program at the database check with" << code;
            std::exit(code);
        };
        hooks.closeDatabases = [] {
            DBMain::inst().close();
            Config::inst().close();
        };
        hooks.reloadConfig = [] { Config::inst().populateEntry(false); };
        hooks.configVersion = [] { return Config::inst().version(); };
        return hooks;
    }(), DBMain::inst().path(), DatabaseNames::configDatabasePath());
    return driver.checkForUpdates();
}

void QmlWindowApplication::updateDatabaseVersions()
{
    DatabaseUpdater updater;
    updater.stampProgramVersion();
}

void QmlWindowApplication::setupTroubleshooter()
{
    Troubleshooter &t = Troubleshooter::inst();
    t.registerFile(DatabaseNames::configDatabasePath());
    t.registerAppDataFile(QStringLiteral("job.ps"), QString());
    t.registerAppDataFile(QStringLiteral("job.svg"), QString());
    t.registerFile(QStringLiteral("addprinter.install.log"));
    t.registerFile(QStringLiteral("addprinter.rndis.log"));
    for (const char *folder : {"print-prn", "print-svg", "gs-ps", "gs-svg", "dashboard-logs", "dashboard-crash",
                               "jm-logs", "jm-crash", "logs", "crashpad"})
        t.registerAppDataDirectory(QLatin1String(folder));
}

void QmlWindowApplication::setupLibrary()
{
    qDebug() << "Copying library files";
    // The library that comes with the program, beside it.
    const QString source = QDir(QCoreApplication::applicationDirPath())
                               .filePath(QLatin1String(DatabaseNames::baseMaterialLibraryName));
    const QString target = DatabaseNames::materialLibraryPath();
    // Copied beside the working library and put in its place only once
    // whole: a disk that cannot take all of it keeps the library found (one
    // removed first was lost, and a copy cut short left none).
    QFile base(source);
    QSaveFile copy(target);
    bool copied = base.open(QIODevice::ReadOnly) && copy.open(QIODevice::WriteOnly);
    while (copied && !base.atEnd()) {
        const QByteArray block = base.read(1 << 16);
        copied = !block.isEmpty() && copy.write(block) == block.size();
    }
    copied = copied && base.error() == QFileDevice::NoError && copy.commit();
    if (copied)
        return;
    const bool unread = !base.isOpen() || base.error() != QFileDevice::NoError;
    qWarning() << "Could not copy library file" << (unread ? base.errorString() : copy.errorString()) << source
               << "to" << target;
    copy.cancelWriting();
    showWarningMessage(tr("Material Library"),
                       (QFileInfo::exists(target)
                            ? tr("The material library that comes with the program could not be put in place of the "
                                 "one in use, which stays in use.")
                            : tr("The material library that comes with the program could not be put in place: "
                                 "machines added now get none of its material settings."))
                           + QStringLiteral("\n\n")
                           + (unread ? tr("The program's installation may be damaged: install it again.")
                                     : tr("The disk may be full: make room on it and start the Dashboard again.")));
}

void QmlWindowApplication::updateCurrentMachine(int machineIndex)
{
    Machines &machines = Machines::inst();
    if (machineIndex < 0 && machines.count() > 0)
        return;
    // A machine the job manager has just added is not in this list yet: the
    // list is read again first, so that the new machine becomes the current
    // one here too (and is stored as the configured machine).
    if (machineIndex >= machines.count())
        if (ListManager *lists = ListManager::inst())
            lists->populateMachineList();
    machines.setCurrentIndex(machineIndex, true, false);
}

// ---- Database maintenance ----------------------------------------------------

DatabaseMaintenance &QmlWindowApplication::maintenance()
{
    if (!m_maintenance) {
        DatabaseMaintenance::Hooks hooks;
        hooks.ask = &askSynchronously;
        hooks.saveFile = [](const QString &caption, const QString &path, const QString &filter) {
            return chooseFile(true, caption, path, filter);
        };
        hooks.openFile = [](const QString &caption, const QString &path, const QString &filter) {
            return chooseFile(false, caption, path, filter);
        };
        hooks.closeJobManager = [this] { return closeJobManager(); };
        hooks.restartProgram = [this] { restartProgram(); };
        hooks.restoreChosen = [this](const QString &file) { m_restoreLocation = file; };
        hooks.showCompressing = [] {
            MessageDialogResultPtr notice = MessageDialog::inst()->showMessage(
                QMessageBox::NoIcon, tr("Database Compression"), tr("Compressing..."), false,
                QDialogButtonBox::NoButton, QDialogButtonBox::NoButton);
            return std::function<void()>([notice] {
                if (notice)
                    notice->forceClose();
            });
        };
        m_maintenance = std::make_unique<DatabaseMaintenance>(std::move(hooks));
    }
    return *m_maintenance;
}

QString QmlWindowApplication::getBackupPath() { return maintenance().getBackupPath(); }
QString QmlWindowApplication::backupDatabaseToFile(QString fileName) { return maintenance().backupDatabaseToFile(fileName); }
QString QmlWindowApplication::backupDatabase(bool showError, bool allowRestart)
{
    return maintenance().backupDatabase(showError, allowRestart);
}
QString QmlWindowApplication::backupDatabaseDefault() { return backupDatabase(true, true); }
bool QmlWindowApplication::compressDatabase() { return maintenance().compressDatabase(); }
bool QmlWindowApplication::compressDatabaseAndRestart() { return maintenance().compressDatabaseAndRestart(); }
void QmlWindowApplication::restoreDatabase()
{
    // The restore ends the job manager (it has the database open); the
    // restarted dashboard opens it again, as after any other restart.
    const bool jobManagerWasOpen = m_jobManagerOpened;
    m_restoreLocation = maintenance().restoreDatabase();
    if (!m_restoreLocation.isEmpty() && jobManagerWasOpen)
        m_jobManagerOpened = true;
}
void QmlWindowApplication::restoreDatabaseFromLocation(QString location, bool jobManagerClosed)
{
    // The job manager still running has the old file open and may write it.
    if (!jobManagerClosed) {
        qCritical() << "The database is not restored from" << location << ": the job manager still runs";
        askSynchronously(QMessageBox::Critical, tr("Database Restore Error"),
                         tr("The database could not be restored.")
                             + MessageDialog::htmlUnorderedList({tr("The Job Manager did not close.")}),
                         QDialogButtonBox::Ok, QDialogButtonBox::Ok);
        CopyNote::restoreOf(jobDatabaseFile()).clear();
        return;
    }
    // A thread that did not end may still write the database.
    if (!m_workersEnded) {
        qCritical() << "The database is not restored from" << location << ": a worker thread still uses it";
        askSynchronously(QMessageBox::Critical, tr("Database Restore Error"), tr("The database could not be restored."),
                         QDialogButtonBox::Ok, QDialogButtonBox::Ok);
        CopyNote::restoreOf(jobDatabaseFile()).clear();
        return;
    }
    maintenance().restoreDatabaseFromLocation(location, jobDatabaseFile());
}
void QmlWindowApplication::clearDatabase() { m_newJobsCleared = maintenance().clearDatabase() || m_newJobsCleared; }
void QmlWindowApplication::clearAllJobs() { m_newJobsCleared = maintenance().clearAllJobs() || m_newJobsCleared; }
void QmlWindowApplication::clearQueuedJobs() { m_newJobsCleared = maintenance().clearQueuedJobs() || m_newJobsCleared; }
void QmlWindowApplication::clearUncategorizedJobs() { maintenance().clearUncategorizedJobs(); }
void QmlWindowApplication::removeListOfJobs(std::shared_ptr<Table> jobTable, std::vector<int> jobIds)
{
    maintenance().removeListOfJobs(jobTable, jobIds);
}
void QmlWindowApplication::limitTempJobs() { maintenance().limitTempJobs(); }
void QmlWindowApplication::changeIncludeDatabase(bool includeDB)
{
    // The troubleshooting page's box reaches the windows directly; this is
    // the same registration for other callers.
    windowsObject().changeIncludeDatabase(includeDB);
}

// ---- Synchronisation with the job manager -------------------------------------

void QmlWindowApplication::sendToJobManager(int code, const QVariantList &arguments)
{
    if (m_jobManagerServer)
        m_jobManagerServer->write(QString::number(code), arguments);
}

void QmlWindowApplication::syncConfigWithJobManager() { sendToJobManager(1); }
void QmlWindowApplication::syncVisionForcedDisconnectToJM() { sendToJobManager(31); }
void QmlWindowApplication::syncVisionTryConnectingToJM() { sendToJobManager(33); }

void QmlWindowApplication::NotifyOfNewJobSettings()
{
    sendToJobManager(3, {QVariant(DBMain::inst().settingsTable()->getInsertID())});
}

void QmlWindowApplication::NotifyOfNewMaterialSettings()
{
    sendToJobManager(21, {QVariant(DBMain::inst().settingsTable()->getInsertID())});
}

void QmlWindowApplication::updateJMMachines() { sendToJobManager(19, {}); }

void QmlWindowApplication::updateJMMachineIndex()
{
    const Machines &machines = Machines::inst();
    const int index = machines.currentIndex();
    if (index >= 0 && index < machines.count())
        sendToJobManager(7, {index});
}

void QmlWindowApplication::updateMachineHistoryInJM() { sendToJobManager(20); }

void QmlWindowApplication::updatePrintQueueCount()
{
    sendToJobManager(15, {PrintingManager::inst().printQueueModelCount()});
}

void QmlWindowApplication::updateMachineList()
{
    Machines &machines = Machines::inst();
    const int index = machines.currentIndex();
    const int chosen = machines.isValidIndex(index) ? machines.currentId() : -1;
    if (ListManager *lists = ListManager::inst())
        lists->populateMachineList();
    // The machine chosen stays chosen: a machine the other program removed or
    // moved above it, or added before it, moves it to another place, and the
    // machine that came to its old place would take its jobs and prints.
    // Only a machine that is gone leaves its place to the one that took it.
    const int listed = chosen > 0 ? machines.indexOfItemWithId(chosen) : -1;
    machines.setCurrentIndex(listed >= 0 ? listed : index, true, false);
}

void QmlWindowApplication::updateVisionForcedDisconnectFromJM()
{
    if (const auto vision = visionSystem())
        vision->forceDisconnect();
}

void QmlWindowApplication::updateVisionTryConnectingFromJM()
{
    if (const auto vision = visionSystem())
        vision->tryReconnect(false);
}

IncomingJobStore &QmlWindowApplication::incomingJobs()
{
    if (!m_incomingJobs) {
        IncomingJobStore::Hooks hooks;
        hooks.send = [this](int code, const QVariantList &arguments) { sendToJobManager(code, arguments); };
        hooks.limitTempJobs = [this] { limitTempJobs(); };
        m_incomingJobs = std::make_unique<IncomingJobStore>(std::move(hooks));
    }
    return *m_incomingJobs;
}

void QmlWindowApplication::updateWhitespaceSeparation()
{
    const bool separate = Config::inst().separateWhitespaceFromNewJobs();
    if (separate == m_defaultsSeparateWhitespace)
        return;
    // Refused, the machines keep the defaults made for the other handling:
    // the operator is told, and the defaults are cleared at the next change.
    bool held = false;
    if (!incomingJobs().clearMachineDefaultSettings(&held)) {
        QmlDatabaseModel::showStoreFailure(false, held);
        return;
    }
    m_defaultsSeparateWhitespace = separate;
}
void QmlWindowApplication::copyNewJob(EntryStructure es)
{
    // Refused (the database held by the job manager or another program past
    // the busy time-out), the job is still a new job: the save that sent it
    // says so, instead of closing the dialog as if the job had been sent.
    if (incomingJobs().copyNewJob(es) < 0 && m_incomingJobModel)
        m_incomingJobModel->noteMoveRefused();
}

void QmlWindowApplication::saveJobData(int jobDataId, bool svgDocIsDirty, QByteArray jobData, QByteArray originalJob)
{
    if (!incomingJobs().saveJobData(jobDataId, svgDocIsDirty, jobData, originalJob) && m_incomingJobModel)
        m_incomingJobModel->noteDrawingStoreFailure();
}

void QmlWindowApplication::saveDefaultSettings(EntryStructure settings)
{
    // Refused, the machine would go on giving new jobs the settings of an
    // older one: the save that sent them says so, and the operator saves
    // again.
    // They were made for the machine chosen when the save was asked for;
    // one picked while the save was on its way keeps its own.
    const auto machine = Machines::inst().currentMachine();
    const std::optional<int> asked = m_incomingJobModel ? m_incomingJobModel->machineOfSaveAsked() : std::nullopt;
    const int machineId = asked && *asked >= 0 ? *asked : (machine ? machine->databaseId() : -1);
    if (machineId >= 0 && !incomingJobs().saveDefaultSettings(machineId, settings) && m_incomingJobModel)
        m_incomingJobModel->noteSettingsStoreRefused();
}

void QmlWindowApplication::printRecentlyAddedJob(int jobPage)
{
    Q_UNUSED(jobPage)
    if (!m_incomingJobModel)
        return;
    DBMain &db = DBMain::inst();
    const auto current = m_incomingJobModel->currentItem();
    const bool moved = current && current->get(QStringLiteral("MoveAfterSave")).toBool();
    const int jobId = moved ? db.jobTable()->getInsertID() : (current ? current->get(QStringLiteral("ID")).toInt() : -1);
    const QString tableName = moved ? QStringLiteral("Jobs") : QStringLiteral("NewJobs");
    // The print date and history are written by the printing manager once
    // the machine has received the job whole. The machine is the one chosen
    // when the print was asked for: one picked while its save was stored
    // does not get it.
    const auto machine = Machines::inst().currentMachine();
    const std::optional<int> asked = m_incomingJobModel->machineOfPrintAsked();
    const int machineId = asked && *asked >= 0 ? *asked : (machine ? machine->databaseId() : -1);
    PrintingManager::inst().printJob(jobId, machineId, QTransform(), tableName);
}

void QmlWindowApplication::updateNewJobItem() { updateNewJobItemAndWindow(true); }

void QmlWindowApplication::updateNewJobItemAndWindow(bool doShowWindow)
{
    if (!m_incomingJobModel)
        return;
    // The job on show is being saved (and perhaps printed): its row, with
    // what its dialog set on it (moved to the jobs, filed in a folder), is
    // the one the save writes. Read again now, the list would put a fresh
    // copy of the row in its place: the job would stay among the new jobs,
    // be printed from there, and show up again to be printed once more. The
    // list is read once the save is done.
    if (m_incomingJobModel->backgroundSaveRunning()) {
        qDebug() << "The job on show is being saved; the list of new jobs is read after it.";
        m_refreshAfterSave = true;
        m_showWindowAfterSave = m_showWindowAfterSave || doShowWindow;
        return;
    }
    m_refreshAfterSave = false;
    m_showWindowAfterSave = false;
    if (m_incomingJobModel->savingInProgress())
        MessageDialog::inst()->showMessage(QMessageBox::Warning, tr("Warning"),
                                           tr("The previous job data may not have been fully saved to the database.")
                                               + QStringLiteral("\n\n")
                                               + tr("If this error persists, contact Talvex Support."),
                                           false, QDialogButtonBox::Ok, QDialogButtonBox::Ok);
    // A read that failed left the jobs shown as they were (the operator was
    // told): the job chosen and the dialog on it stay too.
    if (!populateModelFromTable(m_incomingJobModel, QStringLiteral("NewJobs"), -1))
        return;
    if (m_incomingJobModel->count() > 0) {
        m_incomingJobModel->setCurrentIndex(0, true, false);
        emit signal_openJobInfoDialog();
        if (doShowWindow && m_windows)
            m_windows->showWindowForJob();
    } else {
        emit signal_noNewJobs();
        emit signal_clearSvg(-1);
    }
}

bool QmlWindowApplication::populateModelFromTable(QmlModel *model, const QString &tableName, int limit)
{
    // A read the database refuses, or that breaks off part way, is told:
    // the empty view would say that no job came in.
    ListReadWatch watch(ListReadWatch::List::Jobs);
    DBMain &db = DBMain::inst();
    const auto table = db.table(tableName);
    const auto settings = db.settingsTable();
    std::vector<EntryStructure> rows;
    if (!table || !settings || !table->selectAllEntries()) {
        watch.fail();
    } else {
        while ((limit < 0 || int(rows.size()) < limit) && table->next()) {
            // The job's own columns stay as they are; its settings row's
            // come after them under the settings table's prefix.
            // A job without a settings row still has every settings column
            // (the scene reads them), empty rather than those of the row
            // read last.
            const quint64 failures = QueryExecuter::failuresOnThisThread();
            const bool hasSettings = settings->selectFirst(
                QStringLiteral("ID"), table->structure().get(QStringLiteral("SettingsID")), WHERE_LIKE);
            // One whose settings row could not be read is not offered with
            // empty settings: its save would store them over those stored.
            if (!hasSettings && QueryExecuter::failuresOnThisThread() != failures)
                continue;
            EntryStructure combined = table->combine({settings});
            if (!hasSettings) {
                for (int i = table->unpackStructure().size(); i < combined.size(); ++i)
                    combined[i].value = QVariant();
            }
            rows.push_back(std::move(combined));
        }
    }
    // The rows shown stay until a read succeeds: a job arriving while the
    // file cannot be read whole would otherwise take the jobs waiting (and
    // the one being looked at) out of the operator's sight. Only an empty
    // list shows what could be read.
    if (watch.failed() && model->count() > 0) {
        qWarning() << "The list of new jobs could not be read whole; the jobs shown are kept";
        return false;
    }
    model->clear(true);
    int first = -1;
    for (const EntryStructure &row : rows) {
        const int index = model->addItem(row, -1);
        first = first < 0 ? index : std::min(first, index);
    }
    if (!rows.empty()) {
        model->finalizeListAdd(first, int(rows.size()));
        model->setCurrentIndex(0, true, false);
    }
    return true;
}

void QmlWindowApplication::connectIncomingJobModel(QmlJobModel *model)
{
    m_incomingJobModel = model;
    if (!model)
        return;
    connect(model, &QmlModel::signal_databaseSave, this, &QmlWindowApplication::copyNewJob);
    connect(model, &QmlModel::signal_databaseSaveAndBringToTop, this, &QmlWindowApplication::copyNewJob);
    connect(model, &QmlJobModel::signal_dataDatabaseSave, this, &QmlWindowApplication::saveJobData,
            Qt::DirectConnection);
    connect(model, &QmlJobModel::signal_settingsDatabaseSave, this, &QmlWindowApplication::saveDefaultSettings);
    // A save that moved its job into the job list has ended: the job
    // manager hears of the job at once if the save was kept.
    connect(model, &QmlJobModel::signal_jobDataSavedToDatabase, this, [this] { incomingJobs().settleMoves(); });
    connect(model, &QmlJobModel::signal_jobDataSaveFailed, this, [this] { incomingJobs().settleMoves(); });
    connect(model, &QmlJobModel::signal_printCurrentJob, this, &QmlWindowApplication::printRecentlyAddedJob);
    // A save made for a print notes the machine chosen at the click.
    model->setPrintMachineSource([] {
        const auto machine = Machines::inst().currentMachine();
        return machine ? machine->databaseId() : -1;
    });
    // Queued: the save's own reactions (its print, the dialog's request to
    // read the list) come first.
    connect(
        model, &QmlJobModel::signal_backgroundSavesEnded, this,
        [this] {
            if (m_refreshAfterSave)
                updateNewJobItemAndWindow(m_showWindowAfterSave);
        },
        Qt::QueuedConnection);
    connect(model, &QmlModel::signal_requestRefresh, this, &QmlWindowApplication::updateNewJobItem);
}

// ---- Lifecycle ------------------------------------------------------------------

void QmlWindowApplication::quitProgram(int exitCode)
{
    // The job manager is asked to end first, while this run still goes on:
    // its operator may be asked there about unsaved changes and keep
    // editing. The end is then not taken (the prints on their way, the link
    // and the job manager go on), instead of giving the prints up and
    // taking the job manager down whatever its operator answered. A restart
    // opens it again.
    const bool wasOpen = m_jobManagerOpened;
    if (!closeJobManager()) {
        qWarning() << "The program does not end: the job manager stays open";
        return;
    }
    m_jobManagerOpened = wasOpen;
    hide();
    QCoreApplication::exit(exitCode);
}

void QmlWindowApplication::keepNewJobEdits()
{
    // The run ends from here on (until finishPrints has waited for the
    // prints, and then main() marks it ended).
    m_endingRun = true;
    // A print asked for by a save waited for below (or just before) that
    // ends meanwhile is told with the prints the end waits for, not in a
    // message of its own, and a job manager's is answered so.
    m_printsEnding = true;
    PrintsAtEnd::begin(PrintingManager::inst());
    if (std::exchange(m_newJobsCleared, false)) {
        qDebug() << "The new jobs were cleared: the changes of the new job on show are not stored";
        return;
    }
    NewJobEditsAtEnd::keep(m_windows ? m_windows->rootItem() : nullptr, m_incomingJobModel);
}

void QmlWindowApplication::finishPrints()
{
    m_printsFinished = false;
    m_printsEnding = true;
    PrintsAtEnd::finish(PrintingManager::inst());
    // Every print a job manager asked for has ended now and was answered
    // (recorded, not sent, or not confirmed): the queue's count it shows is
    // told without the rows that would stay on show a while, or it would
    // name them once more, as prints that may not have been sent, as its
    // link goes with this run.
    PrintingManager::inst().dropFinishedRows();
    m_printsFinished = true;
    m_endingRun = false;
}

void QmlWindowApplication::tellPrintRefusedAtEnd(QString printName)
{
    // While the end waits for the prints, its message names it.
    if (!m_printsFinished)
        return;
    // Logged as it was refused; told while a window can still show it, and
    // read before the windows go.
    if (!m_windows || !m_windows->rootItem())
        return;
    PrintsAtEnd::showNotSent({PrintsAtEnd::named(printName, QString())});
    m_lateRefusalShown = true;
}

void QmlWindowApplication::restartProgram()
{
    askSynchronously(QMessageBox::Warning, tr("Reboot Notification"),
                     tr("Closing the program now.") + QStringLiteral("\n\n")
                         + tr("The program will automatically reopen."),
                     QDialogButtonBox::Ok, QDialogButtonBox::Ok);
    if (m_windows)
        m_windows->storeLanguageAndUnit();
    else
        changeUnits();
    quitProgram(-123456789);
}

void QmlWindowApplication::processEvents() { QCoreApplication::processEvents(); }

void QmlWindowApplication::updateJobManagerVersion()
{
    QString text = QStringLiteral("Unavailable");
    QProcess query;
    query.start(jobManagerProgram(), {QStringLiteral("-v")});
    if (query.waitForStarted(30000) && query.waitForReadyRead(30000)) {
        query.waitForFinished(30000);
        text = versionFromAnswer(query.readAll());
        query.waitForFinished(30000);
    } else {
        qCritical() << "Cannot open Job Manager to request version:" << query.errorString();
        query.kill();
        query.waitForFinished(5000);
    }
    emit jobManagerVersionChanged(text);
}

QString QmlWindowApplication::versionFromAnswer(QByteArray answer)
{
    const int zero = answer.indexOf('\0');
    if (zero >= 0)
        answer.truncate(zero);
    return QString::fromUtf8(answer).remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
}

QString QmlWindowApplication::fileFingerprint(const QString &program, const QString &library)
{
    auto part = [](const QString &path) {
        QFile file(path);
        QCryptographicHash hash(QCryptographicHash::Keccak_224);
        if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
            return QString();
        return QString::fromLatin1(hash.result().toHex()).right(7);
    };
    const QString a = part(program);
    const QString b = part(library);
    return a.isEmpty() && b.isEmpty() ? QString() : a + QLatin1Char('.') + b;
}

void QmlWindowApplication::updateGhostscriptVersion()
{
    // The converter is one program here; the library part stays empty when
    // no library file lies beside it.
    const QDir folder(GSManager::ghostscriptFolder());
    emit ghostscriptVersionChanged(fileFingerprint(GSManager::ghostscriptProgram(),
                                                   folder.filePath(QStringLiteral("gsdll64.dll"))));
}
