// Parts copied, cut, pasted and duplicated in the job edit dialog, between
// jobs and between the pages of a job, with the keys the operator uses, and
// printed with the dialog's Quick Print through the dashboard's print queue
// to a raw listener of the test on 127.0.0.1. What the machine got is
// decoded and held against the dialog: each part where the dialog shows
// it, engraved or cut with the power of the process the dialog holds it
// in, nothing left out and nothing twice.
#include "common/database/processes/qmlprocessmodel.h"
#include "common/database/processes/qmlstructureprocess.h"
#include "common/gui/ui_overrides/graphicsdisplayinfo.h"
#include "common/svg/nodes/snode.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/support/eventually.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;

using PasteThenPrint = EditThenPrint;

QmlProcessModel *processModelOf(QQuickItem *dialog)
{
    return qobject_cast<QmlProcessModel *>(dialog->property("processModel").value<QObject *>());
}

// The rows of the dialog's process list.
std::vector<std::shared_ptr<QmlStructureProcess>> processRows(EditAndPrint &m)
{
    std::vector<std::shared_ptr<QmlStructureProcess>> rows;
    if (QmlProcessModel *model = processModelOf(m.dialog))
        for (int i = 0; i < model->count(); ++i)
            rows.push_back(model->processAt(i));
    return rows;
}

// How a part that the process of that name holds is printed, as the
// dialog's process list shows that process: engraved or cut by its type,
// with its power.
Printed asByProcess(EditAndPrint &m, const QString &name, const QRectF &box)
{
    Printed printed{box, false, false};
    int found = 0;
    for (const auto &p : processRows(m)) {
        if (p->processName() != name)
            continue;
        ++found;
        const int type = p->get(QStringLiteral("processType")).toInt();
        printed.engraved = type == 1 || type == 4;
        printed.cut = type == 2;
        printed.engravePower = p->get(QStringLiteral("rasterPower")).toDouble();
        printed.cutPower = p->get(QStringLiteral("vectorPower")).toDouble();
    }
    EXPECT_EQ(found, 1) << "processes named " << name.toStdString();
    return printed;
}

// The names of the dialog's processes, sorted (the list keeps them in the
// order of their types).
QStringList processNames(EditAndPrint &m)
{
    QStringList names;
    for (const auto &p : processRows(m))
        names << p->processName();
    names.sort();
    return names;
}

// The names of the processes that hold the drawn parts of the selection on
// that page: each holds every one of them, no other holds any.
QStringList processesOfTheSelection(EditAndPrint &m, int page)
{
    QStringList names;
    auto *info = qobject_cast<GraphicsDisplayInfo *>(m.info);
    EXPECT_TRUE(info);
    if (!info)
        return names;
    std::set<SNode *> parts, white;
    for (SNode *item : info->selectedItemSet())
        SNode::allGraphicsNodes(parts, white, true, item);
    EXPECT_FALSE(parts.empty()) << "nothing drawn is chosen";
    for (const auto &p : processRows(m)) {
        const std::set<SNode *> held = p->svgNodes(page);
        const auto holds = [&](SNode *n) { return held.count(n) > 0; };
        if (std::all_of(parts.begin(), parts.end(), holds)) {
            names << p->processName();
        } else {
            EXPECT_FALSE(std::any_of(parts.begin(), parts.end(), holds))
                << p->processName().toStdString() << " holds a part of the selection and not all";
        }
    }
    return names;
}

// Where the chosen parts are shown, in inches of the table.
QRectF shownSelection(EditAndPrint &m)
{
    return m.info->property("selectionRectInInches").toRectF();
}

// The clipboard pasted by its keys with nothing chosen (Ctrl+V into the
// middle of the view, Ctrl+Shift+V in place); the copy is chosen, and
// `shown` is where the dialog shows it.
void paste(EditAndPrint &m, bool inPlace, QRectF *shown = nullptr)
{
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    m.key(Qt::Key_V, inPlace ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
    ASSERT_EVENTUALLY(m.info->property("hasSelectedItems").toBool(), 5000) << "nothing was pasted";
    if (shown)
        *shown = shownSelection(m);
}

QByteArray outline(const QRectF &r, const QByteArray &id)
{
    return rect(r, id, "fill=\"none\" stroke=\"#000000\" stroke-width=\"0.072\"");
}

QString process(const char *name, int type, int power, const std::map<int, QStringList> &pages)
{
    QString objects;
    for (const auto &[page, ids] : pages) {
        objects += QStringLiteral("<processPage page=\"%1\">").arg(page);
        for (const QString &id : ids)
            objects += QStringLiteral("<object id=\"%1\"/>").arg(id);
        objects += QStringLiteral("</processPage>");
    }
    return QStringLiteral("<process processName=\"%1\" processType=\"%2\" passes=\"1\" rasterSpeed=\"50\" "
                          "vectorSpeed=\"50\" %3=\"%4\"><objects>%5</objects></process>")
        .arg(QLatin1String(name))
        .arg(type)
        .arg(type == 2 ? QStringLiteral("vectorPower") : QStringLiteral("rasterPower"))
        .arg(power)
        .arg(objects);
}

// The source job: a part to copy and one that stays, both engraved by the
// job's one process.
const QRectF copiedBox{1.0, 1.0, 1.0, 0.5};
const QRectF stillBox{8.0, 8.0, 1.0, 0.5};

QByteArray sourceDrawing()
{
    return page(rect(copiedBox, "copied") + rect(stillBox, "still"));
}

QString sourceProcesses()
{
    return "<list>" + process("A engrave", 1, 23, {{0, {"copied", "still"}}}) + "</list>";
}

std::map<QString, Printed> sourceAsDrawn()
{
    return {{"copied", {copiedBox, true, false, 23}}, {"still", {stillBox, true, false, 23}}};
}

// The target job: a part engraved and an outline cut by processes of other
// powers. Its engraved part bears the id the copy comes with, as drawings
// of one converter do.
const QRectF ownBox{4.0, 1.0, 1.0, 0.5};
const QRectF outlineBox{1.0, 3.0, 1.0, 0.5};

QByteArray targetDrawing()
{
    return page(rect(ownBox, "copied") + outline(outlineBox, "outline") + rect(stillBox, "still"));
}

QString targetProcesses()
{
    return "<list>" + process("B engrave", 1, 37, {{0, {"copied", "still"}}})
           + process("B cut", 2, 63, {{0, {"outline"}}}) + "</list>";
}

std::map<QString, Printed> targetAsDrawn()
{
    return {{"own", {ownBox, true, false, 37}},
            {"outline", {outlineBox, false, true, -1, 63}},
            {"still", {stillBox, true, false, 37}}};
}

} // namespace

// The operator copies (or cuts) a part in one job, closes it without
// saving, and pastes it twice into another job of other processes, moving
// the first copy away, then moving the second and undoing that move: both
// copies go to one process of pasted items that the dialog's list gains,
// and print with its power where the dialog shows them, the job's own parts
// with their own processes; so too in the job saved, closed and opened
// again, where a third copy joins that process. The source job prints
// as it was drawn, and a copy pasted into it again joins its original's
// process.
TEST_F(PasteThenPrint, PartsPastedFromAnotherJobPrintWithTheProcessOfPastedItems)
{
    const struct {
        const char *name;
        Qt::Key key;
    } takes[] = {{"copied", Qt::Key_C}, {"cut", Qt::Key_X}};
    for (const auto &take : takes) {
        SCOPED_TRACE(take.name);
        const QString suffix = QStringLiteral(", ") + QLatin1String(take.name);
        {
            EditAndPrint source;
            ASSERT_NO_FATAL_FAILURE(source.open("Paste source" + suffix, sourceDrawing(), sourceProcesses()));
            source.choose(copiedBox.center());
            source.key(take.key, Qt::ControlModifier);
            if (take.key == Qt::Key_X) {
                ASSERT_EVENTUALLY(!source.info->property("hasSelectedItems").toBool(), 5000) << "nothing was cut";
            }
        }
        {
            EditAndPrint m;
            ASSERT_NO_FATAL_FAILURE(m.open("Paste target" + suffix, targetDrawing(), targetProcesses()));
            const double tolerance = 1.5 / m.pixel + 0.03;
            {
                SCOPED_TRACE("the target as drawn");
                expectPrinted(m.quickPrint(), targetAsDrawn(), tolerance);
            }

            QRectF pastedAt;
            ASSERT_NO_FATAL_FAILURE(paste(m, false, &pastedAt));
            EXPECT_NEAR(pastedAt.width(), copiedBox.width(), 0.02);
            EXPECT_NEAR(pastedAt.height(), copiedBox.height(), 0.02);
            EXPECT_EQ(processNames(m), QStringList({"B cut", "B engrave", "Pasted Items"}));
            EXPECT_EQ(processesOfTheSelection(m, 0), QStringList({"Pasted Items"}));
            m.nudge(Qt::Key_Down, int(std::lround(1.5 * m.pixel)));
            QRectF first;
            ASSERT_EVENTUALLY((first = shownSelection(m)).top() > pastedAt.bottom() + 0.5, 5000)
                << "the first copy did not move";

            QRectF second;
            ASSERT_NO_FATAL_FAILURE(paste(m, false, &second));
            EXPECT_LT(QLineF(second.center(), pastedAt.center()).length(), 0.02);
            EXPECT_EQ(processNames(m), QStringList({"B cut", "B engrave", "Pasted Items"}));
            EXPECT_EQ(processesOfTheSelection(m, 0), QStringList({"Pasted Items"}));
            m.nudge(Qt::Key_Right, 20);
            ASSERT_EVENTUALLY(shownSelection(m).left() > second.left() + 0.1, 5000) << "the second copy did not move";
            m.key(Qt::Key_Z, Qt::ControlModifier);
            ASSERT_EVENTUALLY(std::abs(shownSelection(m).left() - second.left()) < 0.01, 5000)
                << "the move was not undone";

            std::map<QString, Printed> expected = targetAsDrawn();
            expected["first copy"] = asByProcess(m, "Pasted Items", first);
            expected["second copy"] = asByProcess(m, "Pasted Items", second);
            ASSERT_TRUE(expected["first copy"].engraved || expected["first copy"].cut)
                << "the process of pasted items prints nothing";
            {
                SCOPED_TRACE("after the pastes");
                expectPrinted(m.quickPrint(), expected, tolerance);
            }
            ASSERT_NO_FATAL_FAILURE(m.save(true));
            EXPECT_EQ(processNames(m), QStringList({"B cut", "B engrave", "Pasted Items"}));
            {
                SCOPED_TRACE("saved, closed and opened again");
                expectPrinted(m.quickPrint(), expected, tolerance);
            }
            // Pasted once more, the copy joins the process read back, and is
            // moved off the second copy.
            ASSERT_NO_FATAL_FAILURE(paste(m, false));
            EXPECT_EQ(processNames(m), QStringList({"B cut", "B engrave", "Pasted Items"}));
            EXPECT_EQ(processesOfTheSelection(m, 0), QStringList({"Pasted Items"}));
            m.nudge(Qt::Key_Right, int(std::lround(1.5 * m.pixel)));
            QRectF third;
            ASSERT_EVENTUALLY((third = shownSelection(m)).left() > second.right() + 0.3, 5000)
                << "the third copy did not move";
            expected["third copy"] = asByProcess(m, "Pasted Items", third);
            {
                SCOPED_TRACE("pasted again after opening again");
                expectPrinted(m.quickPrint(), expected, tolerance);
            }
        }
        EditAndPrint source;
        source.name = "Paste source" + suffix;
        ASSERT_NO_FATAL_FAILURE(source.openAgain());
        const double tolerance = 1.5 / source.pixel + 0.03;
        {
            SCOPED_TRACE("the source opened again");
            expectPrinted(source.quickPrint(), sourceAsDrawn(), tolerance);
        }
        QRectF copy;
        ASSERT_NO_FATAL_FAILURE(paste(source, false, &copy));
        EXPECT_EQ(processNames(source), QStringList({"A engrave"}));
        EXPECT_EQ(processesOfTheSelection(source, 0), QStringList({"A engrave"}));
        std::map<QString, Printed> withCopy = sourceAsDrawn();
        withCopy["copy"] = {copy, true, false, 23};
        {
            SCOPED_TRACE("the source with a copy pasted back");
            expectPrinted(source.quickPrint(), withCopy, tolerance);
        }
    }
}

namespace {

// A job of two pages: on the first a part engraved and one that stays, on
// the second an outline cut and a part that stays, the engraving and the
// cut by processes of their own powers.
const QRectF frontBox{1.0, 1.0, 1.0, 0.5};
const QRectF backBox{1.0, 3.0, 1.0, 0.5};

QByteArray twoPagesDrawing()
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"9.5in\" height=\"9in\" viewBox=\"0 0 684 648\">"
           "<pageSet><page ignore=\"0\" x=\"0\" y=\"0\">"
           + rect(frontBox, "front") + rect(stillBox, "still0") + "</page><page ignore=\"0\" x=\"0\" y=\"0\">"
           + outline(backBox, "back") + rect(stillBox, "still1") + "</page></pageSet></svg>";
}

QString twoPagesProcesses()
{
    return "<list>" + process("E", 1, 23, {{0, {"front", "still0"}}, {1, {"still1"}}})
           + process("V", 2, 63, {{1, {"back"}}}) + "</list>";
}

} // namespace

// On a job of two pages the operator pastes a part copied from another job
// into the middle of the second page, copies that copy and pastes it in
// place on the first; copies the engraved part of the first page and pastes
// it in place on the second; cuts the outline of the second away and pastes
// it in place on the first, where it is duplicated and the copy moved
// away. Each copy joins its original's process on the page it was pasted
// on (the one from the other job the process of pasted items), and the
// print of each page has what the dialog shows on it, with the powers of
// those processes; so too in the job saved, closed and opened again.
TEST_F(PasteThenPrint, PartsPastedAcrossThePagesOfAJobPrintOnTheirPageWithTheirOriginalsProcess)
{
    {
        EditAndPrint source;
        ASSERT_NO_FATAL_FAILURE(source.open(QStringLiteral("Paste source, pages"), sourceDrawing(), sourceProcesses()));
        source.choose(copiedBox.center());
        source.key(Qt::Key_C, Qt::ControlModifier);
    }
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Two pages pasted"), twoPagesDrawing(), twoPagesProcesses()));
    const double tolerance = 1.5 / m.pixel + 0.03;
    std::array<std::map<QString, Printed>, 2> expected{
        std::map<QString, Printed>{{"front", {frontBox, true, false, 23}}, {"still", {stillBox, true, false, 23}}},
        std::map<QString, Printed>{{"back", {backBox, false, true, -1, 63}}, {"still", {stillBox, true, false, 23}}}};
    const auto printBoth = [&](const char *when) {
        SCOPED_TRACE(when);
        const std::vector<QByteArray> files = m.quickPrintPages(2);
        expectPrinted(files[0], expected[0], tolerance);
        expectPrinted(files[1], expected[1], tolerance);
    };
    printBoth("as drawn");
    ASSERT_FALSE(HasFailure());

    // From the other job into the middle of the second page.
    ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, 1));
    QRectF middle;
    ASSERT_NO_FATAL_FAILURE(paste(m, false, &middle));
    EXPECT_EQ(processesOfTheSelection(m, 1), QStringList({"Pasted Items"}));
    expected[1]["pasted"] = asByProcess(m, "Pasted Items", middle);
    // That copy copied and pasted in place on the first page.
    m.key(Qt::Key_C, Qt::ControlModifier);
    ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, 0));
    QRectF inPlace;
    ASSERT_NO_FATAL_FAILURE(paste(m, true, &inPlace));
    EXPECT_LT(QLineF(inPlace.center(), middle.center()).length(), 0.02);
    EXPECT_EQ(processesOfTheSelection(m, 0), QStringList({"Pasted Items"}));
    expected[0]["pasted"] = asByProcess(m, "Pasted Items", middle);

    // The engraved part of the first page onto the second.
    m.choose(frontBox.center());
    m.key(Qt::Key_C, Qt::ControlModifier);
    ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, 1));
    ASSERT_NO_FATAL_FAILURE(paste(m, true));
    EXPECT_EQ(processesOfTheSelection(m, 1), QStringList({"E"}));
    expected[1]["front's copy"] = {frontBox, true, false, 23};

    // The cut outline of the second page cut away and pasted onto the
    // first, duplicated there and the duplicate moved down.
    m.choose({backBox.right(), backBox.center().y()});
    m.key(Qt::Key_X, Qt::ControlModifier);
    ASSERT_EVENTUALLY(!m.info->property("hasSelectedItems").toBool(), 5000) << "nothing was cut";
    expected[1].erase("back");
    ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, 0));
    ASSERT_NO_FATAL_FAILURE(paste(m, true));
    EXPECT_EQ(processesOfTheSelection(m, 0), QStringList({"V"}));
    expected[0]["back's copy"] = {backBox, false, true, -1, 63};
    m.key(Qt::Key_D, Qt::ControlModifier);
    const int down = int(std::lround(1.0 * m.pixel));
    m.nudge(Qt::Key_Down, down);
    ASSERT_EVENTUALLY(shownSelection(m).top() > backBox.bottom() + 0.2, 5000) << "the duplicate did not move";
    EXPECT_EQ(processesOfTheSelection(m, 0), QStringList({"V"}));
    expected[0]["back's duplicate"] = {backBox.translated(0, down / m.pixel), false, true, -1, 63};
    EXPECT_EQ(processNames(m), QStringList({"E", "Pasted Items", "V"}));

    printBoth("after the pastes");
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    printBoth("saved, closed and opened again");
}

namespace {

// A group of a black part with a white part on it: the engraving leaves
// the white part's place bare.
const QRectF holeBox{1.3, 1.15, 0.4, 0.2};

QByteArray knockOutDrawing()
{
    return page("<g id=\"knockOut\">" + rect(copiedBox, "black") + rect(holeBox, "hole", "fill=\"#ffffff\"") + "</g>"
                + rect(stillBox, "still"));
}

QString knockOutProcesses()
{
    return "<list><process processName=\"A engrave\" processType=\"1\" passes=\"1\" rasterSpeed=\"50\" "
           "rasterPower=\"23\"><objects><processPage page=\"0\"><object id=\"black\" isWhite=\"0\"/>"
           "<object id=\"still\" isWhite=\"0\"/><object id=\"hole\" isWhite=\"1\"/></processPage></objects>"
           "</process></list>";
}

// The ink of the print file within that box, its edges left aside.
int inkWithin(const QByteArray &file, const QRectF &box)
{
    const QRectF inner = box.adjusted(0.05, 0.05, -0.05, -0.05);
    int dots = 0;
    for (const Ink &i : decodedInk(file))
        dots += inner.contains(i.at);
    return dots;
}

} // namespace

// A group of a black part with a white part on it, copied from one job and
// pasted into another, on its first page and on the second page of a job of
// two: the copy is engraved by the process of pasted items with the white
// part's place left bare, as the source engraves it; so too in the job
// saved, closed and opened again.
TEST_F(PasteThenPrint, AWhitePartPastedFromAnotherJobStaysBareInThePrint)
{
    const struct {
        const char *name;
        QByteArray drawing;
        QString processes;
        int pages, page;
    } targets[] = {{"first page", targetDrawing(), targetProcesses(), 1, 0},
                   {"second page", twoPagesDrawing(), twoPagesProcesses(), 2, 1}};
    for (const auto &target : targets) {
        SCOPED_TRACE(target.name);
        {
            EditAndPrint source;
            ASSERT_NO_FATAL_FAILURE(source.open(QStringLiteral("Knock-out source, ") + QLatin1String(target.name),
                                                knockOutDrawing(), knockOutProcesses()));
            const QByteArray drawn = source.quickPrint();
            ASSERT_GT(inkWithin(drawn, copiedBox), 0) << "the source engraves nothing";
            ASSERT_EQ(inkWithin(drawn, holeBox), 0) << "the source engraves its white part";
            source.choose({copiedBox.left() + 0.1, copiedBox.center().y()});
            source.key(Qt::Key_C, Qt::ControlModifier);
        }
        EditAndPrint m;
        ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Knock-out target, ") + QLatin1String(target.name),
                                       target.drawing, target.processes));
        if (target.page > 0) {
            ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, target.page));
        }
        QRectF pasted;
        ASSERT_NO_FATAL_FAILURE(paste(m, false, &pasted));
        EXPECT_EQ(processesOfTheSelection(m, target.page), QStringList({"Pasted Items"}));
        const QRectF hole = holeBox.translated(pasted.center() - copiedBox.center());
        for (const bool reopened : {false, true}) {
            SCOPED_TRACE(reopened ? "saved, closed and opened again" : "pasted");
            if (reopened) {
                ASSERT_NO_FATAL_FAILURE(m.save(true));
            }
            const QByteArray file = m.quickPrintPages(target.pages)[size_t(target.page)];
            EXPECT_GT(inkWithin(file, pasted), 0) << "the copy is not engraved";
            EXPECT_EQ(inkWithin(file, hole), 0) << "the copy's white part is engraved";
        }
    }
}

namespace {

// The source of the kinds of parts: an outline cut and lettering engraved,
// by processes of their own powers.
const QRectF sourceOutlineBox{1.0, 5.0, 1.2, 0.6};
const QPointF letteringAt{1.0, 7.0};

QByteArray kindsDrawing()
{
    return page(outline(sourceOutlineBox, "outline") + "<text id=\"lettering\" x=\"" + u(letteringAt.x()) + "\" y=\""
                + u(letteringAt.y()) + "\" font-family=\"DejaVu Sans\" font-weight=\"bold\" font-size=\"" + u(0.5)
                + "\" fill=\"#000000\">HEM</text>" + rect(stillBox, "still"));
}

QString kindsProcesses()
{
    return "<list>" + process("K cut", 2, 55, {{0, {"outline"}}})
           + process("K engrave", 1, 29, {{0, {"lettering", "still"}}}) + "</list>";
}

} // namespace

// An outline cut and lettering engraved in one job, each copied and pasted
// into another job of other processes (whose own outline bears the copied
// outline's id): each copy lands in the process of pasted items the
// dialog's list shows, and the machine gets it where the dialog shows it,
// as that process prints it; so too in the job saved, closed and opened
// again.
TEST_F(PasteThenPrint, AnOutlineAndLetteringPastedFromAnotherJobPrintAsTheProcessShown)
{
    const struct {
        const char *name;
        QPointF chosenAt;
    } kinds[] = {{"outline", sourceOutlineBox.topLeft() + QPointF(0.4, 0)},
                 {"lettering", letteringAt + QPointF(0.15, -0.15)}};
    for (const auto &kind : kinds) {
        SCOPED_TRACE(kind.name);
        const QString suffix = QStringLiteral(", ") + QLatin1String(kind.name);
        {
            EditAndPrint source;
            ASSERT_NO_FATAL_FAILURE(source.open("Kinds source" + suffix, kindsDrawing(), kindsProcesses()));
            ASSERT_NO_FATAL_FAILURE(source.choose(kind.chosenAt));
            source.key(Qt::Key_C, Qt::ControlModifier);
        }
        EditAndPrint m;
        ASSERT_NO_FATAL_FAILURE(m.open("Kinds target" + suffix, targetDrawing(), targetProcesses()));
        const double tolerance = 1.5 / m.pixel + 0.03;
        QRectF pasted;
        ASSERT_NO_FATAL_FAILURE(paste(m, false, &pasted));
        EXPECT_EQ(processNames(m), QStringList({"B cut", "B engrave", "Pasted Items"}));
        EXPECT_EQ(processesOfTheSelection(m, 0), QStringList({"Pasted Items"}));
        // Moved off the target's own parts.
        m.nudge(Qt::Key_Down, int(std::lround(4 * m.pixel)));
        ASSERT_EVENTUALLY((pasted = shownSelection(m)).top() > 5.5, 5000) << "the copy did not move";
        std::map<QString, Printed> expected = targetAsDrawn();
        expected["copy"] = asByProcess(m, "Pasted Items", pasted);
        for (const bool reopened : {false, true}) {
            SCOPED_TRACE(reopened ? "saved, closed and opened again" : "pasted");
            if (reopened) {
                ASSERT_NO_FATAL_FAILURE(m.save(true));
            }
            expectPrinted(m.quickPrint(), expected, tolerance);
        }
    }
}
