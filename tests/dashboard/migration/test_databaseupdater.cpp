#include "migrationfixtures.h"

#include "common/database/config.h"
#include "common/database/database_table.h"
#include "common/database/dbmain.h"
#include "dashboard/migration/databaseupdater.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using DbTest::sqlite;

namespace {

// The job and configuration databases of one run, opened as the program
// opens them.
struct Databases
{
    explicit Databases(const QString &mainFile)
        : main(std::make_unique<DBMain>(mainFile)),
          config(std::make_unique<Config>(QFileInfo(mainFile).absolutePath() + "/TalvexJobManagementConfig.db3")),
          updater(*main, config->manager())
    {
        updater.setShowProgress(false);
        updater.setPrinterLookup([](const QString &name) -> std::pair<bool, QString> {
            if (name == "NetPrinter")
                return {true, "192.168.0.20"};
            if (name == "UsbPrinter")
                return {true, QString()};
            return {false, QString()};
        });
    }
    std::unique_ptr<DBMain> main;
    std::unique_ptr<Config> config;
    DatabaseUpdater updater;
};

QString value(const QString &file, const QString &sql)
{
    return sqlite(file, sql);
}

QMap<QString, QString> globalOf(const QString &file, int id)
{
    return Table::xmlStringToStringMap(value(file, QString("SELECT GlobalSettings FROM Settings WHERE ID=%1").arg(id)));
}

QList<QMap<QString, QString>> coloursOf(const QString &file, const QString &column, int id)
{
    return Table::xmlStringToStringMapList(value(file, QString("SELECT %1 FROM Settings WHERE ID=%2").arg(column).arg(id)));
}

}

TEST(DatabaseUpdaterFrame, VersionsAndLookups)
{
    EXPECT_EQ(DatabaseUpdater::colorName(255), "#0000FF");
    EXPECT_EQ(DatabaseUpdater::colorName(16711680), "#FF0000");
    EXPECT_EQ(focusOffsetOf({{"autoFocusVector", "1"}, {"autoFocusRaster", "0"}, {"offsetFocusVector", "3"}}), "3");
    EXPECT_EQ(focusOffsetOf({{"offsetFocusVector", "3"}}), "");
    EXPECT_EQ(materialThicknessOf({{"CMautoFocusRaster", "1"}, {"CMmaterialThicknessRaster", "7"}}), "7");

    struct Case { const char *version; bool older, newer, match, isNew; };
    for (const Case &c : {Case{"2.1.9.0", true, false, false, false}, Case{"2.2.9.0", false, false, false, false},
                          Case{"2.2.18.0", false, false, true, false}, Case{"2.3.0.0", false, true, false, false},
                          Case{"", true, false, false, true}}) {
        Databases run(MigrationTest::emptyOldDatabase(c.version));
        EXPECT_EQ(run.updater.databaseIsOlder(), c.older) << c.version;
        EXPECT_EQ(run.updater.databaseIsNewer(), c.newer) << c.version;
        EXPECT_EQ(run.updater.versionsMatch(), c.match) << c.version;
        EXPECT_EQ(run.updater.isNewDatabase(), c.isNew) << c.version;
    }
}

TEST(DatabaseUpdaterConfig, NewAndOldInstallations)
{
    {
        const QString file = DbTest::freshPath("TalvexJobManagement.db3");
        Databases run(file);
        ASSERT_TRUE(run.updater.isNewDatabase());
        run.updater.updateConfigTable(true);
        const QString cfg = QFileInfo(file).absolutePath() + "/TalvexJobManagementConfig.db3";
        EXPECT_EQ(value(cfg, "SELECT count(*), Version FROM Configuration"), "1|2.2.18.0");
        EXPECT_EQ(value(file, "SELECT count(*), Version FROM Configuration"), "1|2.2.18.0");
        run.updater.updateConfigTable(true); // a second start changes nothing
        EXPECT_EQ(value(cfg, "SELECT count(*) FROM Configuration"), "1");
    }
    {
        const QString file = MigrationTest::emptyOldDatabase("1.3.2.0");
        sqlite(file, "ALTER TABLE Configuration ADD COLUMN Language TEXT; UPDATE Configuration SET Language='German'");
        Databases run(file);
        run.updater.updateConfigTable(false);
        const QString cfg = QFileInfo(file).absolutePath() + "/TalvexJobManagementConfig.db3";
        EXPECT_EQ(value(cfg, "SELECT count(*), Version, Language FROM Configuration"), "1|1.3.2.0|German");
    }
}

TEST(DatabaseUpdaterSteps, Step_2_0_0_ConvertsSettingsJobsAndMachines)
{
    const QString file = MigrationTest::oldDatabase("1.3.0.0");
    Databases run(file);
    run.updater.updateTo_2_0_0();
    EXPECT_EQ(value(file, "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(value(file, "SELECT Name FROM MaterialSubCategories"), "Sub");

    const auto g = globalOf(file, 1);
    EXPECT_EQ(g.value("width"), "12");
    EXPECT_EQ(g.value("leftOffset"), "0.5");
    EXPECT_EQ(g.value("enabledFlag"), "1");
    EXPECT_EQ(g.value("autoFocus"), "1");
    // Without a resolution the sizes stay as they were (no "inf").
    EXPECT_EQ(globalOf(file, 2).value("width"), "500");

    const auto unused = coloursOf(file, "ColorSettings", 2);
    ASSERT_EQ(unused.size(), 2);
    EXPECT_EQ(unused[0].value("laserType"), "1");
    EXPECT_EQ(unused[0].value("hasVector"), "1");
    EXPECT_EQ(unused[0].value("hasRaster"), "0");
    EXPECT_EQ(unused[0].value("rasterOrder"), "0"); // its own global map has no rasterOrder
    EXPECT_EQ(unused[0].value("dithering"), "1");
    EXPECT_EQ(unused[1].value("color"), "");
    EXPECT_EQ(unused[1].value("offsetFocus"), "0.5");
    // Rows that a job uses (current and history, the history twice) end with -1.
    for (int id : {4, 6})
        for (const auto &m : coloursOf(file, "ColorSettings", id)) {
            EXPECT_EQ(m.value("dithering"), "-1") << id;
            EXPECT_EQ(m.value("rasterType"), "0") << id;
        }
    EXPECT_EQ(value(file, "SELECT Version FROM Jobs"), "0.0.0");
    // The job's drawing is rewritten (and saved before the step returns);
    // the incoming job's drawing is not a job's and stays.
    const QString drawing = value(file, "SELECT JobData FROM JobData WHERE ID=1");
    EXPECT_TRUE(drawing.contains("<pageSet")) << drawing.toStdString();
    EXPECT_TRUE(drawing.contains("width=\"2in\""));
    EXPECT_EQ(value(file, "SELECT JobData FROM JobData WHERE ID=2"), "<svg/>");
    EXPECT_EQ(value(file, "SELECT IPAddress, PrintingType FROM Machines ORDER BY ID"),
              "192.168.0.20|0\n192.168.1.1|1\n192.168.1.1|0");
}

TEST(DatabaseUpdaterSteps, FromVersion_2_0_ToCurrentLayout)
{
    const QString file = MigrationTest::oldDatabase("2.0.4.0");
    {
        Databases run(file);
        ASSERT_TRUE(run.updater.updateMainDatabase());
    }
    EXPECT_EQ(value(file, "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(value(file, "SELECT Version FROM Configuration"), "2.2.0.0");
    EXPECT_EQ(value(file, "SELECT count(*) FROM sqlite_master WHERE name IN "
                          "('JobCategories','JobSubCategories','MaterialCategories')"),
              "0");
    // Rows and values of the migrated database: folders renamed (the subfolder
    // named as its folder leaves it), job-settings folders of one name merged,
    // the maker suffix removed, colour columns moved, machines' default
    // settings emptied, the galvo machine owning the library, incoming jobs
    // discarded with their data and settings.
    const std::pair<const char *, const char *> checks[] = {
        {"SELECT Name FROM JobFolders WHERE ID=1", "Folder"},
        {"SELECT FolderID, SubFolderID, CategoryID FROM Jobs", "1|0|"},
        {"SELECT count(*) FROM MaterialFolders WHERE ID=4", "0"},
        {"SELECT DISTINCT FolderID FROM Settings WHERE Name = 'JobSet'", "3"},
        {"SELECT Name FROM MaterialFolders WHERE ID=2", "Acrylic"},
        {"SELECT DISTINCT TalvexProvided FROM Settings WHERE Name LIKE 'Acrylic%'", "1"},
        {"SELECT DISTINCT TalvexProvided FROM Settings WHERE Name LIKE 'Wood%'", "0"},
        // Material settings split into one row per process, named by process;
        // the old rows are gone.
        {"SELECT group_concat(Name, ';') FROM Settings WHERE FolderID = 1", "Wood 600 DPI;Wood 0\";Wood 600 DPI;Wood 0\""},
        {"SELECT count(*) FROM Settings WHERE ID IN (1, 2, 3, 7)", "0"},
        {"SELECT count(*) FROM Settings WHERE FolderID = 1 AND ProcessSettings LIKE '%processType=\"4\"%'", "1"},
        {"SELECT count(*) FROM Settings WHERE Name = 'Hatch' AND ProcessSettings LIKE '%processType=\"2\"%'", "0"},
        {"SELECT count(*) FROM Settings WHERE ColorSettings != '' OR SubFolderID != 0", "0"},
        {"SELECT FolderID FROM Settings WHERE ID=4", ""},
        {"SELECT DefaultPrintSettings_Process FROM Machines WHERE ID=1", ""},
        {"SELECT DISTINCT MachineID FROM MaterialFolders", "2"},
        {"SELECT DISTINCT MachineID FROM Settings", "2"},
        {"SELECT count(*) FROM NewJobs", "0"},
        {"SELECT count(*) FROM JobData WHERE ID=2", "0"},
        {"SELECT count(*) FROM Settings WHERE ID=5", "0"},
        {"SELECT count(*) FROM Jobs", "1"},
    };
    for (const auto &[sql, expected] : checks)
        EXPECT_EQ(value(file, sql), expected) << sql;
    // Settings: keys renamed, default colour values in the global map,
    // dithering shifted, hatch patterns switched on.
    EXPECT_EQ(Table::xmlStringToIntList(value(file, "SELECT Subfolders FROM JobFolders WHERE ID=1")), QList<int>{1});
    const auto g = globalOf(file, 4);
    EXPECT_EQ(g.value("copies"), "2");
    EXPECT_FALSE(g.contains("Copies"));
    EXPECT_EQ(g.value("rasterType"), "0");
    EXPECT_EQ(g.value("rasterResolution"), "600");
    EXPECT_TRUE(Table::xmlStringToStringMap(value(file, "SELECT GlobalSettings FROM Settings WHERE Name = 'Acrylic' LIMIT 1"))
                    .contains("centerEngraving"));
    // Job settings keep their colour maps (shifted dithering, hatches on).
    const auto processes = coloursOf(file, "ProcessSettings", 4);
    ASSERT_EQ(processes.size(), 2);
    EXPECT_EQ(processes[0].value("dithering"), "3");
    EXPECT_EQ(processes[1].value("dithering"), "1");
    EXPECT_EQ(processes[1].value("hatches"),
              "<list><hatch hatchEnabled=\"1\" a=\"1\"/><hatch hatchEnabled=\"1\" a=\"2\"/></list>");
}

TEST(DatabaseUpdaterSteps, BetaDatabaseIsRefused)
{
    const QString file = MigrationTest::oldDatabase("0.9.1.0");
    const QString before = MigrationTest::dump(file);
    {
        Databases run(file);
        EXPECT_FALSE(run.updater.updateMainDatabase());
    }
    EXPECT_EQ(value(file, "SELECT Version FROM Configuration"), "0.9.1.0");
    EXPECT_EQ(value(file, "SELECT count(*) FROM JobCategories"), "1");
}

// A migration killed at a checkpoint in a child process, then run again to
// the end, gives the same database as one run without interruption.
class KilledMigration : public ::testing::TestWithParam<int>
{
};

namespace {

// Runs the migration in a child; with killAt > 0 the child kills itself
// with SIGKILL at that checkpoint. True when the child was killed.
bool migrateInChild(const QString &file, int killAt)
{
    const pid_t pid = fork();
    if (pid == 0) {
        int count = 0;
        {
            Databases run(file);
            run.updater.checkpoint = [&count, killAt] {
                if (killAt > 0 && ++count == killAt)
                    raise(SIGKILL);
            };
            run.updater.updateMainDatabase();
        }
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}

TEST_P(KilledMigration, ResumesToTheSameResult)
{
    const QString reference = MigrationTest::oldDatabase("1.1.0.0");
    ASSERT_FALSE(migrateInChild(reference, 0));
    const QString expected = MigrationTest::dump(reference);
    ASSERT_TRUE(expected.contains("2.2.0.0"));

    const QString file = MigrationTest::oldDatabase("1.1.0.0");
    EXPECT_TRUE(migrateInChild(file, GetParam()));
    EXPECT_EQ(value(file, "PRAGMA integrity_check"), "ok");
    ASSERT_FALSE(migrateInChild(file, 0));
    EXPECT_EQ(MigrationTest::dump(file), expected);
}

INSTANTIATE_TEST_SUITE_P(AtCheckpoints, KilledMigration, ::testing::Values(1, 3, 8, 14, 20, 27),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return "Checkpoint" + std::to_string(info.param);
                         });
