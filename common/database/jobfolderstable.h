#pragma once

#include "common/database/database_table.h"

// Folders of the job library; "Subfolders" holds an integer list of ids.
class JobFoldersTable : public Table
{
    Q_OBJECT
public:
    JobFoldersTable(QSqlDatabase database, QString name);
};
