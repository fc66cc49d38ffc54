// Long edit sessions in the job edit dialog, undone and redone: the real
// main window over private databases, the edits made with clicks, keys and
// the context menu (moves, turns, mirrors, sizes, groups, copies, deletes,
// parts moved to another process), steps undone and redone part way and a
// new edit made after them, the job saved, closed and opened again, and
// printed with the dialog's Quick Print through the dashboard's print queue
// to a raw listener of the test on 127.0.0.1. What the machine got is
// decoded and laid over librsvg's rendering of the drawing as stored; the
// same end state reached by the edits alone, in another job, is stored and
// printed alike. Hundreds of edits undone give the drawing back as it was
// opened, byte for byte.
#include "common/gui/ui_overrides/graphicsdisplayinfo.h"
#include "common/gui/undo-commands/undoredomanager.h"
#include "common/svg/nodes/snode.h"
#include "common/svg/svgcreator.h"
#include "common/svg/svgdoc.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/job-manager/rsvgeditprinttestsupport.h"
#include "tests/support/eventually.h"

#include <QFile>
#include <QLineF>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;
using namespace RsvgEditPrintTest;

const Match kSession{"editundo", 1, 500};

// Two engrave processes: "E" holds every part but `inF`, "F" (another
// power) holds those.
QString twoEngravings(const QStringList &inE, const QStringList &inF)
{
    const auto objects = [](const QStringList &ids) {
        QString list;
        for (const QString &id : ids)
            list += QStringLiteral("<object id=\"%1\"/>").arg(id);
        return list;
    };
    const auto process = [&](const char *name, int power, const QStringList &ids) {
        return QStringLiteral("<process processName=\"%1\" processType=\"1\" passes=\"1\" rasterSpeed=\"50\" "
                              "rasterPower=\"%2\"><objects><processPage page=\"0\">%3</processPage></objects>"
                              "</process>")
            .arg(QLatin1String(name))
            .arg(power)
            .arg(objects(ids));
    };
    return QStringLiteral("<list>") + process("E", 30, inE) + process("F", 60, inF) + QStringLiteral("</list>");
}

// The drawing of the sessions: five bars, a small square, and a group of two
// bars turned by 20 degrees.
QByteArray sessionDrawing()
{
    return page(rect({1.0, 1.0, 1.0, 0.5}, "a") + rect({3.0, 1.0, 0.5, 0.5}, "b") + rect({1.0, 3.0, 1.5, 0.3}, "c")
                + rect({6.0, 6.0, 1.0, 0.5}, "d") + rect({6.0, 1.0, 0.8, 0.4}, "e")
                + "<g id=\"g\" transform=\"rotate(20 324 324)\">" + rect({4.0, 4.0, 1.0, 0.3}, "g1")
                + rect({4.0, 4.6, 0.6, 0.3}, "g2") + "</g>");
}

// The same places taken by other kinds of parts: a picture turned by its
// transform, a circle, a bar of rounded ends drawn with arcs, a rectangle
// of rounded corners, a polygon, a group of a polyline and a path turned by
// 20 degrees, and lettering.
QByteArray otherShapesDrawing()
{
    return page(picture({1.0, 1.0, 1.0, 0.5}, "a", false, 10)
                + "<ellipse id=\"b\" cx=\"234\" cy=\"90\" rx=\"18\" ry=\"18\" fill=\"#000000\"/>"
                + "<path id=\"c\" d=\"M 82.8,216 L 169.2,216 A 10.8,10.8 0 0 1 169.2,237.6 L 82.8,237.6 "
                  "A 10.8,10.8 0 0 1 82.8,216 Z\" fill=\"#000000\"/>"
                + "<rect id=\"d\" x=\"432\" y=\"432\" width=\"72\" height=\"36\" rx=\"6\" ry=\"6\" "
                  "fill=\"#000000\"/>"
                + "<polygon id=\"e\" points=\"432,72 489.6,72 489.6,100.8 432,100.8\" fill=\"#000000\"/>"
                + "<g id=\"g\" transform=\"rotate(20 324 324)\"><polyline id=\"g1\" points=\"288,288 360,288 "
                  "360,309.6 288,309.6 288,288\" fill=\"#000000\"/><path id=\"g2\" d=\"M 288,331.2 h 43.2 v 21.6 "
                  "h -43.2 z\" fill=\"#000000\"/></g>"
                + "<text id=\"t\" x=\"468\" y=\"576\" font-family=\"DejaVu Sans\" font-weight=\"bold\" "
                  "font-size=\"36\" fill=\"#000000\">AB</text>");
}

QString sessionProcesses()
{
    return twoEngravings({"a", "b", "c", "d", "g1", "g2", "t"}, {"e"});
}

GraphicsDisplayInfo *stateOf(EditAndPrint &m)
{
    return qobject_cast<GraphicsDisplayInfo *>(m.info);
}

// The drawing the dialog holds, written as the job's save writes it.
QByteArray heldDrawing(EditAndPrint &m)
{
    GraphicsDisplayInfo *info = stateOf(m);
    EXPECT_TRUE(info && info->svgDoc());
    return info && info->svgDoc() ? SvgCreator(info->svgDoc()).createSvg() : QByteArray();
}

// The processes of the stored job as they print: each with its settings
// (without the time estimate it keeps aside, which comes whenever its
// thread is done, and its query: a process stored without one, as these
// jobs are, takes the selection query once a step restores the list) and
// the parts of the stored drawing it holds, in id order (ids of parts the
// drawing no longer has, copies undone, name nothing).
std::string storedProcesses(const QString &job)
{
    QSqlQuery q(DBMain::inst().database());
    q.prepare(QStringLiteral("SELECT s.ProcessSettings FROM Jobs j JOIN Settings s ON s.ID = j.SettingsID "
                             "WHERE j.Name = ?"));
    q.addBindValue(job);
    const bool found = q.exec() && q.next();
    EXPECT_TRUE(found) << "no stored processes of " << job.toStdString();
    if (!found)
        return std::string();
    const QString xml = q.value(0).toString();
    QSet<QString> drawn;
    static const QRegularExpression idInDrawing(QStringLiteral("\\bid=\"([^\"]*)\""));
    for (auto it = idInDrawing.globalMatch(QString::fromUtf8(storedDrawing(job))); it.hasNext();)
        drawn.insert(it.next().captured(1));
    static const QRegularExpression process(QStringLiteral("<process ([^>]*)>(.*?)</process>"));
    static const QRegularExpression aside(QStringLiteral("\\s*\\b(timeEstimation|thumbnails)=\"[^\"]*\""));
    static const QRegularExpression object(QStringLiteral("<object id=\"([^\"]*)\" isWhite=\"([01])\""));
    std::string out;
    for (auto p = process.globalMatch(xml); p.hasNext();) {
        const auto match = p.next();
        QStringList held;
        for (auto o = object.globalMatch(match.captured(2)); o.hasNext();) {
            const auto part = o.next();
            if (drawn.contains(part.captured(1)))
                held << part.captured(1) + (part.captured(2) == QLatin1String("1") ? QStringLiteral(" (white)") : QString());
        }
        held.sort();
        out += QString(match.captured(1)).remove(aside).toStdString() + ": " + held.join(' ').toStdString() + "\n";
    }
    return out;
}

size_t chosen(EditAndPrint &m)
{
    GraphicsDisplayInfo *info = stateOf(m);
    return info ? info->selectedItemSet().size() : 0;
}

// How steps are undone and redone: Ctrl+Z and Ctrl+Shift+Z on the display,
// the tools' Undo and Redo buttons, or the display's context menu.
enum class StepBy { Keys, Buttons, Menu };

// A step undone (or redone) `times` as `by` takes it, each one taken.
void step(EditAndPrint &m, bool undo, int times, StepBy by = StepBy::Keys)
{
    UndoRedoManager &stack = UndoRedoManager::inst();
    for (int i = 0; i < times; ++i) {
        const bool can = undo ? stack.allowUndo() : stack.allowRedo();
        ASSERT_TRUE(can) << (undo ? "nothing to undo at step " : "nothing to redo at step ") << i;
        const QString text = undo ? stack.undoText() : stack.redoText();
        switch (by) {
        case StepBy::Keys:
            m.key(Qt::Key_Z, undo ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
            break;
        case StepBy::Buttons: {
            QQuickItem *button = named(undo ? "undoButton" : "redoButton", m.dialog);
            ASSERT_TRUE(button && button->isVisible() && button->isEnabled());
            clickWhereDrawn(button);
            break;
        }
        case StepBy::Menu:
            // On an empty place of the page.
            ASSERT_NO_FATAL_FAILURE(m.deselect());
            ASSERT_TRUE(chooseInTheContextMenu(m.at({5.0, 2.5}).toPoint(), QString(),
                                               (undo ? QStringLiteral("Undo ") : QStringLiteral("Redo ")) + text))
                << "the menu did not offer " << (undo ? "Undo " : "Redo ") << text.toStdString();
            break;
        }
        // The step is taken: the other way is offered now.
        ASSERT_EVENTUALLY(undo ? stack.allowRedo() : stack.allowUndo(), 5000);
    }
}

// A part chosen by a click and added to the selection by Shift-clicks.
void chooseAll(EditAndPrint &m, const std::vector<QPointF> &points)
{
    ASSERT_NO_FATAL_FAILURE(m.choose(points.front()));
    for (size_t i = 1; i < points.size(); ++i) {
        QTest::mouseClick(view(), Qt::LeftButton, Qt::ShiftModifier, m.at(points[i]).toPoint());
        ASSERT_EVENTUALLY(chosen(m) == i + 1, 5000) << "the part at " << points[i].x() << ", " << points[i].y()
                                                    << " was not added to the selection";
    }
}

// The parts under those points moved to process `process` by the display's
// context menu.
void moveToProcess(EditAndPrint &m, const std::vector<QPointF> &points, const QString &process)
{
    ASSERT_NO_FATAL_FAILURE(chooseAll(m, points));
    ASSERT_TRUE(chooseInTheContextMenu(m.at(points.front()).toPoint(), QStringLiteral("Move Items to Process"),
                                       process))
        << "the menu did not offer the process " << process.toStdString();
}

// The selection's frame on the table (inches).
QRectF frame(EditAndPrint &m)
{
    return m.info->property("selectionRectInInches").toRectF();
}

// The named edits of the sessions, each made where its part stands after
// the ones before it.
using SessionEdit = std::pair<const char *, std::function<void(EditAndPrint &)>>;

const std::vector<SessionEdit> &sessionEdits()
{
    static const std::vector<SessionEdit> edits{
        {"a nudged right", [](EditAndPrint &m) {
             ASSERT_NO_FATAL_FAILURE(m.choose({1.5, 1.25}));
             m.nudge(Qt::Key_Right, 20);
         }},
        {"b turned by typing 30 degrees", [](EditAndPrint &m) {
             ASSERT_NO_FATAL_FAILURE(m.choose({3.25, 1.25}));
             m.type("angleField", 30);
             ASSERT_EVENTUALLY(std::abs(std::abs(m.info->property("selectionAngle").toDouble()) - M_PI / 6) < 1e-3, 5000);
         }},
        {"c and d grouped", [](EditAndPrint &m) {
             ASSERT_NO_FATAL_FAILURE(chooseAll(m, {{1.75, 3.15}, {6.5, 6.25}}));
             m.key(Qt::Key_G, Qt::ControlModifier);
             ASSERT_EVENTUALLY(chosen(m) == 1, 5000) << "not grouped";
         }},
        {"the new group mirrored", [](EditAndPrint &m) {
             ASSERT_NO_FATAL_FAILURE(m.choose({1.75, 3.15}));
             clickWhereDrawn(named("flipVerticalButton", m.dialog));
             ASSERT_EVENTUALLY(UndoRedoManager::inst().undoText() == QLatin1String("Transform Item"), 5000)
                 << "not mirrored";
         }},
        {"e duplicated and the copy moved down", [](EditAndPrint &m) {
             ASSERT_NO_FATAL_FAILURE(m.choose({6.4, 1.2}));
             m.key(Qt::Key_D, Qt::ControlModifier);
             ASSERT_EVENTUALLY(chosen(m) == 1 && UndoRedoManager::inst().undoText() == QLatin1String("Paste"), 5000);
             m.nudge(Qt::Key_Down, 60);
         }},
        {"the drawn group ungrouped and its first bar deleted", [](EditAndPrint &m) {
             const QPointF g1 = turnAbout({4.5, 4.5}, 20).map(QPointF(4.5, 4.15));
             ASSERT_NO_FATAL_FAILURE(m.choose(g1));
             ASSERT_TRUE(m.info->property("canUngroup").toBool()) << "the turned group is not chosen";
             m.key(Qt::Key_U, Qt::ControlModifier);
             ASSERT_EVENTUALLY(chosen(m) == 2, 5000) << "not ungrouped";
             ASSERT_NO_FATAL_FAILURE(m.choose(g1));
             ASSERT_EQ(chosen(m), 1u);
             m.key(Qt::Key_Delete);
             ASSERT_EVENTUALLY(chosen(m) == 0, 5000);
         }},
        {"a widened by typing", [](EditAndPrint &m) {
             ASSERT_NO_FATAL_FAILURE(m.choose({1.2, 1.1}));
             m.type("widthField", 1.6);
             ASSERT_EVENTUALLY(std::abs(frame(m).width() - 1.6) < 0.01, 5000);
         }},
        {"b and e moved to process F", [](EditAndPrint &m) {
             ASSERT_NO_FATAL_FAILURE(moveToProcess(m, {{3.25, 1.25}, {6.4, 1.2}}, QStringLiteral("F")));
         }},
    };
    return edits;
}

// The edit made after steps were undone and redone: b mirrored and moved to
// process F alone, and the copy of e deleted.
const SessionEdit &newEdit()
{
    static const SessionEdit edit{"b mirrored and moved to process F, the copy of e deleted", [](EditAndPrint &m) {
                                      ASSERT_NO_FATAL_FAILURE(m.choose({3.25, 1.25}));
                                      clickWhereDrawn(named("flipHorizontalButton", m.dialog));
                                      ASSERT_NO_FATAL_FAILURE(moveToProcess(m, {{3.25, 1.25}}, QStringLiteral("F")));
                                      ASSERT_NO_FATAL_FAILURE(m.choose(QPointF(6.4, 1.2) + QPointF(0, 60 / m.pixel)));
                                      m.key(Qt::Key_Delete);
                                      ASSERT_EVENTUALLY(chosen(m) == 0, 5000);
                                  }};
    return edit;
}

void make(EditAndPrint &m, const SessionEdit &edit)
{
    SCOPED_TRACE(edit.first);
    edit.second(m);
}

// The powers a print burns with, each once, in order.
std::vector<int> powersOf(const QByteArray &file)
{
    std::vector<int> powers;
    for (const Ink &i : decodedInk(file))
        if (std::find(powers.begin(), powers.end(), int(std::lround(i.power))) == powers.end())
            powers.push_back(int(std::lround(i.power)));
    std::sort(powers.begin(), powers.end());
    return powers;
}

// Whether two prints burn the same dots with the same power.
bool sameInk(const std::vector<Ink> &a, const std::vector<Ink> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Ink &x, const Ink &y) {
        return x.at == y.at && x.cut == y.cut && x.power == y.power;
    });
}

} // namespace

// The process steps of a session: a process made of two parts of two
// processes, parts moved to another process and deleted, between moves and
// a turn.
const std::vector<SessionEdit> &processEdits()
{
    static const std::vector<SessionEdit> edits{
        {"a and e made a process of their own", [](EditAndPrint &m) {
             ASSERT_NO_FATAL_FAILURE(chooseAll(m, {{1.5, 1.25}, {6.4, 1.2}}));
             QQuickItem *button = named("selectionButton", m.dialog);
             ASSERT_TRUE(button);
             ASSERT_EVENTUALLY(button->isVisible() && button->isEnabled(), 5000);
             click(button);
             ASSERT_EVENTUALLY(UndoRedoManager::inst().undoText() == QLatin1String("Create Process From Selection"),
                               5000)
                 << "no process made";
         }},
        {"a nudged down", [](EditAndPrint &m) {
             ASSERT_NO_FATAL_FAILURE(m.choose({1.5, 1.25}));
             m.nudge(Qt::Key_Down, 20);
         }},
        {"c moved to process F", [](EditAndPrint &m) {
             ASSERT_NO_FATAL_FAILURE(moveToProcess(m, {{1.75, 3.15}}, QStringLiteral("F")));
         }},
        {"d deleted", [](EditAndPrint &m) {
             ASSERT_NO_FATAL_FAILURE(m.choose({6.5, 6.25}));
             m.key(Qt::Key_Delete);
             ASSERT_EVENTUALLY(chosen(m) == 0, 5000);
         }},
        {"b turned by typing 30 degrees", sessionEdits()[1].second},
    };
    return edits;
}

const SessionEdit &processNewEdit()
{
    static const SessionEdit edit{"b moved to process F and d nudged", [](EditAndPrint &m) {
                                      ASSERT_NO_FATAL_FAILURE(moveToProcess(m, {{3.25, 1.25}}, QStringLiteral("F")));
                                      ASSERT_NO_FATAL_FAILURE(m.choose({6.5, 6.25}));
                                      m.nudge(Qt::Key_Right, 20);
                                  }};
    return edit;
}

// A session: its edits, how many of them the steps undone and redone keep,
// the steps undone and redone, and the edit made after them.
struct Session {
    const char *name;
    const std::vector<SessionEdit> &(*edits)();
    size_t kept;
    int undone, redone;
    const SessionEdit &(*newEdit)();
    StepBy undoBy, redoBy;
};

void PrintTo(const Session &session, std::ostream *os)
{
    *os << session.name;
}

class ASession : public EditThenPrint, public ::testing::WithParamInterface<Session>
{
};

// A session of edits, some steps undone and fewer redone, and a new edit
// made then (Redo has nothing left to offer); saved, closed and opened
// again, and printed. The print is the stored drawing as librsvg draws it;
// the drawing and processes stored are those of another job that was given
// the edits kept and the new one alone, and so is its print.
TEST_P(ASession, UndoneAndRedoneInPartAndEditedAgainIsStoredAndPrintedAsItsEditsAlone)
{
    const Session &session = GetParam();
    const std::vector<SessionEdit> &edits = session.edits();
    QByteArray storedOracle, printedOracle;
    std::string processesOracle;
    {
        SCOPED_TRACE("the edits alone");
        EditAndPrint m;
        ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Edits alone, ") + QLatin1String(session.name), sessionDrawing(),
                                       sessionProcesses()));
        for (size_t i = 0; i < session.kept; ++i)
            ASSERT_NO_FATAL_FAILURE(make(m, edits[i]));
        ASSERT_NO_FATAL_FAILURE(make(m, session.newEdit()));
        ASSERT_NO_FATAL_FAILURE(m.save(true));
        storedOracle = storedDrawing(m.name);
        processesOracle = storedProcesses(m.name);
        printedOracle = m.quickPrint();
        expectBurnedAsRendered(printedOracle, storedOracle, "the edits alone", kSession);
    }
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Edits undone and redone, ") + QLatin1String(session.name),
                                   sessionDrawing(), sessionProcesses()));
    for (const SessionEdit &edit : edits)
        ASSERT_NO_FATAL_FAILURE(make(m, edit));
    ASSERT_NO_FATAL_FAILURE(step(m, true, session.undone, session.undoBy));
    ASSERT_NO_FATAL_FAILURE(step(m, false, session.redone, session.redoBy));
    ASSERT_TRUE(UndoRedoManager::inst().allowRedo());
    ASSERT_NO_FATAL_FAILURE(make(m, session.newEdit()));
    EXPECT_FALSE(UndoRedoManager::inst().allowRedo()) << "the steps undone are still offered after a new edit";
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    const QByteArray stored = storedDrawing(m.name);
    EXPECT_EQ(QString::fromUtf8(stored), QString::fromUtf8(storedOracle));
    EXPECT_EQ(storedProcesses(m.name), processesOracle);
    const QByteArray printed = m.quickPrint();
    expectBurnedAsRendered(printed, stored, "undone, redone and edited again", kSession);
    EXPECT_EQ(powersOf(printed), powersOf(printedOracle));
    EXPECT_TRUE(sameInk(decodedInk(printed), decodedInk(printedOracle))) << "not printed as the edits alone";
    expectShownAsRendered(m, stored, "undone, redone and edited again", {{0.5, 0.5, 8.5, 8.0}}, kSession);
}

// Eight edits of the drawing, four steps undone by the keys and two redone
// by the display's context menu (the six first edits kept); five edits with
// process steps, three undone and one redone by the tools' buttons (three
// kept).
INSTANTIATE_TEST_SUITE_P(Sessions, ASession,
                         ::testing::Values(Session{"drawing", &sessionEdits, 6, 4, 2, &newEdit, StepBy::Keys,
                                                   StepBy::Menu},
                                           Session{"processes", &processEdits, 3, 3, 1, &processNewEdit,
                                                   StepBy::Buttons, StepBy::Buttons}),
                         [](const ::testing::TestParamInfo<Session> &info) {
                             return std::string(info.index == 0 ? "Drawing" : "Processes");
                         });

struct ShapesRow {
    const char *name;
    bool bars;
};

void PrintTo(const ShapesRow &row, std::ostream *os)
{
    *os << row.name;
}

class HundredsOfEdits : public EditThenPrint, public ::testing::WithParamInterface<ShapesRow>
{
};

// Hundreds of edits (moves by keys and drags, turns, mirrors, groups and
// ungroups of everything, copies, cuts and pastes, deletes, sizes typed,
// parts moved between the processes) and every one of them undone: the
// dialog holds the drawing as it was opened, byte for byte; saved, the job
// stores what it stored before the edits and prints as drawn. Every one
// redone: saved, the job stores what it stored after the edits, and prints
// that, each part with the power of its process.
TEST_P(HundredsOfEdits, UndoneGiveTheOpenedDrawingBackByteForByte)
{
    const bool bars = GetParam().bars;
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Hundreds undone, ") + QLatin1String(GetParam().name),
                                   bars ? sessionDrawing() : otherShapesDrawing(), sessionProcesses()));
    Config::inst().setAutoCloseAfterSaveJM(false);
    const std::vector<Ink> inkOpened = decodedInk(m.quickPrint());
    ASSERT_NO_FATAL_FAILURE(m.save(false));
    const QByteArray opened = heldDrawing(m);
    const QByteArray storedBefore = storedDrawing(m.name);
    const std::string processesBefore = storedProcesses(m.name);
    ASSERT_FALSE(opened.isEmpty());
    UndoRedoManager::inst().clearUndoStack();

    int steps = 0;
    const auto counted = [&] { ++steps; };
    for (int round = 0; round < 24 && !HasFatalFailure(); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Everything goes down two view pixels a round.
        const QPointF down(0, 2.0 * round / m.pixel), further(0, 2.0 * (round + 1) / m.pixel);
        ASSERT_NO_FATAL_FAILURE(m.choose(QPointF(1.5, 1.25) + down));
        m.nudge(round % 2 ? Qt::Key_Left : Qt::Key_Right, 3);
        counted();
        clickWhereDrawn(named(round % 2 ? "flipVerticalButton" : "flipHorizontalButton", m.dialog));
        counted();
        m.type("angleField", 10 + 5 * (round % 4));
        counted();
        ASSERT_NO_FATAL_FAILURE(m.deselect());
        m.key(Qt::Key_A, Qt::ControlModifier);
        m.key(Qt::Key_G, Qt::ControlModifier);
        ASSERT_EVENTUALLY(chosen(m) == 1, 5000) << "not grouped";
        counted();
        m.nudge(Qt::Key_Down, 2);
        counted();
        m.key(Qt::Key_U, Qt::ControlModifier);
        ASSERT_EVENTUALLY(chosen(m) > 1, 5000) << "not ungrouped";
        counted();
        // b dragged right and back the next round.
        const QPointF b = QPointF(3.25, 1.25) + further + QPointF(round % 2 ? 12 / m.pixel : 0, 0);
        ASSERT_NO_FATAL_FAILURE(m.choose(b));
        // (Off its middle, where the pivot is taken.)
        drag(m.at(b + QPointF(0.12, 0.12)).toPoint(), QPoint(round % 2 ? -12 : 12, 0));
        counted();
        const QPointF dragged = b + QPointF((round % 2 ? -12 : 12) / m.pixel, 0);
        ASSERT_EVENTUALLY(QLineF(frame(m).center(), dragged).length() < 0.03, 5000)
            << "b was not dragged: it is at " << frame(m).center().x() << ", " << frame(m).center().y() << " not "
            << dragged.x() << ", " << dragged.y();
        m.key(Qt::Key_D, Qt::ControlModifier);
        counted();
        m.nudge(Qt::Key_Right, 5);
        counted();
        m.key(Qt::Key_Delete);
        counted();
        // e cut and pasted in place.
        ASSERT_NO_FATAL_FAILURE(m.choose(QPointF(6.4, 1.2) + further));
        m.key(Qt::Key_X, Qt::ControlModifier);
        ASSERT_EVENTUALLY(chosen(m) == 0, 5000) << "e was not cut";
        counted();
        m.key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_EVENTUALLY(chosen(m) == 1, 5000) << "e was not pasted";
        counted();
        ASSERT_NO_FATAL_FAILURE(m.choose(QPointF(1.75, 3.15) + further));
        m.type("widthField", 1.2 + 0.1 * (round % 3));
        counted();
        if (round % 4 == 0) {
            ASSERT_NO_FATAL_FAILURE(moveToProcess(m, {QPointF(1.75, 3.15) + further},
                                                  QString::fromLatin1(round % 8 ? "E" : "F")));
            counted();
        }
    }
    ASSERT_GT(steps, 250);
    ASSERT_NO_FATAL_FAILURE(m.save(false));
    const QByteArray edited = heldDrawing(m);
    const QByteArray storedEdited = storedDrawing(m.name);
    const std::string processesEdited = storedProcesses(m.name);
    const QByteArray printedEdited = m.quickPrint();
    if (bars)
        expectBurnedAsRendered(printedEdited, storedEdited, "after the edits", kSession);

    int undone = 0;
    for (; undone < 5000 && UndoRedoManager::inst().allowUndo(); ++undone)
        m.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(UndoRedoManager::inst().allowUndo());
    EXPECT_GT(undone, 200);
    EXPECT_EQ(QString::fromUtf8(heldDrawing(m)), QString::fromUtf8(opened));
    ASSERT_NO_FATAL_FAILURE(m.save(false));
    EXPECT_EQ(QString::fromUtf8(storedDrawing(m.name)), QString::fromUtf8(storedBefore));
    EXPECT_EQ(storedProcesses(m.name), processesBefore);
    const QByteArray printedBefore = m.quickPrint();
    if (bars)
        expectBurnedAsRendered(printedBefore, storedBefore, "every edit undone", kSession);
    EXPECT_EQ(powersOf(printedBefore), (std::vector<int>{30, 60}));
    EXPECT_TRUE(sameInk(decodedInk(printedBefore), inkOpened)) << "every edit undone, the print is not the one as opened";

    int redone = 0;
    for (; redone < 5000 && UndoRedoManager::inst().allowRedo(); ++redone)
        m.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(redone, undone);
    EXPECT_EQ(QString::fromUtf8(heldDrawing(m)), QString::fromUtf8(edited));
    ASSERT_NO_FATAL_FAILURE(m.save(false));
    EXPECT_EQ(QString::fromUtf8(storedDrawing(m.name)), QString::fromUtf8(storedEdited));
    EXPECT_EQ(storedProcesses(m.name), processesEdited);
    const QByteArray printedRedone = m.quickPrint();
    if (bars)
        expectBurnedAsRendered(printedRedone, storedEdited, "every edit redone", kSession);
    EXPECT_EQ(powersOf(printedRedone), powersOf(printedEdited));
    EXPECT_TRUE(sameInk(decodedInk(printedRedone), decodedInk(printedEdited)))
        << "every edit redone, the print is not the one after the edits";
}

// A job of a page 3 inches square on the bench laser (origin in the top
// left corner): a part nudged by the arrow keys, then the galvo chosen in
// the dialog's machine box (the page is put in the middle of its field, the
// nudge kept), and the nudge undone there (Ctrl+Z): the part is back where
// it was drawn on the page, beside the other part, and prints so on the
// galvo; redone (Ctrl+Shift+Z), it is nudged again on that page, and so it
// is stored and printed once saved, closed and opened again.
TEST_F(EditThenPrint, AnEditUndoneAndRedoneAfterAnotherMachineIsChosenStaysOnItsPage)
{
    SecondMachineGalvo galvo;
    const std::map<QString, Printed> &drawn = smallPageParts();
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Nudged, another machine, undone"), smallPageDrawing(), smallPageProcesses(40)));
    const double tolerance = 1.5 / m.pixel + 0.03;
    QPointF by;
    ASSERT_NO_FATAL_FAILURE(nudgeAndChooseTheGalvo(m, &by));
    // The galvo counts from the middle of its field.
    const QPointF shift(-2, -2);
    const auto onTheGalvo = [&](bool nudged) {
        std::map<QString, Printed> expected = drawn;
        if (nudged)
            expected["nudged"].box.translate(by);
        for (auto &entry : expected)
            entry.second.box.translate(shift);
        return expected;
    };
    {
        SCOPED_TRACE("on the galvo chosen");
        expectPrinted(m.quickPrint(), onTheGalvo(true), tolerance);
    }
    ASSERT_NO_FATAL_FAILURE(step(m, true, 1));
    {
        SCOPED_TRACE("the nudge undone on the galvo");
        expectPrinted(m.quickPrint(), onTheGalvo(false), tolerance);
    }
    ASSERT_NO_FATAL_FAILURE(step(m, false, 1));
    {
        SCOPED_TRACE("the nudge redone on the galvo");
        expectPrinted(m.quickPrint(), onTheGalvo(true), tolerance);
    }
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    SCOPED_TRACE("saved, closed and opened again");
    expectPrinted(m.quickPrint(), onTheGalvo(true), tolerance);
}


// Two edits saved with the dialog open, two more made, and all four undone
// (past the save, back to the drawing as opened); the dialog closed and its
// question answered. Discard keeps the job as saved, Save stores it as
// opened, and so does a Quick Print before the close; opened again, the job shows and prints what was kept, and offers
// no step to undo.
TEST_F(EditThenPrint, EditsUndonePastASaveAreKeptAsTheCloseIsAnswered)
{
    const struct {
        const char *name;
        QDialogButtonBox::StandardButton answer;
        bool printFirst;
    } cases[] = {{"Discard", QDialogButtonBox::Discard, false},
                 {"Save", QDialogButtonBox::Save, false},
                 {"Quick Print, then Discard", QDialogButtonBox::Discard, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EditAndPrint m;
        ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Undone past a save, ") + QLatin1String(c.name), sessionDrawing(),
                                       sessionProcesses()));
        ASSERT_NO_FATAL_FAILURE(m.save(false));
        const QByteArray opened = storedDrawing(m.name);
        const std::string processesOpened = storedProcesses(m.name);
        UndoRedoManager::inst().clearUndoStack();
        const std::vector<SessionEdit> &edits = sessionEdits();
        ASSERT_NO_FATAL_FAILURE(make(m, edits[0]));
        ASSERT_NO_FATAL_FAILURE(make(m, edits[1]));
        ASSERT_NO_FATAL_FAILURE(m.save(false));
        const QByteArray saved = storedDrawing(m.name);
        ASSERT_NE(saved, opened);
        ASSERT_NO_FATAL_FAILURE(make(m, edits[2]));
        ASSERT_NO_FATAL_FAILURE(make(m, edits[3]));
        ASSERT_NO_FATAL_FAILURE(step(m, true, 4));
        EXPECT_FALSE(UndoRedoManager::inst().allowUndo());
        EXPECT_EQ(QString::fromUtf8(heldDrawing(m)), QString::fromUtf8(opened))
            << "not the drawing as opened after every step undone";
        if (c.printFirst) {
            // Quick Print stores what it prints: the drawing as opened.
            const QByteArray file = m.quickPrint();
            EXPECT_EQ(QString::fromUtf8(storedDrawing(m.name)), QString::fromUtf8(opened)) << "printed, not stored";
            expectBurnedAsRendered(file, opened, "printed after the undo past the save", kSession);
        }
        const int saves = m.saved->count();
        MessageDialog::setAutoAnswer(true, c.answer);
        QMetaObject::invokeMethod(frame(), "closePrimaryDialog");
        ASSERT_EVENTUALLY(primaryQueueEmpty() && primaryDialog() == nullptr, 10000) << "the dialog stays open";
        MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);
        const QByteArray kept = c.answer == QDialogButtonBox::Save || c.printFirst ? opened : saved;
        if (c.answer == QDialogButtonBox::Save)
            ASSERT_EVENTUALLY(m.saved->count() > saves || storedDrawing(m.name) == kept, 10000) << "not saved";
        EXPECT_EQ(QString::fromUtf8(storedDrawing(m.name)), QString::fromUtf8(kept));
        if (c.answer == QDialogButtonBox::Save)
            EXPECT_EQ(storedProcesses(m.name), processesOpened);
        ASSERT_NO_FATAL_FAILURE(m.openAgain());
        EXPECT_FALSE(UndoRedoManager::inst().allowUndo()) << "a step of the closed editor is offered";
        EXPECT_EQ(QString::fromUtf8(heldDrawing(m)), QString::fromUtf8(kept));
        expectBurnedAsRendered(m.quickPrint(), kept, c.name, kSession);
    }
}

INSTANTIATE_TEST_SUITE_P(Drawings, HundredsOfEdits,
                         ::testing::Values(ShapesRow{"bars", true}, ShapesRow{"other shapes", false}),
                         [](const ::testing::TestParamInfo<ShapesRow> &info) {
                             return std::string(info.param.bars ? "Bars" : "OtherShapes");
                         });

// A group made of two parts and deleted, a drawn group (turned) deleted
// together with a part, and the parts of a group ungrouped with one of
// them deleted; each undone and redone step by step. After every step
// Quick Print stores the job and prints it: the print and the dialog's view
// are the stored drawing as librsvg draws it (deleted parts nowhere, parts
// brought back where they were).
TEST_F(EditThenPrint, DeletesOfGroupedPartsUndoneAndRedoneStepByStepPrintAsShown)
{
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Grouped parts deleted"), sessionDrawing(), sessionProcesses()));
    const QPointF g1 = turnAbout({4.5, 4.5}, 20).map(QPointF(4.5, 4.15));
    const auto printedAsStored = [&](const std::string &when) {
        SCOPED_TRACE(when);
        const QByteArray file = m.quickPrint();
        const QByteArray stored = storedDrawing(m.name);
        expectBurnedAsRendered(file, stored, when.c_str(), kSession);
        expectShownAsRendered(m, stored, when.c_str(), {{0.5, 0.5, 8.5, 8.0}}, kSession);
    };
    const std::vector<SessionEdit> edits{
        {"c and d grouped and the group deleted", [&](EditAndPrint &) {
             ASSERT_NO_FATAL_FAILURE(chooseAll(m, {{1.75, 3.15}, {6.5, 6.25}}));
             m.key(Qt::Key_G, Qt::ControlModifier);
             ASSERT_EVENTUALLY(chosen(m) == 1, 5000) << "not grouped";
             m.key(Qt::Key_Delete);
             ASSERT_EVENTUALLY(chosen(m) == 0, 5000);
         }},
        {"the drawn group and a deleted together", [&](EditAndPrint &) {
             ASSERT_NO_FATAL_FAILURE(chooseAll(m, {g1, {1.5, 1.25}}));
             m.key(Qt::Key_Delete);
             ASSERT_EVENTUALLY(chosen(m) == 0, 5000);
         }},
    };
    printedAsStored("as drawn");
    for (const SessionEdit &edit : edits)
        ASSERT_NO_FATAL_FAILURE(make(m, edit));
    printedAsStored("both deleted");
    for (const char *gone : {"id=\"a\"", "id=\"c\"", "id=\"d\"", "id=\"g1\"", "id=\"g2\""})
        EXPECT_FALSE(storedDrawing(m.name).contains(gone)) << gone << " is stored though deleted";
    EXPECT_TRUE(storedDrawing(m.name).contains("id=\"b\""));
    // Back step by step: a and the drawn group, the group of c and d, the
    // grouping.
    for (int i = 1; i <= 3; ++i) {
        ASSERT_NO_FATAL_FAILURE(step(m, true, 1));
        printedAsStored(std::to_string(i) + " undone");
    }
    ASSERT_NO_FATAL_FAILURE(step(m, false, 2));
    printedAsStored("grouped and deleted again");
    ASSERT_NO_FATAL_FAILURE(step(m, true, 1));
    // The group of c and d brought back, ungrouped, and c deleted alone.
    ASSERT_NO_FATAL_FAILURE(m.choose({1.75, 3.15}));
    ASSERT_TRUE(m.info->property("canUngroup").toBool()) << "the group of c and d is not chosen";
    m.key(Qt::Key_U, Qt::ControlModifier);
    ASSERT_EVENTUALLY(chosen(m) == 2, 5000) << "not ungrouped";
    ASSERT_NO_FATAL_FAILURE(m.choose({1.75, 3.15}));
    ASSERT_EQ(chosen(m), 1u);
    m.key(Qt::Key_Delete);
    ASSERT_EVENTUALLY(chosen(m) == 0, 5000);
    EXPECT_FALSE(UndoRedoManager::inst().allowRedo());
    printedAsStored("ungrouped and c deleted");
    for (int i = 1; i <= 3; ++i) {
        ASSERT_NO_FATAL_FAILURE(step(m, true, 1));
        printedAsStored(std::to_string(i) + " undone after the ungrouping");
    }
    ASSERT_NO_FATAL_FAILURE(step(m, false, 3));
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    printedAsStored("redone, saved, closed and opened again");
}

namespace {

// A drawing of engraved parts and cut ones (red outlines in a vector
// process): an outlined rectangle, an octagon, and a group turned by 20
// degrees of an engraved bar and an outlined one. (Straight outlines: the
// print file's decoder keeps only the end points of curves.)
QByteArray cutDrawing()
{
    const QByteArray red = "fill=\"none\" stroke=\"#ff0000\" stroke-width=\"3.6\"";
    return page(rect({1.0, 1.0, 1.0, 0.5}, "e1") + rect({3.0, 2.0, 1.5, 1.0}, "cut1", red)
                + "<polygon id=\"cut2\" points=\"414,324 450,324 468,342 468,378 450,396 414,396 396,378 396,342\" "
                + red + "/>"
                + "<g id=\"g\" transform=\"rotate(20 324 324)\">" + rect({4.0, 4.0, 1.0, 0.3}, "e2")
                + rect({4.0, 4.8, 1.2, 0.4}, "cut3", red) + "</g>");
}

QString cutProcesses()
{
    return QStringLiteral(
        "<list><process processName=\"E\" processType=\"1\" passes=\"1\" rasterSpeed=\"50\" rasterPower=\"30\">"
        "<objects><processPage page=\"0\"><object id=\"e1\"/><object id=\"e2\"/></processPage></objects></process>"
        "<process processName=\"V\" processType=\"2\" passes=\"1\" vectorSpeed=\"30\" vectorPower=\"70\"><objects>"
        "<processPage page=\"0\"><object id=\"cut1\"/><object id=\"cut2\"/><object id=\"cut3\"/></processPage>"
        "</objects></process></list>");
}

// The cuts of a print against librsvg's picture of the stored drawing (100
// dots an inch): every cut lies on what is drawn, and every red outline is
// cut.
void expectCutAsRendered(const QByteArray &file, const QByteArray &svg, const char *what)
{
    SCOPED_TRACE(what);
    constexpr int dpi = 100;
    const QImage drawn = rsvgPicture(plain(svg), QSizeF(9.5 * 96, 9 * 96), dpi);
    ASSERT_FALSE(drawn.isNull());
    // The outlines, and what is drawn at all (an engraved part drawn over an
    // outline hides it there).
    BurnedDots red = BurnedDots::blank(drawn.width(), drawn.height());
    BurnedDots anything = BurnedDots::blank(drawn.width(), drawn.height());
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb p = drawn.pixel(x, y);
            if (qRed(p) - std::max(qGreen(p), qBlue(p)) > 120)
                red.ink[size_t(y) * red.width + x] = 1;
            if (qGray(p) < 200)
                anything.ink[size_t(y) * anything.width + x] = 1;
        }
    BurnedDots cut = BurnedDots::blank(drawn.width(), drawn.height());
    int offDrawing = 0;
    for (const Ink &i : decodedInk(file))
        if (i.cut) {
            const int x = int(i.at.x() * dpi), y = int(i.at.y() * dpi);
            if (x >= 0 && y >= 0 && x < cut.width && y < cut.height)
                cut.ink[size_t(y) * cut.width + x] = 1;
            offDrawing += !anything.near(x, y, 2);
        }
    ASSERT_GT(red.count(), 500);
    EXPECT_EQ(offDrawing, 0) << "cuts where no outline is drawn";
    EXPECT_LT(BurnedDots::unmatched(red, cut, 4), red.count() / 200) << "outline drawn and not cut";
    if (offDrawing > 0 || BurnedDots::unmatched(red, cut, 4) >= red.count() / 200) {
        const QString name = testArtefactDir(QStringLiteral("editundo")) + '/' + QString::fromLatin1(what).replace(' ', '-');
        QImage both(drawn.size(), QImage::Format_RGB32);
        both.fill(Qt::white);
        for (int y = 0; y < both.height(); ++y)
            for (int x = 0; x < both.width(); ++x)
                if (cut.at(x, y))
                    both.setPixel(x, y, qRgb(0, 0, 255));
                else if (red.at(x, y))
                    both.setPixel(x, y, qRgb(255, 140, 140));
        both.save(name + QStringLiteral("-cut-over-outlines.png"));
        QFile out(name + QStringLiteral("-stored.svg"));
        if (out.open(QIODevice::WriteOnly))
            out.write(svg);
    }
}

} // namespace

// Turns, a mirror, a group moved and ungrouped, copies and a width typed
// over engraved and cut parts (everything chosen by Ctrl+A), four steps
// undone and two redone, and a mirror after them; saved, closed and opened
// again. The cuts lie on the outlines of the stored drawing as librsvg draws
// them, and the job is stored and printed as another given the kept edits
// and the mirror alone.
TEST_F(EditThenPrint, CutPartsUndoneAndRedoneAreCutWhereTheyAreDrawn)
{
    const auto all = [](EditAndPrint &m) {
        ASSERT_NO_FATAL_FAILURE(m.deselect());
        m.key(Qt::Key_A, Qt::ControlModifier);
        ASSERT_EVENTUALLY(chosen(m) > 0, 5000);
    };
    const std::vector<SessionEdit> edits{
        {"everything turned by 30 degrees", [&](EditAndPrint &m) {
             ASSERT_NO_FATAL_FAILURE(all(m));
             m.type("angleField", 30);
             ASSERT_EVENTUALLY(UndoRedoManager::inst().allowUndo(), 5000);
         }},
        {"everything mirrored", [&](EditAndPrint &m) {
             ASSERT_NO_FATAL_FAILURE(all(m));
             clickWhereDrawn(named("flipHorizontalButton", m.dialog));
         }},
        {"everything grouped", [&](EditAndPrint &m) {
             ASSERT_NO_FATAL_FAILURE(all(m));
             m.key(Qt::Key_G, Qt::ControlModifier);
             ASSERT_EVENTUALLY(chosen(m) == 1, 5000) << "not grouped";
         }},
        {"the group nudged", [&](EditAndPrint &m) { m.nudge(Qt::Key_Right, 20); }},
        {"the group ungrouped", [&](EditAndPrint &m) {
             m.key(Qt::Key_U, Qt::ControlModifier);
             ASSERT_EVENTUALLY(chosen(m) > 1, 5000) << "not ungrouped";
         }},
        {"everything duplicated", [&](EditAndPrint &m) {
             ASSERT_NO_FATAL_FAILURE(all(m));
             m.key(Qt::Key_D, Qt::ControlModifier);
             ASSERT_EVENTUALLY(UndoRedoManager::inst().undoText() == QLatin1String("Paste"), 5000);
         }},
        {"the copies nudged down", [&](EditAndPrint &m) { m.nudge(Qt::Key_Down, 80); }},
        {"everything widened by typing", [&](EditAndPrint &m) {
             ASSERT_NO_FATAL_FAILURE(all(m));
             m.type("widthField", 6.0);
             ASSERT_EVENTUALLY(std::abs(frame(m).width() - 6.0) < 0.01, 5000);
         }},
    };
    const SessionEdit mirrored{"everything mirrored upside down", [&](EditAndPrint &m) {
                                   ASSERT_NO_FATAL_FAILURE(all(m));
                                   clickWhereDrawn(named("flipVerticalButton", m.dialog));
                               }};
    QByteArray storedOracle, printedOracle;
    {
        SCOPED_TRACE("the edits alone");
        EditAndPrint m;
        ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Cut edits alone"), cutDrawing(), cutProcesses()));
        for (size_t i = 0; i < 6; ++i)
            ASSERT_NO_FATAL_FAILURE(make(m, edits[i]));
        ASSERT_NO_FATAL_FAILURE(make(m, mirrored));
        ASSERT_NO_FATAL_FAILURE(m.save(true));
        storedOracle = storedDrawing(m.name);
        printedOracle = m.quickPrint();
        expectCutAsRendered(printedOracle, storedOracle, "the edits alone");
    }
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Cut edits undone and redone"), cutDrawing(), cutProcesses()));
    // What Quick Print stored, read once it printed.
    const auto printedAsStored = [&](const char *when) {
        const QByteArray file = m.quickPrint();
        expectCutAsRendered(file, storedDrawing(m.name), when);
    };
    ASSERT_NO_FATAL_FAILURE(printedAsStored("as drawn"));
    for (const SessionEdit &edit : edits)
        ASSERT_NO_FATAL_FAILURE(make(m, edit));
    ASSERT_NO_FATAL_FAILURE(printedAsStored("after the edits"));
    ASSERT_NO_FATAL_FAILURE(step(m, true, 4));
    ASSERT_NO_FATAL_FAILURE(printedAsStored("four steps undone"));
    ASSERT_NO_FATAL_FAILURE(step(m, false, 2));
    ASSERT_NO_FATAL_FAILURE(make(m, mirrored));
    EXPECT_FALSE(UndoRedoManager::inst().allowRedo());
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    const QByteArray stored = storedDrawing(m.name);
    EXPECT_EQ(stored, storedOracle);
    const QByteArray printed = m.quickPrint();
    expectCutAsRendered(printed, stored, "undone, redone and mirrored");
    EXPECT_TRUE(sameInk(decodedInk(printed), decodedInk(printedOracle))) << "not printed as the edits alone";
    EXPECT_EQ(powersOf(printed), (std::vector<int>{30, 70}));
}
