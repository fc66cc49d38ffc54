/*
 * Keeps the saved materials of a machine and turns rows between their list form and their stored
 * form. List rows carry extra columns for headings and display, which createItem adds and
 * itemForDatabase takes off again. Saving and removing go through the library functions shared
 * with QmlJobSettingsModel, while adding stamps the row with the machine id held here. Exports
 * from a job start from the saved item entry, which is reduced to one process, placed in the
 * current item and then added like any new row.
 */
#include "common/qmlmodels/qmlmaterialmodel.h"

#include "common/database/database_table.h"
#include "common/database/processes/qmlstructureprocess.h"
#include "common/qmlmodels/qmljobsettingsmodel.h"

#include <QDebug>
#include <QXmlStreamWriter>

QmlMaterialModel::QmlMaterialModel(const std::shared_ptr<Table> &itemTable,
                                   const std::shared_ptr<Table> &subfolderTable,
                                   std::shared_ptr<QThreadPool> threadPool, DefaultSettingsCallback callback,
                                   QObject *parent)
    : QmlJobMaterialModel(itemTable, subfolderTable, nullptr, libraryColumns(QString(), QStringLiteral("MachineID"), QString()), std::move(threadPool),
                          std::move(callback), parent)
{
    // The list columns include the machine id: rebuild the default row.
    if (itemTable)
        setupDefaultItem(itemTable, true);
    // The current item is a copy of its own, so rebuilding the default row does not reach it; it
    // is cleared to match the new columns.
    clearCurrentItem();
}

// Gives a row the list columns it lacks, in place, and returns the same object. A null row passes
// through.
std::shared_ptr<QmlStructure> QmlMaterialModel::createItem(std::shared_ptr<QmlStructure> row)
{
    if (!row)
        return row;
    row->appendMissing(listColumnRecords(true));
    return row;
}

// Strips the columns that exist for the list only. The row passed in is itself changed and
// returned, so a caller that still needs the list form must hand over a copy, as insertCopy does.
std::shared_ptr<QmlStructure> QmlMaterialModel::itemForDatabase(std::shared_ptr<QmlStructure> row)
{
    if (!row)
        return row;
    EntryStructure entry = row->entries();
    // Read before the loop below removes "FolderItem", since the choice about "ForJobSettings"
    // depends on it.
    const bool folderRow = entry.get(QStringLiteral("FolderItem")).toBool();
    for (const QString &name : {QStringLiteral("IsUncat"), QStringLiteral("Selected"), QStringLiteral("FolderName"),
                                QStringLiteral("SubfolderName"), QStringLiteral("FolderItem")})
        entry.remove(name);
    // A heading keeps this column; a settings row loses it.
    if (!folderRow)
        entry.remove(QStringLiteral("ForJobSettings"));
    entry.remove(QStringLiteral("ItemCount"));
    entry.remove(QStringLiteral("Thumbnail"));
    row->setEntry(entry);
    return row;
}

// Rewrites a subfolder row in the shape of a settings row, so that it can stand among them as a
// heading: its name moves to the item name column, and the columns not set here stay null. The old
// values are read from the row before setEntry replaces them.
std::shared_ptr<QmlStructure> QmlMaterialModel::subfolderAsItemRow(std::shared_ptr<QmlStructure> row)
{
    if (!row)
        return row;
    EntryStructure entry = templateEntry();
    entry.setAllNull();
    entry.set(QStringLiteral("ID"), row->get(QStringLiteral("ID")));
    entry.set(QStringLiteral("SortID"), row->get(QStringLiteral("SortID")));
    entry.set(columnNames().itemName, row->get(columnNames().subfolderName));
    entry.set(QStringLiteral("ForJobSettings"), 0);
    row->setEntry(entry);
    return row;
}

// The reverse way: the base builds the folder table's row from the list row, and this adds what it
// does not fill in for materials.
std::shared_ptr<QmlStructure> QmlMaterialModel::subfolderTableRow(std::shared_ptr<QmlStructure> row)
{
    if (!row)
        return row;
    const EntryStructure listEntry = row->entries();
    EntryStructure out = QmlJobMaterialModel::subfolderTableRow(listEntry);
    // Each column is set only if the base's result has it, so that no column unknown to the table
    // is added.
    if (out.has(QStringLiteral("MachineID")))
        out.set(QStringLiteral("MachineID"), listEntry.get(QStringLiteral("MachineID")));
    if (out.has(QStringLiteral("ForJobSettings")))
        out.set(QStringLiteral("ForJobSettings"), 0);
    row->setEntry(out);
    return createItem(row);
}

// Adds the current item as a new row. The list takes it first; only when that succeeds is the
// database asked to store it, and otherwise the operator is told and nothing is sent.
bool QmlMaterialModel::requestDatabaseAddItem(bool updateFromColorModel)
{
    m_savingInProgress = true;
    // Whatever machine the item named before, the row is stored for m_machineId. A caller that
    // wants another machine must change that member first.
    currentListItem()->set(QStringLiteral("MachineID"), m_machineId);
    updateProcessAndGlobalSettings(false, updateFromColorModel);
    const bool added = doListAdd(currentListItem(), tableName());
    if (added) {
        emit signal_databaseAdd(currentListItem()->entries());
        emit currentItemChanged_();
    } else {
        tellAddRefused();
    }
    m_savingInProgress = false;
    return added;
}

// An item that is still new is sent on by saveLibraryItem to requestDatabaseAddItem. The empty
// last argument means that nothing further is called after a successful save.
bool QmlMaterialModel::requestDatabaseSaveItem(bool bringToTop, bool updateFromColorModel)
{
    return QmlJobSettingsModel::saveLibraryItem(this, bringToTop, updateFromColorModel,
                                                "Unable to save material. Process model does not exist.", {});
}

bool QmlMaterialModel::requestRemoveItem()
{
    return QmlJobSettingsModel::removeLibraryItem(this);
}

void QmlMaterialModel::requestMoveItemUp()
{
    moveCurrentItemAsStored(-1);
}

void QmlMaterialModel::requestMoveItemDown()
{
    moveCurrentItemAsStored(1);
}

void QmlMaterialModel::setMaterialListType(ProcessTypes::Type materialListType, bool forceUpdate)
{
    if (materialListType == m_materialListType && !forceUpdate)
        return;
    // Set before the signals, so that whoever refreshes the list in answer reads the new type.
    // With forceUpdate both signals go out even for an unchanged type.
    m_materialListType = materialListType;
    emit signal_requestRefresh();
    emit materialListTypeChanged();
}

// Stores one process of the job settings taken earlier as a material of its own. It works on
// processes parsed from the entry's XML, and the current item is replaced only after every check
// has passed.
void QmlMaterialModel::saveProcessSettingsFromJob(int processIndex, const QString &settingsName, int machineId,
                                                  int subfolderId)
{
    EntryStructure entry = savedItemEntry();
    if (entry.isEmpty()) {
        qCritical() << "Cannot export process to material setting:" << "no settings were taken from a job";
        return;
    }
    // The ids of the source row are dropped, so that the entry goes in as a new row and not over
    // an existing one.
    entry.set(QStringLiteral("ID"), -1);
    entry.set(QStringLiteral("SortID"), -1);
    // Needed as well as the entry's own "MachineID" below, because requestDatabaseAddItem
    // overwrites that column with m_machineId.
    m_machineId = machineId;
    entry.set(QStringLiteral("Name"), settingsName);
    entry.set(QStringLiteral("FolderID"), subfolderId);
    entry.set(QStringLiteral("MachineID"), machineId);
    const auto processes = QmlStructureProcess::parseProcessXmlDataSharedPtrs(
        entry.get(QStringLiteral("ProcessSettings")).toString(), nullptr, nullptr, false);
    if (processIndex < 0 || processIndex >= static_cast<int>(processes.size())) {
        qCritical() << "Cannot export process to material setting:" << "invalid process index";
        return;
    }
    const auto &process = processes[static_cast<size_t>(processIndex)];
    // What tied the process to its job is cleared before it is written out again: its name, its
    // query and its estimated time.
    process->setProcessName(QString());
    process->copyPages({}, false, true);
    process->setQuery(nullptr);
    process->set(QStringLiteral("timeEstimation"), QString());
    QString xml;
    QXmlStreamWriter writer(&xml);
    // The single process is still wrapped in a list element, so the column holds a list with one
    // entry.
    writer.writeStartElement(QStringLiteral("list"));
    QmlStructureProcess::exportProcessXml(writer, process.get(), false);
    writer.writeEndElement();
    entry.set(QStringLiteral("ProcessSettings"), xml);
    // For materials the subfolder id names a row of "MaterialFolders", hence the first argument;
    // -1 leaves the subfolder table unchecked. The check comes last, right before the store, to
    // leave little time for the folder to go.
    if (QmlJobSettingsModel::exportFolderGone(subfolderId, -1))
        return;
    currentListItem()->setEntry(entry);
    requestDatabaseAddItem(false);
}

// Builds an entry that has the current item's columns, all null except "ProcessSettings", which
// holds only the hatches of the chosen color. The result is kept as the saved item entry; nothing
// is stored here.
void QmlMaterialModel::addHatchesFromCurrentJobColor(QmlModel *jobColorModel)
{
    if (!jobColorModel) {
        qCritical() << "QmlMaterialModel::addHatchesFromCurrentJobColor - Invalid color model.";
        return;
    }
    const auto row = jobColorModel->at(jobColorModel->currentIndex());
    if (!row) {
        qWarning() << "No color seleted." << "Cannot export hatching pattern";
        return;
    }
    const QString hatches = row->get(QStringLiteral("hatches")).toString();
    EntryStructure entry = currentListItem()->entries();
    entry.setAllNull();
    QMap<QString, QString> map;
    map.insert(QStringLiteral("hatches"), hatches);
    entry.set(QStringLiteral("ProcessSettings"), Table::stringMapToXmlString(map));
    setSavedItemEntry(entry);
}
