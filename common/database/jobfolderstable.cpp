/*
 * Declares a folder's name and subfolder list, then creates the table from these columns.
 */
#include "common/database/jobfolderstable.h"

JobFoldersTable::JobFoldersTable(QSqlDatabase database, QString name) : Table(database, name)
{
    addColumn(QStringLiteral("Name"), QStringLiteral("TEXT"), QString());
    addColumn(QStringLiteral("Subfolders"), QStringLiteral("BLOB"), QString());
    createTable();
}
