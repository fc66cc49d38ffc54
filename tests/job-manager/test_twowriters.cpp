// The real main window of the job manager while another program (the
// dashboard, or a second job manager on the same files; its statements run
// on a connection of its own) writes the rows the window lists: a machine's
// print history paged through in the machine tab; in the job tab a job
// folder deleted, and folders, jobs and groups moved up.
#include "common/database/config.h"
#include "common/database/database_table.h"
#include "common/database/dbmain.h"
#include "common/database/machinetable.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/qmlmodels/listmanager.h"
#include "common/qmlmodels/qmljobfoldermodel.h"
#include "common/qmlmodels/qmlmodel.h"
#include "common/messages/messagedialog.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/job-manager/machinehistorytestsupport.h"
#include "tests/support/dialogframedriver.h"
#include "tests/support/eventually.h"

#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace EditSceneTest;

namespace {

constexpr int kPrints = 300;
constexpr qint64 kFirstPrint = 1700000000;

using History = QList<std::tuple<QString, QString, QString>>;

// The other program's statements, run on a connection of its own as the
// dashboard writes the file.
QSqlDatabase otherProgram()
{
    const QString name = QStringLiteral("the other program");
    if (QSqlDatabase::contains(name))
        return QSqlDatabase::database(name);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(DBMain::inst().path());
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
    return db;
}

History storedHistory(int machineId)
{
    QSqlQuery query(otherProgram());
    EXPECT_TRUE(query.exec(QStringLiteral("SELECT JobHistory FROM Machines WHERE ID = %1").arg(machineId))
                && query.next());
    return MachineTable::jobHistory(query.value(0).toString());
}

// The other program rewrites the machine's history in one transaction.
void rewriteHistory(int machineId, const std::function<void(QSqlQuery &, History &)> &change)
{
    QSqlDatabase db = otherProgram();
    ASSERT_TRUE(db.transaction());
    QSqlQuery query(db);
    History history = storedHistory(machineId);
    change(query, history);
    query.prepare(QStringLiteral("UPDATE Machines SET JobHistory = ? WHERE ID = ?"));
    query.addBindValue(Table::stringTripletListToXmlString(history));
    query.addBindValue(machineId);
    ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
    ASSERT_TRUE(db.commit());
}

// A machine of its own with `kPrints` prints ("Print 0" the oldest), chosen
// as the current machine; its id.
int machineWithAHistory()
{
    return machineWithHistory(otherProgram(), QStringLiteral("Shared laser"), kPrints, kFirstPrint);
}

// The names of the stored history, newest first.
QStringList storedNames(int machineId)
{
    QStringList names;
    const History history = storedHistory(machineId);
    for (int i = history.size() - 1; i >= 0; --i)
        names << std::get<2>(history.at(i));
    return names;
}

struct Meanwhile {
    const char *name;
    std::function<void(QSqlQuery &, History &)> change;
};

} // namespace

// The machine tab shows the 50 newest prints; the dashboard records five
// prints, or removes five of those shown with their settings rows, without
// telling the job manager yet; the operator scrolls to the end and clicks
// "Show More". The 20 prints after the last one listed follow it (five were
// listed twice, or five were skipped). Told (command 20), the job manager
// lists the stored history's newest 70, each once.
TEST(TwoWritersHistory, ShowMoreWhileTheDashboardWritesTheHistoryListsEachPrintOnce)
{
    showTheWindowWithoutItsNotice();
    int next = kPrints;
    const Meanwhile cases[] = {
        {"five prints recorded",
         [&](QSqlQuery &query, History &history) {
             for (int i = 0; i < 5; ++i, ++next) {
                 const QString name = QStringLiteral("Print %1").arg(next);
                 history.append({QString::number(program().jobId), recordPrint(query, name, kFirstPrint + next * 60),
                                 name});
             }
         }},
        {"five prints listed removed",
         [](QSqlQuery &query, History &history) {
             // Rows 10 to 14 of those listed.
             const int from = history.size() - 15;
             for (int i = 0; i < 5; ++i) {
                 EXPECT_TRUE(query.exec(QStringLiteral("DELETE FROM Settings WHERE ID = %1")
                                            .arg(std::get<1>(history.at(from)))));
                 history.removeAt(from);
             }
         }},
    };
    for (const Meanwhile &meanwhile : cases) {
        SCOPED_TRACE(meanwhile.name);
        const int machineId = machineWithAHistory();
        QObject *tabs = tabView();
        ASSERT_TRUE(tabs);
        tabs->setProperty("currentTab", 0);
        QmlModel *history = ListManager::inst()->printHistoryModel();
        ASSERT_TRUE(history);
        ASSERT_EVENTUALLY(history->count() == 50, 10000) << history->count();
        QQuickItem *list = nullptr;
        ASSERT_EVENTUALLY((list = named("printHistoryList")) != nullptr && list->isVisible(), 10000);
        ASSERT_EQ(shownNames(history), printNames(kPrints - 1, kPrints - 50));
        const QStringList listed = shownNames(history);

        ASSERT_NO_FATAL_FAILURE(rewriteHistory(machineId, meanwhile.change));
        QMetaObject::invokeMethod(list, "positionViewAtEnd");
        QQuickItem *more = nullptr;
        ASSERT_EVENTUALLY((more = named("showMoreButton", list)) != nullptr && more->isVisible(), 10000);
        click(settledOnScreen(more));
        ASSERT_EVENTUALLY(history->count() == 70, 10000) << history->count();
        EXPECT_EQ(shownNames(history).join(", ").toStdString(),
                  (listed + printNames(kPrints - 51, kPrints - 70)).join(", ").toStdString());

        program().dashboard->write(QStringLiteral("20"), QVariantList{});
        const QStringList stored = storedNames(machineId).mid(0, 70);
        ASSERT_EVENTUALLY(shownNames(history) == stored, 10000)
            << shownNames(history).join(", ").toStdString() << "\nstored: " << stored.join(", ").toStdString();
    }
}

namespace {

// The visible, enabled item of that name in the window.
QQuickItem *shownEnabled(const char *name)
{
    return firstItem(
        root(), [&](QQuickItem *i) { return i->objectName() == QLatin1String(name) && i->isEnabled(); },
        [](QQuickItem *i) { return i->isVisible(); });
}

// The ID:SortID pairs of the rows of the table with those ids.
QString placesOf(const QString &table, const QList<int> &ids)
{
    QStringList text;
    for (int id : ids)
        text << QString::number(id);
    QSqlQuery query(otherProgram());
    query.exec(QStringLiteral("SELECT group_concat(ID || ':' || SortID) FROM %1 WHERE ID IN (%2)")
                   .arg(table, text.join(QLatin1Char(','))));
    return query.next() ? query.value(0).toString() : query.lastError().text();
}

QString count(const QString &table, const QString &where)
{
    QSqlQuery query(otherProgram());
    if (!query.exec(QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(table, where)) || !query.next())
        return query.lastError().text();
    return query.value(0).toString();
}

} // namespace

// A job folder with a group and a job in it listed in the job tab; the other
// program adds a second group to the folder, with a job of its own, without
// the job manager being told; the operator deletes the folder (its button
// clicked, the question answered Yes). The folder goes with both groups and
// both jobs and their settings (the group the other program added, and its
// job, were left behind in a folder that no longer exists: listed nowhere).
TEST(TwoWritersLibrary, AFolderDeletedGoesWithTheGroupsAnotherProgramAddedToIt)
{
    program();
    showTheBareWindow();
    machineWithAHistory();
    QObject *tabs = tabView();
    ASSERT_TRUE(tabs);
    tabs->setProperty("currentTab", 1);
    DBMain &db = DBMain::inst();
    const auto addJob = [&](QSqlQuery *other, const QString &name, int folder, int group) {
        const QString settings = QStringLiteral("(Name, ProcessSettings) VALUES ('%1', '<list/>')").arg(name);
        if (!other) {
            const int settingsId = addRow(db.settingsTable(), {{"Name", name}, {"ProcessSettings", "<list/>"}});
            return addRow(db.jobTable(), {{"Name", name}, {"FolderID", folder}, {"SubFolderID", group},
                                          {"SettingsID", settingsId}, {"JobDataID", -1}});
        }
        EXPECT_TRUE(other->exec(QStringLiteral("INSERT INTO Settings") + settings));
        const QString settingsId = other->lastInsertId().toString();
        EXPECT_TRUE(other->exec(QStringLiteral("INSERT INTO Jobs(Name, FolderID, SubFolderID, SettingsID, JobDataID) "
                                               "VALUES ('%1', %2, %3, %4, -1)")
                                    .arg(name)
                                    .arg(folder)
                                    .arg(group)
                                    .arg(settingsId)));
        return other->lastInsertId().toInt();
    };
    const int listedGroup = addRow(db.table(QStringLiteral("JobSubfolders")), {{"Name", "Listed box"}});
    const int folder = addRow(db.table(QStringLiteral("JobFolders")),
                              {{"Name", "Shared shelf"}, {"Subfolders", Table::intListToXmlString({listedGroup})}});
    const int listedJob = addJob(nullptr, QStringLiteral("Listed order"), folder, listedGroup);
    ListManager *lists = ListManager::inst();
    QmlJobFolderModel *folders = lists->jobFolderModel();
    lists->populateJobFolderList(folders, folder, true);
    ASSERT_EVENTUALLY(folders->currentId() == folder, 5000);

    // The other program's group, filed in the folder, and its job.
    QSqlDatabase other = otherProgram();
    ASSERT_TRUE(other.transaction());
    QSqlQuery query(other);
    ASSERT_TRUE(query.exec(QStringLiteral("INSERT INTO JobSubfolders(Name) VALUES ('Added box')")));
    const int addedGroup = query.lastInsertId().toInt();
    ASSERT_TRUE(query.exec(QStringLiteral("UPDATE JobFolders SET Subfolders = '%1' WHERE ID = %2")
                               .arg(Table::intListToXmlString({listedGroup, addedGroup}))
                               .arg(folder)));
    const int addedJob = addJob(&query, QStringLiteral("Added order"), folder, addedGroup);
    ASSERT_TRUE(other.commit());

    Config::inst().setNoDelConfirmFolders(false);
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Yes);
    QQuickItem *remove = nullptr;
    ASSERT_EVENTUALLY((remove = shownEnabled("deleteFolder")) != nullptr, 10000);
    click(settledOnScreen(remove));
    ASSERT_EVENTUALLY(count(QStringLiteral("JobFolders"), QStringLiteral("ID = %1").arg(folder)) == "0", 10000)
        << "the folder was not deleted";
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);
    EXPECT_EQ(count(QStringLiteral("Jobs"), QStringLiteral("FolderID = %1").arg(folder)).toStdString(), "0")
        << "jobs are left in the deleted folder";
    EXPECT_EQ(count(QStringLiteral("Jobs"), QStringLiteral("ID IN (%1, %2)").arg(listedJob).arg(addedJob)).toStdString(),
              "0");
    EXPECT_EQ(count(QStringLiteral("JobSubfolders"), QStringLiteral("ID IN (%1, %2)").arg(listedGroup).arg(addedGroup))
                  .toStdString(),
              "0")
        << "groups of the deleted folder are left";
    EXPECT_EQ(count(QStringLiteral("Settings"), QStringLiteral("Name IN ('Listed order', 'Added order')")).toStdString(),
              "0")
        << "settings of the deleted jobs are left";
}

namespace {

// How many of the rows of the table with those ids come before the row of
// that id.
int placeOf(const QString &table, const QList<int> &ids, int id)
{
    QStringList text;
    for (int each : ids)
        text << QString::number(each);
    return count(table, QStringLiteral("SortID < (SELECT SortID FROM %1 WHERE ID = %2) AND ID IN (%3)")
                            .arg(table)
                            .arg(id)
                            .arg(text.join(QLatin1Char(','))))
        .toInt();
}

// The other program exchanges the places of two rows (each row's place is
// its id).
void exchangePlaces(const QString &table, int a, int b)
{
    QSqlQuery query(otherProgram());
    ASSERT_TRUE(query.exec(
        QStringLiteral("UPDATE %1 SET SortID = CASE ID WHEN %2 THEN %3 ELSE %2 END WHERE ID IN (%2, %3)").arg(table).arg(a).arg(b)));
}

struct MoveCase {
    const char *name;
    QString table;
    const char *button;
    // Lists the three rows, the second chosen; their ids.
    std::function<QList<int>()> listed;
};

} // namespace

// Three job folders, three jobs of a group or three groups of a folder
// listed in the job tab; the other program moves the third above the
// second, without the job manager being told; the operator chooses the
// second (opens the group) and clicks Move Up. It goes above the first, and
// no two of the three share a place (the places written were those listed:
// the first took the place the other program had given the third, and the
// two were listed in either order).
TEST(TwoWritersLibrary, ARowMovedUpAfterAnotherProgramMovedOneKeepsEveryRowInAPlaceOfItsOwn)
{
    showTheWindowWithoutItsNotice();
    machineWithAHistory();
    QObject *tabs = tabView();
    ASSERT_TRUE(tabs);
    tabs->setProperty("currentTab", 1);
    DBMain &db = DBMain::inst();
    ListManager *lists = ListManager::inst();
    const MoveCase cases[] = {
        {"folders", QStringLiteral("JobFolders"), "moveUp",
         [&] {
             QList<int> ids;
             for (const char *name : {"Upper rack", "Middle rack", "Lower rack"})
                 ids << addRow(db.table(QStringLiteral("JobFolders")),
                               {{"Name", name}, {"Subfolders", Table::intListToXmlString({})}});
             lists->populateJobFolderList(lists->jobFolderModel(), ids.at(1), true);
             EXPECT_TRUE(QTest::qWaitFor([&] { return lists->jobFolderModel()->currentId() == ids.at(1); }, 5000));
             return ids;
         }},
        {"jobs", QStringLiteral("Jobs"), "moveItemUp",
         [&] {
             const int folder = addRow(db.table(QStringLiteral("JobFolders")),
                                       {{"Name", "Stacked orders"}, {"Subfolders", Table::intListToXmlString({})}});
             QList<int> ids;
             for (const char *name : {"Upper order", "Middle order", "Lower order"}) {
                 const int settings = addRow(db.settingsTable(), {{"Name", name}, {"ProcessSettings", "<list/>"}});
                 ids << addRow(db.jobTable(), {{"Name", name}, {"FolderID", folder}, {"SubFolderID", 0},
                                               {"SettingsID", settings}, {"JobDataID", -1}});
             }
             EXPECT_TRUE(chooseJobInTheList(QStringLiteral("Middle order"), folder));
             return ids;
         }},
        {"groups", QStringLiteral("JobSubfolders"), "moveSubfolderUp",
         [&] {
             QList<int> ids;
             for (const char *name : {"Upper box", "Middle box", "Lower box"})
                 ids << addRow(db.table(QStringLiteral("JobSubfolders")), {{"Name", name}});
             const int folder = addRow(db.table(QStringLiteral("JobFolders")),
                                       {{"Name", "Boxed orders"}, {"Subfolders", Table::intListToXmlString(ids)}});
             lists->populateJobFolderList(lists->jobFolderModel(), folder, true);
             // The middle group opened by a click on its bar (the list
             // draws its rows anew as it opens: looked for each time).
             const auto middle = [] {
                 return firstItem(
                     root(),
                     [](QQuickItem *i) {
                         return i->objectName() == QLatin1String("groupRow")
                             && i->property("name").toString() == QLatin1String("Middle box");
                     },
                     [](QQuickItem *i) { return i->isVisible(); });
             };
             QQuickItem *group = nullptr;
             EXPECT_TRUE(QTest::qWaitFor([&] { return (group = middle()) != nullptr; }, 10000));
             if ((group = group ? settledOnScreen(group) : nullptr))
                 QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, group->mapToScene(QPointF(60, 30)).toPoint());
             EXPECT_TRUE(QTest::qWaitFor([&] { return (group = middle()) && group->property("isSelected").toBool(); }, 5000));
             return ids;
         }},
    };
    for (const MoveCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QList<int> ids = c.listed();
        ASSERT_FALSE(::testing::Test::HasFailure());
        ASSERT_EQ(placeOf(c.table, ids, ids.at(1)), 1) << placesOf(c.table, ids).toStdString();
        ASSERT_NO_FATAL_FAILURE(exchangePlaces(c.table, ids.at(1), ids.at(2)));
        ASSERT_EQ(placeOf(c.table, ids, ids.at(2)), 1) << "the other program's move: " << placesOf(c.table, ids).toStdString();

        QQuickItem *up = nullptr;
        ASSERT_EVENTUALLY((up = shownEnabled(c.button)) != nullptr, 10000);
        click(settledOnScreen(up));
        ASSERT_EVENTUALLY(placeOf(c.table, ids, ids.at(1)) == 0, 10000)
            << "not moved up: " << placesOf(c.table, ids).toStdString();
        EXPECT_LT(placeOf(c.table, ids, ids.at(1)), placeOf(c.table, ids, ids.at(0)))
            << "the row moved is not above the one it was listed under";
        EXPECT_EQ(count(QStringLiteral("(SELECT DISTINCT SortID FROM %1 WHERE ID IN (%2, %3, %4))")
                            .arg(c.table)
                            .arg(ids.at(0))
                            .arg(ids.at(1))
                            .arg(ids.at(2)),
                        QStringLiteral("1"))
                      .toStdString(),
                  "3")
            << "two rows share a place: " << placesOf(c.table, ids).toStdString();
    }
}
