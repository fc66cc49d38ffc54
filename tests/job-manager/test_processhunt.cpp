// Jobs of several processes edited in the job edit dialog of the real scene
// and printed with the dialog's Quick Print through the dashboard's print
// queue to a listener of the test on 127.0.0.1, the print file decoded: what
// prints, in which process, and what the operator is told of it.
#include "dashboard/print-generation/printingmanager.h"
#include "tests/job-manager/advancedpagetestsupport.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/job-manager/processstepstestsupport.h"
#include "tests/road/printfiledecoder.h"
#include "tests/support/eventually.h"
#include "tests/support/logcapture.h"

#include <QSignalSpy>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;

// A page 9.5 by 9 inches clipped to itself, as the converter writes one.
QByteArray clippedPageOf(const QByteArray &content)
{
    QByteArray svg = page(content);
    svg.replace("<pageSet>", "<defs><clipPath id=\"pageClip\"><rect x=\"0\" y=\"0\" width=\"684\" height=\"648\"/>"
                             "</clipPath></defs><pageSet>");
    svg.replace("<page ignore=\"0\" x=\"0\" y=\"0\">", "<page ignore=\"0\" x=\"0\" y=\"0\" clip-path=\"url(#pageClip)\">");
    return svg;
}

// A process of that kind and power holding the parts of those ids: on the
// first page, or, for a job of `pages` pages, on each page, the ids followed
// by the page's number.
QString processOf(const char *name, int type, int power, const QStringList &ids, int pages = 0)
{
    const QString prefix = type == 1 ? QStringLiteral("raster") : QStringLiteral("vector");
    QString objects;
    for (int page = 0; page < std::max(1, pages); ++page) {
        objects += QStringLiteral("<processPage page=\"%1\">").arg(page);
        for (const QString &id : ids)
            objects += QStringLiteral("<object id=\"%1%2\"/>").arg(id, pages ? QString::number(page) : QString());
        objects += QStringLiteral("</processPage>");
    }
    return QStringLiteral("<process processName=\"%1\" processType=\"%2\" passes=\"1\" %3Speed=\"40\" "
                          "%3Power=\"%4\"><objects>%5</objects></process>")
        .arg(QLatin1String(name))
        .arg(type)
        .arg(prefix)
        .arg(power)
        .arg(objects);
}

// How many of the warnings since `from` say that parts lie beyond the work
// area.
int toldOutside(const QSignalSpy &warned, int from)
{
    int told = 0;
    for (int i = from; i < warned.count(); ++i)
        told += warned.at(i).at(1).toString().contains(QStringLiteral("outside the work area"));
    return told;
}

} // namespace

namespace {

struct HiddenCase {
    const char *name;
    QByteArray part; // lying across the page's right edge, id "hidden"
    int processType; // of the process that holds it
    bool told;       // whether the operator is told that the job is cut
};

} // namespace

// A part that burns nothing where it lies across the page's right edge,
// beside a part that is burnt whole: the drawing hides it (visibility hidden
// on it or its group, no fill and no stroke, an opacity of 0, a picture
// hidden or faded out), or the editor shows it as nothing because its
// process does not burn it (a fill or a picture in a cut process). Nothing
// of it is burnt, so the operator is not told that the job is cut; a part
// that burns, there or typed across the same edge, is told.
TEST_F(EditThenPrint, HiddenPartsPastTheWorkAreaAreNotToldAsCut)
{
    const QRectF across(9.2, 1.0, 1.0, 0.5);
    const QByteArray picture = pictureOf(halfBlackPng(16, 8, false), "png", QSize(16, 8), across, "hidden");
    const std::vector<HiddenCase> cases{
        {"visibility hidden", rect(across, "hidden", "fill=\"#000000\" visibility=\"hidden\""), 1, false},
        {"visibility hidden by its style", rect(across, "hidden", "style=\"fill:#000000;visibility:hidden\""), 1,
         false},
        {"no fill and no stroke", rect(across, "hidden", "fill=\"none\" stroke=\"none\""), 1, false},
        {"an opacity of 0", rect(across, "hidden", "fill=\"#000000\" opacity=\"0\""), 1, false},
        {"in a group of visibility hidden",
         "<g style=\"visibility:hidden\">" + rect(across, "hidden") + "</g>", 1, false},
        {"a picture of visibility hidden", QByteArray(picture).replace("<image", "<image visibility=\"hidden\""), 1,
         false},
        {"a picture of an opacity of 0", QByteArray(picture).replace("<image", "<image opacity=\"0\""), 1, false},
        {"a fill in a cut process", rect(across, "hidden"), 2, false},
        {"a picture in a cut process", picture, 2, false},
        {"a cut outline", rect(across, "hidden", "fill=\"none\" stroke=\"#ff0000\" stroke-width=\"0.1\""), 2,
         true},
        {"an engraved picture", picture, 1, true},
    };
    for (const HiddenCase &c : cases) {
        SCOPED_TRACE(c.name);
        EditAndPrint m;
        const QString processes =
            QStringLiteral("<list><process processName=\"E\" processType=\"1\" passes=\"1\" rasterSpeed=\"50\" "
                           "rasterPower=\"40\"><objects><processPage page=\"0\"><object id=\"stay\"/>%1</processPage>"
                           "</objects></process><process processName=\"V\" processType=\"2\" passes=\"1\" "
                           "vectorSpeed=\"30\" vectorPower=\"60\"><objects><processPage page=\"0\">%2</processPage>"
                           "</objects></process></list>")
                .arg(c.processType == 1 ? QStringLiteral("<object id=\"hidden\"/>") : QString(),
                     c.processType == 2 ? QStringLiteral("<object id=\"hidden\"/>") : QString());
        ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Past the edge: %1").arg(QLatin1String(c.name)),
                                       clippedPageOf(rect({5.0, 5.0, 1.0, 0.5}, "stay") + c.part), processes));
        QSignalSpy warned(&PrintingManager::inst(), &PrintingManager::signal_warning);
        const QByteArray file = m.quickPrint();
        ASSERT_FALSE(file.isEmpty());
        if (!c.told)
            expectPrinted(file, {{"stay", {{5.0, 5.0, 1.0, 0.5}}}}, 1.5 / m.pixel + 0.03);
        else
            ASSERT_EVENTUALLY(warned.count() > 0, 10000) << "the operator was not told of the cut part";
        // The print's warnings come before the machine gets it.
        QCoreApplication::processEvents();
        EXPECT_EQ(toldOutside(warned, 0), c.told ? 1 : 0);
    }
    // The part that burns typed across the same edge: cut there, and told.
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Past the edge, typed"), clippedPageOf(rect({5.0, 5.0, 1.0, 0.5}, "stay")),
                                   engravingOfIds({"stay"}, 40)));
    QSignalSpy warned(&PrintingManager::inst(), &PrintingManager::signal_warning);
    ASSERT_NO_FATAL_FAILURE(m.choose({5.5, 5.25}));
    ASSERT_NO_FATAL_FAILURE(chooseShownCorner(named("previewTools", m.dialog), 0));
    m.type("xField", 9.2);
    ASSERT_EVENTUALLY(std::abs(m.info->property("selectionRectInInches").toRectF().left() - 9.2) < 0.005, 5000);
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    expectPrinted(m.quickPrint(), {{"stay", {{9.2, 5.0, 0.3, 0.5}}}}, 1.5 / m.pixel + 0.03);
    ASSERT_EVENTUALLY(warned.count() > 0, 10000) << "the operator was not told of the cut part";
    EXPECT_EQ(toldOutside(warned, 0), 1);
}

// On a page without a clip, a part that burns nothing lying past the
// table's left edge (a picture of visibility hidden, a fill in a cut): the
// job is not refused as one that does not fit on the machine bed, and
// prints what burns.
TEST_F(EditThenPrint, HiddenPartsPastTheTableOfAnUnclippedPageAreNotRefused)
{
    const QRectF past(-0.7, 1.0, 1.0, 0.5);
    const std::vector<HiddenCase> cases{
        {"a picture of visibility hidden",
         pictureOf(halfBlackPng(16, 8, false), "png", QSize(16, 8), past, "hidden")
             .replace("<image", "<image visibility=\"hidden\""),
         1, false},
        {"a fill in a cut process", rect(past, "hidden"), 2, false},
    };
    for (const HiddenCase &c : cases) {
        SCOPED_TRACE(c.name);
        EditAndPrint m;
        const QString processes = QStringLiteral("<list>") + processOf("E", 1, 40, {"stay"})
                                  + processOf("V", 2, 60, {"hidden"}) + QStringLiteral("</list>");
        const QString engraved = QStringLiteral("<list>") + processOf("E", 1, 40, {"stay", "hidden"})
                                 + QStringLiteral("</list>");
        ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Past the table: %1").arg(QLatin1String(c.name)),
                                       page(rect({5.0, 5.0, 1.0, 0.5}, "stay") + c.part),
                                       c.processType == 2 ? processes : engraved));
        QSignalSpy refused(&PrintingManager::inst(), &PrintingManager::signal_error);
        expectPrinted(m.quickPrint(), {{"stay", {{5.0, 5.0, 1.0, 0.5}}}}, 1.5 / m.pixel + 0.03);
        EXPECT_TRUE(refused.isEmpty()) << refused.at(0).at(1).toString().toStdString();
    }
}

// A stamp of a part engraved beside a picture that burns nothing (of
// visibility hidden) far from it, its fence round the bounding area set on
// the "Advanced" page: the stamp's rows keep to the part and its fence, not
// to the picture that burns nothing.
TEST_F(EditThenPrint, AStampsFenceKeepsToWhatBurns)
{
    const QRectF artwork(1.0, 1.0, 1.0, 0.5);
    EditAndPrint m;
    const QByteArray hidden = pictureOf(halfBlackPng(16, 8, false), "png", QSize(16, 8), {5.0, 5.0, 1.0, 0.5}, "hidden")
                                  .replace("<image", "<image visibility=\"hidden\"");
    ASSERT_NO_FATAL_FAILURE(AdvancedPageTest::openAsJobOfThisVersion(
        m, QStringLiteral("Stamp beside a hidden picture"), page(rect(artwork, "engraved") + hidden),
        QStringLiteral("<list>") + processOf("E", 1, 100, {"engraved", "hidden"}) + QStringLiteral("</list>")));
    QQuickItem *advanced = AdvancedPageTest::advancedPage(m);
    ASSERT_TRUE(advanced);
    ASSERT_NO_FATAL_FAILURE(AdvancedPageTest::choose(advanced, "engraveTypeRow", QStringLiteral("Stamp")));
    AdvancedPageTest::nextFrame();
    ASSERT_NO_FATAL_FAILURE(AdvancedPageTest::choose(advanced, "stampFenceRow", QStringLiteral("Bounding Area")));
    m.dialog->setProperty("currentEditTab", 0);
    const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(m.quickPrint());
    ASSERT_GT(d.resolution, 0);
    QRectF inked;
    for (const PrintFileDecoder::RasterRow &row : d.rows)
        for (int i = 0; i < row.bits.size(); ++i)
            if (row.bits[i] != 0) {
                const QRectF dot(QPointF(row.x + i, row.y) / d.resolution, QSizeF(1, 1) / d.resolution);
                inked = inked.isNull() ? dot : inked.united(dot);
            }
    ASSERT_FALSE(inked.isNull()) << "nothing is stamped";
    // The fence lies round the part, with the shoulder's reach.
    EXPECT_TRUE(artwork.adjusted(-0.5, -0.5, 0.5, 0.5).contains(inked))
        << "stamped from (" << inked.left() << ", " << inked.top() << ") to (" << inked.right() << ", "
        << inked.bottom() << ")";
}

namespace {

// The messages that tell of a drawing taken in part since the log began:
// the job manager's as a job opens, and the dashboard's as it prints one.
int toldTakenInPart(const LogCapture &log, const QSignalSpy &printWarnings)
{
    int told = int(log.lines()
                       .filter(QStringLiteral("Message answered automatically:"))
                       .filter(QStringLiteral("could not be read and are left out of the job"))
                       .size());
    for (const QList<QVariant> &warning : printWarnings)
        told += warning.at(1).toString().contains(QStringLiteral("could not be read and are left out of it"));
    return told;
}

const QString squareEngraved = QStringLiteral(
    "<list><process processName=\"E\" processType=\"1\" passes=\"1\" rasterSpeed=\"50\" rasterPower=\"30\">"
    "<objects><processPage page=\"0\"><object id=\"square\"/></processPage></objects></process></list>");

QByteArray squareAndLostPicture()
{
    return page(rect({1.0, 1.0, 1.0, 1.0}, "square")
                + "<image x=\"300\" y=\"300\" width=\"144\" height=\"144\" xlink:href=\"/nonexistent/logo.png\"/>");
}

} // namespace

// A job whose drawing is taken in part (a picture that cannot be read),
// opened in the job edit dialog and printed from it twice: the operator is
// told once, as it opens, and the prints go out with what was taken. A job
// of the same drawing printed from the job list without having been opened
// is told as it prints, once.
TEST_F(EditThenPrint, ADrawingTakenInPartIsToldOncePerRoad)
{
    const std::map<QString, Printed> expected{{"square", {{1.0, 1.0, 1.0, 1.0}}}};
    {
        SCOPED_TRACE("opened, then printed from its dialog");
        LogCapture log;
        QSignalSpy warnings(&PrintingManager::inst(), &PrintingManager::signal_warning);
        EditAndPrint m;
        ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Opened in part"), squareAndLostPicture(), squareEngraved));
        const double tolerance = 1.5 / m.pixel + 0.03;
        EXPECT_EQ(toldTakenInPart(log, warnings), 1) << "not told as it opened";
        for (int print = 0; print < 2; ++print)
            expectPrinted(m.quickPrint(), expected, tolerance);
        // What the print would tell comes before the machine gets it.
        QCoreApplication::processEvents();
        EXPECT_EQ(toldTakenInPart(log, warnings), 1) << "told again as it printed";
    }
    {
        SCOPED_TRACE("opened, closed as it was, then printed from the list");
        LogCapture log;
        QSignalSpy warnings(&PrintingManager::inst(), &PrintingManager::signal_warning);
        EditAndPrint m;
        ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Opened in part, closed"), squareAndLostPicture(), squareEngraved));
        EXPECT_EQ(toldTakenInPart(log, warnings), 1) << "not told as it opened";
        closeTheDialog();
        const size_t before = m.received().size();
        ASSERT_NO_FATAL_FAILURE(quickPrintFromTheList(m.name, sceneFolder()));
        ASSERT_EVENTUALLY(m.received().size() > before, 60000);
        QCoreApplication::processEvents();
        EXPECT_EQ(toldTakenInPart(log, warnings), 1) << "told again as it printed";
        expectPrinted(QByteArray::fromStdString(m.received().at(before)), expected, 0.05);
    }
    {
        SCOPED_TRACE("printed from the list, never opened");
        LogCapture log;
        QSignalSpy warnings(&PrintingManager::inst(), &PrintingManager::signal_warning);
        EditAndPrint m;
        m.name = QStringLiteral("Quick printed in part");
        addJobRows(m.name, sceneFolder(), squareAndLostPicture(), squareEngraved);
        const size_t before = m.received().size();
        ASSERT_NO_FATAL_FAILURE(quickPrintFromTheList(m.name, sceneFolder()));
        ASSERT_EVENTUALLY(m.received().size() > before, 60000);
        ASSERT_EVENTUALLY(toldTakenInPart(log, warnings) > 0, 10000) << "the operator was not told";
        EXPECT_EQ(toldTakenInPart(log, warnings), 1);
        expectPrinted(QByteArray::fromStdString(m.received().at(before)), expected, 0.05);
    }
}

namespace {

// The parts of a job of four processes: two engravings (black rectangles
// with an outline of their colour, which a cut follows) and two cuts (red
// outlines), each process with a power of its own, and a part to stay.
const QRectF boxA(1.0, 1.0, 1.0, 0.5), boxB(3.0, 1.0, 1.0, 0.5), boxC(1.0, 3.0, 1.5, 1.0), boxD(4.0, 3.0, 1.5, 1.0),
    boxStill(8.0, 8.0, 1.0, 0.5);

QByteArray fourProcessDrawing()
{
    const QByteArray filled = "fill=\"#000000\" stroke=\"#000000\" stroke-width=\"0.1\"";
    const QByteArray outline = "fill=\"none\" stroke=\"#ff0000\" stroke-width=\"0.1\"";
    return page(rect(boxA, "a", filled) + rect(boxB, "b", filled) + rect(boxC, "c", outline) + rect(boxD, "d", outline)
                + rect(boxStill, "still", filled));
}

QString fourProcesses()
{
    return QStringLiteral("<list>") + processOf("E1", 1, 20, {"a", "still"}) + processOf("E2", 1, 60, {"b"})
           + processOf("V1", 2, 40, {"c"}) + processOf("V2", 2, 70, {"d"}) + QStringLiteral("</list>");
}

// The powers the print gives its passes (engrave rows and cuts), in the
// order of the file, each run of one power once.
std::vector<int> passPowers(const QByteArray &file)
{
    std::vector<int> powers;
    for (const PrintFileDecoder::Command &c : PrintFileDecoder::decode(file).commands)
        if ((c.name == "&yP" || c.name == "YP") && (powers.empty() || powers.back() != std::lround(c.value)))
            powers.push_back(int(std::lround(c.value)));
    return powers;
}

std::string listed(const std::vector<int> &values)
{
    std::string text;
    for (int v : values)
        text += std::to_string(v) + " ";
    return text;
}

// The process list's row `from` dragged past the middle of row `to` on the
// Processes page, as the operator puts processes in another order.
void dragRow(EditAndPrint &m, int from, int to)
{
    m.dialog->setProperty("currentEditTab", 1);
    QQuickItem *list = named("processList", named("processesPage", m.dialog));
    ASSERT_TRUE(list);
    QQuickItem *source = nullptr, *target = nullptr;
    ASSERT_EVENTUALLY((source = named(("processListRow" + std::to_string(from)).c_str(), list))
                          && (target = named(("processListRow" + std::to_string(to)).c_str(), list))
                          && source->isVisible() && target->isVisible() && target->height() > 0,
                      5000);
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, std::min(from, to)), Q_ARG(int, 0 /* ListView.Beginning */));
    QTest::qWait(300);
    // Picked up near its edge toward the target, which shows however tall
    // the rows are.
    const QPoint start = source->mapToScene(QPointF(6, to > from ? source->height() - 6 : 6)).toPoint();
    const QPoint end = target->mapToScene(QPointF(6, to > from ? target->height() + 4 : 4)).toPoint();
    QTest::mousePress(view(), Qt::LeftButton, Qt::NoModifier, start);
    for (int step = 1; step <= 20; ++step)
        QTest::mouseMove(view(), start + (end - start) * step / 20);
    QTest::mouseRelease(view(), Qt::LeftButton, Qt::NoModifier, end);
    m.dialog->setProperty("currentEditTab", 0);
}

QString processNameAt(EditAndPrint &m, int row)
{
    QObject *model = m.dialog->property("processModel").value<QObject *>();
    QVariant v;
    if (model)
        QMetaObject::invokeMethod(model, "dataAtIndex", Q_RETURN_ARG(QVariant, v), Q_ARG(int, row),
                                  Q_ARG(QString, QStringLiteral("processName")));
    return v.toString();
}

} // namespace

// A job of two engravings and two cuts: the processes put in another order
// by dragging their rows, a part moved to another process by the display's
// context menu, then turned, parts of two processes grouped, moved by the
// keys, duplicated and the copy moved, a process's power set on its page
// and a part deleted. Each print gives every part its ink in its own process, with
// that process's power, where the dialog put it, and the processes in the
// order the list shows; undone, redone, and in the job saved and opened
// again, the same.
TEST_F(EditThenPrint, PartsOfFourProcessesEditedPrintInTheirProcessesAndOrder)
{
    ProcessStepsTest::ProcessSteps m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Four processes"), fourProcessDrawing(), fourProcesses()));
    const double tolerance = 1.5 / m.pixel + 0.03;
    const auto engraved = [](const QRectF &box, double power) { return Printed{box, true, false, power, -1}; };
    const auto cut = [](const QRectF &box, double power) { return Printed{box, false, true, -1, power}; };
    const std::map<QString, Printed> drawn{{"a", engraved(boxA, 20)}, {"b", engraved(boxB, 60)}, {"c", cut(boxC, 40)},
                                           {"d", cut(boxD, 70)}, {"still", engraved(boxStill, 20)}};
    const auto printedAs = [&](const std::map<QString, Printed> &parts, const std::vector<int> &order) {
        const QByteArray file = m.quickPrint();
        expectPrinted(file, parts, tolerance);
        EXPECT_EQ(passPowers(file), order) << "passes in the order " << listed(passPowers(file));
    };
    {
        SCOPED_TRACE("as drawn");
        printedAs(drawn, {20, 60, 40, 70});
    }
    std::map<QString, Printed> expected = drawn;
    std::vector<int> order{60, 20, 70, 40};
    const std::vector<Edit> edits{
        {"the second engraving dragged above the first",
         [&] {
             ASSERT_NO_FATAL_FAILURE(dragRow(m, 1, 0));
             ASSERT_EVENTUALLY(processNameAt(m, 0) == QLatin1String("E2"), 5000) << "the drag moved nothing";
         }},
        {"the second cut dragged above the first",
         [&] {
             ASSERT_NO_FATAL_FAILURE(dragRow(m, 3, 2));
             ASSERT_EVENTUALLY(processNameAt(m, 2) == QLatin1String("V2"), 5000) << "the drag moved nothing";
         }},
        {"the engraving b moved to the cut V1",
         [&] {
             ASSERT_NO_FATAL_FAILURE(m.choose({boxB.right(), boxB.center().y()}));
             ASSERT_TRUE(chooseInTheContextMenu(m.at({boxB.right(), boxB.center().y()}).toPoint(),
                                                QStringLiteral("Move Items to Process"), QStringLiteral("V1")));
             expected["b"] = cut(boxB, 40);
             // E2 is left empty: its pass goes.
             order = {20, 70, 40};
         }},
        {"b turned a quarter by its typed angle",
         [&] {
             ASSERT_NO_FATAL_FAILURE(m.choose({boxB.right(), boxB.center().y()}));
             m.type("angleField", 90);
             ASSERT_EVENTUALLY(std::abs(std::abs(m.info->property("selectionAngle").toDouble()) - M_PI / 2) < 1e-3,
                               5000);
             expected["b"].box = turnAbout(boxB.center(), 90).mapRect(boxB);
         }},
        {"a and d grouped and moved down by the keys",
         [&] {
             ASSERT_NO_FATAL_FAILURE(m.choose({boxA.right(), boxA.center().y()}));
             QTest::mouseClick(view(), Qt::LeftButton, Qt::ShiftModifier,
                               m.at({boxD.right(), boxD.center().y()}).toPoint());
             ASSERT_EVENTUALLY(m.info->property("selectionRectInInches").toRectF().bottom() > boxD.center().y(), 5000)
                 << "d is not chosen too";
             const int steps = UndoRedoManager::inst().stack().index();
             m.key(Qt::Key_G, Qt::ControlModifier);
             ASSERT_EVENTUALLY(UndoRedoManager::inst().stack().index() == steps + 1, 5000) << "not grouped";
             const QPointF by = m.nudge(Qt::Key_Down, 40);
             ASSERT_EVENTUALLY(std::abs(m.info->property("selectionRectInInches").toRectF().top() - boxA.top() - by.y())
                                   < 0.02,
                               5000);
             expected["a"].box.translate(by);
             expected["d"].box.translate(by);
         }},
        {"the group duplicated and the copy moved down by the keys",
         [&] {
             m.key(Qt::Key_D, Qt::ControlModifier);
             ASSERT_EVENTUALLY(m.info->property("hasSelectedItems").toBool(), 5000) << "nothing was duplicated";
             const QRectF before = m.info->property("selectionRectInInches").toRectF();
             const QPointF by = m.nudge(Qt::Key_Down, int(std::lround(2.2 * m.pixel)));
             ASSERT_EVENTUALLY(std::abs(m.info->property("selectionRectInInches").toRectF().top() - before.top() - by.y())
                                   < 0.02,
                               5000);
             expected["a's copy"] = expected["a"];
             expected["a's copy"].box.translate(by);
             expected["d's copy"] = expected["d"];
             expected["d's copy"].box.translate(by);
         }},
        {"the power of the cut V1 set on its page",
         [&] {
             ASSERT_NO_FATAL_FAILURE(m.deselect());
             ASSERT_NO_FATAL_FAILURE(m.setPowerAndSpeed(QStringLiteral("c"), 55, 35));
             expected["b"].cutPower = 55;
             expected["c"].cutPower = 55;
             std::replace(order.begin(), order.end(), 40, 55);
         }},
        {"c deleted",
         [&] {
             ASSERT_NO_FATAL_FAILURE(m.choose({boxC.right(), boxC.center().y()}));
             m.key(Qt::Key_Delete);
             ASSERT_EVENTUALLY(!m.info->property("hasSelectedItems").toBool(), 5000) << "not deleted";
             expected.erase("c");
         }},
    };
    if (!makeEdits(edits))
        return;
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    {
        SCOPED_TRACE("after the edits");
        printedAs(expected, order);
    }
    m.undoAll();
    {
        SCOPED_TRACE("after undoing everything");
        // The order of the rows and the values of the processes are no
        // steps of the undo.
        std::map<QString, Printed> undone = drawn;
        undone["c"].cutPower = 55;
        printedAs(undone, {60, 20, 70, 55});
    }
    m.redoAll();
    {
        SCOPED_TRACE("after redoing everything");
        printedAs(expected, order);
    }
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    {
        SCOPED_TRACE("saved, closed and opened again");
        printedAs(expected, order);
    }
}

// A job holding a process that is off (as a job of the library may hold
// one): its part is not printed; moved by the display's context menu into
// an engraving it is, and a cut moved into the process that is off is no
// longer; each step undone and redone, and the job saved and opened again.
TEST_F(EditThenPrint, PartsMovedIntoAndOutOfAProcessThatIsOffPrintAsTheirProcess)
{
    EditAndPrint m;
    const QString processes =
        QStringLiteral("<list><process processName=\"E1\" processType=\"1\" passes=\"1\" rasterSpeed=\"40\" "
                       "rasterPower=\"20\"><objects><processPage page=\"0\"><object id=\"a\"/><object id=\"still\"/>"
                       "</processPage></objects></process>"
                       "<process processName=\"Off\" processType=\"0\" passes=\"1\"><objects><processPage page=\"0\">"
                       "<object id=\"b\"/><object id=\"d\"/></processPage></objects></process>"
                       "<process processName=\"V1\" processType=\"2\" passes=\"1\" vectorSpeed=\"40\" "
                       "vectorPower=\"40\"><objects><processPage page=\"0\"><object id=\"c\"/></processPage></objects>"
                       "</process></list>");
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("A process off"), fourProcessDrawing(), processes));
    const double tolerance = 1.5 / m.pixel + 0.03;
    const std::map<QString, Printed> drawn{{"a", {boxA, true, false, 20, -1}},
                                           {"c", {boxC, false, true, -1, 40}},
                                           {"still", {boxStill, true, false, 20, -1}}};
    std::map<QString, Printed> expected = drawn;
    const auto moveTo = [&](const QRectF &box, const char *process) {
        ASSERT_NO_FATAL_FAILURE(m.choose({box.right(), box.center().y()}));
        ASSERT_TRUE(chooseInTheContextMenu(m.at({box.right(), box.center().y()}).toPoint(),
                                           QStringLiteral("Move Items to Process"), QLatin1String(process)))
            << "the context menu offers no move to " << process;
        ASSERT_NO_FATAL_FAILURE(m.deselect());
    };
    const std::vector<Edit> edits{
        {"b moved out of the process that is off into the engraving",
         [&] {
             ASSERT_NO_FATAL_FAILURE(moveTo(boxB, "E1"));
             expected["b"] = {boxB, true, false, 20, -1};
         }},
        {"the cut c moved into the process that is off",
         [&] {
             ASSERT_NO_FATAL_FAILURE(moveTo(boxC, "Off"));
             expected.erase("c");
         }},
    };
    makeEditsAndPrint(m, edits, drawn, expected, tolerance);
}

namespace {

// Two pages of the four parts and a part to stay, each part's id followed by
// its page; the engravings E1 (a, still) and E2 (b), and the cut V1 (c), on
// both pages.
QByteArray twoPageDrawing()
{
    const QByteArray filled = "fill=\"#000000\" stroke=\"#000000\" stroke-width=\"0.1\"";
    const QByteArray outline = "fill=\"none\" stroke=\"#ff0000\" stroke-width=\"0.1\"";
    QByteArray pages;
    for (const QByteArray p : {QByteArray("0"), QByteArray("1")})
        pages += "<page ignore=\"0\" x=\"0\" y=\"0\">" + rect(boxA, "a" + p, filled) + rect(boxB, "b" + p, filled)
                 + rect(boxC, "c" + p, outline) + rect(boxStill, "still" + p, filled) + "</page>";
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"9.5in\" "
           "height=\"9in\" viewBox=\"0 0 684 648\"><pageSet>"
           + pages + "</pageSet></svg>";
}

QString twoPageProcesses()
{
    return QStringLiteral("<list>") + processOf("E1", 1, 20, {"a", "still"}, 2) + processOf("E2", 1, 60, {"b"}, 2)
           + processOf("V1", 2, 40, {"c"}, 2) + QStringLiteral("</list>");
}

} // namespace

// A job of two pages and three processes, its second page shown: a part
// moved from an engraving to the cut and the cut's part to the other
// engraving by the display's context menu, a part duplicated and its copy
// moved. The second page prints each part in its new process, the first
// page as it was; undone, redone and in the job saved and opened again, the
// same.
TEST_F(EditThenPrint, PartsOfTheSecondPageMovedBetweenProcessesPrintThereAlone)
{
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Two pages of processes"), twoPageDrawing(), twoPageProcesses()));
    const double tolerance = 1.5 / m.pixel + 0.03;
    const std::map<QString, Printed> drawn{{"a", {boxA, true, false, 20, -1}},
                                           {"b", {boxB, true, false, 60, -1}},
                                           {"c", {boxC, false, true, -1, 40}},
                                           {"still", {boxStill, true, false, 20, -1}}};
    std::map<QString, Printed> second = drawn;
    const auto printedAs = [&](const std::map<QString, Printed> &firstPage, const std::map<QString, Printed> &secondPage,
                               const char *when) { expectPagesPrinted(m, {firstPage, secondPage}, tolerance, when); };
    ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, 1));
    printedAs(drawn, drawn, "as drawn");
    const auto moveTo = [&](const QRectF &box, const char *process) {
        ASSERT_NO_FATAL_FAILURE(m.choose({box.right(), box.center().y()}));
        ASSERT_TRUE(chooseInTheContextMenu(m.at({box.right(), box.center().y()}).toPoint(),
                                           QStringLiteral("Move Items to Process"), QLatin1String(process)))
            << "the context menu offers no move to " << process;
    };
    const std::vector<Edit> edits{
        {"a moved to the cut", [&] {
             ASSERT_NO_FATAL_FAILURE(moveTo(boxA, "V1"));
             second["a"] = {boxA, false, true, -1, 40};
         }},
        {"c moved to the second engraving", [&] {
             ASSERT_NO_FATAL_FAILURE(moveTo(boxC, "E2"));
             second["c"] = {boxC, true, false, 60, -1};
         }},
        {"b duplicated and the copy moved down", [&] {
             ASSERT_NO_FATAL_FAILURE(m.choose({boxB.right(), boxB.center().y()}));
             m.key(Qt::Key_D, Qt::ControlModifier);
             ASSERT_EVENTUALLY(UndoRedoManager::inst().allowUndo(), 5000);
             const QRectF before = m.info->property("selectionRectInInches").toRectF();
             const QPointF by = m.nudge(Qt::Key_Down, int(std::lround(4.0 * m.pixel)));
             ASSERT_EVENTUALLY(std::abs(m.info->property("selectionRectInInches").toRectF().top() - before.top() - by.y())
                                   < 0.02,
                               5000);
             second["b's copy"] = {boxB.translated(by), true, false, 60, -1};
         }},
    };
    if (!makeEdits(edits))
        return;
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    printedAs(drawn, second, "after the edits");
    m.undoAll();
    printedAs(drawn, drawn, "after undoing everything");
    m.redoAll();
    printedAs(drawn, second, "after redoing everything");
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    printedAs(drawn, second, "saved, closed and opened again");
}

// On the second page a part is given to the cut and another to the
// engraving of the other power; the first is cut and pasted in place onto
// the first page, the second copied and pasted in place there too, and both
// copies nudged off the parts they lie on. The first page prints the copies
// in the processes their originals were in when they were taken, the second
// page without the part cut; undone, redone, and in the job saved, closed
// and opened again, the same.
TEST_F(EditThenPrint, PartsMovedBetweenProcessesAndTakenToTheOtherPagePrintInTheirProcesses)
{
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Processes pasted across pages"), twoPageDrawing(),
                                   twoPageProcesses()));
    const double tolerance = 1.5 / m.pixel + 0.03;
    const std::map<QString, Printed> drawn{{"a", {boxA, true, false, 20, -1}},
                                           {"b", {boxB, true, false, 60, -1}},
                                           {"c", {boxC, false, true, -1, 40}},
                                           {"still", {boxStill, true, false, 20, -1}}};
    std::map<QString, Printed> first = drawn, second = drawn;
    const auto printedAs = [&](const std::map<QString, Printed> &firstPage, const std::map<QString, Printed> &secondPage,
                               const char *when) { expectPagesPrinted(m, {firstPage, secondPage}, tolerance, when); };
    const auto moveTo = [&](const QRectF &box, const char *process) {
        ASSERT_NO_FATAL_FAILURE(m.choose({box.right(), box.center().y()}));
        ASSERT_TRUE(chooseInTheContextMenu(m.at({box.right(), box.center().y()}).toPoint(),
                                           QStringLiteral("Move Items to Process"), QLatin1String(process)))
            << "the context menu offers no move to " << process;
    };
    // The selection pasted in place (Ctrl+Shift+V) and moved by arrow keys
    // until it lies clear of what it was pasted onto: how far.
    const auto pasteInPlaceAndNudge = [&](Qt::Key arrow, double inches, QPointF *by) {
        ASSERT_NO_FATAL_FAILURE(m.deselect());
        m.key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_EVENTUALLY(m.info->property("hasSelectedItems").toBool(), 5000) << "nothing was pasted";
        const QRectF before = m.info->property("selectionRectInInches").toRectF();
        *by = m.nudge(arrow, int(std::lround(inches * m.pixel)));
        ASSERT_EVENTUALLY(QLineF(m.info->property("selectionRectInInches").toRectF().topLeft(), before.topLeft() + *by)
                                  .length()
                              < 0.02,
                          5000)
            << "the copy did not move";
    };
    ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, 1));
    const std::vector<Edit> edits{
        {"a given to the cut on the second page", [&] {
             ASSERT_NO_FATAL_FAILURE(moveTo(boxA, "V1"));
             second["a"] = {boxA, false, true, -1, 40};
         }},
        {"b given to the first engraving on the second page", [&] {
             ASSERT_NO_FATAL_FAILURE(moveTo(boxB, "E1"));
             second["b"] = {boxB, true, false, 20, -1};
         }},
        {"a cut there, pasted in place onto the first page and nudged right", [&] {
             ASSERT_NO_FATAL_FAILURE(m.choose({boxA.right(), boxA.center().y()}));
             m.key(Qt::Key_X, Qt::ControlModifier);
             ASSERT_EVENTUALLY(!m.info->property("hasSelectedItems").toBool(), 5000) << "nothing was cut";
             second.erase("a");
             ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, 0));
             QPointF by;
             ASSERT_NO_FATAL_FAILURE(pasteInPlaceAndNudge(Qt::Key_Right, 4.5, &by));
             first["a's copy"] = {boxA.translated(by), false, true, -1, 40};
         }},
        {"b copied on the second page, pasted in place onto the first and nudged down", [&] {
             ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, 1));
             ASSERT_NO_FATAL_FAILURE(m.choose({boxB.right(), boxB.center().y()}));
             m.key(Qt::Key_C, Qt::ControlModifier);
             ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, 0));
             QPointF by;
             ASSERT_NO_FATAL_FAILURE(pasteInPlaceAndNudge(Qt::Key_Down, 4.5, &by));
             first["b's copy"] = {boxB.translated(by), true, false, 20, -1};
         }},
    };
    if (!makeEdits(edits))
        return;
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    printedAs(first, second, "after the edits");
    m.undoAll();
    printedAs(drawn, drawn, "after undoing everything");
    m.redoAll();
    printedAs(first, second, "after redoing everything");
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    printedAs(first, second, "saved, closed and opened again");
}

// An engraving and a cut grouped, the group made half as wide again by its
// typed width, parted again (Ctrl+U) and the cut moved by the keys: each prints in
// its own process where the edits put it; undone, redone and in the job
// saved and opened again, the same.
TEST_F(EditThenPrint, AGroupOfTwoProcessesSizedAndPartedPrintsEachInItsProcess)
{
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Grouped processes sized"), fourProcessDrawing(), fourProcesses()));
    const double tolerance = 1.5 / m.pixel + 0.03;
    const std::map<QString, Printed> drawn{{"a", {boxA, true, false, 20, -1}}, {"b", {boxB, true, false, 60, -1}},
                                           {"c", {boxC, false, true, -1, 40}}, {"d", {boxD, false, true, -1, 70}},
                                           {"still", {boxStill, true, false, 20, -1}}};
    std::map<QString, Printed> expected = drawn;
    QQuickItem *tools = named("previewTools", m.dialog);
    ASSERT_TRUE(tools);
    const std::vector<Edit> edits{
        {"a and c grouped", [&] {
             ASSERT_NO_FATAL_FAILURE(m.choose({boxA.right(), boxA.center().y()}));
             QTest::mouseClick(view(), Qt::LeftButton, Qt::ShiftModifier,
                               m.at({boxC.right(), boxC.center().y()}).toPoint());
             ASSERT_EVENTUALLY(m.info->property("selectionRectInInches").toRectF().bottom() > boxC.center().y(), 5000);
             const int steps = UndoRedoManager::inst().stack().index();
             m.key(Qt::Key_G, Qt::ControlModifier);
             ASSERT_EVENTUALLY(UndoRedoManager::inst().stack().index() == steps + 1, 5000) << "not grouped";
         }},
        {"the group made half as wide again", [&] {
             ASSERT_NO_FATAL_FAILURE(setLinked(tools, false));
             const QRectF before = m.info->property("selectionRectInInches").toRectF();
             m.type("widthField", before.width() * 1.5);
             QRectF after;
             ASSERT_EVENTUALLY(std::abs((after = m.info->property("selectionRectInInches").toRectF()).width()
                                        - before.width() * 1.5)
                                   < 0.01,
                               5000);
             ASSERT_NEAR(after.height(), before.height(), 0.01);
             const auto sized = [&](const QRectF &r) {
                 return QRectF(after.left() + (r.left() - before.left()) * 1.5, r.top() - before.top() + after.top(),
                               r.width() * 1.5, r.height());
             };
             expected["a"].box = sized(boxA);
             expected["c"].box = sized(boxC);
         }},
        {"the group parted and c moved down by the keys", [&] {
             const int steps = UndoRedoManager::inst().stack().index();
             m.key(Qt::Key_U, Qt::ControlModifier);
             ASSERT_EVENTUALLY(UndoRedoManager::inst().stack().index() == steps + 1, 5000) << "not parted";
             const QRectF c = expected["c"].box;
             ASSERT_NO_FATAL_FAILURE(m.choose({c.right(), c.center().y() + 0.2}));
             const QRectF before = m.info->property("selectionRectInInches").toRectF();
             ASSERT_NEAR(before.width(), c.width(), 0.05) << "not c alone is chosen";
             const QPointF by = m.nudge(Qt::Key_Down, int(std::lround(1.5 * m.pixel)));
             ASSERT_EVENTUALLY(std::abs(m.info->property("selectionRectInInches").toRectF().top() - before.top() - by.y())
                                   < 0.02,
                               5000);
             expected["c"].box.translate(by);
         }},
    };
    makeEditsAndPrint(m, edits, drawn, expected, tolerance);
}

// Processes put in another order by dragging their rows, and nothing else
// changed: closing the dialog asks whether to save, Save keeps the order,
// and the job opened again prints its passes in that order.
TEST_F(EditThenPrint, ProcessesReorderedAloneAreAskedForAndKeptOnClose)
{
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Reordered alone"), fourProcessDrawing(), fourProcesses()));
    EXPECT_EQ(passPowers(m.quickPrint()), std::vector<int>({20, 60, 40, 70}));
    ASSERT_NO_FATAL_FAILURE(dragRow(m, 1, 0));
    ASSERT_EVENTUALLY(processNameAt(m, 0) == QLatin1String("E2"), 5000) << "the drag moved nothing";
    LogCapture log;
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Save);
    QMetaObject::invokeMethod(frame(), "closePrimaryDialog");
    EXPECT_TRUE(QTest::qWaitFor([] { return primaryQueueEmpty() && primaryDialog() == nullptr; }, 10000))
        << "the dialog stays open";
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);
    EXPECT_EQ(log.lines().filter(QStringLiteral("Message answered automatically:")).filter(QStringLiteral("not been saved")).size(),
              1)
        << "closed without a question";
    ASSERT_NO_FATAL_FAILURE(m.openAgain());
    EXPECT_EQ(processNameAt(m, 0), QStringLiteral("E2"));
    EXPECT_EQ(passPowers(m.quickPrint()), std::vector<int>({60, 20, 40, 70}));
}

// The engravings put in another order by dragging their rows, then a process
// made of a part of the first by the selection's button and given a power of
// its own: the passes print in the order the list shows, the new process
// among the engravings; its step undone, the list and the print keep the
// order the drag gave; redone, the new process is back.
TEST_F(EditThenPrint, AProcessMadeOfTheSelectionAfterARowDragPrintsInTheListsOrder)
{
    ProcessStepsTest::ProcessSteps m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Dragged, then a selection"), fourProcessDrawing(), fourProcesses()));
    ASSERT_NO_FATAL_FAILURE(dragRow(m, 1, 0));
    ASSERT_EVENTUALLY(processNameAt(m, 0) == QLatin1String("E2"), 5000) << "the drag moved nothing";
    ASSERT_NO_FATAL_FAILURE(m.choose({boxA.right(), boxA.center().y()}));
    QQuickItem *plus = named("selectionButton", m.dialog);
    ASSERT_TRUE(plus);
    ASSERT_EVENTUALLY(plus->isEnabled(), 5000);
    click(plus);
    ASSERT_EVENTUALLY(m.model() && m.model()->count() == 5, 5000) << "no process was made";
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    ASSERT_NO_FATAL_FAILURE(m.setPowerAndSpeed(QStringLiteral("a"), 35, 45));
    std::vector<int> shown;
    for (int row = 0; row < m.model()->count(); ++row) {
        const QString prefix = m.value(row, QStringLiteral("processType")).toInt() == 1 ? QStringLiteral("raster")
                                                                                        : QStringLiteral("vector");
        shown.push_back(int(std::lround(m.value(row, prefix + "Power").toDouble())));
    }
    EXPECT_EQ(passPowers(m.quickPrint()), shown) << "the list shows " << listed(shown);
    EXPECT_EQ(shown.front(), 60) << "the drag's order is lost: " << listed(shown);
    m.undo();
    ASSERT_EVENTUALLY(m.model()->count() == 4, 5000) << "the step is not undone";
    EXPECT_EQ(processNameAt(m, 0), QStringLiteral("E2"));
    EXPECT_EQ(passPowers(m.quickPrint()), std::vector<int>({60, 20, 40, 70}));
    m.redo();
    ASSERT_EVENTUALLY(m.model()->count() == 5, 5000) << "the step is not redone";
    EXPECT_EQ(passPowers(m.quickPrint()), shown);
}

namespace {

const QRectF boxH1(0.4, 0.4, 1.2, 0.9), boxH2(2.3, 0.4, 1.2, 0.9), boxV1(0.8, 2.0, 2.0, 1.6);

QString hatchOf(const char *name, int power, const char *id)
{
    const QString patterns = QStringLiteral("<list><hatch name=\"p1\" style=\"2\" hatchEnabled=\"1\" spacing=\"0.02\" "
                                            "angle=\"0\" passes=\"1\" speed=\"50\" power=\"%1\" frequency=\"50\" "
                                            "pulse=\"0\"/></list>")
                                 .arg(power);
    return QStringLiteral("<process processName=\"%1\" processType=\"4\" laserType=\"1\" optimizeHatching=\"0\" "
                          "hatches=\"%2\"><objects><processPage page=\"0\"><object id=\"%3\"/></processPage></objects>"
                          "</process>")
        .arg(QLatin1String(name), patterns.toHtmlEscaped(), QLatin1String(id));
}

} // namespace

// On the galvo, two hatch processes and a cut (which share a place in the
// order): the second hatch dragged above the others, then the first hatch's
// part moved into it by the display's context menu. The passes print in the
// order the list shows, each part in its process; undone, redone and in
// the job saved and opened again, the same.
TEST_F(EditThenPrint, HatchesAndACutReorderedOnTheGalvoPrintInTheListsOrder)
{
    const GalvoBench galvo;
    EditAndPrint m;
    const QByteArray drawing =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4in\" height=\"4in\" viewBox=\"0 0 288 288\">"
        "<pageSet><page ignore=\"0\" x=\"0\" y=\"0\">"
        + rect(boxH1, "h1") + rect(boxH2, "h2")
        + rect(boxV1, "v1", "fill=\"none\" stroke=\"#ff0000\" stroke-width=\"0.1\"") + "</page></pageSet></svg>";
    const QString processes = QStringLiteral("<list>") + hatchOf("H1", 30, "h1")
                              + QStringLiteral("<process processName=\"V1\" processType=\"2\" laserType=\"1\" passes=\"1\" "
                                               "vectorSpeed=\"40\" vectorPower=\"40\"><objects><processPage page=\"0\">"
                                               "<object id=\"v1\"/></processPage></objects></process>")
                              + hatchOf("H2", 70, "h2") + QStringLiteral("</list>");
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Hatches reordered"), drawing, processes));
    const double tolerance = 1.5 / m.pixel + 0.05;
    const auto printedAs = [&](const std::map<QString, Printed> &parts, const std::vector<int> &order) {
        const QByteArray file = m.quickPrint();
        expectPrinted(file, parts, tolerance);
        EXPECT_EQ(passPowers(file), order) << "passes in the order " << listed(passPowers(file));
    };
    // The galvo's print is placed from the middle of its field.
    const auto onField = [](const QRectF &box) { return box.translated(-2, -2); };
    const std::map<QString, Printed> drawn{{"h1", {onField(boxH1), false, true, -1, 30}},
                                           {"h2", {onField(boxH2), false, true, -1, 70}},
                                           {"v1", {onField(boxV1), false, true, -1, 40}}};
    {
        SCOPED_TRACE("as drawn");
        printedAs(drawn, {30, 40, 70});
    }
    // Dragged a row at a time (two rows show at once).
    ASSERT_NO_FATAL_FAILURE(dragRow(m, 2, 1));
    ASSERT_EVENTUALLY(processNameAt(m, 1) == QLatin1String("H2"), 5000) << "the drag moved nothing";
    ASSERT_NO_FATAL_FAILURE(dragRow(m, 1, 0));
    ASSERT_EVENTUALLY(processNameAt(m, 0) == QLatin1String("H2"), 5000) << "the drag moved nothing";
    {
        SCOPED_TRACE("the second hatch dragged first");
        printedAs(drawn, {70, 30, 40});
    }
    ASSERT_NO_FATAL_FAILURE(m.choose(boxH1.center()));
    ASSERT_TRUE(chooseInTheContextMenu(m.at(boxH1.center()).toPoint(), QStringLiteral("Move Items to Process"),
                                       QStringLiteral("H2")));
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    std::map<QString, Printed> moved = drawn;
    moved["h1"].cutPower = 70;
    {
        SCOPED_TRACE("the first hatch's part moved into the second");
        printedAs(moved, {70, 40});
    }
    m.undoAll();
    {
        SCOPED_TRACE("undone");
        printedAs(drawn, {70, 30, 40});
    }
    m.redoAll();
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    {
        SCOPED_TRACE("redone, saved and opened again");
        printedAs(moved, {70, 40});
    }
}

// A job whose processes as they came are kept: a part moved to another
// process and another moved on the display, the job saved, then reverted to
// its original state by the tools' button. The print has every part where it
// was drawn, in the process it came in, and so has the job opened again.
TEST_F(EditThenPrint, AJobOfSeveralProcessesRevertedPrintsAsItCame)
{
    EditAndPrint m;
    m.name = QStringLiteral("Reverted processes");
    // Its processes as they came are kept beside them, as the dashboard
    // keeps a job's.
    const auto [jobId, settingsId, dataId] = addJobRows(m.name, sceneFolder(), fourProcessDrawing(), fourProcesses());
    QSqlQuery keep(DBMain::inst().database());
    keep.prepare(QStringLiteral("UPDATE Settings SET OriginalProcessSettings = ? WHERE ID = ?"));
    keep.addBindValue(fourProcesses());
    keep.addBindValue(settingsId);
    ASSERT_TRUE(keep.exec()) << keep.lastError().text().toStdString();
    ASSERT_NO_FATAL_FAILURE(m.openAgain());
    const double tolerance = 1.5 / m.pixel + 0.03;
    const std::map<QString, Printed> drawn{{"a", {boxA, true, false, 20, -1}}, {"b", {boxB, true, false, 60, -1}},
                                           {"c", {boxC, false, true, -1, 40}}, {"d", {boxD, false, true, -1, 70}},
                                           {"still", {boxStill, true, false, 20, -1}}};
    ASSERT_NO_FATAL_FAILURE(m.choose({boxB.right(), boxB.center().y()}));
    ASSERT_TRUE(chooseInTheContextMenu(m.at({boxB.right(), boxB.center().y()}).toPoint(),
                                       QStringLiteral("Move Items to Process"), QStringLiteral("V2")));
    QPointF by;
    ASSERT_NO_FATAL_FAILURE(m.chooseAndNudge({boxA.right(), boxA.center().y()}, Qt::Key_Down, 30, &by));
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    std::map<QString, Printed> edited = drawn;
    edited["b"] = {boxB, false, true, -1, 70};
    edited["a"].box.translate(by);
    {
        SCOPED_TRACE("edited");
        expectPrinted(m.quickPrint(), edited, tolerance);
    }
    ASSERT_NO_FATAL_FAILURE(m.save(false));
    QQuickItem *revert = named("revertButton", m.dialog);
    ASSERT_TRUE(revert);
    ASSERT_EVENTUALLY(revert->isVisible() && revert->isEnabled(), 5000);
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Yes);
    clickWhereDrawn(revert);
    // A job of more than one process may always be reverted: the button
    // stays.
    ASSERT_EVENTUALLY(m.display->property("svgLoaded").toBool() && !m.display->property("allowRevert").toBool(),
                      10000)
        << "the drawing is not reverted";
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);
    {
        SCOPED_TRACE("reverted");
        expectPrinted(m.quickPrint(), drawn, tolerance);
    }
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    {
        SCOPED_TRACE("reverted, saved and opened again");
        expectPrinted(m.quickPrint(), drawn, tolerance);
    }
}
