/*
 * Ties a list model to a database table in both directions. New rows are added to the table first
 * and enter the list only if that succeeded; changes to listed rows leave as signals, which
 * setTable connects to writes on the table. A write that stored nothing goes through
 * noteStoreFailure, which counts it and may show a message. For a move of two rows, the places are
 * read from the table again before they are written.
 */
#include "common/qmlmodels/qmldatabasemodel.h"

#include "common/database/database_table.h"
#include "common/database/dbmain.h"
#include "common/messages/messagedialog.h"

#include <algorithm>
#include <optional>

QmlDatabaseModel::QmlDatabaseModel(QObject *parent) : QmlModel(parent)
{
    // The name property is notified by indexChanged_, so this makes QML read it again when another
    // row becomes current.
    connect(this, &QmlModel::currentIndexChanged, this, &QmlDatabaseModel::indexChanged_);
}

std::shared_ptr<Table> QmlDatabaseModel::table() const
{
    return m_tableName.isEmpty() ? nullptr : DBMain::inst().table(m_tableName);
}

QString QmlDatabaseModel::name() const
{
    return m_nameColumn.isEmpty() ? QString() : currentItem()->get(m_nameColumn).toString();
}

// Call it once per model: each call adds connections and takes none away. If the table is not
// found, the names are still kept but no request is connected to a write.
void QmlDatabaseModel::setTable(const QString &tableName, const QString &nameColumn)
{
    m_tableName = tableName;
    m_nameColumn = nameColumn;
    const auto t = table();
    if (!t)
        return;
    // A plain pointer, so the connections do not keep the table alive. The table is also their
    // context object, and Qt drops them when it is destroyed.
    Table *target = t.get();
    // Connected first: the row is written before any listener of the save
    // reads the table.
    const auto store = [this, target](const EntryStructure &entry) {
        if (!target->save(takeStoredPart(entry)))
            noteStoreFailure(*target, entry.get(QStringLiteral("ID")).toInt());
    };
    // Direct, so the write and any failure count are done before the emit returns; this is what
    // lets a caller compare storeFailures() around a save. Both save signals store the row in the
    // same way.
    connect(this, &QmlModel::signal_databaseSave, target, store, Qt::DirectConnection);
    connect(this, &QmlModel::signal_databaseSaveAndBringToTop, target, store, Qt::DirectConnection);
    connect(
        this, &QmlModel::signal_databaseRemove, target,
        [this, target](int id) {
            if (!target->remove(id))
                noteStoreFailure(*target, id);
        },
        Qt::DirectConnection);
    connect(
        this, &QmlModel::signal_databaseUpdateSortId, target,
        [this, target](int entryId, int sortId) {
            if (!target->updateSortId(entryId, sortId))
                noteStoreFailure(*target, entryId);
        },
        Qt::DirectConnection);
}

// Keeps the two stored places and deals them out in the listed order. If the first row is listed
// at 5 and the second at 6, but the table holds 9 and 6, the first gets 6 and the second 9.
QPair<EntryStructure, EntryStructure>
QmlDatabaseModel::storedPlaces(const QPair<EntryStructure, EntryStructure> &moved,
                               const std::shared_ptr<Table> &rows) const
{
    const QString id = QStringLiteral("ID"), sortId = QStringLiteral("SortID");
    const auto t = rows ? rows : table();
    // Empty when there is no table, the row has no usable ID or no SortID, or the table no longer
    // holds it. The place is copied out at once because the next lookup goes through the same
    // table object.
    const auto storedPlace = [&](const EntryStructure &row) -> std::optional<qlonglong> {
        if (!t || !row.has(id) || row.get(id).isNull() || !row.has(sortId)
            || !t->selectFirst(id, row.get(id), WHERE_EQUAL))
            return std::nullopt;
        return t->get(sortId).toLongLong();
    };
    const std::optional<qlonglong> first = storedPlace(moved.first), second = storedPlace(moved.second);
    const qlonglong listedFirst = moved.first.get(sortId).toLongLong();
    const qlonglong listedSecond = moved.second.get(sortId).toLongLong();
    // Equal listed places give no order to keep, so the rows go back unchanged, as they do when
    // either has no stored place.
    if (!first || !second || listedFirst == listedSecond)
        return moved;
    // The order the list now shows them in, in the places they hold.
    const qlonglong low = std::min(*first, *second), high = std::max(*first, *second);
    QPair<EntryStructure, EntryStructure> placed = moved;
    placed.first.set(sortId, listedFirst < listedSecond ? low : high);
    placed.second.set(sortId, listedFirst < listedSecond ? high : low);
    return placed;
}

// Looks the rows up by ID in the list because the pair holds copies: without this the list would
// keep places that differ from those about to be written. A row that is not listed is skipped but
// still returned for writing.
QPair<EntryStructure, EntryStructure> QmlDatabaseModel::placesToWrite(const QPair<EntryStructure, EntryStructure> &moved)
{
    const QPair<EntryStructure, EntryStructure> placed = storedPlaces(moved);
    const QString id = QStringLiteral("ID"), sortId = QStringLiteral("SortID");
    for (const EntryStructure &row : {placed.first, placed.second}) {
        const int index = row.has(id) ? indexOfItemWithId(row.get(id).toInt()) : -1;
        if (isValidIndex(index))
            at(index)->set(sortId, row.get(sortId));
    }
    return placed;
}

// Of two failed writes, one finding its row gone, storeFailures() grows by 2 and
// storesOfGoneRows() by 1. Counting does not depend on whether messages are shown.
void QmlDatabaseModel::noteStoreFailure(Table &table, int id)
{
    ++m_storeFailures;
    // (Asked before the count below, which is a statement of its own.)
    m_lastStoreFoundHeld = table.lastStatementFoundDatabaseHeld();
    const bool gone = table.countEntries(QStringLiteral("ID"), id, WHERE_EQUAL) == 0;
    if (gone)
        ++m_storesOfGoneRows;
    if (m_storeFailuresShown)
        showStoreFailure(gone, m_lastStoreFoundHeld);
}

// Call it right after the refused add, since it asks about the table's last statement. A new row
// cannot have been removed by anyone, so gone is passed as false.
void QmlDatabaseModel::tellAddRefused(const QString &tableName)
{
    const auto t = tableName.isEmpty() ? table() : DBMain::inst().table(tableName);
    m_lastStoreFoundHeld = t && t->lastStatementFoundDatabaseHeld();
    if (m_storeFailuresShown)
        showStoreFailure(false, m_lastStoreFoundHeld);
}

// gone is tested before held, so when both are true the operator reads that the item may have been
// removed.
void QmlDatabaseModel::showStoreFailure(bool gone, bool held)
{
    // The row is there but the write was refused: the database held by the
    // other program past the busy time-out, or the disk full. The edit was
    // not stored either.
    QString what;
    if (gone)
        what = tr("The changes could not be saved to the database. Another program may have removed the item "
                  "meanwhile.");
    else if (held)
        what = tr("The changes could not be saved to the database. Another program may be using it; please try "
                  "again.");
    else
        what = tr("The changes could not be saved to the database; please try again.");
    MessageDialog::inst()->showMessage(
        QMessageBox::Warning, tr("Warning"),
        what + QStringLiteral("\n\n") + tr("If this error persists, contact Talvex Support."),
        false, QDialogButtonBox::Ok, QDialogButtonBox::Ok);
}

int QmlDatabaseModel::addToTable(const QString &tableName, const std::shared_ptr<QmlStructure> &row)
{
    if (!row)
        return -1;
    const auto t = DBMain::inst().table(tableName);
    const int id = t ? t->add(row->entries(), false) : -1;
    // Set after the insert because the id is not known before it. A new id of 12 gives ID 12 and
    // SortID 12; a missing table or refused insert leaves -1 in both.
    row->set(QStringLiteral("ID"), id);
    row->set(QStringLiteral("SortID"), id);
    return id;
}

bool QmlDatabaseModel::addToDatabase(std::shared_ptr<QmlStructure> entry, const QString &tableName)
{
    return addToTable(tableName, itemForDatabase(entry)) != -1;
}

int QmlDatabaseModel::insertAddedItem(std::shared_ptr<QmlStructure> entry, int index)
{
    return entry ? insertCopy(entry, index) : -1;
}

// The order matters: a refused add returns before the list is touched, so no row is listed that
// the table did not take. Both steps are virtual, and a subclass can replace either one.
int QmlDatabaseModel::addNewItem(std::shared_ptr<QmlStructure> entry, const QString &tableName, int index)
{
    if (!addToDatabase(entry, tableName))
        return -1;
    return insertAddedItem(entry, index);
}

bool QmlDatabaseModel::requestDatabaseAdd()
{
    return doListAdd(itemForDatabase(currentItem()), m_tableName);
}
