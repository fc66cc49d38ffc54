/*
 * Hosts one Qt Quick scene inside a widget window and turns the window's events into signals and a
 * saved setting. The constructor does all the wiring in order: layout, view and container,
 * printing connections, context properties, and last the QML source that uses them. After that the
 * event overrides report activation, screen density and minimizing outwards, and the slots let the
 * window be moved, sized and retitled.
 */
#include "dashboard/mainwindowdashboard.h"

#include "common/database/config.h"
#include "common/fontmetrics.h"
#include "common/gui/qml-resources/qmlinteractions/previewmanager.h"
#include "common/gui/qml-resources/qmlinteractions/unithandler.h"
#include "common/gui/ui_overrides/zquickview.h"
#include "common/gui/undo-commands/undoredomanager.h"
#include "common/printing/printinghelper.h"
#include "common/project-version/version.h"
#include "common/qmlmodels/listmanager.h"
#include "common/qmlmodels/qmljobmodel.h"
#include "common/svg/colorutil.h"
#include "dashboard/newjobhandlerqml.h"
#include "dashboard/print-generation/printingmanager.h"
#include "job-manager/troubleshooting/troubleshooter.h"

#include <QCloseEvent>
#include <QDebug>
#include <QGridLayout>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QScreen>
#include <QThreadPool>
#include <QTimer>
#include <QWindow>

// The engine is borrowed and must not be null, since its root context is filled here. The pool is
// only kept, which shares its ownership.
MainWindowDashboard::MainWindowDashboard(QQmlEngine *engine, std::shared_ptr<QThreadPool> listModelPool,
                                         QWidget *parent)
    : TalvexMainWindow(parent), m_listModelPool(std::move(listModelPool))
{
    // The form.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MainWindowDashboard"));
    resize(100, 100);
    setMinimumSize(100, 100);
    m_centralWidget = new QWidget(this);
    m_centralWidget->setObjectName(QStringLiteral("centralwidget"));
    m_gridLayout = new QGridLayout(m_centralWidget);
    m_gridLayout->setObjectName(QStringLiteral("gridLayout"));
    setCentralWidget(m_centralWidget);
    setWindowTitle(QStringLiteral("Talvex Dashboard"));

    applyScreenLimitedMinimumSize(this, QSize(800, 600), QSize(900, 750));
    setWindowTitle(QStringLiteral("Talvex Dashboard ") + ProjectVersion::programVersionString());
    m_gridLayout->setContentsMargins(0, 0, 0, 0);
    m_gridLayout->setSpacing(0);

    // Made without a parent because createWindowContainer() takes ownership of the window.
    m_view = new ZQuickView(engine, nullptr);
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_container = QWidget::createWindowContainer(m_view, this);
    m_container->setFocusPolicy(Qt::StrongFocus);
    m_container->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_gridLayout->addWidget(m_container);

    QQmlContext *context = engine->rootContext();
    m_previewManager = std::make_shared<PreviewManager>();
    // A context property does not own its object; the member's shared pointer keeps the manager
    // alive while QML uses it.
    context->setContextProperty(QStringLiteral("preview"), m_previewManager.get());

    PrintingHelper *printing = PrintingHelper::inst();
    QmlJobModel *jobs = ListManager::inst()->jobsModel();
    // The list manager owns the job model; the helper only borrows it.
    printing->connectModels(m_previewManager,
                            jobs ? std::shared_ptr<QmlDatabaseModel>(jobs, [](QmlDatabaseModel *) {}) : nullptr);
    // The manager as context object ends the connection with its life and runs the lambda in its
    // thread.
    connect(printing, &PrintingHelper::requestJobPrint, &PrintingManager::inst(),
            [](int jobId, int machineId, QTransform transform, QString jobsTableName) {
                PrintingManager::inst().printJob(jobId, machineId, transform, jobsTableName);
            });
    if (jobs)
        connect(printing, &PrintingHelper::currentJobInfoHasChanged, jobs, &QmlJobModel::updateCurrentItem);
    connect(printing, &PrintingHelper::requestUpdateMachineHistory, this,
            &MainWindowDashboard::signal_machineHistoryChanged);
    connect(printing, &PrintingHelper::requestUpdateJobListIfPrintDateSort, ListManager::inst(),
            &ListManager::populateJobListIfPrintSort);

    // All names are registered before setSource(), which evaluates bindings as it loads: a name
    // still unknown then is a ReferenceError in QML.
    context->setContextProperty(QStringLiteral("mainwindow"), this);
    UnitHandler::registerToQml(context);
    FontMetrics::inst()->registerToQml(context);
    ColorUtil::registerToQml(context);
    UndoRedoManager::inst().registerToQml(context);
    Config::inst().registerToQml(context);
    printing->registerToQml(context);
    NewJobHandlerQml::inst().registerContextProperty(context);
    Troubleshooter::registerToQml(context);

    m_view->setSource(QUrl(QStringLiteral("qrc:/main/QmlWindow.qml")));
    // A failed load is only logged. The root object is then null, the connections below are
    // skipped and the window still exists.
    for (const QQmlError &error : m_view->errors())
        qCritical().noquote() << "QML error:" << error.toString();

    if (QQuickItem *root = m_view->rootObject()) {
        // String-based connects, because the root's signals are declared in QML and unknown to the
        // compiler. Renaming one there shows up only as a warning at run time.
        connect(m_view, SIGNAL(afterRendering()), root, SIGNAL(qmlFrameRendered()));
        connect(m_view, SIGNAL(signal_saveItems()), root, SIGNAL(qmlSavePressed()));
        connect(m_view, SIGNAL(signal_printItems()), root, SIGNAL(qmlPrintPressed()));
    }
}

// Runs before the members are destroyed, so the QML scene is gone while the preview manager it
// refers to still lives. The container goes before the central widget, its parent through the
// layout, which then has no child left to delete a second time.
MainWindowDashboard::~MainWindowDashboard()
{
    // The container owns the view's window; the view goes with it.
    delete m_container;
    m_container = nullptr;
    m_view = nullptr;
    delete m_centralWidget;
    m_centralWidget = nullptr;
}

bool MainWindowDashboard::event(QEvent *event)
{
    // The cases break instead of returning, so the base class still handles each event.
    switch (event->type()) {
    case QEvent::WindowActivate:
        if (isVisible()) {
            qDebug() << "Dashboard window activated";
            emit signal_dashboardWindowActivated();
        }
        break;
    case QEvent::WindowDeactivate:
        qDebug() << "Dashboard window deactivated";
        emit signal_dashboardWindowDeactivated();
        break;
    case QEvent::WinIdChange:
    case QEvent::ScreenChangeInternal:
        // Null until the native window has been created, so there may be no screen to report yet.
        if (QWindow *window = windowHandle()) {
            if (QScreen *screen = window->screen())
                emit signal_newScreenDPI(screen->physicalDotsPerInch());
        }
        break;
    default:
        break;
    }
    return QMainWindow::event(event);
}

void MainWindowDashboard::closeEvent(QCloseEvent *event)
{
    // Ignoring the event keeps the window open; hiding is left to whoever is connected to
    // requestHide().
    event->ignore();
    emit requestHide();
}

void MainWindowDashboard::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange) {
        const Qt::WindowStates state = windowState();
        // Compared as a whole, not flag by flag: full screen, or minimized combined with
        // maximized, takes neither branch and leaves the saved setting alone.
        if (state == Qt::WindowMaximized || state == Qt::WindowNoState) {
            const bool maximized = state == Qt::WindowMaximized;
            qDebug() << (maximized ? "Dashboard maximized" : "Dashboard size restored");
            Config::inst().setOpenDasboardAsMaximized(maximized);
            // Repaints after this event has been handled; with the window as context the call is
            // dropped if the window is destroyed first.
            QTimer::singleShot(1, this, [this] {
                if (m_view)
                    m_view->update();
            });
        } else if (state == Qt::WindowMinimized) {
            qDebug() << "Dashboard minimized";
            emit signal_dashboardWindowHidden();
        }
    }
    TalvexMainWindow::changeEvent(event);
}

void MainWindowDashboard::updateTitle(QString title)
{
    setWindowTitle(title);
}

void MainWindowDashboard::moveWindow(QPoint delta)
{
    // Relative move with the size kept: a window at (100, 50) moved by (10, -5) ends at (110, 45).
    QRect g = geometry();
    g.translate(delta);
    setGeometry(g);
}

void MainWindowDashboard::changeWindowWidth(int width)
{
    // resize() stays within the minimum size, so a smaller width ends at that minimum.
    resize(width, height());
}

void MainWindowDashboard::changeWindowHeight(int height)
{
    resize(width(), height);
}
