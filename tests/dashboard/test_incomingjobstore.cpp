// Saving incoming jobs on a real job database: kept among the new jobs, or
// moved into the job list with a copy of their settings and a notice to the
// job manager; drawings and machine defaults.
#include "dashboard/incomingjobstore.h"

#include "common/database/database_table.h"
#include "common/database/dbmain.h"
#include "common/database/jobtable.h"
#include "common/database/storetransaction.h"
#include "tests/common/database/databasetestutil.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

using DbTest::sqlite;

namespace {

QString jobFile()
{
    return DBMain::inst().path();
}

class IncomingJobs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DBMain::inst();
        sqlite(jobFile(), "DELETE FROM Jobs; DELETE FROM NewJobs; DELETE FROM JobData; DELETE FROM Settings; "
                          "DELETE FROM Machines;"
                          "INSERT INTO Settings(ID, Name, FolderID, GlobalSettings, SortID) VALUES "
                          "(5,'incoming',-1,'<map/>',5);"
                          "INSERT INTO JobData(ID, JobData, OriginalJobData, SortID) VALUES (7,'<svg/>','',7);"
                          "INSERT INTO NewJobs(ID, Name, FolderID, SubFolderID, SettingsID, JobDataID, SortID) "
                          "VALUES (3,'In',-2,-2,5,7,3);"
                          "INSERT INTO Machines(ID, Name, SortID) VALUES (1,'m',1);");
        hooks.send = [this](int code, const QVariantList &args) { sent << qMakePair(code, args); };
        hooks.limitTempJobs = [this] { ++trims; };
    }

    // The incoming job's row as the list model hands it over.
    EntryStructure newJob(bool moveAfterSave, const QString &name)
    {
        const auto table = DBMain::inst().newJobTable();
        EXPECT_TRUE(table->selectFirst("ID", 3, WHERE_LIKE));
        EntryStructure es = table->structure();
        es.set("MoveAfterSave", moveAfterSave ? 1 : 0);
        es.set("Name", name);
        return es;
    }

    IncomingJobStore::Hooks hooks;
    QList<QPair<int, QVariantList>> sent;
    int trims = 0;
};

} // namespace

TEST_F(IncomingJobs, SavingWithoutMoveOnlyUpdatesTheNewJob)
{
    IncomingJobStore store(hooks);
    EXPECT_EQ(store.copyNewJob(newJob(false, "Renamed")), 0);
    EXPECT_EQ(sqlite(jobFile(), "SELECT Name FROM NewJobs WHERE ID = 3"), "Renamed");
    EXPECT_EQ(sqlite(jobFile(), "SELECT count(*) FROM Jobs"), "0");
    EXPECT_TRUE(sent.isEmpty());
}

TEST_F(IncomingJobs, MovingKeepsAnUnprintedJobUnprintedAndTellsTheJobManager)
{
    IncomingJobStore store(hooks);
    const int id = store.copyNewJob(newJob(true, "Kept"));
    ASSERT_GT(id, 0);
    EXPECT_EQ(sqlite(jobFile(), "SELECT Name, FolderID, SubFolderID, JobDataID FROM Jobs"),
              QString("Kept|-2|-2|7"));
    EXPECT_EQ(sqlite(jobFile(), "SELECT count(*) FROM NewJobs"), "0");
    // Never printed: no print date, no history entry and no settings copy
    // for one.
    EXPECT_EQ(sqlite(jobFile(), "SELECT count(*) FROM Settings"), "1");
    EXPECT_EQ(sqlite(jobFile(), "SELECT ifnull(Printed, 'none') FROM Jobs"), "none");
    EXPECT_TRUE(Table::xmlStringToStringPairList(sqlite(jobFile(), "SELECT SettingsHistory FROM Jobs")).isEmpty());
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].first, 2);
    EXPECT_EQ(sent[0].second, QVariantList{id});
    EXPECT_EQ(trims, 1); // it went to the temporary folder
}

// A move the database refuses half way (the new job's removal) is undone:
// the job stays a new job only, never listed twice, and moves once when
// tried again.
TEST_F(IncomingJobs, AMoveRefusedHalfWayLeavesTheJobWhereItWas)
{
    IncomingJobStore store(hooks);
    sqlite(jobFile(), "CREATE TRIGGER refuse BEFORE DELETE ON NewJobs BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    EXPECT_EQ(store.copyNewJob(newJob(true, "Kept")), -1);
    EXPECT_EQ(sqlite(jobFile(), "SELECT count(*) FROM Jobs"), "0");
    EXPECT_EQ(sqlite(jobFile(), "SELECT Name FROM NewJobs"), "In");
    EXPECT_TRUE(sent.isEmpty());

    sqlite(jobFile(), "DROP TRIGGER refuse;");
    const int id = store.copyNewJob(newJob(true, "Kept"));
    ASSERT_GT(id, 0);
    EXPECT_EQ(sqlite(jobFile(), "SELECT ID, Name FROM Jobs"), QString("%1|Kept").arg(id));
    EXPECT_EQ(sqlite(jobFile(), "SELECT count(*) FROM NewJobs"), "0");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].second, QVariantList{id});
}

// The operator filed the incoming job into a folder (or a subfolder) that
// the job manager removed while the dialog was open: the job is not stored
// where no list shows it, but among the uncategorized jobs (or in the
// folder's own group), and the operator is told.
TEST_F(IncomingJobs, AJobFiledIntoAFolderRemovedMeanwhileStaysFindable)
{
    sqlite(jobFile(), "DELETE FROM JobFolders; DELETE FROM JobSubfolders;"
                      "INSERT INTO JobFolders(ID, Name, SortID) VALUES (40, 'kept', 40);");
    struct Case
    {
        const char *name;
        int folder, subfolder;
        const char *stored;
        bool told;
    };
    const Case cases[] = {
        {"removed folder", 41, 0, "0|0", true},
        {"removed folder and subfolder", 41, 9, "0|0", true},
        {"removed subfolder", 40, 9, "40|0", true},
        {"existing folder", 40, 0, "40|0", false},
        {"uncategorized", 0, 0, "0|0", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        sqlite(jobFile(), "DELETE FROM Jobs; DELETE FROM NewJobs;"
                          "INSERT INTO NewJobs(ID, Name, FolderID, SubFolderID, SettingsID, JobDataID, SortID) "
                          "VALUES (3,'In',-2,-2,5,7,3);");
        EntryStructure es = newJob(true, c.name);
        es.set("FolderID", c.folder);
        es.set("SubFolderID", c.subfolder);
        IncomingJobStore store(hooks);
        DbTest::LogCapture log;
        const int id = store.copyNewJob(es);
        ASSERT_GT(id, 0);
        EXPECT_EQ(sqlite(jobFile(), QString("SELECT FolderID || '|' || SubFolderID FROM Jobs WHERE ID=%1").arg(id)),
                  QString(c.stored));
        EXPECT_EQ(log.count("Message answered automatically:"), c.told ? 1 : 0) << log.lines().join('\n').toStdString();
        EXPECT_EQ(log.contains("no longer exists"), c.told);
    }
}

// Moved inside a whole save (Send to JM), the refiling is told only once the
// save is kept: a save refused at its end took the job back with the move,
// and the operator is told of the refusal instead.
TEST_F(IncomingJobs, ARefilingIsToldOnlyWhenTheSaveHoldingItIsKept)
{
    sqlite(jobFile(), "DELETE FROM JobFolders; DELETE FROM JobSubfolders;");
    for (const bool kept : {false, true}) {
        SCOPED_TRACE(kept ? "kept" : "refused");
        sqlite(jobFile(), "DELETE FROM Jobs; DELETE FROM NewJobs;"
                          "INSERT INTO NewJobs(ID, Name, FolderID, SubFolderID, SettingsID, JobDataID, SortID) "
                          "VALUES (3,'In',-2,-2,5,7,3);");
        EntryStructure es = newJob(true, "Refiled");
        es.set("FolderID", 41);
        es.set("SubFolderID", 0);
        IncomingJobStore store(hooks);
        DbTest::LogCapture log;
        {
            StoreTransaction save(DBMain::inst());
            ASSERT_TRUE(save.begin());
            ASSERT_GT(store.copyNewJob(es), 0);
            if (kept)
                ASSERT_TRUE(save.commit());
            else
                save.abandon();
        }
        for (int i = 0; i < 20; ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(10);
        }
        EXPECT_EQ(sqlite(jobFile(), "SELECT count(*) FROM Jobs"), kept ? "1" : "0");
        EXPECT_EQ(log.count("Message answered automatically:"), kept ? 1 : 0) << log.lines().join('\n').toStdString();
    }
}

TEST_F(IncomingJobs, DrawingKeepsTheFirstOriginalUntilSavedClean)
{
    IncomingJobStore store(hooks);
    ASSERT_TRUE(store.saveJobData(7, true, "<svg id='1'/>", "<svg id='original'/>"));
    ASSERT_TRUE(store.saveJobData(7, true, "<svg id='2'/>", "<svg id='1'/>"));
    EXPECT_EQ(sqlite(jobFile(), "SELECT JobData, OriginalJobData FROM JobData WHERE ID = 7"),
              "<svg id='2'/>|<svg id='original'/>");
    ASSERT_TRUE(store.saveJobData(7, false, "<svg id='3'/>", "<svg id='2'/>"));
    EXPECT_EQ(sqlite(jobFile(), "SELECT JobData, OriginalJobData FROM JobData WHERE ID = 7"), "<svg id='3'/>|");
    EXPECT_FALSE(store.saveJobData(99, false, "<svg/>", ""));
}

TEST_F(IncomingJobs, MachineDefaultsAreSavedAndCleared)
{
    IncomingJobStore store(hooks);
    EntryStructure settings;
    settings.append(EntryColumn("GlobalSettings", "BLOB", QString()));
    settings.append(EntryColumn("ProcessSettings", "BLOB", QString()));
    settings.set("GlobalSettings", "<map><element key=\"a\" val=\"1\"/></map>");
    settings.set("ProcessSettings", "<list/>");
    ASSERT_TRUE(store.saveDefaultSettings(1, settings));
    EXPECT_EQ(sqlite(jobFile(), "SELECT DefaultPrintSettings_Process FROM Machines WHERE ID = 1"), "<list/>");
    // A machine removed meanwhile has no defaults to keep: nothing refused.
    EXPECT_TRUE(store.saveDefaultSettings(99, settings));
    EXPECT_TRUE(store.clearMachineDefaultSettings());
    EXPECT_EQ(sqlite(jobFile(), "SELECT DefaultPrintSettings_Global || DefaultPrintSettings_Process FROM Machines"),
              "");
}

// A reset of the machines' defaults that the database refuses part way (a
// trigger of the other program's refusing either column, as a full disk or
// a lock taken between the two writes would) clears nothing and says so:
// no machine is left with one half of its defaults.
TEST_F(IncomingJobs, MachineDefaultsRefusedPartWayAreKeptWhole)
{
    for (const char *column : {"DefaultPrintSettings_Global", "DefaultPrintSettings_Process"}) {
        SCOPED_TRACE(column);
        sqlite(jobFile(), QString("UPDATE Machines SET DefaultPrintSettings_Global = 'global', "
                                  "DefaultPrintSettings_Process = 'processes';"
                                  "CREATE TRIGGER Refuse BEFORE UPDATE OF %1 ON Machines "
                                  "BEGIN SELECT RAISE(ABORT, 'refused'); END;")
                              .arg(column));
        IncomingJobStore store(hooks);
        bool held = true;
        EXPECT_FALSE(store.clearMachineDefaultSettings(&held));
        EXPECT_FALSE(held);
        EXPECT_EQ(sqlite(jobFile(), "SELECT DefaultPrintSettings_Global || '|' || DefaultPrintSettings_Process "
                                    "FROM Machines"),
                  "global|processes");
        sqlite(jobFile(), "DROP TRIGGER Refuse");
        EXPECT_TRUE(store.clearMachineDefaultSettings(&held));
        EXPECT_EQ(sqlite(jobFile(), "SELECT DefaultPrintSettings_Global || '|' || DefaultPrintSettings_Process "
                                    "FROM Machines"),
                  "|");
    }
}
