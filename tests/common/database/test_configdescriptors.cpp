// The configuration opened while the program has no file descriptor left (its
// limit lowered from outside as it starts): the stored settings are neither
// taken for damaged nor written over, and they are read once the file can be
// opened.
#include "databasetestutil.h"

#include "common/database/config.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/resource.h>

using DbTest::LogCapture;
using DbTest::sqlite;

namespace {

QByteArray digestOf(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// The lowest descriptor number this process has free: a limit of this number
// leaves it none.
int lowestFreeDescriptor()
{
    QSet<int> used;
    for (const QString &entry : QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        used.insert(entry.toInt());
    int n = 0;
    while (used.contains(n))
        ++n;
    return n;
}

} // namespace

TEST(ConfigShortOfDescriptors, StoredSettingsAreKeptAndReadOnceTheFileOpens)
{
    const QString path = DbTest::freshPath("config.db3");
    {
        Config config(path);
    }
    sqlite(path, "INSERT INTO Configuration (SortID, BackupFolder, DisableLineStitching, Language, MachineID, "
                 "UnitType, CountdownMessages, DefaultPrintSettingsType, HairlineThreshold, "
                 "HasShownHDPlusZoomNotification, CameraSystemDisabled, ProxySolutionEnabled) "
                 "VALUES (1, 'kept', '1', 'Deutsch', 7, 2, '0', 1, '0.01', '0', '0', '0');");
    sqlite(path, "PRAGMA wal_checkpoint(TRUNCATE);");
    const QByteArray stored = digestOf(path);

    for (int spare : {0, 1, 2}) {
        SCOPED_TRACE(spare);
        LogCapture log;
        rlimit saved{};
        ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
        rlimit lowered = saved;
        lowered.rlim_cur = rlim_t(lowestFreeDescriptor() + spare);
        ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
        auto config = std::make_unique<Config>(path);
        const bool valid = config->isValid();
        // Changes asked for meanwhile are refused, not written over the
        // stored row.
        const bool unitSet = config->setUnitType(0);
        const bool folderSet = config->setBackupFolder(QStringLiteral("lost"));
        const int unitMeanwhile = config->unitType();
        ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &saved), 0);

        // Whatever could not be read for want of descriptors, it is not
        // taken for damaged, nor for a new configuration.
        EXPECT_FALSE(log.contains("is damaged")) << log.lines().join(QLatin1Char('\n')).toStdString();
        EXPECT_FALSE(log.contains("Could not get config")) << log.lines().join(QLatin1Char('\n')).toStdString();
        if (valid) {
            // A descriptor or two were enough to read it after all, and
            // the changes were stored: put back as they were.
            EXPECT_TRUE(unitSet && folderSet);
            EXPECT_TRUE(config->setUnitType(2) && config->setBackupFolder(QStringLiteral("kept")));
            continue;
        }
        EXPECT_FALSE(unitSet);
        EXPECT_FALSE(folderSet);
        EXPECT_EQ(unitMeanwhile, 0); // the default
        EXPECT_TRUE(log.contains("short of resources")) << log.lines().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(digestOf(path), stored);
        // Once the file opens, the stored settings are read and shown.
        ASSERT_TRUE(QTest::qWaitFor([&] { return config->isValid(); }, 10000)) << log.lines().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(config->unitType(), 2);
        EXPECT_EQ(config->machineId(), 7);
        EXPECT_EQ(config->language(), QStringLiteral("Deutsch"));
        EXPECT_EQ(config->backupFolder(), QStringLiteral("kept"));
        EXPECT_TRUE(config->setUnitType(1));
        EXPECT_EQ(sqlite(path, "SELECT UnitType || ',' || BackupFolder FROM Configuration;"), "1,kept");
        EXPECT_TRUE(config->setUnitType(2));
        config.reset();
        sqlite(path, "PRAGMA wal_checkpoint(TRUNCATE);");
    }
}
