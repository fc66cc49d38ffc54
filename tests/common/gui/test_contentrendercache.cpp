// The content layer's kept picture against the layer painted straight
// through in one pass: after every kind of change the picture, whether
// redrawn in bands on several threads, mended where nodes changed or shown
// again unchanged, must have the same pixels (up to antialiasing rounding).
#include "common/gui/ui_overrides/graphicsdisplayinfo.h"
#include "common/gui/ui_overrides/zcontentrendercache.h"
#include "common/gui/ui_overrides/zgraphicsview.h"
#include "common/svg/graphics/pathnode.h"
#include "common/svg/svgdoc.h"
#include "common/svg/svgparser.h"
#include "common/utilities/common/heaprelease.h"

#include "tests/common/gui/guitestsupport.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>
#include <random>

namespace {

using Last = ZContentRenderCache::Last;

QByteArray pngDataUri()
{
    QImage image(16, 12, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(x * 15, y * 20, 128, 255 - x * 8));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return "data:image/png;base64," + png.toBase64();
}

// Strokes, fills, an image, text, transformed and clipped groups, a half
// transparent shape and many small paths lying across the band borders.
QByteArray fixture()
{
    QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                     "width=\"8in\" height=\"6in\" viewBox=\"0 0 576 432\">"
                     "<defs><clipPath id=\"window\"><rect x=\"380\" y=\"20\" width=\"80\" height=\"60\"/></clipPath></defs>"
                     "<pageSet><page ignore=\"0\" x=\"0\" y=\"0\">"
                     "<rect id=\"red\" x=\"36\" y=\"36\" width=\"144\" height=\"72\" fill=\"#d02020\" stroke=\"#000000\" "
                     "stroke-width=\"1.5\"/>"
                     "<ellipse id=\"green\" cx=\"144\" cy=\"288\" rx=\"72\" ry=\"54\" fill=\"#20a040\" opacity=\"0.6\"/>"
                     "<g id=\"turned\" transform=\"translate(300 200) rotate(30) scale(1.5)\">"
                     "<path id=\"curve\" d=\"M 0 0 C 30 -40 60 40 90 0 Z\" fill=\"none\" stroke=\"#e08000\" stroke-width=\"3\"/>"
                     "<rect x=\"10\" y=\"10\" width=\"40\" height=\"20\" fill=\"#303080\"/></g>"
                     "<g id=\"clipped\" clip-path=\"url(#window)\">"
                     "<rect id=\"behind\" x=\"360\" y=\"0\" width=\"120\" height=\"120\" fill=\"#208080\"/>"
                     "<path d=\"M 360 0 L 480 120\" stroke=\"#ffffff\" stroke-width=\"4\"/></g>"
                     "<image id=\"picture\" x=\"40\" y=\"330\" width=\"64\" height=\"48\" xlink:href=\""
        + pngDataUri()
        + "\"/>"
          "<text id=\"label\" x=\"200\" y=\"400\" font-size=\"28\" fill=\"#000000\">Talvex</text>";
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> x(0, 560), y(0, 420), s(2, 14);
    for (int i = 0; i < 300; ++i) {
        const double px = x(rng), py = y(rng), sz = s(rng);
        svg += QString("<path d=\"M %1 %2 C %3 %2 %3 %4 %1 %4 Z\" fill=\"%5\" stroke=\"#2040e0\" stroke-width=\"0.7\"/>")
                   .arg(px)
                   .arg(py)
                   .arg(px + sz)
                   .arg(py + sz)
                   .arg(i % 2 ? "none" : "#c0a020")
                   .toUtf8();
    }
    svg += "</page></pageSet></svg>";
    return svg;
}

struct Layer {
    std::shared_ptr<GraphicsDisplayInfo> info = std::make_shared<GraphicsDisplayInfo>(true, false);
    std::shared_ptr<SvgDoc> doc = std::make_shared<SvgDoc>();
    std::unique_ptr<ZGraphicsView> view;

    explicit Layer(const QByteArray &svg = fixture())
    {
        SvgParser(doc).parse(svg);
        doc->showPage(0);
        info->setSvgDoc(doc);
        info->setMachineTableRect(QRectF(0, 0, 576, 432));
        view = std::make_unique<ZGraphicsView>(info, nullptr);
        view->setSize(QSizeF(700, 530));
        view->fitSceneRect(info->machineTableRect(), 0, 0, 0, 0, 10);
    }

    SNode *node(const char *id) const { return GuiTestSupport::nodeById(doc, QString::fromLatin1(id)); }

    static QImage blank()
    {
        QImage image(700, 530, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        return image;
    }

    // What the layer shows, through its kept picture.
    QImage shown()
    {
        QImage image = blank();
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        view->paint(&painter);
        return image;
    }

    // The same scene painted straight through on one thread.
    QImage direct(const ZContentRenderCache::Scene &scene) const
    {
        QImage image = blank();
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        ZContentRenderCache::paintDirect(&painter, scene);
        return image;
    }
    QImage direct() const { return direct(view->contentScene()); }
};

// The largest difference of one colour channel between two images.
int largestDifference(const QImage &a, const QImage &b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb *p = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const QRgb *q = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            largest = std::max({largest, std::abs(qRed(p[x]) - qRed(q[x])), std::abs(qGreen(p[x]) - qGreen(q[x])),
                                std::abs(qBlue(p[x]) - qBlue(q[x])), std::abs(qAlpha(p[x]) - qAlpha(q[x]))});
        }
    }
    return largest;
}

// Pieces of the picture are painted on devices of their own, placed at other
// device positions than in one pass: antialiased edges may come out a few
// levels apart there (three, for the hairline strokes of small letters).
// Anything drawn wrongly differs by far more.
constexpr int antialiasingTolerance = 3;

} // namespace

TEST(ContentRenderCache, EveryKindOfRepaintHasThePixelsOfOneSerialPass)
{
    ASSERT_GT(QThreadPool::globalInstance()->maxThreadCount(), 1);
    Layer layer;
    ASSERT_TRUE(layer.node("clipped") && layer.node("clipped")->hasClipPath());
    ASSERT_TRUE(layer.node("picture") && layer.node("picture")->getType() == SNode::TypeImage);

    struct Step {
        const char *what;
        std::function<void(Layer &)> change;
        Last expected;
    };
    const std::vector<Step> steps{
        {"first paint", [](Layer &) {}, Last::Full},
        {"nothing changed", [](Layer &) {}, Last::Reused},
        {"a few items selected",
         [](Layer &l) { l.info->setSelectedItems({l.node("red"), l.node("picture"), l.node("curve")}); },
         Last::Partial},
        {"selection cleared", [](Layer &l) { l.info->clearSelectedItems(); }, Last::Partial},
        {"an item in a clipped group moved",
         [](Layer &l) { l.node("behind")->setOffset(QPointF(7.5, 3.25)); }, Last::Partial},
        // A group's own reach is unknown (it has no bounding rectangle of its
        // own), so moving one redraws everything.
        {"a transformed group moved", [](Layer &l) { l.node("turned")->setOffset(QPointF(-20.3, 11)); },
         Last::Full},
        {"a shape made fainter", [](Layer &l) { l.node("green")->setOpacity(0.3); }, Last::Partial},
        {"an item hidden", [](Layer &l) { l.node("red")->setVisible(false); }, Last::Full},
        {"an item added",
         [](Layer &l) {
             QPainterPath path;
             path.addEllipse(QRectF(250, 50, 60, 40));
             auto *added = new PathNode(path, false, nullptr);
             added->setPen(QPen(Qt::darkGreen, 2));
             added->setBrush(QBrush(Qt::yellow));
             l.doc->page(-1)->addChild(added);
         },
         Last::Full},
        {"the view panned by a fraction of a pixel",
         [](Layer &l) { l.info->translateSceneTopLeft(QPointF(3.3, -1.7)); }, Last::Full},
        {"the view zoomed", [](Layer &l) { l.info->setSceneScale(l.info->sceneScale() * 1.37); }, Last::Full},
        {"the picture dropped", [](Layer &l) { l.view->dropCachedContent(); }, Last::Full},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        step.change(layer);
        const QImage shown = layer.shown();
        EXPECT_EQ(layer.view->lastContentPaint(), step.expected);
        EXPECT_LE(largestDifference(shown, layer.direct()), antialiasingTolerance);
    }
}

// The kept picture painted while the process has no file descriptor left:
// a pool thread made for a piece takes one for its event loop's wakeup
// (one that found none ended the program), so the painting thread paints
// every piece itself, with the pixels of one serial pass.
TEST(ContentRenderCache, APaintWithNoDescriptorLeftIsMadeOnThePaintingThread)
{
    QThreadPool *pool = QThreadPool::globalInstance();
    ASSERT_GT(pool->maxThreadCount(), 1);
    Layer layer;
    const QImage expected = layer.direct();
    // No idle pool thread is left to take a piece: each would be made anew.
    const int expiry = pool->expiryTimeout();
    pool->setExpiryTimeout(0);
    ASSERT_TRUE(pool->waitForDone(10000));
    QThread::msleep(100);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    // A new descriptor takes the lowest free number below the limit.
    const int lowestFree = ::dup(0);
    ASSERT_GE(lowestFree, 0);
    ::close(lowestFree);
    rlimit lowered = saved;
    lowered.rlim_cur = rlim_t(lowestFree);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
    const QImage shown = layer.shown();
    ::setrlimit(RLIMIT_NOFILE, &saved);
    pool->setExpiryTimeout(expiry);
    EXPECT_EQ(layer.view->lastContentPaint(), Last::Full);
    EXPECT_LE(largestDifference(shown, expected), antialiasingTolerance);
}

TEST(ContentRenderCache, HighContrastAndPagesAreRedrawnAndOtherDevicesArePaintedDirectly)
{
    Layer layer;
    layer.shown();
    ZContentRenderCache cache;
    ZContentRenderCache::Scene scene = layer.view->contentScene();
    auto paint = [&] {
        QImage image = Layer::blank();
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing);
        cache.paint(&painter, scene);
        return image;
    };
    auto direct = [&] {
        QImage image = Layer::blank();
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing);
        ZContentRenderCache::paintDirect(&painter, scene);
        return image;
    };
    paint();
    scene.highContrast = true;
    EXPECT_LE(largestDifference(paint(), direct()), antialiasingTolerance);
    EXPECT_EQ(cache.last(), Last::Full);
    // A document without nodes on the shown page still shows the item bounds.
    scene.doc = std::make_shared<SvgDoc>();
    scene.itemBounds = QRectF(10, 10, 200, 100);
    EXPECT_LE(largestDifference(paint(), direct()), antialiasingTolerance);
    EXPECT_EQ(cache.last(), Last::Full);

    // A painter on anything but a raster image of ratio 1 gets the plain painting.
    QImage mono(100, 100, QImage::Format_ARGB32_Premultiplied);
    mono.setDevicePixelRatio(2.0);
    QPainter painter(&mono);
    cache.paint(&painter, scene);
    EXPECT_EQ(cache.last(), Last::Direct);
}

// A cut sheet of many small letters painted straight through, as the job
// preview of the dashboard paints it (its painter is not one that the kept
// picture serves), once and again after a zoom: the drawing keeps no
// painter's form of its paths (Qt keeps one of about 3 KB in a path it draws,
// for as long as the path lives; 20,000 letters held 64 MB more).
TEST(ContentRenderCache, AManyPathDrawingPaintedKeepsNoPaintersFormOfItsPaths)
{
    constexpr int kLetters = 20000;
    QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8in\" height=\"6in\" viewBox=\"0 0 576 432\">"
                     "<pageSet><page ignore=\"0\" x=\"0\" y=\"0\">";
    for (int i = 0; i < kLetters; ++i) {
        const double x = (i % 200) * 2.88, y = (i / 200) * 4.32;
        svg += QString("<path d=\"M %1 %2 l 0.7 0 0 1.6 c 0.9 0.7 1.4 0 1.6 -0.5 l 0 0.5 -2.3 0 z\" fill=\"%3\" "
                       "stroke=\"#000000\" stroke-width=\"0.2\"/>")
                   .arg(x)
                   .arg(y)
                   .arg(i % 2 ? "none" : "#c0a020")
                   .toUtf8();
    }
    svg += "</page></pageSet></svg>";
    Layer layer(svg);
    const auto heapInUse = [] {
        HeapRelease::returnFreed();
        const struct mallinfo2 info = ::mallinfo2();
        return qint64(info.uordblks + info.hblkhd);
    };
    Layer().direct(); // the painter's own first blocks, on another drawing
    const qint64 before = heapInUse();
    const QImage first = layer.direct();
    layer.info->setSceneScale(layer.info->sceneScale() * 1.37);
    const QImage zoomed = layer.direct();
    const qint64 kept = heapInUse() - before - first.sizeInBytes() - zoomed.sizeInBytes();
    EXPECT_LT(kept / kLetters, 100) << kept << " bytes kept for " << kLetters << " paths painted";
    // Painted as the kept picture shows it.
    EXPECT_LE(largestDifference(layer.shown(), zoomed), antialiasingTolerance);
    EXPECT_GT(largestDifference(zoomed, Layer::blank()), 100) << "nothing painted";
}
