/*
 * Checks how PrintingHelper records a print in the job database and that a record which can't be
 * made leaves nothing behind. A recorded print touches several rows: the job gets a new settings
 * row, the old one stays as the snapshot named in the job's history, and the machine's history
 * grows too. The failure tests cause a full disk, a locked database and a damaged history, then
 * compare recordState() before and after. expectJobWhole() checks that no reference points to a
 * settings row that isn't there.
 */
#include "common/printing/printinghelper.h"

#include "common/database/database_table.h"
#include "common/database/dbmain.h"
#include "common/database/databasequerymutex.h"
#include "common/database/jobtable.h"
#include "common/database/machinetable.h"
#include "common/database/settingstable.h"

#include "tests/support/fulldisk.h"
#include "tests/support/logcapture.h"
#include "tests/support/ownquery.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTransform>
#include <QUuid>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>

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
    // A mark needs its radius of 0.125 free on each side: 0.1 is too near the edge, while exactly
    // 0.125 and 10 - 0.125 = 9.875 still count as on the table. One mark outside is enough to fail
    // the list.
    EXPECT_FALSE(PrintingHelper::marksOnTable({{0.1, 0.1}}, 0.125, table));
    EXPECT_TRUE(PrintingHelper::marksOnTable({{0.125, 0.125}}, 0.125, table));
    EXPECT_FALSE(PrintingHelper::marksOnTable({{5, 5}, {9.9, 5}}, 0.125, table));
    EXPECT_TRUE(PrintingHelper::marksOnTable({{5, 5}, {9.875, 9.875}}, 0.125, table));
}

TEST(PrintingHelper, MarksFormANearestNeighbourChain)
{
    // The chain starts at the first mark given and goes on to the nearest one left: from 0 to 1,
    // from there to 5 (4 away, against 9 for the last), then to 10.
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
    // Starts from the table's columns with no values, so only what is set below has content.
    settingsRow.setAllNull();
    QTransform placed;
    // Not the identity, so a transform that got lost can be told from one that was passed on.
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
    // The spies must exist before the calls, as they record only signals emitted after their
    // construction.
    QSignalSpy requests(helper, &PrintingHelper::requestJobPrint);
    QSignalSpy changed(helper, &PrintingHelper::currentJobInfoHasChanged);
    // With true the call only asks for the print: one request that carries the transform, and no
    // change to the job or its settings.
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

    // With false the print is recorded: no second request, and one signal that the job has
    // changed.
    helper->updateJobInfoForPrint(jobId, jobs, false);
    EXPECT_EQ(requests.count(), 1);
    EXPECT_EQ(changed.count(), 1);

    ASSERT_TRUE(jobs->selectFirst("ID", jobId, WHERE_EQUAL));
    const auto history = Table::xmlStringToStringPairList(jobs->get("SettingsHistory").toString());
    ASSERT_EQ(history.size(), 1);
    // The history names the settings row that was printed. That row stays as the snapshot, while
    // the job moves on to a new row with another ID.
    EXPECT_EQ(history.at(0).second, QString::number(settingsId));
    EXPECT_GT(jobs->get("Printed").toLongLong(), 0);
    const int current = jobs->get("SettingsID").toInt();
    EXPECT_NE(current, settingsId);
    // Both rows have lost the transform, since the placement counted for this print only. The
    // other settings, such as copies, must be the same in both.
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

namespace {

// What a print record touches of one job, as stored.
struct RecordState {
    QString settingsId, history, printed, machineHistory;
    // Shows a settings row that was added but that nothing refers to, which the other fields
    // wouldn't reveal.
    int settingsRows = 0;
    bool operator==(const RecordState &o) const
    {
        return settingsId == o.settingsId && history == o.history && printed == o.printed &&
               machineHistory == o.machineHistory && settingsRows == o.settingsRows;
    }
};

// Reads the stored values by plain SQL instead of asking the table objects, whose current row
// could hold values that never reached the database.
RecordState recordState(int jobId, int machineId)
{
    RecordState s;
    s.settingsId = ownQuery(QStringLiteral("SELECT SettingsID FROM Jobs WHERE ID = %1").arg(jobId)).toString();
    s.history = ownQuery(QStringLiteral("SELECT SettingsHistory FROM Jobs WHERE ID = %1").arg(jobId)).toString();
    s.printed = ownQuery(QStringLiteral("SELECT Printed FROM Jobs WHERE ID = %1").arg(jobId)).toString();
    s.machineHistory =
        ownQuery(QStringLiteral("SELECT JobHistory FROM Machines WHERE ID = %1").arg(machineId)).toString();
    s.settingsRows = ownQuery(QStringLiteral("SELECT COUNT(*) FROM Settings")).toInt();
    return s;
}

// The job opens whole: its settings row is there with what was stored, and
// every settings row its history and the machine's history name is there.
void expectJobWhole(int jobId, int machineId, const QString &processes, const std::string &when)
{
    const auto exists = [](const QString &id) {
        return ownQuery(QStringLiteral("SELECT COUNT(*) FROM Settings WHERE ID = %1").arg(id.toInt())).toInt() == 1;
    };
    const QString current = ownQuery(QStringLiteral("SELECT SettingsID FROM Jobs WHERE ID = %1").arg(jobId)).toString();
    // A failed ASSERT leaves only this function, not the test that called it. The checks after it
    // would make no sense without the settings row.
    ASSERT_TRUE(exists(current)) << when << ": the job's settings row " << current.toStdString() << " is missing";
    EXPECT_EQ(ownQuery(QStringLiteral("SELECT ProcessSettings FROM Settings WHERE ID = %1").arg(current.toInt()))
                  .toString(),
              processes)
        << when;
    const auto global = Table::xmlStringToStringMap(
        ownQuery(QStringLiteral("SELECT GlobalSettings FROM Settings WHERE ID = %1").arg(current.toInt())).toString());
    EXPECT_EQ(global.value("copies"), "2") << when;
    const RecordState s = recordState(jobId, machineId);
    // The second value of each pair is the ID of the settings row that was printed.
    for (const auto &pair : Table::xmlStringToStringPairList(s.history))
        EXPECT_TRUE(exists(pair.second)) << when << ": history names a missing settings row";
    for (const auto &triple : MachineTable::jobHistory(s.machineHistory))
        EXPECT_TRUE(exists(std::get<1>(triple))) << when << ": the machine's history names a missing settings row";
}

// The IDs stay -1 when a table can't be had, so the tests check for an ID above 0 before they go
// on.
struct PrintedJob {
    int jobId = -1, machineId = -1;
    QString processes;
};

PrintedJob addJobAndMachine()
{
    DBMain &db = DBMain::inst();
    const auto jobs = db.jobTable();
    const auto settings = db.settingsTable();
    const auto machines = db.machineTable();
    PrintedJob p;
    if (!jobs || !settings || !machines)
        return p;
    EntryStructure settingsRow = SettingsTable::dropWorkingColumns(settings->unpackStructure());
    settingsRow.setAllNull();
    QTransform placed;
    placed.translate(2, 3);
    settingsRow.set("GlobalSettings", Table::stringMapToXmlString({{"copies", "2"},
                                                                    {"transform", Table::transformToXmlString(placed)}}));
    // Large enough to take pages of its own, as a job's process list does.
    p.processes = QStringLiteral("<processes>%1</processes>").arg(QString(6000, QLatin1Char('p')));
    settingsRow.set("ProcessSettings", p.processes);
    const int settingsId = settings->add(settingsRow, false);
    EntryStructure jobRow = jobs->unpackStructure();
    jobRow.setAllNull();
    jobRow.set("Name", "Coasters");
    jobRow.set("SettingsID", QString::number(settingsId));
    p.jobId = jobs->add(jobRow, false);
    EntryStructure machineRow = machines->unpackStructure();
    machineRow.setAllNull();
    machineRow.set("Name", "Bench");
    p.machineId = machines->add(machineRow, false);
    return p;
}

} // namespace

// A record of a print the disk has no room for is not written at all: the
// job opens with its settings as before, no history names a row that was
// never written, and the caller learns that nothing was recorded. Each try
// gives one more page of room, until the record fits and is written whole.
TEST(PrintingHelper, ARecordTheDiskRefusesLeavesTheJobAsItWas)
{
    const PrintedJob job = addJobAndMachine();
    ASSERT_GT(job.jobId, 0);
    ASSERT_GT(job.machineId, 0);
    const auto jobs = DBMain::inst().jobTable();
    // In write-ahead mode SQLite appends changes to this file first, so its size shows how much of
    // a record found room.
    const QString log = DBMain::inst().path() + QStringLiteral("-wal");
    // Each page in the log is stored with a frame header of 24 bytes.
    const qint64 frame = ownQuery(QStringLiteral("PRAGMA page_size")).toLongLong() + 24;
    const RecordState before = recordState(job.jobId, job.machineId);
    bool recorded = false;
    int pages = 0;
    // Ends with the first record that succeeds, or after 64 tries if none does.
    for (; pages < 64 && !recorded; ++pages) {
        // Empties the log, so each try starts from size 0 and the limit below means the same
        // number of pages every time.
        ownQuery(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        ASSERT_EQ(QFileInfo(log).size(), 0);
        {
            // Room for the log's own header of 32 bytes, the given number of whole frames and half
            // of another, so that the write breaks off inside a frame. With pages of 4096 bytes
            // and two frames that is 32 + 2 * 4120 + 2060 = 10332 bytes. The block ends the
            // shortage before the checks run.
            FullDisk disk(32 + pages * frame + frame / 2);
            recorded = PrintingHelper::inst()->recordPrint(job.jobId, jobs, job.machineId);
        }
        const std::string when = "room for " + std::to_string(pages) + " pages";
        expectJobWhole(job.jobId, job.machineId, job.processes, when);
        const RecordState now = recordState(job.jobId, job.machineId);
        if (!recorded) {
            EXPECT_EQ(now, before) << when << ": a refused record wrote part of itself";
            // The table objects must be back on the old row as well, or the program would go on
            // working with settings that were rolled back.
            EXPECT_EQ(jobs->get("SettingsID").toString(), before.settingsId) << when;
            EXPECT_EQ(DBMain::inst().settingsTable()->get("ID").toString(), before.settingsId) << when;
            continue;
        }
        // Reported as made: all of it is there.
        EXPECT_EQ(Table::xmlStringToStringPairList(now.history).size(), 1) << when;
        EXPECT_EQ(MachineTable::jobHistory(now.machineHistory).size(), 1) << when;
        EXPECT_EQ(now.settingsRows, before.settingsRows + 1) << when;
        EXPECT_NE(now.settingsId, before.settingsId) << when;
        EXPECT_NE(now.printed, before.printed) << when;
    }
    EXPECT_TRUE(recorded) << "the record never fitted";
    // The loop counts once more after the successful try, so a record accepted with no room at all
    // would leave pages at 1.
    EXPECT_GT(pages, 1) << "a disk without room took the record";
}

// The other program holding the job database past the busy time-out: the
// record is refused whole, and nothing claims it was made.
TEST(PrintingHelper, ARecordWhileTheDatabaseIsHeldIsRefusedWhole)
{
    const PrintedJob job = addJobAndMachine();
    ASSERT_GT(job.jobId, 0);
    const RecordState before = recordState(job.jobId, job.machineId);
    // Qt keeps connections by name; a fresh UUID can't collide with the one the program uses.
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        other.setDatabaseName(DBMain::inst().path());
        ASSERT_TRUE(other.open());
        QSqlQuery hold(other);
        // Takes the write lock at once without changing anything. Reading is still possible, so it
        // is the writing of the record that meets the lock.
        ASSERT_TRUE(hold.exec(QStringLiteral("BEGIN IMMEDIATE")));
        LogCapture captured;
        EXPECT_FALSE(PrintingHelper::inst()->recordPrint(job.jobId, DBMain::inst().jobTable(), job.machineId));
        EXPECT_TRUE(captured.contains("could not be recorded")) << captured.lines().join('\n').toStdString();
        hold.exec(QStringLiteral("ROLLBACK"));
        hold.finish();
        other.close();
    }
    // The query and the connection object have to be gone before this call, as Qt otherwise
    // reports the connection as still in use. That is why they live in a block of their own.
    QSqlDatabase::removeDatabase(name);
    EXPECT_EQ(recordState(job.jobId, job.machineId), before);
    expectJobWhole(job.jobId, job.machineId, job.processes, "held");
    // With the lock released the same job can be recorded, so the refusal left no transaction open
    // that would stand in the way.
    EXPECT_TRUE(PrintingHelper::inst()->recordPrint(job.jobId, DBMain::inst().jobTable(), job.machineId));
    EXPECT_EQ(Table::xmlStringToStringPairList(recordState(job.jobId, job.machineId).history).size(), 1);
}

// A job's print history whose stored text is damaged part way: the record
// is refused and the history left as stored (written back, it would keep
// only the prints read before the damage). Mended, the next print is added
// to the history whole.
TEST(PrintingHelper, AJobHistoryDamagedPartWayIsNotWrittenOver)
{
    const PrintedJob job = addJobAndMachine();
    ASSERT_GT(job.jobId, 0);
    const QString sound = Table::stringPairListToXmlString({{"-2", "1"}, {"7", "2"}, {"7", "3"}});
    QString damaged = sound;
    // "<element" has 8 characters, so + 9 lands just inside the last tag. The pairs before it can
    // still be read, and a reader that stops at the damage would return a shorter list that looks
    // valid.
    damaged.insert(damaged.lastIndexOf("<element") + 9, "\x01<<&");
    // The text is bound as a value, so quotes and the control character reach the column as they
    // are.
    const auto store = [&](const QString &history) {
        QSqlQuery query(DBMain::inst().database());
        query.prepare(QStringLiteral("UPDATE Jobs SET SettingsHistory = ? WHERE ID = ?"));
        query.addBindValue(history);
        query.addBindValue(job.jobId);
        return query.exec();
    };
    ASSERT_TRUE(store(damaged));
    const RecordState before = recordState(job.jobId, job.machineId);
    // Makes sure the damaged text was stored unchanged; otherwise the refusal below would prove
    // nothing.
    ASSERT_EQ(before.history, damaged);
    {
        LogCapture captured;
        EXPECT_FALSE(PrintingHelper::inst()->recordPrint(job.jobId, DBMain::inst().jobTable(), job.machineId));
        EXPECT_TRUE(captured.contains("settings history cannot be read whole"))
            << captured.lines().join('\n').toStdString();
    }
    EXPECT_EQ(recordState(job.jobId, job.machineId), before);

    ASSERT_TRUE(store(sound));
    EXPECT_TRUE(PrintingHelper::inst()->recordPrint(job.jobId, DBMain::inst().jobTable(), job.machineId));
    // The three prints stored before plus the new one.
    EXPECT_EQ(Table::xmlStringToStringPairList(recordState(job.jobId, job.machineId).history).size(), 4);
}
