// The main window object: its form, window events, destruction, messages,
// program control and the commands it sends to the dashboard.
#include "job-manager/mainwindowjm.h"

#include "common/database/config.h"
#include "common/database/processes/timeestimationworker.h"
#include "common/utilities/common/boundedpool.h"
#include "common/gui/qml-resources/qmlinteractions/jobeditactions.h"
#include "common/jobmanagerendtypes.h"
#include "common/keysheldback.h"
#include "common/gui/qml-resources/qmlinteractions/previewmanager.h"
#include "common/gui/qml-resources/qmlinteractions/qmlmanager.h"
#include "common/gui/qml-resources/qmlinteractions/qmltranslator.h"
#include "common/gui/qml-resources/qmlinteractions/unithandler.h"
#include "common/gui/ui_overrides/zquickview.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/machine-control/machinelist/mdnsinfomodel.h"
#include "common/machine-control/serial/serialcommmanager.h"
#include "common/messages/messagedialog.h"
#include "common/print-generation/settingsgeneratorworker.h"
#include "common/printing/printdevicemanager.h"
#include "common/qmlmodels/listmanager.h"
#include "common/qmlmodels/qmljobmodel.h"
#include "common/utilities/common/boundedeventwait.h"
#include "common/utilities/common/socketcommandhandler.h"
#include "common/utilities/networking/localsocketworker.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QGridLayout>
#include <QQuickItem>
#include <QScreen>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QWindow>

namespace {

const int kRestartCode = -123456789;
// Threads are asked to quit before this; a thread that does not end in time
// is logged and left to the process end rather than blocking it.
const unsigned long kThreadStopTimeoutMs = 30000;
// A save chosen before the program ends writes its drawing in the
// background; the end waits this long for it.
const int kSaveBeforeEndTimeoutMs = 60000;

void stopThread(QThread *thread, const char *name)
{
    if (!thread)
        return;
    if (!thread->wait(kThreadStopTimeoutMs))
        qCritical() << "Thread did not stop in time:" << name;
}

MainWindowJM::MdnsModelFactory &mdnsModelFactory()
{
    static MainWindowJM::MdnsModelFactory factory;
    return factory;
}

}

// The first item below `from` with that object name.
static QQuickItem *itemNamed(QQuickItem *from, const QString &objectName)
{
    if (!from)
        return nullptr;
    if (from->objectName() == objectName)
        return from;
    for (QQuickItem *child : from->childItems())
        if (QQuickItem *hit = itemNamed(child, objectName))
            return hit;
    return nullptr;
}

void MainWindowJM::setMdnsModelFactory(MdnsModelFactory factory)
{
    mdnsModelFactory() = std::move(factory);
}

std::shared_ptr<MdnsInfoModel> MainWindowJM::makeMdnsModel()
{
    if (mdnsModelFactory())
        return mdnsModelFactory()();
    return std::make_shared<MdnsInfoModel>();
}

QStringList MainWindowJM::constructionSteps()
{
    return {QStringLiteral("Initiating Graphics Components"), QStringLiteral("Checking For Updates"),
            QStringLiteral("Preparing Print Capabilities"),   QStringLiteral("Initializing Components"),
            QStringLiteral("Enabling Language Support"),      QStringLiteral("Retrieving Printers"),
            QStringLiteral("Initializing Print Preview"),     QStringLiteral("Initializing Camera Capabilities"),
            QStringLiteral("Initializing UI Models"),         QStringLiteral("Begin Multithreading"),
            QStringLiteral("Combining Components"),           QStringLiteral("Finalizing")};
}

MainWindowJM::MainWindowJM(bool advanced, Version fromVersion, TalvexSplash *splash, QWidget *parent)
    : TalvexMainWindow(parent)
{
    initializing = true;
    pendingExitCode = 0;
    exitPending = false;
    setupForm();
    applyScreenLimitedMinimumSize(this, QSize(800, 600), QSize(1000, 700));
    initializeMainWindow(advanced, fromVersion, splash);
    connect(this, &MainWindowJM::initialized, this, &MainWindowJM::postInitialization, Qt::QueuedConnection);
    emit initialized();
    initializing = false;
}

void MainWindowJM::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MainWindowJM"));
    resize(100, 100);
    setMinimumSize(100, 100);
    setWindowTitle(QStringLiteral("Talvex Job Manager"));
    auto *centralWidget = new QWidget(this);
    centralWidget->setObjectName(QStringLiteral("centralWidget"));
    gridLayout = new QGridLayout(centralWidget);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);
    setCentralWidget(centralWidget);
    QMetaObject::connectSlotsByName(this);
}

MainWindowJM::~MainWindowJM()
{
    // The databases stay open: they are singletons that a restart in the same
    // process uses again; the program closes them when it ends for good.
    // The container owns the scene; a start ended before the scene was put
    // in its container leaves it to the window, or it would outlive the
    // program's objects its bindings read.
    keysHeldBack.reset();
    if (qmlContainer)
        delete qmlContainer;
    else
        delete quickView;
    qmlContainer = nullptr;
    quickView = nullptr;

    // The serial-link objects come back to this thread before theirs ends,
    // so that a restart can move them to its own serial-link thread.
    SerialCommManager *serial = SerialCommManager::inst();
    if (serialThread && serialThread->isRunning() && serial->thread() == serialThread) {
        QThread *guiThread = thread();
        QMetaObject::invokeMethod(
            serial, [serial, guiThread] { serial->moveAllToThread(guiThread); }, Qt::BlockingQueuedConnection);
    }

    emit finished();
    stopThread(printingThread, "printing");
    if (printingThread)
        printingThread->deleteLater();
    if (serialThread) {
        stopThread(serialThread, "serial link");
        serialThread->exit(0);
        serialThread->deleteLater();
    }
    // The printer list lives on the printing thread; once that has ended
    // nothing would run a deferred deletion there.
    if (!printingThread || printingThread->isFinished() || !printingThread->isRunning())
        delete printDeviceManager;
    printDeviceManager = nullptr;

    mdnsInfoModel.reset();
    previewManager.reset();
    qmlTranslator.reset();
    qmlManager.reset();
    socketCommandHandler.reset();
    localSocketWorker.reset();
    // Time estimations and thumbnails still on pool threads paint: they end
    // while the application object is there (the pool itself lives on with
    // the lists after it).
    TimeEstimationWorker::abortAll();
    endBoundedPoolTasks(10000);
    threadPool.reset();
}

void MainWindowJM::postInitialization()
{
    if (exitPending) {
        // Leaves the event loop that has just started; the window is never
        // raised. Run while events were handled before that loop (as the
        // window is first shown), the exit would be lost: the program then
        // reads the pending exit instead of entering the loop.
        if (QThread::currentThread()->loopLevel() > 0)
            QCoreApplication::exit(pendingExitCode);
        return;
    }
    // Started by the dashboard while the operator types in another program:
    // the window takes the keyboard as it first comes forward, and the keys
    // that follow were not meant for it.
    holdKeysIfElsewhere();
    bringToFront();
}

void MainWindowJM::holdKeysIfElsewhere()
{
    if (keysHeldBack && !(isVisible() && isActiveWindow()))
        keysHeldBack->holdIfKeyboardElsewhere();
}

bool MainWindowJM::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
        if (!closing && isVisible()) {
            qDebug() << "JM window activated";
            emit signal_mainWindowActivated();
        }
        break;
    case QEvent::WindowDeactivate:
        if (!closing) {
            qDebug() << "JM window deactivated";
            emit signal_mainWindowDeactivated();
        }
        break;
    case QEvent::WinIdChange:
    case QEvent::ScreenChangeInternal:
        if (QWindow *handle = windowHandle()) {
            if (handle->screen() && qmlManager)
                qmlManager->setScreenDPI(handle->screen()->physicalDotsPerInch());
        }
        break;
    default:
        break;
    }
    return TalvexMainWindow::event(event);
}

void MainWindowJM::changeEvent(QEvent *event)
{
    if (event->type() != QEvent::WindowStateChange)
        return;
    const Qt::WindowStates state = windowState();
    if (state == Qt::WindowMaximized || state == Qt::WindowNoState) {
        const bool maximized = state == Qt::WindowMaximized;
        qDebug() << (maximized ? "Job Manager maximized" : "Job Manager size restored");
        Config::inst().setOpenJMAsMaximized(maximized);
        QPointer<ZQuickView> view = quickView;
        QTimer::singleShot(1, this, [view] {
            if (view)
                view->update();
        });
    } else if (state == Qt::WindowMinimized) {
        qDebug() << "JM minimized";
        emit signal_mainWindowHidden();
    }
}

void MainWindowJM::closeEvent(QCloseEvent *event)
{
    // Unsaved changes of an open editor are not dropped without a word.
    if (!closing && !letEditorsGo(false)) {
        event->ignore();
        return;
    }
    closing.exchange(true);
    QWidget::closeEvent(event);
}

bool MainWindowJM::answerEndRequest()
{
    if (lettingEditorsGo) {
        // Asked again while the operator is being asked: still asking.
        writeToDashboard(JobManagerEnd::kAnswerCode, {int(JobManagerEnd::AskingTheOperator)});
        return false;
    }
    qDebug() << "End of the program requested";
    if (!letEditorsGo(true)) {
        qDebug() << "The job manager keeps running: an editor stays open";
        writeToDashboard(JobManagerEnd::kAnswerCode, {int(JobManagerEnd::KeepsRunning)});
        return false;
    }
    quitApplication(0);
    return true;
}

namespace {

// The editor shown in the frame's area when it holds changes that are not
// saved and whose closing is not decided yet; else none.
QObject *unsavedEditor(QObject *frame, const char *area)
{
    QObject *dialog = frame->property(area).value<QObject *>();
    if (!dialog || !dialog->property("askBeforeDroppingChanges").toBool()
        || dialog->property("closingDecided").toBool())
        return nullptr;
    QVariant unsaved;
    if (!QMetaObject::invokeMethod(dialog, "hasUnsavedChanges", Q_RETURN_ARG(QVariant, unsaved)) || !unsaved.toBool())
        return nullptr;
    return dialog;
}

} // namespace

bool MainWindowJM::letEditorsGo(bool forEndRequest, bool allowKeepEditing)
{
    QQuickItem *root = quickView ? quickView->rootObject() : nullptr;
    QObject *frame = root ? root->property("dialogFrame").value<QObject *>() : nullptr;
    if (!frame)
        return true;
    // A value still being typed into a field of an editor is one of its
    // changes: the field takes it first, so that the operator is asked
    // about it and a save keeps it.
    quickView->finishTyping();
    lettingEditorsGo = true;
    bool mayGo = true;
    // The second area's dialog is the one in front.
    for (const char *area : {"secondaryItem", "primaryItem"}) {
        QObject *dialog = unsavedEditor(frame, area);
        if (!dialog)
            continue;
        if (forEndRequest)
            writeToDashboard(JobManagerEnd::kAnswerCode, {int(JobManagerEnd::AskingTheOperator)});
        QQuickItem *nameRow = itemNamed(qobject_cast<QQuickItem *>(dialog), QStringLiteral("nameField"));
        const QString name = nameRow ? nameRow->property("text").toString() : QString();
        // The window comes forward by itself to ask (its link to the
        // dashboard lost, say): keys typed on in another program must not
        // answer the question.
        holdKeysIfElsewhere();
        bringToFront();
        JobEditActions actions;
        const int answer = actions.askAboutUnsavedChanges(name, allowKeepEditing);
        if (answer == 2) {
            mayGo = false;
            break;
        }
        dialog->setProperty("closingDecided", true);
        if (answer != 0)
            continue;
        auto *jobs = qobject_cast<QmlJobModel *>(dialog->property("model").value<QObject *>());
        bool failed = false;
        QMetaObject::Connection watch;
        if (jobs)
            watch = connect(jobs, &QmlJobModel::signal_jobDataSaveFailed, this, [&failed] { failed = true; });
        QMetaObject::invokeMethod(dialog, "saveBeforeClosing");
        BoundedEventWait::until([&] { return !jobs || failed || !jobs->backgroundSaveRunning(); },
                                kSaveBeforeEndTimeoutMs);
        QCoreApplication::processEvents();
        disconnect(watch);
        if (failed || (jobs && jobs->backgroundSaveRunning())) {
            // The dialog told the operator; the changes are still in it.
            qWarning() << "The changes of" << name << "were not saved; the editor stays open";
            dialog->setProperty("closingDecided", false);
            mayGo = false;
            break;
        }
    }
    // Saves the operator made in dialogs closed since are still on their
    // way back to this thread, where they are stored: the program does not
    // end before them.
    if (mayGo)
        letBackgroundSavesEnd();
    lettingEditorsGo = false;
    return mayGo;
}

void MainWindowJM::letBackgroundSavesEnd()
{
    QmlJobModel *jobs = ListManager::inst() ? ListManager::inst()->jobsModel() : nullptr;
    // Test grids saved from their dialog are made and stored on threads of
    // their own: they are saves on their way too, as are the saves and
    // deletes of jobs held for a print the dashboard has still to read.
    const auto saving = [jobs] {
        return (jobs && (jobs->backgroundSaveRunning() || jobs->heldSavesWaiting()))
               || SettingsGeneratorWorker::running() > 0;
    };
    if (!saving())
        return;
    qDebug() << "The program ends once the saves on their way are stored";
    if (!BoundedEventWait::until([&saving] { return !saving(); }, kSaveBeforeEndTimeoutMs))
        qCritical() << "The program ends with a save of a job not stored within" << kSaveBeforeEndTimeoutMs << "ms";
}

// Messages ------------------------------------------------------------------

void MainWindowJM::showErrorMessage(QString title, QString message)
{
    qCritical() << "Error message recieved:" << title << message;
    MessageDialog::inst()->showSynchronousMessage(QMessageBox::Critical, title, message, false, QDialogButtonBox::Ok,
                                                  QDialogButtonBox::Ok);
}

void MainWindowJM::showWarningMessage(QString title, QString message)
{
    qWarning() << "Warning message recieved:" << title << message;
    MessageDialog::inst()->showMessage(QMessageBox::Warning, title, message, false, QDialogButtonBox::Ok);
}

void MainWindowJM::showStandardMessage(QString title, QString message)
{
    qDebug() << "Standard message recieved:" << title << message;
    MessageDialog::inst()->showMessage(QMessageBox::Information, title, message, false, QDialogButtonBox::Ok);
}

void MainWindowJM::showPrintRefused(int jobId, QString reason)
{
    // Every link to the dashboard hears it; a print file's (no job) is told
    // by all of them, and the oldest asked here, if any, is let go.
    if (jobId > 0 && !askedPrints.refused(jobId)) {
        qDebug() << "A print of job" << jobId << "asked elsewhere was refused:" << reason;
        return;
    }
    if (jobId <= 0)
        askedPrints.refused(AskedPrints::kNoJob);
    releaseSavesHeldForPrints();
    const QString title = tr("Print Error");
    qCritical() << "Error message recieved:" << title << reason;
    MessageDialog::inst()->showMessage(QMessageBox::Critical, title, reason, false, QDialogButtonBox::Ok,
                                       QDialogButtonBox::Ok);
}

void MainWindowJM::showErrorAndQuit(QString title, QString message, int exitCode)
{
    // Saves on their way are stored first, and a print that waited for one
    // is asked now: the message below then tells of it too. The dashboard
    // reads no print any more: no save waits for it.
    askedPrints.linkGone();
    releaseSavesHeldForPrints();
    letBackgroundSavesEnd();
    // The dashboard keeps its print queue in memory: prints it held when the
    // link broke (it was killed, say) are lost with it, and only this
    // program can still tell the operator.
    // Prints asked for here that the dashboard had not listed yet (it was
    // busy or went at once) are not in that count: they are named.
    const QStringList unsent = askedPrints.unconfirmed();
    if (!unsent.isEmpty()) {
        // The message stays readable with the first of them; the log names
        // every one, and the message says how many it leaves to the log.
        // (It showed twenty and an ellipsis: which of the others had not
        // gone, and how many they were, was told nowhere.)
        qCritical().noquote() << "Prints not known to have reached the machine:"
                              << unsent.join(QStringLiteral(", "));
        QString shown = unsent.mid(0, AskedPrints::kMostNamesShown).join(QStringLiteral(", "));
        if (unsent.size() > AskedPrints::kMostNamesShown)
            shown += QStringLiteral(", ")
                     + tr("and %1 more, all named in the program log").arg(unsent.size() - AskedPrints::kMostNamesShown);
        message += QStringLiteral("\n\n")
                   + tr("These prints were asked of the %1 and are not known to have reached the machine: %2. Check "
                        "what reached the machine and print the others again.")
                         .arg(QStringLiteral("Talvex Dashboard"), shown);
    }
    if (const int queued = qmlManager ? qmlManager->printQueueCount() : 0;
        queued > 0 && (unsent.isEmpty() || queued > askedPrints.pending()))
        message += QStringLiteral("\n\n")
                   + tr("The print queue of the %1 held %2 print(s), which may not have been sent. Check what reached "
                        "the machine and print the others again.")
                         .arg(QStringLiteral("Talvex Dashboard"))
                         .arg(queued);
    // The message comes up by itself: keys typed on in another program must
    // not close it unread.
    holdKeysIfElsewhere();
    showErrorMessage(title, message);
    // The program ends (its link to the dashboard is gone): the unsaved
    // changes of an open editor are saved or dropped as the operator says,
    // never dropped unasked. A save refused (the editor told why) keeps the
    // editor and its changes, and the program with them, until the operator
    // has saved them or let them go.
    if (!closing && !letEditorsGo(false, false)) {
        waitForEditorsBeforeEnd(exitCode);
        return;
    }
    quitApplication(exitCode);
}

void MainWindowJM::waitForEditorsBeforeEnd(int exitCode)
{
    const bool watching = endWaitingForEditors.has_value();
    endWaitingForEditors = exitCode;
    qWarning() << "The program ends once the unsaved changes of the open editor are saved or dropped";
    showWarningMessage(tr("Unsaved Changes"),
                       tr("The changes could not be saved. The %1 ends once they are saved or the editor is closed "
                          "without them.")
                           .arg(QStringLiteral("Talvex Job Manager")));
    if (watching)
        return;
    QQuickItem *root = quickView ? quickView->rootObject() : nullptr;
    QObject *frame = root ? root->property("dialogFrame").value<QObject *>() : nullptr;
    if (frame) {
        connect(frame, SIGNAL(primaryItemChanged()), this, SLOT(endOnceEditorsLetGo()), Qt::QueuedConnection);
        connect(frame, SIGNAL(secondaryItemChanged()), this, SLOT(endOnceEditorsLetGo()), Qt::QueuedConnection);
    }
    if (QmlJobModel *jobs = ListManager::inst() ? ListManager::inst()->jobsModel() : nullptr)
        connect(jobs, &QmlJobModel::signal_jobDataSavedToDatabase, this, &MainWindowJM::endOnceEditorsLetGo,
                Qt::QueuedConnection);
}

void MainWindowJM::endOnceEditorsLetGo()
{
    if (!endWaitingForEditors || lettingEditorsGo || exitPending)
        return;
    QQuickItem *root = quickView ? quickView->rootObject() : nullptr;
    QObject *frame = root ? root->property("dialogFrame").value<QObject *>() : nullptr;
    // The operator is not asked again: an editor that still holds its
    // changes keeps the program.
    if (frame && (unsavedEditor(frame, "secondaryItem") || unsavedEditor(frame, "primaryItem")))
        return;
    if (!closing && !letEditorsGo(false, false))
        return;
    quitApplication(*endWaitingForEditors);
}

// Program control -----------------------------------------------------------

void MainWindowJM::quitApplication(int exitCode)
{
    // While the window is built, or before the program's event loop runs,
    // QCoreApplication::exit would do nothing: the code is kept for the loop.
    if (initializing || QThread::currentThread()->loopLevel() == 0) {
        pendingExitCode = exitCode;
        exitPending = true;
        return;
    }
    QCoreApplication::exit(exitCode);
}

void MainWindowJM::rebootApplication()
{
    // The program is built again without this window: the unsaved changes
    // of an open editor are saved or dropped as the operator says first,
    // never dropped unasked. A save that failed keeps the editor, and the
    // program, as they are (the operator was told). Asked while the operator
    // is being asked about an end already, that end goes on.
    if (lettingEditorsGo) {
        qWarning() << "The program does not start again: the operator is being asked about the open editors";
        return;
    }
    if (!closing && !letEditorsGo(false, false)) {
        qWarning() << "The program does not start again: the changes of an open editor were not saved";
        return;
    }
    letBackgroundSavesEnd();
    QCoreApplication::exit(kRestartCode);
}

bool MainWindowJM::requestRebootApplication()
{
    const MessageDialogResultInfo result = MessageDialog::inst()->showSynchronousMessage(
        QMessageBox::Warning, tr("Reboot Notification"), tr("The program will automatically reopen."), false,
        QDialogButtonBox::Ok, QDialogButtonBox::Ok);
    return result.accepted;
}

void MainWindowJM::bringToFront()
{
    // A window already active, shown and not minimised is only raised:
    // activated and shown again, it would take the keyboard from its scene
    // (the field the operator is typing in), and the next keys were lost.
    if (isVisible() && isActiveWindow() && !isMinimized()) {
        raise();
        return;
    }
    activateWindow();
    if (Config::inst().openJMAsMaximized())
        showMaximized();
    else
        showNormal();
    raise();
}

void MainWindowJM::bringToFrontAsked()
{
    qDebug() << "Job Manager asked to come forward";
    holdKeysIfElsewhere();
    bringToFront();
}

void MainWindowJM::changeLanguage()
{
    if (!qmlTranslator)
        return;
    const QString selected = qmlTranslator->languageName();
    if (selected.isEmpty() || selected == Config::inst().language())
        return;
    if (requestRebootApplication()) {
        Config::inst().setLanguage(selected);
        rebootApplication();
    } else {
        qmlTranslator->changeLanguage(Config::inst().language());
    }
}

void MainWindowJM::changeUnits()
{
    Config::inst().setUnitType(UnitHandler::inst().unitType());
}

// Commands to the dashboard -------------------------------------------------

void MainWindowJM::writeToDashboard(int code, const QVariantList &data)
{
    if (localSocketWorker)
        localSocketWorker->write(QString::number(code), data);
}

void MainWindowJM::syncConfigWithDashboard()
{
    writeToDashboard(0);
}

void MainWindowJM::synchronizeCurrentMachineChange()
{
    writeToDashboard(6, {Machines::inst().currentIndex()});
}

void MainWindowJM::printJobToDashboard(int jobId, int machineId, QTransform transform, const QByteArray &leftOutToldOf)
{
    // Kept whether or not the link takes it: a print the link lost is named
    // when the program ends on the lost link.
    askedPrints.asked(jobId);
    // The drawing whose left-out parts the operator heard of as the job
    // opened follows the table name, which the dashboard takes as "Jobs".
    if (leftOutToldOf.isEmpty())
        writeToDashboard(8, {jobId, machineId, QVariant::fromValue(transform)});
    else
        writeToDashboard(8, {jobId, machineId, QVariant::fromValue(transform), QStringLiteral("Jobs"),
                             QString::fromLatin1(leftOutToldOf)});
}

void MainWindowJM::releaseSavesHeldForPrints()
{
    if (QmlJobModel *jobs = ListManager::inst() ? ListManager::inst()->jobsModel() : nullptr)
        jobs->releaseHeldSaves();
}

void MainWindowJM::showPrintQueue()
{
    writeToDashboard(16);
}

void MainWindowJM::showProgramSettings()
{
    writeToDashboard(17);
}

void MainWindowJM::showTroubleshooting()
{
    writeToDashboard(18);
}

void MainWindowJM::updateDashboardMachines()
{
    writeToDashboard(19);
}

void MainWindowJM::notifyDashboardOfJobFolderChanges()
{
    writeToDashboard(29);
}

void MainWindowJM::syncVisionForcedDisconnectToDB()
{
    writeToDashboard(30);
}

void MainWindowJM::syncVisionTryConnectingToDB()
{
    writeToDashboard(32);
}
