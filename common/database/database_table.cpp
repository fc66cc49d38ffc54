/*
 * Keeps one database table: the columns it declares, one current row in m_entry, and the
 * statements that create, read and write its rows. Selections build a DatabaseQuery and pass
 * through runSelection to the calling thread's QueryExecuter; next then copies a found row into
 * m_entry, where get, set, takeRow and saveEntry work on it. Open statements belong to a thread,
 * while m_entry is one row for the whole table. Columns are declared with addColumn before
 * createTable runs. The last part turns lists, maps, images and transforms into XML text and back,
 * so that one text column can hold them.
 */
#include "common/database/database_table.h"

#include <QBuffer>
#include <QDateTime>
#include <QDebug>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <QThread>

#include <algorithm>

namespace {
const QString kId = QStringLiteral("ID");
const QString kSortId = QStringLiteral("SortID");

QString realText(qreal v)
{
    return QString::number(v, 'g', 6);
}
} // namespace

Table::Table(QSqlDatabase database, QString name)
    : QObject(nullptr), m_database(database)
{
    // A queued signal copies its arguments into an event, and Qt can do that only for types its
    // meta-type system knows. Without this, emitting signal_selectEntries from another thread
    // would not reach the slot.
    qRegisterMetaType<_Where>("_Where");
    setName(name);
    // The table itself is the context object, so a signal emitted on another thread runs the
    // selection on the thread the table lives in. The answer goes out through
    // finished_selectEntries.
    connect(this, &Table::signal_selectEntries, this,
            [this](QString column, QVariant value, _Where where, bool doNext) {
                doSelectEntries(column, value, where, doNext);
            });
}

Table::~Table() = default;

// Finds the calling thread's executer, or makes one on that thread's first statement. It may
// change m_executers even though it is const, so callers take the database lock first and keep it
// while they use the reference.
QueryExecuter &Table::executer() const
{
    const void *thread = QThread::currentThread();
    for (const ThreadExecuter &e : m_executers) {
        if (e.thread == thread)
            return *e.executer;
    }
    // Executers whose connection has gone (their thread ended) are dropped
    // as new threads come; an executer in use always holds an open statement.
    m_executers.erase(std::remove_if(m_executers.begin(), m_executers.end(),
                                     [](const ThreadExecuter &e) { return e.executer->abandoned(); }),
                      m_executers.end());
    // The executer is held by pointer, so its address stays the same when the list grows or its
    // items move, and references handed out earlier remain usable.
    m_executers.push_back({thread, std::make_unique<QueryExecuter>(m_database)});
    return *m_executers.back().executer;
}

void Table::setName(const QString &name)
{
    // Names are plain words from the code; stored as given and quoted
    // (quotes doubled) each time a statement writes them.
    m_name = name;
}

// The order of the calls is the order of the columns in CREATE TABLE. This only extends the row in
// memory; createTable brings the database into line with it.
void Table::addColumn(const QString &name, const QString &type, const QVariant &defaultValue)
{
    m_entry.append(EntryColumn(name, type, defaultValue));
}

// add and save send a row through here just before writing it. This version changes nothing.
EntryStructure Table::packStructure(EntryStructure dataStructure)
{
    return dataStructure;
}

// Returns a copy taken under the lock, so a later next or set does not alter what the caller
// holds.
EntryStructure Table::currentRow() const
{
    std::lock_guard<DatabaseQueryMutex> lock(databaseQueryMutex());
    return m_entry;
}

EntryStructure Table::unpackStructure()
{
    return currentRow();
}

// Hands the current row over and avoids copying large values where it can. After a move the values
// in m_entry are no longer meaningful, though its column names and types remain for the next row,
// so call get before this and not after. spareColumns reserves room for columns the caller will
// append; a negative number counts as 0.
EntryStructure Table::takeRow(int spareColumns)
{
    std::lock_guard<DatabaseQueryMutex> lock(databaseQueryMutex());
    EntryStructure row;
    row.reserve(m_entry.size() + std::max(0, spareColumns));
    // Values are moved only out of a row no one else shares.
    const bool own = m_entry.isDetached();
    for (int i = 0; i < m_entry.size(); ++i) {
        // Reading through a const reference matters: a non-const access to a shared row would
        // first make a private copy of all of it.
        const EntryColumn &from = std::as_const(m_entry).at(i);
        EntryColumn c;
        c.setDeclaration(from);
        c.value = own ? std::move(m_entry[i].value) : from.value;
        c.valueSet = from.valueSet;
        row.append(std::move(c));
    }
    if (own)
        executer().releaseFinishedRow();
    return row;
}

// Appends the current row's values to a flat list shared by many rows. Like takeRow, it moves them
// out when the row is not shared, so m_entry's values should not be read afterwards.
void Table::takeValues(QVector<QVariant> &values, QBitArray &set)
{
    std::lock_guard<DatabaseQueryMutex> lock(databaseQueryMutex());
    const bool own = m_entry.isDetached();
    for (int i = 0; i < m_entry.size(); ++i) {
        const EntryColumn &from = std::as_const(m_entry).at(i);
        // The flag goes at the position its value is about to take, so this must come before the
        // append. Flags past the end of the bit array are dropped: with 3 values present, 5 bits
        // and a row of 3 columns, bits 3 and 4 are written and the third value goes in without a
        // flag.
        if (values.size() < set.size())
            set.setBit(values.size(), from.valueSet);
        values.append(own ? std::move(m_entry[i].value) : from.value);
    }
}

// Gives the same layout as takeValues from a row the caller owns, which is left as it was.
void Table::appendValues(const EntryStructure &row, QVector<QVariant> &values, QBitArray &set)
{
    for (const EntryColumn &c : row) {
        if (values.size() < set.size())
            set.setBit(values.size(), c.valueSet);
        values.append(c.value);
    }
}

// Puts this table's row first under its own column names, then each other table's row with the
// table name and an underscore in front: column ID of a table named Parts becomes Parts_ID. Null
// tables are skipped. An empty list gives an empty structure, not this table's row alone.
EntryStructure Table::combine(QList<std::shared_ptr<Table>> tables)
{
    if (tables.isEmpty())
        return EntryStructure();
    EntryStructure result = unpackStructure();
    for (const auto &t : tables) {
        if (!t)
            continue;
        for (EntryColumn c : t->unpackStructure()) {
            c.name = t->name() + QLatin1Char('_') + c.name;
            result.append(c);
        }
    }
    return result;
}

// Writes a value as text for a statement. A date becomes its seconds since 1970, and a set of
// integers a bracketed list that is sorted and free of duplicates, because it passes through
// std::set: 3, 1, 3 gives (1, 3).
QString Table::formatValue(const QVariant &value, int where)
{
    QString text = value.toString();
    std::set<int> ints;
    if (value.userType() == QMetaType::QDateTime) {
        text = QString::number(value.toDateTime().toSecsSinceEpoch());
    } else if (DatabaseQuery::toIntSet(value, ints)) {
        QStringList parts;
        for (int i : ints)
            parts << QString::number(i);
        text = QLatin1Char('(') + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    // The wildcards are added before the quotes below, so they end up inside the literal: the
    // string ab with WHERE_CONTAINS becomes '%ab%'.
    if (where == WHERE_ENDS_WITH || where == WHERE_CONTAINS)
        text.prepend(QLatin1Char('%'));
    if (where == WHERE_STARTS_WITH || where == WHERE_CONTAINS)
        text.append(QLatin1Char('%'));
    if (value.userType() == QMetaType::QString)
        text = QLatin1Char('\'') + DatabaseQuery::normalizeQuotes(text) + QLatin1Char('\'');
    return text;
}

// ---- statements -----------------------------------------------------------

bool Table::prepare(const QString &query)
{
    std::lock_guard<DatabaseQueryMutex> lock(databaseQueryMutex());
    return executer().prepare(query);
}

bool Table::prepare(const DatabaseQuery &query)
{
    std::lock_guard<DatabaseQueryMutex> lock(databaseQueryMutex());
    return executer().prepare(query);
}

bool Table::exec(const QString &query)
{
    std::lock_guard<DatabaseQueryMutex> lock(databaseQueryMutex());
    return executer().exec(query);
}

bool Table::exec(const DatabaseQuery &query)
{
    return exec(query.text());
}

// With fillData false the current row is left untouched. finishQuery is true where one row is all
// that is wanted, and false where the caller goes on stepping, as getSelectionIds does. It has to
// run on the thread that started the statement, since another thread has a different executer.
bool Table::next(bool fillData, bool finishQuery)
{
    std::lock_guard<DatabaseQueryMutex> lock(databaseQueryMutex());
    return executer().next(fillData ? &m_entry : nullptr, finishQuery);
}

// False means either that the statement failed or that it gave no row. The lock is released
// between the two calls, but no other thread can step this statement, because it belongs to this
// thread's executer.
bool Table::execNext(const QString &query, bool fillData)
{
    return exec(query) && next(fillData, true);
}

bool Table::execNext(const DatabaseQuery &query, bool fillData)
{
    return execNext(query.text(), fillData);
}

bool Table::prepareExec(const QString &query)
{
    std::lock_guard<DatabaseQueryMutex> lock(databaseQueryMutex());
    return executer().prepareExec(query);
}

bool Table::prepareExec(const DatabaseQuery &query)
{
    std::lock_guard<DatabaseQueryMutex> lock(databaseQueryMutex());
    return executer().prepareExec(query);
}

bool Table::prepareExecNext(const QString &query, bool fillData)
{
    return prepareExec(query) && next(fillData, true);
}

bool Table::prepareExecNext(const DatabaseQuery &query, bool fillData)
{
    return prepareExec(query) && next(fillData, true);
}

int Table::getID(const QString &query)
{
    std::lock_guard<DatabaseQueryMutex> lock(databaseQueryMutex());
    return executer().getID(query);
}

int Table::getID(const DatabaseQuery &query)
{
    std::lock_guard<DatabaseQueryMutex> lock(databaseQueryMutex());
    return executer().getID(query);
}

int Table::getInsertID()
{
    // The row this table inserted last on this thread, not the largest ID:
    // another thread or connection, or a trigger, may have added a larger one
    // since.
    std::lock_guard<DatabaseQueryMutex> lock(databaseQueryMutex());
    return executer().lastInsertId();
}

// Ends the use of the connection for every thread, not just the calling one. The executers let go
// first and the handle is dropped last, because Qt expects no query to be left on a connection
// that is being removed.
void Table::releaseConnection()
{
    std::lock_guard<DatabaseQueryMutex> lock(databaseQueryMutex());
    for (ThreadExecuter &e : m_executers)
        e.executer->release();
    m_executers.clear();
    m_database = QSqlDatabase(); // later statements fail
}

// ---- creation -------------------------------------------------------------

bool Table::tableExists()
{
    const QString sql = QStringLiteral("SELECT name FROM sqlite_master WHERE name=?;");
    std::lock_guard<DatabaseQueryMutex> lock(databaseQueryMutex());
    QueryExecuter &e = executer();
    if (!e.prepare(sql))
        return false;
    e.addBindValue(m_name);
    if (!e.exec(sql) || !e.isActive())
        return false;
    return e.next(nullptr, true);
}

// Call this once, after all addColumn calls, since it also puts the two standard columns into
// m_entry. It either creates the whole table or adds what an existing one lacks; it does not
// remove, rename or retype a column.
void Table::createTable()
{
    // Each prepend goes to the front, so SortID is put in first and ID second to get the order ID,
    // SortID, then the declared columns.
    m_entry.prepend(EntryColumn(kSortId, QStringLiteral("NUM"), QStringLiteral("ID"), true));
    m_entry.prepend(EntryColumn(kId, QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT"), QString()));
    const QString t = DatabaseQuery::quotedTable(m_name);
    if (!tableExists()) {
        QStringList cols;
        for (const EntryColumn &c : m_entry)
            cols << c.name + QLatin1Char(' ') + c.type();
        prepareExec(QStringLiteral("CREATE TABLE ") + t + QStringLiteral(" (") + cols.join(QLatin1Char(',')) + QStringLiteral(");"));
        return; // every column was just created
    }
    // Upgrade an older table by addition: add each missing column and give
    // every existing row its default. Only columns that are missing are
    // altered, so no "duplicate column" statement runs.
    const EntryStructure existing = actualBaseStructure();
    for (const EntryColumn &c : m_entry) {
        if (existing.has(c.name))
            continue;
        // If the column could not be added, the update below would fail too, so the loop moves on
        // to the next column.
        if (!prepareExec(QStringLiteral("ALTER TABLE ") + t + QStringLiteral(" ADD COLUMN ") + c.name + QLatin1Char(' ')
                         + c.type() + QLatin1Char(';')))
            continue;
        // A raw default is pasted in as SQL and may therefore name another column: SortID=ID gives
        // each old row its own ID as sort id, so row 7 gets 7. Any other default is bound as a
        // value, which keeps quotes in it from mattering.
        if (c.rawDefault()) {
            prepareExec(QStringLiteral("UPDATE ") + t + QStringLiteral(" SET ") + c.name + QLatin1Char('=')
                        + c.defaultValue().toString() + QLatin1Char(';'));
        } else {
            const QString sql = QStringLiteral("UPDATE ") + t + QStringLiteral(" SET ") + c.name + QStringLiteral("=?;");
            // This branch talks to the executer directly and so must take the lock itself; in the
            // other one prepareExec takes it. Prepare, bind and exec stay under one hold.
            std::lock_guard<DatabaseQueryMutex> lock(databaseQueryMutex());
            QueryExecuter &e = executer();
            if (!e.prepare(sql))
                continue;
            e.addBindValue(DatabaseQuery::boundValue(c.defaultValue(), WHERE_EQUAL));
            e.exec(sql);
        }
    }
}

// Gives the columns as the database has them, while m_entry has those the program declared.
// createTable compares the two to find what is missing.
EntryStructure Table::actualBaseStructure()
{
    std::lock_guard<DatabaseQueryMutex> lock(databaseQueryMutex());
    return executer().tableRecord(m_name);
}

EntryStructure Table::recordedStructure() const
{
    std::lock_guard<DatabaseQueryMutex> lock(databaseQueryMutex());
    return executer().record();
}

// A table that is not there is not an error. SQLite also forgets a dropped table's ID counter, so
// the IDs of a table created again start over.
bool Table::removeTable()
{
    return prepareExec(QStringLiteral("DROP TABLE IF EXISTS ") + DatabaseQuery::quotedTable(m_name) + QLatin1Char(';'));
}

// Deletes the rows and keeps the table. With AUTOINCREMENT, SQLite remembers the largest ID used,
// so new rows do not take the IDs of the deleted ones.
bool Table::clearTable()
{
    DatabaseQuery dq;
    dq.deleteFrom(m_name).selectAll();
    return prepareExec(dq);
}

// ---- rows -----------------------------------------------------------------

QVariant Table::get(const QString &name) const
{
    const EntryColumn *c = m_entry.column(name);
    if (!c) {
        qDebug() << "Invalid Column Name:" << name;
        return QVariant();
    }
    return c->value;
}

// Changes the row in memory only; saveEntry or addEntry writes it. An unknown column name is
// ignored without a message.
void Table::set(const QString &name, const QVariant &value)
{
    std::lock_guard<DatabaseQueryMutex> lock(databaseQueryMutex());
    EntryColumn *c = m_entry.column(name);
    if (!c)
        return;
    c->value = value;
    c->valueSet = true;
}

int Table::add(EntryStructure entry, bool invertSortId)
{
    // Packing is done before the lock is taken, so other threads wait only for the insert itself.
    const EntryStructure packed = packStructure(entry);
    std::lock_guard<DatabaseQueryMutex> lock(databaseQueryMutex());
    const int id = executer().insert(m_name, packed, invertSortId);
    if (id < 0)
        return -1;
    // The insert wrote every column and then the sort id: the row is complete,
    // and writing it again (large SVG columns included) would only repeat it.
    return invertSortId ? -id : id;
}

// Inserts a copy of the current row. m_entry is not given the new ID, so a saveEntry right after
// this would still aim at the ID the row held before; take the new one from the return value or
// from getInsertID.
int Table::addEntry(bool invertSortId)
{
    return add(currentRow(), invertSortId);
}

// Returns a reference to a member that the next call may rewrite, so the caller holds the lock and
// takes a copy. The text depends on column names and their order only, so saving many rows of one
// kind builds it once.
const QString &Table::saveText(const EntryStructure &packed)
{
    // Built again only when the table's name or its row's columns change.
    bool same = m_saveTable == m_name && !m_saveSql.isEmpty();
    int n = 0;
    for (const EntryColumn &c : packed) {
        if (!same)
            break;
        if (c.name == kId || c.name.isEmpty())
            continue;
        same = n < m_saveColumns.size() && m_saveColumns.at(n) == c.name;
        ++n;
    }
    // The count catches a row that has fewer columns than the kept text. With A, B, C kept and a
    // row of A, B, each name matches but n is 2 and not 3, so the text is built again.
    if (same && n == m_saveColumns.size())
        return m_saveSql;
    m_saveTable = m_name;
    m_saveColumns.clear();
    m_savePlaceholders.clear();
    QStringList assignments;
    for (const EntryColumn &c : packed) {
        if (c.name != kId && !c.name.isEmpty()) {
            m_saveColumns << c.name;
            // These names run parallel to m_saveColumns, so save can bind by position without
            // putting each name together again for every row.
            m_savePlaceholders << QLatin1Char(':') + c.name;
            assignments << c.name + QStringLiteral("=:") + c.name;
        }
    }
    // A row of ID, SortID and Name gives SET SortID=:SortID,Name=:Name WHERE ID=:ID. The ID is
    // left out of the assignments because it only picks the row.
    m_saveSql = QStringLiteral("UPDATE ") + DatabaseQuery::quotedTable(m_name) + QStringLiteral(" SET ")
                + assignments.join(QLatin1Char(',')) + QStringLiteral(" WHERE ID=:ID;");
    return m_saveSql;
}

// Writes all columns of the packed row to the stored row with the same ID. True means that row
// exists and holds the values; an update that ran but matched nothing counts as a failure.
bool Table::save(const EntryStructure &entry)
{
    const EntryStructure packed = packStructure(entry);
    // Nothing to write (an edit that changed none of the stored columns):
    // stored is what the row holds, provided it is still there.
    const bool anyColumn = std::any_of(packed.cbegin(), packed.cend(), [](const EntryColumn &c) {
        return c.name != kId && !c.name.isEmpty();
    });
    if (!anyColumn) {
        const int id = packed.get(kId).toInt();
        // Greater than zero, because countEntries gives -1 when the count could not be taken, and
        // that must not pass for a row that exists.
        if (countEntries(kId, id, WHERE_EQUAL) > 0)
            return true;
        qWarning().noquote() << QStringLiteral("Could not write the row: the table %1 has no row with the ID %2 any more.")
                                    .arg(m_name)
                                    .arg(id);
        return false;
    }
    // Prepared, bound and run under one hold of the lock, which also guards
    // the statement's text kept between rows.
    std::lock_guard<DatabaseQueryMutex> lock(databaseQueryMutex());
    const QString sql = saveText(packed);
    QueryExecuter &e = executer();
    if (!e.prepare(sql))
        return false;
    int n = 0;
    // This condition has to stay the same as the one in saveText. If the two differed, n would
    // drift and values would be bound to the wrong placeholders.
    for (const EntryColumn &c : packed) {
        if (c.name != kId && !c.name.isEmpty())
            e.bindValue(m_savePlaceholders.at(n++), c.value);
    }
    const int id = packed.get(kId).toInt();
    e.bindValue(QStringLiteral(":ID"), id);
    if (!e.exec(sql))
        return false;
    return rowWasThere(e, id);
}

// Speaks of the calling thread's own executer, so ask on the thread that ran the statement and
// before it runs another.
bool Table::lastStatementFoundDatabaseHeld() const
{
    std::lock_guard<DatabaseQueryMutex> lock(databaseQueryMutex());
    return executer().lastRunFoundDatabaseHeld();
}

// next gives false both at the end of the rows and when a step fails. This tells the two apart,
// and is worth asking after any loop over rows whose result must be complete.
bool Table::selectionBrokeOff() const
{
    std::lock_guard<DatabaseQueryMutex> lock(databaseQueryMutex());
    return executer().lastStepFailed();
}

// An update that matched no row stored nothing: the row was removed (the
// other program removes rows too) after it was read. IDs are never given
// again, so a missing row is never a different row of the same ID.
bool Table::rowWasThere(QueryExecuter &e, int id) const
{
    // SQLite counts a matched row as changed even when the new values equal the old ones, so 0
    // really means that no row matched.
    if (e.rowsAffected() != 0)
        return true;
    qWarning().noquote() << QStringLiteral("Could not write the row: the table %1 has no row with the ID %2 any more.")
                                .arg(m_name)
                                .arg(id);
    return false;
}

bool Table::saveEntry()
{
    return save(currentRow());
}

bool Table::removeLike(const QString &column, const QVariant &value, _Where where, bool doNext)
{
    DatabaseQuery dq;
    dq.deleteFrom(m_name).filter(column, value, where);
    return doNext ? prepareExecNext(dq, true) : prepareExec(dq);
}

bool Table::removeEntry(int id)
{
    return removeLike(kId, id, WHERE_EQUAL, false);
}

// Deletes the stored row that has the current row's ID. m_entry keeps its values, so they can
// still be read afterwards.
bool Table::removeEntry()
{
    return removeEntry(get(kId).toInt());
}

// Writes the sort id alone, which spares rewriting the other columns when rows are reordered. The
// current row in m_entry is not updated.
bool Table::updateSortId(int entryId, int sortId)
{
    DatabaseQuery dq;
    dq.update(m_name).set(kSortId, sortId).filter(kId, entryId, WHERE_EQUAL);
    std::lock_guard<DatabaseQueryMutex> lock(databaseQueryMutex());
    QueryExecuter &e = executer();
    // The number of affected rows belongs to the executer's last statement, so it is read under
    // the same hold of the lock and before finish.
    const bool ok = e.prepareExec(dq) && rowWasThere(e, entryId);
    e.finish();
    return ok;
}

// Walks a selection that is already running, so start it with doNext false; otherwise its first
// row has been taken before this begins. m_entry is overwritten along the way. When a step fails,
// the IDs read so far are still returned and complete is set to false. Pass null if that does not
// matter.
std::vector<int> Table::getSelectionIds(bool *complete)
{
    std::vector<int> ids;
    while (next(true, false))
        ids.push_back(get(kId).toInt());
    if (complete)
        *complete = !selectionBrokeOff();
    return ids;
}

// Copies one column into another within each matching row, in a single UPDATE, so no values pass
// through the program.
bool Table::setFieldValuesToFieldValues(const QString &columnSet, const QString &columnGet,
                                        const QString &conditionField, const QVariant &conditionValue,
                                        _Where conditionWhere)
{
    DatabaseQuery dq;
    dq.update(m_name).setToColumn(columnSet, columnGet).filter(conditionField, conditionValue, conditionWhere);
    return prepareExec(dq);
}

bool Table::setFieldValuesToValue(const QString &columnSet, const QVariant &value, const QString &conditionField,
                                  const QVariant &conditionValue, _Where conditionWhere)
{
    DatabaseQuery dq;
    dq.update(m_name).set(columnSet, value).filter(conditionField, conditionValue, conditionWhere);
    return prepareExec(dq);
}

// The source column is emptied only after the copy succeeded, so a failure in the first step loses
// nothing. These are two statements: if the second fails, the values stand in both columns. The
// condition is evaluated again by the second one, so it should not depend on the column the first
// has just written.
bool Table::transferValuesFromColumnToColumn(const QString &columnTo, const QString &columnFrom,
                                             const QString &conditionField, const QVariant &conditionValue,
                                             _Where conditionWhere)
{
    return setFieldValuesToFieldValues(columnTo, columnFrom, conditionField, conditionValue, conditionWhere)
           && setFieldValuesToValue(columnFrom, QString(), conditionField, conditionValue, conditionWhere);
}

// Copies all rows within the database in one INSERT, so both tables must be reachable over this
// connection. The map's keys are columns of this table and its values columns of the other: Title
// mapped to Name fills Title from Name. A column found neither in the map nor in the other table
// is left out. IDs are copied where both have them, so an ID already present here makes the whole
// statement fail.
bool Table::copyAllTableContents(std::shared_ptr<Table> otherTable, std::map<QString, QString> columnRenameMap)
{
    if (!otherTable)
        return false;
    QStringList destination, source;
    for (const EntryColumn &c : m_entry) {
        auto it = columnRenameMap.find(c.name);
        QString from;
        if (it != columnRenameMap.end())
            from = it->second;
        else if (otherTable->m_entry.has(c.name))
            from = c.name;
        else
            continue;
        // Column names cannot be bound as parameters and go into the text unquoted, so anything
        // but a plain name stops the copy before a statement is run.
        if (!DatabaseQuery::isPlainName(c.name) || !DatabaseQuery::isPlainName(from)) {
            qWarning() << "Cannot copy table contents, invalid column name:" << c.name << from;
            return false;
        }
        destination << c.name;
        source << from;
    }
    return prepareExec(QStringLiteral("INSERT INTO ") + DatabaseQuery::quotedTable(m_name) + QLatin1Char('(')
                       + destination.join(QLatin1Char(',')) + QStringLiteral(") SELECT ") + source.join(QLatin1Char(','))
                       + QStringLiteral(" FROM ") + DatabaseQuery::quotedTable(otherTable->m_name) + QLatin1Char(';'));
}

// ---- selections -----------------------------------------------------------

DatabaseQuery Table::filterOf(const QString &column, const QVariant &value, int where) const
{
    DatabaseQuery q;
    q.filter(column, value, where);
    return q;
}

// The meaning of the result depends on doNext. With true, it says that a first row was found and
// now stands in m_entry. With false, it says only that the statement ran, perhaps with no rows at
// all, and the caller fetches them with next.
bool Table::runSelection(const DatabaseQuery &query, bool doNext)
{
    return doNext ? prepareExecNext(query, true) : prepareExec(query);
}

// The query must give its result in a column called Count. The number is read from the executer,
// so the current row in m_entry is not disturbed, and a result that is not a number is also
// reported as -1.
int Table::countEntries(const DatabaseQuery &query)
{
    // A count that could not be taken is -1, never an empty table's 0.
    std::lock_guard<DatabaseQueryMutex> lock(databaseQueryMutex());
    QueryExecuter &e = executer();
    if (!e.prepareExecNext(query))
        return -1;
    bool ok = false;
    const int count = e.get(QStringLiteral("Count")).toInt(&ok);
    return ok ? count : -1;
}

// Expects a query that gives the columns Value and Count, and holds the lock until the last row is
// read. On failure counts is empty, never partly filled.
bool Table::countEntriesBy(const DatabaseQuery &query, QHash<QString, int> &counts)
{
    counts.clear();
    const QString value = QStringLiteral("Value");
    const QString count = QStringLiteral("Count");
    std::lock_guard<DatabaseQueryMutex> lock(databaseQueryMutex());
    QueryExecuter &e = executer();
    if (!e.prepareExec(query))
        return false;
    while (e.next(nullptr, false))
        counts[e.get(value).toString()] += e.get(count).toInt();
    if (e.lastStepFailed()) {
        counts.clear(); // a part of the counts is not the counts
        return false;
    }
    return true;
}

int Table::countEntries(const QString &column, const QVariant &value, _Where where)
{
    DatabaseQuery dq;
    dq.count(m_name).filter(column, value, where);
    return countEntries(dq);
}

// In these method names each L is one condition and LorL is a pair joined by OR. Here the first
// condition must hold together with at least one of the other two.
int Table::countEntries_L_LorL(const QString &column1, const QString &column2, const QString &column3,
                               const QVariant &value1, const QVariant &value2, const QVariant &value3,
                               _Where where1, _Where where2, _Where where3)
{
    DatabaseQuery alt;
    // The pair is built as a query of its own, so it goes into andWhere as one operand and the OR
    // does not spread to the first condition.
    alt.orWhere(filterOf(column2, value2, where2), filterOf(column3, value3, where3));
    DatabaseQuery dq;
    dq.count(m_name).andWhere(filterOf(column1, value1, where1), alt);
    return countEntries(dq);
}

int Table::countEntries_LL_LorL(const QString &column1, const QString &column2, const QString &column3,
                                const QString &column4, const QVariant &value1, const QVariant &value2,
                                const QVariant &value3, const QVariant &value4, _Where where1, _Where where2,
                                _Where where3, _Where where4)
{
    DatabaseQuery alt;
    alt.orWhere(filterOf(column3, value3, where3), filterOf(column4, value4, where4));
    DatabaseQuery dq;
    dq.count(m_name).andWhere(filterOf(column1, value1, where1), filterOf(column2, value2, where2), alt);
    return countEntries(dq);
}

// The range on betweenColumn and both further conditions must all hold. The
// selectEntries_BetweenLL methods use the same form, so a count and a selection with equal
// arguments cover the same rows.
int Table::countEntries_BetweenLL(const QString &betweenColumn, const QString &column1, const QString &column2,
                                  const QVariant &betweenLower, const QVariant &betweenUpper, const QVariant &value1,
                                  const QVariant &value2, _Where where1, _Where where2)
{
    DatabaseQuery range;
    range.between(betweenColumn, betweenLower, betweenUpper);
    DatabaseQuery dq;
    dq.count(m_name).andWhere(range, filterOf(column1, value1, where1), filterOf(column2, value2, where2));
    return countEntries(dq);
}

int Table::countEntries_BetweenL(const QString &betweenColumn, const QString &column1, const QVariant &betweenLower,
                                 const QVariant &betweenUpper, const QVariant &value1, _Where where1)
{
    DatabaseQuery range;
    range.between(betweenColumn, betweenLower, betweenUpper);
    DatabaseQuery dq;
    dq.count(m_name).andWhere(range, filterOf(column1, value1, where1));
    return countEntries(dq);
}

bool Table::selectAllEntries()
{
    DatabaseQuery dq;
    dq.select(m_name).selectAll();
    return runSelection(dq, false);
}

// Runs on the table's thread for signal_selectEntries. With doNext true the row is already in
// m_entry when the finished signal goes out.
void Table::doSelectEntries(const QString &column, const QVariant &value, _Where where, bool doNext)
{
    emit finished_selectEntries(selectEntries(column, value, where, doNext));
}

bool Table::selectEntries(const DatabaseQuery &query, bool doNext)
{
    return runSelection(query, doNext);
}

bool Table::selectEntries(const QString &column, const QVariant &value, _Where where, bool doNext)
{
    DatabaseQuery dq;
    dq.select(m_name).filter(column, value, where);
    return runSelection(dq, doNext);
}

bool Table::selectFirst(const QString &column, const QVariant &value, _Where where)
{
    return selectEntries(column, value, where, true);
}

bool Table::selectFirst(const DatabaseQuery &query)
{
    return runSelection(query, true);
}

// With doNext true the order decides which row is taken: ascending by SortID leaves the matching
// row with the smallest SortID in m_entry.
bool Table::selectOrderedEntries(const QString &column, const QVariant &value, _Where where,
                                 const QString &orderColumn, bool orderAscending, bool doNext)
{
    DatabaseQuery dq;
    dq.select(m_name).filter(column, value, where).orderBy(orderColumn, orderAscending);
    return runSelection(dq, doNext);
}

// Both conditions must hold. The LLL and LLLL forms below only add further conditions that must
// hold as well.
bool Table::selectEntries_LL(const QString &column1, const QString &column2, const QVariant &value1,
                             const QVariant &value2, _Where where1, _Where where2, bool doNext)
{
    DatabaseQuery dq;
    dq.select(m_name).andWhere(filterOf(column1, value1, where1), filterOf(column2, value2, where2));
    return runSelection(dq, doNext);
}

bool Table::selectOrderedEntries_LL(const QString &column1, const QString &column2, const QVariant &value1,
                                    const QVariant &value2, _Where where1, _Where where2,
                                    const QString &orderColumn, bool orderAscending, bool doNext)
{
    DatabaseQuery dq;
    dq.select(m_name)
        .andWhere(filterOf(column1, value1, where1), filterOf(column2, value2, where2))
        .orderBy(orderColumn, orderAscending);
    return runSelection(dq, doNext);
}

bool Table::selectEntries_LLL(const QString &column1, const QString &column2, const QString &column3,
                              const QVariant &value1, const QVariant &value2, const QVariant &value3,
                              _Where where1, _Where where2, _Where where3, bool doNext)
{
    DatabaseQuery dq;
    dq.select(m_name).andWhere(filterOf(column1, value1, where1), filterOf(column2, value2, where2),
                               filterOf(column3, value3, where3));
    return runSelection(dq, doNext);
}

bool Table::selectEntries_LLLL(const QString &column1, const QString &column2, const QString &column3,
                               const QString &column4, const QVariant &value1, const QVariant &value2,
                               const QVariant &value3, const QVariant &value4, _Where where1, _Where where2,
                               _Where where3, _Where where4, bool doNext)
{
    DatabaseQuery dq;
    dq.select(m_name).andWhere(filterOf(column1, value1, where1), filterOf(column2, value2, where2),
                               filterOf(column3, value3, where3), filterOf(column4, value4, where4));
    return runSelection(dq, doNext);
}

// Rows must meet the first two conditions and at least one of the last two. With values 1, 2, 3
// and 4, a row holding 1, 2, 9, 4 is selected and one holding 1, 9, 3, 4 is not.
bool Table::selectEntries_LL_LorL(const QString &column1, const QString &column2, const QString &column3,
                                  const QString &column4, const QVariant &value1, const QVariant &value2,
                                  const QVariant &value3, const QVariant &value4, _Where where1, _Where where2,
                                  _Where where3, _Where where4, bool doNext)
{
    DatabaseQuery alt;
    alt.orWhere(filterOf(column3, value3, where3), filterOf(column4, value4, where4));
    DatabaseQuery dq;
    dq.select(m_name).andWhere(filterOf(column1, value1, where1), filterOf(column2, value2, where2), alt);
    return runSelection(dq, doNext);
}

bool Table::selectOrderedEntries_LL_LorL(const QString &column1, const QString &column2, const QString &column3,
                                         const QString &column4, const QVariant &value1, const QVariant &value2,
                                         const QVariant &value3, const QVariant &value4, _Where where1,
                                         _Where where2, _Where where3, _Where where4, const QString &orderColumn,
                                         bool orderAscending, bool doNext)
{
    DatabaseQuery alt;
    alt.orWhere(filterOf(column3, value3, where3), filterOf(column4, value4, where4));
    DatabaseQuery dq;
    dq.select(m_name)
        .andWhere(filterOf(column1, value1, where1), filterOf(column2, value2, where2), alt)
        .orderBy(orderColumn, orderAscending);
    return runSelection(dq, doNext);
}

bool Table::selectEntries_L_LorL(const QString &column1, const QString &column2, const QString &column3,
                                 const QVariant &value1, const QVariant &value2, const QVariant &value3,
                                 _Where where1, _Where where2, _Where where3, bool doNext)
{
    DatabaseQuery alt;
    alt.orWhere(filterOf(column2, value2, where2), filterOf(column3, value3, where3));
    DatabaseQuery dq;
    dq.select(m_name).andWhere(filterOf(column1, value1, where1), alt);
    return runSelection(dq, doNext);
}

bool Table::selectOrderedEntries_L_LorL(const QString &column1, const QString &column2, const QString &column3,
                                        const QVariant &value1, const QVariant &value2, const QVariant &value3,
                                        _Where where1, _Where where2, _Where where3, const QString &orderColumn,
                                        bool orderAscending, bool doNext)
{
    DatabaseQuery alt;
    alt.orWhere(filterOf(column2, value2, where2), filterOf(column3, value3, where3));
    DatabaseQuery dq;
    dq.select(m_name).andWhere(filterOf(column1, value1, where1), alt).orderBy(orderColumn, orderAscending);
    return runSelection(dq, doNext);
}

bool Table::selectEntries_BetweenLL(const QString &betweenColumn, const QString &column1, const QString &column2,
                                    const QVariant &betweenLower, const QVariant &betweenUpper,
                                    const QVariant &value1, const QVariant &value2, _Where where1, _Where where2,
                                    bool doNext)
{
    DatabaseQuery range;
    range.between(betweenColumn, betweenLower, betweenUpper);
    DatabaseQuery dq;
    dq.select(m_name).andWhere(range, filterOf(column1, value1, where1), filterOf(column2, value2, where2));
    return runSelection(dq, doNext);
}

bool Table::selectEntries_BetweenL(const QString &betweenColumn, const QString &column1,
                                   const QVariant &betweenLower, const QVariant &betweenUpper,
                                   const QVariant &value1, _Where where1, bool doNext)
{
    DatabaseQuery range;
    range.between(betweenColumn, betweenLower, betweenUpper);
    DatabaseQuery dq;
    dq.select(m_name).andWhere(range, filterOf(column1, value1, where1));
    return runSelection(dq, doNext);
}

bool Table::selectOrderedEntries_BetweenL(const QString &betweenColumn, const QString &column1,
                                          const QVariant &betweenLower, const QVariant &betweenUpper,
                                          const QVariant &value1, _Where where1, const QString &orderColumn,
                                          bool orderAscending, bool doNext)
{
    DatabaseQuery range;
    range.between(betweenColumn, betweenLower, betweenUpper);
    DatabaseQuery dq;
    dq.select(m_name).andWhere(range, filterOf(column1, value1, where1)).orderBy(orderColumn, orderAscending);
    return runSelection(dq, doNext);
}

bool Table::selectOrderedEntries_BetweenLL(const QString &betweenColumn, const QString &column1,
                                           const QString &column2, const QVariant &betweenLower,
                                           const QVariant &betweenUpper, const QVariant &value1,
                                           const QVariant &value2, _Where where1, _Where where2,
                                           const QString &orderColumn, bool orderAscending, bool doNext)
{
    DatabaseQuery range;
    range.between(betweenColumn, betweenLower, betweenUpper);
    DatabaseQuery dq;
    dq.select(m_name)
        .andWhere(range, filterOf(column1, value1, where1), filterOf(column2, value2, where2))
        .orderBy(orderColumn, orderAscending);
    return runSelection(dq, doNext);
}

// Gives one row for each first letter in nameColumn, in alphabetical order: Adam, Anna and Bob
// make two rows, one for A and one for B. That suits a letter index for a long list.
bool Table::getFirstInAlphabetGroup(const QString &nameColumn, const QString &column2, const QVariant &value2,
                                    _Where where2, bool doNext)
{
    DatabaseQuery dq;
    dq.select(m_name).filter(column2, value2, where2).groupByFirstLetter(nameColumn).orderBy(nameColumn, true);
    return runSelection(dq, doNext);
}

// ---- combining ------------------------------------------------------------

EntryStructure Table::combine(const QList<EntryStructure> &entryList, const QList<QString> &prefixes)
{
    if (entryList.size() != prefixes.size()) {
        qCritical() << "Entry list and prefix list must have the same number ofentries.";
        return EntryStructure();
    }
    EntryStructure result;
    for (int i = 0; i < entryList.size(); ++i) {
        for (EntryColumn c : entryList.at(i)) {
            c.name = prefixes.at(i) + c.name;
            result.append(c);
        }
    }
    return result;
}

// Where both have a column, the value of two wins and the column keeps its place in one: A=1, B=2
// combined with B=3, C=4 gives A=1, B=3, C=4. The first row is passed by value, so the caller's
// own is not changed.
EntryStructure Table::combineTwo(EntryStructure one, const EntryStructure &two)
{
    for (const EntryColumn &c : two) {
        if (one.has(c.name))
            one.set(c.name, c.value);
        else
            one.append(c);
    }
    return one;
}

// Undoes a combine by sorting the columns into one structure for each prefix. The first prefix
// that matches wins, so a longer prefix must stand before a shorter one that it begins with. The
// match is case-sensitive, and columns that match no prefix are collected under the empty key.
QMap<QString, EntryStructure> Table::separate(const QList<QPair<QString, bool>> &prefixes,
                                              const EntryStructure &entry)
{
    QMap<QString, EntryStructure> result;
    for (EntryColumn c : entry) {
        QString key;
        for (const auto &p : prefixes) {
            if (c.name.startsWith(p.first)) {
                key = p.first;
                if (p.second)
                    c.name.remove(p.first, Qt::CaseInsensitive);
                break;
            }
        }
        result[key].append(c);
    }
    return result;
}

// ---- list-valued columns --------------------------------------------------

namespace {

// Only logs. The list readers below still return the elements they read before the error.
void warnOnError(const QXmlStreamReader &reader)
{
    if (reader.hasError())
        qWarning() << "XML error:" << reader.errorString();
}

// A reader is costly to make (its buffers and tables): the short texts of
// map columns, read once per row when lists fill, share one reader per thread.
QXmlStreamReader &reusedReader(const QString &text)
{
    thread_local QXmlStreamReader reader;
    // Text and error state from the previous use are cleared first. Since the reader is shared, a
    // text must be read to its end before this is called again on the same thread.
    reader.clear();
    reader.addData(text);
    return reader;
}

// Reads a map text in exactly the form this program writes it ("<map>",
// then <element key="k" val="v"/> per entry, then "</map>", values without
// entities or characters an XML reader would change). Anything else, or a
// text that only starts like one, is left to the XML reader: false.
bool readPlainMap(const QString &text, QMap<QString, QString> &result)
{
    const QStringView s(text);
    // The writer closes an element without content this way, so this is how an empty map is
    // stored.
    if (s == u"<map/>")
        return true;
    if (!s.startsWith(u"<map>"))
        return false;
    // An XML reader turns tabs and line breaks in an attribute into spaces and resolves entities,
    // so a text with such characters would give different values here. These are left to the real
    // reader.
    const auto plain = [](QStringView v) {
        for (const QChar c : v) {
            if (c.unicode() < 0x20 || c == u'&' || c == u'<' || c == u'>')
                return false;
        }
        return true;
    };
    constexpr QStringView open = u"<element key=\"", middle = u"\" val=\"", close = u"\"/>";
    // Starts behind the 5 characters of the opening tag. For a map with the single entry a=b, the
    // key is found at 19 and the value at 27; pos then moves to 31, where the closing tag ends the
    // loop.
    qsizetype pos = 5;
    while (true) {
        const QStringView rest = s.mid(pos);
        if (rest == u"</map>")
            return true;
        if (!rest.startsWith(open))
            return false;
        pos += open.size();
        // The next quote is the end of the key, because the writer stores a quote inside a value
        // as an entity.
        const qsizetype keyEnd = s.indexOf(u'"', pos);
        if (keyEnd < 0 || !s.mid(keyEnd).startsWith(middle))
            return false;
        const QStringView key = s.mid(pos, keyEnd - pos);
        pos = keyEnd + middle.size();
        const qsizetype valueEnd = s.indexOf(u'"', pos);
        if (valueEnd < 0 || !s.mid(valueEnd).startsWith(close))
            return false;
        const QStringView value = s.mid(pos, valueEnd - pos);
        // A false from here on can leave entries already inserted, so the caller clears the map
        // before it tries again.
        if (!plain(key) || !plain(value))
            return false;
        result.insert(key.toString(), value.toString());
        pos = valueEnd + close.size();
    }
}

// Runs body on a compact writer and returns the text. No XML declaration is written, so the text
// begins directly with the root element, which xmlStringToStringMap and readPlainMap depend on.
template <typename F>
QString writeXml(F body)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    writer.setAutoFormatting(false);
    body(writer);
    writer.writeEndDocument(); // closes a root written as an empty element
    buffer.close();
    // writeEndDocument adds a line break. Without its removal, readPlainMap would never find the
    // closing tag as the exact rest of the text.
    if (bytes.endsWith('\n'))
        bytes.chop(1);
    return QString::fromUtf8(bytes);
}

} // namespace

// The reader must stand on a start element, since it has no attributes elsewhere. A missing
// attribute gives an empty string, so a list entry without one still keeps its place.
QString Table::readAttribute(QXmlStreamReader *xmlReader, const QString &attributeName)
{
    const QXmlStreamAttributes a = xmlReader->attributes();
    return a.hasAttribute(attributeName) ? a.value(attributeName).toString() : QString();
}

// Reading the text moves the reader on to the element's end tag, which fits the callers' loops.
// The image size comes from the decoded data, not from the width and height attributes. Data that
// cannot be decoded gives a null image.
QImage Table::readImage(QXmlStreamReader *xmlReader, const QString &attributeName)
{
    if (xmlReader->name() != attributeName)
        return QImage();
    const QByteArray data = QByteArray::fromBase64(xmlReader->readElementText().toLatin1());
    QImage image;
    image.loadFromData(data);
    return image;
}

QList<QString> Table::xmlStringToStringList(const QString &xmlList)
{
    QList<QString> result;
    if (xmlList.isEmpty())
        return result;
    QXmlStreamReader reader(xmlList);
    // atEnd also becomes true after an error, so a damaged text ends the loop and does not keep it
    // running.
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("element"))
            result << readAttribute(&reader, QStringLiteral("val"));
    }
    warnOnError(reader);
    return result;
}

QString Table::stringListToXmlString(const QList<QString> &stringList)
{
    return writeXml([&](QXmlStreamWriter &w) {
        w.writeStartElement(QStringLiteral("list"));
        for (const QString &s : stringList) {
            w.writeEmptyElement(QStringLiteral("element"));
            w.writeAttribute(QStringLiteral("val"), s);
        }
        w.writeEndElement();
    });
}

// A text that is not a number becomes 0 and is not dropped, so positions are kept: 7, x, 9 gives
// 7, 0, 9.
QList<int> Table::xmlStringToIntList(const QString &xmlList)
{
    QList<int> result;
    for (const QString &s : xmlStringToStringList(xmlList))
        result << s.toInt(nullptr, 10);
    return result;
}

QString Table::intListToXmlString(const QList<int> &intList)
{
    QList<QString> texts;
    for (int i : intList)
        texts << QString::number(i);
    return stringListToXmlString(texts);
}

QList<qreal> Table::xmlStringToRealList(const QString &xmlList)
{
    QList<qreal> result;
    for (const QString &s : xmlStringToStringList(xmlList))
        result << s.toDouble();
    return result;
}

// Goes through realText, so each number keeps six significant digits.
QString Table::realListToXmlString(const QList<qreal> &realList)
{
    QList<QString> texts;
    for (qreal v : realList)
        texts << realText(v);
    return stringListToXmlString(texts);
}

QList<QImage> Table::xmlStringToImageList(const QString &xmlList)
{
    QList<QImage> result;
    if (xmlList.isEmpty())
        return result;
    QXmlStreamReader reader(xmlList);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("image"))
            result << readImage(&reader, QStringLiteral("image"));
    }
    warnOnError(reader);
    return result;
}

QString Table::imageListToXmlString(const QList<QImage> &imageList)
{
    return writeXml([&](QXmlStreamWriter &w) {
        w.writeStartElement(QStringLiteral("imagelist"));
        for (const QImage &image : imageList) {
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            // PNG keeps the pixels without loss. A null image writes no data, and its empty
            // element reads back as a null image, so the list keeps its length.
            image.save(&buffer, "PNG");
            w.writeStartElement(QStringLiteral("image"));
            w.writeAttribute(QStringLiteral("x"), QStringLiteral("0"));
            w.writeAttribute(QStringLiteral("y"), QStringLiteral("0"));
            w.writeAttribute(QStringLiteral("width"), QString::number(image.width()));
            w.writeAttribute(QStringLiteral("height"), QString::number(image.height()));
            w.writeCDATA(QString::fromLatin1(png.toBase64()));
            w.writeEndElement();
        }
        w.writeEndElement();
    });
}

QByteArray Table::createImagesXML(const QList<QImage> &data)
{
    return imageListToXmlString(data).toUtf8();
}

// Entries read before an error are returned, and whole then tells the caller that the list may be
// cut short, which matters before it is changed and written back. An empty text is a whole, empty
// list.
QList<QPair<QString, QString>> Table::xmlStringToStringPairList(const QString &xmlList, bool *whole)
{
    QList<QPair<QString, QString>> result;
    if (whole)
        *whole = true;
    if (xmlList.isEmpty())
        return result;
    QXmlStreamReader reader(xmlList);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("element"))
            result << qMakePair(readAttribute(&reader, QStringLiteral("val1")), readAttribute(&reader, QStringLiteral("val2")));
    }
    warnOnError(reader);
    if (whole)
        *whole = !reader.hasError();
    return result;
}

QString Table::stringPairListToXmlString(const QList<QPair<QString, QString>> &pairList)
{
    return writeXml([&](QXmlStreamWriter &w) {
        w.writeStartElement(QStringLiteral("pairlist"));
        for (const auto &p : pairList) {
            w.writeEmptyElement(QStringLiteral("element"));
            w.writeAttribute(QStringLiteral("val1"), p.first);
            w.writeAttribute(QStringLiteral("val2"), p.second);
        }
        w.writeEndElement();
    });
}

// Only the element name is checked, not the root's. A text written by stringPairListToXmlString
// can thus be read here too, and its third values come out empty.
QList<std::tuple<QString, QString, QString>> Table::xmlStringToStringTripletList(const QString &xmlList,
                                                                               bool *whole)
{
    QList<std::tuple<QString, QString, QString>> result;
    if (whole)
        *whole = true;
    if (xmlList.isEmpty())
        return result;
    QXmlStreamReader reader(xmlList);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("element"))
            result << std::make_tuple(readAttribute(&reader, QStringLiteral("val1")),
                                      readAttribute(&reader, QStringLiteral("val2")),
                                      readAttribute(&reader, QStringLiteral("val3")));
    }
    warnOnError(reader);
    if (whole)
        *whole = !reader.hasError();
    return result;
}

QString Table::stringTripletListToXmlString(const QList<std::tuple<QString, QString, QString>> &tripletList)
{
    return writeXml([&](QXmlStreamWriter &w) {
        w.writeStartElement(QStringLiteral("list"));
        for (const auto &t : tripletList) {
            w.writeEmptyElement(QStringLiteral("element"));
            w.writeAttribute(QStringLiteral("val1"), std::get<0>(t));
            w.writeAttribute(QStringLiteral("val2"), std::get<1>(t));
            w.writeAttribute(QStringLiteral("val3"), std::get<2>(t));
        }
        w.writeEndElement();
    });
}

// A text that does not start with an opening bracket is taken as a plain value and stored under
// defaultKey. That includes the empty text, which gives one entry with an empty value, not an
// empty map. Map texts take the quick path first and the XML reader only if that fails.
QMap<QString, QString> Table::xmlStringToStringMap(const QString &xmlMap, const QString &defaultKey)
{
    QMap<QString, QString> result;
    if (!xmlMap.startsWith(QLatin1Char('<'))) {
        result.insert(defaultKey, xmlMap);
        return result;
    }
    if (readPlainMap(xmlMap, result))
        return result;
    result.clear();
    QXmlStreamReader &reader = reusedReader(xmlMap);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("element")) {
            const QXmlStreamAttributes a = reader.attributes();
            result.insert(a.value(QLatin1String("key")).toString(), a.value(QLatin1String("val")).toString());
        }
    }
    warnOnError(reader);
    // The shared reader lives as long as the thread, so it is emptied here and does not hold on to
    // the text.
    reader.clear();
    return result;
}

// QMap runs in key order, so equal maps always give equal texts. readPlainMap expects exactly
// these names in this order; a change here would send every map through the slower reader.
static void writeMap(QXmlStreamWriter &w, const QMap<QString, QString> &map)
{
    w.writeStartElement(QStringLiteral("map"));
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        w.writeEmptyElement(QStringLiteral("element"));
        w.writeAttribute(QStringLiteral("key"), it.key());
        w.writeAttribute(QStringLiteral("val"), it.value());
    }
    w.writeEndElement();
}

QString Table::stringMapToXmlString(const QMap<QString, QString> &map)
{
    return writeXml([&](QXmlStreamWriter &w) { writeMap(w, map); });
}

QList<QMap<QString, QString>> Table::xmlStringToStringMapList(const QString &xmlMapList)
{
    QList<QMap<QString, QString>> result;
    if (xmlMapList.isEmpty())
        return result;
    QMap<QString, QString> current;
    QXmlStreamReader reader(xmlMapList);
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (reader.name() == QLatin1String("map"))
                current.clear();
            else if (reader.name() == QLatin1String("element"))
                current.insert(readAttribute(&reader, QStringLiteral("key")), readAttribute(&reader, QStringLiteral("val")));
        } else if (token == QXmlStreamReader::EndElement && reader.name() == QLatin1String("map")) {
            // A map is added at its end tag. The reader reports an empty element as a start and an
            // end, so empty maps keep their place in the list.
            result << current;
        }
    }
    warnOnError(reader);
    return result;
}

QString Table::stringMapListToXmlString(const QList<QMap<QString, QString>> &mapList)
{
    return writeXml([&](QXmlStreamWriter &w) {
        w.writeStartElement(QStringLiteral("list"));
        for (const auto &m : mapList)
            writeMap(w, m);
        w.writeEndElement();
    });
}

// The first transform element decides. An empty text or one without that element gives the
// identity, while an attribute missing from the element counts as 0.
QTransform Table::xmlStringToTransform(const QString &xmlTransform)
{
    if (xmlTransform.isEmpty())
        return QTransform();
    QXmlStreamReader reader(xmlTransform);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("transform")) {
            auto v = [&](const char *n) { return readAttribute(&reader, QLatin1String(n)).toDouble(); };
            return QTransform(v("m11"), v("m12"), v("m13"), v("m21"), v("m22"), v("m23"), v("m31"), v("m32"),
                              v("m33"));
        }
    }
    warnOnError(reader);
    return QTransform();
}

QString Table::transformToXmlString(const QTransform &t)
{
    return writeXml([&](QXmlStreamWriter &w) {
        // The root has no content and is left open by this call; the attributes below still belong
        // to it, and writeXml closes it at the end.
        w.writeEmptyElement(QStringLiteral("transform"));
        w.writeAttribute(QStringLiteral("m11"), realText(t.m11()));
        w.writeAttribute(QStringLiteral("m12"), realText(t.m12()));
        w.writeAttribute(QStringLiteral("m13"), realText(t.m13()));
        w.writeAttribute(QStringLiteral("m21"), realText(t.m21()));
        w.writeAttribute(QStringLiteral("m22"), realText(t.m22()));
        w.writeAttribute(QStringLiteral("m23"), realText(t.m23()));
        w.writeAttribute(QStringLiteral("m31"), realText(t.m31()));
        w.writeAttribute(QStringLiteral("m32"), realText(t.m32()));
        w.writeAttribute(QStringLiteral("m33"), realText(t.m33()));
    });
}
