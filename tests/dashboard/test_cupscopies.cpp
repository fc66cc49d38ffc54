// Copies, collation, page ranges, pages on a sheet, banner pages and several
// documents in one job, printed with lp into a private CUPS scheduler of the
// test that has two queues of the same standard PostScript driver: one whose
// device is the suite's backend into the real dashboard, and one whose
// device is CUPS's own socket backend to a PostScript printer (a TCP
// listener of the test on 127.0.0.40). What that printer received, drawn by
// Ghostscript (a page for each copy it asks of the printer), is what the
// operator expects: each job CUPS completes is stored with those pages in
// that order, every page holding the lines of the printer's page.
#include "tests/dashboard/documentpages.h"
#include "tests/dashboard/lpjobs.h"
#include "tests/support/rawlistener.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cups/cups.h>

#include <string>
#include <vector>

namespace {

using IntakeTest::linesPerPage;
using LpJobs::pagesOfLines;
using LpJobs::storedJobs;

// The separate marks (connected dark dots) of a page drawn at 36 dpi: the
// lines of a page of pagesOfLines, wherever a sheet puts them.
int marksOf(const QImage &page)
{
    const QImage img = page.convertToFormat(QImage::Format_Grayscale8);
    const int w = img.width(), h = img.height();
    std::vector<char> seen(size_t(w) * size_t(h), 0);
    const auto dark = [&](int x, int y) { return img.constScanLine(y)[x] < 128; };
    int marks = 0;
    std::vector<std::pair<int, int>> stack;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (seen[size_t(y) * size_t(w) + size_t(x)] || !dark(x, y))
                continue;
            ++marks;
            stack.assign(1, {x, y});
            seen[size_t(y) * size_t(w) + size_t(x)] = 1;
            while (!stack.empty()) {
                const auto [px, py] = stack.back();
                stack.pop_back();
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = px + dx, ny = py + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h || seen[size_t(ny) * size_t(w) + size_t(nx)]
                            || !dark(nx, ny))
                            continue;
                        seen[size_t(ny) * size_t(w) + size_t(nx)] = 1;
                        stack.push_back({nx, ny});
                    }
                }
            }
        }
    }
    return marks;
}

// The pages a PostScript printer makes of `data` as Ghostscript draws them
// (each copy the data asks for a page of its own), with the lines of each.
QList<int> printedPages(const QByteArray &data)
{
    QTemporaryDir work;
    const QString in = work.filePath(QStringLiteral("printed.ps"));
    QFile f(in);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
    f.close();
    QProcess gs;
    gs.start(QStringLiteral("gs"), {QStringLiteral("-q"), QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"),
                                    QStringLiteral("-dNOPAUSE"), QStringLiteral("-sDEVICE=pnggray"), QStringLiteral("-r36"),
                                    QStringLiteral("-sOutputFile=") + work.filePath(QStringLiteral("p%04d.png")), in});
    EXPECT_TRUE(gs.waitForFinished(120000));
    EXPECT_EQ(gs.exitCode(), 0) << gs.readAllStandardError().toStdString();
    QList<int> pages;
    for (const QString &png : QDir(work.path()).entryList({QStringLiteral("p*.png")}, QDir::Files, QDir::Name))
        pages << marksOf(QImage(work.filePath(png)));
    return pages;
}

class CupsCopies : public LpJobs::LpJobsTest
{
protected:
    CupsCopies() : LpJobsTest(QStringLiteral("cupscopies"), QStringLiteral("TalvexCopies")) {}

    void SetUp() override
    {
        ASSERT_GT(printer.port, 0) << "no listener on 127.0.0.40";
        // An administrator may let the scheduler take more copies than its
        // own 9999.
        cupsd.addSetting("MaxCopies 20000");
        ASSERT_NO_FATAL_FAILURE(LpJobsTest::SetUp());
        // The printer's queue as the suite's is made, but for its device.
        ASSERT_FALSE(cupsd.run(QStringLiteral("lpadmin"),
                               {QStringLiteral("-p"), QStringLiteral("Printer"), QStringLiteral("-E"), QStringLiteral("-v"),
                                QStringLiteral("socket://127.0.0.40:%1").arg(printer.port), QStringLiteral("-m"),
                                QStringLiteral("drv:///sample.drv/generic.ppd"), QStringLiteral("-o"),
                                QStringLiteral("pdftops-renderer-default=pdftops")})
                         .isNull())
            << cupsd.error().toStdString();
        a = writeFile(QStringLiteral("a.ps"), pagesOfLines({2, 3}));
        b = writeFile(QStringLiteral("b.ps"), pagesOfLines({4, 5, 6}));
        five = writeFile(QStringLiteral("five.ps"), pagesOfLines({1, 2, 3, 4, 5}));
        pdf = pdfOf(QStringLiteral("c"), pagesOfLines({7, 8}));
        QByteArray own = pagesOfLines({4, 5, 6});
        own.insert(own.indexOf("%%EndComments\n") + 14, "<< /NumCopies 2 >> setpagedevice\n");
        numCopies = writeFile(QStringLiteral("numcopies.ps"), own);
        QByteArray old = pagesOfLines({2, 3});
        old.insert(old.indexOf("%%EndComments\n") + 14, "/#copies 3 def\n");
        hashCopies = writeFile(QStringLiteral("hashcopies.ps"), old);
    }

    // What the printer makes of the job lp prints into its queue.
    QList<int> printerPages(const QStringList &arguments)
    {
        const std::size_t before = printer.received().size();
        const QByteArray answer = cupsd.run(QStringLiteral("lp"), QStringList{QStringLiteral("-d"), QStringLiteral("Printer")}
                                                                      + arguments);
        const QRegularExpression id(QStringLiteral("request id is \\S+-(\\d+) "));
        const auto match = id.match(QString::fromLocal8Bit(answer));
        EXPECT_TRUE(match.hasMatch()) << cupsd.error().toStdString();
        if (!match.hasMatch())
            return {};
        const int job = match.captured(1).toInt();
        [&] { ASSERT_EVENTUALLY(jobState(job) > IPP_JSTATE_STOPPED, 180000) << jobLogText(job).toStdString(); }();
        EXPECT_EQ(jobState(job), IPP_JSTATE_COMPLETED) << jobLogText(job).toStdString();
        [&] { ASSERT_EVENTUALLY(printer.received().size() > before, 30000); }();
        QByteArray data;
        const std::vector<std::string> received = printer.received();
        for (std::size_t c = before; c < received.size(); ++c)
            data.append(received[c].data(), int(received[c].size()));
        return printedPages(data);
    }

    // Each row printed into both queues: the printer's pages are those
    // expected, and the job the suite stored has them.
    struct Row {
        const char *name;
        QStringList arguments;
        QList<int> pages; // the lines of each page the printer makes
    };
    void expectStoredAsPrinted(const QList<Row> &rows)
    {
        for (const Row &row : rows) {
            SCOPED_TRACE(row.name);
            const QStringList arguments = QStringList{QStringLiteral("-t"), QLatin1String(row.name)} + row.arguments;
            const QList<int> printed = printerPages(arguments);
            EXPECT_EQ(printed, row.pages) << "the printer's pages";
            const int before = storedJobs().size();
            const int job = lp(arguments);
            ASSERT_GT(job, 0) << lastLp.toStdString();
            ASSERT_NO_FATAL_FAILURE(waitEnded(job));
            EXPECT_EQ(jobState(job), IPP_JSTATE_COMPLETED) << jobLogText(job).toStdString();
            const auto stored = storedJobs().mid(before);
            ASSERT_EQ(stored.size(), 1) << output().right(3000).toStdString();
            EXPECT_EQ(stored.first().name, QByteArray(row.name));
            EXPECT_EQ(linesPerPage(stored.first().drawing), printed) << jobLogText(job).toStdString();
        }
    }

    static QStringList copies(int n, const char *collate = nullptr)
    {
        QStringList options{QStringLiteral("-n"), QString::number(n)};
        if (collate)
            options << QStringLiteral("-o") << QStringLiteral("collate=%1").arg(QLatin1String(collate));
        return options;
    }
    static QStringList option(const QString &o) { return {QStringLiteral("-o"), o}; }

    // A PostScript printer: what each connection brought, once it closed.
    RawListener printer {"127.0.0.40"};
    QString a, b, five, pdf;
    // PostScript that asks the printer for copies itself: NumCopies 2 of
    // pages of 4, 5 and 6 lines; #copies 3 of pages of 2 and 3 lines.
    QString numCopies, hashCopies;
};

// The converter held to an output of a megabyte: a job's pages drawn once
// fit in it, three copies of them drawn would not.
class CupsCopiesOfBoundConverterOutput : public CupsCopies
{
protected:
    void SetUp() override
    {
        qputenv("TALVEX_CONVERTER_OUTPUT_LIMIT", "1000000");
        CupsCopies::SetUp();
    }
    void TearDown() override
    {
        CupsCopies::TearDown();
        qunsetenv("TALVEX_CONVERTER_OUTPUT_LIMIT");
    }
};

} // namespace

// Copies of one document and of several, collated and not, through the
// queue's filters.
TEST_F(CupsCopies, CopiesOfOneAndOfSeveralDocumentsAreStoredAsThePrinterPrintsThem)
{
    QByteArray pages = "%!\n";
    for (int lines : {3, 4}) {
        for (int i = 0; i < lines; ++i)
            pages += QByteArray::number(72 + 12 * i) + " 100 moveto 0 500 rlineto 2 setlinewidth stroke\n";
        pages += "showpage\n";
    }
    const QString plain = writeFile(QStringLiteral("plain.ps"), pages);
    expectStoredAsPrinted({
        {"two copies of PostScript", copies(2) + QStringList{b}, {4, 4, 5, 5, 6, 6}},
        {"three collated copies of PostScript", copies(3, "true") + QStringList{b}, {4, 5, 6, 4, 5, 6, 4, 5, 6}},
        {"two copies of two documents", copies(2) + QStringList{a, b}, {2, 2, 3, 3, 4, 4, 5, 5, 6, 6}},
        {"two copies of two documents, not collated", copies(2, "false") + QStringList{a, b},
         {2, 2, 3, 3, 4, 4, 5, 5, 6, 6}},
        {"two collated copies of two documents", copies(2, "true") + QStringList{a, b}, {2, 3, 2, 3, 4, 5, 6, 4, 5, 6}},
        {"two collated copies of a PDF and PostScript", copies(2, "true") + QStringList{pdf, a}, {7, 8, 7, 8, 2, 3, 2, 3}},
        {"three copies of PostScript and a PDF", copies(3) + QStringList{a, pdf}, {2, 2, 2, 3, 3, 3, 7, 7, 7, 8, 8, 8}},
        {"two copies of PostScript without page comments, then of PostScript", copies(2) + QStringList{plain, a},
         {3, 3, 4, 4, 2, 2, 3, 3}},
        {"two collated copies of PostScript, then of PostScript without page comments",
         copies(2, "true") + QStringList{a, plain}, {2, 3, 2, 3, 3, 4, 3, 4}},
    });
}

// Ranges and sets of pages, alone, in copies and over several documents,
// and pages in reverse order.
TEST_F(CupsCopies, RangesOfPagesAndTheirOrderAreStoredAsThePrinterPrintsThem)
{
    expectStoredAsPrinted({
        {"pages 2-3 and 5", option(QStringLiteral("page-ranges=2-3,5")) + QStringList{five}, {2, 3, 5}},
        {"pages 2-3 and 5, two copies", copies(2) + option(QStringLiteral("page-ranges=2-3,5")) + QStringList{five},
         {2, 2, 3, 3, 5, 5}},
        {"pages 2-3 and 5, two collated copies",
         copies(2, "true") + option(QStringLiteral("page-ranges=2-3,5")) + QStringList{five}, {2, 3, 5, 2, 3, 5}},
        {"page 2 of two documents", option(QStringLiteral("page-ranges=2")) + QStringList{a, b}, {3, 5}},
        {"pages 1 and 3 of a PDF and PostScript", option(QStringLiteral("page-ranges=1,3")) + QStringList{pdf, five},
         {7, 1, 3}},
        {"odd pages, two collated copies", option(QStringLiteral("page-set=odd")) + copies(2, "true") + QStringList{five},
         {1, 3, 5, 1, 3, 5}},
        {"in reverse, two collated copies", copies(2, "true") + option(QStringLiteral("outputorder=reverse")) + QStringList{five},
         {5, 4, 3, 2, 1, 5, 4, 3, 2, 1}},
        {"two documents in reverse, two copies", copies(2) + option(QStringLiteral("outputorder=reverse")) + QStringList{a, b},
         {3, 3, 2, 2, 6, 6, 5, 5, 4, 4}},
    });
}

// Two pages on a sheet, alone and in copies.
TEST_F(CupsCopies, TwoPagesOnASheetAreStoredAsThePrinterPrintsThem)
{
    expectStoredAsPrinted({
        {"two on a sheet", option(QStringLiteral("number-up=2")) + QStringList{b}, {9, 6}},
        {"two on a sheet, two collated copies", copies(2, "true") + option(QStringLiteral("number-up=2")) + QStringList{b},
         {9, 6, 9, 6}},
        {"two on a sheet of two documents", option(QStringLiteral("number-up=2")) + QStringList{a, b}, {5, 9, 6}},
    });
}

// PostScript that asks the printer for copies itself (a program's own
// setpagedevice of NumCopies, or #copies), raw and through the queue's
// filters, alone and in copies lp asks for: the printer prints each page so
// often, and so is it stored. (Each page was stored once.) Through the
// filters, the copies lp asks for take the place of the document's own;
// collated, the filters repeat the document, its own copies in each.
// Not collated, a page that asks for copies of its own after the filters'
// setup is printed in those (it was stored in lp's copies).
// Raw, see the raw copies below.
TEST_F(CupsCopies, CopiesTheDocumentAsksOfThePrinterAreStoredAsThePrinterPrintsThem)
{
    QByteArray perPage = pagesOfLines({4, 5});
    perPage.replace("%%Page: 2 2\n", "%%Page: 2 2\n<< /NumCopies 2 >> setpagedevice\n");
    const QString pageCopies = writeFile(QStringLiteral("pagecopies.ps"), perPage);
    expectStoredAsPrinted({
        {"NumCopies of its own", QStringList{numCopies}, {4, 4, 5, 5, 6, 6}},
        {"NumCopies of its own, raw", option(QStringLiteral("raw")) + QStringList{numCopies}, {4, 4, 5, 5, 6, 6}},
        {"#copies of its own", QStringList{hashCopies}, {2, 2, 2, 3, 3, 3}},
        {"#copies of its own, raw", option(QStringLiteral("raw")) + QStringList{hashCopies}, {2, 2, 2, 3, 3, 3}},
        {"NumCopies of its own after another document", QStringList{a, numCopies}, {2, 3, 4, 4, 5, 5, 6, 6}},
        {"NumCopies of its own, two collated copies", copies(2, "true") + QStringList{numCopies},
         {4, 4, 5, 5, 6, 6, 4, 4, 5, 5, 6, 6}},
        {"NumCopies of its own, two copies", copies(2) + QStringList{numCopies}, {4, 4, 5, 5, 6, 6}},
        {"NumCopies of its own, three copies", copies(3) + QStringList{numCopies}, {4, 4, 4, 5, 5, 5, 6, 6, 6}},
        {"#copies of its own, two copies", copies(2) + QStringList{hashCopies}, {2, 2, 3, 3}},
        {"NumCopies of its own on its second page, three collated copies", copies(3, "true") + QStringList{pageCopies},
         {4, 5, 5, 4, 4, 5, 5, 4, 4, 5, 5}},
        {"NumCopies of its own on its second page, three copies", copies(3, "false") + QStringList{pageCopies},
         {4, 4, 4, 5, 5}},
        {"NumCopies of its own on its second page, two copies", copies(2) + QStringList{pageCopies}, {4, 4, 5, 5}},
        {"NumCopies of its own on its second page, after another document, three copies",
         copies(3, "false") + QStringList{a, pageCopies}, {2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5}},
    });
}

// A document with structure comments in its header but none for its pages,
// printed in copies not collated: the queue's filters put all it draws
// before their setup that asks the printer for lp's copies, so a printer
// prints it once. It is stored as the same document with page comments is
// printed: each page in lp's copies, or in those a page asks for itself
// after them. (Taking the copies from the data alone stored it once;
// making lp's copies of every page stored a page asking for its own in
// lp's.)
TEST_F(CupsCopies, UncollatedCopiesOfADocumentWithoutPageCommentsAreStoredAsWithThem)
{
    const auto withoutPageComments = [](QByteArray ps) {
        for (int at = ps.indexOf("%%Page:"); at >= 0; at = ps.indexOf("%%Page:"))
            ps.remove(at, ps.indexOf('\n', at) + 1 - at);
        return ps;
    };
    QByteArray own = pagesOfLines({4, 5});
    own.replace("%%Page: 2 2\n", "%%Page: 2 2\n<< /NumCopies 2 >> setpagedevice\n");
    const struct {
        const char *name;
        QStringList options;
        QByteArray document; // with page comments
        QList<int> pages;    // what the printer makes of it
        QList<int> unpaged;  // what it makes of it without page comments
    } rows[] = {
        {"three copies", copies(3, "false"), pagesOfLines({4, 5}), {4, 4, 4, 5, 5, 5}, {4, 5}},
        {"two copies", copies(2), pagesOfLines({4, 5, 6}), {4, 4, 5, 5, 6, 6}, {4, 5, 6}},
        {"NumCopies of its own on its second page, three copies", copies(3, "false"), own, {4, 4, 4, 5, 5}, {4, 5, 5}},
    };
    int n = 0;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QByteArray unpaged = withoutPageComments(row.document);
        ASSERT_FALSE(unpaged.contains("%%Page:"));
        ASSERT_TRUE(unpaged.contains("%%EndComments\n"));
        const QString with = writeFile(QStringLiteral("paged%1.ps").arg(n), row.document);
        const QString without = writeFile(QStringLiteral("unpaged%1.ps").arg(n++), unpaged);
        expectStoredAsPrinted({{row.name, row.options + QStringList{with}, row.pages}});
        EXPECT_EQ(printerPages(row.options + QStringList{without}), row.unpaged) << "the printer's pages";
        const int before = storedJobs().size();
        const int job = lp(QStringList{QStringLiteral("-t"), QLatin1String(row.name)} + row.options + QStringList{without});
        ASSERT_GT(job, 0) << lastLp.toStdString();
        ASSERT_NO_FATAL_FAILURE(waitEnded(job));
        EXPECT_EQ(jobState(job), IPP_JSTATE_COMPLETED) << jobLogText(job).toStdString();
        const auto stored = storedJobs().mid(before);
        ASSERT_EQ(stored.size(), 1) << output().right(3000).toStdString();
        EXPECT_EQ(linesPerPage(stored.first().drawing), row.pages) << jobLogText(job).toStdString();
    }
}

// Raw, the printer is given the file again for each copy lp asks for (the
// document whole, in the copies it asks for itself each time), collated or
// not; several documents printed raw come as one stream, each once.
TEST_F(CupsCopies, RawCopiesAreStoredAsThePrinterPrintsThem)
{
    const QStringList raw = option(QStringLiteral("raw"));
    expectStoredAsPrinted({
        {"two copies, raw", copies(2) + raw + QStringList{b}, {4, 5, 6, 4, 5, 6}},
        {"two copies, not collated, raw", copies(2, "false") + raw + QStringList{b}, {4, 5, 6, 4, 5, 6}},
        {"NumCopies of its own, three copies, raw", copies(3) + raw + QStringList{numCopies},
         {4, 4, 5, 5, 6, 6, 4, 4, 5, 5, 6, 6, 4, 4, 5, 5, 6, 6}},
        {"#copies of its own, two copies, raw", copies(2) + raw + QStringList{hashCopies}, {2, 2, 2, 3, 3, 3, 2, 2, 2, 3, 3, 3}},
        {"two documents, two copies, raw", copies(2) + raw + QStringList{a, b}, {2, 3, 4, 5, 6}},
        {"two documents, two collated copies, raw", copies(2, "true") + raw + QStringList{a, hashCopies},
         {2, 3, 2, 2, 2, 3, 3, 3}},
    });
}

// A program's own "%%Requirements" comment of copies in the header, which
// the queue's filters keep, is no copies: the printer prints as many as lp
// asks for, in the order lp asks for. (The job was stored in the comment's
// copies, collated.)
TEST_F(CupsCopies, ACopiesCommentOfTheProgramIsStoredAsThePrinterPrintsIt)
{
    QByteArray commented = pagesOfLines({4, 5});
    commented.insert(commented.indexOf("%%EndComments\n"), "%%Requirements: numcopies(3) collate\n");
    const QString file = writeFile(QStringLiteral("commented.ps"), commented);
    expectStoredAsPrinted({
        {"a comment of three collated copies", QStringList{file}, {4, 5}},
        {"a comment of three collated copies, two copies", copies(2) + QStringList{file}, {4, 4, 5, 5}},
        {"a comment of three collated copies, three copies", copies(3) + QStringList{file}, {4, 4, 4, 5, 5, 5}},
        {"a comment of three collated copies, two collated copies", copies(2, "true") + QStringList{file}, {4, 5, 4, 5}},
    });
}

// Copies past the most a job is taken with (9999, the scheduler's own limit
// and the dialog's): lp asking a scheduler that allows more for them raw,
// and a document asking the printer for 50000 itself (NumCopies, or #copies
// raw; beside an end of page of its own, or from it). Each is cancelled in
// CUPS with a reason that names the copies,
// nothing of it is stored, and the operator hears of the document's own
// copies; the job after them is stored. (lp's were stored in 9999 copies
// without a word, and the document's own kept the converter busy up to its
// time limit of two minutes; with an end of page of its own, it was stored
// in 50000 copies.) Through the queue's filters, lp's copies past
// 9999 are pages of the data the filters make, stored as printed.
TEST_F(CupsCopies, CopiesPastTheMostTakenAreRefusedWithTheirCount)
{
    const QString one = writeFile(QStringLiteral("one.ps"), pagesOfLines({1}));
    QByteArray many = pagesOfLines({4, 5});
    many.insert(many.indexOf("%%EndComments\n") + 14, "<< /NumCopies 50000 >> setpagedevice\n");
    const QString manyCopies = writeFile(QStringLiteral("many.ps"), many);
    QByteArray old = pagesOfLines({2, 3});
    old.insert(old.indexOf("%%EndComments\n") + 14, "/#copies 50000 def\n");
    const QString manyHashCopies = writeFile(QStringLiteral("manyhash.ps"), old);
    // An end of page of the document's own, set with its copies, or asking
    // for them itself as each page ends.
    QByteArray ownEnd = pagesOfLines({4, 5});
    ownEnd.insert(ownEnd.indexOf("%%EndComments\n") + 14,
                  "<< /EndPage { exch pop 2 ne } bind /NumCopies 50000 >> setpagedevice\n");
    const QString manyWithOwnEnd = writeFile(QStringLiteral("manyownend.ps"), ownEnd);
    QByteArray askingEnd = pagesOfLines({2, 3});
    askingEnd.insert(askingEnd.indexOf("%%EndComments\n") + 14,
                     "<< /EndPage { /#copies 50000 def exch pop 2 ne } bind >> setpagedevice\n");
    const QString manyAskedAtEnd = writeFile(QStringLiteral("manyatend.ps"), askingEnd);
    const QStringList raw = option(QStringLiteral("raw"));
    const struct {
        const char *name;
        QStringList arguments;
        const char *reason; // in the job's log
    } rows[] = {
        {"10000 copies, raw", copies(10000) + raw + QStringList{one}, "The job asks for 10000 copies"},
        {"NumCopies of 50000 of its own", QStringList{manyCopies}, "asks the printer for 50000 copies of a page"},
        {"NumCopies of 50000 of its own, raw", raw + QStringList{manyCopies}, "asks the printer for 50000 copies of a page"},
        {"#copies of 50000 of its own, raw", raw + QStringList{manyHashCopies},
         "asks the printer for 50000 copies of a page"},
        {"NumCopies of 50000 beside an end of page of its own", QStringList{manyWithOwnEnd},
         "asks the printer for 50000 copies of a page"},
        {"NumCopies of 50000 beside an end of page of its own, raw", raw + QStringList{manyWithOwnEnd},
         "asks the printer for 50000 copies of a page"},
        {"#copies of 50000 asked as its own end of page runs, raw", raw + QStringList{manyAskedAtEnd},
         "asks the printer for 50000 copies of a page"},
    };
    const int before = storedJobs().size();
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const int job = lp(QStringList{QStringLiteral("-t"), QLatin1String(row.name)} + row.arguments);
        ASSERT_GT(job, 0) << lastLp.toStdString();
        ASSERT_NO_FATAL_FAILURE(waitEnded(job));
        const QString log = jobLogText(job);
        EXPECT_EQ(jobState(job), IPP_JSTATE_CANCELED) << log.toStdString();
        EXPECT_TRUE(log.contains(QLatin1String(row.reason))) << log.toStdString();
    }
    EXPECT_EQ(storedJobs().size(), before) << output().right(3000).toStdString();
    EXPECT_TRUE(output().contains("The document asks the printer for more than 9999 copies of a page"))
        << output().right(3000).toStdString();
    expectStoredAsPrinted({{"two copies after them", copies(2) + QStringList{a}, {2, 2, 3, 3}}});
}

// Copies not collated of a document that asks for none of its own are
// made by repeating each page the converter drew once: a job whose pages
// fit the converter's bound of output is stored in lp's copies, each page so
// often in turn, whatever that bound makes of them drawn in copies.
TEST_F(CupsCopiesOfBoundConverterOutput, UncollatedCopiesOfPagesDrawnOnceAreStoredWithinTheConvertersBound)
{
    // Two pages of 1,500 lines: some 600 KB of drawing.
    QByteArray ps = "%!PS-Adobe-3.0\n%%BoundingBox: 0 0 595 842\n%%Pages: 2\n%%EndComments\n";
    for (int p = 1; p <= 2; ++p) {
        ps += "%%Page: " + QByteArray::number(p) + " " + QByteArray::number(p) + "\n";
        for (int i = 0; i < 1500; ++i)
            ps += QByteArray::number(72 + i % 400) + " 100 moveto 0 500 rlineto 2 setlinewidth stroke\n";
        ps += "showpage\n";
    }
    const QString many = writeFile(QStringLiteral("manylines.ps"), ps + "%%EOF\n");
    const int before = storedJobs().size();
    const int job = lp(QStringList{QStringLiteral("-t"), QStringLiteral("near the bound")} + copies(3, "false")
                       + QStringList{many});
    ASSERT_GT(job, 0) << lastLp.toStdString();
    ASSERT_NO_FATAL_FAILURE(waitEnded(job));
    EXPECT_EQ(jobState(job), IPP_JSTATE_COMPLETED) << jobLogText(job).toStdString();
    const auto stored = storedJobs().mid(before);
    ASSERT_EQ(stored.size(), 1) << output().right(3000).toStdString();
    EXPECT_EQ(linesPerPage(stored.first().drawing), (QList<int>{1500, 1500, 1500, 1500, 1500, 1500}));
}

// Banner pages (job-sheets) before and after jobs, alone, around copies of
// several documents, collated and not, two pages on a sheet, a range of
// turned pages and a job printed raw: each stored with the printer's pages
// in its order, a banner where the printer prints one (a page of text,
// drawn by librsvg), every other page holding the lines of the printer's.
TEST_F(CupsCopies, BannersAreStoredAsThePrinterPrintsThem)
{
    // A page of text among the printer's pages: a banner (its job number,
    // title and times change from job to job).
    constexpr int banner = -1;
    const auto banners = [](QList<int> pages) {
        for (int &p : pages)
            p = p > 50 ? banner : p;
        return pages;
    };
    const auto sheets = [&](const char *which) { return option(QLatin1String("job-sheets=") + QLatin1String(which)); };
    const struct {
        const char *name;
        QStringList arguments;
        QList<int> pages; // the lines of each page the printer makes, or banner
    } rows[] = {
        {"a banner before", sheets("standard") + QStringList{a}, {banner, 2, 3}},
        {"banners before and after two copies of two documents", sheets("standard,standard") + copies(2) + QStringList{a, pdf},
         {banner, 2, 2, 3, 3, 7, 7, 8, 8, banner, banner}},
        {"banners around two collated copies of two documents",
         sheets("standard,standard") + copies(2, "true") + QStringList{a, pdf}, {banner, 2, 3, 2, 3, 7, 8, 7, 8, banner}},
        {"a banner before two pages on a sheet", sheets("classified") + option(QStringLiteral("number-up=2")) + QStringList{b},
         {banner, 9, 6}},
        {"a banner after turned pages of a range",
         sheets("none,standard") + option(QStringLiteral("landscape")) + option(QStringLiteral("page-ranges=2-3"))
             + QStringList{b},
         {5, 6, banner}},
        {"a banner before a job printed raw", sheets("standard") + option(QStringLiteral("raw")) + QStringList{a},
         {banner, 2, 3}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QStringList arguments = QStringList{QStringLiteral("-t"), QLatin1String(row.name)} + row.arguments;
        EXPECT_EQ(banners(printerPages(arguments)), row.pages) << "the printer's pages";
        const int before = storedJobs().size();
        const int job = lp(arguments);
        ASSERT_GT(job, 0) << lastLp.toStdString();
        ASSERT_NO_FATAL_FAILURE(waitEnded(job));
        EXPECT_EQ(jobState(job), IPP_JSTATE_COMPLETED) << jobLogText(job).toStdString();
        const auto stored = storedJobs().mid(before);
        ASSERT_EQ(stored.size(), 1) << output().right(3000).toStdString();
        EXPECT_EQ(stored.first().name, QByteArray(row.name));
        const QByteArray &drawing = stored.first().drawing;
        QList<int> got = linesPerPage(drawing);
        const auto sizes = DocumentPages::storedPageSizes(drawing);
        ASSERT_EQ(sizes.size(), got.size());
        for (int p = 0; p < got.size(); ++p) {
            if (row.pages.value(p) == banner && marksOf(DocumentPages::storedPage(drawing, p, sizes[p])) > 50)
                got[p] = banner;
        }
        EXPECT_EQ(got, row.pages) << jobLogText(job).toStdString();
    }
}
