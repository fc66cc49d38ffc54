#pragma once

// Documents printed with lp into a queue of a private CUPS scheduler of the
// test whose device is the suite's backend, into the real dashboard, held
// against Ghostscript's reading of what the dashboard was sent (the
// document itself when raw, what the queue's filters make of it otherwise):
// each page's size and its ink, drawn by Ghostscript and, of the stored
// drawing, by librsvg.
#include "tests/dashboard/lpjobs.h"

#include <QDirIterator>
#include <QImage>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cups/cups.h>

#include <algorithm>
#include <cmath>
#include <ostream>

namespace DocumentPages {

using LpJobs::storedJobs;

// Pages are drawn at this many dots an inch, a dot two points.
constexpr int kDotsPerInch = 36;
constexpr double kPointsPerDot = 72.0 / kDotsPerInch;

// A page's size in points.
struct PageSize {
    double width = 0, height = 0;
};

inline std::ostream &operator<<(std::ostream &os, const PageSize &p)
{
    return os << p.width << "x" << p.height;
}

// The size of each page of a stored drawing: the box of the outline its
// page is clipped to, in the drawing's units (points).
inline QList<PageSize> storedPageSizes(const QByteArray &drawing)
{
    QMap<QString, PageSize> clips;
    const QRegularExpression clip(QStringLiteral("<clipPath id=\"([^\"]+)\">\\s*<[a-z]+ [^>]*\\bd=\"([^\"]+)\""));
    const QRegularExpression number(QStringLiteral("-?[0-9.]+(?:e-?[0-9]+)?"));
    const QString text = QString::fromUtf8(drawing);
    for (auto it = clip.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        QList<double> at;
        for (auto n = number.globalMatch(m.captured(2)); n.hasNext();)
            at << n.next().captured(0).toDouble();
        double left = 1e300, right = -1e300, top = 1e300, bottom = -1e300;
        for (int i = 0; i + 1 < at.size(); i += 2) {
            left = std::min(left, at[i]);
            right = std::max(right, at[i]);
            top = std::min(top, at[i + 1]);
            bottom = std::max(bottom, at[i + 1]);
        }
        if (at.size() >= 2)
            clips.insert(m.captured(1), {right - left, bottom - top});
    }
    QList<PageSize> pages;
    const QRegularExpression page(QStringLiteral("<page\\b[^>]*clip-path=\"url\\(#([^)]+)\\)\""));
    for (auto it = page.globalMatch(text); it.hasNext();)
        pages << clips.value(it.next().captured(1));
    return pages;
}

// The job's message as the scheduler holds it (lpstat's and the web pages'
// reason: the last thing its backend told).
inline QByteArray jobMessage(const PrivateCupsd &cupsd, int job)
{
    cupsSetServer(QFile::encodeName(cupsd.socket()).constData());
    ipp_t *request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, "ipp://localhost/");
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
    ipp_t *response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/jobs/");
    QByteArray message;
    if (response) {
        if (ipp_attribute_t *a = ippFindAttribute(response, "job-printer-state-message", IPP_TAG_TEXT))
            message = ippGetString(a, 0, nullptr);
        ippDelete(response);
    }
    return message;
}

// Page `index` of a stored drawing drawn alone by librsvg, the page `size`
// points large: grey, white where nothing is drawn.
inline QImage storedPage(const QByteArray &drawing, int index, const PageSize &size)
{
    QByteArray svg;
    int at = drawing.indexOf("<page ");
    const int setEnd = at < 0 ? -1 : drawing.lastIndexOf('>', at) + 1;
    svg = drawing.left(setEnd);
    for (int i = 0; at >= 0; ++i) {
        const int tagEnd = drawing.indexOf('>', at);
        const int end = drawing.at(tagEnd - 1) == '/' ? tagEnd + 1 : drawing.indexOf("</page>", at) + 7;
        if (i == index)
            svg += drawing.mid(at, end - at);
        at = drawing.indexOf("<page ", end);
    }
    svg += "</pageSet></svg>";
    svg.replace("<pageSet", "<g").replace("</pageSet>", "</g>").replace("<page ", "<g ").replace("</page>", "</g>");
    const QByteArray w = QByteArray::number(size.width), h = QByteArray::number(size.height);
    static const QRegularExpression root(QStringLiteral("<svg[^>]*>"));
    const QString rootTag = root.match(QString::fromUtf8(svg)).captured(0);
    QString sized = rootTag;
    sized.replace(QRegularExpression(QStringLiteral(" (width|height|viewBox)=\"[^\"]*\"")), QString());
    sized.insert(4, QStringLiteral(" width=\"%1pt\" height=\"%2pt\" viewBox=\"0 0 %1 %2\"").arg(QString::fromLatin1(w), QString::fromLatin1(h)));
    svg.replace(rootTag.toUtf8(), sized.toUtf8());
    QProcess rsvg;
    rsvg.start(QStringLiteral("rsvg-convert"), {QStringLiteral("-f"), QStringLiteral("png"), QStringLiteral("-b"),
                                                QStringLiteral("white"), QStringLiteral("--dpi-x"), QString::number(kDotsPerInch),
                                                QStringLiteral("--dpi-y"), QString::number(kDotsPerInch)});
    EXPECT_TRUE(rsvg.waitForStarted(10000));
    rsvg.write(svg);
    rsvg.closeWriteChannel();
    EXPECT_TRUE(rsvg.waitForFinished(60000));
    const QImage image = QImage::fromData(rsvg.readAllStandardOutput(), "PNG");
    EXPECT_FALSE(image.isNull()) << rsvg.readAllStandardError().toStdString();
    return image.convertToFormat(QImage::Format_Grayscale8);
}

inline bool darkAt(const QImage &image, int x, int y)
{
    return x >= 0 && y >= 0 && x < image.width() && y < image.height() && image.constScanLine(y)[x] < 192;
}

inline int darkDots(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += darkAt(image, x, y);
    return n;
}

// The dark dots of `a` that `b` has no dark dot within one dot of.
inline int unmatchedDots(const QImage &a, const QImage &b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (!darkAt(a, x, y))
                continue;
            bool near = false;
            for (int j = -1; j <= 1 && !near; ++j)
                for (int i = -1; i <= 1 && !near; ++i)
                    near = darkAt(b, x + i, y + j);
            n += !near;
        }
    return n;
}

class DocumentsIntake : public LpJobs::LpJobsTest
{
protected:
    // A document of hundreds of megabytes takes lp longer than a few seconds
    // to hand over on a busy machine.
    explicit DocumentsIntake(const QString &artefacts = QStringLiteral("documents"),
                             const QString &queue = QStringLiteral("TalvexDocs"))
        : LpJobsTest(artefacts, queue, 120)
    {
    }

    // Each page of the document as Ghostscript draws it.
    QList<QImage> gsPages(const QString &file, const QStringList &options = {})
    {
        QTemporaryDir pages;
        QProcess gs;
        gs.start(QStringLiteral("gs"), QStringList{QStringLiteral("-q"), QStringLiteral("-dSAFER"),
                                                   QStringLiteral("-dBATCH"), QStringLiteral("-dNOPAUSE"),
                                                   QStringLiteral("-sDEVICE=pnggray"), QStringLiteral("-r%1").arg(kDotsPerInch),
                                                   QStringLiteral("-sOutputFile=") + pages.filePath(QStringLiteral("p%05d.png"))}
                                           + options + QStringList{file});
        EXPECT_TRUE(gs.waitForFinished(120000));
        QList<QImage> images;
        for (const QString &png : QDir(pages.path()).entryList(QDir::Files, QDir::Name))
            images << QImage(pages.filePath(png)).convertToFormat(QImage::Format_Grayscale8);
        return images;
    }

    // What the queue's filters make of the document (CUPS's cupsfilter with
    // the queue's own driver and its renderer of PDF), in a file.
    QString filtered(const QString &document, const QStringList &lpOptions = {})
    {
        QString ppd;
        for (QDirIterator it(cupsd.folder(), {queues.first() + QStringLiteral(".ppd")}, QDir::Files,
                             QDirIterator::Subdirectories);
             it.hasNext();)
            ppd = it.next();
        EXPECT_FALSE(ppd.isEmpty()) << "the queue has no driver file";
        QProcess filter;
        filter.start(QStringLiteral("cupsfilter"),
                     QStringList{QStringLiteral("-p"), ppd, QStringLiteral("-m"),
                                 QStringLiteral("application/vnd.cups-postscript"), QStringLiteral("-o"),
                                 QStringLiteral("pdftops-renderer=pdftops")}
                         + lpOptions + QStringList{document});
        EXPECT_TRUE(filter.waitForFinished(120000));
        return writeFile(QFileInfo(document).fileName() + QStringLiteral(".filtered.ps"), filter.readAllStandardOutput());
    }

    // lp of the document under that title, raw or through the queue's
    // filters: the scheduler's job number (0 when lp refused).
    int lpTitled(const QString &what, const QString &document, bool raw, const QStringList &lpOptions = {})
    {
        QStringList arguments{QStringLiteral("-t"), what};
        if (raw)
            arguments << QStringLiteral("-o") << QStringLiteral("raw");
        return lp(arguments + lpOptions + QStringList{document});
    }

    // The document printed with lp (raw or through the queue's filters) is
    // completed by CUPS and stored once with Ghostscript's pages of what the
    // dashboard was sent. `pages`: how many pages that is, where known;
    // `lpOptions`: lp's options of the job (the queue's filters are given
    // them too); `gsOptions`: Ghostscript's beside its own.
    // `oracle`, where given, is the document Ghostscript reads in place of
    // what the dashboard was sent.
    void expectStoredAsGhostscriptReadsIt(const QString &what, const QString &document, bool raw, int pages = -1,
                                          const QStringList &lpOptions = {}, const QStringList &gsOptions = {},
                                          const QString &oracle = QString())
    {
        SCOPED_TRACE((what + (raw ? QStringLiteral(", raw") : QStringLiteral(", filtered"))).toStdString());
        // A PDF page is shown, and printed, within its crop box; an EPS
        // drawing printed raw stands on a page of its bounding box.
        const QList<QImage> want
            = gsPages(!oracle.isEmpty() ? oracle : raw ? document : filtered(document, lpOptions),
                      QStringList{QStringLiteral("-dUseCropBox"), raw && document.endsWith(QLatin1String(".eps"))
                                                                      ? QStringLiteral("-dEPSCrop")
                                                                      : QStringLiteral("-dSAFER")}
                          + gsOptions);
        if (pages >= 0) {
            ASSERT_EQ(want.size(), pages) << "Ghostscript reads another document than the test made";
        }
        ASSERT_FALSE(want.isEmpty());
        const int before = storedJobs().size();
        const int job = lpTitled(what, document, raw, lpOptions);
        ASSERT_GT(job, 0) << lastLp.toStdString();
        ASSERT_NO_FATAL_FAILURE(waitEnded(job));
        EXPECT_EQ(jobState(job), IPP_JSTATE_COMPLETED) << jobMessage(cupsd, job).toStdString() << "\n"
                                                       << jobLogText(job).toStdString();
        const auto stored = storedJobs().mid(before);
        ASSERT_EQ(stored.size(), 1) << output().right(3000).toStdString();
        const QList<PageSize> got = storedPageSizes(stored.first().drawing);
        ASSERT_EQ(got.size(), want.size()) << output().right(3000).toStdString();
        for (int p = 0; p < want.size(); ++p) {
            SCOPED_TRACE("page " + std::to_string(p + 1));
            EXPECT_NEAR(got[p].width, want[p].width() * kPointsPerDot, kPointsPerDot + 0.5) << got[p];
            EXPECT_NEAR(got[p].height, want[p].height() * kPointsPerDot, kPointsPerDot + 0.5) << got[p];
            // Its ink where Ghostscript puts it, and nowhere else (of a long
            // document, every tenth page and the last).
            if (want.size() > 20 && p % 10 != 0 && p != want.size() - 1)
                continue;
            const QImage page = storedPage(stored.first().drawing, p, got[p]);
            ASSERT_EQ(page.size(), want[p].size());
            const int dark = darkDots(want[p]);
            EXPECT_LE(unmatchedDots(want[p], page), 2 + dark / 20) << "of " << dark << " dots drawn by Ghostscript";
            EXPECT_LE(unmatchedDots(page, want[p]), 2 + dark / 20) << "of " << dark << " dots drawn by Ghostscript";
        }
    }

    // The document printed with lp is not completed by CUPS and not
    // stored; CUPS tells the operator why, in words holding `reason`. (A
    // job whose filter failed is stopped by CUPS; one the dashboard
    // refused ends.) `refused`, where given, takes the job's number.
    void expectRefusedWithReason(const QString &what, const QString &document, bool raw, const QByteArray &reason,
                                 int *refused = nullptr)
    {
        SCOPED_TRACE((what + (raw ? QStringLiteral(", raw") : QStringLiteral(", filtered"))).toStdString());
        const int before = storedJobs().size();
        const int job = lpTitled(what, document, raw);
        ASSERT_GT(job, 0) << lastLp.toStdString();
        if (refused)
            *refused = job;
        ASSERT_EVENTUALLY(jobState(job) >= IPP_JSTATE_STOPPED, 180000) << jobLogText(job).toStdString();
        ASSERT_EVENTUALLY(spoolFiles().isEmpty(), 120000);
        EXPECT_NE(jobState(job), IPP_JSTATE_COMPLETED) << jobLogText(job).toStdString();
        const QByteArray message = jobMessage(cupsd, job);
        // Through the queue's filters it is a filter of CUPS that fails, and
        // the scheduler may reap it before it has read the filter's last
        // line; the job's message is then its own "Filter failed", and the
        // filter's reason is in the job's log.
        if (!raw && !message.contains(reason) && message.contains("Filter failed"))
            EXPECT_TRUE(jobLogText(job).toUtf8().contains(reason)) << message.toStdString() << "\n"
                                                                  << jobLogText(job).toStdString();
        else
            EXPECT_TRUE(message.contains(reason)) << message.toStdString() << "\n" << jobLogText(job).toStdString();
        EXPECT_EQ(storedJobs().size(), before);
    }

    // A PDF of the objects given (their numbers from 1), with its cross
    // reference table and trailer.
    static QByteArray pdfOfObjects(const QList<QByteArray> &objects, QList<int> *offsets = nullptr)
    {
        QByteArray pdf = "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n";
        QList<int> at;
        for (int i = 0; i < objects.size(); ++i) {
            at << pdf.size();
            pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
        }
        const int xref = pdf.size();
        pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
        for (const int o : at)
            pdf += QByteArray::number(o).rightJustified(10, '0') + " 00000 n \n";
        pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
               + QByteArray::number(xref) + "\n%%EOF\n";
        if (offsets)
            *offsets = at;
        return pdf;
    }

    static QByteArray stream(const QByteArray &content, const QByteArray &dictionary = QByteArray())
    {
        return "<< /Length " + QByteArray::number(content.size()) + " " + dictionary + " >>\nstream\n" + content
               + "\nendstream";
    }

    // Ghostscript run on PostScript into a file of its PDF writer with
    // these options.
    QString pdfWith(const QString &name, const QByteArray &ps, const QStringList &options)
    {
        const QString source = writeFile(name + QStringLiteral(".ps"), ps);
        const QString pdf = dir.filePath(name + QStringLiteral(".pdf"));
        QProcess gs;
        gs.start(QStringLiteral("gs"), QStringList{QStringLiteral("-q"), QStringLiteral("-dSAFER"),
                                                   QStringLiteral("-dBATCH"), QStringLiteral("-dNOPAUSE"),
                                                   QStringLiteral("-sDEVICE=pdfwrite"),
                                                   QStringLiteral("-sOutputFile=") + pdf}
                                           + options + QStringList{source});
        EXPECT_TRUE(gs.waitForFinished(120000));
        EXPECT_EQ(gs.exitCode(), 0) << gs.readAllStandardError().toStdString();
        return pdf;
    }
};

// Pages of PostScript, each a page of its own size with a few marks.
inline QByteArray pagesOfSizes(const QList<PageSize> &sizes)
{
    QByteArray ps = "%!PS-Adobe-3.0\n%%Pages: " + QByteArray::number(sizes.size()) + "\n%%EndComments\n";
    for (int p = 0; p < sizes.size(); ++p) {
        const QByteArray w = QByteArray::number(sizes[p].width), h = QByteArray::number(sizes[p].height);
        ps += "%%Page: " + QByteArray::number(p + 1) + " " + QByteArray::number(p + 1) + "\n<< /PageSize [" + w + " "
              + h + "] >> setpagedevice\n0 setgray 10 10 20 20 rectfill " + w + " 30 sub " + h
              + " 30 sub 20 20 rectfill\nshowpage\n";
    }
    return ps + "%%EOF\n";
}

} // namespace DocumentPages
