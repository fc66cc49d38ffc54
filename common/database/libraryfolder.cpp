/*
 * Declares a folder's name column, then creates the table.
 */
#include "common/database/libraryfolder.h"

LibraryFolder::LibraryFolder(QSqlDatabase database, QString name) : Table(database, name)
{
    addColumn(QStringLiteral("Name"), QStringLiteral("TEXT"), QString());
    createTable();
}
