#pragma once

#include "common/qmlmodels/qmlmodel.h"

class Table;

// A list model over one table of the main job database. Adding a row
// writes it to the table first, so the row enters the list with its "ID"
// and "SortID"; saves, removals and SortID updates travel as the base's
// request signals to the table's slots.
class QmlDatabaseModel : public QmlModel
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY indexChanged_)
public:
    explicit QmlDatabaseModel(QObject *parent = nullptr);

    QString tableName() const { return m_tableName; }
    QString nameColumn() const { return m_nameColumn; }
    std::shared_ptr<Table> table() const;
    QString name() const;

    virtual void setTable(const QString &tableName, const QString &nameColumn);
    virtual bool addToDatabase(std::shared_ptr<QmlStructure> entry, const QString &tableName);
    virtual int insertAddedItem(std::shared_ptr<QmlStructure> entry, int index);

    int addNewItem(std::shared_ptr<QmlStructure> entry, const QString &tableName, int index) override;
    Q_INVOKABLE bool requestDatabaseAdd() override;

    // Inserts the row's entry into the named table and writes the new id
    // into its "ID" and "SortID" (-1 when the insert failed); the new id.
    int addToTable(const QString &tableName, const std::shared_ptr<QmlStructure> &row);

signals:
    void indexChanged_();

private:
    QString m_tableName;
    QString m_nameColumn;
};
