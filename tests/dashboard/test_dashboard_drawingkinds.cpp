// Drawings of the kinds operators print from their drawing programs, as PDF
// made by cairo (from an SVG through rsvg-convert) or by Ghostscript's PDF
// writer (from PostScript): printed into the suite through its CUPS
// backend, shown in the dashboard's new-job dialog and printed with its
// Print. What the machine (a raw TCP listener of the test) gets is decoded
// and laid over Ghostscript's rendering of the same PDF at the print's
// resolution: every dot the drawing inks is burned, and nothing is burned
// where the drawing is white.
#include "tests/dashboard/drawingprinttestsupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>

#include <functional>
#include <string>
#include <vector>

using namespace DrawingPrintTest;

namespace {

class DrawingKinds : public DrawingPrint
{
};

// A PNG of `w` x `h` pixels, each pixel from `colour(x, y)`.
QByteArray png(int w, int h, const std::function<QRgb(int, int)> &colour)
{
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, colour(x, y));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return "data:image/png;base64," + bytes.toBase64();
}

// The pages of a PDF by pdfinfo.
int pagesOf(const QByteArray &pdf, const QDir &work)
{
    QFile f(work.filePath(QStringLiteral("pages.pdf")));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(pdf);
    f.close();
    const QString info = QString::fromLatin1(run(QStringLiteral("pdfinfo"), {f.fileName()}));
    return info.section(QStringLiteral("Pages:"), 1).section(QLatin1Char('\n'), 0, 0).trimmed().toInt();
}

} // namespace

// Pages of other sizes than the first, turned and cropped: a landscape first
// page cropped smaller than its paper and off its corner, a page turned a
// quarter, a page taller than any other turned a half with a disc near its
// foot, a page turned three quarters and cropped. Each page prints what it
// draws where Ghostscript has it (the tall page lost its disc: the sheet
// its pages were drawn on was turned to the landscape first page's
// orientation, and the disc fell below it).
TEST_F(DrawingKinds, PagesOfOtherSizesTurnedAndCroppedPrintWhatTheyDraw)
{
    const QByteArray ps = "%!PS-Adobe-3.0\n%%Pages: 4\n%%EndComments\n"
                          "%%Page: 1 1\n<< /PageSize [288 216] >> setpagedevice\n"
                          "[/CropBox [30 20 258 196] /PAGE pdfmark\n"
                          "40 30 moveto 100 0 rlineto 0 50 rlineto -100 0 rlineto closepath fill\n"
                          "220 160 20 0 360 arc fill showpage\n"
                          "%%Page: 2 2\n<< /PageSize [288 216] >> setpagedevice\n"
                          "[ {ThisPage} << /Rotate 90 >> /PUT pdfmark\n"
                          "20 20 moveto 100 0 rlineto 0 50 rlineto -100 0 rlineto closepath fill\n"
                          "240 170 20 0 360 arc fill showpage\n"
                          "%%Page: 3 3\n<< /PageSize [144 400] >> setpagedevice\n"
                          "[ {ThisPage} << /Rotate 180 >> /PUT pdfmark\n"
                          "20 20 moveto 100 0 rlineto 0 50 rlineto -100 0 rlineto closepath fill\n"
                          "100 350 20 0 360 arc fill showpage\n"
                          "%%Page: 4 4\n<< /PageSize [288 216] >> setpagedevice\n"
                          "[ {ThisPage} << /Rotate 270 >> /PUT pdfmark\n"
                          "[/CropBox [10 10 250 200] /PAGE pdfmark\n"
                          "20 20 moveto 100 0 rlineto 0 50 rlineto -100 0 rlineto closepath fill\n"
                          "220 170 20 0 360 arc fill showpage\n%%EOF\n";
    const QByteArray pdf = pdfFromPostScript(ps);
    ASSERT_EQ(pagesOf(pdf, QDir(dir.path())), 4);
    std::vector<PrintFileDecoder::Decoded> got;
    ASSERT_NO_FATAL_FAILURE(printThroughTheDialog(pdf, QStringLiteral("pages of every shape"), 4, &got));
    for (int page = 0; page < 4; ++page)
        expectAsDrawn(got[size_t(page)], pdf, page + 1, "page " + std::to_string(page + 1) + " of every shape");
}

// Pictures as drawing programs put them in a PDF. Cairo's: a black disc on
// a transparent ground (a PNG with alpha, the PDF's image with a soft
// mask), also turned and clipped; grey and colour pictures beside them.
// Ghostscript's PDF writer's: grey, CMYK, indexed and RGB pictures and a
// one-bit picture painted in the current colour (an image mask). Every
// picture is burned where it inks, nothing around it (the transparent
// ground of the disc was burned as a black box, and the page of the one-bit
// picture was burned black whole).
TEST_F(DrawingKinds, PicturesWithTransparencyAndOneBitPicturesPrintAsDrawn)
{
    const QByteArray disc = png(60, 60, [](int x, int y) {
        return (x - 30) * (x - 30) + (y - 30) * (y - 30) < 25 * 25 ? qRgba(0, 0, 0, 255) : qRgba(0, 0, 0, 0);
    });
    const QByteArray grey = png(60, 60, [](int x, int y) { return (x / 10 + y / 10) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0); });
    const QByteArray colour = png(60, 60, [](int x, int y) { return (x / 20 + y / 15) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 90); });
    const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                           "width=\"288pt\" height=\"216pt\" viewBox=\"0 0 288 216\">"
                           "<defs><clipPath id=\"c\"><rect x=\"40\" y=\"110\" width=\"80\" height=\"80\"/></clipPath></defs>"
                           "<image x=\"20\" y=\"20\" width=\"60\" height=\"60\" xlink:href=\"" + disc + "\"/>"
                           "<image x=\"110\" y=\"20\" width=\"60\" height=\"60\" xlink:href=\"" + grey + "\"/>"
                           "<image x=\"200\" y=\"20\" width=\"60\" height=\"60\" xlink:href=\"" + colour + "\"/>"
                           "<g clip-path=\"url(#c)\"><g transform=\"rotate(20 80 150)\"><image x=\"50\" y=\"120\" "
                           "width=\"60\" height=\"60\" xlink:href=\"" + disc + "\"/></g></g>"
                           "<image x=\"160\" y=\"110\" width=\"100\" height=\"90\" preserveAspectRatio=\"none\" "
                           "xlink:href=\"" + disc + "\"/></svg>";
    const QByteArray cairoPdf = pdfFromSvg(svg);
    const QByteArray ps = "%!PS-Adobe-3.0\n%%Pages: 1\n%%EndComments\n%%Page: 1 1\n"
                          "<< /PageSize [288 216] >> setpagedevice\n"
                          "gsave 20 120 translate 60 60 scale 8 8 8 [8 0 0 -8 0 8] "
                          "{<00FF00FF00FF00FFFF00FF00FF00FF0000FF00FF00FF00FFFF00FF00FF00FF00"
                          "00FF00FF00FF00FFFF00FF00FF00FF0000FF00FF00FF00FFFF00FF00FF00FF00>} image grestore\n"
                          "gsave 110 120 translate 60 60 scale 2 2 8 [2 0 0 -2 0 2] "
                          "{<000000FF00000000 00000000000000FF>} false 4 colorimage grestore\n"
                          "gsave 200 120 translate 60 60 scale [/Indexed /DeviceRGB 1 <000000FFFFFF>] setcolorspace\n"
                          "<< /ImageType 1 /Width 4 /Height 4 /BitsPerComponent 1 /Decode [0 1] "
                          "/ImageMatrix [4 0 0 -4 0 4] /DataSource <50A050A0> >> image grestore\n"
                          "gsave 20 20 translate 60 60 scale 2 2 8 [2 0 0 -2 0 2] "
                          "{<000000FFFFFFFFFFFF000000>} false 3 colorimage grestore\n"
                          "gsave 110 20 translate 60 60 scale 0 setgray 8 8 true [8 0 0 -8 0 8] "
                          "{<F0F0F0F00F0F0F0F>} imagemask grestore\n"
                          "0 0 0.5 setrgbcolor 200 20 moveto 60 0 rlineto 0 30 rlineto -60 0 rlineto closepath fill\n"
                          "showpage\n%%EOF\n";
    const QByteArray gsPdf = pdfFromPostScript(ps);
    std::vector<PrintFileDecoder::Decoded> got;
    ASSERT_NO_FATAL_FAILURE(printThroughTheDialog(cairoPdf, QStringLiteral("cairo's pictures"), 1, &got));
    expectAsDrawn(got[0], cairoPdf, 1, "cairo's pictures");
    ASSERT_NO_FATAL_FAILURE(printThroughTheDialog(gsPdf, QStringLiteral("Ghostscript's pictures"), 1, &got));
    expectAsDrawn(got[0], gsPdf, 1, "Ghostscript's pictures");
}

// A tiling pattern (squares every 12 points), a gradient (black for its
// left half) and a soft mask (a square with a round hole in its mask) as
// cairo writes them, beside a shape a little translucent and a hairline
// frame to cut, on one page: the pattern's squares, the gradient's black and
// the holed square are burned as drawn (the pattern's shape and the
// gradient were left unburned, the hole burned), the frame is still cut as
// a line.
TEST_F(DrawingKinds, PatternsGradientsAndSoftMasksPrintAsDrawnBesideCuts)
{
    const QByteArray drawing = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"288pt\" height=\"216pt\" viewBox=\"0 0 288 216\">"
                               "<defs><pattern id=\"p\" width=\"12\" height=\"12\" patternUnits=\"userSpaceOnUse\">"
                               "<rect width=\"6\" height=\"6\" fill=\"black\"/></pattern>"
                               "<mask id=\"m\"><rect x=\"160\" y=\"20\" width=\"100\" height=\"100\" fill=\"white\"/>"
                               "<circle cx=\"210\" cy=\"70\" r=\"30\" fill=\"black\"/></mask>"
                               "<linearGradient id=\"g\" x1=\"0\" x2=\"1\"><stop offset=\"0\" stop-color=\"black\"/>"
                               "<stop offset=\"0.5\" stop-color=\"black\"/><stop offset=\"0.5\" stop-color=\"white\"/>"
                               "<stop offset=\"1\" stop-color=\"white\"/></linearGradient></defs>"
                               "<rect x=\"160\" y=\"150\" width=\"100\" height=\"40\" fill=\"url(#g)\"/>"
                               "<rect x=\"20\" y=\"20\" width=\"120\" height=\"96\" fill=\"url(#p)\"/>"
                               "<rect x=\"160\" y=\"20\" width=\"100\" height=\"100\" fill=\"black\" mask=\"url(#m)\"/>"
                               "<g opacity=\"0.9\"><rect x=\"30\" y=\"140\" width=\"80\" height=\"40\" fill=\"black\"/></g>"
                               "FRAME</svg>";
    const QByteArray frame = "<rect x=\"150\" y=\"140\" width=\"120\" height=\"60\" fill=\"none\" stroke=\"black\" "
                             "stroke-width=\"0.1\"/>";
    const QByteArray pdf = pdfFromSvg(QByteArray(drawing).replace("FRAME", frame));
    const QByteArray withoutFrame = pdfFromSvg(QByteArray(drawing).replace("FRAME", ""));
    std::vector<PrintFileDecoder::Decoded> got;
    ASSERT_NO_FATAL_FAILURE(printThroughTheDialog(pdf, QStringLiteral("patterns and masks"), 1, &got));
    expectAsDrawn(got[0], withoutFrame, 1, "patterns and masks");
    ASSERT_EQ(got[0].strokes.size(), 1u) << "the hairline frame is not cut once";
    const QRectF cut = got[0].strokes.front().boundingRect();
    EXPECT_TRUE(near(cut, QRectF(150 / 72.0, 140 / 72.0, 120 / 72.0, 60 / 72.0), 0.02)) << "cut";
}

// A shape filled white with a thick black stroke, among other shapes (a
// dashed line, a square with a hole, a grey disc with a stroke): the whole
// stroke is burned, both halves of it, and the white inside is not.
TEST_F(DrawingKinds, AWhiteShapeWithAThickStrokeIsBurnedAlongItsWholeStroke)
{
    const QByteArray drawing =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"300\" height=\"300\" viewBox=\"0 0 300 300\">"
        "<line x1=\"20\" y1=\"20\" x2=\"200\" y2=\"20\" stroke=\"black\" stroke-width=\"4\" stroke-dasharray=\"10 5\"/>"
        "<rect x=\"30\" y=\"60\" width=\"80\" height=\"60\" fill=\"white\" stroke=\"black\" stroke-width=\"6\"/>"
        "<path d=\"M150 60 h80 v80 h-80 z M170 80 v40 h40 v-40 z\" fill=\"black\" fill-rule=\"evenodd\"/>"
        "<circle cx=\"80\" cy=\"200\" r=\"40\" fill=\"#808080\" stroke=\"black\" stroke-width=\"3\"/></svg>";
    const QByteArray pdf = pdfFromSvg(drawing);
    std::vector<PrintFileDecoder::Decoded> got;
    ASSERT_NO_FATAL_FAILURE(printThroughTheDialog(pdf, QStringLiteral("white with a thick stroke"), 1, &got));
    expectAsDrawn(got[0], pdf, 1, "white with a thick stroke");
}

int main(int argc, char **argv)
{
    return DashboardAppTest::run(argc, argv);
}
