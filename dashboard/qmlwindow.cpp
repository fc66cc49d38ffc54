#include "dashboard/qmlwindow.h"

#include "common/messages/messagedialog.h"
#include "common/project-version/version.h"
#include "common/utilities/common/file_utils.h"
#include "common/utilities/common/socketcommandhandler.h"
#include "common/utilities/logging/applicationlog.h"
#include "common/utilities/networking/localserver.h"
#include "common/utilities/networking/localsocketpath.h"
#include "common/utilities/networking/localsocketworker.h"
#include "dashboard/dashboardwindows.h"
#include "dashboard/newjobhandler.h"
#include "dashboard/newjobhandlerqml.h"
#include "dashboard/print-generation/printingmanager.h"
#include "dashboard/printerdata.h"

#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>

namespace {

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
      m_loopbackHandler(nullptr, &deleteLaterObject)
{
    for (const QString &folder : {FileUtil::appDataPath(), FileUtil::appDataDataPath()}) {
        if (!FileUtil::ensurePathExists(folder))
            qCritical() << "Could not create database folder";
    }
}

QmlWindowApplication::~QmlWindowApplication()
{
    if (!m_secondInstance)
        delete m_jobManager;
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

QString QmlWindowApplication::jobManagerProgram()
{
    const QDir own(QCoreApplication::applicationDirPath());
    const QString beside = own.filePath(QStringLiteral("TalvexJobManager"));
    if (QFileInfo::exists(beside))
        return beside;
    return own.filePath(QStringLiteral("../job-manager/TalvexJobManager"));
}

bool QmlWindowApplication::checkSingleInstance()
{
    QLocalSocket socket;
    socket.connectToServer(LocalSocketPath::fullPath(perUserServerName(QStringLiteral("TalvexDashboardService"))),
                           QIODevice::ReadWrite);
    if (socket.waitForConnected(1000)) {
        socket.close();
        m_secondInstance = true;
        return false;
    }
    m_secondInstance = false;
    return true;
}

void QmlWindowApplication::setupInstance()
{
    if (checkSingleInstance()) {
        ApplicationLog::programLog().setCrashHandlingEnabled(true);
        setupProcesses();
        setupLoopbackServer();
        // Jobs left in the spool folder by an earlier run are gone with it.
        const QDir spool = FileUtil::appDataDirectory(PrinterData::spoolFolderName());
        if (spool.exists()) {
            for (const QString &file : spool.entryList(QDir::Files))
                QFile::remove(spool.filePath(file));
        }
    } else {
        setupLoopbackSocket();
    }
}

void QmlWindowApplication::setupProcesses()
{
    m_jobManager = new QProcess;
    connect(m_jobManager, &QProcess::stateChanged, this,
            [](QProcess::ProcessState state) { qDebug() << "New Job Manager State" << state; });
}

void QmlWindowApplication::setupLoopbackServer()
{
    m_loopbackHandler.reset(new SocketCommandHandler);
    m_loopbackServer.reset(new LocalServer(perUserServerName(QStringLiteral("TalvexDashboardService"))));
    connect(m_loopbackServer.get(), &LocalServer::signal_commandReady, m_loopbackHandler.get(),
            &SocketCommandHandler::handleCommand);
    SocketCommandHandler *h = m_loopbackHandler.get();
    connect(h, &SocketCommandHandler::signal_requestOpenJobManager, this, &QmlWindowApplication::openJobManager);
    connect(h, &SocketCommandHandler::signal_requestOpenDashboard, this, &QmlWindowApplication::openDashboard);
    connect(h, &SocketCommandHandler::signal_jobManagerBringToFront, this,
            &QmlWindowApplication::jobManagerBringToFront);
    connect(h, &SocketCommandHandler::signal_dashboardBringToFront, this, &QmlWindowApplication::dashboardBringToFront);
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
    connect(h, &SocketCommandHandler::signal_requestQuit, this, &QCoreApplication::quit);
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
        m_loopbackSocket->write(QStringLiteral("25"), QVariantList{QVariant(false)});
}

void QmlWindowApplication::allowSetJMForegroundPID(uint processId)
{
    // Any process may take the foreground on this platform: only the answer
    // of the handshake is left.
    Q_UNUSED(processId)
    if (m_loopbackSocket)
        m_loopbackSocket->write(QStringLiteral("22"), QVariantList{QVariant(0)});
}

void QmlWindowApplication::allowSetDBForegroundPID(uint processId)
{
    Q_UNUSED(processId)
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
    connect(&handler, &NewJobHandler::jobReady, this, [] { qInfo() << "New job ready"; });
    NewJobHandlerQml::inst().connectToHandler();
}

void QmlWindowApplication::setupPrintDataServer()
{
    m_printDataServer = new LocalServer(perUserServerName(QStringLiteral("TalvexLaser")), this);
    m_printDataServer->setByteOrder(QDataStream::LittleEndian);
    m_printDataServer->setCommandType(1);
    NewJobHandler &handler = NewJobHandler::inst();
    connect(m_printDataServer, &LocalServer::signal_rawCommandReady, &handler, &NewJobHandler::handlePrinterData);
    // A driver connection that ends (or is cut for silence) before its end
    // byte leaves an unfinished job that would hold back every later one.
    connect(m_printDataServer, &LocalServer::signal_socketDisconnected, &handler,
            &NewJobHandler::connectionFinished);
    m_printDataServer->startServer();
}

void QmlWindowApplication::setupLocalServer()
{
    m_jobManagerServer.reset(new LocalServer(perUserServerName(QStringLiteral("TalvexDriver"))));
    m_jobManagerHandler.reset(new SocketCommandHandler);
    connect(m_jobManagerServer.get(), &LocalServer::signal_commandReady, m_jobManagerHandler.get(),
            &SocketCommandHandler::handleCommand);
    SocketCommandHandler *h = m_jobManagerHandler.get();
    PrintingManager &printing = PrintingManager::inst();
    connect(h, &SocketCommandHandler::signal_requestPrint, &printing,
            qOverload<int, int, QTransform, QString>(&PrintingManager::printJob));
    connect(h, &SocketCommandHandler::signal_requestPrintCalibration, &printing,
            qOverload<int>(&PrintingManager::printSorvekCalibrationFile));
    connect(h, &SocketCommandHandler::signal_requestPrintFile, &printing, &PrintingManager::printFile);
    connect(h, &SocketCommandHandler::signal_requestPrintFirmwareFile, &printing,
            &PrintingManager::printFirmwareFile);
    m_jobManagerServer->startServer();
}

void QmlWindowApplication::setupProcessDataServer()
{
    m_processServer = new LocalServer(perUserServerName(QStringLiteral("TalvexProcess")), this);
    m_processServer->startServer();
}

void QmlWindowApplication::setupPrinting()
{
    m_printingPool = std::make_shared<QThreadPool>();
    PrintingManager &printing = PrintingManager::inst();
    printing.setThreadPool(m_printingPool);
    connect(&printing, &PrintingManager::signal_error, this, &QmlWindowApplication::showErrorMessage);
    connect(&printing, &PrintingManager::signal_warning, this, &QmlWindowApplication::showWarningMessage);
    connect(&printing, &PrintingManager::signal_info, this, &QmlWindowApplication::showStandardMessage);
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
    selectMachine_ResetRpcConneciton();
}

void QmlWindowApplication::openJobManager(QStringList arguments)
{
    if (!m_jobManager)
        return;
    const QStringList known = knownJobManagerArguments(arguments);
    if (m_jobManager->state() == QProcess::NotRunning) {
        const QString program = jobManagerProgram();
        qDebug() << "Opening the job manager:" << program << known;
        m_jobManager->start(program, known);
        m_jobManagerOpened = m_jobManager->waitForStarted(30000);
        if (!m_jobManagerOpened)
            qCritical() << "Could not start the job manager:" << m_jobManager->errorString();
    }
    if (m_jobManagerOpened && m_loopbackServer && QFileInfo::exists(jobManagerProgram()))
        m_loopbackServer->write(QStringLiteral("26"), QVariant(uint(m_jobManager->processId())));
}

void QmlWindowApplication::openDashboard()
{
    if (m_loopbackServer)
        m_loopbackServer->write(QStringLiteral("27"), QVariant(uint(QCoreApplication::applicationPid())));
}

void QmlWindowApplication::jobManagerBringToFront()
{
    if (m_jobManagerServer)
        m_jobManagerServer->write(QStringLiteral("22"));
    if (m_loopbackServer)
        m_loopbackServer->write(QStringLiteral("28"));
}

void QmlWindowApplication::dashboardBringToFront()
{
    if (m_loopbackServer)
        m_loopbackServer->write(QStringLiteral("28"));
}

void QmlWindowApplication::closeJobManager()
{
    if (!m_jobManager || m_jobManager->state() == QProcess::NotRunning)
        return;
    // Ask it to close its windows, wait a bounded time, then end it.
    m_jobManager->terminate();
    if (!m_jobManager->waitForFinished(kJobManagerCloseTimeoutMs)) {
        qWarning() << "The job manager did not close in time; ending it";
        m_jobManager->kill();
        m_jobManager->waitForFinished(5000);
    }
    m_jobManagerOpened = false;
}

// ---- windows, QML scene and tray menu ------------------------------------
void QmlWindowApplication::setupWindows(bool advancedMode, bool hidden)
{
    m_windows = std::make_unique<DashboardWindows>();
    DashboardWindows *w = m_windows.get();
    w->setupTrayMenu();
    w->setupUnits();
    w->setupQML(advancedMode);
    connect(w, &DashboardWindows::requestOpenJobManager, this,
            [this] { openJobManager({QStringLiteral("--start")}); });
    connect(w, &DashboardWindows::requestQuit, this, [](int exitCode) { QCoreApplication::exit(exitCode); });
    connect(w, &DashboardWindows::requestProgramRestart, this, [w] {
        w->storeLanguageAndUnit();
        QCoreApplication::exit(-123456789);
    });
    connect(w, &DashboardWindows::requestSelectMachine, this, &QmlWindowApplication::selectMachine);
    if (SocketCommandHandler *h = m_jobManagerHandler.get()) {
        connect(h, &SocketCommandHandler::signal_printQueueShow, w, &DashboardWindows::showPrintQueueWindow);
        connect(h, &SocketCommandHandler::signal_programSettingsShow, w, &DashboardWindows::showProgramSettingsWindow);
        connect(h, &SocketCommandHandler::signal_troubleshootingShow, w, &DashboardWindows::showTroubleshootingWindow);
    }
    if (!hidden)
        w->showNormal();
}
// ---------------------------------------------------------------------------

void QmlWindowApplication::closeConnections()
{
    if (m_loopbackServer)
        m_loopbackServer->close();
    m_loopbackServer.reset();
    m_loopbackSocket.reset();
}

void QmlWindowApplication::deconstruct()
{
    if (m_windows)
        m_windows->deconstruct();
    if (m_printDataServer)
        m_printDataServer->close();
    if (m_newJobThread) {
        m_newJobThread->quit();
        if (!m_newJobThread->wait(10000))
            qWarning() << "The new-job handler's thread did not end in time";
    }
    closeConnections();
}

void QmlWindowApplication::showErrorMessage(QString title, QString message)
{
    qCritical().noquote() << "Error message recieved:" << title << message;
    // Returns after the operator closed it; queued calls run meanwhile.
    MessageDialog::inst(true)->showSynchronousMessage(QMessageBox::Critical, title, message, false,
                                                      QDialogButtonBox::Ok, QDialogButtonBox::Ok);
}

void QmlWindowApplication::showWarningMessage(QString title, QString message)
{
    qWarning().noquote() << "Warning message recieved:" << title << message;
    MessageDialog::inst(true)->showMessage(QMessageBox::Warning, title, message, false, QDialogButtonBox::Ok,
                                           QDialogButtonBox::Ok);
}
