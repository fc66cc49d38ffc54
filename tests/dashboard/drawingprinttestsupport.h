#pragma once

// Drawings printed into the suite through its CUPS backend, shown in the
// dashboard's new-job dialog and printed with its Print. What the machine (a
// raw TCP listener of the test) gets is decoded and laid over Ghostscript's
// rendering of the same document at the print's resolution: every dot the
// drawing inks is burned, and nothing is burned where the drawing is white.
// For a test program that runs DashboardAppTest::run.
#include "tests/dashboard/cupsbackendtestsupport.h"
#include "tests/dashboard/newjobdialogtestsupport.h"

#include "tests/road/burneddots.h"
#include "tests/support/artefactdir.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace DrawingPrintTest {

using namespace NewJobDialogTest;


inline QByteArray run(const QString &program, const QStringList &args, const QByteArray &input = QByteArray())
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
inline QByteArray pdfFromSvg(const QByteArray &svg)
{
    return run(QStringLiteral("rsvg-convert"), {QStringLiteral("-f"), QStringLiteral("pdf")}, svg);
}

// A PDF as Ghostscript's PDF writer makes it from PostScript.
inline QByteArray pdfFromPostScript(const QByteArray &ps)
{
    return run(QStringLiteral("gs"), {QStringLiteral("-q"), QStringLiteral("-dNOPAUSE"), QStringLiteral("-dBATCH"),
                                      QStringLiteral("-dSAFER"), QStringLiteral("-sDEVICE=pdfwrite"),
                                      QStringLiteral("-sOutputFile=-"), QStringLiteral("-")},
               ps);
}

// Ghostscript's rendering of a page of the PDF (its crop box) or of the
// PostScript at `dpi`: a
// dot is ink where the drawing is darker than mid grey, `white` where it is
// lighter than that is white (dots between are left to the dithering).
struct Oracle {
    BurnedDots ink, light;
};
inline Oracle oracle(const QByteArray &document, int page, int dpi, const QDir &work)
{
    const QString in = work.filePath(QStringLiteral("oracle.in"));
    QFile f(in);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(document);
    f.close();
    // Ghostscript draws every page of PostScript into one file whatever the
    // first and last page asked: each page goes to a file of its own.
    const bool pdf = document.startsWith("%PDF");
    for (const QString &old : work.entryList({QStringLiteral("oracle*.pgm")}, QDir::Files))
        QFile::remove(work.filePath(old));
    const QString out = work.filePath(pdf ? QStringLiteral("oracle.pgm") : QStringLiteral("oracle-%d.pgm"));
    QStringList args{QStringLiteral("-q"), QStringLiteral("-dNOPAUSE"), QStringLiteral("-dBATCH"),
                     QStringLiteral("-dSAFER"), QStringLiteral("-sDEVICE=pgmraw"),
                     QStringLiteral("-dUseCropBox"), QStringLiteral("-r%1").arg(dpi)};
    if (pdf)
        args << QStringLiteral("-dFirstPage=%1").arg(page) << QStringLiteral("-dLastPage=%1").arg(page);
    run(QStringLiteral("gs"), args << QStringLiteral("-sOutputFile=") + out << in);
    const QImage img(pdf ? out : work.filePath(QStringLiteral("oracle-%1.pgm").arg(page)));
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

class DrawingPrint : public ::testing::Test
{
protected:
    // The machine listens on that loopback address.
    explicit DrawingPrint(const char *address = "127.0.0.1")
        : machine(address)
        , address(QString::fromLatin1(address))
    {
    }
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(shopMachineAtPort(machine.port, false, address)); }
    void TearDown() override { DataTransmitter::setDefaultTiming(DataTransmitter::Timing()); }

    // The PDF or PostScript printed through the CUPS backend under `name`,
    // shown in the new-job dialog and printed with its Print: the print file
    // of each of its `pages` pages.
    void printThroughTheDialog(const QByteArray &document, const QString &name, int pages,
                               std::vector<PrintFileDecoder::Decoded> *got)
    {
        ASSERT_TRUE(document.startsWith("%PDF") || document.startsWith("%!"));
        printThroughTheDialog([&] { printPostScriptThroughCups(document, name); }, name, pages, got);
    }

    // The same for a job that `send` prints into the suite.
    void printThroughTheDialog(const std::function<void()> &send, const QString &name, int pages,
                               std::vector<PrintFileDecoder::Decoded> *got)
    {
        // The new job is the one stored after the last (a PDF names no job).
        const int last = sql(QStringLiteral("SELECT coalesce(max(ID), 0) FROM NewJobs")).toInt();
        ASSERT_NO_FATAL_FAILURE(send());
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
    void expectAsDrawn(const PrintFileDecoder::Decoded &d, const QByteArray &document, int page, const std::string &what)
    {
        EXPECT_TRUE(d.problems.isEmpty()) << what << ": " << d.problems.join('\n').toStdString();
        ASSERT_GT(d.resolution, 0) << what << ": nothing engraved";
        const Oracle o = oracle(document, page, d.resolution, QDir(dir.path()));
        const BurnedDots printed = BurnedDots::ofRows(d.rows, o.ink.width, o.ink.height);
        // Named after the test program's cases: "drawingkinds-", "textkinds-".
        const QString suite = QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name());
        const QString stem = testArtefactDir(QStringLiteral("dashboard")) + QLatin1Char('/') + suite.toLower()
                             + QLatin1Char('-')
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
    const QString address;
    QTemporaryDir dir;
};

} // namespace DrawingPrintTest
