// Values typed one after another into the preview tools' fields (place,
// size with and without the link of width and height, angle) on parts that
// are not plain upright boxes: a group of two made with Ctrl+G and turned by
// the band, sized along one of its turned sides and placed, then parted and
// a part of it nudged; a part flipped and then turned and sized by typed
// values; lettering turned, flipped and typed upright again and stretched;
// a picture flipped, turned and stretched by typed values. Printed on each
// kind of gantry (of the raw link and of LPD) with the dialog's Quick Print
// through the dashboard's print queue to a listener of the test, the
// decoded print is laid over librsvg's rendering
// of the drawing as the typed values place each part, and so is the
// dialog's view; after everything is undone and redone, and in the job
// saved, closed and opened again. So too for outlines cut by a vector
// process on each kind of machine, the cut decoded and laid over the
// outlines, and for parts hatched on each galvo, the hatch lines laid over
// the parts' filled outlines.
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/job-manager/ellpartstestsupport.h"
#include "tests/job-manager/rsvgeditprinttestsupport.h"
#include "tests/road/printfilecurves.h"
#include "tests/support/eventually.h"

#include <QPainterPath>
#include <QTest>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;
using namespace RsvgEditPrintTest;
using namespace EllPartsTest;

const Match kTyped{"typedtransforms", 3, 200};

// Outlines cut by a vector process: each drawn in red hairline (inches),
// with the path it draws as.
struct Outline {
    QByteArray svg; // in user units of 72 an inch
    QPainterPath path;
};

QByteArray n(double inches)
{
    return QByteArray::number(inches * 72, 'g', 10);
}

const char *kHairline = " fill=\"none\" stroke=\"#ff0000\" stroke-width=\"0.1\"";

std::map<QByteArray, Outline> cutOutlines()
{
    std::map<QByteArray, Outline> outlines;
    {
        QPainterPath p;
        p.addEllipse(QPointF(1.0, 0.75), 0.5, 0.25);
        outlines["oval"] = {"<ellipse id=\"oval\" cx=\"" + n(1.0) + "\" cy=\"" + n(0.75) + "\" rx=\"" + n(0.5)
                                + "\" ry=\"" + n(0.25) + "\"" + kHairline + "/>",
                            p};
    }
    {
        QPainterPath p;
        p.addRoundedRect(QRectF(0.5, 2.0, 0.8, 0.4), 0.15, 0.1);
        outlines["rounded"] = {"<rect id=\"rounded\" x=\"" + n(0.5) + "\" y=\"" + n(2.0) + "\" width=\"" + n(0.8)
                                   + "\" height=\"" + n(0.4) + "\" rx=\"" + n(0.15) + "\" ry=\"" + n(0.1) + "\""
                                   + kHairline + "/>",
                               p};
    }
    {
        QPainterPath p(QPointF(1.6, 2.0));
        p.cubicTo(QPointF(2.2, 1.8), QPointF(2.3, 2.6), QPointF(1.7, 2.45));
        p.closeSubpath();
        outlines["drop"] = {"<path id=\"drop\" d=\"M " + n(1.6) + "," + n(2.0) + " C " + n(2.2) + "," + n(1.8) + " "
                                + n(2.3) + "," + n(2.6) + " " + n(1.7) + "," + n(2.45) + " Z\"" + kHairline + "/>",
                            p};
    }
    {
        const QPolygonF zig({{2.5, 0.5}, {2.8, 0.9}, {3.1, 0.5}, {3.4, 0.9}});
        QPainterPath p;
        p.addPolygon(zig);
        QByteArray points;
        for (const QPointF &q : zig)
            points += n(q.x()) + "," + n(q.y()) + " ";
        outlines["zig"] = {"<polyline id=\"zig\" points=\"" + points.trimmed() + "\"" + kHairline + "/>", p};
    }
    {
        Placed word{{2.3, 1.6, 1.2, 0.5}, {}, -1, false, "KEY"};
        outlines["word"] = {"<text id=\"word\" x=\"" + n(2.3) + "\" y=\"" + n(2.1)
                                + "\" font-family=\"DejaVu Sans\" font-weight=\"bold\" font-size=\"" + n(0.5) + "\""
                                + kHairline + ">KEY</text>",
                            letteringOutline(word)};
    }
    return outlines;
}

// A kind of machine the cut is printed on: the model the scene's machine is
// made, its source, whether it takes its prints by LPD, and where the
// page's top left corner is in the coordinates of its print file (the
// galvos count from the middle of their field).
struct CutMachine {
    const char *name;
    Machine::MachineType type;
    LaserPairList lasers;
    bool lpd;
    QPointF origin;
};

class CutOnEveryKindOfMachine : public EditThenPrint, public ::testing::WithParamInterface<CutMachine>
{
};

// Points every hundredth of an inch along the outlines where the edits put
// them.
std::vector<QPointF> alongOutlines(const std::map<QByteArray, Outline> &outlines, const Parts &placed,
                                   const QByteArray &only = QByteArray())
{
    std::vector<QPointF> points;
    for (const auto &[id, outline] : outlines) {
        if (!only.isEmpty() && id != only)
            continue;
        // Flattened in thousandths of an inch (the painter path flattens
        // curves to within a fraction of its unit).
        for (const QPolygonF &thousandths :
             (placed.at(id).moved * QTransform::fromScale(1e3, 1e3)).map(outline.path).toSubpathPolygons()) {
            const QPolygonF polygon = QTransform::fromScale(1e-3, 1e-3).map(thousandths);
            for (int i = 1; i < polygon.size(); ++i) {
                const QLineF line(polygon[i - 1], polygon[i]);
                const int steps = std::max(1, int(line.length() / 0.01));
                for (int k = 0; k < steps; ++k)
                    points.push_back(line.pointAt(double(k) / steps));
            }
        }
    }
    return points;
}

double nearest(const QPointF &p, const std::vector<QPointF> &points)
{
    double best = 1e9;
    for (const QPointF &q : points)
        best = std::min(best, QLineF(p, q).length());
    return best;
}

// Where the machine's pen goes (inches on the table, the print file's
// coordinates moved by `origin`); a print that engraves dots too is a fault.
std::vector<QPointF> penPoints(const QByteArray &file, const QPointF &origin)
{
    EXPECT_FALSE(file.isEmpty()) << "the machine got nothing";
    const PrintFileDecoder::Decoded d = PrintFileDecoder::decodeFollowingCurves(file);
    EXPECT_TRUE(d.problems.isEmpty()) << d.problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(PrintFileDecoder::rasterInk(d.rows).dots, 0) << "dots engraved";
    std::vector<QPointF> points;
    for (const QPolygonF &stroke : d.strokes)
        for (int i = 0; i < stroke.size(); ++i) {
            const int steps = i ? std::max(1, int(QLineF(stroke[i - 1], stroke[i]).length() / 0.01)) : 1;
            for (int k = 1; k <= steps; ++k)
                points.push_back(origin + (i ? QLineF(stroke[i - 1], stroke[i]).pointAt(double(k) / steps) : stroke[i]));
        }
    return points;
}

// The cut of the print laid over the outlines where the edits put them:
// every point the machine cuts lies on an outline, and every outline is cut
// all along, each with the process's power; nothing engraved.
void expectCutAsPlaced(const QByteArray &file, const std::map<QByteArray, Outline> &outlines, const Parts &placed,
                       const QPointF &origin, const char *what, double tolerance)
{
    SCOPED_TRACE(what);
    const std::vector<QPointF> cut = penPoints(file, origin);
    ASSERT_FALSE(cut.empty()) << "nothing cut";
    const std::vector<QPointF> all = alongOutlines(outlines, placed);
    double worst = 0;
    QPointF stray;
    for (const QPointF &p : cut)
        if (const double d = nearest(p, all); d > worst) {
            worst = d;
            stray = p;
        }
    EXPECT_LT(worst, tolerance) << "cut off the outlines at " << stray.x() << ", " << stray.y();
    for (const auto &entry : outlines) {
        double missed = 0;
        QPointF where;
        for (const QPointF &p : alongOutlines(outlines, placed, entry.first))
            if (const double d = nearest(p, cut); d > missed) {
                missed = d;
                where = p;
            }
        EXPECT_LT(missed, tolerance) << entry.first.constData() << " is not cut at " << where.x() << ", " << where.y();
    }
}

// The job printed as drawn, the edits made one after another (the first
// that fails ends them), and the job printed after them, after everything
// is undone and redone, and in the job saved, closed and opened again, each
// print held by `printed` against where the parts should be.
void editAndPrintEach(EditAndPrint &m, const std::vector<Edit> &edits, const Parts &drawn, const Parts &expected,
                      const std::function<void(const Parts &, const char *)> &printed)
{
    printed(drawn, "as drawn");
    ASSERT_FALSE(::testing::Test::HasFailure()) << "the drawing is not printed as drawn";
    if (!makeEdits(edits))
        return;
    printed(expected, "after the edits");
    m.undoAll();
    printed(drawn, "after undoing everything");
    m.redoAll();
    printed(expected, "after redoing everything");
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    printed(expected, "saved, closed and opened again");
}

} // namespace

class TypedOnEveryGantry : public EditThenPrint, public ::testing::WithParamInterface<CutMachine>
{
};

TEST_P(TypedOnEveryGantry, ValuesTypedInARowOnGroupsFlippedPartsLetteringAndPicturesArePrintedAsShown)
{
    const CutMachine &kind = GetParam();
    const Parts drawn{
        {"still", {{8.0, 8.0, 1.0, 0.5}, {}, -1, false, {}}},
        {"gA", {{1.0, 1.0, 0.8, 0.4}, {}, -1, false, {}}},
        {"gB", {{2.2, 1.3, 0.5, 0.5}, {}, -1, false, {}}},
        {"flipped", {{5.0, 1.0, 1.2, 0.5}, {}, -1, false, {}}},
        {"word", {{1.0, 4.5, 2.0, 0.5}, {}, -1, false, "FLAG"}},
        {"pic", {{5.0, 4.5, 1.6, 0.8}, {}, -1, true, {}}},
    };
    EditAndPrint m;
    MachineBench bench(m, kind.type, kind.lasers, kind.lpd);
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Typed transforms on ") + QString::fromLatin1(kind.name),
                                   drawingOf(drawn), QStringLiteral("<list/>")));
    const double tolerance = 1.5 / m.pixel + 0.03;
    QQuickItem *tools = named("previewTools", m.dialog);
    ASSERT_TRUE(tools);
    Parts expected = drawn;
    HandleEdits h{m, expected, tools};
    TypedEdits t{m, h, tools};
    const std::vector<Edit> edits{
        {"a group of two turned by the band, its width typed without the link, its X and Y typed, parted and a "
         "part nudged",
         [&] {
             ASSERT_NO_FATAL_FAILURE(h.choose({"gA", "gB"}));
             m.key(Qt::Key_G, Qt::ControlModifier);
             ASSERT_EVENTUALLY(chosenCount(m) == 1, 5000) << "not grouped";
             ASSERT_NO_FATAL_FAILURE(h.turnByTheBand({"gA", "gB"}, 32, 2));
             ASSERT_NO_FATAL_FAILURE(t.fromTheMiddle());
             ASSERT_NO_FATAL_FAILURE(t.size({"gA", "gB"}, "widthField", 2.4, false));
             ASSERT_NO_FATAL_FAILURE(t.place({"gA", "gB"}, "xField", 2.5));
             ASSERT_NO_FATAL_FAILURE(t.place({"gA", "gB"}, "yField", 2.2));
             m.key(Qt::Key_U, Qt::ControlModifier);
             ASSERT_EVENTUALLY(chosenCount(m) == 2, 5000) << "not parted";
             ASSERT_NO_FATAL_FAILURE(h.choose({"gB"}));
             const QRectF before = frameOf(m).rect;
             const QPointF by = m.nudge(Qt::Key_Down, 12);
             ASSERT_EVENTUALLY(QLineF(frameOf(m).rect.topLeft(), before.topLeft() + by).length() < 0.02, 5000);
             h.moveAll({"gB"}, QTransform::fromTranslate(by.x(), by.y()));
         }},
        {"a part flipped, its angle typed, its width typed with the link on and its height without",
         [&] {
             ASSERT_NO_FATAL_FAILURE(h.choose({"flipped"}));
             ASSERT_NO_FATAL_FAILURE(h.flip({"flipped"}, true));
             ASSERT_NO_FATAL_FAILURE(t.fromTheMiddle());
             ASSERT_NO_FATAL_FAILURE(t.angle({"flipped"}, -20));
             ASSERT_NO_FATAL_FAILURE(t.size({"flipped"}, "widthField", 1.6, true));
             ASSERT_NO_FATAL_FAILURE(t.size({"flipped"}, "heightField", 0.9, false));
         }},
        {"lettering turned by the band, flipped, typed upright again and stretched without the link",
         [&] {
             ASSERT_NO_FATAL_FAILURE(h.choose({"word"}));
             ASSERT_NO_FATAL_FAILURE(h.turnByTheBand({"word"}, 46, 3));
             ASSERT_NO_FATAL_FAILURE(h.flip({"word"}, true));
             ASSERT_NO_FATAL_FAILURE(t.fromTheMiddle());
             ASSERT_NO_FATAL_FAILURE(t.angle({"word"}, 0));
             ASSERT_NO_FATAL_FAILURE(t.size({"word"}, "heightField", 0.8, false));
             ASSERT_NO_FATAL_FAILURE(t.place({"word"}, "xField", 2.4));
         }},
        {"a picture flipped upside down, its angle, width without the link and Y typed",
         [&] {
             ASSERT_NO_FATAL_FAILURE(h.choose({"pic"}));
             ASSERT_NO_FATAL_FAILURE(h.flip({"pic"}, false));
             ASSERT_NO_FATAL_FAILURE(t.fromTheMiddle());
             ASSERT_NO_FATAL_FAILURE(t.angle({"pic"}, 30));
             ASSERT_NO_FATAL_FAILURE(t.size({"pic"}, "widthField", 2.2, false));
             ASSERT_NO_FATAL_FAILURE(t.place({"pic"}, "yField", 6.0));
         }},
    };
    editAndPrintThrough(m, edits, drawn, expected, tolerance, kTyped, false);
}

INSTANTIATE_TEST_SUITE_P(
    Gantries, TypedOnEveryGantry,
    ::testing::Values(CutMachine{"SorvekVanta24", Machine::SORVEK_VANTA_24, {{"CO2", "30"}}, false, {}},
                      CutMachine{"SorvekTarvo24", Machine::SORVEK_TARVO_24, {{"CO2", "40"}}, false, {}},
                      CutMachine{"Sorvek32", Machine::SORVEK_32, {{"CO2", "40"}}, true, {}},
                      CutMachine{"Pazu24", Machine::PAZU_24, {{"CO2", "40"}}, true, {}}),
    [](const ::testing::TestParamInfo<CutMachine> &info) { return std::string(info.param.name); });

// Outlines cut by a vector process on each kind of machine (an ellipse, a
// rounded rectangle, a closed curve, outlined lettering, an open line),
// turned by the band, flipped, grouped and sized along their turned sides
// without the link by typed values (which shears them), and turned and
// placed by typed values: the machine cuts each outline all along where
// the edits put it and nowhere else; after everything is undone and
// redone, and in the job saved, closed and opened again.
TEST_P(CutOnEveryKindOfMachine, OutlinesCutAfterTypedValuesOnTurnedAndFlippedPartsAreCutWhereShown)
{
    const CutMachine &kind = GetParam();
    const std::map<QByteArray, Outline> outlines = cutOutlines();
    QByteArray content;
    QString objects;
    Parts drawn;
    for (const auto &[id, outline] : outlines) {
        content += outline.svg;
        objects += QStringLiteral("<object id=\"%1\"/>").arg(QString::fromLatin1(id));
        drawn[id] = {outline.path.boundingRect(), {}, -1, false, {}};
    }
    EditAndPrint m;
    MachineBench bench(m, kind.type, kind.lasers, kind.lpd);
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Typed transforms on cuts on ") + QString::fromLatin1(kind.name),
                                   "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4in\" height=\"4in\" "
                                   "viewBox=\"0 0 288 288\"><pageSet><page ignore=\"0\" x=\"0\" y=\"0\">"
                                       + content + "</page></pageSet></svg>",
                                   QStringLiteral("<list><process processName=\"V\" processType=\"2\" passes=\"1\" "
                                                  "vectorSpeed=\"30\" vectorPower=\"70\"><objects><processPage "
                                                  "page=\"0\">%1</processPage></objects></process></list>")
                                       .arg(objects)));
    const double tolerance = 0.02;
    QQuickItem *tools = named("previewTools", m.dialog);
    ASSERT_TRUE(tools);
    Parts expected = drawn;
    HandleEdits h{m, expected, tools};
    TypedEdits t{m, h, tools, kind.origin};
    // An outline chosen by a click on its line (and others by Shift-clicks).
    const auto choose = [&](const std::vector<const char *> &ids) {
        const auto onLine = [&](const char *id) {
            const std::vector<QPointF> line = alongOutlines(outlines, expected, id);
            return m.at(line[line.size() / 5]).toPoint();
        };
        ASSERT_NO_FATAL_FAILURE(m.deselect());
        QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, onLine(ids[0]));
        for (size_t i = 1; i < ids.size(); ++i)
            QTest::mouseClick(view(), Qt::LeftButton, Qt::ShiftModifier, onLine(ids[i]));
        ASSERT_EVENTUALLY(chosenCount(m) == ids.size(), 5000) << chosenCount(m);
    };
    const auto printed = [&](const Parts &placed, const char *what) {
        expectCutAsPlaced(m.quickPrint(), outlines, placed, kind.origin, what, tolerance);
    };
    const std::vector<Edit> edits{
        {"an ellipse turned by the band, its width typed without the link, flipped",
         [&] {
             ASSERT_NO_FATAL_FAILURE(choose({"oval"}));
             ASSERT_NO_FATAL_FAILURE(h.turnByTheBand({"oval"}, 32, 2));
             ASSERT_NO_FATAL_FAILURE(t.fromTheMiddle());
             ASSERT_NO_FATAL_FAILURE(t.size({"oval"}, "widthField", 1.3, false));
             ASSERT_NO_FATAL_FAILURE(h.flip({"oval"}, true));
         }},
        {"a rounded rectangle and a curve grouped, turned by the band, their height typed without the link, their "
         "angle and X typed",
         [&] {
             ASSERT_NO_FATAL_FAILURE(choose({"rounded", "drop"}));
             m.key(Qt::Key_G, Qt::ControlModifier);
             ASSERT_EVENTUALLY(chosenCount(m) == 1, 5000) << "not grouped";
             ASSERT_NO_FATAL_FAILURE(h.turnByTheBand({"rounded", "drop"}, -32, -2));
             ASSERT_NO_FATAL_FAILURE(t.fromTheMiddle());
             ASSERT_NO_FATAL_FAILURE(t.size({"rounded", "drop"}, "heightField", 1.0, false));
             ASSERT_NO_FATAL_FAILURE(t.angle({"rounded", "drop"}, 10));
             ASSERT_NO_FATAL_FAILURE(t.place({"rounded", "drop"}, "xField", 1.75 - kind.origin.x()));
         }},
        {"lettering outlined turned by a typed angle, flipped and stretched without the link",
         [&] {
             ASSERT_NO_FATAL_FAILURE(choose({"word"}));
             ASSERT_NO_FATAL_FAILURE(t.fromTheMiddle());
             ASSERT_NO_FATAL_FAILURE(t.angle({"word"}, 25));
             ASSERT_NO_FATAL_FAILURE(h.flip({"word"}, true));
             ASSERT_NO_FATAL_FAILURE(t.size({"word"}, "widthField", 1.0, false));
         }},
        {"an open line flipped upside down, its angle typed, its width typed with the link on",
         [&] {
             ASSERT_NO_FATAL_FAILURE(choose({"zig"}));
             ASSERT_NO_FATAL_FAILURE(h.flip({"zig"}, false));
             ASSERT_NO_FATAL_FAILURE(t.fromTheMiddle());
             ASSERT_NO_FATAL_FAILURE(t.angle({"zig"}, 45));
             ASSERT_NO_FATAL_FAILURE(t.size({"zig"}, "widthField", 0.75, true));
         }},
    };
    editAndPrintEach(m, edits, drawn, expected, printed);
}

namespace {

class HatchOnEveryGalvo : public EditThenPrint, public ::testing::WithParamInterface<CutMachine>
{
};

// The hatched region of a part where the edits put it (inches): its filled
// outline, flattened in thousandths of an inch.
QPainterPath filledOutline(const QPainterPath &drawn, const QTransform &moved)
{
    QPainterPath filled;
    filled.setFillRule(Qt::WindingFill);
    for (const QPolygonF &thousandths : (moved * QTransform::fromScale(1e3, 1e3)).map(drawn).toFillPolygons())
        filled.addPolygon(QTransform::fromScale(1e-3, 1e-3).map(thousandths));
    return filled;
}

// The hatch lines of the print (inches on the table: the galvo's print is
// from the middle of its field) laid over the parts' filled outlines:
// every point hatched lies within a part (to `tolerance`), and every point
// of each part farther than `tolerance` inside it has a hatch line within
// half the spacing; nothing engraved.
void expectHatchedAsPlaced(const QByteArray &file, const std::map<QByteArray, QPainterPath> &regions, double spacing,
                           const QPointF &origin, const char *what, double tolerance)
{
    SCOPED_TRACE(what);
    const std::vector<QPointF> hatched = penPoints(file, origin);
    ASSERT_FALSE(hatched.empty()) << "nothing hatched";
    const auto near = [&](const QPainterPath &region, const QPointF &p, double by) {
        return region.intersects(QRectF(p - QPointF(by, by), QSizeF(2 * by, 2 * by)));
    };
    int outside = 0;
    QPointF stray;
    for (const QPointF &p : hatched) {
        bool in = false;
        for (const auto &entry : regions)
            in = in || near(entry.second, p, tolerance);
        if (!in) {
            ++outside;
            stray = p;
        }
    }
    EXPECT_EQ(outside, 0) << "points hatched outside every part, one at " << stray.x() << ", " << stray.y();
    for (const auto &[id, region] : regions) {
        int inside = 0, bare = 0;
        QPointF where;
        const QRectF box = region.boundingRect();
        for (double y = box.top(); y < box.bottom(); y += 0.03)
            for (double x = box.left(); x < box.right(); x += 0.03) {
                const QPointF p(x, y);
                const QRectF around(p - QPointF(tolerance, tolerance), QSizeF(2 * tolerance, 2 * tolerance));
                if (!region.contains(around))
                    continue;
                ++inside;
                const double reach = spacing / 2 + 0.01;
                const bool lined = std::any_of(hatched.begin(), hatched.end(), [&](const QPointF &q) {
                    return std::abs(q.x() - p.x()) <= reach && std::abs(q.y() - p.y()) <= reach
                           && QLineF(p, q).length() <= reach;
                });
                if (!lined) {
                    ++bare;
                    where = p;
                }
            }
        EXPECT_GT(inside, 50) << id.constData();
        EXPECT_EQ(bare, 0) << id.constData() << ": points of it hatched nowhere near, of " << inside << ", one at "
                           << where.x() << ", " << where.y();
    }
}

} // namespace

INSTANTIATE_TEST_SUITE_P(
    Machines, CutOnEveryKindOfMachine,
    ::testing::Values(CutMachine{"SorvekVanta24", Machine::SORVEK_VANTA_24, {{"CO2", "30"}}, false, {}},
                      CutMachine{"SorvekTarvo24", Machine::SORVEK_TARVO_24, {{"CO2", "40"}}, false, {}},
                      CutMachine{"Sorvek32", Machine::SORVEK_32, {{"CO2", "40"}}, true, {}},
                      CutMachine{"K5", Machine::GALVO_24, {{"Fiber", "30"}}, false, {}},
                      CutMachine{"GalvoK700", Machine::SORVEK_GALVO_K700, {{"Fiber", "30"}}, false, {2, 2}},
                      CutMachine{"Pazu24", Machine::PAZU_24, {{"CO2", "40"}}, true, {}}),
    [](const ::testing::TestParamInfo<CutMachine> &info) { return std::string(info.param.name); });

// Parts hatched on each galvo (the K700's field 4 inches square, its origin
// in the middle; the K5's origin in the corner): an L turned by the band and sized along its turned width without
// the link (sheared), an ellipse turned by a typed angle, its height typed
// without the link and its X typed, lettering turned by a typed angle,
// flipped and its height typed with the link on. The machine hatches each
// part all over where the edits put it and nowhere else; after everything
// is undone and redone, and in the job saved, closed and opened again.
TEST_P(HatchOnEveryGalvo, PartsHatchedAfterTypedValuesAreHatchedWhereShown)
{
    const CutMachine &kind = GetParam();
    GalvoBench galvo(kind.type);
    const double spacing = 0.02;
    Parts drawn{
        {"ell", {{0.4, 0.4, 1.2, 0.8}, {}, -1, false, {}}},
        {"word", {{1.0, 2.4, 1.6, 0.6}, {}, -1, false, "HX"}},
    };
    const QRectF ovalBox(2.2, 0.6, 1.4, 0.8);
    drawn["oval"] = {ovalBox, {}, -1, false, {}};
    std::map<QByteArray, QPainterPath> outlines;
    outlines["ell"].addPolygon(ell(drawn["ell"].drawn));
    outlines["ell"].closeSubpath();
    outlines["word"] = letteringOutline(drawn["word"]);
    outlines["oval"].addEllipse(ovalBox);
    const QByteArray oval = "<ellipse id=\"oval\" cx=\"" + u(ovalBox.center().x()) + "\" cy=\"" + u(ovalBox.center().y())
                            + "\" rx=\"" + u(ovalBox.width() / 2) + "\" ry=\"" + u(ovalBox.height() / 2)
                            + "\" fill=\"#000000\"/>";
    Parts drawnAsParts = drawn;
    drawnAsParts.erase("oval");
    const QByteArray drawing = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4in\" height=\"4in\" "
                               "viewBox=\"0 0 288 288\"><pageSet><page ignore=\"0\" x=\"0\" y=\"0\">"
                               + contentOf(drawnAsParts) + oval + "</page></pageSet></svg>";
    const QString hatches = QStringLiteral("<list><hatch name=\"p1\" style=\"2\" hatchEnabled=\"1\" spacing=\"%1\" "
                                           "angle=\"0\" passes=\"1\" speed=\"50\" power=\"50\" frequency=\"50\" "
                                           "pulse=\"0\"/></list>")
                                .arg(spacing);
    QString objects;
    for (const auto &entry : drawn)
        objects += QStringLiteral("<object id=\"%1\"/>").arg(QString::fromLatin1(entry.first));
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(
        QStringLiteral("Typed transforms hatched"), drawing,
        QStringLiteral("<list><process processName=\"H\" processType=\"4\" laserType=\"1\" optimizeHatching=\"0\" "
                       "hatches=\"%1\"><objects><processPage page=\"0\">%2</processPage></objects></process></list>")
            .arg(hatches.toHtmlEscaped(), objects)));
    const double tolerance = 0.02;
    QQuickItem *tools = named("previewTools", m.dialog);
    ASSERT_TRUE(tools);
    Parts expected = drawn;
    HandleEdits h{m, expected, tools};
    TypedEdits t{m, h, tools, kind.origin};
    const auto printed = [&](const Parts &placed, const char *what) {
        std::map<QByteArray, QPainterPath> regions;
        for (const auto &[id, outline] : outlines)
            regions[id] = filledOutline(outline, placed.at(id).moved);
        expectHatchedAsPlaced(m.quickPrint(), regions, spacing, kind.origin, what, tolerance);
    };
    const std::vector<Edit> edits{
        {"an L turned by the band, its width typed without the link",
         [&] {
             ASSERT_NO_FATAL_FAILURE(h.choose({"ell"}));
             ASSERT_NO_FATAL_FAILURE(h.turnByTheBand({"ell"}, 32, 2));
             ASSERT_NO_FATAL_FAILURE(t.fromTheMiddle());
             ASSERT_NO_FATAL_FAILURE(t.size({"ell"}, "widthField", 1.5, false));
         }},
        {"an ellipse turned by a typed angle, its height typed without the link, its X typed",
         [&] {
             ASSERT_NO_FATAL_FAILURE(m.choose(ovalBox.center()));
             ASSERT_NO_FATAL_FAILURE(t.fromTheMiddle());
             ASSERT_NO_FATAL_FAILURE(t.angle({"oval"}, 40));
             ASSERT_NO_FATAL_FAILURE(t.size({"oval"}, "heightField", 0.6, false));
             ASSERT_NO_FATAL_FAILURE(t.place({"oval"}, "xField", 2.9 - kind.origin.x()));
         }},
        {"lettering turned by a typed angle, flipped, its height typed with the link on",
         [&] {
             ASSERT_NO_FATAL_FAILURE(h.choose({"word"}));
             ASSERT_NO_FATAL_FAILURE(t.fromTheMiddle());
             ASSERT_NO_FATAL_FAILURE(t.angle({"word"}, -20));
             ASSERT_NO_FATAL_FAILURE(h.flip({"word"}, true));
             ASSERT_NO_FATAL_FAILURE(t.size({"word"}, "heightField", 0.9, true));
         }},
    };
    editAndPrintEach(m, edits, drawn, expected, printed);
}

INSTANTIATE_TEST_SUITE_P(
    Galvos, HatchOnEveryGalvo,
    ::testing::Values(CutMachine{"GalvoK700", Machine::SORVEK_GALVO_K700, {{"Fiber", "30"}}, false, {2, 2}},
                      CutMachine{"K5", Machine::GALVO_24, {{"Fiber", "30"}}, false, {}}),
    [](const ::testing::TestParamInfo<CutMachine> &info) { return std::string(info.param.name); });
