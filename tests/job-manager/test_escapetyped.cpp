// Escape pressed while a value is typed into a field of the job edit
// dialog's tools (place, turn, size), without Return or Tab, the field still
// holding the keyboard. The field keeps the key's first use (it keeps the
// keyboard and its text); the dialog then closes as Escape closes it, and a
// typed value is a change like any other: the operator is asked about it,
// and what the answer keeps is in the store and in the print. The real main
// window over private databases, the job printed from the job list through
// the dashboard's print queue to a raw listener of the test, the print file
// decoded, and the drawing stored in the job database rendered by librsvg.
// Then a value typed and left as the dashboard asks for a restart, and,
// last, as the dashboard's link is lost.
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/job-manager/rsvgeditprinttestsupport.h"
#include "tests/support/eventually.h"
#include "tests/support/logcapture.h"

#include <QLocale>
#include <QTest>

#include <cmath>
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

// In turn: a place typed into X and Escape answered Cancel (the dialog
// stays, with the place taken; the job is then saved with Save); a width
// typed and Escape answered Save (the dialog closes, the width stored); a
// turn typed and Escape answered Discard (the dialog closes, the job as it
// was). Each time the operator is asked once; the stored drawing, as
// librsvg draws it, and the print from the job list have the part where the
// answer left it.
TEST_F(EditThenPrint, EscapeWithAValueTypedInAFieldAsksAboutItAndKeepsWhatTheAnswerSays)
{
    struct Case {
        const char *name;
        const char *field;
        double typed; // inches, or degrees
        QDialogButtonBox::StandardButton answer;
    };
    const Case cases[] = {
        {"a place typed, Escape answered Cancel", "xField", 3.0, QDialogButtonBox::Cancel},
        {"a width typed, Escape answered Save", "widthField", 2.0, QDialogButtonBox::Save},
        {"a turn typed, Escape answered Discard", "angleField", 30.0, QDialogButtonBox::Discard},
    };
    int turn = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EditAndPrint m;
        ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Typed then Escape %1").arg(++turn),
                                       page(rect(drawnParts().at("still").box, "still")
                                            + rect(drawnParts().at("typed").box, "typed")),
                                       QStringLiteral("<list/>")));
        // Stored once with the processes the dialog gave it, so that the job
        // a Discard leaves has something to print.
        ASSERT_NO_FATAL_FAILURE(m.save(false));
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
            << "the value was taken before Escape";

        const int saves = m.saved->count();
        LogCapture log;
        MessageDialog::setAutoAnswer(true, c.answer);
        QTest::keyClick(view(), Qt::Key_Escape);
        const bool closes = c.answer != QDialogButtonBox::Cancel;
        const bool closed = QTest::qWaitFor([] { return primaryQueueEmpty() && primaryDialog() == nullptr; },
                                            closes ? 20000 : 1000);
        MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);
        EXPECT_EQ(log.lines().filter(QStringLiteral("Unsaved Changes")).size(), 1)
            << "the operator was not asked about the typed value";

        std::map<QString, Printed> expected = drawnParts();
        QRectF &box = expected["typed"].box;
        if (c.answer == QDialogButtonBox::Discard) {
            // As drawn.
        } else if (angle) {
            box = turnAbout(drawn.center(), c.typed).mapRect(drawn);
        } else if (QByteArray(c.field) == "xField") {
            box.moveCenter({c.typed, drawn.center().y()});
        } else {
            box = QRectF(0, 0, c.typed, c.typed * drawn.height() / drawn.width());
            box.moveCenter(drawn.center());
        }
        if (closes) {
            ASSERT_TRUE(closed) << "the dialog stays open";
            if (c.answer == QDialogButtonBox::Save) {
                ASSERT_EVENTUALLY(m.saved->count() > saves, 20000) << "the answer Save stored nothing";
            }
        } else {
            ASSERT_FALSE(closed) << "the dialog closed though the operator kept editing";
            EXPECT_NEAR(m.info->property("selectionRectInInches").toRectF().center().x(), c.typed, 0.01)
                << "the dialog does not show the typed place";
            ASSERT_NO_FATAL_FAILURE(m.save(false));
        }
        {
            SCOPED_TRACE("the stored drawing, as librsvg draws it");
            expectInk(inkOfStoredDrawing(m.name, 100), expected, 0.03);
        }
        SCOPED_TRACE("printed from the job list");
        expectPrinted(quickPrintedFromTheList(m), expected, tolerance);
    }
}

// A turn typed and left in its field when the dashboard asks the program to
// start again: the operator is asked once, and Save stores the turn before
// the program starts again; the stored drawing, as librsvg draws it, and
// the print from the job list of the window made again have the part
// turned.
TEST_F(EditThenPrint, AValueTypedAsTheDashboardAsksForARestartIsAskedAboutAndStored)
{
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Typed as the program starts again"),
                                   page(rect(drawnParts().at("still").box, "still")
                                        + rect(drawnParts().at("typed").box, "typed")),
                                   QStringLiteral("<list/>")));
    const double tolerance = 1.5 / m.pixel + 0.03;
    const QRectF drawn = drawnParts().at("typed").box;
    ASSERT_NO_FATAL_FAILURE(m.choose(drawn.center()));
    QQuickItem *tools = named("previewTools", m.dialog);
    ASSERT_TRUE(tools);
    ASSERT_NO_FATAL_FAILURE(typeOver(tools, "angleField", QLocale().toString(90.0, 'f', 3)));
    ASSERT_EQ(m.info->property("selectionAngle").toDouble(), 0.0) << "the value was taken before the restart";

    const int saves = m.saved->count();
    LogCapture log;
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Save);
    ASSERT_NO_FATAL_FAILURE(restartTheProgramAsTheDashboardAsks());
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);
    EXPECT_EQ(log.lines().filter(QStringLiteral("Unsaved Changes")).size(), 1)
        << "the operator was not asked about the typed value";
    EXPECT_GT(m.saved->count(), saves) << "the answer Save stored nothing before the restart";

    std::map<QString, Printed> expected = drawnParts();
    expected["typed"].box = turnAbout(drawn.center(), 90).mapRect(drawn);
    {
        SCOPED_TRACE("the stored drawing, as librsvg draws it");
        expectInk(inkOfStoredDrawing(m.name, 100), expected, 0.03);
    }
    SCOPED_TRACE("printed from the job list of the window made again");
    expectPrinted(quickPrintedFromTheList(m), expected, tolerance);
}

// Last, as it ends the program: a width typed and left in its field when
// the dashboard goes (the test's dashboard server cuts its end of the
// link). The operator is told of the lost link and asked about the typed
// value once; the answer Save stores it, as librsvg draws the stored
// drawing.
TEST_F(EditThenPrint, AValueTypedAsTheDashboardsLinkIsLostIsAskedAboutAndStored)
{
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Typed as the link goes"),
                                   page(rect(drawnParts().at("still").box, "still")
                                        + rect(drawnParts().at("typed").box, "typed")),
                                   QStringLiteral("<list/>")));
    ASSERT_NO_FATAL_FAILURE(m.save(false));
    // A print asked of the dashboard, so that its end of the link is known.
    QSignalSpy commands(program().dashboard.get(), &LocalServer::signal_commandReady);
    ASSERT_FALSE(m.quickPrint().isEmpty());
    const QRectF drawn = drawnParts().at("typed").box;
    ASSERT_NO_FATAL_FAILURE(m.choose(drawn.center()));
    QQuickItem *tools = named("previewTools", m.dialog);
    ASSERT_TRUE(tools);
    const double typed = 2.0;
    ASSERT_NO_FATAL_FAILURE(
        typeOver(tools, "widthField", QLocale().toString(typed * tools->property("unitMultiply").toDouble(), 'f', 3)));
    ASSERT_EQ(m.info->property("selectionRectInInches").toRectF().width(), drawn.width())
        << "the value was taken before the link went";

    const int saves = m.saved->count();
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Save);
    const QString shown = shownAsTheDashboardLinkIsCut(commands);
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);
    ASSERT_FALSE(shown.isEmpty()) << "the job manager did not end on the lost link";
    EXPECT_EQ(shown.count(QStringLiteral("Unsaved Changes")), 1) << "the operator was not asked about the typed value";
    ASSERT_EVENTUALLY(m.saved->count() > saves, 20000) << "the answer Save stored nothing";

    std::map<QString, Printed> expected = drawnParts();
    QRectF &box = expected["typed"].box;
    box = QRectF(0, 0, typed, typed * drawn.height() / drawn.width());
    box.moveCenter(drawn.center());
    SCOPED_TRACE("the stored drawing, as librsvg draws it");
    expectInk(inkOfStoredDrawing(m.name, 100), expected, 0.03);
}
