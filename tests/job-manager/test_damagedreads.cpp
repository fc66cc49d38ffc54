// Lists read from a job database that cannot be read whole: the real main
// window over private databases, the file damaged or its tables taken out
// of reach by Debian's sqlite3 while the window has it open. A list that
// could not be read is never shown as if there were nothing to list: the
// operator is told (once, until a read of that list succeeds), and once the
// file is sound again the list is read whole.
#include "common/database/dbmain.h"
#include "common/database/jobfolderstable.h"
#include "common/database/materialfoldertable.h"
#include "common/database/subfolderstable.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/qmlmodels/listmanager.h"
#include "common/qmlmodels/qmljobfoldermodel.h"
#include "common/qmlmodels/qmljobmodel.h"
#include "common/qmlmodels/qmlmaterialmodel.h"
#include "common/printing/printinghelper.h"
#include "tests/job-manager/machinehistorytestsupport.h"
#include "tests/support/artefactdir.h"
#include "tests/support/damagedpage.h"
#include "tests/support/dialogframedriver.h"
#include "tests/support/listedjob.h"
#include "tests/support/logcapture.h"
#include "tests/support/takenaway.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString kFiller(3000, QLatin1Char('x')); // a row a page
const char *kTold = "Message answered automatically:";

// Debian's sqlite3 on the job database; true when it ran every statement.
bool tool(const QString &sql)
{
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {QStringLiteral("-bail"), DBMain::inst().path(), sql});
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Whatever makes the file unreadable for a while: damaged, or a table or a
// column out of reach. Sound again when `mend` answers true.
struct Harm
{
    std::function<bool()> done;
    std::function<bool()> mend;
};

using HarmMaker = std::function<std::shared_ptr<Harm>()>;

HarmMaker pageDamaged(const QString &table)
{
    return [table] {
        auto damage = std::make_shared<DamagedPage>(DBMain::inst().path(), table);
        return std::make_shared<Harm>(Harm{[damage] { return damage->damaged(); }, [damage] { return damage->repair(); }});
    };
}

HarmMaker takenAway(const QString &table, const QString &column = QString())
{
    return [table, column] {
        auto away = std::make_shared<TakenAway>(DBMain::inst().path(), table, column);
        return std::make_shared<Harm>(Harm{[away] { return away->away(); }, [away] { return away->restore(); }});
    };
}

QStringList listedJobNames(QmlJobModel *jobs)
{
    QStringList names;
    for (int i = 0; i < jobs->count(); ++i)
        if (!jobs->isFolderRow(i))
            names << jobs->dataAtIndex(i, QStringLiteral("Name")).toString();
    return names;
}

// The operator's click on the heading of the uncategorized jobs, which
// lists them (a second click on an open heading closes it: closed first).
void openTheUncategorizedJobs(QmlJobModel *jobs)
{
    ListManager *lists = ListManager::inst();
    lists->populateJobFolderList(lists->jobFolderModel(), 0, true);
    for (int i = 0; i < jobs->count(); ++i)
        if (jobs->isFolderRow(i) && jobs->dataAtIndex(i, QStringLiteral("ID")).toInt() == 0) {
            if (jobs->currentSubfolderId() != 0)
                jobs->selectItem(i);
            return;
        }
}

// The job list's tab clicked, as the operator opens the list.
void showTheJobListTab()
{
    using namespace EditSceneTest;
    static DialogFrameDriver driver(view(), root(), frame());
    QList<QQuickItem *> tabs;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            tabs.clear();
            visibleNamed(root(), QStringLiteral("tabArea_1"), tabs);
            return !tabs.isEmpty();
        },
        10000));
    driver.click(tabs.first());
}

// The counts the list's group headings show.
QStringList shownGroupCounts()
{
    QList<QQuickItem *> items;
    visibleNamed(root(), QStringLiteral("groupCount"), items);
    QStringList counts;
    for (QQuickItem *count : items)
        counts << count->property("text").toString();
    return counts;
}

struct JobListCase
{
    const char *name;
    HarmMaker harm;
};

void PrintTo(const JobListCase &c, std::ostream *os)
{
    *os << c.name;
}

class DamagedJobList : public ::testing::TestWithParam<JobListCase>
{
};

} // namespace

// The job list read from a file that cannot be read whole: the operator is
// told that jobs may be missing, once however often the list is read again
// meanwhile, rather than shown an empty (or shorter) list as if that were
// all; nothing stored changes. Sound again, the list shows every job.
TEST_P(DamagedJobList, IsToldAndReadWholeOnceSound)
{
    showTheWindowWithoutItsNotice();
    static QStringList names;
    if (names.isEmpty()) {
        for (const char *name : {"Alder", "Birch", "Cedar", "Dogwood", "Elm"}) {
            const int settingsId = addRow(DBMain::inst().settingsTable(), {{"Name", name}, {"ProcessSettings", "<list/>"}});
            ASSERT_GT(addRow(DBMain::inst().jobTable(), {{"Name", name},
                                                         {"FolderID", 0},
                                                         {"SubFolderID", 0},
                                                         {"SettingsID", settingsId},
                                                         {"Notes", kFiller}}),
                      0);
            names << name;
        }
    }
    // The job tabs are shown once a machine is configured.
    if (Machines::inst().count() == 0)
        addShopLaser();
    QmlJobModel *jobs = ListManager::inst()->jobsModel();
    ASSERT_TRUE(jobs);
    showTheJobListTab();
    openTheUncategorizedJobs(jobs);
    ASSERT_TRUE(QTest::qWaitFor([] { return !shownGroupCounts().isEmpty(); }, 10000)) << "no group heading shown";
    QStringList all = listedJobNames(jobs);
    for (const QString &name : names)
        ASSERT_TRUE(all.contains(name)) << all.join(',').toStdString();
    const QString rows = stored(QStringLiteral("SELECT count(*), sum(length(Notes)) FROM Jobs;"));

    {
        const auto harm = GetParam().harm();
        ASSERT_TRUE(harm->done());
        LogCapture log;
        jobs->requestRefresh();
        openTheUncategorizedJobs(jobs);
        EXPECT_EQ(log.count(kTold), 1) << log.lines().join("\n").toStdString();
        EXPECT_TRUE(log.contains("The job list could not be read whole from the database"))
            << log.lines().join("\n").toStdString();
        EXPECT_LT(listedJobNames(jobs).size(), all.size());
        // A group whose jobs could not be counted shows no count: neither
        // "-1 Items" nor a count of none.
        for (const QString &count : shownGroupCounts())
            EXPECT_FALSE(count.startsWith(QLatin1Char('-'))) << count.toStdString();
        EditSceneTest::view()->grabWindow().save(testArtefactDir(QStringLiteral("damagedreads")) +
                                                 QStringLiteral("/joblist-%1.png").arg(GetParam().name));
        // Read again while it is still unreadable: not told again.
        jobs->requestRefresh();
        openTheUncategorizedJobs(jobs);
        EXPECT_EQ(log.count(kTold), 1) << log.lines().join("\n").toStdString();
        ASSERT_TRUE(harm->mend());
    }
    EXPECT_EQ(stored(QStringLiteral("SELECT count(*), sum(length(Notes)) FROM Jobs;")), rows);
    LogCapture log;
    jobs->requestRefresh();
    openTheUncategorizedJobs(jobs);
    EXPECT_EQ(listedJobNames(jobs), all);
    EXPECT_FALSE(log.contains(kTold)) << log.lines().join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Harms, DamagedJobList,
    ::testing::Values(JobListCase{"PageOfJobsDamaged", pageDamaged(QStringLiteral("Jobs"))},
                      JobListCase{"JobsTableMissing", takenAway(QStringLiteral("Jobs"))},
                      JobListCase{"FolderColumnMissing", takenAway(QStringLiteral("Jobs"), QStringLiteral("SubFolderID"))},
                      JobListCase{"SettingsTableMissing", takenAway(QStringLiteral("Settings"))}),
    [](const ::testing::TestParamInfo<JobListCase> &info) { return std::string(info.param.name); });

// The job folders read while their table is out of reach: told, not shown
// as a library without folders, nor a folder without its subfolders in the
// save dialogs' choice; read whole once it is back.
TEST(DamagedReads, TheJobFoldersAreToldNotShownEmpty)
{
    showTheWindowWithoutItsNotice();
    const int sub = addRow(DBMain::inst().jobSubfoldersTable(), {{"Name", "Round"}});
    ASSERT_GT(addRow(DBMain::inst().jobFoldersTable(),
                     {{"Name", "Coasters"}, {"Subfolders", Table::intListToXmlString({sub})}}),
              0);
    ListManager *lists = ListManager::inst();
    QmlJobFolderModel *folders = lists->jobFolderModel();
    lists->populateJobFolderList(folders, 0, true);
    const QStringList all = shownNames(folders);
    ASSERT_TRUE(all.contains("Coasters")) << all.join(',').toStdString();
    // The save dialog's choice of folder and subfolder, on that folder.
    QmlJobMaterialFolderModel *dropdown = lists->foldersDropdown();
    dropdown->setPurpose(ModelTypes::Model_Types::ForJobs);
    lists->subfoldersDropdown()->setPurpose(ModelTypes::Model_Types::ForJobs);
    lists->populateFolderDropdown(dropdown);
    for (int i = 0; i < dropdown->count(); ++i)
        if (dropdown->dataAtIndex(i, QStringLiteral("Name")).toString() == QLatin1String("Coasters"))
            dropdown->setCurrentIndex(i, true, false);
    lists->populateSubfolderDropdown(dropdown, lists->subfoldersDropdown(), lists->jobsModel());
    ASSERT_EQ(shownNames(lists->subfoldersDropdown()), (QStringList{"Coasters", "Round"}));
    {
        TakenAway away(DBMain::inst().path(), QStringLiteral("JobFolders"));
        ASSERT_TRUE(away.away());
        LogCapture log;
        lists->populateSubfolderDropdown(dropdown, lists->subfoldersDropdown(), lists->jobsModel());
        EXPECT_EQ(log.count(kTold), 1) << log.lines().join("\n").toStdString();
        lists->populateJobFolderList(folders, 0, true);
        EXPECT_EQ(log.count(kTold), 1) << log.lines().join("\n").toStdString();
        EXPECT_TRUE(log.contains("The job folders could not be read whole from the database"))
            << log.lines().join("\n").toStdString();
    }
    LogCapture log;
    lists->populateJobFolderList(folders, 0, true);
    EXPECT_EQ(shownNames(folders), all);
    EXPECT_FALSE(log.contains(kTold)) << log.lines().join("\n").toStdString();
}

// The machine's materials read while the table that holds them is out of
// reach: told, not a library without materials; read whole once it is back.
TEST(DamagedReads, TheMaterialLibraryIsToldNotShownEmpty)
{
    showTheWindowWithoutItsNotice();
    const int machine = machineWithHistory(DBMain::inst().database(), QStringLiteral("Material laser"), 0, 0);
    ASSERT_GT(machine, 0);
    const int folder = addRow(DBMain::inst().materialFolderTable(),
                              {{"Name", "Woods"}, {"ForJobSettings", 0}, {"MachineID", machine}});
    ASSERT_GT(folder, 0);
    for (const char *name : {"Birch ply", "Walnut"})
        ASSERT_GT(addRow(DBMain::inst().settingsTable(), {{"Name", name},
                                                          {"ForJobSettings", 0},
                                                          {"MachineID", machine},
                                                          {"FolderID", folder},
                                                          {"ProcessSettings", "<list><process processType=\"1\"/></list>"}}),
                  0);
    ListManager *lists = ListManager::inst();
    QmlMaterialModel *materials = lists->materialsModel();
    lists->refreshMaterials();
    const QStringList all = shownNames(materials);
    ASSERT_TRUE(all.contains("Walnut")) << all.join(',').toStdString();
    {
        TakenAway away(DBMain::inst().path(), QStringLiteral("Settings"));
        ASSERT_TRUE(away.away());
        LogCapture log;
        lists->refreshMaterials();
        EXPECT_EQ(log.count(kTold), 1) << log.lines().join("\n").toStdString();
        EXPECT_TRUE(log.contains("The material library could not be read whole from the database"))
            << log.lines().join("\n").toStdString();
    }
    LogCapture log;
    lists->refreshMaterials();
    EXPECT_EQ(shownNames(materials), all);
    EXPECT_FALSE(log.contains(kTold)) << log.lines().join("\n").toStdString();
}

// A machine's print history read while the prints' settings are out of
// reach: every print was passed over as one whose settings were removed,
// and the history shown empty without a word. Now told; read whole once the
// table is back.
TEST(DamagedReads, ThePrintHistoryIsToldNotShownEmpty)
{
    showTheWindowWithoutItsNotice();
    ASSERT_GT(machineWithHistory(DBMain::inst().database(), QStringLiteral("History laser"), 3, 1700000000), 0);
    ListManager *lists = ListManager::inst();
    ASSERT_EQ(shownNames(lists->printHistoryModel()), printNames(2, 0));
    {
        TakenAway away(DBMain::inst().path(), QStringLiteral("Settings"));
        ASSERT_TRUE(away.away());
        LogCapture log;
        lists->populateMachineHistoryList();
        EXPECT_EQ(log.count(kTold), 1) << log.lines().join("\n").toStdString();
        EXPECT_TRUE(log.contains("The print history of the machine could not be read whole from the database"))
            << log.lines().join("\n").toStdString();
    }
    LogCapture log;
    lists->populateMachineHistoryList();
    EXPECT_EQ(shownNames(lists->printHistoryModel()), printNames(2, 0));
    EXPECT_FALSE(log.contains(kTold)) << log.lines().join("\n").toStdString();
}

// The machine list read while its table is out of reach: the machines
// listed before stay listed, and the operator is told, not only the log.
TEST(DamagedReads, TheMachineListIsToldAndKept)
{
    showTheWindowWithoutItsNotice();
    ASSERT_GT(machineWithHistory(DBMain::inst().database(), QStringLiteral("Kept laser"), 0, 0), 0);
    const QStringList before = shownNames(&Machines::inst());
    ASSERT_TRUE(before.contains("Kept laser"));
    {
        TakenAway away(DBMain::inst().path(), QStringLiteral("Machines"));
        ASSERT_TRUE(away.away());
        LogCapture log;
        window().updateMachineList();
        EXPECT_EQ(shownNames(&Machines::inst()), before);
        EXPECT_EQ(log.count(kTold), 1) << log.lines().join("\n").toStdString();
        EXPECT_TRUE(log.contains("The machine list could not be read whole from the database"))
            << log.lines().join("\n").toStdString();
    }
    LogCapture log;
    window().updateMachineList();
    EXPECT_EQ(shownNames(&Machines::inst()), before);
    EXPECT_FALSE(log.contains(kTold)) << log.lines().join("\n").toStdString();
}

// Rows of odd values among sound ones, as another program or a damaged
// file leaves them: a name that is NULL, dates and numbers stored as text,
// a picture and settings that do not parse, a settings id that names no
// row. Each is listed among the others; none costs the others their place.
TEST(DamagedReads, RowsOfOddValuesAreListedAmongTheOthers)
{
    showTheWindowWithoutItsNotice();
    DBMain &db = DBMain::inst();
    const auto settings = [&](const QString &name, const QString &global, const QString &processes) {
        return addRow(db.settingsTable(), {{"Name", name}, {"GlobalSettings", global}, {"ProcessSettings", processes}});
    };
    const int sound = settings("Odd sound", QString(), "<list/>");
    const int broken = settings("Odd broken", "<map><broken", "<list><process processType=\"x");
    QStringList odd;
    const auto job = [&](const QString &name, const QList<QPair<QString, QVariant>> &values) {
        QList<QPair<QString, QVariant>> row{{"Name", name}, {"FolderID", 0}, {"SubFolderID", 0}, {"SettingsID", sound}};
        for (const auto &v : values) {
            bool replaced = false;
            for (auto &r : row)
                if (r.first == v.first) {
                    r.second = v.second;
                    replaced = true;
                }
            if (!replaced)
                row << v;
        }
        const int id = addRow(db.jobTable(), row);
        EXPECT_GT(id, 0);
        odd << QString::number(id);
        return id;
    };
    job("Odd dates", {{"CreationDate", "soon"}, {"Printed", "yesterday"}});
    job("Odd picture", {{"DefaultThumbnail", QByteArray("\x89PNG\r\n\x1a\n garbage", 18)}});
    job("Odd settings", {{"SettingsID", broken}});
    job("Odd settings id", {{"SettingsID", "abc"}});
    job("Odd resolution", {{"Resolution", "fine"}, {"DeleteAfterPrint", "maybe"}});
    const int unnamed = job("", {});
    ASSERT_TRUE(tool(QStringLiteral("UPDATE Jobs SET Name = NULL WHERE ID = %1;").arg(unnamed)));
    const int sortless = job("Odd place", {});
    ASSERT_TRUE(tool(QStringLiteral("UPDATE Jobs SET SortID = NULL WHERE ID = %1;").arg(sortless)));

    QmlJobModel *jobs = ListManager::inst()->jobsModel();
    ASSERT_TRUE(jobs);
    for (int sort : {0, 1, 2, 3}) {
        SCOPED_TRACE(sort);
        LogCapture log;
        jobs->setSortTypeInt(sort);
        const QStringList shown = [&] {
            QStringList ids;
            ListManager *lists = ListManager::inst();
            lists->populateJobFolderList(lists->jobFolderModel(), 0, true);
            // Every group opened in turn; the jobs each lists.
            for (int g = 0; g < jobs->count(); ++g) {
                if (!jobs->isFolderRow(g))
                    continue;
                const int groupId = jobs->dataAtIndex(g, QStringLiteral("ID")).toInt();
                if (jobs->currentSubfolderId() != groupId)
                    jobs->selectItem(g);
                for (int i = 0; i < jobs->count(); ++i)
                    if (!jobs->isFolderRow(i))
                        ids << jobs->dataAtIndex(i, QStringLiteral("ID")).toString();
            }
            return ids;
        }();
        for (const QString &id : odd)
            EXPECT_TRUE(shown.contains(id)) << id.toStdString() << " not in " << shown.join(',').toStdString();
        EXPECT_FALSE(log.contains(kTold)) << log.lines().join("\n").toStdString();
    }
    jobs->setSortTypeInt(0);
}

// A machine's print history whose stored text is damaged part way: the
// prints read before the damage are listed and the operator is told that
// prints may be missing; a print recorded then is refused rather than
// written over the history with only those prints. Mended, the history is
// listed whole and the next print is added to it.
TEST(DamagedReads, APrintHistoryDamagedPartWayIsToldAndNotWrittenOver)
{
    showTheWindowWithoutItsNotice();
    const int machine = machineWithHistory(DBMain::inst().database(), QStringLiteral("Worn laser"), 4, 1700000000);
    ASSERT_GT(machine, 0);
    ListManager *lists = ListManager::inst();
    ASSERT_EQ(shownNames(lists->printHistoryModel()), printNames(3, 0));
    const QString where = QStringLiteral(" FROM Machines WHERE ID = %1;").arg(machine);
    const QString history = stored(QStringLiteral("SELECT JobHistory") + where);
    // The third print's entry cut in two by garbage.
    const int third = history.indexOf(QStringLiteral("<element"), history.indexOf(QStringLiteral("Print 1")));
    ASSERT_GT(third, 0);
    QString damaged = history;
    damaged.insert(third + 12, QStringLiteral("\x01<<&"));
    QSqlQuery query(DBMain::inst().database());
    query.prepare(QStringLiteral("UPDATE Machines SET JobHistory = ? WHERE ID = ?"));
    query.addBindValue(damaged);
    query.addBindValue(machine);
    ASSERT_TRUE(query.exec());

    {
        LogCapture log;
        lists->populateMachineHistoryList();
        EXPECT_EQ(log.count(kTold), 1) << log.lines().join("\n").toStdString();
        EXPECT_TRUE(log.contains("The print history of the machine could not be read whole from the database"))
            << log.lines().join("\n").toStdString();
        // What comes before the damage: the two oldest prints.
        EXPECT_EQ(shownNames(lists->printHistoryModel()), printNames(1, 0));
    }
    EXPECT_FALSE(PrintingHelper::inst()->recordPrint(program().jobId, DBMain::inst().jobTable(), machine));
    EXPECT_EQ(stored(QStringLiteral("SELECT JobHistory") + where).toStdString(), damaged.trimmed().toStdString());

    query.prepare(QStringLiteral("UPDATE Machines SET JobHistory = ? WHERE ID = ?"));
    query.addBindValue(history);
    query.addBindValue(machine);
    ASSERT_TRUE(query.exec());
    LogCapture log;
    lists->populateMachineHistoryList();
    EXPECT_EQ(shownNames(lists->printHistoryModel()), printNames(3, 0));
    EXPECT_FALSE(log.contains(kTold)) << log.lines().join("\n").toStdString();
    EXPECT_TRUE(PrintingHelper::inst()->recordPrint(program().jobId, DBMain::inst().jobTable(), machine));
    lists->populateMachineHistoryList();
    EXPECT_EQ(shownNames(lists->printHistoryModel()).size(), 5);
}

// A job that arrives while the job table cannot be read: it was taken for
// a job not found and left out without a word. The operator is told; the
// next arrival once the table is back lists both.
TEST(DamagedReads, AJobArrivingWhileTheJobsCannotBeReadIsTold)
{
    showTheWindowWithoutItsNotice();
    QmlJobModel *jobs = ListManager::inst()->jobsModel();
    ASSERT_TRUE(jobs);
    openTheUncategorizedJobs(jobs);
    const int first = addLibraryJob(QStringLiteral("Arrived first"));
    ASSERT_GT(first, 0);
    {
        TakenAway away(DBMain::inst().path(), QStringLiteral("Jobs"));
        ASSERT_TRUE(away.away());
        LogCapture log;
        window().newJobReady(first);
        EXPECT_EQ(log.count(kTold), 1) << log.lines().join("\n").toStdString();
        EXPECT_TRUE(log.contains("The job list could not be read whole from the database"))
            << log.lines().join("\n").toStdString();
    }
    const int second = addLibraryJob(QStringLiteral("Arrived second"));
    LogCapture log;
    window().newJobReady(second);
    const QStringList shown = listedJobNames(jobs);
    EXPECT_TRUE(shown.contains("Arrived first")) << shown.join(',').toStdString();
    EXPECT_TRUE(shown.contains("Arrived second")) << shown.join(',').toStdString();
    EXPECT_FALSE(log.contains(kTold)) << log.lines().join("\n").toStdString();
}

// A job arriving while the settings rows cannot be read: the job itself is
// read, but the list read again for it is not. The jobs shown stay listed
// as they were (the list emptied, as if they had been removed) and the
// operator is told; once the rows read again the arrival lists them all.
TEST(DamagedReads, AnArrivalWhoseListCannotBeReadKeepsTheJobsShown)
{
    showTheWindowWithoutItsNotice();
    QmlJobModel *jobs = ListManager::inst()->jobsModel();
    ASSERT_TRUE(jobs);
    openTheUncategorizedJobs(jobs);
    const int shown = addLibraryJob(QStringLiteral("Listed before"));
    ASSERT_GT(shown, 0);
    window().newJobReady(shown);
    const QStringList before = listedJobNames(jobs);
    ASSERT_TRUE(before.contains(QStringLiteral("Listed before"))) << before.join(',').toStdString();
    jobs->selectItem(jobs->indexOfRow(shown, false));
    ASSERT_EQ(jobs->currentItemId(), shown);
    const int arriving = addLibraryJob(QStringLiteral("Arriving unread"));
    ASSERT_GT(arriving, 0);
    {
        TakenAway away(DBMain::inst().path(), QStringLiteral("Settings"));
        ASSERT_TRUE(away.away());
        LogCapture log;
        window().newJobReady(arriving);
        EXPECT_EQ(log.count(kTold), 1) << log.lines().join("\n").toStdString();
        EXPECT_EQ(listedJobNames(jobs), before) << "the jobs shown went with the failed read";
        EXPECT_EQ(jobs->currentItemId(), shown) << "the job chosen is no longer chosen";
    }
    LogCapture log;
    window().newJobReady(arriving);
    const QStringList after = listedJobNames(jobs);
    EXPECT_TRUE(after.contains(QStringLiteral("Listed before"))) << after.join(',').toStdString();
    EXPECT_TRUE(after.contains(QStringLiteral("Arriving unread"))) << after.join(',').toStdString();
    EXPECT_EQ(jobs->currentItemId(), shown);
    EXPECT_FALSE(log.contains(kTold)) << log.lines().join("\n").toStdString();
}

// A subfolder added while its folder's row cannot be read: the subfolder
// was stored and the add reported done, but no folder listed it, so it was
// never shown again. Now the add is refused and told, and nothing is
// stored; with the folders back the same add is listed.
TEST(DamagedReads, ASubfolderAddedWhileItsFolderCannotBeReadIsRefused)
{
    showTheWindowWithoutItsNotice();
    const int folder = addRow(DBMain::inst().jobFoldersTable(), {{"Name", "Signs"}});
    ASSERT_GT(folder, 0);
    ListManager *lists = ListManager::inst();
    QmlJobModel *jobs = lists->jobsModel();
    lists->populateJobFolderList(lists->jobFolderModel(), folder, true);
    const auto add = [&] {
        jobs->clearCurrentSubfolder();
        jobs->currentSubfolder()->copyFrom(jobs->defaultItem());
        jobs->currentSubfolder()->set("Name", "Door signs");
        jobs->currentSubfolder()->set("FolderItem", true);
        return jobs->requestDatabaseAddSubfolder(folder, ModelTypes::Model_Types::ForJobs);
    };
    {
        TakenAway away(DBMain::inst().path(), QStringLiteral("JobFolders"));
        ASSERT_TRUE(away.away());
        LogCapture log;
        EXPECT_FALSE(add());
        EXPECT_TRUE(log.contains("The changes could not be saved to the database"))
            << log.lines().join("\n").toStdString();
    }
    EXPECT_EQ(stored(QStringLiteral("SELECT count(*) FROM JobSubfolders WHERE Name = 'Door signs';")), "0");
    EXPECT_TRUE(add());
    const QString id = stored(QStringLiteral("SELECT ID FROM JobSubfolders WHERE Name = 'Door signs';"));
    ASSERT_FALSE(id.isEmpty());
    EXPECT_TRUE(stored(QStringLiteral("SELECT Subfolders FROM JobFolders WHERE ID = %1;").arg(folder))
                    .contains(QStringLiteral("\"%1\"").arg(id)));
}
