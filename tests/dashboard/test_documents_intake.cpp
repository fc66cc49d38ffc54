// Real-world documents printed with lp into a queue of a private CUPS
// scheduler of the test whose device is the suite's backend, into the real
// dashboard, through the queue's filters and raw: PDF of many pages, of
// mixed sizes and turned pages, cropped, locked, damaged, linearized,
// updated in place, without their fonts, transparent, huge and empty;
// PostScript with and without structure comments, EPS, without a showpage,
// failing part way. Each job CUPS completes is stored once, and its pages
// are held against Ghostscript's reading of what the dashboard was sent
// (the document itself when raw, what the queue's filters make of it
// otherwise): as many pages, each of Ghostscript's size. A job the
// dashboard cannot take is not completed by CUPS, and CUPS tells why.
#include "tests/dashboard/documentpages.h"

#include <gtest/gtest.h>

namespace {

using DocumentPages::DocumentsIntake;
using DocumentPages::PageSize;
using DocumentPages::pagesOfSizes;
using LpJobs::storedJobs;

// The dashboard's converter with a drawing step held to a bound of memory
// far below its own, so that a page of a small PDF goes past it.
class DocumentsIntakeOfBoundedDrawing : public DocumentsIntake
{
protected:
    void SetUp() override
    {
        qputenv("TALVEX_CONVERTER_DRAWING_MEMORY", "150000000");
        DocumentsIntake::SetUp();
    }
    void TearDown() override
    {
        DocumentsIntake::TearDown();
        qunsetenv("TALVEX_CONVERTER_DRAWING_MEMORY");
    }
};

} // namespace

// Documents whose pages are many, of several sizes, turned or cropped:
// every page is stored, in Ghostscript's count and each at its size.
TEST_F(DocumentsIntake, PdfOfManyMixedTurnedAndCroppedPagesIsStoredPageForPage)
{
    QList<PageSize> many;
    for (int p = 0; p < 220; ++p)
        many << (p % 3 == 1 ? PageSize{842, 595} : PageSize{595, 842});
    const QString manyPdf = pdfOf(QStringLiteral("many"), pagesOfSizes(many));
    const QString mixed = pdfOf(QStringLiteral("mixed"), pagesOfSizes({{595, 842}, {842, 595}, {612, 792}, {420, 595},
                                                                        {200, 100}, {1191, 842}}));
    const QString rotated = pdfOf(QStringLiteral("rotated"),
                                  "%!PS\n<< /PageSize [400 600] >> setpagedevice\n"
                                  "[ {ThisPage} << /Rotate 90 >> /PUT pdfmark 0 setgray 10 10 50 50 rectfill showpage\n"
                                  "[ {ThisPage} << /Rotate 180 >> /PUT pdfmark 0 setgray 10 10 50 50 rectfill showpage\n"
                                  "[ {ThisPage} << /Rotate 270 >> /PUT pdfmark 0 setgray 10 10 50 50 rectfill showpage\n"
                                  "0 setgray 10 10 50 50 rectfill showpage\n");
    const QByteArray content = "0 g 120 130 60 30 re f 300 400 40 40 re f";
    const QString boxes = writeFile(
        QStringLiteral("boxes.pdf"),
        pdfOfObjects({"<< /Type /Catalog /Pages 2 0 R >>",
                      "<< /Type /Pages /Kids [3 0 R 4 0 R 5 0 R 6 0 R] /Count 4 >>",
                      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 500 600] /CropBox [100 100 400 500] /Contents 7 0 R >>",
                      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 500 600] /CropBox [-50 -50 900 900] /Contents 7 0 R >>",
                      "<< /Type /Page /Parent 2 0 R /MediaBox [-100 -100 400 500] /Contents 7 0 R >>",
                      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 500 600] /CropBox [50 50 450 550] /Rotate 90 "
                      "/Contents 7 0 R >>",
                      stream(content)}));
    const QString offsetTurned = writeFile(
        QStringLiteral("offset-turned.pdf"),
        pdfOfObjects({"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R 4 0 R 5 0 R] /Count 3 >>",
                      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 200] /Contents 6 0 R >>",
                      "<< /Type /Page /Parent 2 0 R /MediaBox [50 50 450 950] /Rotate 90 /Contents 6 0 R >>",
                      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 400 900] /Rotate 270 /Contents 6 0 R >>",
                      stream(content)}));
    // Crop boxes that reach past the media box: above it, all round, below
    // and left of it, and one the page tree gives every page.
    const QString pastMedia = writeFile(
        QStringLiteral("crop-past-media.pdf"),
        pdfOfObjects({"<< /Type /Catalog /Pages 2 0 R >>",
                      "<< /Type /Pages /Kids [3 0 R 4 0 R 5 0 R 6 0 R] /Count 4 /CropBox [0 0 595 1200] >>",
                      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /CropBox [0 400 595 1200] /Contents 7 0 R >>",
                      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /CropBox [-50 -100 700 1000] /Contents 7 0 R >>",
                      "<< /Type /Page /Parent 2 0 R /MediaBox [50 50 595 842] /CropBox [0 -200 400 600] /Contents 7 0 R >>",
                      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 500 600] /Contents 7 0 R >>",
                      stream(content + " 0 0 10 842 re f 100 500 100 100 re f")}));
    const struct {
        const char *what;
        QString document;
        int pages;
    } cases[] = {
        {"220 pages", manyPdf, 220},
        {"crop boxes past the media box", pastMedia, 4},
        {"mixed sizes", mixed, 6},
        {"turned pages", rotated, 4},
        {"crop and media boxes", boxes, 4},
        {"a small landscape page, then turned taller ones off the origin", offsetTurned, 3},
    };
    for (const auto &c : cases)
        for (const bool raw : {true, false})
            ASSERT_NO_FATAL_FAILURE(expectStoredAsGhostscriptReadsIt(QLatin1String(c.what), c.document, raw, c.pages));
}

// PDF as other programs write it: linearized, updated in place, locked
// without an open password, with a damaged cross reference table that
// Ghostscript repairs, with fonts it does not embed, with transparency:
// every page stored as Ghostscript reads it.
TEST_F(DocumentsIntake, PdfAsProgramsWriteItIsStoredAsGhostscriptReadsIt)
{
    const QByteArray three = LpJobs::pagesOfLines({1, 2, 3});
    const QString linearized = pdfWith(QStringLiteral("linearized"), three, {QStringLiteral("-dFastWebView")});
    const QString ownerOnly = pdfWith(QStringLiteral("owner"), three,
                                      {QStringLiteral("-sOwnerPassword=owner"), QStringLiteral("-dEncryptionR=3"),
                                       QStringLiteral("-dKeyLength=128"), QStringLiteral("-dPermissions=-44")});
    // An update appended: a second page and a new page tree.
    const QByteArray page = "0 g 72 72 200 100 re f";
    QList<int> at;
    QByteArray updated = pdfOfObjects({"<< /Type /Catalog /Pages 2 0 R >>",
                                       "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                                       "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R >>",
                                       stream(page)},
                                      &at);
    const int firstXref = updated.lastIndexOf("xref\n");
    const int pagesAt = updated.size();
    updated += "2 0 obj\n<< /Type /Pages /Kids [3 0 R 5 0 R] /Count 2 >>\nendobj\n";
    const int newPageAt = updated.size();
    updated += "5 0 obj\n<< /Type /Page /Parent 2 0 R /MediaBox [0 0 842 595] /Contents 4 0 R >>\nendobj\n";
    const int secondXref = updated.size();
    updated += "xref\n0 1\n0000000000 65535 f \n2 1\n" + QByteArray::number(pagesAt).rightJustified(10, '0')
               + " 00000 n \n5 1\n" + QByteArray::number(newPageAt).rightJustified(10, '0')
               + " 00000 n \ntrailer\n<< /Size 6 /Root 1 0 R /Prev " + QByteArray::number(firstXref)
               + " >>\nstartxref\n" + QByteArray::number(secondXref) + "\n%%EOF\n";
    const QString incremental = writeFile(QStringLiteral("updated.pdf"), updated);
    // Every offset of the table wrong, and its start too.
    QByteArray broken = pdfOfObjects({"<< /Type /Catalog /Pages 2 0 R >>",
                                      "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>",
                                      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 5 0 R >>",
                                      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 300] /Contents 5 0 R >>",
                                      stream(page)});
    broken.replace(" 00000 n \n", "0 00000 n \n");
    broken.replace(broken.lastIndexOf("startxref\n") + 10, 3, "999");
    const QString damaged = writeFile(QStringLiteral("broken-xref.pdf"), broken);
    const QByteArray text = "BT /F1 36 Tf 72 700 Td (Missing font text) Tj /F2 24 Tf 0 -60 Td (Courier too) Tj ET";
    const QString fonts = writeFile(
        QStringLiteral("fonts.pdf"),
        pdfOfObjects({"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R /Resources << /Font << "
                      "/F1 5 0 R /F2 6 0 R >> >> >>",
                      stream(text),
                      "<< /Type /Font /Subtype /TrueType /BaseFont /NoSuchFontAnywhere,Bold /FirstChar 32 /LastChar 126 "
                      "/Widths [] /FontDescriptor 7 0 R >>",
                      "<< /Type /Font /Subtype /Type1 /BaseFont /Courier >>",
                      "<< /Type /FontDescriptor /FontName /NoSuchFontAnywhere,Bold /Flags 32 /FontBBox [0 0 1000 1000] "
                      "/ItalicAngle 0 /Ascent 800 /Descent -200 /CapHeight 700 /StemV 80 >>"}));
    const QString transparent = writeFile(
        QStringLiteral("transparent.pdf"),
        pdfOfObjects({"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R /Group << /S /Transparency "
                      "/CS /DeviceRGB >> /Resources << /ExtGState << /A 5 0 R /M 6 0 R >> >> >>",
                      stream("0 g 72 72 300 300 re f /A gs 1 0 0 rg 150 150 300 300 re f /M gs 0 0 1 rg 200 500 200 "
                             "200 re f"),
                      "<< /Type /ExtGState /ca 0.5 /CA 0.5 >>", "<< /Type /ExtGState /BM /Multiply /ca 0.8 >>"}));
    const struct {
        const char *what;
        QString document;
        int pages;
    } cases[] = {
        {"linearized", linearized, 3},       {"locked without an open password", ownerOnly, 3},
        {"updated in place", incremental, 2}, {"damaged cross reference", damaged, 2},
        {"fonts not embedded", fonts, 1},     {"transparency", transparent, 1},
    };
    for (const auto &c : cases)
        for (const bool raw : {true, false})
            ASSERT_NO_FATAL_FAILURE(expectStoredAsGhostscriptReadsIt(QLatin1String(c.what), c.document, raw, c.pages));
}

// PostScript without structure comments, EPS, a document with a blank page
// between two drawn ones, blank pages of a PDF, and PostScript as older
// programs write it (copypage, Level 1 paper operators, a picture of the
// image operator). (A blank page was stored without its size: its clip an
// empty outline, a page of nothing by nothing.)
TEST_F(DocumentsIntake, PostScriptOfEveryShapeIsStoredAsGhostscriptReadsIt)
{
    const QString bare = writeFile(QStringLiteral("bare.ps"),
                                   "%!\n0 setgray 72 72 100 100 rectfill showpage\n"
                                   "<< /PageSize [842 595] >> setpagedevice 72 72 100 100 rectfill showpage\n"
                                   "<< /PageSize [300 400] >> setpagedevice 72 72 100 100 rectfill showpage\n");
    const QString eps = writeFile(QStringLiteral("drawing.eps"), "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 300 200\n"
                                                                "%%EndComments\n0 setgray 10 10 100 50 rectfill\n%%EOF\n");
    const QString blank = writeFile(QStringLiteral("blank.ps"),
                                    "%!PS-Adobe-3.0\n%%BoundingBox: 0 0 595 842\n%%Pages: 3\n%%EndComments\n"
                                    "%%Page: 1 1\n72 72 100 100 rectfill showpage\n%%Page: 2 2\nshowpage\n"
                                    "%%Page: 3 3\n72 72 100 100 rectfill showpage\n%%EOF\n");
    const QString blankPdf = pdfOf(QStringLiteral("blanks"), LpJobs::pagesOfLines({2, 0, 0, 3}));
    // Pages as older programs make them: a page kept by copypage and drawn
    // on again, Level 1 paper operators, a picture drawn by the image
    // operator.
    QByteArray bits;
    for (int row = 0; row < 32; ++row)
        for (int byte = 0; byte < 8; ++byte)
            bits += (row / 4 + byte) % 2 ? "ff" : row % 8 < 4 ? "0f" : "00";
    const QString older = writeFile(
        QStringLiteral("older.ps"),
        "%!PS-Adobe-2.0\n%%Pages: 4\n%%EndComments\n%%Page: 1 1\n0 setgray 72 72 100 100 rectfill copypage\n"
        "%%Page: 2 2\n300 300 50 50 rectfill showpage\n"
        "%%Page: 3 3\n/a3 where { pop a3 } if 72 1000 100 100 rectfill showpage\n"
        "%%Page: 4 4\n/letter where { pop letter } if 100 100 translate 128 96 scale\n"
        "64 32 1 [64 0 0 32 0 0] {<" + bits + ">} image showpage\n%%EOF\n");
    const struct {
        const char *what;
        QString document;
        int pages;
        QList<bool> raw;
    } cases[] = {
        {"PostScript without comments", bare, 3, {true}},
        {"EPS", eps, 1, {true}},
        {"a blank page between two", blank, 3, {true, false}},
        {"two blank pages in a PDF", blankPdf, 4, {true, false}},
        {"PostScript of older programs", older, 4, {true, false}},
    };
    for (const auto &c : cases)
        for (const bool raw : c.raw)
            ASSERT_NO_FATAL_FAILURE(expectStoredAsGhostscriptReadsIt(QLatin1String(c.what), c.document, raw, c.pages));
}

// EPS printed raw whose bounding box lies away from the origin: inside the
// page, the drawing stays where it is on a page from the origin to the
// box's far corner, as a printer puts it; reaching below or left of the
// origin, it stands on a page of its box. Either way the box holds what
// Ghostscript draws of the EPS on a page of its box (-dEPSCrop), and
// nothing is drawn outside it.
TEST_F(DocumentsIntake, EpsWithItsBoxAwayFromTheOriginIsStoredWholeInItsBox)
{
    const struct {
        const char *name;
        const char *box;
        const char *draw; // fills the box's corners and a bar across it
        PageSize page;
        QPoint boxAt; // the box's upper left corner on the stored page, in points
    } rows[] = {
        {"up-right.eps", "100 200 400 400",
         "100 200 20 20 rectfill 380 380 20 20 rectfill 150 290 200 20 rectfill", {400, 400}, {100, 0}},
        {"past-origin.eps", "-50 -30 250 170",
         "-50 -30 20 20 rectfill 230 150 20 20 rectfill 0 60 200 20 rectfill", {300, 200}, {0, 0}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QString eps = writeFile(QLatin1String(row.name), QByteArray("%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: ")
                                                                   + row.box + "\n%%EndComments\n0 setgray " + row.draw
                                                                   + "\n%%EOF\n");
        const QList<QImage> cropped = gsPages(eps, {QStringLiteral("-dEPSCrop")});
        ASSERT_EQ(cropped.size(), 1);
        const int before = storedJobs().size();
        const int job = lpTitled(QLatin1String(row.name), eps, true);
        ASSERT_GT(job, 0) << lastLp.toStdString();
        ASSERT_NO_FATAL_FAILURE(waitEnded(job));
        const auto stored = storedJobs().mid(before);
        ASSERT_EQ(stored.size(), 1) << output().right(3000).toStdString();
        const QList<PageSize> got = DocumentPages::storedPageSizes(stored.first().drawing);
        ASSERT_EQ(got.size(), 1);
        EXPECT_NEAR(got.first().width, row.page.width, 1) << got.first();
        EXPECT_NEAR(got.first().height, row.page.height, 1) << got.first();
        const QImage page = DocumentPages::storedPage(stored.first().drawing, 0, got.first());
        const QRect box(QPoint(int(row.boxAt.x() / DocumentPages::kPointsPerDot), int(row.boxAt.y() / DocumentPages::kPointsPerDot)),
                        cropped.first().size());
        ASSERT_TRUE(page.rect().contains(box)) << page.width() << "x" << page.height();
        const QImage inBox = page.copy(box);
        const int dark = DocumentPages::darkDots(cropped.first());
        ASSERT_GT(dark, 100);
        EXPECT_LE(DocumentPages::unmatchedDots(cropped.first(), inBox), 2 + dark / 20) << "of " << dark;
        EXPECT_LE(DocumentPages::unmatchedDots(inBox, cropped.first()), 2 + dark / 20) << "of " << dark;
        EXPECT_EQ(DocumentPages::darkDots(page), DocumentPages::darkDots(inBox)) << "drawn outside the box";
    }
}

// PostScript without structure comments printed through the queue's
// filters, on the queue's paper and on the papers lp asks for: each page
// that does not set its size stands on that paper, as a printer of the
// queue prints it (Ghostscript with that paper). (The page was stored on the
// printable area the filters name, 600 x 780 points of a Letter queue.)
TEST_F(DocumentsIntake, PostScriptWithoutCommentsThroughTheQueueIsStoredOnThePaperOfTheJob)
{
    const QString bare = writeFile(QStringLiteral("bare.ps"),
                                   "%!\n0 setgray 72 72 100 100 rectfill 0 0 20 20 rectfill showpage\n"
                                   "<< /PageSize [842 595] >> setpagedevice 72 72 100 100 rectfill showpage\n");
    const struct {
        const char *paper; // Ghostscript's name of the job's paper
        QStringList lpOptions;
    } cases[] = {
        {"letter", {}}, // the queue's own
        {"a4", {QStringLiteral("-o"), QStringLiteral("media=A4")}},
        {"legal", {QStringLiteral("-o"), QStringLiteral("media=Legal")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.paper);
        ASSERT_NO_FATAL_FAILURE(expectStoredAsGhostscriptReadsIt(QStringLiteral("PostScript without comments"), bare,
                                                                 false, 2, c.lpOptions,
                                                                 {QStringLiteral("-sPAPERSIZE=") + QLatin1String(c.paper)}));
    }
}

// Pictures and plain text as a user prints them, through the queue's own
// filters: stored as the filters lay them on the queue's paper.
TEST_F(DocumentsIntake, PicturesAndTextThroughTheQueueAreStoredAsItsFiltersLayThemOut)
{
    QImage picture(600, 400, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int y = 40; y < 360; ++y)
        for (int x = 40; x < 560; ++x)
            if (x < 200 || y > 300 || (x - 400) * (x - 400) + (y - 150) * (y - 150) < 80 * 80)
                picture.setPixel(x, y, qRgb(0, 0, 0));
    const QString png = dir.filePath(QStringLiteral("picture.png"));
    const QString jpeg = dir.filePath(QStringLiteral("photo.jpg"));
    ASSERT_TRUE(picture.save(png));
    ASSERT_TRUE(picture.save(jpeg, "JPEG", 90));
    QByteArray text;
    for (int line = 1; line <= 150; ++line)
        text += "Line " + QByteArray::number(line) + " of the notes, with some words after it\n";
    const QString notes = writeFile(QStringLiteral("notes.txt"), text);
    const QString bmp = dir.filePath(QStringLiteral("scan.bmp"));
    const QString pnm = dir.filePath(QStringLiteral("scan.ppm"));
    ASSERT_TRUE(picture.save(bmp, "BMP"));
    ASSERT_TRUE(picture.save(pnm, "PPM"));
    // Letters outside ASCII, tabs, a form feed and a line longer than the
    // page is wide.
    const QString letters = writeFile(QStringLiteral("letters.txt"),
                                      "Gr\xc3\xbc\xc3\x9f\x65 \xc3\xa0 la cr\xc3\xa8me\tbr\xc3\xbbl\xc3\xa9\x65\n"
                                      "\xce\xb1\xce\xb2\xce\xb3 \xd0\xb0\xd0\xb1\xd0\xb2\n\f"
                                      "second page\t\tafter a form feed\n" + QByteArray(300, 'x') + "\n");
    const struct {
        const char *what;
        QString document;
    } cases[] = {
        {"a PNG picture", png},
        {"a JPEG photo", jpeg},
        {"a BMP scan", bmp},
        {"a PPM scan", pnm},
        {"three pages of text", notes},
        {"text of many letters", letters},
    };
    for (const auto &c : cases)
        ASSERT_NO_FATAL_FAILURE(expectStoredAsGhostscriptReadsIt(QLatin1String(c.what), c.document, false));
}

// Documents that cannot be read, raw and through the queue's filters: a PDF
// locked by an open password, a picture named as a PDF, a PDF cut short
// inside its page before anything is drawn, PostScript that fails before its first page. Each is
// refused, CUPS tells why, and nothing of it is stored.
TEST_F(DocumentsIntake, DocumentsThatCannotBeReadAreRefusedWithTheReason)
{
    const QString locked = pdfWith(QStringLiteral("locked"), LpJobs::pagesOfLines({1, 2}),
                                   {QStringLiteral("-sOwnerPassword=owner"), QStringLiteral("-sUserPassword=user"),
                                    QStringLiteral("-dEncryptionR=3"), QStringLiteral("-dKeyLength=128")});
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::black);
    const QString misnamed = dir.filePath(QStringLiteral("picture.pdf"));
    ASSERT_TRUE(picture.save(misnamed, "PNG"));
    const QByteArray whole = pdfOfObjects({"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                                           "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R >>",
                                           stream("0 g 72 72 200 100 re f")});
    // Cut inside its page's drawing, before anything is drawn.
    const QString cut = writeFile(QStringLiteral("cut.pdf"), whole.left(whole.indexOf(" re f")));
    const QString failing = writeFile(QStringLiteral("failing.ps"), "%!PS-Adobe-3.0\n%%EndComments\nnosuchoperator\n"
                                                                   "72 72 100 100 rectfill showpage\n%%EOF\n");
    const struct {
        const char *what;
        QString document;
        bool raw;
        const char *reason; // in the job's message in CUPS
    } cases[] = {
        {"locked", locked, true, "password"},
        {"locked", locked, false, "password"},
        {"a picture named as a PDF", misnamed, true, "not PostScript"},
        {"a picture named as a PDF", misnamed, false, "trailer"},
        {"a PDF cut short", cut, true, "damaged"},
        {"a PDF cut short", cut, false, "trailer"},
        {"PostScript failing before its first page", failing, true, "nosuchoperator"},
        {"PostScript failing before its first page", failing, false, "nosuchoperator"},
    };
    for (const auto &c : cases)
        ASSERT_NO_FATAL_FAILURE(expectRefusedWithReason(QLatin1String(c.what), c.document, c.raw, c.reason));
    // The operator hears that the locked PDF sent raw is locked, and not that
    // it is damaged (the dashboard's message and CUPS's said both).
    const int before = output().size();
    int job = 0;
    ASSERT_NO_FATAL_FAILURE(expectRefusedWithReason(QStringLiteral("locked again"), locked, true, "password", &job));
    EXPECT_FALSE(DocumentPages::jobMessage(cupsd, job).contains("damaged")) << DocumentPages::jobMessage(cupsd, job).toStdString();
    const QByteArray heard = output().mid(before);
    EXPECT_TRUE(heard.contains("The job could not be converted")) << heard.right(3000).toStdString();
    EXPECT_TRUE(heard.contains("locked by a password")) << heard.right(3000).toStdString();
    EXPECT_FALSE(heard.contains("damaged")) << heard.right(3000).toStdString();
}

// A document of 300 MB, a scan of 12,000 by 12,500 dots written out in hex
// as a scanner's driver writes it, printed raw: stored whole, as Ghostscript
// draws it.
TEST_F(DocumentsIntake, AThreeHundredMegabyteScanIsStoredAsGhostscriptDrawsIt)
{
    QFile big(dir.filePath(QStringLiteral("scan.ps")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write("%!PS-Adobe-3.0\n%%Pages: 1\n%%EndComments\n%%Page: 1 1\n72 72 translate 450 450 scale\n"
              "/line 12000 string def 12000 12500 8 [12000 0 0 12500 0 0] { currentfile line readhexstring pop } "
              "image\n");
    // Squares of 500 dots, black and white in turn.
    QByteArray rows[2];
    for (int x = 0; x < 12000; ++x) {
        rows[0] += (x / 500) % 2 ? "00" : "ff";
        rows[1] += (x / 500) % 2 ? "ff" : "00";
    }
    for (int y = 0; y < 12500; ++y)
        ASSERT_GT(big.write(rows[(y / 500) % 2] + '\n'), 0);
    big.write("\nshowpage\n%%EOF\n");
    big.close();
    ASSERT_GT(big.size(), 300000000);
    ASSERT_NO_FATAL_FAILURE(expectStoredAsGhostscriptReadsIt(QStringLiteral("300 MB scan"), big.fileName(), true, 1));
}

// A PDF of a few hundred kilobytes whose one page the drawing step holds in
// memory whole (400,000 triangles in one form), printed raw and through the
// queue's filters: past the drawing step's bound of memory it is refused as
// too large for the memory of the conversion, CUPS and the operator are told
// so with the memory it took and its bound, and nothing is stored. (The
// drawing step took gigabytes of the machine's memory before it failed; then
// CUPS and the operator were told the drawing would take more than 64 MB, a
// bound of the drawing's size that the job was far inside.)
TEST_F(DocumentsIntakeOfBoundedDrawing, APageTooLargeForTheDrawingStepsMemoryIsRefusedAsTooLarge)
{
    QByteArray triangles;
    for (int i = 0; i < 400000; ++i) {
        const int x = i % 500, y = (i / 500) % 800;
        triangles += QByteArray::number(x) + " " + QByteArray::number(y) + " m " + QByteArray::number(x + 3) + " "
                     + QByteArray::number(y + 3) + " l " + QByteArray::number(x + 6) + " " + QByteArray::number(y)
                     + " l h f\n";
    }
    const QString file = writeFile(
        QStringLiteral("triangles.pdf"),
        pdfOfObjects({"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R /Resources << /XObject "
                      "<< /F1 5 0 R >> >> >>",
                      stream("q /F1 Do Q"),
                      stream(qCompress(triangles, 6).mid(4), "/Type /XObject /Subtype /Form /BBox [0 0 595 842] "
                                                             "/Filter /FlateDecode")}));
    ASSERT_LT(QFileInfo(file).size(), 4 * 1024 * 1024);
    for (const bool raw : {true, false}) {
        int job = 0;
        ASSERT_NO_FATAL_FAILURE(expectRefusedWithReason(QStringLiteral("a page of 400,000 triangles"), file, raw,
                                                        "more memory than the conversion may use", &job));
        // The bound of 150,000,000 bytes, in megabytes.
        EXPECT_TRUE(DocumentPages::jobMessage(cupsd, job).contains("more than its 143 MB"))
            << DocumentPages::jobMessage(cupsd, job).toStdString();
    }
    EXPECT_TRUE(output().contains("The job is too large: drawing a page of it would take more memory"))
        << output().right(3000).toStdString();
    EXPECT_FALSE(output().contains("would take more than 64 MB")) << output().right(3000).toStdString();
}

// Documents as shops send them through the queue's filters, drawn to the
// edges of their pages, with and without lp's page options. Each page is
// stored as Ghostscript draws the document itself on the same paper (the
// queue's filters add nothing and cut nothing of a page of the queue's
// paper), or, where lp asks the filters to lay the pages out anew, as
// Ghostscript draws what the filters made of it. (A document that names its
// paper by its comments alone, A4 on the queue's Letter, was stored on
// Letter with the top of its pages cut off.)
TEST_F(DocumentsIntake, DocumentsDrawnToTheirEdgesThroughTheQueueKeepEveryMark)
{
    // A frame along the page's edges, marks in its corners, a bar across
    // it, and the page's number as that many squares.
    const auto framed = [](const QByteArray &w, const QByteArray &h, int number) {
        QByteArray page = "0 setgray 0 0 " + w + " 4 rectfill 0 " + h + " 4 sub " + w + " 4 rectfill 0 0 4 " + h
                          + " rectfill " + w + " 4 sub 0 4 " + h + " rectfill 0 0 30 30 rectfill " + w + " 30 sub " + h
                          + " 30 sub 30 30 rectfill 60 " + h + " 2 div " + w + " 120 sub 20 rectfill\n";
        for (int i = 0; i < number; ++i)
            page += QByteArray::number(80 + 40 * i) + " 100 20 20 rectfill\n";
        return page;
    };
    const auto document = [&](bool comments, const QList<PageSize> &sizes, const char *orientation = nullptr) {
        QByteArray ps = comments ? "%!PS-Adobe-3.0\n%%Pages: " + QByteArray::number(sizes.size()) + "\n" : "%!\n";
        if (comments && orientation)
            ps += QByteArray("%%Orientation: ") + orientation + "\n";
        if (comments)
            ps += "%%EndComments\n";
        for (int p = 0; p < sizes.size(); ++p) {
            const QByteArray w = QByteArray::number(sizes[p].width), h = QByteArray::number(sizes[p].height);
            if (comments)
                ps += "%%Page: " + QByteArray::number(p + 1) + " " + QByteArray::number(p + 1) + "\n";
            ps += "<< /PageSize [" + w + " " + h + "] >> setpagedevice\n" + framed(w, h, p + 1) + "showpage\n";
        }
        return ps + (comments ? "%%EOF\n" : "");
    };
    const PageSize letter{612, 792}, a4{595, 842}, a4Across{842, 595};
    const QString letterDsc = writeFile(QStringLiteral("letter.ps"), document(true, {letter, letter, letter}));
    const QString letterBare = writeFile(QStringLiteral("letter-bare.ps"), document(false, {letter, letter}));
    // Without structure comments and without setting its size: the page is
    // the paper it is printed on.
    const QString unsized = writeFile(QStringLiteral("unsized.ps"), "%!\n" + framed("612", "792", 1) + "showpage\n"
                                                                    + framed("612", "792", 2) + "showpage\n");
    const QString a4Dsc = writeFile(QStringLiteral("a4.ps"), document(true, {a4, a4}));
    // Its paper named by its comments alone, as many programs write it.
    const auto namedOnly = [&](const char *paper, const PageSize &size) {
        const QByteArray w = QByteArray::number(size.width), h = QByteArray::number(size.height);
        return "%!PS-Adobe-3.0\n%%BoundingBox: 0 0 " + w + " " + h + "\n%%DocumentMedia: " + paper + " " + w + " " + h
               + " 0 () ()\n%%Pages: 2\n%%EndComments\n%%Page: 1 1\n" + framed(w, h, 1) + "showpage\n%%Page: 2 2\n"
               + framed(w, h, 2) + "showpage\n%%EOF\n";
    };
    const QString letterNamed = writeFile(QStringLiteral("letter-named.ps"), namedOnly("Letter", letter));
    const QString a4Named = writeFile(QStringLiteral("a4-named.ps"), namedOnly("A4", a4));
    const QString acrossNamed = writeFile(QStringLiteral("across-named.ps"), namedOnly("A4", a4Across));
    const QString across = writeFile(QStringLiteral("across.ps"), document(true, {a4Across, a4Across}, "Landscape"));
    const QString acrossBare = writeFile(QStringLiteral("across-bare.ps"), document(false, {a4Across}));
    QList<PageSize> fifty;
    for (int p = 0; p < 50; ++p)
        fifty << letter;
    const QString many = pdfOf(QStringLiteral("fifty"), document(true, fifty));
    const QString mixed = pdfOf(QStringLiteral("mixed-edges"), document(true, {letter, a4, a4Across}));
    QByteArray turnedContent = framed("500", "600", 2);
    turnedContent.replace("setgray", "g").replace("rectfill", "re f");
    const QString turned = writeFile(
        QStringLiteral("turned-edges.pdf"),
        pdfOfObjects({"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R 4 0 R 5 0 R] /Count 3 >>",
                      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 500 600] /Rotate 90 /Contents 6 0 R >>",
                      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 500 600] /Rotate 270 /Contents 6 0 R >>",
                      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 500 600] /CropBox [50 50 450 550] /Contents 6 0 R >>",
                      stream(turnedContent)}));
    const QStringList onLetter{QStringLiteral("-sPAPERSIZE=letter")};
    const QStringList onA4{QStringLiteral("-sPAPERSIZE=a4")};
    const QStringList lpA4{QStringLiteral("-o"), QStringLiteral("media=A4")};
    // Held against Ghostscript's drawing of the document itself.
    const struct {
        const char *what;
        QString document;
        int pages;
        QStringList lpOptions;
        QStringList gsOptions;
    } asDrawn[] = {
        {"Letter with comments", letterDsc, 3, {}, {}},
        {"Letter without comments", letterBare, 2, {}, {}},
        {"a page of no size of its own on Letter", unsized, 2, {}, onLetter},
        {"a page of no size of its own on A4", unsized, 2, lpA4, onA4},
        {"A4 with comments on A4", a4Dsc, 2, lpA4, {}},
        {"fifty Letter pages", many, 50, {}, {}},
        {"Letter named by its comments alone", letterNamed, 2, {}, onLetter},
        {"A4 named by its comments alone, on A4", a4Named, 2, lpA4, onA4},
        {"A4 named by its comments alone, on the queue's paper", a4Named, 2, {}, onA4},
        {"landscape A4 named by its comments alone, on the queue's paper", acrossNamed, 2, {},
         {QStringLiteral("-dDEVICEWIDTHPOINTS=842"), QStringLiteral("-dDEVICEHEIGHTPOINTS=595")}},
    };
    for (const auto &c : asDrawn)
        ASSERT_NO_FATAL_FAILURE(expectStoredAsGhostscriptReadsIt(QLatin1String(c.what), c.document, false, c.pages,
                                                                 c.lpOptions, c.gsOptions, c.document));
    // Laid out anew by the filters: held against what they made of it, and
    // as many pages as lp asked for.
    const QString range = QStringLiteral("page-ranges=2-3");
    const struct {
        const char *what;
        QString document;
        int pages;
        QStringList lpOptions;
    } laidOut[] = {
        {"A4 on Letter", a4Dsc, 2, {}},
        {"landscape with comments", across, 2, {}},
        {"landscape without comments", acrossBare, 1, {}},
        {"mixed sizes", mixed, 3, {}},
        {"turned and cropped PDF pages", turned, 3, {}},
        {"pages 2 to 3", letterDsc, 2, {QStringLiteral("-o"), range}},
        {"pages 2 to 3 of fifty", many, 2, {QStringLiteral("-o"), range}},
        {"pages 2 to 3 of turned PDF pages", turned, 2, {QStringLiteral("-o"), range}},
        {"lp -o landscape", letterDsc, 3, {QStringLiteral("-o"), QStringLiteral("landscape")}},
        {"lp -o landscape of a PDF", mixed, 3, {QStringLiteral("-o"), QStringLiteral("landscape")}},
        {"lp -o fit-to-page", mixed, 3, {QStringLiteral("-o"), QStringLiteral("fit-to-page")}},
        {"lp -o fit-to-page of landscape", across, 2, {QStringLiteral("-o"), QStringLiteral("fit-to-page")}},
        {"lp -o landscape of A4 named by its comments alone", a4Named, 2, {QStringLiteral("-o"), QStringLiteral("landscape")}},
        {"lp -o fit-to-page of A4 named by its comments alone", a4Named, 2,
         {QStringLiteral("-o"), QStringLiteral("fit-to-page")}},
    };
    for (const auto &c : laidOut)
        ASSERT_NO_FATAL_FAILURE(
            expectStoredAsGhostscriptReadsIt(QLatin1String(c.what), c.document, false, c.pages, c.lpOptions));
}
