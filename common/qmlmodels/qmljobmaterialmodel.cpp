/*
 * Keeps one flat list in which subfolder headings and the items filed under them are rows of the
 * same model, and carries changes of that list to the database. A group is a heading and the rows
 * below it up to the next heading. Writes leave as signals or table calls whose refusals are
 * counted; methods compare the count before and after, then undo the change or ask for the list to
 * be read again. Over the chosen item a process model and a history model can be opened, both
 * filled from XML text in the item's columns.
 */
#include "common/qmlmodels/qmljobmaterialmodel.h"

#include "common/qmlmodels/listmodelhooks.h"
#include "common/qmlmodels/listreadwatch.h"

#include "common/database/config.h"
#include "common/database/database_table.h"
#include "common/database/dbmain.h"
#include "common/database/materialtable.h"
#include "common/database/processes/qmlprocessmodel.h"
#include "common/database/processes/qmlstructureprocess.h"
#include "common/database/queryexecuter.h"
#include "common/database/settingstable.h"
#include "common/database/storetransaction.h"
#include "common/messages/messagedialog.h"
#include "common/svg/nodes/snode.h"
#include "common/svg/query/nodequeryall.h"
#include "common/svg/query/nodequeryselection.h"
#include "common/svg/svgdoc.h"
#include "common/project-version/version.h"

#include <QDebug>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QXmlStreamWriter>

#include <algorithm>

namespace {

const QString kId = QStringLiteral("ID");
const QString kSortId = QStringLiteral("SortID");
// Tells a heading from an item. The flag belongs to the list's form of a row: createItem adds it
// and itemForDatabase takes it off again before a row is stored.
const QString kFolderItem = QStringLiteral("FolderItem");
const QString kItemCount = QStringLiteral("ItemCount");
// No heading row to move an item under (any id a row can have is larger).
constexpr int kNoHeading = -1000000;

// A null row gives false, the same answer as for an item. A caller that must tell the two apart
// checks for null first, as confirmRemove and addToDatabase do.
bool isFolderEntry(const QmlStructure *row)
{
    return row && row->getTrailing(kFolderItem).toBool();
}

// The operator told why an import from the library was refused.
void tellImportRefused(const QString &refusal)
{
    MessageDialog::inst()->showMessage(QMessageBox::Warning, QmlJobMaterialModel::tr("Warning"), refusal, false,
                                       QDialogButtonBox::Ok, QDialogButtonBox::Ok);
}

// The settings table on the stored row of that id; null when the row is no
// longer stored (another program removed it): logged with `what` and the
// operator told `refusal`.
std::shared_ptr<SettingsTable> storedSettingsRow(int id, const char *what, const QString &name, const QString &refusal)
{
    // The table comes back standing on the row found, so the caller reads its columns at once,
    // before another select is made on it. A missing table and a row not found get the same
    // treatment: logged, told, and null returned, which the imports take as the end of the
    // attempt.
    const auto settingsTable = DBMain::inst().settingsTable();
    if (settingsTable && settingsTable->selectFirst(kId, id, WHERE_EQUAL))
        return settingsTable;
    qCritical() << what << id << name;
    tellImportRefused(refusal);
    return nullptr;
}

} // namespace

// ---- construction -------------------------------------------------------------

QmlJobMaterialModel::QmlJobMaterialModel(const std::shared_ptr<Table> &itemTable,
                                         const std::shared_ptr<Table> &subfolderTable,
                                         const std::shared_ptr<Table> &folderTable, const Columns &columns,
                                         std::shared_ptr<QThreadPool> threadPool, DefaultSettingsCallback callback,
                                         QObject *parent)
    : QmlDatabaseModel(parent), m_columns(columns), m_threadPool(std::move(threadPool)),
      m_defaultSettingsCallback(std::move(callback))
{
    if (itemTable) {
        setTable(itemTable->name(), columns.itemName);
        setupDefaultItem(itemTable, true);
    }
    // Names are kept rather than the tables: subfolderTable() and folderTable() ask DBMain for
    // them at each use. An empty name is how the other methods recognise a list without such a
    // table. removeSubfolder, for example, takes an empty folder table name together with a folder
    // column to mean that the groups are folders themselves.
    m_subfolderTableName = subfolderTable ? subfolderTable->name() : QString();
    m_folderTableName = folderTable ? folderTable->name() : QString();
    if (subfolderTable) {
        Table *t = subfolderTable.get();
        // The table is the context object of the connection, so the connection ends with the table
        // and the raw pointer in the lambda is not used after that. A refused save is counted
        // through noteStoreFailure; requestDatabaseSaveSubfolder, saveMovedSubfolders and
        // requestRenameSubfolder compare that count right after their emit, and would take a
        // refusal for success if it were not noted here.
        connect(this, &QmlJobMaterialModel::signal_subfolderDatabaseSave, t, [this, t](const EntryStructure &entry) {
            if (!t->save(entry))
                noteStoreFailure(*t, entry.get(QStringLiteral("ID")).toInt());
        });
        connect(this, &QmlJobMaterialModel::signal_subfolderDatabaseAdd, t, &Table::addNoInvert);
        connect(this, &QmlJobMaterialModel::signal_subfolderDatabaseRemove, t, [this, t](int id) {
            if (!t->remove(id))
                noteStoreFailure(*t, id);
        });
    }
    init();
}

QmlJobMaterialModel::QmlJobMaterialModel(QObject *parent) : QmlDatabaseModel(parent)
{
    init();
}

QmlJobMaterialModel::~QmlJobMaterialModel() = default;

void QmlJobMaterialModel::init()
{
    // The base's change signals are passed on as signals of this class. currentIndexChanged_ is
    // also emitted by itself, for instance in removeGroupRow, where the rows have to redraw their
    // choice although the base has not announced a new index.
    connect(this, &QmlModel::currentIndexChanged, this, &QmlJobMaterialModel::currentIndexChanged_);
    connect(this, &QmlModel::currentItemChanged, this, &QmlJobMaterialModel::currentItemChanged_);
    connect(this, &QmlModel::countChanged, this, &QmlJobMaterialModel::countChanged_);
    connect(this, &QmlJobMaterialModel::signal_selectSubFolder, this,
            &QmlJobMaterialModel::currentSubfolderNameChanged);
    // Both are copies that belong to this model, not rows of the list: an edit changes them first
    // and reaches the row when it is saved. They must exist before clearCurrentItem is called
    // below, which copies the default item into m_currentListItem without a null test.
    m_currentListItem = QmlStructure::create(defaultItem()->entries());
    m_currentSubfolder = QmlStructure::create(defaultItem()->entries());
    m_processModel.reset();
    m_historyModel.reset();
    emit canMultiSelectChanged();
    clearCurrentItem();
    clearCurrentSubfolder();
}

// The two forms, with and without MachineID, are each built on first use and then handed out by
// reference, since createItem asks for them for every row it prepares.
const QList<EntryColumn> &QmlJobMaterialModel::listColumnRecords(bool withMachineId)
{
    static const QList<EntryColumn> plain = buildListColumnRecords(false);
    static const QList<EntryColumn> withMachine = buildListColumnRecords(true);
    return withMachineId ? withMachine : plain;
}

QList<EntryColumn> QmlJobMaterialModel::buildListColumnRecords(bool withMachineId)
{
    // The columns a row has in the list beyond those of its table, with their starting values.
    // listColumns() and itemForDatabase spell out the same names on their own, so a column added
    // here has to be added there too; left out of itemForDatabase, it would stay in the entry that
    // goes to the database.
    QList<EntryColumn> columns{EntryColumn(QStringLiteral("IsUncat"), QStringLiteral("NUM"), false),
                               EntryColumn(QStringLiteral("Selected"), QStringLiteral("NUM"), false),
                               EntryColumn(QStringLiteral("FolderName"), QStringLiteral("TEXT"), QString()),
                               EntryColumn(QStringLiteral("SubfolderName"), QStringLiteral("TEXT"), QString()),
                               EntryColumn(QStringLiteral("FolderItem"), QStringLiteral("NUM"), false)};
    if (withMachineId)
        columns.append(EntryColumn(QStringLiteral("MachineID"), QStringLiteral("NUM"), 0));
    columns << EntryColumn(QStringLiteral("ForJobSettings"), QStringLiteral("NUM"), 0)
            << EntryColumn(QStringLiteral("ItemCount"), QStringLiteral("NUM"), 0)
            << EntryColumn(QStringLiteral("Thumbnail"), QStringLiteral("TEXT"), QString());
    return columns;
}

// Column names for a library list. With the prefix "Settings_" the processes are read from
// "Settings_ProcessSettings", with an empty prefix from "ProcessSettings". machineId and history
// may be empty, and an empty name means the list has no such column: the methods test for that
// before they touch it.
QmlJobMaterialModel::Columns QmlJobMaterialModel::libraryColumns(const QString &processPrefix, const QString &machineId,
                                                                 const QString &history)
{
    Columns c;
    c.itemName = QStringLiteral("Name");
    c.folderId = QStringLiteral("FolderID");
    c.subfolderId = QStringLiteral("SubFolderID");
    c.subfolderName = QStringLiteral("Name");
    c.machineId = machineId;
    c.subfolderList = QStringLiteral("Subfolders");
    c.processSettings = processPrefix + QStringLiteral("ProcessSettings");
    c.originalProcessSettings = processPrefix + QStringLiteral("OriginalProcessSettings");
    c.history = history;
    return c;
}

const QStringList &QmlJobMaterialModel::listColumns()
{
    static const QStringList names{QStringLiteral("IsUncat"),       QStringLiteral("Selected"),
                                   QStringLiteral("FolderName"),    QStringLiteral("SubfolderName"),
                                   QStringLiteral("FolderItem"),    QStringLiteral("ForJobSettings"),
                                   QStringLiteral("ItemCount"),     QStringLiteral("Thumbnail")};
    return names;
}

std::shared_ptr<Table> QmlJobMaterialModel::subfolderTable() const
{
    return m_subfolderTableName.isEmpty() ? nullptr : DBMain::inst().table(m_subfolderTableName);
}

std::shared_ptr<Table> QmlJobMaterialModel::folderTable() const
{
    return m_folderTableName.isEmpty() ? nullptr : DBMain::inst().table(m_folderTableName);
}

void QmlJobMaterialModel::setCanMultiSelect(bool value)
{
    m_canMultiSelect = value;
    emit canMultiSelectChanged();
}

// ---- properties -------------------------------------------------------------------

bool QmlJobMaterialModel::priorToVersion2() const
{
    // An item without a Version column is answered with false, so false covers both an item of
    // version 2 or later and one that carries no version at all.
    if (!m_currentListItem->has(QStringLiteral("Version")))
        return false;
    return Version(m_currentListItem->get(QStringLiteral("Version")).toString()) < Version(2, 0, 0, 0, QString());
}

// With no item chosen this and isLastItemInSubfolder both answer true, so neither direction looks
// open for a move. The test on the index also keeps getIsFirstItemInSubfolder from logging an
// invalid index while nothing is chosen.
bool QmlJobMaterialModel::isFirstItemInSubfolder() const
{
    return m_currentItemIndex < 0 || getIsFirstItemInSubfolder(m_currentItemIndex);
}

bool QmlJobMaterialModel::isLastItemInSubfolder() const
{
    return m_currentItemIndex < 0 || getIsLastItemInSubfolder(m_currentItemIndex);
}

// The answer comes from the counts kept on the headings, not from the item rows. A heading with an
// ItemCount of 3 gives true even when no item row is listed below it at the moment, and item rows
// without a heading do not count.
bool QmlJobMaterialModel::hasListItems() const
{
    for (const auto &row : items()) {
        if (isFolderEntry(row.get()) && row->get(kItemCount).toInt() > 0)
            return true;
    }
    return false;
}

// The pointer is borrowed from the row that the process model holds. The caller does not keep the
// row alive with it, so it must not be stored beyond a removal of the process or
// destroyProcessModel. Null is returned while no process model is open.
QmlStructure *QmlJobMaterialModel::currentColorItem() const
{
    if (!m_processModel)
        return nullptr;
    return m_processModel->at(m_processModel->currentIndex()).get();
}

// ---- row conversion -----------------------------------------------------------------

std::shared_ptr<QmlStructure> QmlJobMaterialModel::createItem(std::shared_ptr<QmlStructure> row)
{
    if (!row)
        return row;
    // The row passed in is changed and the same pointer comes back. The form without MachineID is
    // used, so a row gets that column from its table or from subfolderAsItemRow, not from here.
    row->appendMissing(listColumnRecords(false));
    return row;
}

std::shared_ptr<QmlStructure> QmlJobMaterialModel::itemForDatabase(std::shared_ptr<QmlStructure> row)
{
    if (!row)
        return row;
    // The given row itself loses its list columns, not a copy of it. A caller that still needs
    // them, FolderItem above all, hands in a copy, as insertAddedItem and requestRenameSubfolder
    // do; a listed heading passed directly would turn into an item.
    EntryStructure entry = row->entries();
    for (const QString &name : {QStringLiteral("IsUncat"), QStringLiteral("Selected"), QStringLiteral("FolderName"),
                                QStringLiteral("SubfolderName"), QStringLiteral("FolderItem"),
                                QStringLiteral("MachineID"), QStringLiteral("ForJobSettings"),
                                QStringLiteral("ItemCount"), QStringLiteral("Thumbnail")}) {
        // A list that files its rows by machine keeps the machine id: the
        // rows would otherwise be stored without one and vanish from it.
        if (name == QLatin1String("MachineID") && !m_columns.machineId.isEmpty())
            continue;
        entry.remove(name);
    }
    row->setEntry(entry);
    return row;
}

void QmlJobMaterialModel::updateItem(int index, const EntryStructure &newValues, const EntryStructure &oldValues)
{
    // m_currentListItem is a copy of the chosen row, so new values for that row have to reach it
    // as well. Without this the list would show the new values while the item being edited went on
    // holding the old ones.
    if (index == m_currentItemIndex)
        m_currentListItem->copyValues(newValues, false);
    QmlDatabaseModel::updateItem(index, newValues, oldValues);
}

void QmlJobMaterialModel::setQmlEngine(QQmlEngine *engine, const QString &name)
{
    QmlDatabaseModel::setQmlEngine(engine, name);
    if (engine) {
        // Both names are registered with null, so that QML which mentions them finds a defined
        // value before createProcessModel or createHistoryModel puts a model there.
        // destroyProcessModel and destroyHistoryModel set them back to null.
        engine->rootContext()->setContextProperty(name + QStringLiteral("_processes"), nullptr);
        engine->rootContext()->setContextProperty(name + QStringLiteral("_history"), nullptr);
    }
}

bool QmlJobMaterialModel::allowAutoSelect(int index)
{
    return isValidIndex(index) && !isFolderRow(index);
}

// Both rows must be of one kind. With the rows heading, A, B, heading, C, item B may change places
// with A but not with the second heading: that swap would show B in another group while its stored
// folder stayed the same. moveCurrentItem relies on this to stop at the edge of a group.
bool QmlJobMaterialModel::canMoveItem(int indexFrom, int indexTo) const
{
    return QmlDatabaseModel::canMoveItem(indexFrom, indexTo) && isFolderRow(indexFrom) == isFolderRow(indexTo);
}

QPair<EntryStructure, EntryStructure> QmlJobMaterialModel::moveCurrentItem(int delta)
{
    // Moves the rows in the list and writes nothing; saveMovedRows does the writing. A move that
    // cannot be made gives two empty entries, which saveMovedRows takes as nothing to store and
    // answers with true, so moveCurrentItemAsStored ends there without undoing anything.
    const int from = m_currentItemIndex;
    if (!canMoveItem(from, from + delta) || isFolderRow(from)) {
        qWarning() << (delta < 0 ? "Move up cannot be performed." : "Move down cannot be performed.");
        return {};
    }
    return delta < 0 ? doMoveUp(from, 1, 1, true) : doMoveDown(from, 1, 1, true);
}

bool QmlJobMaterialModel::saveMovedRows(const QPair<EntryStructure, EntryStructure> &moved)
{
    if (moved.first.isEmpty() && moved.second.isEmpty())
        return true;
    // Only the places are written; the rest of the list's copies may be
    // older than the stored rows (a print by the dashboard), which the list
    // then takes up. One move is one message when its writes are refused.
    // The two rows exchange their places as one.
    const int failures = storeFailures();
    // Read before the writes, like the count of failures, so that the comparison afterwards shows
    // whether a write met a row that is no longer stored. The operator is then told that, rather
    // than that the database refused.
    const int goneRows = storesOfGoneRows();
    StoreTransaction store(DBMain::inst());
    const bool begun = store.begin();
    if (begun) {
        setStoreFailuresShown(false);
        const auto placed = storedPlaces(moved);
        for (const EntryStructure &row : {placed.first, placed.second}) {
            if (!row.has(kId) || row.get(kId).isNull())
                continue;
            emitSaveOfColumns(storedPartOfMovedRow(row), {QStringLiteral("SortID")});
            takeStoredRow(row.get(kId).toInt());
        }
        setStoreFailuresShown(true);
    }
    // The order of the three tests matters: the commit is tried only when the transaction began
    // and no write in it was refused. Put earlier, it would store one of the two places without
    // the other.
    if (!begun || storeFailures() != failures || !store.commit()) {
        store.abandon();
        // A refused begin or commit leaves the count as it was, because no single write failed. It
        // is counted here, so that code which compares storeFailures() around a move sees the
        // refusal and does not carry on as if the rows had been stored.
        if (storeFailures() == failures)
            countRefusedSave();
        showStoreFailure(storesOfGoneRows() != goneRows, !begun || lastStoreFoundDatabaseHeld());
        return false;
    }
    return true;
}

void QmlJobMaterialModel::moveCurrentItemAsStored(int delta)
{
    const auto moved = moveCurrentItem(delta);
    if (saveMovedRows(moved))
        return;
    // Refused: the two rows go back, and take their places as stored; a row
    // whose item the other program removed meanwhile leaves the list.
    (void)moveCurrentItem(-delta);
    const auto rows = table();
    for (const EntryStructure &row : {moved.first, moved.second}) {
        if (!row.has(kId) || row.get(kId).isNull())
            continue;
        const int id = row.get(kId).toInt();
        if (rows && rows->countEntries(kId, id, WHERE_EQUAL) == 0)
            dropRowOfGoneItem(id);
        else
            takeStoredRow(id);
    }
}

bool QmlJobMaterialModel::requestDatabaseSave()
{
    return requestDatabaseSaveItem(false, true);
}

bool QmlJobMaterialModel::requestDatabaseAdd()
{
    return requestDatabaseAddItem(true);
}

bool QmlJobMaterialModel::requestDatabaseRemove()
{
    return requestRemoveItem();
}

void QmlJobMaterialModel::requestMoveUp()
{
    requestMoveItemUp();
}

void QmlJobMaterialModel::requestMoveDown()
{
    requestMoveItemDown();
}

// ---- selection ------------------------------------------------------------------------

void QmlJobMaterialModel::setCurrentItem(std::shared_ptr<QmlStructure> row, bool allowToggle)
{
    QmlDatabaseModel::setCurrentItem(row, allowToggle);
    if (!row)
        return;
    // Read after the base's call, because that call moves the index: for a second click on the
    // chosen row it may already be -1 at this point.
    const int baseIndex = currentIndex();
    const int id = row->get(kId).toInt();
    const QString name = row->get(m_columns.itemName).toString();
    if (isFolderEntry(row.get())) {
        // A second click lets go of the heading only if place, id and name all agree with the last
        // choice. After the list is read again another row can stand at the same place, and a
        // click on that one has to choose it. The same three are compared for items further down.
        if (allowToggle && baseIndex == m_currentSubfolderIndex && id == m_currentSubfolderId &&
            name == m_currentSubfolderName) {
            clearCurrentSubfolder();
            emit signal_selectSubFolder();
            return;
        }
        m_currentSubfolderIndex = baseIndex;
        m_currentSubfolderId = id;
        m_currentSubfolderName = name;
        m_currentSubfolder->copyFrom(row);
        emit signal_selectSubFolder();
        return;
    }
    if (allowToggle && baseIndex == m_currentItemIndex && id == m_currentItemId && name == m_currentItemName) {
        clearCurrentItem();
    } else {
        // A click on the row chosen last lets go of it (the list's index
        // goes to -1): in a list of several chosen rows that click takes
        // the row back as any other click on a chosen row does.
        if (m_canMultiSelect && allowToggle && !isValidIndex(baseIndex) && isValidIndex(m_currentItemIndex)
            && at(m_currentItemIndex)->get(kId).toInt() == m_currentItemId) {
            const auto listed = at(m_currentItemIndex);
            listed->set(QStringLiteral("Selected"), !listed->get(QStringLiteral("Selected")).toBool());
            update(m_currentItemIndex);
        }
        m_previousItemIndex = m_currentItemIndex;
        m_currentItemIndex = baseIndex;
        m_currentItemId = id;
        m_currentItemName = name;
        m_previousItemName = previousRowInfo(m_currentItemIndex, false).second;
        m_nextItemName = nextRowInfo(m_currentItemIndex, false).second;
        m_currentListItem->copyFrom(row);
        // The flag flips each time a row is chosen: clicks on A, then B, then A again leave only B
        // flagged, while A is the current item. A row flipped in the block above is not flipped
        // back here, since the index taken over from the list is then -1 and fails the test.
        if (m_canMultiSelect && isValidIndex(m_currentItemIndex)) {
            const auto listed = at(m_currentItemIndex);
            listed->set(QStringLiteral("Selected"), !listed->get(QStringLiteral("Selected")).toBool());
            update(m_currentItemIndex);
        }
    }
    emit signal_selectItem();
}

// An editor counts as open while a process model exists. A new item, whose id is not positive,
// gives nothing, as there is no stored row it could be matched with.
std::optional<EntryStructure> QmlJobMaterialModel::itemOfOpenEditor() const
{
    if (!m_processModel || m_currentItemId <= 0)
        return std::nullopt;
    return m_currentListItem->entries();
}

// Both conditions are needed. An item whose row has left the list but whose id is positive was
// stored once and is not new; an item with a row is not new either, whatever its id.
bool QmlJobMaterialModel::currentItemIsNew() const
{
    return !isValidIndex(m_currentItemIndex) && m_currentListItem->get(kId).toInt() <= 0;
}

void QmlJobMaterialModel::restoreListedRow(int index, const EntryStructure &shown)
{
    if (!isValidIndex(index) || shown.isEmpty())
        return;
    // The row and the base's current item take the given values back. m_currentListItem is left
    // alone, so the item being edited keeps what was typed into it.
    at(index)->setEntry(shown);
    if (currentIndex() == index)
        currentItem()->setEntry(shown);
    update(index);
}

// Puts an item held from before back as the current one after the list has changed. listedName is
// the name the list showed earlier. If the held name still equals it, nobody has edited it and the
// row's present name is taken: held "A", listed "A" before and "B" now gives "B". A held name "C"
// was typed and stays. Without a valid index the item is kept with no row.
void QmlJobMaterialModel::keepCurrentItem(const EntryStructure &held, int index, const QVariant &listedName)
{
    m_currentItemIndex = isValidIndex(index) ? index : -1;
    m_currentItemId = held.get(kId).toInt();
    m_currentListItem->setEntry(held);
    if (isValidIndex(index) && listedName.isValid() && !m_columns.itemName.isEmpty()
        && held.get(m_columns.itemName).toString() == listedName.toString())
        m_currentListItem->set(m_columns.itemName, at(index)->get(m_columns.itemName));
    m_currentItemName = m_currentListItem->get(m_columns.itemName).toString();
    emit signal_selectItem();
}

// An invalid value means that the item has no row, whereas a row with an empty name gives a valid
// empty string. keepCurrentItem tests for exactly that difference before it compares names.
QVariant QmlJobMaterialModel::listedNameOf(int itemId) const
{
    const int index = itemId > 0 ? indexOfRow(itemId, false) : -1;
    if (!isValidIndex(index) || m_columns.itemName.isEmpty())
        return QVariant();
    return at(index)->get(m_columns.itemName).toString();
}

bool QmlJobMaterialModel::removeUnchosenRow(int index)
{
    // Both indexes are checked, because the base's choice may be a heading while
    // m_currentItemIndex points at the chosen item. Neither of the two rows may be taken away
    // here; a caller who wants that clears the choice first, as dropRowOfGoneItem does.
    if (!isValidIndex(index) || index == m_currentItemIndex || index == currentIndex())
        return false;
    removeRowKeepingCurrent(index);
    // Rows below the removed one move up by one place, so an index beyond it has to follow: with
    // row 3 removed, a chosen item at 7 is now at 6. An index before the removed row stays.
    for (int *at : {&m_currentItemIndex, &m_currentSubfolderIndex}) {
        if (*at > index)
            --*at;
    }
    if (isValidIndex(m_currentItemIndex)) {
        m_previousItemName = previousRowInfo(m_currentItemIndex, false).second;
        m_nextItemName = nextRowInfo(m_currentItemIndex, false).second;
    }
    emit signal_selectItem();
    // The chosen row's index moved up with it: the list draws that row
    // chosen, not the one now at its old place.
    emit currentIndexChanged_();
    return true;
}

bool QmlJobMaterialModel::dropRowOfGoneItem(int id)
{
    const int index = id > 0 ? indexOfRow(id, false) : -1;
    if (!isValidIndex(index))
        return false;
    if (index == m_currentItemIndex)
        clearCurrentItem();
    if (!removeUnchosenRow(index))
        return false;
    emit signal_requestUpdate();
    return true;
}

// Only the heading goes. The items below it stay in the list and so stand under the heading above
// from then on, or under none. An index that pointed at the heading becomes -1, and one beyond it
// moves up by one.
void QmlJobMaterialModel::removeGroupRow(int index)
{
    if (!isValidIndex(index) || !isFolderRow(index))
        return;
    removeRowFollowingCurrent(index);
    for (int *at : {&m_currentItemIndex, &m_previousItemIndex, &m_currentSubfolderIndex}) {
        if (*at == index)
            *at = -1;
        else if (*at > index)
            --*at;
    }
    emit signal_selectItem();
    // The rows below the heading were told of its removal before the chosen
    // row's index moved up with them: without this they would go on drawing
    // chosen the row now at the chosen one's old place.
    emit currentIndexChanged_();
}

void QmlJobMaterialModel::clearCurrentItem()
{
    // previousIndex is the base's; it reads the current item index here.
    if (currentIndex() == m_currentItemIndex && m_currentItemIndex != -1)
        QmlModel::selectItem(-1);
    // Index, id and name are cleared together, because setCurrentItem compares all three to
    // recognise a second click. The signals follow at the end, when every field has its new value,
    // so a listener that reads the properties does not find half of the old choice.
    m_currentItemIndex = -1;
    m_currentItemId = -1;
    m_currentItemName.clear();
    m_previousItemName.clear();
    m_nextItemName.clear();
    m_currentListItem->copyFrom(defaultItem());
    currentItem()->copyFrom(defaultItem());
    emit signal_selectItem();
    emit currentItemChanged();
    emit currentIndexChanged();
}

// The entry in m_currentSubfolder keeps its values; index, id and name alone say that no heading
// is chosen. An id of -1 also has a meaning for subfolderItemRange, which then takes the whole
// list as the range, so an item added now is sorted in among all rows.
void QmlJobMaterialModel::clearCurrentSubfolder()
{
    m_currentSubfolderIndex = -1;
    m_currentSubfolderId = -1;
    m_currentSubfolderName.clear();
    emit signal_selectSubFolder();
    emit currentItemChanged();
    emit currentIndexChanged();
}

// A subfolder is the first when no heading stands above it, when the one above bears the folder's
// own name, or when that one is a special group with id 0 or -2. requestMoveSubfolderUp draws the
// same line for the special groups and refuses to move past an id that is not positive.
bool QmlJobMaterialModel::isFirstSubfolder(int index, const QString &folderName) const
{
    const auto info = previousRowInfo(index, true);
    if (info.second.isEmpty() || info.second == folderName)
        return true;
    return info.first == 0 || info.first == -2;
}

bool QmlJobMaterialModel::isLastSubfolder(int index) const
{
    return nextRowInfo(index, true).second.isEmpty();
}

// ---- removal confirmation ------------------------------------------------------------

bool QmlJobMaterialModel::confirmRemove(std::shared_ptr<QmlStructure> row)
{
    if (!row)
        return false;
    Config &config = Config::inst();
    const bool folder = isFolderEntry(row.get());
    if (folder ? config.noDelConfirmSubfolders() : config.noDelConfirmItems())
        return true;
    QString text;
    if (folder)
        text = tr("Are you sure you want to delete this subfolder?") + QStringLiteral("\n") +
               tr("%1 and all items within this subfolder will be deleted permanently.")
                   .arg(row->get(m_columns.itemName).toString());
    else
        text = tr("Are you sure you want to delete this item?");
    const MessageDialogResultInfo answer = MessageDialog::inst()->showSynchronousMessage(
        QMessageBox::Warning, tr("Delete Confirmation"), text, true, QDialogButtonBox::Yes | QDialogButtonBox::No,
        QDialogButtonBox::No);
    const bool yes = answer.button == QDialogButtonBox::Yes;
    // The tick counts only together with Yes. Kept after a No, it would make later removals go
    // ahead unasked, since the setting is read at the top as consent. Subfolders and items have a
    // setting each, so giving up one question leaves the other in place.
    if (yes && answer.doNotShowAgain) {
        if (folder)
            config.setNoDelConfirmSubfolders(true);
        else
            config.setNoDelConfirmItems(true);
    }
    return yes;
}

// ---- adding -----------------------------------------------------------------------------

bool QmlJobMaterialModel::addItemToDatabase(std::shared_ptr<QmlStructure> row, const QString &tableName)
{
    return QmlDatabaseModel::addToDatabase(row, tableName);
}

bool QmlJobMaterialModel::addToDatabase(std::shared_ptr<QmlStructure> row, const QString &tableName)
{
    if (!row)
        return false;
    if (isFolderEntry(row.get())) {
        // A heading is kept in the item's columns in the list but belongs in the subfolder table,
        // so it is rewritten to that table's columns before the add. The listed row gets the new
        // id and place afterwards and keeps its own form.
        auto stored = QmlStructure::create(tableRowOf(row->entries()));
        if (!QmlDatabaseModel::addToDatabase(stored, tableName))
            return false;
        row->set(kId, stored->get(kId));
        row->set(kSortId, stored->get(kSortId));
        emit subfolderAddComplete();
        return true;
    }
    // The add works on a copy, so the row keeps its list columns whatever is done to the entry on
    // its way to the table. Id and place, which are known only after the add, are copied back;
    // later saves and removals find the stored row by that id.
    auto copy = QmlStructure::create(row->entries());
    if (!addItemToDatabase(copy, tableName))
        return false;
    row->set(kId, copy->get(kId));
    row->set(kSortId, copy->get(kSortId));
    return true;
}

int QmlJobMaterialModel::insertAddedItem(std::shared_ptr<QmlStructure> row, int index)
{
    if (!row)
        return -1;
    int result;
    // The copy has lost the heading flag here, so the test below asks the original row which of
    // the two kinds it is. Both branches add the list columns again when the row is inserted.
    auto copy = itemForDatabase(QmlStructure::create(row->entries()));
    if (isFolderEntry(row.get())) {
        copy = QmlStructure::create(tableRowOf(copy->entries()));
        result = insertSubfolderRow(copy, index);
    } else {
        result = insertItemRow(m_currentSubfolderId, QString(), QString(), copy, index);
        // insertItemRow puts the row in without announcing it, unlike insertSubfolderRow, which
        // has its own beginRowsInsert and endRowsInsert. The call here completes the insert of one
        // row.
        finalizeListAdd(result, 1);
    }
    setCurrentIndex(result, true, false);
    return result;
}

// ---- layout helpers ------------------------------------------------------------------------

qint64 QmlJobMaterialModel::rowKey(const QmlStructure &row, int id) const
{
    return qint64(id) * 2 + (isFolderEntry(&row) ? 1 : 0);
}

bool QmlJobMaterialModel::isFolderRow(int index) const
{
    return isValidIndex(index) && isFolderEntry(items().at(index).get());
}

bool QmlJobMaterialModel::getIsFirstItemInSubfolder(int index) const
{
    if (!isValidIndex(index)) {
        qCritical() << "Cannot determine if item is in subfolder: invalid index";
        return false;
    }
    return !isValidIndex(index - 1) || isFolderRow(index - 1);
}

bool QmlJobMaterialModel::getIsLastItemInSubfolder(int index) const
{
    if (!isValidIndex(index)) {
        qCritical() << "Cannot determine if item is in subfolder: invalid index";
        return false;
    }
    return !isValidIndex(index + 1) || isFolderRow(index + 1);
}

// Looks upwards for the nearest heading or the nearest item, as asked. The search for an item does
// not stop at a heading, so the answer may come from another group. An index past the end starts
// at the last row. When nothing is found the id is 0, which is also the id of a special group; the
// empty name tells the two cases apart.
QPair<int, QString> QmlJobMaterialModel::previousRowInfo(int index, bool folderItem) const
{
    for (int i = std::min(index, count()) - 1; i >= 0; --i) {
        if (isFolderRow(i) == folderItem)
            return {items().at(i)->get(kId).toInt(), items().at(i)->get(m_columns.itemName).toString()};
    }
    return {0, QString()};
}

QPair<int, QString> QmlJobMaterialModel::nextRowInfo(int index, bool folderItem) const
{
    // An index of -1 starts at the first row, so with nothing chosen the first row of the wanted
    // kind counts as the next one.
    for (int i = std::max(index + 1, 0); i < count(); ++i) {
        if (isFolderRow(i) == folderItem)
            return {items().at(i)->get(kId).toInt(), items().at(i)->get(m_columns.itemName).toString()};
    }
    return {0, QString()};
}

int QmlJobMaterialModel::headingAbove(int index) const
{
    for (int i = std::min(index, count()) - 1; i >= 0; --i) {
        if (isFolderRow(i))
            return i;
    }
    return -1;
}

// Finds the chosen heading again by its id after the rows have changed places. If it is no longer
// listed the index becomes -1, while id and name stay as they were.
void QmlJobMaterialModel::rowsShownKept()
{
    if (m_currentSubfolderIndex >= 0)
        m_currentSubfolderIndex = indexOfRow(m_currentSubfolderId, true);
}

int QmlJobMaterialModel::indexOfRow(int id, bool folderItem) const
{
    for (int i = 0; i < count(); ++i) {
        // The kind is compared as well as the id, because a heading and an item may bear the same
        // number.
        if (isFolderRow(i) == folderItem && items().at(i)->get(kId).toInt() == id)
            return i;
    }
    return -1;
}

// The rows of a group as a range whose end is not included. With heading 5 at row 0, items at 1
// and 2, heading 8 at row 3 and an item at 4, the id 5 gives 1 to 3 and the id 8 gives 4 to 5. An
// id that has no heading gives a start of -1, and the id -1 stands for the whole list.
QPair<int, int> QmlJobMaterialModel::subfolderItemRange(int subfolderId) const
{
    if (subfolderId == -1)
        return {0, count()};
    int start = -1;
    for (int i = 0; i < count(); ++i) {
        if (!isFolderRow(i))
            continue;
        if (start != -1)
            return {start, i};
        if (items().at(i)->get(kId).toInt() == subfolderId)
            start = i + 1;
    }
    return {start, count()};
}

int QmlJobMaterialModel::insertItemRow(int subfolderId, const QString &folderName, const QString &subfolderName,
                                       std::shared_ptr<QmlStructure> row, int index)
{
    if (!row)
        return -1;
    int position = index;
    // An index of -1 asks for the sorted place within the group; any other index is taken as
    // given. The views are not told here, so many rows can be inserted and announced with a single
    // call afterwards.
    if (index == -1) {
        const auto range = subfolderItemRange(subfolderId);
        position = getInsertIndex(row, -1, m_sortColumn, m_sortAscending, range.first, range.second);
    }
    row = createItem(row);
    // Written in place: the row is not copied again.
    row->setTrailing({{kFolderItem, false},
                      {QStringLiteral("FolderName"), folderName},
                      {QStringLiteral("SubfolderName"), subfolderName},
                      {QStringLiteral("IsUncat"), m_isUncat},
                      {QStringLiteral("Selected"), false}});
    // A start of -1 from a group that is not listed, or an index past the end given by the caller,
    // is brought back into the list before the insert.
    position = std::clamp(position, 0, count());
    rows().insert(position, row);
    return position;
}

int QmlJobMaterialModel::insertItemRow(int subfolderId, const QString &folderName, const QString &subfolderName,
                                       const EntryStructure &entry, int index)
{
    return insertItemRow(subfolderId, folderName, subfolderName, QmlStructure::create(entry), index);
}

int QmlJobMaterialModel::insertItemRow(int subfolderId, const QString &folderName, const QString &subfolderName,
                                       EntryStructure &&entry, int index)
{
    return insertItemRow(subfolderId, folderName, subfolderName, QmlStructure::create(std::move(entry)), index);
}

int QmlJobMaterialModel::insertSubfolderRow(std::shared_ptr<QmlStructure> row, int index)
{
    if (!row)
        return -1;
    // Rewritten to the item's columns before the place is looked up, because the heading is
    // compared with rows that have those columns. The row passed in is itself changed by this.
    row = subfolderAsItemRow(row);
    const int position =
        std::clamp(getInsertIndex(row, index, m_subfolderSortColumn, m_subfolderSortAscending), 0, count());
    row = createItem(row);
    row->set(kFolderItem, true);
    beginRowsInsert(position, position);
    rows().insert(position, row);
    endRowsInsert();
    resetCount(false);
    return position;
}

int QmlJobMaterialModel::insertSubfolderRow(const EntryStructure &entry, int index)
{
    return insertSubfolderRow(QmlStructure::create(entry), index);
}

std::shared_ptr<QmlStructure> QmlJobMaterialModel::subfolderAsItemRow(std::shared_ptr<QmlStructure> row)
{
    if (!row)
        return row;
    // Starting from the default item gives the heading every column an item has, so code that
    // reads a column need not ask which kind of row it is on. The subfolder's name moves into the
    // item's name column; subfolderTableRow makes the opposite change before a heading is stored.
    EntryStructure entry = defaultItem()->entries();
    entry.set(kId, row->get(kId));
    entry.set(kSortId, row->get(kSortId));
    entry.set(m_columns.itemName, row->get(m_columns.subfolderName));
    if (!m_columns.machineId.isEmpty() && row->has(m_columns.machineId))
        entry.set(QStringLiteral("MachineID"), row->get(m_columns.machineId));
    row->setEntry(entry);
    return row;
}

EntryStructure QmlJobMaterialModel::subfolderTableRow(const EntryStructure &listEntry) const
{
    const auto table = subfolderTable();
    EntryStructure out = table ? table->unpackStructure() : EntryStructure();
    out.setAllNull();
    out.set(kId, listEntry.get(kId));
    out.set(kSortId, listEntry.get(kSortId));
    out.set(m_columns.subfolderName, listEntry.get(m_columns.itemName));
    // The machine a folder belongs to and what it was made for are stored
    // with it; without them the folder would not be listed again.
    if (!m_columns.machineId.isEmpty() && out.has(m_columns.machineId) && listEntry.has(QStringLiteral("MachineID")))
        out.set(m_columns.machineId, listEntry.get(QStringLiteral("MachineID")));
    if (out.has(QStringLiteral("ForJobSettings")) && listEntry.has(QStringLiteral("ForJobSettings")) &&
        !listEntry.get(QStringLiteral("ForJobSettings")).isNull())
        out.set(QStringLiteral("ForJobSettings"), listEntry.get(QStringLiteral("ForJobSettings")));
    // Marks the result as a heading even when the subfolder table has no such column, so that
    // isFolderEntry and the check in requestDatabaseAddSubfolder recognise it. itemForDatabase
    // removes the mark again.
    if (!out.has(kFolderItem))
        out.append(EntryColumn(kFolderItem, QStringLiteral("BLOB"), 1));
    out.set(kFolderItem, 1);
    return out;
}

EntryStructure QmlJobMaterialModel::tableRowOf(const EntryStructure &listEntry)
{
    const auto row = subfolderTableRow(QmlStructure::create(listEntry));
    return row ? row->entries() : EntryStructure();
}

void QmlJobMaterialModel::removeAllItems(bool resetIndex)
{
    beginRowsReset();
    // Runs from the bottom up, so a removal does not shift rows still to be visited. The chosen
    // heading's index falls by one for each item removed above it: with a heading, two items and
    // the chosen heading at row 3, it goes to 2 and then to 1, where that heading then stands.
    for (int i = count() - 1; i >= 0; --i) {
        if (isFolderRow(i))
            continue;
        rows().removeAt(i);
        if (i < m_currentSubfolderIndex)
            --m_currentSubfolderIndex;
    }
    endRowsReset();
    if (resetIndex)
        setCurrentIndex(-1, true, false);
    resetCount(false);
}

void QmlJobMaterialModel::clearItemsFromSubfolder(int index, bool resetIndex, bool removeSubfolderRow)
{
    if (!isValidIndex(index)) {
        qCritical() << "Cannot clear items from subfolder: invalid index.";
        return;
    }
    if (!isFolderRow(index)) {
        qCritical() << "Cannot clear items from subfolder: not a subfolder.";
        return;
    }
    beginRowsReset();
    // The rows of the range are those below this heading up to the next one.
    int end = index + 1;
    while (end < count() && !isFolderRow(end))
        ++end;
    // Items go from the last to the first and the heading after them, so that index still points
    // at the heading until its own turn. A heading without items makes the loop do nothing.
    for (int i = end - 1; i > index; --i)
        rows().removeAt(i);
    if (removeSubfolderRow)
        rows().removeAt(index);
    endRowsReset();
    if (resetIndex)
        setCurrentIndex(-1, true, false);
    resetCount(false);
}

void QmlJobMaterialModel::renameRowByName(const QString &oldName, const QString &newName)
{
    // The search starts at the bottom and ends at the first heading that matches, so one call
    // renames one heading at most. The folder list calls this with names alone, and calls it again
    // with the names exchanged to undo a rename that was refused.
    for (int i = count() - 1; i >= 0; --i) {
        // Only a heading is the folder's: an item may bear the same name.
        const auto row = items().at(i);
        if (!isFolderRow(i) || row->get(m_columns.itemName).toString() != oldName)
            continue;
        auto copy = QmlStructure::create(row->entries());
        copy->set(m_columns.itemName, newName);
        row->copyFrom(copy);
        update(i);
        renameOpenGroup(i, newName);
        return;
    }
}

void QmlJobMaterialModel::renameOpenGroup(int headingIndex, const QString &name)
{
    // The name of the chosen heading is kept apart from its row, and setCurrentItem compares it to
    // recognise a second click. Left at the old name, the next click on the renamed heading would
    // choose it again instead of letting go of it.
    if (headingIndex != m_currentSubfolderIndex || m_currentSubfolderName == name)
        return;
    m_currentSubfolderName = name;
    m_currentSubfolder->set(m_columns.itemName, name);
    emit currentSubfolderNameChanged();
}

void QmlJobMaterialModel::renameFolderInRows(int folderId, const QString &oldName, const QString &newName)
{
    if (m_columns.folderId.isEmpty() || oldName == newName)
        return;
    static const QString kFolderName = QStringLiteral("FolderName");
    static const QString kSubfolderName = QStringLiteral("SubfolderName");
    const auto subfolders = subfolderTable();
    QHash<int, QString> subfolderNames;
    // Each subfolder's name is read from the table once and then remembered, including an empty
    // name for one that is not stored, so a folder with many items does not cause a query for
    // every row.
    const auto nameOfSubfolder = [&](int id) {
        if (!subfolderNames.contains(id))
            subfolderNames.insert(id, subfolders && subfolders->selectFirst(kId, id, WHERE_EQUAL)
                                          ? subfolders->get(m_columns.subfolderName).toString()
                                          : QString());
        return subfolderNames.value(id);
    };
    for (int i = 0; i < count(); ++i) {
        const auto row = items().at(i);
        // Rows that do not name their folder (listed under it) stay as they are.
        if (isFolderRow(i) || row->get(m_columns.folderId).toInt() != folderId ||
            row->get(kFolderName).toString().isEmpty())
            continue;
        // A subfolder is named beside its folder unless it bears the
        // folder's name.
        QString subfolder = row->get(kSubfolderName).toString();
        const int subfolderId = m_columns.subfolderId.isEmpty() ? 0 : row->get(m_columns.subfolderId).toInt();
        // Take a folder renamed from "A" to "B". An item whose subfolder is named "B" showed that
        // name; it now equals the folder's and is cleared. An item in a subfolder "A" showed no
        // subfolder name, as it equalled the folder's; now they differ, so "A" has to appear.
        if (subfolder == newName)
            subfolder.clear();
        else if (subfolder.isEmpty() && subfolderId > 0 && nameOfSubfolder(subfolderId) == oldName)
            subfolder = oldName;
        row->set(kFolderName, newName);
        row->set(kSubfolderName, subfolder);
        update(i);
    }
}

// ---- moving items ------------------------------------------------------------------------

bool QmlJobMaterialModel::selectItemToMove(int itemIndex, const char *failure, const char *selecting)
{
    if (!isValidIndex(itemIndex)) {
        qCritical() << failure << "Invalid item index:" << itemIndex;
        return false;
    }
    // The methods that move an item change and save m_currentListItem, so the item to be moved
    // must be the current one. An item that is chosen already is not selected again.
    if (itemIndex != m_currentItemIndex) {
        qDebug() << selecting;
        selectItem(itemIndex);
    }
    return true;
}

void QmlJobMaterialModel::setGroupOfCurrentItem(int folderId, int subfolderId)
{
    if (!m_columns.folderId.isEmpty())
        m_currentListItem->set(m_columns.folderId, folderId);
    if (!m_columns.subfolderId.isEmpty())
        m_currentListItem->set(m_columns.subfolderId, subfolderId);
}

QStringList QmlJobMaterialModel::groupColumns() const
{
    QStringList columns;
    for (const QString &column : {m_columns.folderId, m_columns.subfolderId}) {
        if (!column.isEmpty())
            columns << column;
    }
    return columns;
}

// Writes the named columns of the current item and no others, so values in the list's copy that
// have grown old do not overwrite the stored ones. endSaveLimit has to follow the save, or the
// limit would apply to the next one too. The id is noted first, because the row is read again
// under it after the save, whatever is current by then.
void QmlJobMaterialModel::saveColumnsOfCurrentItem(const QStringList &columns, bool bringToTop)
{
    const int id = m_currentItemId;
    limitNextSave(columns);
    requestDatabaseSaveItem(bringToTop, false);
    endSaveLimit();
    takeStoredRow(id);
}

static bool isSpecialFolder(int id)
{
    // These two ids are groups without a row in a folder table. An item filed under one carries it
    // both as folder and as subfolder: moved to heading -2 it gets -2 and -2, while moved to
    // heading 5 it gets folder 5 and subfolder 0.
    return id == 0 || id == -2;
}

bool QmlJobMaterialModel::refuseFilingInGoneGroup(int folderId, int subfolderId)
{
    // An id that is not positive has no row to look for and counts as stored, as does any id when
    // there is no table. Callers pass 0 for the part of the pair they do not want checked.
    const auto stored = [](const std::shared_ptr<Table> &t, int id) {
        return !t || id <= 0 || t->countEntries(kId, id, WHERE_EQUAL) > 0;
    };
    // Without a folder table the list's groups are the rows of its subfolder
    // table, and an item's folder is one of them.
    const auto folders = folderTable();
    const bool folderStored = stored(folders ? folders : subfolderTable(), folderId);
    const bool subfolderStored = !folders || stored(subfolderTable(), subfolderId);
    if (folderStored && subfolderStored)
        return false;
    qWarning() << "Cannot move item: its new folder or subfolder is no longer stored:" << folderId << subfolderId;
    MessageDialog::inst()->showMessage(QMessageBox::Warning, tr("Warning"),
                                       folderStored ? tr("Please choose a valid subfolder to save to.")
                                                    : tr("Please choose a valid folder to save to."),
                                       false, QDialogButtonBox::Ok, QDialogButtonBox::Ok);
    // The heading the item was dropped on does not match the database any more, so the list is
    // asked to be read again. The answer true means refused, and the callers return before they
    // change the item.
    emit signal_requestRefresh();
    return true;
}

int QmlJobMaterialModel::headingForMove(int itemIndex, int subfolderIndex)
{
    if (!isValidIndex(itemIndex) || !isValidIndex(subfolderIndex) || isFolderRow(itemIndex) ||
        !isFolderRow(subfolderIndex)) {
        if (!isValidIndex(itemIndex))
            qCritical() << "Cannot move item to subfolder." << "Invalid item index:" << itemIndex;
        else if (!isValidIndex(subfolderIndex))
            qCritical() << "Cannot move item to subfolder." << "Invalid subfolder index:" << subfolderIndex;
        else
            qCritical() << "Cannot move item to subfolder." << "Invalid item or subfolder selection.";
        return kNoHeading;
    }
    // Read before the item is selected, so that nothing set off by the selection can change which
    // row the index means. kNoHeading is returned instead of -1 on failure, because -2 and 0 are
    // real heading ids and the value has to lie outside all of them.
    const int headingId = items().at(subfolderIndex)->get(kId).toInt();
    selectItemToMove(itemIndex, "Cannot move item to subfolder.", "Selecting item to move to subfolder.");
    return headingId;
}

void QmlJobMaterialModel::moveItemToSubfolderAtIndex(int itemIndex, int subfolderIndex, int currentFolderId)
{
    const int headingId = headingForMove(itemIndex, subfolderIndex);
    if (headingId == kNoHeading)
        return;
    // With -1 the list covers all folders and its headings are folders, so the heading's id
    // becomes the item's folder. With a folder given, the headings are that folder's subfolders:
    // the folder stays and only the subfolder changes.
    if (currentFolderId == -1) {
        if (refuseFilingInGoneGroup(headingId, 0))
            return;
        setGroupOfCurrentItem(headingId, isSpecialFolder(headingId) ? headingId : 0);
    } else {
        if (refuseFilingInGoneGroup(0, headingId))
            return;
        m_currentListItem->set(m_columns.subfolderId, headingId);
    }
    saveColumnsOfCurrentItem(groupColumns(), true);
}

void QmlJobMaterialModel::moveItemToFolderAtIndex(int itemIndex, int subfolderIndex)
{
    const int headingId = headingForMove(itemIndex, subfolderIndex);
    if (headingId == kNoHeading)
        return;
    if (refuseFilingInGoneGroup(headingId, 0))
        return;
    setGroupOfCurrentItem(headingId, 0);
    saveColumnsOfCurrentItem(groupColumns(), true);
}

void QmlJobMaterialModel::moveItemAtIndexToFolderAtId(int itemIndex, int currentFolderId)
{
    if (!selectItemToMove(itemIndex, "Cannot move item to folder.", "Selecting item to move to folder."))
        return;
    if (refuseFilingInGoneGroup(currentFolderId, 0))
        return;
    setGroupOfCurrentItem(currentFolderId, isSpecialFolder(currentFolderId) ? currentFolderId : 0);
    saveColumnsOfCurrentItem(groupColumns(), true);
}

void QmlJobMaterialModel::moveItemToItemAtIndex(int from, int to, bool insertBeforeItem, int purpose)
{
    // There are two ways from here. Within one group the item is moved row by row with the
    // ordinary move steps. Into another group the stored order of that group is read, the places
    // between are shifted, and then the item is filed there.
    if (from == to)
        return;
    if (!isValidIndex(from)) {
        qCritical() << "Cannot move item to index." << "Invalid item index:" << from;
        return;
    }
    if (!isValidIndex(to)) {
        qCritical() << "Cannot move item to index." << "Invalid destination index:" << to;
        return;
    }
    if (isFolderRow(from) || isFolderRow(to)) {
        qCritical() << "Cannot move item to index." << "Invalid item selection.";
        return;
    }
    if (from != m_currentItemIndex) {
        qDebug() << "Selecting item to move.";
        selectItem(from);
    }
    const bool forMaterials = purpose == static_cast<int>(ModelTypes::Model_Types::ForMaterials);
    const QString groupColumn = forMaterials ? m_columns.folderId : m_columns.subfolderId;
    const QVariant fromGroup = items().at(from)->get(groupColumn);
    const QVariant toGroup = items().at(to)->get(groupColumn);
    const int targetId = items().at(to)->get(kId).toInt();

    // Listed for all folders, a heading stands for a folder and heads the
    // jobs of all its subfolders: a drop among them reorders them, and each
    // stays in its subfolder (filed by the subfolder of the job dropped on,
    // it left its own, and went to the wrong side of that job).
    const int heading = headingAbove(from);
    const auto folderOf = [this](int row) { return items().at(row)->get(m_columns.folderId).toInt(); };
    const bool oneFolderHeading = !forMaterials && !m_columns.folderId.isEmpty() && heading >= 0
                                  && heading == headingAbove(to) && folderOf(from) == folderOf(to)
                                  && items().at(heading)->get(kId).toInt() == folderOf(from);

    if (fromGroup.toInt() == toGroup.toInt() || oneFolderHeading) {
        // From row 2 to before row 5, dest is 5 and two steps down end at row 4, just above the
        // target. To after row 5, dest is 6 and three steps end at row 5. From row 5 to before row
        // 2 it is three steps up. At most one of the loops runs, and neither does when the item is
        // already there.
        const int dest = insertBeforeItem ? to : to + 1;
        // A step the database refuses (told by the step) ends the drag.
        const int failures = storeFailures();
        for (int k = 0; k < dest - from - 1 && storeFailures() == failures; ++k)
            requestMoveDown();
        for (int k = 0; k < from - dest && storeFailures() == failures; ++k)
            requestMoveUp();
        return;
    }

    const int g = toGroup.toInt();
    // Remembered so that each way out on which nothing moves can put it back. The current item is
    // a working copy, and a later save of it would otherwise carry the new group along.
    const QVariant ownGroup = m_currentListItem->get(groupColumn);
    m_currentListItem->set(groupColumn, g);
    bool complete = false;
    std::vector<EntryStructure> group =
        DBMain::inst().sortedSubfolderEntries(g, tableName(), groupColumn, false, &complete);
    if (!complete) {
        // A part of the group is not its order: the places given from it
        // could fall on those of rows not read. Nothing moves.
        m_currentListItem->set(groupColumn, ownGroup);
        showStoreFailure(false, false);
        emit signal_requestRefresh();
        return;
    }
    // The item is not stored in this group yet, so it joins with the SortID it has now, and the
    // sort finds where that falls among the others. The sort is stable: rows of equal SortID keep
    // the order they were read in.
    group.push_back(items().at(from)->entries());
    std::stable_sort(group.begin(), group.end(), [](const EntryStructure &a, const EntryStructure &b) {
        return a.get(kSortId).toInt() < b.get(kSortId).toInt();
    });
    // From here on the vector is read as the order on the screen. For jobs in a special group that
    // order runs from the highest SortID down, so it is turned round; otherwise before and after
    // would change sides.
    if (purpose == static_cast<int>(ModelTypes::Model_Types::ForJobs) && isSpecialFolder(g))
        std::reverse(group.begin(), group.end());
    const int movedId = m_currentItemId;
    int i = -1, j = -1;
    for (int k = 0; k < static_cast<int>(group.size()); ++k) {
        const int id = group[k].get(kId).toInt();
        if (i == -1 && id == movedId)
            i = k;
        if (j == -1 && id == targetId)
            j = k;
    }
    if (i == j || i == -1 || j == -1) {
        qCritical() << "Cannot move item to index." << "Invalid item sorting.";
        // Not moved: a later save of the item (the editor's) keeps it in its
        // own group, not in one that may be gone with the job dropped on.
        m_currentListItem->set(groupColumn, ownGroup);
        if (j == -1) {
            // The item dropped on is no longer stored in its group (the
            // other program removed or moved it): the operator is told, and
            // the list shows the group as stored.
            showStoreFailure(true, false);
            emit signal_requestRefresh();
        }
        return;
    }
    const bool inPlace = insertBeforeItem ? i == j - 1 : i == j + 1;
    if (!inPlace) {
        // last is the position the item is to take. With M at 15 dropped before C, the group is A
        // 10, M 15, B 20, C 30: i is 1, j is 3, so last is 2 and s is 20. The loop gives B the 15,
        // then M gets the 20, and the order is A, B, M, C. The SortIDs are only passed round
        // within the group, so no new ones are needed.
        int last;
        if (i < j)
            last = insertBeforeItem ? j - 1 : j;
        else
            last = insertBeforeItem ? j : j + 1;
        const int s = group[last].get(kSortId).toInt();
        // The places are rotated as one: a write refused part way (the
        // database held by the other program) left two rows of the group
        // at one place. Refused, nothing moves, and the operator is told
        // once.
        StoreTransaction store(DBMain::inst());
        const bool begun = store.begin();
        const int failures = storeFailures();
        if (begun) {
            setStoreFailuresShown(false);
            if (i < j) {
                for (int k = i; k <= last - 1; ++k)
                    emit signal_databaseUpdateSortId(group[k + 1].get(kId).toInt(), group[k].get(kSortId).toInt());
            } else {
                for (int k = i - 1; k >= last; --k)
                    emit signal_databaseUpdateSortId(group[k].get(kId).toInt(), group[k + 1].get(kSortId).toInt());
            }
            emit signal_databaseUpdateSortId(movedId, s);
            setStoreFailuresShown(true);
        }
        if (!begun || storeFailures() != failures || !store.commit()) {
            store.abandon();
            showStoreFailure(false, !begun || lastStoreFoundDatabaseHeld());
            emit signal_requestRefresh();
            return;
        }
        // Set once the commit has succeeded, so that a refused move leaves the item with the place
        // it has in the database.
        m_currentListItem->set(kSortId, s);
    }
    // The sort ids are written; the save files the item in its new group.
    saveColumnsOfCurrentItem({groupColumn}, false);
    emit signal_requestRefresh();
}

// ---- subfolders -----------------------------------------------------------------------------

void QmlJobMaterialModel::setSubfolderSortColumn(const QString &sortColumn, bool ascending, bool refreshList)
{
    m_subfolderSortColumn = sortColumn;
    m_subfolderSortAscending = ascending;
    if (refreshList)
        emit signal_requestRefresh();
}

bool QmlJobMaterialModel::requestDatabaseSaveSubfolder()
{
    if (!m_currentSubfolder || !isValidIndex(m_currentSubfolderIndex))
        return false;
    // Only what the edit changed is written: the heading's copy of the
    // other columns (its place among the subfolders) may be older than the
    // stored row by now.
    const auto tableRow = [this](const EntryStructure &heading) {
        return itemForDatabase(QmlStructure::create(tableRowOf(heading)))->entries();
    };
    // Worked out before doSaveInList, which puts the edited values into the listed heading; after
    // that the two would be equal and no change would be found. Both sides go through the same
    // conversion, so they are compared in the subfolder table's columns.
    const QStringList edited =
        changedColumns(tableRow(at(m_currentSubfolderIndex)->entries()), tableRow(m_currentSubfolder->entries()));
    if (!doSaveInList(m_currentSubfolder, m_currentSubfolderIndex))
        return false;
    const int failures = storeFailures();
    // The id goes along with the edited columns because the table finds the row by it. The result
    // says whether the count of failures stayed the same across this signal.
    emit signal_subfolderDatabaseSave(tableRow(m_currentSubfolder->entries()).idAnd(edited));
    return storeFailures() == failures;
}

bool QmlJobMaterialModel::editFolderSubfolderList(int folderId, const std::function<void(QList<int> &)> &edit,
                                                  QString *written)
{
    const auto folders = folderTable();
    // Nothing to edit counts as success: a list without a folder table, an item in no real folder,
    // or a folder table without the column. written is then left untouched, and
    // requestDatabaseAddSubfolder takes an empty text to mean that there is no changed list to
    // announce.
    if (!folders || folderId <= 0 || m_columns.subfolderList.isEmpty())
        return true;
    // A folder row that could not be read (the read refused, a damaged
    // page) is no folder that is gone: its list is not written, and the
    // edit is refused.
    const quint64 failures = QueryExecuter::failuresOnThisThread();
    if (!folders->selectFirst(kId, folderId, WHERE_LIKE))
        return QueryExecuter::failuresOnThisThread() == failures;
    QList<int> ids = Table::xmlStringToIntList(folders->get(m_columns.subfolderList).toString());
    edit(ids);
    const QString text = Table::intListToXmlString(ids);
    folders->set(m_columns.subfolderList, text);
    if (!folders->saveEntry())
        return false;
    if (written)
        *written = text;
    return true;
}

bool QmlJobMaterialModel::requestDatabaseAddSubfolder(int folderId, ModelTypes::Model_Types purpose)
{
    // The new subfolder is read from m_currentSubfolder, where its name has been typed. It is
    // copied and brought into the subfolder table's columns, so the chosen entry itself is not
    // altered by the add.
    auto row = QmlStructure::create(tableRowOf(createItem(QmlStructure::create(m_currentSubfolder->entries()))->entries()));
    // Refused, the subfolder chosen before is the current one again, as it
    // is listed (the new one's name was typed into it).
    auto keepChosen = qScopeGuard([this] {
        if (isValidIndex(m_currentSubfolderIndex))
            m_currentSubfolder->copyFrom(at(m_currentSubfolderIndex));
    });
    if (!row->get(kFolderItem).toBool()) {
        qCritical() << "Cannot add subfolder: not a subfolder.";
        return false;
    }
    if (!m_columns.machineId.isEmpty())
        row->set(m_columns.machineId, ListModelHooks::currentMachineId());
    if (purpose == ModelTypes::Model_Types::ForMaterials)
        row->set(QStringLiteral("ForJobSettings"), 0);
    // The subfolder and its place in its folder's list are stored as one:
    // a subfolder row that no folder lists is never shown again. Refused,
    // the operator is told and nothing is added.
    StoreTransaction store(DBMain::inst());
    if (!store.begin()) {
        qDebug() << "Cannot add subfolder: unable to add to list.";
        showStoreFailure(false, true);
        return false;
    }
    if (!doListAdd(row, m_subfolderTableName)) {
        qDebug() << "Cannot add subfolder: unable to add to list.";
        tellAddRefused(m_subfolderTableName);
        return false;
    }
    const int newId = row->get(kId).toInt();
    QString listed;
    bool stored = true;
    if (!m_folderTableName.isEmpty()
        && !editFolderSubfolderList(folderId, [newId](QList<int> &ids) { ids.append(newId); }, &listed)) {
        const auto folders = folderTable();
        showStoreFailure(false, folders && folders->lastStatementFoundDatabaseHeld());
        store.abandon();
        stored = false;
    } else if (!store.commit()) {
        showStoreFailure(false, false);
        stored = false;
    }
    // The guard serves the returns above, where nothing has been added. From here the add is
    // either stored or dropped by clearCurrentSubfolder, and copying the listed row over the
    // choice is no longer wanted.
    keepChosen.dismiss();
    if (!stored) {
        // The heading listed for it goes with the list read again.
        clearCurrentSubfolder();
        emit signal_requestRefresh();
        return false;
    }
    if (!listed.isEmpty())
        emit signal_subfolderListUpdated(listed, folderId);
    if (purpose == ModelTypes::Model_Types::ForMaterials)
        clearCurrentSubfolder();
    return true;
}

bool QmlJobMaterialModel::requestRemoveSubfolder(int subfolderIndex, int folderId)
{
    if (!isSubfolderRow(subfolderIndex, "Cannot remove subfolder"))
        return false;
    // The shared pointer is held across the question, so the heading's id and name can still be
    // read when the list has dropped the row meanwhile.
    const auto row = items().at(subfolderIndex);
    if (!confirmRemove(row))
        return false;
    // While the question was open the list may have been read again (a job
    // arriving, a print recorded) and the group's heading moved: its rows
    // are found by its id now. One no longer listed is taken out of the
    // database all the same, and the list is read again after.
    const int headingId = row->get(kId).toInt();
    subfolderIndex = indexOfRow(headingId, true);
    const bool readAgain = !isValidIndex(subfolderIndex) || !isFolderRow(subfolderIndex);
    // With -1 removeSubfolder takes every item row out of the list, as it has no heading from
    // which to find the group. That is more than what leaves the database, which is why the list
    // is read again at the end in this case.
    if (readAgain)
        subfolderIndex = -1;
    // The subfolder and its items go as one or not at all: a database held
    // by the other program past the busy time-out leaves them all stored and
    // listed.
    StoreTransaction store(DBMain::inst());
    if (!store.begin()) {
        showStoreFailure(false, true);
        return false;
    }
    // Every write of the removal counts: one refused (an item left stored,
    // the folder's list of subfolders not written) undoes them all, and the
    // operator is told once.
    const int failures = storeFailures();
    setStoreFailuresShown(false);
    const bool listWritten = removeSubfolder(subfolderIndex, folderId, row->get(kId).toInt(), row, true);
    setStoreFailuresShown(true);
    if (!listWritten || storeFailures() != failures) {
        store.abandon();
        const auto folders = folderTable();
        // The reason told depends on where the refusal came from: the folder table's own last
        // statement when the list of subfolders was not written, otherwise the writes that went
        // through this model's count.
        showStoreFailure(false, listWritten ? lastStoreFoundDatabaseHeld()
                                            : folders && folders->lastStatementFoundDatabaseHeld());
        emit signal_requestRefresh();
        return false;
    }
    if (!store.commit()) {
        showStoreFailure(false, false);
        emit signal_requestRefresh();
        return false;
    }
    if (readAgain)
        emit signal_requestRefresh();
    return true;
}

bool QmlJobMaterialModel::removeSubfolder(int index, int folderId, int subfolderId, std::shared_ptr<QmlStructure> row,
                                          bool skipConfirmation)
{
    // No transaction is opened here: the caller holds one and compares storeFailures() for the
    // single removals. The result covers the folder's list of subfolders, or a question answered
    // with No. The removal of a whole folder calls this once for subfolder 0 and once for each of
    // its subfolders, with no row and no question.
    if (!skipConfirmation && row && !confirmRemove(row))
        return false;
    const auto itemTable = table();
    // Ids are gathered first and the removals follow after the read, since removing from the table
    // while stepping through its rows could disturb the rows still to come.
    QList<int> ids;
    QList<int> dataIds;
    QList<int> settingsIds;
    // Without a folder table the list's groups are folders themselves (the
    // material list): a group's items are those filed in that folder.
    const bool groupsAreFolders = m_folderTableName.isEmpty() && !m_columns.folderId.isEmpty();
    const QString groupColumn = groupsAreFolders ? m_columns.folderId : m_columns.subfolderId;
    // Matched as the lists match them (LIKE): a folder id kept as text by an
    // older file or another writer is the folder's all the same.
    if (itemTable) {
        // With a folder table, folder and subfolder are matched as a pair. Subfolder 0 then means
        // the items lying directly in this folder, not those lying directly in any other.
        const bool selected = m_columns.folderId.isEmpty() || groupsAreFolders
                                  ? itemTable->selectEntries(groupColumn, subfolderId, WHERE_LIKE)
                                  : itemTable->selectEntries_LL(m_columns.subfolderId, m_columns.folderId,
                                                                subfolderId, folderId, WHERE_LIKE, WHERE_LIKE);
        const bool hasData = itemTable->has(QStringLiteral("JobDataID"));
        // A job's print settings are a row of their own; it goes with the job.
        const bool hasSettings = itemTable->has(QStringLiteral("SettingsID"));
        while (selected && itemTable->next(true, false)) {
            ids << itemTable->get(kId).toInt();
            if (hasData)
                dataIds << itemTable->get(QStringLiteral("JobDataID")).toInt();
            if (hasSettings)
                settingsIds << itemTable->get(QStringLiteral("SettingsID")).toInt();
        }
    }
    for (int id : ids)
        emit signal_databaseRemove(id);
    for (int id : dataIds)
        emit signal_jobDataRemove(id);
    // The settings table is fetched only when there is something to remove. This removal is a
    // direct call and not a signal, so its refusal is noted here; an id that is not positive means
    // the job has no settings row.
    if (const auto settings = settingsIds.isEmpty() ? nullptr : DBMain::inst().settingsTable()) {
        for (int id : settingsIds) {
            if (id > 0 && !settings->remove(id))
                noteStoreFailure(*settings, id);
        }
    }
    if (index == -1) {
        removeAllItems(true);
        // The heading of a subfolder that goes with its folder goes too.
        const int heading = subfolderId > 0 ? indexOfSubfolderRow(subfolderId) : -1;
        if (heading >= 0)
            removeItem(heading);
    } else {
        clearItemsFromSubfolder(index, true, true);
    }
    // The subfolder row is kept only while items outside the ones just
    // removed still refer to it. The removals may still be on their way to
    // the table, so they are counted out rather than waited for.
    if (subfolderId > 0) {
        // Say three stored items refer to the subfolder and two of them are in ids. If their
        // removal is still on its way, the count is 3 and both are found, leaving 1; if it is
        // done, the count is 1 and none is found, leaving 1 again. Either way the subfolder row
        // stays for the one outside.
        int remaining = 0;
        if (itemTable) {
            remaining = itemTable->countEntries(groupColumn, subfolderId, WHERE_LIKE);
            for (int id : ids) {
                if (itemTable->selectFirst(kId, id, WHERE_EQUAL))
                    --remaining;
            }
        }
        if (remaining <= 0)
            emit signal_subfolderDatabaseRemove(subfolderId);
    }
    const bool listWritten =
        m_folderTableName.isEmpty()
        || editFolderSubfolderList(folderId, [subfolderId](QList<int> &list) { list.removeAll(subfolderId); },
                                   nullptr);
    if (!listWritten)
        qWarning() << "Cannot remove subfolder: the list of its folder was not written:" << folderId << subfolderId;
    clearCurrentSubfolder();
    return listWritten;
}

bool QmlJobMaterialModel::isSubfolderRow(int index, const char *failure) const
{
    if (!isValidIndex(index)) {
        qCritical().noquote() << QString::fromLatin1(failure) + QStringLiteral(": invalid index.");
        return false;
    }
    if (!isFolderRow(index)) {
        qCritical().noquote() << QString::fromLatin1(failure) + QStringLiteral(": not a subfolder.");
        return false;
    }
    return true;
}

// The heading counts too, so a heading without items gives 1 and one with two items gives 3.
// Moving a subfolder moves this many rows together.
int QmlJobMaterialModel::blockSize(int headingIndex) const
{
    int end = headingIndex + 1;
    while (end < count() && !isFolderRow(end))
        ++end;
    return end - headingIndex;
}

void QmlJobMaterialModel::saveMovedSubfolders(const QPair<EntryStructure, EntryStructure> &moved)
{
    // The two headings exchange their places as one: a refused write leaves
    // both where they are stored (never two subfolders of one place), the
    // operator is told once and the list shows them as stored.
    StoreTransaction store(DBMain::inst());
    const bool begun = store.begin();
    const int failures = storeFailures();
    if (begun) {
        setStoreFailuresShown(false);
        const auto placed = storedPlaces(moved, subfolderTable());
        for (const EntryStructure &entry : {placed.first, placed.second}) {
            if (entry.isEmpty())
                continue;
            // The heading is turned back into a subfolder row and loses its list columns, and
            // idAnd then cuts it down to the columns named. The machine is written along where the
            // list files by machine.
            auto stored = itemForDatabase(QmlStructure::create(tableRowOf(entry)));
            QStringList written{kSortId};
            if (!m_columns.machineId.isEmpty()) {
                stored->set(m_columns.machineId, ListModelHooks::currentMachineId());
                written << m_columns.machineId;
            }
            // The row is rebuilt from the heading: only what the move sets.
            emit signal_subfolderDatabaseSave(stored->entries().idAnd(written));
        }
        setStoreFailuresShown(true);
    }
    if (!begun || storeFailures() != failures || !store.commit()) {
        store.abandon();
        showStoreFailure(false, !begun || lastStoreFoundDatabaseHeld());
        emit signal_requestRefresh();
    }
}

void QmlJobMaterialModel::requestMoveSubfolderDown(int index, bool selectAfterMove)
{
    if (!isSubfolderRow(index, "Cannot move subfolder down"))
        return;
    const auto next = nextRowInfo(index, true);
    // An id that is not positive means that no heading follows or that a special group does; those
    // groups have no stored place to exchange.
    if (next.first <= 0) {
        qCritical() << "Cannot move subfolder down: already the bottom subfolder.";
        return;
    }
    // Two whole blocks change places. With the heading at row 2 and three items, own is 4; the
    // next heading at row 6 has one item, so other is 2. Afterwards the moved heading stands at
    // row 4, which is index plus other and the row the view is sent to.
    const int own = blockSize(index);
    const int other = blockSize(index + own);
    saveMovedSubfolders(doMoveDown(index, own, other, selectAfterMove));
    if (!selectAfterMove)
        followMovedChoice();
    emit setViewToIndex(index + other);
}

void QmlJobMaterialModel::requestMoveSubfolderUp(int index, bool selectAfterMove)
{
    if (!isSubfolderRow(index, "Cannot move subfolder up"))
        return;
    const auto previous = previousRowInfo(index, true);
    if (previous.first <= 0) {
        qCritical() << "Cannot move subfolder up: already the top subfolder.";
        return;
    }
    const int own = blockSize(index);
    // blockSize counts downwards from a heading, so the heading above has to be found first; the
    // distance to it is the size of its block. With index 6 and the heading above at 2, other is 4
    // and the moved heading ends at row 2.
    int previousHeading = index - 1;
    while (previousHeading >= 0 && !isFolderRow(previousHeading))
        --previousHeading;
    const int other = index - previousHeading;
    saveMovedSubfolders(doMoveUp(index, own, other, selectAfterMove));
    if (!selectAfterMove)
        followMovedChoice();
    emit setViewToIndex(index - other);
}

void QmlJobMaterialModel::followMovedChoice()
{
    // The rows draw the chosen one by its place, and the item buttons act on
    // that place: left where it was, both would be those of the row that
    // moved into it.
    if (m_currentSubfolderId >= 0)
        m_currentSubfolderIndex = indexOfRow(m_currentSubfolderId, true);
    const int item = m_currentItemId > 0 ? indexOfRow(m_currentItemId, false) : -1;
    // An item that has kept its place still needs the signal, because the rows around it have
    // moved and draw themselves by the chosen place. An id that is not positive belongs to no
    // stored row and is not looked for.
    if (isValidIndex(item) && item != m_currentItemIndex)
        setCurrentIndex(item, true, false);
    else
        emit currentIndexChanged_();
}

void QmlJobMaterialModel::requestRenameSubfolder(int index, const QString &name)
{
    if (!isSubfolderRow(index, "Cannot rename subfolder"))
        return;
    const auto row = items().at(index);
    // The heading shows the subfolder's name in the item-name column.
    row->set(m_columns.itemName, name);
    renameOpenGroup(index, name);
    auto stored = itemForDatabase(QmlStructure::create(tableRowOf(row->entries())));
    QStringList written{m_columns.subfolderName};
    if (!m_columns.machineId.isEmpty()) {
        stored->set(m_columns.machineId, ListModelHooks::currentMachineId());
        written << m_columns.machineId;
    }
    update(index);
    // The row is rebuilt from the heading: only what the rename sets. A
    // rename refused (the operator is told) shows the name as stored.
    const int failures = storeFailures();
    emit signal_subfolderDatabaseSave(stored->entries().idAnd(written));
    if (storeFailures() != failures)
        emit signal_requestRefresh();
}

// ---- print processes of the current item ----------------------------------------------------

bool QmlJobMaterialModel::createProcessModel(std::shared_ptr<SvgDoc> doc, bool setBlankValuesToDefaults,
                                             int machineType, ModelTypes::Model_Types usage)
{
    if (!doc)
        qWarning() << "Creating new process with a null svg doc";
    if (m_processModel)
        qWarning() << "Creating new process model before the old one was detroyed!";
    ++m_editorsOpened;
    // The deleter hands the model to Qt for deletion once control is back in the event loop,
    // rather than deleting it on the spot. QML or a signal still being delivered may be using the
    // model when the last shared pointer lets go.
    m_processModel = std::shared_ptr<QmlProcessModel>(new QmlProcessModel(qmlEngine(), m_threadPool),
                                                      [](QmlProcessModel *m) { m->deleteLater(); });
    connect(m_processModel.get(), &QmlModel::currentIndexChanged, this,
            &QmlJobMaterialModel::currentColorIndexChanged);
    setProcessStructure(usage);
    // An item without settings columns (none chosen yet) has no processes.
    const auto item = currentItem();
    parseProcessXmlData(item->has(m_columns.processSettings) ? item->get(m_columns.processSettings).toString()
                                                             : QString(),
                        doc);
    correctProcessTypesForMachine(machineType);
    // Becomes true only when the item had no processes and resetProcessModel filled the model from
    // the default settings. An item that brought its own processes gives false, and so does one
    // that got the plain process list.
    bool result = false;
    if (m_processModel->count() == 0)
        result = resetProcessModel(doc, usage);
    if (setBlankValuesToDefaults) {
        for (const auto &row : m_processModel->items()) {
            if (auto process = std::dynamic_pointer_cast<QmlStructureProcess>(row))
                process->loadDefaultSettings(false);
        }
    }
    m_processModel->setCurrentIndex(0, true, false);
    // The name is given to QML last, when the processes are read, corrected for the machine and
    // the first one is chosen, so bindings do not see a half filled model.
    if (qmlEngine())
        qmlEngine()->rootContext()->setContextProperty(modelName() + QStringLiteral("_processes"),
                                                       m_processModel.get());
    return result;
}

void QmlJobMaterialModel::correctProcessTypesForMachine(int machineType)
{
    // Machine types 12 (a galvo without engraving) and the galvo drivers.
    constexpr int galvo24 = 12;
    const bool supportsEngrave = machineType != galvo24;
    const int driver = ListModelHooks::driverOfType(machineType);
    const bool supportsHatching = driver == 4 || driver == 8;
    // Expects an open process model and does not test for one; both callers have one by the time
    // they come here.
    m_processModel->correctProcessTypes(supportsEngrave, supportsHatching);
}

void QmlJobMaterialModel::createProcessModelNoDoc(bool setBlankValuesToDefaults, int machineType,
                                                  ModelTypes::Model_Types usage)
{
    createProcessModel(nullptr, setBlankValuesToDefaults, machineType, usage);
}

void QmlJobMaterialModel::destroyProcessModel()
{
    if (!m_processModel)
        return;
    // The deletion is only scheduled at this point, so the object still exists while the property
    // is set to null below. An edit made by processEdit holds a pointer of its own and can keep
    // the model alive for longer.
    m_processModel.reset();
    if (qmlEngine())
        qmlEngine()->rootContext()->setContextProperty(modelName() + QStringLiteral("_processes"), nullptr);
    emit currentColorIndexChanged();
}

void QmlJobMaterialModel::setProcessStructure(ModelTypes::Model_Types usage)
{
    if (!m_processModel)
        return;
    m_processModel->setupDefaultItem(usage == ModelTypes::Model_Types::ForMaterials
                                         ? MaterialTable::processStructure()
                                         : QmlStructureProcess::defaultSettingsEntry(),
                                     true);
}

bool QmlJobMaterialModel::resetProcessModel(std::shared_ptr<SvgDoc> doc, ModelTypes::Model_Types usage)
{
    if (!m_processModel)
        return false;
    // Only jobs take the default settings, and only when a callback was given to the constructor.
    // Everything else gets the process model's own basic list, and the false returned says that no
    // defaults were applied.
    if (usage != ModelTypes::Model_Types::ForJobs || !m_defaultSettingsCallback) {
        m_processModel->resetProcessList(doc, true);
        return false;
    }
    const int settingsType = Config::inst().defaultSettingsType();
    const bool separateWhite = Config::inst().separateWhitespaceFromNewJobs();
    const int machineId = ListModelHooks::currentMachineId();
    // Without a current machine there are no defaults to look up, and the process model is left as
    // it was. A machine that is not found does not end the method: the texts stay empty, the job
    // settings stay empty and the types are not corrected.
    if (machineId < 0)
        return false;
    QString globalText, processText;
    int jobSettingsId = -1, machineType = -1;
    if (const auto machines = DBMain::inst().table(QStringLiteral("Machines"));
        machines && machines->selectFirst(kId, machineId, WHERE_EQUAL)) {
        machineType = machines->get(QStringLiteral("Type")).toInt();
        globalText = machines->get(QStringLiteral("DefaultPrintSettings_Global")).toString();
        processText = machines->get(QStringLiteral("DefaultPrintSettings_Process")).toString();
        jobSettingsId = machines->get(QStringLiteral("DefaultPrintSettings_JobSettingsId")).toInt();
    }
    EntryStructure jobSettings;
    if (jobSettingsId >= 0) {
        if (const auto settings = DBMain::inst().settingsTable();
            settings && settings->selectFirst(kId, jobSettingsId, WHERE_EQUAL))
            jobSettings = settings->structure();
    }
    m_defaultSettingsCallback(this, doc, static_cast<SettingsSources::Settings_Sources>(settingsType), globalText,
                              processText, jobSettings, separateWhite);
    // Default settings made on another machine (the library's sets are
    // those of every machine) may hold kinds this one cannot run: a hatch
    // on a machine that does not hatch would keep the whole job from being
    // printed.
    if (machineType >= 0)
        correctProcessTypesForMachine(machineType);
    // Recorded after the types have been corrected, so backupProcessData later returns the
    // processes as the job really started with them.
    m_currentListItem->set(m_columns.originalProcessSettings, serializeProcesses(m_processModel.get()));
    return true;
}

void QmlJobMaterialModel::parseProcessXmlData(const QString &xmlData, std::shared_ptr<SvgDoc> doc)
{
    if (m_processModel)
        m_processModel->populateFromXml(xmlData, doc);
}

QString QmlJobMaterialModel::backupProcessData() const
{
    if (!m_currentListItem->has(m_columns.originalProcessSettings))
        return QString();
    return m_currentListItem->get(m_columns.originalProcessSettings).toString();
}

// A null model gives an empty text, while an open model without processes gives an empty list
// element, so the two can be told apart. A row of another type is left out.
QString QmlJobMaterialModel::serializeProcesses(const QmlProcessModel *model)
{
    if (!model)
        return QString();
    QString out;
    QXmlStreamWriter writer(&out);
    writer.writeStartElement(QStringLiteral("list"));
    for (const auto &row : model->items()) {
        if (const auto *process = qobject_cast<const QmlStructureProcess *>(row.get()))
            QmlStructureProcess::exportProcessXml(writer, process, false);
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    return out;
}

QList<QMap<QString, QString>> QmlJobMaterialModel::processSettingsFromModel() const
{
    QList<QMap<QString, QString>> result;
    if (!m_processModel)
        return result;
    for (const auto &row : m_processModel->items()) {
        QMap<QString, QString> map;
        for (const EntryColumn &column : row->entries())
            map.insert(column.name, column.value.toString());
        result << map;
    }
    return result;
}

QMap<QString, QString> QmlJobMaterialModel::getGlobalSettings(bool appendSettingsPrefix) const
{
    const QString prefix = appendSettingsPrefix ? QStringLiteral("Settings_") : QString();
    return SettingsTable::globalSettingsMap(m_currentListItem->entries(), prefix + QStringLiteral("GlobalSettings"));
}

void QmlJobMaterialModel::prepareItemForSave(QmlStructure &item, bool appendSettingsPrefix, const QString *processes)
{
    const QString prefix = appendSettingsPrefix ? QStringLiteral("Settings_") : QString();
    // A null pointer leaves the stored processes as they are; an empty text replaces them.
    // updateProcessAndGlobalSettings uses the pointer for exactly this choice.
    if (processes)
        item.set(prefix + QStringLiteral("ProcessSettings"), *processes);
    EntryStructure entry = item.entries();
    // Packing gathers the separate global settings into the one column that is stored. Expanding
    // it again directly afterwards leaves the item in its working form, so it can be saved and
    // edited further.
    SettingsTable::packGlobalSettings(entry, prefix + QStringLiteral("GlobalSettings"));
    SettingsTable::expandGlobalSettings(entry, prefix + QStringLiteral("GlobalSettings"));
    item.setEntry(entry);
}

void QmlJobMaterialModel::updateProcessAndGlobalSettings(bool appendSettingsPrefix, bool updateFromColorModel)
{
    // The processes are taken from the open process model. With updateFromColorModel set and no
    // model open, the text is empty and would replace the item's processes, so the flag is meant
    // for an item whose editor is open.
    const QString processes = updateFromColorModel ? serializeProcesses(m_processModel.get()) : QString();
    prepareItemForSave(*m_currentListItem, appendSettingsPrefix, updateFromColorModel ? &processes : nullptr);
}

// Gathers what every process edit needs; the callers add the indexes or nodes of their own kind
// and pass it to ProcessEditHooks::run. The shared pointers in it keep process model and drawing
// alive for as long as the edit does.
ProcessEditHooks::Edit QmlJobMaterialModel::processEdit(int kind, std::shared_ptr<SvgDoc> doc,
                                                        bool separateWhiteNodes) const
{
    ProcessEditHooks::Edit edit;
    edit.kind = static_cast<ProcessEditHooks::Kind>(kind);
    edit.processModel = m_processModel;
    edit.document = std::move(doc);
    edit.threadPool = m_threadPool;
    edit.separateWhiteNodes = separateWhiteNodes;
    return edit;
}

void QmlJobMaterialModel::splitProcessByColors(int processIndex, std::shared_ptr<SvgDoc> doc,
                                               bool separateWhiteNodes, bool allowUserMessages)
{
    if (!doc)
        return;
    auto edit = processEdit(int(ProcessEditHooks::Kind::SplitByColors), std::move(doc), separateWhiteNodes);
    edit.processIndex = processIndex;
    edit.allowUserMessages = allowUserMessages;
    ProcessEditHooks::run(edit);
}

void QmlJobMaterialModel::splitProcessByEngraveAndVector(int processIndex, std::shared_ptr<SvgDoc> doc,
                                                         bool separateWhiteNodes, bool allowUserMessages)
{
    if (!doc)
        return;
    auto edit = processEdit(int(ProcessEditHooks::Kind::SplitByHairlines), std::move(doc), separateWhiteNodes);
    edit.processIndex = processIndex;
    edit.allowUserMessages = allowUserMessages;
    // The runner adds the current machine's type: the machine list is above this library.
    ProcessEditHooks::run(edit);
}

void QmlJobMaterialModel::createProcessBySelection(std::unordered_set<SNode *> selectedNodes,
                                                   std::shared_ptr<SvgDoc> doc, bool separateWhiteNodes)
{
    if (!doc)
        return;
    // The document is copied here and not moved, as it is in the neighbouring methods, because it
    // is needed again below to collect the white nodes.
    auto edit = processEdit(int(ProcessEditHooks::Kind::CreateFromSelection), doc, separateWhiteNodes);
    // Processes hold drawn nodes: a selected group (a drawing that came in
    // grouped) gives what it draws, as moving items to a process does.
    std::set<SNode *> selectedWhite;
    for (SNode *node : selectedNodes)
        SNode::allGraphicsNodes(edit.selection, selectedWhite, separateWhiteNodes, node);
    edit.selection.insert(selectedWhite.begin(), selectedWhite.end());
    // If nothing drawn was found below the selected nodes, the nodes are used as they were
    // selected, so the edit does not start with an empty selection.
    if (edit.selection.empty())
        edit.selection = std::set<SNode *>(selectedNodes.begin(), selectedNodes.end());
    std::set<SNode *> normal;
    // The whole drawing is walked for its white nodes alone; the ordinary nodes the call collects
    // as well are not used.
    SNode::allGraphicsNodes(normal, edit.whiteNodes, separateWhiteNodes, doc.get());
    ProcessEditHooks::run(edit);
}

void QmlJobMaterialModel::mergeProcessWithProcess(int fromProcessIndex, int toProcessIndex,
                                                  std::shared_ptr<SvgDoc> doc, bool separateWhiteNodes)
{
    mergeProcessWithProcess(QVector<int>{fromProcessIndex}, toProcessIndex, std::move(doc), separateWhiteNodes);
}

void QmlJobMaterialModel::mergeProcessWithProcess(QVector<int> fromProcessIndices, int toProcessIndex,
                                                  std::shared_ptr<SvgDoc> doc, bool separateWhiteNodes)
{
    if (!doc)
        return;
    auto edit = processEdit(int(ProcessEditHooks::Kind::Merge), std::move(doc), separateWhiteNodes);
    edit.processIndex = toProcessIndex;
    edit.sourceIndices = std::move(fromProcessIndices);
    ProcessEditHooks::run(edit);
}

void QmlJobMaterialModel::moveItemsToProcess(std::unordered_set<SNode *> items, int processIndex,
                                             std::shared_ptr<SvgDoc> doc, bool separateWhiteNodes)
{
    if (!doc)
        return;
    auto edit = processEdit(int(ProcessEditHooks::Kind::MoveItems), std::move(doc), separateWhiteNodes);
    edit.processIndex = processIndex;
    edit.items = std::move(items);
    ProcessEditHooks::run(edit);
}

void QmlJobMaterialModel::deleteProcess(int processIndex, std::shared_ptr<SvgDoc> doc, bool separateWhiteNodes)
{
    if (!doc)
        return;
    auto edit = processEdit(int(ProcessEditHooks::Kind::Delete), std::move(doc), separateWhiteNodes);
    edit.processIndex = processIndex;
    ProcessEditHooks::run(edit);
}

void QmlJobMaterialModel::deleteProcessNoSvg(int processIndex, bool separateWhiteNodes)
{
    auto edit = processEdit(int(ProcessEditHooks::Kind::Delete), nullptr, separateWhiteNodes);
    edit.processIndex = processIndex;
    ProcessEditHooks::run(edit);
}

// ---- settings import, hatching, colours, history and registration marks ---------------------

bool QmlJobMaterialModel::importSettings(QmlStructure *jobSettingsEntry, std::shared_ptr<SvgDoc> doc,
                                         bool separateWhiteNodes)
{
    if (!jobSettingsEntry) {
        qCritical() << "Cannot import job settings: no settings provided.";
        return false;
    }
    // As with a material: the list the operator chose from may be older than
    // the stored row, so what is imported is the row as stored now.
    EntryStructure source = jobSettingsEntry->entries();
    // Settings with a positive id are read again from their stored row. An entry without one has
    // no row behind it and is used as handed in. Only the two settings columns are replaced; the
    // name stays the one from the list.
    if (const int id = source.get(kId).toInt(); id > 0) {
        const auto settingsTable = storedSettingsRow(
            id, "Cannot import job settings: they are no longer in the database:",
            source.get(QStringLiteral("Name")).toString(),
            tr("The job settings could not be imported: they could not be read from the database. Another "
               "program may have removed them meanwhile."));
        if (!settingsTable)
            return false;
        for (const QString &name : {QStringLiteral("GlobalSettings"), QStringLiteral("ProcessSettings")}) {
            if (!source.has(name))
                source.append(EntryColumn(name, QStringLiteral("TEXT"), QString()));
            source.set(name, settingsTable->get(name));
        }
    }
    return importSettingsFromEntry(source, std::move(doc), separateWhiteNodes);
}

bool QmlJobMaterialModel::importSettingsFromEntry(EntryStructure source, std::shared_ptr<SvgDoc> doc,
                                                  bool separateWhiteNodes)
{
    // All checks come before the first change, so a refused import leaves the current item and the
    // process model as they were.
    bool readWhole = false;
    auto processes = QmlStructureProcess::parseProcessXmlDataSharedPtrs(
        source.get(QStringLiteral("ProcessSettings")).toString(), nullptr, m_threadPool, false, &readWhole);
    if (processes.empty() || !readWhole) {
        // Taken in part, the job would print with some of the set's
        // processes and lose its own.
        qCritical() << "Cannot import job settings: their stored processes are damaged or missing:"
                    << source.get(QStringLiteral("Name")).toString();
        tellImportRefused(tr("The job settings could not be imported: their stored settings are damaged or empty."));
        return false;
    }
    QStringList unusable;
    for (const auto &process : processes)
        for (const QString &key : process->unusableSettings())
            if (!unusable.contains(key))
                unusable << key;
    if (!unusable.isEmpty()) {
        qCritical() << "Cannot import job settings: values out of range or no numbers:"
                    << source.get(QStringLiteral("Name")).toString() << unusable;
        tellImportRefused(tr("The job settings could not be imported: these of their settings hold no valid value: %1.")
                              .arg(unusable.join(QStringLiteral(", "))));
        return false;
    }
    for (const auto &process : processes) {
        // Time estimate, thumbnails and pages belong to the drawing the settings were saved from.
        // They are emptied here, and the nodes of this drawing are assigned further down.
        process->set(QStringLiteral("timeEstimation"), QString());
        process->set(QStringLiteral("thumbnails"), QString());
        process->copyPages({}, false, true);
    }

    // The global settings: every non-empty value replaces the item's own.
    EntryStructure globals;
    for (const QString &name : {QStringLiteral("GlobalSettings"), QStringLiteral("ProcessSettings")}) {
        if (const EntryColumn *column = source.column(name))
            globals.append(*column);
    }
    // Each known key starts empty and is filled if the imported settings hold it. What is still
    // empty afterwards is skipped in the loop below, so a setting missing from the import leaves
    // the item's own value alone. A column the item does not have is not added.
    for (const QString &key : SettingsTable::globalSettingsKeys())
        globals.append(EntryColumn(QStringLiteral("Global_") + key, QStringLiteral("TEXT"), QString()));
    if (globals.has(QStringLiteral("GlobalSettings")))
        SettingsTable::expandGlobalSettings(globals, QStringLiteral("GlobalSettings"));
    EntryStructure item = m_currentListItem->entries();
    for (const EntryColumn &column : globals) {
        EntryColumn *own = item.column(column.name);
        if (own && !column.value.toString().isEmpty())
            *own = column;
    }
    m_currentListItem->setEntry(item);

    // The drawing's objects go to the processes whose queries select them,
    // in order; a process for everything takes what is left.
    std::set<SNode *> remaining, white;
    if (doc)
        SNode::allGraphicsNodes(remaining, white, separateWhiteNodes, doc.get());
    const int pages = doc ? doc->getPageCount() : 0;
    const auto assign = [&](const std::shared_ptr<QmlStructureProcess> &process) {
        const auto query = process->query();
        // The query is asked about the nodes that are still free, and those it takes are removed
        // from the set at the end. So when two processes would both select a red line, the first
        // in the list gets it and the line is not processed twice.
        const std::set<SNode *> matched = query->matchingNodes(remaining, doc);
        for (int page = 0; page < pages; ++page) {
            const auto onPage = doc->graphicsNodesOnPage(page, separateWhiteNodes);
            std::set<SNode *> mine;
            std::set_intersection(matched.begin(), matched.end(), onPage.first.begin(), onPage.first.end(),
                                  std::inserter(mine, mine.begin()));
            process->setSvgNodes(page, mine);
            process->setWhiteSvgNodes(page, onPage.second);
        }
        for (SNode *node : matched)
            remaining.erase(node);
    };
    std::shared_ptr<QmlStructureProcess> everything, handPicked;
    // Counted before any process takes its share. If the number is the same after the loop, no
    // query matched a part of this drawing.
    const size_t drawn = remaining.size();
    for (const auto &process : processes) {
        if (!process->query()) {
            qCritical() << "Process contains null query";
            continue;
        }
        // A process's query is held in a container: the rule is inside it.
        const auto rule = QmlStructureProcess::queryOfProcessQuery(process->query());
        if (rule && rule->typeName() == QLatin1String("all")) {
            // Held back until the loop is over: taken in its turn, it would swallow the nodes
            // meant for the processes listed after it.
            everything = process;
            continue;
        }
        if (rule && rule->typeName() == QLatin1String("selection"))
            handPicked = process;
        if (doc)
            assign(process);
    }
    // A set of one process is meant for the whole job: where its query takes
    // no part of this drawing (it has none, it names parts pasted into
    // another job, or a colour this drawing lacks), the process takes them
    // all, rather than staying empty while one of default settings prints
    // them.
    if (!everything && !handPicked && processes.size() == 1 && remaining.size() == drawn)
        handPicked = processes.front();
    if (everything && doc) {
        assign(everything);
        // What it took is from now on a fixed selection. If it is the only process, the query is
        // replaced once more further down by the one for everything.
        everything->setQuery(std::make_shared<NodeQuerySelection>());
    } else if (handPicked && doc && !remaining.empty()) {
        // Parts picked by hand are parts of the drawing the settings were
        // saved from; in this drawing no query names them. Such a process is
        // the one for the parts no other process takes (the process for
        // everything else of the job they were saved from keeps exactly its
        // parts as a selection): it takes them with its settings, rather than
        // staying empty while a process of default settings takes them.
        for (int page = 0; page < pages; ++page) {
            const auto onPage = doc->graphicsNodesOnPage(page, separateWhiteNodes);
            std::set<SNode *> mine;
            std::set_intersection(remaining.begin(), remaining.end(), onPage.first.begin(), onPage.first.end(),
                                  std::inserter(mine, mine.begin()));
            handPicked->setSvgNodes(page, mine);
            handPicked->setWhiteSvgNodes(page, onPage.second);
        }
        remaining.clear();
    }
    // Parts that none of the imported processes takes get an additional process with default
    // settings, so no drawn part ends up without a process. This happens when the set has neither
    // a process for everything nor one picked by hand.
    if (!remaining.empty() && doc) {
        auto rest = std::shared_ptr<QmlStructureProcess>(
            new QmlStructureProcess(m_threadPool, QmlStructureProcess::defaultSettingsEntry()),
            [](QmlStructureProcess *p) { p->deleteLater(); });
        rest->loadDefaultSettings(false);
        rest->setProcessName(QmlStructureProcess::displayNameOfQuery(rest->query()));
        for (int page = 0; page < pages; ++page) {
            const auto onPage = doc->graphicsNodesOnPage(page, separateWhiteNodes);
            std::set<SNode *> mine, mineWhite;
            std::set_intersection(remaining.begin(), remaining.end(), onPage.first.begin(), onPage.first.end(),
                                  std::inserter(mine, mine.begin()));
            std::set_intersection(white.begin(), white.end(), onPage.second.begin(), onPage.second.end(),
                                  std::inserter(mineWhite, mineWhite.begin()));
            rest->setSvgNodes(page, mine);
            rest->setWhiteSvgNodes(page, mineWhite);
        }
        processes.push_back(rest);
    }
    // A process that is alone covers the whole drawing, so it gets the query for everything,
    // whatever query it came with.
    if (processes.size() == 1)
        processes.front()->setQuery(std::make_shared<NodeQueryAll>());
    // The finished processes reach the editor as XML text, by the same way as those of an opened
    // item; the objects built here are dropped afterwards. Without an open process model nothing
    // is filled in, though the global settings have been taken over above.
    parseProcessXmlData(QmlStructureProcess::exportProcessListXml(processes), doc);
    emit updateDialogValues();
    if (m_processModel)
        m_processModel->startThumbnailUpdate(true);
    return true;
}

QVariantMap QmlJobMaterialModel::storedFolderOf(int itemId) const
{
    QVariantMap stored;
    // An empty map says that the item has no stored row or could not be looked up. A stored item
    // outside any folder gives a map that holds 0, so the two cases stay apart.
    const auto table = itemId > 0 && !tableName().isEmpty() ? DBMain::inst().table(tableName()) : nullptr;
    if (!table || !table->selectFirst(kId, itemId, WHERE_EQUAL))
        return stored;
    // As whole numbers: a folder id written back from them is stored as the
    // integer it was (the job table's folder column keeps what it is given).
    for (const QString &column : {m_columns.folderId, m_columns.subfolderId})
        if (!column.isEmpty() && table->has(column))
            stored.insert(column, table->get(column).toInt());
    return stored;
}

QVariant QmlJobMaterialModel::storedNameOf(int itemId) const
{
    return m_columns.itemName.isEmpty() ? QVariant() : storedValueOf(itemId, m_columns.itemName);
}

QVariant QmlJobMaterialModel::storedValueOf(int itemId, const QString &column) const
{
    // An invalid value means that there is no answer: no table, no such column or no such row. A
    // stored value that is empty comes back as a valid empty string.
    const auto table = itemId > 0 && !tableName().isEmpty() ? DBMain::inst().table(tableName()) : nullptr;
    if (!table || column.isEmpty() || !table->has(column) || !table->selectFirst(kId, itemId, WHERE_EQUAL))
        return QVariant();
    return table->get(column).toString();
}

bool QmlJobMaterialModel::importMaterialSettings(QmlStructure *materialEntry, int processIndex, int machineType)
{
    if (!materialEntry) {
        qCritical() << "Cannot import material: no material provided.";
        return false;
    }
    // The list the operator chose from may be older than the stored row: the
    // dashboard or another program may have changed the material or removed
    // it since. What is imported is the material as stored now.
    const QString listedSettings = materialEntry->get(QStringLiteral("ProcessSettings")).toString();
    QString processSettings = listedSettings;
    QString materialName = materialEntry->get(QStringLiteral("Name")).toString();
    const int id = materialEntry->get(QStringLiteral("ID")).toInt();
    if (id > 0) {
        const auto settingsTable =
            storedSettingsRow(id, "Cannot import material: it is no longer in the database:", materialName,
                              tr("The material could not be imported: it could not be read from the database. "
                                 "Another program may have removed it meanwhile."));
        if (!settingsTable)
            return false;
        processSettings = settingsTable->get(QStringLiteral("ProcessSettings")).toString();
        materialName = settingsTable->get(QStringLiteral("Name")).toString();
    }
    bool readWhole = false;
    const auto processes =
        QmlStructureProcess::parseProcessXmlDataSharedPtrs(processSettings, nullptr, nullptr, false, &readWhole);
    if (processes.empty() || !readWhole) {
        // Damaged (not written by this program whole, or cut off): what
        // could be read of it is no material the operator saved.
        qCritical() << "Cannot import material: its stored processes are damaged or missing:" << id << materialName;
        tellImportRefused(tr("The material could not be imported: its stored settings are damaged or empty."));
        return false;
    }
    // A material is one process, so only the first is checked and taken. Nothing has been changed
    // up to this point; the target process is first written in the loop further down, after the
    // last refusal.
    if (const QStringList unusable = processes.front()->unusableSettings(); !unusable.isEmpty()) {
        qCritical() << "Cannot import material: values out of range or no numbers:" << id << materialName << unusable;
        tellImportRefused(tr("The material could not be imported: these of its settings hold no valid value: %1.")
                              .arg(unusable.join(QStringLiteral(", "))));
        return false;
    }
    const QMap<QString, QString> settings = processes.front()->settingsMap();
    const int processType = settings.value(QStringLiteral("processType")).toInt();
    // Changed meanwhile into a material of another kind than the list showed
    // (an engraving become a cut): taken, it would change what the process
    // does to the parts.
    if (id > 0 && processSettings != listedSettings) {
        const auto listed = QmlStructureProcess::parseProcessXmlDataSharedPtrs(listedSettings, nullptr, nullptr, false);
        // If the text the list had shown gives no process, there is no kind to compare with, and
        // the stored material counts as unchanged in kind.
        const int listedType =
            listed.empty() ? processType : listed.front()->settingsMap().value(QStringLiteral("processType")).toInt();
        if (listedType != processType) {
            qCritical() << "Cannot import material: it is now of another kind:" << id << materialName << listedType
                        << processType;
            tellImportRefused(tr("The material could not be imported: another program has changed it meanwhile "
                                 "into a material of another kind."));
            return false;
        }
    }
    const auto target = m_processModel ? std::dynamic_pointer_cast<QmlStructureProcess>(m_processModel->at(processIndex))
                                       : nullptr;
    if (!target) {
        qCritical() << "Cannot import material: invalid job process index.";
        return false;
    }
    for (auto it = settings.constBegin(); it != settings.constEnd(); ++it) {
        // Whether the process holds the job's registration marks is the
        // job's, not the material's: taken, the marks would be burned (or
        // the parts taken for marks and never burned).
        if (it.key() == QLatin1String("registration"))
            continue;
        if (!it.value().isEmpty()) {
            target->set(it.key(), it.value());
            continue;
        }
        // An empty setting is filled with the value that processSettingKey gives for this machine
        // type and kind of process. The number beside it chooses the conversion: 2 rounds to a
        // whole number, so 2.6 becomes 3, while 3 to 5 give a fraction, 6 a decimal whole number,
        // and any other leaves the value as it is.
        const auto key = ListModelHooks::processSettingKey(it.key(), machineType, processType);
        QVariant value = key.second;
        switch (key.first) {
        case 2: value = static_cast<int>(key.second.toDouble() + 0.5); break;
        case 3:
        case 4:
        case 5: value = key.second.toDouble(); break;
        case 6: value = key.second.toInt(nullptr, 10); break;
        default: break;
        }
        target->set(it.key(), value);
    }
    target->setProcessName(materialName);
    m_processModel->update(processIndex);
    m_processModel->startThumbnailUpdate(true);
    emit updateDialogValues();
    return true;
}

void QmlJobMaterialModel::addSettingsFromJob(QmlStructure *jobEntry)
{
    if (!jobEntry) {
        qCritical() << "QmlMaterialModel::addSettingsFromJob - Invalid job entry.";
        return;
    }
    // Works on a copy of the current item in m_savedItemEntry, so the item itself does not change.
    // A job's column "Settings_ProcessSettings" loses its nine leading characters and fills
    // "ProcessSettings". Columns the item does not have are passed over.
    m_savedItemEntry = m_currentListItem->entries();
    for (const EntryColumn &column : jobEntry->entries()) {
        QString name = column.name;
        if (name.startsWith(QLatin1String("Settings_")))
            name = name.mid(9);
        if (m_savedItemEntry.has(name))
            m_savedItemEntry.set(name, column.value);
    }
}

void QmlJobMaterialModel::appendHatching(QmlStructure *hatchingEntry, bool replace)
{
    const char *refusal = "Cannot append hatching pattern";
    if (!m_processModel) {
        qWarning() << "Color model has not been created yet." << refusal;
        return;
    }
    const auto target = m_processModel->at(m_processModel->currentIndex());
    if (!target) {
        qWarning() << "No color seleted." << refusal;
        return;
    }
    if (!hatchingEntry) {
        qWarning() << "No item seleted for import." << refusal;
        return;
    }
    const QMap<QString, QString> settings =
        Table::xmlStringToStringMap(hatchingEntry->get(QStringLiteral("ProcessSettings")).toString(), QString());
    QString incoming = settings.value(QStringLiteral("hatches"));
    // The entry's name goes into the attributes as XML text: a quote or an
    // ampersand in it left a list that no longer reads, the process's own
    // patterns with it.
    const QString prefix = (hatchingEntry->get(QStringLiteral("Name")).toString() + QLatin1Char('_')).toHtmlEscaped();
    // Each pattern name gets the entry's name in front: the pattern Fine from an entry Wood
    // becomes Wood_Fine, which keeps it apart from a Fine the process already has. The loop copies
    // the text between two names unchanged, and the rest after the last name follows below.
    static const QRegularExpression namePattern(QStringLiteral("name=\"([^\"]*)\""));
    QString renamed;
    int position = 0;
    for (auto it = namePattern.globalMatch(incoming); it.hasNext();) {
        const auto match = it.next();
        renamed += incoming.mid(position, match.capturedStart() - position);
        renamed += QStringLiteral("name=\"") + prefix + match.captured(1) + QLatin1Char('"');
        position = match.capturedEnd();
    }
    renamed += incoming.mid(position);
    QString current = replace ? QString() : target->get(QStringLiteral("hatches")).toString();
    // Both texts come with a list element of their own. It is removed from each so that the
    // patterns can be joined inside a single new one.
    for (QString *text : {&current, &renamed}) {
        text->remove(QStringLiteral("<list>"));
        text->remove(QStringLiteral("</list>"));
    }
    if (target->has(QStringLiteral("hatches")))
        target->set(QStringLiteral("hatches"), QStringLiteral("<list>") + current + renamed + QStringLiteral("</list>"));
    emit updateHatchingValues();
}

bool QmlJobMaterialModel::acceptColor(const QString &colorString) const
{
    if (!m_processModel)
        return false;
    const QString upper = colorString.toUpper();
    if (upper == QColor(Qt::white).name().toUpper())
        return false;
    // A colour written with a number sign must have six digits: the short form of four characters
    // and the form with alpha of nine are refused, although QColor reads them. A colour given by
    // its name passes on to the last test.
    if (upper.startsWith(QLatin1Char('#')) && upper.size() != 7)
        return false;
    return QColor::isValidColor(upper);
}

void QmlJobMaterialModel::removeColor()
{
    if (m_processModel)
        m_processModel->requestDatabaseRemove();
}

void QmlJobMaterialModel::createHistoryModel()
{
    m_historyModel.reset(new QmlModel());
    // The text shown is remembered, so that readHistoryAgain can tell whether a stored history is
    // a different one.
    m_historyShown = m_columns.history.isEmpty() ? QString() : m_currentListItem->get(m_columns.history).toString();
    populateHistoryModel(m_historyShown);
    if (qmlEngine())
        qmlEngine()->rootContext()->setContextProperty(modelName() + QStringLiteral("_history"),
                                                       m_historyModel.get());
}

void QmlJobMaterialModel::populateHistoryModel(const QString &stored)
{
    if (!m_historyModel)
        return;
    // A history damaged part way lists the prints read before the damage,
    // and the operator is told that prints may be missing.
    ListReadWatch watch(ListReadWatch::List::JobPrintHistory);
    bool whole = true;
    const auto history = Table::xmlStringToStringPairList(stored, &whole);
    if (!whole)
        watch.fail();
    const auto settings = DBMain::inst().table(QStringLiteral("Settings"));
    const auto machines = DBMain::inst().table(QStringLiteral("Machines"));
    m_historyModel->setupDefaultItem(settings, true);
    m_historyModel->clear(true);
    m_historyModel->setSortColumn(kSortId, false, false);
    int first = -1, added = 0;
    // Each pair names a machine and a settings row. Negative machine ids stand for entries that do
    // not come from a machine's print, and a machine no longer stored still leaves its print in
    // the list under a general label.
    for (const auto &pair : history) {
        const int machineId = pair.first.toInt();
        const int settingsId = pair.second.toInt();
        // A pair whose settings row is gone shows nothing.
        if (!settings || !settings->selectFirst(kId, settingsId, WHERE_EQUAL))
            continue;
        // The working form of the row: its global settings as "Global_"
        // columns, which the history rows show (the copies).
        EntryStructure copy = settings->unpackStructure();
        QString label;
        if (machineId == -1)
            label = tr("Initial Print");
        else if (machineId == -2)
            label = tr("Saved As New");
        else if (machines && machines->selectFirst(kId, machineId, WHERE_EQUAL))
            label = machines->get(QStringLiteral("Name")).toString();
        else
            label = tr("Non-Existant Machine");
        copy.set(QStringLiteral("Name"), label);
        // The date of the print takes the role of the place, so the sort column set above orders
        // the rows by time of printing.
        copy.set(kSortId, copy.get(QStringLiteral("PrintDate")).toInt());
        const int at = m_historyModel->prepareAddItem(QmlStructure::create(copy), -1);
        // The rows are sorted in one by one, so the lowest place reached is kept and the views are
        // told once at the end. If every pair was passed over, there is nothing to announce.
        first = first == -1 ? at : std::min(first, at);
        ++added;
    }
    if (added > 0)
        m_historyModel->finalizeListAdd(first, added);
}

void QmlJobMaterialModel::readHistoryAgain()
{
    if (!m_historyModel || m_columns.history.isEmpty())
        return;
    // The prints are recorded by the program that sent them, into the
    // stored row: the item being edited still holds the history it was
    // opened with.
    const std::shared_ptr<Table> items = table();
    const QVariant id = m_currentListItem->get(kId);
    if (!items || id.toInt() <= 0 || !items->selectFirst(kId, id, WHERE_EQUAL))
        return;
    const QString stored = items->get(m_columns.history).toString();
    // An unchanged history is left alone, as filling the list again would clear the rows for
    // nothing. The comparison is with the text last shown and not with the item's column, which is
    // not updated here.
    if (stored == m_historyShown)
        return;
    m_historyShown = stored;
    populateHistoryModel(stored);
}

void QmlJobMaterialModel::destroyHistoryModel()
{
    m_historyModel.reset();
    if (qmlEngine())
        qmlEngine()->rootContext()->setContextProperty(modelName() + QStringLiteral("_history"), nullptr);
}

bool QmlJobMaterialModel::settingsHaveRegistrationMarks(const QString &colorSettingsValue)
{
    const auto processes = QmlStructureProcess::parseProcessXmlDataSharedPtrs(colorSettingsValue, nullptr, nullptr, true);
    return SettingsTable::hasRegistrationProcess(QmlStructureProcess::settingsMaps(processes));
}

bool QmlJobMaterialModel::itemHasRegistrationMarks(QmlStructure *entry) const
{
    // Without an entry, or without a column for the processes, the answer is false. Otherwise the
    // text is parsed on every call, so asking for many rows costs as many parses.
    return entry && entry->has(m_columns.processSettings)
           && settingsHaveRegistrationMarks(entry->get(m_columns.processSettings).toString());
}
