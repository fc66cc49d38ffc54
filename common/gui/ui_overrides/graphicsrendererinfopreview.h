#pragma once

#include "common/svg/graphicsrendererinfo.h"

#include <QPen>
#include <QBrush>

class GraphicsDisplayInfo;
class QPainter;
class SvgDoc;

// The renderer adaptor through which the editor paints a job's shown page
// with a QPainter.
class GraphicsRendererInfoPreview : public GraphicsRendererInfo
{
public:
    GraphicsRendererInfoPreview(QPainter *painter, const std::shared_ptr<SvgDoc> &document,
                                const QTransform &sceneTransform, bool highContrast);
    GraphicsRendererInfoPreview(const GraphicsRendererInfoPreview &other) = default;
    ~GraphicsRendererInfoPreview() override = default;

    std::unique_ptr<GraphicsRendererInfo> clone() const override;
    bool isEnabled() const override { return true; }
    int renderMode() const override { return mode; }
    void drawNode(SNode *node, int pageIndex) override;
    void save() override;
    void restore() override;
    void clipToNode(SNode *node) override;
    void applyTransform(bool combine) override;
    void setOpacity(double opacity) override;
    void setNodeTransform(SNode *node) override;
    void setTransform(const QTransform &transform) override;
    QRectF mapRect(const QRectF &rect) const override;

    // The node painting flags of the editor's view.
    static int renderModeFor(bool highContrast);
    // Clips the painter to the document's shown page where page clipping is on.
    static void clipToShownPage(QPainter *painter, const SvgDoc *document);
    // Draws the shown construction lines of the display's document.
    static void paintConstructionLines(QPainter *painter, const GraphicsDisplayInfo &info);
    // Draws a square marker of the given size (pixels) centred on each view point.
    static void paintMarkers(QPainter *painter, const std::vector<QPointF> &viewPoints, double size, const QPen &pen,
                             const QBrush &brush);

private:
    const QTransform &active() const { return useCurrent ? current : base; }

    QPainter *painter = nullptr;
    QTransform base;
    QTransform current;
    bool useCurrent = false;
    QTransform scene;
    int mode = 3;
    int shownPage = 0;
};
