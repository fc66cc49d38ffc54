// The job list as the operator keeps it in order, on the road's running
// programs: the jobs of a group chosen by a click on their rows, moved up
// and down and deleted with the list's own buttons, and printed with the
// list's Quick Print to the road's machine. What the machine gets is
// decoded from the print file: always the job the list shows chosen, with
// that job's drawing.
#include "printfiledecoder.h"
#include "roadshared.h"
#include "roadsteps.h"

#include "common/messages/messagedialog.h"
#include "common/qmlmodels/listmanager.h"
#include "common/qmlmodels/qmljobfoldermodel.h"
#include "common/qmlmodels/qmljobmodel.h"
#include "common/gui/ui_overrides/zquickview.h"
#include "job-manager/mainwindowjm.h"

#include "tests/support/artefactdir.h"
#include "tests/support/childprocess.h"
#include "tests/support/eventually.h"

#include <QFile>
#include <QPointer>
#include <QQuickItem>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace RoadSteps;

namespace {

#define ASSERT_LIST_ROAD_READY()                                                                                   \
    ASSERT_TRUE(RoadShared::setupError().isEmpty()) << RoadShared::setupError().toStdString();                     \
    ASSERT_EQ(RoadShared::dashboard().state(), QProcess::Running)                                                  \
        << "the dashboard ended: " << RoadShared::dashboardOutput().right(3000).toStdString()

// The names of the jobs of the list, top to bottom (folder rows left out).
QStringList listedNames(QmlJobModel *list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        if (!list->isFolderRow(i))
            names << list->dataAtIndex(i, "Name").toString();
    return names;
}

// The job's row of the list view clicked, as the operator chooses a job.
::testing::AssertionResult clickTheRowOf(JobManagerOperator &op, QmlJobModel *list, int jobId)
{
    const int row = listedRow(list, jobId);
    if (row < 0)
        return ::testing::AssertionFailure() << "job " << jobId << " is not listed";
    QQuickItem *view = shownBelow(jobManager()->view()->rootObject(), QStringLiteral("itemList"));
    QQuickItem *content = view ? view->property("contentItem").value<QQuickItem *>() : nullptr;
    if (!content)
        return ::testing::AssertionFailure() << "no job list view";
    QQuickItem *rowItem = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            for (QQuickItem *child : content->childItems())
                if (child->property("rowIndex").isValid() && child->property("rowIndex").toInt() == row && child->isVisible())
                    rowItem = child;
            return rowItem != nullptr;
        },
        5000);
    if (!rowItem)
        return ::testing::AssertionFailure() << "the list view shows no row " << row;
    // Over the row's name, away from its date fields and process summaries.
    const QPointF at = rowItem->mapToScene(QPointF(std::min(180.0, rowItem->width() / 3), 16));
    QTest::mouseClick(op.window->view(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
    if (!QTest::qWaitFor([&] { return list->currentItemId() == jobId; }, 5000))
        return ::testing::AssertionFailure() << "a click on its row does not choose job " << jobId << "; chosen is "
                                             << list->currentItemId();
    return ::testing::AssertionSuccess();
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
    int folder = 0, subfolder = 0;
    ASSERT_TRUE(addJobFolder(QStringLiteral("Orders"), QStringLiteral("Today"), &folder, &subfolder));
    DrawnJob drawn;
    int drawnId = 0;
    ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(QStringLiteral("orders.ps"), QStringLiteral("orders"), drawn, &drawnId));

    // Each job's drawing shifted to the right by its own amount (points), so
    // that a print of one cannot pass for another's.
    struct Job {
        QString name;
        double shift;
        int id = 0;
    };
    std::vector<Job> jobs{{QStringLiteral("Order North"), 0}, {QStringLiteral("Order Middle"), 144}, {QStringLiteral("Order South"), 288}};
    std::map<QString, double> shiftOf;
    for (Job &j : jobs) {
        StoredJob stored = drawn.stored;
        stored.name = j.name;
        QByteArray drawing = drawn.stored.drawing;
        // The whole drawing moved in one group of the page.
        const int open = drawing.indexOf("<g");
        const int close = drawing.lastIndexOf("</svg>");
        ASSERT_TRUE(open > 0 && close > open) << "a drawing without a group";
        drawing.insert(close, "</g>");
        const double units = unitsPerInch(drawing) / 72.0;
        drawing.insert(open, QStringLiteral("<g transform=\"translate(%1 0)\">").arg(j.shift * units).toUtf8());
        j.id = addLibraryJob(stored, drawing, drawn.filled, drawn.stroked);
        ASSERT_GT(j.id, 0);
        RoadShared::sql(QStringLiteral("UPDATE Jobs SET FolderID = %1, SubFolderID = %2 WHERE ID = %3")
                            .arg(folder)
                            .arg(subfolder)
                            .arg(j.id));
        shiftOf[j.name] = j.shift;
    }

    JobManagerOperator op;
    op.d.closeAll();
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Yes);
    auto answers = qScopeGuard([] { MessageDialog::setAutoAnswer(true); });
    QQuickItem *root = jobListShown(op);
    ListManager *lists = ListManager::inst();
    lists->populateJobFolderList(lists->jobFolderModel(), 0, true);
    QQuickItem *orders = shownWithText(root, QStringLiteral("folderName"), QStringLiteral("Orders"));
    ASSERT_TRUE(orders) << "the folder column shows no Orders";
    op.d.click(orders);
    ASSERT_EVENTUALLY(lists->jobFolderModel()->currentId() == folder, 5000);
    ASSERT_TRUE(openTheGroup(op, root, QStringLiteral("Today")));
    QmlJobModel *list = lists->jobsModel();
    for (const Job &j : jobs)
        ASSERT_EVENTUALLY(listedRow(list, j.id) >= 0, 10000) << j.name.toStdString() << " is not listed";
    const int middle = jobs[1].id;
    ASSERT_TRUE(clickTheRowOf(op, list, middle));

    // The chosen job printed with the list's Quick Print: the machine gets
    // the job the header shows chosen, with its drawing.
    int prints = 0;
    const auto expectPrintOfTheChosen = [&](const QString &step) {
        QQuickItem *itemText = findItem(root, QStringLiteral("itemText"));
        ASSERT_TRUE(itemText);
        const QString chosen = itemText->property("text").toString();
        ASSERT_TRUE(shiftOf.count(chosen)) << "the list shows chosen: \"" << chosen.toStdString() << "\"";
        ASSERT_EQ(list->currentItemName(), chosen);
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
        ASSERT_NO_FATAL_FAILURE(expectFrameAndSquareMoved(files.front(), drawn, QPointF(shiftOf[chosen], 0)));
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
    for (const Job &j : jobs) {
        if (j.id == middle)
            continue;
        EXPECT_EQ(RoadShared::sql(QStringLiteral("SELECT count(*) FROM Jobs WHERE ID = %1").arg(j.id)), QStringLiteral("1"))
                << j.name.toStdString() << " went with the deleted job";
    }
    // What the list shows chosen now is what Quick Print sends.
    ASSERT_NO_FATAL_FAILURE(expectPrintOfTheChosen(QStringLiteral("after-delete")));
    EXPECT_EQ(prints, 3);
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
    int folder = 0, subfolder = 0;
    ASSERT_TRUE(addJobFolder(QStringLiteral("Signs for sale"), QStringLiteral("Shelf"), &folder, &subfolder));
    DrawnJob drawn;
    int drawnId = 0;
    ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(QStringLiteral("shelf.ps"), QStringLiteral("shelf"), drawn, &drawnId));
    // Stored in this order, so that the list's own order is not the names'.
    const std::vector<std::pair<QString, double>> made{
        {QStringLiteral("Shelf sign Gamma"), 0}, {QStringLiteral("Shelf sign Alpha"), 144}, {QStringLiteral("Shelf sign Beta"), 288}};
    std::map<QString, double> shiftOf;
    std::map<QString, int> idOf;
    for (const auto &[name, shift] : made) {
        StoredJob stored = drawn.stored;
        stored.name = name;
        QByteArray drawing = drawn.stored.drawing;
        const int open = drawing.indexOf("<g");
        const int close = drawing.lastIndexOf("</svg>");
        ASSERT_TRUE(open > 0 && close > open) << "a drawing without a group";
        drawing.insert(close, "</g>");
        drawing.insert(open, QStringLiteral("<g transform=\"translate(%1 0)\">").arg(shift * unitsPerInch(drawing) / 72.0).toUtf8());
        const int id = addLibraryJob(stored, drawing, drawn.filled, drawn.stroked);
        ASSERT_GT(id, 0);
        RoadShared::sql(QStringLiteral("UPDATE Jobs SET FolderID = %1, SubFolderID = %2 WHERE ID = %3").arg(folder).arg(subfolder).arg(id));
        shiftOf[name] = shift;
        idOf[name] = id;
    }

    JobManagerOperator op;
    op.d.closeAll();
    QQuickItem *root = jobListShown(op);
    ListManager *lists = ListManager::inst();
    lists->populateJobFolderList(lists->jobFolderModel(), 0, true);
    QQuickItem *signs = shownWithText(root, QStringLiteral("folderName"), QStringLiteral("Signs for sale"));
    ASSERT_TRUE(signs) << "the folder column shows no Signs for sale";
    op.d.click(signs);
    ASSERT_EVENTUALLY(lists->jobFolderModel()->currentId() == folder, 5000);
    ASSERT_TRUE(openTheGroup(op, root, QStringLiteral("Shelf")));
    QmlJobModel *list = lists->jobsModel();
    for (const auto &[name, id] : idOf)
        ASSERT_EVENTUALLY(listedRow(list, id) >= 0, 10000) << name.toStdString() << " is not listed";

    const auto printTheChosen = [&](const QString &step) {
        QQuickItem *itemText = findItem(root, QStringLiteral("itemText"));
        ASSERT_TRUE(itemText);
        const QString chosen = itemText->property("text").toString();
        ASSERT_TRUE(shiftOf.count(chosen)) << "the list shows chosen: \"" << chosen.toStdString() << "\"";
        op.shot(QStringLiteral("job-list-") + step);
        const size_t sent = RoadShared::received().size();
        const int logged = RoadShared::dashboardOutput().size();
        ASSERT_TRUE(clickListButton(op, "quickPrint"));
        const std::vector<QByteArray> files = printOf(chosen, sent, logged);
        ASSERT_EQ(files.size(), 1u) << "prints of " << chosen.toStdString() << " after " << step.toStdString();
        ASSERT_NO_FATAL_FAILURE(expectFrameAndSquareMoved(files.front(), drawn, QPointF(shiftOf[chosen], 0)));
    };

    // Found by the search.
    QQuickItem *search = shownBelow(root, QStringLiteral("searchField"));
    ASSERT_TRUE(search) << "the job list has no search field";
    op.d.click(search);
    ASSERT_EVENTUALLY(search->hasActiveFocus(), 5000) << "the search field takes no focus";
    for (const QChar c : QStringLiteral("Beta"))
        QTest::keyClick(op.window->view(), c.toLatin1());
    QTest::keyClick(op.window->view(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return listedNames(list) == QStringList{QStringLiteral("Shelf sign Beta")}; }, 10000))
        << "the search lists " << listedNames(list).join(", ").toStdString();
    ASSERT_TRUE(clickTheRowOf(op, list, idOf[QStringLiteral("Shelf sign Beta")]));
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
    ASSERT_TRUE(clickTheRowOf(op, list, idOf[sorted.front()]));
    ASSERT_NO_FATAL_FAILURE(printTheChosen(QStringLiteral("sorted")));
    ASSERT_TRUE(choose(op, root, QStringLiteral("sortSelector"), QStringLiteral("Standard")));
    op.d.closeAll();
}
