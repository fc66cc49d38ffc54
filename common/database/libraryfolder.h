#pragma once

#include "common/database/database_table.h"

// The material folders of the material library.
class LibraryFolder : public Table
{
    Q_OBJECT
public:
    LibraryFolder(QSqlDatabase database, QString name);
};
