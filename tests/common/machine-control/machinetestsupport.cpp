/*
 * Supplies the machine tests with table rows and a usable configuration database. An environment
 * registered during static initialisation runs before the first test: it makes message dialogs
 * answer themselves, then creates the database and its one row. SQL is run by a separate sqlite3
 * process, not over a connection held here.
 */
#include "machinetestsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include "common/database/config.h"
#include "common/database/databasenames.h"
#include "common/database/machinetable.h"
#include "common/machine-control/machines/machine.h"
#include "common/messages/messagedialog.h"

namespace MachineTestSupport {

EntryStructure machineRow(const QList<QPair<QString, QVariant>> &values)
{
    EntryStructure row = MachineTable::columnStructure();
    row.setToDefaults();
    // These columns go in before the caller's values are applied, and a key given twice is set
    // twice, in list order.
    for (const QString &key : {Machine::KeyLaserType1, Machine::KeyLaserPower1, Machine::KeyLaserType2,
                               Machine::KeyLaserPower2, Machine::KeyID})
        row.append(EntryColumn(key, QStringLiteral("TEXT"), QString()));
    for (const auto &v : values)
        row.set(v.first, v.second);
    return row;
}

QString sqlite(const QString &path, const QString &sql)
{
    QProcess process;
    process.start(QStringLiteral("sqlite3"), {path, sql});
    // Waits ten seconds at most. A tool that cannot start gives an empty string, just like a
    // statement that prints nothing.
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

void prepareConfiguration()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    const QString path = DatabaseNames::configDatabasePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        // The inner scope destroys this object before the sqlite3 process works on the same file.
        Config creator(path);
    }
    // Only an exact count of 0 leads to the insert, so an existing row is kept, and a failed
    // query, which returns no text, inserts nothing.
    if (sqlite(path, "SELECT COUNT(*) FROM Configuration;") == "0")
        sqlite(path, "INSERT INTO Configuration (SortID, MachineID, CameraSystemDisabled, NoDelConfirm_Machines) "
                     "VALUES (1, -1, '0', '0');");
}

QString jobDatabase(const QString &sql)
{
    return sqlite(DatabaseNames::jobDatabasePath(), sql);
}

EntryStructure laserRow(int type, const QString &type1, const QString &power1, const QString &type2,
                        const QString &power2)
{
    EntryStructure row;
    for (const auto &[key, value] : std::initializer_list<std::pair<QString, QVariant>>{
             {"Type", type}, {"LaserType_1", type1}, {"LaserPower_1", power1}, {"LaserType_2", type2},
             {"LaserPower_2", power2}}) {
        EntryColumn column(key, "TEXT", QVariant());
        column.value = value;
        row.append(column);
    }
    return row;
}

}

namespace {
// Every test program of this folder gets a writable configuration before
// any test touches it.
class ConfigurationEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        // Messages answer themselves: no test waits for a person.
        MessageDialog::inst(true);
        MessageDialog::setAutoAnswer(true);
        MachineTestSupport::prepareConfiguration();
    }
};
// GoogleTest owns the environment and deletes it, so this pointer must never be deleted.
const auto *const configurationEnvironment = ::testing::AddGlobalTestEnvironment(new ConfigurationEnvironment);
}
