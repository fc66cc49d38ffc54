// PostScript and PDF jobs that end early or fail part way, printed with lp
// into a queue of a private CUPS scheduler of the test whose device is the
// suite's backend, into the real dashboard: each is completed in CUPS and
// stored once under the name CUPS shows for it, with the pages Ghostscript
// draws of it, and the operator is told by that name when the rest of it may
// be missing; whole jobs, and jobs without structure comments, are stored
// without a word.
#include "tests/dashboard/burstpictures.h"
#include "tests/dashboard/lpjobs.h"

#include <QImage>
#include <QPair>

#include <gtest/gtest.h>

#include <cups/cups.h>

namespace {

using IntakeTest::linesPerPage;
using LpJobs::storedJobs;

// Page p (from 0) strokes a frame and p + 1 lines in it.
QByteArray pageBody(int p)
{
    const QByteArray n = QByteArray::number(p + 1);
    QByteArray page = "%%Page: " + n + " " + n + "\n"
        + "60 60 moveto 480 0 rlineto 0 720 rlineto -480 0 rlineto closepath 4 setlinewidth stroke\n";
    for (int i = 0; i <= p; ++i)
        page += QByteArray::number(120 + 90 * i) + " 100 moveto 0 600 rlineto 12 setlinewidth stroke\n";
    return page + "showpage\n";
}

// Page `page` (from 0) of a stored drawing as an SVG document of its own:
// the drawing without its other pages, its page set and pages as groups.
QByteArray pageOfDrawing(const QByteArray &drawing, int page)
{
    QList<QPair<int, int>> spans;
    for (int at = drawing.indexOf("<page "); at >= 0; at = drawing.indexOf("<page ", at + 1)) {
        const int end = drawing.indexOf("</page>", at);
        if (end < 0)
            return QByteArray();
        spans.append({at, end + 7});
    }
    if (page >= spans.size())
        return QByteArray();
    QByteArray svg = drawing.left(spans.first().first) + drawing.mid(spans[page].first, spans[page].second - spans[page].first)
        + drawing.mid(spans.last().second);
    return svg.replace("<pageSet", "<g").replace("</pageSet>", "</g>").replace("<page ", "<g ").replace("</page>", "</g>");
}

// Each stored page, as librsvg draws it, held against the pages Debian's gs
// draws of the file sent: like its own page, more than like any other.
void expectPagesAsGsDrawsThem(const QByteArray &drawing, const QString &sent)
{
    QTemporaryDir work;
    const int pages = drawing.count("<page ");
    QList<QVector<double>> drawn;
    for (int p = 0; p < pages; ++p) {
        QString error;
        drawn << BurstPictures::drawnByGs(sent, p + 1, work.filePath(QStringLiteral("gs%1.png").arg(p)), &error);
        ASSERT_FALSE(drawn.last().isEmpty()) << "gs drew no page " << p + 1 << ": " << error.toStdString();
    }
    for (int p = 0; p < pages; ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        const QString svg = work.filePath(QStringLiteral("page%1.svg").arg(p));
        const QString png = work.filePath(QStringLiteral("page%1.png").arg(p));
        QFile file(svg);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(pageOfDrawing(drawing, p));
        file.close();
        ASSERT_EQ(QProcess::execute(QStringLiteral("rsvg-convert"),
                                    {QStringLiteral("-b"), QStringLiteral("white"), QStringLiteral("-w"), QStringLiteral("200"),
                                     QStringLiteral("-o"), png, svg}),
                  0);
        const QVector<double> stored = BurstPictures::inkOf(QImage(png));
        const double own = BurstPictures::correlation(stored, drawn[p]);
        EXPECT_GT(own, 0.8) << "unlike its own page";
        for (int q = 0; q < pages; ++q) {
            if (q != p)
                EXPECT_LT(BurstPictures::correlation(stored, drawn[q]), own) << "more like page " << q + 1;
        }
    }
}

// A titled document of the structure of `pages` pages with `written` of
// them written; its trailer and "%%EOF" only when all are.
QByteArray structured(const QByteArray &title, int pages, int written)
{
    QByteArray ps = "%!PS-Adobe-3.0\n%%Title: " + title + "\n%%BoundingBox: 0 0 595 842\n%%Pages: "
        + QByteArray::number(pages) + "\n%%EndComments\n";
    for (int p = 0; p < written; ++p)
        ps += pageBody(p);
    return written == pages ? ps + "%%Trailer\n%%EOF\n" : ps;
}

class PsCut : public LpJobs::LpJobsTest
{
protected:
    PsCut() : LpJobsTest(QStringLiteral("pscut"), QStringLiteral("TalvexPsCut")) {}

    QByteArray cupsTitle(int job) const { return LpSenders::jobName(cupsd, job); }
};

} // namespace

// Jobs that end early, sent raw, and whole jobs through the queue's filters:
// each completed and stored once under its CUPS title with the pages
// Ghostscript draws of it. A job cut off after its second of three pages
// tells the operator, by its name, that it was cut off (it was stored with
// two pages without a word); one that fails after its first page tells that
// it ended with an error (the message named no job); one without structure
// comments, and the filters' PostScript of whole documents, tell nothing.
TEST_F(PsCut, JobsEndingEarlyAreStoredWithTheirPagesAndToldByName)
{
    const QByteArray error = structured("fails after one", 3, 1) + "/x undefinedname\n" + pageBody(1);
    QByteArray noComments = "%!PS\n" + pageBody(0) + pageBody(1);
    noComments.replace("%%Page: ", "% page ");
    const QString pdf = pdfOf(QStringLiteral("whole"), structured("whole pdf", 3, 3));
    const struct {
        const char *title;
        QByteArray document; // null: the PDF
        bool raw;
        QList<int> lines; // of each page stored
        const char *told; // how the operator is told, or nothing
        QStringList options = {};
    } rows[] = {
        {"cut after two of three", structured("cut after two of three", 3, 2), true, {2, 3},
         "\" ends before the end it announces: it was cut off on its way."},
        {"fails after one", error, true, {2}, "\" ended with an error after some of its pages."},
        {"no comments", noComments, true, {2, 3}, nullptr},
        {"whole through the filters", structured("whole through the filters", 3, 3), false, {2, 3, 4}, nullptr},
        {"a PDF through the filters", QByteArray(), false, {2, 3, 4}, nullptr},
        {"text through the filters", "one\ntwo\n", false, {0}, nullptr},
        // The filters' own page counts: copies made by the filters, and
        // two pages on a sheet.
        {"two copies through the filters", structured("two copies through the filters", 3, 3), false,
         {2, 3, 4, 2, 3, 4}, nullptr, {QStringLiteral("-n"), QStringLiteral("2"), QStringLiteral("-o"), QStringLiteral("collate=true")}},
        {"two up through the filters", structured("two up through the filters", 3, 3), false, {5, 4}, nullptr,
         {QStringLiteral("-o"), QStringLiteral("number-up=2")}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.title);
        const QString file = row.document.isNull()
            ? pdf
            : writeFile(QString::fromLatin1(row.title).replace(QLatin1Char(' '), QLatin1Char('-'))
                            + (row.lines == QList<int>{0} ? QStringLiteral(".txt") : QStringLiteral(".ps")),
                        row.document);
        const int before = storedJobs().size();
        const int saidBefore = output().size();
        QStringList arguments = QStringList{QStringLiteral("-t"), QLatin1String(row.title)} + row.options;
        if (row.raw)
            arguments << QStringLiteral("-o") << QStringLiteral("raw");
        const int job = lp(arguments << file);
        ASSERT_GT(job, 0) << lastLp.toStdString();
        ASSERT_NO_FATAL_FAILURE(waitEnded(job));
        EXPECT_EQ(jobState(job), IPP_JSTATE_COMPLETED) << jobLogText(job).toStdString();
        const auto stored = storedJobs().mid(before);
        ASSERT_EQ(stored.size(), 1) << output().right(3000).toStdString();
        EXPECT_EQ(stored.first().name, cupsTitle(job));
        EXPECT_EQ(stored.first().name, QByteArray(row.title));
        EXPECT_EQ(linesPerPage(stored.first().drawing), row.lines);
        // The pages Ghostscript itself draws of what was sent (the
        // filters' copies and sheets aside).
        if (row.raw)
            EXPECT_EQ(gsPageCount(file), row.lines.size());
        if (row.lines != QList<int>{0} && row.options.isEmpty())
            expectPagesAsGsDrawsThem(stored.first().drawing, file);
        const QByteArray said = output().mid(saidBefore);
        if (row.told) {
            EXPECT_TRUE(said.contains(QByteArray("The document \"") + row.title + row.told)) << said.toStdString();
            EXPECT_TRUE(said.contains("the rest of it may be missing")) << said.toStdString();
        } else {
            EXPECT_FALSE(said.contains("the rest of it may be missing")) << said.toStdString();
        }
    }
}

// A PDF printed raw is stored under the title CUPS shows for the job, given
// or taken from the file's name.
TEST_F(PsCut, ARawPdfIsStoredUnderItsCupsTitle)
{
    const QString pdf = pdfOf(QStringLiteral("drawing"), structured("the PDF's own", 2, 2));
    const struct {
        const char *name;
        QStringList arguments;
    } rows[] = {
        {"titled", {QStringLiteral("-t"), QStringLiteral("Bracket plate")}},
        {"named by its file", {}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const int before = storedJobs().size();
        const int job = lp(QStringList{QStringLiteral("-o"), QStringLiteral("raw")} + row.arguments << pdf);
        ASSERT_GT(job, 0) << lastLp.toStdString();
        ASSERT_NO_FATAL_FAILURE(waitEnded(job));
        EXPECT_EQ(jobState(job), IPP_JSTATE_COMPLETED) << jobLogText(job).toStdString();
        const auto stored = storedJobs().mid(before);
        ASSERT_EQ(stored.size(), 1) << output().right(3000).toStdString();
        EXPECT_FALSE(cupsTitle(job).isEmpty());
        EXPECT_EQ(stored.first().name, cupsTitle(job));
        EXPECT_EQ(linesPerPage(stored.first().drawing), (QList<int>{2, 3}));
    }
}
