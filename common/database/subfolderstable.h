#pragma once

#include "common/database/database_table.h"

// Subfolders of material and job folders.
class SubfoldersTable : public Table
{
    Q_OBJECT
public:
    SubfoldersTable(QSqlDatabase database, QString name);
};
