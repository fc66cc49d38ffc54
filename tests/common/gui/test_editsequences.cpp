// Random sequences of editor edits, each from a fixed seed, on a small drawing
// of two pages (shapes turned apart, a turned group), driven through the
// editor's own entry points: its keys, its context menu, and the calls the
// position, size and angle fields make. After every step the shown selection
// frame fits the selected outlines, every item's angle fits its outline, the
// copy that a save writes and a print takes is the drawing shown (and reads
// back as it), and undoing everything and redoing everything brings the
// drawing, its grouping and its process lists back. A failure names the seed
// and the steps taken, so that the sequence can be replayed.
#include "common/database/processes/qmlprocessmodel.h"
#include "common/database/processes/qmlstructureprocess.h"
#include "common/gui/ui_overrides/graphicsdisplayinfo.h"
#include "common/gui/ui_overrides/jobgraphicsdisplay.h"
#include "common/gui/ui_overrides/zgraphicsoverlay.h"
#include "common/gui/ui_overrides/zgraphicsview.h"
#include "common/gui/undo-commands/processcommandcreatefromselection.h"
#include "common/gui/undo-commands/processcommanddelete.h"
#include "common/gui/undo-commands/processcommandmerge.h"
#include "common/gui/undo-commands/processcommandsplitbycolors.h"
#include "common/gui/undo-commands/processcommandsplitbyhairlines.h"
#include "common/gui/undo-commands/processcommandmoveitems.h"
#include "common/gui/undo-commands/undocommandglobal.h"
#include "common/gui/undo-commands/undoredomanager.h"
#include "common/svg/svgcreator.h"
#include "common/svg/svgdoc.h"
#include "tests/common/gui/guitestsupport.h"

#include <QMenu>
#include <QQuickWindow>
#include <QTest>
#include <QThreadPool>
#include <QUuid>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>

using GuiTestSupport::nodeById;

namespace {

// Two pages: upright and turned shapes apart and a turned group on the first,
// an upright and a turned shape on the second. Angles are in radians.
const QByteArray twoPages = R"svg(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="8in" height="6in" viewBox="0 0 576 432">
  <pageSet>
  <page ignore="0" x="0" y="0">
  <rect id="red" x="36" y="36" width="144" height="72" fill="#d02020"/>
  <rect id="blue" x="252" y="36" width="72" height="144" fill="#2040e0" transform="rotate(30 288 108)" rotation="0.5235987755982988"/>
  <ellipse id="green" cx="144" cy="288" rx="72" ry="54" fill="#20a040"/>
  <g id="group" transform="rotate(-20 414 288)" rotation="-0.3490658503988659">
    <rect x="360" y="216" width="108" height="36" fill="#303030"/>
    <path d="M 360 288 L 468 288 L 414 360 Z" fill="#e08000"/>
  </g>
  </page>
  <page ignore="0" x="0" y="0">
  <rect id="a" x="36" y="36" width="144" height="72" fill="#d02020"/>
  <ellipse id="b" cx="300" cy="250" rx="80" ry="40" fill="#2040e0" transform="rotate(45 300 250)" rotation="0.7853981633974483"/>
  </page>
  </pageSet>
</svg>)svg";

// Other kinds of items: a sheared group holding a turned group, a picture
// turned in a clipped group, a clipped shape and a group in a turned group, a rounded
// and a stroked outline, on the first page; a turned picture and a turned,
// clipped rounded shape on the second. The green shape is the second
// process's.
const QByteArray otherKinds = R"svg(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="8in" height="6in" viewBox="0 0 576 432">
  <defs>
    <clipPath id="cut"><rect x="60" y="200" width="60" height="60"/></clipPath>
    <clipPath id="cut2"><circle cx="320" cy="310" r="30"/></clipPath>
    <clipPath id="round"><ellipse cx="60" cy="45" rx="55" ry="40"/></clipPath>
  </defs>
  <pageSet>
  <page ignore="0" x="0" y="0">
  <g id="outer" transform="matrix(1 0 0.3 1 -10 0)">
    <g transform="rotate(10 80 80)"><path d="M 40 50 C 60 30 100 30 120 50 S 140 110 80 120 Z" fill="#000000"/></g>
    <circle cx="160" cy="100" r="20" fill="none" stroke="#d02020" stroke-width="4"/>
  </g>
  <g id="framed" transform="translate(300 40) rotate(15)" rotation="0.2617993877991494" clip-path="url(#round)">
    <image id="picture" x="0" y="0" width="120" height="90" preserveAspectRatio="none" xlink:href="data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAQAAAADCAIAAAA7ljmRAAAAGElEQVR4nGNgYGCwsbGpqKjYsmULA04OANdPDKnv5QIUAAAAAElFTkSuQmCC"/>
  </g>
  <g id="nest" transform="rotate(-25 150 260) translate(10 0)" rotation="-0.4363323129985824">
    <ellipse id="green" cx="90" cy="230" rx="50" ry="50" fill="#20a040" clip-path="url(#cut)"/>
    <g transform="scale(1.5 1)">
      <rect x="100" y="280" width="40" height="30" fill="#303030"/>
    </g>
  </g>
  <rect id="round" x="380" y="250" width="120" height="60" rx="15" ry="15" fill="#e08000"/>
  <polyline id="line" points="300,380 360,330 420,390 480,340" fill="none" stroke="#000000" stroke-width="3"/>
  </page>
  <page ignore="0" x="0" y="0">
  <image id="photo" width="4" height="3" preserveAspectRatio="none" transform="rotate(30 140 120) translate(60 60) scale(40 40)" rotation="0.5235987755982988" xlink:href="data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAQAAAADCAIAAAA7ljmRAAAAGElEQVR4nGNgYGCwsbGpqKjYsmULA04OANdPDKnv5QIUAAAAAElFTkSuQmCC"/>
  <rect id="label" x="300" y="300" width="100" height="40" rx="8" fill="#2040e0" transform="rotate(-40 300 300)" rotation="-0.6981317007977318" clip-path="url(#cut2)"/>
  </page>
  </pageSet>
</svg>)svg";

// One node of a drawing as the operator meets it: its depth below the page,
// whether it groups others, its angle, and for a drawn shape its bounds in
// the scene.
struct Shape
{
    int page;
    int depth;
    bool group;
    double rotation;
    QRectF box;
    QRectF clip; // the bounds of its clip in the scene, when it is clipped
};
using Drawing = std::vector<Shape>;

void collect(const SNode *node, const QTransform &toScene, int page, int depth, Drawing &out)
{
    for (const SNode *child : node->childList()) {
        if (child->isDeleted())
            continue;
        const QTransform t = child->localTransform() * toScene;
        const QRectF clip = t.mapRect(child->effectiveClipPath(true).boundingRect());
        if (child->getType() == SNode::TypeGroup) {
            out.push_back({page, depth, true, child->getRotation(), QRectF(), clip});
            collect(child, t, page, depth + 1, out);
            continue;
        }
        // Drawn whether its page is shown or not (the items of a page not
        // shown are hidden).
        const QRectF local = child->boundingRect(false, QTransform());
        if (!local.isNull())
            out.push_back({page, depth, false, child->getRotation(), t.mapRect(local), clip});
    }
}

// The drawn parts as the print cuts them: each part's bounds and the
// bounds of every clip it is drawn within, in the page, in an order of their
// own (grouping may change the parts' order among others). Of the given
// items of a page, or of every page.
using CutParts = std::vector<std::array<double, 8>>;
CutParts cutPartsOf(const std::vector<SNode *> &items)
{
    CutParts out;
    std::function<void(const std::vector<SNode *> &, const QTransform &)> walk =
        [&](const std::vector<SNode *> &nodes, const QTransform &toPage) {
            for (SNode *child : nodes) {
                if (child->isDeleted())
                    continue;
                const QTransform t = child->localTransform() * toPage;
                if (child->getType() == SNode::TypeGroup) {
                    walk(child->childList(), t);
                    continue;
                }
                const QRectF box = t.mapRect(child->boundingRect(false, QTransform()));
                if (box.isNull())
                    continue;
                const auto clip = child->getCombinedClipPathInPageCoords(true);
                const QRectF cut = clip.first ? clip.second.boundingRect() : QRectF();
                out.push_back({box.left(), box.top(), box.right(), box.bottom(), cut.left(), cut.top(), cut.right(),
                               cut.bottom()});
            }
        };
    walk(items, QTransform());
    std::sort(out.begin(), out.end());
    return out;
}

CutParts cutPartsOf(const std::shared_ptr<SvgDoc> &doc)
{
    std::vector<SNode *> items;
    for (int p = 0; doc && p < doc->getPageCount(); ++p)
        if (SNode *page = doc->page(p))
            for (SNode *child : page->childList())
                items.push_back(child);
    return cutPartsOf(items);
}

bool sameCutParts(const CutParts &a, const CutParts &b, double tolerance)
{
    // Each part of one matched with a part of the other (the order sorted
    // in may differ by the last digits).
    if (a.size() != b.size())
        return false;
    std::vector<bool> used(b.size(), false);
    for (const auto &part : a) {
        bool found = false;
        for (size_t k = 0; k < b.size() && !found; ++k) {
            if (used[k])
                continue;
            bool same = true;
            for (size_t c = 0; c < 8 && same; ++c)
                same = std::abs(part[c] - b[k][c]) <= tolerance;
            if (same)
                used[k] = found = true;
        }
        if (!found)
            return false;
    }
    return true;
}

Drawing drawingOf(const std::shared_ptr<SvgDoc> &doc)
{
    Drawing out;
    for (int p = 0; doc && p < doc->getPageCount(); ++p)
        if (SNode *page = doc->page(p))
            collect(page, QTransform(), p, 0, out);
    return out;
}

double angleGap(double a, double b)
{
    return std::abs(std::remainder(a - b, 2 * M_PI));
}

::testing::AssertionResult sameDrawing(const Drawing &actual, const Drawing &expected, double tolerance)
{
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << actual.size() << " nodes, expected " << expected.size();
    for (size_t i = 0; i < actual.size(); ++i) {
        const Shape &a = actual[i], &e = expected[i];
        if (a.page != e.page || a.depth != e.depth || a.group != e.group)
            return ::testing::AssertionFailure() << "node " << i << " on page " << a.page << " at depth " << a.depth
                                                 << (a.group ? " (group)" : "") << ", expected page " << e.page
                                                 << " depth " << e.depth << (e.group ? " (group)" : "");
        if (angleGap(a.rotation, e.rotation) > tolerance)
            return ::testing::AssertionFailure() << "node " << i << " turned " << a.rotation << ", expected "
                                                 << e.rotation;
        const double d = std::max({std::abs(a.box.left() - e.box.left()), std::abs(a.box.top() - e.box.top()),
                                   std::abs(a.box.right() - e.box.right()),
                                   std::abs(a.box.bottom() - e.box.bottom())});
        if (d > tolerance)
            return ::testing::AssertionFailure()
                   << "node " << i << " at (" << a.box.left() << ", " << a.box.top() << ", " << a.box.width()
                   << " x " << a.box.height() << "), expected (" << e.box.left() << ", " << e.box.top() << ", "
                   << e.box.width() << " x " << e.box.height() << ")";
        if (a.clip.isNull() != e.clip.isNull())
            return ::testing::AssertionFailure() << "node " << i << (a.clip.isNull() ? " lost its clip" : " gained a clip");
        const double c = std::max({std::abs(a.clip.left() - e.clip.left()), std::abs(a.clip.top() - e.clip.top()),
                                   std::abs(a.clip.right() - e.clip.right()),
                                   std::abs(a.clip.bottom() - e.clip.bottom())});
        if (c > tolerance)
            return ::testing::AssertionFailure()
                   << "node " << i << " clipped at (" << a.clip.left() << ", " << a.clip.top() << ", "
                   << a.clip.width() << " x " << a.clip.height() << "), expected (" << e.clip.left() << ", "
                   << e.clip.top() << ", " << e.clip.width() << " x " << e.clip.height() << ")";
    }
    return ::testing::AssertionSuccess();
}

// Six significant digits are written, of the transforms too: a few
// hundredths of a unit at most on items made some hundreds of units wide.
constexpr double writtenTolerance = 2e-2;

// Angles are copied (to the clipboard, to a file) with six significant
// digits, and kept unwrapped (turned past a full turn, 12.2514).
constexpr double angleTolerance = 1e-4;

// The number of seeds and the first one may be set for a longer local run
// (TALVEX_EDIT_SEEDS, TALVEX_EDIT_FIRST_SEED; TALVEX_EDIT_KEEP_GOING=1 goes
// on past a failing seed; TALVEX_EDIT_PRINT=1 prints every sequence run).
int envInt(const char *name, int fallback)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok ? v : fallback;
}

// The live nodes of each process of each page.
using Processes = std::vector<std::set<SNode *>>;

class EditSequences : public ::testing::Test
{
protected:
    virtual QByteArray drawing() const { return twoPages; }
    virtual QPointF tableOrigin() const { return QPointF(0, 0); }
    void SetUp() override
    {
        UndoRedoManager::inst().clearUndoStack();
        now = QDateTime::currentDateTime();
        ZUndo::CommandId::setClock([this] { return now; });
        window = std::make_unique<QQuickWindow>();
        window->resize(1000, 700);
        display = new JobGraphicsDisplay(window->contentItem());
        display->setSize(QSizeF(1000, 700));
        window->show();
        display->loadTableSize(QSizeF(24, 12), tableOrigin());
        display->loadSvg(drawing(), QTransform());
        ASSERT_TRUE(QTest::qWaitFor([&] { return display->svgLoaded() && display->pageCount() == 2; }, 10000));
        info = display->displayInfo();
        doc = info->svgDoc();
        ASSERT_TRUE(doc);
        display->forceActiveFocus();

        // Each seed on its own: nothing copied by the one before.
        UndoRedoManager::inst().setClipboardContents(QByteArray());

        // Two processes, the second with the green shape, offered by the
        // context menu as the job preview offers them; a move goes to the
        // undo stack as the program's process-edit runner puts it there.
        pool = std::make_shared<QThreadPool>();
        processes = std::make_shared<QmlProcessModel>(nullptr, QmlStructureProcess::defaultSettingsEntry(), pool);
        processes->resetProcessList(doc, true);
        UndoRedoManager::inst().addUndoCommand(new ProcessCommandCreateFromSelection(
            ZUndo::CommandId::unique(), processes, doc, {nodeById(doc, "green")}, {}, true, pool));
        ASSERT_EQ(processes->count(), 2);
        display->registerProcessModel(processes.get());
        QObject::connect(display, &GraphicsDisplay::moveItemsToSelection, display,
                         [this](const std::unordered_set<SNode *> &items, int index) {
                             const ZUndo::CommandId id(ZUndo::CommandId::MatchByUuid, QUuid::createUuid(), QDateTime());
                             UndoRedoManager::inst().addUndoCommand(
                                 new ProcessCommandMoveItems(id, processes, doc, index, items, true, pool));
                         });
        // Pasted items join the processes of their originals and take new
        // ids, as the job preview has them do.
        QObject::connect(display, &GraphicsDisplay::itemsHaveBeenPasted, display,
                         [this](const std::unordered_set<SNode *> &items, int fromJobDataId) {
                             processes->assignItemsToProcesses(items, doc, fromJobDataId, display->jobDataId(), true);
                         });
        UndoRedoManager::inst().clearUndoStack();
        info->clearSelectedItems();
    }
    void TearDown() override
    {
        display->clearProcessModel();
        delete display;
        window.reset();
        UndoRedoManager::inst().clearUndoStack();
        ZUndo::CommandId::setClock({});
    }

    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(window.get(), k, mods); }
    // A context-menu entry, looked for in the menu and its submenus; false
    // when the menu does not offer it now.
    bool menuAction(const QString &text, const QString &submenu = QString())
    {
        std::unique_ptr<QMenu> menu(display->buildContextMenu());
        QList<QAction *> actions = menu->actions();
        if (!submenu.isEmpty()) {
            QMenu *sub = nullptr;
            for (QAction *a : actions)
                if (a->menu() && a->text() == submenu)
                    sub = a->menu();
            if (!sub)
                return false;
            actions = sub->actions();
        }
        for (QAction *a : actions)
            if (a->text() == text) {
                a->trigger();
                return true;
            }
        return false;
    }
    // The top-level items of the page shown.
    std::vector<SNode *> items() const
    {
        std::vector<SNode *> out;
        if (SNode *page = doc->page(-1))
            for (SNode *child : page->childList())
                if (!child->isDeleted() && !SvgDoc::childrenBoundingRect({child}, 0).isNull())
                    out.push_back(child);
        return out;
    }
    Processes processLists() const
    {
        Processes out;
        for (int i = 0; i < processes->count(); ++i)
            for (int p = 0; p < doc->getPageCount(); ++p) {
                std::set<SNode *> live;
                for (SNode *node : processes->processAt(i)->svgNodes(p))
                    if (!node->isDeleted())
                        live.insert(node);
                out.push_back(live);
            }
        return out;
    }

    // The checks after a step; a failure message names the step list.
    void checkState(const std::string &trace)
    {
        SCOPED_TRACE(trace);
        const Drawing shown = drawingOf(doc);
        // Only what is shown can be chosen: a key would move or delete an
        // item chosen out of sight.
        const std::vector<SNode *> onPage = items();
        for (SNode *node : info->selectedSet()) {
            EXPECT_FALSE(node->isDeleted()) << "a deleted item is chosen";
            EXPECT_NE(std::find(onPage.begin(), onPage.end(), node), onPage.end())
                << "an item not on the page shown is chosen: " << node->getId().toStdString() << " of type "
                << node->getType();
        }
        if (!info->selectedSet().empty()) {
            const QRectF frame = info->selectionRect();
            const QRectF measured = SvgDoc::childrenBoundingRect(info->selectedSet(), info->selectionAngle());
            const double d = std::max({std::abs(frame.left() - measured.left()), std::abs(frame.top() - measured.top()),
                                       std::abs(frame.right() - measured.right()),
                                       std::abs(frame.bottom() - measured.bottom())});
            EXPECT_LT(d, 1e-6) << "selection frame (" << frame.left() << ", " << frame.top() << ", " << frame.width()
                               << " x " << frame.height() << ") at angle " << info->selectionAngle()
                               << ", outlines measure (" << measured.left() << ", " << measured.top() << ", "
                               << measured.width() << " x " << measured.height() << ")";
        }
        checkAngles();
        // Every drawn part is in a process: one in none is not printed.
        std::set<SNode *> inProcesses;
        for (int i = 0; i < processes->count(); ++i)
            for (SNode *node : processes->processAt(i)->allSvgNodes())
                inProcesses.insert(node);
        for (int p = 0; p < doc->getPageCount(); ++p) {
            std::set<SNode *> drawn, white;
            SNode::allGraphicsNodes(drawn, white, true, doc->page(p));
            drawn.insert(white.begin(), white.end());
            for (SNode *node : drawn)
                if (!node->isDeleted() && !inProcesses.count(node))
                    ADD_FAILURE() << "item " << node->getId().toStdString() << " of page " << p << " is in no process";
        }
        // What a print takes and a save writes: a copy of the document.
        const std::shared_ptr<SvgDoc> copy = doc->clone();
        EXPECT_TRUE(sameDrawing(drawingOf(copy), shown, 1e-9)) << "the copy printed and saved";
        SvgCreator creator(copy);
        const auto reread = GuiTestSupport::documentFromSvg(creator.createSvg(QString()));
        EXPECT_TRUE(sameDrawing(drawingOf(reread), shown, writtenTolerance)) << "saved and read back";
        // The process list saved with it finds the same parts in the drawing
        // read back.
        std::vector<std::shared_ptr<QmlStructureProcess>> list;
        for (int i = 0; i < processes->count(); ++i)
            list.push_back(processes->processAt(i));
        auto rereadProcesses = std::make_shared<QmlProcessModel>(nullptr, QmlStructureProcess::defaultSettingsEntry(), pool);
        rereadProcesses->populateFromXml(QmlStructureProcess::exportProcessListXml(list), reread);
        EXPECT_EQ(partsByProcess(rereadProcesses, reread), partsByProcess(processes, doc))
            << "the processes saved and read back";
        EXPECT_TRUE(sameDrawing(drawingOf(GuiTestSupport::documentFromSvg(display->svgData())), shown, writtenTolerance))
            << "the display's own drawing data read back";
    }

    // Each process's live parts of each page, named by their place in the
    // drawing's order.
    static std::vector<std::set<int>> partsByProcess(const std::shared_ptr<QmlProcessModel> &model,
                                                     const std::shared_ptr<SvgDoc> &drawing)
    {
        std::map<SNode *, int> place;
        std::function<void(SNode *)> number = [&](SNode *node) {
            for (SNode *child : node->childList()) {
                if (child->isDeleted())
                    continue;
                place.emplace(child, int(place.size()));
                number(child);
            }
        };
        for (int p = 0; p < drawing->getPageCount(); ++p)
            number(drawing->page(p));
        std::vector<std::set<int>> out;
        for (int i = 0; i < model->count(); ++i)
            for (int p = 0; p < drawing->getPageCount(); ++p) {
                std::set<int> parts;
                for (SNode *node : model->processAt(i)->svgNodes(p))
                    if (!node->isDeleted())
                        parts.insert(place.count(node) ? place.at(node) : -1);
                out.push_back(parts);
            }
        return out;
    }

    // An item's angle is the turn of its outline: the turn of its first
    // axis, up to a half turn (a mirrored item points the other way). Items
    // sheared by a scale at another angle have no such turn and are left.
    void checkAngles()
    {
        for (int p = 0; p < doc->getPageCount(); ++p) {
            SNode *page = doc->page(p);
            for (SNode *item : page->childList()) {
                if (item->isDeleted())
                    continue;
                const QTransform t = item->localTransform();
                const QPointF x(t.m11(), t.m12()), y(t.m21(), t.m22());
                const double lx = std::hypot(x.x(), x.y()), ly = std::hypot(y.x(), y.y());
                if (lx < 1e-9 || ly < 1e-9 || std::abs(QPointF::dotProduct(x, y)) > 1e-6 * lx * ly)
                    continue;
                const double turn = std::atan2(x.y(), x.x());
                EXPECT_LT(std::abs(std::remainder(turn - item->getRotation(), M_PI)), angleTolerance)
                    << "item " << item->getId().toStdString() << " on page " << p << " stands at " << turn
                    << ", its angle is " << item->getRotation();
            }
        }
    }

    // Undo everything, then redo everything: the drawing and the process
    // lists as they were at the start, then as they were before. The
    // selection is chosen again afterwards, as the operator would.
    void undoAllRedoAll(const Drawing &start, const Processes &startProcesses, const std::string &trace)
    {
        SCOPED_TRACE(trace);
        auto &undo = UndoRedoManager::inst();
        const Drawing before = drawingOf(doc);
        const Processes beforeProcesses = processLists();
        const std::unordered_set<SNode *> chosen = info->selectedSet();
        const int page = display->currentPage();
        const int ahead = undo.stack().count() - undo.stack().index(); // steps undone before, to redo
        int undone = 0;
        while (undo.allowUndo() && undone < 100) {
            undo.doUndo();
            ++undone;
        }
        EXPECT_TRUE(sameDrawing(drawingOf(doc), start, 1e-6)) << "all undone";
        EXPECT_EQ(processLists(), startProcesses) << "all undone";
        for (int i = 0; i < undone; ++i)
            undo.doRedo();
        EXPECT_EQ(undo.stack().count() - undo.stack().index(), ahead) << "steps left to redo";
        EXPECT_TRUE(sameDrawing(drawingOf(doc), before, 1e-6)) << "all redone";
        EXPECT_EQ(processLists(), beforeProcesses) << "all redone";
        if (display->currentPage() != page)
            display->showPage(page);
        std::unordered_set<SNode *> again;
        for (SNode *node : chosen)
            if (!node->isDeleted())
                again.insert(node);
        if (again.empty())
            info->clearSelectedItems();
        else
            info->setSelectedItems(again);
    }

    struct Step
    {
        const char *name;
        int weight;
        std::function<std::string(std::mt19937 &)> run; // what it did, for the step list
    };

    std::vector<Step> stepSet()
    {
        auto pick = [](std::mt19937 &r, int n) { return std::uniform_int_distribution<int>(0, n - 1)(r); };
        auto real = [](std::mt19937 &r, double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(r); };
        auto num = [](double v) {
            std::ostringstream s;
            s.precision(17);
            s << v;
            return s.str();
        };
        auto nameOf = [](SNode *node) {
            return node->getId().isEmpty() ? std::string("(unnamed)") : node->getId().toStdString();
        };
        return {
            {"choose", 6, [=, this](std::mt19937 &r) {
                 const auto all = items();
                 if (all.empty())
                     return std::string("choose: nothing there");
                 SNode *node = all[pick(r, int(all.size()))];
                 info->setSelectedItem(node);
                 return "choose " + nameOf(node) + " (item #"
                        + std::to_string(std::find(all.begin(), all.end(), node) - all.begin()) + ")";
             }},
            {"add", 3, [=, this](std::mt19937 &r) {
                 const auto all = items();
                 if (all.empty())
                     return std::string("add: nothing there");
                 const int i = pick(r, int(all.size()));
                 auto set = info->selectedSet();
                 set.insert(all[i]);
                 info->setSelectedItems(set);
                 return "add item #" + std::to_string(i);
             }},
            {"selectAll", 2, [=, this](std::mt19937 &) { key(Qt::Key_A, Qt::ControlModifier); return std::string("Ctrl+A"); }},
            {"escape", 1, [=, this](std::mt19937 &) { key(Qt::Key_Escape); return std::string("Escape"); }},
            {"nudge", 3, [=, this](std::mt19937 &r) {
                 const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
                 const int i = pick(r, 4);
                 key(keys[i]);
                 return std::string("arrow ") + "LRUD"[i];
             }},
            {"position", 2, [=, this](std::mt19937 &r) {
                 const int corner = pick(r, 9);
                 const QPointF at(real(r, 0.5, 6), real(r, 0.5, 5));
                 display->setCornerLocation(corner, at, info->selectionRect(), info->machineTableOriginOffset(),
                                            info->selectionAngle(), 0.0001);
                 return "position corner " + std::to_string(corner) + " at " + num(at.x()) + ", " + num(at.y());
             }},
            {"width", 2, [=, this](std::mt19937 &r) {
                 const int corner = pick(r, 9);
                 const double w = real(r, 0.5, 4);
                 const bool linked = pick(r, 2);
                 display->setSelectionWidthAt(corner, w, 0.0001, linked);
                 return "width " + num(w) + " at corner " + std::to_string(corner) + (linked ? " linked" : "");
             }},
            {"height", 2, [=, this](std::mt19937 &r) {
                 const int corner = pick(r, 9);
                 const double h = real(r, 0.5, 4);
                 const bool linked = pick(r, 2);
                 display->setSelectionHeightAt(corner, h, 0.0001, linked);
                 return "height " + num(h) + " at corner " + std::to_string(corner) + (linked ? " linked" : "");
             }},
            {"angle", 3, [=, this](std::mt19937 &r) {
                 const int degrees = 15 * (pick(r, 24) - 11);
                 display->setSelectionAngle(-degrees * M_PI / 180, 0.01);
                 return "angle " + std::to_string(degrees);
             }},
            {"flip", 2, [=, this](std::mt19937 &r) {
                 const bool h = pick(r, 2);
                 const bool offered = menuAction(h ? QStringLiteral("Flip Horizontally") : QStringLiteral("Flip Vertically"));
                 return std::string(h ? "flip horizontally" : "flip vertically") + (offered ? "" : " (not offered)");
             }},
            {"group", 2, [=, this](std::mt19937 &) { key(Qt::Key_G, Qt::ControlModifier); return std::string("Ctrl+G"); }},
            {"ungroup", 2, [=, this](std::mt19937 &) { key(Qt::Key_U, Qt::ControlModifier); return std::string("Ctrl+U"); }},
            {"duplicate", 1, [=, this](std::mt19937 &) { key(Qt::Key_D, Qt::ControlModifier); return std::string("Ctrl+D"); }},
            {"copy", 1, [=, this](std::mt19937 &) { key(Qt::Key_C, Qt::ControlModifier); return std::string("Ctrl+C"); }},
            {"cut", 1, [=, this](std::mt19937 &) { key(Qt::Key_X, Qt::ControlModifier); return std::string("Ctrl+X"); }},
            {"paste", 1, [=, this](std::mt19937 &) { key(Qt::Key_V, Qt::ControlModifier); return std::string("Ctrl+V"); }},
            {"pasteInPlace", 1, [=, this](std::mt19937 &) {
                 key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
                 return std::string("Ctrl+Shift+V");
             }},
            {"delete", 1, [=, this](std::mt19937 &) { key(Qt::Key_Delete); return std::string("Delete"); }},
            {"undo", 2, [=, this](std::mt19937 &) { key(Qt::Key_Z, Qt::ControlModifier); return std::string("Ctrl+Z"); }},
            {"redo", 2, [=, this](std::mt19937 &r) {
                 const bool second = pick(r, 2);
                 if (second)
                     key(Qt::Key_Y, Qt::ControlModifier);
                 else
                     key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
                 return std::string(second ? "Ctrl+Y" : "Ctrl+Shift+Z");
             }},
            {"page", 2, [=, this](std::mt19937 &) {
                 const int other = 1 - display->currentPage();
                 display->showPage(other);
                 return "show page " + std::to_string(other);
             }},
            // A pointer drag from a point of the selection's frame (its
            // centre, a corner or an edge's middle; inside it, on it, on the
            // handles ten pixels out or in the turning band beyond), or of
            // an item's bounds when nothing is chosen: it moves, scales or
            // turns the selection, or draws a band, as the point offers.
            {"drag", 4, [=, this](std::mt19937 &r) {
                 QPolygonF frame = info->selectionPolygon();
                 if (frame.size() < 4) {
                     const auto all = items();
                     if (all.empty())
                         return std::string("drag: nothing there");
                     frame = QPolygonF(SvgDoc::childrenBoundingRect({all[pick(r, int(all.size()))]}, 0));
                 }
                 const QPointF centre = (frame[0] + frame[2]) / 2;
                 const int which = pick(r, 9); // 0-3 corners, 4-7 edge middles, 8 the centre
                 const QPointF base = which < 4 ? frame[which]
                                      : which < 8 ? (frame[which - 4] + frame[(which - 3) % 4]) / 2
                                                  : centre;
                 const double outPixels[] = {-12, 0, 10, 20};
                 const int out = which == 8 ? 0 : pick(r, 4);
                 QPointF from = base;
                 const QLineF away(centre, base);
                 if (away.length() > 1e-9)
                     from += (base - centre) / away.length() * (outPixels[out] / info->sceneScale());
                 const QPoint start = display->contentLayer()->mapToScene(info->mapToView(from)).toPoint();
                 const QPoint delta(pick(r, 121) - 60, pick(r, 121) - 60);
                 // Mostly none; Ctrl holds a move to one axis, Shift a
                 // handle's proportions and adds to a choice, Alt scales
                 // about the centre.
                 const Qt::KeyboardModifiers modifierChoices[] = {
                     Qt::NoModifier, Qt::NoModifier, Qt::NoModifier, Qt::NoModifier, Qt::ControlModifier,
                     Qt::ShiftModifier, Qt::AltModifier, Qt::ShiftModifier | Qt::AltModifier};
                 const Qt::KeyboardModifiers mods = modifierChoices[pick(r, 8)];
                 const int interaction =
                     display->selectionLayer()->interactionAt(display->contentLayer()->mapFromScene(start)).first;
                 QTest::mousePress(window.get(), Qt::LeftButton, mods, start);
                 for (int i = 1; i <= 5; ++i)
                     QTest::mouseMove(window.get(), start + delta * i / 5);
                 QTest::mouseRelease(window.get(), Qt::LeftButton, mods, start + delta);
                 return "drag from point " + std::to_string(which) + " " + num(outPixels[out]) + " px out (window "
                        + std::to_string(start.x()) + ", " + std::to_string(start.y()) + ", interaction "
                        + std::to_string(interaction) + ") by " + std::to_string(delta.x()) + ", "
                        + std::to_string(delta.y()) + (mods & Qt::ControlModifier ? " with Ctrl" : "")
                        + (mods & Qt::ShiftModifier ? " with Shift" : "") + (mods & Qt::AltModifier ? " with Alt" : "");
             }},
            // The wheel over a point of the view: later keys, drags and
            // handles work at the new zoom.
            {"zoom", 1, [=, this](std::mt19937 &r) {
                 const QPoint at(100 + pick(r, 800), 100 + pick(r, 500));
                 const int clicks = pick(r, 2) ? 1 : -1;
                 QWheelEvent event(QPointF(at), QPointF(window->mapToGlobal(at)), QPoint(), QPoint(0, 120 * clicks),
                                   Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                 QCoreApplication::sendEvent(window.get(), &event);
                 return "wheel " + std::to_string(clicks) + " at " + std::to_string(at.x()) + ", "
                        + std::to_string(at.y());
             }},
            {"process", 2, [=, this](std::mt19937 &r) {
                 const int i = pick(r, processes->count());
                 const QString name = processes->dataAtIndex(i, QStringLiteral("processName")).toString();
                 const bool offered = menuAction(name, QStringLiteral("Move Items to Process"));
                 return "move to process " + std::to_string(i) + (offered ? "" : " (not offered)");
             }},
            // The process list's own edits, as its menu runs them: a split
            // by colours or by hairlines, a merge of one process into another, the removal
            // of a process left without parts (refused with parts).
            {"split", 1, [=, this](std::mt19937 &r) {
                 const int i = pick(r, processes->count());
                 UndoRedoManager::inst().addUndoCommand(new ProcessCommandSplitByColors(
                     ZUndo::CommandId::unique(), processes, doc, i, false, true, pool));
                 return "split process " + std::to_string(i) + " by colours";
             }},
            {"splitHairlines", 1, [=, this](std::mt19937 &r) {
                 const int i = pick(r, processes->count());
                 UndoRedoManager::inst().addUndoCommand(new ProcessCommandSplitByHairlines(
                     ZUndo::CommandId::unique(), processes, doc, i, Machine::SORVEK_32_R7, false, true, pool));
                 return "split process " + std::to_string(i) + " by hairlines";
             }},
            {"merge", 1, [=, this](std::mt19937 &r) {
                 if (processes->count() < 2)
                     return std::string("merge: one process");
                 const int source = pick(r, processes->count());
                 const int target = (source + 1 + pick(r, processes->count() - 1)) % processes->count();
                 UndoRedoManager::inst().addUndoCommand(new ProcessCommandMerge(
                     ZUndo::CommandId::unique(), processes, doc, target, source, true, pool));
                 return "merge process " + std::to_string(source) + " into " + std::to_string(target);
             }},
            // A new process of the chosen parts, as the process list makes
            // one: a chosen group gives what it draws.
            {"newProcess", 1, [=, this](std::mt19937 &) {
                 std::set<SNode *> chosen, white, normal, allWhite;
                 for (SNode *node : info->selectedSet())
                     SNode::allGraphicsNodes(chosen, white, true, node);
                 chosen.insert(white.begin(), white.end());
                 if (chosen.empty())
                     return std::string("new process: nothing chosen");
                 SNode::allGraphicsNodes(normal, allWhite, true, doc.get());
                 UndoRedoManager::inst().addUndoCommand(new ProcessCommandCreateFromSelection(
                     ZUndo::CommandId::unique(), processes, doc, chosen, allWhite, true, pool));
                 return "new process of the " + std::to_string(chosen.size()) + " parts chosen";
             }},
            {"deleteProcess", 1, [=, this](std::mt19937 &r) {
                 const int i = pick(r, processes->count());
                 UndoRedoManager::inst().addUndoCommand(
                     new ProcessCommandDelete(ZUndo::CommandId::unique(), processes, doc, i, true, pool));
                 return "delete process " + std::to_string(i);
             }},
        };
    }

    static int failures()
    {
        const ::testing::TestResult *result = ::testing::UnitTest::GetInstance()->current_test_info()->result();
        int n = 0;
        for (int i = 0; i < result->total_part_count(); ++i)
            n += result->GetTestPartResult(i).failed();
        return n;
    }

    // Runs one seed's sequence; false when a check failed.
    bool runSeed(unsigned seed, int length)
    {
        std::mt19937 random(seed);
        const std::vector<Step> steps = stepSet();
        std::vector<int> weights;
        for (const Step &s : steps)
            weights.push_back(s.weight);
        std::discrete_distribution<int> choose(weights.begin(), weights.end());
        const Drawing start = drawingOf(doc);
        const Processes startProcesses = processLists();
        std::string trace = "seed " + std::to_string(seed) + ":";
        const int failedBefore = failures();
        for (int i = 0; i < length; ++i) {
            // Most steps come more than a second after the one before; some
            // within it, where entries of one kind make one undo step.
            if (std::uniform_int_distribution<int>(0, 3)(random) != 0)
                now = now.addSecs(2);
            const Step &step = steps[choose(random)];
            const Drawing before = drawingOf(doc);
            const auto cutBefore = cutPartsOf(doc);
            const std::vector<SNode *> chosenBefore(info->selectedSet().begin(), info->selectedSet().end());
            const Processes processesBefore = processLists();
            const QUndoStack &stack = UndoRedoManager::inst().stack();
            const int count = stack.count(), index = stack.index();
            trace += "\n  " + std::to_string(i + 1) + ". " + step.run(random);
            checkState(trace);
            // A step that changes nothing is no undo step: pushed, it would
            // drop the steps undone before it. (A flip of a shape mirrored
            // about its own axis changes no bounds here: left out.)
            const std::string kind = step.name;
            // Grouping and ungrouping leave every part where it is, cut as
            // it was.
            if (kind == "group" || kind == "ungroup")
                EXPECT_TRUE(sameCutParts(cutPartsOf(doc), cutBefore, 1e-6)) << trace << "\nthe parts moved or are cut otherwise";
            // A copy made with Ctrl+D lies on its original, cut as it is.
            if (kind == "duplicate" && !chosenBefore.empty() && stack.count() > count) {
                CutParts expected = cutBefore;
                const CutParts originals = cutPartsOf(chosenBefore);
                expected.insert(expected.end(), originals.begin(), originals.end());
                std::sort(expected.begin(), expected.end());
                // (Copied as written: six significant digits.)
                EXPECT_TRUE(sameCutParts(cutPartsOf(doc), expected, writtenTolerance))
                    << trace << "\nthe copies are not their originals";
            }
            if (kind != "undo" && kind != "redo" && kind != "flip"
                && sameDrawing(drawingOf(doc), before, 0) && processLists() == processesBefore) {
                EXPECT_EQ(stack.count(), count) << trace << "\nchanged nothing, yet made an undo step";
                EXPECT_EQ(stack.index(), index) << trace << "\nchanged nothing, yet made an undo step";
            }
            undoAllRedoAll(start, startProcesses, trace);
            if (failures() != failedBefore)
                return false;
        }
        if (qEnvironmentVariableIsSet("TALVEX_EDIT_PRINT"))
            std::cout << trace << std::endl;
        return true;
    }

    void runSeeds(int fallbackSeeds)
    {
        const int seeds = envInt("TALVEX_EDIT_SEEDS", fallbackSeeds);
        const int first = envInt("TALVEX_EDIT_FIRST_SEED", 1);
        const bool keepGoing = envInt("TALVEX_EDIT_KEEP_GOING", 0) != 0;
        for (int seed = first; seed < first + seeds; ++seed) {
            if (seed != first) {
                TearDown();
                SetUp();
            }
            const int length = 12 + seed % 5;
            if (!runSeed(unsigned(seed), length) && !keepGoing)
                return; // one failing sequence is enough to read
        }
    }

    QDateTime now;
    std::unique_ptr<QQuickWindow> window;
    JobGraphicsDisplay *display = nullptr;
    std::shared_ptr<GraphicsDisplayInfo> info;
    std::shared_ptr<SvgDoc> doc;
    std::shared_ptr<QThreadPool> pool;
    std::shared_ptr<QmlProcessModel> processes;
};


class EditSequencesOfOtherKinds : public EditSequences
{
protected:
    QByteArray drawing() const override { return otherKinds; }
    // A table whose origin is its middle: typed positions count from there.
    QPointF tableOrigin() const override { return QPointF(12, 6); }
};

} // namespace

TEST_F(EditSequences, RandomEditsKeepFrameAnglesSavePrintAndUndo)
{
    runSeeds(150);
}

// Pictures, a clipped shape and nested groups edited as the shapes above
// are, on a table whose origin is its middle.
TEST_F(EditSequencesOfOtherKinds, RandomEditsKeepFrameAnglesSavePrintAndUndo)
{
    runSeeds(60);
}

// A part copied in another job and pasted here with Ctrl+V goes to a process
// of its own; undone and redone, saved with the drawing and read back, that
// process holds it, and every other part is where it was.
TEST_F(EditSequences, APartPastedFromAnotherJobIsInAProcessAlsoSavedAndReadBack)
{
    const auto other = GuiTestSupport::documentFromSvg(GuiTestSupport::pageSvg(
        R"(<rect id="theirs" x="10" y="10" width="50" height="30" fill="#0000ff"/>)"));
    ASSERT_TRUE(other);
    UndoRedoManager::inst().setClipboardContents(
        SvgCreator(other).createSvg(std::unordered_set<SNode *>{nodeById(other, "theirs")}, QStringLiteral("77")));
    key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(info->selectedSet().size(), 1u) << "nothing pasted";
    SNode *pasted = *info->selectedSet().begin();
    key(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(pasted->isDeleted());
    key(Qt::Key_Y, Qt::ControlModifier);
    ASSERT_FALSE(pasted->isDeleted());
    now = now.addSecs(2);
    key(Qt::Key_Right);
    checkState("pasted from job 77, undone, redone and nudged");
    int holding = 0;
    for (int i = 0; i < processes->count(); ++i)
        holding += int(processes->processAt(i)->svgNodes(0).count(pasted));
    EXPECT_EQ(holding, 1) << "processes holding the pasted part";
}
