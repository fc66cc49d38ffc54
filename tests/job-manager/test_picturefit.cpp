// Pictures whose box has another shape than their pixels: fitted whole and
// centred when the drawing says nothing, placed at an edge, cut to fill the
// box or stretched over it as "preserveAspectRatio" asks, clipped in units
// of the box they are fitted into, and pictures as this program stores them
// when the operator resized them (stretched by their transform, with and
// without the word "none"). Each drawing is opened as a job in the job edit
// dialog of the real window, shown, printed with the dialog's Quick Print
// through the dashboard to a listener of the test, saved, opened again and
// printed again; the view, both prints and the stored job are laid over
// librsvg's rendering of the drawing.
#include "tests/job-manager/rsvgeditprinttestsupport.h"

#include <QImage>
#include <QPainter>

#include <string>
#include <vector>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;
using namespace RsvgEditPrintTest;

const Match kFitted{"picturefit", 2, 200};

struct Drawing {
    const char *name;
    QByteArray svg;
    std::vector<QRectF> boxes; // where its pictures are shown (inches)
};

// A picture of 320 by 160 pixels, its left half black and its right half
// white, as a data URL.
QByteArray halfBlackUrl()
{
    QImage image(320, 160, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter(&image).fillRect(0, 0, 160, 160, Qt::black);
    return "data:image/png;base64," + encodedImage(image, "PNG").toBase64();
}

// The picture in a box (inches, on a page of 72 units an inch).
QByteArray picture(const QRectF &box, const QByteArray &more = QByteArray())
{
    const auto n = [](double inches) { return QByteArray::number(inches * 72); };
    return "<image x=\"" + n(box.x()) + "\" y=\"" + n(box.y()) + "\" width=\"" + n(box.width()) + "\" height=\""
           + n(box.height()) + "\" " + more + " xlink:href=\"" + halfBlackUrl() + "\"/>";
}

// A drawing as other programs write one, without this program's page set.
QByteArray otherProgramsPage(const QByteArray &content)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"9.5in\" "
           "height=\"9in\" viewBox=\"0 0 684 648\">\n"
           + content + "\n</svg>\n";
}

QByteArray fittedPage(const QByteArray &content)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"9.5in\" "
           "height=\"9in\" viewBox=\"0 0 684 648\">\n<pageSet><page ignore=\"0\" x=\"0\" y=\"0\">\n"
           + content + "\n</page></pageSet>\n</svg>\n";
}

std::vector<Drawing> drawings()
{
    return {
        // A square box: the picture is shown 2 by 1 inches, half an inch
        // down; a wide box: 1 by half an inch, in its middle.
        {"CentredWholeByDefault",
         fittedPage(picture({1, 1, 2, 2}) + picture({4, 1, 4, 1})),
         {{0.8, 0.8, 2.4, 2.4}, {3.8, 0.8, 4.4, 1.4}}},
        // At the right edge of a square box, at the left of a wide one, at
        // the bottom of a tall one (its "defer" aside), cut at the right of
        // a tall one.
        {"PlacedAsItSays",
         fittedPage(picture({1, 1, 2, 2}, "preserveAspectRatio=\"xMaxYMax meet\"")
                    + picture({4, 1, 4, 1}, "preserveAspectRatio=\"xMinYMid\"")
                    + picture({1, 4, 1, 3}, "preserveAspectRatio=\"defer xMidYMax meet\"")
                    + picture({4, 4, 1, 2}, "preserveAspectRatio=\"xMinYMin slice\"")),
         {{0.8, 0.8, 2.4, 2.4}, {3.8, 0.8, 4.4, 1.4}, {0.8, 3.8, 1.4, 3.4}, {3.8, 3.8, 1.4, 2.4}}},
        // Cut to fill a tall box (the middle of the picture, black on its
        // left half) and a wide one at its top; stretched over a box when it
        // says none.
        {"CutToFillOrStretched",
         fittedPage(picture({1, 1, 1, 2}, "preserveAspectRatio=\"xMidYMid slice\"")
                    + picture({4, 1, 4, 1}, "preserveAspectRatio=\"xMinYMin slice\"")
                    + picture({1, 4, 3, 1}, "preserveAspectRatio=\"none\"")),
         {{0.8, 0.8, 1.4, 2.4}, {3.8, 0.8, 4.4, 1.4}, {0.8, 3.8, 3.4, 1.4}}},
        // Clipped in units of the box the picture is fitted into (the box's
        // second quarter across), not of its pixels; and so masked.
        {"ClippedAndMaskedInUnitsOfItsBox",
         fittedPage("<defs><clipPath id=\"c\" clipPathUnits=\"objectBoundingBox\"><rect x=\"0.25\" y=\"0\" "
                    "width=\"0.25\" height=\"1\"/></clipPath><mask id=\"m\" maskContentUnits=\"objectBoundingBox\">"
                    "<rect x=\"0.25\" y=\"0\" width=\"0.25\" height=\"1\" fill=\"#ffffff\"/></mask></defs>"
                    + picture({1, 1, 4, 1}, "clip-path=\"url(#c)\"") + picture({1, 4, 4, 1}, "mask=\"url(#m)\"")),
         {{0.8, 0.8, 4.4, 1.4}, {0.8, 3.8, 4.4, 1.4}}},
        // Rings stroked by a gradient whose left half is black and right half
        // white (in units of the ring's box, and over the page): only their
        // left halves are inked, as a fill by it is.
        {"StrokesPaintedByAGradient",
         fittedPage("<defs><linearGradient id=\"half\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"0\"><stop offset=\"0.5\" "
                    "stop-color=\"#000000\"/><stop offset=\"0.5\" stop-color=\"#ffffff\"/></linearGradient>"
                    "<linearGradient id=\"page\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"0\" x2=\"684\" "
                    "y2=\"0\" xlink:href=\"#half\"/></defs>"
                    "<rect x=\"72\" y=\"72\" width=\"144\" height=\"144\" fill=\"none\" stroke=\"url(#half)\" "
                    "stroke-width=\"24\"/><circle cx=\"342\" cy=\"360\" r=\"100\" fill=\"none\" "
                    "style=\"stroke:url(#page);stroke-width:24\"/>"),
         {{0.8, 0.8, 2.4, 2.4}, {3.2, 3.4, 2.8, 2.8}}},
        // As this program stores a picture the operator resized: its box its
        // pixels, stretched by its transform, with the word none and, as
        // jobs stored before were, without it.
        {"StoredResizedPictures",
         fittedPage("<image x=\"0\" y=\"0\" width=\"320\" height=\"160\" preserveAspectRatio=\"none\" "
                    "transform=\"matrix(0.9,0,0,0.45,72,72)\" xlink:href=\"" + halfBlackUrl() + "\"/>"
                    "<image x=\"0\" y=\"0\" width=\"320\" height=\"160\" transform=\"matrix(0.225,0,0,0.9,72,288)\" "
                    "xlink:href=\"" + halfBlackUrl() + "\"/>"),
         {{0.8, 0.8, 4.4, 1.4}, {0.8, 3.8, 1.4, 2.4}}},
        // Pictures with a transform of their own, placed in their box (at
        // its x and y, fitted as it says) before the transform moves them:
        // turned in a square box (centred whole), in a wide one (at its
        // left), in a tall one (cut to fill it) and stretched over one.
        {"TurnedInTheirBoxes",
         otherProgramsPage(picture({1, 1, 2, 2}, "transform=\"rotate(15 144 144)\"")
                    + picture({5, 1, 3, 1}, "preserveAspectRatio=\"xMinYMid meet\" transform=\"rotate(-20 468 108)\"")
                    + picture({1, 5, 1.5, 2.5}, "preserveAspectRatio=\"xMidYMid slice\" transform=\"rotate(30 126 450)\"")
                    + picture({5, 5, 3, 1.5}, "preserveAspectRatio=\"none\" transform=\"rotate(10 468 414)\"")),
         {{0.3, 0.3, 4.2, 4.0}, {4.8, 0.3, 4.4, 4.0}, {0.3, 4.5, 4.2, 4.2}, {4.8, 4.5, 4.4, 4.2}}},
        // Skewed across and down, stretched unevenly and by a whole matrix,
        // in boxes of its shape and of others, at an edge or cut to fill.
        {"SkewedAndStretchedInTheirBoxes",
         otherProgramsPage(picture({1, 1, 2.2, 1.1}, "transform=\"skewX(20)\"")
                    + picture({3.3, 1.3, 1.4, 1.4}, "transform=\"scale(1.5,0.75)\"")
                    + picture({1, 4, 2, 2}, "preserveAspectRatio=\"xMaxYMax meet\" transform=\"skewY(15)\"")
                    + picture({1.4, 2.8, 2.8, 0.8}, "preserveAspectRatio=\"xMidYMin slice\" "
                                                    "transform=\"matrix(0.8,0.3,-0.2,0.9,300,200)\"")),
         {{0.3, 0.3, 4.2, 2.8}, {4.6, 0.3, 4.6, 2.8}, {0.3, 3.5, 4.0, 5.2}, {4.4, 3.5, 4.8, 5.2}}},
        // Turned pictures clipped and masked in the drawing's units: the
        // clip and the mask lie where the box lies (the upper band of the
        // black half of each shows).
        {"TurnedAndClippedWhereTheirBoxLies",
         otherProgramsPage("<defs><clipPath id=\"u\"><rect x=\"108\" y=\"72\" width=\"144\" height=\"54\"/></clipPath>"
                    "<mask id=\"v\"><rect x=\"396\" y=\"72\" width=\"144\" height=\"54\" fill=\"#ffffff\"/></mask>"
                    "</defs>"
                    + picture({1, 1, 3, 1.5}, "clip-path=\"url(#u)\" transform=\"rotate(20 180 126)\"")
                    + picture({5, 1, 3, 1.5}, "mask=\"url(#v)\" transform=\"rotate(-15 468 126)\"")),
         {{0.3, 0.3, 4.4, 3.5}, {4.6, 0.3, 4.6, 3.5}}},
        // Moved and scaled evenly by their transform: the box is placed,
        // then moved with the rest.
        {"MovedAndScaledWithTheirBoxes",
         otherProgramsPage(picture({2, 2, 4, 4}, "transform=\"translate(36 36) scale(0.5)\"")
                    + picture({1, 1, 2.8, 0.7}, "transform=\"translate(300,300)\"")),
         {{0.3, 0.3, 4.2, 4.2}, {4.8, 4.8, 4.4, 3.9}}},
    };
}

void PrintTo(const Drawing &d, std::ostream *os)
{
    *os << d.name;
}

class PictureFit : public EditThenPrint, public ::testing::WithParamInterface<Drawing>
{
};

} // namespace

// Shown and printed as librsvg draws the drawing; saved, opened again and
// printed, the same, and the stored job draws as the drawing did.
TEST_P(PictureFit, ShowAndPrintAsLibrsvgDrawsThem)
{
    const Drawing &d = GetParam();
    expectEditedAndStoredAsRendered(d.name, d.svg, d.boxes, kFitted);
}

INSTANTIATE_TEST_SUITE_P(Drawings, PictureFit, ::testing::ValuesIn(drawings()),
                         [](const ::testing::TestParamInfo<Drawing> &info) { return std::string(info.param.name); });

// A job stored by an earlier version, its pictures turned and scaled by
// their transform and placed by their "x" and "y" after it (one clipped in
// its pixels' units, one without the word "predithered", as pictures in
// the pages of this program's drawings may be), shows and prints as it
// always did: as librsvg draws it with each place moved ahead of the
// transform; saved, opened again and printed, the print file is the same.
TEST_F(EditThenPrint, PicturesOfAJobStoredBeforeShowAndPrintWhereTheyWere)
{
    const QByteArray stored = fittedPage(
        "<defs><clipPath id=\"k\"><path x=\"0\" y=\"0\" d=\"M80,0 L320,0 L320,160 L80,160 Z\"/></clipPath></defs>"
        "<image transform=\"matrix(0.389711,0.225,-0.225,0.389711,0,0)\" rotation=\"0\" x=\"216\" y=\"72\" "
        "width=\"320\" height=\"160\" preserveAspectRatio=\"none\" predithered=\"0\" xlink:href=\""
        + halfBlackUrl() + "\"/>"
        "<image transform=\"matrix(0.45,0,0,0.45,0,0)\" rotation=\"0\" clip-path=\"url(#k)\" x=\"72\" y=\"360\" "
        "width=\"320\" height=\"160\" preserveAspectRatio=\"none\" predithered=\"0\" xlink:href=\""
        + halfBlackUrl() + "\"/>"
        "<image transform=\"matrix(0.45,0,0,0.45,0,0)\" x=\"360\" y=\"360\" width=\"320\" height=\"160\" "
        "preserveAspectRatio=\"none\" xlink:href=\""
        + halfBlackUrl() + "\"/>");
    expectEditedAndStoredAsRendered("Stored before", stored,
                                    {{2.2, 0.7, 2.8, 2.5}, {0.7, 4.7, 2.6, 1.6}, {4.7, 4.7, 2.6, 1.6}}, kFitted,
                                    offsetsInTransforms(stored));
}

// A turned picture of another drawing chosen by a click on its ink and
// nudged prints where librsvg draws the drawing moved as far; saved, closed,
// opened again and printed, it is still there, the print file the same.
TEST_F(EditThenPrint, ATurnedPictureNudgedAndSavedPrintsWhereItWasMoved)
{
    const auto drawing = [](const QPointF &by) {
        return otherProgramsPage("<g transform=\"translate(" + QByteArray::number(by.x() * 72, 'g', 12) + ","
                          + QByteArray::number(by.y() * 72, 'g', 12) + ")\">"
                          + picture({2, 2, 4, 1.5}, "preserveAspectRatio=\"xMaxYMid meet\" transform=\"rotate(25 288 216)\"")
                          + "</g>");
    };
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Turned picture nudged"), drawing({}), QStringLiteral("<list/>")));
    expectBurnedAsRendered(m.quickPrint(), drawing({}), "turned picture as drawn", kFitted);
    QPointF pressed;
    QRectF before;
    ASSERT_NO_FATAL_FAILURE(m.chooseAndNudge({3.88, 2.67}, Qt::Key_Right, 20, &pressed, &before));
    const QPointF by = m.info->property("selectionRectInInches").toRectF().topLeft() - before.topLeft();
    ASSERT_GT(by.x(), 0.05);
    const QByteArray edited = m.quickPrint();
    expectBurnedAsRendered(edited, drawing(by), "turned picture nudged", kFitted);
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    const QByteArray reopened = m.quickPrint();
    expectBurnedAsRendered(reopened, drawing(by), "turned picture saved and opened again", kFitted);
    expectBurnedAsRendered(reopened, offsetsInTransforms(storedDrawing(m.name)), "turned picture stored", kFitted);
    // A viewer reads the stored picture where the job has it.
    expectBurnedAsRendered(reopened, storedDrawing(m.name), "turned picture stored, as viewers read it", kFitted);
    EXPECT_TRUE(printedPart(reopened) == printedPart(edited)) << "the print file differs once saved and opened again";
}
