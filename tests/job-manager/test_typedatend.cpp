// A value typed into a field of the job edit dialog's tools (place, turn,
// size) and left there without Return or Tab, the field still holding the
// keyboard, when the program is asked to end with the dialog open: by the
// dashboard's end request, or by the operator closing the window. The real
// main window over private databases, the job printed from the job list
// through the dashboard's print queue to a raw listener of the test, the
// print file decoded, and the drawing stored in the job database rendered
// by librsvg. The typed value is an edit like any other: the operator is
// asked about it, and what the answer saves is in the store and the print.
// (Nobody was asked: the field had not taken its value when the program
// looked for unsaved changes, and the window closed with the edit lost.)
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/job-manager/rsvgeditprinttestsupport.h"
#include "tests/support/eventually.h"
#include "tests/support/logcapture.h"

#include <QLocale>
#include <QTest>

#include <cmath>
#include <functional>
#include <map>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;
using namespace RsvgEditPrintTest;

const std::map<QString, Printed> &drawnParts()
{
    static const std::map<QString, Printed> parts{{"still", {{6.0, 6.0, 1.0, 0.5}}},
                                                  {"typed", {{1.0, 1.0, 1.0, 0.5}}}};
    return parts;
}

} // namespace

// In turn: a place typed into X and the window closed, the operator
// answering Cancel (the dialog stays, with the place taken; the job is then
// saved with Save); a turn typed into the angle and the dashboard's end
// request, answered Save; a width typed and the window closed, answered
// Save (the window closes, so this comes last). Each time the operator is
// asked once, and the stored drawing, as librsvg draws it, has the part
// where the typed value put it; so has the print from the job list.
TEST_F(EditThenPrint, AValueTypedAndLeftInItsFieldIsAskedAboutAndKeptWhenTheProgramEnds)
{
    ASSERT_EQ(drawnParts().at("typed").box.center(), QPointF(1.5, 1.25));
    struct Case {
        const char *name;
        const char *field;
        double typed; // inches, or degrees
        std::function<void()> end;
        QDialogButtonBox::StandardButton answer;
        bool windowStays;
    };
    const Case cases[] = {
        {"a place typed, the window closed, Cancel answered", "xField", 3.0, [] { window().close(); },
         QDialogButtonBox::Cancel, true},
        {"a turn typed, the dashboard's end request, Save answered", "angleField", 30.0,
         [] { window().answerEndRequest(); }, QDialogButtonBox::Save, true},
        {"a width typed, the window closed, Save answered", "widthField", 2.0, [] { window().close(); },
         QDialogButtonBox::Save, false},
    };
    int turn = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EditAndPrint m;
        ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Typed and left %1").arg(++turn),
                                       page(rect(drawnParts().at("still").box, "still")
                                            + rect(drawnParts().at("typed").box, "typed")),
                                       QStringLiteral("<list/>")));
        const double tolerance = 1.5 / m.pixel + 0.03;
        const QRectF drawn = drawnParts().at("typed").box;
        ASSERT_NO_FATAL_FAILURE(m.choose(drawn.center()));
        QQuickItem *tools = named("previewTools", m.dialog);
        ASSERT_TRUE(tools);
        const bool angle = QByteArray(c.field) == "angleField";
        const double shown = angle ? c.typed : c.typed * tools->property("unitMultiply").toDouble();
        ASSERT_NO_FATAL_FAILURE(typeOver(tools, c.field, QLocale().toString(shown, 'f', 3)));
        QQuickItem *field = named(c.field, tools);
        QQuickItem *input = field ? field->property("input").value<QQuickItem *>() : nullptr;
        ASSERT_TRUE(input && input->hasActiveFocus()) << "the field does not hold the keyboard";
        ASSERT_EQ(m.info->property("selectionRectInInches").toRectF().center(), drawn.center())
            << "the value was taken before the end";

        LogCapture log;
        MessageDialog::setAutoAnswer(true, c.answer);
        c.end();
        MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);
        EXPECT_EQ(log.lines().filter(QStringLiteral("Unsaved Changes")).size(), 1)
            << "the operator was not asked about the typed value";

        std::map<QString, Printed> expected = drawnParts();
        QRectF &box = expected["typed"].box;
        if (angle) {
            ASSERT_EVENTUALLY(std::abs(std::abs(m.info->property("selectionAngle").toDouble()) - M_PI / 6) < 1e-3, 5000)
                << "turned by " << m.info->property("selectionAngle").toDouble() * 180 / M_PI;
            box = turnAbout(drawn.center(), m.info->property("selectionAngle").toDouble() * 180 / M_PI).mapRect(drawn);
        } else if (QByteArray(c.field) == "xField") {
            box.moveCenter({c.typed, drawn.center().y()});
        } else {
            box = QRectF(0, 0, c.typed, c.typed * drawn.height() / drawn.width());
            box.moveCenter(drawn.center());
        }
        if (c.answer == QDialogButtonBox::Cancel) {
            ASSERT_TRUE(window().isVisible()) << "the window closed though the operator kept editing";
            ASSERT_TRUE(primaryDialog()) << "the dialog closed though the operator kept editing";
            EXPECT_NEAR(m.info->property("selectionRectInInches").toRectF().center().x(), c.typed, 0.01)
                << "the dialog does not show the typed place";
            ASSERT_NO_FATAL_FAILURE(m.save(false));
        } else {
            ASSERT_EVENTUALLY(m.saved->count() > 0, 20000) << "the answer Save stored nothing";
        }
        {
            SCOPED_TRACE("the stored drawing, as librsvg draws it");
            expectInk(inkOfStoredDrawing(m.name, 100), expected, 0.03);
        }
        if (!c.windowStays) {
            EXPECT_FALSE(window().isVisible()) << "the window stays open";
            continue;
        }
        SCOPED_TRACE("printed from the job list");
        expectPrinted(quickPrintedFromTheList(m), expected, tolerance);
    }
}
