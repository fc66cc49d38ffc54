#pragma once

#include "common/database/database_entrystructure.h"
#include "common/database/databasequery.h"

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QStringList>
#include <QVector>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

class QSqlQuery;

// Runs the statements of one table on one thread. Never throws; failures are
// answered with false, -1 or an invalid value and logged. Takes no lock: the
// owning table serialises its steps under the process-wide database mutex.
//
// Statements run on the calling thread's own connection to the file
// (ThreadConnection); a statement left open by one thread is not continued
// by another.
class QueryExecuter
{
public:
    explicit QueryExecuter(const QSqlDatabase &database);
    ~QueryExecuter();

    // Prepares the text and binds the query's values in order.
    bool prepare(const DatabaseQuery &query);
    bool prepare(const QString &sql);
    void bindValue(const QString &placeholder, const QVariant &value);
    void addBindValue(const QVariant &value);
    // Executes the statement prepared last; false when the last prepare failed.
    bool exec(const QString &sql);
    bool exec(const DatabaseQuery &query) { return exec(query.text()); }
    bool next(EntryStructure *entry = nullptr, bool finish = true);
    bool execNext(const QString &sql, EntryStructure *entry = nullptr);
    bool execNext(const DatabaseQuery &query, EntryStructure *entry = nullptr) { return execNext(query.text(), entry); }
    bool prepareExec(const QString &sql);
    bool prepareExec(const DatabaseQuery &query);
    bool prepareExecNext(const QString &sql, EntryStructure *entry = nullptr);
    bool prepareExecNext(const DatabaseQuery &query, EntryStructure *entry = nullptr);

    QVariant get(const QString &column) const;
    int getID(const QString &sql);
    int getID(const DatabaseQuery &query);
    QVariant getValueWhere(const QString &column, const QString &table, const QString &conditionColumn,
                           const QVariant &conditionValue, int where);
    bool setValueWhere(const QString &column, const QVariant &value, const QString &table,
                       const QString &conditionColumn, const QVariant &conditionValue, int where);
    EntryStructure record() const;
    EntryStructure tableRecord(const QString &table);
    // Inserts one row; the new row's id (the database's own rowid of this
    // insert, not the largest id, which another writer may have taken), or -1.
    int insert(const QString &table, const EntryStructure &entry, bool invertSortId);
    // The row of the last insert that succeeded, or -1.
    int lastInsertId() const { return m_lastInsertId; }

    // Rows the statement run last changed (an update counts the rows it
    // matched, changed values or not); -1 when nothing ran.
    int rowsAffected();
    bool isActive();
    void finish();
    // Once a selection has ended, lets go of what its result still holds of
    // the row, for a caller that took the row's values out.
    void releaseFinishedRow();
    // Lets go of every statement and of the connection, so that the connection
    // can be closed and unregistered; later statements fail.
    void release();
    // Holds statements whose connection is gone (its thread ended, or it was
    // released): nothing can be using it.
    bool abandoned() const;
    void handleError();
    // Statements that failed on the calling thread so far, a table or column
    // found already there not counted: lets a caller that runs the
    // statements of many tables as one unit tell whether any of them failed.
    static quint64 failuresOnThisThread();
    QString lastErrorText() const { return m_lastError; }
    // The statement run last failed because another connection (the other
    // program) held the database past the busy time-out, rather than for
    // another reason (a full disk, a damaged file).
    bool lastRunFoundDatabaseHeld() const { return m_foundDatabaseHeld; }
    // The last next() answered false because stepping the result failed (a
    // read error, a damaged page, no memory), not because the rows had
    // ended: the rows read before it were only a part of the selection.
    // Cleared by the next exec() or next().
    bool lastStepFailed() const { return m_stepFailed; }
    QString lastQueryText() const;
    // The calling thread's connection is inside a transaction (begun by a
    // caller, or left by a statement).
    bool inTransaction();

    static QString typeText(int metaType);

private:
    QSqlQuery &query();
    // Makes the statement of this text current: the one prepared before when
    // it is still cached for this connection, otherwise a newly prepared one.
    bool usePrepared(const QString &sql);
    // The statement was prepared once and has been ended since by its
    // connection's close.
    static bool statementEnded(const QSqlQuery &q);
    static EntryStructure structureFromRecord(const QSqlRecord &record, bool withValues);

    // Statements of the last few texts, kept prepared on this connection so
    // that a repeated statement (an insert per row) is compiled only once.
    static constexpr int kCachedStatements = 8;
    struct CachedStatement
    {
        QString sql;
        std::unique_ptr<QSqlQuery> query;
    };

    // The texts of the statements an insert runs, built once per table and
    // column list rather than for every row.
    const QString &insertText(const QString &table, const EntryStructure &entry);
    const QString &sortIdUpdateText(const QString &table);
    QString m_insertTable;
    QStringList m_insertColumns;
    QStringList m_insertPlaceholders; // ":" + column, in the same order
    QString m_insertSql;
    QString m_sortIdTable;
    QString m_sortIdSql;

    QSqlDatabase m_database;
    std::vector<CachedStatement> m_statements; // most recently used last
    QSqlQuery *m_query = nullptr;              // the current statement, one of m_statements
    // The fields of the current result, and the values of its current row.
    void setRecord(const QSqlRecord &record);
    static void releaseBoundValues(QSqlQuery &q);
    QSqlRecord m_record;
    QVector<QVariant> m_values;
    QVector<int> m_columnPositions; // of the columns last filled by next()
    QStringList m_mappedNames;
    int m_mappedFields = -1;
    QString m_lastError;
    bool m_foundDatabaseHeld = false;
    bool m_stepFailed = false;
    bool m_prepared = false;
    int m_lastInsertId = -1;
};
