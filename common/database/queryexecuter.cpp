#include "common/database/queryexecuter.h"

#include "common/database/threadconnection.h"

#include <QDebug>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlResult>
#include <QThread>

#include <sqlite3.h>

#include <algorithm>
#include <exception>

namespace {
thread_local quint64 t_failures = 0;
}

QueryExecuter::QueryExecuter(const QSqlDatabase &database) : m_database(database) {}

QueryExecuter::~QueryExecuter() = default;

QSqlQuery &QueryExecuter::query()
{
    // The statements belong to the connection of the thread that made them. A
    // statement made by another thread, or by an ended thread whose connection
    // has since been closed (its driver then reads as null), is replaced by one
    // on this thread's connection.
    const QSqlDatabase connection = ThreadConnection::forCurrentThread(m_database);
    if (!m_statements.empty() && m_statements.front().query->driver() != connection.driver()) {
        m_query = nullptr;
        m_statements.clear();
        m_prepared = false;
        setRecord(QSqlRecord());
    }
    if (!m_query) {
        m_statements.push_back({QString(), std::make_unique<QSqlQuery>(connection)});
        m_query = m_statements.back().query.get();
        m_query->setForwardOnly(true); // rows are only ever read forward: no copy of every row is kept
        m_prepared = false;
        setRecord(QSqlRecord());
    }
    return *m_query;
}

bool QueryExecuter::statementEnded(const QSqlQuery &q)
{
    const QSqlResult *result = q.result();
    const QVariant handle = result ? result->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3_stmt*") != 0)
        return false;
    return *static_cast<sqlite3_stmt *const *>(handle.constData()) == nullptr;
}

bool QueryExecuter::usePrepared(const QString &sql)
{
    query(); // drops statements of another connection
    // A statement left with a result open would keep its read lock while it
    // waits in the cache: every statement is reset when it stops being current.
    if (m_query && m_query->isActive())
        m_query->finish();
    for (auto it = m_statements.rbegin(); it != m_statements.rend(); ++it) {
        if (it->sql.isEmpty() || it->sql != sql)
            continue;
        if (statementEnded(*it->query)) {
            // Its connection was closed and opened again (on the file put
            // back at its path): prepared afresh on the new handle below.
            const auto ended = std::next(it).base();
            if (m_query == ended->query.get())
                m_query = nullptr;
            m_statements.erase(ended);
            break;
        }
        std::rotate(it.base() - 1, it.base(), m_statements.end());
        m_query = m_statements.back().query.get();
        return true;
    }
    const QSqlDatabase connection = ThreadConnection::forCurrentThread(m_database);
    if (m_statements.size() >= size_t(kCachedStatements))
        m_statements.erase(m_statements.begin());
    m_statements.push_back({QString(), std::make_unique<QSqlQuery>(connection)});
    m_query = m_statements.back().query.get();
    m_query->setForwardOnly(true);
    if (!m_query->prepare(sql))
        return false;
    m_statements.back().sql = sql; // cached only once prepared
    return true;
}

void QueryExecuter::setRecord(const QSqlRecord &record)
{
    m_record = record;
    m_mappedFields = -1; // a new result: its columns are looked up again
    m_values.resize(record.count());
    for (int i = 0; i < record.count(); ++i)
        m_values[i] = record.value(i);
}

void QueryExecuter::release()
{
    m_query = nullptr;
    m_statements.clear();
    setRecord(QSqlRecord());
    m_prepared = false;
    m_database = QSqlDatabase();
}

bool QueryExecuter::abandoned() const
{
    if (!m_database.isValid())
        return true;
    if (m_statements.empty())
        return false; // perhaps about to make its first statement
    const QSqlDriver *driver = m_statements.front().query->driver();
    return !driver || !driver->isOpen();
}

QString QueryExecuter::lastQueryText() const
{
    return m_query ? m_query->lastQuery() : QString();
}

bool QueryExecuter::prepare(const QString &sql)
{
    if (sql.isEmpty())
        return false;
    m_prepared = false;
    try {
        ThreadConnection::followReplacedFile(m_database);
        if (!ThreadConnection::forCurrentThread(m_database).isOpen()) {
            ++t_failures;
            return false; // closed, or refused when opened: reported there
        }
        if (!usePrepared(sql)) {
            handleError();
            return false;
        }
    } catch (const std::exception &e) {
        qCritical() << "Standard exception while preparing a database query:" << e.what();
        return false;
    } catch (...) {
        qCritical() << "Unknown exception while preparing a database query.";
        return false;
    }
    m_prepared = true;
    return true;
}

bool QueryExecuter::prepare(const DatabaseQuery &dq)
{
    if (!prepare(dq.text()))
        return false;
    for (const QVariant &v : dq.boundValues())
        addBindValue(v);
    return true;
}

void QueryExecuter::bindValue(const QString &placeholder, const QVariant &value)
{
    try {
        query().bindValue(placeholder, value);
    } catch (const std::exception &e) {
        qCritical() << "Standard exception while binding value to database query:" << e.what();
    } catch (...) {
        qCritical() << "Unknown exception while binding value to database query.";
    }
}

void QueryExecuter::addBindValue(const QVariant &value)
{
    try {
        query().addBindValue(value);
    } catch (const std::exception &e) {
        qCritical() << "Standard exception while binding value to database query:" << e.what();
    } catch (...) {
        qCritical() << "Unknown exception while binding value to database query.";
    }
}

bool QueryExecuter::exec(const QString &sql)
{
    if (sql.isEmpty())
        return false;
    try {
        QSqlQuery &q = query();
        if (!m_prepared) {
            // Never run an older statement in place of one that failed to prepare.
            setRecord(QSqlRecord());
            qWarning() << "Handle Error: statement was not prepared -" << sql;
            return false;
        }
        m_foundDatabaseHeld = false;
        m_stepFailed = false;
        if (!q.exec()) {
            // SQLite's primary result codes SQLITE_BUSY (5) and SQLITE_LOCKED (6).
            const int code = q.lastError().nativeErrorCode().toInt() & 0xff;
            m_foundDatabaseHeld = code == 5 || code == 6;
            setRecord(QSqlRecord());
            handleError();
            q.finish();
            return false;
        }
        setRecord(q.record());
        if (!q.isSelect())
            releaseBoundValues(q);
    } catch (const std::exception &e) {
        qCritical() << "Standard exception while executing a database query:" << e.what();
        setRecord(QSqlRecord());
        return false;
    } catch (...) {
        qCritical() << "Unknown exception while executing a database query.";
        setRecord(QSqlRecord());
        return false;
    }
    return true;
}

// A statement that wrote a row keeps what it was given (a job's drawing, tens
// of MB, and SQLite's own UTF-8 copy of a text) while it waits in the cache
// for its next use, which binds its values anew: both are let go once it ran.
void QueryExecuter::releaseBoundValues(QSqlQuery &q)
{
    const int given = q.boundValues().size();
    if (given == 0)
        return;
    const QSqlResult *result = q.result();
    const QVariant handle = result ? result->handle() : QVariant();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3_stmt*") == 0)
        if (sqlite3_stmt *statement = *static_cast<sqlite3_stmt *const *>(handle.constData()))
            sqlite3_clear_bindings(statement);
    for (int i = 0; i < given; ++i)
        q.bindValue(i, QVariant());
}

bool QueryExecuter::isActive()
{
    return query().isActive();
}

void QueryExecuter::finish()
{
    query().finish();
}

// A finished result still shares its row's values: the executer's copy of
// the current row, and the SQLite driver's, which keeps the first row it
// fetched (and its cache the current one) until the statement runs again.
// A table that took a job's drawing out of its row so kept the drawing alive
// in its cached statement until that statement's next use. The executer's
// copy is dropped; a statement whose row was large is dropped with its result
// and prepared again when next used.
void QueryExecuter::releaseFinishedRow()
{
    if (!m_query || m_query->isActive())
        return;
    constexpr qint64 kLargeRow = 256 * 1024;
    qint64 held = 0;
    for (QVariant &value : m_values) {
        if (value.userType() == QMetaType::QByteArray)
            held += value.toByteArray().size();
        else if (value.userType() == QMetaType::QString)
            held += qint64(value.toString().size()) * 2;
        value = QVariant();
    }
    if (held < kLargeRow)
        return;
    const auto current = std::find_if(m_statements.begin(), m_statements.end(),
                                      [this](const CachedStatement &s) { return s.query.get() == m_query; });
    if (current != m_statements.end())
        m_statements.erase(current);
    m_query = nullptr;
    m_prepared = false;
}

bool QueryExecuter::next(EntryStructure *entry, bool finish)
{
    // Stepping a result on the thread whose connection runs it needs no new
    // look-up of that connection for every row.
    const bool owned = m_query && m_query->isActive() && m_query->driver()
                       && m_query->driver()->thread() == QThread::currentThread();
    QSqlQuery &q = owned ? *m_query : query();
    if (!q.isActive()) {
        qCritical() << "Table::next failed, query is not active";
        return false;
    }
    m_stepFailed = false;
    bool row = false;
    try {
        row = q.next();
        if (!row && q.lastError().isValid() && q.lastError().type() != QSqlError::NoError) {
            // The step itself failed (a read error, a damaged page, no
            // memory): the rows read so far are not all the rows. Told apart
            // from the end of the rows and logged.
            m_stepFailed = true;
            const int code = q.lastError().nativeErrorCode().toInt() & 0xff;
            m_foundDatabaseHeld = code == 5 || code == 6;
            qCritical() << "A selection failed part way through its rows.";
            handleError();
        }
        if (row && !m_values.isEmpty()) {
            // The result's fields were taken when it was executed: only the
            // values of the new row are taken, without a new record.
            for (int i = 0; i < m_values.size(); ++i)
                m_values[i] = q.value(i);
        } else {
            setRecord(q.record());
        }
        if (finish || !row)
            q.finish();
    } catch (const std::exception &e) {
        qCritical() << "Standard exception while advancing a database query:" << e.what();
        m_stepFailed = true;
        return false;
    } catch (...) {
        qCritical() << "Unknown exception while advancing a database query.";
        m_stepFailed = true;
        return false;
    }
    if (!row)
        return false;
    if (!entry)
        return true;
    // Where each column of the row sits in the result, looked up once for a
    // result and a column list rather than for every row.
    bool mapped = m_columnPositions.size() == entry->size() && m_mappedFields == m_values.size();
    for (int k = 0; mapped && k < entry->size(); ++k) {
        const QString &name = entry->at(k).name;
        const QString &known = m_mappedNames.at(k);
        mapped = name.constData() == known.constData() || name == known; // the same text shared, mostly
    }
    if (!mapped) {
        m_columnPositions.clear();
        m_mappedNames.clear();
        for (const EntryColumn &c : std::as_const(*entry)) {
            m_columnPositions.append(m_record.indexOf(c.name));
            m_mappedNames.append(c.name);
        }
        m_mappedFields = m_values.size();
    }
    const auto valueOf = [this](int k) {
        const int i = m_columnPositions.at(k);
        return i < 0 || i >= m_values.size() ? QVariant() : m_values.at(i);
    };
    if (!entry->isDetached()) {
        // The caller kept the previous row: the new one is built beside it
        // rather than copied from it (with every old value) and overwritten.
        EntryStructure row;
        row.reserve(entry->size());
        for (int k = 0; k < entry->size(); ++k) {
            const EntryColumn &from = entry->at(k);
            EntryColumn c;
            c.setDeclaration(from);
            c.value = valueOf(k);
            c.valueSet = true;
            row.append(std::move(c));
        }
        *entry = std::move(row);
        return true;
    }
    for (int k = 0; k < entry->size(); ++k) {
        EntryColumn &c = (*entry)[k];
        c.value = valueOf(k);
        c.valueSet = true;
    }
    return true;
}

int QueryExecuter::rowsAffected()
{
    return m_query && m_query->isActive() ? m_query->numRowsAffected() : -1;
}

bool QueryExecuter::execNext(const QString &sql, EntryStructure *entry)
{
    return exec(sql) && next(entry, true);
}

bool QueryExecuter::prepareExec(const QString &sql)
{
    return prepare(sql) && exec(sql);
}

bool QueryExecuter::prepareExec(const DatabaseQuery &dq)
{
    return prepare(dq) && exec(dq.text());
}

bool QueryExecuter::prepareExecNext(const QString &sql, EntryStructure *entry)
{
    return prepareExec(sql) && next(entry, true);
}

bool QueryExecuter::prepareExecNext(const DatabaseQuery &dq, EntryStructure *entry)
{
    return prepareExec(dq) && next(entry, true);
}

QVariant QueryExecuter::get(const QString &column) const
{
    const int i = m_record.indexOf(column);
    return i < 0 || i >= m_values.size() ? QVariant() : m_values.at(i);
}

int QueryExecuter::getID(const QString &sql)
{
    if (!prepareExecNext(sql))
        return -1;
    return get(QStringLiteral("ID")).toInt();
}

int QueryExecuter::getID(const DatabaseQuery &dq)
{
    if (!prepareExecNext(dq))
        return -1;
    return get(QStringLiteral("ID")).toInt();
}

QVariant QueryExecuter::getValueWhere(const QString &column, const QString &table, const QString &conditionColumn,
                                      const QVariant &conditionValue, int where)
{
    DatabaseQuery dq;
    dq.select(table).filter(conditionColumn, conditionValue, where);
    if (!prepareExecNext(dq))
        return QVariant();
    return get(column);
}

bool QueryExecuter::setValueWhere(const QString &column, const QVariant &value, const QString &table,
                                  const QString &conditionColumn, const QVariant &conditionValue, int where)
{
    DatabaseQuery dq;
    dq.update(table).set(column, value).filter(conditionColumn, conditionValue, where);
    return prepareExec(dq);
}

QString QueryExecuter::typeText(int metaType)
{
    switch (metaType) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return QStringLiteral("NUM");
    case QMetaType::QString:
        return QStringLiteral("TEXT");
    default:
        return QStringLiteral("BLOB");
    }
}

EntryStructure QueryExecuter::structureFromRecord(const QSqlRecord &record, bool withValues)
{
    EntryStructure result;
    for (int i = 0; i < record.count(); ++i) {
        const QSqlField f = record.field(i);
        const QVariant v = withValues ? record.value(i) : QVariant(QString());
        result.append(EntryColumn(f.name(), typeText(int(f.type())), v));
    }
    return result;
}

EntryStructure QueryExecuter::record() const
{
    QSqlRecord current = m_record;
    for (int i = 0; i < m_values.size(); ++i)
        current.setValue(i, m_values.at(i));
    return structureFromRecord(current, true);
}

EntryStructure QueryExecuter::tableRecord(const QString &table)
{
    const QSqlDatabase db = ThreadConnection::forCurrentThread(m_database);
    if (!db.driver())
        return EntryStructure();
    return structureFromRecord(db.driver()->record(table), false);
}

namespace {
bool isInsertedColumn(const EntryColumn &c)
{
    return c.name != QLatin1String("ID") && !c.name.isEmpty();
}
} // namespace

const QString &QueryExecuter::insertText(const QString &table, const EntryStructure &entry)
{
    bool same = table == m_insertTable && !m_insertSql.isEmpty();
    if (same) {
        int n = 0;
        for (const EntryColumn &c : entry) {
            if (!isInsertedColumn(c))
                continue;
            if (n >= m_insertColumns.size() || m_insertColumns.at(n) != c.name) {
                same = false;
                break;
            }
            ++n;
        }
        same = same && n == m_insertColumns.size();
    }
    if (same)
        return m_insertSql;
    m_insertTable = table;
    m_insertColumns.clear();
    m_insertPlaceholders.clear();
    for (const EntryColumn &c : entry) {
        if (isInsertedColumn(c)) {
            m_insertColumns << c.name;
            m_insertPlaceholders << QLatin1Char(':') + c.name;
        }
    }
    QString sql = QStringLiteral("INSERT INTO ") + DatabaseQuery::quotedTable(table) + QStringLiteral(" (");
    QString marks;
    for (const QString &n : std::as_const(m_insertColumns)) {
        sql += n + QLatin1Char(',');
        marks += QLatin1Char(':') + n + QLatin1Char(',');
    }
    sql.chop(1);
    marks.chop(1);
    m_insertSql = sql + QStringLiteral(") VALUES(") + marks + QStringLiteral(");");
    return m_insertSql;
}

const QString &QueryExecuter::sortIdUpdateText(const QString &table)
{
    if (table != m_sortIdTable || m_sortIdSql.isEmpty()) {
        // The statement text of the update, with its two values bound in the
        // order of the text: the sort number, then the row's ID.
        DatabaseQuery dq;
        dq.update(table).set(QStringLiteral("SortID"), 0).filter(QStringLiteral("ID"), 0, WHERE_EQUAL);
        m_sortIdTable = table;
        m_sortIdSql = dq.boundValues().size() == 2 ? dq.text() : QString();
    }
    return m_sortIdSql;
}

int QueryExecuter::insert(const QString &table, const EntryStructure &entry, bool invertSortId)
{
    // A row without a single column to write is a caller's fault (an entry
    // that was never filled): it is refused before any statement is made.
    if (std::none_of(entry.begin(), entry.end(), isInsertedColumn)) {
        qCritical() << "Cannot insert into" << table << "- the entry has no columns.";
        m_lastError = QStringLiteral("Cannot insert a row without columns into ") + table;
        return -1;
    }
    // The row and its sort number are written as one: between two statements
    // of their own another program could take the database past the busy
    // time-out, and a row stored without its sort number was then reported
    // as not stored (and stored again when the caller tried again). Inside a
    // caller's transaction the savepoint nests in it.
    static const QString begin = QStringLiteral("SAVEPOINT TalvexInsert;");
    static const QString release = QStringLiteral("RELEASE TalvexInsert;");
    static const QString undo = QStringLiteral("ROLLBACK TO TalvexInsert;");
    static const QString undoAll = QStringLiteral("ROLLBACK;");
    // Outside a caller's transaction the savepoint opens one of its own.
    const bool opensTransaction = !inTransaction();
    if (!prepareExec(begin))
        return -1;
    const auto givenUp = [this, opensTransaction] {
        // Undone; what the failed statement met is kept for the caller to
        // tell. A transaction the insert opened is rolled back whole rather
        // than let go by releasing the savepoint: that release is a commit,
        // and the commit refused (a file in the rollback journal that
        // another program reads past the busy time-out) would be refused
        // again, leaving the transaction open, every later write of the
        // connection in it and never committed. Inside a caller's
        // transaction the savepoint is undone and let go, the caller's
        // transaction going on.
        const bool held = m_foundDatabaseHeld;
        if (opensTransaction) {
            if (inTransaction()) // not already ended by SQLite for the error
                prepareExec(undoAll);
        } else {
            prepareExec(undo);
            prepareExec(release);
        }
        m_foundDatabaseHeld = held;
        return -1;
    };
    const QString &sql = insertText(table, entry);
    if (!prepare(sql))
        return givenUp();
    int n = 0;
    for (const EntryColumn &c : entry) {
        if (isInsertedColumn(c))
            bindValue(m_insertPlaceholders.at(n++), c.value);
    }
    if (!exec(sql))
        return givenUp();
    bool ok = false;
    const int id = query().lastInsertId().toInt(&ok);
    if (!ok || id <= 0)
        return givenUp();
    const QString &update = sortIdUpdateText(table);
    if (!prepare(update))
        return givenUp();
    addBindValue(invertSortId ? -id : id);
    addBindValue(id);
    if (!exec(update) || !prepareExec(release))
        return givenUp();
    m_lastInsertId = id;
    return id;
}

bool QueryExecuter::inTransaction()
{
    return ThreadConnection::inTransaction(m_database);
}

quint64 QueryExecuter::failuresOnThisThread()
{
    return t_failures;
}

void QueryExecuter::handleError()
{
    try {
        if (!m_query)
            return;
        const QSqlError error = m_query->lastError();
        if (!error.isValid() || error.type() == QSqlError::NoError)
            return;
        const QString text = error.databaseText();
        if (error.type() == QSqlError::StatementError
            && (text.contains(QLatin1String("already exists")) || text.contains(QLatin1String("duplicate"))))
            return;
        ++t_failures;
        qWarning() << "Handle Error:" << int(error.type()) << "-" << error.text();
        m_lastError = QStringLiteral("Database Error =") + QString::number(int(error.type())) + QStringLiteral("=: ")
                      + error.text();
        qCritical() << m_query->lastQuery();
        qCritical() << m_lastError;
    } catch (const std::exception &e) {
        qCritical() << "Standard exception while handling a database error:" << e.what();
    } catch (...) {
        qCritical() << "Unknown exception while handling a database error.";
    }
}
