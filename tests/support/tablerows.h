#pragma once

// Rows put straight into a table of this process's job database, as another
// part of the program would have stored them.
#include "common/database/database_table.h"
#include "common/database/databasequery.h"
#include "common/database/dbmain.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <memory>

// A row of the named table with these columns (the others empty); its ID,
// or -1 when the table refused it.
inline int addRow(const QString &tableName, const QList<QPair<QString, QVariant>> &values)
{
    const std::shared_ptr<Table> table = DBMain::inst().table(tableName);
    EntryStructure row = table->unpackStructure();
    row.setAllNull();
    for (const auto &value : values)
        row.set(value.first, value.second);
    return table->add(row, false) > 0 ? table->getInsertID() : -1;
}

// Whether the named table holds a row of this ID.
inline bool rowExists(const QString &tableName, int id)
{
    return DBMain::inst().table(tableName)->selectFirst(QStringLiteral("ID"), id, WHERE_EQUAL);
}
