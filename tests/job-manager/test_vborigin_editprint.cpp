// Drawings whose view box does not start at 0 0 (as another program may
// write them: the page's top left corner at some user coordinate other than
// the origin). Opened as a job in the job edit dialog, shown, edited the
// operator's way and printed with the dialog's Quick Print through the
// dashboard's print queue to a raw listener of the test on 127.0.0.1; the
// decoded print and the dialog's view are laid over librsvg's rendering of
// the drawing as it came, and so after the job is saved, closed and opened
// again (the stored drawing then starting at 0 0). The same job printed from
// the job list without being opened prints where librsvg draws it too.
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/job-manager/ellpartstestsupport.h"
#include "tests/job-manager/rsvgeditprinttestsupport.h"
#include "tests/support/eventually.h"

#include <QRegularExpression>
#include <QTransform>

#include <string>
#include <vector>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;
using namespace RsvgEditPrintTest;
using namespace EllPartsTest;

const Match kOrigin{"vborigin", 1, 500};

struct Origin {
    const char *name;
    QPointF inches; // the view box's top left corner, in inches of user units
};

class ViewBoxOrigin : public EditThenPrint, public ::testing::WithParamInterface<Origin>
{
};

// The parts drawn in a 9.5 by 9 inch page of 72 user units an inch whose
// view box starts at `origin` (inches): each part's coordinates are moved
// by the origin, so that librsvg draws it where `parts` places it.
QByteArray drawingFrom(const Parts &parts, const QPointF &origin)
{
    Parts moved = parts;
    for (auto &entry : moved)
        entry.second.drawn.translate(origin);
    QByteArray svg = drawingOf(moved);
    const QByteArray box = "viewBox=\"" + QByteArray::number(origin.x() * 72, 'g', 10) + " "
                           + QByteArray::number(origin.y() * 72, 'g', 10) + " 684 648\"";
    svg.replace("viewBox=\"0 0 684 648\"", box);
    return svg;
}

const Parts kDrawn{
    {"corner", {{1.0, 1.5, 1.0, 0.5}, {}}},
    {"dragged", {{4.0, 1.0, 1.2, 0.6}, {}}},
    {"far", {{7.5, 7.0, 1.0, 0.8}, {}}},
};

} // namespace

// Shown and printed where librsvg draws the drawing as it came; a part
// chosen by a click on its ink is framed there and dragged; after the edit,
// and in the job saved, closed and opened again, printed and shown where
// the pointer put it. The stored drawing starts at 0 0
// (its parts keeping the shift as their offsets, in the job's own form).
TEST_P(ViewBoxOrigin, OpenedEditedAndSavedJobPrintsWhereDrawn)
{
    const Origin origin = GetParam();
    const QByteArray svg = drawingFrom(kDrawn, origin.inches);
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Origin ") + QString::fromLatin1(origin.name), svg,
                                   QStringLiteral("<list/>")));
    const double tolerance = 1.5 / m.pixel + 0.03;
    {
        SCOPED_TRACE("as drawn");
        expectPrintedAsPlaced(m.quickPrint(), kDrawn, "as drawn", tolerance, kOrigin);
        expectShownAsRendered(m, svg, "as drawn", inkBoxes(kDrawn), kOrigin);
    }
    ASSERT_FALSE(::testing::Test::HasFailure()) << "the drawing is not printed as drawn";
    QQuickItem *tools = named("previewTools", m.dialog);
    ASSERT_TRUE(tools);
    Parts expected = kDrawn;
    HandleEdits h{m, expected, tools};
    ASSERT_NO_FATAL_FAILURE(h.choose({"dragged"}));
    const QRectF frame = frameOf(m).rect;
    EXPECT_NEAR(frame.left(), inkBox(kDrawn.at("dragged")).left(), tolerance);
    EXPECT_NEAR(frame.top(), inkBox(kDrawn.at("dragged")).top(), tolerance);
    const QPoint by = h.pixels({1.0, 2.0});
    drag(m.at(onInk(expected["dragged"])).toPoint(), by);
    const QPointF moved = QPointF(by) / m.pixel;
    h.moveAll({"dragged"}, QTransform::fromTranslate(moved.x(), moved.y()));
    ASSERT_EVENTUALLY(QLineF(frameOf(m).rect.topLeft(), inkBox(expected["dragged"]).topLeft()).length() < 0.02, 5000)
        << "framed at " << frameOf(m).rect.left() << ", " << frameOf(m).rect.top();
    expectPrintedAndShown(m, expected, "after the drag", tolerance, kOrigin);
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    expectPrintedAndShown(m, expected, "saved, closed and opened again", tolerance, kOrigin);
    const QByteArray stored = storedDrawing(m.name);
    const QRegularExpressionMatch box
        = QRegularExpression(QStringLiteral("<svg[^>]*viewBox=\"([^\"]*)\"")).match(QString::fromUtf8(stored));
    ASSERT_TRUE(box.hasMatch());
    const QStringList edges = box.captured(1).split(QLatin1Char(' '));
    ASSERT_EQ(edges.size(), 4) << box.captured(1).toStdString();
    EXPECT_EQ(edges[0].toDouble(), 0) << box.captured(1).toStdString();
    EXPECT_EQ(edges[1].toDouble(), 0) << box.captured(1).toStdString();
}

// The job printed from the job list, never opened in the editor: the print
// engine reads the drawing as it came and burns it where librsvg draws it.
TEST_P(ViewBoxOrigin, JobPrintedFromTheListPrintsWhereDrawn)
{
    const Origin origin = GetParam();
    const QByteArray svg = drawingFrom(kDrawn, origin.inches);
    EditAndPrint m;
    ASSERT_NE(m.machine.port, 0);
    m.name = QStringLiteral("Listed origin ") + QString::fromLatin1(origin.name);
    addJobRows(m.name, sceneFolder(), svg, engravingOf(QStringLiteral("Engrave"), 50, {kDrawn}));
    const size_t before = m.received().size();
    ASSERT_NO_FATAL_FAILURE(quickPrintFromTheList(m.name, sceneFolder()));
    std::vector<std::string> got;
    ASSERT_EVENTUALLY((got = m.received()).size() > before, 60000) << "the machine got no print file";
    const QByteArray file = QByteArray::fromStdString(got[before]);
    expectPrinted(file, printedBoxes(kDrawn), 0.05);
    expectBurnedAsRendered(file, svg, "printed from the list", kOrigin);
}

INSTANTIATE_TEST_SUITE_P(Origins, ViewBoxOrigin,
                         ::testing::Values(Origin{"AtZero", {0, 0}}, Origin{"RightAndDown", {1.0, 0.5}},
                                           Origin{"LeftAndUp", {-0.75, -1.25}}),
                         [](const ::testing::TestParamInfo<Origin> &info) { return std::string(info.param.name); });
