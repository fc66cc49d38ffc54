// The job list of the job manager's real main window while the dashboard
// stores a burst of jobs and tells of each over its real local link: some
// into the folder shown, some elsewhere, some of one name, one removed and
// one moved by the time its notice is read. Every job stands in the list
// once, where the database file (read with Debian's sqlite3) files it, and
// the operator's chosen job and clicks stay on the job they were meant for.
#include "common/database/config.h"
#include "common/qmlmodels/listmanager.h"
#include "common/qmlmodels/qmljobfoldermodel.h"
#include "common/qmlmodels/qmljobmodel.h"
#include "common/sorttypes.h"
#include "tests/job-manager/joblistsqlite.h"
#include "tests/job-manager/mainwindowprogram.h"
#include "tests/support/dialogframedriver.h"
#include "tests/support/eventually.h"
#include "tests/support/listedjob.h"

#include <QProcess>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

namespace {

// The window at the jobs tab with a machine chosen; its driver.
DialogFrameDriver &arrivalsDriver()
{
    static std::unique_ptr<DialogFrameDriver> instance;
    if (instance)
        return *instance;
    instance = libraryTabsShown();
    root()->property("tabView").value<QObject *>()->setProperty("currentTab", 1);
    return *instance;
}

// `count` jobs stored in one go the way the dashboard stores a print
// (names from `nameOf`, filed by `placeOf` as folder and subfolder); their
// ids in the order stored. No notice is sent.
QList<int> storeJobs(int count, const std::function<QString(int)> &nameOf,
                     const std::function<std::pair<int, int>(int)> &placeOf)
{
    QString script = QStringLiteral("BEGIN;\n");
    for (int i = 0; i < count; ++i) {
        const auto place = placeOf(i);
        script += QStringLiteral(
                      "INSERT INTO Settings (Name, ProcessSettings, GlobalSettings) VALUES ('', '<list/>', '');\n"
                      "INSERT INTO JobData (JobData, OriginalJobData) VALUES ('<svg/>', '');\n"
                      "INSERT INTO Jobs (Name, Notes, CreationDate, FolderID, SubFolderID, SettingsID, JobDataID, "
                      "SettingsHistory) VALUES ('%1', 'burst', strftime('%s', 'now'), %2, %3, "
                      "(SELECT max(ID) FROM Settings), (SELECT max(ID) FROM JobData), '<pairlist></pairlist>');\n")
                      .arg(nameOf(i))
                      .arg(place.first)
                      .arg(place.second);
    }
    script += QStringLiteral("UPDATE Settings SET SortID = ID WHERE SortID IS NULL;\n"
                             "UPDATE JobData SET SortID = ID WHERE SortID IS NULL;\n"
                             "UPDATE Jobs SET SortID = ID WHERE SortID IS NULL;\nCOMMIT;\n");
    QList<int> ids;
    if (!sqliteScript(script))
        return ids;
    const QString last = stored(QStringLiteral("SELECT max(ID) FROM Jobs"));
    for (int id = last.toInt() - count + 1; id <= last.toInt(); ++id)
        ids << id;
    return ids;
}

// The ids sqlite3 files in that folder's own group.
std::multiset<int> storedIn(int folderId, int subfolderId)
{
    std::multiset<int> ids;
    const QString all = stored(QStringLiteral("SELECT ID FROM Jobs WHERE CAST(FolderID AS INTEGER) = %1 AND "
                                              "CAST(SubFolderID AS INTEGER) = %2")
                                   .arg(folderId)
                                   .arg(subfolderId));
    for (const QString &line : all.split('\n', Qt::SkipEmptyParts))
        ids.insert(line.toInt());
    return ids;
}

// Every visible job row drawn, by the name it shows, with the id of the job
// the model holds at the row's index.
void drawnRows(QQuickItem *from, QList<QQuickItem *> &out)
{
    for (QQuickItem *child : from->childItems()) {
        if (!child->isVisible())
            continue;
        if (child->objectName() == QLatin1String("itemRow"))
            out << child;
        drawnRows(child, out);
    }
}

// A row drawn whole inside the visible part of its list.
bool inItsView(QQuickItem *row)
{
    QQuickItem *view = row->parentItem();
    while (view && !view->inherits("QQuickListView"))
        view = view->parentItem();
    return view && view->mapRectToScene(QRectF(0, 0, view->width(), view->height()))
                       .contains(row->mapRectToScene(QRectF(0, 0, row->width(), row->height())));
}

} // namespace

// The folder shown sorted as stored, a job of it chosen: 150 jobs arrive in
// a burst, every notice sent as soon as the last one is stored, a third of
// them into another folder and every tenth of one name; one of them is
// removed and one moved into another folder before its notice is read.
// The list then holds every job of the folder once, as sqlite3 files them,
// the chosen job is still chosen, and a click on a drawn row chooses the
// job that row names.
TEST(JobManagerArrivals, ABurstOfArrivalsIsListedOnceEachWhereStored)
{
    arrivalsDriver();
    DBMain &db = DBMain::inst();
    const int deliveries = addRow(db.table("JobFolders"), {{"Name", "Deliveries"}, {"Subfolders", Table::intListToXmlString({})}});
    const int elsewhere = addRow(db.table("JobFolders"), {{"Name", "Elsewhere"}, {"Subfolders", Table::intListToXmlString({})}});
    ListManager *lists = ListManager::inst();
    QmlJobModel *jobs = lists->jobsModel();
    jobs->setSearchText(QString());
    jobs->setSortTypeInt(int(SortTypes::Sort_Types::SortDefault));
    const QList<int> first = storeJobs(
        3, [](int i) { return QStringLiteral("Early %1").arg(i); }, [&](int) { return std::make_pair(deliveries, 0); });
    ASSERT_EQ(first.size(), 3);
    lists->populateJobFolderList(lists->jobFolderModel(), deliveries, true);
    ASSERT_EVENTUALLY(lists->jobFolderModel()->currentId() == deliveries, 10000);
    ASSERT_EVENTUALLY(listedJobIds(jobs).size() == 3, 10000);
    ASSERT_TRUE(chooseListedJob(jobs, first.at(1)));

    const int burst = 150;
    const QList<int> ids = storeJobs(
        burst, [](int i) { return i % 10 == 0 ? QStringLiteral("Same name") : QStringLiteral("Order %1").arg(i); },
        [&](int i) { return std::make_pair(i % 3 == 2 ? elsewhere : deliveries, 0); });
    ASSERT_EQ(ids.size(), burst);
    const int removed = ids.at(40), moved = ids.at(43);
    ASSERT_TRUE(sqliteScript(QStringLiteral("DELETE FROM Jobs WHERE ID = %1;\nUPDATE Jobs SET FolderID = %2 WHERE ID = %3;\n")
                                 .arg(removed)
                                 .arg(elsewhere)
                                 .arg(moved)));
    for (int id : ids)
        program().dashboard->write(QStringLiteral("2"), QVariantList{id});

    const std::multiset<int> wanted = storedIn(deliveries, 0);
    ASSERT_EQ(wanted.size(), size_t(3 + burst - burst / 3 - 2));
    const auto listed = [&] {
        const QList<int> l = listedJobIds(jobs);
        return std::multiset<int>(l.begin(), l.end());
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return listed() == wanted; }, 60000))
        << listed().size() << " rows listed, " << wanted.size() << " stored in the folder";
    EXPECT_EQ(listed().count(removed), 0u) << "a job removed before its notice is listed";
    EXPECT_EQ(listed().count(moved), 0u) << "a job moved away before its notice is listed in its old folder";
    EXPECT_EQ(jobs->currentItemId(), first.at(1)) << "the chosen job is no longer chosen";

    // Each drawn row names the job the model holds there, and a click on
    // one chooses that job.
    QQuickItem *target = nullptr;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            QList<QQuickItem *> rows;
            drawnRows(root(), rows);
            for (QQuickItem *row : rows)
                if (row->property("name").toString().startsWith(QLatin1String("Order ")) && inItsView(row))
                    target = row;
            return target != nullptr;
        },
        10000));
    ASSERT_TRUE(target);
    const QString name = target->property("name").toString();
    arrivalsDriver().click(settledOnScreen(target));
    EXPECT_TRUE(QTest::qWaitFor([&] { return storedName(jobs->currentItemId()) == name; }, 10000))
        << "the click on " << name.toStdString() << " chose job " << jobs->currentItemId();
}

// A folder removed while jobs arrive into it: the jobs the dashboard stored
// there and told of afterwards are not listed under the folder the list
// shows, and the list still works for the folder next shown.
TEST(JobManagerArrivals, ArrivalsIntoARemovedFolderListNothingWrongly)
{
    arrivalsDriver();
    DBMain &db = DBMain::inst();
    const int doomed = addRow(db.table("JobFolders"), {{"Name", "Doomed"}, {"Subfolders", Table::intListToXmlString({})}});
    const int shown = addRow(db.table("JobFolders"), {{"Name", "Shown"}, {"Subfolders", Table::intListToXmlString({})}});
    ListManager *lists = ListManager::inst();
    QmlJobModel *jobs = lists->jobsModel();
    lists->populateJobFolderList(lists->jobFolderModel(), shown, true);
    ASSERT_EVENTUALLY(lists->jobFolderModel()->currentId() == shown, 10000);
    const QList<int> ids = storeJobs(
        40, [](int i) { return QStringLiteral("Into doomed %1").arg(i); },
        [&](int i) { return std::make_pair(i % 2 ? doomed : shown, 0); });
    ASSERT_EQ(ids.size(), 40);
    ASSERT_TRUE(sqliteScript(QStringLiteral("DELETE FROM JobFolders WHERE ID = %1;\n").arg(doomed)));
    for (int id : ids)
        program().dashboard->write(QStringLiteral("2"), QVariantList{id});
    const std::multiset<int> wanted = storedIn(shown, 0);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QList<int> l = listedJobIds(jobs);
            return std::multiset<int>(l.begin(), l.end()) == wanted;
        },
        30000))
        << listedJobIds(jobs).size() << " listed, " << wanted.size() << " stored";
}

// The folder searched for a text, a burst stored (half of it holding the
// text) and its first notice read, a job the search finds chosen by a
// click on its row, and the list's Delete clicked while the other notices
// are still being read. The list holds
// just the folder's jobs with the text, once each; the deleted job is the
// one clicked, and no other is gone from the file.
TEST(JobManagerArrivals, ADeleteClickedDuringABurstDeletesTheJobClicked)
{
    arrivalsDriver();
    DBMain &db = DBMain::inst();
    const int folder = addRow(db.table("JobFolders"), {{"Name", "Searched"}, {"Subfolders", Table::intListToXmlString({})}});
    ListManager *lists = ListManager::inst();
    QmlJobModel *jobs = lists->jobsModel();
    jobs->setSortTypeInt(int(SortTypes::Sort_Types::SortDefault));
    const QList<int> early = storeJobs(
        6, [](int i) { return QStringLiteral("Plaque early %1").arg(i); }, [&](int) { return std::make_pair(folder, 0); });
    ASSERT_EQ(early.size(), 6);
    lists->populateJobFolderList(lists->jobFolderModel(), folder, true);
    ASSERT_EVENTUALLY(lists->jobFolderModel()->currentId() == folder, 10000);
    jobs->setSearchText(QStringLiteral("Plaque"));
    ASSERT_EVENTUALLY(listedJobIds(jobs).size() == 6, 10000);

    const QList<int> ids = storeJobs(
        120, [](int i) { return i % 2 ? QStringLiteral("Plaque %1").arg(i) : QStringLiteral("Sign %1").arg(i); },
        [&](int) { return std::make_pair(folder, 0); });
    ASSERT_EQ(ids.size(), 120);
    program().dashboard->write(QStringLiteral("2"), QVariantList{ids.at(0)});
    // The row of an early job as drawn once the first notice is read.
    const auto drawnRow = [&] {
        QList<QQuickItem *> rows;
        drawnRows(root(), rows);
        for (QQuickItem *row : rows)
            if (row->property("name").toString() == QLatin1String("Plaque early 2") && inItsView(row))
                return row;
        return static_cast<QQuickItem *>(nullptr);
    };
    // The list reads the folder as stored: the first notice read lists
    // every job stored so far.
    ASSERT_TRUE(QTest::qWaitFor([&] { return drawnRow() != nullptr && listedJobIds(jobs).size() == 66; }, 10000))
        << listedJobIds(jobs).size() << " listed";
    arrivalsDriver().click(settledOnScreen(drawnRow()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return jobs->currentItemId() == early.at(2); }, 10000))
        << "the click chose " << storedName(jobs->currentItemId()).toStdString();
    for (int i = 1; i < 120; ++i)
        program().dashboard->write(QStringLiteral("2"), QVariantList{ids.at(i)});

    Config::inst().setNoDelConfirmItems(true);
    QQuickItem *del = nullptr;
    {
        QList<QQuickItem *> buttons;
        std::function<void(QQuickItem *)> find = [&](QQuickItem *from) {
            for (QQuickItem *c : from->childItems())
                if (c->isVisible()) {
                    if (c->objectName() == QLatin1String("deleteItem"))
                        buttons << c;
                    find(c);
                }
        };
        find(root());
        for (QQuickItem *b : buttons)
            for (QQuickItem *up = b->parentItem(); up && !del; up = up->parentItem())
                if (up->property("listModel").isValid()) {
                    if (up->property("listModel").value<QObject *>() == jobs)
                        del = b;
                    break;
                }
    }
    ASSERT_TRUE(del && del->isEnabled());
    const int chosen = jobs->currentItemId();
    arrivalsDriver().click(settledOnScreen(del));
    EXPECT_TRUE(QTest::qWaitFor([&] { return stored(QStringLiteral("SELECT count(*) FROM Jobs WHERE ID = %1").arg(chosen)) == "0"; }, 15000))
        << "the job chosen is still stored";
    EXPECT_EQ(stored(QStringLiteral("SELECT count(*) FROM Jobs WHERE CAST(FolderID AS INTEGER) = %1").arg(folder)),
              QString::number(6 + 120 - 1))
        << "another job is gone too";

    std::multiset<int> wanted;
    for (const QString &line : stored(QStringLiteral("SELECT ID FROM Jobs WHERE CAST(FolderID AS INTEGER) = %1 AND "
                                                     "Name LIKE '%Plaque%'").arg(folder))
                                   .split('\n', Qt::SkipEmptyParts))
        wanted.insert(line.toInt());
    const auto listed = [&] {
        const QList<int> l = listedJobIds(jobs);
        return std::multiset<int>(l.begin(), l.end());
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return listed() == wanted; }, 60000))
        << listed().size() << " rows listed, " << wanted.size() << " stored with the text";
    jobs->setSearchText(QString());
    Config::inst().setNoDelConfirmItems(false);
}
