#pragma once

#include "common/qmlmodels/qmlmodel.h"

class Table;

// A list model over one table of the job database: saves and removals are
// handed to the table, additions are inserted there first.
class QmlDatabaseModel : public QmlModel
{
    Q_OBJECT
public:
    explicit QmlDatabaseModel(QObject *parent = nullptr);

    virtual void setTable(const QString &tableName, const QString &nameColumn);
    QString tableName() const { return m_tableName; }
    QString nameColumn() const { return m_nameColumn; }
    std::shared_ptr<Table> table() const;

    virtual bool databaseAdd(std::shared_ptr<QmlStructure> item, const QString &tableName);
    virtual int listAdd(std::shared_ptr<QmlStructure> item, int index);
    int doListAdd(std::shared_ptr<QmlStructure> item, const QString &tableName);
    Q_INVOKABLE virtual bool requestDatabaseAdd();

protected:
    // Inserts a copy of the item's entry and writes the new id into its
    // "ID" and "SortID"; the new id, or -1.
    int insertIntoTable(std::shared_ptr<QmlStructure> item, const QString &tableName);

private:
    QString m_tableName;
    QString m_nameColumn;
};
