#pragma once

// A statement on this process's own connection to the job database (the
// connection its tables use), held under the program's query lock; the first
// column of the first row, or nothing.
#include "common/database/databasenames.h"
#include "common/database/databasequerymutex.h"
#include "common/database/dbmain.h"

#include <QFileInfo>
#include <QSqlQuery>
#include <QString>
#include <QTest>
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

// The job database's write-ahead log emptied into the file: the next writes
// start at the log's beginning (a full disk of no room refuses the next one).
inline bool emptyTheLog()
{
    const QString log = DatabaseNames::jobDatabasePath() + QStringLiteral("-wal");
    return QTest::qWaitFor(
        [&] {
            ownQuery(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
            return QFileInfo(log).size() == 0;
        },
        20000);
}
