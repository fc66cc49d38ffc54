// A large job on the operator's road, in the running programs the road has
// set up: a 40-page PDF catalogue (a photo, a column of small print and a
// cut frame on every page, made with Ghostscript in the test's folder)
// printed with lp into the road's private CUPS queue, so that CUPS's own
// filters and the suite's backend deliver it as they deliver any job. While
// the dashboard converts it, a small job printed after it is stored too, and
// a stored job printed to the machine arrives: nothing else stalls. The
// catalogue is stored whole (every page, photo and letter), opened in the
// job manager's job edit dialog and sent with Quick Print: the machine
// receives every page, each engraving its photo where the page has it and
// cutting its frame, decoded from what the road's listener received. A cut
// sheet of 50,000 letters is stored and cut whole, and a design program's
// PostScript of over 100 MB arrives with its photo at full size. The large
// files are made in the road's folder and removed once printed.
// These steps run after the busy shop and before the print bursts.
#include "printfiledecoder.h"
#include "roadshared.h"
#include "roadsteps.h"

#include "job-manager/mainwindowjm.h"

#include "tests/support/childprocess.h"
#include "tests/support/peakmemory.h"
#include "tests/support/privatecupsd.h"
#include "tests/support/processlistxml.h"

#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

using namespace RoadSteps;
using RoadShared::sql;

namespace {

constexpr int kPages = 40;
// The photo of each page: its pixels, and where it lies (points, from the
// page's top left corner) on a Letter page.
constexpr int kPhotoWidth = 2400, kPhotoHeight = 1800;
const QRectF kPhotoBox(56, 72, 500, 375);
const QRectF kFrameBox(50, 22, 512, 740);
// The dashboard's highest resident memory while it takes in and prints the
// catalogue, in MB: forty photos decoded at once are over 690 MB of pixels.
// Printing peaks near 550 MB: the editor's and the print's trees of the
// drawing's glyph uses, the drawing's text as saved and read back, and a
// page's photo decoded.
constexpr double kDashboardPeakMb = 620;

// Runs a Debian tool in the folder; false (with its error) when it failed.
bool run(const QString &program, const QStringList &args, const QString &folder, QString *error)
{
    QProcess p;
    p.setWorkingDirectory(folder);
    p.start(program, args);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        *error = program + QStringLiteral(": ") + QString::fromLocal8Bit(p.readAllStandardError().left(2000));
        return false;
    }
    return true;
}

// A photo-like picture of each page (a shaded sky and a few thousand
// coloured discs), as Ghostscript's JPEG device writes it.
bool makePhotos(const QString &folder, QString *error)
{
    QByteArray art = "%!PS\n";
    for (int page = 1; page <= kPages; ++page) {
        art += "/seed " + QByteArray::number(page * 7919) + " def\n"
               "/rnd { /seed seed 1103515245 mul 12345 add 2147483647 and def seed 2147483647 div } def\n"
               "<< /ShadingType 2 /ColorSpace /DeviceRGB /Coords [0 0 240 180] /Function << /FunctionType 2 "
               "/Domain [0 1] /C0 [1 0.8 0.3] /C1 [0.1 0.2 0.5] /N 1 >> /Extend [true true] >> shfill\n"
               "0 1 2000 { pop rnd 240 mul rnd 180 mul rnd 6 mul 0.5 add 0 360 arc rnd rnd rnd setrgbcolor fill } for\n"
               "showpage\n";
    }
    QFile file(QDir(folder).filePath(QStringLiteral("photos.ps")));
    if (!file.open(QIODevice::WriteOnly) || file.write(art) != art.size())
        return false;
    file.close();
    return run(QStringLiteral("gs"),
               {QStringLiteral("-q"), QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"), QStringLiteral("-dNOPAUSE"),
                QStringLiteral("-sDEVICE=jpeg"), QStringLiteral("-dJPEGQ=85"),
                QStringLiteral("-g%1x%2").arg(kPhotoWidth).arg(kPhotoHeight), QStringLiteral("-r720"),
                QStringLiteral("-sOutputFile=photo%02d.jpg"), file.fileName()},
               folder, error);
}

// The catalogue as PostScript (the photos as JPEG data), made a PDF by
// Ghostscript's PDF writer as a layout program exports one.
QString makeCatalogue(const QString &folder, QString *error)
{
    if (!makePhotos(folder, error))
        return {};
    static const QByteArray line = "Part 4711-B stainless bracket, 40 x 25 mm, brushed, per 10 pieces; see page 12.";
    QFile ps(QDir(folder).filePath(QStringLiteral("catalogue.ps")));
    if (!ps.open(QIODevice::WriteOnly))
        return {};
    ps.write("%!PS-Adobe-3.0\n%%Title: Catalogue\n%%BoundingBox: 0 0 612 792\n%%Pages: "
             + QByteArray::number(kPages) + "\n%%EndComments\n/Helvetica findfont 7 scalefont setfont\n");
    for (int page = 1; page <= kPages; ++page) {
        QFile jpeg(QDir(folder).filePath(QStringLiteral("photo%1.jpg").arg(page, 2, 10, QLatin1Char('0'))));
        if (!jpeg.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("no photo for page %1").arg(page);
            return {};
        }
        const QByteArray number = QByteArray::number(page);
        ps.write("%%Page: " + number + ' ' + number + "\ngsave "
                 + QByteArray::number(kPhotoBox.left()) + ' ' + QByteArray::number(792 - kPhotoBox.bottom()) + " translate "
                 + QByteArray::number(kPhotoBox.width()) + ' ' + QByteArray::number(kPhotoBox.height()) + " scale\n"
                 "/DeviceRGB setcolorspace << /ImageType 1 /Width " + QByteArray::number(kPhotoWidth) + " /Height "
                 + QByteArray::number(kPhotoHeight) + " /BitsPerComponent 8 /Decode [0 1 0 1 0 1] /ImageMatrix ["
                 + QByteArray::number(kPhotoWidth) + " 0 0 -" + QByteArray::number(kPhotoHeight) + " 0 "
                 + QByteArray::number(kPhotoHeight) + "] /DataSource currentfile /ASCIIHexDecode filter /DCTDecode "
                 "filter >> image\n");
        ps.write(jpeg.readAll().toHex());
        ps.write(">\ngrestore\n");
        for (int row = 0; row < 45; ++row)
            ps.write("56 " + QByteArray::number(400 - 8 * row) + " moveto (" + line + ") show\n");
        ps.write("0.5 setlinewidth " + QByteArray::number(kFrameBox.left()) + ' '
                 + QByteArray::number(792 - kFrameBox.bottom()) + ' ' + QByteArray::number(kFrameBox.width()) + ' '
                 + QByteArray::number(kFrameBox.height()) + " rectstroke showpage\n");
    }
    ps.write("%%EOF\n");
    ps.close();
    const QString pdf = QDir(folder).filePath(QStringLiteral("catalogue.pdf"));
    if (!run(QStringLiteral("gs"),
             {QStringLiteral("-q"), QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"), QStringLiteral("-dNOPAUSE"),
              QStringLiteral("-sDEVICE=pdfwrite"), QStringLiteral("-sOutputFile=") + pdf, ps.fileName()},
             folder, error))
        return {};
    // Only the PDF is printed: the rest goes at once (the test's disk use).
    ps.remove();
    for (int page = 1; page <= kPages; ++page)
        QFile::remove(QDir(folder).filePath(QStringLiteral("photo%1.jpg").arg(page, 2, 10, QLatin1Char('0'))));
    return pdf;
}

// Prints a file with lp into the suite's queue: the request id.
QString lp(const QString &file, const QString &title)
{
    const QByteArray answer = RoadShared::cupsd().run(
        QStringLiteral("lp"), {QStringLiteral("-d"), QStringLiteral("TalvexLaser"), QStringLiteral("-t"), title, file});
    return QRegularExpression(QStringLiteral("request id is (\\S+)")).match(QString::fromLocal8Bit(answer)).captured(1);
}

bool completed(const QString &request)
{
    return RoadShared::cupsd()
        .run(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("completed"), QStringLiteral("-o"),
                                        QStringLiteral("TalvexLaser")})
        .contains(request.toLocal8Bit() + ' ');
}

int newestNewJob(const QString &name)
{
    return sql(QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM NewJobs WHERE Name = '%1'").arg(name)).toInt();
}

// Written to a file by sqlite3, read from there (tens of MB).
QByteArray storedDrawing(int newJobId)
{
    const QString file = QDir(RoadShared::workPath()).filePath(QStringLiteral("big-road-stored.svg"));
    sql(QStringLiteral("SELECT writefile('%1', d.JobData) FROM NewJobs j JOIN JobData d ON d.ID = j.JobDataID "
                       "WHERE j.ID = %2")
            .arg(file)
            .arg(newJobId));
    QFile stored(file);
    const QByteArray drawing = stored.open(QIODevice::ReadOnly) ? stored.readAll() : QByteArray();
    stored.remove();
    return drawing;
}

// What a stored drawing holds on each page: its picture ids, its stroked
// path ids and its letters (uses of glyph outlines).
struct StoredPage {
    QStringList images, stroked;
    int letters = 0;
};

std::vector<StoredPage> storedPages(const QByteArray &svg)
{
    std::vector<StoredPage> pages;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            pages.emplace_back();
            continue;
        }
        if (pages.empty())
            continue;
        const auto a = xml.attributes();
        const QString id = a.value(QLatin1String("id")).toString();
        if (xml.name() == QLatin1String("image") && !id.isEmpty())
            pages.back().images << id;
        else if (xml.name() == QLatin1String("use"))
            ++pages.back().letters;
    }
    for (size_t i = 0; i < pages.size(); ++i) {
        QStringList filled;
        pathIds(svg, &filled, &pages[i].stroked, int(i));
    }
    return pages;
}

// An engrave process for each page's picture and a vector process for its
// stroked paths.
QString processesOf(const std::vector<StoredPage> &pages)
{
    QString engraved, cut;
    for (size_t i = 0; i < pages.size(); ++i) {
        const QString page = QStringLiteral("<processPage page=\"%1\">").arg(i);
        engraved += page;
        for (const QString &id : pages[i].images)
            engraved += QStringLiteral("<object id=\"%1\"/>").arg(id);
        cut += page;
        for (const QString &id : pages[i].stroked)
            cut += QStringLiteral("<object id=\"%1\"/>").arg(id);
        engraved += QStringLiteral("</processPage>");
        cut += QStringLiteral("</processPage>");
    }
    return engraveAndCutProcesses(engraved, cut);
}


} // namespace

TEST(BigJobRoad, AFortyPageCatalogueArrivesWholeAndIsPrintedWholeWhileOtherWorkGoesOn)
{
    ASSERT_TRUE(RoadShared::setupError().isEmpty()) << RoadShared::setupError().toStdString();
    ASSERT_EQ(RoadShared::dashboard().state(), QProcess::Running)
        << "the dashboard ended: " << RoadShared::dashboardOutput().right(3000).toStdString();
    ASSERT_TRUE(jobManager());
    const int machineId = shopLaserId();
    ASSERT_GT(machineId, 0);
    ASSERT_TRUE(makeCurrentMachine(machineId));

    // A small job stored first, to be printed while the catalogue converts.
    const StoredJob small = printPostScriptIntoTheSuite(
        QStringLiteral("big-road-small.ps"),
        "%!PS-Adobe-3.0\n%%Title: Beside\n%%BoundingBox: 0 0 612 792\n%%EndComments\n"
        "72 600 moveto 144 0 rlineto 0 72 rlineto -144 0 rlineto closepath 2 setlinewidth stroke showpage\n%%EOF\n",
        QStringLiteral("Beside"));
    ASSERT_GT(small.id, 0);
    QStringList smallFilled, smallStroked;
    pathIds(small.drawing, &smallFilled, &smallStroked);
    const int smallJob = addLibraryJob(small, small.drawing, smallFilled, smallStroked);
    ASSERT_GT(smallJob, 0);

    QString error;
    QElapsedTimer made;
    made.start();
    const QString pdf = makeCatalogue(RoadShared::workPath(), &error);
    ASSERT_FALSE(pdf.isEmpty()) << error.toStdString();
    const qint64 pdfBytes = QFileInfo(pdf).size();
    std::printf("big job: the catalogue, %d pages, %lld bytes of PDF, made in %lld ms\n", kPages,
                static_cast<long long>(pdfBytes), static_cast<long long>(made.elapsed()));

    // The catalogue, and once its data is in, a small job and a print. The
    // dashboard's peak is read from here on: what it holds for the catalogue.
    const long long dashboardPid = RoadShared::dashboard().processId();
    ASSERT_TRUE(resetPeakResident(dashboardPid));
    const double residentAtStart = peakResidentMb(dashboardPid);
    const int logged = RoadShared::dashboardOutput().size();
    const size_t sent = RoadShared::received().size();
    QElapsedTimer intake;
    intake.start();
    const QString bigRequest = lp(pdf, QStringLiteral("Catalogue"));
    ASSERT_FALSE(bigRequest.isEmpty()) << RoadShared::cupsd().error().toStdString();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return RoadShared::dashboardOutput().indexOf("Closing ps file:", logged) >= 0; }, 120000))
        << "the catalogue did not reach the dashboard: " << RoadShared::cupsd().log().right(3000).toStdString();
    const qint64 spooledAfter = intake.elapsed();
    QFile behind(QDir(RoadShared::workPath()).filePath(QStringLiteral("big-road-behind.ps")));
    ASSERT_TRUE(behind.open(QIODevice::WriteOnly));
    behind.write("%!PS-Adobe-3.0\n%%Title: Behind the catalogue\n%%BoundingBox: 0 0 612 792\n%%EndComments\n"
                 "72 72 moveto 72 0 rlineto 0 72 rlineto closepath fill showpage\n%%EOF\n");
    behind.close();
    const QString smallRequest = lp(behind.fileName(), QStringLiteral("Behind the catalogue"));
    ASSERT_FALSE(smallRequest.isEmpty());
    jobManager()->printJobToDashboard(smallJob, machineId, QTransform());
    const bool printedMeanwhile = QTest::qWaitFor([&] { return RoadShared::received().size() > sent; }, 120000);
    const bool catalogueStoredBefore = newestNewJob(QStringLiteral("Catalogue")) > 0;
    EXPECT_TRUE(printedMeanwhile) << "a print sent while the catalogue converted did not arrive";
    if (printedMeanwhile) {
        const Printed beside = printed(QByteArray::fromStdString(RoadShared::received().back()));
        EXPECT_EQ(beside.strokes, 1u) << "the print sent meanwhile is not the small job";
    }

    ASSERT_TRUE(QTest::qWaitFor([&] { return newestNewJob(QStringLiteral("Catalogue")) > 0; }, 240000))
        << RoadShared::dashboardOutput().mid(logged).right(4000).toStdString();
    const qint64 storedAfter = intake.elapsed();
    EXPECT_TRUE(QTest::qWaitFor([&] { return newestNewJob(QStringLiteral("Behind the catalogue")) > 0; }, 120000))
        << "the small job sent during the catalogue's conversion was not stored";
    EXPECT_TRUE(QTest::qWaitFor([&] { return completed(bigRequest) && completed(smallRequest); }, 60000))
        << RoadShared::cupsd().log().right(3000).toStdString();

    const StoredJob catalogue{newestNewJob(QStringLiteral("Catalogue")), QStringLiteral("Catalogue"),
                              sql(QStringLiteral("SELECT TableSizeAtLastSave FROM NewJobs WHERE ID = %1")
                                      .arg(newestNewJob(QStringLiteral("Catalogue")))),
                              storedDrawing(newestNewJob(QStringLiteral("Catalogue")))};
    // The dashboard shows the catalogue once it is stored: its reading for
    // the new-job dialog is part of what taking it in costs, and is waited
    // for (unless the job behind it is shown first), so that the peak does
    // not depend on how far that reading got by now.
    const QString previewLine = QStringLiteral("Contains %1 bytes of data").arg(catalogue.drawing.size());
    const bool shown = QTest::qWaitFor(
        [&] { return RoadShared::dashboardOutput().indexOf(previewLine, logged) >= 0; }, 90000);
    // Its pictures are held as they came while it is taken in, and decoded
    // when drawn: the dashboard's memory is that of a page, not of forty.
    const double intakePeak = peakResidentMb(dashboardPid);
    if (!builtWithAddressSanitizer())
        EXPECT_LT(intakePeak, kDashboardPeakMb)
            << "the dashboard's peak while taking in and showing the catalogue, from " << residentAtStart
            << " MB at the start; what it did meanwhile:\n"
            << RoadShared::dashboardOutput().mid(logged).right(6000).toStdString();
    const std::vector<StoredPage> pages = storedPages(catalogue.drawing);
    ASSERT_EQ(pages.size(), size_t(kPages)) << catalogue.drawing.left(2000).toStdString();
    int letters = 0;
    for (size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(QStringLiteral("page %1").arg(i + 1).toStdString());
        EXPECT_EQ(pages[i].images.size(), 1) << "the page's photo";
        EXPECT_GE(pages[i].letters, 45 * 60) << "the page's small print";
        EXPECT_FALSE(pages[i].stroked.isEmpty()) << "the page's frame";
        letters += pages[i].letters;
    }
    // The photos are stored as the JPEG data the PDF holds, not as their
    // pixels: the drawing is not much larger than the PDF.
    EXPECT_LT(double(catalogue.drawing.size()), 2.0 * double(pdfBytes)) << "the stored drawing grew past its photos";
    std::printf("big job: stored %lld bytes, %d letters; spooled after %lld ms, stored after %lld ms; the print "
                "beside it %s before the catalogue was stored; dashboard resident %.0f MB at the start, peak %.0f MB (the "
                "catalogue %s)\n",
                static_cast<long long>(catalogue.drawing.size()), letters, static_cast<long long>(spooledAfter),
                static_cast<long long>(storedAfter), printedMeanwhile && !catalogueStoredBefore ? "arrived" : "did not arrive",
                residentAtStart, intakePeak, shown ? "shown" : "not shown");

    // Opened in the job edit dialog and sent whole with Quick Print.
    const int jobId = addLibraryJob(catalogue, catalogue.drawing, processesOf(pages));
    ASSERT_GT(jobId, 0);
    JobManagerOperator op;
    OpenedEditor editor;
    QElapsedTimer opened;
    opened.start();
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    const qint64 openedAfter = opened.elapsed();
    op.shot(QStringLiteral("big-catalogue"));
    const size_t before = RoadShared::received().size();
    const int printLogged = RoadShared::dashboardOutput().size();
    ASSERT_TRUE(resetPeakResident(dashboardPid));
    QElapsedTimer printing;
    printing.start();
    ASSERT_TRUE(clickQuickPrint(op, editor));
    const std::vector<QByteArray> files = printOf(catalogue.name, before, printLogged, kPages);
    const qint64 printedAfter = printing.elapsed();
    // Printed a page at a time, each page's photo decoded for its page.
    const double printPeak = peakResidentMb(dashboardPid);
    if (!builtWithAddressSanitizer())
        EXPECT_LT(printPeak, kDashboardPeakMb) << "the dashboard's peak while printing the catalogue";
    op.d.closeAll();
    ASSERT_EQ(files.size(), size_t(kPages)) << RoadShared::dashboardOutput().mid(printLogged).right(3000).toStdString();
    qint64 printBytes = 0;
    for (size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(QStringLiteral("printed page %1").arg(i + 1).toStdString());
        printBytes += files[i].size();
        const Printed p = printed(files[i]);
        EXPECT_TRUE(p.problems.isEmpty()) << p.problems.join(QLatin1Char('\n')).toStdString();
        ASSERT_GT(p.dots, 0) << "the photo is not engraved";
        // The frame cut, and the photo engraved where the page has it inside
        // the frame (CUPS fits a PDF's pages to the queue's printable area:
        // the page comes in scaled, frame and photo alike).
        EXPECT_EQ(p.strokes, 1u);
        ASSERT_FALSE(p.cut.isEmpty());
        const double sx = p.cut.width() / kFrameBox.width(), sy = p.cut.height() / kFrameBox.height();
        EXPECT_NEAR(sx, sy, 0.01) << "the page is not scaled alike both ways";
        EXPECT_GT(sx, 0.8);
        const QRectF photo(p.cut.left() + (kPhotoBox.left() - kFrameBox.left()) * sx,
                           p.cut.top() + (kPhotoBox.top() - kFrameBox.top()) * sy, kPhotoBox.width() * sx,
                           kPhotoBox.height() * sy);
        expectSameBox("engraved", p.engraved, photo, 3.0);
        EXPECT_GT(double(p.dots), 0.2 * double(p.boxDots)) << "the photo's ink";
    }
    std::printf("big job: opened in %lld ms; %d pages printed, %lld bytes, in %lld ms; dashboard peak resident %.0f MB\n",
                static_cast<long long>(openedAfter), kPages, static_cast<long long>(printBytes),
                static_cast<long long>(printedAfter), printPeak);
    QFile::remove(pdf);
}

namespace {

// A cut sheet of small letters for a sign maker: a 24 x 18 inch page of
// closed letter outlines (an L with a curved top), each one path to cut.
QByteArray cutSheet(int letters, QRectF *sheet)
{
    const double width = 1728, height = 1296;
    const int columns = int(std::ceil(std::sqrt(letters * width / height)));
    const int rows = (letters + columns - 1) / columns;
    const double dx = width / columns, dy = height / rows, size = std::min(dx, dy) * 0.8;
    QByteArray ps = "%!PS-Adobe-3.0\n%%Title: Cut sheet\n%%BoundingBox: 0 0 1728 1296\n%%EndComments\n"
                    "<< /PageSize [1728 1296] >> setpagedevice 0.2 setlinewidth\n";
    const auto n = [](double v) { return QByteArray::number(v, 'f', 2); };
    for (int i = 0; i < letters; ++i) {
        const double x = (i % columns) * dx + 1, y = (i / columns) * dy + 1;
        ps += "newpath " + n(x) + ' ' + n(y) + " moveto " + n(size * 0.3) + " 0 rlineto 0 " + n(size * 0.7)
              + " rlineto " + n(size * 0.4) + ' ' + n(size * 0.3) + ' ' + n(size * 0.6) + " 0 " + n(size * 0.7) + ' '
              + n(-size * 0.2) + " rcurveto 0 " + n(size * 0.2) + " rlineto " + n(-size) + " 0 rlineto closepath stroke\n";
    }
    *sheet = QRectF(1, height - rows * dy + (dy - size) - 1, (columns - 1) * dx + size, rows * dy);
    return ps + "showpage\n%%EOF\n";
}

} // namespace

// A cut sheet of 50,000 small letters printed into the suite is stored with
// every outline and cut whole: the machine receives a stroke for each
// letter, within the sheet.
TEST(BigJobRoad, ACutSheetOfFiftyThousandLettersIsStoredAndCutWhole)
{
    constexpr int kLetters = 50000;
    // The print of the 50,000 paths grew the dashboard by about 500 MB when
    // every path drawn in its preview kept the painter's form of it and the
    // cutting kept two more copies of every path.
    constexpr double kCutSheetPrintMb = 330;
    ASSERT_TRUE(RoadShared::setupError().isEmpty()) << RoadShared::setupError().toStdString();
    const int machineId = shopLaserId();
    ASSERT_GT(machineId, 0);
    ASSERT_TRUE(makeCurrentMachine(machineId));
    QRectF sheet;
    QElapsedTimer intake;
    intake.start();
    const StoredJob stored = printPostScriptIntoTheSuite(QStringLiteral("big-road-cut-sheet.ps"),
                                                         cutSheet(kLetters, &sheet), QStringLiteral("Cut sheet"));
    ASSERT_GT(stored.id, 0);
    const qint64 storedAfter = intake.elapsed();
    QStringList filled, stroked;
    pathIds(stored.drawing, &filled, &stroked);
    ASSERT_EQ(stroked.size(), kLetters) << "outlines stored";
    const int jobId = addLibraryJob(stored, stored.drawing, {}, stroked);
    ASSERT_GT(jobId, 0);
    const size_t before = RoadShared::received().size();
    const int logged = RoadShared::dashboardOutput().size();
    // What the print costs the dashboard on top of what it holds (the job's
    // preview among it): the peak is started anew at its present size.
    const qint64 dashboardPid = RoadShared::dashboard().processId();
    ASSERT_TRUE(resetPeakResident(dashboardPid));
    const double residentBefore = peakResidentMb(dashboardPid);
    QElapsedTimer printing;
    printing.start();
    jobManager()->printJobToDashboard(jobId, machineId, QTransform());
    const std::vector<QByteArray> files = printOf(stored.name, before, logged);
    const double printGrowth = peakResidentMb(dashboardPid) - residentBefore;
    ASSERT_EQ(files.size(), 1u) << RoadShared::dashboardOutput().mid(logged).right(3000).toStdString();
    if (!builtWithAddressSanitizer())
        EXPECT_LT(printGrowth, kCutSheetPrintMb)
            << "the dashboard's peak while printing the cut sheet, above " << residentBefore << " MB before it";
    const PrintFileDecoder::Decoded decoded = PrintFileDecoder::decode(files.front());
    EXPECT_TRUE(decoded.problems.isEmpty()) << decoded.problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(decoded.strokes.size(), size_t(kLetters)) << "letters cut";
    QRectF cut;
    for (const QPolygonF &stroke : decoded.strokes)
        cut |= QRectF(stroke.boundingRect().topLeft() * 72.0, stroke.boundingRect().bottomRight() * 72.0);
    std::printf("big job: cut sheet of %d letters: %lld bytes stored after %lld ms; printed %lld bytes in %lld ms; "
                "cut (%.1f, %.1f)-(%.1f, %.1f) pt; dashboard resident %.0f MB before the print, peak %.0f MB more\n",
                kLetters, static_cast<long long>(stored.drawing.size()), static_cast<long long>(storedAfter),
                static_cast<long long>(files.front().size()), static_cast<long long>(printing.elapsed()), cut.left(),
                cut.top(), cut.right(), cut.bottom(), residentBefore, printGrowth);
    EXPECT_LT(cut.width(), 1728.5);
    EXPECT_GT(cut.width(), 1600);
}

// A design program's PostScript of over 100 MB (a photo of 5000 x 3500
// pixels written as hexadecimal image data, and a cut line around it)
// printed into the suite arrives with the photo at its full size and the
// cut line.
TEST(BigJobRoad, AHundredMegabytePostScriptFromADesignProgramArrivesWithItsPhoto)
{
    constexpr int kWidth = 5000, kHeight = 3500;
    ASSERT_TRUE(RoadShared::setupError().isEmpty()) << RoadShared::setupError().toStdString();
    const QDir folder(RoadShared::workPath());
    QFile art(folder.filePath(QStringLiteral("big-road-art.ps")));
    ASSERT_TRUE(art.open(QIODevice::WriteOnly));
    art.write("%!PS\n/seed 4711 def\n"
              "/rnd { /seed seed 1103515245 mul 12345 add 2147483647 and def seed 2147483647 div } def\n"
              "<< /ShadingType 3 /ColorSpace /DeviceRGB /Coords [200 150 10 250 175 300] /Function << "
              "/FunctionType 2 /Domain [0 1] /C0 [1 0.8 0.3] /C1 [0.1 0.2 0.5] /N 1 >> /Extend [true true] >> shfill\n"
              "0 1 1500 { pop rnd 500 mul rnd 350 mul rnd 12 mul 1 add 0 360 arc rnd rnd rnd setrgbcolor fill } for\n"
              "showpage\n");
    art.close();
    const QString pixels = folder.filePath(QStringLiteral("big-road-art.ppm"));
    QString error;
    ASSERT_TRUE(run(QStringLiteral("gs"),
                    {QStringLiteral("-q"), QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"), QStringLiteral("-dNOPAUSE"),
                     QStringLiteral("-sDEVICE=ppmraw"), QStringLiteral("-g%1x%2").arg(kWidth).arg(kHeight),
                     QStringLiteral("-r720"), QStringLiteral("-sOutputFile=") + pixels, art.fileName()},
                    folder.path(), &error))
        << error.toStdString();
    art.remove();
    QFile ppm(pixels);
    ASSERT_TRUE(ppm.open(QIODevice::ReadOnly));
    const QByteArray image = ppm.readAll().right(kWidth * kHeight * 3);
    ppm.remove();
    ASSERT_EQ(image.size(), kWidth * kHeight * 3);

    QFile design(folder.filePath(QStringLiteral("big-road-design.ps")));
    ASSERT_TRUE(design.open(QIODevice::WriteOnly));
    design.write("%!PS-Adobe-3.0\n%%Title: Design export\n%%Creator: a design program\n%%BoundingBox: 0 0 1000 700\n"
                 "%%Pages: 1\n%%EndComments\n%%Page: 1 1\n<< /PageSize [1000 700] >> setpagedevice\n"
                 "gsave 50 50 translate 900 600 scale\n/DeviceRGB setcolorspace << /ImageType 1 /Width "
                 + QByteArray::number(kWidth) + " /Height " + QByteArray::number(kHeight)
                 + " /BitsPerComponent 8 /Decode [0 1 0 1 0 1] /ImageMatrix [" + QByteArray::number(kWidth) + " 0 0 -"
                 + QByteArray::number(kHeight) + " 0 " + QByteArray::number(kHeight)
                 + "] /DataSource currentfile /ASCIIHexDecode filter >> image\n");
    for (int row = 0; row < kHeight; ++row) {
        design.write(image.mid(row * kWidth * 3, kWidth * 3).toHex());
        design.write("\n");
    }
    design.write(">\ngrestore\n0.5 setlinewidth 40 40 920 620 rectstroke showpage\n%%EOF\n");
    design.close();
    const qint64 bytes = design.size();
    ASSERT_GT(bytes, 100ll * 1000 * 1000);

    QElapsedTimer intake;
    intake.start();
    const QString request = lp(design.fileName(), QStringLiteral("Design export"));
    ASSERT_FALSE(request.isEmpty()) << RoadShared::cupsd().error().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return newestNewJob(QStringLiteral("Design export")) > 0; }, 240000))
        << RoadShared::dashboardOutput().right(4000).toStdString();
    const qint64 storedAfter = intake.elapsed();
    EXPECT_TRUE(QTest::qWaitFor([&] { return completed(request); }, 60000)) << RoadShared::cupsd().log().right(3000).toStdString();
    design.remove();
    const QByteArray drawing = storedDrawing(newestNewJob(QStringLiteral("Design export")));
    const std::vector<StoredPage> pages = storedPages(drawing);
    ASSERT_EQ(pages.size(), 1u) << drawing.left(2000).toStdString();
    ASSERT_EQ(pages[0].images.size(), 1) << "the photo";
    EXPECT_EQ(pages[0].stroked.size(), 1) << "the cut line";
    // The stored picture's own pixels.
    const QString tag = QString::fromLatin1(drawing.mid(drawing.indexOf("<image"), 400));
    const auto attribute = [&tag](const char *name) {
        return QRegularExpression(QStringLiteral(" %1=\"(\\d+)\"").arg(QLatin1String(name))).match(tag).captured(1).toInt();
    };
    EXPECT_EQ(attribute("width"), kWidth) << "the photo at its full size: " << tag.left(200).toStdString();
    EXPECT_EQ(attribute("height"), kHeight);
    std::printf("big job: a design program's PostScript of %lld bytes stored after %lld ms as %lld bytes; dashboard "
                "peak resident %.0f MB\n",
                static_cast<long long>(bytes), static_cast<long long>(storedAfter), static_cast<long long>(drawing.size()),
                peakResidentMb(RoadShared::dashboard().processId()));
}
