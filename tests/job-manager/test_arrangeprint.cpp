// Parts arranged in the job edit dialog with the tools the operator reaches
// for beside the typed values: several parts taken by a band (wholly inside
// it, or with Alt touched by it) and moved by the arrow keys, pressed or
// held down, the arrow keys with Shift or Ctrl (which move nothing); a part
// cut from one job and pasted into another, moved there, duplicated and its
// copy moved, a part deleted and the delete undone; parts moved onto another
// page of a job, turned there by fixed steps and sized by corner handles;
// values typed into the tools' fields without Return; a part nudged past
// the edge of a clipped page, with a construction line in the job and
// without. Each job printed with the dialog's Quick Print at once after the
// last move, through the dashboard's print queue to a raw listener of the
// test on its own loopback address (127.0.0.45 to 127.0.0.49); every print
// decoded and laid over librsvg's rendering of the parts where the moves
// put them, and so the dialog's view (the pictures that differ kept as
// artefacts); after everything is undone and redone, and in the job saved,
// closed and opened again.
#include "dashboard/print-generation/printingmanager.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/job-manager/ellpartstestsupport.h"
#include "tests/job-manager/rsvgeditprinttestsupport.h"
#include "tests/support/eventually.h"
#include "tests/support/rawlistener.h"
#include "tests/support/transmittertiming.h"

#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTransform>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;
using namespace RsvgEditPrintTest;
using namespace EllPartsTest;

const Match kArranged{"arrangeprint", 3, 200};

// An arrow key held down on the display for `repeats` repeats and let go, as
// the keyboard sends it: each press a view pixel; how far, in inches.
QPointF held(EditAndPrint &m, Qt::Key arrow, int repeats)
{
    m.display->forceActiveFocus();
    for (int i = 0; i <= repeats; ++i) {
        QKeyEvent press(QEvent::KeyPress, arrow, Qt::NoModifier, QString(), i > 0);
        QCoreApplication::sendEvent(window().view(), &press);
    }
    QKeyEvent release(QEvent::KeyRelease, arrow, Qt::NoModifier);
    QCoreApplication::sendEvent(window().view(), &release);
    const double by = (repeats + 1) / m.pixel;
    return arrow == Qt::Key_Right ? QPointF(by, 0) : arrow == Qt::Key_Left ? QPointF(-by, 0)
           : arrow == Qt::Key_Down ? QPointF(0, by) : QPointF(0, -by);
}

QPoint pixelsOf(const EditAndPrint &m, const QPointF &inches)
{
    return QPoint(int(std::lround(inches.x() * m.pixel)), int(std::lround(inches.y() * m.pixel)));
}

// A band drawn from `from` to `to` (inches, `from` on bare table), with
// `modifiers` held (Alt takes what it touches, else what lies wholly
// inside); the parts it took are `ids`.
void band(EditAndPrint &m, const QPointF &from, const QPointF &to, Qt::KeyboardModifiers modifiers,
          const std::vector<const char *> &ids)
{
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    drag(m.at(from).toPoint(), pixelsOf(m, to - from), modifiers);
    ASSERT_EVENTUALLY(chosenCount(m) == ids.size(), 5000) << chosenCount(m) << " parts taken, not " << ids.size();
}

} // namespace

using ArrangeThenPrint = EditThenPrint;

// Three parts taken by a band drawn round them (a fourth that the band only
// touches stays out) and nudged right and down; Shift and Ctrl with the
// arrows move nothing; the part the band touched taken with another by a
// band with Alt, nudged left and moved up by the arrow held down, the print
// asked at once after the key is let go.
TEST_F(ArrangeThenPrint, PartsTakenByABandAndMovedByTheArrowKeysArePrintedWhereShown)
{
    const Parts drawn{
        {"a", {{1.0, 1.0, 0.8, 0.4}, {}, -1, false, {}}},
        {"b", {{2.2, 1.2, 0.6, 0.5}, {}, -1, false, {}}},
        {"c", {{1.2, 2.0, 0.5, 0.5}, {}, -1, false, {}}},
        {"d", {{4.5, 1.0, 0.8, 0.4}, {}, -1, false, {}}},
        {"e", {{6.0, 6.0, 1.0, 0.5}, {}, -1, false, {}}},
        {"word", {{1.0, 4.5, 2.0, 0.5}, {}, -1, false, "MOVE"}},
    };
    EditAndPrint m;
    MachineAt at(m, "127.0.0.45");
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Band and keys"), drawingOf(drawn), QStringLiteral("<list/>")));
    const double tolerance = 1.5 / m.pixel + 0.03;
    QQuickItem *tools = named("previewTools", m.dialog);
    ASSERT_TRUE(tools);
    Parts expected = drawn;
    HandleEdits h{m, expected, tools};
    const auto movedTo = [&](const QRectF &before, const QPointF &by) {
        ASSERT_EVENTUALLY(QLineF(frameOf(m).rect.topLeft(), before.topLeft() + by).length() < 0.02, 5000)
            << "the frame is at " << frameOf(m).rect.left() << ", " << frameOf(m).rect.top() << ", not "
            << (before.topLeft() + by).x() << ", " << (before.topLeft() + by).y();
    };
    const std::vector<Edit> edits{
        {"three parts taken by a band round them and nudged right and down, the arrows with Shift or Ctrl moving "
         "nothing",
         [&] {
             ASSERT_NO_FATAL_FAILURE(band(m, {0.7, 0.7}, {3.1, 2.8}, Qt::NoModifier, {"a", "b", "c"}));
             const QRectF before = frameOf(m).rect;
             const QPointF by = m.nudge(Qt::Key_Right, 25) + m.nudge(Qt::Key_Down, 12);
             ASSERT_NO_FATAL_FAILURE(movedTo(before, by));
             h.moveAll({"a", "b", "c"}, QTransform::fromTranslate(by.x(), by.y()));
             for (const auto modifiers : {Qt::ShiftModifier, Qt::ControlModifier})
                 for (const Qt::Key arrow : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up})
                     for (int i = 0; i < 4; ++i)
                         m.key(arrow, modifiers);
             QTest::qWait(300);
             ASSERT_NO_FATAL_FAILURE(movedTo(before, by));
             EXPECT_EQ(chosenCount(m), 3u);
         }},
        {"a part a band without Alt only touches is not taken; with Alt, it and another it touches are, and are "
         "nudged left and moved up by the arrow held down; printed at once",
         [&] {
             ASSERT_NO_FATAL_FAILURE(band(m, {4.3, 0.8}, {6.4, 6.3}, Qt::NoModifier, {"d"}));
             ASSERT_NO_FATAL_FAILURE(band(m, {4.3, 0.8}, {6.4, 6.3}, Qt::AltModifier, {"d", "e"}));
             const QPointF by = m.nudge(Qt::Key_Left, 15) + held(m, Qt::Key_Up, 20);
             h.moveAll({"d", "e"}, QTransform::fromTranslate(by.x(), by.y()));
         }},
    };
    editAndPrintThrough(m, edits, drawn, expected, tolerance, kArranged);
}

namespace {

// The chosen parts' frame once it has settled where it stands.
QRectF settledFrame(EditAndPrint &m)
{
    QRectF last;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            QTest::qWait(100);
            return std::exchange(last, frameOf(m).rect) == last && !last.isEmpty();
        },
        5000));
    return last;
}

// A part pasted and where it landed: the part it copies moved so that its
// box's middle is the middle of the pasted frame.
Placed pastedAs(EditAndPrint &m, const Placed &copied)
{
    const QPointF by = settledFrame(m).center() - copied.moved.mapRect(copied.drawn).center();
    Placed pasted = copied;
    pasted.moved = copied.moved * QTransform::fromTranslate(by.x(), by.y());
    return pasted;
}

} // namespace

// A part cut from one job (saved without it) and pasted into another whose
// own parts carry the same names, moved there by the arrow keys and by a
// drag, duplicated and the copy nudged away; one of the job's own parts
// deleted and the delete undone, the print asked at once. The job cut from
// prints without the part, the other with the copies once each where the
// dialog shows them, its own parts where they were.
TEST_F(ArrangeThenPrint, APartCutFromOneJobPastedIntoAnotherMovedAndDuplicatedIsPrintedWhereShown)
{
    const Parts source{
        {"a", {{1.0, 1.0, 1.0, 0.5}, {}, -1, false, {}}},
        {"keep", {{6.0, 6.0, 1.0, 0.5}, {}, -1, false, {}}},
    };
    const Parts target{
        {"a", {{5.0, 1.0, 0.8, 0.4}, {}, -1, false, {}}},
        {"x", {{1.0, 5.0, 1.0, 0.5}, {}, -1, false, {}}},
        {"keep", {{6.0, 6.5, 1.0, 0.5}, {}, -1, false, {}}},
    };
    {
        EditAndPrint m;
        MachineAt at(m, "127.0.0.46");
        ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Cut from"), drawingOf(source), engravingOf("E", 40, {source})));
        const double tolerance = 1.5 / m.pixel + 0.03;
        ASSERT_NO_FATAL_FAILURE(m.choose(onInk(source.at("a"))));
        m.key(Qt::Key_X, Qt::ControlModifier);
        ASSERT_EVENTUALLY(!m.info->property("hasSelectedItems").toBool(), 5000) << "nothing was cut";
        Parts left = source;
        left.erase("a");
        ASSERT_NO_FATAL_FAILURE(m.save(true));
        expectPrintedAndShown(m, left, "the job cut from", tolerance, kArranged);
    }
    EditAndPrint m;
    MachineAt at(m, "127.0.0.47");
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Pasted into"), drawingOf(target), engravingOf("E", 40, {target})));
    const double tolerance = 1.5 / m.pixel + 0.03;
    QQuickItem *tools = named("previewTools", m.dialog);
    ASSERT_TRUE(tools);
    Parts expected = target;
    HandleEdits h{m, expected, tools};
    const std::vector<Edit> edits{
        {"the part pasted, nudged by the arrow keys and dragged",
         [&] {
             ASSERT_NO_FATAL_FAILURE(m.deselect());
             m.key(Qt::Key_V, Qt::ControlModifier);
             ASSERT_EVENTUALLY(chosenCount(m) == 1, 5000) << "nothing was pasted";
             expected["pasted"] = pastedAs(m, source.at("a"));
             const QPointF by = m.nudge(Qt::Key_Right, 20) + m.nudge(Qt::Key_Up, 10);
             h.moveAll({"pasted"}, QTransform::fromTranslate(by.x(), by.y()));
             const QPoint drag = pixelsOf(m, {1.0, -1.5});
             const QRectF before = settledFrame(m);
             EditSceneTest::drag(m.at(onInk(expected.at("pasted"))).toPoint(), drag);
             const QPointF dragged = QPointF(drag) / m.pixel;
             ASSERT_EVENTUALLY(QLineF(frameOf(m).rect.topLeft(), before.topLeft() + dragged).length() < 0.03, 5000)
                 << "the drag did not move the copy";
             h.moveAll({"pasted"}, QTransform::fromTranslate(dragged.x(), dragged.y()));
         }},
        {"the copy duplicated and the duplicate nudged down",
         [&] {
             ASSERT_NO_FATAL_FAILURE(h.choose({"pasted"}));
             m.key(Qt::Key_D, Qt::ControlModifier);
             ASSERT_EVENTUALLY(chosenCount(m) == 1, 5000);
             expected["duplicate"] = pastedAs(m, expected.at("pasted"));
             const QPointF by = m.nudge(Qt::Key_Down, int(std::lround(0.9 * m.pixel)));
             h.moveAll({"duplicate"}, QTransform::fromTranslate(by.x(), by.y()));
         }},
        {"one of the job's own parts deleted, the delete undone and the part nudged, printed at once",
         [&] {
             ASSERT_NO_FATAL_FAILURE(h.choose({"x"}));
             m.key(Qt::Key_Delete);
             ASSERT_EVENTUALLY(!m.info->property("hasSelectedItems").toBool(), 5000) << "nothing was deleted";
             m.key(Qt::Key_Z, Qt::ControlModifier);
             ASSERT_NO_FATAL_FAILURE(h.choose({"x"}));
             const QPointF by = m.nudge(Qt::Key_Right, 12);
             h.moveAll({"x"}, QTransform::fromTranslate(by.x(), by.y()));
         }},
    };
    editAndPrintThrough(m, edits, target, expected, tolerance, kArranged);
}

namespace {

// Quick Print clicked once on a job of that many pages: the print file of
// each page, the first page's first, as the machine at the test's address
// took them.
std::vector<QByteArray> quickPrintPagesAt(EditAndPrint &m, int pages)
{
    const size_t before = m.received().size();
    std::vector<QByteArray> files{m.quickPrint()};
    std::vector<std::string> got;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (got = m.received()).size() >= before + size_t(pages); }, 60000))
        << "the machine took " << got.size() - before << " pages of " << pages;
    for (size_t p = 1; p < size_t(pages) && before + p < got.size(); ++p)
        files.push_back(QByteArray::fromStdString(got[before + p]));
    return files;
}

void expectPagesPrintedAsPlaced(EditAndPrint &m, const std::vector<Parts> &pages, const char *what, double tolerance)
{
    SCOPED_TRACE(what);
    const std::vector<QByteArray> files = quickPrintPagesAt(m, int(pages.size()));
    ASSERT_EQ(files.size(), pages.size());
    for (size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        expectPrintedAsPlaced(files[p], pages[p], what, tolerance, kArranged);
    }
}

} // namespace

// On a job of two pages: a part taken on the first page by a band and cut,
// the second page shown and the part pasted in place there and nudged; the
// second page's own part and the copy taken by a band with Alt, turned by
// the band in two fixed steps, sized from a corner handle keeping their
// ratio and then from another with Shift (apart), the print asked at once
// after the last drag. Each page prints what it shows; so too in the job
// saved, closed and opened again.
TEST_F(ArrangeThenPrint, PartsMovedOntoAnotherPageTurnedAndSizedByHandlesPrintOnThatPage)
{
    const std::vector<Parts> drawn{
        {{"a", {{1.0, 1.0, 1.0, 0.5}, {}, -1, false, {}}}, {"still0", {{6.0, 6.0, 1.0, 0.5}, {}, -1, false, {}}}},
        {{"b", {{1.0, 3.0, 0.8, 0.6}, {}, -1, false, {}}}, {"still1", {{6.0, 7.0, 1.0, 0.5}, {}, -1, false, {}}}},
    };
    EditAndPrint m;
    MachineAt at(m, "127.0.0.48");
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Moved onto another page"), pagesOf(drawn), engravingOf("E", 40, drawn)));
    const double tolerance = 1.5 / m.pixel + 0.03;
    QQuickItem *tools = named("previewTools", m.dialog);
    ASSERT_TRUE(tools);
    expectPagesPrintedAsPlaced(m, drawn, "as drawn", tolerance);
    ASSERT_FALSE(HasFailure());
    std::vector<Parts> expected = drawn;
    HandleEdits h{m, expected[1], tools};
    const std::vector<Edit> edits{
        {"a part of the first page taken by a band and cut, pasted in place on the second and nudged",
         [&] {
             ASSERT_NO_FATAL_FAILURE(band(m, {0.8, 0.8}, {2.2, 1.7}, Qt::NoModifier, {"a"}));
             m.key(Qt::Key_X, Qt::ControlModifier);
             ASSERT_EVENTUALLY(!m.info->property("hasSelectedItems").toBool(), 5000) << "nothing was cut";
             expected[1]["a"] = expected[0].at("a");
             expected[0].erase("a");
             ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, 1));
             m.key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
             ASSERT_EVENTUALLY(chosenCount(m) == 1, 5000) << "nothing was pasted";
             expected[1]["a"] = pastedAs(m, expected[1].at("a"));
             const QPointF by = m.nudge(Qt::Key_Right, 30) + m.nudge(Qt::Key_Down, 20);
             h.moveAll({"a"}, QTransform::fromTranslate(by.x(), by.y()));
         }},
        {"the copy and the page's own part taken by a band with Alt, turned by two fixed steps, sized from a "
         "corner keeping their ratio and from another apart; printed at once",
         [&] {
             ASSERT_NO_FATAL_FAILURE(band(m, {0.5, 1.2}, {1.9, 3.3}, Qt::AltModifier, {"a", "b"}));
             ASSERT_NO_FATAL_FAILURE(h.turnByTheBand({"a", "b"}, 32, 2));
             ASSERT_NO_FATAL_FAILURE(h.dragHandle({"a", "b"}, 4, {0.4, 0.3}, Qt::NoModifier));
             const Frame f = frameOf(m);
             const QTransform turn = turnAbout(f.rect.center(), f.degrees);
             const QPointF grip = turn.map(onFrame(f.rect, kHandleWay[0]) + kHandleWay[0] * 10 / m.pixel);
             const QPoint by = pixelsOf(m, {-0.3, 0.2});
             drag(m.at(grip).toPoint(), by, Qt::ShiftModifier);
             const QPointF d = QPointF(by) / m.pixel;
             const QPointF factors = handleFactors(f.rect.size(), f.degrees, 0, true, d);
             h.moveAll({"a", "b"}, scaleAlong(turn.map(onFrame(f.rect, -kHandleWay[0])), factors.x(), factors.y(),
                                              f.degrees));
         }},
    };
    if (!makeEdits(edits))
        return;
    expectPagesPrintedAsPlaced(m, expected, "after the edits", tolerance);
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    expectPagesPrintedAsPlaced(m, expected, "saved, closed and opened again", tolerance);
}

// On a job of two pages, everything of one page (the second, or the first)
// taken by Ctrl+A, cut and pasted in place onto the other, nudged there,
// and the job printed at once: the other page prints with the parts, and
// the page left bare sends nothing (no empty job for the machine to run).
TEST_F(ArrangeThenPrint, APageLeftBareByAMoveOntoAnotherSendsNothing)
{
    const std::vector<Parts> drawn{
        {{"a", {{1.0, 1.0, 1.0, 0.5}, {}, -1, false, {}}}, {"still0", {{3.0, 3.4, 1.0, 0.5}, {}, -1, false, {}}}},
        {{"b", {{1.0, 3.0, 0.8, 0.6}, {}, -1, false, {}}}},
    };
    for (const int bare : {1, 0}) {
        SCOPED_TRACE(bare ? "the second page left bare" : "the first page left bare");
        const int kept = 1 - bare;
        EditAndPrint m;
        MachineAt at(m, "127.0.0.49");
        ASSERT_NO_FATAL_FAILURE(m.open(bare ? QStringLiteral("Second page left bare")
                                            : QStringLiteral("First page left bare"),
                                       pagesOf(drawn), engravingOf("E", 40, drawn)));
        const double tolerance = 1.5 / m.pixel + 0.03;
        QQuickItem *tools = named("previewTools", m.dialog);
        ASSERT_TRUE(tools);
        expectPagesPrintedAsPlaced(m, drawn, "as drawn", tolerance);
        ASSERT_FALSE(HasFailure());
        Parts onKept = drawn[size_t(kept)];
        HandleEdits h{m, onKept, tools};
        std::vector<const char *> moved;
        for (const auto &entry : drawn[size_t(bare)])
            moved.push_back(entry.first.constData());
        ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, bare));
        m.key(Qt::Key_A, Qt::ControlModifier);
        ASSERT_EVENTUALLY(chosenCount(m) == moved.size(), 5000) << "the page's parts were not all taken";
        const QRectF was = settledFrame(m);
        m.key(Qt::Key_X, Qt::ControlModifier);
        ASSERT_EVENTUALLY(!m.info->property("hasSelectedItems").toBool(), 5000) << "nothing was cut";
        ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, kept));
        m.key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_EVENTUALLY(chosenCount(m) == moved.size(), 5000) << "nothing was pasted";
        const QPointF landed = settledFrame(m).center() - was.center();
        for (const char *id : moved) {
            onKept[id] = drawn[size_t(bare)].at(id);
            onKept[id].moved = QTransform::fromTranslate(landed.x(), landed.y());
        }
        const QPointF by = m.nudge(Qt::Key_Right, 40) + m.nudge(Qt::Key_Down, int(std::lround(3.0 * m.pixel)));
        h.moveAll(moved, QTransform::fromTranslate(by.x(), by.y()));

        const size_t before = m.received().size();
        expectPrintedAsPlaced(m.quickPrint(), onKept, "the page kept", tolerance, kArranged);
        // A bare page would come right behind the other.
        QTest::qWait(3000);
        const std::vector<std::string> got = m.received();
        for (size_t i = before + 1; i < got.size(); ++i) {
            const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(QByteArray::fromStdString(got[i]));
            ADD_FAILURE() << "the machine got a print file " << i - before + 1 << " of " << got[i].size()
                          << " bytes, " << PrintFileDecoder::rasterInk(d.rows).dots << " dots, " << d.strokes.size()
                          << " strokes";
        }
    }
}

// A place typed into the tools' X field and a size into their width field,
// neither with Return, and Quick Print clicked at once: the print carries
// each value typed, as the view then shows it.
TEST_F(ArrangeThenPrint, AValueTypedWithoutReturnAndPrintedAtOnceIsPrinted)
{
    const Parts drawn{
        {"a", {{1.0, 1.0, 1.0, 0.5}, {}, -1, false, {}}},
        {"still", {{6.0, 6.0, 1.0, 0.5}, {}, -1, false, {}}},
    };
    EditAndPrint m;
    MachineAt at(m, "127.0.0.45");
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Typed without Return"), drawingOf(drawn), QStringLiteral("<list/>")));
    const double tolerance = 1.5 / m.pixel + 0.03;
    QQuickItem *tools = named("previewTools", m.dialog);
    ASSERT_TRUE(tools);
    Parts expected = drawn;
    HandleEdits h{m, expected, tools};
    ASSERT_NO_FATAL_FAILURE(h.choose({"a"}));
    ASSERT_NO_FATAL_FAILURE(chooseShownCorner(tools, 0));
    ASSERT_NO_FATAL_FAILURE(typeOver(tools, "xField", QLocale().toString(3.5, 'f', 3)));
    h.moveAll({"a"}, QTransform::fromTranslate(2.5, 0));
    expectPrintedAndShown(m, expected, "a place typed", tolerance, kArranged);
    ASSERT_NO_FATAL_FAILURE(h.choose({"a"}));
    ASSERT_NO_FATAL_FAILURE(setLinked(tools, true));
    ASSERT_NO_FATAL_FAILURE(typeOver(tools, "widthField", QLocale().toString(2.0, 'f', 3)));
    h.moveAll({"a"}, scaleAlong({3.5, 1.0}, 2.0, 2.0, 0));
    expectPrintedAndShown(m, expected, "a width typed", tolerance, kArranged);
}

// A part of a page clipped to itself nudged half past the page's right
// edge and another half past the table's left edge, once with no
// construction line in the job and once with one drawn by the construction
// tool: each time the machine gets the parts cut at those edges, and the
// operator is told once that the job is not burnt whole (and is told
// nothing while the parts lie on the page).
TEST_F(ArrangeThenPrint, PartsNudgedPastThePageAreCutThereAndToldWithAConstructionLineToo)
{
    const std::map<QString, Printed> drawn{{"right", {{8.0, 1.0, 1.0, 0.5}}},
                                           {"left", {{0.5, 3.0, 1.0, 0.5}}},
                                           {"still", {{4.0, 5.0, 1.0, 0.5}}}};
    for (const bool construction : {true, false}) {
        SCOPED_TRACE(construction ? "with a construction line" : "without a construction line");
        EditAndPrint m;
        MachineAt at(m, "127.0.0.46");
        ASSERT_NO_FATAL_FAILURE(m.open(construction ? QStringLiteral("Past the page, construction line")
                                                    : QStringLiteral("Past the page"),
                                       clippedPageOf(drawn), QStringLiteral("<list/>")));
        const double tolerance = 1.5 / m.pixel + 0.03;
        if (construction)
            ASSERT_NO_FATAL_FAILURE(drawConstructionLine(m, {4.5, 3.0}, {8.5, 3.6}));
        QSignalSpy warnedBefore(&PrintingManager::inst(), &PrintingManager::signal_warning);
        expectPrinted(m.quickPrint(), drawn, tolerance);
        QTest::qWait(500);
        EXPECT_TRUE(warnedBefore.isEmpty()) << "told of a job on its page";
        std::map<QString, Printed> expected = drawn;
        QPointF by;
        ASSERT_NO_FATAL_FAILURE(m.chooseAndNudge({8.5, 1.25}, Qt::Key_Right, int(std::lround(0.8 * m.pixel)), &by));
        expected["right"].box.translate(by);
        ASSERT_GT(expected["right"].box.right(), 9.6);
        expected["right"].box.setRight(9.5);
        ASSERT_NO_FATAL_FAILURE(m.chooseAndNudge({1.0, 3.25}, Qt::Key_Left, int(std::lround(0.8 * m.pixel)), &by));
        expected["left"].box.translate(by);
        ASSERT_LT(expected["left"].box.left(), -0.1);
        expected["left"].box.setLeft(0);
        ASSERT_NO_FATAL_FAILURE(m.deselect());
        QSignalSpy warned(&PrintingManager::inst(), &PrintingManager::signal_warning);
        expectPrinted(m.quickPrint(), expected, tolerance);
        ASSERT_EVENTUALLY(!warned.isEmpty(), 10000) << "the operator was not told of the parts cut at the edges";
        int told = 0;
        for (const auto &said : warned)
            told += said.at(1).toString().contains(QStringLiteral("outside the work area"));
        EXPECT_EQ(told, 1);
    }
}
