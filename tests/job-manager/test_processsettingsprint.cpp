// Process settings changed in the job edit dialog around edits of the
// drawing: a part moved by the arrow keys, then the cut's process made an
// engraving, a cut again, and turned off in the process query dialog (its
// query clicked on its row on the Processes page), as the operator does it;
// the move undone and redone between them. Each state printed at once with
// Quick Print through the dashboard to a listener of the test on
// 127.0.0.110 and decoded: every part lased once, where the view has it, by
// the process the dialog shows it in, with that process's kind, power and
// speed, and a part of a process that is off not at all; so too in the job
// saved, closed and opened again.
#include "common/dialogtypes.h"
#include "tests/job-manager/advancedpagetestsupport.h"
#include "tests/job-manager/librarytestsupport.h"
#include "tests/job-manager/processstepstestsupport.h"

#include <QTest>

#include <cmath>
#include <string>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;
using namespace ProcessStepsTest;

class ProcessSettingsThenPrint : public EditThenPrint
{
};

// The processes the dialog shows that print (a process that is off does not).
Processes printing(const ProcessSteps &m)
{
    Processes list;
    for (const Process &p : m.shown())
        if (p.kind == Engrave || p.kind == Cut)
            list.push_back(p);
    return list;
}

// The kind of the process that shows that part, as the dialog holds it.
int kindOf(const ProcessSteps &m, const QString &part)
{
    const int row = m.rowOf(part);
    return row < 0 ? -1 : m.value(row, QStringLiteral("processType")).toInt();
}

// A material of the library imported into the process that holds that
// part as the operator imports one: "Import Material Settings" on its row
// on the Processes page, the tab of the material's kind (0 engrave, 2
// vector), the material clicked, "Import".
void importInto(ProcessSteps &m, const QString &part, int tab, const QString &material, int type)
{
    const int row = m.rowOf(part);
    ASSERT_GE(row, 0) << part.toStdString() << " is in no process";
    ASSERT_NO_FATAL_FAILURE(LibraryTest::openMaterialImport(m, row));
    QQuickItem *kind = nullptr;
    const std::string tabName = "importTab" + std::to_string(tab);
    ASSERT_EVENTUALLY((kind = LibraryTest::visibleWith(LibraryTest::secondaryArea(), tabName.c_str(), nullptr, {})),
                      5000)
        << "the import offers no " << tabName;
    LibraryTest::driver().click(settledOnScreen(kind));
    ASSERT_NO_FATAL_FAILURE(LibraryTest::pickAndImport(ListManager::inst()->libraryModel(), material));
    ASSERT_EVENTUALLY(kindOf(m, part) == type, 5000) << part.toStdString() << " is of kind " << kindOf(m, part);
    LibraryTest::previewPage(m);
}

} // namespace

// The green part moved by the arrow keys; an engraving material of two
// passes imported into the hairline's cut (printed engraved twice with the
// material's values, as the dialog shows them); the import undone (the hairline cut again with
// its values, the green part where the keys put it), the move undone too
// (the green part back where it was drawn), both redone; a cut material of
// three passes imported into it (cut three times round with its values);
// saved, closed and opened again, printed alike.
TEST_F(ProcessSettingsThenPrint, KindsAndPassesChangedAroundAMoveArePrintedAsShown)
{
    LibraryTest::addMaterial(QStringLiteral("Pine engraved twice"),
                             QStringLiteral("<process processType=\"1\" passes=\"2\" rasterSpeed=\"35\" "
                                            "rasterPower=\"45\" rasterFreq=\"50\"/>"));
    LibraryTest::addMaterial(QStringLiteral("Pine cut thrice"),
                             QStringLiteral("<process processType=\"2\" passes=\"3\" vectorSpeed=\"25\" "
                                            "vectorPower=\"75\" vectorFreq=\"50\"/>"));
    ProcessSteps m;
    MachineAt at(m, "127.0.0.110");
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Process kinds changed around a move"), drawing(),
                                   processXml({{"E", {Engrave, {"red", "green", "blue", "still"}, 20, 50}},
                                               {"V", {Cut, {"hair"}, 60, 30}}})));
    const std::map<QString, QRectF> drawn = parts();
    std::map<QString, QRectF> moved = parts();
    m.choosePart(QStringLiteral("green"));
    for (int i = 0; i < 30; ++i)
        m.key(Qt::Key_Right);
    moved["green"].translate(30 / m.pixel, 0);
    ASSERT_EVENTUALLY(std::abs(m.info->property("selectionRectInInches").toRectF().left() - moved["green"].left()) < 0.02,
                      5000)
        << "the part is not where the keys put it";
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    const auto expectPrintedAsShown = [&](const std::map<QString, QRectF> &boxes, const char *when) {
        SCOPED_TRACE(when);
        expectPrintedBy(m.quickPrint(), printing(m), boxes);
    };

    ASSERT_NO_FATAL_FAILURE(importInto(m, QStringLiteral("hair"), 0, QStringLiteral("Pine engraved twice"), Engrave));
    expectShown(m, {{Engrave, {"red", "green", "blue", "still"}, 20, 50}, {Engrave, {"hair"}, 45, 35, 2}});
    expectPrintedAsShown(moved, "an engraving imported into the cut after the move");
    const Processes cutAsStored{{Engrave, {"red", "green", "blue", "still"}, 20, 50}, {Cut, {"hair"}, 60, 30}};
    const Processes engravedByTheMaterial{{Engrave, {"red", "green", "blue", "still"}, 20, 50},
                                          {Engrave, {"hair"}, 45, 35, 2}};
    // Each step undone or redone by its key: the processes shown as
    // expected, printed as shown with the parts where the step leaves them.
    const auto stepBy = [&](void (ProcessSteps::*key)(), const Processes &expected,
                            const std::map<QString, QRectF> &boxes, const char *when) {
        SCOPED_TRACE(when);
        const int at = UndoRedoManager::inst().index();
        (m.*key)();
        ASSERT_EVENTUALLY(UndoRedoManager::inst().index() != at, 5000) << "no step taken";
        ASSERT_EVENTUALLY(kindOf(m, QStringLiteral("hair")) == int(expected.back().kind), 5000);
        expectShown(m, expected);
        LibraryTest::previewPage(m);
        expectPrintedAsShown(boxes, when);
    };
    ASSERT_NO_FATAL_FAILURE(stepBy(&ProcessSteps::undo, cutAsStored, moved, "the import undone"));
    ASSERT_NO_FATAL_FAILURE(stepBy(&ProcessSteps::undo, cutAsStored, drawn, "the move undone"));
    ASSERT_NO_FATAL_FAILURE(stepBy(&ProcessSteps::redo, cutAsStored, moved, "the move redone"));
    ASSERT_NO_FATAL_FAILURE(stepBy(&ProcessSteps::redo, engravedByTheMaterial, moved, "the import redone"));

    ASSERT_NO_FATAL_FAILURE(importInto(m, QStringLiteral("hair"), 2, QStringLiteral("Pine cut thrice"), Cut));
    expectShown(m, {{Engrave, {"red", "green", "blue", "still"}, 20, 50}, {Cut, {"hair"}, 75, 25}});
    ASSERT_EQ(m.shown().size(), 2u);
    expectPrintedAsShown(moved, "a cut of three passes imported");
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    expectShown(m, {{Engrave, {"red", "green", "blue", "still"}, 20, 50}, {Cut, {"hair"}, 75, 25, 3}});
    expectPrintedAsShown(moved, "saved, closed and opened again");
}

namespace {

// A frame cut round a window cut inside it, the frame drawn first, in one
// cut process that cuts inside out.
const QRectF kFrame(1, 1, 5, 4), kWindow(2.5, 2, 1, 1);

// The print's cut: every stroke of the window before every stroke of the
// frame (a part cut free first would fall out before what is inside it is
// cut); each cut once round where the view has it.
void expectCutInsideOut(const QByteArray &file, const QRectF &window, const char *when)
{
    SCOPED_TRACE(when);
    ASSERT_FALSE(file.isEmpty()) << "the machine got nothing";
    const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(file);
    ASSERT_TRUE(d.problems.isEmpty()) << d.problems.join('\n').toStdString();
    int lastWindow = -1, firstFrame = -1;
    double windowLength = 0, frameLength = 0;
    for (size_t s = 0; s < d.strokes.size(); ++s)
        for (int i = 1; i < d.strokes[s].size(); ++i) {
            const QLineF line(d.strokes[s][i - 1], d.strokes[s][i]);
            if (window.adjusted(-0.05, -0.05, 0.05, 0.05).contains(line.center())) {
                lastWindow = int(s);
                windowLength += line.length();
            } else {
                if (firstFrame < 0)
                    firstFrame = int(s);
                frameLength += line.length();
            }
        }
    EXPECT_NEAR(windowLength / (2 * (window.width() + window.height())), 1.0, 0.1) << "the window's cut";
    EXPECT_NEAR(frameLength / (2 * (kFrame.width() + kFrame.height())), 1.0, 0.1) << "the frame's cut";
    ASSERT_GE(lastWindow, 0) << "the window is not cut";
    ASSERT_GE(firstFrame, 0) << "the frame is not cut";
    EXPECT_LT(lastWindow, firstFrame) << "the frame is cut before the window inside it";
}

} // namespace

// The window moved inside the frame by the arrow keys: printed, the cut
// still goes inside out where the parts are now; undone, the same where
// they were drawn; redone, saved, closed and opened again, the same.
TEST_F(ProcessSettingsThenPrint, ACutInsideOutKeepsItsOrderAfterAMove)
{
    const char *const hairline = "fill=\"none\" stroke=\"#000000\" stroke-width=\"0.01\"";
    ProcessSteps m;
    MachineAt at(m, "127.0.0.110");
    ASSERT_NO_FATAL_FAILURE(m.open(
        QStringLiteral("A cut inside out after a move"), page(rect(kFrame, "frame", hairline) + rect(kWindow, "window", hairline)),
        QStringLiteral("<list><process processName=\"V\" processType=\"2\" passes=\"1\" vectorSort=\"1\" "
                       "vectorSpeed=\"30\" vectorPower=\"60\"><objects><processPage page=\"0\"><object id=\"frame\"/>"
                       "<object id=\"window\"/></processPage></objects></process></list>")));
    expectCutInsideOut(m.quickPrint(), kWindow, "as stored");
    ASSERT_NO_FATAL_FAILURE(m.choose({kWindow.right(), kWindow.center().y()}));
    const QPointF by = m.nudge(Qt::Key_Right, 20);
    ASSERT_EVENTUALLY(std::abs(m.info->property("selectionRectInInches").toRectF().left() - (kWindow.left() + by.x())) < 0.02,
                      5000)
        << "the window is not where the keys put it";
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    expectCutInsideOut(m.quickPrint(), kWindow.translated(by), "moved");
    m.undo();
    ASSERT_EVENTUALLY(UndoRedoManager::inst().allowRedo(), 5000) << "nothing undone";
    expectCutInsideOut(m.quickPrint(), kWindow, "the move undone");
    m.redo();
    ASSERT_EVENTUALLY(!UndoRedoManager::inst().allowRedo(), 5000) << "nothing redone";
    expectCutInsideOut(m.quickPrint(), kWindow.translated(by), "the move redone");
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    expectCutInsideOut(m.quickPrint(), kWindow.translated(by), "saved, closed and opened again");
}
