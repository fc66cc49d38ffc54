#include "common/gui/ui_overrides/zcontentrendercache.h"

#include "common/gui/ui_overrides/graphicsrendererinfopreview.h"
#include "common/svg/graphics/graphicsnode.h"
#include "common/svg/graphicsrendererinfo.h"
#include "common/svg/nodes/nodebasics.h"
#include "common/svg/svgdoc.h"
#include "common/utilities/common/sparedescriptors.h"
#include "common/utilities/common/threadstartwait.h"

#include <QPaintEngine>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstring>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace {

// A changed region made of more rectangles than this is redrawn whole.
constexpr int maxChangedEntries = 512;
// A changed region covering more than this share of the picture is redrawn whole.
constexpr double maxChangedShare = 0.4;
// Pixels painted around each piece of a redraw and then dropped.
constexpr int pieceMargin = 16;
// Pieces are painted from device positions that are multiples of this, so
// that pattern brushes (aligned to the device) keep their phase.
constexpr int pieceAlignment = 8;
// Bands a redraw is cut into, whatever the number of threads, so that the
// picture comes out the same on every machine.
constexpr int bandCount = 8;
// Side of the cells (device pixels) by which nodes are found for a piece.
constexpr int cellSize = 64;

QPen itemBoundsPen()
{
    QPen pen(Qt::gray, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    pen.setDashPattern({2, 2});
    pen.setCosmetic(true);
    return pen;
}

// The document's transform: scene transform, view to device, then the
// document's user units to scene units (as the painter composes them).
QTransform documentTransform(const ZContentRenderCache::Scene &scene)
{
    QTransform t = scene.sceneTransform * scene.paintTransform;
    t.scale(scene.resolution / scene.doc->scaleX(), scene.resolution / scene.doc->scaleY());
    return t;
}

bool hasDocument(const ZContentRenderCache::Scene &scene)
{
    return scene.doc && scene.doc->scaleX() > 0 && scene.doc->scaleY() > 0;
}

// Runs work(0) .. work(count - 1) on the calling thread and on whatever pool
// threads are free now. The caller never waits for a task that has not
// started; tasks that start after all work is taken return at once.
void runParallel(int count, const std::function<void(int)> &work)
{
    struct Job {
        std::atomic<int> next{0};
        int count = 0;
        int finished = 0;
        std::function<void(int)> work;
        std::mutex mutex;
        std::condition_variable done;
    };
    auto job = std::make_shared<Job>();
    job->count = count;
    job->work = work;
    auto run = [job] {
        for (int i = job->next.fetch_add(1); i < job->count; i = job->next.fetch_add(1)) {
            job->work(i);
            std::lock_guard<std::mutex> lock(job->mutex);
            if (++job->finished == job->count)
                job->done.notify_all();
        }
    };
    QThreadPool *pool = QThreadPool::globalInstance();
    int helpers = std::min(count - 1, pool->maxThreadCount());
    // A pool thread made for a helper takes a descriptor for its wakeup, and
    // one that finds none ends the program: short of them, the calling
    // thread does all of the work.
    if (helpers > 0 && !SpareDescriptors::available(helpers + ThreadStartWait::kForAThread))
        helpers = 0;
    for (int i = 0; i < helpers && pool->tryStart(run); ++i) {
    }
    run();
    std::unique_lock<std::mutex> lock(job->mutex);
    job->done.wait(lock, [&] { return job->finished == job->count; });
    // Nothing of the caller's is touched once all work is done.
    job->work = nullptr;
}

} // namespace

// Walks the tree exactly as the painting adaptor does and keeps, for every
// node that would be drawn, the painter state it would be drawn with.
class ContentRecorder : public GraphicsRendererInfo
{
public:
    struct State {
        ZContentRenderCache::DisplayList *list = nullptr;
        int shownPage = 0;
        QTransform world;
        double opacity = 1.0;
        int clip = 0;
        QRect lastDevice;
        struct Saved {
            QTransform world;
            double opacity;
            int clip;
        };
        std::vector<Saved> saved;
    };

    // The state outlives every copy of the recorder (the walk is synchronous).
    ContentRecorder(State *state, const QTransform &base)
        : state(state), base(base), current(base)
    {
        this->state->world = base;
    }

    std::unique_ptr<GraphicsRendererInfo> clone() const override { return std::make_unique<ContentRecorder>(*this); }
    bool isEnabled() const override { return true; }
    int renderMode() const override { return 0; }
    void drawNode(SNode *node, int page) override
    {
        if (page != state->shownPage)
            return;
        // A node without a visible bounding rectangle is still painted by the
        // walk: it may reach anywhere.
        if (node->cachedVisibleBoundingRect().isNull()) {
            state->list->entries.push_back({node, state->world, state->opacity, QRect(QPoint(INT_MIN / 2, INT_MIN / 2), QPoint(INT_MAX / 2, INT_MAX / 2)), state->clip, node->contentStamp()});
            return;
        }
        int margin = 2;
        if (const GraphicsNode *g = Nodes::asGraphicsNode(node)) {
            if (g->getDisplayPen().isCosmetic())
                margin += int(std::ceil(g->getDisplayPen().widthF())) + 1;
        }
        state->list->entries.push_back({node, state->world, state->opacity,
                                        state->lastDevice.adjusted(-margin, -margin, margin, margin), state->clip,
                                        node->contentStamp()});
    }
    void save() override { state->saved.push_back({state->world, state->opacity, state->clip}); }
    void restore() override
    {
        if (state->saved.empty())
            return;
        state->world = state->saved.back().world;
        state->opacity = state->saved.back().opacity;
        state->clip = state->saved.back().clip;
        state->saved.pop_back();
    }
    void clipToNode(SNode *node) override
    {
        save();
        if (node && node->hasClipPath()) {
            auto &clips = state->list->clips;
            clips.push_back({state->clip, node, node->effectiveClipPath(false), state->world, node->contentStamp()});
            state->clip = int(clips.size()) - 1;
        }
    }
    void applyTransform(bool combine) override { state->world = combine ? active() * state->world : active(); }
    void setOpacity(double opacity) override { state->opacity = opacity; }
    void setNodeTransform(SNode *node) override
    {
        current = Nodes::getTransform(node, base);
        useCurrent = false;
    }
    void setTransform(const QTransform &transform) override
    {
        current = transform * base;
        useCurrent = true;
    }
    QRectF mapRect(const QRectF &rect) const override
    {
        const QRectF mapped = active().mapRect(rect);
        state->lastDevice = mapped.toAlignedRect().adjusted(-2, -2, 2, 2).normalized();
        return mapped;
    }

private:
    const QTransform &active() const { return useCurrent ? current : base; }

    State *state;
    QTransform base;
    QTransform current;
    bool useCurrent = false;
};

bool ZContentRenderCache::Key::operator==(const Key &o) const
{
    return doc == o.doc && page == o.page && pageClip == o.pageClip && pageClipRect == o.pageClipRect
        && scaleX == o.scaleX && scaleY == o.scaleY && resolution == o.resolution
        && sceneTransform == o.sceneTransform && paintTransform == o.paintTransform && itemBounds == o.itemBounds
        && highContrast == o.highContrast && size == o.size && ratio == o.ratio && hints == o.hints;
}

void ZContentRenderCache::paintDirect(QPainter *painter, const Scene &scene)
{
    painter->setTransform(scene.sceneTransform * scene.paintTransform);
    painter->setPen(itemBoundsPen());
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(scene.itemBounds);
    if (!hasDocument(scene))
        return;
    painter->scale(scene.resolution / scene.doc->scaleX(), scene.resolution / scene.doc->scaleY());
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::NoBrush);
    std::unique_ptr<GraphicsRendererInfo> renderer = std::make_unique<GraphicsRendererInfoPreview>(
        painter, scene.doc, scene.sceneTransform, scene.highContrast);
    GraphicsRendererInfo::renderTree(scene.doc.get(), renderer);
}

void ZContentRenderCache::invalidate()
{
    valid = false;
    list = DisplayList();
    underlay = QImage();
}

ZContentRenderCache::DisplayList ZContentRenderCache::record(const Scene &scene)
{
    DisplayList result;
    if (!hasDocument(scene))
        return result;
    result.rootStamp = scene.doc->treeStamp();
    ContentRecorder::State state;
    state.list = &result;
    state.shownPage = scene.doc->getCurrentPage();
    std::unique_ptr<GraphicsRendererInfo> recorder =
        std::make_unique<ContentRecorder>(&state, documentTransform(scene));
    GraphicsRendererInfo::renderTree(scene.doc.get(), recorder);
    return result;
}

bool ZContentRenderCache::changedRegion(const DisplayList &before, const DisplayList &after, QRegion &region)
{
    if (before.entries.size() != after.entries.size() || !(before.clips == after.clips))
        return false;
    int changed = 0;
    for (size_t i = 0; i < before.entries.size(); ++i) {
        const Entry &a = before.entries[i];
        const Entry &b = after.entries[i];
        if (a.node != b.node || a.clip != b.clip)
            return false;
        if (a.stamp == b.stamp && a.opacity == b.opacity && a.reach == b.reach && a.world == b.world)
            continue;
        if (++changed > maxChangedEntries)
            return false;
        region |= a.reach;
        region |= b.reach;
    }
    return true;
}

void ZContentRenderCache::paint(QPainter *painter, const Scene &scene)
{
    QPaintDevice *device = painter->device();
    const bool raster = device && device->devType() == QInternal::Image && painter->paintEngine()
        && painter->paintEngine()->type() == QPaintEngine::Raster;
    const QImage *target = raster ? static_cast<const QImage *>(device) : nullptr;
    if (!target || target->devicePixelRatio() != 1.0 || target->isNull()) {
        invalidate();
        lastPaint = Last::Direct;
        paintDirect(painter, scene);
        return;
    }
    Key now;
    now.doc = scene.doc.get();
    if (hasDocument(scene)) {
        now.page = scene.doc->getCurrentPage();
        now.pageClip = scene.doc->isClipEnabled() && scene.doc->hasPageClip(now.page);
        now.pageClipRect = now.pageClip ? scene.doc->getCurrentPageClip() : QRectF();
        now.scaleX = scene.doc->scaleX();
        now.scaleY = scene.doc->scaleY();
    }
    now.resolution = scene.resolution;
    now.sceneTransform = scene.sceneTransform;
    now.paintTransform = scene.paintTransform;
    now.itemBounds = scene.itemBounds;
    now.highContrast = scene.highContrast;
    now.size = target->size();
    now.ratio = target->devicePixelRatio();
    now.hints = int(painter->renderHints());
    const quint64 rootStamp = hasDocument(scene) ? scene.doc->treeStamp() : 0;

    if (valid && now == key && rootStamp == list.rootStamp) {
        lastPaint = Last::Reused;
    } else if (valid && now == key) {
        DisplayList next = record(scene);
        QRegion changed;
        const bool partial = changedRegion(list, next, changed);
        list = std::move(next);
        changed &= picture.rect();
        qint64 area = 0;
        for (const QRect &r : changed)
            area += qint64(r.width()) * r.height();
        if (partial && area == 0) {
            lastPaint = Last::Reused;
        } else if (partial && area <= maxChangedShare * picture.width() * picture.height()) {
            render(scene, changed);
            lastPaint = Last::Partial;
        } else {
            render(scene, QRegion(picture.rect()));
            lastPaint = Last::Full;
        }
    } else {
        key = now;
        underlay = QImage();
        if (picture.size() != now.size)
            picture = QImage(now.size, QImage::Format_ARGB32_Premultiplied);
        list = record(scene);
        render(scene, QRegion(picture.rect()));
        valid = true;
        lastPaint = Last::Full;
    }

    painter->save();
    painter->resetTransform();
    painter->setOpacity(1.0);
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->drawImage(QPointF(0, 0), picture);
    painter->restore();
}

void ZContentRenderCache::render(const Scene &scene, const QRegion &region)
{
    const QRegion inside = region & picture.rect();
    if (inside.isEmpty())
        return;
    const QRect bounds = inside.boundingRect();
    const int count = std::clamp(bandCount, 1, std::max(1, bounds.height() / (4 * pieceMargin)));
    const QPainter::RenderHints hints(key.hints);
    // Pieces: the region's rectangles cut into bands.
    std::vector<QRect> pieces;
    for (int i = 0; i < count; ++i) {
        const auto at = [&](int k) {
            return k == 0 ? bounds.top()
                : k == count ? bounds.bottom() + 1
                             : (bounds.top() + int(qint64(bounds.height()) * k / count)) / pieceAlignment * pieceAlignment;
        };
        const int top = std::max(at(i), bounds.top()), bottom = std::max(at(i + 1), top);
        for (const QRect &r : inside & QRect(bounds.left(), top, bounds.width(), bottom - top))
            pieces.push_back(r);
    }
    // Each piece's nodes in drawing order, found through a grid of cells
    // that lists the nodes reaching into each cell.
    const int m = pieceMargin + pieceAlignment;
    const QRect area = bounds.adjusted(-m, -m, m, m) & picture.rect();
    const int cellsX = (picture.width() + cellSize - 1) / cellSize, cellsY = (picture.height() + cellSize - 1) / cellSize;
    std::vector<std::vector<int>> cells(size_t(cellsX) * size_t(cellsY));
    std::vector<int> everywhere;
    for (size_t e = 0; e < list.entries.size(); ++e) {
        const QRect reach = list.entries[e].reach & area;
        if (reach.isEmpty())
            continue;
        if (reach == area) {
            everywhere.push_back(int(e));
            continue;
        }
        for (int cy = reach.top() / cellSize; cy <= reach.bottom() / cellSize; ++cy)
            for (int cx = reach.left() / cellSize; cx <= reach.right() / cellSize; ++cx)
                cells[size_t(cy) * size_t(cellsX) + size_t(cx)].push_back(int(e));
    }
    std::vector<std::vector<int>> entries(pieces.size());
    for (size_t i = 0; i < pieces.size(); ++i) {
        const QRect wanted = pieces[i].adjusted(-m, -m, m, m) & area;
        std::vector<int> &found = entries[i];
        found = everywhere;
        for (int cy = wanted.top() / cellSize; cy <= wanted.bottom() / cellSize; ++cy)
            for (int cx = wanted.left() / cellSize; cx <= wanted.right() / cellSize; ++cx)
                for (int e : cells[size_t(cy) * size_t(cellsX) + size_t(cx)])
                    if (wanted.intersects(list.entries[size_t(e)].reach))
                        found.push_back(e);
        std::sort(found.begin(), found.end());
        found.erase(std::unique(found.begin(), found.end()), found.end());
    }
    // The item bounds lie under the drawing. They are painted on a device of
    // the picture's size, once for all pieces: a dashed line cut at a
    // device's edge would start its dashes anew there.
    if (underlay.size() != picture.size() || underlayBounds != scene.itemBounds
        || underlayTransform != scene.sceneTransform * scene.paintTransform) {
        underlay = QImage(picture.size(), picture.format());
        underlay.fill(Qt::transparent);
        QPainter p(&underlay);
        p.setRenderHints(hints);
        p.setTransform(scene.sceneTransform * scene.paintTransform);
        p.setPen(itemBoundsPen());
        p.setBrush(Qt::NoBrush);
        p.drawRect(scene.itemBounds);
        underlayBounds = scene.itemBounds;
        underlayTransform = scene.sceneTransform * scene.paintTransform;
    }
    uchar *bits = picture.bits();
    const qsizetype stride = picture.bytesPerLine();
    const QRect whole = picture.rect();
    runParallel(int(pieces.size()), [&](int i) {
        // Each piece is painted with a margin into an image of its own, and
        // only its inside is copied: edges of a painting device cover
        // antialiased pixels slightly differently.
        const QRect &r = pieces[size_t(i)];
        const auto aligned = [](int v) { return std::max(0, v - pieceMargin) / pieceAlignment * pieceAlignment; };
        const QRect grown = QRect(QPoint(aligned(r.left()), aligned(r.top())),
                                  r.bottomRight() + QPoint(pieceMargin, pieceMargin))
            & whole;
        QImage piece = underlay.copy(grown);
        renderPiece(piece, grown.topLeft(), scene, list, entries[size_t(i)], hints);
        const int x = r.left() - grown.left();
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::memcpy(bits + y * stride + r.left() * 4, piece.constScanLine(y - grown.top()) + x * 4,
                        size_t(r.width()) * 4);
    });
}

void ZContentRenderCache::renderPiece(QImage &target, const QPoint &origin, const Scene &scene,
                                      const DisplayList &list, const std::vector<int> &entries,
                                      QPainter::RenderHints hints)
{
    if (!hasDocument(scene))
        return;
    const QTransform shift = QTransform::fromTranslate(-origin.x(), -origin.y());
    QPainter p(&target);
    p.setRenderHints(hints);
    p.setTransform(documentTransform(scene) * shift);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::NoBrush);
    p.save();
    GraphicsRendererInfoPreview::clipToShownPage(&p, scene.doc.get());
    const int mode = GraphicsRendererInfoPreview::renderModeFor(scene.highContrast);
    std::vector<QPainterPath> paths(list.clips.size());
    int currentClip = 0;
    for (int index : entries) {
        const Entry &e = list.entries[size_t(index)];
        if (e.clip != currentClip) {
            if (currentClip != 0)
                p.restore();
            if (e.clip != 0) {
                p.save();
                std::vector<int> chain;
                for (int c = e.clip; c != 0; c = list.clips[size_t(c)].parent)
                    chain.push_back(c);
                for (auto c = chain.rbegin(); c != chain.rend(); ++c) {
                    QPainterPath &path = paths[size_t(*c)];
                    if (path.isEmpty())
                        path = Nodes::forPainter(list.clips[size_t(*c)].path); // one per thread
                    p.setWorldTransform(list.clips[size_t(*c)].world * shift);
                    p.setClipPath(path, Qt::IntersectClip);
                }
            }
            currentClip = e.clip;
        }
        // The state a node may change is set again for every node (a node
        // with a clip of its own is painted inside a saved state), instead
        // of saving and restoring the whole painter state per node.
        p.setWorldTransform(e.world * shift);
        p.setOpacity(e.opacity);
        const bool ownClip = e.node->hasClipPath();
        if (ownClip)
            p.save();
        e.node->render(&p, mode, scene.sceneTransform);
        if (ownClip)
            p.restore();
        if (p.compositionMode() != QPainter::CompositionMode_SourceOver)
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    if (currentClip != 0)
        p.restore();
    p.restore();
}
