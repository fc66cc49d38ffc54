// Copies in the job edit dialog the operator's way: a part copied in one
// job and pasted into another opened after it (at the middle of the view,
// and in place on its second page), a part copied on one page and pasted
// in place onto another, a part duplicated and the copy dragged. Printed
// with the dialog's Quick Print through the dashboard's print queue to a
// raw listener of the test on 127.0.0.1, each page's print is decoded and
// laid over librsvg's rendering of that page as the edits left it, and so
// is the dialog's view of the page; after everything is undone and redone,
// and in the job saved, closed and opened again.
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/job-manager/ellpartstestsupport.h"
#include "tests/job-manager/rsvgeditprinttestsupport.h"
#include "tests/support/eventually.h"

#include <QLineF>
#include <QPolygonF>
#include <QTest>
#include <QTransform>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;
using namespace RsvgEditPrintTest;
using namespace EllPartsTest;

const Match kCopies{"editprint3-copies", 1, 500};
constexpr int kPower = 31;

// Every page printed (Quick Print prints each page of the job) and shown
// against the parts of that page.
void expectPagesPrintedAndShown(EditAndPrint &m, const std::vector<Parts> &pages, const char *what, double tolerance)
{
    SCOPED_TRACE(what);
    const std::vector<QByteArray> files = m.quickPrintPages(int(pages.size()));
    ASSERT_EQ(files.size(), pages.size());
    for (size_t p = 0; p < pages.size(); ++p) {
        const std::string page = std::string(what) + " page " + std::to_string(p + 1);
        expectPrintedAsPlaced(files[p], pages[p], page.c_str(), tolerance, kCopies);
        ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, int(p)));
        expectShownAsRendered(m, drawingOf(pages[p]), page.c_str(), inkBoxes(pages[p]), kCopies);
    }
}

} // namespace

// In a job of two pages opened after another job in which a part was copied
// (Ctrl+C), the operator pastes that part (Ctrl+V: at the middle of the
// view) on the first page and drags it; shows the second page and pastes it
// in place there (Ctrl+Shift+V) and nudges it; copies a part of the first
// page and pastes it in place on the second, nudged; duplicates a part of
// the second page (Ctrl+D) and drags the copy. Each page prints what its
// view shows: the parts of the other job with a process of pasted items,
// the job's own copies with the process of the part they were copied from;
// so too after everything is undone (the pages as drawn) and redone, and in
// the job saved, closed and opened again.
TEST_F(EditThenPrint, CopiesPastedFromAnotherJobOntoPagesAndDuplicatedArePrintedWhereShown)
{
    const Parts source{{"still", {{8.0, 8.0, 1.0, 0.5}, {}}}, {"src", {{2.0, 6.0, 1.0, 0.5}, {}}}};
    {
        EditAndPrint other;
        ASSERT_NO_FATAL_FAILURE(other.open(QStringLiteral("Copied from"), drawingOf(source),
                                           engravingOf(QStringLiteral("S"), 45, {source})));
        ASSERT_NO_FATAL_FAILURE(other.choose(onInk(source.at("src"))));
        other.key(Qt::Key_C, Qt::ControlModifier);
    }
    const std::vector<Parts> drawn{
        {{"still0", {{8.0, 8.0, 1.0, 0.5}, {}, kPower}}, {"a0", {{1.0, 1.0, 1.0, 0.5}, {}, kPower}}},
        {{"still1", {{8.0, 8.0, 1.0, 0.5}, {}, kPower}}, {"a1", {{1.0, 3.0, 1.0, 0.5}, {}, kPower}}},
    };
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(
        m.open(QStringLiteral("Pasted into"), pagesOf(drawn), engravingOf(QStringLiteral("E"), kPower, drawn)));
    const double tolerance = 1.5 / m.pixel + 0.03;
    std::vector<Parts> expected = drawn;
    const auto pixels = [&](const QPointF &inches) {
        return QPoint(int(std::lround(inches.x() * m.pixel)), int(std::lround(inches.y() * m.pixel)));
    };
    const auto frame = [&] { return m.info->property("selectionRectInInches").toRectF(); };
    // The pasted part chosen alone, framed at `at` (inches).
    const auto pastedAt = [&](const QPointF &at, const QSizeF &size) {
        ASSERT_EVENTUALLY(chosenCount(m) == 1, 5000) << "nothing pasted";
        ASSERT_EVENTUALLY(QLineF(frame().topLeft(), at).length() < 0.02, 5000)
            << "framed at " << frame().left() << ", " << frame().top();
        EXPECT_NEAR(frame().width(), size.width(), 0.02);
        EXPECT_NEAR(frame().height(), size.height(), 0.02);
    };
    const auto dragged = [&](Placed &part, const QPointF &way) {
        const QPoint by = pixels(way);
        drag(m.at(onInk(part)).toPoint(), by);
        part.moved *= QTransform::fromTranslate(by.x() / m.pixel, by.y() / m.pixel);
        ASSERT_EVENTUALLY(QLineF(frame().topLeft(), inkBox(part).topLeft()).length() < 0.02, 5000)
            << "the drag left it at " << frame().left() << ", " << frame().top();
    };
    const auto nudged = [&](Placed &part, Qt::Key arrow, double inches) {
        const QPointF by = m.nudge(arrow, int(std::lround(inches * m.pixel)));
        part.moved *= QTransform::fromTranslate(by.x(), by.y());
        ASSERT_EVENTUALLY(QLineF(frame().topLeft(), inkBox(part).topLeft()).length() < 0.02, 5000)
            << "the nudge left it at " << frame().left() << ", " << frame().top();
    };
    const QRectF src = source.at("src").drawn;
    {
        SCOPED_TRACE("as drawn");
        expectPagesPrintedAndShown(m, expected, "as drawn", tolerance);
    }
    ASSERT_FALSE(HasFailure()) << "the job is not printed as drawn";
    const std::vector<Edit> edits{
        {"the other job's part pasted at the middle of the view on the first page, and dragged",
         [&] {
             ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, 0));
             ASSERT_NO_FATAL_FAILURE(m.deselect());
             m.key(Qt::Key_V, Qt::ControlModifier);
             ASSERT_EVENTUALLY(chosenCount(m) == 1, 5000) << "nothing pasted";
             const QPointF at = frame().topLeft();
             ASSERT_NO_FATAL_FAILURE(pastedAt(at, src.size()));
             Placed &pasted = expected[0]["src"] = {src, QTransform::fromTranslate(at.x() - src.x(), at.y() - src.y())};
             ASSERT_NO_FATAL_FAILURE(m.deselect());
             ASSERT_NO_FATAL_FAILURE(dragged(pasted, {-2.0, 1.2}));
         }},
        {"the other job's part pasted in place on the second page, and nudged",
         [&] {
             ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, 1));
             ASSERT_NO_FATAL_FAILURE(m.deselect());
             m.key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
             ASSERT_NO_FATAL_FAILURE(pastedAt(src.topLeft(), src.size()));
             ASSERT_NO_FATAL_FAILURE(nudged(expected[1]["src"] = {src, {}}, Qt::Key_Up, 1.5));
         }},
        {"a part of the first page copied and pasted in place onto the second, nudged",
         [&] {
             ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, 0));
             ASSERT_NO_FATAL_FAILURE(m.choose(onInk(drawn[0].at("a0"))));
             m.key(Qt::Key_C, Qt::ControlModifier);
             ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, 1));
             ASSERT_NO_FATAL_FAILURE(m.deselect());
             m.key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
             const QRectF a0 = drawn[0].at("a0").drawn;
             ASSERT_NO_FATAL_FAILURE(pastedAt(a0.topLeft(), a0.size()));
             ASSERT_NO_FATAL_FAILURE(nudged(expected[1]["a0 copy"] = {a0, {}, kPower}, Qt::Key_Right, 3.0));
         }},
        {"a part of the second page duplicated and the copy dragged",
         [&] {
             ASSERT_NO_FATAL_FAILURE(m.choose(onInk(drawn[1].at("a1"))));
             m.key(Qt::Key_D, Qt::ControlModifier);
             const QRectF a1 = drawn[1].at("a1").drawn;
             ASSERT_NO_FATAL_FAILURE(pastedAt(a1.topLeft(), a1.size()));
             ASSERT_NO_FATAL_FAILURE(dragged(expected[1]["a1 copy"] = {a1, {}, kPower}, {3.5, 1.2}));
         }},
    };
    for (const Edit &edit : edits) {
        SCOPED_TRACE(edit.name);
        edit.make();
        if (HasFatalFailure())
            return;
    }
    expectPagesPrintedAndShown(m, expected, "after the edits", tolerance);
    ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, 0));
    m.undoAll();
    expectPagesPrintedAndShown(m, drawn, "after undoing everything", tolerance);
    m.redoAll();
    expectPagesPrintedAndShown(m, expected, "after redoing everything", tolerance);
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    expectPagesPrintedAndShown(m, expected, "saved, closed and opened again", tolerance);
}

namespace {

// The user units an inch of the drawing copied from and of the one pasted
// into.
struct Units {
    const char *name;
    double from, into;
};

class PastedAcrossUnits : public EditThenPrint, public ::testing::WithParamInterface<Units>
{
};

} // namespace

// A part turned by its own transform, a picture and an upright part copied
// together (chosen by Shift-clicks) from a job whose drawing counts other
// user units to the inch than the job they are pasted into: pasted in place
// (Ctrl+Shift+V) they lie where they lay, at the size they had, in inches;
// pasted again at the middle of the view (Ctrl+V) and dragged, they keep
// that size. Printed, the copies lie as librsvg draws them, and the view
// shows the same; so too after everything is undone and redone, and in the
// job saved, closed and opened again.
TEST_P(PastedAcrossUnits, CopiesKeepTheirPlaceAndSizeInInches)
{
    const Units units = GetParam();
    Parts source{
        {"still", {{8.0, 8.0, 1.0, 0.5}, {}}},
        {"turned", {{1.0, 1.0, 1.2, 0.4}, turnAbout({1.6, 1.2}, 30)}},
        {"picture", {{3.5, 1.0, 1.6, 0.8}, {}, -1, true}},
        {"upright", {{1.0, 2.5, 0.8, 0.4}, {}}},
    };
    const std::vector<const char *> copied{"turned", "picture", "upright"};
    {
        EditAndPrint other;
        ASSERT_NO_FATAL_FAILURE(other.open(QStringLiteral("Copied in ") + QString::fromLatin1(units.name),
                                           drawingOf(source, units.from), QStringLiteral("<list/>")));
        ASSERT_NO_FATAL_FAILURE(other.choose(onInk(source.at(copied[0]))));
        for (size_t i = 1; i < copied.size(); ++i)
            QTest::mouseClick(view(), Qt::LeftButton, Qt::ShiftModifier, other.at(onInk(source.at(copied[i]))).toPoint());
        ASSERT_EVENTUALLY(chosenCount(other) == copied.size(), 5000) << chosenCount(other);
        other.key(Qt::Key_C, Qt::ControlModifier);
    }
    // Parts in two far corners, so that the fitted view shows the page.
    const Parts drawn{{"still", {{8.0, 8.0, 1.0, 0.5}, {}}}, {"own", {{0.3, 0.3, 0.5, 0.3}, {}}}};
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Pasted into ") + QString::fromLatin1(units.name),
                                   drawingOf(drawn, units.into), QStringLiteral("<list/>")));
    const double tolerance = 1.5 / m.pixel + 0.03;
    Parts expected = drawn;
    // The frame round the copies: a picture's whole box, white half too.
    QRectF copiedFrame;
    for (const char *id : copied) {
        const Placed &part = source.at(id);
        copiedFrame = copiedFrame.united(part.picture ? part.moved.map(QPolygonF(part.drawn)).boundingRect()
                                                      : inkBox(part));
    }
    const auto frame = [&] { return m.info->property("selectionRectInInches").toRectF(); };
    const auto expectFramed = [&](const QRectF &want) {
        ASSERT_EVENTUALLY(QLineF(frame().topLeft(), want.topLeft()).length() < 0.02, 5000)
            << "framed at " << frame().left() << ", " << frame().top() << ", not " << want.left() << ", " << want.top();
        EXPECT_NEAR(frame().width(), want.width(), 0.02);
        EXPECT_NEAR(frame().height(), want.height(), 0.02);
    };
    const std::vector<Edit> edits{
        {"pasted in place",
         [&] {
             ASSERT_NO_FATAL_FAILURE(m.deselect());
             m.key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
             ASSERT_EVENTUALLY(chosenCount(m) == copied.size(), 5000) << chosenCount(m);
             ASSERT_NO_FATAL_FAILURE(expectFramed(copiedFrame));
             for (const char *id : copied)
                 expected[id] = source.at(id);
         }},
        {"pasted at the middle of the view and dragged",
         [&] {
             ASSERT_NO_FATAL_FAILURE(m.deselect());
             m.key(Qt::Key_V, Qt::ControlModifier);
             ASSERT_EVENTUALLY(chosenCount(m) == copied.size(), 5000) << chosenCount(m);
             const QPointF at = frame().topLeft();
             ASSERT_NO_FATAL_FAILURE(expectFramed(QRectF(at, copiedFrame.size())));
             const QPointF shift = at - copiedFrame.topLeft();
             const QPoint by(int(std::lround(-1.0 * m.pixel)), int(std::lround(1.2 * m.pixel)));
             const QPointF moved = shift + QPointF(by) / m.pixel;
             // Dragged by one of them, all chosen.
             drag(m.at(onInk(source.at("upright")) + shift).toPoint(), by);
             ASSERT_NO_FATAL_FAILURE(expectFramed(copiedFrame.translated(moved)));
             for (const char *id : copied) {
                 Placed copy = source.at(id);
                 copy.moved *= QTransform::fromTranslate(moved.x(), moved.y());
                 expected[QByteArray(id) + " again"] = copy;
             }
         }},
    };
    // (The stored job holds a picture, which plain SVG places otherwise.)
    editAndPrintThrough(m, edits, drawn, expected, tolerance, kCopies, false);
}

INSTANTIATE_TEST_SUITE_P(Units, PastedAcrossUnits,
                         ::testing::Values(Units{"MillimetresIntoPoints", 25.4, 72}, Units{"PointsIntoMillimetres", 72, 25.4},
                                           Units{"PixelsIntoMillimetres", 96, 25.4}),
                         [](const ::testing::TestParamInfo<Units> &info) { return std::string(info.param.name); });
