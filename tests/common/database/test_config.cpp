#include "databasetestutil.h"

#include "common/database/config.h"
#include "common/messages/messagedialog.h"

#include "tests/support/eventually.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSignalSpy>

#include <functional>

#include <gtest/gtest.h>

using DbTest::LogCapture;
using DbTest::sqlite;

namespace {
// A configuration file with its one row, as the dashboard's update step leaves it.
QString configWithRow()
{
    const QString path = DbTest::freshPath("config.db3");
    {
        Config config(path);
    }
    sqlite(path, "INSERT INTO Configuration (SortID, BackupFolder, DisableLineStitching, Language, MachineID, "
                 "UnitType, CountdownMessages, DefaultPrintSettingsType, HairlineThreshold, "
                 "HasShownHDPlusZoomNotification, CameraSystemDisabled, ProxySolutionEnabled) "
                 "VALUES (1, '', '0', 'English', 4, 0, '1', 3, '0.003', '0', '0', '0');");
    return path;
}
} // namespace

TEST(Config, SettingAValueSavesAndSignalsOnce)
{
    const QString path = configWithRow();
    Config config(path);
    ASSERT_TRUE(config.isValid());
    EXPECT_EQ(config.machineId(), 4);
    QSignalSpy changed(&config, &Config::lineStitchDisabledChanged);
    QSignalSpy any(&config, &Config::valueHasChanged);
    EXPECT_TRUE(config.setLineStitchDisabled(false)); // same value
    EXPECT_EQ(changed.size(), 0);
    EXPECT_TRUE(config.setLineStitchDisabled(true));
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(any.size(), 1);
    EXPECT_TRUE(config.lineStitchDisabled());
    EXPECT_EQ(sqlite(path, "SELECT DisableLineStitching FROM Configuration;"), "1");
    EXPECT_TRUE(config.setBackupFolder("it's a folder"));
    EXPECT_EQ(sqlite(path, "SELECT BackupFolder FROM Configuration;"), "it's a folder");

    // Another program changed the file: resample picks it up.
    sqlite(path, "UPDATE Configuration SET UnitType=2;");
    QSignalSpy unit(&config, &Config::unitTypeChanged);
    config.resample();
    EXPECT_EQ(config.unitType(), 2);
    EXPECT_EQ(unit.size(), 1);

    LogCapture log;
    config.set("NoSuchKey", 1);
    EXPECT_TRUE(log.contains("Could not emit update signal for configuration property!"));
}

TEST(Config, UnreadableConfigurationAnswersDefaultsAndRefusesWrites)
{
    LogCapture log;
    Config config(DbTest::freshPath("empty.db3")); // table without a row
    EXPECT_FALSE(config.isValid());
    EXPECT_TRUE(log.contains("Could not get config:"));
    EXPECT_TRUE(config.doCountdownInMessages());
    EXPECT_EQ(config.defaultSettingsType(), 3);
    EXPECT_DOUBLE_EQ(config.hairlineThreshold(), 0.003);
    EXPECT_EQ(config.language(), "English");
    EXPECT_TRUE(log.contains("Cannot read configuration:"));
    EXPECT_FALSE(config.setUnitType(1));
    EXPECT_TRUE(log.contains("Cannot modify configuration"));
}

TEST(Config, ARowThatAppearsLaterIsTakenWithoutAFalseAlarm)
{
    // The program reads the configuration before the update step has made
    // its row, and again after.
    const QString path = DbTest::freshPath("late.db3");
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &,
                                                                const QString &message) {
        if (type != QtDebugMsg && type != QtInfoMsg)
            warnings << message;
    });
    Config config(path);
    qInstallMessageHandler(previous);
    ASSERT_FALSE(config.isValid());
    // That first read finds no row: how every new database starts, no warning.
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
    sqlite(path, "INSERT INTO Configuration (ID, SortID, BackupFolder, Language, MachineID, UnitType) "
                 "VALUES (7, 1, '', 'English', 4, 1);");
    LogCapture log;
    config.resample();
    ASSERT_TRUE(config.isValid());
    EXPECT_EQ(config.machineId(), 4);
    EXPECT_EQ(config.get("ID").toInt(), 7);
    EXPECT_FALSE(log.contains("Could not emit update signal")) << log.lines().join('\n').toStdString();
    // Writing keeps the row's key.
    EXPECT_TRUE(config.setUnitType(2));
    EXPECT_EQ(sqlite(path, "SELECT ID, UnitType FROM Configuration;"), "7|2");
    // The other columns are written back as they were read, not as the
    // defaults held before the row came: '' stays '', NULL stays NULL.
    EXPECT_EQ(sqlite(path, "SELECT typeof(BackupFolder), typeof(Version) FROM Configuration;"), "text|null");
}

TEST(Config, ZoomNotificationStates)
{
    Config config(configWithRow());
    EXPECT_TRUE(config.canShowHDPlusZoomNotification());
    EXPECT_TRUE(config.setNeverShowHDPlusZoomNotificationAgain());
    EXPECT_FALSE(config.canShowHDPlusZoomNotification());
    EXPECT_TRUE(config.hasShownHDPlusZoomNotification());
    EXPECT_FALSE(config.setHasShownHDPlusZoomNotification(false));
    EXPECT_TRUE(config.setAllowShowHDPlusZoomNotification(false));
    EXPECT_TRUE(config.canShowHDPlusZoomNotification());
    EXPECT_FALSE(config.hasShownHDPlusZoomNotification());
}

TEST(Config, CamerasQuestionAndClear)
{
    MessageDialog::inst(true);
    Config config(configWithRow());
    QSignalSpy restart(&config, &Config::requestProgramRestart);
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::No);
    EXPECT_TRUE(config.setCamerasDisabled(false)); // unchanged value still asks
    EXPECT_FALSE(config.camerasDisabled());
    QCoreApplication::processEvents();
    EXPECT_EQ(restart.size(), 0);
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Yes);
    EXPECT_TRUE(config.setCamerasDisabled(true));
    QCoreApplication::processEvents();
    EXPECT_TRUE(config.camerasDisabled());
    EXPECT_EQ(restart.size(), 1);

    config.clear();
    EXPECT_FALSE(config.isValid());
    EXPECT_TRUE(config.camerasDisabled()); // last values kept
    EXPECT_FALSE(config.setCamerasDisabled(false));
}

// The dashboard and the job manager each write their settings into the one
// configuration file while an outside program reads it (a look with
// sqlite3, a copy being made) and keeps its read open longer than a writer
// waits for a busy file: neither program is held up nor meets "database is
// locked", and the reader goes on seeing the file as it was when its read
// began.
TEST(Config, TwoProgramsWriteWhileAnOutsideReaderReads)
{
    const QString path = configWithRow();
    Config here(path);
    ASSERT_TRUE(here.isValid());
    EXPECT_EQ(sqlite(path, "PRAGMA journal_mode;"), "wal");

    QProcess reader;
    reader.setProcessChannelMode(QProcess::MergedChannels);
    reader.start("sqlite3", {"-readonly", path});
    ASSERT_TRUE(reader.waitForStarted(10000));
    reader.write("BEGIN;\nSELECT 'reading', UnitType, DisableLineStitching FROM Configuration;\n");
    QByteArray seen;
    ASSERT_EVENTUALLY((seen += reader.readAll()).contains("reading"), 30000);
    EXPECT_TRUE(seen.contains("reading|0|0")) << seen.toStdString();

    // The other program: this test program run again, writing through a
    // configuration of its own.
    QProcess other;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TALVEX_CONFIG_OF_ANOTHER_PROGRAM", path);
    other.setProcessEnvironment(environment);
    other.setProcessChannelMode(QProcess::MergedChannels);
    other.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=Config.WrittenByAnotherProgram"});
    ASSERT_TRUE(other.waitForStarted(10000));
    LogCapture log;
    EXPECT_TRUE(here.setLineStitchDisabled(true));
    ASSERT_TRUE(other.waitForFinished(60000));
    const QByteArray otherOutput = other.readAll();
    EXPECT_EQ(other.exitCode(), 0) << otherOutput.toStdString();
    EXPECT_TRUE(otherOutput.contains("[  PASSED  ] 1 test")) << otherOutput.toStdString();
    EXPECT_FALSE(otherOutput.contains("locked")) << otherOutput.toStdString();
    EXPECT_FALSE(log.contains("locked"));

    // Still the file as the read found it, until the reader ends its read.
    reader.write("SELECT 'again', UnitType, DisableLineStitching FROM Configuration;\nCOMMIT;\n.quit\n");
    reader.closeWriteChannel();
    ASSERT_TRUE(reader.waitForFinished(30000));
    seen += reader.readAll();
    EXPECT_TRUE(seen.contains("again|0|0")) << seen.toStdString();
    EXPECT_FALSE(seen.contains("locked")) << seen.toStdString();
    EXPECT_EQ(sqlite(path, "SELECT UnitType, DisableLineStitching FROM Configuration;"), "2|1");
    here.resample();
    EXPECT_EQ(here.unitType(), 2);
}

// Both programs keep the row as they read it at their start. Each writes
// only the setting it changes: the other's change made meanwhile stays,
// whichever writes last.
TEST(Config, EachProgramsChangeSurvivesTheOthersLaterWrite)
{
    const QString path = configWithRow();
    Config dashboard(path);
    Config jobManager(path);
    ASSERT_TRUE(dashboard.isValid() && jobManager.isValid());
    EXPECT_TRUE(jobManager.setUnitType(2));
    EXPECT_TRUE(dashboard.setLineStitchDisabled(true));
    EXPECT_TRUE(jobManager.setLanguage("German"));
    EXPECT_EQ(sqlite(path, "SELECT UnitType, DisableLineStitching, Language, MachineID FROM Configuration;"),
              "2|1|German|4");
}

// The dashboard still holds a setting as it read it; the job manager has
// changed it since (the dashboard has not reloaded yet). The operator sets
// it in the dashboard back to the value the dashboard shows: that choice is
// what is stored, and announced so that the job manager reloads it. A value
// that is stored already is neither written nor announced.
TEST(Config, ASettingTheOtherProgramChangedIsStoredWhenSetBack)
{
    const QString path = configWithRow();
    Config dashboard(path);
    Config jobManager(path);
    ASSERT_TRUE(dashboard.isValid() && jobManager.isValid());
    const struct
    {
        const char *name;
        std::function<bool(Config &, bool)> set; // false: as first read, true: changed
        const char *column;
        QString asRead;
    } settings[] = {
        {"bool", [](Config &c, bool changed) { return c.setLineStitchDisabled(changed); }, "DisableLineStitching",
         "0"},
        {"int", [](Config &c, bool changed) { return c.setMachineId(changed ? 9 : 4); }, "MachineID", "4"},
        {"text", [](Config &c, bool changed) { return c.setLanguage(changed ? "German" : "English"); }, "Language",
         "English"},
        {"number", [](Config &c, bool changed) { return c.setHairlineThreshold(changed ? 0.5 : 0.003); },
         "HairlineThreshold", "0.003"},
    };
    for (const auto &s : settings) {
        SCOPED_TRACE(s.name);
        const QString select = QStringLiteral("SELECT %1 FROM Configuration;").arg(s.column);
        ASSERT_TRUE(s.set(jobManager, true));
        ASSERT_NE(sqlite(path, select), s.asRead);
        QSignalSpy any(&dashboard, &Config::valueHasChanged);
        EXPECT_TRUE(s.set(dashboard, false));
        EXPECT_EQ(sqlite(path, select), s.asRead);
        EXPECT_EQ(any.size(), 1);
        EXPECT_TRUE(s.set(dashboard, false));
        EXPECT_EQ(any.size(), 1);
        jobManager.resample();
        EXPECT_EQ(sqlite(path, select), s.asRead);
    }
    EXPECT_FALSE(jobManager.lineStitchDisabled());
    EXPECT_EQ(jobManager.machineId(), 4);
    EXPECT_EQ(jobManager.language(), "English");
    EXPECT_DOUBLE_EQ(jobManager.hairlineThreshold(), 0.003);
}

// The other program of TwoProgramsWriteWhileAnOutsideReaderReads.
TEST(Config, WrittenByAnotherProgram)
{
    const QString path = qEnvironmentVariable("TALVEX_CONFIG_OF_ANOTHER_PROGRAM");
    if (path.isEmpty())
        GTEST_SKIP() << "run by TwoProgramsWriteWhileAnOutsideReaderReads";
    Config config(path);
    ASSERT_TRUE(config.isValid());
    EXPECT_TRUE(config.setUnitType(2));
}
