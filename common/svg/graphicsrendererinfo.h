#pragma once

#include <QRectF>
#include <QTransform>

#include <memory>

class SNode;

// The painter adaptor through which a node tree is painted, with the shared
// walk over the tree.
class GraphicsRendererInfo {
public:
    GraphicsRendererInfo() = default;
    GraphicsRendererInfo(const GraphicsRendererInfo &other) = default;
    virtual ~GraphicsRendererInfo() = default;

    virtual std::unique_ptr<GraphicsRendererInfo> clone() const = 0;
    virtual bool isEnabled() const = 0;
    virtual int renderMode() const = 0;
    virtual void drawNode(SNode *node, int pageIndex) = 0;
    virtual void save() = 0;
    virtual void restore() = 0;
    virtual void clipToNode(SNode *node) = 0;
    virtual void applyTransform(bool combine) = 0;
    virtual void setOpacity(double opacity) = 0;
    virtual void setNodeTransform(SNode *node) = 0;
    virtual void setTransform(const QTransform &transform) = 0;
    virtual QRectF mapRect(const QRectF &rect) const = 0;

    int getPageIndex() const { return pageIndex; }

    static void renderTree(SNode *root, std::unique_ptr<GraphicsRendererInfo> &info);
    static void renderNode(SNode *node, std::unique_ptr<GraphicsRendererInfo> &info, const QTransform &transform,
                           double parentOpacity);
    static void renderNodeContent(SNode *node, std::unique_ptr<GraphicsRendererInfo> &info,
                                  const QTransform &transform, double opacity, bool drawSelf);
    static QTransform rectToRectTransform(const QRectF &target, const QRectF &source, int mode);
    static double effectiveOpacity(const SNode *node, double parentOpacity);
    static QRectF nodeRect(const SNode *node);
    static void adjustEmptyRect(QRectF &rect);

protected:
    int pageIndex = -1;
};
