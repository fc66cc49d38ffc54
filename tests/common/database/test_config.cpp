#include "databasetestutil.h"

#include "common/database/config.h"
#include "common/messages/messagedialog.h"

#include <QSignalSpy>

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
