/*
 * Keeps, for each page key, the matrix that brings a page into its thumbnail, and pointers to the
 * caller's maps of painters. Those maps and painters must outlive this object and its clones,
 * since the drawing calls read them each time.
 */
#pragma once

#include "common/svg/graphicsrendererinfo.h"

#include <QRectF>
#include <QTransform>

#include <map>
#include <optional>
#include <utility>

class QPainter;

// Paints one walk of a document into many thumbnails at once: every node is
// drawn onto the painters assigned to it, each painter showing its page's
// source rectangle scaled into its target rectangle.
class GraphicsRendererInfoThumbnail : public GraphicsRendererInfo
{
public:
    struct PageTransform
    {
        QTransform base;
        // The matrix last set, followed by base; it has a meaning only once hasCurrent is true.
        QTransform combined;
        bool hasCurrent = false;
    };

    // The rectangles are read only during construction, for clips and matrices, and may be
    // temporaries. The painter maps are kept by pointer and must not be null.
    GraphicsRendererInfoThumbnail(std::map<int, QPainter *> *mainPainters,
                                  std::map<std::pair<size_t, int>, QPainter *> *processPainters,
                                  std::multimap<SNode *, QPainter *> *nodePainters,
                                  const std::map<int, QRectF> &mainTargets, const std::map<int, QRectF> &processTargets,
                                  const std::map<int, QRectF> &mainSources, const std::map<int, QRectF> &processSources,
                                  int aspectMode);

    std::unique_ptr<GraphicsRendererInfo> clone() const override;
    bool isEnabled() const override { return true; }
    int renderMode() const override { return 0x8 | 0x10; }
    void drawNode(SNode *node, int pageIndex) override;
    void save() override;
    void restore() override;
    void clipToNode(SNode *node) override;
    void applyTransform(bool combine) override;
    void setOpacity(double opacity) override;
    void setNodeTransform(SNode *node) override;
    void setTransform(const QTransform &transform) override;
    QRectF mapRect(const QRectF &rect) const override;

private:
    template <typename F>
    void forEachPainter(F f) const;
    const PageTransform *recordOf(bool main, int key) const;

    std::map<int, QPainter *> *m_mainPainters;
    // Keyed by process and page; only the page selects the matrix.
    std::map<std::pair<size_t, int>, QPainter *> *m_processPainters;
    // A multimap, because one node can appear in several pictures.
    std::multimap<SNode *, QPainter *> *m_nodePainters;
    std::map<int, PageTransform> m_mainTransforms;
    std::map<int, PageTransform> m_processTransforms;
};
