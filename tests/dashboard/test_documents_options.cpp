// Documents as operators print them, with the options print dialogs give
// lp, into a queue of a private CUPS scheduler of the test whose device is
// the suite's backend, into the real dashboard: PDF of mixed sizes and
// turned pages and PostScript as other makers' drivers write it, turned,
// fitted, two on a sheet and in ranges of pages; PDF with notes and form
// fields; text in embedded fonts of each kind. Each job CUPS completes is
// stored once, every page of Ghostscript's size with its ink where
// Ghostscript draws it, of the document itself when raw and of what the
// queue's filters make of it with those options otherwise.
#include "tests/dashboard/documentpages.h"

#include <QFont>
#include <QPainter>
#include <QPdfWriter>

#include <gtest/gtest.h>

namespace {

using DocumentPages::DocumentsIntake;

class DocumentsOptions : public DocumentsIntake
{
protected:
    DocumentsOptions() : DocumentsIntake(QStringLiteral("documentoptions"), QStringLiteral("TalvexDocOptions")) {}

    // The fonts of a PDF as poppler's pdffonts lists them (its type column).
    static QByteArray fontList(const QString &pdf)
    {
        QProcess pdffonts;
        pdffonts.start(QStringLiteral("pdffonts"), {pdf});
        EXPECT_TRUE(pdffonts.waitForFinished(60000));
        return pdffonts.readAllStandardOutput();
    }
};

// A mark that shows which way a page stands: a bar along its foot, a square
// above its left end and a smaller one at its right end, in PDF content.
const QByteArray kTurnMarks = "0 g 30 30 200 20 re f 30 80 60 60 re f 250 30 15 15 re f";

} // namespace

// A PDF of mixed sizes and turned pages and PostScript whose pages set
// their own sizes, printed through the queue's filters turned, in every
// orientation lp takes, fitted to the page, two on a sheet and in a range
// of pages: each stored as Ghostscript draws what the filters made of it
// (the filtered document, never the one lp was given). The drivers'
// documents also raw, as Ghostscript draws them.
TEST_F(DocumentsOptions, LpsPageOptionsOnPdfAndPostScriptAreStoredAsTheFilteredDocumentIsDrawn)
{
    const QByteArray mediaBox = "/MediaBox [0 0 ";
    const QString mixedPdf = writeFile(
        QStringLiteral("mixed-turned.pdf"),
        pdfOfObjects({"<< /Type /Catalog /Pages 2 0 R >>",
                      "<< /Type /Pages /Kids [3 0 R 4 0 R 5 0 R 6 0 R 7 0 R] /Count 5 >>",
                      "<< /Type /Page /Parent 2 0 R " + mediaBox + "595 842] /Contents 8 0 R >>",
                      "<< /Type /Page /Parent 2 0 R " + mediaBox + "842 595] /Contents 8 0 R >>",
                      "<< /Type /Page /Parent 2 0 R " + mediaBox + "612 792] /Rotate 90 /Contents 8 0 R >>",
                      "<< /Type /Page /Parent 2 0 R " + mediaBox + "420 595] /Rotate 180 /Contents 8 0 R >>",
                      "<< /Type /Page /Parent 2 0 R " + mediaBox + "500 400] /Rotate 270 /Contents 8 0 R >>",
                      stream(kTurnMarks)}));
    // PostScript as a driver writes it: the media of each page named in its
    // comments and set by the page itself, one page landscape.
    QByteArray driver = "%!PS-Adobe-3.0\n%%Creator: a driver\n%%Pages: 3\n"
                        "%%DocumentMedia: A4 595 842 0 () ()\n%%+ Letter 612 792 0 () ()\n%%+ A5 420 595 0 () ()\n"
                        "%%EndComments\n%%BeginProlog\n/mark { 0 setgray 30 30 200 20 rectfill 30 80 60 60 rectfill "
                        "250 30 15 15 rectfill } bind def\n%%EndProlog\n";
    const char *const media[][3] = {{"A4", "595", "842"}, {"Letter", "792", "612"}, {"A5", "420", "595"}};
    for (int p = 0; p < 3; ++p) {
        const QByteArray n = QByteArray::number(p + 1);
        driver += "%%Page: " + n + " " + n + "\n%%PageMedia: " + media[p][0] + "\n%%BeginPageSetup\n<< /PageSize ["
                  + media[p][1] + " " + media[p][2] + "] >> setpagedevice\n%%EndPageSetup\nmark showpage\n";
    }
    driver += "%%EOF\n";
    const QString driverPs = writeFile(QStringLiteral("driver.ps"), driver);
    const auto o = [](const char *option) { return QStringList{QStringLiteral("-o"), QLatin1String(option)}; };
    const struct {
        const char *what;
        QStringList options;
    } rows[] = {
        {"as it stands", {}},
        {"landscape", o("landscape")},
        {"turned a quarter", o("orientation-requested=4")},
        {"turned the other quarter", o("orientation-requested=5")},
        {"upside down", o("orientation-requested=6")},
        {"fitted to the page", o("fit-to-page")},
        {"two on a sheet", o("number-up=2")},
        {"two on a sheet, landscape", o("number-up=2") + o("landscape")},
        {"pages 2 to 3", o("page-ranges=2-3")},
    };
    for (const QString &document : {mixedPdf, driverPs})
        for (const auto &row : rows)
            ASSERT_NO_FATAL_FAILURE(expectStoredAsGhostscriptReadsIt(
                QLatin1String(row.what) + QStringLiteral(" of ") + QFileInfo(document).fileName(), document, false, -1,
                row.options));
    // Raw, the driver's document is the printer's as it stands.
    ASSERT_NO_FATAL_FAILURE(expectStoredAsGhostscriptReadsIt(QStringLiteral("driver's PostScript"), driverPs, true, 3));
    // Drivers' other ways: a landscape page turned by the page itself under
    // the orientation comments, and a paper set up in a feature of the setup
    // that is not the one the header names, beside a page that sets its own.
    const QByteArray marks = "0 setgray 30 30 200 20 rectfill 30 80 60 60 rectfill 250 30 15 15 rectfill\n";
    const QString turnedByPage = writeFile(
        QStringLiteral("turned-by-page.ps"),
        "%!PS-Adobe-3.0\n%%Orientation: Landscape\n%%BoundingBox: 0 0 595 842\n%%DocumentMedia: A4 595 842 0 () ()\n"
        "%%Pages: 2\n%%EndComments\n%%BeginSetup\n%%BeginFeature: *PageSize A4\n<</PageSize [595 842] "
        "/ImagingBBox null>> setpagedevice\n%%EndFeature\n%%EndSetup\n%%Page: 1 1\n%%PageOrientation: Landscape\n"
        "gsave 90 rotate 0 -595 translate "
            + marks + "grestore showpage\n%%Page: 2 2\n%%PageOrientation: Portrait\n" + marks + "showpage\n%%EOF\n");
    const QString featurePaper = writeFile(
        QStringLiteral("feature-paper.ps"),
        "%!PS-Adobe-3.0\n%%DocumentMedia: A4 595 842 0 () ()\n%%Pages: 2\n%%EndComments\n%%BeginSetup\n[{\n"
        "%%BeginFeature: *PageSize Letter\n<</PageSize [612 792] /ImagingBBox null>> setpagedevice\n%%EndFeature\n"
        "} stopped cleartomark\n%%EndSetup\n%%Page: 1 1\n"
            + marks + "showpage\n%%Page: 2 2\n%%PageBoundingBox: 0 0 842 595\n<< /PageSize [842 595] >> setpagedevice\n"
            + marks + "showpage\n%%EOF\n");
    for (const QString &document : {turnedByPage, featurePaper})
        for (const bool raw : {true, false})
            ASSERT_NO_FATAL_FAILURE(expectStoredAsGhostscriptReadsIt(QFileInfo(document).fileName(), document, raw, 2));
}

// A PDF with notes and form fields, raw and through the queue's filters:
// those meant for print drawn where Ghostscript prints them, a note meant
// for the screen alone left out.
TEST_F(DocumentsOptions, NotesAndFormFieldsOfAPdfAreStoredAsTheyPrint)
{
    const QByteArray bar = stream("0 g 0 0 200 20 re f", "/Type /XObject /Subtype /Form /BBox [0 0 200 20]");
    const QString annotated = writeFile(
        QStringLiteral("annotated.pdf"),
        pdfOfObjects({"<< /Type /Catalog /Pages 2 0 R /AcroForm << /Fields [9 0 R] >> >>",
                      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R "
                      "/Annots [7 0 R 8 0 R 9 0 R] >>",
                      stream("0 g 100 600 100 100 re f"), bar, bar,
                      "<< /Type /Annot /Subtype /Square /Rect [300 600 500 620] /F 4 /AP << /N 5 0 R >> >>",
                      "<< /Type /Annot /Subtype /Square /Rect [300 400 500 420] /F 0 /AP << /N 6 0 R >> >>",
                      "<< /Type /Annot /Subtype /Widget /FT /Tx /T (name) /V (x) /Rect [300 200 500 220] /F 4 "
                      "/AP << /N 5 0 R >> >>"}));
    // Ghostscript draws the page as printed: the square, the printed note
    // and the field.
    const QList<QImage> printed = gsPages(annotated, {QStringLiteral("-dPrinted")});
    ASSERT_EQ(printed.size(), 1);
    ASSERT_NEAR(DocumentPages::darkDots(printed.first()), (50 * 50) + 2 * (100 * 10), 400);
    for (const bool raw : {true, false})
        ASSERT_NO_FATAL_FAILURE(expectStoredAsGhostscriptReadsIt(QStringLiteral("notes and fields"), annotated, raw, 1, {},
                                                                 {QStringLiteral("-dPrinted")}));
}

// Text in embedded fonts of each kind a PDF holds (TrueType, also made of
// OpenType outlines, and compact Type 1 written by the system's PDF
// writers, a Type 3 font of the document's own), and the same PostScript
// holds (Type 42, Type 1, Type 3), raw and through the queue's filters:
// every letter stored where Ghostscript draws it.
TEST_F(DocumentsOptions, TextInEmbeddedFontsOfEachKindIsStoredAsGhostscriptDrawsIt)
{
    // Qt's writer embeds the font files it draws with.
    const auto qtPdf = [this](const QString &name, const QString &family) {
        const QString file = dir.filePath(name);
        QPdfWriter writer(file);
        writer.setPageSize(QPageSize(QPageSize::A5));
        writer.setResolution(72);
        QPainter painter(&writer);
        QFont font(family);
        font.setPixelSize(28);
        painter.setFont(font);
        painter.drawText(QPointF(30, 60), QStringLiteral("Engrave 123 ÄÖÜ"));
        painter.drawText(QPointF(30, 120), QStringLiteral("Quick brown fox"));
        painter.end();
        return file;
    };
    const QString trueType = qtPdf(QStringLiteral("truetype.pdf"), QStringLiteral("DejaVu Sans"));
    const QString openType = qtPdf(QStringLiteral("opentype.pdf"), QStringLiteral("Inter"));
    const QString type1 = pdfWith(QStringLiteral("type1"),
                                  "%!PS\n<< /PageSize [420 595] >> setpagedevice\n/NimbusRoman-Regular findfont 28 scalefont "
                                  "setfont 30 500 moveto (Engrave 123) show 30 440 moveto (Quick brown fox) show "
                                  "showpage\n",
                                  {});
    const QString type3 = pdfWith(
        QStringLiteral("type3"),
        "%!PS\n<< /PageSize [420 595] >> setpagedevice\n"
        "8 dict begin /FontType 3 def /FontMatrix [0.001 0 0 0.001 0 0] def /FontBBox [0 0 1000 1000] def\n"
        "/Encoding 256 array def 0 1 255 { Encoding exch /.notdef put } for Encoding 65 /box put Encoding 66 /bar put\n"
        "/BuildChar { 1000 0 0 0 1000 1000 setcachedevice exch /Encoding get exch get\n"
        "  /box eq { 100 100 800 800 rectfill } { 100 100 800 200 rectfill } ifelse } def\n"
        "currentdict end /Boxes exch definefont pop\n"
        "/Boxes findfont 40 scalefont setfont 30 500 moveto (ABAB BA) show showpage\n",
        {});
    // The same as PostScript, as poppler's pdftops writes it (TrueType as
    // Type 42, compact Type 1 as Type 1).
    const auto postScriptOf = [this](const QString &pdf) {
        const QString ps = dir.filePath(QFileInfo(pdf).completeBaseName() + QStringLiteral(".ps"));
        EXPECT_EQ(QProcess::execute(QStringLiteral("pdftops"), {pdf, ps}), 0);
        return ps;
    };
    const struct {
        const char *what;
        QString document;
        const char *kind; // as pdffonts names it, or the font type the PostScript defines
    } rows[] = {
        {"TrueType", trueType, "CID TrueType"},
        {"TrueType of OpenType outlines", openType, "CID TrueType"},
        {"compact Type 1", type1, "Type 1C"},
        {"Type 3", type3, "Type 3"},
        {"PostScript of Type 42", postScriptOf(trueType), "/FontType 42 def"},
        {"PostScript of Type 1", postScriptOf(type1), "/FontType 1 def"},
        {"PostScript of Type 3", postScriptOf(type3), "/FontType 3 def"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        if (row.document.endsWith(QLatin1String(".pdf"))) {
            const QByteArray fonts = fontList(row.document);
            EXPECT_TRUE(fonts.contains(row.kind)) << fonts.toStdString();
            EXPECT_TRUE(fonts.contains(" yes ")) << "embedded:\n" << fonts.toStdString();
        } else {
            QFile ps(row.document);
            ASSERT_TRUE(ps.open(QIODevice::ReadOnly));
            const QByteArray text = ps.readAll();
            QByteArrayList types;
            for (const QByteArray &line : text.split('\n'))
                if (line.contains("FontType"))
                    types << line.left(80);
            EXPECT_TRUE(text.contains(row.kind)) << types.join('\n').toStdString();
        }
        for (const bool raw : {true, false})
            ASSERT_NO_FATAL_FAILURE(expectStoredAsGhostscriptReadsIt(QLatin1String(row.what), row.document, raw, 1));
    }
}
