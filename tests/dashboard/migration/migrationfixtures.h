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
// What a shop's database of an older version holds: `jobs` jobs in job
// folders and their subfolders, each with a settings row of its own (some
// with earlier ones in their history) and a drawing of its version's form
// (before 2.0: pages of colour groups with paths and bitmap tiles); material
// and hatch folders with their settings, machines. Job i is named
// "Job <i>", its drawing's first path runs to (100 + i, 200 + i).
// Before 1.3 the drawings are kept in the jobs' rows.
QString shopDatabase(const QString &version, int jobs);
// The old drawing of one job, as shopDatabase stores it.
QString oldDrawing(int job);
// sqlite3's dump of a file (rows and schema), for comparing two runs.
QString dump(const QString &file);

}
