// Pages of other shapes than the plain portrait one, as other programs print
// them: PDF and PostScript printed with lp (turned by lp's orientation
// options, fitted, on other media; pages turned, cropped, off the origin
// and of several sizes; PostScript that sets its own page; EPS away from
// the origin) into a queue of a private CUPS scheduler of the test, set up
// as the install sets up the real one, whose device is the suite's CUPS
// backend; taken in by the dashboard, shown in its new-job dialog and
// printed with its Print to a machine that is a raw TCP listener of the
// test. Each page the machine gets is decoded and laid over Ghostscript's
// rendering of what the queue's filters make of the same document at the
// same options (CUPS's cupsfilter with the queue's own driver): every dot
// drawn is burned where Ghostscript has it, nothing where the page is white,
// so nothing is cut off, shifted, mirrored or turned on the way.
#include "tests/dashboard/drawingprinttestsupport.h"
#include "tests/dashboard/lpsenders.h"
#include "tests/support/logcapture.h"

#include "common/machine-control/machinelist/machines.h"
#include "common/machine-control/machines/machine.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace DrawingPrintTest;

namespace {

PrivateCupsd *scheduler = nullptr;
const QString kQueue = QStringLiteral("shapes1");

class PageShapes : public DrawingPrint
{
protected:
    PageShapes()
        : DrawingPrint("127.0.0.235")
    {
    }
    static void SetUpTestSuite()
    {
        scheduler = new PrivateCupsd;
        QStringList queues;
        LpSenders::startScheduler(*scheduler, QStringLiteral("shapes"), 1, &queues);
        ASSERT_EQ(queues.value(0), kQueue);
    }
    static void TearDownTestSuite()
    {
        delete scheduler;
        scheduler = nullptr;
    }

    QString file(const QString &name, const QByteArray &bytes) const
    {
        QFile f(QDir(dir.path()).filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size());
        return f.fileName();
    }

    // What the queue's filters make of the document at those lp options,
    // by CUPS's own filters offline with the queue's driver; a raw job is
    // the document itself.
    QByteArray filtered(const QString &document, const QStringList &options) const
    {
        if (options.contains(QStringLiteral("raw"))) {
            QFile f(document);
            EXPECT_TRUE(f.open(QIODevice::ReadOnly));
            return f.readAll();
        }
        QString ppd;
        for (QDirIterator it(scheduler->folder(), {kQueue + QStringLiteral(".ppd")}, QDir::Files,
                             QDirIterator::Subdirectories);
             it.hasNext();)
            ppd = it.next();
        EXPECT_FALSE(ppd.isEmpty()) << "the queue has no driver file";
        return run(QStringLiteral("cupsfilter"),
                   QStringList{QStringLiteral("-p"), ppd, QStringLiteral("-m"),
                               QStringLiteral("application/vnd.cups-postscript")}
                       + options + QStringList{document});
    }

    // The document printed with lp at those options (each "-o" value
    // after its own "-o"), shown in the new-job dialog and printed with
    // its Print: each of its `pages` pages as Ghostscript draws what the
    // queue's filters make of it (or `drawn`, where given).
    void expectPrintedAsDrawn(const QString &what, const QString &document, const QStringList &options, int pages,
                              const QByteArray &drawn = QByteArray())
    {
        SCOPED_TRACE(what.toStdString());
        QStringList lpOptions;
        for (const QString &o : options)
            lpOptions << QStringLiteral("-o") << o;
        std::vector<PrintFileDecoder::Decoded> got;
        ASSERT_NO_FATAL_FAILURE(printThroughTheDialog(
            [&] {
                ASSERT_FALSE(scheduler
                                 ->run(QStringLiteral("lp"), QStringList{QStringLiteral("-d"), kQueue, QStringLiteral("-t"), what}
                                                                  + lpOptions + QStringList{document})
                                 .isNull())
                    << scheduler->error().toStdString();
            },
            what, pages, &got));
        const QByteArray oracleDocument = drawn.isEmpty() ? filtered(document, lpOptions) : drawn;
        ASSERT_FALSE(oracleDocument.isEmpty());
        for (int page = 0; page < pages; ++page)
            expectAsDrawn(got[size_t(page)], oracleDocument, page + 1,
                          what.toStdString() + " page " + std::to_string(page + 1));
    }
};

// A page of 5 by 7 inches whose marks tell each corner from the others and
// a mirror from the page: a bar along its foot from the left, a square at
// its top left, a disc at its right, a triangle pointing right.
const QByteArray kMarks = "0 setgray 24 24 180 24 rectfill 24 430 50 50 rectfill\n"
                          "300 200 30 0 360 arc fill\n"
                          "newpath 120 250 moveto 220 300 lineto 120 350 lineto closepath fill\n";

QByteArray pdfOfPages(const QList<QByteArray> &pages)
{
    QByteArray ps = "%!PS-Adobe-3.0\n%%Pages: " + QByteArray::number(pages.size()) + "\n%%EndComments\n";
    for (int p = 0; p < pages.size(); ++p)
        ps += "%%Page: " + QByteArray::number(p + 1) + " " + QByteArray::number(p + 1) + "\n" + pages[p] + "showpage\n";
    return pdfFromPostScript(ps + "%%EOF\n");
}

const QByteArray kPortraitPage = "<< /PageSize [360 504] >> setpagedevice\n" + kMarks;

} // namespace

// lp's orientations of a portrait PDF page on the queue's paper: turned a
// quarter either way, a half, and upright as asked.
TEST_F(PageShapes, LpOrientationsOfAPdfPagePrintAsTheQueueTurnsThem)
{
    const QString pdf = file(QStringLiteral("portrait.pdf"), pdfOfPages({kPortraitPage}));
    const struct {
        const char *what;
        QStringList options;
    } cases[] = {
        {"as it came", {}},
        {"landscape", {QStringLiteral("landscape")}},
        {"orientation 4", {QStringLiteral("orientation-requested=4")}},
        {"orientation 5", {QStringLiteral("orientation-requested=5")}},
        {"orientation 6", {QStringLiteral("orientation-requested=6")}},
        {"orientation 3", {QStringLiteral("orientation-requested=3")}},
    };
    for (const auto &c : cases)
        ASSERT_NO_FATAL_FAILURE(expectPrintedAsDrawn(QString::fromLatin1(c.what), pdf, c.options, 1));
}

// The paper asked of lp: A4, Letter, A3, a size of its own (which the
// queue's driver does not know: its default paper), and a tabloid page
// fitted to A4.
TEST_F(PageShapes, LpMediaAndFitToPagePrintOnThePaperTheQueueLaysThemOn)
{
    const QString pdf = file(QStringLiteral("portrait.pdf"), pdfOfPages({kPortraitPage}));
    const QString large = file(QStringLiteral("tabloid.pdf"),
                               pdfOfPages({"<< /PageSize [792 1224] >> setpagedevice\n0 setgray 30 30 700 40 rectfill "
                                           "30 1100 80 80 rectfill 600 600 100 0 360 arc fill\n"}));
    const struct {
        const char *what;
        QString document;
        QStringList options;
    } cases[] = {
        {"on A4", pdf, {QStringLiteral("media=A4")}},
        {"on Letter", pdf, {QStringLiteral("media=Letter")}},
        {"on A3", pdf, {QStringLiteral("media=A3")}},
        {"on A3 landscape", pdf, {QStringLiteral("media=A3"), QStringLiteral("landscape")}},
        {"on a custom size", pdf, {QStringLiteral("media=Custom.100x150mm")}},
        {"tabloid fitted to A4", large, {QStringLiteral("fit-to-page"), QStringLiteral("media=A4")}},
    };
    for (const auto &c : cases)
        ASSERT_NO_FATAL_FAILURE(expectPrintedAsDrawn(QString::fromLatin1(c.what), c.document, c.options, 1));
}

// Documents whose pages are not plain: a PDF of pages turned a quarter, a
// half and three quarters, cropped off their corner, of paper not at the
// origin, of several sizes; PostScript that says it is landscape and sets
// its landscape page; through the queue's filters and raw; and an EPS
// drawing away from the origin and one reaching past it, printed raw.
TEST_F(PageShapes, DocumentsOfTurnedCroppedAndOffsetPagesPrintAsDrawn)
{
    const QByteArray shapes = pdfOfPages(
        {"<< /PageSize [504 360] >> setpagedevice\n[ {ThisPage} << /Rotate 90 >> /PUT pdfmark\n" + kMarks,
         "<< /PageSize [360 504] >> setpagedevice\n[ {ThisPage} << /Rotate 180 >> /PUT pdfmark\n"
         "[/CropBox [20 20 340 470] /PAGE pdfmark\n" + kMarks,
         "<< /PageSize [300 200] >> setpagedevice\n[ {ThisPage} << /Rotate 270 >> /PUT pdfmark\n"
         "0 setgray 20 20 100 30 rectfill 240 150 20 0 360 arc fill\n",
         "<< /PageSize [600 420] >> setpagedevice\n[/CropBox [40 30 580 400] /PAGE pdfmark\n"
         "0 setgray 50 40 200 40 rectfill 520 340 30 0 360 arc fill\n"});
    const QString turned = file(QStringLiteral("turned.pdf"), shapes);
    // A page whose paper does not start at the origin: the PDF by hand.
    QByteArray offset = "%PDF-1.4\n";
    QList<int> at;
    const QByteArray content = "0 g 120 130 60 30 re f 400 600 40 40 re f 130 650 m 200 690 l 130 700 l f";
    const QList<QByteArray> objects{
        "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [100 100 500 720] /Contents 4 0 R >>",
        "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "\nendstream"};
    for (int i = 0; i < objects.size(); ++i) {
        at << offset.size();
        offset += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const int xref = offset.size();
    offset += "xref\n0 5\n0000000000 65535 f \n";
    for (const int o : at)
        offset += QByteArray::number(o).rightJustified(10, '0') + " 00000 n \n";
    offset += "trailer\n<< /Size 5 /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    const QString offsetPdf = file(QStringLiteral("offset.pdf"), offset);
    const QString landscapePs = file(QStringLiteral("landscape.ps"),
                                     "%!PS-Adobe-3.0\n%%Orientation: Landscape\n%%BoundingBox: 0 0 792 612\n"
                                     "%%Pages: 1\n%%EndComments\n%%Page: 1 1\n<< /PageSize [792 612] >> setpagedevice\n"
                                     "0 setgray 30 30 300 40 rectfill 700 520 50 50 rectfill "
                                     "400 300 60 0 360 arc fill showpage\n%%EOF\n");
    // PostScript that sets a page of its own for each page.
    const QString sizes = file(QStringLiteral("sizes.ps"),
                               "%!PS-Adobe-3.0\n%%Pages: 3\n%%EndComments\n"
                               "%%Page: 1 1\n<< /PageSize [400 300] >> setpagedevice\n"
                               "0 setgray 20 20 30 30 rectfill 300 200 60 20 rectfill showpage\n"
                               "%%Page: 2 2\n<< /PageSize [300 600] >> setpagedevice\n"
                               "0 setgray 20 20 30 30 rectfill 200 500 60 20 rectfill showpage\n"
                               "%%Page: 3 3\n<< /PageSize [800 200] >> setpagedevice\n"
                               "0 setgray 20 20 30 30 rectfill 700 150 60 20 rectfill showpage\n%%EOF\n");
    // An EPS drawing printed raw stands where it is drawn on a page from
    // the origin to its bounding box's upper right corner.
    const QByteArray epsDrawing = "0 setgray 210 310 60 30 rectfill 380 430 30 0 360 arc fill\n";
    const QString eps = file(QStringLiteral("away.eps"), "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 200 300 420 470\n"
                                                         "%%EndComments\n" + epsDrawing + "%%EOF\n");
    const QByteArray epsOnItsPage = "%!PS\n<< /PageSize [420 470] >> setpagedevice\n" + epsDrawing + "showpage\n";
    // One that reaches below and left of the origin stands whole on a page
    // of its bounding box.
    const QByteArray pastOriginDrawing = "0 setgray -90 -50 60 30 rectfill 80 50 30 0 360 arc fill\n";
    const QString pastOrigin = file(QStringLiteral("pastorigin.eps"),
                                    "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: -100 -60 120 90\n%%EndComments\n"
                                        + pastOriginDrawing + "%%EOF\n");
    const QByteArray pastOriginOnItsPage
        = "%!PS\n<< /PageSize [220 150] >> setpagedevice\n100 60 translate\n" + pastOriginDrawing + "showpage\n";
    const struct {
        const char *what;
        QString document;
        QStringList options;
        int pages;
        QByteArray drawn;
    } cases[] = {
        {"turned and cropped pages", turned, {}, 4},
        {"turned and cropped pages raw", turned, {QStringLiteral("raw")}, 4},
        {"paper off the origin", offsetPdf, {}, 1},
        {"paper off the origin raw", offsetPdf, {QStringLiteral("raw")}, 1},
        {"landscape PostScript", landscapePs, {}, 1},
        {"PostScript of three page sizes", sizes, {}, 3},
        {"PostScript of three page sizes raw", sizes, {QStringLiteral("raw")}, 3},
        {"landscape PostScript turned by lp", landscapePs, {QStringLiteral("landscape")}, 1},
        {"landscape PostScript raw", landscapePs, {QStringLiteral("raw")}, 1},
        {"EPS away from the origin raw", eps, {QStringLiteral("raw")}, 1, epsOnItsPage},
        {"EPS past the origin raw", pastOrigin, {QStringLiteral("raw")}, 1, pastOriginOnItsPage},
    };
    for (const auto &c : cases)
        ASSERT_NO_FATAL_FAILURE(
            expectPrintedAsDrawn(QString::fromLatin1(c.what), c.document, c.options, c.pages, c.drawn));
}

// Pages the machine's bed cannot hold as they came, printed raw: a
// landscape page wider than the bed and a portrait page taller than it,
// which fits only turned. Each is printed as it came (not turned, not
// shrunk): the operator is told that parts lie outside the work area and
// will not be printed whole, everything the page draws within the bed is
// burned where Ghostscript draws it, and nothing else.
TEST_F(PageShapes, PagesLargerThanTheBedPrintWhatFitsAndTheOperatorIsTold)
{
    ASSERT_TRUE(Machines::inst().activeMachine());
    const QSizeF bed = Machines::inst().activeMachine()->currentTableSize();
    ASSERT_GT(bed.width(), 0);
    const struct {
        const char *what;
        QSizeF page; // inches
    } cases[] = {
        {"wider than the bed", {bed.width() + 4, bed.height() - 6}},
        {"fits only turned", {bed.height() - 4, bed.width() - 2}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const double w = c.page.width() * 72, h = c.page.height() * 72;
        // A square in each corner and a bar across the middle.
        const QByteArray page = "<< /PageSize [" + QByteArray::number(w) + " " + QByteArray::number(h)
                                + "] >> setpagedevice\n0 setgray 20 20 80 80 rectfill "
                                + QByteArray::number(w - 100) + " " + QByteArray::number(h - 100) + " 80 80 rectfill "
                                + "20 " + QByteArray::number(h / 2) + " " + QByteArray::number(w - 40) + " 30 rectfill\n";
        const QByteArray pdf = pdfOfPages({page});
        const QString document = file(QStringLiteral("large.pdf"), pdf);
        LogCapture log;
        std::vector<PrintFileDecoder::Decoded> got;
        ASSERT_NO_FATAL_FAILURE(printThroughTheDialog(
            [&] {
                ASSERT_FALSE(scheduler
                                 ->run(QStringLiteral("lp"), {QStringLiteral("-d"), kQueue, QStringLiteral("-o"),
                                                               QStringLiteral("raw"), document})
                                 .isNull())
                    << scheduler->error().toStdString();
            },
            QString::fromLatin1(c.what), 1, &got));
        EXPECT_TRUE(log.contains(QStringLiteral("Parts of this job lie outside the work area and will not be printed "
                                                "in whole.")))
            << "the operator is not told that the page is not burned whole";
        const PrintFileDecoder::Decoded &d = got[0];
        ASSERT_TRUE(d.problems.isEmpty()) << d.problems.join('\n').toStdString();
        ASSERT_GT(d.resolution, 0);
        const Oracle o = oracle(pdf, 1, d.resolution, QDir(dir.path()));
        // What the page draws within the bed.
        BurnedDots withinBed = o.ink;
        const int bedWidth = int(bed.width() * d.resolution), bedHeight = int(bed.height() * d.resolution);
        for (int y = 0; y < withinBed.height; ++y)
            for (int x = 0; x < withinBed.width; ++x)
                if (x >= bedWidth - 2 || y >= bedHeight - 2)
                    withinBed.ink[size_t(y) * size_t(withinBed.width) + size_t(x)] = 0;
        const BurnedDots printed = BurnedDots::ofRows(d.rows, o.ink.width, o.ink.height);
        const qint64 drawn = withinBed.count();
        ASSERT_GT(drawn, 1000);
        ASSERT_LT(drawn, o.ink.count()) << "nothing of the page lies beyond the bed";
        const qint64 tolerance = std::max<qint64>(40, drawn / 200);
        EXPECT_LT(BurnedDots::unmatched(withinBed, printed, 2), tolerance) << "dots within the bed not burned";
        EXPECT_LT(BurnedDots::unmatched(printed, o.light, 2) + printed.offPage, tolerance)
            << "dots burned where the page is white";
    }
}

int main(int argc, char **argv)
{
    return DashboardAppTest::run(argc, argv);
}
