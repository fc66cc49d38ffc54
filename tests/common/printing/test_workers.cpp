#include "common/database/processes/qmlstructureprocess.h"
#include "common/printing/dithering/stampfilter.h"
#include "common/printing/hatching/hatchbasic.h"
#include "common/printing/hatching/hatchbidirectional.h"
#include "common/printing/hatching/hatchconnected.h"
#include "common/printing/hatching/hatchunidirectional.h"
#include "common/printing/imageprocessor.h"
#include "common/printing/printfile.h"
#include "common/printing/printgeneration.h"
#include "common/printing/rasterrenderer.h"
#include "common/printing/time-estimation/timeestimator.h"
#include "common/printing/workers/getpathsworker.h"
#include "common/printing/workers/hatchpathsworker.h"
#include "common/printing/workers/pageloopworker.h"
#include "common/printing/workers/pageworker.h"
#include "common/printing/workers/smartworker.h"
#include "common/svg/graphics/encodedimage.h"
#include "common/svg/graphics/imagenode.h"
#include "common/svg/graphics/pathnode.h"
#include "common/svg/nodes/nodebasics.h"
#include "common/svg/nodes/pagenode.h"
#include "common/svg/nodes/pagesetnode.h"
#include "common/svg/svgdoc.h"
#include "common/utilities/vector/beziertools.h"
#include "common/utilities/vector/qpolygontools.h"
#include "printingtestutil.h"
#include "recordingsink.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <new>

#include <gtest/gtest.h>

using namespace PrintingTest;

namespace {

PathNode *addPath(SNode *page, const QPainterPath &shape, const QPen &pen, const QBrush &brush)
{
    auto *node = new PathNode(shape, false, page);
    Nodes::setPen(node, pen);
    Nodes::setBrush(node, brush);
    return node;
}

QPainterPath rect(double x, double y, double w, double h)
{
    QPainterPath p;
    p.addRect(x, y, w, h);
    return p;
}

// The root of a print request: runs the page loop.
class RootWorker : public DataWorker
{
public:
    using DataWorker::DataWorker;
    double progress() override { return m_loop ? m_loop->progress() : 0; }
    QString progressText() override { return m_loop ? m_loop->progressText() : QString(); }

protected:
    bool initialize() override
    {
        m_loop = std::make_unique<PageLoopWorker>(this);
        return true;
    }
    bool doWork() override { return m_loop->process(); }
    void finish() override {}

private:
    std::unique_ptr<PageLoopWorker> m_loop;
};

struct Job
{
    std::shared_ptr<SvgDoc> doc;
    std::shared_ptr<QmlStructureProcess> engrave;
    std::shared_ptr<QmlStructureProcess> vector;
};

// One 2 x 1 inch page: a black square to engrave and a stroked rectangle to cut.
Job makeJob(const QString &passes = "1", const QString &rasterPasses = "1")
{
    Job job;
    job.doc = std::make_shared<SvgDoc>();
    job.doc->setSize(QSizeF(192, 96));
    job.doc->setViewBox(0, 0, 192, 96);
    auto *set = new PageSetNode(job.doc.get());
    auto *page = new PageNode(false, set);
    job.doc->setPageCount(1);
    auto *square = addPath(page, rect(10, 10, 20, 20), QPen(Qt::NoPen), QBrush(Qt::black));
    auto *frame = addPath(page, rect(40, 10, 48, 24), QPen(Qt::black, 1), QBrush(Qt::NoBrush));
    job.engrave = process({{"processType", "1"}, {"processName", "E"}, {"passes", rasterPasses},
                           {"rasterResolution", "500"}, {"dithering", "0"}, {"rasterSpeed", "50"}});
    job.engrave->addSvgNode(0, square);
    job.vector = process({{"processType", "2"}, {"processName", "V"}, {"passes", passes},
                          {"optimizeVectorPasses", "1"}, {"vectorSpeed", "50"}});
    job.vector->addSvgNode(0, frame);
    return job;
}

PrintMachineInfo vanta()
{
    return PrintMachineInfo(5, Machine::SORVEK_VANTA_32, QSizeF(32, 20), {}, {}, false, {},
                            MachineRpcCapabilities());
}

} // namespace

TEST(Workers, PageLoopCallsTheSinksInOrder)
{
    Job job = makeJob();
    auto sink = std::make_shared<RecordingSink>();
    const PrintJobSettings settings({}, "J", {}, {}, {job.engrave, job.vector}, QTransform(), false, false);
    RootWorker root(job.doc, {sink}, settings, vanta(), true, 1);
    root.setShowMessages(false);
    root.processToEnd();
    ASSERT_FALSE(root.aborted());
    const QStringList expected{"beginPage 0",
                               "beginRaster",
                               "beginRasterProcess 0 first",
                               "endRasterProcess",
                               "beginRasterProcess 1 skipped",
                               "endRasterProcess",
                               "endRaster",
                               "beginVectors",
                               "beginVectorProcess 0 skipped",
                               "endVectorProcess",
                               "beginVectorProcess 1 first",
                               "addVectorPath",
                               "endVectorProcess",
                               "endPage",
                               "endJob"};
    EXPECT_EQ(sink->calls, expected);

    // The square is 20 units = 104 rows at 500 dpi, each a packed run of burnt pixels.
    ASSERT_GE(sink->lines.size(), 103u);
    ASSERT_LE(sink->lines.size(), 110u);
    for (size_t i = 1; i < sink->lines.size(); ++i) {
        EXPECT_EQ(sink->lines[i].y, sink->lines[i - 1].y + 1);
        EXPECT_NE(sink->lines[i].forward, sink->lines[i - 1].forward);
    }
    const auto &middle = sink->lines[50];
    EXPECT_NEAR(middle.x, 10 * 500 / 96.0, 9);
    EXPECT_GE(middle.bytes.size(), 13u);

    // The frame in device units at 1200 dpi (the vector resolution of the machine).
    ASSERT_EQ(sink->paths.size(), 1);
    const QRectF bounds = sink->paths[0].boundingRect();
    const double scale = Machine::maximumAcceptedResolution(Machine::SORVEK_VANTA_32) / 96.0;
    EXPECT_NEAR(bounds.left(), 40 * scale, 2);
    EXPECT_NEAR(bounds.width(), 48 * scale, 2);
    EXPECT_NEAR(bounds.height(), 24 * scale, 2);
}

// Progress as the print queue shows it, from before the first step to
// after the last: always within 0..1 and naming a page of the document.
TEST(Workers, ProgressStaysWithinTheDocument)
{
    Job job = makeJob();
    auto sink = std::make_shared<RecordingSink>();
    const PrintJobSettings settings({}, "J", {}, {}, {job.engrave, job.vector}, QTransform(), false, false);
    RootWorker root(job.doc, {sink}, settings, vanta(), true, 1);
    root.setShowMessages(false);
    PageLoopWorker loop(&root);
    EXPECT_EQ(loop.progress(), 0.0);
    EXPECT_EQ(loop.progressText(), QStringLiteral("Generating page 1 of 1."));
    int steps = 0;
    bool done = false;
    while (!done && steps < 100000) {
        done = loop.process();
        ++steps;
        ASSERT_GE(loop.progress(), 0.0);
        ASSERT_LE(loop.progress(), 1.0);
        ASSERT_TRUE(loop.progressText().startsWith(QStringLiteral("Generating page 1 of 1.")))
            << loop.progressText().toStdString();
    }
    ASSERT_TRUE(done);
    EXPECT_EQ(loop.progress(), 1.0);
}

TEST(Workers, IgnoredPagesAndNextPage)
{
    Job job = makeJob();
    auto *set = job.doc->pageSet();
    auto *ignored = new PageNode(true, set);
    auto *third = new PageNode(false, set);
    job.doc->setPageCount(3);
    job.engrave->addSvgNode(2, addPath(third, rect(5, 5, 5, 5), QPen(Qt::NoPen), QBrush(Qt::black)));
    Q_UNUSED(ignored)
    auto sink = std::make_shared<RecordingSink>();
    const PrintJobSettings settings({}, "J", {}, {}, {job.engrave, job.vector}, QTransform(), false, false);
    RootWorker root(job.doc, {sink}, settings, vanta(), true, 1);
    root.setShowMessages(false);
    root.processToEnd();
    EXPECT_EQ(sink->calls.count("nextPage"), 1);
    EXPECT_EQ(sink->calls.filter("beginPage").size(), 2);
    EXPECT_LT(sink->calls.indexOf("nextPage"), sink->calls.indexOf("beginPage 2"));
    EXPECT_GT(sink->calls.indexOf("nextPage"), sink->calls.indexOf("endPage"));
}

TEST(Workers, AbortsPagesThatCannotPrint)
{
    Job job = makeJob();
    auto sink = std::make_shared<RecordingSink>();
    // Nothing printable.
    auto off = process({{"processType", "0"}});
    RootWorker root(job.doc, {sink}, PrintJobSettings({}, "J", {}, {}, {off}, QTransform(), false, false), vanta(),
                    true, 1);
    root.setShowMessages(false);
    root.processToEnd();
    EXPECT_TRUE(root.aborted());
    EXPECT_FALSE(sink->calls.contains("beginRaster"));

    // A table too small for the page content.
    auto small = std::make_shared<RecordingSink>();
    PrintMachineInfo tiny = vanta();
    tiny.tableSize = QSizeF(0.2, 0.2);
    RootWorker second(job.doc, {small},
                      PrintJobSettings({}, "J", {}, {}, {job.engrave, job.vector}, QTransform(), false, false), tiny,
                      true, 1);
    second.setShowMessages(false);
    second.processToEnd();
    EXPECT_TRUE(second.aborted());
    EXPECT_FALSE(small->calls.contains("beginRaster"));
}

namespace {
double estimate(const Job &job, const std::shared_ptr<QmlStructureProcess> &target, int filter)
{
    auto estimator = std::make_shared<TimeEstimator>(Machine::SORVEK_VANTA_32, true, false);
    const PrintJobSettings settings({}, {}, {}, {}, {job.engrave, job.vector}, QTransform(), false, false);
    PageWorker worker(job.doc, {estimator}, settings, vanta(), filter, 0, false);
    worker.setShowMessages(false);
    worker.processToEnd();
    return estimator->timeForProcess(target);
}
} // namespace

TEST(Workers, TimeEstimatesAreRealAndLinearInPasses)
{
    const double raster = estimate(makeJob(), makeJob().engrave, 0);
    Job one = makeJob();
    const double raster1 = estimate(one, one.engrave, 0);
    Job three = makeJob("1", "3");
    const double raster3 = estimate(three, three.engrave, 0);
    EXPECT_GT(raster1, 2.0); // start-up plus real moves
    EXPECT_NEAR(raster3, 3 * raster1, 1e-6);
    (void)raster;

    // Each further pass adds the same time (the paths are repeated by the worker).
    Job v1 = makeJob("1");
    Job v2 = makeJob("2");
    Job v3 = makeJob("3");
    const double vector1 = estimate(v1, v1.vector, 1);
    const double vector2 = estimate(v2, v2.vector, 1);
    const double vector3 = estimate(v3, v3.vector, 1);
    EXPECT_GT(vector1, 0.0);
    EXPECT_GT(vector2, vector1);
    EXPECT_NEAR(vector3 - vector2, vector2 - vector1, 0.01 * vector1);
    EXPECT_LT(vector3, 3 * vector1 + 1e-9);
    Job v0 = makeJob("0");
    EXPECT_EQ(estimate(v0, v0.vector, 1), 0.0);

    // No motion model for the older machines.
    auto older = std::make_shared<TimeEstimator>(Machine::SORVEK_32, true, false);
    EXPECT_EQ(older->timeForProcess(one.engrave), 0.0);
}

TEST(Workers, EstimatorStartsEveryPageAfresh)
{
    Job job = makeJob();
    auto estimator = std::make_shared<TimeEstimator>(Machine::SORVEK_VANTA_32, true, false);
    const PrintJobSettings settings({}, {}, {}, {}, {job.engrave, job.vector}, QTransform(), false, false);
    double times[2];
    for (double &t : times) {
        PageWorker worker(job.doc, {estimator}, settings, vanta(), 0, 0, false);
        worker.setShowMessages(false);
        worker.processToEnd();
        t = estimator->timeForProcess(job.engrave);
    }
    EXPECT_GT(times[0], 0);
    EXPECT_DOUBLE_EQ(times[1], times[0]);
}

TEST(Workers, DashboardTreeWritesEstimatesIntoTheTimeTags)
{
    Job job = makeJob();
    auto estimator = std::make_shared<TimeEstimator>(Machine::SORVEK_VANTA_32, true, true);
    auto file = std::make_shared<PrintFile>(Machine::SORVEK_VANTA_32, QSizeF(32, 20));
    const PrintJobSettings settings({}, "J", {}, {}, {job.engrave, job.vector}, QTransform(), false, false);
    RootWorker root(job.doc, {estimator, file}, settings, vanta(), true, 1);
    root.setShowMessages(false);
    root.processToEnd();
    ASSERT_FALSE(root.aborted());
    const int rasterSeconds = int(std::round(job.engrave->getStoredTimeEstimation(0, 5)));
    EXPECT_GT(rasterSeconds, 1);
    const QByteArray data = file->elements()[0];
    EXPECT_TRUE(data.contains(QByteArray("&t") + QByteArray::number(rasterSeconds) + "E\033"));
    EXPECT_TRUE(data.contains("TE"));
    EXPECT_TRUE(data.contains("*b"));
}

TEST(Workers, SmartWorkerStepCounts)
{
    EXPECT_EQ(SmartWorker::adaptedStepCount(1, 0), 2);
    EXPECT_EQ(SmartWorker::adaptedStepCount(40, 400), 32);
    EXPECT_EQ(SmartWorker::adaptedStepCount(10, 100), 10);
}

namespace {
// A document of one page of 12 x 1 inch (96 units to the inch): two tiles across at 500 dpi.
std::shared_ptr<SvgDoc> wideDocument()
{
    auto doc = std::make_shared<SvgDoc>();
    doc->setSize(QSizeF(96 * 12, 96));
    doc->setViewBox(0, 0, 96 * 12, 96);
    auto *set = new PageSetNode(doc.get());
    new PageNode(false, set);
    doc->setPageCount(1);
    return doc;
}
} // namespace

TEST(Workers, TilesJoinWithoutSeams)
{
    // A 12 x 1 inch page at 500 dpi spans two tiles; a slanted stroke crosses the seam.
    auto doc = wideDocument();
    SNode *page = doc->page(0);
    QPainterPath slant;
    slant.moveTo(900, 5);
    slant.lineTo(1020, 90);
    slant.addEllipse(QPointF(960, 48), 30, 20);
    auto *node = addPath(page, slant, QPen(Qt::black, 2), QBrush(Qt::gray));
    const QPointF scale(500 / 96.0, 500 / 96.0);
    const QRectF region(0, 0, 96 * 12, 96);
    RasterRenderer tiled(doc, 0, scale, region, {node}, nullptr);
    const QRect pixels = tiled.rect();
    ASSERT_EQ((pixels.width() + 4999) / 5000, 2);

    cv::Mat whole = cv::Mat::zeros(1003, 10000, CV_8U);
    const QRectF source(pixels.left() / scale.x(), (pixels.top() - 1) / scale.y(), 10000 / scale.x(),
                        1003 / scale.y());
    ImageProcessor single(whole, doc, 0, {node}, QRectF(0, 0, 10000, 1003), source, nullptr);
    single.run();
    int inked = 0;
    for (int row = pixels.top(); row < pixels.top() + 480; ++row) {
        const std::vector<unsigned char> line = tiled.line(row);
        ASSERT_EQ(line.size(), 10000u);
        const unsigned char *expected = whole.ptr<unsigned char>(row - pixels.top() + 1);
        for (int x = 4990; x < 5010; ++x)
            EXPECT_NEAR(line[size_t(x)], expected[x], 1) << "row " << row << " column " << x;
        for (int x = 0; x < 10000; ++x)
            inked += line[size_t(x)] != 0;
    }
    EXPECT_GT(inked, 1000);
    EXPECT_EQ(tiled.bandsPainted(), 1);
    EXPECT_TRUE(tiled.line(pixels.top() - 1).empty());
}

// A stamp whose artwork is narrowed before its shoulder is built, rendered
// in tiles: the shoulder of an artwork edge near the seam of two tiles
// falls off across the seam as in one tile of the whole width (no ridge
// along the seam), also for a shoulder given as a negative width, which
// stands for its size.
TEST(Workers, NarrowedStampTilesJoinWithoutSeams)
{
    auto doc = wideDocument();
    SNode *page = doc->page(0);
    // At 500 dpi the seam is at column 5000 (960 units); the square ends
    // 8 dots beyond it, and a second one 8 dots before it.
    auto *right = addPath(page, rect(900, 20, 960 + 8 * 96 / 500.0 - 900, 40), QPen(Qt::NoPen), QBrush(Qt::black));
    auto *left = addPath(page, rect(960 - 8 * 96 / 500.0, 70, 80, 20), QPen(Qt::NoPen), QBrush(Qt::black));
    const QPointF scale(500 / 96.0, 500 / 96.0);
    // The fence around the whole page, drawn in dots.
    QPainterPath fence;
    fence.addRect(-10, -10, 96 * 12 + 20, 96 + 20);
    for (const double shoulder : {0.03, -0.03}) {
        SCOPED_TRACE(shoulder);
        const auto filter = std::make_shared<StampFilter>(-0.02, shoulder, 500, 500, fence, 0,
                                                          QTransform::fromScale(scale.x(), scale.y()), QVector<QPointF>());
        RasterRenderer tiled(doc, 0, scale, QRectF(0, 0, 96 * 12, 96), {right, left}, filter);
        const QRect pixels = tiled.rect();
        ASSERT_EQ((pixels.width() + 4999) / 5000, 2);
        ASSERT_LT(pixels.left(), 4900);
        const int across = ((pixels.width() + 4999) / 5000) * 5000;
        cv::Mat whole = cv::Mat::zeros(1003, across, CV_8U);
        const QRectF source(pixels.left() / scale.x(), (pixels.top() - 1) / scale.y(), across / scale.x(),
                            1003 / scale.y());
        ImageProcessor single(whole, doc, 0, {right, left}, QRectF(0, 0, across, 1003), source, filter);
        single.run();
        const int seam = 5000 - pixels.left();
        int differing = 0, inked = 0;
        for (int row = pixels.top(); row < pixels.top() + pixels.height(); ++row) {
            const std::vector<unsigned char> line = tiled.line(row);
            ASSERT_EQ(int(line.size()), across);
            const unsigned char *expected = whole.ptr<unsigned char>(row - pixels.top() + 1);
            for (int x = seam - 30; x < seam + 30; ++x) {
                differing += std::abs(int(line[size_t(x)]) - int(expected[x])) > 1;
                inked += line[size_t(x)] != 0;
            }
        }
        EXPECT_GT(inked, 100);
        EXPECT_EQ(differing, 0) << "dots near the seam unlike one whole tile";
    }
}

// A tile that cannot be painted (its filter finds no memory) on a band of
// two tiles, one painted by a helper thread: the row asked for fails in the
// thread that asked for it, again when asked again, and the program goes on.
TEST(Workers, ATileThatFailsFailsTheRowItWasAskedFor)
{
    struct FailingFilter : CvFilter {
        int margin() const override { return 4; }
        bool enabled() const override { return true; }
        void apply(cv::Mat &) const override { throw std::bad_alloc(); }
    };
    auto doc = wideDocument();
    auto *node = addPath(doc->page(0), rect(10, 10, 96 * 11, 60), QPen(Qt::NoPen), QBrush(Qt::black));
    RasterRenderer tiled(doc, 0, QPointF(500 / 96.0, 500 / 96.0), QRectF(0, 0, 96 * 12, 96), {node},
                         std::make_shared<FailingFilter>());
    ASSERT_EQ((tiled.rect().width() + 4999) / 5000, 2);
    EXPECT_THROW(tiled.line(tiled.rect().top() + 100), std::bad_alloc);
    EXPECT_THROW(tiled.line(tiled.rect().top() + 101), std::bad_alloc);
}

// A page of five photos, more decoded pixels than the process's cache of
// decoded pictures holds, is rasterised in six bands: each photo is decoded
// once for the page, not once a band (drawn in turn, each photo pushed the
// one needed next out of the cache).
TEST(Workers, ThePhotosOfAPageAreDecodedOnceForAllItsBands)
{
    auto doc = std::make_shared<SvgDoc>();
    doc->setSize(QSizeF(816, 1056));
    doc->setViewBox(0, 0, 816, 1056);
    auto *set = new PageSetNode(doc.get());
    auto *page = new PageNode(false, set);
    doc->setPageCount(1);
    std::set<SNode *> nodes;
    for (int i = 0; i < 5; ++i) {
        QImage photo(2400, 1800, QImage::Format_RGB32);
        photo.fill(QColor::fromHsv(i * 60, 200, 120));
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(photo.save(&buffer, "JPEG", 85));
        auto *image = new ImageNode(jpeg, false, QSizeF(400, 200), page);
        image->setOffset(QPointF(200, 10 + i * 205));
        nodes.insert(image);
    }
    ASSERT_GT(5 * 2400 * 1800 * 4, EncodedImage::cacheBytes);
    const QPointF scale(500 / 96.0, 500 / 96.0);
    RasterRenderer renderer(doc, 0, scale, QRectF(0, 0, 816, 1056), nodes, nullptr);
    const quint64 before = EncodedImage::decodeCount();
    std::vector<int> inkedPerBand;
    for (int row = renderer.rect().top(); row <= renderer.rect().bottom(); ++row) {
        const std::vector<unsigned char> line = renderer.line(row);
        if (renderer.isBandStart(row) || inkedPerBand.empty())
            inkedPerBand.push_back(0);
        inkedPerBand.back() += int(std::count_if(line.begin(), line.end(), [](unsigned char v) { return v != 0; }));
    }
    EXPECT_EQ(renderer.bandsPainted(), 6);
    EXPECT_EQ(EncodedImage::decodeCount() - before, 5u);
    for (size_t band = 0; band < inkedPerBand.size(); ++band)
        EXPECT_GT(inkedPerBand[band], 100000) << "band " << band << " has no photo drawn";
}

TEST(Workers, VectorExtractionCutsAwayWhite)
{
    auto doc = document(2);
    SNode *page = doc->page(0);
    auto *square = addPath(page, rect(10, 10, 40, 40), QPen(Qt::black, 1), QBrush(Qt::NoBrush));
    QPainterPath circle;
    circle.addEllipse(QPointF(50, 30), 15, 15);
    auto *white = addPath(page, circle, QPen(Qt::NoPen), QBrush(Qt::white));
    GetPathsWorker worker(doc, 0, std::set<SNode *>{square, white}, QPointF(96, 96), true, false, false, false, 0, -1,
                          0, -1);
    worker.processToEnd();
    ASSERT_EQ(worker.results().size(), 1u);
    const auto group = worker.results()[0];
    // The right side of the square inside the circle is gone: the stroke is now open.
    EXPECT_FALSE(group.alternatePath().isEmpty() && group.secondaryPath().isEmpty());
    for (const auto &section : group.alternatePath().allSections())
        for (const auto *segment : section.segments)
            EXPECT_FALSE(QRectF(36, 16, 28, 28).contains(segment->end()) &&
                         std::hypot(segment->end().x() - 50, segment->end().y() - 30) < 14);

    // Registration centres: one per section, in document units.
    auto plain = document(2);
    auto *mark = addPath(plain->page(0), rect(10, 10, 40, 40), QPen(Qt::black, 1), QBrush(Qt::NoBrush));
    const auto points = GetPathsWorker::computePaths(plain, 0, {mark});
    ASSERT_EQ(points.size(), 1u);
    EXPECT_NEAR(points[0].x(), 30, 0.6);
    EXPECT_NEAR(points[0].y(), 30, 0.6);
    EXPECT_TRUE(GetPathsWorker::computePaths(doc, 0, {}).empty());
}

// A logo with a clear background (a PNG with alpha), cut and filled as a
// vector: its outline is that of what it shows, the black square, not the
// rectangle of the whole picture.
TEST(Workers, APictureIsCutAlongWhatItShows)
{
    QImage logo(40, 20, QImage::Format_ARGB32);
    logo.fill(Qt::transparent);
    for (int y = 5; y < 15; ++y)
        for (int x = 10; x < 30; ++x)
            logo.setPixelColor(x, y, Qt::black);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(logo.save(&buffer, "PNG"));
    auto doc = document(2);
    auto *image = new ImageNode(png, false, QSizeF(40, 20), doc->page(0));
    image->setOffset(QPointF(20, 30));
    GetPathsWorker worker(doc, 0, std::set<SNode *>{image}, QPointF(96, 96), true, true, false, false, 0, -1, 0, -1);
    worker.processToEnd();
    ASSERT_EQ(worker.results().size(), 1u);
    const QRectF cut = BezierTools::toPainterPath(worker.results()[0].path()).boundingRect();
    // The square's pixels run from (10, 5) to (29, 14) of the picture.
    EXPECT_NEAR(cut.left(), 30, 1);
    EXPECT_NEAR(cut.top(), 35, 1);
    EXPECT_NEAR(cut.right(), 49, 1);
    EXPECT_NEAR(cut.bottom(), 44, 1);
}

// A shape drawn as one outline that crosses itself into two loops of one
// length (a figure eight), wholly inside the page's clip as every printed-in
// page has one: its fill and its outline are cut whole, both loops.
TEST(Workers, AFigureEightInsideThePageClipIsCutWhole)
{
    auto doc = document(2);
    doc->setPageClip(0, QRectF(0, 0, 192, 192));
    QPainterPath eight(QPointF(20, 20));
    for (const QPointF &p : {QPointF(80, 80), QPointF(80, 20), QPointF(20, 80), QPointF(20, 20)})
        eight.lineTo(p);
    eight.setFillRule(Qt::WindingFill);
    auto *node = addPath(doc->page(0), eight, QPen(Qt::black, 1), QBrush(Qt::black));
    Style style = node->getStyle();
    style[Style::FillRule] = QStringLiteral("nonzero"); // as the converter writes every path
    node->setStyle(style);
    GetPathsWorker worker(doc, 0, std::set<SNode *>{node}, QPointF(96, 96), true, true, false, false, 0, -1, 0, -1);
    worker.processToEnd();
    ASSERT_EQ(worker.results().size(), 1u);
    const BezierTools::PathGroup group = worker.results()[0];
    // Two triangles of 60 x 30 / 2 each, as Qt fills the same outline.
    QPainterPath filled = BezierTools::toPainterPath(group.path());
    filled.setFillRule(Qt::OddEvenFill);
    int inside = 0, expected = 0;
    for (int x = 0; x < 100; ++x)
        for (int y = 0; y < 100; ++y) {
            const QPointF at(x + 0.5, y + 0.5);
            inside += filled.contains(at) ? 1 : 0;
            expected += eight.contains(at) ? 1 : 0;
        }
    EXPECT_NEAR(inside, expected, 0.02 * expected);
    EXPECT_GT(expected, 1700);
    // The cut follows the whole outline: four sides of the square's diagonals
    // and two of its sides, 2 x 60 + 2 x 60 * sqrt(2).
    double length = 0;
    for (const BezierTools::Path &outline : {group.alternatePath(), group.secondaryPath()})
        for (const QPolygonF &poly : BezierTools::toPolygons(outline, 0.01))
            for (int i = 1; i < poly.size(); ++i)
                length += QLineF(poly[i - 1], poly[i]).length();
    EXPECT_NEAR(length, 120 + 120 * std::sqrt(2.0), 1);

    // A white rectangle drawn over it erases it: nothing of its fill or its
    // outline is left to engrave or cut.
    auto covered = document(2);
    covered->setPageClip(0, QRectF(0, 0, 192, 192));
    auto *under = addPath(covered->page(0), eight, QPen(Qt::black, 1), QBrush(Qt::black));
    under->setStyle(style);
    auto *white = addPath(covered->page(0), rect(0, 0, 150, 150), QPen(Qt::NoPen), QBrush(Qt::white));
    GetPathsWorker erasing(covered, 0, std::set<SNode *>{under, white}, QPointF(96, 96), true, true, false, false, 0,
                           -1, 0, -1);
    erasing.processToEnd();
    for (const BezierTools::PathGroup &left : erasing.results()) {
        EXPECT_TRUE(BezierTools::closedSectionsOnly(left.path()).isEmpty());
        for (const BezierTools::Path &outline : {left.alternatePath(), left.secondaryPath()})
            EXPECT_TRUE(outline.isEmpty() || BezierTools::toPolygons(outline, 0.01).isEmpty());
    }
}

// Outlines of straight lines that run over the page's clip (a square across
// its right edge, a zigzag stroke across its bottom edge, a hatch of lines at
// a slant through a corner) are cut at the clip as the cutter follows them:
// what is left lies inside the clip and runs as far as Clipper's cut of the
// same lines by the same rectangle, piece for piece.
TEST(Workers, StraightOutlinesOverThePageClipAreCutAtIt)
{
    auto doc = document(2);
    const QRectF clip(0, 0, 150, 90);
    doc->setPageClip(0, clip);
    QPainterPath zigzag(QPointF(10, 60));
    for (int k = 1; k <= 12; ++k)
        zigzag.lineTo(10 + k * 10, (k % 2) ? 120 : 70);
    QPainterPath hatch;
    for (int i = 0; i < 20; ++i) {
        hatch.moveTo(100 + i * 3, 40);
        hatch.lineTo(160 + i * 3, 100);
    }
    std::set<SNode *> nodes;
    std::vector<QPainterPath> drawn = {rect(120, 20, 60, 40), zigzag, hatch};
    for (const QPainterPath &shape : drawn)
        nodes.insert(addPath(doc->page(0), shape, QPen(Qt::black, 1), QBrush(Qt::NoBrush)));
    GetPathsWorker worker(doc, 0, nodes, QPointF(96, 96), true, false, false, false, 0, -1, 0, -1);
    worker.processToEnd();

    double length = 0;
    int pieces = 0;
    for (const BezierTools::PathGroup &group : worker.results())
        for (const BezierTools::Path &outline : {group.alternatePath(), group.secondaryPath()})
            for (const QPolygonF &poly : BezierTools::toPolygons(outline, 0.01)) {
                ++pieces;
                for (int i = 0; i < poly.size(); ++i) {
                    EXPECT_TRUE(clip.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(poly[i])) << poly[i].x() << ", "
                                                                                        << poly[i].y();
                    if (i > 0)
                        length += QLineF(poly[i - 1], poly[i]).length();
                }
            }

    // Clipper's cut of the same outlines (closed ones opened at their start).
    ClipperLib::Paths subject, rectangle;
    for (const QPainterPath &shape : drawn)
        for (QPolygonF poly : shape.toSubpathPolygons()) {
            ClipperLib::Path path;
            ASSERT_TRUE(QPolygonTools::toClipperPolygon(poly, path));
            subject.push_back(path);
        }
    ClipperLib::Path box;
    ASSERT_TRUE(QPolygonTools::toClipperPolygon(QPolygonF(clip), box));
    ClipperLib::Clipper clipper;
    clipper.AddPaths(subject, ClipperLib::ptSubject, false);
    clipper.AddPath(box, ClipperLib::ptClip, true);
    ClipperLib::PolyTree tree;
    ASSERT_TRUE(clipper.Execute(ClipperLib::ctIntersection, tree));
    ClipperLib::Paths open;
    ClipperLib::OpenPathsFromPolyTree(tree, open);
    QList<QPolygonF> expected;
    QPolygonTools::fromClipperPolygons(open, expected);
    double expectedLength = 0;
    for (const QPolygonF &poly : expected)
        for (int i = 1; i < poly.size(); ++i)
            expectedLength += QLineF(poly[i - 1], poly[i]).length();
    EXPECT_GT(expectedLength, 500);
    EXPECT_NEAR(length, expectedLength, 0.05);
    EXPECT_EQ(pieces, int(expected.size()));
}

TEST(Hatching, ScanLinesThroughASquare)
{
    const QPolygonF square(QVector<QPointF>{{10, 10}, {30, 10}, {30, 20}, {10, 20}, {10, 10}});
    std::vector<HatchSegment> edges;
    for (int j = 0; j < square.size(); ++j)
        edges.push_back({0, j, square[j == 0 ? square.size() - 1 : j - 1], square[j]});
    std::sort(edges.begin(), edges.end(), [](const HatchSegment &a, const HatchSegment &b) {
        return std::min(a.start.y(), a.end.y()) < std::min(b.start.y(), b.end.y());
    });
    EXPECT_TRUE(HatchBasic::scanLine(edges, 10, false).crossings.isEmpty()); // top edge
    const HatchScanLine middle = HatchBasic::scanLine(edges, 15, false);
    ASSERT_EQ(middle.crossings.size(), 2);
    EXPECT_DOUBLE_EQ(middle.crossings[0].x, 10);
    EXPECT_DOUBLE_EQ(middle.crossings[1].x, 30);
    EXPECT_TRUE(middle.crossings[1].spanInside);
    EXPECT_EQ(HatchBasic::scanLine(edges, 20, false).crossings.size(), 2); // bottom edge
    EXPECT_TRUE(HatchBasic::scanLine(edges, 25, true).crossings.isEmpty());
}

TEST(Hatching, PixelAreasBecomePolygons)
{
    // A filled 3 x 2 block and a ring around a hole.
    std::vector<HatchVertex> corners;
    const std::vector<std::vector<unsigned char>> rows{{0, 1, 1, 1, 0}, {0, 1, 1, 1, 0}};
    std::vector<unsigned char> previous;
    for (size_t y = 0; y < rows.size(); ++y) {
        HatchPathsWorker::scanRows(previous, rows[y], int(y), 100, corners);
        previous = rows[y];
    }
    HatchPathsWorker::scanRows(previous, {}, 2, 100, corners);
    ASSERT_EQ(corners.size(), 4u);
    DataWorker *none = nullptr;
    HatchPathsWorker worker(none, 0, nullptr);
    const BezierTools::Path area = worker.getPathFromVertices(corners);
    ASSERT_EQ(area.closedSections.size() + area.openSections.size(), 1u);
    EXPECT_EQ(area.boundingRect(), QRectF(101, 0, 3, 2));

    // Diagonal neighbours give no corner where they touch.
    std::vector<HatchVertex> diagonal;
    HatchPathsWorker::scanRows({1, 0}, {0, 1}, 1, 0, diagonal);
    for (const HatchVertex &v : diagonal)
        EXPECT_FALSE(v.x == 1 && v.y == 1);
}

TEST(Hatching, GalvoHatchProcessReachesTheSinks)
{
    auto doc = document(1);
    SNode *page = doc->page(0);
    auto *square = addPath(page, rect(20, 20, 40, 40), QPen(Qt::NoPen), QBrush(Qt::black));
    auto hatch = process({{"processType", "4"},
                          {"processName", "H"},
                          {"optimizeHatching", "0"},
                          {"hatches", "<list><hatch name=\"a\" style=\"2\" spacing=\"0.05\" angle=\"0\" passes=\"1\"/>"
                                      "<hatch name=\"b\" style=\"0\" hatchEnabled=\"0\"/>"
                                      "<hatch name=\"c\" style=\"7\"/></list>"}});
    hatch->addSvgNode(0, square);
    auto sink = std::make_shared<RecordingSink>();
    const PrintMachineInfo galvo(1, Machine::SORVEK_GALVO_K700, QSizeF(4, 4), {}, {}, false, {},
                                 MachineRpcCapabilities());
    PageWorker worker(doc, {sink}, PrintJobSettings({}, {}, {}, {}, {hatch}, QTransform(), false, false), galvo, -1,
                      0, true);
    worker.setShowMessages(false);
    worker.processToEnd();
    ASSERT_FALSE(worker.aborted());
    EXPECT_TRUE(sink->calls.contains("setHatchParameters 0 2"));
    // A style that names no pattern kind is hatched as the sweep the hatch
    // editor shows for it, at the spacing the editor shows when none is stored.
    EXPECT_TRUE(sink->calls.contains("setHatchParameters 2 2")) << sink->calls.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(sink->paths.size(), 2);
    // 40 units at 0.05 in spacing: 40 / 96 / 0.05 = 8.3 steps; the outline (disabled) still moves the
    // lines one step inside, so 8 horizontal lines.
    const QPainterPath lines = sink->paths[0];
    int moves = 0;
    for (int i = 0; i < lines.elementCount(); ++i)
        moves += lines.elementAt(i).isMoveTo();
    EXPECT_GE(moves, 7);
    EXPECT_LE(moves, 9);
    const double r = Machine::maximumAcceptedResolution(Machine::SORVEK_GALVO_K700) / 96.0;
    EXPECT_NEAR(lines.boundingRect().left(), 20 * r, 3 * r);
    EXPECT_NEAR(lines.boundingRect().right(), 60 * r, 3 * r);

    // Hatching on a machine outside the galvo series aborts.
    auto other = std::make_shared<RecordingSink>();
    PageWorker refused(doc, {other}, PrintJobSettings({}, {}, {}, {}, {hatch}, QTransform(), false, false), vanta(), -1,
                       0, true);
    refused.setShowMessages(false);
    refused.processToEnd();
    EXPECT_TRUE(refused.aborted());
}

TEST(Hatching, BadValuesNeitherHangNorCrash)
{
    auto doc = document(1);
    auto *square = addPath(doc->page(0), rect(20, 20, 10, 10), QPen(Qt::NoPen), QBrush(Qt::black));
    const PrintMachineInfo galvo(1, Machine::SORVEK_GALVO_K700, QSizeF(4, 4), {}, {}, false, {},
                                 MachineRpcCapabilities());
    for (const char *hatches : {"<list><hatch style=\"2\" spacing=\"0\" passes=\"0\"/></list>",
                                "<list><hatch style=\"1\" spacing=\"-1\" passes=\"-3\" angle=\"nan\"/></list>",
                                "<list><hatch style=\"3\" spacing=\"x\"/><hatch style=\"0\"/></list>", "<list><hatch",
                                ""}) {
        auto hatch = process({{"processType", "4"}, {"hatches", hatches}});
        hatch->addSvgNode(0, square);
        auto sink = std::make_shared<RecordingSink>();
        PageWorker worker(doc, {sink}, PrintJobSettings({}, {}, {}, {}, {hatch}, QTransform(), false, false), galvo,
                          -1, 0, true);
        worker.setShowMessages(false);
        for (int guard = 0; guard < 100000 && !worker.process(); ++guard) {
        }
        EXPECT_TRUE(sink->calls.contains("endPage")) << hatches;
    }
}

TEST(Workers, BottomUpErrorDiffusionAndOneDirection)
{
    Job job = makeJob();
    // Stucki needs two rows of look-ahead; rows run upward, all in one direction.
    auto engrave = process({{"processType", "1"}, {"rasterResolution", "500"}, {"dithering", "4"},
                            {"rasterOrder", "1"}, {"engraveUnidirectional", "1"}});
    engrave->setSvgNodes(0, job.engrave->svgNodes(0));
    auto sink = std::make_shared<RecordingSink>();
    const PrintJobSettings settings({}, "J", {}, {}, {engrave}, QTransform(), false, false);
    PageWorker worker(job.doc, {sink}, settings, vanta(), -1, 0, true);
    worker.setShowMessages(false);
    worker.processToEnd();
    ASSERT_FALSE(worker.aborted());
    ASSERT_GT(sink->lines.size(), 100u);
    for (size_t i = 1; i < sink->lines.size(); ++i) {
        EXPECT_LT(sink->lines[i].y, sink->lines[i - 1].y);
        EXPECT_TRUE(sink->lines[i].forward);
    }
}


TEST(Hatching, SweepSpansEndOnTheOutlineAndAlternate)
{
    auto doc = document(1); // 96 units per inch
    RootWorker root(doc, {}, PrintJobSettings(), PrintMachineInfo(Machine::SORVEK_GALVO_K700), false, 1);
    QPainterPath square;
    square.addRect(120, 120, 480, 480); // dots at 1200 dpi
    const BezierTools::Path area = BezierTools::fromPainterPath(square);
    QXmlStreamAttributes attributes;
    attributes.append("style", "2");
    attributes.append("SPACING", "0.05"); // 60 dots
    attributes.append("angle", "0");
    for (bool unidirectional : {false, true}) {
        std::unique_ptr<HatchBasic> pattern;
        if (unidirectional)
            pattern = std::make_unique<HatchUnidirectional>(&root, attributes, area, QPointF(1200, 1200),
                                                            QPointF(1200, 1200), false, false);
        else
            pattern = std::make_unique<HatchBidirectional>(&root, attributes, area, QPointF(1200, 1200),
                                                           QPointF(1200, 1200), false, false);
        EXPECT_DOUBLE_EQ(pattern->spacing, 0.05);
        pattern->processToEnd();
        ASSERT_EQ(pattern->chunks.size(), 1u);
        const QPainterPath lines = pattern->chunks[0].path;
        // Scan lines at 120, 180, ..., 600 dots: none on the top edge, one span on each of the other eight.
        std::vector<std::pair<QPointF, QPointF>> spans;
        for (int i = 0; i + 1 < lines.elementCount(); ++i)
            if (lines.elementAt(i).isMoveTo())
                spans.emplace_back(lines.elementAt(i), lines.elementAt(i + 1));
        ASSERT_EQ(spans.size(), 8u);
        const double unit = 96.0 / 1200;
        for (size_t k = 0; k < spans.size(); ++k) {
            const auto &[a, b] = spans[k];
            EXPECT_NEAR(a.y(), (180 + 60 * k) * unit, 1e-9);
            EXPECT_NEAR(std::min(a.x(), b.x()), 120 * unit, 1e-9);
            EXPECT_NEAR(std::max(a.x(), b.x()), 600 * unit, 1e-9);
            const bool leftToRight = a.x() < b.x();
            // Line index k + 1: odd lines run right to left in the sweep.
            EXPECT_EQ(leftToRight, unidirectional || (k + 1) % 2 == 0) << k;
        }
    }
}

TEST(Hatching, ConnectedPatternZigZagsThroughAConvexShape)
{
    auto doc = document(1);
    RootWorker root(doc, {}, PrintJobSettings(), PrintMachineInfo(Machine::SORVEK_GALVO_K700), false, 1);
    QXmlStreamAttributes attributes;
    attributes.append("style", "1");
    attributes.append("spacing", "0.05");
    for (const char *shape : {"square", "ring"}) {
        QPainterPath area;
        area.addRect(120, 120, 480, 480);
        if (QByteArray(shape) == "ring")
            area.addRect(300, 300, 120, 120);
        HatchConnected pattern(&root, attributes, BezierTools::fromPainterPath(area), QPointF(1200, 1200),
                               QPointF(1200, 1200), false, false);
        int guard = 0;
        while (!pattern.process() && ++guard < 100000) {
        }
        ASSERT_EQ(pattern.chunks.size(), 1u);
        const QPainterPath lines = pattern.chunks[0].path;
        int moves = 0;
        double horizontal = 0;
        for (int i = 0; i < lines.elementCount(); ++i) {
            moves += lines.elementAt(i).isMoveTo();
            if (i > 0 && !lines.elementAt(i).isMoveTo() && lines.elementAt(i).y == lines.elementAt(i - 1).y)
                horizontal += std::abs(lines.elementAt(i).x - lines.elementAt(i - 1).x);
        }
        const double unit = 96.0 / 1200;
        if (QByteArray(shape) == "square") {
            EXPECT_EQ(moves, 1); // one chain
            EXPECT_NEAR(horizontal, 8 * 480 * unit, 1e-6);
        } else {
            EXPECT_GE(moves, 1);
            // Nothing is drawn across the hole.
            const QRectF hole(300 * unit, 300 * unit, 120 * unit, 120 * unit);
            for (int i = 1; i < lines.elementCount(); ++i) {
                if (lines.elementAt(i).isMoveTo())
                    continue;
                const QPointF mid = (QPointF(lines.elementAt(i)) + QPointF(lines.elementAt(i - 1))) / 2;
                EXPECT_FALSE(hole.adjusted(1e-6, 1e-6, -1e-6, -1e-6).contains(mid)) << mid.x() << "," << mid.y();
            }
            EXPECT_GT(horizontal, 8 * 480 * unit - 3 * 120 * unit - 1e-6);
        }
    }
}
