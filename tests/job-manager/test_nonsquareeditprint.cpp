// Drawings whose user units are wider than they are tall, or narrower (a
// view box of another shape than the page, stretched over it), opened as
// jobs in the job edit dialog and edited the operator's way: each part
// chosen by a click on its ink and framed where it is shown, one dragged,
// one sized by a handle, one placed by values typed into the fields, one
// turned by the band, one nudged by the arrow keys. Printed with the
// dialog's Quick Print through the dashboard's print queue to a raw
// listener of the test on 127.0.0.1, the decoded print is laid over
// librsvg's rendering of the drawing as the edits placed each part, and so
// is the dialog's view; after everything is undone and redone, and in the
// job saved, closed and opened again (against the stored job too).
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/job-manager/ellpartstestsupport.h"
#include "tests/job-manager/rsvgeditprinttestsupport.h"
#include "tests/support/eventually.h"

#include <QLineF>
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

const Match kNonSquare{"nonsquare-edits", 1, 500};

struct Units {
    const char *name;
    QPointF perInch; // user units an inch, across and down
};

class NonSquareUnits : public EditThenPrint, public ::testing::WithParamInterface<Units>
{
};

// The frame round the chosen parts is where their ink is (inches).
void expectFramed(EditAndPrint &m, const QRectF &want, double tolerance)
{
    const QRectF frame = frameOf(m).rect;
    EXPECT_NEAR(frame.left(), want.left(), tolerance);
    EXPECT_NEAR(frame.top(), want.top(), tolerance);
    EXPECT_NEAR(frame.right(), want.right(), tolerance);
    EXPECT_NEAR(frame.bottom(), want.bottom(), tolerance);
}

} // namespace

// Every part is chosen by a click on its ink (that part alone, framed
// round its ink); a part is dragged, one sized by its bottom right handle
// with Shift, one placed by X and Y typed at its top left corner, one
// turned by the band (whole steps), one nudged by the arrow keys. Printed
// and shown, each part lies where the pointer and the fields put it, upright
// parts upright and the turned one turned, not slanted.
TEST_P(NonSquareUnits, PartsArePickedFramedAndEditedWhereShown)
{
    const Units units = GetParam();
    const Parts drawn{
        {"still", {{8.0, 8.0, 1.0, 0.5}, {}}},
        {"dragged", {{1.0, 1.0, 1.0, 0.5}, {}}},
        {"sized", {{1.0, 3.0, 1.2, 0.6}, {}}},
        {"typed", {{4.0, 1.0, 1.0, 0.5}, {}}},
        {"turned", {{4.0, 4.0, 1.2, 0.4}, {}}},
        {"nudged", {{1.0, 6.0, 0.8, 0.4}, {}}},
    };
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Units of ") + QString::fromLatin1(units.name),
                                   drawingOf(drawn, units.perInch), QStringLiteral("<list/>")));
    const double tolerance = 1.5 / m.pixel + 0.03;
    QQuickItem *tools = named("previewTools", m.dialog);
    ASSERT_TRUE(tools);
    Parts expected = drawn;
    HandleEdits h{m, expected, tools};
    const std::vector<Edit> edits{
        {"each part chosen by a click on its ink",
         [&] {
             for (const auto &[id, part] : drawn) {
                 SCOPED_TRACE(id.toStdString());
                 ASSERT_NO_FATAL_FAILURE(h.choose({id.constData()}));
                 expectFramed(m, inkBox(part), tolerance);
             }
         }},
        {"a part dragged by its ink",
         [&] {
             ASSERT_NO_FATAL_FAILURE(h.choose({"dragged"}));
             const QPoint by = h.pixels({1.5, 0.8});
             drag(m.at(onInk(expected["dragged"])).toPoint(), by);
             const QPointF moved = QPointF(by) / m.pixel;
             h.moveAll({"dragged"}, QTransform::fromTranslate(moved.x(), moved.y()));
             ASSERT_EVENTUALLY(QLineF(frameOf(m).rect.topLeft(), inkBox(expected["dragged"]).topLeft()).length() < 0.02,
                               5000)
                 << "framed at " << frameOf(m).rect.left() << ", " << frameOf(m).rect.top();
         }},
        {"a part sized by its bottom right handle with Shift",
         [&] {
             ASSERT_NO_FATAL_FAILURE(h.choose({"sized"}));
             ASSERT_NO_FATAL_FAILURE(h.dragHandle({"sized"}, 4, {0.6, 0.3}, Qt::ShiftModifier));
             expectFramed(m, inkBox(expected["sized"]), tolerance);
         }},
        {"a part placed by X and Y typed at its top left corner",
         [&] {
             ASSERT_NO_FATAL_FAILURE(h.choose({"typed"}));
             ASSERT_NO_FATAL_FAILURE(chooseShownCorner(tools, 0));
             const QPointF from = frameOf(m).rect.topLeft();
             m.type("xField", 5.5);
             ASSERT_EVENTUALLY(std::abs(frameOf(m).rect.left() - 5.5) < 0.01, 5000) << frameOf(m).rect.left();
             m.type("yField", 2.0);
             ASSERT_EVENTUALLY(std::abs(frameOf(m).rect.top() - 2.0) < 0.01, 5000) << frameOf(m).rect.top();
             h.moveAll({"typed"}, QTransform::fromTranslate(5.5 - from.x(), 2.0 - from.y()));
             expectFramed(m, inkBox(expected["typed"]), tolerance);
         }},
        {"a part turned by the band with Ctrl held (two steps of 15 degrees)",
         [&] {
             ASSERT_NO_FATAL_FAILURE(h.choose({"turned"}));
             ASSERT_NO_FATAL_FAILURE(h.turnByTheBand({"turned"}, 32, 2));
         }},
        {"a part nudged by the arrow keys",
         [&] {
             QPointF by;
             ASSERT_NO_FATAL_FAILURE(m.chooseAndNudge(onInk(expected["nudged"]), Qt::Key_Right, 20, &by));
             h.moveAll({"nudged"}, QTransform::fromTranslate(by.x(), by.y()));
         }},
    };
    editAndPrintThrough(m, edits, drawn, expected, tolerance, kNonSquare);
}

INSTANTIATE_TEST_SUITE_P(Units, NonSquareUnits,
                         ::testing::Values(Units{"TwiceAsWideAsTall", {36, 72}}, Units{"ThreeTimesAsTallAsWide", {96, 32}}),
                         [](const ::testing::TestParamInfo<Units> &info) { return std::string(info.param.name); });
