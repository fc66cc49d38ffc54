// Drawings of the kinds operators print from their drawing programs, as PDF
// made by cairo (from an SVG through rsvg-convert) or by Ghostscript's PDF
// writer (from PostScript): printed into the suite through its CUPS
// backend, shown in the dashboard's new-job dialog and printed with its
// Print. What the machine (a raw TCP listener of the test) gets is decoded
// and laid over Ghostscript's rendering of the same PDF at the print's
// resolution: every dot the drawing inks is burned, and nothing is burned
// where the drawing is white.
#include "tests/dashboard/cupsbackendtestsupport.h"
#include "tests/dashboard/newjobdialogtestsupport.h"

#include "tests/road/burneddots.h"
#include "tests/support/artefactdir.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace NewJobDialogTest;

namespace {

QByteArray run(const QString &program, const QStringList &args, const QByteArray &input = QByteArray())
{
    QProcess p;
    p.start(program, args);
    EXPECT_TRUE(p.waitForStarted(10000)) << program.toStdString();
    if (!input.isNull())
        p.write(input);
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(120000)) << program.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << program.toStdString() << ": " << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput();
}

// A PDF as cairo writes it: the SVG drawn by rsvg-convert.
QByteArray pdfFromSvg(const QByteArray &svg)
{
    return run(QStringLiteral("rsvg-convert"), {QStringLiteral("-f"), QStringLiteral("pdf")}, svg);
}

// A PDF as Ghostscript's PDF writer makes it from PostScript.
QByteArray pdfFromPostScript(const QByteArray &ps)
{
    return run(QStringLiteral("gs"), {QStringLiteral("-q"), QStringLiteral("-dNOPAUSE"), QStringLiteral("-dBATCH"),
                                      QStringLiteral("-dSAFER"), QStringLiteral("-sDEVICE=pdfwrite"),
                                      QStringLiteral("-sOutputFile=-"), QStringLiteral("-")},
               ps);
}

// Ghostscript's rendering of a page of the PDF (its crop box) at `dpi`: a
// dot is ink where the drawing is darker than mid grey, `white` where it is
// lighter than that is white (dots between are left to the dithering).
struct Oracle {
    BurnedDots ink, light;
};
Oracle oracle(const QByteArray &pdf, int page, int dpi, const QDir &work)
{
    const QString in = work.filePath(QStringLiteral("oracle.pdf"));
    QFile f(in);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(pdf);
    f.close();
    const QString out = work.filePath(QStringLiteral("oracle.pgm"));
    run(QStringLiteral("gs"), {QStringLiteral("-q"), QStringLiteral("-dNOPAUSE"), QStringLiteral("-dBATCH"),
                               QStringLiteral("-dSAFER"), QStringLiteral("-sDEVICE=pgmraw"),
                               QStringLiteral("-dUseCropBox"), QStringLiteral("-r%1").arg(dpi),
                               QStringLiteral("-dFirstPage=%1").arg(page), QStringLiteral("-dLastPage=%1").arg(page),
                               QStringLiteral("-sOutputFile=") + out, in});
    const QImage img(out);
    EXPECT_FALSE(img.isNull());
    Oracle o;
    for (BurnedDots *d : {&o.ink, &o.light}) {
        d->width = img.width();
        d->height = img.height();
        d->ink.assign(size_t(d->width) * d->height, 0);
    }
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const int v = qGray(img.pixel(x, y));
            o.ink.ink[size_t(y) * img.width() + x] = v < 96;
            o.light.ink[size_t(y) * img.width() + x] = v < 250;
        }
    return o;
}

class DrawingKinds : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(shopMachineAt(machine)); }
    void TearDown() override { DataTransmitter::setDefaultTiming(DataTransmitter::Timing()); }

    // The PDF printed through the CUPS backend under `name`, shown in the
    // new-job dialog and printed with its Print: the print file of each of
    // its `pages` pages.
    void printThroughTheDialog(const QByteArray &pdf, const QString &name, int pages,
                               std::vector<PrintFileDecoder::Decoded> *got)
    {
        ASSERT_TRUE(pdf.startsWith("%PDF"));
        // A PDF names no job: the new job is the one stored after the last.
        const int last = sql(QStringLiteral("SELECT coalesce(max(ID), 0) FROM NewJobs")).toInt();
        ASSERT_NO_FATAL_FAILURE(printPostScriptThroughCups(pdf, name));
        int id = 0;
        ASSERT_EVENTUALLY((id = sql(QStringLiteral("SELECT coalesce(max(ID), 0) FROM NewJobs")).toInt()) > last
                              && incomingJobs()->currentItem() && incomingJobs()->currentItem()->get("ID").toInt() == id,
                          180000)
            << name.toStdString() << " is not shown";
        NewJobDialog job;
        ASSERT_NO_FATAL_FAILURE(job.open());
        const size_t before = machine.received().size();
        ASSERT_TRUE(job.print->isEnabled());
        job.d->click(job.print);
        ASSERT_EVENTUALLY(machine.received().size() >= before + size_t(pages), 180000) << "nothing reached the machine";
        QTest::qWait(2000);
        const std::vector<std::string> all = machine.received();
        ASSERT_EQ(all.size(), before + size_t(pages));
        got->clear();
        for (size_t i = before; i < all.size(); ++i)
            got->push_back(PrintFileDecoder::decode(QByteArray::fromStdString(all[i])));
    }

    // A page's print laid over the oracle: every inked dot burned (within
    // two dots), nothing burned where the drawing is white.
    void expectAsDrawn(const PrintFileDecoder::Decoded &d, const QByteArray &pdf, int page, const std::string &what)
    {
        EXPECT_TRUE(d.problems.isEmpty()) << what << ": " << d.problems.join('\n').toStdString();
        ASSERT_GT(d.resolution, 0) << what << ": nothing engraved";
        const Oracle o = oracle(pdf, page, d.resolution, QDir(dir.path()));
        const BurnedDots printed = BurnedDots::ofRows(d.rows, o.ink.width, o.ink.height);
        const QString stem = testArtefactDir(QStringLiteral("dashboard")) + QStringLiteral("/drawingkinds-")
                             + QString::fromStdString(what).replace(QLatin1Char(' '), QLatin1Char('-'));
        printed.image().save(stem + QStringLiteral("-printed.png"));
        o.ink.image().save(stem + QStringLiteral("-drawn.png"));
        const qint64 drawn = o.ink.count();
        ASSERT_GT(drawn, 200) << what;
        const qint64 tolerance = std::max<qint64>(40, drawn / 200);
        const qint64 missing = BurnedDots::unmatched(o.ink, printed, 2);
        const qint64 extra = BurnedDots::unmatched(printed, o.light, 2) + printed.offPage;
        EXPECT_LT(missing, tolerance) << what << ": dots drawn and not burned (of " << drawn << ")";
        EXPECT_LT(extra, tolerance) << what << ": dots burned where the drawing is white (of " << drawn << ")";
    }

    RawListener machine;
    QTemporaryDir dir;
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
