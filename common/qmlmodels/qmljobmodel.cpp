#include "common/qmlmodels/qmljobmodel.h"

#include "common/database/database_table.h"
#include "common/database/dbmain.h"
#include "common/database/jobdatatable.h"
#include "common/database/settingstable.h"
#include "common/database/storetransaction.h"
#include "common/database/processes/qmlstructureprocess.h"
#include "common/messages/messagedialog.h"
#include "common/project-version/version.h"
#include "common/qmlmodels/databasesaveworker.h"
#include "common/qmlmodels/jobimageprovider.h"
#include "common/qmlmodels/listmodelhooks.h"
#include "common/svg/svgdoc.h"
#include "common/utilities/common/threadstartwait.h"

#include <QDateTime>
#include <QDebug>
#include <QPointer>
#include <QScopeGuard>

#include <algorithm>
#include <memory>

namespace {

const QString kId = QStringLiteral("ID");

} // namespace

QmlJobModel::QmlJobModel(const std::shared_ptr<Table> &itemTable, const std::shared_ptr<Table> &subfolderTable,
                         const std::shared_ptr<Table> &folderTable, const std::shared_ptr<Table> &settingsTable,
                         const std::shared_ptr<Table> &jobDataTable, bool isUncat, bool canMultiSelect,
                         std::shared_ptr<QThreadPool> threadPool, DefaultSettingsCallback callback, QObject *parent)
    : QmlJobMaterialModel(itemTable, subfolderTable, folderTable, libraryColumns(QStringLiteral("Settings_"), QString(), QStringLiteral("SettingsHistory")), std::move(threadPool),
                          std::move(callback), parent)
{
    m_imageProvider = new JobImageProvider();
    setIsUncat(isUncat);
    setCanMultiSelect(canMultiSelect);
    if (settingsTable) {
        m_settingsTableName = settingsTable->name();
        Table *t = settingsTable.get();
        connect(
            this, &QmlJobModel::signal_settingsDatabaseSave, t,
            [this, t](const EntryStructure &entry) {
                if (!t->save(entry))
                    noteStoreFailure(*t, entry.get(QStringLiteral("ID")).toInt());
            },
            Qt::DirectConnection);
        // The add inserts the job's settings rows itself: the add signal is
        // only announced, it does not insert a further copy.
        connect(this, &QmlJobModel::signal_settingsDatabaseRemove, t, &Table::remove);
    }
    if (jobDataTable) {
        m_jobDataTableName = jobDataTable->name();
        connect(this, &QmlJobModel::signal_dataDatabaseRemove, jobDataTable.get(), &Table::remove);
    }
    m_appendSettingsPrefix = true;
}

QmlJobModel::~QmlJobModel()
{
    // Until registered the provider is ours; the engine owns it afterwards.
    delete m_imageProvider;
}

void QmlJobModel::setQmlEngine(QQmlEngine *engine, const QString &name)
{
    QmlJobMaterialModel::setQmlEngine(engine, name);
    if (engine && m_imageProvider) {
        engine->addImageProvider(name + QStringLiteral("_img"), m_imageProvider);
        m_imageProvider = nullptr;
    }
}

// ---- rows --------------------------------------------------------------------------

QMap<QString, EntryStructure> QmlJobModel::splitJobRow(const EntryStructure &row)
{
    QMap<QString, EntryStructure> parts = Table::separate(
        {{QStringLiteral("Settings_"), true}, {QStringLiteral("Global_"), false}, {QStringLiteral("Default_"), false}},
        row);
    parts[QString()] = entryForDatabase(parts.value(QString()));
    return parts;
}

EntryStructure QmlJobModel::settingsRowOf(const QMap<QString, EntryStructure> &parts)
{
    return Table::combine(QList<EntryStructure>{parts.value(QStringLiteral("Settings_")),
                                                parts.value(QStringLiteral("Global_")),
                                                parts.value(QStringLiteral("Default_"))},
                          QList<QString>{QString(), QString(), QString()});
}

std::shared_ptr<QmlStructure> QmlJobModel::subfolderAsItemRow(std::shared_ptr<QmlStructure> row)
{
    if (!row)
        return row;
    EntryStructure entry = templateEntry();
    entry.setAllNull();
    entry.set(kId, row->get(kId));
    entry.set(QStringLiteral("SortID"), row->get(QStringLiteral("SortID")));
    entry.set(columnNames().itemName, row->get(columnNames().subfolderName));
    row->setEntry(entry);
    return row;
}

std::shared_ptr<QmlStructure> QmlJobModel::subfolderTableRow(std::shared_ptr<QmlStructure> row)
{
    if (row)
        row->setEntry(QmlJobMaterialModel::subfolderTableRow(row->entries()));
    return row;
}

bool QmlJobModel::addItemToDatabase(std::shared_ptr<QmlStructure> row, const QString &tableName)
{
    if (!row)
        return false;
    EntryStructure entry = row->entries();
    for (int i = entry.size() - 1; i >= 0; --i) {
        if (entry.at(i).name.startsWith(QLatin1String("Settings_")))
            entry.removeAt(i);
    }
    row->setEntry(entry);
    return QmlJobMaterialModel::addItemToDatabase(row, tableName);
}

void QmlJobModel::updateCurrentItem(EntryStructure entry)
{
    // The printed job's row, wherever the list's current row is by now; the
    // current row only when it is that job (or the record names none): a
    // job not listed any more leaves the other jobs' rows as they are.
    bool ok = false;
    const int id = entry.get(QStringLiteral("ID")).toInt(&ok);
    const int row = ok ? indexOfRow(id, false) : -1;
    if (row >= 0)
        updateItem(row, entry, entry);
    else if (!ok || currentItemId() == id)
        updateItem(currentItemIndex(), entry, entry);
}

void QmlJobModel::takeStoredPrintRecords()
{
    const QString printed = QStringLiteral("Printed");
    for (int i = 0; i < count(); ++i) {
        const std::shared_ptr<QmlStructure> item = itemAt(i);
        if (!item || isFolderRow(i) || !item->has(printed))
            continue;
        const QVariant before = item->get(printed);
        takeStoredPrintRecord(item);
        if (item->get(printed) != before)
            update(i);
    }
    // An edit dialog open meanwhile lists the prints of its job too.
    readHistoryAgain();
}

// ---- save, add, remove, move ---------------------------------------------------------

bool QmlJobModel::requestDatabaseSaveItem(bool bringToTop, bool updateFromColorModel)
{
    return requestDatabaseSaveItemInternal(JobSaveTypes::SaveType::Save, bringToTop, updateFromColorModel, false,
                                           false, QByteArray(), QByteArray());
}

bool QmlJobModel::requestDatabaseSaveItemInternal(JobSaveTypes::SaveType saveType, bool bringToTop,
                                                  bool updateFromColorModel, bool updateJobData, bool svgDocIsDirty,
                                                  QByteArray jobData, QByteArray originalJobData)
{
    m_savingInProgress = true;
    if (updateFromColorModel && !processModel()) {
        qWarning() << "Unable to save job. Process model does not exist.";
        m_savingInProgress = false;
        emit signal_jobDataSaveFailed(saveType);
        return false;
    }
    // A stored job that the list no longer shows (read again under its open
    // dialog) is stored by its ID all the same; only a new one is added.
    if (currentItemIsNew()) {
        m_savingInProgress = false;
        return requestDatabaseAddItem(updateFromColorModel);
    }
    updateProcessAndGlobalSettings(m_appendSettingsPrefix, updateFromColorModel);
    return storeJobItem(currentListItem(), currentItemIndex(), true, saveType, bringToTop, updateJobData,
                        svgDocIsDirty, jobData, originalJobData);
}

bool QmlJobModel::storeJobItem(const std::shared_ptr<QmlStructure> &item, int index, bool current,
                               JobSaveTypes::SaveType saveType, bool bringToTop, bool updateJobData,
                               bool svgDocIsDirty, const QByteArray &jobData, const QByteArray &originalJobData)
{
    m_savingInProgress = true;
    const bool listed = isValidIndex(index);
    // Named in what the operator is told when the save is refused.
    const QString name = item->get(QStringLiteral("Name")).toString();
    // Whether the edit is still in the job editor once the save is refused.
    const bool inEditor = m_editLeftToEditor.value_or(current) && !m_editorEnding;
    // The job's row, its settings row and its drawing are written as one: a
    // disk that fills up, a database held by the other program or an end of
    // the program part way through leaves the job stored as it was, never
    // its new settings with its old drawing. An incoming job of the new jobs
    // is moved into the job list inside the same transaction (the machine's
    // defaults taken from it too): any of its writes refused leaves the
    // database as before the save, the job among the new jobs and the edit
    // in the dialog, and the next save stores it once.
    // The write lock is taken before the print record is read: a print the
    // other program records while the save waits for the lock is then read
    // here, not written over with the history and settings of before it.
    const bool newJobs = tableName() == QLatin1String("NewJobs");
    StoreTransaction store(DBMain::inst());
    if (!store.begin()) {
        m_savingInProgress = false;
        // Filed again and again to make way while the database refuses: told
        // once, as a refusal further on is.
        showSaveRefused(inEditor, name, savesToMakeWay(splitJobRow(item->entries()).value(QString())));
        emit signal_jobDataSaveFailed(saveType);
        return false;
    }
    if (!saveLimited())
        takeStoredPrintRecord(item);
    // The row as the list showed it: a save that is refused puts it back, so
    // that the list shows what is stored while the dialog keeps the edit.
    const EntryStructure shown = listed ? at(index)->entries() : EntryStructure();
    if (listed && current && !doSaveInList(item, index)) {
        m_savingInProgress = false;
        emit signal_jobDataSaveFailed(saveType);
        return false;
    }
    // Another job's listed row takes the values, and the choice stays.
    if (listed && !current)
        updateItem(index, item->entries(), shown);
    auto refused = qScopeGuard([&] { restoreListedRow(index, shown); });
    const auto parts = splitJobRow(item->entries());
    const EntryStructure job = parts.value(QString());
    const int goneRows = storesOfGoneRows();
    const int failures = storeFailures();
    // Filed under a folder the other program removed since the dialog
    // listed it, the job would be in no list: it stays where it is stored,
    // the edit in the dialog.
    if (!newJobs && refusesGoneGroup(job)) {
        store.abandon();
        m_savingInProgress = false;
        emit signal_jobDataSaveFailed(saveType);
        return false;
    }
    setStoreFailuresShown(false);
    // A save limited to some of the job's own columns (a job filed
    // elsewhere) leaves its settings row as it is stored.
    if (!saveLimited())
        emit signal_settingsDatabaseSave(settingsRowOf(parts));
    // An incoming job whose settings were refused is neither stored nor
    // moved: its row would go into the job list with the settings it came
    // with.
    const bool settingsRefused = newJobs && storeFailures() != failures;
    const int movesRefused = m_movesRefused;
    if (!settingsRefused && bringToTop)
        emit signal_databaseSaveAndBringToTop(job);
    else if (!settingsRefused)
        emit signal_databaseSave(job);
    setStoreFailuresShown(true);
    // Moved into the job list, an incoming job's row among the new jobs goes
    // with the move; its refusal fails the save all the same, as the move's
    // does (a refused write may have ended the whole transaction).
    const bool moves = newJobs && job.get(QStringLiteral("MoveAfterSave")).toBool();
    const bool writeRefused =
        settingsRefused || storeFailures() != failures || (moves && m_movesRefused != movesRefused);
    if (storesOfGoneRows() != goneRows) {
        // The job is gone (the other program removed it): nothing reports it
        // as saved (nor prints it), the edit stays in the job editor, and the
        // operator learns why.
        store.abandon();
        m_savingInProgress = false;
        // A save applied after another job was chosen has no editor left
        // that holds its edit.
        const QString text =
            inEditor ? tr("The job could not be saved to the database. Another program may have removed it "
                          "meanwhile; the changes are still in the job editor.")
                     : tr("The job \"%1\" could not be saved to the database. Another program may have removed it "
                          "meanwhile; the changes made to it were not saved.")
                           .arg(name);
        MessageDialog::inst()->showMessage(
            QMessageBox::Warning, tr("Warning"),
            text + QStringLiteral("\n\n") + tr("If this error persists, contact Talvex Support."), false,
            QDialogButtonBox::Ok, QDialogButtonBox::Ok);
        // No editor holds it: the list no longer shows the job (a move of
        // it would be refused again and again), and nothing else is chosen
        // in its place.
        if (!current || !processModel()) {
            refused.dismiss();
            dropRowOfGoneItem(job.get(kId).toInt());
        }
        emit signal_jobDataSaveFailed(saveType);
        return false;
    }
    if (writeRefused) {
        // Not written (the database held by the other program past the busy
        // time-out, the disk full): the same, but the job is still there to
        // save again.
        store.abandon();
        m_savingInProgress = false;
        showSaveRefused(inEditor, name, savesToMakeWay(job));
        emit signal_jobDataSaveFailed(saveType);
        return false;
    }
    if (updateJobData && !storeDrawing(job.get(QStringLiteral("JobDataID")).toInt(), svgDocIsDirty, jobData,
                                       originalJobData, inEditor, name)) {
        store.abandon();
        m_savingInProgress = false;
        emit signal_jobDataSaveFailed(saveType);
        return false;
    }
    if (!store.commit()) {
        // The disk had no room for what the rows became (an incoming job
        // filed to make way for the next one is told once, as above).
        m_savingInProgress = false;
        showSaveRefused(inEditor, name, savesToMakeWay(job));
        emit signal_jobDataSaveFailed(saveType);
        return false;
    }
    refused.dismiss();
    // The database takes the saves again: a refusal after this is told.
    m_makeWayRefusalTold = false;
    if (current)
        emit currentItemChanged_();
    m_savingInProgress = false;
    emit signal_jobDataSavedToDatabase(saveType);
    return true;
}

bool QmlJobModel::savesToMakeWay(const EntryStructure &job) const
{
    return tableName() == QLatin1String("NewJobs") && job.get(QStringLiteral("MoveAfterSave")).toBool()
        && job.get(QStringLiteral("FolderID")).toInt() == -2 && job.get(QStringLiteral("SubFolderID")).toInt() == -2;
}

void QmlJobModel::showSaveRefused(bool inEditor, const QString &name, bool makesWay)
{
    if (makesWay && m_makeWayRefusalTold) {
        qWarning().noquote() << QStringLiteral("The job \"%1\" could not be filed to make way for the next one; "
                                               "the operator was told of the refused saves before")
                                    .arg(name);
        return;
    }
    m_makeWayRefusalTold = m_makeWayRefusalTold || makesWay;
    const QString text =
        inEditor ? tr("The job could not be saved to the database; the changes are still in the job editor.")
                 : tr("The job \"%1\" could not be saved to the database; the changes made to it were not saved.")
                       .arg(name);
    MessageDialog::inst()->showMessage(QMessageBox::Warning, tr("Warning"),
                                       text + QStringLiteral("\n\n")
                                           + tr("If this error persists, contact Talvex Support."),
                                       false, QDialogButtonBox::Ok, QDialogButtonBox::Ok);
}

bool QmlJobModel::storeDrawing(int jobDataId, bool svgDocIsDirty, const QByteArray &jobData,
                               const QByteArray &originalJobData, bool inEditor, const QString &name)
{
    const int failures = m_drawingStoreFailures;
    emit signal_dataDatabaseSave(jobDataId, svgDocIsDirty, jobData, originalJobData);
    if (m_drawingStoreFailures == failures)
        return true;
    // The job's row may be stored, its drawing is not: the edit of the
    // drawing would be lost without a word.
    const QString text =
        inEditor ? tr("The drawing of the job could not be saved to the database. Another program may have removed "
                      "it or be using the database; the changes are still in the job editor.")
                 : tr("The drawing of the job \"%1\" could not be saved to the database. Another program may have "
                      "removed it or be using the database; the changes made to it were not saved.")
                       .arg(name);
    MessageDialog::inst()->showMessage(QMessageBox::Warning, tr("Warning"),
                                       text + QStringLiteral("\n\n")
                                           + tr("If this error persists, contact Talvex Support."),
                                       false, QDialogButtonBox::Ok, QDialogButtonBox::Ok);
    return false;
}

bool QmlJobModel::requestDatabaseAddItem(bool updateFromColorModel)
{
    return requestDatabaseAddItemInternal(JobSaveTypes::SaveType::SaveAs, true, updateFromColorModel, false, true,
                                          QByteArray(), QByteArray());
}

bool QmlJobModel::requestDatabaseAddItemInternal(JobSaveTypes::SaveType saveType, bool, bool updateFromColorModel,
                                                 bool addJobData, bool, QByteArray jobData, QByteArray)
{
    m_savingInProgress = true;
    updateProcessAndGlobalSettings(m_appendSettingsPrefix, updateFromColorModel);
    return addJobItem(currentListItem(), saveType, addJobData, jobData);
}

bool QmlJobModel::addJobItem(const std::shared_ptr<QmlStructure> &item, JobSaveTypes::SaveType saveType,
                             bool addJobData, const QByteArray &jobData)
{
    m_savingInProgress = true;
    // The row copied from, as it is: the ids and dates of the copy are set
    // in it on the way, and it stays the row of its own job.
    const EntryStructure original = item->entries();
    const auto parts = splitJobRow(original);
    // The new job's rows and its drawing are stored as one or not at all:
    // no job without its drawing, and no rows that no job refers to.
    StoreTransaction store(DBMain::inst());
    const auto fail = [&]() {
        store.abandon();
        item->setEntry(original);
        m_savingInProgress = false;
        showSaveRefused(item == currentListItem(), original.get(QStringLiteral("Name")).toString());
        emit signal_jobDataSaveFailed(saveType);
        return false;
    };
    if (!store.begin())
        return fail();
    // A copy filed under a folder removed meanwhile would be in no list.
    if (tableName() != QLatin1String("NewJobs") && refusesGoneGroup(parts.value(QString()))) {
        store.abandon();
        item->setEntry(original);
        m_savingInProgress = false;
        emit signal_jobDataSaveFailed(saveType);
        return false;
    }

    int jobDataId = -1;
    if (addJobData) {
        const auto data = DBMain::inst().jobDataTable();
        EntryStructure blank = data ? data->unpackStructure() : EntryStructure();
        blank.setAllNull();
        jobDataId = data ? data->add(blank, false) : -1;
        if (jobDataId == -1) {
            qWarning() << "Unable to add job: its drawing could not be stored.";
            return fail();
        }
    }
    item->set(QStringLiteral("JobDataID"), jobDataId);

    const QString now = QString::number(QDateTime::currentSecsSinceEpoch());
    EntryStructure settingsRow = settingsRowOf(parts);
    settingsRow.set(QStringLiteral("CreationDate"), now);
    settingsRow.set(QStringLiteral("PrintDate"), now);
    const auto settings = DBMain::inst().settingsTable();
    const int settingsId = settings ? settings->add(settingsRow, false) : -1;
    if (settingsId == -1) {
        qWarning() << "Unable to add job: its settings could not be stored.";
        return fail();
    }
    item->set(QStringLiteral("SettingsID"), settingsId);
    item->set(QStringLiteral("Settings_ID"), settingsId);
    item->set(QStringLiteral("Settings_SortID"), settingsId);

    // The settings as saved, kept apart for the job's history.
    const int savedAsNewId = settings->add(settingsRow, false);
    if (savedAsNewId == -1) {
        qWarning() << "Unable to add job: its settings history could not be stored.";
        return fail();
    }
    item->set(QStringLiteral("SettingsHistory"),
              Table::stringPairListToXmlString({qMakePair(QStringLiteral("-2"), QString::number(savedAsNewId))}));
    for (const QString &column : {QStringLiteral("CreationDate"), QStringLiteral("Printed"),
                                  QStringLiteral("Settings_CreationDate"), QStringLiteral("Settings_PrintDate")})
        item->set(column, now);

    // The job's row (as the list's add stores it); listed once the whole job
    // is stored.
    if (!addToDatabase(item, tableName()))
        return fail();
    const int drawingFailures = m_drawingStoreFailures;
    emit signal_dataDatabaseCopy(jobDataId, jobData);
    if (addJobData && m_drawingStoreFailures != drawingFailures) {
        qWarning() << "Unable to add job: its drawing could not be stored.";
        return fail();
    }
    if (!store.commit()) {
        qWarning() << "Unable to add job: the database did not take it.";
        return fail();
    }
    const int row = insertAddedItem(item, -1);
    if (row != -1) {
        update(row);
        resetCount(true);
    }
    emit signal_settingsDatabaseAdd(settingsRow);
    emit signal_databaseAdd(item->entries());
    emit currentItemChanged_();
    emit signal_jobDataSavedToDatabase(saveType);
    m_savingInProgress = false;
    return true;
}

bool QmlJobModel::requestRemoveItem()
{
    // The job asked about: while the question is open the list may be read
    // again (a job arriving, a print recorded) and choose another row or
    // none; the answer is about this job all the same.
    const std::shared_ptr<QmlStructure> asked = QmlStructure::create(currentListItem()->entries());
    if (!confirmRemove(asked))
        return false;
    // A print of the job asked for that the dashboard has still to read
    // would find the job gone: the delete waits for it, as a save does, in
    // turn with the job's other saves held.
    const int askedId = asked->get(kId).toInt();
    if (askedId > 0 && saveHeld(askedId)) {
        // Asked again while it waits, it is the one delete all the same.
        if (std::any_of(m_heldSaves.cbegin(), m_heldSaves.cend(),
                        [askedId](const HeldSave &held) { return held.remove && held.jobId == askedId; }))
            return true;
        qDebug() << "The delete of job" << askedId << "waits until the print asked of it has been read";
        m_heldSaves.push_back({askedId, [this, asked] { removeAskedJob(asked); }, true});
        releaseHeldSaves();
        return true;
    }
    return removeAskedJob(asked);
}

bool QmlJobModel::removeAskedJob(const std::shared_ptr<QmlStructure> &asked)
{
    const auto parts = splitJobRow(asked->entries());
    const EntryStructure job = parts.value(QString());
    const int id = job.get(kId).toInt();
    int settingsId = parts.value(QStringLiteral("Settings_")).get(kId).toInt();
    int jobDataId = job.get(QStringLiteral("JobDataID")).toInt();
    // The job's row, its settings row and its drawing go as one or not at
    // all: a database held by the other program past the busy time-out
    // leaves the whole job stored and listed.
    StoreTransaction store(DBMain::inst());
    const bool begun = store.begin();
    // While the question was open the job may have left this list's table
    // (a new job filed among the temporary jobs as the next came in, a job
    // removed by the other program): its settings row and drawing then
    // belong to the row it became, or are gone. Nothing is deleted.
    const auto rows = table();
    if (begun && id > 0 && rows && rows->countEntries(kId, id, WHERE_EQUAL) == 0) {
        store.abandon();
        qWarning() << "Not deleting job" << id << ": it left the list while the question was open.";
        MessageDialog::inst()->showMessage(
            QMessageBox::Warning, tr("Warning"),
            tr("The job was moved or removed while the question was open; nothing was deleted."), false,
            QDialogButtonBox::Ok, QDialogButtonBox::Ok);
        if (isValidIndex(indexOfRow(id, false)))
            emit signal_requestRefresh();
        return false;
    }
    // The rows that go are the job's as stored now: a print the other
    // program recorded while the question was open gave the job a new
    // settings row, and the one the question was asked with became the
    // print's record, which the machine's history names.
    if (begun && id > 0 && rows && rows->selectFirst(kId, id, WHERE_EQUAL)) {
        settingsId = rows->get(QStringLiteral("SettingsID")).toInt();
        jobDataId = rows->get(QStringLiteral("JobDataID")).toInt();
    }
    if (begun) {
        emit signal_settingsDatabaseRemove(settingsId);
        emit signal_dataDatabaseRemove(jobDataId);
        emit signal_databaseRemove(id);
        emit signal_jobDataRemove(jobDataId);
    }
    const auto gone = [](const std::shared_ptr<Table> &t, int rowId) {
        return !t || rowId <= 0 || t->countEntries(kId, rowId, WHERE_EQUAL) == 0;
    };
    const auto settings = m_settingsTableName.isEmpty() ? nullptr : DBMain::inst().table(m_settingsTableName);
    const auto data = m_jobDataTableName.isEmpty() ? nullptr : DBMain::inst().table(m_jobDataTableName);
    if (!begun || !gone(table(), id) || !gone(settings, settingsId) || !gone(data, jobDataId) || !store.commit()) {
        store.abandon();
        qWarning() << "Unable to delete job" << id << ": the database did not take the delete.";
        // Told as a refused change: the job is still listed, to delete again.
        showStoreFailure(false, !begun);
        return false;
    }
    const int listed = indexOfRow(id, false);
    if (id <= 0 || listed == currentItemIndex())
        return doListRemove(currentItemIndex());
    // Listed but no longer chosen (a delete that waited for a print, or a
    // list read again while the question was open): its row goes, and what
    // is chosen now stays chosen, the open group open. (The list read
    // again would open the folder's own group and choose nothing.)
    if (isValidIndex(listed) && !removeUnchosenRow(listed))
        emit signal_requestRefresh();
    return true;
}

EntryStructure QmlJobModel::storedPartOfMovedRow(const EntryStructure &row)
{
    return splitJobRow(row).value(QString());
}

void QmlJobModel::takeStoredPrintRecord(const std::shared_ptr<QmlStructure> &item)
{
    const auto jobs = table();
    if (!item || !jobs || !jobs->selectFirst(kId, item->get(kId), WHERE_EQUAL))
        return;
    const EntryStructure job = jobs->structure();
    for (const QString &column :
         {QStringLiteral("Printed"), QStringLiteral("SettingsHistory"), QStringLiteral("SettingsID")}) {
        if (item->has(column) && job.has(column))
            item->set(column, job.get(column));
    }
    // The settings part goes to the job's settings row of now: after a print
    // that is the print's fresh copy, the row the list read is the print's
    // record.
    const auto settings = m_settingsTableName.isEmpty() ? nullptr : DBMain::inst().table(m_settingsTableName);
    if (!settings || !settings->selectFirst(kId, job.get(QStringLiteral("SettingsID")), WHERE_EQUAL))
        return;
    const QString prefix = settings->name() + QLatin1Char('_');
    for (const QString &column :
         {kId, QStringLiteral("SortID"), QStringLiteral("CreationDate"), QStringLiteral("PrintDate")}) {
        if (item->has(prefix + column))
            item->set(prefix + column, settings->get(column));
    }
    // The placement kept for the job's next print is the camera hunt's, and
    // a print uses it up; nothing in the job's editing sets it. The save
    // keeps it as stored: the copy the list read may still hold a placement
    // a print (of either program) has used up since.
    const QString placementKey = QStringLiteral("transform");
    const QString placement =
        Table::xmlStringToStringMap(settings->get(QStringLiteral("GlobalSettings")).toString()).value(placementKey);
    if (item->has(QStringLiteral("Global_") + placementKey))
        item->set(QStringLiteral("Global_") + placementKey, placement);
    const QString globalColumn = prefix + QStringLiteral("GlobalSettings");
    if (item->has(globalColumn)) {
        QMap<QString, QString> global = Table::xmlStringToStringMap(item->get(globalColumn).toString());
        if (global.value(placementKey) != placement) {
            global.insert(placementKey, placement);
            item->set(globalColumn, Table::stringMapToXmlString(global));
        }
    }
}

void QmlJobModel::takeStoredRow(int id)
{
    const int index = indexOfRow(id, false);
    const auto jobs = table();
    if (!isValidIndex(index) || isFolderRow(index) || !jobs || !jobs->selectFirst(kId, id, WHERE_EQUAL))
        return;
    EntryStructure stored = jobs->structure();
    const auto settings = m_settingsTableName.isEmpty() ? nullptr : DBMain::inst().table(m_settingsTableName);
    if (settings && settings->selectFirst(kId, stored.get(QStringLiteral("SettingsID")), WHERE_EQUAL)) {
        const QString prefix = settings->name() + QLatin1Char('_');
        for (EntryColumn column : settings->structure()) {
            column.name.prepend(prefix);
            stored.append(column);
        }
    }
    updateItem(index, stored, stored);
}

void QmlJobModel::requestMoveItemUp()
{
    moveCurrentItemAsStored(-1);
}

void QmlJobModel::requestMoveItemDown()
{
    moveCurrentItemAsStored(1);
}

// ---- background saves ---------------------------------------------------------------

DatabaseSaveWorker *QmlJobModel::prepareBackgroundSave(JobSaveTypes::SaveType saveType, bool bringToTop,
                                                       bool updateFromColorModel, std::shared_ptr<SvgDoc> doc,
                                                       const QByteArray &originalJobData)
{
    const int jobId = isValidIndex(currentItemIndex()) ? currentItemId() : -1;
    // The processes are taken with the drawing the worker copies: they name
    // the editor's items, which may be gone once the save is applied (the
    // dialog closed meanwhile).
    const std::optional<QString> processes = processesAsAskedFor(updateFromColorModel);
    // The job's row as the dialog left it, with those processes: stored as
    // it is when another job was chosen before the save is applied.
    const std::shared_ptr<QmlStructure> asked = QmlStructure::create(currentListItem()->entries());
    prepareItemForSave(*asked, m_appendSettingsPrefix, processes ? &*processes : nullptr);
    auto *worker = new DatabaseSaveWorker(saveType, bringToTop, updateFromColorModel, doc, originalJobData,
                                          m_nextSaveSequence++, jobId);
    ++m_backgroundSaves;
    if (jobId != -1)
        ++m_savesOnTheirWay[jobId];
    const quint64 choices = m_choices;
    const quint64 editors = editorsOpened();
    // The drawing edited since it was read (not only written anew): a save
    // refused leaves that edit nowhere the job's next editor reads.
    const bool drawingEdited = doc && doc->drawingModified;
    const QVariantMap placeAsked = storedPlace(jobId);
    std::optional<int> printMachine;
    if (saveType == JobSaveTypes::SaveType::SaveAndPrintAsync)
        printMachine = std::exchange(m_nextPrintMachine, std::nullopt);
    if (saveType == JobSaveTypes::SaveType::SaveAndPrintAsync && !printMachine && m_printMachineSource)
        printMachine = m_printMachineSource();
    const std::optional<int> saveMachine =
        printMachine ? printMachine : (m_printMachineSource ? std::optional<int>(m_printMachineSource()) : std::nullopt);
    connect(worker, &DatabaseSaveWorker::readyInSequence, this,
            [this, processes, asked, placeAsked, choices, editors, printMachine, saveMachine, drawingEdited](
                quint64 sequence, int id, JobSaveTypes::SaveType type, bool top, bool fromColors, bool, bool dirty,
                QByteArray data, QByteArray original) {
                auto apply = [this, processes, asked, placeAsked, choices, editors, printMachine, saveMachine,
                              drawingEdited, sequence, id, type, top, fromColors, dirty, data, original] {
                    // Done in the background: what the save's signals set
                    // off (a print, a refresh of the list) sees it finished.
                    --m_backgroundSaves;
                    // Chosen again since, the current item is the listed
                    // row; but while an editor is open it is the editor's
                    // (kept by a list read again under it), edit and all,
                    // unless that editor was opened after the save was
                    // asked for (the job opened again at once): it read the
                    // listed row, without the edit.
                    bool refused = false;
                    const QMetaObject::Connection watch =
                        connect(this, &QmlJobModel::signal_jobDataSaveFailed, this, [&refused] { refused = true; },
                                Qt::DirectConnection);
                    // An editor asked for on the job since waits for this
                    // save: refused, the edit is left to it, unless the
                    // drawing was edited too (that edit is not in the
                    // database, and the editor reads its drawing there).
                    const bool awaited = id != -1 && m_editorAwaitsJob == id && currentItemId() == id
                                         && !processModel();
                    const bool editLeftToEditor = awaited && !drawingEdited;
                    // The print the save is stored for is asked for as it
                    // is stored.
                    const std::optional<int> outer = std::exchange(m_printMachineAsked, printMachine);
                    const std::optional<int> outerSave = std::exchange(m_saveMachineAsked, saveMachine);
                    const std::optional<bool> outerLeft = std::exchange(
                        m_editLeftToEditor, awaited ? std::optional<bool>(editLeftToEditor) : std::nullopt);
                    applyBackgroundSave(sequence, id, type, top, fromColors, processes, asked, placeAsked,
                                        (choices != m_choices && !itemOfOpenEditor()) || editors != editorsOpened(),
                                        dirty, data, original);
                    // The prints of a save whose editor has gone are asked
                    // for here.
                    if (m_printsWhenStored.contains(id)) {
                        QList<PrintsWhenStored> &waiting = m_printsWhenStored[id];
                        const PrintsWhenStored prints = waiting.takeFirst();
                        if (waiting.isEmpty())
                            m_printsWhenStored.remove(id);
                        for (const std::optional<int> &machine : prints.machines) {
                            if (refused)
                                break;
                            m_printMachineAsked = machine ? machine : printMachine;
                            emit signal_printStoredJob(id, prints.page);
                        }
                    }
                    m_editLeftToEditor = outerLeft;
                    m_printMachineAsked = outer;
                    m_saveMachineAsked = outerSave;
                    disconnect(watch);
                    if (id != -1 && --m_savesOnTheirWay[id] <= 0) {
                        m_savesOnTheirWay.remove(id);
                        if (m_editorAwaitsJob == id)
                            m_editorAwaitsJob = -1;
                    }
                    if (refused && awaited && currentItemId() == id) {
                        // What the waiting editor reads: the edit, or the
                        // job as it is stored (the operator was told that
                        // the changes were not saved).
                        const int listed = indexOfRow(id, false);
                        if (editLeftToEditor)
                            currentListItem()->copyValues(asked->entries(), false);
                        else if (isValidIndex(listed))
                            currentListItem()->copyValues(at(listed)->entries(), false);
                    }
                    if (refused)
                        emit signal_backgroundSaveRefused(id);
                    if (m_backgroundSaves == 0)
                        emit signal_backgroundSavesEnded();
                };
                if (saveHeld(id)) {
                    qDebug() << "The save of job" << id << "waits until the print asked of it has been read";
                    m_heldSaves.push_back({id, std::move(apply)});
                    releaseHeldSaves();
                    return;
                }
                apply();
            });
    return worker;
}

bool QmlJobModel::holdsEditorOfCurrentItem()
{
    const int id = currentItemId();
    if (id <= 0 || m_savesOnTheirWay.value(id, 0) <= 0)
        return false;
    m_editorAwaitsJob = id;
    return true;
}

bool QmlJobModel::refusesGoneGroup(const EntryStructure &job)
{
    const QStringList columns = groupColumns();
    if (columns.isEmpty() || !job.has(columns.at(0)))
        return false;
    const QString subfolder = columns.value(1);
    return refuseFilingInGoneGroup(job.get(columns.at(0)).toInt(),
                                   !subfolder.isEmpty() && job.has(subfolder) ? job.get(subfolder).toInt() : 0);
}

bool QmlJobModel::saveHeld(int jobId) const
{
    if (jobId == -1)
        return false;
    // A later save of a job stays behind an earlier one that is held.
    return (m_saveHold && m_saveHold(jobId))
           || std::any_of(m_heldSaves.cbegin(), m_heldSaves.cend(),
                          [jobId](const HeldSave &held) { return held.jobId == jobId; });
}

void QmlJobModel::releaseHeldSaves()
{
    // Each save applied may hold or release others (its signals set off
    // prints): the list is taken in turn, in the order the saves came.
    for (size_t i = 0; i < m_heldSaves.size();) {
        const int jobId = m_heldSaves[i].jobId;
        const bool earlierHeld = std::any_of(m_heldSaves.cbegin(), m_heldSaves.cbegin() + std::ptrdiff_t(i),
                                             [jobId](const HeldSave &held) { return held.jobId == jobId; });
        if (earlierHeld || (m_saveHold && m_saveHold(jobId))) {
            ++i;
            continue;
        }
        std::function<void()> apply = std::move(m_heldSaves[i].apply);
        m_heldSaves.erase(m_heldSaves.begin() + std::ptrdiff_t(i));
        apply();
        i = 0;
    }
    if (m_heldSaves.empty())
        return;
    if (!m_heldSavesCheck) {
        m_heldSavesCheck = new QTimer(this);
        m_heldSavesCheck->setSingleShot(true);
        m_heldSavesCheck->setTimerType(Qt::PreciseTimer);
        m_heldSavesCheck->setInterval(kHeldSavesCheckMs);
        connect(m_heldSavesCheck, &QTimer::timeout, this, &QmlJobModel::releaseHeldSaves);
    }
    if (!m_heldSavesCheck->isActive())
        m_heldSavesCheck->start();
}

QVariantMap QmlJobModel::storedPlace(int jobId) const
{
    QVariantMap place;
    const auto jobs = table();
    if (jobId <= 0 || !jobs || !jobs->selectFirst(kId, jobId, WHERE_EQUAL))
        return place;
    const EntryStructure stored = jobs->structure();
    QStringList columns = groupColumns();
    columns << QStringLiteral("SortID");
    for (const QString &column : columns) {
        if (stored.has(column))
            place.insert(column, stored.get(column));
    }
    return place;
}

std::optional<QString> QmlJobModel::processesAsAskedFor(bool updateFromColorModel) const
{
    if (!updateFromColorModel || !processModel())
        return std::nullopt;
    return serializeProcesses(processModel().get());
}

void QmlJobModel::applyBackgroundSave(quint64 sequence, int jobId, JobSaveTypes::SaveType saveType,
                                      bool bringToTop, bool updateFromColorModel,
                                      const std::optional<QString> &processes,
                                      const std::shared_ptr<QmlStructure> &asked, const QVariantMap &placeAsked,
                                      bool chosenSince, bool svgDocIsDirty, const QByteArray &jobData,
                                      const QByteArray &originalJobData)
{
    if (jobId != -1) {
        // Saves of one job may finish out of order: a drawing older than
        // the one written last is dropped.
        if (sequence <= m_lastWrittenSequence.value(jobId, 0)) {
            qWarning() << "Dropped an older save of job" << jobId << "that finished after a newer one.";
            return;
        }
        m_lastWrittenSequence.insert(jobId, sequence);
        if (chosenSince || currentItemId() != jobId || !isValidIndex(currentItemIndex())) {
            // Another job is current by now (chosen in the list after the
            // dialog closed), or this one was chosen again and its current
            // row is the listed one, without the edit: the job's row as it
            // was asked for and its drawing still go to their own job (and
            // its listed row), another job's current row is not touched.
            // A move of the job in the list since (up or down, into another
            // group) was stored after the row was asked for: it stays.
            const QVariantMap placeNow = storedPlace(jobId);
            if (!placeNow.isEmpty() && placeNow != placeAsked) {
                for (auto it = placeNow.cbegin(); it != placeNow.cend(); ++it)
                    asked->set(it.key(), it.value());
            }
            storeJobItem(asked, indexOfRow(jobId, false), false, saveType, bringToTop, true, svgDocIsDirty, jobData,
                         originalJobData);
            return;
        }
    }
    if (processes) {
        prepareItemForSave(*currentListItem(), m_appendSettingsPrefix, &*processes);
        updateFromColorModel = false;
    }
    requestDatabaseSaveItemInternal(saveType, bringToTop, updateFromColorModel, true, svgDocIsDirty, jobData,
                                    originalJobData);
}

bool QmlJobModel::requestDatabaseSaveItemWithData(JobSaveTypes::SaveType saveType, bool bringToTop,
                                                  bool updateFromColorModel, std::shared_ptr<SvgDoc> doc,
                                                  const QByteArray &originalJobData)
{
    startSaveWriter(prepareBackgroundSave(saveType, bringToTop, updateFromColorModel, doc, originalJobData));
    return true;
}

bool QmlJobModel::requestDatabaseAddItemWithData(bool updateFromColorModel, std::shared_ptr<SvgDoc> doc)
{
    const std::optional<QString> processes = processesAsAskedFor(updateFromColorModel);
    // The job as the dialog left it: the copy is made of it when another
    // job was chosen before the copy's drawing is written.
    const int askedFrom = currentItemId();
    const std::shared_ptr<QmlStructure> asked = QmlStructure::create(currentListItem()->entries());
    prepareItemForSave(*asked, m_appendSettingsPrefix, processes ? &*processes : nullptr);
    auto *worker = new DatabaseSaveWorker(JobSaveTypes::SaveType::SaveAsAsync, true, updateFromColorModel, doc,
                                          QByteArray());
    const quint64 choices = m_choices;
    const quint64 editors = editorsOpened();
    // The copy is on its way like any background save: the program's end and
    // a print waiting for the saves wait for it too. Counted off once, when
    // it is stored or when its writer goes without writing.
    ++m_backgroundSaves;
    const auto onItsWay = std::make_shared<bool>(true);
    const auto copyEnded = [this, onItsWay] {
        if (!*onItsWay)
            return;
        *onItsWay = false;
        if (--m_backgroundSaves == 0)
            emit signal_backgroundSavesEnded();
    };
    connect(worker, &QObject::destroyed, this, copyEnded);
    connect(worker, &DatabaseSaveWorker::ready, this,
            [this, processes, askedFrom, asked, choices, editors, copyEnded](
                JobSaveTypes::SaveType type, bool top, bool fromColors, bool addData, bool dirty, QByteArray data,
                QByteArray original) {
                const auto ended = qScopeGuard(copyEnded);
                // Chosen again meanwhile (or opened again in an editor), the
                // job's current row is the listed one, without the edit the
                // copy is to be made of.
                if (currentItemId() != askedFrom || (choices != m_choices && !itemOfOpenEditor())
                    || editors != editorsOpened()) {
                    addJobItem(asked, type, addData, data);
                    return;
                }
                if (processes) {
                    prepareItemForSave(*currentListItem(), m_appendSettingsPrefix, &*processes);
                    fromColors = false;
                }
                requestDatabaseAddItemInternal(type, top, fromColors, addData, dirty, data, original);
            });
    startSaveWriter(worker);
    return true;
}

void QmlJobModel::startSaveWriter(DatabaseSaveWorker *worker)
{
    // Short of file descriptors the writer's thread waits to start (one that
    // finds none ends the program); one that still cannot start writes the
    // drawing here, so that the save is made all the same. The start does
    // not wait for the writer's event loop: the operator's click goes on at
    // once while the writer starts, and the descriptors it was counted for
    // stay promised to it meanwhile.
    const QPointer<DatabaseSaveWorker> waiting(worker);
    ThreadStartWait::Request start;
    start.what = QStringLiteral("the writer of a save");
    start.wanted = [waiting] { return !waiting.isNull(); };
    start.start = [waiting] { waiting->start(QThread::InheritPriority); };
    start.stillShort = [waiting] {
        qWarning() << "No thread could be started to write the save's drawing; it is written on the GUI thread.";
        waiting->writeAndReport();
        waiting->deleteLater();
        return false;
    };
    start.boundMs = kSaveWriterWaitMs;
    ThreadStartWait::start(this, std::move(start));
}

// ---- questions QML asks about a job row ------------------------------------------------

static QVariant globalFromText(const QString &name, double unitMultiply, QString text)
{
    const auto key = ListModelHooks::globalSettingKey(name);
    if (text.isEmpty())
        text = key.second;
    switch (key.first) {
    case 2: return static_cast<int>(text.toDouble() + 0.5);
    case 3: return text.toDouble();
    case 4: return text.toDouble() * unitMultiply;
    case 5: return text.toDouble() * unitMultiply * 1000;
    case 6: return text.toInt(nullptr, 10);
    default: return text;
    }
}

QVariant QmlJobModel::getCurrentItemGlobalSetting(const QString &name, double unitMultiply) const
{
    return globalFromText(name, unitMultiply, currentListItem()->get(QStringLiteral("Global_") + name).toString());
}

void QmlJobModel::setCurrentItemGlobalSetting(const QString &name, double unitMultiply, const QVariant &given)
{
    QVariant value = given;
    if (value.toString().isEmpty())
        value = globalFromText(name, unitMultiply, QString());
    QVariant stored;
    switch (ListModelHooks::globalSettingKey(name).first) {
    case 2: stored = static_cast<int>(value.toDouble() + 0.5); break;
    case 3: stored = value.toDouble(); break;
    case 4: stored = unitMultiply != 0 ? value.toDouble() / unitMultiply : 0.0; break;
    case 5: stored = unitMultiply != 0 ? value.toDouble() / unitMultiply / 1000 : 0.0; break;
    case 6: stored = value.toInt(); break;
    default: stored = value; break;
    }
    currentListItem()->set(QStringLiteral("Global_") + name, stored);
}

bool QmlJobModel::isPriorToVersion2() const
{
    if (!isValidIndex(currentItemIndex()))
        return false;
    return Version(currentListItem()->get(QStringLiteral("Version")).toString()) < Version(2, 0, 0, 0, QString());
}

double QmlJobModel::getTotalTimeEstimation(const QString &colorSettingsValue, int page, int machineId, int copies)
{
    const auto processes = QmlStructureProcess::parseProcessXmlDataSharedPtrs(colorSettingsValue, nullptr, nullptr, true);
    if (processes.empty())
        return 0;
    double total = 0;
    for (const auto &process : processes) {
        if (!process->hasValidTimeEstimation(page, machineId))
            return -1;
        total += process->getStoredTimeEstimation(page, machineId);
    }
    return total * std::max(1, copies);
}

QString QmlJobModel::getOverallThumbnailBase64(const QString &overallThumbnailMap)
{
    const QMap<QString, QString> map = Table::xmlStringToStringMap(overallThumbnailMap);
    if (map.contains(QStringLiteral("0")))
        return map.value(QStringLiteral("0"));
    return map.value(QString());
}

void QmlJobModel::setCurrentItem(std::shared_ptr<QmlStructure> row, bool allowToggle)
{
    // A save stores its row into the list and chooses it again: the current
    // item then still holds what it held.
    if (!savingInProgress() && row && !row->getTrailing(QStringLiteral("FolderItem")).toBool())
        ++m_choices;
    QmlJobMaterialModel::setCurrentItem(std::move(row), allowToggle);
}

void QmlJobModel::printWhenStored(int currentPage, bool ownSave, int prints, int machineId)
{
    const int id = currentItemId();
    if (id <= 0)
        return;
    const std::optional<int> clickedOn = machineId >= 0 ? std::optional<int>(machineId) : std::nullopt;
    if (ownSave) {
        m_printsWhenStored[id].append(
            {currentPage, std::vector<std::optional<int>>(size_t(std::max(prints, 0)), clickedOn)});
        return;
    }
    const auto waiting = m_printsWhenStored.find(id);
    if (waiting == m_printsWhenStored.end() || waiting->isEmpty()) {
        const std::optional<int> outer = clickedOn ? std::exchange(m_printMachineAsked, clickedOn) : m_printMachineAsked;
        emit signal_printStoredJob(id, currentPage);
        m_printMachineAsked = outer;
        return;
    }
    waiting->last().machines.push_back(clickedOn);
}

void QmlJobModel::printJob(int currentPage)
{
    // A print asked for on a machine of its own is asked for there.
    const std::optional<int> asked = std::exchange(m_nextPrintMachine, std::nullopt);
    if (!m_savingInProgress) {
        const std::optional<int> outer = asked ? std::exchange(m_printMachineAsked, asked) : m_printMachineAsked;
        emit signal_printCurrentJob(currentPage);
        m_printMachineAsked = outer;
        return;
    }
    MessageDialog::inst()->showMessage(
        QMessageBox::Warning, tr("Warning"),
        tr("Unable to print job because data has not been fully saved to the database.") + QStringLiteral("\n\n") +
            tr("If this error persists, contact Talvex Support."),
        false, QDialogButtonBox::Ok, QDialogButtonBox::Ok);
}
