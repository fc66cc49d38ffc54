// Documents as the intake takes them in: PostScript of pictures of several
// kinds (JPEG pictures of grey and of printer's inks, a picture of a colour
// table, a picture with a mask, a picture of many more pixels than dots),
// lettering and filled shapes, made a PDF by Ghostscript and turned into the
// job's drawing by the dashboard's converter as the intake runs it. The job
// is opened in the job edit dialog and printed with Quick Print through the
// dashboard to a listener of the test on 127.0.0.1, saved, closed, opened
// again and printed again. Each print is decoded and laid over
// Ghostscript's rendering of the PDF at the print's resolution: every dot the
// document inks is burned and nothing is burned where it is white.
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/ghostscriptoracletestsupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <string>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;
using namespace GhostscriptOracle;

// Blocks of black and white, drawn by Ghostscript as a JPEG picture of the
// device's kind (grey, or printer's inks) at 36 dots an inch.
QByteArray jpegOfBlocks(const QDir &dir, const QString &device)
{
    const QString ps = writeFile(dir, QStringLiteral("blocks.ps"),
                                 "%!PS\n<< /PageSize [160 80] >> setpagedevice\n"
                                 "0 0 40 80 rectfill 80 0 40 40 rectfill 120 40 40 40 rectfill showpage\n");
    const QString jpeg = dir.filePath(device + QStringLiteral(".jpg"));
    run(QStringLiteral("gs"), gsRun(device, jpeg) << QStringLiteral("-r36") << ps);
    return readFile(jpeg);
}

// A JPEG picture placed in the box (points from the page's lower left) by
// its own data in the document.
QByteArray placedJpeg(const QByteArray &jpeg, const QByteArray &colourSpace, const QByteArray &decode, int w, int h,
                      const QByteArray &box)
{
    return "gsave " + box + " scale " + colourSpace + " setcolorspace\n<< /ImageType 1 /Width " + QByteArray::number(w)
           + " /Height " + QByteArray::number(h) + " /BitsPerComponent 8 /Decode [" + decode + "] /ImageMatrix ["
           + QByteArray::number(w) + " 0 0 -" + QByteArray::number(h) + " 0 " + QByteArray::number(h)
           + "] /DataSource currentfile /ASCIIHexDecode filter /DCTDecode filter >> image\n" + jpeg.toHex() + ">\ngrestore\n";
}

// The document: a page of 6 x 4 inches holding each kind of picture, a
// line of lettering and shapes.
QByteArray document(const QDir &dir)
{
    QByteArray ps = "%!PS-Adobe-3.0\n%%Pages: 1\n%%EndComments\n%%Page: 1 1\n<< /PageSize [432 288] >> setpagedevice\n";
    ps += placedJpeg(jpegOfBlocks(dir, QStringLiteral("jpeggray")), "/DeviceGray", "0 1", 80, 40,
                     "20 200 translate 120 60");
    ps += placedJpeg(jpegOfBlocks(dir, QStringLiteral("jpegcmyk")), "/DeviceCMYK", "1 0 1 0 1 0 1 0", 80, 40,
                     "160 200 translate 120 60");
    // A picture of a colour table of two entries, turned.
    ps += "gsave 330 200 translate 20 rotate 60 60 scale [/Indexed /DeviceRGB 1 <000000FFFFFF>] setcolorspace\n"
          "<< /ImageType 1 /Width 4 /Height 4 /BitsPerComponent 1 /Decode [0 1] /ImageMatrix [4 0 0 -4 0 4] "
          "/DataSource <50A050A0> >> image grestore\n";
    // A one-bit picture painted through as a mask.
    ps += "gsave 20 110 translate 60 60 scale 0 setgray 8 8 true [8 0 0 -8 0 8] {<F0F0F0F00F0F0F0F>} imagemask "
          "grestore\n";
    // A grey picture of 1200 x 1200 pixels in a box of an inch and a quarter:
    // a black disc on white.
    ps += "gsave 110 100 translate 90 90 scale /row 1200 string def /y 0 def\n"
          "1200 1200 8 [1200 0 0 -1200 0 1200] { 0 1 1199 { dup 600 sub dup mul y 600 sub dup mul add 250000 lt "
          "{ row exch 0 put } { row exch 255 put } ifelse } for /y y 1 add def row } image grestore\n";
    ps += "/Helvetica-Bold findfont 36 scalefont setfont 220 120 moveto (Talvex) show\n"
          "0 setgray 20 20 moveto 200 0 rlineto 0 60 rlineto -200 0 rlineto closepath 40 35 moveto 0 30 rlineto "
          "120 0 rlineto 0 -30 rlineto closepath eofill\n"
          "newpath 330 50 35 0 360 arc fill\nshowpage\n%%EOF\n";
    const QString source = writeFile(dir, QStringLiteral("document.ps"), ps);
    const QString pdf = dir.filePath(QStringLiteral("document.pdf"));
    run(QStringLiteral("gs"), gsRun(QStringLiteral("pdfwrite"), pdf) << source);
    return readFile(pdf);
}

} // namespace

TEST_F(EditThenPrint, ADocumentOfPicturesOfEveryKindPrintsAsDrawnBeforeAndAfterASave)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir work(dir.path());
    const QByteArray pdf = document(work);
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    const QByteArray svg = converted(work, pdf);
    ASSERT_TRUE(svg.contains("<image")) << svg.left(2000).toStdString();

    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Pictures of every kind"), svg, QStringLiteral("<list/>")));
    const QByteArray first = m.quickPrint();
    expectAsDrawn(first, pdf, work, "as taken in");
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    const QByteArray again = m.quickPrint();
    expectAsDrawn(again, pdf, work, "saved and opened again");
}

// A document of one path of a million points (a wave that trembles, stroked
// a point wide, as a plotting program writes a measured curve) and a square:
// taken in, opened and printed with Quick Print, it prints as drawn.
TEST_F(EditThenPrint, ADocumentOfAPathOfAMillionPointsPrintsAsDrawn)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir work(dir.path());
    const QString source = writeFile(
        work, QStringLiteral("million.ps"),
        "%!PS-Adobe-3.0\n%%Pages: 1\n%%EndComments\n%%Page: 1 1\n<< /PageSize [432 288] >> setpagedevice\n"
        "0 setgray 1 setlinewidth 20 140 moveto 0 1 999999 { dup 0.00022 mul 20 add exch dup 0.0036 mul sin 100 "
        "mul 140 add exch 2 mod 0.3 mul add lineto } for stroke\n300 40 100 100 rectfill showpage\n%%EOF\n");
    const QString pdf = work.filePath(QStringLiteral("million.pdf"));
    run(QStringLiteral("gs"), gsRun(QStringLiteral("pdfwrite"), pdf) << source);
    const QByteArray document = readFile(pdf);
    const QByteArray svg = converted(work, document);
    ASSERT_GT(svg.count(" L "), 990000) << "the path's points were not kept";

    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("A million points"), svg, QStringLiteral("<list/>")));
    expectAsDrawn(m.quickPrint(), document, work, "a million points");
}
