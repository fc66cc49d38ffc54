/*
 * Declares the one column this class adds, then creates the table.
 */
#include "common/database/subfolderstable.h"

SubfoldersTable::SubfoldersTable(QSqlDatabase database, QString name) : Table(database, name)
{
    addColumn(QStringLiteral("Name"), QStringLiteral("TEXT"), QString());
    createTable();
}
