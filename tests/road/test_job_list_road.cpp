// The job list as the operator keeps it in order, on the road's running
// programs: the jobs of a group chosen by a click on their rows, moved up
// and down and deleted with the list's own buttons, dragged onto folders,
// headings and other jobs by the pointer, and printed with the
// list's Quick Print to the road's machine. What the machine gets is
// decoded from the print file: always the job the list shows chosen, with
// that job's drawing. The buttons' tool tips stay behind a dialog a button
// opens.
#include "printfiledecoder.h"
#include "roadshared.h"
#include "roadsteps.h"

#include "common/dialogtypes.h"
#include "common/messages/messagedialog.h"
#include "common/qmlmodels/listmanager.h"
#include "common/qmlmodels/qmljobfoldermodel.h"
#include "common/qmlmodels/qmljobmodel.h"
#include "common/gui/ui_overrides/zquickview.h"
#include "job-manager/mainwindowjm.h"

#include "tests/support/artefactdir.h"
#include "tests/support/childprocess.h"
#include "tests/support/eventually.h"
#include "tests/support/logcapture.h"
#include "tests/support/keysinwindow.h"

#include <QFile>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cstdio>

#include <functional>
#include <map>

using namespace RoadSteps;

namespace {

#define ASSERT_LIST_ROAD_READY()                                                                                   \
    ASSERT_TRUE(RoadShared::setupError().isEmpty()) << RoadShared::setupError().toStdString();                     \
    ASSERT_EQ(RoadShared::dashboard().state(), QProcess::Running)                                                  \
        << "the dashboard ended: " << RoadShared::dashboardOutput().right(3000).toStdString()

} // namespace

namespace RoadSteps {

// The names of the jobs of the list, top to bottom (folder rows left out).
QStringList listedNames(QmlJobModel *list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        if (!list->isFolderRow(i))
            names << list->dataAtIndex(i, "Name").toString();
    return names;
}

// The row of the list view that shows the job, once it is shown.
QQuickItem *rowItemOf(QmlJobModel *list, int jobId)
{
    QQuickItem *view = shownBelow(jobManager()->view()->rootObject(), QStringLiteral("itemList"));
    QQuickItem *content = view ? view->property("contentItem").value<QQuickItem *>() : nullptr;
    QQuickItem *found = nullptr;
    if (content)
        (void)QTest::qWaitFor(
            [&] {
                const int row = listedRow(list, jobId);
                for (QQuickItem *child : content->childItems())
                    if (child->property("rowIndex").isValid() && child->property("rowIndex").toInt() == row
                        && row >= 0 && child->isVisible())
                        found = child;
                return found != nullptr;
            },
            5000);
    return found ? RoadShared::standingStill(found) : nullptr;
}

// The items under a point of the window, the topmost of each level down.
static QString itemsAt(QQuickWindow *window, const QPointF &at)
{
    QString chain;
    for (QQuickItem *item = window->contentItem(); item;) {
        QQuickItem *child = item->childAt(item->mapFromScene(at).x(), item->mapFromScene(at).y());
        if (!child)
            break;
        chain += QStringLiteral(" %1%2").arg(QLatin1String(child->metaObject()->className()),
                                            child->objectName().isEmpty() ? QString()
                                                                          : QLatin1Char('"') + child->objectName() + QLatin1Char('"'));
        item = child;
    }
    return chain;
}

void turnTheWheel(QWindow *window, const QPointF &at, int delta)
{
    // On the clock of the test's mouse events, after them.
    QTest::lastMouseTimestamp += 50;
    QWheelEvent wheel(at, window->mapToGlobal(at.toPoint()), QPoint(0, 0), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    wheel.setTimestamp(ulong(QTest::lastMouseTimestamp));
    QCoreApplication::sendEvent(window, &wheel);
}

// The job's row of the list view clicked, as the operator chooses a job.
// A row the view has built beyond its shown part (rows kept ready above and
// below it are visible items too) is first turned into view with the wheel,
// as the operator turns a long list: a click where the list is clipped, or
// past the window's edge, lands on nothing.
::testing::AssertionResult clickTheRowOf(JobManagerOperator &op, QmlJobModel *list, int jobId)
{
    if (listedRow(list, jobId) < 0)
        return ::testing::AssertionFailure() << "job " << jobId << " is not listed";
    QQuickItem *view = shownBelow(jobManager()->view()->rootObject(), QStringLiteral("itemList"));
    QQuickItem *rowItem = nullptr;
    QRectF shown, rowRect;
    // How the view went as it was turned, for a case that fails.
    int wheels = 0, pulledBack = 0;
    QPointF wheelAt;
    double lowestY = 1e9, highestY = -1e9;
    const bool inView = view && QTest::qWaitFor(
        [&] {
            shown = view->mapRectToScene(QRectF(0, 0, view->width(), view->height()))
                        .intersected(QRectF(0, 0, op.window->view()->width(), op.window->view()->height()));
            // The job's row among the rows built, and a row shown, to turn
            // toward the job's row when that is not built yet.
            const int row = listedRow(list, jobId);
            QQuickItem *content = view->property("contentItem").value<QQuickItem *>();
            rowItem = nullptr;
            int shownRow = -1;
            for (QQuickItem *child : content ? content->childItems() : QList<QQuickItem *>()) {
                if (!child->property("rowIndex").isValid() || !child->isVisible())
                    continue;
                const int at = child->property("rowIndex").toInt();
                const QRectF r = child->mapRectToScene(QRectF(0, 0, child->width(), child->height()));
                if (at == row && row >= 0) {
                    rowItem = child;
                    rowRect = r;
                }
                if (shown.contains(r))
                    shownRow = at;
            }
            if (row < 0)
                return false;
            if (rowItem && shown.contains(rowRect))
                return !view->property("moving").toBool();
            const bool up = rowItem ? rowRect.top() < shown.top() : row < shownRow;
            const QPointF over(shown.left() + 4, shown.center().y());
            wheelAt = over;
            const double y = view->property("contentY").toDouble();
            turnTheWheel(op.window->view(), over, up ? 120 : -120);
            ++wheels;
            (void)QTest::qWaitFor([&] { return !view->property("moving").toBool(); }, 2000);
            const double after = view->property("contentY").toDouble();
            if (up ? after > y + 1 : after < y - 1)
                ++pulledBack;
            lowestY = std::min(lowestY, after);
            highestY = std::max(highestY, after);
            return false;
        },
        20000);
    if (!rowItem) {
        // What the view built, against what the list holds.
        QString built;
        QQuickItem *content = view ? view->property("contentItem").value<QQuickItem *>() : nullptr;
        for (QQuickItem *child : content ? content->childItems() : QList<QQuickItem *>())
            if (child->property("rowIndex").isValid())
                built += QStringLiteral(" %1%2").arg(child->property("rowIndex").toInt()).arg(child->isVisible() ? "" : "(hidden)");
        QString held;
        for (int i = 0; i < list->count(); ++i)
            held += QStringLiteral(" %1:%2").arg(i).arg(list->isFolderRow(i) ? QStringLiteral("folder")
                                                                              : list->dataAtIndex(i, "ID").toString());
        return ::testing::AssertionFailure() << "the list view shows no row of job " << jobId << " (row "
                                             << listedRow(list, jobId) << "; the view's count "
                                             << (view ? view->property("count").toInt() : -1) << ", rows built:"
                                             << built.toStdString() << "; the list holds" << held.toStdString()
                                             << "; " << wheels << " turns of the wheel, " << pulledBack
                                             << " of them moved it back, its top between " << lowestY << " and "
                                             << highestY << ", now at " << (view ? view->property("contentY").toDouble() : -1)
                                             << " of " << (view ? view->property("contentHeight").toDouble() : -1)
                                             << ", the view's current row "
                                             << (view ? view->property("currentIndex").toInt() : -2) << ", height "
                                             << (view ? view->height() : -1) << ", origin "
                                             << (view ? view->property("originY").toDouble() : -1) << ", at its end "
                                             << (view ? view->property("atYEnd").toBool() : false) << ", interactive "
                                             << (view ? view->property("interactive").toBool() : false)
                                             << "; under the wheel:" << itemsAt(op.window->view(), wheelAt).toStdString()
                                             << ")";
    }
    if (!inView)
        return ::testing::AssertionFailure() << "the row of job " << jobId << " cannot be turned into view: at y "
                                             << rowRect.top() << ".." << rowRect.bottom() << ", the list shows "
                                             << shown.top() << ".." << shown.bottom();
    // A click on a list still moving from the wheel only stops it: the
    // operator clicks again once it stands still.
    QString clicks;
    for (int tries = 0; tries < 3; ++tries) {
        (void)QTest::qWaitFor(
            [&] { return !view->property("moving").toBool() && !view->property("flicking").toBool(); }, 5000);
        QPointer<QQuickItem> row(RoadShared::standingStill(rowItem));
        if (!row)
            return ::testing::AssertionFailure() << "the row of job " << jobId << " went as it was to be clicked";
        // Over the row's name, away from its date fields and process summaries.
        const QPointF at = row->mapToScene(QPointF(std::min(180.0, row->width() / 3), 16));
        const double y = view->property("contentY").toDouble();
        clicks += QStringLiteral(" at %1 (the list's top %2, moving %3, flicking %4")
                      .arg(at.y())
                      .arg(y)
                      .arg(view->property("moving").toBool())
                      .arg(view->property("flicking").toBool());
        QTest::mouseClick(op.window->view(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
        const bool chosen = QTest::qWaitFor([&] { return list->currentItemId() == jobId; }, 5000);
        clicks += QStringLiteral(", then %1);").arg(view->property("contentY").toDouble());
        if (chosen) {
            if (tries > 0)
                std::fprintf(stderr, "job list: job %d chosen by click %d:%s\n", jobId, tries + 1, qPrintable(clicks));
            return ::testing::AssertionSuccess();
        }
        if (!row)
            break;
        rowItem = row;
    }
    return ::testing::AssertionFailure() << "a click on its row does not choose job " << jobId << "; chosen is "
                                         << list->currentItemId() << "; clicked" << clicks.toStdString();
}

// A header button of the job list clicked once it can be.
::testing::AssertionResult clickListButton(JobManagerOperator &op, const char *name)
{
    QQuickItem *root = jobManager()->view()->rootObject();
    QQuickItem *button = nullptr;
    if (!QTest::qWaitFor(
            [&] {
                return (button = findItem(root, QLatin1String(name))) && button->isVisible() && button->isEnabled();
            },
            10000))
        return ::testing::AssertionFailure() << "the list's " << name << " cannot be clicked";
    op.d.click(RoadShared::standingStill(button));
    return ::testing::AssertionSuccess();
}

// The group of that name of the shown folder opened by a click on its bar.
::testing::AssertionResult openTheGroup(JobManagerOperator &op, QQuickItem *root, const QString &name)
{
    const QPointer<QQuickItem> group(shownWithText(root, QStringLiteral("groupRow"), name));
    if (!group)
        return ::testing::AssertionFailure() << "the folder shows no group " << name.toStdString();
    if (!group->property("isSelected").toBool())
        op.d.click(group);
    // An opened group may be replaced by the list's new rows.
    if (!QTest::qWaitFor([&] { return !group || group->property("isSelected").toBool(); }, 5000))
        return ::testing::AssertionFailure() << "the group " << name.toStdString() << " does not open";
    return ::testing::AssertionSuccess();
}

void shelveJobs(const QString &folderName, const QString &groupName, const std::vector<std::pair<QString, double>> &jobs,
                ShelvedJobs *out)
{
    int subfolder = 0;
    ASSERT_TRUE(addJobFolder(folderName, groupName, &out->folder, &subfolder));
    int drawnId = 0;
    ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(groupName + QStringLiteral(".ps"), groupName, out->drawn, &drawnId));
    for (const auto &[name, shift] : jobs) {
        StoredJob stored = out->drawn.stored;
        stored.name = name;
        QByteArray drawing = out->drawn.stored.drawing;
        // The whole drawing moved in one group of the page, closed where
        // the page ends (past it, the group broke the page's elements apart
        // and the drawing was read only up to there).
        const int open = drawing.indexOf("<g");
        const int pageEnd = drawing.indexOf("</page>", open);
        const int close = pageEnd > open ? pageEnd : drawing.lastIndexOf("</svg>");
        ASSERT_TRUE(open > 0 && close > open) << "a drawing without a group";
        drawing.insert(close, "</g>");
        drawing.insert(open, QStringLiteral("<g transform=\"translate(%1 0)\">").arg(shift * unitsPerInch(drawing) / 72.0).toUtf8());
        const int id = addLibraryJob(stored, drawing, out->drawn.filled, out->drawn.stroked);
        ASSERT_GT(id, 0);
        RoadShared::sql(QStringLiteral("UPDATE Jobs SET FolderID = %1, SubFolderID = %2 WHERE ID = %3")
                            .arg(out->folder)
                            .arg(subfolder)
                            .arg(id));
        out->shiftOf[name] = shift;
        out->idOf[name] = id;
    }
}

// The job list shown with the jobs' folder clicked in the folder column and
// their group opened, every job listed; the scene's root.
QQuickItem *showTheShelf(JobManagerOperator &op, const QString &folderName, const QString &groupName, const ShelvedJobs &jobs)
{
    QQuickItem *root = jobListShown(op);
    ListManager *lists = ListManager::inst();
    lists->populateJobFolderList(lists->jobFolderModel(), 0, true);
    QQuickItem *folder = shownWithText(root, QStringLiteral("folderName"), folderName);
    EXPECT_TRUE(folder) << "the folder column shows no " << folderName.toStdString();
    if (!folder)
        return nullptr;
    op.d.click(folder);
    EXPECT_TRUE(QTest::qWaitFor([&] { return lists->jobFolderModel()->currentId() == jobs.folder; }, 5000));
    const ::testing::AssertionResult opened = openTheGroup(op, root, groupName);
    EXPECT_TRUE(opened);
    for (const auto &[name, id] : jobs.idOf)
        EXPECT_TRUE(QTest::qWaitFor([&] { return listedRow(lists->jobsModel(), id) >= 0; }, 10000))
            << name.toStdString() << " is not listed";
    return opened ? root : nullptr;
}

} // namespace RoadSteps

namespace {

// The job the list's header shows chosen printed with the list's Quick
// Print: the machine gets that job once, with its own drawing. The print
// file is kept as a test artefact under the step's name.
void expectPrintOfTheChosen(JobManagerOperator &op, const ShelvedJobs &jobs, const QString &step)
{
    QQuickItem *root = jobManager()->view()->rootObject();
    QQuickItem *itemText = findItem(root, QStringLiteral("itemText"));
    ASSERT_TRUE(itemText);
    const QString chosen = itemText->property("text").toString();
    ASSERT_TRUE(jobs.shiftOf.count(chosen)) << "the list shows chosen: \"" << chosen.toStdString() << "\"";
    ASSERT_EQ(ListManager::inst()->jobsModel()->currentItemName(), chosen);
    op.shot(QStringLiteral("job-list-") + step);
    const size_t sent = RoadShared::received().size();
    const int logged = RoadShared::dashboardOutput().size();
    ASSERT_TRUE(clickListButton(op, "quickPrint"));
    const std::vector<QByteArray> files = printOf(chosen, sent, logged);
    ASSERT_EQ(files.size(), 1u) << "prints of " << chosen.toStdString() << " after " << step.toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return RoadShared::received().size() == sent + 1; }, 3000)
                || RoadShared::received().size() == sent + 1)
        << RoadShared::received().size() - sent << " prints arrived";
    QFile keep(testArtefactDir(QStringLiteral("road")) + QStringLiteral("/job-list-%1.prn").arg(step));
    if (keep.open(QIODevice::WriteOnly))
        keep.write(files.front());
    ASSERT_NO_FATAL_FAILURE(expectFrameAndSquareMoved(files.front(), jobs.drawn, QPointF(jobs.shiftOf.at(chosen), 0)));
}

} // namespace

// Three jobs in a group, each with the drawing moved to its own place. The
// middle one is chosen by a click, moved up, printed; moved down twice,
// printed; deleted (answered Yes); then what the list shows chosen is
// printed. Each print is of the job the list shows chosen, with its own
// drawing; the moves are stored in the order shown, and the deleted job is
// gone from the list and the database, the others kept as they were.
TEST(JobListRoad, TheJobChosenAfterMovesAndADeleteIsTheOneQuickPrintSends)
{
    ASSERT_LIST_ROAD_READY();
    ShelvedJobs jobs;
    ASSERT_NO_FATAL_FAILURE(shelveJobs(QStringLiteral("Orders"), QStringLiteral("Today"),
                                       {{QStringLiteral("Order North"), 0},
                                        {QStringLiteral("Order Middle"), 144},
                                        {QStringLiteral("Order South"), 288}},
                                       &jobs));
    JobManagerOperator op;
    op.d.closeAll();
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Yes);
    auto answers = qScopeGuard([] { MessageDialog::setAutoAnswer(true); });
    ASSERT_TRUE(showTheShelf(op, QStringLiteral("Orders"), QStringLiteral("Today"), jobs));
    QQuickItem *root = jobManager()->view()->rootObject();
    ListManager *lists = ListManager::inst();
    QmlJobModel *list = lists->jobsModel();
    const int folder = jobs.folder;
    const int middle = jobs.idOf.at(QStringLiteral("Order Middle"));
    ASSERT_TRUE(clickTheRowOf(op, list, middle));
    int prints = 0;
    const auto expectPrintOfTheChosen = [&](const QString &step) {
        ::expectPrintOfTheChosen(op, jobs, step);
        ++prints;
    };

    const QStringList first = listedNames(list);
    ASSERT_EQ(first.size(), 3) << first.join(", ").toStdString();
    const QString middleName = first[1];
    ASSERT_EQ(list->currentItemName(), middleName) << "the click chose another job";
    const struct {
        const char *button;
        QStringList order; // the list after the click
    } moves[] = {{"moveItemUp", {middleName, first[0], first[2]}},
                 {"moveItemDown", {first[0], middleName, first[2]}},
                 {"moveItemDown", {first[0], first[2], middleName}}};
    int step = 0;
    for (const auto &m : moves) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(m.button)).arg(step).toStdString());
        ASSERT_TRUE(clickListButton(op, m.button));
        ASSERT_TRUE(QTest::qWaitFor([&] { return listedNames(list) == m.order; }, 5000))
            << "the list shows " << listedNames(list).join(", ").toStdString();
        EXPECT_EQ(list->currentItemId(), middle) << "the moved job is no longer chosen";
        if (step != 1) {
            ASSERT_NO_FATAL_FAILURE(expectPrintOfTheChosen(QStringLiteral("moved-%1").arg(step)));
        }
        ++step;
    }
    // The order is stored as shown: the list read again from the database.
    lists->populateJobFolderList(lists->jobFolderModel(), folder, true);
    ASSERT_TRUE(openTheGroup(op, root, QStringLiteral("Today")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return listedNames(list) == moves[2].order; }, 10000))
        << "read again, the list shows " << listedNames(list).join(", ").toStdString();

    ASSERT_TRUE(clickTheRowOf(op, list, middle));
    ASSERT_TRUE(clickListButton(op, "deleteItem"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return listedRow(list, middle) < 0; }, 5000)) << "still listed after Delete";
    EXPECT_EQ(RoadShared::sql(QStringLiteral("SELECT count(*) FROM Jobs WHERE ID = %1").arg(middle)), QStringLiteral("0"))
        << "the deleted job is still stored";
    EXPECT_EQ(listedNames(list), (QStringList{first[0], first[2]}));
    for (const auto &[name, id] : jobs.idOf) {
        if (id == middle)
            continue;
        EXPECT_EQ(RoadShared::sql(QStringLiteral("SELECT count(*) FROM Jobs WHERE ID = %1").arg(id)), QStringLiteral("1"))
            << name.toStdString() << " went with the deleted job";
    }
    // What the list shows chosen now is what Quick Print sends.
    ASSERT_NO_FATAL_FAILURE(expectPrintOfTheChosen(QStringLiteral("after-delete")));
    EXPECT_EQ(prints, 3);
    op.d.closeAll();
}

// A group of more jobs than the list shows: the view builds rows ready
// beyond its shown part, and those rows are visible items though clipped
// (the row of the last job may lie past the window's edge). The operator
// turns the list to the first job below the rows shown and clicks it, then
// to the last and to the first: each click chooses the job clicked.
TEST(JobListRoad, AJobPastTheRowsShownIsTurnedIntoViewAndChosenByAClick)
{
    ASSERT_LIST_ROAD_READY();
    std::vector<std::pair<QString, double>> many;
    for (int i = 1; i <= 24; ++i)
        many.emplace_back(QStringLiteral("Long row %1").arg(i, 2, 10, QLatin1Char('0')), 0);
    ShelvedJobs jobs;
    ASSERT_NO_FATAL_FAILURE(shelveJobs(QStringLiteral("Long shelf"), QStringLiteral("Long group"), many, &jobs));
    JobManagerOperator op;
    op.d.closeAll();
    ASSERT_TRUE(showTheShelf(op, QStringLiteral("Long shelf"), QStringLiteral("Long group"), jobs));
    QmlJobModel *list = ListManager::inst()->jobsModel();
    ASSERT_EQ(listedNames(list).size(), many.size()) << listedNames(list).join(", ").toStdString();
    // The first job whose row the view has built below its shown part.
    QQuickItem *view = shownBelow(jobManager()->view()->rootObject(), QStringLiteral("itemList"));
    ASSERT_TRUE(view);
    const QRectF shown = view->mapRectToScene(QRectF(0, 0, view->width(), view->height()));
    QString clipped;
    for (QQuickItem *child : view->property("contentItem").value<QQuickItem *>()->childItems()) {
        const int row = child->property("rowIndex").isValid() ? child->property("rowIndex").toInt() : -1;
        if (row >= 0 && child->isVisible() && !list->isFolderRow(row)
            && child->mapRectToScene(QRectF(0, 0, child->width(), child->height())).bottom() > shown.bottom()
            && (clipped.isEmpty() || jobs.idOf.at(clipped) > list->dataAtIndex(row, "ID").toInt()))
            clipped = list->dataAtIndex(row, "Name").toString();
    }
    ASSERT_FALSE(clipped.isEmpty()) << "the view built no row below its shown part";
    for (const QString &name : {clipped, listedNames(list).back(), listedNames(list).front()}) {
        SCOPED_TRACE(name.toStdString());
        const int id = jobs.idOf.at(name);
        ASSERT_TRUE(clickTheRowOf(op, list, id));
        EXPECT_EQ(list->currentItemName(), name) << "the click chose another job";
    }
    op.d.closeAll();
}

// A job deleted with the list's button (answered Yes) while the dashboard's
// side of the database is held for writing past the busy time-out: the
// operator is told, the job stays listed and stored whole (its row, its
// settings and its drawing), and its neighbour too. Once the database is
// free the same click deletes it, and only it.
TEST(JobListRoad, ADeleteTheDatabaseRefusesKeepsTheJobWholeAndListed)
{
    ASSERT_LIST_ROAD_READY();
    ShelvedJobs jobs;
    ASSERT_NO_FATAL_FAILURE(shelveJobs(QStringLiteral("Held Orders"), QStringLiteral("Held Today"),
                                       {{QStringLiteral("Held One"), 0}, {QStringLiteral("Held Two"), 144}}, &jobs));
    JobManagerOperator op;
    op.d.closeAll();
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Yes);
    auto answers = qScopeGuard([] { MessageDialog::setAutoAnswer(true); });
    ASSERT_TRUE(showTheShelf(op, QStringLiteral("Held Orders"), QStringLiteral("Held Today"), jobs));
    QmlJobModel *list = ListManager::inst()->jobsModel();
    const int doomed = jobs.idOf.at(QStringLiteral("Held One"));
    const int neighbour = jobs.idOf.at(QStringLiteral("Held Two"));
    // The job's row, its settings row and its drawing, as stored.
    const auto stored = [](int id) {
        return RoadShared::sql(QStringLiteral("SELECT J.Name || '|' || S.ID || '|' || length(D.JobData) FROM Jobs J "
                                              "JOIN Settings S ON S.ID = J.SettingsID JOIN JobData D ON "
                                              "D.ID = J.JobDataID WHERE J.ID = %1")
                                   .arg(id));
    };
    const QString doomedBefore = stored(doomed), neighbourBefore = stored(neighbour);
    ASSERT_TRUE(doomedBefore.startsWith(QStringLiteral("Held One|"))) << doomedBefore.toStdString();
    ASSERT_TRUE(clickTheRowOf(op, list, doomed));

    QProcess holder;
    ASSERT_TRUE(RoadShared::holdTheJobDatabase(holder));
    auto release = qScopeGuard([&] { RoadShared::releaseTheJobDatabase(holder); });
    {
        LogCapture log;
        ASSERT_TRUE(clickListButton(op, "deleteItem"));
        ASSERT_EVENTUALLY(log.contains(QStringLiteral("Another program may be using it")), 60000)
            << "not told: " << log.lines().join('\n').toStdString();
    }
    release.dismiss();
    ASSERT_TRUE(RoadShared::releaseTheJobDatabase(holder));
    EXPECT_GE(listedRow(list, doomed), 0) << "the list dropped a job that is still stored";
    EXPECT_EQ(stored(doomed), doomedBefore);
    EXPECT_EQ(stored(neighbour), neighbourBefore);
    // Still the chosen job (a click on its row now would unchoose it).
    ASSERT_EQ(list->currentItemId(), doomed);

    ASSERT_TRUE(clickListButton(op, "deleteItem"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return listedRow(list, doomed) < 0; }, 10000)) << "still listed after Delete";
    EXPECT_EQ(RoadShared::sql(QStringLiteral("SELECT count(*) FROM Jobs WHERE ID = %1").arg(doomed)),
              QStringLiteral("0"));
    EXPECT_EQ(stored(neighbour), neighbourBefore);
    EXPECT_GE(listedRow(list, neighbour), 0);
    op.d.closeAll();
}

// Three jobs of a group, each with its drawing in its own place. One found
// by a name typed into the list's search field (Enter), chosen by a click
// and printed; the search cancelled and the list sorted by name (grouped by
// the names' first letters), the job shown first chosen and printed. Each time the machine gets the job the
// list shows chosen, with its own drawing.
TEST(JobListRoad, AJobFoundBySearchOrSortAndChosenIsTheOneQuickPrintSends)
{
    ASSERT_LIST_ROAD_READY();
    // Stored in this order, so that the list's own order is not the names'.
    ShelvedJobs jobs;
    ASSERT_NO_FATAL_FAILURE(shelveJobs(QStringLiteral("Signs for sale"), QStringLiteral("Shelf"),
                                       {{QStringLiteral("Shelf sign Gamma"), 0},
                                        {QStringLiteral("Shelf sign Alpha"), 144},
                                        {QStringLiteral("Shelf sign Beta"), 288}},
                                       &jobs));
    JobManagerOperator op;
    op.d.closeAll();
    QQuickItem *root = showTheShelf(op, QStringLiteral("Signs for sale"), QStringLiteral("Shelf"), jobs);
    ASSERT_TRUE(root);
    QmlJobModel *list = ListManager::inst()->jobsModel();
    const auto printTheChosen = [&](const QString &step) { expectPrintOfTheChosen(op, jobs, step); };
    const std::map<QString, int> &idOf = jobs.idOf;

    // Found by the search.
    QQuickItem *search = shownBelow(root, QStringLiteral("searchField"));
    ASSERT_TRUE(search) << "the job list has no search field";
    op.d.click(search);
    ASSERT_EVENTUALLY(search->hasActiveFocus(), 5000) << "the search field takes no focus";
    for (const QChar c : QStringLiteral("Beta"))
        KeysInWindow::keyClick(op.window->view(), c.toLatin1());
    KeysInWindow::keyClick(op.window->view(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return listedNames(list) == QStringList{QStringLiteral("Shelf sign Beta")}; }, 10000))
        << "the search lists " << listedNames(list).join(", ").toStdString();
    ASSERT_TRUE(clickTheRowOf(op, list, idOf.at(QStringLiteral("Shelf sign Beta"))));
    ASSERT_NO_FATAL_FAILURE(printTheChosen(QStringLiteral("found")));

    // The search cancelled, the list sorted by name: the first one chosen.
    QQuickItem *cancel = shownBelow(root, QStringLiteral("cancelSearch"));
    ASSERT_TRUE(cancel);
    op.d.click(cancel);
    ASSERT_TRUE(choose(op, root, QStringLiteral("sortSelector"), QStringLiteral("Alphabetical")));
    // Sorted by name the folder's jobs are grouped by their first letter:
    // the one group ("S") opened.
    QQuickItem *letter = shownBelow(root, QStringLiteral("groupRow"));
    ASSERT_TRUE(letter) << "the sorted list shows no group";
    if (!letter->property("isSelected").toBool())
        op.d.click(letter);
    const auto shelfSigns = [&] { return listedNames(list).filter(QStringLiteral("Shelf sign")); };
    const bool listed = QTest::qWaitFor([&] { return shelfSigns().size() == 3; }, 10000);
    op.shot(QStringLiteral("job-list-sorted"));
    ASSERT_TRUE(listed) << "sorted, the list shows " << listedNames(list).join(", ").toStdString();
    const QStringList sorted = shelfSigns();
    EXPECT_EQ(sorted, (QStringList{QStringLiteral("Shelf sign Alpha"), QStringLiteral("Shelf sign Beta"), QStringLiteral("Shelf sign Gamma")}));
    ASSERT_TRUE(clickTheRowOf(op, list, idOf.at(sorted.front())));
    ASSERT_NO_FATAL_FAILURE(printTheChosen(QStringLiteral("sorted")));
    ASSERT_TRUE(choose(op, root, QStringLiteral("sortSelector"), QStringLiteral("Standard")));
    op.d.closeAll();
}

namespace {

// The text of the tool tip the window shows; empty when none shows.
QString shownToolTip(JobManagerOperator &op)
{
    for (QQuickItem *layer : op.window->view()->contentItem()->childItems())
        if (layer->inherits("QQuickOverlay"))
            for (QQuickItem *popup : layer->childItems())
                if (popup->isVisible() && popup->parent() && popup->parent()->inherits("QQuickToolTip"))
                    return popup->parent()->property("text").toString();
    return QString();
}

} // namespace

// A button of the list's header (Edit Job) and one of a group's bar
// (Generate), each clicked with the pointer moved onto it: the dialog it
// opens comes up under the resting pointer, and the button's tool tip does
// not show over the dialog, neither while the pointer rests nor once it
// crosses the dialog (it showed there and stayed, taking the clicks meant
// for what lay under it). Closed again, the button shows its tool tip when
// the pointer comes back onto it.
TEST(JobListRoad, AButtonsToolTipStaysBehindTheDialogItOpens)
{
    ASSERT_LIST_ROAD_READY();
    ShelvedJobs jobs;
    ASSERT_NO_FATAL_FAILURE(
        shelveJobs(QStringLiteral("Tips"), QStringLiteral("Now"), {{QStringLiteral("Tip job"), 0}}, &jobs));
    JobManagerOperator op;
    op.d.closeAll();
    QQuickItem *root = showTheShelf(op, QStringLiteral("Tips"), QStringLiteral("Now"), jobs);
    ASSERT_TRUE(root);
    ASSERT_TRUE(clickTheRowOf(op, ListManager::inst()->jobsModel(), jobs.idOf.at(QStringLiteral("Tip job"))));
    const struct {
        const char *button;
        DialogTypes::Dialog_Types opens;
        const char *tip;
    } buttons[] = {{"editItem", DialogTypes::DialogEditJob, "Edit Job"},
                   {"generateSettings", DialogTypes::DialogGenerateSettings, "Generate"}};
    for (const auto &b : buttons) {
        SCOPED_TRACE(b.button);
        QQuickItem *button = shownBelow(root, QLatin1String(b.button));
        ASSERT_TRUE(button);
        const QPoint onIt = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
        op.d.click(RoadShared::standingStill(button));
        ASSERT_EVENTUALLY(op.d.shownType(false) == b.opens && op.d.area(false)->isVisible(), 10000);
        // Past the tool tip's delay, the pointer resting where it clicked.
        QTest::qWait(1500);
        EXPECT_EQ(shownToolTip(op).toStdString(), "") << "over the dialog, the pointer resting";
        QQuickItem *cancel = op.d.areaButton(false, QStringLiteral("cancelButton"));
        ASSERT_TRUE(cancel);
        const QPoint toCancel = cancel->mapToScene(QPointF(cancel->width() / 2, cancel->height() / 2)).toPoint();
        for (int i = 1; i <= 10; ++i) {
            QTest::mouseMove(op.window->view(), onIt + (toCancel - onIt) * i / 10);
            QTest::qWait(50);
        }
        QTest::qWait(1000);
        op.shot(QStringLiteral("tool-tip-behind-") + QLatin1String(b.button));
        EXPECT_EQ(shownToolTip(op).toStdString(), "") << "over the dialog, the pointer moved across it";
        op.d.click(cancel);
        ASSERT_EVENTUALLY(op.d.shownType(false) == DialogTypes::DialogNone, 10000);
        QTest::mouseMove(op.window->view(), onIt + QPoint(1, 0));
        ASSERT_EVENTUALLY(shownToolTip(op) == QLatin1String(b.tip), 5000) << "the button shows no tool tip";
        QTest::mouseMove(op.window->view(), toCancel);
        ASSERT_EVENTUALLY(shownToolTip(op).isEmpty(), 5000);
    }
}

namespace RoadSteps {

// A row pressed over its name, dragged by the pointer in small steps to the
// point of `target` (its centre, or a quarter down from its top) and let go
// there; the token of the drag followed the pointer. The list may scroll to
// the dragged row as the drag starts: each step aims at where the target
// stands then, as an operator's eye follows it.
::testing::AssertionResult dragRowOnto(JobManagerOperator &op, QQuickItem *row, QQuickItem *target, bool upperHalf)
{
    QWindow *window = op.window->view();
    const QPointer<QQuickItem> aim(target);
    const QPoint from = row->mapToScene(QPointF(std::min(180.0, row->width() / 3), 16)).toPoint();
    const auto targetPoint = [&] {
        return aim->mapToScene(QPointF(aim->width() / 2, aim->height() / (upperHalf ? 4 : 2))).toPoint();
    };
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
    QPoint at = from;
    for (int step = 1; step <= 15 && aim; ++step) {
        at += (targetPoint() - at) / (16 - step);
        QTest::mouseMove(window, at, 20);
    }
    if (!aim) {
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at);
        return ::testing::AssertionFailure() << "the target went away during the drag";
    }
    QTest::qWait(100);
    const QPoint to = targetPoint();
    QTest::mouseMove(window, to, 20);
    QQuickItem *token = findItem(jobManager()->view()->rootObject(), QStringLiteral("dragToken"));
    const QPointF carried = token ? token->mapToScene(QPointF(token->width() / 2, token->height() / 2)) : QPointF();
    const bool shown = token && token->isVisible();
    op.shot(QStringLiteral("job-list-dragged-onto-") + target->objectName());
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, to);
    if (!shown)
        return ::testing::AssertionFailure() << "no token shows while the row is dragged";
    if ((carried - QPointF(to)).manhattanLength() > 2)
        return ::testing::AssertionFailure() << "the token stands at (" << carried.x() << ", " << carried.y()
                                             << "), the pointer at (" << to.x() << ", " << to.y() << ")";
    if (!QTest::qWaitFor([&] { return !token->isVisible(); }, 5000))
        return ::testing::AssertionFailure() << "the token stays after the drop";
    return ::testing::AssertionSuccess();
}

} // namespace RoadSteps

// Jobs dragged by the pointer in the job list, as the operator files them:
// a job dropped on "All Job Folders" stays where it was; a job dropped on
// the upper half of the job above it goes before it, and the list keeps
// that order when it is read again; a job dropped on another folder of the
// folder column is stored in that folder, the list follows it there, and
// Quick Print there sends its own drawing; a job dropped on its folder's own
// heading leaves its group. (The dragged token stood still at the tab's
// corner, so that a drop did nothing wherever the pointer let go, and
// folder rows and headings took no dragged job at all.)
TEST(JobListRoad, AJobDraggedOntoAFolderOrAnotherJobIsFiledThere)
{
    ASSERT_LIST_ROAD_READY();
    ShelvedJobs jobs;
    ASSERT_NO_FATAL_FAILURE(shelveJobs(QStringLiteral("Workbench"), QStringLiteral("Bench"),
                                       {{QStringLiteral("Bench plate A"), 72},
                                        {QStringLiteral("Bench plate B"), 144},
                                        {QStringLiteral("Bench plate C"), 216}},
                                       &jobs));
    int archive = 0, archiveGroup = 0;
    ASSERT_TRUE(addJobFolder(QStringLiteral("Archive"), QStringLiteral("Old"), &archive, &archiveGroup));
    JobManagerOperator op;
    op.d.closeAll();
    QQuickItem *root = showTheShelf(op, QStringLiteral("Workbench"), QStringLiteral("Bench"), jobs);
    ASSERT_TRUE(root);
    ListManager *lists = ListManager::inst();
    QmlJobModel *list = lists->jobsModel();
    const int a = jobs.idOf.at(QStringLiteral("Bench plate A")), c = jobs.idOf.at(QStringLiteral("Bench plate C"));
    const auto folderOf = [](int id) {
        return RoadShared::sql(QStringLiteral("SELECT FolderID FROM Jobs WHERE ID = %1").arg(id)).toInt();
    };

    // Onto "All Job Folders": refused, the job stays.
    QQuickItem *row = rowItemOf(list, a);
    QQuickItem *all = shownWithText(root, QStringLiteral("folderName"), QStringLiteral("All Job Folders"));
    ASSERT_TRUE(row && all);
    ASSERT_TRUE(dragRowOnto(op, row, all, false));
    QTest::qWait(1000);
    EXPECT_EQ(folderOf(a), jobs.folder) << "a drop on all folders moved the job";
    EXPECT_GE(listedRow(list, a), 0) << "the job left the list";

    // The last job onto the upper half of the one above it.
    const QStringList before = listedNames(list);
    ASSERT_EQ(before.size(), 3) << before.join(", ").toStdString();
    QQuickItem *last = rowItemOf(list, c);
    QQuickItem *middle = rowItemOf(list, jobs.idOf.at(before[1]));
    ASSERT_TRUE(last && middle);
    ASSERT_TRUE(dragRowOnto(op, last, middle, true));
    const QStringList reordered{before[0], before[2], before[1]};
    ASSERT_TRUE(QTest::qWaitFor([&] { return listedNames(list) == reordered; }, 5000))
        << "the list shows " << listedNames(list).join(", ").toStdString();
    lists->populateJobFolderList(lists->jobFolderModel(), jobs.folder, true);
    ASSERT_TRUE(showTheShelf(op, QStringLiteral("Workbench"), QStringLiteral("Bench"), jobs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return listedNames(list) == reordered; }, 10000))
        << "read again, the list shows " << listedNames(list).join(", ").toStdString();

    // Onto the folder "Archive": stored there, and the list follows it
    // there; Quick Print sends its own drawing.
    row = rowItemOf(list, a);
    QQuickItem *folder = shownWithText(root, QStringLiteral("folderName"), QStringLiteral("Archive"));
    ASSERT_TRUE(row && folder);
    ASSERT_TRUE(dragRowOnto(op, row, folder, false));
    ASSERT_EVENTUALLY(folderOf(a) == archive, 10000) << "the job is stored in folder " << folderOf(a);
    for (const QString &name : {QStringLiteral("Bench plate B"), QStringLiteral("Bench plate C")})
        EXPECT_EQ(folderOf(jobs.idOf.at(name)), jobs.folder) << name.toStdString() << " moved with it";
    ASSERT_EVENTUALLY(lists->jobFolderModel()->currentId() == archive && listedRow(list, a) >= 0
                          && listedRow(list, c) < 0,
                      10000)
        << "the list shows folder " << lists->jobFolderModel()->currentId() << ": "
        << listedNames(list).join(", ").toStdString();
    QQuickItem *quickPrint = nullptr;
    ASSERT_TRUE(listQuickPrintFor(op, list, a, &quickPrint));
    const size_t sent = RoadShared::received().size();
    const int logged = RoadShared::dashboardOutput().size();
    op.d.click(RoadShared::standingStill(quickPrint));
    const std::vector<QByteArray> files = printOf(QStringLiteral("Bench plate A"), sent, logged);
    ASSERT_EQ(files.size(), 1u) << "prints of the moved job";
    ASSERT_NO_FATAL_FAILURE(expectFrameAndSquareMoved(files.front(), jobs.drawn, QPointF(72, 0)));

    // Back in the first folder, a job onto the folder's own heading: it
    // leaves its group and stays in the folder.
    jobs.idOf.erase(QStringLiteral("Bench plate A"));
    ASSERT_TRUE(showTheShelf(op, QStringLiteral("Workbench"), QStringLiteral("Bench"), jobs));
    const int b = jobs.idOf.at(QStringLiteral("Bench plate B"));
    const auto placeOf = [](int id) {
        return RoadShared::sql(QStringLiteral("SELECT FolderID || ',' || SubFolderID FROM Jobs WHERE ID = %1").arg(id));
    };
    row = rowItemOf(list, b);
    QQuickItem *heading = shownWithText(root, QStringLiteral("groupRow"), QStringLiteral("Workbench"));
    ASSERT_TRUE(row && heading);
    ASSERT_TRUE(dragRowOnto(op, row, heading, false));
    ASSERT_EVENTUALLY(placeOf(b) == QStringLiteral("%1,0").arg(jobs.folder), 10000)
        << "the job is stored at " << placeOf(b).toStdString();
    EXPECT_NE(placeOf(c), placeOf(b)) << "the other job of the group went with it";
    op.d.closeAll();
}

// A job's row double-clicked opens its editor, and so it does again once the
// editor has closed behind a Save (the job renamed there), a Cancel, or a
// Quick Print ("close after print" on): each time the same double click on
// the same row, over the job's name and over its process summaries, the
// editor shows that job, drawing loaded. (Summaries that fit were sized past
// their room by the margins around them, so the row's summary list became a
// flickable of its own that took the clicks: over the processes, a double
// click opened nothing.)
TEST(JobListRoad, AJobsRowDoubleClickedOpensItsEditorAgainAfterItClosed)
{
    ASSERT_LIST_ROAD_READY();
    ShelvedJobs jobs;
    ASSERT_NO_FATAL_FAILURE(
        shelveJobs(QStringLiteral("Reopened"), QStringLiteral("Again"), {{QStringLiteral("Twice job"), 0}}, &jobs));
    const int jobId = jobs.idOf.at(QStringLiteral("Twice job"));
    JobManagerOperator op;
    op.d.closeAll();
    CloseAfterSave closeAfterSave;
    ASSERT_TRUE(closeAfterSave.set(true) || Config::inst().autoCloseAfterSaveJM());
    CloseAfterPrint closeAfterPrint;
    ASSERT_TRUE(closeAfterPrint.set(true) || Config::inst().autoCloseAfterPrintJM());
    ASSERT_TRUE(showTheShelf(op, QStringLiteral("Reopened"), QStringLiteral("Again"), jobs));
    // The window asked for the keyboard, as the operator's window at work
    // (run among the road's other steps, another of the test's windows may
    // stay the active one; the rename below tells when no key reaches it).
    op.window->view()->requestActivate();
    (void)QTest::qWaitForWindowActive(op.window->view(), 2000);
    QmlJobModel *list = ListManager::inst()->jobsModel();
    QObject *frame = jobManager()->view()->rootObject()->property("dialogFrame").value<QObject *>();
    ASSERT_TRUE(frame);

    // The row double-clicked over its name, or over the summary of its
    // first process; the editor it opened.
    const auto doubleClickTheRow = [&](const std::string &when, bool overTheProcesses, OpenedEditor *editor) {
        QQuickItem *row = rowItemOf(list, jobId);
        ASSERT_TRUE(row) << when << ": the job's row is not shown";
        QPointF at = row->mapToScene(QPointF(std::min(180.0, row->width() / 3), 16));
        if (overTheProcesses) {
            QQuickItem *summary = shownBelow(row, QStringLiteral("processSummary"));
            ASSERT_TRUE(summary) << when << ": the row shows no process";
            at = summary->mapToScene(QPointF(summary->width() / 2, 12));
        }
        QTest::mouseDClick(op.window->view(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
        const bool opened = QTest::qWaitFor(
            [&] {
                QQuickItem *dialog = frame->property("primaryOpenItem").value<QQuickItem *>();
                return op.d.shownType(false) == DialogTypes::DialogEditJob && dialog && op.d.area(false)->isVisible()
                       && dialog->property("svgLoaded").toBool() && (editor->dialog = dialog);
            },
            15000);
        if (!opened)
            op.shot(QStringLiteral("double-click-opened-nothing"));
        ASSERT_TRUE(opened) << when << ": a double click on the row opens no editor; shown is dialog "
                            << op.d.shownType(false) << ", chosen job " << list->currentItemId();
        EXPECT_EQ(list->currentItemId(), jobId) << when;
    };

    int renames = 0;
    const struct {
        const char *closedBy;
        std::function<void(OpenedEditor &)> close;
    } ways[] = {
        {"Save after a rename",
         [&](OpenedEditor &e) {
             const QString renamed = QStringLiteral("Twice job renamed %1").arg(++renames);
             ASSERT_TRUE(typeIntoRow(op, e, QStringLiteral("nameField"), renamed));
             ASSERT_TRUE(saveAndClose(op));
             ASSERT_EVENTUALLY(RoadShared::sql(QStringLiteral("SELECT Name FROM Jobs WHERE ID = %1").arg(jobId))
                                   == renamed,
                               20000);
         }},
        {"Cancel",
         [&](OpenedEditor &) {
             QQuickItem *cancel = op.d.areaButton(false, QStringLiteral("cancelButton"));
             ASSERT_TRUE(cancel);
             op.d.click(cancel);
         }},
        {"Quick Print",
         [&](OpenedEditor &e) {
             NextPrint next;
             ASSERT_TRUE(clickQuickPrint(op, e));
             EXPECT_FALSE(next.take(list->currentItemName(), QStringLiteral("reopened-quick-print")).isEmpty())
                 << "nothing was printed";
         }},
    };
    for (const bool overTheProcesses : {false, true}) {
        SCOPED_TRACE(overTheProcesses ? "over the processes" : "over the name");
        OpenedEditor editor;
        ASSERT_NO_FATAL_FAILURE(doubleClickTheRow("first", overTheProcesses, &editor));
        for (const auto &way : ways) {
            SCOPED_TRACE(way.closedBy);
            ASSERT_NO_FATAL_FAILURE(way.close(editor));
            ASSERT_EVENTUALLY(op.d.shownType(false) == DialogTypes::DialogNone, 20000) << "the editor stays open";
            ASSERT_NO_FATAL_FAILURE(doubleClickTheRow(std::string("after ") + way.closedBy, overTheProcesses, &editor));
        }
        op.d.closeAll();
        ASSERT_EVENTUALLY(op.d.shownType(false) == DialogTypes::DialogNone, 20000);
    }
    op.d.closeAll();
}
