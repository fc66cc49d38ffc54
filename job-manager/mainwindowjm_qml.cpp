// The QML scene of the main window: the command link to the dashboard, the
// context objects and list models, the scene's signal wiring, and the slots
// that refresh the lists after a row was saved, added or removed.
#include "job-manager/mainwindowjm.h"

#include "common/utilities/common/startdescriptorwait.h"

#include "common/database/config.h"
#include "common/database/dbmain.h"
#include "common/database/jobtable.h"
#include "common/database/settingstable.h"
#include "common/fontmetrics.h"
#include "common/gui/qml-resources/qmlinteractions/previewmanager.h"
#include "common/gui/qml-resources/qmlinteractions/qmlmanager.h"
#include "common/gui/qml-resources/qmlinteractions/unithandler.h"
#include "common/gui/ui_overrides/zquickview.h"
#include "common/gui/undo-commands/undoredomanager.h"
#include "common/machine-control/hid/sorvek.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/machine-control/machines/machine.h"
#include "common/machine-control/serial/serialcommmanager.h"
#include "common/print-generation/settingsgenerator.h"
#include "common/printing/printinghelper.h"
#include "common/project-version/version.h"
#include "common/qmlmodels/listmanager.h"
#include "common/qmlmodels/qmljobfoldermodel.h"
#include "common/qmlmodels/qmljobmodel.h"
#include "common/qmlmodels/qmljobsettingsmodel.h"
#include "common/qmlmodels/qmlmaterialfoldermodel.h"
#include "common/qmlmodels/qmlmaterialmodel.h"
#include "common/qtalvexapplication.h"
#include "common/sorttypes.h"
#include "common/svg/colorutil.h"
#include "common/utilities/common/socketcommandhandler.h"
#include "common/utilities/networking/localsocketworker.h"

#include <QDebug>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QThread>

void MainWindowJM::initializeDashboardLink()
{
    localSocketWorker = std::make_unique<LocalSocketWorker>();
    LocalSocketWorker *worker = localSocketWorker.get();
    connect(worker, &LocalSocketWorker::signal_showError, this, &MainWindowJM::showErrorMessage);
    connect(worker, &LocalSocketWorker::signal_showErrorAndQuit, this, &MainWindowJM::showErrorAndQuit,
            Qt::QueuedConnection);

    socketCommandHandler = std::make_unique<SocketCommandHandler>();
    SocketCommandHandler *handler = socketCommandHandler.get();
    connect(worker, &LocalSocketWorker::signal_commandReady, handler, &SocketCommandHandler::handleCommand);

    ListManager *lists = ListManager::inst();
    connect(handler, &SocketCommandHandler::signal_newJobAdded, this, &MainWindowJM::newJobReady);
    connect(handler, &SocketCommandHandler::signal_materialSettingsChangedinDashboard, lists,
            &ListManager::refreshMaterials);
    // An import dialog open meanwhile lists the materials as they now are.
    connect(handler, &SocketCommandHandler::signal_materialSettingsChangedinDashboard, lists,
            &ListManager::readLibraryAgain);
    connect(handler, &SocketCommandHandler::signal_newJobSettingsAdded, lists, &ListManager::readJobSettingsAgain);
    connect(handler, &SocketCommandHandler::signal_restartRequested, this, &MainWindowJM::rebootApplication);
    connect(handler, &SocketCommandHandler::signal_jobManagerBringToFront, this, &MainWindowJM::bringToFrontAsked);
    connect(handler, &SocketCommandHandler::signal_printQueueUpdate, qmlManager.get(),
            &QmlManager::setPrintQueueCount);
    connect(handler, &SocketCommandHandler::signal_printQueueUpdate, this,
            [this](int count) {
                askedPrints.queueCountTold(count);
                releaseSavesHeldForPrints();
            });
    // The dashboard tells each job manager's print it has read: a save of
    // the job held for it may be stored now. (Its queue's count grows with
    // the prints of every program and tells no such thing.)
    // A print of no job (a print file, the calibration pattern) is told with
    // the id -1; no save waits for it.
    connect(handler, &SocketCommandHandler::signal_printStarted, this, [this](int jobId) {
        if (jobId > 0 && askedPrints.read(jobId))
            releaseSavesHeldForPrints();
        else if (jobId == AskedPrints::kNoJob)
            askedPrints.read(jobId);
    });
    connect(handler, &SocketCommandHandler::signal_printError, this, &MainWindowJM::showPrintRefused);
    connect(handler, &SocketCommandHandler::signal_machineListChanged, this, &MainWindowJM::updateMachineList);
    connect(handler, &SocketCommandHandler::signal_currentMachineChangedDashboard, this,
            &MainWindowJM::setMachineSelection);
    connect(handler, &SocketCommandHandler::signal_machinePrintHistoryChanged, lists,
            &ListManager::populateMachineHistoryList);
    // The dashboard records each print once the machine has it: the job
    // list shows it, and one sorted by print date is sorted anew.
    connect(handler, &SocketCommandHandler::signal_machinePrintHistoryChanged, lists, [lists] {
        if (QmlJobModel *jobs = lists->jobsModel())
            jobs->takeStoredPrintRecords();
        lists->populateJobListIfPrintSort();
    });
    connect(handler, &SocketCommandHandler::signal_syncVisionForcedDisconnectToJM, this,
            &MainWindowJM::signal_syncVisionForcedDisconnectToJM);
    connect(handler, &SocketCommandHandler::signal_syncVisionTryConnectingToJM, this,
            &MainWindowJM::signal_syncVisionTryConnectingToJM);
    connect(handler, &SocketCommandHandler::signal_configChangedInDashboard, this,
            [] { Config::inst().populateEntry(true); });

    QmlManager *manager = qmlManager.get();
    connect(manager, &QmlManager::signal_showPrintQueue, this, &MainWindowJM::showPrintQueue);
    connect(manager, &QmlManager::signal_showProgramSettings, this, &MainWindowJM::showProgramSettings);
    connect(manager, &QmlManager::signal_showTroubleshooting, this, &MainWindowJM::showTroubleshooting);

    askedPrints.linkOpening();
    worker->connectToServer(QTalvexApplication::perUserServerName(QStringLiteral("TalvexDriver")), 0, 0);

    connect(&Config::inst(), &Config::valueHasChanged, this, &MainWindowJM::syncConfigWithDashboard);
}

void MainWindowJM::initializeQmlModels()
{
    QQmlContext *context = quickView->rootContext();
    // 1.
    UnitHandler::registerToQml(context);
    FontMetrics::inst()->registerToQml(context);
    ColorUtil::registerToQml(context);
    UndoRedoManager::inst().registerToQml(context);
    Config::inst().registerToQml(context);
    PrintingHelper::inst()->registerToQml(context);
    SettingsGenerator::registerToQml(&SettingsGenerator::inst(), context);
    context->setContextProperty(QStringLiteral("new_job_handler"), QVariant::fromValue<QObject *>(nullptr));
    ListManager *lists = ListManager::inst();
    lists->initializeModels(quickView->engine(), false);

    // 2.
    Machines &machines = Machines::inst();
    connect(&machines, &Machines::signal_synchronize, this, &MainWindowJM::updateDashboardMachines);
    if (const std::shared_ptr<Sorvek> relay = machines.activeMachineRelay())
        connect(relay.get(), &Sorvek::signal_stateChanged, this, &MainWindowJM::sorvekMachineGo);

    // 3.
    QmlJobFolderModel *jobFolders = lists->jobFolderModel();
    QmlJobModel *jobs = lists->jobsModel();
    if (jobFolders) {
        connect(jobFolders, &QmlJobMaterialFolderModel::folderAddComplete, this,
                &MainWindowJM::notifyDashboardOfJobFolderChanges);
        connect(jobFolders, &QmlModel::signal_databaseSave, this, &MainWindowJM::notifyDashboardOfJobFolderChanges);
        connect(jobFolders, &QmlModel::signal_databaseRemove, this, &MainWindowJM::notifyDashboardOfJobFolderChanges);
    }
    if (jobs) {
        connect(jobs, &QmlJobMaterialModel::subfolderAddComplete, this,
                &MainWindowJM::notifyDashboardOfJobFolderChanges);
        connect(jobs, &QmlJobMaterialModel::signal_subfolderDatabaseSave, this,
                &MainWindowJM::notifyDashboardOfJobFolderChanges);
        connect(jobs, &QmlJobMaterialModel::signal_subfolderDatabaseRemove, this,
                &MainWindowJM::notifyDashboardOfJobFolderChanges);

        // 4.
        connect(jobs, &QmlJobModel::signal_setDatabaseInfo, this, &MainWindowJM::setJobDatabaseInfo);
        connect(jobs, &QmlJobModel::signal_printCurrentJob, this, &MainWindowJM::quickPrintCurrentJob);
        connect(jobs, &QmlJobModel::signal_printStoredJob, this, &MainWindowJM::printStoredJob);
        connect(jobs, &QmlModel::signal_databaseSave, this, &MainWindowJM::updateJobListSave);
        connect(jobs, &QmlModel::signal_databaseSaveAndBringToTop, this, &MainWindowJM::updateJobListSaveAndBringToTop);
        connect(jobs, &QmlModel::signal_databaseAdd, this, &MainWindowJM::updateJobListAdd);
        connect(
            jobs, &QmlJobModel::signal_dataDatabaseSave, this,
            [this, jobs](int jobDataId, bool dirty, QByteArray drawing, QByteArray original) {
                if (!saveJobData(jobDataId, dirty, drawing, original))
                    jobs->noteDrawingStoreFailure();
            },
            Qt::DirectConnection);
        connect(
            jobs, &QmlJobModel::signal_dataDatabaseCopy, this,
            [this, jobs](int jobDataId, QByteArray drawing) {
                // A copy made without a drawing (no job-data row) has none to store.
                if (jobDataId != -1 && !copyJobData(jobDataId, drawing))
                    jobs->noteDrawingStoreFailure();
            },
            Qt::DirectConnection);

        // 5. The template row: the job's columns with its settings' columns.
        DBMain &db = DBMain::inst();
        if (db.jobTable() && db.settingsTable()) {
            EntryStructure columns = db.jobTable()->combine({db.settingsTable()});
            columns.setAllNull();
            jobs->setupDefaultItem(columns, true);
        }
    }

    // 6.
    if (QmlMaterialModel *materials = lists->materialsModel()) {
        connect(materials, &QmlModel::signal_databaseSave, this, &MainWindowJM::updateMaterialListSave);
        connect(materials, &QmlModel::signal_databaseSaveAndBringToTop, this,
                &MainWindowJM::updateMaterialListSaveAndBringToTop);
        connect(materials, &QmlModel::signal_databaseAdd, this, &MainWindowJM::updateMaterialListAdd);
        // The import dialog's list follows what is stored here too (queued:
        // read once the store is done).
        const auto readLibraryLater = [lists] {
            QMetaObject::invokeMethod(lists, &ListManager::readLibraryAgain, Qt::QueuedConnection);
        };
        for (auto stored : {&QmlModel::signal_databaseSave, &QmlModel::signal_databaseSaveAndBringToTop,
                            &QmlModel::signal_databaseAdd})
            connect(materials, stored, lists, readLibraryLater);
        connect(materials, &QmlModel::signal_databaseRemove, lists, readLibraryLater);
    }
    if (QmlJobSettingsModel *jobSettings = lists->jobSettingsModel()) {
        connect(jobSettings, &QmlModel::signal_databaseSave, this, &MainWindowJM::updateJobSettingsListSave);
        connect(jobSettings, &QmlModel::signal_databaseSaveAndBringToTop, this,
                &MainWindowJM::updateJobSettingsListSaveAndBringToTop);
        connect(jobSettings, &QmlModel::signal_databaseAdd, this, &MainWindowJM::updateJobSettingsListAdd);
        connect(jobSettings, &QmlModel::signal_databaseRemove, this,
                &MainWindowJM::updateDashboardMachinesIfJobSettingsIdIsDefault);
    }

    // 7. Waited for before the serial-link objects move: where the start
    // ends here they stay on this thread, not on one that never ran.
    if (!StartDescriptorWait::step(QStringLiteral("the serial thread")))
        return;
    if (serialThread)
        serialThread->deleteLater();
    serialThread = new QThread();
    SerialCommManager *serial = SerialCommManager::inst();
    serial->moveAllToThread(serialThread);
    serialThread->start(QThread::InheritPriority);
    connect(serialThread, &QThread::finished, serialThread, &QObject::deleteLater);
    connect(this, &MainWindowJM::finished, serialThread, &QThread::quit);

    // 8.
    connect(&machines, &Machines::signal_usbDeviceConnected, serial, &SerialCommManager::checkSerialPortConnections);
    connect(&machines, &Machines::signal_usbDeviceDisconnected, serial,
            &SerialCommManager::checkSerialPortConnections);
    connect(serial, &SerialCommManager::signal_error, this, &MainWindowJM::showErrorMessage);

    // 9.
    // The scene's loader and picture threads start, and its plugins are
    // loaded, as it is read.
    if (!StartDescriptorWait::step(QStringLiteral("the main view")))
        return;
    quickView->setSource(QUrl(QStringLiteral("qrc:/main/MainView.qml")));
    for (const QQmlError &error : quickView->errors())
        qCritical() << "QML error:" << error.toString();

    // 10.
    if (QQuickItem *root = quickView->rootObject()) {
        connect(quickView, SIGNAL(signal_escapePressed()), root, SIGNAL(qmlEscapePressed()));
        connect(quickView, SIGNAL(signal_saveItems()), root, SIGNAL(qmlSavePressed()));
        connect(quickView, SIGNAL(signal_saveAsItems()), root, SIGNAL(qmlSaveAsPressed()));
        connect(quickView, SIGNAL(signal_printItems()), root, SIGNAL(qmlPrintPressed()));
    }

    // 11.
    PreviewManager *preview = previewManager.get();
    connect(preview, &PreviewManager::signal_startPreview, this, &MainWindowJM::startPrintPreview);
    connect(preview, &PreviewManager::signal_showPreview, this, &MainWindowJM::showPrintPreview);
    connect(preview, &PreviewManager::signal_cancelPreview, this, &MainWindowJM::cancelPrintPreview);
    connect(preview, &PreviewManager::signal_startOverheadPreview, this, &MainWindowJM::startOverheadPreview);

    // 12.
    const QString version = ProjectVersion::buildVersionString();
    qDebug() << "Job Manager Version:" << version;
    setWindowTitle(QStringLiteral("Talvex Job Manager ") + version);
}

void MainWindowJM::connectRootSignals()
{
    QQuickItem *root = quickView->rootObject();
    if (root) {
        connect(quickView, SIGNAL(afterRendering()), root, SIGNAL(qmlFrameRendered()));
        connect(this, SIGNAL(signal_processJobData()), root, SIGNAL(qmlOpenJobInfo()));
        connect(this, SIGNAL(signal_cancelCurrentDialog()), root, SIGNAL(qmlCancelCurrentDialog()));
    }
    PrintingHelper *printing = PrintingHelper::inst();
    ListManager *lists = ListManager::inst();
    QmlJobModel *jobs = lists->jobsModel();
    if (jobs) {
        // The list manager owns the job list and keeps it while this window
        // lives (a restart makes a new one and connects it here again): the
        // helper gets a handle that does not own it.
        printing->connectModels(previewManager,
                                std::shared_ptr<QmlDatabaseModel>(std::shared_ptr<QmlDatabaseModel>(), jobs));
    }
    if (root)
        connect(printing, SIGNAL(openHuntingDialog()), root, SIGNAL(qmlOpenHuntDialog()));
    connect(printing, &PrintingHelper::jobDataRetreivalFailed, this, &MainWindowJM::signal_cancelCurrentDialog);
    connect(printing, &PrintingHelper::requestJobPrint, this,
            [this](int jobId, int machineId, QTransform transform, QString, QByteArray leftOutToldOf) {
                printJobToDashboard(jobId, machineId, transform, leftOutToldOf);
            });
    if (jobs) {
        connect(printing, &PrintingHelper::currentJobInfoHasChanged, jobs, &QmlJobModel::updateCurrentItem);
        // The dashboard reads a print's job when it takes the request: a
        // later save of the job waits until it has, so that the print is
        // the job as it was when it was asked for.
        jobs->setSaveHold([this](int jobId) { return askedPrints.unread(jobId); });
        jobs->setPrintMachineSource([] {
            const std::shared_ptr<Machine> machine = Machines::inst().currentMachine();
            return machine ? machine->get(QStringLiteral("ID")).toInt() : -1;
        });
    }
    connect(printing, &PrintingHelper::requestUpdateMachineHistory, lists, &ListManager::populateMachineHistoryList);
    connect(printing, &PrintingHelper::requestUpdateJobListIfPrintDateSort, lists,
            &ListManager::populateJobListIfPrintSort);
}

// List refresh ----------------------------------------------------------------

void MainWindowJM::updateFolderedList(bool forJobs, const EntryStructure &entry, bool bringToTop, bool wasAdded,
                                      bool force)
{
    ListManager *lists = ListManager::inst();
    QmlJobMaterialFolderModel *folderModel =
        forJobs ? static_cast<QmlJobMaterialFolderModel *>(lists->jobFolderModel()) : lists->jobSettingsFolderModel();
    QmlJobMaterialModel *listModel =
        forJobs ? static_cast<QmlJobMaterialModel *>(lists->jobsModel()) : lists->jobSettingsModel();
    if (!folderModel || !listModel)
        return;
    const QString table = forJobs ? QStringLiteral("Jobs") : QStringLiteral("Settings");
    const QString subfolderColumn = QStringLiteral("SubFolderID");
    auto refreshFolders = [&](int folderId) {
        if (forJobs)
            lists->populateJobFolderList(folderModel, folderId, true);
        else
            lists->populateJobSettingsFolderList(folderModel, folderId);
    };
    auto refreshList = [&](int value) {
        if (forJobs)
            lists->populateJobSubFolderList(listModel, folderModel, value);
        else
            lists->populateJobSettingsSubFolderList(listModel, folderModel, false, value);
    };

    // 1.
    const int folderId = entry.get(QStringLiteral("FolderID")).toInt();
    const int subfolderId = entry.get(subfolderColumn).toInt();
    const std::shared_ptr<QmlStructure> currentFolder = folderModel->currentItem();
    const int currentFolderId = currentFolder ? currentFolder->get(QStringLiteral("ID")).toInt() : -1;
    const int currentSubfolderId = listModel->currentSubfolderId();
    const bool special = folderId == 0 || folderId == -2;
    const bool addedSpecial = wasAdded && special;
    const bool defaultSort = listModel->sortType() == int(SortTypes::Sort_Types::SortDefault);
    // The group the list shows the entry under in its sort: its subfolder
    // sorted by folder, its first letter sorted by name, the span of its
    // date sorted by a date (a subfolder's number means nothing there: it
    // opened whichever date group had that place, not the entry's).
    const auto groupOfEntry = [&] {
        const int sort = listModel->sortType();
        if (sort == int(SortTypes::Sort_Types::SortAlphabetical))
            return ListManager::letterGroupOfName(entry.get(QStringLiteral("Name")).toString());
        if (sort == int(SortTypes::Sort_Types::SortCreation) || sort == int(SortTypes::Sort_Types::SortPrint))
            return lists->dateGroupOfEntry(
                entry, ListManager::listedDateColumns(static_cast<SortTypes::Sort_Types>(sort),
                                                      QStringLiteral("CreationDate"),
                                                      forJobs ? QStringLiteral("Printed") : QStringLiteral("PrintDate")));
        return subfolderId;
    };

    // 2.
    // The list is read again below either way: it shows the order stored.
    if ((bringToTop || addedSpecial)
        && !DBMain::inst().moveItemToTopOfSubfolder(entry.get(QStringLiteral("ID")).toInt(), subfolderId, table,
                                                    subfolderColumn, special))
        QmlDatabaseModel::showStoreFailure(false, false);

    // 3.
    if (currentFolderId == -1) {
        // Listed for all folders and sorted by folder, the groups are the
        // folders: the entry's group is its folder's (a subfolder's number
        // opened the uncategorized jobs, or whichever folder had that
        // number, and closed the group the entry is listed in).
        if (defaultSort) {
            if (currentSubfolderId != folderId || bringToTop || addedSpecial || force)
                refreshList(folderId);
            return;
        }
    } else if (currentFolderId != folderId) {
        // 4.
        refreshFolders(folderId);
        refreshList(groupOfEntry());
        return;
    }

    // 5.
    if ((currentSubfolderId != subfolderId && defaultSort) || bringToTop || addedSpecial) {
        refreshList(groupOfEntry());
        return;
    }

    // 6.
    const int sort = listModel->sortType();
    if (sort == int(SortTypes::Sort_Types::SortAlphabetical)) {
        refreshList(groupOfEntry());
    } else if (sort == int(SortTypes::Sort_Types::SortCreation) && wasAdded) {
        refreshList(0);
    } else if (force) {
        // Grouped by folder, the group to open is the entry's own: the
        // folder's first group (0) would close the subfolder the entry was
        // just added to and hide it.
        refreshList(sort == int(SortTypes::Sort_Types::SortDefault) ? subfolderId : 0);
    }
}

void MainWindowJM::updateJobList(EntryStructure entry, bool bringToTop, bool wasAdded, bool force)
{
    updateFolderedList(true, entry, bringToTop, wasAdded, force);
}

void MainWindowJM::updateJobListSave(EntryStructure entry)
{
    updateJobList(entry, false, false, false);
}

void MainWindowJM::updateJobListSaveAndBringToTop(EntryStructure entry)
{
    updateJobList(entry, true, false, false);
}

void MainWindowJM::updateJobListAdd(EntryStructure entry)
{
    updateJobList(entry, false, true, false);
}

void MainWindowJM::updateJobListCheck(EntryStructure entry)
{
    QmlJobFolderModel *folders = ListManager::inst()->jobFolderModel();
    const std::shared_ptr<QmlStructure> current = folders ? folders->currentItem() : nullptr;
    const int currentFolderId = current ? current->get(QStringLiteral("ID")).toInt() : -1;
    if (currentFolderId == -1 || currentFolderId == entry.get(QStringLiteral("FolderID")).toInt())
        updateJobList(entry, false, true, true);
}

void MainWindowJM::updateJobSettingsList(EntryStructure entry, bool bringToTop, bool wasAdded, bool force)
{
    updateFolderedList(false, entry, bringToTop, wasAdded, force);
}

void MainWindowJM::updateJobSettingsListSave(EntryStructure entry)
{
    updateJobSettingsList(entry, false, false, false);
}

void MainWindowJM::updateJobSettingsListSaveAndBringToTop(EntryStructure entry)
{
    updateJobSettingsList(entry, true, true, false);
}

void MainWindowJM::updateJobSettingsListAdd(EntryStructure entry)
{
    updateJobSettingsList(entry, true, true, true);
}

void MainWindowJM::updateSettingsList(EntryStructure entry, bool bringToTop, bool adding)
{
    QmlMaterialModel *model = ListManager::inst()->materialsModel();
    if (!model)
        return;
    const int folderId = entry.get(QStringLiteral("FolderID")).toInt();
    const int id = entry.get(QStringLiteral("ID")).toInt();
    if (bringToTop) {
        if (!DBMain::inst().moveItemToTopOfSubfolder(id, folderId, QStringLiteral("Settings"),
                                                     QStringLiteral("FolderID"), false))
            QmlDatabaseModel::showStoreFailure(false, false);
    } else if (!adding && model->sortType() != int(SortTypes::Sort_Types::SortAlphabetical))
        return;
    ListManager::inst()->populateMaterialList(model, false);
    // The material's row: a folder heading above it may bear its number.
    const int index = model->indexOfRow(id, false);
    model->setCurrentIndex(index, true, false);
    emit model->setViewToIndex(index);
}

void MainWindowJM::updateMaterialListSave(EntryStructure entry)
{
    updateSettingsList(entry, false, false);
}

void MainWindowJM::updateMaterialListSaveAndBringToTop(EntryStructure entry)
{
    updateSettingsList(entry, true, false);
}

void MainWindowJM::updateMaterialListAdd(EntryStructure entry)
{
    updateSettingsList(entry, true, true);
}
