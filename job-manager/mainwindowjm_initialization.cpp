// The construction steps of the main window, each announced on the splash
// screen and in the log.
#include "job-manager/mainwindowjm.h"

#include "common/utilities/common/startdescriptorwait.h"

#include "common/database/config.h"
#include "common/gui/qml-resources/qmlinteractions/previewmanager.h"
#include "common/gui/qml-resources/qmlinteractions/qmlmanager.h"
#include "common/gui/qml-resources/qmlinteractions/qmltranslator.h"
#include "common/gui/qml-resources/qmlinteractions/unithandler.h"
#include "common/gui/ui_overrides/zquickview.h"
#include "common/keyboardtoscene.h"
#include "common/keysheldback.h"
#include "common/machine-control/machinelist/mdnsinfomodel.h"
#include "common/messages/messagedialog.h"
#include "common/print-generation/settingsgenerator.h"
#include "common/printing/printdevicemanager.h"
#include "common/qmlmodels/listmanager.h"
#include "common/qmlmodels/qmlmodel.h"
#include "common/utilities/common/boundedpool.h"
#include "job-manager/talvexsplash.h"

#include <QDebug>
#include <QGridLayout>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QScreen>
#include <QThread>
#include <QThreadPool>

#include <unistd.h>

namespace {

void announce(TalvexSplash *splash, int step)
{
    if (splash)
        splash->updateMessage(MainWindowJM::constructionSteps().at(step));
}

}

void MainWindowJM::initializeMainWindow(bool advanced, const Version &fromVersion, TalvexSplash *splash)
{
    // 0. The message service belongs to the GUI thread.
    MessageDialog::inst(true);
    closing = false;

    // 1.
    announce(splash, 0);
    qDebug() << "Setting up UI";
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->setSpacing(0);
    threadPool = makeBoundedPool();
    ListManager::inst()->setThreadPool(threadPool);

    // 2.
    announce(splash, 1);
    qDebug() << "Checking if program has updates";

    // 3.
    announce(splash, 2);
    qDebug() << "Initializing print capabilities";
    qDebug() << "Moving printing to a serparate thread";
    printDeviceManager = new PrintDeviceManager();
    printingThread = new QThread();
    printDeviceManager->moveToThread(printingThread);
    connect(printingThread, SIGNAL(finished()), printingThread, SLOT(deleteLater()));
    connect(this, SIGNAL(finished()), printingThread, SLOT(quit()));

    // 4.
    announce(splash, 3);
    qDebug() << "Initializing qml quick view";
    quickView = new ZQuickView();
    quickView->setResizeMode(QQuickView::SizeRootObjectToView);
    QQmlContext *context = quickView->rootContext();
    qDebug() << "Initializing qmlManager";
    qmlManager = std::make_shared<QmlManager>();
    context->setContextProperty(QStringLiteral("manager"), qmlManager.get());
    qmlManager->setAdvancedMode(advanced);
    qmlManager->setUpdatedFromVersion(fromVersion);
    if (!QGuiApplication::screens().isEmpty())
        qmlManager->setLogicalDPI(94.0 / QGuiApplication::screens().first()->logicalDotsPerInchX());
    QmlManager *manager = qmlManager.get();
    connect(manager, &QmlManager::signal_moveJobsFromUncategorized, this, &MainWindowJM::moveJobsFromUncategorized);
    connect(manager, &QmlManager::signal_moveJobsFromUncategorizedInto, this,
            &MainWindowJM::moveJobsFromUncategorizedInto);
    connect(manager, &QmlManager::signal_overheadCameraCalibration, this, &MainWindowJM::beginOverheadCamCalibration);
    connect(manager, &QmlManager::signal_beginOverheadCalibration, this, &MainWindowJM::overheadCalibrationRoutine);
    connect(manager, &QmlManager::signal_lensCameraCalibration, this, &MainWindowJM::beginLensCamCalibration);
    connect(manager, &QmlManager::signal_abortCameraProcesses, this, &MainWindowJM::abortCameraProcesses);
    connect(manager, &QmlManager::signal_printCalibrationFile, this, &MainWindowJM::printSorvekCalibrationFile);
    connect(manager, &QmlManager::signal_beginLensCalibration, this, &MainWindowJM::lensCalibrationRoutine);
    connect(manager, &QmlManager::signal_printFile, this, &MainWindowJM::printFileToMachine);
    connect(manager, &QmlManager::signal_printFirmwareFile, this, &MainWindowJM::printFirmwareFileToMachine);
    connect(&SettingsGenerator::inst(), &SettingsGenerator::settingsGenerationSucceeded, this,
            &MainWindowJM::newJobReady);
    connect(&SettingsGenerator::inst(), &SettingsGenerator::settingsGenerationNotStored, this,
            &MainWindowJM::newJobNotStored);
    connect(&SettingsGenerator::inst(), &SettingsGenerator::settingsGenerationFailed, this,
            &MainWindowJM::newJobNotGenerated);
    qRegisterMetaType<MdnsInfoModel *>("MdnsInfoModel");
    mdnsInfoModel = makeMdnsModel();
    context->setContextProperty(QStringLiteral("mdnsModel"), mdnsInfoModel.get());

    // 5.
    qDebug() << "Initializing language support";
    announce(splash, 4);
    qDebug() << "Initializing qml language support";
    qmlTranslator = std::make_shared<QmlTranslator>();
    qmlTranslator->changeLanguage(Config::inst().language());
    context->setContextProperty(QStringLiteral("translator"), qmlTranslator.get());
    qDebug() << "Initializing qml units support";
    connect(qmlTranslator.get(), SIGNAL(signal_updateProgramLanguage()), this, SLOT(changeLanguage()));
    // A plain engine does not re-evaluate its qsTr bindings when a translator
    // is installed: a language loaded while the scene shows is applied here.
    connect(qmlTranslator.get(), &QmlTranslator::signal_languageUpdated, quickView->engine(), &QQmlEngine::retranslate);
    connect(&UnitHandler::inst(), SIGNAL(signal_changeUnits()), this, SLOT(changeUnits()));
    printPreviewPending = false;
    qDebug() << "Initializing preview manager";
    previewManager = std::make_shared<PreviewManager>();
    context->setContextProperty(QStringLiteral("preview"), previewManager.get());
    PreviewManager *preview = previewManager.get();
    connect(preview, &PreviewManager::signal_requestOverheadFocuses, this, &MainWindowJM::signal_updateOverheadFocus);
    connect(preview, &PreviewManager::signal_requestFocusUpdateXML, this,
            &MainWindowJM::signal_updateOverheadFocusXML);
    connect(preview, &PreviewManager::signal_requestFocusRestore, this, &MainWindowJM::signal_restoreOverheadFocus);
    connect(preview, &PreviewManager::signal_changeLeftFocus, this, &MainWindowJM::signal_updateOverheadFocusLeft);
    connect(preview, &PreviewManager::signal_changeRightFocus, this, &MainWindowJM::signal_updateOverheadFocusRight);
    qDebug() << "Initializing qml messages";

    // 6. The printing thread does not run yet: the list is filled here.
    announce(splash, 5);
    qDebug() << "Finding all printers";
    printDeviceManager->populateModel();
    printDeviceManager->model()->setQmlEngine(quickView->engine(), QStringLiteral("printerModel"));

    // 7. Device arrivals and removals come from the udev monitor that the
    // application's native event filter owns.
    announce(splash, 6);
    qDebug() << "Initializing camera viewer";
    qDebug() << "Finding all attached USB sorvek devices";

    // 8.
    announce(splash, 7);
    qDebug() << "Initializing camera capabilities";
    usbConnectionErrorPending = false;
    cameraConnectionErrorPending = false;
    usbBusyPending = false;
    // The link's connection runs on a thread of its own.
    // A signal that ends the start while one of the window's steps waits
    // for descriptors leaves the rest of the window unmade: the program
    // ends before its loop runs.
    if (!StartDescriptorWait::step(QStringLiteral("the link to the dashboard")))
        return;
    initializeDashboardLink();

    // 9.
    announce(splash, 8);
    qDebug() << "Initializing qml models";
    initializeQmlModels();

    // 10.
    announce(splash, 9);
    qDebug() << "Start separate threads";
    if (!StartDescriptorWait::step(QStringLiteral("the printing thread")))
        return;
    printingThread->start(QThread::InheritPriority);

    // 11.
    announce(splash, 10);
    qDebug() << "Drawing qml to the window form";
    qmlContainer = QWidget::createWindowContainer(quickView, this);
    // Brought forward at the dashboard's request, this window holds back
    // the keys typed on in another program; a request the operator made in
    // the dashboard's own window (the program that started this one) leaves
    // the keys to it.
    keysHeldBack = std::make_unique<KeysHeldBack>(this, quickView);
    keysHeldBack->setPartnerProcess(qint64(getppid()));
    // Given back to the main window, the keyboard goes on to the scene.
    new KeyboardToScene(this, quickView, this);
    qmlContainer->setFocusPolicy(Qt::StrongFocus);
    qmlContainer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    gridLayout->addWidget(qmlContainer);
    connectRootSignals();

    // 12.
    announce(splash, 11);
    qDebug() << "Set initial units";
    UnitHandler::inst().setUnit(Config::inst().unitType());
}
