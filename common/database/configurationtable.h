#pragma once

#include "common/database/database_table.h"

// The program settings: one row, one column per setting.
class ConfigurationTable : public Table
{
    Q_OBJECT
public:
    ConfigurationTable(QSqlDatabase database, QString name);
};
