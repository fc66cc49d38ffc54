#pragma once

#include "tests/common/database/databasetestutil.h"

#include <QString>

namespace MigrationTest {

// A job database in the layout before 2.2 (category tables, colour
// settings) stamped with the given version, built with the sqlite3 tool,
// with jobs, an incoming job, folders, settings and machines.
QString oldDatabase(const QString &version);
// The same layout without rows, only the version.
QString emptyOldDatabase(const QString &version);
// sqlite3's dump of a file (rows and schema), for comparing two runs.
QString dump(const QString &file);

}
