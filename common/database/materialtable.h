#pragma once

#include "common/database/database_table.h"

// One table of material presets of the material library.
class MaterialTable : public Table
{
    Q_OBJECT
public:
    MaterialTable(QSqlDatabase database, QString name);

    // Layout of a print process made from a material preset (not a table).
    static EntryStructure processStructure();
};
