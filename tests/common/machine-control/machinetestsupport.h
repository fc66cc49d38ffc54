#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include "common/database/database_entrystructure.h"

namespace MachineTestSupport {

// Gives the program configuration of this test process its one row (as
// the dashboard's first start leaves it), so that settings can be written.
// Call before the first use of Config::inst().
void prepareConfiguration();

// A row of the machines table with its defaults, the laser columns of the
// row objects, and the given values.
EntryStructure machineRow(const QList<QPair<QString, QVariant>> &values);

// Runs an SQL statement on a database file with the sqlite3 tool; returns its output.
QString sqlite(const QString &path, const QString &sql);

// The same on the job database of this test process.
QString jobDatabase(const QString &sql);

// A machine row of the model and laser sources given (type and power texts),
// as the machine list passes it when a machine's material library is made.
EntryStructure laserRow(int type, const QString &type1, const QString &power1, const QString &type2 = {},
                        const QString &power2 = {});

}
