// Jobs printed the way print dialogs really send them, with lp into a queue
// of a private CUPS scheduler of the test whose device is the suite's
// backend, into the real dashboard: jobs of several documents, sent raw
// and through the queue's filters, copies, page ranges, held and released
// jobs, several senders with lp and lpr at once. What CUPS reports for each job is held against the job database
// (sqlite3): the job CUPS completed is stored once, with every page sent.
#include "tests/dashboard/lpjobs.h"

#include <gtest/gtest.h>

#include <cups/cups.h>

#include <QImage>
#include <QScopeGuard>

#include <algorithm>
#include <csignal>
#include <iostream>

namespace {

using IntakeTest::linesPerPage;
using LpJobs::pagesOfLines;
using LpJobs::storedJobs;

class CupsOdd : public LpJobs::LpJobsTest
{
protected:
    CupsOdd() : LpJobsTest(QStringLiteral("cupsodd"), QStringLiteral("TalvexOdd")) {}
};

} // namespace

// One lp of several documents sent raw (a PDF among them), as CUPS hands such
// a job over: one stream of the documents one after the other. Each
// document's every page is stored, in their order, in one job that CUPS
// completes. (A PDF kept everything after it from being read: the job was
// stored with the PDF's pages alone, and CUPS completed it.)
TEST_F(CupsOdd, ARawJobOfSeveralDocumentsIsStoredWithEveryPageOfEach)
{
    const QString a = pdfOf(QStringLiteral("a"), pagesOfLines({2, 3}));
    const QString b = writeFile(QStringLiteral("b.ps"), pagesOfLines({4, 5, 6}));
    const QString c = pdfOf(QStringLiteral("c"), pagesOfLines({7}));
    const struct {
        const char *name;
        QStringList files;
        QList<int> pages;
    } rows[] = {
        {"PDF, PostScript, PDF", {a, b, c}, {2, 3, 4, 5, 6, 7}},
        {"PostScript, PDF", {b, a}, {4, 5, 6, 2, 3}},
        {"PDF, PDF", {c, a}, {7, 2, 3}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // Each document's pages as Ghostscript counts them.
        int pagesSent = 0;
        for (const QString &file : row.files)
            pagesSent += gsPageCount(file);
        ASSERT_EQ(pagesSent, row.pages.size());
        const int before = storedJobs().size();
        const int job = lp(QStringList{QStringLiteral("-o"), QStringLiteral("raw"), QStringLiteral("-t"),
                                       QLatin1String(row.name)}
                           + row.files);
        ASSERT_GT(job, 0) << lastLp.toStdString();
        ASSERT_NO_FATAL_FAILURE(waitEnded(job));
        EXPECT_EQ(jobState(job), IPP_JSTATE_COMPLETED) << jobLogText(job).toStdString();
        const auto stored = storedJobs().mid(before);
        ASSERT_EQ(stored.size(), 1) << output().right(3000).toStdString();
        EXPECT_EQ(linesPerPage(stored.first().drawing), row.pages) << output().right(3000).toStdString();
    }
}

// Jobs as print dialogs send them, through the queue's filters and raw:
// documents of several kinds in one job, copies collated and not, a range
// of pages, and a job held and then released. Each is completed in CUPS and
// stored once with the pages asked for: every document's, every copy in
// the asked order (the document whole again and again when collated, each
// page so often in turn when not, as CUPS makes copies when not told to
// collate; a file printed raw whole again for each copy, as CUPS's own
// printers are given it, and several printed raw once, as CUPS sends them
// in one stream), those of the range alone. (Copies that the filters or
// CUPS left to the printer were stored once.)
TEST_F(CupsOdd, JobsAsPrintDialogsSendThemAreStoredWithThePagesSent)
{
    const QString pdf = pdfOf(QStringLiteral("two"), pagesOfLines({2, 3}));
    const QString ps = writeFile(QStringLiteral("three.ps"), pagesOfLines({4, 5, 6}));
    const QString text = writeFile(QStringLiteral("notes.txt"), "one\ntwo\n");
    const QString four = pdfOf(QStringLiteral("four"), pagesOfLines({1, 2, 3, 4}));
    const QStringList collated{QStringLiteral("-n"), QStringLiteral("3"), QStringLiteral("-o"), QStringLiteral("collate=true")};
    const QStringList uncollated{QStringLiteral("-n"), QStringLiteral("3"), QStringLiteral("-o"), QStringLiteral("collate=false")};
    const QStringList raw{QStringLiteral("-o"), QStringLiteral("raw")};
    const QStringList twoCopies{QStringLiteral("-n"), QStringLiteral("2")};
    const QStringList range{QStringLiteral("-o"), QStringLiteral("page-ranges=2-3")};
    const struct {
        const char *name;
        QStringList arguments;
        QList<int> pages; // the lines of each page stored
        bool held = false;
    } rows[] = {
        {"PDF, PostScript and text", {pdf, ps, text}, {2, 3, 4, 5, 6, 0}},
        {"three collated copies of PostScript", collated + QStringList{ps}, {4, 5, 6, 4, 5, 6, 4, 5, 6}},
        {"three collated copies of a PDF", collated + QStringList{pdf}, {2, 3, 2, 3, 2, 3}},
        {"three copies of PostScript, not collated", uncollated + QStringList{ps}, {4, 4, 4, 5, 5, 5, 6, 6, 6}},
        {"three copies of a PDF, not collated", uncollated + QStringList{pdf}, {2, 2, 2, 3, 3, 3}},
        {"two copies of PostScript", twoCopies + QStringList{ps}, {4, 4, 5, 5, 6, 6}},
        {"three collated copies of PostScript, raw", raw + collated + QStringList{ps}, {4, 5, 6, 4, 5, 6, 4, 5, 6}},
        {"three copies of PostScript, raw, not collated", raw + uncollated + QStringList{ps}, {4, 5, 6, 4, 5, 6, 4, 5, 6}},
        {"two copies of PostScript, raw", raw + twoCopies + QStringList{ps}, {4, 5, 6, 4, 5, 6}},
        {"three collated copies of a PDF, raw", raw + collated + QStringList{pdf}, {2, 3, 2, 3, 2, 3}},
        {"two copies of a PDF and PostScript, raw", raw + twoCopies + QStringList{pdf, ps}, {2, 3, 4, 5, 6}},
        {"pages 2 to 3 of PostScript", range + QStringList{ps}, {5, 6}},
        {"pages 2 to 3 of a PDF", range + QStringList{four}, {2, 3}},
        {"held and released", {QStringLiteral("-H"), QStringLiteral("hold"), ps}, {4, 5, 6}, true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const int before = storedJobs().size();
        const int job = lp(QStringList{QStringLiteral("-t"), QLatin1String(row.name)} + row.arguments);
        ASSERT_GT(job, 0) << lastLp.toStdString();
        if (row.held) {
            ASSERT_EVENTUALLY(jobState(job) == IPP_JSTATE_HELD, 30000);
            ASSERT_FALSE(cupsd.run(QStringLiteral("lp"), {QStringLiteral("-i"), QString::number(job), QStringLiteral("-H"),
                                                          QStringLiteral("resume")})
                             .isNull())
                << cupsd.error().toStdString();
        }
        ASSERT_NO_FATAL_FAILURE(waitEnded(job));
        EXPECT_EQ(jobState(job), IPP_JSTATE_COMPLETED) << jobLogText(job).toStdString();
        const auto stored = storedJobs().mid(before);
        ASSERT_EQ(stored.size(), 1) << output().right(3000).toStdString();
        EXPECT_EQ(stored.first().name, QByteArray(row.name));
        EXPECT_EQ(linesPerPage(stored.first().drawing), row.pages);
    }
}

// A job printed raw whose own title is a string of more than 4 KB, of
// letters outside ASCII, quotes, slashes and escapes: it is stored under the
// string's text as far as the dashboard reads a title, in whole letters.
// (It was stored under the comment as it stood: its opening parenthesis and
// its escapes in the name.)
TEST_F(CupsOdd, ARawJobWithATitleOfOverFourKilobytesIsStoredUnderItsText)
{
    QByteArray string, text;
    while (text.size() < 5000) {
        string += "Gr\xc3\xbc\xc3\x9f\x65 \"quoted\" 'single' a/b/c back\\\\slash \\(paren\\) \\303\\251 ";
        text += "Gr\xc3\xbc\xc3\x9f\x65 \"quoted\" 'single' a/b/c back\\slash (paren) \xc3\xa9 ";
    }
    const QString file = writeFile(QStringLiteral("long title.ps"), pagesOfLines({3}, "(" + string + ")"));
    const int job = lp({QStringLiteral("-o"), QStringLiteral("raw"), file});
    ASSERT_GT(job, 0) << lastLp.toStdString();
    ASSERT_NO_FATAL_FAILURE(waitEnded(job));
    EXPECT_EQ(jobState(job), IPP_JSTATE_COMPLETED) << jobLogText(job).toStdString();
    const auto stored = storedJobs();
    ASSERT_EQ(stored.size(), 1) << output().right(3000).toStdString();
    const QByteArray name = stored.first().name;
    EXPECT_EQ(QString::fromUtf8(name).toUtf8(), name) << "whole letters";
    EXPECT_GT(name.size(), 3000);
    EXPECT_TRUE(text.startsWith(name)) << name.left(300).toStdString();
    EXPECT_EQ(linesPerPage(stored.first().drawing), QList<int>{3});
}

namespace {

// A page of a photo (RGB samples as a design program places a bitmap, about
// 30 MB of hexadecimal data) with two lines drawn over it.
QByteArray photoPage()
{
    const int width = 2000, height = 2500;
    QByteArray ps = "%!PS-Adobe-3.0\n%%BoundingBox: 0 0 595 842\n%%Pages: 1\n%%EndComments\n%%Page: 1 1\n"
                    "gsave 40 60 translate 515 644 scale\n"
                    + QByteArray::number(width) + " " + QByteArray::number(height)
                    + " 8 [" + QByteArray::number(width) + " 0 0 -" + QByteArray::number(height) + " 0 "
                    + QByteArray::number(height) + "]\ncurrentfile /ASCIIHexDecode filter false 3 colorimage\n";
    QByteArray row;
    row.reserve(width * 6 + 1);
    static const char hex[] = "0123456789abcdef";
    ps.reserve(ps.size() + height * (width * 6 + 1) + 200);
    for (int y = 0; y < height; ++y) {
        row.clear();
        for (int x = 0; x < width; ++x) {
            const uchar rgb[3] = {uchar(x * 255 / width), uchar(y * 255 / height), uchar((x ^ y) & 0xff)};
            for (const uchar c : rgb) {
                row += hex[c >> 4];
                row += hex[c & 15];
            }
        }
        ps += row + '\n';
    }
    ps += ">\ngrestore\n";
    for (int i = 0; i < 2; ++i)
        ps += QByteArray::number(100 + 40 * i) + " 100 moveto 0 500 rlineto 2 setlinewidth stroke\n";
    return ps + "showpage\n%%EOF\n";
}

// The pictures of a stored drawing that are that photo whole, as Qt's image
// readers decode them: its size, and its colours where they were sampled
// (red growing from left to right, green from top to bottom).
int photosIn(const QByteArray &drawing)
{
    int whole = 0;
    const QByteArray data = "base64,";
    for (int at = drawing.indexOf("<image"); at >= 0; at = drawing.indexOf("<image", at + 6)) {
        const int from = drawing.indexOf(data, at);
        const int to = from < 0 ? -1 : drawing.indexOf('"', from);
        if (to < 0)
            continue;
        const QImage picture = QImage::fromData(QByteArray::fromBase64(drawing.mid(from + data.size(), to - from - data.size())));
        if (picture.size() != QSize(2000, 2500))
            continue;
        bool alike = true;
        for (const QPoint p : {QPoint(200, 300), QPoint(1000, 1250), QPoint(1800, 2200), QPoint(1500, 400)}) {
            const QColor c = picture.pixelColor(p);
            alike = alike && std::abs(c.red() - p.x() * 255 / 2000) < 16 && std::abs(c.green() - p.y() * 255 / 2500) < 16;
        }
        whole += alike ? 1 : 0;
    }
    return whole;
}

} // namespace

// Four senders print at once with lp and lpr, as shops do: a photo of 30 MB
// (from a file, and from lpr's input) beside one-line pages, copies asked of lpr and of lp, titles of 300
// letters outside ASCII, quotes and none, PDF and PostScript through the
// queue's filters and raw, and one document sent twice at the same moment
// by two senders. Each job is completed in CUPS and stored once under the
// name CUPS holds for it (its title; "Untitled" for one longer than CUPS
// takes; none for an empty one), with its pages as the printer prints them
// (the one sent twice, twice), the photos whole in their drawings as an
// image reader decodes them.
TEST_F(CupsOdd, JobsOfLpAndLprSendersAtOnceAreEachStoredOnceUnderTheirCupsNames)
{
    QString longTitle;
    while (longTitle.size() < 300)
        longTitle += QString::fromUtf8("Gr\xc3\xbc\xc3\x9f\x65 \xe6\xbc\xa2\xe5\xad\x97 \"q\" 'a' ");
    longTitle.truncate(300);
    const QString photo = writeFile(QStringLiteral("photo.ps"), photoPage());
    const QString one = writeFile(QStringLiteral("one.ps"), pagesOfLines({1}));
    const QString three = writeFile(QStringLiteral("three.ps"), pagesOfLines({2, 3, 4}));
    const QString pdf = pdfOf(QStringLiteral("two"), pagesOfLines({5, 6}));
    const QString same = writeFile(QStringLiteral("same.ps"), pagesOfLines({3, 1}));
    const QString photoPdf = pdfOf(QStringLiteral("photo"), photoPage());
    const QString queue = queues.first();
    struct Job {
        QByteArray command; // the sender's line, its title and file put in
        QString title;      // given to lp or lpr; a job of lpr is found by it
        QString file;
        QList<int> pages;   // the lines of each page stored
        int sender;
    };
    const QList<Job> jobs{
        {"lp -d %q -t %t %f", QStringLiteral("Same twice"), same, {3, 1}, 2},
        {"lp -d %q -t %t %f", QStringLiteral("Same twice"), same, {3, 1}, 3},
        {"lpr -P %q -T %t %f", QStringLiteral("Photo beside small pages"), photo, {2}, 0},
        {"lp -d %q -n 3 -t %t %f", QStringLiteral("Photo PDF, three copies"), photoPdf, {2, 2, 2}, 2},
        {"lpr -P %q -# 3 -T %t %f", QStringLiteral("lpr, three copies"), three, {2, 2, 2, 3, 3, 3, 4, 4, 4}, 1},
        {"lpr -P %q -l -T %t %f", QStringLiteral("lpr raw"), three, {2, 3, 4}, 2},
        {"lpr -P %q -T %t %f", QStringLiteral("lpr ") + longTitle, pdf, {5, 6}, 3},
        {"lp -d %q -n 3 -t %t %f", QStringLiteral("lp ") + longTitle, pdf, {5, 5, 5, 6, 6, 6}, 0},
        {"lp -d %q -t %t %f", QString(), one, {1}, 1},
        {"lpr -P %q < %f", QStringLiteral("(stdin)"), photo, {2}, 1}, // CUPS names it
        {"lp -d %q -o raw -n 2 -t %t %f", QStringLiteral("\"Quoted\" 'raw' (paren) back\\slash"), one, {1, 1}, 0},
    };
    const auto quoted = [](QString text) {
        text.replace(QLatin1String("'"), QLatin1String("'\\''"));
        return "'" + text.toUtf8() + "'";
    };
    QByteArray scripts[4];
    for (int s = 0; s < 4; ++s) // every sender starts as the others do
        scripts[s] = "while [ ! -e '" + dir.filePath(QStringLiteral("go")).toUtf8() + "' ]; do sleep 0.01; done\n";
    for (int k = 0; k < jobs.size(); ++k) {
        QByteArray line = jobs[k].command;
        line.replace("%q", queue.toUtf8()).replace("%t", quoted(jobs[k].title)).replace("%f", quoted(jobs[k].file));
        scripts[jobs[k].sender] += "printf 'job" + QByteArray::number(k) + " '; " + line + " 2>&1 || echo failed\necho\n";
        // one-line pages between the others
        scripts[jobs[k].sender] += "lp -d " + queue.toUtf8() + " -t 'small " + QByteArray::number(k) + "' '"
                                   + one.toUtf8() + "' 2>&1 || echo failed\n";
    }
    std::vector<std::unique_ptr<ChildProcess>> senders;
    for (int s = 0; s < 4; ++s)
        LpSenders::startSender(senders, scripts[s]);
    writeFile(QStringLiteral("go"), "");
    QString said;
    for (auto &sender : senders) {
        ASSERT_EVENTUALLY(sender->state() == QProcess::NotRunning, 300000);
        said += QString::fromLocal8Bit(sender->readAll());
    }
    EXPECT_FALSE(said.contains(QStringLiteral("failed"))) << said.toStdString();
    // Every job of the scheduler, by number: its name as CUPS holds it.
    cupsSetServer(QFile::encodeName(cupsd.socket()).constData());
    QMap<int, QByteArray> names;
    ASSERT_EVENTUALLY(([&] {
                          cups_job_t *all = nullptr;
                          const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &all, nullptr, 0, CUPS_WHICHJOBS_ALL);
                          bool over = count == 2 * jobs.size();
                          names.clear();
                          for (int i = 0; i < count; ++i) {
                              names.insert(all[i].id, all[i].title ? QByteArray(all[i].title) : QByteArray());
                              over = over && all[i].state > IPP_JSTATE_STOPPED;
                          }
                          cupsFreeJobs(count, all);
                          return over;
                      }()),
                      600000)
        << said.toStdString();
    ASSERT_EVENTUALLY(spoolFiles().isEmpty() && storedJobs().size() >= names.size(), 300000)
        << output().right(3000).toStdString();
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        EXPECT_EQ(jobState(it.key()), IPP_JSTATE_COMPLETED) << it.value().toStdString() << "\n"
                                                            << jobLogText(it.key()).toStdString();
    const auto stored = storedJobs();
    const auto storedAs = [&](const QByteArray &name) {
        QList<QList<int>> pages;
        for (const auto &s : stored)
            if (s.name == name)
                pages << linesPerPage(s.drawing);
        return pages;
    };
    QMap<QByteArray, QList<QList<int>>> wanted;
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        if (it.value().startsWith("small "))
            wanted[it.value()] << QList<int>{1};
    }
    for (const Job &job : jobs) {
        // The name CUPS holds for the job: its title, or "Untitled" for a
        // title longer than CUPS takes.
        const QByteArray title = job.title.toUtf8();
        const QByteArray name = title.size() > 255 ? QByteArray("Untitled") : title;
        ASSERT_TRUE(std::find(names.cbegin(), names.cend(), name) != names.cend()) << title.toStdString();
        wanted[name] << job.pages;
    }
    for (auto it = wanted.begin(); it != wanted.end(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        auto pages = storedAs(it.key());
        std::sort(pages.begin(), pages.end());
        std::sort(it.value().begin(), it.value().end());
        EXPECT_EQ(pages, it.value());
    }
    EXPECT_EQ(stored.size(), names.size());
    for (const auto &s : HasFailure() ? stored : QList<LpJobs::Stored>())
        std::cout << "stored " << s.name.size() << " bytes: " << s.name.toStdString() << " "
                  << ::testing::PrintToString(linesPerPage(s.drawing)) << std::endl;
    // The photos whole in their drawings, once for each copy.
    for (const auto &[photoName, copies] : {std::pair<QByteArray, int>{"Photo beside small pages", 1},
                                            std::pair<QByteArray, int>{"(stdin)", 1},
                                            std::pair<QByteArray, int>{"Photo PDF, three copies", 3}}) {
        SCOPED_TRACE(photoName.toStdString());
        const auto photoStored = std::find_if(stored.cbegin(), stored.cend(),
                                              [&](const LpJobs::Stored &s) { return s.name == photoName; });
        ASSERT_NE(photoStored, stored.cend());
        EXPECT_EQ(photosIn(photoStored->drawing), copies);
    }
}

// A job held in CUPS by the operator ("lp -i N -H hold") while it is sent to
// the dashboard or while the dashboard converts it (the dashboard stopped
// for the moment, so that the hold comes then), and released once CUPS holds
// it: CUPS sends it again, completes it, and it is stored once, whole; the
// job printed after it is stored once too.
TEST_F(CupsOdd, AJobHeldInCupsWhileItIsSentOrConvertedAndReleasedIsStoredOnceWhole)
{
    const QString photo = writeFile(QStringLiteral("photo.ps"), photoPage());
    const QString one = writeFile(QStringLiteral("one.ps"), pagesOfLines({1}));
    const struct {
        const char *name;
        const char *moment; // what the backend tells CUPS then
        bool killed;        // the dashboard killed outright while the job is held, and started again
    } rows[] = {
        {"held while it is sent", "Sending the job to the Talvex dashboard", false},
        {"held while it is converted", "took the job; it converts it", false},
        {"held while it is sent, the dashboard killed", "Sending the job to the Talvex dashboard", true},
        {"held while it is converted, the dashboard killed", "took the job; it converts it", true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const int before = storedJobs().size();
        const int job = lp({QStringLiteral("-t"), QLatin1String(row.name), photo});
        const int after = lp({QStringLiteral("-t"), QLatin1String(row.name) + QStringLiteral(", after"), one});
        ASSERT_GT(job, 0) << lastLp.toStdString();
        ASSERT_GT(after, 0) << lastLp.toStdString();
        ASSERT_EVENTUALLY(jobLogText(job).contains(QLatin1String(row.moment)), 120000) << jobLogText(job).toStdString();
        ::kill(pid_t(pid()), SIGSTOP);
        const auto resume = qScopeGuard([&] { ::kill(pid_t(pid()), SIGCONT); });
        ASSERT_FALSE(cupsd.run(QStringLiteral("lp"), {QStringLiteral("-i"), QString::number(job), QStringLiteral("-H"),
                                                      QStringLiteral("hold")})
                         .isNull())
            << cupsd.error().toStdString();
        ASSERT_EVENTUALLY(jobState(job) == IPP_JSTATE_HELD, 30000) << jobLogText(job).toStdString();
        if (row.killed) {
            dashboard.kill();
            ASSERT_TRUE(dashboard.waitForFinished(30000));
            ASSERT_NO_FATAL_FAILURE(startDashboard());
        } else {
            ::kill(pid_t(pid()), SIGCONT);
        }
        // The delivery that was stopped ends before the job goes on.
        ASSERT_EVENTUALLY(jobState(after) == IPP_JSTATE_COMPLETED, 180000) << jobLogText(after).toStdString();
        ASSERT_FALSE(cupsd.run(QStringLiteral("lp"), {QStringLiteral("-i"), QString::number(job), QStringLiteral("-H"),
                                                      QStringLiteral("resume")})
                         .isNull())
            << cupsd.error().toStdString();
        ASSERT_NO_FATAL_FAILURE(waitEnded(job));
        EXPECT_EQ(jobState(job), IPP_JSTATE_COMPLETED) << jobLogText(job).toStdString();
        // The hold ended the delivery, and CUPS sent the job again.
        EXPECT_GE(cupsd.jobLog(job).filter(QStringLiteral("Started backend")).size(), 2) << jobLogText(job).toStdString();
        const auto stored = storedJobs().mid(before);
        QList<QByteArray> names;
        for (const auto &s : stored)
            names << s.name;
        EXPECT_EQ(names.count(QByteArray(row.name)), 1) << output().right(3000).toStdString();
        EXPECT_EQ(names.count(QByteArray(row.name) + ", after"), 1);
        EXPECT_EQ(stored.size(), 2);
        for (const auto &s : stored) {
            if (s.name == row.name) {
                EXPECT_EQ(linesPerPage(s.drawing), QList<int>{2});
                EXPECT_EQ(photosIn(s.drawing), 1) << "the photo is in the drawing, whole";
            }
        }
    }
}

