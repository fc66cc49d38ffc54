// Everything on the second page of a job of two pages taken with Ctrl+A in
// the job edit dialog and edited as one: flipped by the display's context
// menu and by the tools' button, nudged by arrow keys (and Shift with an
// arrow key, which moves nothing), duplicated and the copies nudged, cut and
// pasted in place onto the first page. Printed with the dialog's Quick Print
// through the dashboard's print queue to a listener of the test on
// 127.0.0.1, each page's print is decoded: the second page's parts where the
// dialog's edits put them, the first page untouched but for what was pasted
// onto it; so too after everything is undone and redone, and in the job
// saved, closed and opened again.
#include "common/gui/undo-commands/undoredomanager.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/support/eventually.h"

#include <QTest>

#include <cmath>
#include <map>
#include <vector>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;

using Page = std::map<QString, Printed>;

// On each page: a bar, a block and a word, the same on both pages, each id
// followed by its page.
const QRectF barBox(1.0, 1.0, 1.0, 0.5), blockBox(3.0, 2.0, 0.5, 1.0);

QByteArray twoPageDrawing()
{
    QByteArray pages;
    for (const QByteArray p : {QByteArray("0"), QByteArray("1")})
        pages += "<page ignore=\"0\" x=\"0\" y=\"0\">" + rect(barBox, "bar" + p) + rect(blockBox, "block" + p)
                 + "</page>";
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"9.5in\" "
           "height=\"9in\" viewBox=\"0 0 684 648\"><pageSet>"
           + pages + "</pageSet></svg>";
}

const Page &asDrawn()
{
    static const Page page{{"bar", {barBox}}, {"block", {blockBox}}};
    return page;
}

QRectF mirrored(const QRectF &r, const QRectF &frame, bool horizontally)
{
    if (horizontally)
        return QRectF(frame.left() + frame.right() - r.right(), r.top(), r.width(), r.height());
    return QRectF(r.left(), frame.top() + frame.bottom() - r.bottom(), r.width(), r.height());
}

QRectF frameOf(const Page &page)
{
    QRectF frame;
    for (const auto &[id, part] : page)
        frame = frame.isNull() ? part.box : frame.united(part.box);
    return frame;
}

} // namespace

TEST_F(EditThenPrint, EverythingOnTheSecondPageTakenWithCtrlAIsEditedThereAlone)
{
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Everything on a page"), twoPageDrawing(), QStringLiteral("<list/>")));
    const double tolerance = 1.5 / m.pixel + 0.03;
    QQuickItem *tools = named("previewTools", m.dialog);
    ASSERT_TRUE(tools);
    Page first = asDrawn(), second = asDrawn();
    const auto printedAs = [&](const Page &firstPage, const Page &secondPage, const char *when) {
        SCOPED_TRACE(when);
        const std::vector<QByteArray> files = m.quickPrintPages(2);
        ASSERT_EQ(files.size(), 2u);
        {
            SCOPED_TRACE("first page");
            expectPrinted(files[0], firstPage, tolerance);
        }
        {
            SCOPED_TRACE("second page");
            expectPrinted(files[1], secondPage, tolerance);
        }
    };
    const auto frame = [&] { return m.info->property("selectionRectInInches").toRectF(); };
    // Everything on the page shown chosen with Ctrl+A: the frame of `page`.
    const auto all = [&](const Page &page) {
        ASSERT_NO_FATAL_FAILURE(m.deselect());
        m.key(Qt::Key_A, Qt::ControlModifier);
        const QRectF expected = frameOf(page);
        ASSERT_EVENTUALLY(QLineF(frame().topLeft(), expected.topLeft()).length() < 0.02
                              && QLineF(frame().bottomRight(), expected.bottomRight()).length() < 0.02,
                          5000)
            << "Ctrl+A took another frame than the page's parts, from (" << frame().left() << ", " << frame().top()
            << ") to (" << frame().right() << ", " << frame().bottom() << ")";
    };
    const auto flipAll = [&](Page &page, bool horizontally) {
        const QRectF f = frameOf(page);
        for (auto &[id, part] : page)
            part.box = mirrored(part.box, f, horizontally);
    };
    const auto nudgeAll = [&](Page &page, Qt::Key arrow, double inches) {
        const QRectF before = frame();
        const QPointF by = m.nudge(arrow, int(std::lround(inches * m.pixel)));
        ASSERT_EVENTUALLY(QLineF(frame().topLeft(), before.topLeft() + by).length() < 0.02, 5000)
            << "the selection did not move";
        for (auto &[id, part] : page)
            part.box.translate(by);
    };
    ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, 1));
    const std::vector<Edit> edits{
        {"everything flipped horizontally by the context menu", [&] {
             ASSERT_NO_FATAL_FAILURE(all(second));
             const QPointF on = second["bar"].box.center();
             ASSERT_TRUE(chooseInTheContextMenu(m.at(on).toPoint(), QString(), QStringLiteral("Flip Horizontally")));
             flipAll(second, true);
             ASSERT_EVENTUALLY(std::abs(frame().left() - frameOf(second).left()) < 0.02, 5000);
         }},
        {"everything flipped vertically by the tools' button", [&] {
             ASSERT_NO_FATAL_FAILURE(all(second));
             click(named("flipVerticalButton", tools));
             flipAll(second, false);
             ASSERT_EVENTUALLY(std::abs(frame().top() - frameOf(second).top()) < 0.02, 5000);
         }},
        {"Shift with the arrow keys moves nothing, the arrow keys alone move everything", [&] {
             ASSERT_NO_FATAL_FAILURE(all(second));
             const QRectF before = frame();
             for (const Qt::Key arrow : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up})
                 for (int i = 0; i < 5; ++i)
                     m.key(arrow, Qt::ShiftModifier);
             QTest::qWait(200);
             EXPECT_LT(QLineF(frame().topLeft(), before.topLeft()).length(), 0.005) << "Shift with an arrow moved it";
             EXPECT_EQ(m.display->property("currentPage").toInt(), 1) << "Shift with an arrow turned the page";
             ASSERT_NO_FATAL_FAILURE(nudgeAll(second, Qt::Key_Right, 1.0));
             ASSERT_NO_FATAL_FAILURE(nudgeAll(second, Qt::Key_Down, 0.5));
         }},
        {"everything duplicated and the copies nudged down", [&] {
             ASSERT_NO_FATAL_FAILURE(all(second));
             m.key(Qt::Key_D, Qt::ControlModifier);
             ASSERT_EVENTUALLY(UndoRedoManager::inst().allowUndo(), 5000);
             Page copies;
             for (const auto &[id, part] : Page(second))
                 copies[id + "'s copy"] = part;
             ASSERT_NO_FATAL_FAILURE(nudgeAll(copies, Qt::Key_Down, 3.0));
             second.insert(copies.begin(), copies.end());
         }},
        {"the copies cut and pasted in place onto the first page", [&] {
             // The copies are still chosen.
             m.key(Qt::Key_X, Qt::ControlModifier);
             ASSERT_EVENTUALLY(!m.info->property("hasSelectedItems").toBool(), 5000) << "nothing was cut";
             for (auto it = second.begin(); it != second.end();)
                 if (it->first.endsWith("'s copy")) {
                     first[it->first] = it->second;
                     it = second.erase(it);
                 } else {
                     ++it;
                 }
             ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, 0));
             m.key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
             ASSERT_EVENTUALLY(m.info->property("hasSelectedItems").toBool(), 5000) << "nothing was pasted";
             ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, 1));
         }},
    };
    if (!makeEdits(edits))
        return;
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    printedAs(first, second, "after the edits");
    m.undoAll();
    printedAs(asDrawn(), asDrawn(), "after undoing everything");
    m.redoAll();
    printedAs(first, second, "after redoing everything");
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    printedAs(first, second, "saved, closed and opened again");
}
