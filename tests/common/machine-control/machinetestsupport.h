#pragma once

#include <QString>

namespace MachineTestSupport {

// Gives the program configuration of this test process its one row (as
// the dashboard's first start leaves it), so that settings can be written.
// Call before the first use of Config::inst().
void prepareConfiguration();

// Runs an SQL statement on a database file with the sqlite3 tool; returns its output.
QString sqlite(const QString &path, const QString &sql);

}
