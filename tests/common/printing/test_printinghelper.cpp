#include "common/printing/printinghelper.h"

#include "common/database/database_table.h"
#include "common/database/dbmain.h"
#include "common/database/jobtable.h"
#include "common/database/settingstable.h"

#include "tests/support/logcapture.h"

#include <QSignalSpy>
#include <QTransform>

#include <gtest/gtest.h>

TEST(PrintingHelper, MachinesThatCanHunt)
{
    auto *helper = PrintingHelper::inst();
    EXPECT_TRUE(helper->machineCanHunt(Machine::SORVEK_32_R7));
    EXPECT_TRUE(helper->machineCanHunt(Machine::SORVEK_40_R7));
    EXPECT_FALSE(helper->machineCanHunt(Machine::SORVEK_32));
    EXPECT_FALSE(helper->machineCanHunt(Machine::QUORVI_24));
    EXPECT_FALSE(helper->machineCanHunt(Machine::PAZU_16));
    EXPECT_TRUE(helper->machineCanHunt(Machine::SORVEK_VANTA_32));
}

TEST(PrintingHelper, MarksMustLieOnTheTable)
{
    const QSizeF table(10, 10);
    EXPECT_FALSE(PrintingHelper::marksOnTable({{0.1, 0.1}}, 0.125, table));
    EXPECT_TRUE(PrintingHelper::marksOnTable({{0.125, 0.125}}, 0.125, table));
    EXPECT_FALSE(PrintingHelper::marksOnTable({{5, 5}, {9.9, 5}}, 0.125, table));
    EXPECT_TRUE(PrintingHelper::marksOnTable({{5, 5}, {9.875, 9.875}}, 0.125, table));
}

TEST(PrintingHelper, MarksFormANearestNeighbourChain)
{
    const std::vector<QPointF> ordered = PrintingHelper::orderMarks({{0, 0}, {10, 0}, {1, 0}, {5, 0}});
    EXPECT_EQ(ordered, (std::vector<QPointF>{{0, 0}, {1, 0}, {5, 0}, {10, 0}}));
}

// A print asked for takes the placement transform with its request and
// records nothing yet, nor uses the placement up (the machine may never get
// it); a print recorded uses it up, leaves the printed settings as a
// snapshot with their print date and the job goes on with a fresh copy.
TEST(PrintingHelper, APrintIsRecordedOnlyWhenSentAndTheJobGoesOnWithACopy)
{
    DBMain &db = DBMain::inst();
    const auto jobs = db.jobTable();
    const auto settings = db.settingsTable();
    ASSERT_TRUE(jobs && settings);
    EntryStructure settingsRow = SettingsTable::dropWorkingColumns(settings->unpackStructure());
    settingsRow.setAllNull();
    QTransform placed;
    placed.translate(2, 3);
    settingsRow.set("GlobalSettings", Table::stringMapToXmlString({{"copies", "2"},
                                                                    {"transform", Table::transformToXmlString(placed)}}));
    const int settingsId = settings->add(settingsRow, false);
    EntryStructure jobRow = jobs->unpackStructure();
    jobRow.setAllNull();
    jobRow.set("Name", "Coasters");
    jobRow.set("SettingsID", QString::number(settingsId));
    const int jobId = jobs->add(jobRow, false);

    PrintingHelper *helper = PrintingHelper::inst();
    QSignalSpy requests(helper, &PrintingHelper::requestJobPrint);
    QSignalSpy changed(helper, &PrintingHelper::currentJobInfoHasChanged);
    helper->updateJobInfoForPrint(jobId, jobs, true);
    ASSERT_EQ(requests.count(), 1);
    EXPECT_EQ(requests.at(0).at(0).toInt(), jobId);
    EXPECT_EQ(requests.at(0).at(2).value<QTransform>(), placed);
    EXPECT_EQ(changed.count(), 0);
    ASSERT_TRUE(jobs->selectFirst("ID", jobId, WHERE_EQUAL));
    EXPECT_EQ(jobs->get("SettingsID").toInt(), settingsId);
    EXPECT_TRUE(Table::xmlStringToStringPairList(jobs->get("SettingsHistory").toString()).isEmpty());
    EXPECT_EQ(jobs->get("Printed").toLongLong(), 0);
    ASSERT_TRUE(settings->selectFirst("ID", settingsId, WHERE_EQUAL));
    EXPECT_EQ(settings->get("PrintDate").toLongLong(), 0);
    EXPECT_EQ(Table::xmlStringToStringMap(settings->get("GlobalSettings").toString()).value("transform"),
              Table::transformToXmlString(placed))
        << "a print not yet received used the placement up";

    helper->updateJobInfoForPrint(jobId, jobs, false);
    EXPECT_EQ(requests.count(), 1);
    EXPECT_EQ(changed.count(), 1);

    ASSERT_TRUE(jobs->selectFirst("ID", jobId, WHERE_EQUAL));
    const auto history = Table::xmlStringToStringPairList(jobs->get("SettingsHistory").toString());
    ASSERT_EQ(history.size(), 1);
    EXPECT_EQ(history.at(0).second, QString::number(settingsId));
    EXPECT_GT(jobs->get("Printed").toLongLong(), 0);
    const int current = jobs->get("SettingsID").toInt();
    EXPECT_NE(current, settingsId);
    for (int id : {settingsId, current}) {
        ASSERT_TRUE(settings->selectFirst("ID", id, WHERE_EQUAL));
        const auto global = Table::xmlStringToStringMap(settings->get("GlobalSettings").toString());
        EXPECT_EQ(global.value("transform"), QString()) << id;
        EXPECT_EQ(global.value("copies"), "2") << id;
    }
    ASSERT_TRUE(settings->selectFirst("ID", settingsId, WHERE_EQUAL));
    EXPECT_GT(settings->get("PrintDate").toLongLong(), 0);

    // A job that is gone: no request, nothing written; the operator who
    // asked for the print is told, a print already under way tells no one.
    for (const bool requestPrint : {true, false}) {
        LogCapture log;
        helper->updateJobInfoForPrint(jobId + 1000, jobs, requestPrint);
        EXPECT_EQ(requests.count(), 1);
        EXPECT_EQ(changed.count(), 1);
        EXPECT_EQ(log.contains("could not be printed"), requestPrint) << log.lines().join('\n').toStdString();
    }
}
