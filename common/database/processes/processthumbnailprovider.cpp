/*
 * Renders pictures of a job and its processes, keeps them in a store shared between providers, and
 * hands them out as pixmaps or texts. updateThumbnails fills a new store through renderThumbnails
 * and swaps it in under the mutex; readers look up one image under the same mutex or work on a
 * snapshot. In each row of the store, page keys from 0 up are pages of the document, and key -1 is
 * the page that was current when the pictures were rendered.
 */
#include "common/database/processes/processthumbnailprovider.h"

#include "common/database/database_table.h"
#include "common/database/processes/graphicsrendererinfothumbnail.h"
#include "common/database/processes/qmlstructureprocess.h"
#include "common/svg/svgdoc.h"
#include "common/utilities/common/mathutil.h"

#include <QBuffer>
#include <QPainter>

#include <cmath>

ProcessThumbnailProvider::ProcessThumbnailProvider() : ProcessThumbnailProvider(std::make_shared<Pictures>()) {}

ProcessThumbnailProvider::ProcessThumbnailProvider(std::shared_ptr<Pictures> pictures)
    : QQuickImageProvider(QQuickImageProvider::Pixmap), m_pictures(std::move(pictures))
{
}

ProcessThumbnailProvider::~ProcessThumbnailProvider() = default;

ProcessThumbnailProvider *ProcessThumbnailProvider::sharingCopy() const
{
    // The caller receives ownership of the new object; only the store is shared.
    return new ProcessThumbnailProvider(m_pictures);
}

bool ProcessThumbnailProvider::sharesPicturesWith(const ProcessThumbnailProvider &other) const
{
    return m_pictures == other.m_pictures;
}

ProcessThumbnailProvider::ThumbnailMap ProcessThumbnailProvider::snapshot() const
{
    // Images are shared on copy; the map is copied so that no reader holds
    // the lock while it encodes or converts.
    std::lock_guard<std::mutex> lock(m_pictures->mutex);
    return m_pictures->thumbnails;
}

namespace {

// The picture of a process without thumbnail: transparent (an unfilled
// pixmap shows whatever the memory held).
QPixmap emptyPixmap()
{
    QPixmap blank(20, 20);
    blank.fill(Qt::transparent);
    return blank;
}

} // namespace

// The id is a row number: "3" gives the picture of row 3 at page key -1, "-1" gives the job's
// picture of page 0. Text that is no number, "-2" or an unknown row gives the blank pixmap. The
// requested size is not used.
QPixmap ProcessThumbnailProvider::requestPixmap(const QString &id, QSize *, const QSize &)
{
    bool ok = false;
    const int index = id.toInt(&ok, 10);
    if (!ok)
        return emptyPixmap();
    if (index == -1) {
        // Before the first rendering the job has no picture yet: a blank one,
        // as for a process without picture, so that the scene shows nothing
        // rather than failing to load.
        const QImage job = mainImage(0);
        return job.isNull() ? emptyPixmap() : QPixmap::fromImage(job);
    }
    if (index < 0)
        return emptyPixmap();
    const QImage process = processImage(index, -1);
    return process.isNull() ? emptyPixmap() : QPixmap::fromImage(process);
}

void ProcessThumbnailProvider::updateThumbnails(const std::shared_ptr<SvgDoc> &doc,
                                                const std::vector<std::shared_ptr<QmlStructureProcess>> &processes)
{
    // Rendering is slow, so it works on a local map without the lock, and readers see either the
    // old set or the new one. The lock is declared after the map and so is released before the old
    // pictures are freed. A null document leaves the map empty, and the swap then removes all
    // pictures.
    ThumbnailMap rendered;
    renderThumbnails(rendered, doc, processes);
    std::lock_guard<std::mutex> lock(m_pictures->mutex);
    m_pictures->thumbnails.swap(rendered);
}

QImage ProcessThumbnailProvider::imageOf(const ThumbnailMap &store, std::size_t key, int page)
{
    // Uses find, since the index operator would add empty entries to the store. A missing row or
    // page gives a null image.
    const auto k = store.find(key);
    if (k == store.end())
        return QImage();
    const auto p = k->second.find(page);
    return p == k->second.end() ? QImage() : p->second;
}

int ProcessThumbnailProvider::lastPageOf(const ThumbnailMap &store, std::size_t key)
{
    const auto k = store.find(key);
    if (k == store.end() || k->second.empty())
        return -1;
    // The map is sorted, so its last key is the highest page. A row that holds only key -1 gives
    // -1, just like a missing row.
    return k->second.rbegin()->first;
}

QImage ProcessThumbnailProvider::mainImage(int page) const
{
    std::lock_guard<std::mutex> lock(m_pictures->mutex);
    return imageOf(m_pictures->thumbnails, jobKey, page);
}

QImage ProcessThumbnailProvider::processImage(int processIndex, int page) const
{
    std::lock_guard<std::mutex> lock(m_pictures->mutex);
    // A processIndex of -1 converts to jobKey and so reads the job's row; the same holds for
    // lastPage and processThumbnailsText.
    return imageOf(m_pictures->thumbnails, std::size_t(processIndex), page);
}

int ProcessThumbnailProvider::lastPage(int processIndex) const
{
    std::lock_guard<std::mutex> lock(m_pictures->mutex);
    return lastPageOf(m_pictures->thumbnails, std::size_t(processIndex));
}

QString ProcessThumbnailProvider::mainThumbnailsText() const
{
    return thumbnailsText(snapshot(), jobKey);
}

QString ProcessThumbnailProvider::processThumbnailsText(int processIndex) const
{
    return thumbnailsText(snapshot(), std::size_t(processIndex));
}

QString ProcessThumbnailProvider::thumbnailsText(const ThumbnailMap &store, std::size_t key)
{
    QMap<QString, QString> map;
    // Starts at 0 and so leaves out key -1, which only shows one of the pages again. A page
    // without an image keeps its key, with an empty text, and with no pages the loop does not run.
    for (int p = 0; p <= lastPageOf(store, key); ++p) {
        QByteArray png;
        const QImage image = imageOf(store, key, p);
        if (!image.isNull()) {
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
        }
        map.insert(QString::number(p), QString::fromLatin1(png.toBase64()));
    }
    return Table::stringMapToXmlString(map);
}

// Works out three rectangles: canvas is the whole picture, area the sheet of paper on it, inner
// the part that is drawn into. For maxSide 200 and content of 200 by 100, a single page gives a
// canvas and area of 200 by 100 and an inner of 180 by 90 at (10, 5).
ProcessThumbnailProvider::Rects ProcessThumbnailProvider::thumbnailRects(int maxSide, const QRectF &content,
                                                                         bool multiPage)
{
    // Stays in use when the content has no width or no height, which also avoids a division by
    // zero below.
    QRectF canvas(0, 0, 20, 20);
    if (!MathUtil::isFuzzyZero(content.width()) && !MathUtil::isFuzzyZero(content.height())) {
        const double aspect = content.width() / content.height();
        // The longer side gets maxSide. The shorter is at least 1: at maxSide 80 and an aspect of
        // 1000 it would round to 0.
        if (MathUtil::fuzzyGreaterOrEqual(aspect, 1))
            canvas = QRectF(0, 0, maxSide, MathUtil::fuzzyClamp(std::round(maxSide / aspect), 1, maxSide));
        else
            canvas = QRectF(0, 0, MathUtil::fuzzyClamp(std::round(maxSide * aspect), 1, maxSide), maxSide);
    }
    QRectF area = canvas;
    // Only the canvas grows; the 6 extra pixels make room for the sheets that blankThumbnail draws
    // behind the area.
    if (multiPage)
        canvas.adjust(0, 0, 6, 6);
    // A thin picture is widened to 20 and its content centred. Content of 10 by 100 at maxSide 80
    // gives 8 by 80; on a single page the area moves right by 6 and the canvas becomes 20 by 80.
    if (canvas.width() < 20) {
        area.translate((20 - canvas.width()) / 2, 0);
        canvas.setWidth(20);
    }
    if (canvas.height() < 20) {
        area.translate(0, (20 - canvas.height()) / 2);
        canvas.setHeight(20);
    }
    const QRectF inner = area.adjusted(area.width() * 0.05, area.height() * 0.05, -area.width() * 0.05,
                                       -area.height() * 0.05);
    return {inner.toRect(), area.toRect(), canvas.toRect()};
}

QImage ProcessThumbnailProvider::blankThumbnail(QImage::Format format, const QRect &canvas, const QRect &area,
                                                bool multiPage)
{
    QImage image(canvas.size(), format);
    // A single page is white all over, including the padding beside a thin area; with several
    // pages the part around the sheets stays transparent.
    image.fill(multiPage ? Qt::transparent : Qt::white);
    if (!multiPage)
        return image;
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    const auto sheet = [&](int offset, const QColor &color, double opacity) {
        painter.setOpacity(opacity);
        painter.setBrush(color);
        painter.drawRect(area.translated(offset, offset));
    };
    // Drawn from back to front, each sheet covering most of the one before. The half-opaque black
    // ones show as shadow edges below and to the right of the white ones.
    sheet(6, Qt::black, 0.5);
    sheet(4, Qt::white, 1);
    sheet(2, Qt::black, 0.5);
    sheet(0, Qt::white, 1);
    return image;
}

// Builds all pictures in one walk: collect nodes, size and fill the images, open painters, assign
// nodes to painters, render. The entries of processes must not be null. A null document leaves the
// store as it was.
void ProcessThumbnailProvider::renderThumbnails(ThumbnailMap &store, const std::shared_ptr<SvgDoc> &doc,
                                                const std::vector<std::shared_ptr<QmlStructureProcess>> &processes)
{
    if (!doc)
        return;
    const int pageCount = doc->getPageCount();
    const bool multiPage = pageCount > 1;
    const int current = doc->getCurrentPage();
    // Printable nodes set the frame of the job's picture. The union over all processes sets one
    // common frame per page, so that the pictures of different processes line up.
    std::map<int, std::set<SNode *>> allNodes, printableNodes;
    for (int i = 0; i < pageCount; ++i) {
        for (const auto &p : processes) {
            const auto nodes = p->allNodesOfPage(i);
            allNodes[i].insert(nodes.begin(), nodes.end());
            if (p->isPrintable())
                printableNodes[i].insert(nodes.begin(), nodes.end());
        }
    }
    store.clear();
    std::map<int, QRectF> mainSources, processSources, mainTargets, processTargets;
    const auto pageOf = [current](int k) { return k == -1 ? current : k; };
    // Key -1 is rendered as a picture of its own, so the current page is drawn twice, under -1 and
    // under its own number.
    for (int k = -1; k < pageCount; ++k) {
        const int page = pageOf(k);
        const QRectF mainContent = doc->getContentRect(page, true, true, true, printableNodes[page]);
        const QRectF processContent = doc->getContentRect(page, true, false, true, allNodes[page]);
        const Rects main = thumbnailRects(200, mainContent, multiPage);
        const Rects process = thumbnailRects(80, processContent, multiPage);
        mainSources[k] = mainContent;
        processSources[k] = processContent;
        mainTargets[k] = QRectF(main.inner);
        processTargets[k] = QRectF(process.inner);
        // All images are created before a painter is opened on one, because a painter keeps the
        // address of its image and replacing the image would break it.
        store[jobKey][k] = blankThumbnail(QImage::Format_ARGB32, main.canvas, main.area, multiPage);
        for (std::size_t j = 0; j < processes.size(); ++j)
            store[j][k] = blankThumbnail(QImage::Format_ARGB32, process.canvas, process.area, multiPage);
    }
    // Held by pointer, so that the plain pointers in the maps below stay valid while the vector
    // grows.
    std::vector<std::unique_ptr<QPainter>> painters;
    std::map<int, QPainter *> mainPainters;
    std::map<std::pair<size_t, int>, QPainter *> processPainters;
    const auto open = [&painters](QImage &image) {
        painters.push_back(std::make_unique<QPainter>(&image));
        painters.back()->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        return painters.back().get();
    };
    for (auto &image : store[jobKey])
        mainPainters[image.first] = open(image.second);
    for (std::size_t j = 0; j < processes.size(); ++j) {
        for (auto &image : store[j])
            processPainters[{j, image.first}] = open(image.second);
    }
    std::multimap<SNode *, QPainter *> nodePainters;
    for (std::size_t j = 0; j < processes.size(); ++j) {
        const bool printable = processes[j]->isPrintable();
        for (int k = -1; k < pageCount; ++k) {
            // A node on current page 0 of a printable process gets four painters: those of the
            // process and of the job, each for keys -1 and 0. In a process that is not printable
            // it gets only the process's two.
            for (SNode *n : processes[j]->allNodesOfPage(pageOf(k))) {
                nodePainters.emplace(n, processPainters[{j, k}]);
                if (printable)
                    nodePainters.emplace(n, mainPainters[k]);
            }
        }
    }
    {
        // The inner block ends the renderer's life before the painters it points to are deleted.
        std::unique_ptr<GraphicsRendererInfo> renderer = std::make_unique<GraphicsRendererInfoThumbnail>(
            &mainPainters, &processPainters, &nodePainters, mainTargets, processTargets, mainSources,
            processSources, 1);
        GraphicsRendererInfo::renderTree(doc.get(), renderer);
    }
    // Ends painting on all images while the store still holds them.
    painters.clear();
}
