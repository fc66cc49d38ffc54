#pragma once

#include "tests/support/logcapture.h"
#include <QString>
#include <QStringList>

#include "common/machine-control/machines/machine.h"

namespace DbTest {

using ::LogCapture;

// The first machine model of a driver series.
Machine::MachineType typeOfSeries(int series);

// A fresh database file path inside the test's private data folder.
QString freshPath(const QString &name);
// Runs the sqlite3 command-line tool on a file; its standard output, trimmed.
QString sqlite(const QString &file, const QString &sql);
// Column names of a table as the file declares them.
QStringList columns(const QString &file, const QString &table);

}

#include <ostream>
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
