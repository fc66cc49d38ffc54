// The job preview of the job edit dialog held against the print: the real
// main window over private databases, the job opened from the job list, the
// edits made with clicks, keys and the preview's tool fields, the preview
// grabbed from the window (each grab kept as an artefact) and the job
// printed with Quick Print through the dashboard's print queue in this
// process to a raw listener of the test on 127.0.0.1, the print file decoded.
// Each part must stand in the preview where its ink is, and nothing may be
// shown that is not printed.
#include "common/gui/undo-commands/undoredomanager.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/job-manager/mainwindowprogram.h"
#include "tests/job-manager/pagedjobtestsupport.h"
#include "tests/support/artefactdir.h"
#include "tests/support/eventually.h"

#include <QImage>
#include <QLineF>
#include <QQuickItem>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;

// Whether a pixel of the preview shows artwork: the drawing's black and red,
// not the white table, its grey grid and dashed bounds, nor the blue of a
// selection.
bool artwork(QRgb c)
{
    const int r = qRed(c), g = qGreen(c), b = qBlue(c);
    const bool black = r < 90 && g < 90 && b < 90;
    const bool red = r > 150 && g < 90 && b < 90;
    return black || red;
}

struct Shown {
    std::map<QString, QRectF> boxes; // inches, of the parts whose region shows artwork
    int elsewhere = 0;               // artwork pixels in no part's region
    QRectF stray;
};

// The preview grabbed from the window (kept as `name`.png) and read back in
// inches over the page of `pageInches`: the box of artwork within each
// part's region, and what lies outside them all.
Shown shownInThePreview(EditAndPrint &m, const QString &name, const std::map<QString, Printed> &regions,
                        const QSizeF &pageInches)
{
    Shown shown;
    // Repaints settle before the grab.
    QTest::qWait(200);
    const QImage image = view()->grabWindow();
    EXPECT_FALSE(image.isNull());
    image.save(testArtefactDir(QStringLiteral("preview")) + "/" + name + ".png");
    const QPointF origin = m.at({0, 0});
    const double pixel = QLineF(origin, m.at({1, 0})).length();
    if (image.isNull() || pixel <= 0)
        return shown;
    const double ratio = image.devicePixelRatio();
    // The page as far as the display's canvas shows it (the rulers and
    // scroll bars beside it are no artwork).
    QRectF canvas;
    for (QQuickItem *child : m.display->childItems())
        if (child->inherits("ZGraphicsView"))
            canvas = child->mapRectToScene(QRectF(0, 0, child->width(), child->height()));
    EXPECT_GT(pixel, 10);
    const QRectF area = QRectF(origin, m.at({pageInches.width(), pageInches.height()})).normalized() & canvas;
    EXPECT_FALSE(area.isEmpty()) << "no page shown";
    for (int y = int(area.top() * ratio) + 1; y < int(area.bottom() * ratio) - 1; ++y)
        for (int x = int(area.left() * ratio) + 1; x < int(area.right() * ratio) - 1; ++x) {
            if (x < 0 || y < 0 || x >= image.width() || y >= image.height() || !artwork(image.pixel(x, y)))
                continue;
            const QPointF at = (QPointF(x + 0.5, y + 0.5) / ratio - origin) / pixel;
            const QRectF dot(at, QSizeF(1e-9, 1e-9));
            bool inside = false;
            for (const auto &[id, part] : regions)
                if (grown(part.box).contains(at)) {
                    inside = true;
                    shown.boxes[id] = shown.boxes.count(id) ? shown.boxes[id].united(dot) : dot;
                }
            if (!inside) {
                ++shown.elsewhere;
                shown.stray = shown.stray.isNull() ? dot : shown.stray.united(dot);
            }
        }
    return shown;
}

// The box of the print's ink within each part's region, the ink moved by
// `offset` onto the table's inches.
std::map<QString, QRectF> printedBoxes(const QByteArray &file, const std::map<QString, Printed> &regions,
                                       const QPointF &offset)
{
    std::map<QString, QRectF> boxes;
    for (const Ink &i : decodedInk(file))
        for (const auto &[id, part] : regions)
            if (grown(part.box).contains(i.at + offset)) {
                const QRectF dot(i.at + offset, QSizeF(1e-9, 1e-9));
                boxes[id] = boxes.count(id) ? boxes[id].united(dot) : dot;
            }
    return boxes;
}

// The whole table shown in the preview ("To Table"), so that no part lies
// beyond the view; once the view has settled.
void showTheTable(EditAndPrint &m)
{
    click(named("toTableButton", m.dialog));
    QQuickItem *canvas = nullptr;
    for (QQuickItem *child : m.display->childItems())
        if (child->inherits("ZGraphicsView"))
            canvas = child;
    ASSERT_TRUE(canvas);
    const auto shown = [&](const QPointF &inches) {
        return canvas->mapRectToScene(QRectF(0, 0, canvas->width(), canvas->height())).contains(m.at(inches));
    };
    // Settled: the same place at ten polls in a row.
    double before = 0;
    int same = 0;
    QQuickItem *tools = named("previewTools", m.dialog);
    ASSERT_TRUE(tools);
    const QSizeF table = tools->property("tableSize").toSizeF();
    ASSERT_FALSE(table.isEmpty());
    ASSERT_EVENTUALLY(shown({0, 0}) && shown({table.width(), table.height()})
                          && (same = std::exchange(before, m.at({1, 1}).x()) == m.at({1, 1}).x() ? same + 1 : 0) >= 10,
                      5000);
}

// The part under `middle` chosen and put by its top left corner at the
// typed position `typed` (inches from the table origin), which is `at` on
// the table.
void putByItsTopLeft(EditAndPrint &m, const QPointF &middle, const QPointF &typed, const QPointF &at)
{
    ASSERT_NO_FATAL_FAILURE(m.choose(middle));
    QQuickItem *tools = named("previewTools", m.dialog);
    ASSERT_TRUE(tools);
    ASSERT_NO_FATAL_FAILURE(chooseShownCorner(tools, 0));
    m.type("xField", typed.x());
    m.type("yField", typed.y());
    ASSERT_EVENTUALLY(QLineF(m.info->property("selectionRectInInches").toRectF().topLeft(), at).length() < 0.01, 5000)
        << "the typed position moved nothing";
}

// The preview and the print of the job as it stands: the print has each
// part of `expected` where it is expected and nothing else, and the preview
// shows each of them over the same box (within a pixel and the print's
// dots), and nothing else. A print whose coordinates start elsewhere than
// the table's top left corner (the galvo's, at the middle of its field) is
// moved by `inkOffset` onto the table, and held against the preview alone.
// The print file is Quick Print's first, or what `print` gives.
void expectShownAsPrinted(EditAndPrint &m, const QString &name, const std::map<QString, Printed> &expected,
                          const QSizeF &pageInches = {9.5, 9}, const QPointF &inkOffset = QPointF(),
                          const std::function<QByteArray()> &print = {})
{
    SCOPED_TRACE(name.toStdString());
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    ASSERT_NO_FATAL_FAILURE(showTheTable(m));
    const Shown shown = shownInThePreview(m, name, expected, pageInches);
    const QByteArray file = print ? print() : m.quickPrint();
    if (inkOffset.isNull())
        expectPrinted(file, expected, 0.06);
    const std::map<QString, QRectF> printed = printedBoxes(file, expected, inkOffset);
    const double tolerance = 0.06 + 1.5 / QLineF(m.at({0, 0}), m.at({1, 0})).length();
    for (const auto &[id, part] : expected) {
        const auto s = shown.boxes.find(id);
        const auto p = printed.find(id);
        if ((s == shown.boxes.end()) != (p == printed.end())) {
            ADD_FAILURE() << id.toStdString() << (s == shown.boxes.end() ? " is printed but not shown"
                                                                         : " is shown but not printed");
            continue;
        }
        if (s == shown.boxes.end())
            continue;
        EXPECT_NEAR(s->second.left(), p->second.left(), tolerance) << id.toStdString();
        EXPECT_NEAR(s->second.top(), p->second.top(), tolerance) << id.toStdString();
        EXPECT_NEAR(s->second.right(), p->second.right(), tolerance) << id.toStdString();
        EXPECT_NEAR(s->second.bottom(), p->second.bottom(), tolerance) << id.toStdString();
    }
    EXPECT_EQ(shown.elsewhere, 0) << "shown where nothing is printed, within (" << shown.stray.left() << ", "
                                  << shown.stray.top() << ") to (" << shown.stray.right() << ", "
                                  << shown.stray.bottom() << ")";
}

// An engraved rectangle, a cut one (a red stroke) and an engraved picture,
// each of its process, far enough apart that the edits keep them apart; and
// a rectangle left alone in the bottom right corner, so that the fitted view
// shows the whole page.
const std::map<QString, Printed> &previewParts()
{
    static const std::map<QString, Printed> parts{{"engraved", {{1.0, 1.0, 1.5, 0.5}}},
                                                  {"still", {{8.0, 8.0, 1.0, 0.5}}},
                                                  {"cut", {{5.0, 1.0, 1.5, 1.0}, false, true}},
                                                  {"picture", {{1.0, 5.0, 1.6, 0.8}}}};
    return parts;
}

QByteArray previewDrawing()
{
    const auto box = [](const char *id) { return previewParts().at(QString::fromLatin1(id)).box; };
    return page(rect(box("engraved"), "engraved")
                + rect(box("cut"), "cut", "fill=\"none\" stroke=\"#ff0000\" stroke-width=\"0.1\"")
                + picture(box("picture"), "picture", false) + rect(box("still"), "still"));
}

QString previewProcesses()
{
    return QStringLiteral(
        "<list><process processName=\"E\" processType=\"1\" passes=\"1\" rasterSpeed=\"50\"><objects>"
        "<processPage page=\"0\"><object id=\"engraved\"/><object id=\"picture\"/><object id=\"still\"/></processPage></objects></process>"
        "<process processName=\"V\" processType=\"2\" passes=\"1\" vectorSpeed=\"50\"><objects>"
        "<processPage page=\"0\"><object id=\"cut\"/></processPage></objects></process></list>");
}

// The job of the preview's parts opened under that name; the size of the
// machine's table (inches) that its tools give.
void openThePreviewJob(EditAndPrint &m, const QString &name, QSizeF &table)
{
    ASSERT_NO_FATAL_FAILURE(m.open(name, previewDrawing(), previewProcesses()));
    QQuickItem *tools = named("previewTools", m.dialog);
    ASSERT_TRUE(tools);
    table = tools->property("tableSize").toSizeF();
    ASSERT_GT(table.width(), 10);
    ASSERT_GT(table.height(), 10);
}

// A job of one engraved rectangle opened under that name, its preview
// (kept as `shot`) held against its print.
void expectTheLonePartJobShown(EditAndPrint &m, const QString &name, const char *shot)
{
    const std::map<QString, Printed> parts{{"only", {{6.0, 6.0, 1.0, 1.0}}}};
    ASSERT_NO_FATAL_FAILURE(m.open(name, page(rect(parts.at("only").box, "only")),
                                   QStringLiteral("<list><process processName=\"E\" processType=\"1\" passes=\"1\" "
                                                  "rasterSpeed=\"50\"><objects><processPage page=\"0\">"
                                                  "<object id=\"only\"/></processPage></objects></process></list>")));
    ASSERT_NO_FATAL_FAILURE(expectShownAsPrinted(m, QString::fromLatin1(shot), parts));
}

} // namespace

// A job of an engraved rectangle, a cut rectangle and an engraved picture:
// as drawn, with the rectangle moved by its typed position, the cut turned
// by its typed angle and the picture deleted, and with the delete undone,
// the preview shows each part where the print puts its ink, and nothing
// that is not printed.
TEST_F(EditThenPrint, ThePreviewShowsWhatIsPrintedAfterAMoveATurnADeleteAndAnUndo)
{
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Preview against print"), previewDrawing(), previewProcesses()));
    std::map<QString, Printed> expected = previewParts();
    ASSERT_NO_FATAL_FAILURE(expectShownAsPrinted(m, QStringLiteral("as-drawn"), expected));

    // Moved by its typed position (its top left corner at 2, 3).
    ASSERT_NO_FATAL_FAILURE(putByItsTopLeft(m, expected["engraved"].box.center(), {2, 3}, {2, 3}));
    expected["engraved"].box.moveTopLeft({2.0, 3.0});
    QQuickItem *tools = named("previewTools", m.dialog);
    // Turned by 30 degrees about its middle.
    m.choose({5.0, 1.5});
    m.type("angleField", 30);
    ASSERT_EVENTUALLY(std::abs(std::abs(m.info->property("selectionAngle").toDouble()) - M_PI / 6) < 1e-3, 5000);
    const QRectF cut = expected["cut"].box;
    expected["cut"].box = turnAbout(cut.center(), -30).mapRect(cut);
    // The picture deleted.
    m.choose(expected["picture"].box.center());
    m.key(Qt::Key_Delete);
    std::map<QString, Printed> deleted = expected;
    deleted.erase("picture");
    // Shown where it stood, it would be artwork outside every part printed.
    ASSERT_NO_FATAL_FAILURE(expectShownAsPrinted(m, QStringLiteral("moved-turned-deleted"), deleted));

    // The delete undone by the panel's Undo button.
    QQuickItem *undo = named("undoButton", tools);
    ASSERT_TRUE(undo && undo->isVisible() && undo->isEnabled());
    clickWhereDrawn(undo);
    ASSERT_NO_FATAL_FAILURE(expectShownAsPrinted(m, QStringLiteral("delete-undone"), expected));
}

// One job shown, the dialog closed and another job opened in it: the
// preview shows the second job's part alone, where it is printed, and none
// of the first job's.
TEST_F(EditThenPrint, ThePreviewOfTheNextJobOpenedShowsNothingOfTheJobBefore)
{
    EditAndPrint first;
    ASSERT_NO_FATAL_FAILURE(first.open(QStringLiteral("Preview, the job before"), previewDrawing(), previewProcesses()));
    ASSERT_NO_FATAL_FAILURE(first.deselect());
    const Shown before = shownInThePreview(first, QStringLiteral("job-before"), previewParts(), {9.5, 9});
    EXPECT_EQ(before.boxes.size(), previewParts().size());
    closeTheDialog();

    EditAndPrint next;
    ASSERT_NO_FATAL_FAILURE(expectTheLonePartJobShown(next, QStringLiteral("Preview, the next job"), "next-job"));
}

// Values typed into the preview's tool fields beyond what each takes: a
// position beyond the item bounds, a size beyond one and a half tables, an
// angle beyond a full turn, a page boundary beyond the table. Each is
// refused: the selection and the boundary stay as they were, the field
// shows their values again, and the job prints as drawn.
TEST_F(EditThenPrint, ToolValuesBeyondTheirRangesAreRefusedAndTheJobPrintsAsDrawn)
{
    EditAndPrint m;
    QSizeF table;
    ASSERT_NO_FATAL_FAILURE(openThePreviewJob(m, QStringLiteral("Preview, tools beyond"), table));
    QQuickItem *tools = named("previewTools", m.dialog);
    // The item bounds reach 50 inches beyond the table on every side.
    struct Beyond {
        const char *field;
        double inches;
        bool selected; // typed with a part chosen, else with nothing chosen
    };
    for (const Beyond &b : {Beyond{"xField", table.width() + 51, true}, Beyond{"xField", -51, true},
                            Beyond{"yField", table.height() + 51, true}, Beyond{"widthField", 1.5 * table.width() + 1, true},
                            Beyond{"heightField", -1.5 * table.height() - 1, true}, Beyond{"angleField", 361, true},
                            Beyond{"angleField", -361, true}, Beyond{"topField", -0.5, false},
                            Beyond{"bottomField", table.height() + 0.5, false}, Beyond{"leftField", -1, false},
                            Beyond{"rightField", table.width() + 1, false}}) {
        SCOPED_TRACE(std::string(b.field) + " " + std::to_string(b.inches));
        if (b.selected)
            ASSERT_NO_FATAL_FAILURE(m.choose(previewParts().at("engraved").box.center()));
        else
            ASSERT_NO_FATAL_FAILURE(m.deselect());
        const QRectF selection = m.info->property("selectionRectInInches").toRectF();
        const double angle = m.info->property("selectionAngle").toDouble();
        const QRectF clip = m.display->property("clippingRect").toRectF();
        QQuickItem *field = named(b.field, tools);
        ASSERT_TRUE(field);
        const QString shown = field->property("editableText").toString();
        // The angle field is in degrees, the others in the operator's unit.
        if (QByteArray(b.field) == "angleField")
            ASSERT_NO_FATAL_FAILURE(typeInto(tools, b.field, b.inches));
        else
            ASSERT_NO_FATAL_FAILURE(m.type(b.field, b.inches));
        EXPECT_EQ(m.info->property("selectionRectInInches").toRectF(), selection);
        EXPECT_EQ(m.info->property("selectionAngle").toDouble(), angle);
        EXPECT_EQ(m.display->property("clippingRect").toRectF(), clip);
        EXPECT_EQ(field->property("editableText").toString(), shown) << "the field keeps the refused value";
        EXPECT_FALSE(UndoRedoManager::inst().allowUndo()) << "a refused value made an undo step";
    }
    ASSERT_NO_FATAL_FAILURE(expectShownAsPrinted(m, QStringLiteral("tools-beyond"), previewParts()));
}


// A job of two rectangles hatched on the galvo (its field 4 inches square,
// its origin in the middle), one of them moved by its typed position and
// then turned by its typed angle: the preview shows each where the hatch
// lines are, and nothing that is not hatched.
TEST_F(EditThenPrint, ThePreviewOfAHatchedJobOnTheGalvoShowsWhatIsHatched)
{
    GalvoBench galvo;
    EditAndPrint m;
    std::map<QString, Printed> parts{{"kept", {{0.4, 0.4, 1.2, 0.8}}}, {"moved", {{2.3, 0.4, 1.2, 0.8}}}};
    const QString hatches =
        QStringLiteral("<list><hatch name=\"p1\" style=\"2\" hatchEnabled=\"1\" spacing=\"0.01\" angle=\"0\" "
                       "passes=\"1\" speed=\"50\" power=\"50\" frequency=\"50\" pulse=\"0\"/></list>");
    const QString processes =
        QStringLiteral("<list><process processName=\"H\" processType=\"4\" laserType=\"1\" optimizeHatching=\"0\" "
                       "hatches=\"%1\"><objects><processPage page=\"0\"><object id=\"kept\"/><object id=\"moved\"/>"
                       "</processPage></objects></process></list>")
            .arg(hatches.toHtmlEscaped());
    const QByteArray drawing = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4in\" height=\"4in\" "
                               "viewBox=\"0 0 288 288\"><pageSet><page ignore=\"0\" x=\"0\" y=\"0\">"
                               + rect(parts["kept"].box, "kept") + rect(parts["moved"].box, "moved")
                               + "</page></pageSet></svg>";
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Preview, hatched on the galvo"), drawing, processes));
    // The galvo's print is in inches from the middle of its field.
    const QPointF fromTheMiddle(2, 2);
    ASSERT_NO_FATAL_FAILURE(expectShownAsPrinted(m, QStringLiteral("galvo-as-drawn"), parts, {4, 4}, fromTheMiddle));

    // Typed from the origin in the middle of the field: the top left corner
    // at 2.3, 2.5 from the field's top left corner.
    ASSERT_NO_FATAL_FAILURE(putByItsTopLeft(m, parts["moved"].box.center(), {0.3, 0.5}, {2.3, 2.5}));
    m.type("angleField", 30);
    ASSERT_EVENTUALLY(std::abs(std::abs(m.info->property("selectionAngle").toDouble()) - M_PI / 6) < 1e-3, 5000);
    const QRectF moved(2.3, 2.5, 1.2, 0.8);
    parts["moved"].box = turnAbout(moved.center(), 30).mapRect(moved);
    ASSERT_NO_FATAL_FAILURE(expectShownAsPrinted(m, QStringLiteral("galvo-moved-turned"), parts, {4, 4}, fromTheMiddle));
}

// A page boundary typed as the whole table, then its right edge typed
// through the page: the part beyond the new edge leaves the preview as it
// leaves the print, with no other change of the view to make the preview
// draw anew.
TEST_F(EditThenPrint, APartBeyondATypedBoundaryLeavesThePreviewAsItLeavesThePrint)
{
    EditAndPrint m;
    QSizeF table;
    ASSERT_NO_FATAL_FAILURE(openThePreviewJob(m, QStringLiteral("Preview, typed boundary"), table));
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    m.type("bottomField", table.height());
    m.type("rightField", table.width());
    ASSERT_EVENTUALLY(m.display->property("clippingRect").toRectF().isValid(), 5000) << "no boundary was set";
    ASSERT_NO_FATAL_FAILURE(expectShownAsPrinted(m, QStringLiteral("boundary-table"), previewParts()));

    // The right edge at 7 inches, between the cut rectangle and the part
    // left alone in the bottom right corner.
    m.type("rightField", 7);
    std::map<QString, Printed> inside = previewParts();
    inside.erase("still");
    ASSERT_NO_FATAL_FAILURE(expectShownAsPrinted(m, QStringLiteral("boundary-through-the-page"), inside));
}

// A job of 40,000 parts opened and its dialog closed while its drawing is
// still read, then another job opened: the reading ends without harm, and
// the preview shows the other job's part alone, where it is printed.
TEST_F(EditThenPrint, AJobClosedWhileItsLargeDrawingIsReadLeavesNothingInTheNextPreview)
{
    QByteArray many;
    for (int i = 0; i < 40000; ++i)
        many += rect(QRectF(0.5 + (i % 200) * 0.04, 0.5 + (i / 200) * 0.04, 0.02, 0.02), QByteArray());
    addJobRows(QStringLiteral("Preview, many parts"), sceneFolder(), page(many),
               QStringLiteral("<list><process processName=\"E\" processType=\"1\" passes=\"1\" rasterSpeed=\"50\">"
                              "<objects/></process></list>"));
    ASSERT_TRUE(chooseJobInTheList(QStringLiteral("Preview, many parts"), sceneFolder()));
    QPointer<QQuickItem> dialog = askForTheJobDialog();
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->property("svgDocLoaded").toBool()) << "the drawing was read before the dialog closed";
    closeTheDialog();

    EditAndPrint next;
    ASSERT_NO_FATAL_FAILURE(
        expectTheLonePartJobShown(next, QStringLiteral("Preview, after many parts"), "after-many-parts"));
}

// A job of three pages, each with its parts in a column of its own: the
// second page shown, its black part moved by the arrow keys, the third page
// shown and the second again. Each page shown has its own parts alone
// where that page's print puts them, the moved part where it went.
TEST_F(EditThenPrint, EachPageShownHasItsOwnPartsWhereItsPrintHasThem)
{
    using namespace PagedJobTest;
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Preview, pages"), pagesDrawing(3), pagesProcesses(3, 50)));
    std::array<std::map<QString, Printed>, 3> pages = pagesAsDrawn<3>(50);
    const auto pageShownAsPrinted = [&](int page, const char *name) {
        ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, page));
        ASSERT_NO_FATAL_FAILURE(expectShownAsPrinted(m, QString::fromLatin1(name), pages[size_t(page)], {9.5, 9},
                                                     QPointF(), [&] { return m.quickPrintPages(3)[size_t(page)]; }));
    };
    ASSERT_NO_FATAL_FAILURE(pageShownAsPrinted(1, "page-2"));
    m.choose(blackBox(1).center());
    // A press moves by a pixel of the view as it is now shown.
    m.pixel = QLineF(m.at({0, 0}), m.at({1, 0})).length();
    const QPointF by = m.nudge(Qt::Key_Down, 10);
    pages[1]["black"].box.translate(by);
    ASSERT_NO_FATAL_FAILURE(pageShownAsPrinted(2, "page-3-after-a-move-on-page-2"));
    ASSERT_NO_FATAL_FAILURE(pageShownAsPrinted(1, "page-2-moved"));
}
