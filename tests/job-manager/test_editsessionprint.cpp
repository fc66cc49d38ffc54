// A long edit session in the job edit dialog on a job of many engraved
// parts: a seeded sequence of steps drawn at random (parts chosen by a click
// or Ctrl+A, moved by the arrow keys, sized by a handle or a typed width,
// turned by a typed angle, mirrored, grouped and parted, copied and pasted,
// duplicated, deleted, undone and redone, the preview's view changed), each
// made the way the operator makes it. Every few steps the job is saved and
// printed at once with the dialog's Quick Print through the dashboard's
// print queue to a raw listener of the test (127.0.0.178): the print file
// decoded and laid over librsvg's rendering of the stored drawing, and the
// dialog's view held against the same picture; at the end the job is
// closed, opened again and printed, the print file as before. Each step is
// also held against where the test itself expects the parts to be once it
// is made (the chosen ones moved by the arrows' distance, mirrored about
// their frame's middle, turned as one piece by the typed angle, copied,
// gone, the others left; an undo or redo bringing back the places the scene
// had at that point of its history), so that an edit lost from the editor
// and from the save alike shows too. The same on a job of three pages
// (127.0.0.108): pages shown by a click on their tabs between the steps, so
// that an undo or redo may reach a page not shown, the choice also turned
// by its rotation band; printed at once now before a save and now after it,
// each page's print file laid over librsvg's rendering of that page alone.
// Wide sessions of both (127.0.0.33, 127.0.0.34) draw four steps more (a
// height typed with width and height unlinked, a position typed at a corner
// chosen on the origin grid, the choice dragged by a part, Ctrl+Y), close
// and open the job again after every other print, and end printed from the
// job list once the dialog is closed.
#include "common/gui/ui_overrides/graphicsdisplayinfo.h"
#include "common/gui/undo-commands/undoredomanager.h"
#include "common/previewtypes.h"
#include "common/svg/nodes/snode.h"
#include "common/svg/svgdoc.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/job-manager/rsvgeditprinttestsupport.h"
#include "tests/support/eventually.h"

#include <QFile>
#include <QLineF>
#include <QTest>

#include <cmath>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;
using namespace RsvgEditPrintTest;

const Match kSession{"editsessionprint", 2, 200};

// Twelve engraved parts, rectangles and ellipses, in rows over the page.
QByteArray drawing()
{
    QByteArray content;
    for (int i = 0; i < 12; ++i) {
        const QRectF box(1.0 + (i % 4) * 1.8, 1.2 + (i / 4) * 1.6, 0.7 + 0.1 * (i % 3), 0.5 + 0.1 * (i % 2));
        const QByteArray id = "part" + QByteArray::number(i);
        if (i % 3 == 2)
            content += "<ellipse id=\"" + id + "\" cx=\"" + u(box.center().x()) + "\" cy=\"" + u(box.center().y())
                       + "\" rx=\"" + u(box.width() / 2) + "\" ry=\"" + u(box.height() / 2)
                       + "\" fill=\"#000000\"/>";
        else
            content += rect(box, id);
    }
    return page(content);
}

// The parts the scene holds on the shown page, not deleted: the box of
// each, in inches.
std::vector<QRectF> partBoxes(EditAndPrint &m)
{
    auto *info = qobject_cast<GraphicsDisplayInfo *>(m.info);
    std::vector<QRectF> boxes;
    if (!info || !info->svgDoc())
        return boxes;
    const double perInch = m.info->property("resolution").toDouble();
    if (SNode *page = info->svgDoc()->page(-1))
        for (SNode *child : page->getChildren())
            if (!child->isDeleted()) {
                const QRectF box = SvgDoc::childrenBoundingRect({child}, 0);
                if (!box.isEmpty())
                    boxes.emplace_back(box.topLeft() / perInch, box.size() / perInch);
            }
    return boxes;
}

std::vector<QPointF> partMiddles(EditAndPrint &m)
{
    std::vector<QPointF> middles;
    for (const QRectF &box : partBoxes(m))
        middles.push_back(box.center());
    return middles;
}

// The middles of the drawn parts the scene holds on the shown page, not
// deleted, in inches, groups opened down to their parts: those of the
// chosen items, of the others, or all of them.
enum class Whose { All, Chosen, Others };

void collectPlaces(SNode *node, const QTransform &above, bool chosenAbove,
                   const std::unordered_set<SNode *> &chosenItems, Whose whose, double perInch,
                   std::vector<QPointF> &places)
{
    if (!node || node->isDeleted())
        return;
    const bool isChosen = chosenAbove || chosenItems.count(node) > 0;
    const QTransform t = node->localTransform() * above;
    const std::vector<SNode *> children = node->getChildren();
    if (!children.empty()) {
        for (SNode *child : children)
            collectPlaces(child, t, isChosen, chosenItems, whose, perInch, places);
        return;
    }
    // Measured whether its page is shown or not.
    const QRectF box = node->boundingRect(false, QTransform());
    if (box.isNull() || (whose == Whose::Chosen && !isChosen) || (whose == Whose::Others && isChosen))
        return;
    places.push_back(t.map(box.center()) / perInch);
}

// How far apart the places of one page lie from those of the next (inches),
// so that a part on another page than before is no longer where it was.
constexpr double kPageApart = 100;

// The places of every page, each page's moved `kPageApart` on from the one
// before it.
std::vector<QPointF> partPlaces(EditAndPrint &m, Whose whose = Whose::All)
{
    std::vector<QPointF> places;
    auto *info = qobject_cast<GraphicsDisplayInfo *>(m.info);
    if (!info || !info->svgDoc())
        return places;
    const double perInch = m.info->property("resolution").toDouble();
    const std::unordered_set<SNode *> chosenItems = info->selectedItemSet();
    for (int p = 0; p < std::max(1, info->svgDoc()->getPageCount()); ++p)
        if (SNode *page = info->svgDoc()->page(p))
            for (SNode *child : page->getChildren())
                collectPlaces(child, QTransform::fromTranslate(kPageApart * p * perInch, 0), false, chosenItems,
                              whose, perInch, places);
    return places;
}

// Where the shown page's places lie among those of every page.
QPointF shownPageApart(EditAndPrint &m)
{
    return QPointF(kPageApart * m.display->property("currentPage").toInt(), 0);
}

std::vector<QPointF> shifted(std::vector<QPointF> places, const QPointF &by)
{
    for (QPointF &p : places)
        p += by;
    return places;
}

std::vector<QPointF> joined(std::vector<QPointF> a, const std::vector<QPointF> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Whether every place of `part` has a place of `whole` of its own within
// `tolerance` inches (so `whole` holds `part`), and, when `exactly`, nothing
// of `whole` is left over.
bool holds(const std::vector<QPointF> &whole, const std::vector<QPointF> &part, bool exactly,
           double tolerance = 0.03)
{
    if (exactly ? whole.size() != part.size() : whole.size() < part.size())
        return false;
    std::vector<bool> taken(whole.size(), false);
    for (const QPointF &p : part) {
        size_t best = whole.size();
        double nearest = tolerance;
        for (size_t i = 0; i < whole.size(); ++i)
            if (!taken[i] && QLineF(p, whole[i]).length() <= nearest) {
                nearest = QLineF(p, whole[i]).length();
                best = i;
            }
        if (best == whole.size())
            return false;
        taken[best] = true;
    }
    return true;
}

std::string listed(const std::vector<QPointF> &places)
{
    std::string all;
    for (const QPointF &p : places)
        all += "(" + std::to_string(p.x()) + ", " + std::to_string(p.y()) + ") ";
    return all;
}

// The places turned by `degrees` about `about`, against the clock on the
// page as the angle field turns them.
std::vector<QPointF> turned(std::vector<QPointF> places, const QPointF &about, double degrees)
{
    const QTransform t = QTransform::fromTranslate(about.x(), about.y()).rotate(-degrees).translate(-about.x(), -about.y());
    for (QPointF &p : places)
        p = t.map(p);
    return places;
}

// The point about which a turn by `degrees` (as `turned` turns) takes
// `from` to `to`; `from` itself for no turn.
QPointF turningPoint(const QPointF &from, const QPointF &to, double degrees)
{
    const QTransform r = QTransform().rotate(-degrees);
    const QPointF rhs = to - r.map(from);
    // (I - R) c = rhs, R = [[m11, m21], [m12, m22]] acting on columns.
    const double a = 1 - r.m11(), b = -r.m21(), c = -r.m12(), d = 1 - r.m22();
    const double det = a * d - b * c;
    if (std::abs(det) < 1e-9)
        return from;
    return QPointF((rhs.x() * d - b * rhs.y()) / det, (a * rhs.y() - c * rhs.x()) / det);
}

// The places mirrored across the line through `about`, upright or level.
std::vector<QPointF> mirrored(std::vector<QPointF> places, const QPointF &about, bool across)
{
    for (QPointF &p : places)
        p = across ? QPointF(2 * about.x() - p.x(), p.y()) : QPointF(p.x(), 2 * about.y() - p.y());
    return places;
}

QRectF chosenFrame(EditAndPrint &m)
{
    return m.info->property("selectionRectInInches").toRectF();
}

bool chosen(EditAndPrint &m)
{
    return m.info->property("hasSelectedItems").toBool();
}

// What the view's canvas shows of the table (inches), less its scroll bars,
// which lie over the parts along its right and bottom edges, and less the
// margin the comparison grows its boxes by.
QRectF inView(EditAndPrint &m)
{
    QRectF canvas;
    for (QQuickItem *child : m.display->childItems())
        if (child->inherits("ZGraphicsView"))
            canvas = child->mapRectToScene(QRectF(0, 0, child->width(), child->height())).adjusted(0, 0, -24, -24);
    const QPointF origin = m.at({0, 0});
    return QRectF((canvas.topLeft() - origin) / m.pixel, (canvas.bottomRight() - origin) / m.pixel)
        .adjusted(0.25, 0.25, -0.25, -0.25)
        .intersected(QRectF(0, 0, 9.5, 9));
}

// Whether that point of the table (inches) lies on the view's canvas in the
// window, where a click or a press reaches the drawing (not the page tabs
// or the tools beside it).
bool onCanvas(EditAndPrint &m, const QPointF &inches)
{
    for (QQuickItem *child : m.display->childItems())
        if (child->inherits("ZGraphicsView"))
            return child->mapRectToScene(QRectF(0, 0, child->width(), child->height())).contains(m.at(inches));
    return false;
}

// Whether that point of the table (inches) lies on the canvas clear of its
// scroll bars along the right and bottom edges, where a press reaches the
// drawing and not a scroll bar.
bool onClearCanvas(EditAndPrint &m, const QPointF &inches)
{
    for (QQuickItem *child : m.display->childItems())
        if (child->inherits("ZGraphicsView"))
            return child->mapRectToScene(QRectF(0, 0, child->width() - 24, child->height() - 24)).contains(m.at(inches));
    return false;
}

// The chosen parts moved by arrow keys toward the middle of the page (so
// that they stay on it), `presses` of them; how far, in inches.
QPointF nudgeInward(EditAndPrint &m, int presses, bool across)
{
    const QPointF c = chosenFrame(m).center();
    const Qt::Key key = across ? (c.x() > 4.5 ? Qt::Key_Left : Qt::Key_Right) : (c.y() > 3.5 ? Qt::Key_Up : Qt::Key_Down);
    return m.nudge(key, presses);
}

// What a step is to leave of the parts' places, given the places after it.
using Expected = std::function<bool(const std::vector<QPointF> &)>;

struct Session {
    EditAndPrint &m;
    std::mt19937 random;
    int pages = 1;
    bool wide = false;
    int printed = 0;
    std::vector<std::string> steps; // made so far, for the trace
    // The parts' places the scene had at each point of its undo history the
    // session reached, by the position of the undo stack.
    std::map<int, std::vector<QPointF>> history;

    int below(int n)
    {
        return int(random() % unsigned(n));
    }

    static int undoPosition()
    {
        return UndoRedoManager::inst().index();
    }

    // The places now the ones of this point of the history; what follows it
    // is no longer reached by a redo once a new step is made.
    void remember(bool newStep)
    {
        const int at = undoPosition();
        if (newStep)
            history.erase(history.upper_bound(at), history.end());
        history[at] = partPlaces(m);
    }

    // The step just made left the parts as `expected` has them (the scene
    // given a moment to settle).
    void expectPlaces(const std::vector<QPointF> &before, const Expected &expected)
    {
        std::vector<QPointF> after;
        const bool met = QTest::qWaitFor([&] { return expected(after = partPlaces(m)); }, 2000);
        EXPECT_TRUE(met) << "the parts are not where the step puts them, after " << trace() << "\n  before: "
                         << listed(before) << "\n  after:  " << listed(after);
    }

    // Ctrl+Z or Ctrl+Shift+Z: the parts back where they stood at the point
    // of the history it goes to, where the session was there before.
    void undoOrRedo(bool redo)
    {
        const std::vector<QPointF> before = partPlaces(m);
        if (redo)
            m.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        else
            m.key(Qt::Key_Z, Qt::ControlModifier);
        QTest::qWait(50);
        const auto known = history.find(undoPosition());
        if (known != history.end()) {
            const std::vector<QPointF> then = known->second;
            expectPlaces(before, [then](const std::vector<QPointF> &now) { return holds(now, then, true); });
        }
        remember(false);
    }

    // One step drawn at random and made, and held against where it puts
    // the parts.
    void step()
    {
        const bool any = chosen(m);
        const std::vector<QPointF> before = partPlaces(m), mine = partPlaces(m, Whose::Chosen),
                                   others = partPlaces(m, Whose::Others);
        // The chosen frame where its places lie among those of every page.
        const QRectF frame = any ? chosenFrame(m).translated(shownPageApart(m)) : QRectF();
        // The choice's turn (radians, as the scene keeps it) and the angle
        // the field shows for it (degrees, the other way round).
        const double angleBefore = m.info->property("selectionAngle").toDouble();
        const double shownBefore = -angleBefore * 180 / M_PI;
        const auto unchanged = [before](const std::vector<QPointF> &now) { return holds(now, before, true); };
        // The others where they were, as many parts as before.
        const auto othersKept = [others, before](const std::vector<QPointF> &now) {
            return now.size() == before.size() && holds(now, others, false);
        };
        Expected expected;
        // A job of more pages has two steps more: another page shown by a
        // click on its tab, and the choice turned by its rotation band.
        // A wide session has four more: a height typed with the link of
        // width and height let go, a position typed at a corner chosen on
        // the origin grid, the choice dragged by one of its parts, and a
        // redo by Ctrl+Y.
        const int kinds = pages > 1 ? 18 : 16;
        int kind = below(wide ? kinds + 4 : kinds);
        if (kind >= kinds)
            kind = 18 + kind - kinds;
        if (kind >= 18) {
            wideStep(kind, any, frame, angleBefore, before, mine, others, othersKept);
            return;
        }
        if (kind == 16) {
            const int page = (m.display->property("currentPage").toInt() + 1 + below(pages - 1)) % pages;
            steps.push_back("page " + std::to_string(page + 1) + " shown");
            showPage(m.dialog, m.display, page);
            expected = unchanged;
            expectPlaces(before, expected);
            remember(true);
            return;
        }
        if (kind == 17) {
            if (!any || std::abs(angleBefore) > 1e-3)
                return;
            // Dragged, Ctrl held, from beside the middle of the frame's right
            // edge round its middle: a turn of 45 degrees on the screen.
            const QRectF local = chosenFrame(m);
            if (!onCanvas(m, local.center()) || !onCanvas(m, QPointF(local.right() + 30 / m.pixel, local.center().y()))
                || !onClearCanvas(m, QPointF(local.right() + 30 / m.pixel, local.center().y())))
                return;
            const QPoint from = m.at({local.right(), local.center().y()}).toPoint() + QPoint(20, 0);
            steps.push_back("turned by the rotation band");
            dragThrough(from, arcAbout(m.at(local.center()), from, 47), Qt::ControlModifier);
            const std::vector<QPointF> moved = joined(others, turned(mine, frame.center(), -45));
            expected = [moved](const std::vector<QPointF> &now) { return holds(now, moved, true); };
            expectPlaces(before, expected);
            remember(true);
            return;
        }
        switch (kind) {
        case 0:
        case 1: {
            const auto middles = partMiddles(m);
            if (middles.empty())
                return;
            const QPointF at = middles[size_t(below(int(middles.size())))];
            if (!onCanvas(m, at))
                return;
            steps.push_back("a click on the part at " + std::to_string(at.x()) + ", " + std::to_string(at.y()));
            m.deselect();
            QTest::mouseClick(window().view(), Qt::LeftButton, Qt::NoModifier, m.at(at).toPoint());
            QTest::qWait(50);
            expected = unchanged;
            break;
        }
        case 2:
            steps.push_back("Ctrl+A");
            m.key(Qt::Key_A, Qt::ControlModifier);
            expected = unchanged;
            break;
        case 3:
        case 4: {
            if (!any)
                return;
            steps.push_back("arrow keys");
            const QPointF by = nudgeInward(m, 5 + below(40), below(2) == 0);
            const std::vector<QPointF> moved = joined(others, shifted(mine, by));
            expected = [moved](const std::vector<QPointF> &now) { return holds(now, moved, true); };
            break;
        }
        case 5: {
            if (!any)
                return;
            const double angle = 10 + below(70);
            steps.push_back("a typed turn of " + std::to_string(angle) + " from " + std::to_string(shownBefore));
            m.type("angleField", angle);
            const double by = std::remainder(angle - shownBefore, 360.0);
            if (std::abs(angleBefore) < 1e-3) {
                const std::vector<QPointF> moved = joined(others, turned(mine, frame.center(), by));
                expected = [moved](const std::vector<QPointF> &now) { return holds(now, moved, true); };
                break;
            }
            // A choice turned before: turned on by the difference as one
            // piece, about the point that takes the middle of its parts where
            // they now have it.
            expected = [this, others, mine, by](const std::vector<QPointF> &now) {
                const std::vector<QPointF> turnedNow = partPlaces(m, Whose::Chosen);
                if (turnedNow.size() != mine.size() || mine.empty())
                    return false;
                QPointF was, is;
                for (size_t i = 0; i < mine.size(); ++i) {
                    was += mine[i] / double(mine.size());
                    is += turnedNow[i] / double(mine.size());
                }
                const QPointF about = turningPoint(was, is, by);
                return holds(now, joined(others, turned(mine, about, by)), true);
            };
            break;
        }
        case 6: {
            if (!any)
                return;
            const double width = std::clamp(frame.width() * (0.7 + 0.06 * below(10)), 0.2, 3.0);
            steps.push_back("a typed width of " + std::to_string(width));
            m.type("widthField", width);
            expected = [this, othersKept, width](const std::vector<QPointF> &now) {
                return othersKept(now) && std::abs(chosenFrame(m).width() - width) < 0.01;
            };
            break;
        }
        case 7: {
            if (!any || std::abs(angleBefore) > 1e-3)
                return;
            // The bottom right handle, just outside the frame's corner.
            const QPointF grip = frame.bottomRight() - shownPageApart(m) + QPointF(10, 10) / m.pixel;
            const QPoint by(below(41) - 20, below(41) - 20);
            if (!onCanvas(m, grip))
                return;
            steps.push_back("the bottom right handle dragged by " + std::to_string(by.x()) + ", "
                            + std::to_string(by.y()) + " pixels");
            drag(m.at(grip).toPoint(), by);
            expected = othersKept;
            break;
        }
        case 8: {
            if (!any)
                return;
            const bool across = below(2) == 0;
            steps.push_back(across ? "mirrored across" : "mirrored up and down");
            clickWhereDrawn(named(across ? "flipHorizontalButton" : "flipVerticalButton", m.dialog));
            if (std::abs(angleBefore) > 1e-3) {
                expected = othersKept;
                break;
            }
            const std::vector<QPointF> moved = joined(others, mirrored(mine, frame.center(), across));
            expected = [moved](const std::vector<QPointF> &now) { return holds(now, moved, true); };
            break;
        }
        case 9:
            steps.push_back("Ctrl+G");
            m.key(Qt::Key_G, Qt::ControlModifier);
            expected = unchanged;
            break;
        case 10:
            steps.push_back("Ctrl+U");
            m.key(Qt::Key_U, Qt::ControlModifier);
            expected = unchanged;
            break;
        case 11: {
            if (!any)
                return;
            steps.push_back(below(2) ? "Ctrl+C, Ctrl+V and arrow keys" : "Ctrl+D and arrow keys");
            const bool pasted = steps.back()[5] == 'C';
            if (pasted) {
                m.key(Qt::Key_C, Qt::ControlModifier);
                m.key(Qt::Key_V, Qt::ControlModifier);
            } else {
                m.key(Qt::Key_D, Qt::ControlModifier);
            }
            QTest::qWait(50);
            QPointF by;
            if (chosen(m))
                by = nudgeInward(m, 20 + below(30), below(2) == 0);
            if (pasted) {
                // Pasted into the middle of the view: the originals stay, the
                // copies come beside them.
                const size_t copies = mine.size();
                expected = [before, copies](const std::vector<QPointF> &now) {
                    return now.size() == before.size() + copies && holds(now, before, false);
                };
            } else {
                const std::vector<QPointF> withCopies = joined(before, shifted(mine, by));
                expected = [withCopies](const std::vector<QPointF> &now) { return holds(now, withCopies, true); };
            }
            break;
        }
        case 12:
            // Four parts at least are left to print.
            if (!any || qobject_cast<GraphicsDisplayInfo *>(m.info)->selectedItemSet().size() + 4 > partMiddles(m).size())
                return;
            steps.push_back("Delete");
            m.key(Qt::Key_Delete);
            expected = [others](const std::vector<QPointF> &now) { return holds(now, others, true); };
            break;
        case 13:
            steps.push_back("Ctrl+Z");
            undoOrRedo(false);
            return;
        case 14:
            steps.push_back("Ctrl+Shift+Z");
            undoOrRedo(true);
            return;
        default: {
            const bool engrave = below(2) == 0;
            steps.push_back(engrave ? "the engrave view" : "the combined view");
            showView(m, engrave ? "Engrave" : "Combined",
                     engrave ? PreviewTypes::ViewEngraveOnly : PreviewTypes::ViewCombined);
            expected = unchanged;
            break;
        }
        }
        expectPlaces(before, expected);
        remember(true);
    }

    // The boxes of the shown page's parts that are not chosen, in inches; or
    // of those chosen that are no group nor turned (so that the box's inner
    // part is the part's own).
    std::vector<QRectF> otherBoxes(bool chosenParts)
    {
        std::vector<QRectF> boxes;
        auto *info = qobject_cast<GraphicsDisplayInfo *>(m.info);
        const double perInch = m.info->property("resolution").toDouble();
        const std::unordered_set<SNode *> chosenItems = info->selectedItemSet();
        if (SNode *page = info->svgDoc()->page(-1))
            for (SNode *child : page->getChildren())
                if (!child->isDeleted() && chosenItems.count(child) == size_t(chosenParts)
                    && (!chosenParts || (child->getChildren().empty() && !child->localTransform().isRotating()))) {
                    const QRectF box = SvgDoc::childrenBoundingRect({child}, 0);
                    if (!box.isEmpty())
                        boxes.emplace_back(box.topLeft() / perInch, box.size() / perInch);
                }
        return boxes;
    }

    // The steps of a wide session, held against where they put the parts.
    void wideStep(int kind, bool any, const QRectF &frame, double angleBefore, const std::vector<QPointF> &before,
                  const std::vector<QPointF> &mine, const std::vector<QPointF> &others, const Expected &othersKept)
    {
        QQuickItem *tools = named("previewTools", m.dialog);
        ASSERT_TRUE(tools);
        const bool straight = std::abs(angleBefore) < 1e-3;
        Expected expected;
        switch (kind) {
        case 18: {
            if (!any || !straight)
                return;
            const double height = std::clamp(frame.height() * (0.6 + 0.1 * below(9)), 0.2, 3.0);
            steps.push_back("a typed height of " + std::to_string(height) + ", width and height unlinked");
            ASSERT_NO_FATAL_FAILURE(setLinked(tools, false));
            m.type("heightField", height);
            const double width = frame.width();
            expected = [this, othersKept, width, height](const std::vector<QPointF> &now) {
                const QRectF f = chosenFrame(m);
                return othersKept(now) && std::abs(f.height() - height) < 0.01 && std::abs(f.width() - width) < 0.01;
            };
            break;
        }
        case 19: {
            if (!any || !straight)
                return;
            const int place = below(9);
            const QRectF local = chosenFrame(m);
            const QPointF corner(local.left() + (place % 3) * local.width() / 2,
                                 local.top() + (place / 3) * local.height() / 2);
            // Somewhere the whole frame stays on the page.
            const double left = 0.3 + 0.01 * below(int(std::max(1.0, (9.0 - local.width()) * 100)));
            const double top = 0.3 + 0.01 * below(int(std::max(1.0, (8.5 - local.height()) * 100)));
            const QPointF to = corner + QPointF(left, top) - local.topLeft();
            steps.push_back("X " + std::to_string(to.x()) + " and Y " + std::to_string(to.y()) + " typed at corner "
                            + std::to_string(place));
            ASSERT_NO_FATAL_FAILURE(chooseShownCorner(tools, place));
            m.type("xField", to.x());
            m.type("yField", to.y());
            const std::vector<QPointF> moved = joined(others, shifted(mine, to - corner));
            expected = [moved](const std::vector<QPointF> &now) { return holds(now, moved, true); };
            break;
        }
        case 20: {
            if (!any || mine.empty())
                return;
            // Pressed on a chosen part (not a group) where no other lies,
            // inside its outline, away from the middle of the frame (where
            // the press takes the pivot of a turn), and dragged.
            const std::vector<QRectF> otherParts = otherBoxes(false), grips = otherBoxes(true);
            if (grips.empty())
                return;
            const QRectF box = grips[size_t(below(int(grips.size())))];
            const QPointF grip = box.center() + QPointF(box.width(), box.height()) * 0.3;
            if (QLineF(grip, frame.center() - shownPageApart(m)).length() * m.pixel < 15)
                return;
            for (const QRectF &box : otherParts)
                if (box.adjusted(-0.05, -0.05, 0.05, 0.05).contains(grip))
                    return;
            const QPoint by((below(2) ? 1 : -1) * (20 + below(60)), (below(2) ? 1 : -1) * (20 + below(60)));
            if (!onClearCanvas(m, grip) || !onClearCanvas(m, grip + QPointF(by) / m.pixel))
                return;
            steps.push_back("the choice dragged by its part at " + std::to_string(grip.x()) + ", "
                            + std::to_string(grip.y()) + " by " + std::to_string(by.x()) + ", "
                            + std::to_string(by.y()) + " pixels");
            drag(m.at(grip).toPoint(), by);
            // Moved as one piece, near as far as the pointer went (a snap
            // may take it a little further).
            const QPointF pointer = QPointF(by) / m.pixel;
            expected = [this, others, mine, before, pointer](const std::vector<QPointF> &now) {
                const std::vector<QPointF> mineNow = partPlaces(m, Whose::Chosen);
                if (now.size() != before.size() || mineNow.size() != mine.size())
                    return false;
                QPointF was, is;
                for (size_t i = 0; i < mine.size(); ++i) {
                    was += mine[i] / double(mine.size());
                    is += mineNow[i] / double(mine.size());
                }
                const QPointF by = is - was;
                return QLineF(by, pointer).length() < 0.15 && holds(now, joined(others, shifted(mine, by)), true);
            };
            break;
        }
        default: {
            steps.push_back("Ctrl+Y");
            const std::vector<QPointF> was = partPlaces(m);
            m.key(Qt::Key_Y, Qt::ControlModifier);
            QTest::qWait(50);
            const auto known = history.find(undoPosition());
            if (known != history.end()) {
                const std::vector<QPointF> then = known->second;
                expectPlaces(was, [then](const std::vector<QPointF> &now) { return holds(now, then, true); });
            }
            remember(false);
            return;
        }
        }
        expectPlaces(before, expected);
        remember(true);
    }

    // A step that took a part off the page (a turn or a mirror of a wide
    // choice) undone, as the operator takes it back before printing.
    void keepOnThePage()
    {
        for (int i = 0; i < 3; ++i) {
            bool off = false;
            for (const QRectF &box : partBoxes(m))
                off = off || !QRectF(0.05, 0.05, 9.4, 8.9).contains(box);
            if (!off)
                return;
            steps.push_back("Ctrl+Z, a part off the page");
            undoOrRedo(false);
        }
    }

    std::string trace() const
    {
        std::string all;
        for (const std::string &s : steps)
            all += (all.empty() ? "" : "; ") + s;
        return all;
    }

    // Saved, printed at once, and the print and the view held against the
    // stored drawing as librsvg draws it; the editor keeps (or, opened again,
    // reads back) the parts where they were. The print file.
    QByteArray printAndCompare(bool closeAndOpenAgain)
    {
        SCOPED_TRACE("after " + std::to_string(steps.size()) + " steps: " + trace());
        m.deselect();
        const std::vector<QPointF> edited = partPlaces(m);
        m.save(closeAndOpenAgain);
        if (closeAndOpenAgain)
            history.clear();
        expectPlaces(edited, [edited](const std::vector<QPointF> &now) { return holds(now, edited, true); });
        remember(false);
        const QByteArray stored = offsetsInTransforms(storedDrawing(m.name));
        const std::string what = "print " + std::to_string(++printed);
        const QByteArray file = m.quickPrint();
        EXPECT_FALSE(file.isEmpty()) << what;
        if (file.isEmpty())
            return file;
        expectBurnedAsRendered(file, stored, what.c_str(), kSession);
        // Every part engraved lies where the view draws it.
        showView(m, "Combined", PreviewTypes::ViewCombined);
        expectShownAsRendered(m, stored, (what + " shown").c_str(), {inView(m)}, kSession);
        return file;
    }
};

// A drawing of that many pages as the job stores it with only the page of
// that index left in it (the others emptied), as that page prints.
QByteArray onlyPage(const QByteArray &svg, int keep)
{
    QByteArray out;
    int done = 0, index = 0;
    for (int at = svg.indexOf("<page"); at >= 0; at = svg.indexOf("<page", at + 1)) {
        const char next = at + 5 < svg.size() ? svg[at + 5] : '\0';
        if (next != ' ' && next != '>' && next != '/')
            continue; // the page set
        const int tagEnd = svg.indexOf('>', at);
        if (tagEnd < 0)
            break;
        const bool empty = svg[tagEnd - 1] == '/';
        const int end = empty ? tagEnd + 1 : svg.indexOf("</page>", tagEnd);
        if (end < 0)
            break;
        if (index++ != keep && !empty) {
            out += svg.mid(done, tagEnd + 1 - done);
            done = end;
        }
        at = end;
    }
    return out + svg.mid(done);
}

// Three pages of engraved parts, each laid out otherwise, so that a part
// that went to another page or was left out of one prints where none is
// drawn.
QByteArray pagesDrawing()
{
    QByteArray content;
    for (int p = 0; p < 3; ++p) {
        content += "<page ignore=\"0\" x=\"0\" y=\"0\">";
        for (int i = 0; i < 6; ++i) {
            const QRectF box(1.2 + (i % 3) * 2.4 + 0.3 * p, 1.3 + (i / 3) * 2.6 + 0.9 * p, 0.6 + 0.15 * ((i + p) % 3),
                             0.45 + 0.1 * ((i + p) % 2));
            const QByteArray id = "p" + QByteArray::number(p) + "part" + QByteArray::number(i);
            if ((i + p) % 3 == 1)
                content += "<ellipse id=\"" + id + "\" cx=\"" + u(box.center().x()) + "\" cy=\""
                           + u(box.center().y()) + "\" rx=\"" + u(box.width() / 2) + "\" ry=\""
                           + u(box.height() / 2) + "\" fill=\"#000000\"/>";
            else
                content += rect(box, id);
        }
        content += "</page>";
    }
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"9.5in\" height=\"9in\" viewBox=\"0 0 684 648\">"
           "<pageSet>"
           + content + "</pageSet></svg>";
}

// Quick Print clicked in the dialog: the print files of every page, in the
// order of the pages.
std::vector<QByteArray> quickPrintEveryPage(EditAndPrint &m, int pages)
{
    const size_t before = m.received().size();
    std::vector<QByteArray> files{m.quickPrint()};
    std::vector<std::string> got;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (got = m.received()).size() >= before + size_t(pages); }, 60000))
        << "the machine got " << got.size() - before << " of " << pages << " pages";
    for (size_t p = 1; p < size_t(pages) && before + p < got.size(); ++p)
        files.push_back(QByteArray::fromStdString(got[before + p]));
    return files;
}

// Printed at once with Quick Print, with no save before it when
// `unsaved`; then saved (and, when asked, closed and opened again): each
// page's print, and the view of the page shown, held against librsvg's
// rendering of that page as stored; the editor keeps (or reads back) the
// parts where they were. The print files.
std::vector<QByteArray> printPagesAndCompare(Session &s, bool unsaved, bool closeAndOpenAgain)
{
    EditAndPrint &m = s.m;
    SCOPED_TRACE("after " + std::to_string(s.steps.size()) + " steps: " + s.trace());
    m.deselect();
    const std::vector<QPointF> edited = partPlaces(m);
    const int shown = m.display->property("currentPage").toInt();
    const std::string what = "print " + std::to_string(++s.printed) + (unsaved ? " unsaved" : "");
    std::vector<QByteArray> files;
    if (unsaved)
        files = quickPrintEveryPage(m, s.pages);
    m.save(closeAndOpenAgain);
    if (closeAndOpenAgain) {
        s.history.clear();
        showPage(m.dialog, m.display, shown);
    }
    s.expectPlaces(edited, [edited](const std::vector<QPointF> &now) { return holds(now, edited, true); });
    s.remember(false);
    if (!unsaved)
        files = quickPrintEveryPage(m, s.pages);
    const QByteArray stored = offsetsInTransforms(storedDrawing(m.name));
    if (files.size() != size_t(s.pages)) {
        QFile f(testArtefactDir(QStringLiteral("editsessionprint")) + "/stored" + QString::number(s.printed) + ".svg");
        if (f.open(QIODevice::WriteOnly)) f.write(stored);
    }
    for (size_t p = 0; p < files.size(); ++p)
        expectBurnedAsRendered(files[p], onlyPage(stored, int(p)),
                               (what + " page " + std::to_string(p + 1)).c_str(), kSession);
    showView(m, "Combined", PreviewTypes::ViewCombined);
    expectShownAsRendered(m, onlyPage(stored, shown), (what + " shown").c_str(), {inView(m)}, kSession);
    return files;
}

class EditSession : public EditThenPrint, public ::testing::WithParamInterface<unsigned>
{
};

} // namespace

// The same on a job of three pages, pages switched between the steps (so
// that an undo or redo may reach a page not shown) and the choice turned by
// its rotation band too; every few steps printed at once, now before a
// save and now after it, each page's print file laid over that page.
TEST_P(EditSession, OnAJobOfThreePagesEveryPagePrintsWhatTheEditorHolds)
{
    EditAndPrint m;
    MachineAt at(m, "127.0.0.108");
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Paged edit session ") + QString::number(GetParam()),
                                   pagesDrawing(), QStringLiteral("<list/>")));
    Session s{m, std::mt19937(GetParam() + 100)};
    s.pages = 3;
    s.remember(true);
    std::vector<QByteArray> last;
    while (s.steps.size() < 60) {
        for (int i = 0; i < 6; ++i) {
            s.step();
            s.keepOnThePage();
        }
        ASSERT_FALSE(HasFatalFailure()) << s.trace();
        last = printPagesAndCompare(s, s.printed % 2 == 0, false);
        ASSERT_FALSE(HasFatalFailure()) << s.trace();
    }
    const std::vector<QByteArray> again = printPagesAndCompare(s, false, true);
    ASSERT_EQ(again.size(), last.size());
    for (size_t p = 0; p < again.size(); ++p)
        EXPECT_TRUE(printedPart(again[p]) == printedPart(last[p]))
            << "page " << p + 1 << " prints otherwise once closed and opened again; " << s.trace();
}

TEST_P(EditSession, EveryFewStepsThePrintIsWhatTheEditorHolds)
{
    EditAndPrint m;
    MachineAt at(m, "127.0.0.178");
    ASSERT_NO_FATAL_FAILURE(
        m.open(QStringLiteral("Edit session ") + QString::number(GetParam()), drawing(), QStringLiteral("<list/>")));
    Session s{m, std::mt19937(GetParam())};
    s.remember(true);
    QByteArray last;
    while (s.steps.size() < 60) {
        for (int i = 0; i < 6; ++i) {
            s.step();
            s.keepOnThePage();
        }
        ASSERT_FALSE(HasFatalFailure()) << s.trace();
        last = s.printAndCompare(false);
        ASSERT_FALSE(HasFatalFailure()) << s.trace();
    }
    const QByteArray again = s.printAndCompare(true);
    EXPECT_TRUE(printedPart(again) == printedPart(last)) << "the print differs once closed and opened again; "
                                                         << s.trace();
}

// Sessions of more kinds of steps (a height typed unlinked, a position
// typed at a chosen corner, the choice dragged by a part, Ctrl+Y), the job
// closed and opened again after every other print so that the edits run
// over dialog sessions in a row, and at the end the job closed and printed
// from the job list: what the machine gets from there is the last print.
class WideEditSession : public EditThenPrint, public ::testing::WithParamInterface<unsigned>
{
};

// The job closed and Quick Print clicked in the job list: the print files
// the machine got for it, one a page.
std::vector<QByteArray> printedFromTheList(EditAndPrint &m, int pages)
{
    closeTheDialog();
    const size_t before = m.received().size();
    quickPrintFromTheList(m.name, sceneFolder());
    std::vector<std::string> got;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (got = m.received()).size() >= before + size_t(pages); }, 60000))
        << "the machine got " << got.size() - before << " of " << pages << " pages from the list";
    std::vector<QByteArray> files;
    for (size_t p = before; p < got.size(); ++p)
        files.push_back(QByteArray::fromStdString(got[p]));
    return files;
}

TEST_P(WideEditSession, OverDialogSessionsInARowThePrintIsWhatTheEditorHeldAndTheListPrintsTheLast)
{
    EditAndPrint m;
    MachineAt at(m, "127.0.0.33");
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Wide edit session ") + QString::number(GetParam()), drawing(),
                                   QStringLiteral("<list/>")));
    Session s{m, std::mt19937(GetParam() + 1000)};
    s.wide = true;
    s.remember(true);
    QByteArray last;
    while (s.steps.size() < 48) {
        for (int i = 0; i < 6; ++i) {
            s.step();
            s.keepOnThePage();
        }
        ASSERT_FALSE(HasFatalFailure()) << s.trace();
        last = s.printAndCompare(s.printed % 2 == 1);
        ASSERT_FALSE(HasFatalFailure()) << s.trace();
    }
    const QByteArray stored = offsetsInTransforms(storedDrawing(m.name));
    const std::vector<QByteArray> files = printedFromTheList(m, 1);
    ASSERT_EQ(files.size(), 1u);
    const QByteArray &fromList = files[0];
    expectBurnedAsRendered(fromList, stored, "printed from the list", kSession);
    EXPECT_TRUE(printedPart(fromList) == printedPart(last)) << "the list prints otherwise than the dialog did; "
                                                            << s.trace();
}

// The same on the job of three pages, pages shown by their tabs between the
// steps, printed at once now before a save and now after it.
TEST_P(WideEditSession, OnAJobOfThreePagesOverDialogSessionsInARowEveryPagePrintsWhatTheEditorHeld)
{
    EditAndPrint m;
    MachineAt at(m, "127.0.0.34");
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Wide paged edit session ") + QString::number(GetParam()),
                                   pagesDrawing(), QStringLiteral("<list/>")));
    Session s{m, std::mt19937(GetParam() + 1100)};
    s.pages = 3;
    s.wide = true;
    s.remember(true);
    std::vector<QByteArray> last;
    while (s.steps.size() < 48) {
        for (int i = 0; i < 6; ++i) {
            s.step();
            s.keepOnThePage();
        }
        ASSERT_FALSE(HasFatalFailure()) << s.trace();
        last = printPagesAndCompare(s, s.printed % 2 == 0, s.printed % 2 == 1);
        ASSERT_FALSE(HasFatalFailure()) << s.trace();
    }
    const QByteArray stored = offsetsInTransforms(storedDrawing(m.name));
    const std::vector<QByteArray> files = printedFromTheList(m, s.pages);
    ASSERT_EQ(last.size(), size_t(s.pages));
    ASSERT_EQ(files.size(), last.size());
    for (size_t p = 0; p < last.size(); ++p) {
        const QByteArray &fromList = files[p];
        expectBurnedAsRendered(fromList, onlyPage(stored, int(p)),
                               ("printed from the list, page " + std::to_string(p + 1)).c_str(), kSession);
        EXPECT_TRUE(printedPart(fromList) == printedPart(last[p]))
            << "page " << p + 1 << " prints otherwise from the list; " << s.trace();
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, WideEditSession, ::testing::Values(1u, 2u, 3u, 4u),
                         [](const auto &info) { return "seed" + std::to_string(info.param); });

INSTANTIATE_TEST_SUITE_P(Seeds, EditSession, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u),
                         [](const auto &info) { return "seed" + std::to_string(info.param); });
