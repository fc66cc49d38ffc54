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
// closed, opened again and printed, the print file as before.
#include "common/gui/ui_overrides/graphicsdisplayinfo.h"
#include "common/previewtypes.h"
#include "common/svg/nodes/snode.h"
#include "common/svg/svgdoc.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/job-manager/rsvgeditprinttestsupport.h"
#include "tests/support/eventually.h"

#include <QLineF>
#include <QTest>

#include <cmath>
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

// The chosen parts moved by arrow keys toward the middle of the page (so
// that they stay on it), `presses` of them.
void nudgeInward(EditAndPrint &m, int presses, bool across)
{
    const QPointF c = chosenFrame(m).center();
    const Qt::Key key = across ? (c.x() > 4.5 ? Qt::Key_Left : Qt::Key_Right) : (c.y() > 3.5 ? Qt::Key_Up : Qt::Key_Down);
    m.nudge(key, presses);
}

struct Session {
    EditAndPrint &m;
    std::mt19937 random;
    int printed = 0;
    std::vector<std::string> steps; // made so far, for the trace

    int below(int n)
    {
        return int(random() % unsigned(n));
    }

    // One step drawn at random and made.
    void step()
    {
        const bool any = chosen(m);
        const int kind = below(16);
        switch (kind) {
        case 0:
        case 1: {
            const auto middles = partMiddles(m);
            if (middles.empty())
                return;
            const QPointF at = middles[size_t(below(int(middles.size())))];
            steps.push_back("a click on the part at " + std::to_string(at.x()) + ", " + std::to_string(at.y()));
            m.deselect();
            QTest::mouseClick(window().view(), Qt::LeftButton, Qt::NoModifier, m.at(at).toPoint());
            QTest::qWait(50);
            return;
        }
        case 2:
            steps.push_back("Ctrl+A");
            m.key(Qt::Key_A, Qt::ControlModifier);
            return;
        case 3:
        case 4:
            if (!any)
                return;
            steps.push_back("arrow keys");
            nudgeInward(m, 5 + below(40), below(2) == 0);
            return;
        case 5: {
            if (!any)
                return;
            const double angle = 10 + below(70);
            steps.push_back("a typed turn of " + std::to_string(angle));
            m.type("angleField", angle);
            return;
        }
        case 6: {
            if (!any)
                return;
            const QRectF frame = chosenFrame(m);
            const double width = std::clamp(frame.width() * (0.7 + 0.06 * below(10)), 0.2, 3.0);
            steps.push_back("a typed width of " + std::to_string(width));
            m.type("widthField", width);
            return;
        }
        case 7: {
            if (!any || std::abs(m.info->property("selectionAngle").toDouble()) > 1e-3)
                return;
            // The bottom right handle, just outside the frame's corner.
            const QRectF frame = chosenFrame(m);
            const QPointF grip = frame.bottomRight() + QPointF(10, 10) / m.pixel;
            const QPoint by(below(41) - 20, below(41) - 20);
            steps.push_back("the bottom right handle dragged by " + std::to_string(by.x()) + ", "
                            + std::to_string(by.y()) + " pixels");
            drag(m.at(grip).toPoint(), by);
            return;
        }
        case 8: {
            if (!any)
                return;
            const bool across = below(2) == 0;
            steps.push_back(across ? "mirrored across" : "mirrored up and down");
            clickWhereDrawn(named(across ? "flipHorizontalButton" : "flipVerticalButton", m.dialog));
            return;
        }
        case 9:
            steps.push_back("Ctrl+G");
            m.key(Qt::Key_G, Qt::ControlModifier);
            return;
        case 10:
            steps.push_back("Ctrl+U");
            m.key(Qt::Key_U, Qt::ControlModifier);
            return;
        case 11:
            if (!any)
                return;
            steps.push_back(below(2) ? "Ctrl+C, Ctrl+V and arrow keys" : "Ctrl+D and arrow keys");
            if (steps.back()[5] == 'C') {
                m.key(Qt::Key_C, Qt::ControlModifier);
                m.key(Qt::Key_V, Qt::ControlModifier);
            } else {
                m.key(Qt::Key_D, Qt::ControlModifier);
            }
            QTest::qWait(50);
            if (chosen(m))
                nudgeInward(m, 20 + below(30), below(2) == 0);
            return;
        case 12:
            // Four parts at least are left to print.
            if (!any || qobject_cast<GraphicsDisplayInfo *>(m.info)->selectedItemSet().size() + 4 > partMiddles(m).size())
                return;
            steps.push_back("Delete");
            m.key(Qt::Key_Delete);
            return;
        case 13:
            steps.push_back("Ctrl+Z");
            m.key(Qt::Key_Z, Qt::ControlModifier);
            return;
        case 14:
            steps.push_back("Ctrl+Shift+Z");
            m.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            return;
        default: {
            const bool engrave = below(2) == 0;
            steps.push_back(engrave ? "the engrave view" : "the combined view");
            showView(m, engrave ? "Engrave" : "Combined",
                     engrave ? PreviewTypes::ViewEngraveOnly : PreviewTypes::ViewCombined);
            return;
        }
        }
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
            m.key(Qt::Key_Z, Qt::ControlModifier);
            QTest::qWait(50);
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
    // stored drawing as librsvg draws it; the print file.
    QByteArray printAndCompare(bool closeAndOpenAgain)
    {
        SCOPED_TRACE("after " + std::to_string(steps.size()) + " steps: " + trace());
        m.deselect();
        m.save(closeAndOpenAgain);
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

class EditSession : public EditThenPrint, public ::testing::WithParamInterface<unsigned>
{
};

} // namespace

TEST_P(EditSession, EveryFewStepsThePrintIsWhatTheEditorHolds)
{
    EditAndPrint m;
    MachineAt at(m, "127.0.0.178");
    ASSERT_NO_FATAL_FAILURE(
        m.open(QStringLiteral("Edit session ") + QString::number(GetParam()), drawing(), QStringLiteral("<list/>")));
    Session s{m, std::mt19937(GetParam())};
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

INSTANTIATE_TEST_SUITE_P(Seeds, EditSession, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u),
                         [](const auto &info) { return "seed" + std::to_string(info.param); });
