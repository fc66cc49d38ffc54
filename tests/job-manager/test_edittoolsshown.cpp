// The editor's tools on drawings whose look depends on more than the places
// of their parts: white parts laid over black ones (the print leaves bare
// what they cover, and engraves what lies above them), lettering, and
// pictures. Each is grouped, flipped, turned, sized with the link of width
// and height on, duplicated, cut and pasted the operator's way in the job
// edit dialog, and printed with the dialog's Quick Print through the
// dashboard's print queue to a raw listener of the test on 127.0.0.1. What
// the machine got is decoded and held against what the dialog's view shows,
// dot for dot: after the edits, after they are all undone, redone, and in
// the job saved, closed and opened again.
#include "common/database/config.h"
#include "common/gui/ui_overrides/graphicsdisplayinfo.h"
#include "common/gui/undo-commands/undoredomanager.h"
#include "common/svg/nodes/snode.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/support/artefactdir.h"
#include "tests/support/eventually.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;

using Cell = std::pair<int, int>;



// Ink on a grid of cells of a twenty-fifth of an inch.
constexpr double kCell = 0.04;

std::set<Cell> cellsOf(const std::vector<Ink> &ink)
{
    std::set<Cell> cells;
    for (const Ink &i : ink)
        cells.insert({int(std::floor(i.at.x() / kCell)), int(std::floor(i.at.y() / kCell))});
    return cells;
}

bool inkNear(const std::set<Cell> &cells, const Cell &c, int reach)
{
    for (int dx = -reach; dx <= reach; ++dx)
        for (int dy = -reach; dy <= reach; ++dy)
            if (cells.count({c.first + dx, c.second + dy}))
                return true;
    return false;
}

// The cells of `a` with no ink of `b` within two cells, and their extent.
std::pair<int, QRectF> missing(const std::set<Cell> &a, const std::set<Cell> &b)
{
    int count = 0;
    QRectF where;
    for (const Cell &c : a)
        if (!inkNear(b, c, 2)) {
            ++count;
            const QRectF r(c.first * kCell, c.second * kCell, kCell, kCell);
            where = where.isNull() ? r : where.united(r);
        }
    return {count, where};
}

// The print file's ink against what the dialog's view shows, nothing
// chosen: every inked cell of the one has ink of the other within two
// cells. Both kept as artefacts when they differ.
void expectPrintedAsShown(EditAndPrint &m, const QByteArray &file, const QString &what)
{
    ASSERT_FALSE(file.isEmpty()) << "the machine got nothing";
    QImage image;
    const std::vector<Ink> seenInk = shownInk(m, image, true);
    // Where the view shows the table, and that less a margin: ink is held
    // against the other's only where the other could show it.
    QRectF canvas;
    for (QQuickItem *child : m.display->childItems())
        if (child->inherits("ZGraphicsView")) {
            const QRectF r = child->mapRectToScene(QRectF(0, 0, child->width(), child->height()));
            const QPointF origin = m.at({0, 0});
            const double perInch = QLineF(origin, m.at({1, 0})).length();
            canvas = QRectF((r.topLeft() - origin) / perInch, (r.bottomRight() - origin) / perInch);
        }
    ASSERT_FALSE(canvas.isEmpty());
    const QRectF inner = canvas.adjusted(3 * kCell, 3 * kCell, -3 * kCell, -3 * kCell);
    const auto within = [](const std::vector<Ink> &ink, const QRectF &area) {
        std::vector<Ink> kept;
        for (const Ink &i : ink)
            if (area.contains(i.at))
                kept.push_back(i);
        return cellsOf(kept);
    };
    const std::vector<Ink> printedInk = decodedInk(file);
    const std::set<Cell> shown = within(seenInk, canvas), printed = within(printedInk, canvas);
    ASSERT_FALSE(shown.empty()) << "the view shows nothing";
    const auto [unshown, unshownAt] = missing(within(printedInk, inner), shown);
    const auto [unprinted, unprintedAt] = missing(within(seenInk, inner), printed);
    EXPECT_EQ(unshown, 0) << "printed where the view shows nothing, within (" << unshownAt.left() << ", "
                          << unshownAt.top() << ") to (" << unshownAt.right() << ", " << unshownAt.bottom() << ")";
    EXPECT_EQ(unprinted, 0) << "shown but not printed, within (" << unprintedAt.left() << ", " << unprintedAt.top()
                            << ") to (" << unprintedAt.right() << ", " << unprintedAt.bottom() << ")";
    if (unshown || unprinted) {
        const QString dir = testArtefactDir(QStringLiteral("edittools"));
        image.save(dir + '/' + what + "-shown.png");
        QImage print(int(10 / kCell), int(10 / kCell), QImage::Format_RGB32);
        print.fill(Qt::white);
        for (const Cell &c : printed)
            if (c.first >= 0 && c.second >= 0 && c.first < print.width() && c.second < print.height())
                print.setPixel(c.first, c.second, qRgb(0, 0, 0));
        print.save(dir + '/' + what + "-printed.png");
    }
}

// Printed as shown after the edits made, after they are all undone (Ctrl+Z),
// redone (Ctrl+Shift+Z), and in the job saved, closed and opened again.
void expectPrintedAsShownThroughUndoAndReopen(EditAndPrint &m)
{
    {
        SCOPED_TRACE("after the edits");
        expectPrintedAsShown(m, m.quickPrint(), QStringLiteral("edited"));
    }
    m.undoAll();
    {
        SCOPED_TRACE("after undoing everything");
        expectPrintedAsShown(m, m.quickPrint(), QStringLiteral("undone"));
    }
    m.redoAll();
    {
        SCOPED_TRACE("after redoing everything");
        expectPrintedAsShown(m, m.quickPrint(), QStringLiteral("redone"));
    }
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    {
        SCOPED_TRACE("saved, closed and opened again");
        expectPrintedAsShown(m, m.quickPrint(), QStringLiteral("reopened"));
    }
}

QByteArray bareRect(const QRectF &r, const QByteArray &id)
{
    return rect(r, id, "fill=\"#ffffff\"");
}

// Bold capitals of the given height (inches) with their base line at `at`.
QByteArray lettering(const QPointF &at, double height, const QByteArray &id, const QByteArray &text)
{
    return "<text id=\"" + id + "\" x=\"" + u(at.x()) + "\" y=\"" + u(at.y())
           + "\" font-family=\"DejaVu Sans\" font-weight=\"bold\" font-size=\"" + u(height) + "\" fill=\"#000000\">"
           + text + "</text>";
}

} // namespace

// A black panel with a white window in it and a black bar laid over the
// window's edge; a black frame whose white middle is cut and pasted back
// elsewhere; a word; a picture half black. They are grouped, flipped by the
// tools' buttons, turned and sized by typed values with the link on,
// duplicated and nudged, and printed as the view shows them.
TEST_F(EditThenPrint, LaidOverPartsLetteringAndPicturesArePrintedAsShownThroughTheTools)
{
    const QRectF panel(1.0, 1.0, 2.0, 1.0), window(1.3, 1.2, 0.6, 0.6), bar(1.7, 1.35, 0.5, 0.3);
    const QRectF frameBox(5.0, 4.5, 1.5, 1.5), middle(5.4, 4.9, 0.7, 0.7);
    const QRectF pictureBox(5.0, 1.0, 1.6, 0.8);
    const QPointF wordAt(1.0, 5.0);
    const QByteArray drawing = page(rect(panel, "panel") + bareRect(window, "window") + rect(bar, "bar")
                                    + rect(frameBox, "frame") + bareRect(middle, "middle")
                                    + lettering(wordAt, 0.5, "word", "EDIT") + picture(pictureBox, "picture", true));
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Laid over parts"), drawing, QStringLiteral("<list/>")));
    QQuickItem *tools = named("previewTools", m.dialog);
    ASSERT_TRUE(tools);
    const auto frame = [&] { return m.info->property("selectionRectInInches").toRectF(); };
    const auto angle = [&] { return m.info->property("selectionAngle").toDouble(); };
    const auto chosen = [&] {
        auto *info = qobject_cast<GraphicsDisplayInfo *>(m.info);
        return info ? info->selectedItemSet().size() : size_t(0);
    };
    const auto ids = [&] {
        QStringList names;
        if (auto *info = qobject_cast<GraphicsDisplayInfo *>(m.info))
            for (SNode *node : info->selectedItemSet())
                names << node->getId();
        names.sort();
        return names.join(',').toStdString();
    };
    // A band drawn from its bottom right corner (the fitted view shows the
    // drawing, not the table's top edge above it, where a press would miss
    // the view).
    const auto band = [&](const QRectF &inches) {
        drag(m.at(inches.bottomRight()).toPoint(), (m.at(inches.topLeft()) - m.at(inches.bottomRight())).toPoint());
    };
    const int away = int(std::ceil(0.3 * m.pixel));

    {
        SCOPED_TRACE("as drawn");
        expectPrintedAsShown(m, m.quickPrint(), QStringLiteral("drawn"));
    }
    ASSERT_FALSE(HasFailure()) << "the drawing is not printed as shown";

    // The window nudged right, the panel, window and bar grouped, the group
    // flipped by the tools' buttons and turned a quarter by a typed angle.
    m.choose(window.center() - QPointF(0.2, 0));
    ASSERT_EQ(ids(), "window");
    m.nudge(Qt::Key_Right, away);
    // The three taken by a band round the panel.
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    band(panel.adjusted(-0.3, -0.3, 0.3, 0.3));
    ASSERT_EVENTUALLY(chosen() == 3u, 5000) << ids();
    m.key(Qt::Key_G, Qt::ControlModifier);
    ASSERT_EVENTUALLY(m.info->property("canUngroup").toBool(), 5000);
    clickWhereDrawn(named("flipHorizontalButton", tools));
    clickWhereDrawn(named("flipVerticalButton", tools));
    m.type("angleField", 90);
    ASSERT_EVENTUALLY(std::abs(std::abs(angle()) - M_PI / 2) < 1e-3, 5000);

    // The frame's white middle cut, pasted in place and nudged part of the
    // way out of the frame.
    m.choose(middle.center());
    ASSERT_EQ(chosen(), 1u);
    m.key(Qt::Key_X, Qt::ControlModifier);
    ASSERT_EVENTUALLY(!m.info->property("hasSelectedItems").toBool(), 5000);
    m.key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EVENTUALLY(m.info->property("hasSelectedItems").toBool(), 5000);
    m.nudge(Qt::Key_Right, away);
    m.nudge(Qt::Key_Down, away);

    // The word taken by a band, sized by a typed width with the link on,
    // flipped upside down and turned by a typed angle.
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    band(QRectF(wordAt + QPointF(-0.3, -0.8), wordAt + QPointF(2.4, 0.3)));
    ASSERT_EVENTUALLY(chosen() == 1u, 5000);
    ASSERT_NO_FATAL_FAILURE(setLinked(tools, true));
    m.type("widthField", 2.5);
    ASSERT_EVENTUALLY(std::abs(frame().width() - 2.5) < 0.01, 5000) << frame().width();
    clickWhereDrawn(named("flipVerticalButton", tools));
    m.type("angleField", 30);
    ASSERT_EVENTUALLY(std::abs(std::abs(angle()) - M_PI / 6) < 1e-3, 5000);

    // The picture sized by a typed height with the link on, turned, and
    // duplicated; the copy nudged clear of it.
    m.choose(pictureBox.topLeft() + QPointF(0.2, 0.2));
    ASSERT_EQ(chosen(), 1u);
    ASSERT_NO_FATAL_FAILURE(setLinked(tools, true));
    m.type("heightField", 1.2);
    ASSERT_EVENTUALLY(std::abs(frame().height() - 1.2) < 0.01, 5000) << frame().height();
    m.type("angleField", 45);
    ASSERT_EVENTUALLY(std::abs(std::abs(angle()) - M_PI / 4) < 1e-3, 5000);
    m.key(Qt::Key_D, Qt::ControlModifier);
    m.nudge(Qt::Key_Down, 8 * away);

    expectPrintedAsShownThroughUndoAndReopen(m);
}

// The program setting that keeps white artwork apart from the rest, as the
// program settings set it, for the life of this object; as it was at the end.
struct WhiteKeptApart
{
    const bool before = Config::inst().separateWhitespaceFromNewJobs();
    explicit WhiteKeptApart(bool apart) { Config::inst().setSeparateWhitespaceFromNewJobs(apart); }
    ~WhiteKeptApart() { Config::inst().setSeparateWhitespaceFromNewJobs(before); }
};

// A white patch on a black ground, duplicated (Ctrl+D), cut and pasted in
// place (Ctrl+X, Ctrl+Shift+V), copied from another job and pasted in place
// onto the ground, or grouped with the ground and the group duplicated, and
// the copy nudged to another place on the
// ground: the print leaves the copy's place bare, as the view shows it,
// with white artwork kept apart or not (not kept apart, white artwork of
// another job is an ordinary part of the process of pasted items, which
// leaves bare nothing of another process).
TEST_F(EditThenPrint, AWhitePartCopiedOntoABlackOneLeavesItsPlaceBareInThePrint)
{
    const QRectF ground(1.0, 1.0, 3.0, 1.5), patch(1.3, 1.3, 0.5, 0.5);
    using Keys = std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>;
    const Keys pasteInPlace{{Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier}};
    const struct {
        const char *name;
        bool fromAnotherJob;
        Keys keys;
    } copies[] = {{"duplicated", false, {{Qt::Key_D, Qt::ControlModifier}}},
                  {"cut and pasted in place", false, {{Qt::Key_X, Qt::ControlModifier}, pasteInPlace.front()}},
                  {"copied from another job and pasted in place", true, pasteInPlace},
                  {"grouped with the ground and the group duplicated",
                   false,
                   {{Qt::Key_A, Qt::ControlModifier}, {Qt::Key_G, Qt::ControlModifier}, {Qt::Key_D, Qt::ControlModifier}}}};
    for (const bool apart : {true, false})
        for (const auto &copy : copies) {
            if (copy.fromAnotherJob && !apart)
                continue;
            SCOPED_TRACE(std::string(copy.name) + (apart ? ", white kept apart" : ", white not kept apart"));
            WhiteKeptApart setting(apart);
            const QString name = QStringLiteral("White patch %1 %2").arg(QLatin1String(copy.name)).arg(apart);
            const QByteArray patched = rect(ground, "ground") + bareRect(patch, "patch");
            if (copy.fromAnotherJob) {
                EditAndPrint source;
                ASSERT_NO_FATAL_FAILURE(source.open(name + QStringLiteral(", source"),
                                                    page(rect(QRectF(5, 5, 1, 1), "other") + bareRect(patch, "patch")),
                                                    QStringLiteral("<list/>")));
                source.choose(patch.center());
                source.key(Qt::Key_C, Qt::ControlModifier);
            }
            EditAndPrint m;
            ASSERT_NO_FATAL_FAILURE(m.open(name, page(copy.fromAnotherJob ? rect(ground, "ground") : patched),
                                           QStringLiteral("<list/>")));
            {
                SCOPED_TRACE("as drawn");
                expectPrintedAsShown(m, m.quickPrint(), QStringLiteral("patch-drawn"));
            }
            if (!copy.fromAnotherJob)
                m.choose(patch.center());
            for (const auto &[key, modifiers] : copy.keys)
                m.key(key, modifiers);
            ASSERT_EVENTUALLY(m.info->property("hasSelectedItems").toBool(), 5000);
            m.nudge(Qt::Key_Right, int(std::lround(1.5 * m.pixel)));
            expectPrintedAsShownThroughUndoAndReopen(m);
        }
}

// A black panel with a white window on it, and the panel alone made a
// process of its own by the preview's selection button: the print leaves
// the window bare, as the view shows it, with white artwork kept apart or
// not.
TEST_F(EditThenPrint, APartUnderAWhiteOneMadeAProcessOfItsOwnLeavesTheWhiteBare)
{
    const QRectF panel(1.0, 1.0, 3.0, 1.5), window(1.8, 1.3, 0.6, 0.6);
    for (const bool apart : {true, false}) {
        SCOPED_TRACE(apart ? "white kept apart" : "white not kept apart");
        WhiteKeptApart setting(apart);
        EditAndPrint m;
        ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Panel of its own %1").arg(apart),
                                       page(rect(panel, "panel") + bareRect(window, "window")),
                                       QStringLiteral("<list/>")));
        m.choose(panel.topLeft() + QPointF(0.2, 0.2));
        QObject *processes = m.dialog->property("processModel").value<QObject *>();
        ASSERT_TRUE(processes);
        const int before = processes->property("count").toInt();
        click(named("selectionButton", m.dialog));
        ASSERT_EVENTUALLY(processes->property("count").toInt() == before + 1, 5000);
        expectPrintedAsShownThroughUndoAndReopen(m);
    }
}


// Lettering cut by a vector process (its outline) and lettering engraved,
// each sized by a typed width with the link on, flipped by the tools'
// buttons and turned by a typed angle, the engraved word duplicated and its
// copy nudged: the cut follows the letters where the view shows them.
TEST_F(EditThenPrint, LetteringCutAndEngravedIsPrintedAsShownThroughTheTools)
{
    const QPointF cutAt(1.0, 2.5), engravedAt(1.0, 4.0);
    const QByteArray drawing =
        page("<text id=\"cut\" x=\"" + u(cutAt.x()) + "\" y=\"" + u(cutAt.y())
             + "\" font-family=\"DejaVu Sans\" font-weight=\"bold\" font-size=\"" + u(0.8)
             + "\" fill=\"none\" stroke=\"#ff0000\" stroke-width=\"3\">CUT</text>"
             + lettering(engravedAt, 0.5, "engraved", "ENGRAVE"));
    const QString processes = QStringLiteral(
        "<list><process processName=\"E\" processType=\"1\" passes=\"1\" rasterSpeed=\"50\" rasterPower=\"40\">"
        "<objects><processPage page=\"0\"><object id=\"engraved\"/></processPage></objects></process>"
        "<process processName=\"V\" processType=\"2\" passes=\"1\" vectorSpeed=\"30\" vectorPower=\"70\"><objects>"
        "<processPage page=\"0\"><object id=\"cut\"/></processPage></objects></process></list>");
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Lettering cut and engraved"), drawing, processes));
    QQuickItem *tools = named("previewTools", m.dialog);
    ASSERT_TRUE(tools);
    const auto frame = [&] { return m.info->property("selectionRectInInches").toRectF(); };
    const auto angle = [&] { return m.info->property("selectionAngle").toDouble(); };
    {
        SCOPED_TRACE("as drawn");
        expectPrintedAsShown(m, m.quickPrint(), QStringLiteral("lettering-drawn"));
    }
    ASSERT_FALSE(HasFailure()) << "the drawing is not printed as shown";
    const auto band = [&](const QRectF &inches) {
        drag(m.at(inches.bottomRight()).toPoint(), (m.at(inches.topLeft()) - m.at(inches.bottomRight())).toPoint());
    };
    const auto sizeFlipAndTurn = [&](const QRectF &around, const char *field, double size, const char *flip,
                                     double degrees) {
        ASSERT_NO_FATAL_FAILURE(m.deselect());
        band(around);
        ASSERT_EVENTUALLY(m.info->property("hasSelectedItems").toBool(), 5000);
        ASSERT_NO_FATAL_FAILURE(setLinked(tools, true));
        m.type(field, size);
        const bool width = QByteArray(field) == "widthField";
        ASSERT_EVENTUALLY(std::abs((width ? frame().width() : frame().height()) - size) < 0.01, 5000);
        clickWhereDrawn(named(flip, tools));
        m.type("angleField", degrees);
        ASSERT_EVENTUALLY(std::abs(std::abs(angle()) - degrees * M_PI / 180) < 1e-3, 5000);
    };
    sizeFlipAndTurn(QRectF(cutAt + QPointF(-0.3, -1.0), cutAt + QPointF(2.6, 0.3)), "widthField", 2.0,
                    "flipHorizontalButton", 20);
    sizeFlipAndTurn(QRectF(engravedAt + QPointF(-0.3, -0.7), engravedAt + QPointF(3.2, 0.2)), "heightField", 0.6,
                    "flipVerticalButton", 90);
    m.key(Qt::Key_D, Qt::ControlModifier);
    m.nudge(Qt::Key_Right, int(std::lround(1.5 * m.pixel)));
    expectPrintedAsShownThroughUndoAndReopen(m);
}
