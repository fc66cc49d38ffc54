/*
 * Builds the dashboard's user interface and keeps it in step: setupQML() makes the engine,
 * publishes objects to its root context, then creates the main window and the two secondary
 * windows. Signals of the QML scene go out as request signals of this class or come back to its
 * own show and hide slots. The main window is shown through showMainWindow() and hidden through
 * hideWindow(), and both also update the tray entries. The tray menu may be set up before or after
 * the windows, as its actions are tested for null. deconstruct() takes things down so that the
 * engine outlives what was created in it.
 */
#include "dashboard/dashboardwindows.h"

#include "common/database/config.h"
#include "common/database/databasenames.h"
#include "common/gui/qml-resources/qmlinteractions/qmlmanager.h"
#include "common/gui/qml-resources/qmlinteractions/qmltranslator.h"
#include "common/gui/qml-resources/qmlinteractions/unithandler.h"
#include "common/gui/ui_overrides/zquickview.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/messages/messagedialog.h"
#include "common/qmlmodels/listmanager.h"
#include "common/qmlmodels/listmodelhooks.h"
#include "common/utilities/common/boundedpool.h"
#include "common/qtalvexapplication.h"
#include "common/vision/vision-system/visionsystemqml.h"
#include "common/vision/vision-system/visiontargetqml.h"
#include "common/zglobal.h"
#include "common/keyboardtoscene.h"
#include "common/keysheldback.h"
#include "dashboard/mainwindowdashboard.h"
#include "dashboard/print-generation/printingmanager.h"
#include "job-manager/troubleshooting/troubleshooter.h"

#include <QAction>
#include <QDebug>
#include <QGuiApplication>
#include <QMenu>
#include <QMetaObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QThreadPool>
#include <QTimer>
#include <QWindow>

DashboardWindows::DashboardWindows(QObject *parent) : QObject(parent) {}

// deconstruct() may have been called earlier: it leaves its pointers null, and deleting or
// resetting those again does nothing.
DashboardWindows::~DashboardWindows()
{
    deconstruct();
}

// In a menu, "&" marks the letter after it as the keyboard mnemonic: "Print Queue" becomes "&Print
// Queue", reached with P.
QString DashboardWindows::trayText(const QString &text)
{
    return QStringLiteral("&") + text;
}

// Null until the main window and its view exist, and null when the view holds no scene; callers
// test for it before each use.
QQuickItem *DashboardWindows::rootItem() const
{
    return m_mainWindow && m_mainWindow->view() ? m_mainWindow->view()->rootObject() : nullptr;
}

// The search goes through the root's children at any depth by objectName, so the QML must keep
// that name. The result is looked up afresh each time and not stored.
QObject *DashboardWindows::troubleshootingDialog() const
{
    QQuickItem *root = rootItem();
    return root ? root->findChild<QObject *>(QStringLiteral("troubleshootingDialog")) : nullptr;
}

// Needs m_engine, which setupQML() creates just before this call. A context property does not take
// ownership, so m_qmlManager has to keep the object alive as long as the engine may use it.
void DashboardWindows::setupQmlManager(bool advancedMode)
{
    qDebug() << "Setting up the QML manager";
    m_qmlManager = std::make_shared<QmlManager>();
    m_qmlManager->setAdvancedMode(advancedMode);
    m_qmlManager->setAutoPrintOnLoadAllowed(true);
    m_engine->rootContext()->setContextProperty(QStringLiteral("manager"), m_qmlManager.get());
    if (!QGuiApplication::screens().isEmpty()) {
        const double logical = QGuiApplication::screens().first()->logicalDotsPerInchX();
        // The factor scales to 96 dots per inch: a screen reporting 96 gives 1.0, one reporting
        // 192 gives 0.5. A report of zero is skipped to avoid the division.
        if (logical > 0)
            m_qmlManager->setLogicalDPI(96.0 / logical);
    }
    // The database requests of the settings page are the application's to
    // carry out (backup, restore, compression and clearing): it connects to
    // the manager's signals itself.
}

// Needs m_engine, like setupQmlManager(). The stored language is loaded before the retranslate
// connection is made, so that first load causes no re-evaluation; later language changes do.
void DashboardWindows::setupLanguages()
{
    qDebug() << "Setting up language support";
    m_translator = std::make_shared<QmlTranslator>();
    m_translator->changeLanguage(Config::inst().language());
    m_engine->rootContext()->setContextProperty(QStringLiteral("translator"), m_translator.get());
    // The engine re-evaluates its qsTr bindings whenever a language is loaded.
    connect(m_translator.get(), &QmlTranslator::signal_languageUpdated, m_engine.get(), &QQmlEngine::retranslate);
    qDebug().noquote() << "Set Language" << m_translator->languageName();
}

// The unit lives in the UnitHandler singleton, not here, and storeLanguageAndUnit() reads it back
// from there. setupQML() does not call this, so the owner has to.
void DashboardWindows::setupUnits()
{
    qDebug() << "Setting up unit support";
    UnitHandler::inst().setUnit(Config::inst().unitType());
}

// The order matters: engine, context properties and models first, then the main window, then the
// connections to its scene. Connections made to requestVersionTexts() after this call miss the
// first request, which is emitted while the settings window is created in here.
void DashboardWindows::setupQML(bool advancedMode)
{
    // A function-local static runs its initializer once per process, so the QML types are
    // registered a single time even if setupQML() runs again.
    static const bool registered = [] {
        ZGlobal::registerQmlVisualTypes();
        return true;
    }();
    Q_UNUSED(registered)

    m_engine = std::make_unique<QQmlEngine>();
    // Both calls write to the root context of the engine created just above.
    setupQmlManager(advancedMode);
    setupLanguages();

    QQmlContext *context = m_engine->rootContext();
    // Published as null so that QML reading the name gets null instead of a reference error.
    context->setContextProperty(QStringLiteral("sorvek_vision"), QVariant::fromValue<QObject *>(nullptr));
    if (auto *app = qobject_cast<QTalvexApplication *>(QCoreApplication::instance())) {
        if (app->visionSystem())
            app->visionSystem()->registerToQml(context, QStringLiteral("vision_refactor"));
        if (app->visionTarget())
            app->visionTarget()->registerToQml(context, QStringLiteral("vision_target"));
    }

    // One pool serves both the list models and the main window, which receives it below.
    m_listModelPool = makeBoundedPool();
    ListManager *lists = ListManager::inst();
    lists->setThreadPool(m_listModelPool);
    lists->initializeModels(m_engine.get(), true);
    // The machine list is published by the list manager once the program
    // has handed it over; the scene needs it either way.
    if (!ListModelHooks::machineList())
        Machines::inst().setQmlEngine(m_engine.get(), QStringLiteral("machs"));
    PrintingManager::inst().setQmlEngine(m_engine.get());

    // Set before the main window is created, so that its widgets get native windows of their own.
    QCoreApplication::setAttribute(Qt::AA_NativeWindows);

    m_mainWindow = std::make_unique<MainWindowDashboard>(m_engine.get(), m_listModelPool);
    // Given back to the main window, the keyboard goes on to the scene.
    new KeyboardToScene(m_mainWindow.get(), m_mainWindow->view(), m_mainWindow.get());
    // windowHandle() is null until the native window exists. Showing the window creates it, and
    // hiding it at once keeps the handle that hideWindow(), getQmlWindow() and the dialog's
    // transient parent rely on.
    m_mainWindow->show();
    hideWindow();

    connect(m_mainWindow.get(), &MainWindowDashboard::requestHide, this, &DashboardWindows::hide);
    connect(m_mainWindow.get(), qOverload<int>(&MainWindowDashboard::requestQuit), this,
            &DashboardWindows::requestQuit);
    // With a direct connection the request goes out inside the index change, before the code that
    // changed the index carries on.
    connect(&Machines::inst(), &QmlModel::currentIndexChanged, this, &DashboardWindows::requestSelectMachine,
            Qt::DirectConnection);

    // Filled after the connection above, so an index change caused by the filling is passed on as
    // well.
    lists->populateMachineList();

    // Created without a URL so that both signals are connected before loading starts. A qrc file
    // loads within loadUrl(), and a component given its URL at construction would have reported
    // its status before anyone listened.
    m_printQueueComponent = new QQmlComponent(m_engine.get(), m_engine.get());
    connect(m_printQueueComponent, &QQmlComponent::statusChanged, this, &DashboardWindows::updateQmlPrintQueueStatus);
    connect(m_printQueueComponent, &QQmlComponent::progressChanged, this,
            &DashboardWindows::updateQmlPrintQueueProgress);
    m_printQueueComponent->loadUrl(QUrl(QStringLiteral("qrc:/main/PrintQueue.qml")));
    // If the component failed to load, no object is created, and the hide call that follows finds
    // null and returns.
    createPrintQueueWindow();
    hidePrintQueueWindow();

    m_programSettingsComponent = loadComponent("qrc:/main/ProgramSettings.qml");
    createProgramSettingsWindow();
    hideProgramSettingsWindow();

    QQuickWindow::setDefaultAlphaBuffer(true);

    // These signals are declared in QML and have no C++ member to point at, hence the string form.
    // Names are matched at run time: a signal renamed in the scene still compiles here, and Qt
    // merely logs a warning.
    if (QQuickItem *root = rootItem()) {
        connect(root, SIGNAL(processEvents()), this, SIGNAL(requestProcessEvents()));
        connect(root, SIGNAL(requestUpdateJob()), this, SIGNAL(requestUpdateJob()));
        connect(root, SIGNAL(hideWindow()), this, SLOT(hide()));
        // The scene shows the window for a job that is coming in or waiting.
        connect(root, SIGNAL(showWindow()), this, SLOT(showWindowForJob()));
        connect(root, SIGNAL(showPrintQueue()), this, SLOT(showPrintQueueWindow()));
        connect(root, SIGNAL(showProgramSettings()), this, SLOT(showProgramSettingsWindow()));
        connect(root, SIGNAL(showJobManager()), this, SIGNAL(requestOpenJobManager()));
        connect(root, SIGNAL(updateMachineIndex()), this, SIGNAL(requestUpdateMachineIndex()));
    }

    connect(m_mainWindow.get(), &MainWindowDashboard::signal_newScreenDPI, m_qmlManager.get(),
            &QmlManager::setScreenDPI);
    if (auto *app = qobject_cast<QTalvexApplication *>(QCoreApplication::instance())) {
        connect(m_mainWindow.get(), &MainWindowDashboard::signal_dashboardWindowActivated, app,
                &QTalvexApplication::mainWindowActivated);
        connect(m_mainWindow.get(), &MainWindowDashboard::signal_dashboardWindowDeactivated, app,
                &QTalvexApplication::mainWindowDeactivated);
        connect(m_mainWindow.get(), &MainWindowDashboard::signal_dashboardWindowHidden, app,
                &QTalvexApplication::mainWindowHidden);
    }

    if (QObject *dialog = troubleshootingDialog()) {
        // It stays with the main window (the view inside cannot hold it).
        if (auto *window = qobject_cast<QWindow *>(dialog))
            window->setTransientParent(m_mainWindow->windowHandle());
        // The box's change passes through this class's own signal, so outside listeners and
        // changeIncludeDatabase() both receive it.
        connect(dialog, SIGNAL(includeDatabase(bool)), this, SIGNAL(includeDatabaseChanged(bool)));
        connect(this, &DashboardWindows::includeDatabaseChanged, this, &DashboardWindows::changeIncludeDatabase);
        // The signal reports changes from now on; the box's present state has to be applied once
        // by hand.
        changeIncludeDatabase(dialog->property("includesDatabase").toBool());
    } else {
        qCritical() << "The main view has no troubleshooting dialog";
    }
}

// Reports to the log and creates nothing: the window object is made by createPrintQueueWindow(),
// which can be tried again later.
void DashboardWindows::updateQmlPrintQueueStatus(QQmlComponent::Status status)
{
    if (status == QQmlComponent::Error) {
        qCritical() << "Failed to load Print Queue QML!";
        if (m_printQueueComponent && m_printQueueComponent->isError())
            qCritical().noquote() << m_printQueueComponent->errorString();
        return;
    }
    qDebug() << "Print Queue Qml Status" << status;
}

// Progress runs from 0 to 1, so half loaded is logged as "0.5" and complete as "1".
void DashboardWindows::updateQmlPrintQueueProgress(qreal progress)
{
    qDebug().noquote() << "Print Queue Qml Progress" << QString::number(progress, 'g', 6);
}

// A component that failed is logged and still returned, not null. createWindowObject() then finds
// it not ready and returns false.
QQmlComponent *DashboardWindows::loadComponent(const char *url)
{
    auto *component = new QQmlComponent(m_engine.get(), QUrl(QString::fromLatin1(url)), m_engine.get());
    if (component->status() == QQmlComponent::Error) {
        for (const QQmlError &error : component->errors())
            qCritical().noquote() << error.toString();
        qCritical().noquote() << component->errorString();
    }
    return component;
}

// The object is passed by reference so that the member pointer itself is filled. When it is
// already set, the early return also keeps the hide signal from being connected twice. hideSlot
// must be a SLOT() string.
bool DashboardWindows::createWindowObject(QQmlComponent *component, QObject *&object, const char *hideSlot)
{
    if (object)
        return true;
    // Not logged here: each later request to show the window comes through this test again.
    if (!component || !component->isReady())
        return false;
    // create() gives the object no parent, so it belongs to this class and deconstruct() deletes
    // it.
    object = component->create();
    if (!object) {
        qCritical().noquote() << component->errorString();
        return false;
    }
    connect(object, SIGNAL(hideWindow()), this, hideSlot);
    return true;
}

bool DashboardWindows::createPrintQueueWindow()
{
    return createWindowObject(m_printQueueComponent, m_printQueueObject, SLOT(hidePrintQueueWindow()));
}

bool DashboardWindows::createProgramSettingsWindow()
{
    // Read before createWindowObject() fills the pointer; afterwards a new window could not be
    // told from an old one.
    const bool existed = m_programSettingsObject;
    if (!createWindowObject(m_programSettingsComponent, m_programSettingsObject, SLOT(hideProgramSettingsWindow())))
        return false;
    if (!existed) {
        connect(m_programSettingsObject, SIGNAL(requestProgramRestart()), this, SIGNAL(requestProgramRestart()));
        // Emitted once for each window created. The receiver answers through
        // setJobManagerVersion() and setGhostscriptVersion().
        emit requestVersionTexts();
    }
    return true;
}

// Before setupQmlManager() there is no manager and the text is dropped. The property is found by
// name at run time, so the string must match the one the QML reads.
void DashboardWindows::setJobManagerVersion(const QString &version)
{
    if (m_qmlManager)
        m_qmlManager->setProperty("fullVersionJobManager", version);
}

void DashboardWindows::setGhostscriptVersion(const QString &version)
{
    if (m_qmlManager)
        m_qmlManager->setProperty("fullVersionGhostscript", version);
}

// Null before the main window is created, and also while that has no native window yet.
QWindow *DashboardWindows::getQmlWindow(bool taskbarWindow) const
{
    // Every top-level window is a taskbar window here: the taskbar style
    // needs no change.
    Q_UNUSED(taskbarWindow)
    if (!m_mainWindow) {
        qCritical() << "Tried to get window handle before main window was initialized.";
        return nullptr;
    }
    return m_mainWindow->windowHandle();
}

// Null for a missing object and for one whose root is not a window; the two cases are logged with
// different texts.
QWindow *DashboardWindows::getQmlWindowFromObject(QObject *object, bool taskbarWindow) const
{
    Q_UNUSED(taskbarWindow)
    if (!object) {
        qDebug() << "Couldn't Find window component";
        return nullptr;
    }
    auto *window = qobject_cast<QWindow *>(object);
    if (!window)
        qDebug() << "The window Object is not a window!";
    return window;
}

QWindow *DashboardWindows::printQueueWindow() const
{
    return getQmlWindowFromObject(m_printQueueObject, false);
}

QWindow *DashboardWindows::programSettingsWindow() const
{
    return getQmlWindowFromObject(m_programSettingsObject, true);
}

// A minimized widget still counts as visible to Qt, so it is excluded here. A click on the tray
// icon therefore restores a minimized window instead of hiding it.
bool DashboardWindows::windowIsVisible() const
{
    return m_mainWindow && m_mainWindow->isVisible() && !m_mainWindow->isMinimized();
}

// "Hide" starts out invisible, which fits the main window as setupQML() leaves it. From then on
// offerInTray() switches the pair.
void DashboardWindows::setupTrayMenu()
{
    m_trayMenu = std::make_unique<QMenu>();
    // The slot's type is left open because some entries call a slot and one, for the job manager,
    // emits a signal directly. The menu is each action's parent and deletes it.
    auto add = [this](const QString &text, auto slot) {
        auto *action = new QAction(trayText(text), m_trayMenu.get());
        connect(action, &QAction::triggered, this, slot);
        m_trayMenu->addAction(action);
        return action;
    };
    m_hideAction = add(tr("Hide %1").arg(tr("Dashboard")), &DashboardWindows::hide);
    m_hideAction->setVisible(false);
    m_showAction = add(tr("Show %1").arg(tr("Dashboard")), &DashboardWindows::showNormal);
    m_openJobManagerAction = add(tr("Open %1").arg(tr("Job Manager")), &DashboardWindows::requestOpenJobManager);
    m_printQueueAction = add(tr("Print Queue"), &DashboardWindows::showPrintQueueWindow);
    m_settingsAction = add(tr("Talvex Settings"), &DashboardWindows::showProgramSettingsWindow);
    m_quitAction = new QAction(trayText(tr("Quit (Not Recommended)")), m_trayMenu.get());
    // The lambda fixes the exit code at 0 instead of passing on the checked flag that triggered()
    // carries.
    connect(m_quitAction, &QAction::triggered, this, [this] { emit requestQuit(0); });
    m_trayMenu->addAction(m_quitAction);

    m_trayIcon = std::make_unique<QSystemTrayIcon>();
    m_trayIcon->setIcon(QIcon(QStringLiteral(":/images/talvex64x64.ico")));
    m_trayIcon->setToolTip(QStringLiteral("Talvex Laser, Inc."));
    // The icon does not take ownership of the menu, so the menu has to outlive it; deconstruct()
    // releases the icon first.
    m_trayIcon->setContextMenu(m_trayMenu.get());
    if (QSystemTrayIcon::isSystemTrayAvailable())
        m_trayIcon->show();
    else
        qWarning() << "No system tray: the dashboard runs without its tray icon";
    connect(m_trayIcon.get(), &QSystemTrayIcon::activated, this, &DashboardWindows::activate);
}

// A click or double click toggles the window. Other reasons, such as the context click that opens
// the menu, are ignored.
void DashboardWindows::activate(QSystemTrayIcon::ActivationReason reason)
{
    if (reason != QSystemTrayIcon::Trigger && reason != QSystemTrayIcon::DoubleClick)
        return;
    if (windowIsVisible())
        hide();
    else
        showNormal();
}

void DashboardWindows::showNormal()
{
    showWindow();
}

void DashboardWindows::hide()
{
    hideWindow();
}

// The actions are null until setupTrayMenu() has run, and setupQML() may hide the window before
// that.
void DashboardWindows::offerInTray(bool windowShown)
{
    // The window is also shown by requests that come through no tray entry
    // (a second dashboard's, a job coming in): the menu follows it whatever
    // showed or hid it.
    if (m_hideAction)
        m_hideAction->setVisible(windowShown);
    if (m_showAction)
        m_showAction->setVisible(!windowShown);
}

void DashboardWindows::showWindow()
{
    showMainWindow(true);
}

// A window already on screen skips the showing step, so its maximized state is kept, and is merely
// brought forward. A hidden or minimized one is shown first.
void DashboardWindows::showMainWindow(bool takeKeyboard)
{
    QWindow *window = getQmlWindow(false);
    if (!window) {
        qCritical() << "Couldn't Find window";
        return;
    }
    if (!m_mainWindow->isVisible() || m_mainWindow->isMinimized()) {
        // Read before showing: showing it normally stores a restored state.
        const bool maximized = Config::inst().openDasboardAsMaximized();
        // Shown without the keyboard, a window manager is told not to give
        // it the keyboard either.
        m_mainWindow->setAttribute(Qt::WA_ShowWithoutActivating, !takeKeyboard);
        m_mainWindow->showNormal();
        // Reset at once, so that the attribute holds for this showing and not for later ones.
        m_mainWindow->setAttribute(Qt::WA_ShowWithoutActivating, false);
        // Maximizing waits for the event loop, after the normal showing. The window may be
        // destroyed before the timer fires; the QPointer is then null and nothing happens.
        if (maximized) {
            QPointer<MainWindowDashboard> target = m_mainWindow.get();
            QTimer::singleShot(1, this, [target] {
                if (target)
                    target->setWindowState(Qt::WindowMaximized);
            });
        }
    }
    bringWindowToFront(window, takeKeyboard);
    offerInTray(true);
}

// If the dashboard is visible and active, the first test already settles that it may keep the
// keyboard. Without a main window the result is the same, and showMainWindow() logs the missing
// window and returns.
void DashboardWindows::showWindowForJob()
{
    // A job comes in while the operator may be typing in another program's
    // window (the job manager's editor, say). Taken from there at each job,
    // the keyboard left the editor again and again as jobs came in one after
    // another, and the keys typed meanwhile were lost. The window comes
    // forward over the others and the keyboard stays where it is, until the
    // operator goes to the window; with the keyboard in no other program's
    // window, the window takes it.
    const bool keyboardElsewhere = m_mainWindow && !(m_mainWindow->isVisible() && m_mainWindow->isActiveWindow())
                                   && KeysHeldBack::keyboardWithAnotherProgram(m_mainWindow.get());
    if (keyboardElsewhere)
        qInfo() << "A job came in while another program had the keyboard: the window comes forward without it";
    showMainWindow(!keyboardElsewhere);
}

void DashboardWindows::hideWindow()
{
    QWindow *window = getQmlWindow(false);
    if (!window) {
        qCritical() << "Couldn't Find window";
        return;
    }
    m_mainWindow->hide();
    offerInTray(false);
    // The application is told directly: the first hide happens in setupQML() before the main
    // window's signals are connected to it.
    if (auto *app = qobject_cast<QTalvexApplication *>(QCoreApplication::instance()))
        app->mainWindowDeactivated();
}

// The QML object's own visible property is set along with the window's, so that the two agree. A
// window already visible is just raised and activated.
void DashboardWindows::showSecondary(QObject *object, QWindow *window)
{
    if (!object || !window)
        return;
    if (!window->isVisible()) {
        window->show();
        object->setProperty("visible", true);
    }
    bringWindowToFront(window);
}

// A missing object is normal before the window's creation and passes silently; an object without a
// window is logged.
void DashboardWindows::hideSecondary(QObject *object, QWindow *window)
{
    if (!object)
        return;
    if (!window) {
        qDebug() << "Couldn't Find window";
        return;
    }
    window->hide();
    object->setProperty("visible", false);
}

// Creates the window if that has not succeeded yet, so a component that was not ready at startup
// gets another chance with each request.
void DashboardWindows::showPrintQueueWindow()
{
    if (createPrintQueueWindow())
        showSecondary(m_printQueueObject, printQueueWindow());
}

void DashboardWindows::hidePrintQueueWindow()
{
    // The test for null keeps getQmlWindowFromObject() from logging a missing component when the
    // window was simply not created.
    hideSecondary(m_printQueueObject, m_printQueueObject ? printQueueWindow() : nullptr);
}

void DashboardWindows::showProgramSettingsWindow()
{
    if (createProgramSettingsWindow())
        showSecondary(m_programSettingsObject, programSettingsWindow());
}

void DashboardWindows::hideProgramSettingsWindow()
{
    hideSecondary(m_programSettingsObject, m_programSettingsObject ? programSettingsWindow() : nullptr);
}

void DashboardWindows::showTroubleshootingWindow()
{
    // Queued, so the dialog opens from the event loop after the current call has ended. Untyped
    // QML function parameters are QVariants, so open() is matched with one, here an empty value.
    if (QObject *dialog = troubleshootingDialog())
        QMetaObject::invokeMethod(dialog, "open", Qt::QueuedConnection, Q_ARG(QVariant, QVariant()));
}

void DashboardWindows::bringWindowToFront(QWindow *window, bool takeKeyboard)
{
    if (!window)
        return;
    // Raised and activated only. Switching the stays-on-top flag on and off
    // around it would make the X11 platform create the window anew when it
    // is next shown, and that leaves the dashboard's native child windows
    // (the container of its QML scene) destroyed under it: an empty grey
    // window and X errors until a restart.
    // A window already active (its scene has the focus) is not activated
    // again: that would take the focus from the scene and, with it, the
    // pointer from a drag the operator has under way in it.
    window->raise();
    if (takeKeyboard && !window->isActive())
        window->requestActivate();
    // A message the operator has not answered yet stays above the window it
    // blocks (a click on the window would go nowhere).
    MessageDialog::raiseOpenMessages(takeKeyboard);
}

// A job called "sign.pdf" puts that name on a second line under the message; an empty name adds no
// line. The last argument asks for one second, and without a visible icon the text goes to the
// log.
void DashboardWindows::showReceivingJobMessage(QString jobName)
{
    QString text = tr("A print job is being received!");
    if (!jobName.isEmpty())
        text += QStringLiteral("\n") + jobName;
    if (m_trayIcon && m_trayIcon->isVisible())
        m_trayIcon->showMessage(QStringLiteral("Talvex Laser"), text, QSystemTrayIcon::Information, 1000);
    else
        qInfo().noquote() << text;
}

// Registering and unregistering must use the same path, so both take it from this one lookup.
void DashboardWindows::changeIncludeDatabase(bool includeDB)
{
    const QString path = DatabaseNames::jobDatabasePath();
    if (includeDB)
        Troubleshooter::inst().registerFile(path);
    else
        Troubleshooter::inst().unregisterFile(path);
}

// This and the three calls below do nothing while no scene is loaded. The QML function is found by
// name at run time, so a rename in the scene is not caught by the compiler.
void DashboardWindows::noNewJobs()
{
    if (QQuickItem *root = rootItem())
        QMetaObject::invokeMethod(root, "newJobsListEmpty");
}

void DashboardWindows::openJobInfoDialog()
{
    if (QQuickItem *root = rootItem())
        QMetaObject::invokeMethod(root, "qmlOpenJobInfoDialog");
}

void DashboardWindows::cancelCurrentDialog()
{
    if (QQuickItem *root = rootItem())
        QMetaObject::invokeMethod(root, "qmlCancelCurrentDialog");
}

// The argument's type is part of the match: svgCleared has to take an int.
void DashboardWindows::clearSvg(int jobId)
{
    if (QQuickItem *root = rootItem())
        QMetaObject::invokeMethod(root, "svgCleared", Q_ARG(int, jobId));
}

// Without a translator the stored language is left as it was. The name saved here is what
// setupLanguages() hands to changeLanguage() at the next start.
void DashboardWindows::storeLanguageAndUnit()
{
    if (m_translator)
        Config::inst().setLanguage(m_translator->languageName());
    Config::inst().setUnitType(UnitHandler::inst().unitType());
}

// Window objects go before their components, and everything made in the engine goes before the
// engine. The components are also the engine's children: deleting them here removes them from it,
// so they are not deleted twice.
void DashboardWindows::deconstruct()
{
    delete m_printQueueObject;
    m_printQueueObject = nullptr;
    delete m_programSettingsObject;
    m_programSettingsObject = nullptr;
    delete m_printQueueComponent;
    m_printQueueComponent = nullptr;
    delete m_programSettingsComponent;
    m_programSettingsComponent = nullptr;
    m_mainWindow.reset();
    m_trayIcon.reset();
    m_trayMenu.reset();
    // The actions were deleted with the menu, their parent; the pointers are cleared so that
    // offerInTray() and the getters do not use them.
    m_hideAction = m_showAction = m_openJobManagerAction = m_printQueueAction = m_settingsAction = m_quitAction =
        nullptr;
    // The manager and translator are still held by their shared pointers here, so the engine's
    // context properties stay valid until it is gone.
    m_engine.reset();
}
