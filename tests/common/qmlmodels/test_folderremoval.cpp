// Folders and subfolders of the job list deleted and filed into while the
// job database is shared: what the file holds afterwards, read with sqlite3.
#include "librarysupport.h"

#include "common/database/database_table.h"
#include "common/database/dbmain.h"
#include "common/modeltypes.h"
#include "common/qmlmodels/listmanager.h"
#include "common/qmlmodels/qmljobfoldermodel.h"
#include "common/qmlmodels/qmljobmodel.h"
#include "common/qmlmodels/qmlmaterialmodel.h"
#include "common/qmlmodels/qmlmaterialfoldermodel.h"
#include "common/qmlmodels/qmljobsettingsmodel.h"
#include "common/qmlmodels/listmodelhooks.h"
#include "common/processtypes.h"
#include "common/database/settingstable.h"

#include <QScopeGuard>

#include <QUuid>

#include "tests/support/damagedpage.h"
#include "tests/support/logcapture.h"

#include <gtest/gtest.h>

using namespace LibraryTest;

namespace {

class FolderRemoval : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { sharedLibraryEngine(); }

    ListManager *lists() { return ListManager::inst(); }
    QmlJobModel *jobs() { return lists()->jobsModel(); }
    QmlJobFolderModel *folders() { return lists()->jobFolderModel(); }

    void openFolder(int folderId) { openJobFolder(folderId); }
    int headingIndex(const QString &name) { return LibraryTest::headingIndex(*jobs(), name); }
    int itemIndex(const QString &name) { return LibraryTest::itemIndex(*jobs(), name); }

    static int settingsIdOf(int jobId)
    {
        return sqliteInt(QString("SELECT SettingsID FROM Jobs WHERE ID=%1").arg(jobId));
    }

    static QString ids(const QList<int> &list)
    {
        QStringList parts;
        for (int id : list)
            parts << QString::number(id);
        return parts.join(',');
    }
};

// A folder (or one subfolder) deleted takes each of its jobs whole: the job
// rows and the print settings rows that belong to them, and nothing of the
// jobs elsewhere.
TEST_F(FolderRemoval, ADeletedFolderOrSubfolderTakesItsJobsSettingsRowsWithThem)
{
    for (const bool wholeFolder : {true, false}) {
        SCOPED_TRACE(wholeFolder ? "folder" : "subfolder");
        const QString name = unique("Doomed");
        const int folder = addFolder(name);
        const int sub = addSubfolder(folder, "Sub");
        const int kept = addFolder(unique("Kept"));
        const QList<int> doomed{addJob("in sub a", folder, sub), addJob("in sub b", folder, sub)};
        const int topJob = addJob("top", folder, 0);
        const int elsewhere = addJob("elsewhere", kept, 0);
        QList<int> doomedSettings;
        for (int id : doomed)
            doomedSettings << settingsIdOf(id);
        const int topSettings = settingsIdOf(topJob);
        const int keptSettings = settingsIdOf(elsewhere);

        openFolder(folder);
        if (wholeFolder)
            ASSERT_TRUE(folders()->requestDatabaseRemove());
        else
            ASSERT_TRUE(jobs()->requestRemoveSubfolder(headingIndex("Sub"), folder));

        EXPECT_EQ(sqliteInt(QString("SELECT count(*) FROM Jobs WHERE ID IN (%1)").arg(ids(doomed))), 0);
        EXPECT_EQ(sqliteInt(QString("SELECT count(*) FROM Settings WHERE ID IN (%1)").arg(ids(doomedSettings))), 0);
        // The folder's own jobs go with the folder only.
        EXPECT_EQ(sqliteInt(QString("SELECT count(*) FROM Jobs WHERE ID=%1").arg(topJob)), wholeFolder ? 0 : 1);
        EXPECT_EQ(sqliteInt(QString("SELECT count(*) FROM Settings WHERE ID=%1").arg(topSettings)), wholeFolder ? 0 : 1);
        EXPECT_EQ(sqliteInt(QString("SELECT count(*) FROM Jobs WHERE ID=%1").arg(elsewhere)), 1);
        EXPECT_EQ(sqliteInt(QString("SELECT count(*) FROM Settings WHERE ID=%1").arg(keptSettings)), 1);
    }
}

// Older files and outside writers keep a job's folder as text; the folder's
// deletion finds those jobs as the list does.
TEST_F(FolderRemoval, ADeletedFolderTakesItsJobsFiledAsText)
{
    const QString name = unique("Texts");
    const int folder = addFolder(name);
    const int sub = addSubfolder(folder, "Sub");
    const int top = addJob("top as text", folder, 0);
    const int inSub = addJob("sub as text", folder, sub);
    sqlite(QString("UPDATE Jobs SET FolderID='%1' WHERE ID IN (%2,%3); UPDATE Jobs SET SubFolderID='%4' WHERE ID=%3;")
               .arg(folder)
               .arg(top)
               .arg(inSub)
               .arg(sub));
    ASSERT_EQ(sqlite(QString("SELECT typeof(FolderID) FROM Jobs WHERE ID=%1").arg(top)), "text");
    const int topSettings = settingsIdOf(top);

    openFolder(folder);
    ASSERT_TRUE(folders()->requestDatabaseRemove());
    EXPECT_EQ(sqliteInt(QString("SELECT count(*) FROM Jobs WHERE ID IN (%1,%2)").arg(top).arg(inSub)), 0);
    EXPECT_EQ(sqliteInt(QString("SELECT count(*) FROM Settings WHERE ID=%1").arg(topSettings)), 0);
    EXPECT_EQ(sqliteInt(QString("SELECT count(*) FROM JobSubfolders WHERE ID=%1").arg(sub)), 0);
}

// The other program deleted the folder or subfolder after this list was
// read: a job dropped on it stays where it was stored, and is not filed in
// a folder that no list shows.
TEST_F(FolderRemoval, AJobDroppedOnAFolderTheOtherProgramDeletedStaysWhereItWas)
{
    const QString name = unique("Home");
    const int home = addFolder(name);
    const int goneSub = addSubfolder(home, "Gone sub");
    const int goneFolder = addFolder(unique("Gone"));
    const int job = addJob("mover", home, 0);
    openFolder(home);
    ASSERT_GE(headingIndex("Gone sub"), 0);
    sqlite(QString("DELETE FROM JobFolders WHERE ID=%1; DELETE FROM JobSubfolders WHERE ID=%2;")
               .arg(goneFolder)
               .arg(goneSub));

    {
        LogCapture log;
        jobs()->moveItemToSubfolderAtIndex(itemIndex("mover"), headingIndex("Gone sub"), home);
        EXPECT_TRUE(log.contains("Please choose a valid subfolder to save to.")) << log.lines().join('\n').toStdString();
    }
    EXPECT_EQ(sqlite(QString("SELECT FolderID||','||SubFolderID FROM Jobs WHERE ID=%1").arg(job)),
              QString("%1,0").arg(home));
    // Read again: the gone subfolder is no longer offered.
    EXPECT_EQ(headingIndex("Gone sub"), -1);
    ASSERT_GE(itemIndex("mover"), 0);
    {
        LogCapture log;
        jobs()->moveItemAtIndexToFolderAtId(itemIndex("mover"), goneFolder);
        EXPECT_TRUE(log.contains("Please choose a valid folder to save to.")) << log.lines().join('\n').toStdString();
    }
    EXPECT_EQ(sqlite(QString("SELECT FolderID||','||SubFolderID FROM Jobs WHERE ID=%1").arg(job)),
              QString("%1,0").arg(home));
    EXPECT_EQ(itemNames(*jobs()), QStringList{"mover"});
}

// A job dropped on a job of another subfolder that the other program has
// removed meanwhile: nothing moves, and a save of the job afterwards (the
// editor's) keeps it where it was stored.
TEST_F(FolderRemoval, AJobDroppedOnAJobTheOtherProgramRemovedStaysWhereItWas)
{
    const int home = addFolder(unique("Drops"));
    const int left = addSubfolder(home, "Left");
    const int right = addSubfolder(home, "Right");
    const int mover = addJob("mover", home, left);
    const int target = addJob("target", home, right);
    openFolder(home);
    jobs()->setSearchText("e"); // both groups' rows listed together
    ASSERT_GE(itemIndex("mover"), 0);
    ASSERT_GE(itemIndex("target"), 0);
    sqlite(QString("DELETE FROM Jobs WHERE ID=%1").arg(target));

    jobs()->moveItemToItemAtIndex(itemIndex("mover"), itemIndex("target"), true,
                                  static_cast<int>(ModelTypes::Model_Types::ForJobs));
    ASSERT_EQ(jobs()->currentItemId(), mover);
    EXPECT_TRUE(jobs()->requestDatabaseSaveItem(false, false));
    EXPECT_EQ(sqlite(QString("SELECT FolderID||','||SubFolderID FROM Jobs WHERE ID=%1").arg(mover)),
              QString("%1,%2").arg(home).arg(left));
    jobs()->setSearchText(QString());
}

// A job dropped among the jobs of another subfolder whose last rows cannot be
// read (the file damaged past its first pages while the list was open): the
// places it would take come from a part of that subfolder, so nothing moves
// and the job stays in its own subfolder.
TEST_F(FolderRemoval, AJobDroppedIntoASubfolderThatCannotAllBeReadStaysWhereItWas)
{
    const int home = addFolder(unique("Damaged"));
    const int left = addSubfolder(home, "Left");
    const int right = addSubfolder(home, "Right");
    const QString filler(3000, QLatin1Char('x')); // a job a page
    const int mover = addJob("mover", home, left, 0, filler);
    QList<int> targets;
    for (const char *name : {"target a", "target b", "target c", "target d"})
        targets << addJob(name, home, right, 0, filler);
    openFolder(home);
    jobs()->setSearchText("e"); // both groups' rows listed together
    ASSERT_GE(itemIndex("mover"), 0);
    ASSERT_GE(itemIndex("target a"), 0);
    const QString places = QString("SELECT group_concat(ID || ':' || SubFolderID || ':' || SortID) FROM Jobs "
                                   "WHERE ID BETWEEN %1 AND %2")
                               .arg(mover)
                               .arg(targets.at(1));
    const QString before = sqlite(places);

    {
        DamagedPage damage(DBMain::inst().path(), "Jobs");
        ASSERT_TRUE(damage.damaged());
        const DamagedPage::Answer oracle =
            damage.read(QString("SELECT Name FROM Jobs WHERE SubFolderID = %1 ORDER BY ID;").arg(right));
        ASSERT_FALSE(oracle.error.isEmpty());
        ASSERT_TRUE(oracle.rows.contains("target a")) << oracle.rows.join(',').toStdString();
        ASSERT_FALSE(oracle.rows.contains("target d"));

        LogCapture log;
        jobs()->moveItemToItemAtIndex(itemIndex("mover"), itemIndex("target a"), false,
                                      static_cast<int>(ModelTypes::Model_Types::ForJobs));
        EXPECT_TRUE(log.contains("could not all be read")) << log.lines().join('\n').toStdString();
        EXPECT_EQ(damage.read(places).rows.join('\n'), before);
        ASSERT_TRUE(damage.repair());
    }
    EXPECT_EQ(sqlite(places), before);
    jobs()->setSearchText(QString());
}

// A material folder deleted in the material tab (a group of the list, no
// folder column beside it) takes its materials with it.
TEST_F(FolderRemoval, ADeletedMaterialFolderTakesItsMaterials)
{
    ListModelHooks::setCurrentMachineIdSource([] { return 78; });
    const auto restore = qScopeGuard([] { ListModelHooks::setCurrentMachineIdSource({}); });
    const auto folders = DBMain::inst().table("MaterialFolders");
    EntryStructure folderRow = folders->unpackStructure();
    folderRow.setAllNull();
    const QString name = unique("Acrylics");
    folderRow.set("Name", name);
    folderRow.set("MachineID", 78);
    folderRow.set("ForJobSettings", 0);
    const int folder = folders->add(folderRow, false);
    const auto settings = DBMain::inst().table("Settings");
    QList<int> materials;
    for (const char *material : {"clear 3mm", "black 5mm"}) {
        EntryStructure s = settings->unpackStructure();
        s.setAllNull();
        s.set("Name", material);
        s.set("FolderID", folder);
        s.set("SubFolderID", 0);
        s.set("MachineID", 78);
        s.set("ProcessSettings", "<list><process processType=\"1\"/></list>");
        materials << settings->add(SettingsTable::dropWorkingColumns(s), false);
    }
    QmlMaterialModel *list = lists()->materialsModel();
    list->setMaterialListType(ProcessTypes::Type::ProcessEngrave, true);
    const int heading = LibraryTest::headingIndex(*list, name);
    ASSERT_GE(heading, 0);
    // The material tab has no folder column: the folder id it passes is -1.
    ASSERT_TRUE(list->requestRemoveSubfolder(heading, -1));
    EXPECT_EQ(sqliteInt(QString("SELECT count(*) FROM MaterialFolders WHERE ID=%1").arg(folder)), 0);
    EXPECT_EQ(sqliteInt(QString("SELECT count(*) FROM Settings WHERE ID IN (%1)").arg(ids(materials))), 0);
    EXPECT_FALSE(headingNames(*list).contains(name));
}

// A job-settings folder deleted takes the job settings filed in it and in
// its subfolders; those of another folder stay.
TEST_F(FolderRemoval, ADeletedJobSettingsFolderTakesItsJobSettings)
{
    const auto folders = DBMain::inst().table("MaterialFolders");
    const auto settings = DBMain::inst().table("Settings");
    const auto folderOf = [&](const QString &name) {
        EntryStructure row = folders->unpackStructure();
        row.setAllNull();
        row.set("Name", name);
        row.set("MachineID", "");
        row.set("ForJobSettings", 1);
        return folders->add(row, false);
    };
    const auto entryIn = [&](const char *name, int folder, int sub) {
        EntryStructure s = settings->unpackStructure();
        s.setAllNull();
        s.set("Name", name);
        s.set("FolderID", folder);
        s.set("SubFolderID", sub);
        s.set("MachineID", "");
        s.set("ProcessSettings", "<list><process processType=\"1\"/></list>");
        return settings->add(SettingsTable::dropWorkingColumns(s), false);
    };
    const int folder = folderOf(unique("Presets"));
    const int kept = folderOf(unique("Kept presets"));
    const int shelf = addSubfolder(folder, "Shelf", true);
    const QList<int> doomed{entryIn("loose", folder, 0), entryIn("shelved", folder, shelf)};
    const int other = entryIn("elsewhere", kept, 0);

    QmlMaterialFolderModel *folderList = lists()->jobSettingsFolderModel();
    lists()->jobSettingsModel()->setSortTypeInt(0);
    lists()->jobSettingsModel()->setSearchText(QString());
    lists()->populateJobSettingsFolderList(folderList, folder);
    ASSERT_EQ(folderList->currentId(), folder);
    ASSERT_TRUE(folderList->requestDatabaseRemove());
    EXPECT_EQ(sqliteInt(QString("SELECT count(*) FROM Settings WHERE ID IN (%1)").arg(ids(doomed))), 0);
    EXPECT_EQ(sqliteInt(QString("SELECT count(*) FROM MaterialSubfolders WHERE ID=%1").arg(shelf)), 0);
    EXPECT_EQ(sqliteInt(QString("SELECT count(*) FROM MaterialFolders WHERE ID=%1").arg(folder)), 0);
    EXPECT_EQ(sqliteInt(QString("SELECT count(*) FROM Settings WHERE ID=%1").arg(other)), 1);
}

// Names with quotes and the SQL LIKE characters are stored and listed as
// typed, for a folder and for a subfolder, and the folder's jobs stay
// listed under it.
TEST_F(FolderRemoval, FolderAndSubfolderNamesWithQuotesAndLikeCharactersAreKeptAsTyped)
{
    const int folder = addFolder(unique("Plain"));
    const int sub = addSubfolder(folder, "Sub");
    addJob("inside", folder, sub);
    openFolder(folder);
    const QString name = unique("50% _off_ 'o\"k\"'");
    folders()->currentItem()->set("Name", name);
    ASSERT_TRUE(folders()->requestDatabaseSave());
    jobs()->requestRenameSubfolder(headingIndex("Sub"), "a_b%c'd");
    EXPECT_EQ(sqlite(QString("SELECT Name FROM JobFolders WHERE ID=%1").arg(folder)), name);
    EXPECT_EQ(sqlite(QString("SELECT Name FROM JobSubfolders WHERE ID=%1").arg(sub)), "a_b%c'd");
    openFolder(folder);
    EXPECT_EQ(folders()->dataAtIndex(folders()->currentIndex(), "Name").toString(), name);
    EXPECT_EQ(headingNames(*jobs()), (QStringList{name, "a_b%c'd"}));
    jobs()->selectItem(headingIndex("a_b%c'd"));
    EXPECT_EQ(itemNames(*jobs()), QStringList{"inside"});
}

} // namespace
