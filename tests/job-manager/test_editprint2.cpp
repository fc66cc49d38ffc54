// A part moved on the second page of a job of two pages in the job edit
// dialog, and the job then printed from the job list (its Quick Print in the
// list's header), not from the dialog: after the dialog was closed with its
// question answered Save or Discard, after a Save and then closing, after a
// Save As (the copy and the job it was made from), and after a Save and the
// program started again. The prints go through the dashboard's print queue
// to a raw listener of the test on 127.0.0.1 and are decoded: each page
// reaches the machine once, with the edit exactly where it was left (once,
// not also where it was), or as stored where the edit was thrown away.
//
// Parts clipped or masked by the drawing's own clip paths and masks, a
// group clipped as a whole, and a part turned by a typed angle, each moved
// by the arrow keys; a part carried off the table by the keys and back:
// what the machine gets is what the view shows.
#include "common/database/dbmain.h"
#include "common/messages/messagedialog.h"
#include "common/qmlmodels/listmanager.h"
#include "common/qmlmodels/qmljobmodel.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/job-manager/librarytestsupport.h"
#include "tests/job-manager/pagedjobtestsupport.h"
#include "tests/support/eventually.h"
#include "tests/support/logcapture.h"

#include <QDialogButtonBox>
#include <QLineF>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;
using namespace PagedJobTest;
using namespace LibraryTest;

constexpr int kPages = 2;
constexpr int kPower = 31;
using Pages = std::array<std::map<QString, Printed>, kPages>;

int jobIdOf(const QString &name)
{
    return storedValue(QStringLiteral("SELECT ID FROM Jobs WHERE Name = '%1'").arg(name)).toInt();
}

// The job printed from the list: the files of its pages, the first first.
std::vector<QByteArray> printedFromTheList(EditAndPrint &m, const QString &name, int pages)
{
    const size_t before = m.machine.received().size();
    quickPrintFromTheList(name, sceneFolder());
    std::vector<QByteArray> files;
    for (int p = 0; p < pages; ++p)
        files.push_back(m.file(before + size_t(p)));
    return files;
}

void expectPages(const std::vector<QByteArray> &files, const Pages &expected, double tolerance)
{
    ASSERT_EQ(files.size(), expected.size());
    for (size_t p = 0; p < files.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        expectPrinted(files[p], expected[p], tolerance);
    }
}

// The second page shown and its black part nudged down by the arrow keys,
// 0.7 inch; how far it went.
QPointF blackNudgedOnTheSecondPage(EditAndPrint &m)
{
    showPage(m.dialog, m.display, 1);
    m.choose(blackBox(1).center());
    const QPointF by = m.nudge(Qt::Key_Down, int(std::lround(0.7 * m.pixel)));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return std::abs(m.info->property("selectionRectInInches").toRectF().top() - blackBox(1).top() - by.y())
                   < 0.02;
        },
        5000))
        << "the part did not move";
    return by;
}

// How the edit is ended before the job is printed from the list.
struct ListRoad {
    const char *name;
    // Ends the edit; the name of the job that holds it (empty: none does).
    std::function<QString(EditAndPrint &)> end;
    bool originalKeepsTheEdit;
};

QString closedAnsweredSave(EditAndPrint &m)
{
    closeAnswering(QDialogButtonBox::Save);
    return m.name;
}

QString closedAnsweredDiscard(EditAndPrint &)
{
    closeAnswering(QDialogButtonBox::Discard);
    return QString();
}

QString savedThenClosed(EditAndPrint &m)
{
    m.save(false);
    closeAnswering(QDialogButtonBox::Discard);
    return m.name;
}

QString savedAsACopy(EditAndPrint &m)
{
    QQuickItem *saveAs = driver().areaButton(false, QStringLiteral("saveAsButton"));
    EXPECT_TRUE(saveAs);
    if (!saveAs)
        return QString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return saveAs->isEnabled(); }, 10000));
    driver().click(saveAs);
    QQuickItem *saveCopy = nullptr;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return (saveCopy = driver().areaButton(true, QStringLiteral("saveButton"))) && saveCopy->isEnabled(); },
        10000))
        << "Save As asks nothing";
    QQuickItem *secondary = qobject_cast<QQuickItem *>(frame()->property("secondaryItem").value<QObject *>());
    QQuickItem *nameRow = secondary ? named("nameRow", secondary) : nullptr;
    EXPECT_TRUE(saveCopy && nameRow);
    if (!saveCopy || !nameRow)
        return QString();
    const QString copy = m.name + QStringLiteral(", the copy");
    nameRow->setProperty("text", copy);
    driver().click(saveCopy);
    EXPECT_TRUE(QTest::qWaitFor([&] { return jobIdOf(copy) > 0; }, 15000)) << "the copy was not stored";
    EXPECT_TRUE(QTest::qWaitFor([] { return primaryQueueEmpty() && primaryDialog() == nullptr; }, 10000))
        << "the dialog stays open after Save As";
    return copy;
}

QString savedAndStartedAgain(EditAndPrint &m)
{
    m.save(false);
    closeAnswering(QDialogButtonBox::Discard);
    restartTheProgramAsTheDashboardAsks();
    return m.name;
}

const ListRoad kRoads[] = {
    {"ClosedWithItsQuestionAnsweredSave", closedAnsweredSave, true},
    {"ClosedWithItsQuestionAnsweredDiscard", closedAnsweredDiscard, false},
    {"SavedThenClosed", savedThenClosed, true},
    {"SavedAsACopy", savedAsACopy, false},
    {"SavedAndTheProgramStartedAgain", savedAndStartedAgain, true},
};

class EditThenPrintFromTheList : public EditThenPrint, public ::testing::WithParamInterface<ListRoad>
{
};

} // namespace

// The second page's black part nudged down by the arrow keys with the first
// page shown again after it; the edit ended by the road, and the job (and a
// copy it was saved as) printed from the list: every page once, the edited
// page with its part where it was left and nowhere else.
TEST_P(EditThenPrintFromTheList, TheEditIsPrintedOnceWhereItWasLeft)
{
    const ListRoad &road = GetParam();
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("List print, ") + QString::fromLatin1(road.name),
                                   pagesDrawing(kPages), pagesProcesses(kPages, kPower)));
    ASSERT_EQ(pageTabs(m.dialog).size(), size_t(kPages));
    const double tolerance = 1.5 / m.pixel + 0.03;
    const Pages drawn = pagesAsDrawn<kPages>(kPower);
    Pages edited = drawn;

    QPointF by;
    ASSERT_NO_FATAL_FAILURE(by = blackNudgedOnTheSecondPage(m));
    edited[1]["black"].box.translate(by);
    ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, 0));

    const QString holder = road.end(m);
    ASSERT_FALSE(HasFatalFailure());
    {
        SCOPED_TRACE("the job printed from the list");
        expectPages(printedFromTheList(m, m.name, kPages), road.originalKeepsTheEdit ? edited : drawn, tolerance);
    }
    if (!holder.isEmpty() && holder != m.name) {
        SCOPED_TRACE("the copy printed from the list");
        expectPages(printedFromTheList(m, holder, kPages), edited, tolerance);
    }
    // Opened again, the job shows what it printed, and prints it so from its
    // dialog too.
    ASSERT_NO_FATAL_FAILURE(m.openAgain());
    SCOPED_TRACE("opened again and printed from its dialog");
    const std::vector<QByteArray> files = m.quickPrintPages(kPages);
    expectPages(files, road.originalKeepsTheEdit ? edited : drawn, tolerance);
}

INSTANTIATE_TEST_SUITE_P(Roads, EditThenPrintFromTheList, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<ListRoad> &info) { return std::string(info.param.name); });

namespace {

// A drawing of parts that the drawing's own definitions cut down: a
// rectangle under a clip path that keeps its left half, one under a mask
// that keeps its top half, a group of two rectangles clipped as a whole to
// a band across their middle, and a group turned by its own transform whose
// part is clipped in the group's space; a plain part to turn, one to carry
// off the table and back, and one that stays.
QByteArray clippedDrawing()
{
    const QByteArray defs =
        "<defs>"
        "<clipPath id=\"leftHalf\" clipPathUnits=\"userSpaceOnUse\">"
        + rect({1.0, 1.0, 0.5, 0.5}, "") + "</clipPath>"
        + "<mask id=\"topHalf\" maskUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"684\" height=\"648\">"
        + rect({3.0, 1.0, 1.0, 0.25}, "", "fill=\"#ffffff\"") + "</mask>"
        + "<clipPath id=\"band\">" + rect({5.0, 1.2, 2.0, 0.2}, "") + "</clipPath>"
        + "<clipPath id=\"innerHalf\"><rect x=\"0\" y=\"0\" width=\"0.4\" height=\"0.3\"/></clipPath>"
        + "</defs>";
    const QByteArray content =
        rect({1.0, 1.0, 1.0, 0.5}, "clipped", "fill=\"#000000\" clip-path=\"url(#leftHalf)\"")
        + rect({3.0, 1.0, 1.0, 0.5}, "masked", "fill=\"#000000\" mask=\"url(#topHalf)\"")
        + "<g id=\"clippedGroup\" clip-path=\"url(#band)\">" + rect({5.0, 1.0, 0.6, 0.6}, "bandA")
        + rect({6.2, 1.0, 0.6, 0.6}, "bandB") + "</g>"
        + "<g id=\"turnedGroup\" transform=\"translate(" + u(1.0) + "," + u(3.0) + ")\">"
        + "<g transform=\"scale(72)\">"
        + "<rect id=\"innerClipped\" x=\"0\" y=\"0\" width=\"0.8\" height=\"0.3\" fill=\"#000000\" "
          "clip-path=\"url(#innerHalf)\"/></g></g>"
        + rect({3.0, 3.0, 1.2, 0.3}, "turned") + rect({5.0, 3.0, 0.8, 0.4}, "carried")
        + rect({8.0, 8.0, 1.0, 0.5}, "still");
    QByteArray svg = page(content);
    svg.replace("<pageSet>", defs + "<pageSet>");
    return svg;
}

// What each part shows (and must print) as drawn.
std::map<QString, Printed> clippedAsDrawn()
{
    return {{"clipped", {{1.0, 1.0, 0.5, 0.5}}},     {"masked", {{3.0, 1.0, 1.0, 0.25}}},
            {"bandA", {{5.0, 1.2, 0.6, 0.2}}},       {"bandB", {{6.2, 1.2, 0.6, 0.2}}},
            {"innerClipped", {{1.0, 3.0, 0.4, 0.3}}}, {"turned", {{3.0, 3.0, 1.2, 0.3}}},
            {"carried", {{5.0, 3.0, 0.8, 0.4}}},     {"still", {{8.0, 8.0, 1.0, 0.5}}}};
}

// The ink that the view shows against the same parts as the print.
void expectShown(EditAndPrint &m, const std::map<QString, Printed> &parts, double tolerance)
{
    QImage image;
    expectInk(shownInk(m, image), parts, tolerance);
}

} // namespace

// Each clipped, masked or turned part moved by the arrow keys (the clip
// and the mask go with the part they cut), a turned part turned by a typed
// angle and moved, a part carried past the table's right edge by the keys
// and back, and one pushed half past the drawing's edge: printed as the
// view shows it, also after everything is undone, redone, and the job
// saved, closed and opened again.
TEST_F(EditThenPrint, ClippedMaskedAndTurnedPartsMovedByKeysArePrintedAsShown)
{
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Clipped and masked parts"), clippedDrawing(), QStringLiteral("<list/>")));
    const double tolerance = 1.5 / m.pixel + 0.03;
    const std::map<QString, Printed> drawn = clippedAsDrawn();
    ASSERT_NO_FATAL_FAILURE(expectShown(m, drawn, tolerance));
    std::map<QString, Printed> expected = drawn;
    const auto nudged = [&](const QPointF &chosenAt, Qt::Key arrow, int presses, std::initializer_list<const char *> ids) {
        m.choose(chosenAt);
        const QRectF before = m.info->property("selectionRectInInches").toRectF();
        const QPointF by = m.nudge(arrow, presses);
        ASSERT_EVENTUALLY(QLineF(m.info->property("selectionRectInInches").toRectF().topLeft(), before.topLeft() + by)
                                  .length()
                              < 0.02,
                          5000)
            << "the selection did not move";
        for (const char *id : ids)
            expected[QString::fromLatin1(id)].box.translate(by);
    };
    const std::vector<Edit> edits{
        {"a clipped part nudged right and down",
         [&] {
             nudged({1.25, 1.25}, Qt::Key_Right, 20, {"clipped"});
             nudged({1.6, 1.25}, Qt::Key_Down, 15, {"clipped"});
         }},
        {"a masked part nudged down", [&] { nudged({3.5, 1.1}, Qt::Key_Down, 25, {"masked"}); }},
        {"a group clipped as a whole nudged down",
         [&] { nudged({5.3, 1.3}, Qt::Key_Down, 30, {"bandA", "bandB"}); }},
        {"a part clipped inside a group of its own transform nudged right",
         [&] { nudged({1.2, 3.15}, Qt::Key_Right, 20, {"innerClipped"}); }},
        {"a part turned by a typed angle, then nudged left and up",
         [&] {
             m.choose({3.6, 3.15});
             m.type("angleField", 30);
             ASSERT_EVENTUALLY(std::abs(std::abs(m.info->property("selectionAngle").toDouble()) - M_PI / 6) < 1e-3,
                               5000);
             const double turned = m.info->property("selectionAngle").toDouble() * 180 / M_PI;
             expected["turned"].box = turnAbout(QPointF(3.6, 3.15), turned).mapRect(drawn.at("turned").box);
             const QPointF by = m.nudge(Qt::Key_Left, 12) + m.nudge(Qt::Key_Up, 9);
             expected["turned"].box.translate(by);
         }},
        {"a part carried past the table's right edge by the keys and back",
         [&] {
             m.choose({5.4, 3.2});
             const int out = int(std::lround(20.0 * m.pixel));
             for (int i = 0; i < out; ++i)
                 m.key(Qt::Key_Right);
             ASSERT_EVENTUALLY(m.info->property("selectionRectInInches").toRectF().left() > 24.0, 5000)
                 << "the part did not leave the table";
             for (int i = 0; i < out - 10; ++i)
                 m.key(Qt::Key_Left);
             ASSERT_EVENTUALLY(
                 std::abs(m.info->property("selectionRectInInches").toRectF().left() - 5.0 - 10 / m.pixel) < 0.02,
                 5000)
                 << "the part did not come back";
             expected["carried"].box.translate(10 / m.pixel, 0);
         }},
        {"a part pushed half past the drawing's right edge by the keys",
         [&] {
             m.choose({8.5, 8.25});
             const QPointF by = m.nudge(Qt::Key_Right, int(std::lround(1.0 * m.pixel)));
             ASSERT_EVENTUALLY(
                 std::abs(m.info->property("selectionRectInInches").toRectF().left() - 8.0 - by.x()) < 0.02, 5000)
                 << "the part did not move";
             expected["still"].box.translate(by);
         }},
    };
    makeEditsAndPrint(m, edits, drawn, expected, tolerance,
                      [&](const std::map<QString, Printed> &parts) { expectShown(m, parts, tolerance); });
}

namespace {

} // namespace

// A job of three pages: the middle page left out by its tab's box and a part
// moved on the last page, then saved as a copy. From the list the copy
// prints the first and the last page (with the moved part), the job it was
// made from all three as stored.
TEST_F(EditThenPrint, ACopyOfAJobWithAPageLeftOutPrintsFromTheListAsItWasLeft)
{
    constexpr int pages = 3;
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Three pages, one left out, saved as a copy"), pagesDrawing(pages),
                                   pagesProcesses(pages, kPower)));
    const double tolerance = 1.5 / m.pixel + 0.03;
    const auto drawn = pagesAsDrawn<pages>(kPower);
    auto edited = drawn;
    ASSERT_NO_FATAL_FAILURE(clickPrintPage(m, 1, false));
    ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, 2));
    m.choose(redBox(2).center());
    const QPointF by = m.nudge(Qt::Key_Right, int(std::lround(0.5 * m.pixel)));
    ASSERT_EVENTUALLY(std::abs(m.info->property("selectionRectInInches").toRectF().left() - redBox(2).left() - by.x())
                          < 0.02,
                      5000)
        << "the part did not move";
    edited[2]["red"].box.translate(by);
    const QString copy = savedAsACopy(m);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(copy.isEmpty());
    {
        SCOPED_TRACE("the copy");
        const std::vector<QByteArray> files = printedFromTheList(m, copy, 2);
        expectPages(files, {edited[0], edited[2]}, tolerance);
    }
    {
        SCOPED_TRACE("the job it was made from");
        const size_t before = m.machine.received().size();
        quickPrintFromTheList(m.name, sceneFolder());
        for (int p = 0; p < pages; ++p) {
            SCOPED_TRACE("page " + std::to_string(p + 1));
            expectPrinted(m.file(before + size_t(p)), drawn[size_t(p)], tolerance);
        }
    }
}

// A part moved on the second page and the first page left out by its
// tab's box, saved with the dialog open, then the drawing reverted (answered
// Yes) with the second page shown: Quick Print sends both pages as the job
// came in, and so does the list's print once the dialog is closed.
TEST_F(EditThenPrint, ARevertAfterASavedEditOnTheSecondPagePrintsEveryPageAsItCameIn)
{
    EditAndPrint m;
    // The job as it came in: its processes kept beside its drawing.
    m.name = QStringLiteral("Two pages, saved and reverted");
    const int settingsId =
        std::get<1>(addJobRows(m.name, sceneFolder(), pagesDrawing(kPages), pagesProcesses(kPages, kPower)));
    QSqlQuery keep(DBMain::inst().database());
    keep.prepare(QStringLiteral("UPDATE Settings SET OriginalProcessSettings = ProcessSettings WHERE ID = ?"));
    keep.addBindValue(settingsId);
    ASSERT_TRUE(keep.exec()) << keep.lastError().text().toStdString();
    ASSERT_NO_FATAL_FAILURE(m.openAgain());
    const double tolerance = 1.5 / m.pixel + 0.03;
    const Pages drawn = pagesAsDrawn<kPages>(kPower);
    QPointF by;
    ASSERT_NO_FATAL_FAILURE(by = blackNudgedOnTheSecondPage(m));
    ASSERT_NO_FATAL_FAILURE(clickPrintPage(m, 0, false));
    ASSERT_NO_FATAL_FAILURE(m.save(false));
    {
        SCOPED_TRACE("saved");
        Pages edited = drawn;
        edited[1]["black"].box.translate(by);
        const std::vector<QByteArray> files = m.quickPrintPages(1);
        expectPrinted(files[0], edited[1], tolerance);
    }
    QQuickItem *revert = named("revertButton", m.dialog);
    ASSERT_TRUE(revert);
    ASSERT_EVENTUALLY(revert->isVisible() && revert->isEnabled(), 5000);
    ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, 1));
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Yes);
    clickWhereDrawn(revert);
    ASSERT_EVENTUALLY(m.display->property("svgLoaded").toBool() && !revert->isEnabled(), 10000)
        << "the drawing is not reverted";
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);
    ASSERT_EVENTUALLY(pageTabs(m.dialog).size() == size_t(kPages), 10000)
        << "the reverted job shows " << pageTabs(m.dialog).size() << " page tabs";
    {
        SCOPED_TRACE("reverted, printed from the dialog");
        expectPages(m.quickPrintPages(kPages), drawn, tolerance);
    }
    ASSERT_NO_FATAL_FAILURE(closeAnswering(QDialogButtonBox::Discard));
    {
        SCOPED_TRACE("closed, printed from the list");
        expectPages(printedFromTheList(m, m.name, kPages), drawn, tolerance);
    }
}

// The job printed from the list while the dashboard is slow to read its
// requests; before it reads the print, the job is opened, a part moved on
// its second page and the dialog saved and closed. The machine gets the job
// as it was at the list's click (the save waits until the dashboard has read
// the print); the next print from the list has the move, once.
TEST_F(EditThenPrint, AnEditSavedWhileAPrintFromTheListWaitsReachesOnlyTheNextPrint)
{
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Edited while its list print waits"), pagesDrawing(kPages),
                                   pagesProcesses(kPages, kPower)));
    const double tolerance = 1.5 / m.pixel + 0.03;
    const Pages drawn = pagesAsDrawn<kPages>(kPower);
    ASSERT_NO_FATAL_FAILURE(closeAnswering(QDialogButtonBox::Discard));

    m.holdCommands();
    const size_t files = m.machine.received().size();
    ASSERT_NO_FATAL_FAILURE(quickPrintFromTheList(m.name, sceneFolder()));
    ASSERT_EVENTUALLY(m.printsHeld() == 1, 30000) << "the print was not asked";

    ASSERT_NO_FATAL_FAILURE(m.openAgain());
    QPointF by;
    ASSERT_NO_FATAL_FAILURE(by = blackNudgedOnTheSecondPage(m));
    Pages edited = drawn;
    edited[1]["black"].box.translate(by);
    Config::inst().setAutoCloseAfterSaveJM(true);
    const int saves = m.saved->count();
    LogCapture log;
    click(areaButton("saveButton"));
    ASSERT_EVENTUALLY(log.contains(QStringLiteral("waits until the print asked of it has been read")), 10000)
        << "the save does not wait for the print asked before it";
    EXPECT_EQ(m.saved->count(), saves) << "stored before the print asked before it was read";
    m.letCommandsThrough();
    ASSERT_EVENTUALLY(primaryDialog() == nullptr, 30000) << "the dialog stays open";
    {
        SCOPED_TRACE("the print asked before the edit");
        expectPages({m.file(files), m.file(files + 1)}, drawn, tolerance);
    }
    {
        SCOPED_TRACE("printed from the list after the save");
        expectPages(printedFromTheList(m, m.name, kPages), edited, tolerance);
    }
}

// On the second page a part duplicated (Ctrl+D) and the copy nudged, and a
// part of the first page copied and pasted in place onto it; the job saved
// as a copy and closed. From the list the copy prints the duplicate and the
// pasted part on the second page beside the parts they came from (each
// once), the job it was made from as stored; so does the copy opened again,
// from its dialog.
TEST_F(EditThenPrint, PartsDuplicatedAndPastedOnTheSecondPagePrintInACopyOfTheJob)
{
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Duplicated and pasted, saved as a copy"), pagesDrawing(kPages),
                                   pagesProcesses(kPages, kPower)));
    const double tolerance = 1.5 / m.pixel + 0.03;
    const Pages drawn = pagesAsDrawn<kPages>(kPower);
    Pages edited = drawn;
    ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, 1));
    m.choose(redBox(1).center());
    m.key(Qt::Key_D, Qt::ControlModifier);
    const QPointF by = m.nudge(Qt::Key_Right, int(std::lround(1.2 * m.pixel)));
    ASSERT_EVENTUALLY(std::abs(m.info->property("selectionRectInInches").toRectF().left() - redBox(1).left() - by.x())
                          < 0.02,
                      5000)
        << "the copy did not move";
    edited[1]["the red part's duplicate"] = {redBox(1).translated(by), true, false, kPower};
    ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, 0));
    m.choose(blackBox(0).center());
    m.key(Qt::Key_C, Qt::ControlModifier);
    ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, 1));
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    m.key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EVENTUALLY(m.info->property("hasSelectedItems").toBool(), 5000) << "nothing was pasted";
    edited[1]["the first page's part"] = {blackBox(0), true, false, kPower};

    const QString copy = savedAsACopy(m);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(copy.isEmpty());
    {
        SCOPED_TRACE("the copy printed from the list");
        expectPages(printedFromTheList(m, copy, kPages), edited, tolerance);
    }
    {
        SCOPED_TRACE("the job it was made from printed from the list");
        expectPages(printedFromTheList(m, m.name, kPages), drawn, tolerance);
    }
    m.name = copy;
    ASSERT_NO_FATAL_FAILURE(m.openAgain());
    SCOPED_TRACE("the copy opened and printed from its dialog");
    expectPages(m.quickPrintPages(kPages), edited, tolerance);
}

namespace {

// Parts placed by the stored drawing's own offsets (its "x" and "y" on a
// group and on a path, after the path's turn).
QByteArray offsetDrawing()
{
    return page("<g id=\"offsetGroup\" x=\"72\" y=\"36\">" + rect({1.0, 1.0, 1.0, 0.5}, "inOffsetGroup") + "</g>"
                + "<path id=\"offsetPath\" x=\"36\" y=\"36\" transform=\"rotate(30, 252, 252)\" "
                  "d=\"M 216 216 h 72 v 36 h -72 z\" fill=\"#000000\"/>"
                + "<g id=\"nested\" x=\"36\" y=\"0\" transform=\"translate(72, 0)\"><g x=\"0\" y=\"72\">"
                + rect({4.0, 5.0, 0.8, 0.4}, "inNested") + "</g></g>" + rect({8.0, 8.0, 1.0, 0.5}, "still"));
}

std::map<QString, Printed> offsetAsDrawn()
{
    return {{"inOffsetGroup", {{2.0, 1.5, 1.0, 0.5}}},
            {"offsetPath", {turnAbout({3.5, 3.5}, 30).mapRect(QRectF(3.0, 3.0, 1.0, 0.5)).translated(0.5, 0.5)}},
            {"inNested", {{5.5, 6.0, 0.8, 0.4}}},
            {"still", {{8.0, 8.0, 1.0, 0.5}}}};
}

} // namespace

// Parts placed by offsets of their own or of their groups (one of them
// turned), moved by the arrow keys: printed where the view shows them.
TEST_F(EditThenPrint, PartsPlacedByOffsetsMovedByKeysArePrintedAsShown)
{
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Offset parts"), offsetDrawing(), QStringLiteral("<list/>")));
    const double tolerance = 1.5 / m.pixel + 0.03;
    const std::map<QString, Printed> drawn = offsetAsDrawn();
    ASSERT_NO_FATAL_FAILURE(expectShown(m, drawn, tolerance));
    std::map<QString, Printed> expected = drawn;
    const auto nudge = [&](const char *id, Qt::Key arrow, int presses) {
        QPointF by;
        ASSERT_NO_FATAL_FAILURE(m.chooseAndNudge(expected.at(QString::fromLatin1(id)).box.center(), arrow, presses, &by));
        expected[QString::fromLatin1(id)].box.translate(by);
    };
    const std::vector<Edit> edits{
        {"a group placed by its offset nudged down", [&] { nudge("inOffsetGroup", Qt::Key_Down, 30); }},
        {"a turned path placed by its offset nudged right", [&] { nudge("offsetPath", Qt::Key_Right, 25); }},
        {"a part in groups of offsets and a move nudged left", [&] { nudge("inNested", Qt::Key_Left, 20); }},
    };
    makeEditsAndPrint(m, edits, drawn, expected, tolerance,
                      [&](const std::map<QString, Printed> &parts) { expectShown(m, parts, tolerance); });
}

// A part moved on the second page and saved with the dialog open; the move
// undone and the job printed from the dialog (the undone state saved with
// the print); the move redone and the dialog closed, its question answered
// Discard. From the list the job prints as it was when it last printed:
// the move undone; opened again, it shows that, and redone steps are gone.
TEST_F(EditThenPrint, AMoveUndoneAcrossASaveAndRedoneUnsavedPrintsFromTheListAsLastSaved)
{
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Undone across a save"), pagesDrawing(kPages),
                                   pagesProcesses(kPages, kPower)));
    const double tolerance = 1.5 / m.pixel + 0.03;
    const Pages drawn = pagesAsDrawn<kPages>(kPower);
    QPointF by;
    ASSERT_NO_FATAL_FAILURE(by = blackNudgedOnTheSecondPage(m));
    ASSERT_NO_FATAL_FAILURE(m.save(false));
    ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, 0));
    m.undoAll();
    {
        SCOPED_TRACE("undone after the save, printed from the dialog");
        expectPages(m.quickPrintPages(kPages), drawn, tolerance);
    }
    m.redoAll();
    ASSERT_NO_FATAL_FAILURE(closeAnswering(QDialogButtonBox::Discard));
    {
        SCOPED_TRACE("redone, closed discarding, printed from the list");
        expectPages(printedFromTheList(m, m.name, kPages), drawn, tolerance);
    }
    ASSERT_NO_FATAL_FAILURE(m.openAgain());
    EXPECT_FALSE(UndoRedoManager::inst().allowRedo()) << "steps of the closed dialog are offered";
    SCOPED_TRACE("opened again, printed from its dialog");
    expectPages(m.quickPrintPages(kPages), drawn, tolerance);
}

namespace {

// The stored drawing of a job as another program (Debian's sqlite3, as the
// dashboard is a program of its own) reads it from the database file.
QString drawingReadElsewhere(int jobId)
{
    QProcess tool;
    tool.start(QStringLiteral("sqlite3"),
               {DBMain::inst().path(),
                QStringLiteral("SELECT d.JobData FROM Jobs j JOIN JobData d ON d.ID = j.JobDataID WHERE j.ID = %1")
                    .arg(jobId)});
    return tool.waitForFinished(60000) ? QString::fromUtf8(tool.readAllStandardOutput()) : QString();
}

} // namespace

// When the dashboard (another program, with a database connection of its
// own) reads a print asked for by the dialog's Quick Print or by the list
// just after the dialog closed with its question answered Save, the edit
// is already in the database file.
TEST_F(EditThenPrint, APrintIsAskedOnlyOnceItsEditIsInTheDatabaseFile)
{
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Read by another program"), pagesDrawing(kPages),
                                   pagesProcesses(kPages, kPower)));
    const int jobId = jobIdOf(m.name);
    ASSERT_GT(jobId, 0);
    const QString asStored = drawingReadElsewhere(jobId);
    std::vector<QString> seen;
    const QMetaObject::Connection reading = QObject::connect(
        &m.handler, &SocketCommandHandler::signal_requestPrint, &m.handler,
        [&](int id, int, QTransform, QString) { seen.push_back(id == jobId ? drawingReadElsewhere(id) : QString()); });
    const auto nudged = [&](int page, Qt::Key arrow) {
        ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, page));
        m.choose(blackBox(page).center());
        const QRectF before = m.info->property("selectionRectInInches").toRectF();
        const QPointF by = m.nudge(arrow, 30);
        ASSERT_EVENTUALLY(QLineF(m.info->property("selectionRectInInches").toRectF().topLeft(), before.topLeft() + by)
                                  .length()
                              < 0.02,
                          5000);
    };
    ASSERT_NO_FATAL_FAILURE(nudged(1, Qt::Key_Down));
    m.quickPrintPages(kPages);
    const QString afterQuickPrint = drawingReadElsewhere(jobId);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].toStdString(), afterQuickPrint.toStdString()) << "Quick Print was read before its save was stored";
    EXPECT_NE(afterQuickPrint.toStdString(), asStored.toStdString()) << "Quick Print stored nothing";

    ASSERT_NO_FATAL_FAILURE(nudged(0, Qt::Key_Right));
    ASSERT_NO_FATAL_FAILURE(closeAnswering(QDialogButtonBox::Save));
    printedFromTheList(m, m.name, kPages);
    const QString afterListPrint = drawingReadElsewhere(jobId);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NE(afterListPrint.toStdString(), afterQuickPrint.toStdString()) << "the save at the close was not stored";
    EXPECT_EQ(seen[1].toStdString(), afterListPrint.toStdString()) << "the list's print was read before the save";
    QObject::disconnect(reading);
}

// A job of a page 3 inches square on the bench laser (origin in the top
// left corner): a part nudged by the arrow keys, then the galvo chosen in
// the dialog's machine box (the page stays where it lies on the table).
// Quick Print sends both parts to the galvo where the dialog shows them, in
// the galvo's coordinates (from the middle of its field), the nudge kept;
// so does the job saved, closed and opened again.
TEST_F(EditThenPrint, AnEditKeptWhenAnotherMachineIsChosenInTheDialogIsPrintedThere)
{
    SecondMachineGalvo galvo;
    const std::map<QString, Printed> &drawn = smallPageParts();
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Nudged, then another machine"), smallPageDrawing(), smallPageProcesses(kPower)));
    const double tolerance = 1.5 / m.pixel + 0.03;
    QPointF by;
    ASSERT_NO_FATAL_FAILURE(nudgeAndChooseTheGalvo(m, &by));
    // The galvo counts from the middle of its field.
    const QPointF shift(-2, -2);
    std::map<QString, Printed> expected = drawn;
    expected["nudged"].box.translate(by);
    for (auto &entry : expected) {
        entry.second.box.translate(shift);
        entry.second.engravePower = kPower;
    }
    {
        SCOPED_TRACE("on the galvo chosen");
        expectPrinted(m.quickPrint(), expected, tolerance);
    }
    {
        SCOPED_TRACE("shown on the galvo's field");
        std::map<QString, Printed> onTheField = expected;
        for (auto &entry : onTheField) {
            entry.second.box.translate(-shift);
            entry.second.engravePower = -1;
        }
        QImage image;
        expectInk(shownInk(m, image), onTheField, tolerance);
    }
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    SCOPED_TRACE("saved, closed and opened again");
    expectPrinted(m.quickPrint(), expected, tolerance);
}

namespace {

// How the second page of a job of two pages is placed by an attribute of
// its own, and where that puts its parts: box * scale + shift.
struct PagePlacement {
    const char *name;
    const char *attributes;
    double scale;
    QPointF shift;
};

const PagePlacement kPlacements[] = {
    {"ByAnOffset", "x=\"72\" y=\"36\"", 1.0, {1.0, 0.5}},
    {"ByATransformThatScales", "x=\"0\" y=\"0\" transform=\"matrix(0.8 0 0 0.8 36 18)\"", 0.8, {0.5, 0.25}},
};

class PagePlacedByItsOwnAttributes : public EditThenPrint, public ::testing::WithParamInterface<PagePlacement>
{
};

} // namespace

// A job of two pages, the second placed by an offset or a transform of its
// own: a part of the second page picked by a click where it shows (and
// framed there) and nudged by the arrow keys. Each page prints where the
// view shows it, the second with its placement and the nudge; so too in the
// job saved, closed and opened again, which asks nothing when closed
// untouched. (The editor picked and framed the parts of such a page as if
// it had no placement: a click on a part took nothing, the frame stood away
// from it.)
TEST_P(PagePlacedByItsOwnAttributes, APartNudgedThereIsPickedAndPrintedWhereTheViewShowsIt)
{
    const PagePlacement &placement = GetParam();
    QByteArray drawing = pagesDrawing(kPages);
    const QByteArray plain = "<page ignore=\"0\" x=\"0\" y=\"0\">";
    const int second = drawing.lastIndexOf(plain);
    ASSERT_GT(second, 0);
    drawing.replace(second, plain.size(), "<page ignore=\"0\" " + QByteArray(placement.attributes) + ">");
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("A page placed ") + QString::fromLatin1(placement.name), drawing,
                                   pagesProcesses(kPages, kPower)));
    {
        // Opened and closed untouched, the job asks nothing.
        LogCapture log;
        ASSERT_NO_FATAL_FAILURE(closeAnswering(QDialogButtonBox::Discard));
        EXPECT_EQ(log.lines().filter(QStringLiteral("Message answered automatically:")).size(), 0)
            << log.lines().join('\n').toStdString();
        ASSERT_NO_FATAL_FAILURE(m.openAgain());
    }
    const double tolerance = 1.5 / m.pixel + 0.03;
    Pages expected = pagesAsDrawn<kPages>(kPower);
    for (auto &entry : expected[1]) {
        const QRectF r = entry.second.box;
        entry.second.box = QRectF(r.topLeft() * placement.scale + placement.shift, r.size() * placement.scale);
    }
    const auto expectShownPage = [&](int page) {
        SCOPED_TRACE("page " + std::to_string(page + 1) + " shown");
        ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, page));
        std::map<QString, Printed> parts = expected[size_t(page)];
        for (auto &entry : parts)
            entry.second.engravePower = -1;
        QImage image;
        expectInk(shownInk(m, image), parts, tolerance);
    };
    ASSERT_NO_FATAL_FAILURE(expectShownPage(1));
    {
        SCOPED_TRACE("as drawn");
        expectPages(m.quickPrintPages(kPages), expected, tolerance);
    }
    ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, 1));
    // Picked where it shows, and framed there.
    m.choose(expected[1]["black"].box.center());
    const QRectF before = m.info->property("selectionRectInInches").toRectF();
    EXPECT_LT(QLineF(before.topLeft(), expected[1]["black"].box.topLeft()).length(), 0.02)
        << "framed at (" << before.left() << ", " << before.top() << ")";
    const QPointF by = m.nudge(Qt::Key_Down, 30) + m.nudge(Qt::Key_Right, 20);
    ASSERT_EVENTUALLY(QLineF(m.info->property("selectionRectInInches").toRectF().topLeft(), before.topLeft() + by).length()
                          < 0.02,
                      5000)
        << "the part did not move";
    expected[1]["black"].box.translate(by);
    ASSERT_NO_FATAL_FAILURE(expectShownPage(1));
    {
        SCOPED_TRACE("nudged");
        expectPages(m.quickPrintPages(kPages), expected, tolerance);
    }
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    ASSERT_NO_FATAL_FAILURE(expectShownPage(1));
    SCOPED_TRACE("saved, closed and opened again");
    expectPages(m.quickPrintPages(kPages), expected, tolerance);
}

INSTANTIATE_TEST_SUITE_P(Placements, PagePlacedByItsOwnAttributes, ::testing::ValuesIn(kPlacements),
                         [](const ::testing::TestParamInfo<PagePlacement> &info) { return std::string(info.param.name); });
