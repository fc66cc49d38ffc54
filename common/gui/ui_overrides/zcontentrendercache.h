#pragma once

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRect>
#include <QRegion>
#include <QTransform>

#include <memory>
#include <vector>

class SNode;
class SvgDoc;

// The content layer's picture kept as an image in device pixels. It is drawn
// in horizontal bands on the thread pool (each band painted into a view of
// its own rows of one buffer, so that no clip changes the pixels), redrawn only
// where nodes changed since the last paint, and shown again unchanged while
// the drawing, the view and the size stay the same.
class ZContentRenderCache
{
public:
    // Everything besides the nodes that the picture depends on.
    struct Scene {
        std::shared_ptr<SvgDoc> doc;
        QTransform sceneTransform; // scene to view
        QTransform paintTransform; // view to device
        QRectF itemBounds;         // scene
        double resolution = 0.0;   // scene units per inch
        bool highContrast = false;
    };

    // How the last paint was made, for tests and benchmarks.
    enum class Last { None, Direct, Full, Partial, Reused };

    // Paints the layer with the painter. A painter on a raster image gets the
    // cached picture, brought up to date first; any other painter is painted
    // directly.
    void paint(QPainter *painter, const Scene &scene);
    // Forgets the picture: the next paint draws everything again.
    void invalidate();
    Last last() const { return lastPaint; }

    // Paints the layer straight onto the painter in one pass, as it always
    // looks (the cached picture is made to match this).
    static void paintDirect(QPainter *painter, const Scene &scene);

private:
    struct Entry {
        SNode *node;
        QTransform world;
        double opacity;
        QRect reach; // device pixels the node may touch
        int clip;    // index into clips, 0 = none
        quint64 stamp;
    };
    struct Clip {
        int parent;
        SNode *node;
        QPainterPath path;
        QTransform world;
        quint64 stamp;
        bool operator==(const Clip &o) const
        {
            return parent == o.parent && node == o.node && stamp == o.stamp && world == o.world;
        }
    };
    struct Key {
        SvgDoc *doc = nullptr;
        int page = 0;
        bool pageClip = false;
        QRectF pageClipRect;
        double scaleX = 0.0, scaleY = 0.0, resolution = 0.0;
        QTransform sceneTransform, paintTransform;
        QRectF itemBounds;
        bool highContrast = false;
        QSize size;
        qreal ratio = 1.0;
        int hints = 0;
        bool operator==(const Key &o) const;
    };
    struct DisplayList {
        std::vector<Entry> entries;
        std::vector<Clip> clips{Clip{0, nullptr, QPainterPath(), QTransform(), 0}};
        quint64 rootStamp = 0;
    };
    friend class ContentRecorder;

    static DisplayList record(const Scene &scene);
    // Region of the picture that differs between two lists of the same
    // drawing; false when the lists differ in structure.
    static bool changedRegion(const DisplayList &before, const DisplayList &after, QRegion &region);
    void render(const Scene &scene, const QRegion &region);
    static void renderPiece(QImage &target, const QPoint &origin, const Scene &scene, const DisplayList &list,
                            const std::vector<int> &entries, QPainter::RenderHints hints);

    QImage picture;
    QImage underlay; // the item bounds alone
    QRectF underlayBounds;
    QTransform underlayTransform;
    Key key;
    DisplayList list;
    bool valid = false;
    Last lastPaint = Last::None;
};
