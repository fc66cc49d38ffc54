// PostScript jobs that stop early, through the intake's conversion (the real
// converter and Debian's gs): a document that simply ends after a page,
// without the end its structure comments announce, is converted with the
// pages it holds and the operator is told, by the job's name, that the rest
// may be missing (Ghostscript draws it as it draws a whole shorter job, and
// it was stored without a word). Whole documents of the programs that
// commonly make PostScript here (Ghostscript's ps2write, cairo, poppler's
// pdftops, groff) and documents without the comments are converted without
// a word.
#include "dashboard/ghostscript/converterlimits.h"
#include "dashboard/gsmanager.h"

#include "common/messages/messagedialog.h"
#include "common/messages/messagedialogprivate.h"
#include "tests/support/artefactdir.h"
#include "tests/support/eventually.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

QString converterFolder()
{
    return qEnvironmentVariable("TALVEX_BINARY_DIR") + QStringLiteral("/dashboard/ghostscript/");
}

// Page p (from 0) strokes p + 1 lines, so that each page is known by its
// lines.
QByteArray pageBody(int p, const QByteArray &eol = "\n")
{
    const QByteArray n = QByteArray::number(p + 1);
    QByteArray page = "%%Page: " + n + " " + n + eol;
    for (int i = 0; i <= p; ++i)
        page += QByteArray::number(72 + 12 * i) + " 100 moveto 0 500 rlineto 2 setlinewidth stroke" + eol;
    return page + "showpage" + eol;
}

// A document of the structure of `pages` pages, with `written` of them
// written; its trailer and "%%EOF" only when all are. `pagesLine` is the
// header's count ("(atend)" counts them in the trailer).
QByteArray structured(int pages, int written, const QByteArray &pagesLine = QByteArray(), const QByteArray &eol = "\n")
{
    QByteArray ps = "%!PS-Adobe-3.0" + eol + "%%Title: job" + eol + "%%BoundingBox: 0 0 595 842" + eol + "%%Pages: "
        + (pagesLine.isEmpty() ? QByteArray::number(pages) : pagesLine) + eol + "%%EndComments" + eol;
    for (int p = 0; p < written; ++p)
        ps += pageBody(p, eol);
    if (written == pages)
        ps += "%%Trailer" + eol + (pagesLine == "(atend)" ? "%%Pages: " + QByteArray::number(pages) + eol : QByteArray())
            + "%%EOF" + eol;
    return ps;
}

// The same pages with no structure comments at all.
QByteArray unstructured(int written)
{
    QByteArray ps = "%!PS\n";
    for (int p = 0; p < written; ++p)
        ps += pageBody(p).replace("%%Page: ", "% page ");
    return ps;
}

// An EPS document embedded in the first page, with a structure of its own.
QByteArray withEmbeddedEps(int pages, int written)
{
    QByteArray ps = structured(pages, written);
    const QByteArray eps = "%%BeginDocument: logo.eps\n%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 10 10\n"
                           "%%Pages: 1\n%%EndComments\n%%Page: 1 1\n%%Trailer\n%%EOF\n%%EndDocument\n";
    ps.insert(ps.indexOf("showpage"), eps);
    return ps;
}

// Writes the bytes as the folder's file of that name; its path.
QString fileOf(const QTemporaryDir &folder, const QString &name, const QByteArray &bytes)
{
    QFile file(folder.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    return file.fileName();
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// What a program makes of the whole three-page document: a PostScript
// file, from a PDF of it for cairo and pdftops.
QByteArray madeBy(const QString &program)
{
    QTemporaryDir work;
    const QString source = fileOf(work, QStringLiteral("source.ps"), structured(3, 3));
    const QString pdf = work.filePath(QStringLiteral("source.pdf")), out = work.filePath(QStringLiteral("out.ps"));
    EXPECT_EQ(QProcess::execute(QStringLiteral("ps2pdf"), {source, pdf}), 0);
    QStringList run;
    if (program == QLatin1String("ps2write"))
        run = QStringList{QStringLiteral("gs"), QStringLiteral("-q"), QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"),
               QStringLiteral("-dNOPAUSE"), QStringLiteral("-sDEVICE=ps2write"), QStringLiteral("-sOutputFile=") + out,
               source};
    else if (program == QLatin1String("cairo"))
        run = QStringList{QStringLiteral("pdftocairo"), QStringLiteral("-ps"), pdf, out};
    else
        run = QStringList{QStringLiteral("pdftops"), pdf, out};
    EXPECT_EQ(QProcess::execute(run.first(), run.mid(1)), 0) << program.toStdString();
    return contentsOf(out);
}

// A PDF of the document's pages, as ps2pdf makes it.
QByteArray pdfOf(const QByteArray &ps)
{
    QTemporaryDir work;
    const QString pdf = work.filePath(QStringLiteral("source.pdf"));
    EXPECT_EQ(QProcess::execute(QStringLiteral("ps2pdf"), {fileOf(work, QStringLiteral("source.ps"), ps), pdf}), 0);
    return contentsOf(pdf);
}

// The document cut off cleanly before its page `page` (from 1).
QByteArray cutBeforePage(const QByteArray &ps, int page)
{
    const QByteArray n = QByteArray::number(page);
    const int at = ps.indexOf("\n%%Page: " + n + " " + n);
    EXPECT_GT(at, 0);
    return ps.left(at + 1);
}

QByteArray groffManual()
{
    QProcess groff;
    groff.start(QStringLiteral("groff"), {QStringLiteral("-Tps"), QStringLiteral("-P-pa4"), QStringLiteral("-man"),
                                          qEnvironmentVariable("TALVEX_SOURCE_DIR")
                                              + QStringLiteral("/tests/dashboard/fixtures/talvex-test.1")});
    EXPECT_TRUE(groff.waitForFinished(60000));
    return groff.readAllStandardOutput();
}

// The lines stroked on each page of the converted drawing.
QList<int> linesPerPage(const QByteArray &svg)
{
    QList<int> lines;
    for (int at = svg.indexOf("<page "); at >= 0;) {
        const int next = svg.indexOf("<page ", at + 6);
        lines << svg.mid(at, next < 0 ? -1 : next - at).count("stroke-width:");
        at = next;
    }
    return lines;
}

struct Early {
    const char *name;
    std::function<QByteArray()> document;
    int pagesKept;
    bool told;
    // The lines of each page kept, where the document's own pages are
    // checked (empty: the page count alone).
    QList<int> lines;
};

void PrintTo(const Early &early, std::ostream *os)
{
    *os << early.name;
}

class PsCutFixture : public ::testing::Test
{
protected:
    void SetUp() override { GSManager::setGhostscriptFolder(converterFolder()); }
    void TearDown() override { GSManager::setGhostscriptFolder(QString()); }
    QTemporaryDir dir;
};

class PsCutConverter : public PsCutFixture, public ::testing::WithParamInterface<Early>
{
};

} // namespace

// Each document through the intake's converter: kept with the pages it
// holds, and the operator told by the job's name exactly when its comments
// announce more than came.
TEST_P(PsCutConverter, KeepsThePagesAndTellsOnlyWhenTheAnnouncedEndIsMissing)
{
    const Early &c = GetParam();
    GSManager gs(QString::fromLatin1(c.name), fileOf(dir, QStringLiteral("job.ps"), c.document()));
    gs.setJobTitle(QStringLiteral("Bracket <2>"));
    QSignalSpy ready(&gs, &GSManager::signal_svgReady), finished(&gs, &GSManager::signal_finished),
        terminated(&gs, &GSManager::signal_terminateJob), warnings(&gs, &GSManager::signal_warning),
        errors(&gs, &GSManager::signal_error);
    gs.start();
    ASSERT_EVENTUALLY(finished.size() + terminated.size() > 0, 120000);
    EXPECT_EQ(errors.size(), 0) << (errors.isEmpty() ? "" : errors[0][1].toString().toStdString());
    ASSERT_EQ(ready.size(), 1);
    const QByteArray svg = ready[0][1].toByteArray();
    EXPECT_EQ(svg.count("<page "), c.pagesKept);
    if (!c.lines.isEmpty())
        EXPECT_EQ(linesPerPage(svg), c.lines);
    ASSERT_EQ(warnings.size(), c.told ? 1 : 0)
        << (warnings.isEmpty() ? "" : warnings[0][1].toString().toStdString());
    if (c.told) {
        const QString message = warnings[0][1].toString();
        EXPECT_TRUE(message.startsWith(QStringLiteral("The document \"Bracket &lt;2&gt;\" ends before the end it "
                                                      "announces: it was cut off on its way.")))
            << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("the rest of it may be missing"))) << message.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Documents, PsCutConverter,
    ::testing::Values(
        Early{"Whole", [] { return structured(3, 3); }, 3, false, {1, 2, 3}},
        Early{"CutAfterPageTwoOfThree", [] { return structured(3, 2); }, 2, true, {1, 2}},
        Early{"CutInsidePageThree",
              [] {
                  const QByteArray ps = structured(3, 3);
                  return ps.left(ps.indexOf("showpage", ps.indexOf("%%Page: 3 3")));
              },
              2, true, {1, 2}},
        Early{"CountAtTheEndCutBeforeTheTrailer", [] { return structured(3, 2, "(atend)"); }, 2, true, {1, 2}},
        Early{"CountAtTheEndWhole", [] { return structured(3, 3, "(atend)"); }, 3, false, {1, 2, 3}},
        Early{"CarriageReturnLinesCut", [] { return structured(3, 2, QByteArray(), "\r\n"); }, 2, true, {1, 2}},
        Early{"WithoutCommentsEndingAfterTwoPages", [] { return unstructured(2); }, 2, false, {1, 2}},
        Early{"AllPagesButNoTrailer",
              [] { return structured(3, 3).left(structured(3, 3).indexOf("%%Trailer")); }, 3, false, {1, 2, 3}},
        Early{"EmbeddedEpsWhole", [] { return withEmbeddedEps(3, 3); }, 3, false, {1, 2, 3}},
        Early{"EmbeddedEpsCut", [] { return withEmbeddedEps(3, 2); }, 2, true, {1, 2}},
        Early{"SecondDocumentCut", [] { return structured(2, 2) + structured(3, 1); }, 3, true, {1, 2, 1}},
        Early{"TwoDocumentsWhole", [] { return structured(2, 2) + structured(3, 3); }, 5, false, {1, 2, 1, 2, 3}},
        // Files printed raw in one job: a PDF, then PostScript.
        Early{"PdfThenPostScriptCut", [] { return pdfOf(structured(2, 2)) + structured(3, 1); }, 3, true, {1, 2, 1}},
        Early{"PdfThenPostScriptWhole", [] { return pdfOf(structured(2, 2)) + structured(3, 3); }, 5, false,
              {1, 2, 1, 2, 3}},
        Early{"Ps2writeWhole", [] { return madeBy(QStringLiteral("ps2write")); }, 3, false, {}},
        Early{"Ps2writeCut", [] { return cutBeforePage(madeBy(QStringLiteral("ps2write")), 3); }, 2, true, {}},
        Early{"CairoWhole", [] { return madeBy(QStringLiteral("cairo")); }, 3, false, {}},
        Early{"CairoCut", [] { return cutBeforePage(madeBy(QStringLiteral("cairo")), 2); }, 1, true, {}},
        Early{"PdftopsWhole", [] { return madeBy(QStringLiteral("pdftops")); }, 3, false, {}},
        Early{"PdftopsCut", [] { return cutBeforePage(madeBy(QStringLiteral("pdftops")), 3); }, 2, true, {}},
        Early{"GroffWhole", groffManual, 2, false, {}},
        Early{"GroffCut", [] { return cutBeforePage(groffManual(), 2); }, 1, true, {}}),
    [](const ::testing::TestParamInfo<Early> &info) { return std::string(info.param.name); });

// Cut off before its first page, the job is no empty job: it is refused
// with the reason, not stored as a blank page.
TEST_F(PsCutFixture, CutBeforeItsFirstPageIsRefusedWithTheReason)
{
    GSManager gs(QStringLiteral("header only"), fileOf(dir, QStringLiteral("job.ps"), structured(3, 0)));
    QSignalSpy ready(&gs, &GSManager::signal_svgReady), terminated(&gs, &GSManager::signal_terminateJob),
        errors(&gs, &GSManager::signal_error);
    gs.start();
    ASSERT_EVENTUALLY(terminated.size() > 0, 120000);
    EXPECT_EQ(ready.size(), 0);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0][1].toString().contains(QStringLiteral("ends after 0 of the 3 pages it announces")))
        << errors[0][1].toString().toStdString();
}

// The warning as the operator sees it, in the dashboard's message window:
// the job by its name, that it was cut off, the converter's reason. Kept as
// test-artifacts/pscut/cut-off-warning.png.
TEST_F(PsCutFixture, TheCutOffWarningShowsTheJobsNameAndWhy)
{
    GSManager gs(QStringLiteral("shown"), fileOf(dir, QStringLiteral("job.ps"), structured(3, 2)));
    gs.setJobTitle(QStringLiteral("Bracket plate"));
    QSignalSpy finished(&gs, &GSManager::signal_finished), warnings(&gs, &GSManager::signal_warning);
    gs.start();
    ASSERT_EVENTUALLY(finished.size() > 0, 120000);
    ASSERT_EQ(warnings.size(), 1);
    MessageDialog::inst(true);
    MessageDialog::setAutoAnswer(false);
    MessageDialog::inst()->showMessage(QMessageBox::Warning, warnings[0][0].toString(), warnings[0][1].toString(), false,
                                       QDialogButtonBox::Ok, QDialogButtonBox::Ok);
    MessageDialogPrivate *window = nullptr;
    ASSERT_EVENTUALLY((window = [] {
                          for (QWidget *w : QApplication::topLevelWidgets())
                              if (auto *d = qobject_cast<MessageDialogPrivate *>(w); d && d->isVisible())
                                  return d;
                          return static_cast<MessageDialogPrivate *>(nullptr);
                      }()) != nullptr,
                      10000);
    auto *message = window->findChild<QLabel *>(QStringLiteral("message"));
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->text().contains(QStringLiteral("The document \"Bracket plate\" ends before the end it announces")))
        << message->text().toStdString();
    EXPECT_TRUE(message->text().contains(QStringLiteral("ends after 2 of the 3 pages it announces")))
        << message->text().toStdString();
    EXPECT_TRUE(window->grab().save(testArtefactDir(QStringLiteral("pscut")) + QStringLiteral("/cut-off-warning.png")));
    window->done(QDialog::Accepted);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
