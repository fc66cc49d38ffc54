#include "job-manager/mainwindowjm.h"

#include "common/fontmetrics.h"
#include "job-manager/talvexsplash.h"

#include <QDebug>
#include <QEvent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickView>

QStringList MainWindowJM::constructionSteps()
{
    return {QStringLiteral("Initiating Graphics Components"), QStringLiteral("Checking For Updates"),
            QStringLiteral("Preparing Print Capabilities"),   QStringLiteral("Initializing Components"),
            QStringLiteral("Enabling Language Support"),      QStringLiteral("Retrieving Printers"),
            QStringLiteral("Initializing Print Preview"),     QStringLiteral("Initializing Camera Capabilities"),
            QStringLiteral("Initializing UI Models"),         QStringLiteral("Begin Multithreading"),
            QStringLiteral("Combining Components"),           QStringLiteral("Finalizing")};
}

MainWindowJM::MainWindowJM(bool advanced, const Version &previousVersion, TalvexSplash *splash, QWidget *parent)
    : TalvexMainWindow(parent)
    , m_advanced(advanced)
    , m_previousVersion(previousVersion)
{
    const QStringList steps = constructionSteps();
    auto report = [&](int step) {
        if (splash)
            splash->updateMessage(steps.at(step));
    };
    report(0);
    m_view = new QQuickView();
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    for (int step = 1; step < 8; ++step)
        report(step);
    report(8);
    FontMetrics::inst()->registerToQml(m_view->rootContext());
    m_view->rootContext()->setContextProperty(QStringLiteral("advancedMode"), advanced);
    report(9);
    report(10);
    m_view->setSource(QUrl(QStringLiteral("qrc:/main/MainView.qml")));
    for (const QQmlError &error : m_view->errors())
        qCritical() << "QML error:" << error.toString();
    setCentralWidget(QWidget::createWindowContainer(m_view, this));
    report(11);
    applyScreenLimitedMinimumSize(this, QSize(800, 600), QSize(1000, 700));
    setWindowTitle(QStringLiteral("Talvex Job Manager"));
}

MainWindowJM::~MainWindowJM() = default;

void MainWindowJM::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow())
            emit signal_mainWindowActivated();
        else
            emit signal_mainWindowDeactivated();
    }
    TalvexMainWindow::changeEvent(event);
}

void MainWindowJM::hideEvent(QHideEvent *event)
{
    emit signal_mainWindowHidden();
    TalvexMainWindow::hideEvent(event);
}

void MainWindowJM::synchronizeCurrentMachineChange() {}
void MainWindowJM::updateOverheadFocus(int, int, bool) {}
void MainWindowJM::calibrationCompleted() {}
void MainWindowJM::finalizeCameraJob(int, QTransform) {}
void MainWindowJM::handleCameraJobError(HuntFailure::Reason) {}

void MainWindowJM::handleCameraJobCancel()
{
    emit signal_cancelCurrentDialog();
}

void MainWindowJM::syncVisionForcedDisconnectToDB() {}
void MainWindowJM::syncVisionTryConnectingToDB() {}
void MainWindowJM::visionError(SorvekVision::ERROR_CODES) {}
