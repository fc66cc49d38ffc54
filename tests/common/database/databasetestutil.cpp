/*
 * Gives tests a database path of their own and reads files back through a separate sqlite3
 * process, so checks see what is stored, not what the program holds in memory.
 */
#include "databasetestutil.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QUuid>

#include <mutex>

namespace DbTest {

Machine::MachineType typeOfSeries(int series)
{
    for (int t = 0; t <= 28; ++t) {
        if (int(Machine::driverFromType(Machine::MachineType(t))) == series)
            return Machine::MachineType(t);
    }
    return Machine::INVALID_MACHINE;
}

QString freshPath(const QString &name)
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/dbtest-"
                        + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QDir().mkpath(dir);
    return dir + "/" + name;
}

QString sqlite(const QString &file, const QString &sql)
{
    QProcess p;
    p.start("sqlite3", {file, sql});
    // A failed start or an SQL error shows only as missing output.
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

QStringList columns(const QString &file, const QString &table)
{
    return sqlite(file, "SELECT name FROM pragma_table_info('" + table + "');").split('\n', Qt::SkipEmptyParts);
}

}
