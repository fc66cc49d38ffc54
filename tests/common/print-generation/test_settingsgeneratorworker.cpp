#include <gtest/gtest.h>

#include "common/database/dbmain.h"
#include "common/print-generation/settingsgenerator.h"
#include "common/print-generation/settingsgeneratorworker.h"
#include "tests/common/database/databasetestutil.h"
#include "tests/support/helddatabase.h"

#include <QSignalSpy>
#include <QTest>

using VT = SettingsGenerator::VaryType;
using PT = ProcessTypes::Type;

namespace {

void generate(SettingsGenerator &g, const QString &name, PT process, int anchor)
{
    // A CO2 machine: engrave processes carry no frequency, vector ones do.
    const QVariantMap constants = process == PT::ProcessEngrave ? QVariantMap{{"5", 2}} : QVariantMap{{"2", 50}};
    g.generate(Machine::SORVEK_32, QSizeF(32, 20), name, false, 0, 3, 4, anchor, process, 1, 600, false, false,
               HatchingTypes::HatchSweep, 0, VT::Speed, 10, 100, VT::Power, 20, 80, constants, 0.25, 0.25, 0.05, 0.05, 3, 2);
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
