#include "common/qmlmodels/qmljobsettingsmodel.h"

#include "common/database/database_table.h"
#include "common/database/dbmain.h"
#include "common/database/processes/qmlprocessmodel.h"
#include "common/database/processes/qmlstructureprocess.h"
#include "common/qmlmodels/listmodelhooks.h"
#include "common/svg/query/nodequeryselection.h"

#include <QDebug>

QmlJobSettingsModel::QmlJobSettingsModel(const std::shared_ptr<Table> &itemTable,
                                         const std::shared_ptr<Table> &folderTable,
                                         const std::shared_ptr<Table> &subfolderTable, QObject *parent)
    : QmlJobModel(itemTable, subfolderTable, folderTable, nullptr, nullptr, false, false, nullptr,
                  DefaultSettingsCallback(), parent)
{
    Columns c = columnNames();
    c.machineId.clear();
    c.processSettings = QStringLiteral("ProcessSettings");
    c.originalProcessSettings = QStringLiteral("OriginalProcessSettings");
    setColumnNames(c);
    m_appendSettingsPrefix = false;
}

bool QmlJobSettingsModel::exportFolderGone(int folderId, int subfolderId)
{
    // A count that fails (the database held) tells nothing: the store that
    // follows finds out and tells the operator itself.
    const auto gone = [](const QString &table, int id) {
        const auto t = DBMain::inst().table(table);
        return t && t->countEntries(QStringLiteral("ID"), id, WHERE_EQUAL) == 0;
    };
    // Folders below 1 (the uncategorized ones) are no rows of their own.
    if (!(folderId > 0 && gone(QStringLiteral("MaterialFolders"), folderId))
        && !(subfolderId > 0 && gone(QStringLiteral("MaterialSubfolders"), subfolderId)))
        return false;
    qWarning() << "Not exported: the folder" << folderId << "or subfolder" << subfolderId << "is gone";
    showStoreFailure(true, false);
    return true;
}

bool QmlJobSettingsModel::saveLibraryItem(QmlJobMaterialModel *model, bool bringToTop, bool updateFromColorModel,
                                          const char *noProcessModelWarning, const std::function<void()> &saved)
{
    model->setSavingInProgress(true);
    if (updateFromColorModel && !model->processModel()) {
        qWarning() << noProcessModelWarning;
        model->setSavingInProgress(false);
        return false;
    }
    if (model->currentItemIsNew()) {
        model->setSavingInProgress(false);
        return model->requestDatabaseAddItem(updateFromColorModel);
    }
    model->updateProcessAndGlobalSettings(false, updateFromColorModel);
    // A stored item that the list no longer shows (read again under its open
    // dialog) is saved by its ID all the same, whole.
    const int index = model->currentItemIndex();
    const bool listed = model->isValidIndex(index);
    const EntryStructure shown = listed ? model->at(index)->entries() : EntryStructure();
    // Only what the edit changed is written: the rest of the list's copy
    // (its place, its folder, what the other program wrote since the list
    // was read) may be older than the stored row by now.
    const QStringList edited = listed ? changedColumns(model->entryForDatabase(shown),
                                                       model->entryForDatabase(model->currentListItem()->entries()))
                                      : QStringList();
    if (listed && !model->doSaveInList(model->currentListItem(), index)) {
        model->setSavingInProgress(false);
        return false;
    }
    const EntryStructure stored = model->entryForDatabase(model->currentListItem()->entries());
    const int failures = model->storeFailures();
    if (listed)
        model->limitNextSave(edited);
    if (bringToTop)
        emit model->signal_databaseSaveAndBringToTop(stored);
    else
        emit model->signal_databaseSave(stored);
    model->endSaveLimit();
    if (model->storeFailures() != failures) {
        // The operator has been told; the item is not reported as saved, and
        // the list shows it as stored (the dialog keeps the edit).
        model->restoreListedRow(index, shown);
        model->setSavingInProgress(false);
        return false;
    }
    emit model->currentItemChanged_();
    model->setSavingInProgress(false);
    if (saved)
        saved();
    return true;
}

bool QmlJobSettingsModel::removeLibraryItem(QmlJobMaterialModel *model)
{
    if (!model->confirmRemove(model->currentListItem()))
        return false;
    // A delete the database refused (the operator has been told) leaves
    // the item listed as it is stored.
    const int failures = model->storeFailures();
    emit model->signal_databaseRemove(model->currentListItem()->get(QStringLiteral("ID")).toInt());
    if (model->storeFailures() != failures)
        return false;
    for (int i = model->currentItemIndex() - 1; i >= 0; --i) {
        if (!model->isFolderRow(i))
            continue;
        const auto heading = model->at(i);
        heading->set(QStringLiteral("ItemCount"), heading->get(QStringLiteral("ItemCount")).toInt() - 1);
        model->update(i);
        break;
    }
    return model->doListRemove(model->currentItemIndex());
}

bool QmlJobSettingsModel::requestDatabaseAddItem(bool updateFromColorModel)
{
    m_savingInProgress = true;
    updateProcessAndGlobalSettings(false, updateFromColorModel);
    const bool added = doListAdd(currentListItem(), tableName());
    if (added) {
        emit signal_jobSettingsSavedToDatabase(JobSaveTypes::SaveType::Save);
        emit signal_databaseAdd(currentListItem()->entries());
        emit currentItemChanged_();
    }
    m_savingInProgress = false;
    if (!added) {
        // Nothing was stored: the operator learns so, and the editor offers
        // its Save and Save As again.
        tellAddRefused();
        emit signal_jobDataSaveFailed(JobSaveTypes::SaveType::SaveAs);
    }
    return added;
}

bool QmlJobSettingsModel::requestDatabaseSaveItem(bool bringToTop, bool updateFromColorModel)
{
    const int failures = storeFailures();
    const bool saved = saveLibraryItem(this, bringToTop, updateFromColorModel,
                                       "Unable to save settings. Process model does not exist.",
                                       [this] { emit signal_jobSettingsSavedToDatabase(JobSaveTypes::SaveType::Save); });
    // The editor offers Save again when the row could not be written.
    if (storeFailures() != failures)
        emit signal_jobDataSaveFailed(JobSaveTypes::SaveType::Save);
    return saved;
}

bool QmlJobSettingsModel::requestRemoveItem()
{
    return removeLibraryItem(this);
}

void QmlJobSettingsModel::requestMoveItemUp()
{
    moveCurrentItemAsStored(-1);
}

void QmlJobSettingsModel::requestMoveItemDown()
{
    moveCurrentItemAsStored(1);
}

void QmlJobSettingsModel::saveJobSettingsFromJob(const QString &settingsName, int folderId, int subfolderId,
                                                 bool exportEmptyProcesses, QmlProcessModel *processModel)
{
    if (!processModel) {
        qCritical() << "Cannot save job settings: no process model.";
        return;
    }
    EntryStructure entry = savedItemEntry();
    if (entry.isEmpty()) {
        qCritical() << "Cannot save job settings: no job settings were taken from a job.";
        return;
    }
    entry.set(QStringLiteral("ID"), -1);
    entry.set(QStringLiteral("SortID"), -1);
    entry.set(QStringLiteral("Name"), settingsName);
    entry.set(QStringLiteral("FolderID"), folderId);
    entry.set(QStringLiteral("SubFolderID"), subfolderId);
    entry.set(QStringLiteral("MachineID"), ListModelHooks::currentMachineId());
    std::vector<std::shared_ptr<QmlStructureProcess>> kept;
    for (const auto &row : processModel->items()) {
        const auto *source = qobject_cast<const QmlStructureProcess *>(row.get());
        if (!source)
            continue;
        std::shared_ptr<QmlStructureProcess> copy(source->clone(false),
                                                  [](QmlStructureProcess *p) { p->deleteLater(); });
        if (source->queryIsPastedItems()) {
            const QString formerName = QmlStructureProcess::displayNameOfQuery(copy->query());
            copy->setQuery(std::make_shared<NodeQuerySelection>());
            if (copy->processName() == formerName)
                copy->setProcessName(QmlStructureProcess::displayNameOfQuery(copy->query()));
        }
        if (exportEmptyProcesses || !copy->svgNodesIsEmpty()) {
            copy->copyPages({}, false, true);
            kept.push_back(copy);
        }
    }
    entry.set(QStringLiteral("ProcessSettings"), QmlStructureProcess::exportProcessListXml(kept));
    if (exportFolderGone(folderId, subfolderId)) {
        emit signal_jobDataSaveFailed(JobSaveTypes::SaveType::SaveAs);
        return;
    }
    currentListItem()->setEntry(entry);
    requestDatabaseAddItem(false);
}
