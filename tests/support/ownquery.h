#pragma once

// A statement on this process's own connection to the job database (the
// connection its tables use), held under the program's query lock; the first
// column of the first row, or nothing.
#include "common/database/databasequerymutex.h"
#include "common/database/dbmain.h"

#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <mutex>

inline QVariant ownQuery(const QString &sql)
{
    std::lock_guard<DatabaseQueryMutex> lock(databaseQueryMutex());
    QSqlQuery query(DBMain::inst().database());
    const QVariant value = query.exec(sql) && query.next() ? query.value(0) : QVariant();
    query.finish();
    return value;
}
