/*
 * Repeats each change of painter state on all painters of a set of thumbnails, so that one walk of
 * the tree serves them all, while drawNode uses only the painters listed for its node. Transforms
 * take two steps: setTransform stores a matrix per page key, and applyTransform puts the stored
 * matrices on the painters.
 */
#include "common/database/processes/graphicsrendererinfothumbnail.h"

#include "common/svg/nodes/nodebasics.h"
#include "common/svg/nodes/snode.h"

#include <QPainter>

namespace {
std::map<int, GraphicsRendererInfoThumbnail::PageTransform> transformsOf(const std::map<int, QRectF> &targets,
                                                                         const std::map<int, QRectF> &sources,
                                                                         int aspectMode)
{
    std::map<int, GraphicsRendererInfoThumbnail::PageTransform> result;
    for (const auto &t : targets) {
        // A page with a target but no source gets no record, so its painters are clipped but not
        // transformed.
        const auto s = sources.find(t.first);
        if (s == sources.end())
            continue;
        GraphicsRendererInfoThumbnail::PageTransform record;
        record.base = GraphicsRendererInfo::rectToRectTransform(t.second, s->second, aspectMode);
        result.emplace(t.first, record);
    }
    return result;
}
} // namespace

GraphicsRendererInfoThumbnail::GraphicsRendererInfoThumbnail(
    std::map<int, QPainter *> *mainPainters, std::map<std::pair<size_t, int>, QPainter *> *processPainters,
    std::multimap<SNode *, QPainter *> *nodePainters, const std::map<int, QRectF> &mainTargets,
    const std::map<int, QRectF> &processTargets, const std::map<int, QRectF> &mainSources,
    const std::map<int, QRectF> &processSources, int aspectMode)
    : m_mainPainters(mainPainters), m_processPainters(processPainters), m_nodePainters(nodePainters),
      m_mainTransforms(transformsOf(mainTargets, mainSources, aspectMode)),
      m_processTransforms(transformsOf(processTargets, processSources, aspectMode))
{
    // The order matters: the clip rectangles are targets in the picture, so they are set before
    // the base transform, which would otherwise scale them too. The save comes first, so that a
    // matching restore gives back the state in which the painters were handed in.
    save();
    for (const auto &p : *m_mainPainters) {
        const auto t = mainTargets.find(p.first);
        if (t != mainTargets.end())
            p.second->setClipRect(t->second, Qt::IntersectClip);
    }
    for (const auto &p : *m_processPainters) {
        const auto t = processTargets.find(p.first.second);
        if (t != processTargets.end())
            p.second->setClipRect(t->second, Qt::IntersectClip);
    }
    forEachPainter([](QPainter *painter, const PageTransform *record) {
        if (record)
            painter->setWorldTransform(record->base, true);
    });
}

const GraphicsRendererInfoThumbnail::PageTransform *GraphicsRendererInfoThumbnail::recordOf(bool main, int key) const
{
    const auto &map = main ? m_mainTransforms : m_processTransforms;
    const auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

template <typename F>
void GraphicsRendererInfoThumbnail::forEachPainter(F f) const
{
    for (const auto &p : *m_mainPainters)
        f(p.second, recordOf(true, p.first));
    // The process part of the key is not used for the lookup: pictures of different processes for
    // the same page share one matrix.
    for (const auto &p : *m_processPainters)
        f(p.second, recordOf(false, p.first.second));
}

std::unique_ptr<GraphicsRendererInfo> GraphicsRendererInfoThumbnail::clone() const
{
    // The copy has its own matrices but points to the same painter maps, so both draw into the
    // same pictures.
    return std::make_unique<GraphicsRendererInfoThumbnail>(*this);
}

void GraphicsRendererInfoThumbnail::drawNode(SNode *node, int)
{
    // A node without an entry is not drawn, and one with three entries is rendered three times.
    // The matrix passed is the identity because the painters' world transforms already place the
    // node.
    const auto range = m_nodePainters->equal_range(node);
    for (auto it = range.first; it != range.second; ++it)
        node->render(it->second, renderMode(), QTransform());
}

void GraphicsRendererInfoThumbnail::save()
{
    forEachPainter([](QPainter *painter, const PageTransform *) { painter->save(); });
}

void GraphicsRendererInfoThumbnail::restore()
{
    forEachPainter([](QPainter *painter, const PageTransform *) { painter->restore(); });
}

void GraphicsRendererInfoThumbnail::clipToNode(SNode *node)
{
    const QPainterPath path = Nodes::forPainter(node->effectiveClipPath(false));
    // Saved even when the node has no clip path, so that the caller can pair each call with one
    // restore.
    save();
    if (!node->hasClipPath())
        return;
    forEachPainter([&path](QPainter *painter, const PageTransform *) { painter->setClipPath(path, Qt::IntersectClip); });
}

void GraphicsRendererInfoThumbnail::applyTransform(bool combine)
{
    // Until setTransform has run, the painters keep what they have. The stored matrix already
    // contains base, so replacing the world transform (combine false) does not lose the page
    // scaling.
    forEachPainter([combine](QPainter *painter, const PageTransform *record) {
        if (record && record->hasCurrent)
            painter->setWorldTransform(record->combined, combine);
    });
}

void GraphicsRendererInfoThumbnail::setOpacity(double opacity)
{
    forEachPainter([opacity](QPainter *painter, const PageTransform *) { painter->setOpacity(opacity); });
}

void GraphicsRendererInfoThumbnail::setNodeTransform(SNode *node)
{
    setTransform(Nodes::sceneTransform(node));
}

void GraphicsRendererInfoThumbnail::setTransform(const QTransform &transform)
{
    for (auto *map : {&m_mainTransforms, &m_processTransforms}) {
        for (auto &r : *map) {
            // Qt applies the left factor first: the point goes through transform, then through
            // base. With a shift by 10 and a base that halves, x = 0 becomes 10 and then 5.
            r.second.combined = transform * r.second.base;
            r.second.hasCurrent = true;
        }
    }
}

QRectF GraphicsRendererInfoThumbnail::mapRect(const QRectF &rect) const
{
    QRectF result;
    // Gives the union of the rectangle as mapped for each page key, main and process alike; before
    // setTransform the mapping is the identity. The first mapped rectangle replaces the null
    // result instead of being united with it. Without pages the result stays null.
    for (const auto *map : {&m_mainTransforms, &m_processTransforms}) {
        for (const auto &r : *map) {
            const QTransform &t = r.second.hasCurrent ? r.second.combined : QTransform();
            const QRectF mapped = t.mapRect(rect);
            result = result.isNull() ? mapped : result.united(mapped);
        }
    }
    return result;
}
