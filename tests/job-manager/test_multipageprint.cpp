// Edits on one page of a job of three pages in the job edit dialog (a part
// moved, duplicated, deleted, pasted from or cut onto another page, all of
// the page moved, a process made of the selection, the process split by
// colour), undone and redone with another page shown, and the job printed
// with Quick Print, with yet another page shown, through the dashboard's
// print queue to a raw listener of the test on 127.0.0.1. Each page reaches
// the machine as a print file of its own, in the order of the pages, with
// its own parts alone; the pages the edit did not touch print as drawn; so
// too in the job saved, closed and opened again. The processes keep each
// page's parts under that page. A page left out of printing by its tab's
// box is not printed, whichever page is shown.
#include "common/database/processes/qmlprocessmodel.h"
#include "common/database/processes/qmlstructureprocess.h"
#include "common/svg/nodes/snode.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/job-manager/pagedjobtestsupport.h"
#include "tests/support/eventually.h"

#include <QLineF>
#include <QRegularExpression>
#include <QTest>

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <string>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;

constexpr int kPages = 3;
constexpr int kPower = 23;
using Pages = std::array<std::map<QString, Printed>, kPages>;

using namespace PagedJobTest;

Pages asDrawn()
{
    return pagesAsDrawn<kPages>(kPower);
}

QmlProcessModel *processModelOf(QQuickItem *dialog)
{
    return dialog ? qobject_cast<QmlProcessModel *>(dialog->property("processModel").value<QObject *>()) : nullptr;
}

// Every drawn part the processes hold under a page is a part of that page,
// and each drawn part is held once.
void expectProcessesKeepTheirPages(QQuickItem *dialog)
{
    QmlProcessModel *model = processModelOf(dialog);
    ASSERT_TRUE(model);
    const QRegularExpression drawnId(QStringLiteral("^(black|red|still)(\\d)$"));
    std::map<QString, int> held;
    for (int i = 0; i < model->count(); ++i) {
        const std::shared_ptr<QmlStructureProcess> process = model->processAt(i);
        ASSERT_TRUE(process);
        for (int p = 0; p < kPages; ++p)
            for (SNode *node : process->allNodesOfPage(p)) {
                const QRegularExpressionMatch match = drawnId.match(node->getId());
                if (!match.hasMatch())
                    continue;
                ++held[node->getId()];
                EXPECT_EQ(match.captured(2).toInt(), p) << node->getId().toStdString() << " held under page " << p;
            }
    }
    for (const auto &[name, times] : held)
        EXPECT_EQ(times, 1) << name.toStdString() << " held by the processes";
}

// An edit the operator makes on the middle page, the page it is made on
// shown first, and what it makes of the pages' prints.
struct PageEdit {
    const char *name;
    std::function<void(EditAndPrint &, Pages &)> make;
};

void moveOnTheMiddlePage(EditAndPrint &m, Pages &expected)
{
    m.choose(blackBox(1).center());
    const QPointF by = m.nudge(Qt::Key_Down, int(std::lround(0.6 * m.pixel)));
    ASSERT_EVENTUALLY(std::abs(m.info->property("selectionRectInInches").toRectF().top() - blackBox(1).top() - by.y())
                          < 0.02,
                      5000)
        << "the part did not move";
    expected[1]["black"].box.translate(by);
}

// Everything on the middle page chosen by Ctrl+A and nudged down.
void everythingOnTheMiddlePageMoved(EditAndPrint &m, Pages &expected)
{
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    m.key(Qt::Key_A, Qt::ControlModifier);
    ASSERT_EVENTUALLY(m.info->property("hasSelectedItems").toBool(), 5000) << "nothing chosen";
    const QRectF chosen = m.info->property("selectionRectInInches").toRectF();
    EXPECT_LT(QLineF(chosen.topLeft(), blackBox(1).topLeft()).length(), 0.02) << "more than the page's parts chosen";
    const QPointF by = m.nudge(Qt::Key_Down, int(std::lround(0.3 * m.pixel)));
    ASSERT_EVENTUALLY(std::abs(m.info->property("selectionRectInInches").toRectF().top() - chosen.top() - by.y()) < 0.02,
                      5000)
        << "the parts did not move";
    for (auto &entry : expected[1])
        entry.second.box.translate(by);
}

// The middle page's red part duplicated (Ctrl+D) and the copy nudged right.
void duplicateOnTheMiddlePage(EditAndPrint &m, Pages &expected)
{
    m.choose(redBox(1).center());
    m.key(Qt::Key_D, Qt::ControlModifier);
    const QPointF by = m.nudge(Qt::Key_Right, int(std::lround(1.2 * m.pixel)));
    ASSERT_EVENTUALLY(std::abs(m.info->property("selectionRectInInches").toRectF().left() - redBox(1).left() - by.x())
                          < 0.02,
                      5000)
        << "the copy did not move";
    expected[1]["the red part's copy"] = {redBox(1).translated(by), true, false, kPower};
}

// The middle page's black part dragged by the mouse, by a point off its
// middle.
void dragOnTheMiddlePage(EditAndPrint &m, Pages &expected)
{
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    const QPoint by(int(std::lround(0.8 * m.pixel)), int(std::lround(0.9 * m.pixel)));
    drag(m.at(blackBox(1).topLeft() + QPointF(0.2, 0.1)).toPoint(), by);
    const QPointF moved = QPointF(by) / m.pixel;
    ASSERT_EVENTUALLY(
        QLineF(m.info->property("selectionRectInInches").toRectF().topLeft(), blackBox(1).topLeft() + moved).length()
            < 0.02,
        5000)
        << "the part did not move";
    expected[1]["black"].box.translate(moved);
}

// The middle page's two parts taken by a band drawn round them and dragged
// together by the red one.
void bandAndDragOnTheMiddlePage(EditAndPrint &m, Pages &expected)
{
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    const QPointF from = blackBox(1).topLeft() - QPointF(0.2, 0.2), to = redBox(1).bottomRight() + QPointF(0.2, 0.2);
    drag(m.at(from).toPoint(), m.at(to).toPoint() - m.at(from).toPoint());
    ASSERT_EVENTUALLY(m.info->property("selectionRectInInches").toRectF() == blackBox(1).united(redBox(1)), 5000)
        << "the band did not take both parts";
    const QPoint by(int(std::lround(0.7 * m.pixel)), int(std::lround(0.4 * m.pixel)));
    drag(m.at(redBox(1).topLeft() + QPointF(0.1, 0.1)).toPoint(), by);
    for (const char *part : {"black", "red"})
        expected[1][QString::fromLatin1(part)].box.translate(QPointF(by) / m.pixel);
}

// The middle page's red part turned by its rotation band, Ctrl held, to 45
// degrees.
void turnOnTheMiddlePage(EditAndPrint &m, Pages &expected)
{
    m.choose(redBox(1).center());
    const QPoint from = m.at({redBox(1).right(), redBox(1).center().y()}).toPoint() + QPoint(20, 0);
    dragThrough(from, arcAbout(m.at(redBox(1).center()), from, 47), Qt::ControlModifier);
    ASSERT_EVENTUALLY(std::abs(m.info->property("selectionAngle").toDouble() - M_PI / 4) < 1e-3, 5000)
        << "turned by " << m.info->property("selectionAngle").toDouble() * 180 / M_PI;
    expected[1]["red"].box = turnAbout(redBox(1).center(), 45).mapRect(redBox(1));
}

void deleteOnTheMiddlePage(EditAndPrint &m, Pages &expected)
{
    m.choose(redBox(1).center());
    m.key(Qt::Key_Delete);
    ASSERT_EVENTUALLY(!m.info->property("hasSelectedItems").toBool(), 5000) << "nothing was deleted";
    expected[1].erase(QStringLiteral("red"));
}

// The first page's black part copied and pasted in place onto the middle
// page.
void pasteFromTheFirstPage(EditAndPrint &m, Pages &expected)
{
    ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, 0));
    m.choose(blackBox(0).center());
    m.key(Qt::Key_C, Qt::ControlModifier);
    ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, 1));
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    m.key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EVENTUALLY(m.info->property("hasSelectedItems").toBool(), 5000) << "nothing was pasted";
    EXPECT_LT(QLineF(m.info->property("selectionRectInInches").toRectF().center(), blackBox(0).center()).length(),
              0.02);
    expected[1]["the first page's copy"] = {blackBox(0), true, false, kPower};
}

// The middle page's black part cut away (Ctrl+X) and pasted in place onto
// the last page.
void cutOntoTheLastPage(EditAndPrint &m, Pages &expected)
{
    m.choose(blackBox(1).center());
    m.key(Qt::Key_X, Qt::ControlModifier);
    ASSERT_EVENTUALLY(!m.info->property("hasSelectedItems").toBool(), 5000) << "nothing was cut";
    ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, 2));
    m.key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EVENTUALLY(m.info->property("hasSelectedItems").toBool(), 5000) << "nothing was pasted";
    expected[1].erase(QStringLiteral("black"));
    expected[2]["the middle page's black part"] = {blackBox(1), true, false, kPower};
}

// The one process split by colour on the Processes page with the middle
// page shown: its red parts on every page go to a process of their own of
// the same values, and every page prints as drawn.
void splitByColour(EditAndPrint &m, Pages &)
{
    QmlProcessModel *model = processModelOf(m.dialog);
    ASSERT_TRUE(model);
    m.dialog->setProperty("currentEditTab", 1);
    QQuickItem *page = named("processesPage", m.dialog);
    ASSERT_TRUE(page);
    QQuickItem *row = nullptr;
    ASSERT_EVENTUALLY((row = named("processListRow0", named("processList", page))) && row->isVisible(), 5000);
    click(row);
    click(named("splitColorButton", page));
    ASSERT_EVENTUALLY(model->count() == 2, 5000) << "not split";
    m.dialog->setProperty("currentEditTab", 0);
}

// The middle page's red part given a process of its own by the button for
// the selection: that process holds it alone, under its page.
void aProcessOfTheSelection(EditAndPrint &m, Pages &)
{
    QmlProcessModel *model = processModelOf(m.dialog);
    ASSERT_TRUE(model);
    m.choose(redBox(1).center());
    QQuickItem *plus = named("selectionButton", m.dialog);
    ASSERT_TRUE(plus);
    ASSERT_EVENTUALLY(plus->isEnabled(), 5000);
    click(plus);
    ASSERT_EVENTUALLY(model->count() == 2, 5000) << "no process made";
    int alone = 0;
    for (int i = 0; i < model->count(); ++i) {
        const std::shared_ptr<QmlStructureProcess> process = model->processAt(i);
        ASSERT_TRUE(process);
        QStringList held;
        for (int p = 0; p < kPages; ++p)
            for (SNode *node : process->allNodesOfPage(p))
                held << node->getId() + QLatin1Char('@') + QString::number(p);
        alone += held == QStringList{QStringLiteral("red1@1")};
    }
    EXPECT_EQ(alone, 1) << "no process holds the chosen part alone";
}

const PageEdit kEdits[] = {
    {"APartMoved", moveOnTheMiddlePage},
    {"APartDragged", dragOnTheMiddlePage},
    {"TwoPartsBandedAndDragged", bandAndDragOnTheMiddlePage},
    {"APartTurnedByItsBand", turnOnTheMiddlePage},
    {"APartDeleted", deleteOnTheMiddlePage},
    {"EverythingOnThePageMoved", everythingOnTheMiddlePageMoved},
    {"APartDuplicated", duplicateOnTheMiddlePage},
    {"APartPastedFromAnotherPage", pasteFromTheFirstPage},
    {"APartCutOntoAnotherPage", cutOntoTheLastPage},
    {"TheProcessSplitByColour", splitByColour},
    {"AProcessOfTheSelection", aProcessOfTheSelection},
};

class MultiPageEditThenPrint : public EditThenPrint, public ::testing::WithParamInterface<PageEdit>
{
};

// The job printed with `shown` the page on the display: each page's file
// against what is expected of it, in the order of the pages.
void expectPagesPrinted(EditAndPrint &m, int shown, const Pages &expected, double tolerance, const char *when)
{
    SCOPED_TRACE(when);
    ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, shown));
    const std::vector<QByteArray> files = m.quickPrintPages(kPages);
    for (int p = 0; p < kPages; ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        expectPrinted(files[size_t(p)], expected[size_t(p)], tolerance);
    }
    ASSERT_NO_FATAL_FAILURE(expectProcessesKeepTheirPages(m.dialog));
}

} // namespace

// The edit made on the middle page; printed with the last page shown, then
// undone with the first page shown and redone with the last, and saved,
// closed and opened again: every page prints its own parts in order, the
// other pages as drawn.
TEST_P(MultiPageEditThenPrint, OnlyTheEditedPageChangesInPrint)
{
    const PageEdit &edit = GetParam();
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Three pages, ") + QString::fromLatin1(edit.name),
                                   pagesDrawing(kPages), pagesProcesses(kPages, kPower)));
    ASSERT_EQ(pageTabs(m.dialog).size(), size_t(kPages)) << "page tabs";
    const double tolerance = 1.5 / m.pixel + 0.03;
    const Pages drawn = asDrawn();
    ASSERT_NO_FATAL_FAILURE(expectPagesPrinted(m, 2, drawn, tolerance, "as drawn"));
    ASSERT_FALSE(HasFailure()) << "the job is not printed as drawn";

    Pages expected = drawn;
    ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, 1));
    ASSERT_NO_FATAL_FAILURE(edit.make(m, expected));
    ASSERT_NO_FATAL_FAILURE(expectPagesPrinted(m, 2, expected, tolerance, "after the edit"));

    ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, 0));
    m.undoAll();
    ASSERT_NO_FATAL_FAILURE(expectPagesPrinted(m, 0, drawn, tolerance, "undone with the first page shown"));
    ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, 2));
    m.redoAll();
    ASSERT_NO_FATAL_FAILURE(expectPagesPrinted(m, 2, expected, tolerance, "redone with the last page shown"));
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    ASSERT_NO_FATAL_FAILURE(expectPagesPrinted(m, 0, expected, tolerance, "saved, closed and opened again"));
}

INSTANTIATE_TEST_SUITE_P(Edits, MultiPageEditThenPrint, ::testing::ValuesIn(kEdits),
                         [](const ::testing::TestParamInfo<PageEdit> &info) { return std::string(info.param.name); });

namespace {

using MultiPagePrint = EditThenPrint;

} // namespace

// The middle page's "Print Page" box cleared, and Print clicked with that
// page shown: the machine gets the first and the last page, in order, each
// its own; so too in the job saved, closed and opened again. The box ticked
// again, all three pages print again, the first one first (a page left over
// from before would come first).
TEST_F(MultiPagePrint, APageLeftOutIsNotPrintedWhicheverPageIsShown)
{
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Three pages, one left out"), pagesDrawing(kPages),
                                   pagesProcesses(kPages, kPower)));
    const double tolerance = 1.5 / m.pixel + 0.03;
    const Pages drawn = asDrawn();
    const auto printedWithout = [&](const char *when) {
        SCOPED_TRACE(when);
        ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, 1));
        const std::vector<QByteArray> files = m.quickPrintPages(2);
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i == 0 ? "the first file" : "the second file");
            expectPrinted(files[size_t(i)], drawn[size_t(2 * i)], tolerance);
        }
    };
    ASSERT_NO_FATAL_FAILURE(clickPrintPage(m, 1, false));
    ASSERT_NO_FATAL_FAILURE(printedWithout("left out"));
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    ASSERT_NO_FATAL_FAILURE(printedWithout("saved, closed and opened again"));
    ASSERT_NO_FATAL_FAILURE(clickPrintPage(m, 1, true));
    ASSERT_NO_FATAL_FAILURE(expectPagesPrinted(m, 1, drawn, tolerance, "ticked again"));
}
