// Pictures edited in the job edit dialog and printed: the real main window
// over private databases, the job opened from the job list, its pictures (a
// JPEG, a PNG with transparency, a picture grouped with a rectangle, a
// clipped picture) moved, turned, mirrored and copied with clicks, keys and
// the tools, and printed with the dialog's Quick Print through the
// dashboard's print queue to a raw listener of the test on 127.0.0.1. The
// decoded print is laid over librsvg's rendering of the drawing the dialog
// holds, and so again in the job saved, closed and opened again, which
// prints as the edits alone did.
#include "common/gui/ui_overrides/graphicsdisplayinfo.h"
#include "common/machine-control/machines/machine.h"
#include "common/gui/undo-commands/undoredomanager.h"
#include "common/svg/svgcreator.h"
#include "common/svg/svgdoc.h"
#include "dashboard/convertedpages.h"
#include "dashboard/newjobhandler.h"
#include "dashboard/printerdata.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/job-manager/pagedjobtestsupport.h"
#include "tests/job-manager/rsvgeditprinttestsupport.h"
#include "tests/support/eventually.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>
#include <vector>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;
using namespace RsvgEditPrintTest;

const Match kPictures{"pictureedit", 1, 300};

// A picture of 320 x 160 pixels (fine enough that librsvg's smoothing of
// an edge stays within a dot of a print) whose left half is black; its
// right half white, or (`clear`) black and wholly transparent.
const QSize kPixels(320, 160);

QImage halfBlack(bool clear)
{
    QImage image(kPixels, QImage::Format_ARGB32);
    image.fill(clear ? QColor(0, 0, 0, 0) : QColor(Qt::white));
    QPainter(&image).fillRect(0, 0, kPixels.width() / 2, kPixels.height(), Qt::black);
    return image;
}

QByteArray jpegPicture(const QRectF &r, const QByteArray &id)
{
    return pictureOf(encodedImage(halfBlack(false).convertToFormat(QImage::Format_RGB32), "JPG", 95), "jpeg", kPixels, r, id, 0, true);
}

QByteArray clearPicture(const QRectF &r, const QByteArray &id, double degrees = 0)
{
    return pictureOf(encodedImage(halfBlack(true), "PNG"), "png", kPixels, r, id, degrees, true);
}

// A picture whose left half is black, its right half (when `half`) white.
QByteArray pngPicture(const QRectF &r, const QByteArray &id, bool half)
{
    QImage image = halfBlack(false);
    if (!half)
        image.fill(Qt::black);
    return pictureOf(encodedImage(image, "PNG"), "png", kPixels, r, id, 0, true);
}

// The picture kinds, each in a place of its own: a JPEG, a PNG whose right
// half is transparent, a group of a rectangle and a picture, a black picture
// in a group clipped to a circle, and a part the edits leave alone.
QByteArray kindsDrawing()
{
    const QByteArray clip = "<defs><clipPath id=\"round\"><circle cx=\"" + u(5.8) + "\" cy=\"" + u(3.4) + "\" r=\""
                            + u(0.35) + "\"/></clipPath></defs>";
    return page(clip + jpegPicture({1.0, 1.0, 1.6, 0.8}, "jpeg") + clearPicture({4.0, 1.0, 1.6, 0.8}, "clear")
                + "<g id=\"pair\">" + rect({1.0, 3.0, 0.6, 0.6}, "pairRect")
                + pngPicture({2.0, 3.0, 1.6, 0.8}, "grouped", true) + "</g>"
                + "<g id=\"clip\" clip-path=\"url(#round)\">" + pngPicture({5.0, 3.0, 1.6, 0.8}, "clipped", false)
                + "</g>" + rect({8.0, 8.0, 1.0, 0.5}, "still"));
}

QString engravingOfAll(const QStringList &ids, int power = 40)
{
    return engravingOfIds(ids, power);
}

// Whether two prints burn the same dots with the same power.
bool sameInk(const std::vector<Ink> &a, const std::vector<Ink> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Ink &x, const Ink &y) {
        return x.at == y.at && x.cut == y.cut && x.power == y.power;
    });
}

void turnBy(EditAndPrint &m, double degrees)
{
    const double before = m.info->property("selectionAngle").toDouble();
    m.type("angleField", degrees);
    ASSERT_EVENTUALLY(std::abs(m.info->property("selectionAngle").toDouble() - before) > 1e-3, 5000) << "not turned";
}

} // namespace

// Each kind of picture chosen by a click on its ink and edited: the JPEG
// nudged, the transparent PNG turned by a typed angle, the group of a
// rectangle and a picture mirrored, the clipped picture nudged with its
// clip. Printed, the machine burns what librsvg draws of the drawing the
// dialog holds: no transparent pixel burned, nothing outside the clip; and
// in the job saved, closed and opened again the stored drawing is burned
// dot for dot as before the save.
TEST_F(EditThenPrint, PictureKindsEditedPrintWhereLibrsvgDrawsThem)
{
    EditAndPrint m;
    const QByteArray svg = kindsDrawing();
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Picture kinds"), svg,
                                   engravingOfAll({"jpeg", "clear", "pairRect", "grouped", "clipped", "still"})));
    const QByteArray asDrawn = m.quickPrint();
    expectBurnedAsRendered(asDrawn, svg, "as drawn", kPictures);
    ASSERT_FALSE(::testing::Test::HasFailure()) << "the drawing is not printed as drawn";
    QQuickItem *tools = named("previewTools", m.dialog);
    ASSERT_TRUE(tools);
    const std::vector<Edit> edits{
        {"the JPEG nudged right", [&] {
             QPointF by;
             m.chooseAndNudge({1.4, 1.4}, Qt::Key_Right, 20, &by);
         }},
        {"the transparent PNG turned by 30 degrees", [&] {
             ASSERT_NO_FATAL_FAILURE(m.choose({4.4, 1.4}));
             ASSERT_NO_FATAL_FAILURE(turnBy(m, 30));
         }},
        {"the group of a rectangle and a picture mirrored", [&] {
             ASSERT_NO_FATAL_FAILURE(m.choose({1.3, 3.3}));
             ASSERT_TRUE(m.info->property("canUngroup").toBool()) << "the group is not chosen";
             clickWhereDrawn(named("flipHorizontalButton", tools));
             ASSERT_EVENTUALLY(UndoRedoManager::inst().undoText() == QLatin1String("Transform Item"), 5000);
         }},
        {"the clipped picture nudged down", [&] {
             QPointF by;
             m.chooseAndNudge({5.8, 3.4}, Qt::Key_Down, 20, &by);
         }},
    };
    ASSERT_TRUE(makeEdits(edits));
    const QByteArray held = drawingHeldForLibrsvg(m);
    const QByteArray edited = m.quickPrint();
    EXPECT_FALSE(sameInk(decodedInk(edited), decodedInk(asDrawn))) << "the edits changed nothing";
    expectBurnedAsRendered(edited, held, "after the edits", kPictures);
    // The view shows what is printed: each picture where the edits put it.
    expectShownAsRendered(m, held, "after the edits",
                          {{0.8, 0.8, 2.4, 1.2}, {3.6, 0.5, 2.4, 1.8}, {0.8, 2.8, 3.2, 1.2}, {5.2, 2.8, 1.2, 1.2}},
                          kPictures);
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    const QByteArray reopened = m.quickPrint();
    expectBurnedAsRendered(reopened, offsetsInTransforms(storedDrawing(m.name)), "saved, closed and opened again", kPictures);
    EXPECT_TRUE(sameInk(decodedInk(reopened), decodedInk(edited))) << "printed otherwise once saved and opened again";
    EXPECT_TRUE(printedPart(reopened) == printedPart(edited)) << "the print file differs once saved and opened again";
}

namespace {

// The drawing with that page alone (0 the first), the others left out.
QByteArray pageAlone(const QByteArray &svg, int page)
{
    static const QRegularExpression pages(QStringLiteral("<page\\b[^>]*(/>|>.*?</page>)"),
                                          QRegularExpression::DotMatchesEverythingOption);
    QString out = QString::fromUtf8(svg);
    std::vector<std::pair<int, int>> found;
    for (auto it = pages.globalMatch(out); it.hasNext();) {
        const auto match = it.next();
        found.emplace_back(match.capturedStart(), match.capturedLength());
    }
    EXPECT_GT(found.size(), size_t(page)) << "no page " << page + 1 << " in the drawing";
    for (size_t p = found.size(); p-- > 0;)
        if (int(p) != page)
            out.remove(found[p].first, found[p].second);
    return out.toUtf8();
}

// Each page's print file laid over librsvg's rendering of that page.
void expectPagesBurnedAsRendered(const std::vector<QByteArray> &files, const QByteArray &svg, const std::string &what)
{
    for (size_t p = 0; p < files.size(); ++p) {
        const std::string name = what + " page " + std::to_string(p + 1);
        expectBurnedAsRendered(files[p], pageAlone(svg, int(p)), name.c_str(), kPictures);
    }
}

// Two pages, each a picture and a rectangle in a place of their own, and a
// part in the bottom right corner: on the first a JPEG, on the second a
// group of a rectangle and a transparent PNG.
QByteArray picturePages()
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"9.5in\" "
           "height=\"9in\" viewBox=\"0 0 684 648\"><pageSet><page ignore=\"0\" x=\"0\" y=\"0\">"
           + jpegPicture({1.0, 1.0, 1.6, 0.8}, "jpeg0") + rect({1.0, 4.0, 1.0, 0.5}, "bar0")
           + rect({8.0, 8.0, 1.0, 0.5}, "still0") + "</page><page ignore=\"0\" x=\"0\" y=\"0\"><g id=\"pair1\">"
           + rect({4.0, 1.0, 0.6, 0.6}, "pairRect1") + clearPicture({5.0, 1.0, 1.6, 0.8}, "clear1") + "</g>"
           + rect({4.0, 5.0, 1.0, 0.5}, "bar1") + rect({8.0, 8.0, 1.0, 0.5}, "still1") + "</page></pageSet></svg>";
}

QString picturePagesProcesses()
{
    return QStringLiteral("<list><process processName=\"E\" processType=\"1\" passes=\"1\" rasterSpeed=\"50\" "
                          "rasterPower=\"40\"><objects><processPage page=\"0\"><object id=\"jpeg0\"/>"
                          "<object id=\"bar0\"/><object id=\"still0\"/></processPage><processPage page=\"1\">"
                          "<object id=\"pairRect1\"/><object id=\"clear1\"/><object id=\"bar1\"/>"
                          "<object id=\"still1\"/></processPage></objects></process></list>");
}

size_t chosenCount(EditAndPrint &m)
{
    auto *info = qobject_cast<GraphicsDisplayInfo *>(m.info);
    return info ? info->selectedItemSet().size() : 0;
}

} // namespace

// A transparent picture copied (Ctrl+C) in one job; in a job of two pages,
// on the first page the JPEG is turned and that picture pasted in place
// (Ctrl+Shift+V) and nudged; on the second the group of a rectangle and a
// transparent picture is mirrored top to bottom and moved, and its picture
// duplicated (Ctrl+D) and the copy nudged. Each page's print is librsvg's
// rendering of that page of the drawing the dialog holds; in the job saved,
// closed and opened again each page prints dot for dot as before.
TEST_F(EditThenPrint, PicturesPastedAndEditedPageByPagePrintEachPageAsDrawn)
{
    {
        EditAndPrint source;
        const QByteArray svg = page(clearPicture({2.0, 6.0, 1.6, 0.8}, "src", 20) + rect({8.0, 8.0, 1.0, 0.5}, "s"));
        ASSERT_NO_FATAL_FAILURE(source.open(QStringLiteral("Picture copied from"), svg, engravingOfAll({"src", "s"}, 60)));
        ASSERT_NO_FATAL_FAILURE(source.choose({2.4, 6.4}));
        source.key(Qt::Key_C, Qt::ControlModifier);
    }
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Picture pages"), picturePages(), picturePagesProcesses()));
    const std::vector<QByteArray> asDrawn = m.quickPrintPages(2);
    expectPagesBurnedAsRendered(asDrawn, picturePages(), "as drawn");
    ASSERT_FALSE(HasFailure()) << "the job is not printed as drawn";
    const std::vector<Edit> edits{
        {"the JPEG turned on the first page", [&] {
             ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, 0));
             ASSERT_NO_FATAL_FAILURE(m.choose({1.4, 1.4}));
             ASSERT_NO_FATAL_FAILURE(turnBy(m, 45));
         }},
        {"the other job's picture pasted in place on the first page and nudged", [&] {
             ASSERT_NO_FATAL_FAILURE(m.deselect());
             m.key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
             ASSERT_EVENTUALLY(chosenCount(m) == 1, 5000) << "nothing pasted";
             m.nudge(Qt::Key_Up, 30);
         }},
        {"the group mirrored top to bottom on the second page and moved", [&] {
             ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, 1));
             ASSERT_NO_FATAL_FAILURE(m.choose({4.3, 1.3}));
             ASSERT_TRUE(m.info->property("canUngroup").toBool()) << "the group is not chosen";
             clickWhereDrawn(named("flipVerticalButton", m.dialog));
             ASSERT_EVENTUALLY(UndoRedoManager::inst().undoText() == QLatin1String("Transform Item"), 5000);
             m.nudge(Qt::Key_Down, 40);
         }},
        {"the group's picture duplicated and the copy nudged", [&] {
             ASSERT_NO_FATAL_FAILURE(m.choose(QPointF(4.3, 1.3) + QPointF(0, 40 / m.pixel)));
             m.key(Qt::Key_U, Qt::ControlModifier);
             ASSERT_NO_FATAL_FAILURE(m.choose(QPointF(5.4, 1.4) + QPointF(0, 40 / m.pixel)));
             m.key(Qt::Key_D, Qt::ControlModifier);
             ASSERT_EVENTUALLY(chosenCount(m) == 1 && UndoRedoManager::inst().undoText() == QLatin1String("Paste"),
                               5000);
             m.nudge(Qt::Key_Right, 60);
         }},
    };
    ASSERT_TRUE(makeEdits(edits));
    const QByteArray held = drawingHeldForLibrsvg(m);
    const std::vector<QByteArray> edited = m.quickPrintPages(2);
    for (size_t p = 0; p < edited.size(); ++p)
        EXPECT_FALSE(sameInk(decodedInk(edited[p]), decodedInk(asDrawn[p]))) << "page " << p + 1 << " unchanged";
    expectPagesBurnedAsRendered(edited, held, "after the edits");
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    const std::vector<QByteArray> reopened = m.quickPrintPages(2);
    expectPagesBurnedAsRendered(reopened, offsetsInTransforms(storedDrawing(m.name)), "saved, closed and opened again");
    for (size_t p = 0; p < reopened.size(); ++p) {
        EXPECT_TRUE(sameInk(decodedInk(reopened[p]), decodedInk(edited[p])))
            << "page " << p + 1 << " printed otherwise once saved and opened again";
        EXPECT_TRUE(printedPart(reopened[p]) == printedPart(edited[p]))
            << "the print file of page " << p + 1 << " differs once saved and opened again";
    }
}

namespace {

// A picture file of that many pixels (as a data URL), its left half black
// and its right half white.
QByteArray halfBlackUrl(const QSize &pixels = kPixels)
{
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter(&image).fillRect(0, 0, pixels.width() / 2, pixels.height(), Qt::black);
    return "data:image/png;base64," + encodedImage(image, "PNG").toBase64();
}

// A picture written in one of the forms other programs write, the point
// (inches) on its ink where the operator clicks it, and the parts it is
// drawn with.
struct Form {
    const char *name;
    QByteArray (*content)();
    QPointF onInk;
};

void PrintTo(const Form &form, std::ostream *os)
{
    *os << form.name;
}

QByteArray image(const QByteArray &attributes)
{
    return "<image id=\"pic\" " + attributes + " xlink:href=\"" + halfBlackUrl() + "\"/>";
}

const Form kForms[]{
    // Placed by x, y, width and height, no transform.
    {"PlacedByItsBox",
     [] { return image("x=\"" + u(1.0) + "\" y=\"" + u(1.0) + "\" width=\"" + u(2.0) + "\" height=\"" + u(1.0) + "\""); },
     {1.4, 1.5}},
    // Sized in inches and in millimetres (lengths of 96 user units to the
    // inch, whatever the drawing's own scale).
    {"SizedInInches",
     [] { return image("x=\"" + u(1.0) + "\" y=\"" + u(1.0) + "\" width=\"1.5in\" height=\"0.75in\""); },
     {1.4, 1.5}},
    {"SizedInMillimetres",
     [] { return image("x=\"" + u(1.0) + "\" y=\"" + u(1.0) + "\" width=\"38.1mm\" height=\"19.05mm\""); },
     {1.4, 1.5}},
    // Masked by a white rectangle over its left three quarters.
    {"MaskedByARectangle",
     [] {
         return "<defs><mask id=\"m\"><rect x=\"" + u(1.0) + "\" y=\"" + u(1.0) + "\" width=\"" + u(1.5)
                + "\" height=\"" + u(1.0) + "\" fill=\"#ffffff\"/></mask></defs>"
                + image("x=\"" + u(1.0) + "\" y=\"" + u(1.0) + "\" width=\"" + u(2.0) + "\" height=\"" + u(1.0)
                        + "\" mask=\"url(#m)\"");
     },
     {1.4, 1.5}},
    // And so by a mask whose region is the page.
    {"MaskedOverThePage",
     [] {
         return "<defs><mask id=\"m\" maskUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"684\" height=\"648\">"
                "<rect x=\"" + u(1.0) + "\" y=\"" + u(1.0) + "\" width=\"" + u(0.5)
                + "\" height=\"" + u(1.0) + "\" fill=\"#ffffff\"/></mask></defs>"
                + image("x=\"" + u(1.0) + "\" y=\"" + u(1.0) + "\" width=\"" + u(2.0) + "\" height=\"" + u(1.0)
                        + "\" mask=\"url(#m)\"");
     },
     {1.2, 1.5}},
    // Clipped in units of its box (a circle over its black half).
    {"ClippedInUnitsOfItsBox",
     [] {
         return "<defs><clipPath id=\"c\" clipPathUnits=\"objectBoundingBox\"><ellipse cx=\"0.25\" cy=\"0.5\" "
                "rx=\"0.2\" ry=\"0.4\"/></clipPath></defs>"
                + image("x=\"" + u(1.0) + "\" y=\"" + u(1.0) + "\" width=\"" + u(2.0) + "\" height=\"" + u(1.0)
                        + "\" clip-path=\"url(#c)\"");
     },
     {1.5, 1.5}},
    // In a group clipped in units of its box.
    {"InAGroupClippedInUnitsOfItsBox",
     [] {
         return "<defs><clipPath id=\"c\" clipPathUnits=\"objectBoundingBox\"><rect x=\"0\" y=\"0\" width=\"0.4\" "
                "height=\"1\"/></clipPath></defs><g clip-path=\"url(#c)\">"
                + image("x=\"" + u(1.0) + "\" y=\"" + u(1.0) + "\" width=\"" + u(2.0) + "\" height=\"" + u(1.0) + "\"")
                + "</g>";
     },
     {1.4, 1.5}},
    // In a drawing nested in the drawing, placed and scaled by its view box.
    {"InANestedDrawing",
     [] {
         return "<svg x=\"" + u(1.0) + "\" y=\"" + u(1.0) + "\" width=\"" + u(2.0) + "\" height=\"" + u(1.0)
                + "\" viewBox=\"0 0 320 160\">" + image("width=\"320\" height=\"160\"") + "</svg>";
     },
     {1.4, 1.5}},
    // In a symbol drawn by a use.
    {"InASymbolUsed",
     [] {
         return "<defs><symbol id=\"s\">" + image("width=\"320\" height=\"160\"")
                + "</symbol></defs><use xlink:href=\"#s\" transform=\"matrix(0.45,0,0,0.45,72,72)\"/>";
     },
     {1.4, 1.5}},
    // In a link.
    {"InALink",
     [] {
         return "<a xlink:href=\"https://example.com/\">"
                + image("x=\"" + u(1.0) + "\" y=\"" + u(1.0) + "\" width=\"" + u(2.0) + "\" height=\"" + u(1.0) + "\"")
                + "</a>";
     },
     {1.4, 1.5}},
    // Clipped by a clip path of its own, in its own units (a circle over its
    // black half).
    {"ClippedByItsOwnClipPath",
     [] {
         return "<defs><clipPath id=\"c\"><circle cx=\"80\" cy=\"80\" r=\"60\"/></clipPath></defs>"
                "<image id=\"pic\" width=\"320\" height=\"160\" transform=\"matrix(0.45,0,0,0.45,72,72)\" "
                "clip-path=\"url(#c)\" xlink:href=\""
                + halfBlackUrl() + "\"/>";
     },
     {1.5, 1.5}},
    // Turned and mirrored by the transform of a group holding it.
    {"InATurnedAndMirroredGroup",
     [] {
         return "<g id=\"holder\" transform=\"rotate(30 216 144) translate(432 0) scale(-1 1)\">"
                + image("x=\"" + u(1.0) + "\" y=\"" + u(1.5) + "\" width=\"" + u(2.0) + "\" height=\"" + u(1.0) + "\"")
                + "</g>";
     },
     {3.2, 2.5}},
};

class PictureForm : public EditThenPrint, public ::testing::WithParamInterface<Form>
{
};

} // namespace

// A picture in a form other programs write is printed where librsvg draws
// it; chosen by a click on its ink and nudged, and in the job saved, closed
// and opened again, it prints where librsvg draws the drawing held and
// stored, dot for dot alike.
TEST_P(PictureForm, NudgedAndSavedPrintsWhereLibrsvgDrawsIt)
{
    const Form &form = GetParam();
    const QByteArray svg = page(form.content() + rect({8.0, 8.0, 1.0, 0.5}, "still"));
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(
        m.open(QStringLiteral("Picture form ") + QLatin1String(form.name), svg, engravingOfAll({"pic", "still"})));
    const QByteArray asDrawn = m.quickPrint();
    const auto label = [&](const char *what) { return std::string(form.name) + ' ' + what; };
    expectBurnedAsRendered(asDrawn, svg, label("as drawn").c_str(), kPictures);
    ASSERT_FALSE(HasFailure()) << "the drawing is not printed as drawn";
    QPointF by;
    ASSERT_NO_FATAL_FAILURE(m.chooseAndNudge(form.onInk, Qt::Key_Right, 20, &by));
    const QByteArray held = drawingHeldForLibrsvg(m);
    const QByteArray edited = m.quickPrint();
    EXPECT_FALSE(sameInk(decodedInk(edited), decodedInk(asDrawn))) << "the nudge changed nothing";
    expectBurnedAsRendered(edited, held, label("nudged").c_str(), kPictures);
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    const QByteArray reopened = m.quickPrint();
    expectBurnedAsRendered(reopened, offsetsInTransforms(storedDrawing(m.name)), label("saved and opened again").c_str(), kPictures);
    EXPECT_TRUE(sameInk(decodedInk(reopened), decodedInk(edited))) << "printed otherwise once saved and opened again";
    EXPECT_TRUE(printedPart(reopened) == printedPart(edited)) << "the print file differs once saved and opened again";
}

INSTANTIATE_TEST_SUITE_P(Forms, PictureForm, ::testing::ValuesIn(kForms),
                         [](const ::testing::TestParamInfo<Form> &info) { return std::string(info.param.name); });

namespace {

// A picture of four bands, each 100 pixels square: grey of a quarter, a
// half and three quarters black, and black at half opacity; placed as a
// strip 4 by 1 inches from (1, 1).
QByteArray shadedPicture()
{
    QImage image(400, 100, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    for (const auto &[band, dark] : {std::pair<int, double>{0, 0.25}, {1, 0.5}, {2, 0.75}})
        painter.fillRect(band * 100, 0, 100, 100, QColor::fromRgbF(1 - dark, 1 - dark, 1 - dark));
    painter.fillRect(300, 0, 100, 100, QColor(0, 0, 0, 128));
    painter.end();
    return pictureOf(encodedImage(image, "PNG"), "png", image.size(), {1.0, 1.0, 4.0, 1.0}, "shaded", 0, true);
}

// Inside each band of the strip, moved by `by` (inches).
std::vector<QRectF> bandBoxes(const QPointF &by = {})
{
    std::vector<QRectF> boxes;
    for (int band = 0; band < 4; ++band)
        boxes.push_back(QRectF(1.15 + band, 1.15, 0.7, 0.7).translated(by));
    return boxes;
}

struct Dithering {
    const char *name;
    int value;
};

class PictureShades : public EditThenPrint, public ::testing::WithParamInterface<Dithering>
{
};

} // namespace

// A picture of grey bands and a band of half-transparent black, engraved by
// a process of each dithering: each band burned as densely as librsvg draws
// it dark; nudged, and in the job saved, closed and opened again, the same.
TEST_P(PictureShades, BurnedAsDarkAsDrawnAfterAMoveAndASave)
{
    const Dithering dithering = GetParam();
    const QByteArray svg = page(shadedPicture() + rect({8.0, 8.0, 1.0, 0.5}, "still"));
    const QString processes
        = QStringLiteral("<list><process processName=\"E\" processType=\"1\" dithering=\"%1\" passes=\"1\" "
                         "rasterSpeed=\"50\" rasterPower=\"40\"><objects><processPage page=\"0\"><object id=\"shaded\"/>"
                         "<object id=\"still\"/></processPage></objects></process></list>")
              .arg(dithering.value);
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Shades ") + QLatin1String(dithering.name), svg, processes));
    const std::string name = dithering.name;
    expectBurnedShadesAsRendered(m.quickPrint(), svg, (name + " as drawn").c_str(), bandBoxes(), 0.08, "pictureedit");
    QPointF by;
    ASSERT_NO_FATAL_FAILURE(m.chooseAndNudge({1.5, 1.5}, Qt::Key_Down, 30, &by));
    const QByteArray held = drawingHeldForLibrsvg(m);
    const QByteArray edited = m.quickPrint();
    expectBurnedShadesAsRendered(edited, held, (name + " nudged").c_str(), bandBoxes(by), 0.08, "pictureedit");
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    const QByteArray reopened = m.quickPrint();
    expectBurnedShadesAsRendered(reopened, offsetsInTransforms(storedDrawing(m.name)),
                                 (name + " saved and opened again").c_str(), bandBoxes(by), 0.08, "pictureedit");
    EXPECT_TRUE(sameInk(decodedInk(reopened), decodedInk(edited))) << "printed otherwise once saved and opened again";
    EXPECT_TRUE(printedPart(reopened) == printedPart(edited)) << "the print file differs once saved and opened again";
}

INSTANTIATE_TEST_SUITE_P(Ditherings, PictureShades,
                         ::testing::Values(Dithering{"Standard", 1}, Dithering{"FloydSteinberg", 2},
                                           Dithering{"Jarvis", 3}, Dithering{"Stucki", 4}, Dithering{"Bayer", 5}),
                         [](const ::testing::TestParamInfo<Dithering> &info) { return std::string(info.param.name); });

namespace {

// A job whose drawing counts `perInch` user units to the inch (9.5 by 9
// inches all the same) and holds a bar and the part in the corner.
QByteArray unitsDrawing(double perInch)
{
    const auto n = [&](double inches) { return QByteArray::number(inches * perInch, 'g', 10); };
    const auto bar = [&](const QRectF &r, const char *id) {
        return "<rect id=\"" + QByteArray(id) + "\" x=\"" + n(r.x()) + "\" y=\"" + n(r.y()) + "\" width=\""
               + n(r.width()) + "\" height=\"" + n(r.height()) + "\" fill=\"#000000\"/>";
    };
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"9.5in\" "
           "height=\"9in\" viewBox=\"0 0 "
           + n(9.5) + " " + n(9) + "\"><pageSet><page ignore=\"0\" x=\"0\" y=\"0\">" + bar({1.0, 5.0, 1.0, 0.5}, "bar")
           + bar({8.0, 8.0, 1.0, 0.5}, "still") + "</page></pageSet></svg>";
}

struct Units {
    const char *name;
    double perInch;
};

class PastedIntoUnits : public EditThenPrint, public ::testing::WithParamInterface<Units>
{
};

} // namespace

// A picture turned by 20 degrees copied from a job of 72 units to the inch
// and pasted in place into a job of other units: it prints where and as
// large as it was in the job it came from, and so after a nudge and in the
// job saved, closed and opened again.
TEST_P(PastedIntoUnits, APastedPictureKeepsItsPlaceAndSize)
{
    const Units units = GetParam();
    const QRectF drawn(2.0, 2.0, 1.6, 0.8);
    const QByteArray source = page(clearPicture(drawn, "src", 20) + rect({8.0, 8.0, 1.0, 0.5}, "s"));
    {
        EditAndPrint from;
        ASSERT_NO_FATAL_FAILURE(from.open(QStringLiteral("Copied from 72 for ") + QLatin1String(units.name), source,
                                          engravingOfAll({"src", "s"})));
        ASSERT_NO_FATAL_FAILURE(from.choose(turnAbout(drawn.center(), 20).map(QPointF(2.4, 2.4))));
        from.key(Qt::Key_C, Qt::ControlModifier);
    }
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Pasted into ") + QLatin1String(units.name),
                                   unitsDrawing(units.perInch), engravingOfAll({"bar", "still"})));
    const double tolerance = 1.5 / m.pixel + 0.03;
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    m.key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EVENTUALLY(chosenCount(m) == 1, 5000) << "nothing pasted";
    const QRectF black = turnAbout(drawn.center(), 20).mapRect(QRectF(drawn.topLeft(), QSizeF(0.8, 0.8)));
    std::map<QString, Printed> expected{{"bar", {{1.0, 5.0, 1.0, 0.5}}},
                                        {"still", {{8.0, 8.0, 1.0, 0.5}}},
                                        {"pasted", {black}}};
    {
        SCOPED_TRACE("pasted in place");
        expectPrinted(m.quickPrint(), expected, tolerance);
    }
    const QRectF frame = m.info->property("selectionRectInInches").toRectF();
    const QPointF by = m.nudge(Qt::Key_Right, 30);
    ASSERT_EVENTUALLY(QLineF(m.info->property("selectionRectInInches").toRectF().topLeft(), frame.topLeft() + by).length()
                          < 0.02,
                      5000);
    expected["pasted"].box.translate(by);
    const QByteArray edited = m.quickPrint();
    {
        SCOPED_TRACE("pasted and nudged");
        expectPrinted(edited, expected, tolerance);
    }
    expectBurnedAsRendered(edited, drawingHeldForLibrsvg(m), "pasted and nudged", kPictures);
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    const QByteArray reopened = m.quickPrint();
    {
        SCOPED_TRACE("saved, closed and opened again");
        expectPrinted(reopened, expected, tolerance);
    }
    EXPECT_TRUE(sameInk(decodedInk(reopened), decodedInk(edited))) << "printed otherwise once saved and opened again";
    EXPECT_TRUE(printedPart(reopened) == printedPart(edited)) << "the print file differs once saved and opened again";
}

INSTANTIATE_TEST_SUITE_P(UnitsOfTheJob, PastedIntoUnits,
                         ::testing::Values(Units{"Points", 72}, Units{"Pixels", 96}, Units{"Millimetres", 25.4},
                                           Units{"Thousandths", 1000}),
                         [](const ::testing::TestParamInfo<Units> &info) { return std::string(info.param.name); });

namespace {

// PostScript of pages of 9.5 by 9 inches as a program prints them, each a
// picture of grey pixels (its left half black) drawn by the image operator
// into the box (inches from the top left corner) and a bar.
QByteArray postScriptPages(const std::vector<std::pair<QRectF, QRectF>> &pages)
{
    QByteArray hex;
    const int w = kPixels.width(), h = kPixels.height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            hex += x < w / 2 ? "00" : "ff";
    const auto n = [](double v) { return QByteArray::number(v, 'g', 10); };
    QByteArray ps = "%!PS-Adobe-3.0\n%%Pages: " + QByteArray::number(int(pages.size())) + "\n%%EndComments\n";
    int number = 0;
    for (const auto &[picture, bar] : pages) {
        ++number;
        ps += "%%Page: " + QByteArray::number(number) + " " + QByteArray::number(number) + "\n"
              + "<< /PageSize [684 648] >> setpagedevice\ngsave " + n(picture.x() * 72) + " "
              + n(648 - picture.bottom() * 72) + " translate " + n(picture.width() * 72) + " "
              + n(picture.height() * 72) + " scale\n" + n(w) + " " + n(h) + " 8 [" + n(w) + " 0 0 " + n(-h) + " 0 " + n(h)
              + "] {<" + hex + ">} image\ngrestore\n"
              + n(bar.x() * 72) + " " + n(648 - bar.bottom() * 72) + " " + n(bar.width() * 72) + " "
              + n(bar.height() * 72) + " rectfill\nshowpage\n";
    }
    return ps + "%%EOF\n";
}

// The drawing of that PostScript as the intake stores it: converted by the
// dashboard's converter with the dashboard's command line, read page by
// page, corrected and placed on the table of the scene's machine.
QByteArray takenIn(const QByteArray &postScript)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("job.ps")));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(postScript);
    file.close();
    QProcess converter;
    converter.start(qEnvironmentVariable("TALVEX_BINARY_DIR") + QStringLiteral("/dashboard/ghostscript/gswin64c"),
                    {QStringLiteral("-q"), QStringLiteral("-dQUIET"), QStringLiteral("-dNOPAUSE"),
                     QStringLiteral("-dBATCH"), QStringLiteral("-dNOCACHE"), QStringLiteral("-dSAFER"),
                     QStringLiteral("-r1200"), QStringLiteral("-sDEVICE=svg"), QStringLiteral("-sOutputFile=-"),
                     QStringLiteral("-sstdout=nul"), QStringLiteral("-f"), file.fileName()});
    EXPECT_TRUE(converter.waitForFinished(120000));
    EXPECT_EQ(converter.exitCode(), 0) << converter.readAllStandardError().toStdString();
    const QByteArray svg = converter.readAllStandardOutput();
    EXPECT_GE(ConvertedPages(svg).count(), 2) << svg.left(400).toStdString();
    LeftOutParts leftOut;
    return NewJobHandler::storedDrawing(
        svg, std::make_shared<PrinterData>(QStringLiteral("job"), Machine::SORVEK_VANTA_24, QSizeF(24, 12)), leftOut);
}

// Every part of every page of a stored drawing in one engrave process.
QString engravingOfEveryPage(const QByteArray &svg, int pages)
{
    static const QRegularExpression id(QStringLiteral("<(image|path|rect)\\b[^>]*\\bid=\"([^\"]*)\""));
    QString objects;
    for (int p = 0; p < pages; ++p) {
        objects += QStringLiteral("<processPage page=\"%1\">").arg(p);
        for (auto it = id.globalMatch(QString::fromUtf8(pageAlone(svg, p))); it.hasNext();)
            objects += QStringLiteral("<object id=\"%1\"/>").arg(it.next().captured(2));
        objects += QStringLiteral("</processPage>");
    }
    return QStringLiteral("<list><process processName=\"E\" processType=\"1\" passes=\"1\" rasterSpeed=\"50\" "
                          "rasterPower=\"40\"><objects>%1</objects></process></list>")
        .arg(objects);
}

} // namespace

// A job of two pages printed to the suite as PostScript, a picture and a
// bar on each, taken in as the intake stores it: each page prints where
// librsvg draws that page of the stored drawing; the picture of the second
// page turned and nudged and that of the first mirrored, each page prints
// as the drawing the dialog holds, and the same in the job saved, closed
// and opened again.
TEST_F(EditThenPrint, PicturesOfAPrintedJobOfTwoPagesEditedPageByPagePrintAsDrawn)
{
    const QRectF firstPicture(1.0, 1.0, 1.6, 0.8), secondPicture(4.0, 2.0, 1.6, 0.8);
    const QRectF firstBar(1.0, 5.0, 1.0, 0.5), secondBar(5.0, 6.0, 1.0, 0.5);
    const QByteArray stored = takenIn(postScriptPages({{firstPicture, firstBar}, {secondPicture, secondBar}}));
    ASSERT_FALSE(stored.isEmpty());
    ASSERT_EQ(stored.count("<image"), 2) << "the pictures are not stored as pictures";
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Printed pictures"), stored, engravingOfEveryPage(stored, 2)));
    const std::vector<QByteArray> asDrawn = m.quickPrintPages(2);
    expectPagesBurnedAsRendered(asDrawn, offsetsInTransforms(stored), "taken in");
    // Where the program printed them.
    const auto blackHalf = [](const QRectF &r) { return QRectF(r.topLeft(), QSizeF(r.width() / 2, r.height())); };
    const double tolerance = 1.5 / m.pixel + 0.03;
    expectPrinted(asDrawn[0], {{"picture", {blackHalf(firstPicture)}}, {"bar", {firstBar}}}, tolerance);
    expectPrinted(asDrawn[1], {{"picture", {blackHalf(secondPicture)}}, {"bar", {secondBar}}}, tolerance);
    ASSERT_FALSE(HasFailure()) << "the job is not printed as taken in";
    const std::vector<Edit> edits{
        {"the second page's picture turned and nudged", [&] {
             ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, 1));
             ASSERT_NO_FATAL_FAILURE(m.choose(secondPicture.topLeft() + QPointF(0.3, 0.4)));
             ASSERT_NO_FATAL_FAILURE(turnBy(m, 30));
             m.nudge(Qt::Key_Down, 30);
         }},
        {"the first page's picture mirrored", [&] {
             ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, 0));
             ASSERT_NO_FATAL_FAILURE(m.choose(firstPicture.topLeft() + QPointF(0.3, 0.4)));
             clickWhereDrawn(named("flipHorizontalButton", m.dialog));
             ASSERT_EVENTUALLY(UndoRedoManager::inst().undoText() == QLatin1String("Transform Item"), 5000);
         }},
    };
    ASSERT_TRUE(makeEdits(edits));
    const QByteArray held = drawingHeldForLibrsvg(m);
    const std::vector<QByteArray> edited = m.quickPrintPages(2);
    for (size_t p = 0; p < edited.size(); ++p)
        EXPECT_FALSE(sameInk(decodedInk(edited[p]), decodedInk(asDrawn[p]))) << "page " << p + 1 << " unchanged";
    expectPagesBurnedAsRendered(edited, held, "taken in and edited");
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    const std::vector<QByteArray> reopened = m.quickPrintPages(2);
    expectPagesBurnedAsRendered(reopened, offsetsInTransforms(storedDrawing(m.name)), "taken in, saved and opened again");
    for (size_t p = 0; p < reopened.size(); ++p)
        EXPECT_TRUE(printedPart(reopened[p]) == printedPart(edited[p]))
            << "the print file of page " << p + 1 << " differs once saved and opened again";
}

namespace {

// A black picture in a group clipped to a circle of 0.35 inches about
// (`middle`), and the part in the corner.
QByteArray clippedGroupDrawing(const QPointF &middle)
{
    return page("<defs><clipPath id=\"round\"><circle cx=\"" + u(middle.x()) + "\" cy=\"" + u(middle.y()) + "\" r=\""
                + u(0.35) + "\"/></clipPath></defs><g id=\"clip\" clip-path=\"url(#round)\">"
                + pngPicture({middle.x() - 0.8, middle.y() - 0.4, 1.6, 0.8}, "clipped", false) + "</g>"
                + rect({8.0, 8.0, 1.0, 0.5}, "still"));
}

} // namespace

// A group clipped to a circle duplicated (Ctrl+D) and the copy nudged, and
// copied (Ctrl+C) and pasted in place into another job: each copy is
// clipped as the group is, in the job it is in, and prints as librsvg draws
// the drawing held; so too in each job saved, closed and opened again.
TEST_F(EditThenPrint, ACopyOfAClippedPictureIsClippedAsItsOriginal)
{
    const QPointF middle(2.0, 2.0);
    const QByteArray svg = clippedGroupDrawing(middle);
    {
        EditAndPrint m;
        ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Clipped duplicated"), svg, engravingOfAll({"clipped", "still"})));
        expectBurnedAsRendered(m.quickPrint(), svg, "clipped as drawn", kPictures);
        ASSERT_NO_FATAL_FAILURE(m.choose(middle));
        m.key(Qt::Key_C, Qt::ControlModifier);
        m.key(Qt::Key_D, Qt::ControlModifier);
        ASSERT_EVENTUALLY(chosenCount(m) == 1 && UndoRedoManager::inst().undoText() == QLatin1String("Paste"), 5000);
        m.nudge(Qt::Key_Right, int(std::lround(2 * m.pixel)));
        const QByteArray held = drawingHeldForLibrsvg(m);
        const QByteArray edited = m.quickPrint();
        expectBurnedAsRendered(edited, held, "clipped and its duplicate", kPictures);
        ASSERT_NO_FATAL_FAILURE(m.save(true));
        expectBurnedAsRendered(m.quickPrint(), offsetsInTransforms(storedDrawing(m.name)),
                               "clipped and its duplicate saved and opened again", kPictures);
    }
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Clipped pasted into"), page(rect({5.0, 5.0, 1.0, 0.5}, "bar")
                                                                            + rect({8.0, 8.0, 1.0, 0.5}, "still")),
                                   engravingOfAll({"bar", "still"})));
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    m.key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EVENTUALLY(chosenCount(m) == 1, 5000) << "nothing pasted";
    const QByteArray held = drawingHeldForLibrsvg(m);
    const QByteArray pasted = m.quickPrint();
    expectBurnedAsRendered(pasted, held, "clipped pasted into another job", kPictures);
    // And as it was drawn in the job it came from.
    expectPrinted(pasted,
                  {{"clipped", {QRectF(middle - QPointF(0.35, 0.35), QSizeF(0.7, 0.7))}},
                   {"bar", {{5.0, 5.0, 1.0, 0.5}}},
                   {"still", {{8.0, 8.0, 1.0, 0.5}}}},
                  1.5 / m.pixel + 0.03);
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    const QByteArray reopened = m.quickPrint();
    expectBurnedAsRendered(reopened, offsetsInTransforms(storedDrawing(m.name)),
                           "clipped pasted into another job saved and opened again", kPictures);
    EXPECT_TRUE(printedPart(reopened) == printedPart(pasted)) << "the print file differs once saved and opened again";
}

// A transparent picture in a group with a rectangle, and a JPEG, engraved
// by process E; the JPEG and the grouped picture moved to process F (of
// another power) by the display's context menu: each prints with the power
// of its process, where it was; after an undo the grouped picture is back in
// E; redone, and in the job saved, closed and opened again, in F.
TEST_F(EditThenPrint, PicturesMovedToAnotherProcessPrintWithItsPower)
{
    const QRectF jpeg(1.0, 1.0, 1.6, 0.8), grouped(4.0, 1.0, 1.6, 0.8), groupRect(4.0, 2.5, 0.6, 0.6);
    const QByteArray svg = page(jpegPicture(jpeg, "jpeg") + "<g id=\"pair\">" + clearPicture(grouped, "grouped")
                                + rect(groupRect, "pairRect") + "</g>" + rect({8.0, 8.0, 1.0, 0.5}, "still"));
    const QString processes = QStringLiteral(
        "<list><process processName=\"E\" processType=\"1\" passes=\"1\" rasterSpeed=\"50\" rasterPower=\"40\">"
        "<objects><processPage page=\"0\"><object id=\"jpeg\"/><object id=\"grouped\"/><object id=\"pairRect\"/>"
        "<object id=\"still\"/></processPage></objects></process><process processName=\"F\" processType=\"1\" "
        "passes=\"1\" rasterSpeed=\"50\" rasterPower=\"70\"><objects><processPage page=\"0\"/></objects></process>"
        "</list>");
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Pictures to another process"), svg, processes));
    const double tolerance = 1.5 / m.pixel + 0.03;
    const auto blackHalf = [](const QRectF &r) { return QRectF(r.topLeft(), QSizeF(r.width() / 2, r.height())); };
    std::map<QString, Printed> expected{{"jpeg", {blackHalf(jpeg), true, false, 40}},
                                        {"grouped", {blackHalf(grouped), true, false, 40}},
                                        {"pairRect", {groupRect, true, false, 40}},
                                        {"still", {{8.0, 8.0, 1.0, 0.5}, true, false, 40}}};
    {
        SCOPED_TRACE("as drawn");
        expectPrinted(m.quickPrint(), expected, tolerance);
    }
    ASSERT_FALSE(HasFailure());
    // The JPEG alone, then the grouped picture alone (the group parted).
    const auto moveToF = [&](const QPointF &at) {
        ASSERT_NO_FATAL_FAILURE(m.choose(at));
        ASSERT_TRUE(chooseInTheContextMenu(m.at(at).toPoint(), QStringLiteral("Move Items to Process"),
                                           QStringLiteral("F")))
            << "the menu did not offer the process F";
    };
    ASSERT_NO_FATAL_FAILURE(moveToF(jpeg.topLeft() + QPointF(0.3, 0.4)));
    ASSERT_NO_FATAL_FAILURE(m.choose(grouped.topLeft() + QPointF(0.3, 0.4)));
    m.key(Qt::Key_U, Qt::ControlModifier);
    ASSERT_EVENTUALLY(chosenCount(m) == 2, 5000) << "not ungrouped";
    ASSERT_NO_FATAL_FAILURE(moveToF(grouped.topLeft() + QPointF(0.3, 0.4)));
    expected["jpeg"].engravePower = 70;
    expected["grouped"].engravePower = 70;
    {
        SCOPED_TRACE("moved to F");
        expectPrinted(m.quickPrint(), expected, tolerance);
    }
    m.key(Qt::Key_Z, Qt::ControlModifier);
    expected["grouped"].engravePower = 40;
    {
        SCOPED_TRACE("the last move undone");
        expectPrinted(m.quickPrint(), expected, tolerance);
    }
    m.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    expected["grouped"].engravePower = 70;
    {
        SCOPED_TRACE("redone");
        expectPrinted(m.quickPrint(), expected, tolerance);
    }
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    {
        SCOPED_TRACE("saved, closed and opened again");
        expectPrinted(m.quickPrint(), expected, tolerance);
    }
}

// Pictures turned and then sized along one side by a typed width or height
// (the link of the two off), alone and in a turned group: each prints, and
// the view shows it, as librsvg draws the drawing the dialog holds; and so
// in the job saved, closed and opened again, dot for dot as before.
TEST_F(EditThenPrint, TurnedPicturesSizedAlongOneSidePrintAsShown)
{
    const QByteArray svg = page(clearPicture({1.0, 1.0, 1.6, 0.8}, "alone", 0)
                                + "<g id=\"pair\" transform=\"rotate(-20 360 144)\">"
                                + pngPicture({4.0, 1.5, 1.6, 0.8}, "grouped", true) + rect({6.0, 1.5, 0.6, 0.6}, "pairRect")
                                + "</g>" + rect({8.0, 8.0, 1.0, 0.5}, "still"));
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(
        m.open(QStringLiteral("Turned and sized"), svg, engravingOfAll({"alone", "grouped", "pairRect", "still"})));
    QQuickItem *tools = named("previewTools", m.dialog);
    ASSERT_TRUE(tools);
    const auto sized = [&](const char *field, double inches) {
        ASSERT_NO_FATAL_FAILURE(setLinked(tools, false));
        m.type(field, inches);
        const QRectF frame = m.info->property("selectionRectInInches").toRectF();
        ASSERT_EVENTUALLY(std::abs((field == std::string("widthField") ? m.info->property("selectionRectInInches")
                                                                              .toRectF()
                                                                              .width()
                                                                        : m.info->property("selectionRectInInches")
                                                                              .toRectF()
                                                                              .height())
                                   - inches)
                              < 0.01,
                          5000)
            << "framed " << frame.width() << " by " << frame.height();
    };
    const std::vector<Edit> edits{
        {"the picture turned by 30 degrees and made wider", [&] {
             ASSERT_NO_FATAL_FAILURE(m.choose({1.3, 1.4}));
             ASSERT_NO_FATAL_FAILURE(turnBy(m, 30));
             ASSERT_NO_FATAL_FAILURE(sized("widthField", 2.4));
         }},
        {"the turned group made taller", [&] {
             ASSERT_NO_FATAL_FAILURE(m.choose(turnAbout({5.0, 2.0}, -20).map(QPointF(4.3, 1.9))));
             ASSERT_TRUE(m.info->property("canUngroup").toBool()) << "the group is not chosen";
             ASSERT_NO_FATAL_FAILURE(sized("heightField", 2.0));
         }},
    };
    ASSERT_TRUE(makeEdits(edits));
    const QByteArray held = drawingHeldForLibrsvg(m);
    const QByteArray edited = m.quickPrint();
    expectBurnedAsRendered(edited, held, "turned and sized", kPictures);
    expectShownAsRendered(m, held, "turned and sized", {{0.3, 0.3, 3.2, 2.2}, {3.3, 0.3, 3.8, 3.6}}, kPictures);
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    const QByteArray reopened = m.quickPrint();
    expectBurnedAsRendered(reopened, offsetsInTransforms(storedDrawing(m.name)), "turned and sized, saved and opened again",
                           kPictures);
    EXPECT_TRUE(printedPart(reopened) == printedPart(edited)) << "the print file differs once saved and opened again";
}

namespace {

// A picture drawn by uses of it, as other programs write copies: kept among
// the definitions and used twice, or drawn and used once more.
struct Uses {
    const char *name;
    QByteArray content;
};

void PrintTo(const Uses &uses, std::ostream *os)
{
    *os << uses.name;
}

class PictureUses : public EditThenPrint, public ::testing::WithParamInterface<Uses>
{
};

const Uses kUses[]{
    {"KeptAndUsedTwice",
     "<defs><image id=\"kept\" width=\"320\" height=\"160\" xlink:href=\"" + halfBlackUrl()
         + "\"/></defs><use id=\"first\" xlink:href=\"#kept\" transform=\"matrix(0.45,0,0,0.45,72,72)\"/>"
           "<use id=\"second\" xlink:href=\"#kept\" transform=\"matrix(0.45,0,0,0.45,72,288)\"/>"},
    {"DrawnAndUsedOnceMore",
     "<image id=\"drawn\" width=\"320\" height=\"160\" transform=\"matrix(0.45,0,0,0.45,72,72)\" xlink:href=\""
         + halfBlackUrl() + "\"/><use id=\"again\" xlink:href=\"#drawn\" transform=\"translate(0,216)\"/>"},
};

} // namespace

// A job of a drawing whose picture is drawn twice by uses, its processes
// made as the job is opened: both copies print where librsvg draws them;
// the first nudged, and in the job saved, closed and opened again, both
// still print, each where it is.
TEST_P(PictureUses, EveryCopyPrintsAndKeepsItsPlaceThroughASave)
{
    const Uses &uses = GetParam();
    const QByteArray svg = page(uses.content + rect({8.0, 8.0, 1.0, 0.5}, "still"));
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Picture uses ") + QLatin1String(uses.name), svg,
                                   QStringLiteral("<list/>")));
    const std::string name = uses.name;
    expectBurnedAsRendered(m.quickPrint(), svg, (name + " as drawn").c_str(), kPictures);
    ASSERT_FALSE(HasFailure()) << "the drawing is not printed as drawn";
    QPointF by;
    ASSERT_NO_FATAL_FAILURE(m.chooseAndNudge({1.4, 1.4}, Qt::Key_Right, 30, &by));
    const QByteArray held = drawingHeldForLibrsvg(m);
    const QByteArray edited = m.quickPrint();
    expectBurnedAsRendered(edited, held, (name + " nudged").c_str(), kPictures);
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    const QByteArray reopened = m.quickPrint();
    expectBurnedAsRendered(reopened, offsetsInTransforms(storedDrawing(m.name)), (name + " saved and opened again").c_str(),
                           kPictures);
    EXPECT_TRUE(sameInk(decodedInk(reopened), decodedInk(edited))) << "printed otherwise once saved and opened again";
}

INSTANTIATE_TEST_SUITE_P(Copies, PictureUses, ::testing::ValuesIn(kUses),
                         [](const ::testing::TestParamInfo<Uses> &info) { return std::string(info.param.name); });
