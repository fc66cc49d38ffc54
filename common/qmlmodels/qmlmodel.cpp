/*
 * Keeps a list of shared row objects for QML views, and a separate copy of the chosen row for
 * editing. Rows are shaped by createItem on their way in and by itemForDatabase on their way out,
 * in signals that ask others to store them; nothing is written to a database here. A template row
 * gives the columns and roles, a default row the values shown where no row exists. While the list
 * is read again the views keep a snapshot, and the end of the read turns the difference into row
 * notices.
 */
#include "common/qmlmodels/qmlmodel.h"

#include "common/database/database_table.h"
#include "common/qmlmodels/keptrows.h"

#include <QDateTime>
#include <QDebug>
#include <QLocale>
#include <QSet>
#include <QQmlContext>
#include <QQmlEngine>

#include <algorithm>

QmlModel::QmlModel(QObject *parent) : QAbstractListModel(parent)
{
    init();
}

QmlModel::QmlModel(const EntryStructure &columns, QObject *parent) : QAbstractListModel(parent)
{
    init();
    setupDefaultItem(columns, true);
    setCurrentIndex(-1, false, false);
}

QmlModel::QmlModel(const std::shared_ptr<Table> &table, QObject *parent) : QAbstractListModel(parent)
{
    init();
    setupDefaultItem(table, true);
    setCurrentIndex(-1, false, false);
}

QmlModel::~QmlModel() = default;

// The three helper rows must exist before anything else runs, since setupDefaultItem and
// setCurrentIndex use them without a null check.
void QmlModel::init()
{
    m_itemTemplate = QmlStructure::create();
    m_defaultItem = QmlStructure::create();
    m_currentItem = QmlStructure::create();
    // Direct, so that the roles are stored by the time roleNames() returns; data() and setData()
    // look them up right after calling it.
    connect(this, &QmlModel::rolesUpdated, this, &QmlModel::updateRoles, Qt::DirectConnection);
    connect(this, &QmlModel::countChanged, this, &QmlModel::dataListChanged);
    // While a list is read again the index may pass through several values; showRowsRead decides
    // at the end whether the chosen row really changed.
    connect(this, &QmlModel::currentIndexChanged, this, [this] {
        if (!readingAgain())
            tellChosenRow();
    });
    setCurrentIndex(-1, false, false);
}

// ---- item-model plumbing ----------------------------------------------------

int QmlModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : (readingAgain() ? m_shownRows : m_rows).size();
}

// Roles follow the template's column order after the object role: with columns "ID" and "Name",
// "ID" is ObjectRole + 1 and "Name" ObjectRole + 2. The table is rebuilt at each call and passed
// on through rolesUpdated, which needs the const_cast because the signal is not const.
QHash<int, QByteArray> QmlModel::roleNames() const
{
    QHash<int, QByteArray> roles;
    roles[ObjectRole] = "Obj";
    const EntryStructure columns = m_itemTemplate->entries();
    for (int i = 0; i < columns.size(); ++i)
        roles[ObjectRole + 1 + i] = columns.at(i).name.toLocal8Bit();
    emit const_cast<QmlModel *>(this)->rolesUpdated(roles);
    return roles;
}

QVariant QmlModel::data(const QModelIndex &index, int role) const
{
    // While the list is read again the views still have the rows they were told of.
    const auto &rows = readingAgain() ? m_shownRows : m_rows;
    const int at = index.row();
    const std::shared_ptr<QmlStructure> row = at >= 0 && at < rows.size() ? rows.at(at) : nullptr;
    // The object role gives the row object itself, or a null object where there is no such row.
    if (role == ObjectRole)
        return QVariant::fromValue(static_cast<QObject *>(index.isValid() && row ? row.get() : nullptr));
    if (m_roles.isEmpty())
        roleNames();
    // A role of no column (a view's display role) has no value.
    const auto named = m_roles.constFind(role);
    if (named == m_roles.constEnd())
        return QVariant();
    const QString column = QString::fromLocal8Bit(*named);
    // A place without a row answers with the default row's value.
    return row ? row->get(column) : m_defaultItem->get(column);
}

bool QmlModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role == ObjectRole) {
        qCritical() << "Cannot assign list object from UI.";
        return false;
    }
    if (m_roles.isEmpty())
        roleNames();
    return setDataAtIndex(index.row(), QString::fromLocal8Bit(m_roles.value(role)), value);
}

QVariant QmlModel::dataAtIndex(int index, const QString &column) const
{
    if (!isValidIndex(index))
        return m_defaultItem->get(column);
    return m_rows[index]->get(column);
}

// Returns true when the column holds the value afterwards, even if it did before; views are told
// only of a real change, which keeps bindings from going round in circles. The row is changed in
// the list only: the current item's copy and the database are not touched.
bool QmlModel::setDataAtIndex(int index, const QString &column, const QVariant &value)
{
    if (!isValidIndex(index))
        return false;
    const auto &row = m_rows[index];
    if (!row->has(column))
        return false;
    if (row->get(column) != value) {
        row->set(column, value);
        tellRowChanged(index);
    }
    return true;
}

// ---- rows and templates ---------------------------------------------------------

std::shared_ptr<QmlStructure> QmlModel::at(int index) const
{
    return isValidIndex(index) ? m_rows[index] : nullptr;
}

// Puts another object in the row's place. The current item stays the copy it was, even if this row
// is the chosen one.
void QmlModel::replaceItem(int index, std::shared_ptr<QmlStructure> item)
{
    if (!isValidIndex(index) || !item)
        return;
    m_rows[index] = std::move(item);
    tellRowChanged(index);
    publishDataList();
}

// Compares object identity, not contents: a copy of a listed row is not found.
int QmlModel::indexOfItem(std::shared_ptr<const QObject> object) const
{
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].get() == object.get())
            return i;
    }
    return -1;
}

// Any index may be asked for. setCurrentIndex relies on this when it asks for the neighbours of
// the first or last row and gets -1.
int QmlModel::idOfRow(int index) const
{
    if (!isValidIndex(index) || !m_rows[index]->has(QStringLiteral("ID")))
        return -1;
    return m_rows[index]->get(QStringLiteral("ID")).toInt();
}

int QmlModel::indexOfItemWithId(int id) const
{
    for (int i = 0; i < m_rows.size(); ++i) {
        bool ok = false;
        const int rowId = m_rows[i]->get(QStringLiteral("ID")).toInt(&ok);
        // An "ID" that is no number is skipped; otherwise its converted value 0 would match a
        // search for id 0.
        if (ok && rowId == id)
            return i;
    }
    return -1;
}

int QmlModel::idAtIndex(int index) const
{
    return isValidIndex(index) ? m_rows[index]->id() : -1;
}

int QmlModel::currentId() const
{
    // No row chosen (a list not filled yet, or its choice cleared) has no
    // id: -1, as for an index outside the list.
    return m_currentItem->id();
}

// The columns pass through createItem, so that an override can add list columns to the template
// too. An existing default row is kept unless force is set. A base constructor reaches only its
// own createItem, so a derived class that adds columns has to call this again from its own
// constructor.
void QmlModel::setupDefaultItem(const EntryStructure &columns, bool force)
{
    EntryStructure nulls = columns;
    nulls.setAllNull();
    m_itemTemplate = createItem(QmlStructure::create(nulls));
    if (m_defaultItem->columnCount() == 0 || force) {
        m_defaultItem->copyFrom(m_itemTemplate);
        m_defaultItem->setToDefaults();
    }
}

void QmlModel::setupDefaultItem(const std::shared_ptr<Table> &table, bool force)
{
    setupDefaultItem(table ? table->unpackStructure() : EntryStructure(), force);
}

EntryStructure QmlModel::templateEntry() const
{
    return m_itemTemplate->entries();
}

// The overloads taking an entry wrap it in a new row and call the virtual one, so overrides need
// to handle only the row form.
std::shared_ptr<QmlStructure> QmlModel::createItem(const EntryStructure &entry)
{
    return createItem(QmlStructure::create(entry));
}

std::shared_ptr<QmlStructure> QmlModel::itemForDatabase(const EntryStructure &entry)
{
    return itemForDatabase(QmlStructure::create(entry));
}

EntryStructure QmlModel::entryForList(const EntryStructure &entry)
{
    const auto row = createItem(entry);
    return row ? row->entries() : EntryStructure();
}

EntryStructure QmlModel::entryForDatabase(const EntryStructure &entry)
{
    const auto row = itemForDatabase(entry);
    return row ? row->entries() : EntryStructure();
}

// Sets only columns the row already has; others in values are ignored, so a row never grows here.
void QmlModel::updateEntryValues(const std::shared_ptr<QmlStructure> &row, const EntryStructure &values)
{
    if (!row)
        return;
    for (const EntryColumn &column : values) {
        if (row->has(column.name))
            row->set(column.name, column.value);
    }
}

// Restricts the next save to these columns. The entry is still sent whole; the receiver gets the
// reduced one by passing it through takeStoredPart while the signal is being handled.
void QmlModel::limitNextSave(const QStringList &columns)
{
    m_saveLimited = true;
    m_saveLimit = columns;
}

void QmlModel::endSaveLimit()
{
    m_saveLimited = false;
    m_saveLimit.clear();
}

EntryStructure QmlModel::takeStoredPart(const EntryStructure &entry)
{
    if (!m_saveLimited)
        return entry;
    // The limit serves one save only: it is dropped as soon as it is used, and a second call gets
    // its entry back whole.
    const EntryStructure part = entry.idAnd(m_saveLimit);
    endSaveLimit();
    return part;
}

void QmlModel::emitSaveOfColumns(const EntryStructure &entry, const QStringList &columns)
{
    limitNextSave(columns);
    emit signal_databaseSave(entry);
    // Ends the limit even if no receiver took it, so that it cannot cut down a later, unrelated
    // save.
    endSaveLimit();
}

// Values are compared as text, so the number 1 and the text "1" count as equal, as do null and an
// empty text. A column that before lacks counts as changed; one that only before has is not
// reported.
QStringList QmlModel::changedColumns(const EntryStructure &before, const EntryStructure &after)
{
    QStringList changed;
    for (const EntryColumn &column : after) {
        const EntryColumn *old = before.column(column.name);
        if (!old || old->value.toString() != column.value.toString())
            changed << column.name;
    }
    return changed;
}

// The list holds plain pointers and keeps no row alive. It has to be published again whenever rows
// come or go.
QVariantList QmlModel::objectList() const
{
    QVariantList list;
    list.reserve(m_rows.size());
    for (const auto &row : m_rows)
        list.append(QVariant::fromValue(row.get()));
    return list;
}

// Two values that both read as numbers compare as numbers: "10" comes after "9", where text order
// would put it first. Otherwise a null comes before anything else, and the rest compares as
// case-sensitive text. Only the sign of the result has a meaning.
int QmlModel::compareValues(const QVariant &a, const QVariant &b)
{
    bool okA = false, okB = false;
    const double da = a.toDouble(&okA);
    const double db = b.toDouble(&okB);
    if (okA && okB)
        return da < db ? -1 : (da > db ? 1 : 0);
    if (a.isNull() != b.isNull())
        return a.isNull() ? -1 : 1;
    return QString::compare(a.toString(), b.toString());
}

// ---- selection --------------------------------------------------------------------

void QmlModel::selectItem(int index)
{
    setCurrentIndex(index, false, false);
}

// Choosing the current row again clears the choice.
void QmlModel::toggleItem(int index)
{
    setCurrentIndex(index == m_currentIndex ? -1 : index, true, false);
}

void QmlModel::toggleCurrentIndex(int arg)
{
    setCurrentIndex(arg == m_currentIndex ? -1 : arg, true, true);
}

// The current item and the neighbours' ids are brought up to date before currentIndexChanged goes
// out, so its receivers see the new row. An index outside the list is kept as given, with the
// default row as current item. emitSignal forces the signal when the index stays the same, as it
// does when another row has moved into that place.
void QmlModel::setCurrentIndex(int arg, bool emitSignal, bool toggling)
{
    m_previousIndex = m_currentIndex;
    m_currentIndex = arg;
    m_aboveId = idOfRow(arg - 1);
    m_belowId = idOfRow(arg + 1);
    setCurrentItem(isValidIndex(arg) ? m_rows[arg] : m_defaultItem, toggling);
    if (emitSignal || m_currentIndex != m_previousIndex)
        emit currentIndexChanged();
}

void QmlModel::setCurrentItem(std::shared_ptr<QmlStructure> arg, bool)
{
    // A copy, so that edits to the current item leave the listed row alone until doSaveInList
    // takes them over.
    m_currentItem->copyFrom(arg);
    emit currentItemChanged();
}

void QmlModel::setSortTypeInt(int newSort)
{
    if (m_sortType == newSort)
        return;
    m_sortType = newSort;
    emit sortTypeChanged();
}

void QmlModel::setSearchText(const QString &searchText)
{
    if (m_searchText == searchText)
        return;
    m_searchText = searchText;
    emit searchTextChanged();
}

void QmlModel::setCanLoadMore(bool canLoadMore)
{
    if (m_canLoadMore == canLoadMore)
        return;
    m_canLoadMore = canLoadMore;
    emit canLoadMoreChanged();
}

// ---- reads held while a row is carried ------------------------------------------

void QmlModel::holdReads()
{
    ++m_readHolds;
}

void QmlModel::releaseReads()
{
    // A release without a hold is ignored, so the count never goes below zero.
    if (m_readHolds == 0)
        return;
    if (--m_readHolds > 0 || m_deferredReads.empty())
        return;
    // After what the release is part of (the drop on rows as they were shown).
    QMetaObject::invokeMethod(this, &QmlModel::runDeferredReads, Qt::QueuedConnection);
}

// Returns false if nothing is held, which tells the caller to read at once; true means that the
// read is queued here and will run later.
bool QmlModel::deferRead(std::function<void()> read)
{
    if (m_readHolds == 0 || !read)
        return false;
    m_deferredReads.push_back(std::move(read));
    return true;
}

void QmlModel::runDeferredReads()
{
    // Held again meanwhile: the reads wait for that release.
    if (m_readHolds > 0)
        return;
    // The reads are taken out first: one that runs may hold and defer again, which would otherwise
    // change the vector being walked.
    std::vector<std::function<void()>> reads;
    reads.swap(m_deferredReads);
    for (const auto &read : reads)
        read();
}

// ---- insertion and removal ---------------------------------------------------------

void QmlModel::clear(bool changeIndex)
{
    beginRowsReset();
    m_rows.clear();
    endRowsReset();
    if (changeIndex)
        setCurrentIndex(-1, true, false);
    resetCount(true);
}

void QmlModel::setSortColumn(const QString &sortColumn, bool ascending, bool refreshList)
{
    m_sortColumn = sortColumn;
    m_sortAscending = ascending;
    if (!refreshList)
        return;
    beginRowsReset();
    // Stable, so rows with equal values keep their order. Both comparisons are strict, as
    // std::stable_sort requires; letting equal values count as "before" would break it.
    std::stable_sort(m_rows.begin(), m_rows.end(), [&](const auto &a, const auto &b) {
        const int c = compareValues(a->get(sortColumn), b->get(sortColumn));
        return ascending ? c < 0 : c > 0;
    });
    endRowsReset();
}

// Finds where an entry belongs in a sorted list. An index other than -1 is returned unchecked, and
// prepareAddItem clamps it. Ascending, a new 20 in 10, 20, 20, 30 passes its equals and gets place
// 3; descending, a new 20 in 30, 20, 10 stops at its equal and gets place 1. Rows without the sort
// column are passed over, and an entry without it goes to the end.
int QmlModel::getInsertIndex(std::shared_ptr<QmlStructure> entry, int index, const QString &sortColumn,
                             bool ascending, int startIndex, int endIndex) const
{
    int end = endIndex == -1 ? m_rows.size() : endIndex;
    if (index != -1)
        return index;
    if (!entry || !entry->has(sortColumn))
        return end;
    const QVariant value = entry->get(sortColumn);
    for (int i = startIndex == -1 ? 0 : startIndex; i < end && i < m_rows.size(); ++i) {
        const auto &row = m_rows[i];
        if (!row->has(sortColumn))
            continue;
        const int c = compareValues(value, row->get(sortColumn));
        if (ascending ? c < 0 : c >= 0) {
            end = i;
            break;
        }
    }
    return std::min(end, static_cast<int>(m_rows.size()));
}

int QmlModel::prepareAddItem(std::shared_ptr<QmlStructure> entry, int index)
{
    const int position = getInsertIndex(entry, index, m_sortColumn, m_sortAscending);
    const auto row = createItem(entry);
    const int at = std::clamp(position, 0, static_cast<int>(m_rows.size()));
    m_rows.insert(at, row);
    return at;
}

void QmlModel::finalizeListAdd(int startIndex, int itemCount)
{
    if (startIndex < 0 || itemCount <= 0)
        return;
    beginRowsInsert(startIndex, startIndex + itemCount - 1);
    endRowsInsert();
    resetCount(false);
    emit signal_listPopulated();
}

int QmlModel::addItem(std::shared_ptr<QmlStructure> entry, int index)
{
    if (!entry)
        return -1;
    const int at = prepareAddItem(entry, index);
    finalizeListAdd(at, 1);
    return at;
}

// Keys that the template does not know are dropped, and each value kept gets the column type of
// the template.
int QmlModel::addItem(const QVariantMap &entryMap, int index)
{
    const EntryStructure columns = templateEntry();
    EntryStructure entry;
    for (auto it = entryMap.constBegin(); it != entryMap.constEnd(); ++it) {
        const EntryColumn *column = columns.column(it.key());
        if (column)
            entry.append(EntryColumn(it.key(), column->type(), it.value()));
    }
    return addItem(entry, index);
}

int QmlModel::addItem(const EntryStructure &entry, int index)
{
    return addItem(QmlStructure::create(entry), index);
}

void QmlModel::removeItem(int idx)
{
    if (!isValidIndex(idx))
        return;
    beginRowsRemove(idx, idx);
    prepareRemoveItem(idx);
    resetCount(false);
    endRowsRemove();
}

// For removing another row while the chosen one may be under edit: the current item is not copied
// again, so its unsaved values survive. The chosen row itself is refused.
void QmlModel::removeRowKeepingCurrent(int index)
{
    if (!isValidIndex(index) || index == m_currentIndex)
        return;
    removeItem(index);
    // Places after the gap move up by one: with row 5 current, removing row 2 makes it row 4.
    for (int *at : {&m_currentIndex, &m_previousIndex}) {
        if (*at > index)
            --*at;
    }
    m_aboveId = idOfRow(m_currentIndex - 1);
    m_belowId = idOfRow(m_currentIndex + 1);
    emit currentIndexChanged();
}

// Also accepts the chosen row, whose index then becomes -1. The current item keeps its values,
// since only the indexes are adjusted.
void QmlModel::removeRowFollowingCurrent(int index)
{
    if (!isValidIndex(index))
        return;
    removeItem(index);
    for (int *at : {&m_currentIndex, &m_previousIndex}) {
        if (*at == index)
            *at = -1;
        else if (*at > index)
            --*at;
    }
    m_aboveId = idOfRow(m_currentIndex - 1);
    m_belowId = idOfRow(m_currentIndex + 1);
    emit currentIndexChanged();
}

void QmlModel::prepareRemoveItem(int idx)
{
    if (isValidIndex(idx))
        m_rows.removeAt(idx);
}

// Removes only the first row with this id. The comparison is between variants, without converting
// to a number first.
void QmlModel::removeItemWithId(const QVariant &id)
{
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i]->get(QStringLiteral("ID")) == id) {
            removeItem(i);
            return;
        }
    }
    qWarning() << "No item with id found:" << id;
}

// Asked by doListRemove before it chooses a row by itself; an override can refuse rows that should
// not be chosen that way.
bool QmlModel::allowAutoSelect(int)
{
    return true;
}

// Asked before a row is removed; returning false stops the removal before any signal goes out.
bool QmlModel::confirmRemove(std::shared_ptr<QmlStructure>)
{
    return true;
}

// ---- requests --------------------------------------------------------------------

bool QmlModel::doSaveInList(std::shared_ptr<QmlStructure> entry, int index)
{
    if (!entry || !isValidIndex(index))
        return false;
    // Taken before the copy overwrites the row, because updateItem passes the former values on to
    // overrides.
    const EntryStructure old = m_rows[index]->entries();
    m_rows[index]->copyFrom(entry);
    updateItem(index, entry->entries(), old);
    setCurrentIndex(index, false, false);
    return true;
}

void QmlModel::updateItem(int index, const EntryStructure &newValues, const EntryStructure &)
{
    if (isValidIndex(index)) {
        // The listed row and the current item are separate objects, so both need the new values.
        updateEntryValues(m_rows[index], newValues);
        if (m_currentIndex == index)
            updateEntryValues(m_currentItem, newValues);
    }
    update(index);
}

// An index outside the list, such as the -1 passed after a move, only publishes the row list
// again.
void QmlModel::update(int index)
{
    publishDataList();
    if (isValidIndex(index))
        tellRowChanged(index);
}

// Without a chosen row the current item is added to the list instead. Otherwise the list takes the
// edit first, and the database is sent the entry without its list-only columns.
bool QmlModel::requestDatabaseSave()
{
    if (!isValidIndex(m_currentIndex))
        return requestDatabaseAdd();
    if (!doSaveInList(m_currentItem, m_currentIndex))
        return false;
    emit signal_databaseSave(entryForDatabase(m_currentItem->entries()));
    return true;
}

bool QmlModel::requestDatabaseAdd()
{
    return doListAdd(itemForDatabase(m_currentItem), QString());
}

bool QmlModel::doListAdd(std::shared_ptr<QmlStructure> entry, const QString &tableName)
{
    // -1 means that the row was refused; neither the views nor the count are then told anything.
    const int r = addNewItem(entry, tableName, -1);
    if (r == -1)
        return false;
    update(r);
    resetCount(true);
    return true;
}

int QmlModel::addNewItem(std::shared_ptr<QmlStructure> entry, const QString &, int index)
{
    if (!entry)
        return -1;
    // -1 becomes the place after the last row. Passing -1 on would make getInsertIndex look for a
    // sorted place instead.
    return insertCopy(entry, index == -1 ? static_cast<int>(m_rows.size()) : index);
}

int QmlModel::insertCopy(const std::shared_ptr<QmlStructure> &entry, int index)
{
    // The list gets an object of its own, so that it does not share one with the caller's entry,
    // which may be the current item.
    auto row = QmlStructure::create();
    row->copyFrom(entry);
    row = itemForDatabase(row);
    const int r = addItem(row, index);
    setCurrentIndex(r, true, false);
    return r;
}

bool QmlModel::doListRemove(int index)
{
    if (!isValidIndex(index))
        return false;
    beginRowsRemove(index, index);
    m_rows.removeAt(index);
    endRowsRemove();
    int selection = index;
    // The row list is already one shorter here. Of five rows, removing row 2 selects the one that
    // moved into place 2; removing row 4 selects row 3; removing the only row selects none. A row
    // that allowAutoSelect refuses gives way to the one before it, or to no choice at all.
    if (index == m_rows.size() || !allowAutoSelect(index))
        selection = allowAutoSelect(index - 1) && isValidIndex(index - 1) ? index - 1 : -1;
    setCurrentIndex(selection, true, false);
    update(index);
    resetCount(true);
    return true;
}

bool QmlModel::requestDatabaseRemove()
{
    if (!confirmRemove(m_currentItem))
        return false;
    // Sent before the list removal, which chooses another row and so overwrites the current item
    // and its id.
    if (m_currentItem->has(QStringLiteral("ID")))
        emit signal_databaseRemove(m_currentItem->get(QStringLiteral("ID")).toInt());
    return doListRemove(m_currentIndex);
}

// Both values are read before either is written, so neither is lost.
static void exchangeSortIds(const std::shared_ptr<QmlStructure> &a, const std::shared_ptr<QmlStructure> &b)
{
    const QString sortId = QStringLiteral("SortID");
    const QVariant sa = a->get(sortId);
    const QVariant sb = b->get(sortId);
    a->set(sortId, sb);
    b->set(sortId, sa);
}

// Moves count rows up by length places and returns the two rows whose "SortID" values were
// exchanged, in their stored form. A move that does not fit gives two empty entries. With index 3,
// count 1 and length 1, row 3 goes to place 2; the row pushed down is then at dest + count = 3,
// and these two trade their places in the sort order.
QPair<EntryStructure, EntryStructure> QmlModel::doMoveUp(int index, int count, int length, bool selectAfterMove)
{
    if (!(index > 0 && index < m_rows.size()) || count < 1 || length < 1 || index - length < 0 ||
        index + count > m_rows.size()) {
        qWarning() << "Move up cannot be performed.";
        return {};
    }
    const int dest = index - length;
    beginRowsMove(index, index + count - 1, dest);
    // From the top down: each row moved up leaves the places of those still to move unchanged.
    for (int k = index; k < index + count; ++k)
        m_rows.move(k, k - length);
    endRowsMove();
    update(-1);
    const auto a = m_rows[dest + count];
    const auto b = m_rows[dest];
    const QString id = QStringLiteral("ID"), sortId = QStringLiteral("SortID");
    if (a->has(id) && a->has(sortId) && b->has(id) && b->has(sortId))
        exchangeSortIds(a, b);
    if (selectAfterMove)
        setCurrentIndex(dest, true, false);
    return {entryForDatabase(a->entries()), entryForDatabase(b->entries())};
}

QPair<EntryStructure, EntryStructure> QmlModel::doMoveDown(int index, int count, int length, bool selectAfterMove)
{
    if (index < 0 || count < 1 || length < 1 || index + count - 1 >= m_rows.size() - 1 ||
        index + count + length > m_rows.size()) {
        qWarning() << "Move down cannot be performed.";
        return {};
    }
    // Qt wants the row before which the block lands, counted before the move: row 1 going down by
    // one gives 3.
    beginRowsMove(index, index + count - 1, index + count + length);
    // From the bottom up, so that a row moved down does not shift the rows of the block still
    // waiting.
    for (int k = index + count - 1, d = index + count - 1 + length; k >= index; --k, --d)
        m_rows.move(k, d);
    endRowsMove();
    update(-1);
    const auto a = m_rows[index];
    const auto b = m_rows[index + length];
    exchangeSortIds(a, b);
    if (selectAfterMove)
        setCurrentIndex(index + length, true, false);
    return {entryForDatabase(a->entries()), entryForDatabase(b->entries())};
}

void QmlModel::requestMoveUp()
{
    // At the top there is no row to ask about; doMoveUp then refuses with a warning, and
    // emitMovedRows skips its empty entries.
    if (isValidIndex(m_currentIndex - 1) && !canMoveItem(m_currentIndex, m_currentIndex - 1))
        return;
    emitMovedRows(doMoveUp(m_currentIndex, 1, 1, true));
}

void QmlModel::requestMoveDown()
{
    if (isValidIndex(m_currentIndex + 1) && !canMoveItem(m_currentIndex, m_currentIndex + 1))
        return;
    emitMovedRows(doMoveDown(m_currentIndex, 1, 1, true));
}

void QmlModel::emitMovedRows(const QPair<EntryStructure, EntryStructure> &moved)
{
    // A move that could not be made gives rows without an "ID": saving
    // those would write nothing useful, or a row with a null key. Of the
    // others only the places are written: the rest of the list's copies may
    // be older than the stored rows.
    const auto placed = placesToWrite(moved);
    for (const EntryStructure &entry : {placed.first, placed.second}) {
        if (entry.has(QStringLiteral("ID")) && !entry.get(QStringLiteral("ID")).isNull())
            emitSaveOfColumns(entry, {QStringLiteral("SortID")});
    }
}

bool QmlModel::moveSimple(int indexFrom, int indexTo)
{
    if (!canMoveItem(indexFrom, indexTo))
        return false;
    const int low = std::min(indexFrom, indexTo);
    const int high = std::max(indexFrom, indexTo);
    beginRowsMove(high, high, low);
    m_rows.swapItemsAt(low, high);
    endRowsMove();
    // The selection follows its row.
    if (m_currentIndex == low || m_currentIndex == high)
        setCurrentIndex(m_currentIndex == low ? high : low, true, false);
    return true;
}

bool QmlModel::canMoveItem(int indexFrom, int indexTo) const
{
    return indexFrom != indexTo && isValidIndex(indexFrom) && isValidIndex(indexTo);
}

// Leaves the order as it is and only makes the views read every row again.
void QmlModel::sort()
{
    beginRowsReset();
    endRowsReset();
}

// ---- publication ---------------------------------------------------------------

void QmlModel::resetCount(bool emitSignal)
{
    publishDataList();
    emit countChanged();
    if (emitSignal)
        emit signal_requestUpdate();
}

// Under the model name "jobs" the rows appear in QML as "jobs_data". Does nothing until publishTo
// has given a context and a name.
void QmlModel::publishDataList()
{
    if (m_context && !m_modelName.isEmpty())
        m_context->setContextProperty(m_modelName + QStringLiteral("_data"), objectList());
}

void QmlModel::setQmlEngine(QQmlEngine *engine, const QString &name)
{
    m_engine = engine;
    publishTo(engine ? engine->rootContext() : nullptr, name);
}

void QmlModel::publishTo(QQmlContext *context, const QString &name)
{
    m_context = context;
    m_modelName = name;
    if (context)
        context->setContextProperty(name, this);
    // Comes after context and name are set, as publishing the rows needs both.
    resetCount(false);
}

void QmlModel::resetDefaultItem()
{
    m_defaultItem->setToDefaults();
}

QString QmlModel::dateFromInt(int dateNum) const
{
    // Read once, at the first call; a default locale set later does not change this format.
    static const QString format = QLocale().dateTimeFormat(QLocale::ShortFormat);
    return dateFromInt(dateNum, format);
}

QString QmlModel::dateFromInt(int dateNum, const QString &format) const
{
    // Month and day names follow the program's default locale (the one the short format was taken
    // from); QDateTime's own toString would always name them in the system's language.
    return QLocale().toString(QDateTime::fromSecsSinceEpoch(dateNum).toLocalTime(), format);
}

// ---- a list read again -----------------------------------------------------------

void QmlModel::beginReadAgain()
{
    if (m_readingAgain++ == 0) {
        m_shownRows = m_rows;
        m_shownIndex = m_currentIndex;
    }
}

void QmlModel::endReadAgain(bool keepShown)
{
    // An end without a begin is ignored, and an inner end only counts down. The count reaches zero
    // before the work below, so the notices sent from there reach the views again.
    if (m_readingAgain == 0 || --m_readingAgain > 0)
        return;
    if (keepShown)
        keepRowsShown();
    else
        showRowsRead();
}

void QmlModel::keepRowsShown()
{
    // The views saw none of the read: the rows go back as they were, and
    // the row current then is current again.
    m_rows = std::move(m_shownRows);
    m_shownRows.clear();
    rowsShownKept();
    setCurrentIndex(isValidIndex(m_shownIndex) ? m_shownIndex : -1, true, false);
    // (The count was told as the rows were read.)
    resetCount(false);
}

// Decides whether a row read counts as the same one as a row shown. An override can put more than
// the id into the key.
qint64 QmlModel::rowKey(const QmlStructure &, int id) const
{
    return id;
}

// Turns the shown list into the one just read with as few notices as possible, so that views keep
// the rows that stayed. With ids 1, 2, 3 shown and 1, 3, 4 read, row 2 is removed, 1 and 3 take
// their new objects, and 4 is inserted at place 2.
void QmlModel::showRowsRead()
{
    QList<std::shared_ptr<QmlStructure>> read = std::move(m_rows);
    // The shown rows come back first, because each notice below has to fit the rows the views
    // know.
    m_rows = std::move(m_shownRows);
    m_shownRows.clear();
    // Only rows whose "ID" the views show can stay: the others are not
    // keyed (another folder opened lists none of the rows shown).
    QList<qint64> shownKeys, readKeys;
    QSet<int> shownIds;
    shownKeys.reserve(m_rows.size());
    shownIds.reserve(m_rows.size());
    readKeys.reserve(read.size());
    for (const auto &row : qAsConst(m_rows)) {
        const int id = row->id();
        shownKeys << rowKey(*row, id);
        shownIds.insert(id);
    }
    for (const auto &row : qAsConst(read)) {
        const int id = row->id();
        readKeys << (shownIds.contains(id) ? rowKey(*row, id) : kNoKeptRow);
    }
    const KeptRows kept = keptRows(shownKeys, readKeys);

    // The rows that went, a run at a time from the bottom up.
    std::vector<int> keptPlaces;
    keptPlaces.reserve(kept.kept);
    // From the bottom up, a removal leaves the places still to be looked at unchanged.
    for (int i = m_rows.size() - 1; i >= 0;) {
        if (kept.laterIndexOf[i] >= 0) {
            --i;
            continue;
        }
        const int last = i;
        while (i >= 0 && kept.laterIndexOf[i] < 0)
            --i;
        beginRemoveRows(QModelIndex(), i + 1, last);
        m_rows.erase(m_rows.begin() + i + 1, m_rows.begin() + last + 1);
        endRemoveRows();
    }
    // The places in the new list of the rows that stayed. The walk below needs them in rising
    // order, because it compares only the next one.
    for (int place : kept.laterIndexOf)
        if (place >= 0)
            keptPlaces.push_back(place);

    // The rows that came, a run at a time from the top down; the rows that
    // stayed take their values as read.
    int at = 0;
    size_t nextKept = 0;
    bool currentKept = true;
    for (int i = 0; i < read.size();) {
        if (nextKept < keptPlaces.size() && keptPlaces[nextKept] == i) {
            m_rows[at++] = read.at(i++);
            ++nextKept;
            continue;
        }
        const int end = nextKept < keptPlaces.size() ? keptPlaces[nextKept] : read.size();
        // The current index already refers to the list as read. If it falls among the inserted
        // rows, the chosen row is a new one to the views, whatever its key.
        if (m_currentIndex >= i && m_currentIndex < end)
            currentKept = false;
        beginInsertRows(QModelIndex(), at, at + end - i - 1);
        for (int k = i; k < end; ++k)
            m_rows.insert(at + k - i, read.at(k));
        endInsertRows();
        at += end - i;
        i = end;
    }
    // (The count and the rows' list were told as the rows were read.)
    if (kept.kept > 0)
        emit dataChanged(index(0), index(m_rows.size() - 1), {});
    // Silent if the same row is still chosen and stayed in the list, or if none was chosen before
    // and none is now.
    if (currentKey() != m_chosenKey || (m_currentIndex >= 0 && !currentKept))
        tellChosenRow();
}

std::optional<qint64> QmlModel::currentKey() const
{
    if (!isValidIndex(m_currentIndex))
        return std::nullopt;
    const auto &row = m_rows.at(m_currentIndex);
    return rowKey(*row, row->id());
}

void QmlModel::tellChosenRow()
{
    // Remembered before the signal, as the key that the next list read is compared with.
    m_chosenKey = currentKey();
    emit chosenRowChanged();
}

// ---- the views' notices ------------------------------------------------------------

void QmlModel::beginRowsReset()
{
    if (!readingAgain())
        beginResetModel();
}

void QmlModel::endRowsReset()
{
    if (!readingAgain())
        endResetModel();
}

void QmlModel::beginRowsInsert(int first, int last)
{
    if (!readingAgain())
        beginInsertRows(QModelIndex(), first, last);
}

void QmlModel::endRowsInsert()
{
    if (!readingAgain())
        endInsertRows();
}

void QmlModel::beginRowsRemove(int first, int last)
{
    if (!readingAgain())
        beginRemoveRows(QModelIndex(), first, last);
}

void QmlModel::endRowsRemove()
{
    if (!readingAgain())
        endRemoveRows();
}

// During a read the answer is true, as no view needs asking; otherwise it is Qt's own, which is
// false for a move that would change nothing or is not allowed.
bool QmlModel::beginRowsMove(int first, int last, int to)
{
    return readingAgain() || beginMoveRows(QModelIndex(), first, last, QModelIndex(), to);
}

void QmlModel::endRowsMove()
{
    if (!readingAgain())
        endMoveRows();
}

// The empty role list means that any role of the row may have changed.
void QmlModel::tellRowChanged(int row)
{
    if (!readingAgain())
        emit dataChanged(index(row), index(row), {});
}
