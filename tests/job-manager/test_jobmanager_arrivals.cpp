// The job list of the job manager's real main window while the dashboard
// stores a burst of jobs and tells of each over its real local link: some
// into the folder shown, some elsewhere, some of one name, one removed and
// one moved by the time its notice is read, in a list sorted as stored, by
// name or by a date. Every job stands in the list once, where the database
// file (read with Debian's sqlite3) files it, in its order, and the
// operator's chosen job and clicks stay on the job they were meant for.
#include "common/database/config.h"
#include "common/dialogtypes.h"
#include "common/qmlmodels/listmanager.h"
#include "common/qmlmodels/qmljobfoldermodel.h"
#include "common/qmlmodels/qmljobmodel.h"
#include "common/sorttypes.h"
#include "common/utilities/networking/localsocketworker.h"
#include "tests/job-manager/joblistsqlite.h"
#include "tests/job-manager/mainwindowprogram.h"
#include "tests/support/dialogframedriver.h"
#include "tests/support/eventually.h"
#include "tests/support/listedjob.h"

#include <QProcess>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <optional>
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

namespace {

// The notices of these jobs the window has read so far, counted as its link
// hands them on; what the operator does once the window has read one of
// them (called after the window's own handling, before anything else).
class NoticesRead
{
public:
    explicit NoticesRead(const QList<int> &ids) : m_ids(ids.begin(), ids.end())
    {
        m_link = QObject::connect(window().dashboardLink(), &LocalSocketWorker::signal_commandReady,
                                  [this](const QString &, const QString &, const QVariantList &data) {
                                      if (data.size() != 1 || !m_ids.count(data.first().toInt()))
                                          return;
                                      ++m_read;
                                      const auto then = m_then.find(m_read);
                                      if (then != m_then.end())
                                          then->second();
                                  });
    }
    ~NoticesRead() { QObject::disconnect(m_link); }
    int count() const { return m_read; }
    void after(int notice, std::function<void()> what) { m_then[notice] = std::move(what); }

private:
    std::set<int> m_ids;
    std::map<int, std::function<void()>> m_then;
    int m_read = 0;
    QMetaObject::Connection m_link;
};

// A pointer event at a point of the window, handled at once and nothing
// after it, as the operator's press comes between two notices the window
// reads.
void pointerAt(QQuickWindow *view, const QPoint &at, QEvent::Type type)
{
    QTestPrivate::qtestMouseButtons.setFlag(Qt::LeftButton, type == QEvent::MouseButtonPress);
    qt_handleMouseEvent(view, at, view->mapToGlobal(at), QTestPrivate::qtestMouseButtons, Qt::LeftButton, type,
                        Qt::NoModifier, ++QTest::lastMouseTimestamp);
}

// The job row the pointer holds pressed, or null.
QQuickItem *pressedRow()
{
    QList<QQuickItem *> rows;
    drawnRows(root(), rows);
    for (QQuickItem *row : rows)
        if (row->property("containsPress").toBool())
            return row;
    return nullptr;
}

// The item list of the library tab on show over that model, or null.
QQuickItem *shownListOf(QObject *model)
{
    QList<QQuickItem *> rows;
    drawnRows(root(), rows);
    for (QQuickItem *row : rows)
        for (QQuickItem *up = row->parentItem(); up; up = up->parentItem())
            if (up->inherits("QQuickListView")) {
                if (up->property("model").value<QObject *>() == model)
                    return up;
                break;
            }
    return nullptr;
}

// The name of the job row that covers a point of the window, empty when
// none does.
QString nameOfRowAt(const QPoint &at)
{
    QList<QQuickItem *> rows;
    drawnRows(root(), rows);
    for (QQuickItem *row : rows)
        if (inItsView(row) && row->mapRectToScene(QRectF(0, 0, row->width(), row->height())).contains(at))
            return row->property("name").toString();
    return QString();
}

enum class Gesture { Click, HeldPress, DoubleClick };

struct ArrivalGesture
{
    const char *name;
    Gesture gesture;
    // Into the uncategorized jobs, where each job told of goes to the top
    // (rows arrive above the one taken); else into a folder of its own,
    // below it.
    bool uncategorized;
    // The list scrolled to its end before the burst.
    bool scrolled;
    // Another program removes the chosen job itself, not its neighbour.
    bool chosenRemoved = false;
    // Shown with all job folders (the burst comes into one of them).
    bool allFolders = false;
};

class JobManagerArrivalGestures : public ::testing::TestWithParam<ArrivalGesture>
{
};

} // namespace

// The folder shown and a burst of 150 jobs told of in steps; right after
// the window has read one of the notices, before it draws again, the
// operator clicks, holds a press on or double-clicks the job row the window
// last showed under the pointer. That job is chosen (the double click opens
// it) and stays chosen while the other notices are read; each stored job is
// then listed once.
TEST_P(JobManagerArrivalGestures, ARowTakenDuringABurstChoosesTheJobUnderThePointer)
{
    const ArrivalGesture c = GetParam();
    DialogFrameDriver &driver = arrivalsDriver();
    DBMain &db = DBMain::inst();
    ListManager *lists = ListManager::inst();
    QmlJobModel *jobs = lists->jobsModel();
    jobs->setSearchText(QString());
    jobs->setSortTypeInt(int(SortTypes::Sort_Types::SortDefault));
    const QString tag = QString::fromLatin1(c.name);
    const int folder = c.uncategorized ? 0
                                       : addRow(db.table("JobFolders"),
                                                {{"Name", tag}, {"Subfolders", Table::intListToXmlString({})}});
    const int earlyCount = c.scrolled ? 20 : 8;
    const QList<int> early = storeJobs(
        earlyCount, [&](int i) { return QStringLiteral("%1 early %2").arg(tag).arg(i); },
        [&](int) { return std::make_pair(folder, 0); });
    ASSERT_EQ(early.size(), earlyCount);
    lists->populateJobFolderList(lists->jobFolderModel(), folder, true);
    ASSERT_EVENTUALLY(lists->jobFolderModel()->currentId() == folder, 10000);
    jobs->clearCurrentItem();
    ASSERT_EVENTUALLY(listedJobIds(jobs).contains(early.last()), 10000);
    QQuickWindow *view = window().view();
    if (c.scrolled) {
        QQuickItem *list = nullptr;
        ASSERT_EVENTUALLY((list = shownListOf(jobs)) != nullptr, 10000);
        QMetaObject::invokeMethod(list, "positionViewAtEnd");
        ASSERT_EVENTUALLY(nameOfRowAt(list->mapToScene(QPointF(list->width() / 2, list->height() - 60)).toPoint())
                              == QStringLiteral("%1 early %2").arg(tag).arg(earlyCount - 1),
                          10000);
    }
    // The pointer rests on the third job row shown.
    std::optional<QPoint> rest;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            QList<QQuickItem *> rows;
            drawnRows(root(), rows);
            QList<QQuickItem *> shown;
            for (QQuickItem *row : rows)
                if (inItsView(row))
                    shown << row;
            if (shown.size() < 3)
                return false;
            rest = settledOnScreen(shown.at(2))->mapToScene(QPointF(shown.at(2)->width() / 2, 50)).toPoint();
            return !nameOfRowAt(*rest).isEmpty();
        },
        10000));
    const QPoint at = *rest;
    QTest::mouseMove(view, at);
    // What the operator sees under the pointer: the row there in the frame
    // last drawn.
    QString seen = nameOfRowAt(at);
    const QString before = seen;
    const QMetaObject::Connection drawn =
        QObject::connect(view, &QQuickWindow::frameSwapped, [&] { seen = nameOfRowAt(at); });

    const int burst = 150;
    const QList<int> ids = storeJobs(
        burst, [&](int i) { return QStringLiteral("%1 arrival %2").arg(tag).arg(i); },
        [&](int) { return std::make_pair(folder, 0); });
    ASSERT_EQ(ids.size(), burst);
    NoticesRead read(ids);
    const int gestureAt = 35, releaseAt = 55;
    QString meant, pressedName;
    bool pressed = false;
    const auto press = [&] {
        meant = seen;
        pointerAt(view, at, QEvent::MouseButtonPress);
        QQuickItem *row = pressedRow();
        pressed = true;
        pressedName = row ? row->property("name").toString() : QStringLiteral("(no row)");
    };
    read.after(gestureAt, [&] {
        press();
        if (c.gesture != Gesture::HeldPress)
            pointerAt(view, at, QEvent::MouseButtonRelease);
    });
    if (c.gesture == Gesture::HeldPress)
        read.after(releaseAt, [&] { pointerAt(view, at, QEvent::MouseButtonRelease); });
    if (c.gesture == Gesture::DoubleClick)
        read.after(gestureAt + 1, [&] {
            pointerAt(view, at, QEvent::MouseButtonPress);
            pointerAt(view, at, QEvent::MouseButtonRelease);
        });
    // Told in steps of ten, each once the one before is read.
    int told = 0;
    while (told < burst) {
        for (const int upTo = std::min(burst, told + 10); told < upTo; ++told)
            program().dashboard->write(QStringLiteral("2"), QVariantList{ids.at(told)});
        ASSERT_TRUE(QTest::qWaitFor([&] { return read.count() >= told; }, 30000))
            << read.count() << " of " << told << " notices read";
    }
    QObject::disconnect(drawn);
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
    ASSERT_TRUE(pressed);
    ASSERT_FALSE(meant.isEmpty()) << "no row was shown under the pointer";
    EXPECT_EQ(pressedName, meant) << "the press reached another row than the one shown";
    if (!c.uncategorized) {
        EXPECT_EQ(meant, before) << "the list moved under the pointer while rows came below";
    }

    const std::multiset<int> wanted = storedIn(folder, 0);
    const auto listed = [&] {
        const QList<int> l = listedJobIds(jobs);
        return std::multiset<int>(l.begin(), l.end());
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return listed() == wanted; }, 60000))
        << listed().size() << " rows listed, " << wanted.size() << " stored in the folder";
    EXPECT_TRUE(QTest::qWaitFor([&] { return storedName(jobs->currentItemId()) == meant; }, 10000))
        << "the " << c.name << " on " << meant.toStdString() << " chose job " << jobs->currentItemId() << " "
        << storedName(jobs->currentItemId()).toStdString();
    if (c.gesture == Gesture::DoubleClick) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return driver.shownType(false) == int(DialogTypes::DialogEditJob); }, 10000))
            << "the double click opened dialog " << driver.shownType(false);
    }
    if (c.uncategorized) {
        // Each job told of went to the top of its group, the last one first.
        const QList<int> order = listedJobIds(jobs);
        EXPECT_EQ(order.mid(0, 3), (QList<int>{ids.at(burst - 1), ids.at(burst - 2), ids.at(burst - 3)}));
    }
    driver.closeAll();
    jobs->clearCurrentItem();
}

INSTANTIATE_TEST_SUITE_P(Gestures, JobManagerArrivalGestures,
                         ::testing::Values(ArrivalGesture{"Click", Gesture::Click, false, false},
                                           ArrivalGesture{"ClickScrolled", Gesture::Click, false, true},
                                           ArrivalGesture{"ClickAbove", Gesture::Click, true, false},
                                           ArrivalGesture{"HeldPress", Gesture::HeldPress, false, false},
                                           ArrivalGesture{"HeldPressAbove", Gesture::HeldPress, true, false},
                                           ArrivalGesture{"DoubleClick", Gesture::DoubleClick, false, false},
                                           ArrivalGesture{"DoubleClickScrolled", Gesture::DoubleClick, false, true}),
                         [](const ::testing::TestParamInfo<ArrivalGesture> &info) { return std::string(info.param.name); });

namespace {

// A header button of the job list (its objectName), shown and enabled.
QQuickItem *jobListButton(QmlJobModel *jobs, const char *name)
{
    QList<QQuickItem *> buttons;
    std::function<void(QQuickItem *)> find = [&](QQuickItem *from) {
        for (QQuickItem *c : from->childItems())
            if (c->isVisible()) {
                if (c->objectName() == QLatin1String(name))
                    buttons << c;
                find(c);
            }
    };
    find(root());
    for (QQuickItem *b : buttons)
        for (QQuickItem *up = b->parentItem(); up; up = up->parentItem())
            if (up->property("listModel").isValid()) {
                if (up->property("listModel").value<QObject *>() == jobs && b->isEnabled())
                    return b;
                break;
            }
    return nullptr;
}

// The job row drawn in its view that shows that name, or null.
QQuickItem *drawnRowNamed(const QString &name)
{
    QList<QQuickItem *> rows;
    drawnRows(root(), rows);
    for (QQuickItem *row : rows)
        if (row->property("name").toString() == name && inItsView(row))
            return row;
    return nullptr;
}

// The names of the job rows drawn chosen.
QStringList drawnChosen()
{
    QList<QQuickItem *> rows;
    drawnRows(root(), rows);
    QStringList names;
    for (QQuickItem *row : rows)
        if (row->property("isSelected").toBool())
            names << row->property("name").toString();
    return names;
}

// The entry of the job list's sort selector chosen with the pointer; true
// once the list is sorted so.
bool sortedBy(DialogFrameDriver &driver, const QString &entry, SortTypes::Sort_Types sort)
{
    QmlJobModel *jobs = ListManager::inst()->jobsModel();
    if (jobs->sortType() == int(sort))
        return true;
    QQuickItem *selector = nullptr;
    std::function<void(QQuickItem *)> find = [&](QQuickItem *from) {
        for (QQuickItem *c : from->childItems()) {
            if (!c->isVisible())
                continue;
            if (c->objectName() == QLatin1String("sortSelector"))
                for (QQuickItem *up = c->parentItem(); up; up = up->parentItem())
                    if (up->property("sortEntries").isValid()) {
                        if (up->property("model").value<QObject *>() == jobs)
                            selector = c;
                        break;
                    }
            find(c);
        }
    };
    find(root());
    if (!selector)
        return false;
    driver.click(settledOnScreen(selector));
    QObject *popup = selector->property("popup").value<QObject *>();
    QQuickItem *choice = nullptr;
    if (!popup || !QTest::qWaitFor([&] { return (choice = popupEntry(popup, entry)) != nullptr; }, 5000))
        return false;
    driver.click(settledOnScreen(choice));
    return QTest::qWaitFor([&] { return jobs->sortType() == int(sort); }, 10000);
}

struct SortedBurst
{
    const char *name;
    const char *entry; // of the sort selector
    SortTypes::Sort_Types sort;
    int group; // the group shown: the initial's code, or the date group
    // The list turned to its end before the burst, the pointer resting on
    // a row: rows that come above the rows shown leave them in place.
    bool scrolled;
    // Another program removes the chosen job itself, not its neighbour.
    bool chosenRemoved = false;
    // Shown with all job folders (the burst comes into one of them).
    bool allFolders = false;
};

// Today's midnight where the list's date groups begin it (local time), as
// sqlite3 reckons it.
const QString kLocalMidnight = QStringLiteral("strftime('%s', 'now', 'localtime', 'start of day', 'utc')");

class JobManagerSortedArrivals : public ::testing::TestWithParam<SortedBurst>
{
};

} // namespace

// A folder (or all job folders) sorted with the sort selector by name (its
// group of one initial shown), by creation or by print date (today's group),
// a job of it chosen by a click on its row; a burst of 150 jobs is told of
// in steps, their names sorting above, below and at the chosen job's (one of
// them its very name; sorted by a date some of another initial too), while
// another program removes the chosen job's neighbour (or the chosen job) and
// renames another past it, and the dashboard records a print of the chosen
// job. The list then holds every job of the group once, in the group's
// order, the rows under the pointer stay in place, and the chosen job is the
// one chosen, drawn chosen alone and named above the list; the list's Quick
// Print, Edit Job and Delete act on it. The row that takes the deleted one's
// place as more jobs come in is the one drawn chosen, named, and printed.
// A chosen job another program removed leaves nothing chosen, drawn chosen
// or offered to print, and Escape then closes the open group.
TEST_P(JobManagerSortedArrivals, AJobChosenInASortedListStaysTheOneActedOnAsABurstComesIn)
{
    const SortedBurst c = GetParam();
    DialogFrameDriver &driver = arrivalsDriver();
    DBMain &db = DBMain::inst();
    ListManager *lists = ListManager::inst();
    QmlJobModel *jobs = lists->jobsModel();
    jobs->setSearchText(QString());
    jobs->setSortTypeInt(int(SortTypes::Sort_Types::SortDefault));
    const QString tag = QString::fromLatin1(c.name);
    const int folder = addRow(db.table("JobFolders"), {{"Name", tag}, {"Subfolders", Table::intListToXmlString({})}});
    // Early jobs, made and printed at the start of the day, one second apart.
    QStringList early = {"Plaque B", "Plaque D", "Plaque F", "Plaque H", "Plaque K", "Sign A"};
    for (int i = 0; c.scrolled && i < 16; ++i)
        early << QStringLiteral("Plaque M%1").arg(i, 2, 10, QLatin1Char('0'));
    QString script = QStringLiteral("BEGIN;\n");
    for (int i = 0; i < early.size(); ++i)
        script += QStringLiteral("INSERT INTO Settings (Name, ProcessSettings, GlobalSettings) VALUES ('', '<list/>', '');\n"
                                 "INSERT INTO JobData (JobData, OriginalJobData) VALUES ('<svg/>', '');\n"
                                 "INSERT INTO Jobs (Name, Notes, CreationDate, Printed, FolderID, SubFolderID, "
                                 "SettingsID, JobDataID, SettingsHistory) VALUES ('%1', '', %4 + %2, %4 + %2, %3, 0, "
                                 "(SELECT max(ID) FROM Settings), (SELECT max(ID) FROM JobData), "
                                 "'<pairlist></pairlist>');\n")
                      .arg(early.at(i))
                      .arg(i + 1)
                      .arg(folder)
                      .arg(kLocalMidnight);
    script += QStringLiteral("UPDATE Settings SET SortID = ID WHERE SortID IS NULL;\n"
                             "UPDATE JobData SET SortID = ID WHERE SortID IS NULL;\n"
                             "UPDATE Jobs SET SortID = ID WHERE SortID IS NULL;\nCOMMIT;\n");
    ASSERT_TRUE(sqliteScript(script));
    const auto idNamed = [&](const QString &name) {
        return stored(QStringLiteral("SELECT min(ID) FROM Jobs WHERE FolderID = %1 AND Name = '%2'").arg(folder).arg(name))
            .toInt();
    };
    const int chosen = idNamed(QStringLiteral("Plaque F"));
    const int neighbour = idNamed(QStringLiteral("Plaque D"));
    const int renamed = idNamed(QStringLiteral("Plaque K"));
    ASSERT_GT(chosen, 0);

    const int shownFolder = c.allFolders ? -1 : folder;
    lists->populateJobFolderList(lists->jobFolderModel(), folder, true);
    ASSERT_EVENTUALLY(lists->jobFolderModel()->currentId() == folder, 10000);
    if (c.allFolders) {
        // Chosen in the folder column, as the operator chooses it.
        QQuickItem *all = nullptr;
        std::function<QQuickItem *(QQuickItem *)> find = [&](QQuickItem *from) -> QQuickItem * {
            for (QQuickItem *child : from->childItems()) {
                if (child->isVisible() && child->objectName() == QLatin1String("folderName")
                    && child->property("text").toString() == QLatin1String("All Job Folders"))
                    return child;
                if (QQuickItem *found = find(child))
                    return found;
            }
            return nullptr;
        };
        ASSERT_EVENTUALLY((all = find(root())) != nullptr, 10000);
        driver.click(settledOnScreen(all));
        ASSERT_EVENTUALLY(lists->jobFolderModel()->currentId() == shownFolder, 10000);
    }
    ASSERT_TRUE(sortedBy(driver, QLatin1String(c.entry), c.sort)) << "the list is not sorted by " << c.entry;
    lists->populateJobSubFolderList(jobs, lists->jobFolderModel(), c.group);
    ASSERT_EVENTUALLY(listedJobIds(jobs).contains(chosen), 10000);
    // The chosen job's row turned into view (other folders' jobs may stand
    // before it).
    QQuickItem *shownList = nullptr;
    ASSERT_EVENTUALLY((shownList = shownListOf(jobs)) != nullptr, 10000);
    QMetaObject::invokeMethod(shownList, "positionViewAtIndex", Q_ARG(int, jobs->indexOfRow(chosen, false)),
                              Q_ARG(int, 1 /* ListView.Center */));
    QQuickItem *row = nullptr;
    ASSERT_EVENTUALLY((row = drawnRowNamed(QStringLiteral("Plaque F"))) != nullptr, 10000);
    driver.click(settledOnScreen(row));
    ASSERT_EVENTUALLY(jobs->currentItemId() == chosen, 10000);
    std::optional<QPoint> rest;
    QString underPointer;
    if (c.scrolled) {
        QQuickItem *list = nullptr;
        ASSERT_EVENTUALLY((list = shownListOf(jobs)) != nullptr, 10000);
        QMetaObject::invokeMethod(list, "positionViewAtEnd");
        rest = list->mapToScene(QPointF(list->width() / 2, list->height() - 60)).toPoint();
        ASSERT_EVENTUALLY(nameOfRowAt(*rest) == early.last(), 10000);
        QTest::mouseMove(window().view(), *rest);
        underPointer = nameOfRowAt(*rest);
    }

    // The burst: names before, after and at the chosen one's, some of
    // another initial.
    const int burst = 150;
    const QList<int> ids = storeJobs(
        burst,
        [&](int i) {
            // A job of another initial turns a list sorted by name to its
            // group: those come only where the group is by date.
            static const char *const names[] = {"Plaque A", "Plaque E", "Plaque F", "Plaque G", "Plaque Z", "Sign"};
            const int kinds = c.sort == SortTypes::Sort_Types::SortAlphabetical ? 5 : 6;
            return QStringLiteral("%1 %2").arg(QLatin1String(names[i % kinds])).arg(i, 3, 10, QLatin1Char('0'));
        },
        [&](int) { return std::make_pair(folder, 0); });
    ASSERT_EQ(ids.size(), burst);
    const QString sameName = QStringLiteral("Plaque F");
    ASSERT_TRUE(sqliteScript(QStringLiteral("UPDATE Jobs SET Name = '%1' WHERE ID = %2;\n").arg(sameName).arg(ids.at(2))));
    NoticesRead read(ids);
    QSignalSpy commands(program().dashboard.get(), &LocalServer::signal_commandReady);
    int told = 0;
    while (told < burst) {
        for (const int upTo = std::min(burst, told + 10); told < upTo; ++told)
            program().dashboard->write(QStringLiteral("2"), QVariantList{ids.at(told)});
        if (told == 50) {
            // Another program removes the chosen job's neighbour, renames
            // one past it, and the dashboard records a print of it.
            ASSERT_TRUE(sqliteScript(QStringLiteral("DELETE FROM Jobs WHERE ID = %1;\n"
                                                    "UPDATE Jobs SET Name = 'Plaque C moved' WHERE ID = %2;\n"
                                                    "UPDATE Jobs SET Printed = strftime('%s', 'now') WHERE ID = %3;\n")
                                         .arg(c.chosenRemoved ? chosen : neighbour)
                                         .arg(renamed)
                                         .arg(c.chosenRemoved ? neighbour : chosen)));
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return read.count() >= told; }, 30000))
            << read.count() << " of " << told << " notices read";
    }

    // The group as stored, in its order (ties among equal names or dates in
    // the order the rows were stored).
    // Sorted by print date, a job never printed stands by the day it was made.
    const QString dated = c.sort == SortTypes::Sort_Types::SortPrint
                              ? QStringLiteral("coalesce(nullif(CAST(Printed AS INTEGER), 0), CreationDate)")
                              : QStringLiteral("CreationDate");
    const QString where = c.sort == SortTypes::Sort_Types::SortAlphabetical
                              ? QStringLiteral("Name LIKE 'P%' ORDER BY Name, ID")
                              : QStringLiteral("CAST(%1 AS INTEGER) >= %2 ORDER BY CAST(%1 AS INTEGER), ID")
                                    .arg(dated)
                                    .arg(kLocalMidnight);
    QList<int> wanted;
    for (const QString &line :
         stored(QStringLiteral("SELECT ID FROM Jobs WHERE %1 %2")
                    .arg(c.allFolders ? QStringLiteral("") : QStringLiteral("FolderID = %1 AND").arg(folder))
                    .arg(where))
             .split('\n', Qt::SkipEmptyParts))
        wanted << line.toInt();
    const auto sortKey = [&](int id) {
        return c.sort == SortTypes::Sort_Types::SortAlphabetical
                   ? stored(QStringLiteral("SELECT Name FROM Jobs WHERE ID = %1").arg(id))
                   : stored(QStringLiteral("SELECT CAST(%1 AS INTEGER) FROM Jobs WHERE ID = %2").arg(dated).arg(id));
    };
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QList<int> l = listedJobIds(jobs);
            return std::multiset<int>(l.begin(), l.end()) == std::multiset<int>(wanted.begin(), wanted.end());
        },
        60000))
        << listedJobIds(jobs).size() << " rows listed, " << wanted.size() << " stored in the group";
    // Each in the group's order: the listed keys never go down.
    const QList<int> listed = listedJobIds(jobs);
    QStringList keys;
    for (int id : listed)
        keys << sortKey(id);
    for (int i = 1; i < keys.size(); ++i)
        EXPECT_LE(c.sort == SortTypes::Sort_Types::SortAlphabetical ? QString::compare(keys.at(i - 1), keys.at(i))
                                                                    : int(keys.at(i - 1).toLongLong() > keys.at(i).toLongLong()),
                  0)
            << "row " << i << ": " << keys.at(i - 1).toStdString() << " listed before " << keys.at(i).toStdString();
    if (c.chosenRemoved) {
        // Nothing is chosen then: no other job drawn chosen or acted on.
        EXPECT_EQ(listed.count(chosen), 0) << "the job another program removed is listed";
        EXPECT_LE(jobs->currentItemId(), 0) << "chosen now: " << storedName(jobs->currentItemId()).toStdString();
        EXPECT_TRUE(QTest::qWaitFor([&] { return drawnChosen().isEmpty(); }, 10000))
            << "drawn chosen: " << drawnChosen().join(", ").toStdString();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !jobListButton(jobs, "quickPrint") && !jobListButton(jobs, "deleteItem"); },
                                    10000))
            << "the list offers to print or delete with nothing chosen";
        // With nothing chosen, Escape closes the open group at once.
        ASSERT_EQ(jobs->currentSubfolderId(), c.group);
        QTest::keyClick(window().view(), Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([&] { return jobs->currentSubfolderId() == -1; }, 5000))
            << "Escape left group " << jobs->currentSubfolderId() << " open with no job chosen";
        EXPECT_TRUE(sortedBy(driver, QStringLiteral("Standard"), SortTypes::Sort_Types::SortDefault));
        return;
    }
    EXPECT_EQ(listed.count(neighbour), 0) << "the job another program removed is listed";
    if (rest) {
        EXPECT_EQ(nameOfRowAt(*rest), underPointer) << "the list moved under the pointer as rows came above";
    }

    // The chosen job: chosen, drawn chosen (its row alone) and named above the list.
    EXPECT_EQ(jobs->currentItemId(), chosen) << "chosen now: " << storedName(jobs->currentItemId()).toStdString();
    QQuickItem *chosenRow = nullptr;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            QList<QQuickItem *> rows;
            drawnRows(root(), rows);
            QStringList drawn;
            for (QQuickItem *r : rows)
                if (r->property("isSelected").toBool()) {
                    drawn << r->property("name").toString();
                    chosenRow = r;
                }
            return drawn.size() == 1 && jobs->dataAtIndex(chosenRow->property("listIndex").toInt(), "ID").toInt() == chosen;
        },
        10000))
        << "drawn chosen: " << drawnChosen().join(", ").toStdString();
    EXPECT_EQ(jobs->currentItemName(), QStringLiteral("Plaque F"));

    // Quick Print asks the dashboard for the chosen job.
    QQuickItem *quick = nullptr;
    ASSERT_EVENTUALLY((quick = jobListButton(jobs, "quickPrint")) != nullptr, 10000);
    commands.clear();
    driver.click(settledOnScreen(quick));
    ASSERT_EVENTUALLY(commandsTaken(commands, "8") == 1, 15000);
    for (const QList<QVariant> &cmd : commands) {
        if (cmd.at(1).toString() == QLatin1String("8")) {
            EXPECT_EQ(cmd.at(2).toList().value(0).toInt(), chosen) << "Quick Print asked for another job";
        }
    }

    // Edit Job opens the chosen job.
    QQuickItem *edit = nullptr;
    ASSERT_EVENTUALLY((edit = jobListButton(jobs, "editItem")) != nullptr, 10000);
    driver.click(settledOnScreen(edit));
    EXPECT_TRUE(QTest::qWaitFor([&] { return driver.shownType(false) == int(DialogTypes::DialogEditJob); }, 10000));
    EXPECT_EQ(jobs->currentItemId(), chosen);
    driver.closeAll();

    // Delete deletes it, and nothing else.
    Config::inst().setNoDelConfirmItems(true);
    QQuickItem *del = nullptr;
    ASSERT_EVENTUALLY((del = jobListButton(jobs, "deleteItem")) != nullptr, 10000);
    const QString before = stored(QStringLiteral("SELECT count(*) FROM Jobs WHERE FolderID = %1").arg(folder));
    driver.click(settledOnScreen(del));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return stored(QStringLiteral("SELECT count(*) FROM Jobs WHERE ID = %1").arg(chosen)) == "0"; }, 15000))
        << "the chosen job is still stored";
    EXPECT_EQ(stored(QStringLiteral("SELECT count(*) FROM Jobs WHERE FolderID = %1").arg(folder)),
              QString::number(before.toInt() - 1));
    Config::inst().setNoDelConfirmItems(false);

    // The row that takes the deleted one's place, as more jobs come in: the
    // job drawn chosen is the one chosen and named above the list, and
    // Quick Print asks for it.
    const QList<int> more = storeJobs(
        30, [](int i) { return QStringLiteral("Plaque %1 late").arg(QChar('A' + i % 26)); },
        [&](int) { return std::make_pair(folder, 0); });
    ASSERT_EQ(more.size(), 30);
    NoticesRead lateRead(more);
    for (int id : more)
        program().dashboard->write(QStringLiteral("2"), QVariantList{id});
    ASSERT_EVENTUALLY(lateRead.count() == more.size(), 30000);
    ASSERT_EVENTUALLY(listedJobIds(jobs).contains(more.last()), 30000);
    const int after = jobs->currentItemId();
    QQuickItem *itemText = nullptr;
    {
        std::function<QQuickItem *(QQuickItem *)> find = [&](QQuickItem *from) -> QQuickItem * {
            for (QQuickItem *child : from->childItems()) {
                if (child->isVisible() && child->objectName() == QLatin1String("itemText"))
                    return child;
                if (QQuickItem *found = find(child))
                    return found;
            }
            return nullptr;
        };
        itemText = find(root());
    }
    ASSERT_TRUE(itemText);
    if (after > 0) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return drawnChosen() == QStringList{storedName(after)}; }, 10000))
            << "chosen " << storedName(after).toStdString() << ", drawn chosen: " << drawnChosen().join(", ").toStdString();
        EXPECT_EQ(itemText->property("text").toString(), storedName(after));
        ASSERT_EVENTUALLY((quick = jobListButton(jobs, "quickPrint")) != nullptr, 10000);
        commands.clear();
        driver.click(settledOnScreen(quick));
        ASSERT_EVENTUALLY(commandsTaken(commands, "8") == 1, 15000);
        for (const QList<QVariant> &cmd : commands) {
            if (cmd.at(1).toString() == QLatin1String("8")) {
                EXPECT_EQ(cmd.at(2).toList().value(0).toInt(), after) << "Quick Print asked for another job";
            }
        }
    } else {
        EXPECT_TRUE(drawnChosen().isEmpty()) << "nothing chosen, drawn chosen: " << drawnChosen().join(", ").toStdString();
    }
    jobs->clearCurrentItem();
    EXPECT_TRUE(sortedBy(driver, QStringLiteral("Standard"), SortTypes::Sort_Types::SortDefault));
}

INSTANTIATE_TEST_SUITE_P(Sorts, JobManagerSortedArrivals,
                         ::testing::Values(SortedBurst{"AllFoldersByName", "Alphabetical", SortTypes::Sort_Types::SortAlphabetical, 'P', false, false, true},
                                           SortedBurst{"ByName", "Alphabetical", SortTypes::Sort_Types::SortAlphabetical, 'P', false},
                                           SortedBurst{"ByNameScrolled", "Alphabetical", SortTypes::Sort_Types::SortAlphabetical, 'P', true},
                                           SortedBurst{"ByCreation", "Created", SortTypes::Sort_Types::SortCreation, 0, false},
                                           SortedBurst{"ByPrint", "Last Printed", SortTypes::Sort_Types::SortPrint, 0, false},
                                           SortedBurst{"ByNameChosenRemoved", "Alphabetical", SortTypes::Sort_Types::SortAlphabetical, 'P', false, true},
                                           SortedBurst{"ByCreationChosenRemoved", "Created", SortTypes::Sort_Types::SortCreation, 0, false, true}),
                         [](const ::testing::TestParamInfo<SortedBurst> &info) { return std::string(info.param.name); });
