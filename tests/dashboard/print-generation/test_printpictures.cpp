// Stored jobs of several pages full of pictures (PNG and JPEG, turned,
// cropped by clips, with alpha), filled paths and cuts, printed end to end to
// a listener of the test. What the machine received is decoded page by page
// and laid over librsvg's rendering of the same drawing at the print
// resolution; the cuts are compared with the drawing's rectangles and
// circles. Also: jobs of 10 to 40 pages alone and in a burst, pictures at the
// bed's edges and of every size, and pictures that cannot be decoded whole.
#include "dashboard/print-generation/datatransmitter.h"
#include "dashboard/print-generation/printingmanager.h"

#include "common/database/database_table.h"
#include "common/database/jobtable.h"
#include "common/machine-control/machinelist/machines.h"

#include "tests/road/burneddots.h"
#include "tests/road/printfiledecoder.h"
#include "tests/road/rsvgdots.h"
#include "tests/support/eventually.h"
#include "tests/support/listedmachine.h"
#include "tests/support/rawlistener.h"
#include "tests/support/tablerows.h"
#include "tests/support/transmittertiming.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr Machine::MachineType kMachineType = Machine::SORVEK_VANTA_32;
int kMachineId = -1;

constexpr int kPageWidth = 384; // 4 x 2 inches, 96 units to the inch
constexpr int kPageHeight = 192;

QByteArray encoded(const QImage &image, const char *format, int quality = -1, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

// A picture of `w` x `h` pixels: black and white blocks `block` pixels wide,
// their pattern shifted by `seed` so that no two pictures are alike; with
// `alpha`, a black disc on a transparent ground instead.
QImage picture(int w, int h, int block, int seed, bool alpha)
{
    QImage image(w, h, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (alpha) {
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(QRectF(w * 0.1, h * 0.1, w * 0.8, h * 0.8));
        return image;
    }
    image.fill(Qt::white);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (((x / block) * 7 + (y / block) * 3 + seed) % 5 < 2)
                image.setPixel(x, y, qRgb(0, 0, 0));
    return image;
}

QByteArray dataUrl(const QByteArray &bytes, const char *type)
{
    return QByteArray("data:image/") + type + ";base64," + bytes.toBase64();
}

// A page's drawing: `content` holds what the page shows, with ids of its own.
struct Page {
    QByteArray defs;
    QByteArray content;
    QStringList engraved; // ids of the engrave process
    QStringList cut; // ids of the cut process
    std::vector<QRectF> cutRects; // in units
    std::vector<std::pair<QPointF, double>> cutCircles; // centre and radius, in units
    QRectF area{0, 0, kPageWidth, kPageHeight}; // what the comparison covers, in units
    // Pictures of fewer pixels than dots, as librsvg is given them: made as
    // large as the print's dots by taking each dot's nearest pixel, as the
    // print does (librsvg would blend their pixels over many dots).
    std::vector<std::pair<QByteArray, QByteArray>> oracleSwaps;
};

// Pictures drawn at one picture pixel to about one dot of a 300 dpi print, so
// that interpolation (librsvg's) and nearest pixels (the print's) differ by a
// dot at most at the blocks' edges.
Page picturesPage(int n, int pictures, double shift = 0)
{
    Page page;
    const QString p = QStringLiteral("p%1").arg(n);
    for (int i = 0; i < pictures; ++i) {
        const QString id = QStringLiteral("%1i%2").arg(p).arg(i);
        const int kind = (i + n) % 5;
        const int col = i % 6, row = i / 6;
        const double x = 12 + col * 60 + shift, y = 34 + row * 58;
        const int w = 40 + (i % 3) * 4, h = 36;
        const int pw = int(std::lround(w * 300 / 96.0)), ph = int(std::lround(h * 300 / 96.0));
        const QImage image = picture(pw, ph, 9 + (i % 4) * 2, n * 13 + i, kind == 3);
        const QByteArray href = kind == 1 ? dataUrl(encoded(image, "JPG", 95, i % 2 == 0), "jpeg")
                                          : dataUrl(encoded(image, "PNG"), "png");
        QByteArray tag = "<image id=\"" + id.toLatin1() + "\" x=\"" + QByteArray::number(x) + "\" y=\""
                         + QByteArray::number(y) + "\" width=\"" + QByteArray::number(w) + "\" height=\""
                         + QByteArray::number(h) + "\" preserveAspectRatio=\"none\" xlink:href=\"" + href + "\"";
        tag += "/>";
        if (kind == 2) {
            // Turned about its centre by its group (a picture's own
            // transform acts on its pixels, before its scale).
            const QByteArray gid = (id + "r").toLatin1();
            tag = "<g id=\"" + gid + "\" transform=\"rotate(" + QByteArray::number(15 + 10 * i) + " "
                  + QByteArray::number(x + w / 2.0) + " " + QByteArray::number(y + h / 2.0) + ")\">" + tag + "</g>";
        }
        if (kind == 4) {
            // Cropped by a clip: its left half only.
            const QByteArray clip = (id + "c").toLatin1();
            page.defs += "<clipPath id=\"" + clip + "\"><rect x=\"" + QByteArray::number(x) + "\" y=\""
                         + QByteArray::number(y) + "\" width=\"" + QByteArray::number(w / 2) + "\" height=\""
                         + QByteArray::number(h) + "\"/></clipPath>";
            const QByteArray gid = (id + "g").toLatin1();
            tag = "<g id=\"" + gid + "\" clip-path=\"url(#" + clip + ")\">" + tag + "</g>";
        }
        page.engraved << id;
        page.content += tag;
    }
    // Text converted to paths: a filled outline with a hole, like an "O".
    const QByteArray letter = (p + "t").toLatin1();
    page.content += "<path id=\"" + letter + "\" fill=\"#000000\" fill-rule=\"evenodd\" d=\"M 20 140 L 60 140 "
                    "L 60 180 L 20 180 Z M 30 150 L 50 150 L 50 170 L 30 170 Z\"/>";
    page.engraved << QString::fromLatin1(letter);
    // A letter of curves: a ring of two arcs each way round, and a cubic
    // "S" stroke-less fill.
    const QByteArray ring = (p + "o").toLatin1();
    page.content += "<path id=\"" + ring + "\" fill=\"#000000\" fill-rule=\"evenodd\" d=\"M 230 160 "
                    "A 20 16 0 1 1 270 160 A 20 16 0 1 1 230 160 Z M 240 160 A 10 8 0 1 0 260 160 "
                    "A 10 8 0 1 0 240 160 Z\"/>";
    page.engraved << QString::fromLatin1(ring);
    const QByteArray ess = (p + "s").toLatin1();
    page.content += "<path id=\"" + ess + "\" fill=\"#000000\" d=\"M 290 140 C 330 130 330 160 300 160 "
                    "C 270 160 280 190 320 180 L 320 186 C 270 196 260 156 300 154 C 320 152 320 138 290 146 Z\"/>";
    page.engraved << QString::fromLatin1(ess);
    // A round cut, of cubic curves.
    const QPointF centre(350 - n * 4, 160);
    const double radius = 12 + n;
    const QByteArray round = (p + "r").toLatin1();
    const double k = 0.5522847498 * radius;
    const auto pt = [](double x, double y) { return QByteArray::number(x, 'f', 4) + " " + QByteArray::number(y, 'f', 4); };
    const double cx = centre.x(), cy = centre.y(), r = radius;
    page.content += "<path id=\"" + round + "\" fill=\"none\" stroke=\"#ff0000\" stroke-width=\"1\" d=\"M "
                    + pt(cx + r, cy) + " C " + pt(cx + r, cy + k) + " " + pt(cx + k, cy + r) + " " + pt(cx, cy + r)
                    + " C " + pt(cx - k, cy + r) + " " + pt(cx - r, cy + k) + " " + pt(cx - r, cy) + " C "
                    + pt(cx - r, cy - k) + " " + pt(cx - k, cy - r) + " " + pt(cx, cy - r) + " C " + pt(cx + k, cy - r)
                    + " " + pt(cx + r, cy - k) + " " + pt(cx + r, cy) + " Z\"/>";
    page.cut << QString::fromLatin1(round);
    page.cutCircles.emplace_back(centre, radius);
    // A cut around everything, and one of its own per page.
    const QRectF frame(4, 4, kPageWidth - 8, kPageHeight - 8);
    const QRectF own(80 + n * 6, 140, 40 + n * 10, 30);
    for (const QRectF &r : {frame, own}) {
        const QByteArray id = (p + "c" + QString::number(page.cut.size())).toLatin1();
        page.content += "<rect id=\"" + id + "\" x=\"" + QByteArray::number(r.x()) + "\" y=\""
                        + QByteArray::number(r.y()) + "\" width=\"" + QByteArray::number(r.width()) + "\" height=\""
                        + QByteArray::number(r.height()) + "\" fill=\"none\" stroke=\"#ff0000\" stroke-width=\"1\"/>";
        page.cut << QString::fromLatin1(id);
        page.cutRects.push_back(r);
    }
    return page;
}

QByteArray svgHead(const QRectF &area = QRectF(0, 0, kPageWidth, kPageHeight))
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\""
           + QByteArray::number(area.width()) + "\" height=\"" + QByteArray::number(area.height()) + "\" viewBox=\""
           + QByteArray::number(area.x()) + " " + QByteArray::number(area.y()) + " "
           + QByteArray::number(area.width()) + " " + QByteArray::number(area.height()) + "\">";
}

QByteArray jobSvg(const std::vector<Page> &pages)
{
    QByteArray svg = svgHead() + "<defs>";
    for (const Page &p : pages)
        svg += p.defs;
    svg += "</defs><pageSet>";
    for (const Page &p : pages)
        svg += "<page x=\"0\" y=\"0\">" + p.content + "</page>";
    return svg + "</pageSet></svg>";
}

// The page alone as a plain drawing, its cuts left out (they are not
// engraved).
QByteArray oracleSvg(const Page &page)
{
    QByteArray content = page.content;
    content.replace("stroke=\"#ff0000\"", "stroke=\"none\"");
    for (const auto &[given, shown] : page.oracleSwaps)
        content.replace(given, shown);
    return svgHead(page.area) + "<defs>" + page.defs + "</defs>" + content + "</svg>";
}

QString processesFor(const std::vector<Page> &pages, int resolution, const QString &engraveExtra = QString())
{
    QString engraved, cut;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        engraved += QStringLiteral("<processPage page=\"%1\">").arg(i);
        for (const QString &id : pages[i].engraved)
            engraved += QStringLiteral("<object id=\"%1\"/>").arg(id);
        engraved += QStringLiteral("</processPage>");
        cut += QStringLiteral("<processPage page=\"%1\">").arg(i);
        for (const QString &id : pages[i].cut)
            cut += QStringLiteral("<object id=\"%1\"/>").arg(id);
        cut += QStringLiteral("</processPage>");
    }
    return QStringLiteral("<list><process processName=\"E\" processType=\"1\" dithering=\"0\" passes=\"1\" "
                          "rasterResolution=\"%1\" %4><objects>%2</objects></process>"
                          "<process processName=\"V\" processType=\"2\" passes=\"1\" vectorSpeed=\"50\">"
                          "<objects>%3</objects></process></list>")
        .arg(resolution)
        .arg(engraved, cut, engraveExtra);
}

int storeJob(const QString &name, const QByteArray &svg, const QString &processes)
{
    const int data = addRow(QStringLiteral("JobData"), {{QStringLiteral("JobData"), svg},
                                                       {QStringLiteral("OriginalJobData"), QByteArray("")}});
    const int settings = addRow(QStringLiteral("Settings"), {{QStringLiteral("Name"), QString("")},
                                                            {QStringLiteral("ProcessSettings"), processes},
                                                            {QStringLiteral("GlobalSettings"), QString("")}});
    return addRow(QStringLiteral("Jobs"),
                  {{QStringLiteral("Name"), name},
                   {QStringLiteral("SettingsID"), settings},
                   {QStringLiteral("JobDataID"), data},
                   {QStringLiteral("MachineTypeAtLastSave"), int(kMachineType)},
                   {QStringLiteral("TableSizeAtLastSave"), Machines::getTableSizeStringForDatabase(QSizeF(32, 20))},
                   {QStringLiteral("Version"), QStringLiteral("3.0.0.0")},
                   {QStringLiteral("DeleteAfterPrint"), 0}});
}

// The pages of what the machine received: a print file per connection, a
// page per "@PJL JOB" in it.
std::vector<PrintFileDecoder::Decoded> pagesOf(const std::vector<std::string> &received)
{
    std::vector<PrintFileDecoder::Decoded> pages;
    for (const std::string &file : received) {
        const QByteArray bytes = QByteArray::fromStdString(file);
        // Each page's job begins with the universal exit before its "@PJL JOB".
        int from = 0;
        while (from < bytes.size()) {
            int next = bytes.indexOf("\x1b%-12345X@PJL JOB", from + 1);
            if (next < 0)
                next = bytes.size();
            pages.push_back(PrintFileDecoder::decode(bytes.mid(from, next - from)));
            from = next;
        }
    }
    return pages;
}

class PrintPictures : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!Machines::inst().machineFromId(kMachineId))
            kMachineId = addListedMachine({QStringLiteral("Picture laser"), kMachineType});
        ASSERT_TRUE(Machines::inst().machineFromId(kMachineId));
        sendPrintsToPort(m_listener.port);
    }
    void TearDown() override { DataTransmitter::setDefaultTiming(DataTransmitter::Timing()); }

    // Prints the stored job once and decodes its pages as the listener got
    // them; none of the print's errors are expected.
    void printWithoutErrors(int job, std::size_t pageCount, std::vector<PrintFileDecoder::Decoded> &got)
    {
        PrintingManager manager;
        QSignalSpy errors(&manager, &PrintingManager::signal_error);
        manager.printJob(job, kMachineId);
        ASSERT_EVENTUALLY(manager.printQueueModelCount() == 0
                              && (pagesOf(m_listener.received()).size() >= pageCount || !errors.isEmpty()),
                          180000);
        EXPECT_EQ(errors.count(), 0) << (errors.isEmpty() ? std::string() : errors[0][1].toString().toStdString());
        got = pagesOf(m_listener.received());
        ASSERT_EQ(got.size(), pageCount);
    }

    RawListener m_listener;
};

void expectPageAsDrawn(const PrintFileDecoder::Decoded &d, const Page &page, int dpi, const std::string &what)
{
    EXPECT_TRUE(d.problems.isEmpty()) << what << ": " << d.problems.join('\n').toStdString();
    EXPECT_EQ(d.resolution, dpi) << what;
    const BurnedDots drawn = rsvgMask(oracleSvg(page), page.area.size(), dpi);
    const QPoint origin(int(std::lround(page.area.x() * dpi / 96.0)), int(std::lround(page.area.y() * dpi / 96.0)));
    const BurnedDots printed = BurnedDots::ofRows(d.rows, drawn.width, drawn.height, origin);
    const qint64 inkDrawn = drawn.count();
    ASSERT_GT(inkDrawn, 400) << what;
    const qint64 tolerance = std::max<qint64>(30, inkDrawn / 200);
    // Off the page or far from anything drawn; drawn and not burned.
    const qint64 extra = BurnedDots::unmatched(printed, drawn, 2) + printed.offPage;
    const qint64 missing = BurnedDots::unmatched(drawn, printed, 2);
    EXPECT_LT(extra, tolerance) << what << ": dots burned where nothing is drawn (of " << inkDrawn << ")";
    EXPECT_LT(missing, tolerance) << what << ": dots drawn and not burned (of " << inkDrawn << ")";
    // The cuts: each rectangle of the page, closed, where it is drawn.
    ASSERT_EQ(d.strokes.size(), page.cutRects.size() + page.cutCircles.size()) << what;
    std::vector<QRectF> cuts;
    for (const QPolygonF &stroke : d.strokes) {
        const QRectF b = stroke.boundingRect();
        cuts.push_back(QRectF(b.x() * 96, b.y() * 96, b.width() * 96, b.height() * 96));
        EXPECT_LT(QLineF(stroke.first(), stroke.last()).length(), 0.005) << what << ": a cut left open";
    }
    for (const QRectF &r : page.cutRects) {
        const bool found = std::any_of(cuts.begin(), cuts.end(), [&](const QRectF &c) {
            return std::abs(c.left() - r.left()) < 0.5 && std::abs(c.top() - r.top()) < 0.5
                   && std::abs(c.right() - r.right()) < 0.5 && std::abs(c.bottom() - r.bottom()) < 0.5;
        });
        EXPECT_TRUE(found) << what << ": no cut of the rectangle " << r.x() << "," << r.y() << " " << r.width()
                           << "x" << r.height();
    }
    // A round cut: every point on its circle (the curve's own error from a
    // circle is below 0.03% of the radius), all the way round.
    for (const auto &[centre, radius] : page.cutCircles) {
        const auto it = std::find_if(d.strokes.begin(), d.strokes.end(), [&](const QPolygonF &stroke) {
            const QRectF box(stroke.boundingRect().topLeft() * 96, stroke.boundingRect().bottomRight() * 96);
            return box.contains(centre) && box.width() < 4 * radius;
        });
        ASSERT_NE(it, d.strokes.end()) << what << ": no round cut about " << centre.x() << "," << centre.y();
        double least = 1e9, most = 0;
        for (const QPointF &point : *it) {
            const double distance = QLineF(point * 96, centre).length();
            least = std::min(least, distance), most = std::max(most, distance);
        }
        EXPECT_NEAR(least, radius, 0.3) << what;
        EXPECT_NEAR(most, radius, 0.3) << what;
        const QRectF box(it->boundingRect().topLeft() * 96, it->boundingRect().bottomRight() * 96);
        EXPECT_NEAR(box.width(), 2 * radius, 0.3) << what;
        EXPECT_NEAR(box.height(), 2 * radius, 0.3) << what;
    }
}

} // namespace

// Three pages of twelve pictures each, and two prints of the job one right
// after the other: every page arrives once, in order, each as drawn.
TEST_F(PrintPictures, PagesFullOfPicturesArriveAsDrawn)
{
    constexpr int kDpi = 300;
    std::vector<Page> pages;
    for (int n = 0; n < 3; ++n)
        pages.push_back(picturesPage(n, 12));
    const int job = storeJob(QStringLiteral("Pictures"), jobSvg(pages), processesFor(pages, kDpi));
    ASSERT_GT(job, 0);
    PrintingManager manager;
    QSignalSpy errors(&manager, &PrintingManager::signal_error);
    manager.printJob(job, kMachineId);
    manager.printJob(job, kMachineId);
    ASSERT_EVENTUALLY(manager.printQueueModelCount() == 0
                          && (pagesOf(m_listener.received()).size() >= 6 || !errors.isEmpty()),
                      180000)
        << pagesOf(m_listener.received()).size() << " pages arrived";
    EXPECT_EQ(errors.count(), 0) << (errors.isEmpty() ? std::string() : errors[0][1].toString().toStdString());
    const std::vector<PrintFileDecoder::Decoded> got = pagesOf(m_listener.received());
    ASSERT_EQ(got.size(), 6u);
    for (std::size_t i = 0; i < got.size(); ++i)
        expectPageAsDrawn(got[i], pages[i % 3], kDpi, "print " + std::to_string(i / 3) + " page " + std::to_string(i % 3));
}

namespace {

// A job of `pages` pages, page i with a filled bar 8 + 3i units wide that is
// engraved and a rectangle 10 + i units high that is cut: each page's print
// tells which page it is.
QByteArray numberedPages(int pages, QString *processes)
{
    QByteArray svg = svgHead() + "<pageSet>";
    QString engraved, cut;
    for (int i = 0; i < pages; ++i) {
        svg += "<page x=\"0\" y=\"0\"><rect id=\"b" + QByteArray::number(i) + "\" x=\"20\" y=\"20\" width=\""
               + QByteArray::number(8 + 3 * i) + "\" height=\"12\" fill=\"#000000\"/><rect id=\"c"
               + QByteArray::number(i) + "\" x=\"20\" y=\"60\" width=\"40\" height=\"" + QByteArray::number(10 + i)
               + "\" fill=\"none\" stroke=\"#ff0000\" stroke-width=\"1\"/></page>";
        engraved += QStringLiteral("<processPage page=\"%1\"><object id=\"b%1\"/></processPage>").arg(i);
        cut += QStringLiteral("<processPage page=\"%1\"><object id=\"c%1\"/></processPage>").arg(i);
    }
    *processes = QStringLiteral("<list><process processName=\"E\" processType=\"1\" dithering=\"0\" passes=\"1\" "
                                "rasterResolution=\"300\"><objects>%1</objects></process>"
                                "<process processName=\"V\" processType=\"2\" passes=\"1\" vectorSpeed=\"50\">"
                                "<objects>%2</objects></process></list>")
                     .arg(engraved, cut);
    return svg + "</pageSet></svg>";
}

// Which page of its job a decoded page shows (-1: neither or both tell).
int pageNumber(const PrintFileDecoder::Decoded &d)
{
    if (d.strokes.size() != 1 || d.resolution <= 0)
        return -1;
    const PrintFileDecoder::Ink ink = PrintFileDecoder::rasterInk(d.rows);
    const double bar = ink.box.width() * 96.0 / d.resolution;
    const double height = d.strokes.front().boundingRect().height() * 96.0;
    const int fromBar = int(std::lround((bar - 8) / 3));
    const int fromCut = int(std::lround(height - 10));
    return fromBar == fromCut ? fromBar : -1;
}

} // namespace

// Jobs of 10 to 40 pages, one printed alone and then three asked for in a
// burst: every page arrives once, in order, each with its own drawing.
TEST_F(PrintPictures, JobsOfManyPagesArriveWholeAndInOrder)
{
    const std::vector<int> sizes{24, 12, 40, 10};
    std::vector<int> jobs;
    for (const int pages : sizes) {
        QString processes;
        const QByteArray svg = numberedPages(pages, &processes);
        jobs.push_back(storeJob(QStringLiteral("Pages %1").arg(pages), svg, processes));
        ASSERT_GT(jobs.back(), 0);
    }
    PrintingManager manager;
    QSignalSpy errors(&manager, &PrintingManager::signal_error);
    std::size_t expected = 0;
    const auto check = [&](std::size_t fromPage, std::size_t firstJob, std::size_t lastJob) {
        const std::vector<PrintFileDecoder::Decoded> got = pagesOf(m_listener.received());
        std::size_t at = fromPage;
        for (std::size_t j = firstJob; j <= lastJob; ++j) {
            for (int i = 0; i < sizes[j]; ++i, ++at) {
                ASSERT_LT(at, got.size());
                const PrintFileDecoder::Decoded &d = got[at];
                EXPECT_TRUE(d.problems.isEmpty()) << d.problems.join('\n').toStdString();
                const QStringList names = d.pjl.filter(QRegularExpression(QStringLiteral("^@PJL JOB NAME=")));
                EXPECT_EQ(names.size(), 1);
                if (!names.isEmpty()) {
                    EXPECT_EQ(names.first().toStdString(),
                              "@PJL JOB NAME=Pages " + std::to_string(sizes[j]) + " p" + std::to_string(i + 1));
                }
                EXPECT_EQ(pageNumber(d), i) << "job of " << sizes[j] << " pages, page " << i;
            }
        }
    };
    manager.printJob(jobs[0], kMachineId);
    expected += std::size_t(sizes[0]);
    ASSERT_EVENTUALLY(manager.printQueueModelCount() == 0
                          && (pagesOf(m_listener.received()).size() >= expected || !errors.isEmpty()),
                      180000)
        << pagesOf(m_listener.received()).size() << " of " << expected << " pages arrived";
    check(0, 0, 0);
    for (std::size_t j = 1; j < jobs.size(); ++j) {
        manager.printJob(jobs[j], kMachineId);
        expected += std::size_t(sizes[j]);
    }
    ASSERT_EVENTUALLY(manager.printQueueModelCount() == 0
                          && (pagesOf(m_listener.received()).size() >= expected || !errors.isEmpty()),
                      180000)
        << pagesOf(m_listener.received()).size() << " of " << expected << " pages arrived";
    QCoreApplication::processEvents();
    EXPECT_EQ(pagesOf(m_listener.received()).size(), expected) << "pages arrived twice";
    check(std::size_t(sizes[0]), 1, jobs.size() - 1);
    EXPECT_EQ(errors.count(), 0) << (errors.isEmpty() ? std::string() : errors[0][1].toString().toStdString());
}

// A picture whose data ends part way (a JPEG cut short, a PNG cut short), is
// damaged (a JPEG) or is no picture at all, on the second page of three: the
// print is told and nothing of it is sent; the job printed next arrives whole.
TEST_F(PrintPictures, APictureThatCannotBeDecodedWholeIsToldAndNothingIsSent)
{
    struct Case {
        const char *name;
        const char *type;
        std::function<QByteArray(const QImage &)> bytes;
    };
    const std::vector<Case> cases{
        {"JPEG cut short", "jpeg",
         [](const QImage &i) {
             const QByteArray b = encoded(i, "JPG", 95);
             return b.left(b.size() * 6 / 10);
         }},
        {"JPEG damaged", "jpeg",
         [](const QImage &i) {
             // A third of its coded data lost from the middle: what is left
             // still ends in the end-of-image marker.
             QByteArray b = encoded(i, "JPG", 95);
             return b.remove(b.size() / 3, b.size() / 3);
         }},
        {"PNG cut short", "png",
         [](const QImage &i) {
             const QByteArray b = encoded(i, "PNG");
             return b.left(b.size() * 6 / 10);
         }},
        {"no picture", "png", [](const QImage &) { return QByteArray("\x89PNG\r\n\x1a\nnot a picture at all"); }},
    };
    QString goodProcesses;
    const int good = storeJob(QStringLiteral("Whole"), numberedPages(3, &goodProcesses), goodProcesses);
    for (const Case &c : cases) {
        std::vector<Page> pages;
        for (int n = 0; n < 3; ++n)
            pages.push_back(picturesPage(n, 3));
        const QImage image = picture(300, 200, 11, 5, false);
        pages[1].content += "<image id=\"bad\" x=\"200\" y=\"40\" width=\"96\" height=\"64\" "
                            "preserveAspectRatio=\"none\" xlink:href=\""
                            + dataUrl(c.bytes(image), c.type) + "\"/>";
        pages[1].engraved << QStringLiteral("bad");
        const QString name = QString::fromLatin1(c.name);
        const int job = storeJob(name, jobSvg(pages), processesFor(pages, 300));
        ASSERT_GT(job, 0);
        const std::size_t before = m_listener.received().size();
        PrintingManager manager;
        QSignalSpy errors(&manager, &PrintingManager::signal_error);
        manager.printJob(job, kMachineId);
        manager.printJob(good, kMachineId);
        ASSERT_EVENTUALLY(manager.printQueueModelCount() == 0 && m_listener.received().size() > before, 180000)
            << c.name;
        QCoreApplication::processEvents();
        const std::vector<std::string> received = m_listener.received();
        const std::vector<PrintFileDecoder::Decoded> got =
            pagesOf(std::vector<std::string>(received.begin() + long(before), received.end()));
        // Only the job behind it, whole.
        EXPECT_EQ(got.size(), 3u) << c.name << ": pages of the print with the broken picture were sent";
        for (std::size_t i = 0; i < 3 && got.size() == 3u; ++i)
            EXPECT_EQ(pageNumber(got[i]), int(i)) << c.name;
        EXPECT_EQ(errors.count(), 1) << c.name << ": the broken picture was not told once";
        if (!errors.isEmpty()) {
            EXPECT_TRUE(errors[0][1].toString().contains(name)) << errors[0][1].toString().toStdString();
        }
    }
}

namespace {

void addPicture(Page &page, const QString &id, const QRectF &r, const QImage &image, bool jpeg)
{
    const QByteArray href = jpeg ? dataUrl(encoded(image, "JPG", 95), "jpeg") : dataUrl(encoded(image, "PNG"), "png");
    page.content += "<image id=\"" + id.toLatin1() + "\" x=\"" + QByteArray::number(r.x()) + "\" y=\""
                    + QByteArray::number(r.y()) + "\" width=\"" + QByteArray::number(r.width()) + "\" height=\""
                    + QByteArray::number(r.height()) + "\" preserveAspectRatio=\"none\" xlink:href=\"" + href + "\"/>";
    page.engraved << id;
    const QSize dots(int(std::lround(r.width() * 300 / 96.0)), int(std::lround(r.height() * 300 / 96.0)));
    if (image.width() < dots.width())
        page.oracleSwaps.emplace_back(href, dataUrl(encoded(image.scaled(dots, Qt::IgnoreAspectRatio,
                                                                          Qt::FastTransformation),
                                                             "PNG"),
                                                     "png"));
}

void addCut(Page &page, const QString &id, const QRectF &r)
{
    page.content += "<rect id=\"" + id.toLatin1() + "\" x=\"" + QByteArray::number(r.x()) + "\" y=\""
                    + QByteArray::number(r.y()) + "\" width=\"" + QByteArray::number(r.width()) + "\" height=\""
                    + QByteArray::number(r.height()) + "\" fill=\"none\" stroke=\"#ff0000\" stroke-width=\"1\"/>";
    page.cut << id;
    page.cutRects.push_back(r);
}

} // namespace

// Pictures in the bed's far corner and in its near one, pictures of a pixel
// or two drawn large, a photo of many more pixels than dots, and pictures of
// grey, one-bit, indexed (with a transparent colour) and 16-bit pixels, a
// page each: every page as drawn.
TEST_F(PrintPictures, PicturesAtTheBedsCornersAndOfEverySizeArriveAsDrawn)
{
    constexpr int kDpi = 300;
    const double bedRight = 32 * 96, bedBottom = 20 * 96;
    std::vector<Page> pages(5);
    {
        Page &p = pages[0]; // the far corner
        p.area = QRectF(bedRight - 160, bedBottom - 60, 160, 60);
        addPicture(p, "far", QRectF(bedRight - 66, bedBottom - 46, 60, 40), picture(188, 125, 9, 1, false), false);
        addPicture(p, "fara", QRectF(bedRight - 136, bedBottom - 46, 60, 40), picture(188, 125, 9, 2, true), false);
        addCut(p, "farc", QRectF(bedRight - 150, bedBottom - 54, 146, 51));
    }
    {
        Page &p = pages[1]; // the near corner
        p.area = QRectF(0, 0, 120, 60);
        addPicture(p, "near", QRectF(3, 3, 50, 40), picture(156, 125, 8, 3, false), true);
        addCut(p, "nearc", QRectF(2, 2, 100, 50));
    }
    {
        Page &p = pages[2]; // a pixel or two
        p.area = QRectF(0, 0, 160, 60);
        QImage one(1, 1, QImage::Format_RGB32);
        one.fill(Qt::black);
        QImage two(2, 2, QImage::Format_RGB32);
        two.fill(Qt::white);
        two.setPixel(0, 0, qRgb(0, 0, 0));
        two.setPixel(1, 1, qRgb(0, 0, 0));
        QImage three(3, 3, QImage::Format_ARGB32);
        three.fill(Qt::transparent);
        three.setPixel(1, 1, qRgba(0, 0, 0, 255));
        addPicture(p, "one", QRectF(20, 20, 24, 24), one, false);
        addPicture(p, "two", QRectF(60, 20, 24, 24), two, false);
        addPicture(p, "three", QRectF(100, 20, 30, 30), three, false);
        addCut(p, "smallc", QRectF(10, 10, 130, 44));
    }
    {
        Page &p = pages[3]; // many more pixels than dots
        p.area = QRectF(0, 0, 260, 180);
        addPicture(p, "photo", QRectF(10, 10, 240, 160), picture(2400, 1600, 150, 4, false), true);
        addCut(p, "photoc", QRectF(5, 5, 250, 170));
    }
    {
        Page &p = pages[4]; // pictures of every kind of pixel
        p.area = QRectF(0, 0, 384, 80);
        const QImage blocks = picture(156, 125, 10, 5, false);
        QImage indexed = blocks.convertToFormat(QImage::Format_Indexed8);
        indexed.setColor(0, qRgba(0, 0, 0, 0)); // one of its two colours transparent
        const QImage kinds[] = {blocks.convertToFormat(QImage::Format_Grayscale8),
                                blocks.convertToFormat(QImage::Format_Mono), indexed,
                                blocks.convertToFormat(QImage::Format_Grayscale16),
                                blocks.convertToFormat(QImage::Format_Grayscale8)};
        for (int i = 0; i < 5; ++i)
            addPicture(p, QStringLiteral("kind%1").arg(i), QRectF(10 + i * 72, 14, 50, 40), kinds[i], i == 4);
        addCut(p, "kindc", QRectF(4, 4, 370, 70));
    }
    const int job = storeJob(QStringLiteral("Corners"), jobSvg(pages), processesFor(pages, kDpi));
    ASSERT_GT(job, 0);
    std::vector<PrintFileDecoder::Decoded> got;
    ASSERT_NO_FATAL_FAILURE(printWithoutErrors(job, pages.size(), got));
    const char *names[] = {"far corner", "near corner", "a pixel or two", "many pixels", "kinds of pixel"};
    for (std::size_t i = 0; i < got.size(); ++i)
        expectPageAsDrawn(got[i], pages[i], kDpi, names[i]);
}

// One job saved again and again with its pictures moved (the same pictures'
// data in every version), each version printed in a burst while the one
// before it is generated: each print carries its own version's drawing.
TEST_F(PrintPictures, VersionsOfOneDrawingPrintedInABurstEachArriveAsDrawn)
{
    constexpr int kDpi = 300;
    const std::vector<double> shifts{0, 5, 11, 2};
    std::vector<Page> versions;
    std::vector<int> jobs;
    for (const double shift : shifts) {
        versions.push_back(picturesPage(1, 11, shift));
        const std::vector<Page> one{versions.back()};
        jobs.push_back(storeJob(QStringLiteral("Moved %1").arg(shift), jobSvg(one), processesFor(one, kDpi)));
        ASSERT_GT(jobs.back(), 0);
    }
    PrintingManager manager;
    QSignalSpy errors(&manager, &PrintingManager::signal_error);
    for (const int job : jobs)
        manager.printJob(job, kMachineId);
    ASSERT_EVENTUALLY(manager.printQueueModelCount() == 0
                          && (m_listener.received().size() >= jobs.size() || !errors.isEmpty()),
                      180000);
    EXPECT_EQ(errors.count(), 0) << (errors.isEmpty() ? std::string() : errors[0][1].toString().toStdString());
    const std::vector<PrintFileDecoder::Decoded> got = pagesOf(m_listener.received());
    ASSERT_EQ(got.size(), versions.size());
    for (std::size_t i = 0; i < got.size(); ++i)
        expectPageAsDrawn(got[i], versions[i], kDpi, "version " + std::to_string(i));
}

// Pictures partly off the bed: on a page without a clip the print is told
// and nothing is sent; on a page clipped to the bed, what lies on the bed is
// engraved as drawn.
TEST_F(PrintPictures, PicturesPartlyOffTheBedAreToldOrCroppedByThePage)
{
    constexpr int kDpi = 300;
    const double bedRight = 32 * 96, bedBottom = 20 * 96;
    Page page;
    page.area = QRectF(bedRight - 120, bedBottom - 80, 120, 80);
    addPicture(page, "over", QRectF(bedRight - 40, bedBottom - 70, 70, 40), picture(219, 125, 9, 6, false), false);
    addPicture(page, "under", QRectF(bedRight - 110, bedBottom - 30, 60, 50), picture(188, 156, 9, 7, true), true);
    const QByteArray bed = "<clipPath id=\"bed\"><rect x=\"0\" y=\"0\" width=\"" + QByteArray::number(bedRight)
                           + "\" height=\"" + QByteArray::number(bedBottom) + "\"/></clipPath>";
    const std::vector<Page> pages{page};
    const QString processes = processesFor(pages, kDpi);
    const int unclipped = storeJob(QStringLiteral("Off the bed"), jobSvg(pages), processes);
    QByteArray clippedSvg = jobSvg(pages);
    clippedSvg.replace("<defs>", "<defs>" + bed);
    clippedSvg.replace("<page x=\"0\" y=\"0\">", "<page x=\"0\" y=\"0\" clip-path=\"url(#bed)\">");
    const int clipped = storeJob(QStringLiteral("Cropped by the bed"), clippedSvg, processes);
    ASSERT_GT(unclipped, 0);
    ASSERT_GT(clipped, 0);

    PrintingManager manager;
    QSignalSpy errors(&manager, &PrintingManager::signal_error);
    manager.printJob(unclipped, kMachineId);
    manager.printJob(clipped, kMachineId);
    ASSERT_EVENTUALLY(manager.printQueueModelCount() == 0 && !m_listener.received().empty(), 180000);
    QCoreApplication::processEvents();
    ASSERT_EQ(errors.count(), 1) << "the print off the bed was not told once";
    EXPECT_TRUE(errors[0][1].toString().contains(QStringLiteral("does not fit"))) << errors[0][1].toString().toStdString();
    const std::vector<PrintFileDecoder::Decoded> got = pagesOf(m_listener.received());
    ASSERT_EQ(got.size(), 1u) << "the print off the bed was sent";
    const QStringList names = got[0].pjl.filter(QRegularExpression(QStringLiteral("^@PJL JOB NAME=")));
    ASSERT_EQ(names.size(), 1);
    EXPECT_EQ(names.first().toStdString(), "@PJL JOB NAME=Cropped by the bed");
    Page seen = page;
    seen.defs += bed;
    seen.content = "<g clip-path=\"url(#bed)\">" + seen.content + "</g>";
    expectPageAsDrawn(got[0], seen, kDpi, "cropped by the bed");
}

namespace {

struct EngraveWay {
    const char *name;
    const char *settings; // of the engrave process
    int dpi;
};

class PrintPicturesEngravedEachWay : public PrintPictures, public ::testing::WithParamInterface<EngraveWay>
{
};

} // namespace

// Two pages of pictures engraved from the bottom up, one way only, the
// bed's full width, and at other resolutions: each page as drawn.
TEST_P(PrintPicturesEngravedEachWay, PagesArriveAsDrawn)
{
    const EngraveWay way = GetParam();
    std::vector<Page> pages{picturesPage(3, 10), picturesPage(4, 7)};
    const int job = storeJob(QString::fromLatin1(way.name),
                             jobSvg(pages), processesFor(pages, way.dpi, QString::fromLatin1(way.settings)));
    ASSERT_GT(job, 0);
    std::vector<PrintFileDecoder::Decoded> got;
    ASSERT_NO_FATAL_FAILURE(printWithoutErrors(job, pages.size(), got));
    for (std::size_t i = 0; i < got.size(); ++i)
        expectPageAsDrawn(got[i], pages[i], way.dpi, std::string(way.name) + " page " + std::to_string(i));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, PrintPicturesEngravedEachWay,
    ::testing::Values(EngraveWay{"BottomUp", "rasterOrder=\"1\"", 300},
                      EngraveWay{"OneWay", "engraveUnidirectional=\"1\"", 300},
                      EngraveWay{"FullWidth", "engraveHighQuality=\"1\"", 300},
                      EngraveWay{"At500", "", 500}, EngraveWay{"At150", "", 150}),
    [](const ::testing::TestParamInfo<EngraveWay> &info) { return std::string(info.param.name); });
