// Documents of hundreds of pages and of pages a metre wide, printed with lp
// into a queue of a private CUPS scheduler of the test whose device is the
// suite's backend, into the real dashboard; a PDF and a PostScript file
// printed at once from two queues, each with its own copies and pages; text
// in fonts the machine does not have. Each job CUPS completes is stored once,
// page for page as Ghostscript draws what the dashboard was sent, and the
// dashboard answers the job manager while it converts.
#include "tests/dashboard/documentpages.h"

#include <gtest/gtest.h>

#include <QSet>

#include <algorithm>
#include <iostream>

namespace {

using DocumentPages::DocumentsIntake;
using DocumentPages::PageSize;
using DocumentPages::pagesOfSizes;
using LpJobs::storedJobs;

class DocumentsLarge : public DocumentsIntake
{
protected:
    DocumentsLarge() : DocumentsIntake(QStringLiteral("documentslarge"), QStringLiteral("TalvexDocLarge")) {}

    // A print asked of the job manager's link for a job that is not stored
    // is answered (as read, then as failed) while the dashboard works.
    void expectLinkAnswers(int job)
    {
        CommandPeer jm(QStringLiteral("TalvexDriver") + backendUserName());
        ASSERT_TRUE(jm.isConnected()) << output().right(3000).toStdString();
        jm.send(8, {job, 1, QVariant::fromValue(QTransform())});
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const auto read = jm.last(12);
                return read && !read->isEmpty() && read->first().toInt() == job;
            },
            30000))
            << "the dashboard did not answer the job manager within 30 s\n"
            << output().right(3000).toStdString();
    }
};

// The bars across the middle row of a page: dark runs along it.
int barsAcross(const QImage &page)
{
    const int y = page.height() / 2;
    int bars = 0;
    for (int x = 0; x < page.width(); ++x)
        bars += DocumentPages::darkAt(page, x, y) && !DocumentPages::darkAt(page, x - 1, y);
    return bars;
}

} // namespace

struct ManyPages {
    const char *name;
    bool pdf;
    int pages;
};

class DocumentsLargeOfManyPages : public DocumentsLarge, public ::testing::WithParamInterface<ManyPages> {};

// 500 pages of PostScript and 400 of a PDF, of two sizes in turn: stored
// whole, every page at its size and with its marks, raw and through the
// queue's filters.
TEST_P(DocumentsLargeOfManyPages, AreStoredPageForPage)
{
    QList<PageSize> sizes;
    for (int p = 0; p < GetParam().pages; ++p)
        sizes << (p % 2 ? PageSize{842, 595} : PageSize{595, 842});
    const QString document = GetParam().pdf ? pdfOf(QStringLiteral("many"), pagesOfSizes(sizes))
                                            : writeFile(QStringLiteral("many.ps"), pagesOfSizes(sizes));
    for (const bool raw : {true, false})
        ASSERT_NO_FATAL_FAILURE(
            expectStoredAsGhostscriptReadsIt(QLatin1String(GetParam().name), document, raw, GetParam().pages));
}

INSTANTIATE_TEST_SUITE_P(Documents, DocumentsLargeOfManyPages,
                         ::testing::Values(ManyPages{"PostScriptOf500", false, 500}, ManyPages{"PdfOf400", true, 400}),
                         [](const ::testing::TestParamInfo<ManyPages> &i) { return std::string(i.param.name); });

// While a document of 500 pages of 200 lines each (100,000 lines, 20 MB
// converted) is converted and stored, the dashboard answers the job
// manager each time it asks, and the job is stored whole after.
TEST_F(DocumentsLarge, TheDashboardAnswersWhileItTakesInHundredsOfPages)
{
    QByteArray ps = "%!PS-Adobe-3.0\n%%Pages: 500\n%%EndComments\n";
    for (int p = 1; p <= 500; ++p)
        ps += "%%Page: " + QByteArray::number(p) + " " + QByteArray::number(p)
              + "\n0 1 99 { 4 mul 50 add 100 moveto 0 600 rlineto stroke } for\n"
                "0 1 99 { 4 mul 100 add 100 exch moveto 400 0 rlineto stroke } for showpage\n";
    const QString file = writeFile(QStringLiteral("long.ps"), ps + "%%EOF\n");
    const int before = storedJobs().size();
    const int job = lpTitled(QStringLiteral("long"), file, true);
    ASSERT_GT(job, 0) << lastLp.toStdString();
    // From the moment the dashboard has the job until it is stored.
    ASSERT_EVENTUALLY(!spoolFiles().isEmpty() || storedJobs().size() > before, 60000) << output().right(3000).toStdString();
    int asked = 0;
    while (storedJobs().size() == before && jobState(job) <= IPP_JSTATE_STOPPED && asked < 100)
        ASSERT_NO_FATAL_FAILURE(expectLinkAnswers(9900 + ++asked));
    ASSERT_NO_FATAL_FAILURE(waitEnded(job));
    EXPECT_EQ(jobState(job), IPP_JSTATE_COMPLETED) << DocumentPages::jobMessage(cupsd, job).toStdString();
    const auto stored = storedJobs().mid(before);
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(DocumentPages::storedPageSizes(stored.first().drawing).size(), 500);
    EXPECT_EQ(stored.first().drawing.count("<path"), 100000 + 500); // and the clip of each page
    ASSERT_NO_FATAL_FAILURE(expectLinkAnswers(9999));
    std::cout << "answered " << asked << " times while the job was taken in" << std::endl;
}

// Pages as large as a machine's bed and larger (A0, 1 m by 0.6 m either way
// round, 2 m by 1 m) with marks in their far corners, as PostScript and as
// PDF, printed raw: each stored at its size, nothing cut off and nothing
// scaled.
TEST_F(DocumentsLarge, PagesOfAMetreAndMoreAreStoredAtTheirSizeRaw)
{
    const QList<PageSize> large{{2384, 3370}, {2835, 1701}, {1701, 2835}, {5669, 2835}};
    const QString ps = writeFile(QStringLiteral("large.ps"), pagesOfSizes(large));
    const QString pdf = pdfOf(QStringLiteral("large"), pagesOfSizes(large));
    for (const QString &document : {ps, pdf})
        ASSERT_NO_FATAL_FAILURE(expectStoredAsGhostscriptReadsIt(QFileInfo(document).fileName(), document, true, 4));
}

// Pages of a metre and of A0 printed through the queue's filters on the
// paper of their size (lp's media, by name or as a custom size): stored at
// that size, their marks where Ghostscript draws what the filters made of
// them. (The queue's driver knew no paper larger than Tabloid: the page was
// fitted to Letter, a drawing of a metre stored 22 cm wide.)
TEST_F(DocumentsLarge, LargePagesThroughTheQueueKeepTheSizeTheJobAsksFor)
{
    const QString metre = pdfOf(QStringLiteral("metre"), pagesOfSizes({{2835, 1701}}));
    const QString a0Pdf = pdfOf(QStringLiteral("a0"), pagesOfSizes({{2384, 3370}}));
    const QString a0Ps = writeFile(QStringLiteral("a0.ps"), pagesOfSizes({{2384, 3370}}));
    const auto media = [](const char *name) { return QStringList{QStringLiteral("-o"), QLatin1String(name)}; };
    const struct {
        const char *what;
        QString document;
        QStringList options;
        PageSize size; // of the paper asked for, in points
    } rows[] = {
        {"a metre by 0.6 m, as a custom size", metre, media("media=Custom.1000x600mm"), {2835, 1701}},
        {"A0 PDF on A0", a0Pdf, media("media=A0"), {2384, 3370}},
        {"A0 PostScript on A0", a0Ps, media("media=A0"), {2384, 3370}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_NO_FATAL_FAILURE(
            expectStoredAsGhostscriptReadsIt(QLatin1String(row.what), row.document, false, 1, row.options));
        const QList<PageSize> got = DocumentPages::storedPageSizes(storedJobs().last().drawing);
        ASSERT_EQ(got.size(), 1);
        EXPECT_NEAR(got.first().width, row.size.width, 2) << got.first();
        EXPECT_NEAR(got.first().height, row.size.height, 2) << got.first();
    }
}

// A PDF from one queue and PostScript from another at the same moment, each
// through the queue's filters with its own copies and pages: each stored
// once with its own pages in the order its copies ask, each page as
// Ghostscript draws it of what the filters made of that job, none of the
// other's.
TEST_F(DocumentsLarge, TwoDocumentsFromTwoQueuesAtOnceKeepTheirOwnPagesAndCopies)
{
    ASSERT_NO_FATAL_FAILURE(LpSenders::addQueue(cupsd, QStringLiteral("TalvexDocLargeSecond")));
    // Pages told apart by the number of bars they carry.
    const auto barsOn = [](int pages, int first) {
        QByteArray ps = "%!PS-Adobe-3.0\n%%Pages: " + QByteArray::number(pages) + "\n%%EndComments\n";
        for (int p = 0; p < pages; ++p) {
            const QByteArray n = QByteArray::number(p + 1);
            ps += "%%Page: " + n + " " + n + "\n<< /PageSize [595 842] >> setpagedevice 0 setgray\n";
            for (int b = 0; b < first + p; ++b)
                ps += QByteArray::number(40 + 30 * b) + " 100 15 600 rectfill\n";
            ps += "showpage\n";
        }
        return ps + "%%EOF\n";
    };
    const QString pdf = pdfOf(QStringLiteral("bars"), barsOn(4, 1));
    const QString ps = writeFile(QStringLiteral("bars.ps"), barsOn(5, 8));
    const auto o = [](const char *option) { return QStringList{QStringLiteral("-o"), QLatin1String(option)}; };
    const struct {
        QString queue;
        QString title;
        QString document;
        QStringList range;
        QStringList copies;
        QList<int> bars; // of each stored page, in order
    } jobs[] = {
        {queues.first(), QStringLiteral("pdf of bars"), pdf, o("page-ranges=2-3"),
         QStringList{QStringLiteral("-n"), QStringLiteral("2")} + o("collate=true"), {2, 3, 2, 3}},
        {QStringLiteral("TalvexDocLargeSecond"), QStringLiteral("ps of bars"), ps, o("page-ranges=1,4-5"),
         {QStringLiteral("-n"), QStringLiteral("3")}, {8, 8, 8, 11, 11, 11, 12, 12, 12}},
    };
    // Ghostscript's pages of what the filters make of each job's pages.
    QList<QMap<int, QImage>> drawn;
    for (const auto &j : jobs) {
        drawn.append(QMap<int, QImage>());
        for (const QImage &page : gsPages(filtered(j.document, j.range), {QStringLiteral("-dUseCropBox")}))
            drawn.last().insert(barsAcross(page), page);
        ASSERT_EQ(drawn.last().size(), QSet<int>(j.bars.begin(), j.bars.end()).size()) << j.title.toStdString();
    }
    const int before = storedJobs().size();
    // Both lp calls at once.
    QProcess lps[2];
    for (int i = 0; i < 2; ++i) {
        lps[i].setProcessChannelMode(QProcess::MergedChannels);
        lps[i].start(QStringLiteral("lp"), QStringList{QStringLiteral("-h"), cupsd.socket(), QStringLiteral("-d"),
                                                       jobs[i].queue, QStringLiteral("-t"), jobs[i].title}
                                               + jobs[i].copies + jobs[i].range + QStringList{jobs[i].document});
    }
    const QRegularExpression id(QStringLiteral("request id is \\S+-(\\d+) "));
    int ids[2];
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(lps[i].waitForFinished(60000));
        const QByteArray answer = lps[i].readAll();
        const auto m = id.match(QString::fromLocal8Bit(answer));
        ASSERT_TRUE(m.hasMatch()) << answer.toStdString();
        ids[i] = m.captured(1).toInt();
    }
    for (const int job : ids) {
        ASSERT_NO_FATAL_FAILURE(waitEnded(job));
        EXPECT_EQ(jobState(job), IPP_JSTATE_COMPLETED) << DocumentPages::jobMessage(cupsd, job).toStdString();
    }
    const auto stored = storedJobs().mid(before);
    ASSERT_EQ(stored.size(), 2) << output().right(3000).toStdString();
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(jobs[i].title.toStdString());
        const auto it = std::find_if(stored.begin(), stored.end(),
                                     [&](const LpJobs::Stored &s) { return s.name.contains(jobs[i].title.toUtf8()); });
        ASSERT_NE(it, stored.end()) << "not stored under its title";
        const QList<PageSize> got = DocumentPages::storedPageSizes(it->drawing);
        QList<int> bars;
        for (int p = 0; p < got.size(); ++p) {
            SCOPED_TRACE("page " + std::to_string(p + 1));
            const QImage page = DocumentPages::storedPage(it->drawing, p, got[p]);
            bars << barsAcross(page);
            const QImage want = drawn[i].value(bars.last());
            ASSERT_EQ(page.size(), want.size()) << bars.last() << " bars";
            const int dark = DocumentPages::darkDots(want);
            EXPECT_LE(DocumentPages::unmatchedDots(want, page), 2 + dark / 20) << "of " << dark;
            EXPECT_LE(DocumentPages::unmatchedDots(page, want), 2 + dark / 20) << "of " << dark;
        }
        EXPECT_EQ(bars, jobs[i].bars);
    }
}

// Text in fonts the machine does not have, not embedded: PostScript that
// asks for them by name and a PDF that names them, raw and through the
// queue's filters. Ghostscript draws them in its substitutes; so is each
// page stored, its letters where Ghostscript draws them, never a blank page.
TEST_F(DocumentsLarge, TextInFontsTheMachineLacksIsStoredAsGhostscriptDrawsItsSubstitutes)
{
    const QString ps = writeFile(
        QStringLiteral("missing-fonts.ps"),
        "%!PS-Adobe-3.0\n%%DocumentNeededResources: font NoSuchFontAnywhere-Bold\n%%+ font ShopSignScript\n"
        "%%Pages: 1\n%%EndComments\n%%Page: 1 1\n<< /PageSize [595 842] >> setpagedevice\n"
        "/NoSuchFontAnywhere-Bold findfont 40 scalefont setfont 60 700 moveto (Engrave 123 here) show\n"
        "/ShopSignScript findfont 28 scalefont setfont 60 600 moveto (Quick brown fox) show\n"
        "/Helvetica-Narrow-BoldOblique findfont 28 scalefont setfont 60 500 moveto (Narrow bold) show\n"
        "showpage\n%%EOF\n");
    const QByteArray text = "BT /F1 36 Tf 72 700 Td (Signs and plaques) Tj /F2 28 Tf 0 -80 Td (Serial 0042) Tj ET";
    const QString pdf = writeFile(
        QStringLiteral("missing-fonts.pdf"),
        pdfOfObjects({"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R /Resources << /Font << "
                      "/F1 5 0 R /F2 6 0 R >> >> >>",
                      stream(text),
                      "<< /Type /Font /Subtype /Type1 /BaseFont /ShopSignScript-Italic >>",
                      "<< /Type /Font /Subtype /TrueType /BaseFont /NoSuchMonoFont /FirstChar 32 /LastChar 126 "
                      "/FontDescriptor 7 0 R >>",
                      "<< /Type /FontDescriptor /FontName /NoSuchMonoFont /Flags 33 /FontBBox [0 0 600 1000] "
                      "/ItalicAngle 0 /Ascent 800 /Descent -200 /CapHeight 700 /StemV 80 >>"}));
    for (const QString &document : {ps, pdf}) {
        // Ghostscript draws letters on the page: there is text to store.
        const QList<QImage> drawn = gsPages(document);
        ASSERT_EQ(drawn.size(), 1);
        ASSERT_GT(DocumentPages::darkDots(drawn.first()), 500) << "Ghostscript drew no text";
        for (const bool raw : {true, false})
            ASSERT_NO_FATAL_FAILURE(expectStoredAsGhostscriptReadsIt(QFileInfo(document).fileName(), document, raw, 1));
    }
}
