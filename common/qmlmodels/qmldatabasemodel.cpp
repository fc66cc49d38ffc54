#include "common/qmlmodels/qmldatabasemodel.h"

#include "common/database/database_table.h"
#include "common/database/dbmain.h"

QmlDatabaseModel::QmlDatabaseModel(QObject *parent) : QmlModel(parent) {}

std::shared_ptr<Table> QmlDatabaseModel::table() const
{
    return m_tableName.isEmpty() ? nullptr : DBMain::inst().table(m_tableName);
}

void QmlDatabaseModel::setTable(const QString &tableName, const QString &nameColumn)
{
    m_tableName = tableName;
    m_nameColumn = nameColumn;
    const auto t = table();
    if (!t)
        return;
    connect(this, &QmlModel::signal_databaseSave, t.get(), [t](EntryStructure entry) { t->save(entry); });
    connect(this, &QmlModel::signal_databaseRemove, t.get(), [t](int id) { t->remove(id); });
}

int QmlDatabaseModel::insertIntoTable(std::shared_ptr<QmlStructure> item, const QString &tableName)
{
    const auto t = DBMain::inst().table(tableName);
    if (!t || !item)
        return -1;
    const int id = t->add(item->entries(), false);
    if (id != -1) {
        item->set(QStringLiteral("ID"), id);
        item->set(QStringLiteral("SortID"), id);
    }
    return id;
}

bool QmlDatabaseModel::databaseAdd(std::shared_ptr<QmlStructure> item, const QString &tableName)
{
    item = copyItemForStorage(item);
    return insertIntoTable(item, tableName) != -1;
}

int QmlDatabaseModel::listAdd(std::shared_ptr<QmlStructure> item, int index)
{
    auto row = copyItemForStorage(std::make_shared<QmlStructure>(item->entries()));
    row = prepareListItem(row);
    const int at = addItem(row, index);
    setCurrentIndex(at, true, false);
    return at;
}

int QmlDatabaseModel::doListAdd(std::shared_ptr<QmlStructure> item, const QString &tableName)
{
    if (!databaseAdd(item, tableName))
        return -1;
    return listAdd(item, -1);
}

bool QmlDatabaseModel::requestDatabaseAdd()
{
    auto item = copyItemForStorage(currentItem());
    return doListAdd(item, m_tableName) != -1;
}
