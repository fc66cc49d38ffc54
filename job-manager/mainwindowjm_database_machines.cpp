// The main window's machine, print and job-data slots.
#include "job-manager/mainwindowjm.h"

#include "common/calibrationsteps.h"
#include "common/database/dbmain.h"
#include "common/database/jobdatatable.h"
#include "common/database/jobfolderstable.h"
#include "common/database/jobtable.h"
#include "common/database/settingstable.h"
#include "common/database/storetransaction.h"
#include "common/database/subfolderstable.h"
#include "common/messages/messagedialog.h"
#include "common/gui/qml-resources/qmlinteractions/qmlmanager.h"
#include "common/machine-control/hid/sorvek.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/machine-control/machines/machine.h"
#include "common/print-generation/enginerefusaltext.h"
#include "common/printing/printinghelper.h"
#include "common/qmlmodels/listmanager.h"
#include "common/qmlmodels/listreadwatch.h"
#include "common/qmlmodels/qmljobfoldermodel.h"
#include "common/qmlmodels/qmljobmodel.h"

#include <QDebug>

#include <memory>
#include <optional>

namespace {

// The job list's current row, empty when nothing is selected.
EntryStructure currentJobRow()
{
    QmlJobModel *jobs = ListManager::inst()->jobsModel();
    const std::shared_ptr<QmlStructure> current = jobs ? jobs->currentItem() : nullptr;
    return current ? current->entries() : EntryStructure();
}

// The stored row with the given id (not whatever row the table read last)
// with the drawing put in; false, logged, when there is no such row.
bool jobDataRowWithDrawing(const std::shared_ptr<JobDataTable> &table, int jobDataId, const QByteArray &drawing,
                           EntryStructure *row)
{
    if (!table || !table->selectFirst(QStringLiteral("ID"), jobDataId, WHERE_EQUAL)) {
        qCritical() << "Job data not found, drawing not stored:" << jobDataId;
        return false;
    }
    *row = table->structure();
    row->set(QStringLiteral("ID"), jobDataId);
    row->set(QStringLiteral("SortID"), jobDataId);
    row->set(QStringLiteral("JobData"), drawing);
    return true;
}

}

// Machines --------------------------------------------------------------------

void MainWindowJM::setMachineSelection(int index)
{
    qDebug() << "Machine Index Updated From Dashboard" << index;
    Machines::inst().setCurrentIndex(index, true, false);
}

void MainWindowJM::updateMachineList()
{
    Machines &machines = Machines::inst();
    const int index = machines.currentIndex();
    const int chosen = machines.currentId();
    // Rebuilding the list resets the model for its views.
    ListManager::inst()->populateMachineList();
    // The machine chosen stays chosen: one removed above it in the other
    // program shifts its place, and the place alone would choose another
    // machine, which the next print would go to. Only when it is gone is
    // the place kept.
    const int listed = chosen > 0 ? machines.indexOfItemWithId(chosen) : -1;
    machines.setCurrentIndex(listed >= 0 ? listed : index, true, false);
}

void MainWindowJM::updateDashboardMachinesIfJobSettingsIdIsDefault(int jobSettingsId)
{
    if (Machines::inst().anyMachineUsesJobSettings(jobSettingsId))
        updateDashboardMachines();
}

void MainWindowJM::sorvekMachineGo()
{
    const std::shared_ptr<Machine> machine = Machines::inst().currentMachine();
    if (!machine || !machine->isSorvek())
        return;
    const std::shared_ptr<Sorvek> sorvek = std::dynamic_pointer_cast<Sorvek>(machine);
    if (!sorvek) {
        qCritical() << "Could not cast to Sorvek";
        return;
    }
    const int step = qmlManager->calibrationStep();
    const Sorvek::SystemState state = sorvek->comm();
    if ((state == Sorvek::SystemRunning && step == CalibrationSteps::CalibLensPrintFile)
        || (state == Sorvek::SystemIdle && step == CalibrationSteps::CalibLensJobRunning))
        qmlManager->setCalibrationStep(step + 1);
}

// Printing --------------------------------------------------------------------

void MainWindowJM::printCurrentJob(int currentPage, bool quickPrint)
{
    printJobRow(currentJobRow(), currentPage, quickPrint);
}

void MainWindowJM::printJobRow(const EntryStructure &row, int currentPage, bool quickPrint)
{
    const std::shared_ptr<Machine> machine = Machines::inst().currentMachine();
    printJobRowOn(row, currentPage, quickPrint, machine ? machine->get(QStringLiteral("ID")).toInt() : -1,
                  machine && machine->camEnabled());
}

void MainWindowJM::printJobRowOn(const EntryStructure &row, int currentPage, bool quickPrint, int machineId,
                                 bool camerasEnabled)
{
    // The settings store their processes as a process list (one element a
    // process, its settings as attributes), read as the job list reads it
    // for its registration-mark icon.
    const bool needsRegistration = QmlJobMaterialModel::settingsHaveRegistrationMarks(
        row.get(QStringLiteral("Settings_") + QStringLiteral("ProcessSettings")).toString());
    const int jobId = row.get(QStringLiteral("ID")).toInt();
    const int jobDataId = row.get(QStringLiteral("JobDataID")).toInt();
    DBMain &db = DBMain::inst();
    if (quickPrint && needsRegistration && camerasEnabled) {
        // The marks are hunted with the cameras of the machine chosen now:
        // another one chosen while the print waited cannot find them on the
        // machine the print was asked for.
        const std::shared_ptr<Machine> current = Machines::inst().currentMachine();
        if ((current ? current->get(QStringLiteral("ID")).toInt() : -1) != machineId) {
            qWarning() << "Quick Print of job" << jobId << "not asked: another machine was chosen before its hunt";
            MessageDialog::inst()->showMessage(
                QMessageBox::Warning, tr("Warning"),
                tr("The job \"%1\" was not printed: another machine was chosen before its print could start. "
                   "Choose the machine and print the job again.")
                    .arg(row.get(QStringLiteral("Name")).toString()),
                false, QDialogButtonBox::Ok, QDialogButtonBox::Ok);
            return;
        }
        huntJobId = jobId;
        huntMachineId = machineId;
        if (db.jobDataTable())
            db.jobDataTable()->getDataForHunting(jobId, jobDataId, currentPage);
        return;
    }
    PrintingHelper::inst()->requestPrintOn(jobId, db.jobTable(), machineId);
}

// The machine of a Quick Print: the one chosen at the click (the dialog's
// Quick Print stores the job first): another one chosen while the print
// waits, here or by the dashboard's operator, does not get it.
static std::pair<int, bool> quickPrintMachine(const QmlJobModel *jobs)
{
    Machines &machines = Machines::inst();
    std::shared_ptr<Machine> machine = machines.currentMachine();
    int machineId = machine ? machine->get(QStringLiteral("ID")).toInt() : -1;
    if (const std::optional<int> clickedOn = jobs ? jobs->machineOfPrintAsked() : std::nullopt;
        clickedOn && *clickedOn != machineId) {
        machineId = *clickedOn;
        machine = machines.machineFromId(machineId);
    }
    return {machineId, machine && machine->camEnabled()};
}

void MainWindowJM::printStoredJob(int jobId, int currentPage)
{
    // Printed at once, as stored now: a save asked for after this print (at
    // the editor's closing) waits until the print is read.
    QmlJobModel *jobs = ListManager::inst()->jobsModel();
    const int listed = jobs ? jobs->indexOfRow(jobId, false) : -1;
    const std::shared_ptr<QmlStructure> row = jobs && jobs->isValidIndex(listed) ? jobs->at(listed) : nullptr;
    const std::pair<int, bool> machine = quickPrintMachine(jobs);
    // A job no longer listed is looked for, not found, and the operator told.
    printJobRowOn(row ? row->entries() : EntryStructure(), currentPage, true, machine.first, machine.second);
}

void MainWindowJM::quickPrintCurrentJob(int currentPage)
{
    QmlJobModel *jobs = ListManager::inst()->jobsModel();
    const std::pair<int, bool> machine = quickPrintMachine(jobs);
    const int machineId = machine.first;
    const bool camerasEnabled = machine.second;
    if (!jobs || !jobs->backgroundSaveRunning()) {
        printJobRowOn(currentJobRow(), currentPage, true, machineId, camerasEnabled);
        return;
    }
    // A save still being made in the background (the job's dialog closed
    // with its changes saved, and the list's Quick Print clicked at once):
    // the dashboard reads the job from the database, so the print waits for
    // the save, and the machine gets the job as saved, not as stored before.
    // A save refused meanwhile (the database held by another program, the
    // disk full) leaves the job stored without the change the operator
    // saved: the dashboard would print the job as it was, so nothing is
    // printed and the operator learns why.
    const EntryStructure asked = currentJobRow();
    const int jobId = asked.get(QStringLiteral("ID")).toInt();
    auto waiting = std::make_shared<QMetaObject::Connection>();
    auto refusal = std::make_shared<QMetaObject::Connection>();
    auto refused = std::make_shared<bool>(false);
    *refusal = connect(jobs, &QmlJobModel::signal_backgroundSaveRefused, this, [refused, jobId](int savedJobId) {
        if (savedJobId == jobId)
            *refused = true;
    });
    *waiting = connect(jobs, &QmlJobModel::signal_backgroundSavesEnded, this,
                       [this, waiting, refusal, refused, asked, jobId, currentPage, machineId, camerasEnabled] {
        disconnect(*waiting);
        disconnect(*refusal);
        if (*refused) {
            qWarning() << "Quick Print of job" << jobId << "not asked: its save was refused";
            MessageDialog::inst()->showMessage(
                QMessageBox::Warning, tr("Warning"),
                tr("The job \"%1\" was not printed because its changes could not be saved to the database. Save "
                   "the job again, then print it.")
                    .arg(asked.get(QStringLiteral("Name")).toString()),
                false, QDialogButtonBox::Ok, QDialogButtonBox::Ok);
            return;
        }
        const EntryStructure now = currentJobRow();
        printJobRowOn(now.get(QStringLiteral("ID")).toInt() == jobId ? now : asked, currentPage, true, machineId,
                      camerasEnabled);
    });
}

// Job data --------------------------------------------------------------------

void MainWindowJM::newJobReady(int jobId)
{
    const std::shared_ptr<JobTable> jobs = DBMain::inst().jobTable();
    {
        // A job the database could not read is told, not left out as one
        // not found: the list would go on without it.
        const ListReadWatch watch(ListReadWatch::List::Jobs);
        if (!jobs || !jobs->selectFirst(QStringLiteral("ID"), jobId, WHERE_EQUAL)) {
            qWarning() << "New job not found:" << jobId;
            return;
        }
    }
    // The list turns to the new job's group: the job the operator has
    // chosen stays chosen when it is listed there too.
    QmlJobModel *list = ListManager::inst()->jobsModel();
    const int chosen = list ? list->currentItemId() : -1;
    // Read out of the views' sight: they are told only the rows that came
    // and went, so the rows shown stay under the pointer and a click during
    // a burst of arrivals lands on the job shown there.
    if (list)
        list->beginReadAgain();
    {
        // A read of the list that fails (rows it could not read whole) keeps
        // the jobs shown, and the one chosen, until a read succeeds: the
        // operator is told, rather than shown the jobs gone as if removed.
        const ListReadWatch watch(ListReadWatch::List::Jobs);
        updateJobListCheck(jobs->structure());
        if (list)
            list->endReadAgain(watch.failed());
    }
    const int row = list && chosen > 0 ? list->indexOfRow(chosen, false) : -1;
    if (row >= 0 && list->currentItemId() != chosen)
        list->selectItem(row);
}

void MainWindowJM::newJobNotStored()
{
    MessageDialog::inst()->showMessage(
        QMessageBox::Warning, tr("Warning"),
        tr("The test grid could not be saved to the database as a job. Another program may be using the database, "
           "or the disk may be full.")
            + QStringLiteral("\n\n") + tr("If this error persists, contact Talvex Support."),
        false, QDialogButtonBox::Ok, QDialogButtonBox::Ok);
}

void MainWindowJM::newJobNotGenerated(const QString &error)
{
    MessageDialog::inst()->showMessage(QMessageBox::Warning, tr("Warning"),
                                       tr("No test grid was made of these settings:") + QStringLiteral("\n\n")
                                           + EngineRefusalText::translated(error),
                                       false,
                                       QDialogButtonBox::Ok, QDialogButtonBox::Ok);
}

bool MainWindowJM::saveJobData(int jobDataId, bool svgDocIsDirty, QByteArray jobData, QByteArray originalJobData)
{
    const std::shared_ptr<JobDataTable> table = DBMain::inst().jobDataTable();
    EntryStructure row;
    if (!jobDataRowWithDrawing(table, jobDataId, jobData, &row))
        return false;
    if (svgDocIsDirty) {
        if (row.get(QStringLiteral("OriginalJobData")).toByteArray().isEmpty())
            row.set(QStringLiteral("OriginalJobData"), originalJobData);
    } else {
        row.set(QStringLiteral("OriginalJobData"), QByteArray());
    }
    return table->save(row);
}

bool MainWindowJM::copyJobData(int newJobDataId, QByteArray jobData)
{
    const std::shared_ptr<JobDataTable> table = DBMain::inst().jobDataTable();
    EntryStructure row;
    return jobDataRowWithDrawing(table, newJobDataId, jobData, &row) && table->save(row);
}

void MainWindowJM::setJobDatabaseInfo()
{
    const EntryStructure row = currentJobRow();
    emit getJobDataForPreview(row.get(QStringLiteral("ID")).toInt(), row.get(QStringLiteral("JobDataID")).toInt());
}

void MainWindowJM::moveJobsFromUncategorized()
{
    ListManager *lists = ListManager::inst();
    QmlJobFolderModel *folders = lists->jobFolderModel();
    QmlJobModel *jobs = lists->jobsModel();
    if (!folders || !jobs)
        return;
    const std::shared_ptr<QmlStructure> folder = folders->currentItem();
    moveJobsFromUncategorizedInto(folder ? folder->get(QStringLiteral("ID")).toInt() : -1, jobs->currentSubfolderId());
}

void MainWindowJM::moveJobsFromUncategorizedInto(int folderId, int subfolderId)
{
    ListManager *lists = ListManager::inst();
    QmlJobModel *uncat = lists->uncatModel();
    QmlJobFolderModel *folders = lists->jobFolderModel();
    QmlJobModel *jobs = lists->jobsModel();
    const std::shared_ptr<JobTable> jobTable = DBMain::inst().jobTable();
    if (!uncat || !folders || !jobs || !jobTable)
        return;
    const auto refresh = [&] {
        lists->countJobSubFolderList(folders, jobs);
        lists->populateJobList();
    };
    DBMain &db = DBMain::inst();
    // The picked jobs are moved together or none of them: a move refused
    // part way (the database held by the other program past the busy
    // time-out, a full disk) would file some and leave the rest where they
    // were, untold. Held from the start, the group cannot be removed by the
    // other program between the look below and the moves.
    StoreTransaction store(db);
    if (!store.begin()) {
        qWarning() << "No uncategorized job was moved: the database is held by another program or not open";
        QmlDatabaseModel::showStoreFailure(false, true);
        refresh();
        return;
    }
    // The group may have been removed since the dialog was opened (the
    // dashboard removes folders and groups too): jobs filed there would be
    // in no list at all, so none is moved. Only real rows are looked up.
    const auto missing = [](const std::shared_ptr<Table> &table, int id) {
        return id > 0 && table && table->countEntries(QStringLiteral("ID"), id, WHERE_EQUAL) == 0;
    };
    if (missing(db.jobFoldersTable(), folderId) || missing(db.jobSubfoldersTable(), subfolderId)) {
        store.abandon();
        qWarning() << "The group chosen for the uncategorized jobs no longer exists:" << folderId << subfolderId;
        MessageDialog::inst()->showMessage(QMessageBox::Warning, tr("Warning"),
                                           tr("The group the jobs were to go to was removed meanwhile; no job was moved."),
                                           false, QDialogButtonBox::Ok, QDialogButtonBox::Ok);
        refresh();
        return;
    }
    const QList<QPair<QString, bool>> prefixes{{QStringLiteral("Settings_"), true},
                                               {QStringLiteral("Global_"), true},
                                               {QStringLiteral("Default_"), true}};
    bool anyGone = false;
    bool refused = false;
    bool held = false;
    const QList<std::shared_ptr<QmlStructure>> rows = uncat->items();
    for (const std::shared_ptr<QmlStructure> &row : rows) {
        if (refused)
            break;
        if (!row || !row->get(QStringLiteral("Selected")).toBool())
            continue;
        std::shared_ptr<QmlStructure> item = uncat->createItem(QmlStructure::create(row->entries()));
        if (!item)
            continue;
        item->set(QStringLiteral("FolderID"), folderId);
        item->set(QStringLiteral("SubFolderID"), subfolderId);
        const QMap<QString, EntryStructure> parts = Table::separate(prefixes, item->entries());
        // Only the filing: the rest of the list's copy may be older than the
        // stored row (a print by the dashboard since the list was read).
        if (jobTable->save(parts.value(QString()).idAnd({QStringLiteral("FolderID"), QStringLiteral("SubFolderID")})))
            continue;
        // (Asked before the count, which is a statement of its own.)
        held = jobTable->lastStatementFoundDatabaseHeld();
        if (jobTable->countEntries(QStringLiteral("ID"), item->get(QStringLiteral("ID")), WHERE_EQUAL) == 0)
            anyGone = true;
        else
            refused = true;
    }
    if (refused || !store.commit()) {
        store.abandon();
        qWarning() << "No uncategorized job was moved: the database did not take the move";
        QmlDatabaseModel::showStoreFailure(false, held);
        refresh();
        return;
    }
    if (anyGone)
        MessageDialog::inst()->showMessage(QMessageBox::Warning, tr("Warning"),
                                           tr("A picked job was removed meanwhile; it was not moved."), false,
                                           QDialogButtonBox::Ok, QDialogButtonBox::Ok);
    refresh();
}
