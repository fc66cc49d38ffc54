#include <gtest/gtest.h>

#include "common/database/config.h"
#include "common/database/databasenames.h"
#include "common/database/dbmain.h"
#include "common/print-generation/settingsgenerator.h"
#include "common/print-generation/settingsgeneratorworker.h"
#include "tests/common/database/databasetestutil.h"
#include "tests/support/helddatabase.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

using VT = SettingsGenerator::VaryType;
using PT = ProcessTypes::Type;

namespace {

// A grid of speeds across and powers down; `topSpeed` is the last speed,
// `size` the cells' size (inches).
void generate(SettingsGenerator &g, const QString &name, PT process, int anchor, double topSpeed = 100, double size = 0.25,
              int columns = 3)
{
    // A CO2 machine: engrave processes carry no frequency, vector ones do.
    const QVariantMap constants = process == PT::ProcessEngrave ? QVariantMap{{"5", 2}} : QVariantMap{{"2", 50}};
    g.generate(Machine::SORVEK_32, QSizeF(32, 20), name, false, 0, 3, 4, anchor, process, 1, 600, false, false,
               HatchingTypes::HatchSweep, 0, VT::Speed, 10, topSpeed, VT::Power, 20, 80, constants, size, size, 0.05, 0.05, columns,
               2);
}

} // namespace

// A grid made through the generator is stored as one job: its rows name
// each other, its drawing holds the cells and its processes select them.
TEST(SettingsGeneratorWorker, StoresTheGeneratedJob)
{
    SettingsGeneratorWorker::installAsStarter();
    SettingsGenerator g;
    QSignalSpy succeeded(&g, &SettingsGenerator::settingsGenerationSucceeded);
    generate(g, "Walnut grid", PT::ProcessVector, 0);
    generate(g, "Cherry grid", PT::ProcessEngrave, 4);
    ASSERT_TRUE(succeeded.wait(30000));
    if (succeeded.size() < 2)
        ASSERT_TRUE(succeeded.wait(30000));
    ASSERT_EQ(succeeded.size(), 2);

    const QString path = DBMain::inst().path();
    for (const QString &name : {QStringLiteral("Walnut grid"), QStringLiteral("Cherry grid")}) {
        const QString where = " FROM Jobs WHERE Name='" + name + "'";
        EXPECT_EQ(DbTest::sqlite(path, "SELECT count(*)" + where), "1");
        EXPECT_EQ(DbTest::sqlite(path, "SELECT FolderID || ',' || SubFolderID || ',' || Resolution" + where), "3,4,600");
        const QString jobDataId = DbTest::sqlite(path, "SELECT JobDataID" + where);
        const QString settingsId = DbTest::sqlite(path, "SELECT SettingsID" + where);
        EXPECT_EQ(DbTest::sqlite(path, "SELECT Name FROM Settings WHERE ID=" + settingsId), name);
        const QString svg = DbTest::sqlite(path, "SELECT CAST(JobData AS TEXT) FROM JobData WHERE ID=" + jobDataId);
        EXPECT_TRUE(svg.contains("2-1")) << svg.left(400).toStdString();
        const QString processes = DbTest::sqlite(path, "SELECT ProcessSettings FROM Settings WHERE ID=" + settingsId);
        EXPECT_TRUE(processes.contains("C2")) << processes.left(400).toStdString();
    }
    const QStringList ids = {QString::number(succeeded.at(0).at(0).toInt()), QString::number(succeeded.at(1).at(0).toInt())};
    EXPECT_EQ(DbTest::sqlite(path, "SELECT group_concat(Name) FROM (SELECT Name FROM Jobs WHERE ID IN (" + ids.join(',') +
                                       ") ORDER BY Name)"),
              "Cherry grid,Walnut grid");
}

TEST(SettingsGeneratorWorker, EngineRefusalStoresNothing)
{
    DbTest::LogCapture log;
    SettingsGeneratorWorker worker(Machine::SORVEK_32, QSizeF(32, 20), 1, 1, 0, QJsonDocument(), PT::ProcessVector, 0.25, 0.25, 0.05,
                                   0.05, 3, 2);
    const auto generated = worker.generateDatabaseEntries(QStringLiteral("{\"process_type\": \"vector\"}"), Machine::SORVEK_32);
    EXPECT_FALSE(generated.success);
    EXPECT_TRUE(generated.svgData.isEmpty());
    EXPECT_TRUE(generated.jobEntry.isEmpty());
    EXPECT_TRUE(log.contains("Unable to generate settings:"));
}

// A grid whose job the database does not take (another program holds it
// for writing past the busy time-out) is reported, not left to silence.
TEST(SettingsGeneratorWorker, AJobTheDatabaseDoesNotTakeIsReported)
{
    SettingsGeneratorWorker::installAsStarter();
    SettingsGenerator g;
    QSignalSpy succeeded(&g, &SettingsGenerator::settingsGenerationSucceeded);
    QSignalSpy notStored(&g, &SettingsGenerator::settingsGenerationNotStored);
    DatabaseHeldElsewhere holder(DBMain::inst().path());
    ASSERT_TRUE(holder.held());
    generate(g, "Held grid", PT::ProcessVector, 0);
    ASSERT_TRUE(notStored.wait(60000)) << "no word of the grid that was not stored";
    EXPECT_EQ(succeeded.size(), 0);
    ASSERT_TRUE(holder.release());
    EXPECT_EQ(DbTest::sqlite(DBMain::inst().path(), "SELECT count(*) FROM Jobs WHERE Name='Held grid'"), "0");
}

// A grid whose drawing is stored but whose settings, or whose job, the
// database then refuses (the disk filled up between the rows): the operator
// is told, and none of the grid's rows is left behind in the file, neither
// a drawing nor settings that no job names.
TEST(SettingsGeneratorWorker, AJobStoredOnlyInPartLeavesNoRowsBehind)
{
    SettingsGeneratorWorker::installAsStarter();
    const QString path = DBMain::inst().path();
    const auto counts = [&] {
        return DbTest::sqlite(path, "SELECT (SELECT count(*) FROM Jobs) || ',' || (SELECT count(*) FROM JobData) || ',' || "
                                    "(SELECT count(*) FROM Settings)");
    };
    for (const char *refusing : {"Settings", "Jobs"}) {
        SCOPED_TRACE(refusing);
        const QString name = QStringLiteral("Grid the %1 refuse").arg(QLatin1String(refusing));
        // The table refuses the grid's row, as a full disk refuses it.
        DbTest::sqlite(path, QStringLiteral("CREATE TRIGGER refuse_grid BEFORE INSERT ON %1 WHEN NEW.Name = '%2' "
                                            "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END")
                                 .arg(QLatin1String(refusing), name));
        auto dropTrigger = qScopeGuard([&] { DbTest::sqlite(path, "DROP TRIGGER IF EXISTS refuse_grid"); });
        const QString before = counts();
        SettingsGenerator g;
        QSignalSpy succeeded(&g, &SettingsGenerator::settingsGenerationSucceeded);
        QSignalSpy notStored(&g, &SettingsGenerator::settingsGenerationNotStored);
        generate(g, name, PT::ProcessVector, 4);
        ASSERT_TRUE(notStored.wait(60000)) << "no word of the grid that was not stored";
        EXPECT_EQ(succeeded.size(), 0);
        EXPECT_EQ(counts(), before) << "rows of the grid that no job names are left in the database (jobs, drawings, settings)";
    }
    // With the table taking rows again, the same grid is stored whole.
    SettingsGenerator g;
    QSignalSpy succeeded(&g, &SettingsGenerator::settingsGenerationSucceeded);
    const QString before = counts();
    generate(g, "Grid stored whole", PT::ProcessVector, 4);
    ASSERT_TRUE(succeeded.wait(60000));
    const QStringList was = before.split(','), now = counts().split(',');
    ASSERT_EQ(now.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(now[i].toInt(), was[i].toInt() + 1) << "table " << i;
}

// A grid the engine refuses (a speed past the machine's top), or one larger
// than the machine's table (its cells beyond the table would be cut off the
// job): the dialog has closed on Save, so the operator is told why no grid
// comes, and nothing is stored.
TEST(SettingsGeneratorWorker, AGridThatCannotBeMadeIsReportedWithItsReason)
{
    SettingsGeneratorWorker::installAsStarter();
    const struct {
        const char *name;
        double topSpeed, size;
        int columns, anchor;
        const char *reason;
        int unit = 0; // the operator's length unit: 0 inches, 1 centimetres, 2 millimetres
    } cases[] = {
        {"Too fast grid", 150, 0.25, 3, 4, "speed"},
        {"Too wide grid", 100, 5, 7, 4, "the machine's table is 32 x 20 inches"},
        // 31.975 inches, one spacing in from the corner: past the table.
        {"Too wide from the corner", 100, 4.525, 7, 0, "the machine's table is 32 x 20 inches"},
        // A metric operator typed the grid in millimetres or centimetres and
        // hears of it in them: 7 cells of 5 inches and 6 gaps of 0.05 inch
        // across, 2 cells and a gap down.
        {"Too wide grid in millimetres", 100, 5, 7, 4, "The grid is 896.62 x 255.27 mm; the machine's table is 812.8 x 508 mm.",
         2},
        {"Too wide grid in centimetres", 100, 5, 7, 4, "The grid is 89.662 x 25.527 cm; the machine's table is 81.28 x 50.8 cm.",
         1},
    };
    // The operator's settings as the programs keep them: one row of the
    // configuration database.
    const QString configuration = DatabaseNames::configDatabasePath();
    (void)Config::inst();
    if (DbTest::sqlite(configuration, "SELECT COUNT(*) FROM Configuration") == "0")
        DbTest::sqlite(configuration, "INSERT INTO Configuration (SortID, MachineID, UnitType) VALUES (1, -1, 0)");
    Config::inst().resample();
    const int unit = Config::inst().unitType();
    auto restoreUnit = qScopeGuard([&] { Config::inst().setUnitType(unit); });
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Config::inst().setUnitType(c.unit));
        SettingsGenerator g;
        QSignalSpy succeeded(&g, &SettingsGenerator::settingsGenerationSucceeded);
        QSignalSpy failed(&g, &SettingsGenerator::settingsGenerationFailed);
        generate(g, c.name, PT::ProcessVector, c.anchor, c.topSpeed, c.size, c.columns);
        ASSERT_TRUE(failed.wait(30000)) << "no word of the grid that was not made";
        EXPECT_TRUE(failed.at(0).at(0).toString().contains(QLatin1String(c.reason))) << failed.at(0).at(0).toString().toStdString();
        EXPECT_EQ(succeeded.size(), 0);
        EXPECT_EQ(DbTest::sqlite(DBMain::inst().path(), QStringLiteral("SELECT count(*) FROM Jobs WHERE Name='%1'").arg(c.name)), "0");
    }
    ASSERT_TRUE(Config::inst().setUnitType(unit));
    // The same 31.975 inches centred fit the table of 32 inches.
    SettingsGenerator g;
    QSignalSpy succeeded(&g, &SettingsGenerator::settingsGenerationSucceeded);
    generate(g, "Just fitting grid", PT::ProcessVector, 4, 100, 4.525, 7);
    ASSERT_TRUE(succeeded.wait(30000));
}

// Auto focus on, on a machine of each family, with the material's thickness
// typed as a constant or laid along X (or the plunger, which needs none):
// the grid is made, the job has the auto focus asked for, and each cell's
// process carries its own thickness (thousandths of an inch), which the
// print's focus commands are made of.
TEST(SettingsGeneratorWorker, AGridWithAutoFocusCarriesEachCellsThickness)
{
    SettingsGeneratorWorker::installAsStarter();
    const struct {
        const char *name;
        Machine::MachineType machine;
        QSizeF field;
        int laser;
        bool thicknessAcross; // else a constant 0.125 inch and speeds across
        int autoFocusType = 0; // 1: the plunger, which needs no thickness
    } cases[] = {
        {"Sorvek grid with auto focus", Machine::SORVEK_32, QSizeF(32, 20), 0, true},
        {"Sorvek grid of one thickness", Machine::SORVEK_32, QSizeF(32, 20), 0, false},
        {"Legacy grid with auto focus", Machine::TIKO_24, QSizeF(24, 12), 0, true},
        {"Galvo grid with auto focus", Machine::GALVO_24, QSizeF(16, 16), 1, true},
        {"Newest grid with auto focus", Machine::SORVEK_VANTA_24, QSizeF(24, 12), 0, true},
        {"Newest grid with the plunger", Machine::SORVEK_VANTA_24, QSizeF(24, 12), 0, false, 1},
    };
    const QString path = DBMain::inst().path();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SettingsGenerator g;
        QSignalSpy succeeded(&g, &SettingsGenerator::settingsGenerationSucceeded);
        QSignalSpy failed(&g, &SettingsGenerator::settingsGenerationFailed);
        QVariantMap constants{{"2", 50}, {"0", 40}};
        if (!c.thicknessAcross)
            constants.insert("4", 0.125);
        // Six thicknesses from 0 to half an inch across, two powers down.
        g.generate(c.machine, c.field, c.name, true, c.autoFocusType, 3, 4, 4, PT::ProcessVector, 1,
                   Machine::nearestAcceptedResolution(c.machine, 600), false, false, HatchingTypes::HatchSweep,
                   c.laser, c.thicknessAcross ? VT::Thickness : VT::Speed, c.thicknessAcross ? 0.0 : 10.0,
                   c.thicknessAcross ? 0.5 : 60.0, VT::Power, 20, 80, constants, 0.25, 0.25, 0.05, 0.05, 6, 2);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !succeeded.isEmpty() || !failed.isEmpty(); }, 60000));
        ASSERT_TRUE(failed.isEmpty()) << "not made: " << failed.at(0).at(0).toString().toStdString();
        const QString settingsId =
            DbTest::sqlite(path, QStringLiteral("SELECT SettingsID FROM Jobs WHERE Name='%1'").arg(c.name));
        const QString globals = DbTest::sqlite(path, "SELECT GlobalSettings FROM Settings WHERE ID=" + settingsId);
        EXPECT_TRUE(globals.contains(R"(key="autoFocus" val="1")") && globals.contains(QStringLiteral(R"(key="autoFocusType" val="%1")").arg(c.autoFocusType)))
            << globals.toStdString();
        const QString processes = DbTest::sqlite(path, "SELECT ProcessSettings FROM Settings WHERE ID=" + settingsId);
        static const QRegularExpression process(QStringLiteral("<process [^>]*>"));
        static const QRegularExpression name(QStringLiteral("\\bprocessName=\"([A-Z]+)([0-9]+)\""));
        static const QRegularExpression thickness(QStringLiteral("\\bmaterialThickness=\"([^\"]*)\""));
        int cells = 0;
        for (auto it = process.globalMatch(processes); it.hasNext();) {
            const QString tag = it.next().captured(0);
            const QRegularExpressionMatch named = name.match(tag);
            ASSERT_TRUE(named.hasMatch()) << tag.toStdString();
            const int column = named.captured(1).at(0).unicode() - 'A';
            ++cells;
            EXPECT_EQ(thickness.match(tag).captured(1).toStdString(),
                      QString::number(c.thicknessAcross ? 100 * column : c.autoFocusType == 1 ? 0 : 125).toStdString())
                << "cell " << named.captured(0).toStdString();
        }
        EXPECT_EQ(cells, 12);
    }
}

// Grids over the frequency, or with a constant one, on models of the legacy
// family, whose requests give frequencies on the scale a job keeps them on
// (1 to 100 over 10 to 5000 Hz on the Tiko and Pazu, as they stand up to 18
// on the Quorvi V3's fiber): the grid is made and each cell's process holds
// the frequency of its column as it was asked for, the first, the middle
// and the last, in vector, engrave and hatch processes alike. (Every grid
// with a frequency below 10 was refused, "Value 9 is less than minimum 10",
// the default 9 of the Quorvi V3 among them.)
TEST(SettingsGeneratorWorker, ALegacyGridHoldsTheFrequenciesAskedFor)
{
    SettingsGeneratorWorker::installAsStarter();
    const struct {
        const char *name;
        Machine::MachineType machine;
        PT process;
        int laser;
        bool frequencyAcross; // else speeds across and the constant frequency
        double from, to;
        std::vector<QString> columns; // the frequency each column's cells hold
    } cases[] = {
        {"Tiko frequencies", Machine::TIKO_24, PT::ProcessVector, 0, true, 1, 100, {"1", "50", "100"}},
        {"Quorvi V3 default frequency", Machine::QUORVI_V3_24, PT::ProcessVector, 1, false, 9, 9, {"9", "9", "9"}},
        {"Quorvi engraved frequencies", Machine::QUORVI_24, PT::ProcessEngrave, 1, true, 1, 18, {"1", "9", "18"}},
        {"Pazu hatched frequencies", Machine::PAZU_16, PT::ProcessHatching, 0, true, 2, 35, {"2", "18", "35"}},
    };
    const QString path = DBMain::inst().path();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SettingsGenerator g;
        QSignalSpy succeeded(&g, &SettingsGenerator::settingsGenerationSucceeded);
        QSignalSpy failed(&g, &SettingsGenerator::settingsGenerationFailed);
        QVariantMap constants{{"0", 40}, {"5", 2}, {"8", 0.01}, {"9", 0}, {"10", 1}};
        if (!c.frequencyAcross)
            constants.insert("2", c.from);
        g.generate(c.machine, QSizeF(24, 12), c.name, false, 0, 3, 4, 4, c.process, 1,
                   Machine::nearestAcceptedResolution(c.machine, 500), false, false, HatchingTypes::HatchSweep, c.laser,
                   c.frequencyAcross ? VT::Freq : VT::Speed, c.frequencyAcross ? c.from : 10.0, c.frequencyAcross ? c.to : 90.0,
                   VT::Power, 20, 80, constants, 0.25, 0.25, 0.05, 0.05, 3, 2);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !succeeded.isEmpty() || !failed.isEmpty(); }, 60000));
        ASSERT_TRUE(failed.isEmpty()) << "not made: " << failed.at(0).at(0).toString().toStdString();
        const QString settingsId = DbTest::sqlite(path, QStringLiteral("SELECT SettingsID FROM Jobs WHERE Name='%1'").arg(c.name));
        const QString processes = DbTest::sqlite(path, "SELECT ProcessSettings FROM Settings WHERE ID=" + settingsId);
        static const QRegularExpression process(QStringLiteral("<process [^>]*>"));
        static const QRegularExpression name(QStringLiteral("\\bprocessName=\"([A-Z]+)([0-9]+)\""));
        const QString key = c.process == PT::ProcessHatching ? QStringLiteral("frequency=&quot;")
                            : c.process == PT::ProcessEngrave ? QStringLiteral(" rasterFreq=\"")
                                                              : QStringLiteral(" vectorFreq=\"");
        const QRegularExpression frequency(QRegularExpression::escape(key) + QStringLiteral("([^\"&]*)"));
        int cells = 0;
        for (auto it = process.globalMatch(processes); it.hasNext();) {
            const QString tag = it.next().captured(0);
            const QRegularExpressionMatch named = name.match(tag);
            ASSERT_TRUE(named.hasMatch()) << tag.toStdString();
            const int column = named.captured(1).at(0).unicode() - 'A';
            ASSERT_LT(column, 3);
            ++cells;
            EXPECT_EQ(frequency.match(tag).captured(1).toStdString(), c.columns[column].toStdString())
                << "cell " << named.captured(0).toStdString() << ": " << tag.left(600).toStdString();
        }
        EXPECT_EQ(cells, 6);
    }
}
