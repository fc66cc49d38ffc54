// Everything on the second page of a job of two pages taken with Ctrl+A in
// the job edit dialog and edited as one: flipped by the display's context
// menu and by the tools' button, nudged by arrow keys (and Shift with an
// arrow key, which moves nothing), duplicated and the copies nudged, cut and
// pasted in place onto the first page. Printed with the dialog's Quick Print
// through the dashboard's print queue to a listener of the test on
// 127.0.0.1, each page's print is decoded: the second page's parts where the
// dialog's edits put them, the first page untouched but for what was pasted
// onto it; so too after everything is undone and redone, and in the job
// saved, closed and opened again. A page emptied so (Ctrl+A and Delete)
// is not sent (the machine would run it as a job that burns nothing), the
// other prints as edited; a job emptied whole sends the machine nothing, and
// the operator is told.
#include "common/gui/undo-commands/undoredomanager.h"
#include "dashboard/print-generation/printingmanager.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/support/eventually.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <map>
#include <string>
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
    return pagesOf({rect(barBox, "bar0") + rect(blockBox, "block0"), rect(barBox, "bar1") + rect(blockBox, "block1")});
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

// Quick Print clicked; the print files the machine got for it, once no
// more come.
std::vector<QByteArray> printed(EditAndPrint &m, size_t expected)
{
    const size_t before = m.received().size();
    const int asked = m.printed->count();
    QQuickItem *button = named("quickPrintButton", m.dialog);
    EXPECT_TRUE(button);
    if (!button)
        return {};
    EXPECT_TRUE(QTest::qWaitFor([&] { return button->isVisible() && button->isEnabled(); }, 10000));
    click(button);
    EXPECT_TRUE(QTest::qWaitFor([&] { return m.printed->count() > asked; }, 20000)) << "nothing printed";
    EXPECT_TRUE(QTest::qWaitFor([&] { return m.received().size() >= before + expected; }, 60000))
        << "the machine got " << m.received().size() - before << " print files of " << expected;
    // A page sent twice, or one not asked for, would come soon after.
    QTest::qWait(1500);
    std::vector<QByteArray> files;
    const std::vector<std::string> got = m.received();
    for (size_t i = before; i < got.size(); ++i)
        files.push_back(QByteArray::fromStdString(got[i]));
    return files;
}

// Ink of the print files, once each: the files that burn something held
// against `pages` in order; every other file burns nothing.
void expectBurned(const std::vector<QByteArray> &files, const std::vector<Page> &pages, double tolerance)
{
    size_t page = 0;
    for (size_t f = 0; f < files.size(); ++f) {
        SCOPED_TRACE("print file " + std::to_string(f + 1));
        const std::vector<Ink> ink = decodedInk(files[f]);
        if (ink.empty())
            continue;
        if (page == pages.size()) {
            ADD_FAILURE() << "a print file burns what no page holds";
            continue;
        }
        expectInk(ink, pages[page++], tolerance);
    }
    EXPECT_EQ(page, pages.size()) << "pages that hold something were not burned";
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
        expectPagesPrinted(m, {firstPage, secondPage}, tolerance, when);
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
             clickWhereDrawn(named("flipVerticalButton", tools));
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

// The second page emptied with Ctrl+A and Delete, the part of the first
// nudged: the machine gets the first page alone, as edited, and no job for
// the empty one; undone, both pages as drawn; redone, and in the job saved,
// closed and opened again, the first page alone again.
TEST_F(EditThenPrint, APageEmptiedByTheKeysIsNotSent)
{
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("A page emptied"), twoPageDrawing(), QStringLiteral("<list/>")));
    const double tolerance = 1.5 / m.pixel + 0.03;
    const auto printedAs = [&](const std::vector<Page> &pages, size_t files, const char *when) {
        SCOPED_TRACE(when);
        const std::vector<QByteArray> got = printed(m, files);
        EXPECT_EQ(got.size(), files) << "a page that burns nothing reached the machine";
        expectBurned(got, pages, tolerance);
    };
    ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, 1));
    m.key(Qt::Key_A, Qt::ControlModifier);
    ASSERT_EVENTUALLY(m.info->property("hasSelectedItems").toBool(), 5000);
    m.key(Qt::Key_Delete);
    ASSERT_EVENTUALLY(!m.info->property("hasSelectedItems").toBool(), 5000) << "nothing was deleted";
    ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, 0));
    Page first = asDrawn();
    QPointF by;
    ASSERT_NO_FATAL_FAILURE(m.chooseAndNudge(barBox.center(), Qt::Key_Down, int(std::lround(1.0 * m.pixel)), &by));
    first["bar"].box.translate(by);
    ASSERT_NO_FATAL_FAILURE(m.deselect());

    printedAs({first}, 1, "after the edits");
    m.undoAll();
    printedAs({asDrawn(), asDrawn()}, 2, "after undoing everything");
    m.redoAll();
    printedAs({first}, 1, "after redoing everything");
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    printedAs({first}, 1, "saved, closed and opened again");
}

// Everything on both pages deleted: nothing reaches the machine, and the
// operator is told why; undone, both pages print again.
TEST_F(EditThenPrint, AJobEmptiedWholeSendsNothingAndIsTold)
{
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("A job emptied"), twoPageDrawing(), QStringLiteral("<list/>")));
    const double tolerance = 1.5 / m.pixel + 0.03;
    for (const int page : {1, 0}) {
        ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, page));
        m.key(Qt::Key_A, Qt::ControlModifier);
        ASSERT_EVENTUALLY(m.info->property("hasSelectedItems").toBool(), 5000);
        m.key(Qt::Key_Delete);
        ASSERT_EVENTUALLY(!m.info->property("hasSelectedItems").toBool(), 5000) << "nothing was deleted";
    }
    QSignalSpy told(&PrintingManager::inst(), &PrintingManager::signal_error);
    const std::vector<QByteArray> files = printed(m, 0);
    EXPECT_TRUE(files.empty()) << files.size() << " print files reached the machine";
    ASSERT_EVENTUALLY(!told.isEmpty(), 10000) << "the operator was not told that nothing was printed";
    EXPECT_TRUE(told.first().at(1).toString().contains(QStringLiteral("turned off or empty")))
        << told.first().at(1).toString().toStdString();
    m.undoAll();
    expectBurned(printed(m, 2), {asDrawn(), asDrawn()}, tolerance);
}
