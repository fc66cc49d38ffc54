// Run under a German system locale (a decimal comma). The position, size
// and angle fields of the preview's tools after the selection's handles and
// band have changed it, in the operator's unit (inches, centimetres or
// millimetres): they show the frame the handles left, from the corner
// chosen on the origin grid, and a value typed into them then (a place, a
// size, an angle) starts from there. Printed with the dialog's Quick Print
// through the dashboard's print queue to a raw listener of the test on
// 127.0.0.1, the decoded print is laid over librsvg's rendering of the
// drawing as the handles and the typed values placed each part, and so is
// the dialog's view; after everything is undone and redone, and in the job
// saved, closed and opened again.
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/job-manager/ellpartstestsupport.h"
#include "tests/job-manager/rsvgeditprinttestsupport.h"
#include "tests/support/eventually.h"

#include <QLocale>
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

const Match kFields{"editprint3-fields", 1, 500};

struct Unit {
    const char *name;
    int type; // as the program settings set it
    int decimals;
};

class FieldsAfterHandles : public EditThenPrint, public ::testing::WithParamInterface<Unit>
{
};

// What a field of the preview's tools shows.
QString fieldText(QQuickItem *tools, const char *name)
{
    QQuickItem *field = named(name, tools);
    return field ? field->property("editableText").toString() : QString();
}

// A field shows `value` (in the operator's unit) to its decimals, written
// with the locale's decimal comma.
void expectField(QQuickItem *tools, const char *name, double value, int decimals)
{
    const QString text = fieldText(tools, name);
    bool ok = false;
    const double shown = QLocale().toDouble(text, &ok);
    EXPECT_TRUE(ok) << name << " shows \"" << text.toStdString() << "\"";
    EXPECT_NEAR(shown, value, 0.5 * std::pow(10, -decimals) + 1e-9)
        << name << " shows \"" << text.toStdString() << "\"";
    EXPECT_FALSE(text.contains(QLatin1Char('.'))) << name << " shows \"" << text.toStdString() << "\"";
}

} // namespace

// The operator sizes a part by its bottom right handle with Shift, reads
// its place and size in the fields (from its top left corner), chooses the
// bottom right corner on the origin grid, types a new Y there and then a
// width with the link on (the part grows from that corner); turns another
// part by the band, reads its angle, drags its top left handle (the link
// kept), reads its size along its own sides, types its height from the
// middle and its angle back to upright. The fields show each frame as the
// handles left it, and the print and the view follow the handles and the
// typed values; so too after everything is undone and redone, and in the
// job saved, closed and opened again.
TEST_P(FieldsAfterHandles, FieldsShowWhatTheHandlesLeftAndTypedValuesStartFromThere)
{
    ASSERT_EQ(QLocale().decimalPoint(), QLatin1Char(',')) << "the program is meant to run under de_DE";
    const Unit unit = GetParam();
    OperatorUnit operatorUnit(unit.type);
    const double k = operatorUnit.multiply();
    ASSERT_GT(k, 0);
    const Parts drawn{
        {"still", {{8.0, 8.0, 1.0, 0.5}, {}}},
        {"sized", {{1.0, 1.0, 1.0, 0.5}, {}}},
        {"turned", {{4.0, 3.0, 1.2, 0.4}, {}}},
    };
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Fields after handles in ") + QString::fromLatin1(unit.name),
                                   drawingOf(drawn), QStringLiteral("<list/>")));
    const double tolerance = 1.5 / m.pixel + 0.03;
    QQuickItem *tools = named("previewTools", m.dialog);
    ASSERT_TRUE(tools);
    Parts expected = drawn;
    HandleEdits h{m, expected, tools};
    const auto expectFields = [&](const QPointF &corner, const QSizeF &size, double angle) {
        expectField(tools, "xField", corner.x() * k, unit.decimals);
        expectField(tools, "yField", corner.y() * k, unit.decimals);
        expectField(tools, "widthField", size.width() * k, unit.decimals);
        expectField(tools, "heightField", size.height() * k, unit.decimals);
        expectField(tools, "angleField", angle, 3);
    };
    const std::vector<Edit> edits{
        {"a part sized by its bottom right handle with Shift, a Y and then a width typed at its bottom right corner",
         [&] {
             ASSERT_NO_FATAL_FAILURE(h.choose({"sized"}));
             ASSERT_NO_FATAL_FAILURE(chooseShownCorner(tools, 0));
             ASSERT_NO_FATAL_FAILURE(h.dragHandle({"sized"}, 4, {0.6, 0.3}, Qt::ShiftModifier));
             const QRectF frame = frameOf(m).rect;
             {
                 SCOPED_TRACE("after the handle, from the top left corner");
                 expectFields(inkBox(expected["sized"]).topLeft(), inkBox(expected["sized"]).size(), 0);
             }
             ASSERT_NO_FATAL_FAILURE(chooseShownCorner(tools, 8));
             {
                 SCOPED_TRACE("from the bottom right corner");
                 expectFields(frame.bottomRight(), frame.size(), 0);
             }
             ASSERT_NO_FATAL_FAILURE(setLinked(tools, true));
             m.type("yField", 2.5);
             h.moveAll({"sized"}, QTransform::fromTranslate(0, 2.5 - frame.bottom()));
             ASSERT_EVENTUALLY(std::abs(frameOf(m).rect.bottom() - 2.5) < 0.01, 5000) << frameOf(m).rect.bottom();
             EXPECT_NEAR(frameOf(m).rect.right(), frame.right(), 0.01) << "the X left as shown moved the part";
             m.type("widthField", 2.0);
             const QPointF corner(frame.right(), 2.5);
             const double f = 2.0 / frame.width();
             h.moveAll({"sized"}, scaleAlong(corner, f, f, 0));
             ASSERT_EVENTUALLY(std::abs(frameOf(m).rect.width() - 2.0) < 0.01, 5000) << frameOf(m).rect.width();
             SCOPED_TRACE("the width typed");
             expectFields(corner, frame.size() * f, 0);
         }},
        {"a part turned by the band, sized by its top left handle, its height typed from the middle and its angle "
         "typed back to upright",
         [&] {
             ASSERT_NO_FATAL_FAILURE(h.choose({"turned"}));
             ASSERT_NO_FATAL_FAILURE(chooseShownCorner(tools, 0));
             ASSERT_NO_FATAL_FAILURE(h.turnByTheBand({"turned"}, 32, 2));
             const QRectF r = drawn.at("turned").drawn;
             {
                 SCOPED_TRACE("turned");
                 // The top left corner of the part, turned with it; the
                 // angle counted the other way round (counterclockwise on
                 // the screen).
                 expectFields(turnAbout(r.center(), 30).map(r.topLeft()), r.size(), -30);
             }
             ASSERT_NO_FATAL_FAILURE(
                 h.dragHandle({"turned"}, 0, QTransform().rotate(30).map(QPointF(-0.3, -0.05)), Qt::NoModifier));
             const Frame sized = frameOf(m);
             {
                 SCOPED_TRACE("sized by the handle");
                 // Sized about its bottom right corner, which stays.
                 const QPointF bottomRight = turnAbout(r.center(), 30).map(r.bottomRight());
                 EXPECT_LT(QLineF(turnAbout(sized.rect.center(), 30).map(sized.rect.bottomRight()), bottomRight).length(),
                           0.01);
                 expectFields(turnAbout(sized.rect.center(), 30).map(sized.rect.topLeft()), sized.rect.size(), -30);
             }
             ASSERT_NO_FATAL_FAILURE(chooseShownCorner(tools, 4));
             m.type("heightField", 0.8);
             const double f = 0.8 / sized.rect.height();
             const QPointF middle = turnAbout(sized.rect.center(), 30).map(sized.rect.center());
             h.moveAll({"turned"}, scaleAlong(middle, f, f, 30));
             ASSERT_EVENTUALLY(std::abs(frameOf(m).rect.height() - 0.8) < 0.01, 5000) << frameOf(m).rect.height();
             {
                 SCOPED_TRACE("its height typed from the middle");
                 expectFields(middle, sized.rect.size() * f, -30);
             }
             const Frame before = frameOf(m);
             m.type("angleField", 0);
             ASSERT_EVENTUALLY(std::abs(frameOf(m).degrees) < 1e-3, 5000) << frameOf(m).degrees;
             h.moveAll({"turned"}, turnAbout(before.pivot, -30));
             SCOPED_TRACE("typed upright");
             expectFields(middle, before.rect.size(), 0);
         }},
    };
    editAndPrintThrough(m, edits, drawn, expected, tolerance, kFields);
}

INSTANTIATE_TEST_SUITE_P(Units, FieldsAfterHandles,
                         ::testing::Values(Unit{"Inches", 0, 3}, Unit{"Centimetres", 1, 3}, Unit{"Millimetres", 2, 2}),
                         [](const ::testing::TestParamInfo<Unit> &info) { return std::string(info.param.name); });
