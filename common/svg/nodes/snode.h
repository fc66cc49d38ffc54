#pragma once

#include "common/svg/nodes/style.h"

#include <QMutex>
#include <QLineF>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QTransform>

#include <atomic>
#include <memory>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

class QPainter;
class SvgDoc;

// Bits passed to node painting.
enum RenderFlag {
    DimSelected = 0x1,
    EditorView = 0x2,
    Highlight = 0x4,
    MinimumPenWidth = 0x8,
    ShowHidden = 0x10,
};

// A point the editor may snap to, with its weight.
struct SnapPoint {
    QPointF point;
    double weight = 0.0;
};

// A guide line through a point: end point, start point and angle in radians.
struct AngleSnap {
    QPointF p2;
    QPointF p1;
    double angle = 0.0;
};

// Base of the drawing's node tree. A node owns its children, which are kept
// sorted by z value; its local transform maps into the parent's coordinates
// by `transform`, then by the translation `offset`.
class SNode {
public:
    enum Type {
        TypeDocument = 1, TypeGroup = 2, TypeDefs = 3, TypeSwitch = 4, TypePageSet = 5,
        TypePage = 6, TypeArc = 7, TypeEllipse = 9, TypeImage = 10, TypeLine = 11,
        TypePath = 12, TypePolygon = 13, TypePolyline = 14, TypeRect = 15,
        TypeRoundedRect = 16, TypeText = 17, TypeConstructionLine = 19,
        TypeBrushStyle = 21, TypeFillStyle = 22, TypeTSpan = 23,
    };

    SNode(int type, SNode *parent, bool clipEnabled);
    SNode(const SNode &) = delete;
    SNode &operator=(const SNode &) = delete;
    virtual ~SNode();

    virtual SNode *clone(SNode *parent) const = 0;
    virtual std::vector<QPointF> grabPoints() const;
    virtual QPointF moveGrabPoint(int index, const QPointF &position, bool snapToAngle);
    virtual std::vector<SnapPoint> snapPoints() const;
    virtual std::vector<SnapPoint> snapPointsNear(const QPointF &position) const;
    virtual std::vector<QPointF> lineIntersections(const QLineF &line) const;
    virtual std::vector<SnapPoint> intersectionSnapPoints(const SNode *other) const;
    virtual std::vector<AngleSnap> angleSnapsAt(const QPointF &position) const;
    virtual QRectF boundingRect(bool asRead, const QTransform &t) const = 0;
    virtual QRectF visibleBoundingRect() const;
    // visibleBoundingRect, kept until the node's content stamp changes.
    QRectF cachedVisibleBoundingRect() const;
    virtual QRectF totalBoundingRect() const;
    virtual bool isEmpty() const = 0;
    virtual void paint(QPainter *p, int flags, const QTransform &t) = 0;
    virtual QPainterPath shape() const = 0;
    virtual void updateClipState();
    virtual std::pair<bool, QPainterPath> getCombinedClipPathInPageCoords(bool includeDisabled) const;
    virtual void requestUpdate();

    // Tree
    SNode *getParent() const { return parent; }
    int getType() const { return type; }
    std::vector<SNode *> getChildren() const { return children; }
    const std::vector<SNode *> &childList() const { return children; }
    void addChild(SNode *child);
    void removeChild(SNode *child);
    void setParent(SNode *newParent);
    double getZValue() const { return zValue; }
    void setZValue(double z);
    void sortChildren();
    // The children put in the given order, when it holds them all and
    // nothing else; else they stay as they are.
    void orderChildren(const std::vector<SNode *> &order);
    SvgDoc *document() const;

    // Identifiers and style
    const QString &getId() const { return style.id(); }
    void setId(const QString &id);
    void assignId(const QString &id);
    const Style &getStyle() const { return style; }
    void setStyle(const Style &s);
    void setStyle(Style &&s);
    Style parentStyle() const;

    // State flags
    bool isSelected() const { return selected; }
    void setSelected(bool value);
    bool isVisible() const { return visible; }
    void setVisible(bool value);
    bool isHidden() const { return hidden; }
    void setHidden(bool value);
    // Hidden because the view shows another kind of process than the
    // node's (not because its process is off).
    bool isHiddenByView() const { return hiddenByView; }
    void setHiddenByView(bool value);
    // Whether the view of processes hides every part of this node's tree
    // that could burn; a tree without such a part is not hidden by it.
    bool hiddenWholeByView() const;
    void setDeleted(bool value);
    bool isDeleted() const { return deleted.load(); }
    double getRotation() const { return rotation; }
    void setRotation(double r) { rotation = r; }
    double getOpacity() const { return opacity; }
    void setOpacity(double o)
    {
        if (o == opacity)
            return;
        opacity = o;
        contentChanged();
    }

    // Transform
    const QTransform &getTransform() const { return transform; }
    void setTransform(const QTransform &t)
    {
        transform = t;
        placementChanged();
    }
    const QPointF &getOffset() const { return offset; }
    void setOffset(const QPointF &o)
    {
        offset = o;
        placementChanged();
    }
    // Both parts of the placement at once.
    void setPlacement(const QTransform &t, const QPointF &o)
    {
        transform = t;
        offset = o;
        placementChanged();
    }
    QTransform localTransform() const;

    // Clip path
    bool hasClipPath() const { return clipPath != nullptr; }
    const QPainterPath *getClipPath() const { return clipPath.get(); }
    QPainterPath effectiveClipPath(bool force) const;
    void setClipPath(const QPainterPath &path);
    void clearClipPath();
    bool isClipActive() const { return clipActive; }
    bool isClipEnabled() const { return clipEnabled; }

    // Dashed path
    bool getHasDashedPath() const { return hasDashedPath; }
    const QPainterPath &getDashedPath() const { return dashedPath; }
    void setDashedPath(const QPainterPath &path);
    void clearDashedPath();
    void applyDashPattern(const std::vector<double> &pattern, double dashOffset, double penWidth,
                          double tolerance);

    // Geometry and painting
    QPainterPath combinedPath(bool useDashedPath, bool recursive, bool transformed, bool unite) const;
    // Takes out the parts below that hold nothing (pages stay, blank or not).
    void removeEmptyChildren();
    void render(QPainter *p, int flags, const QTransform &t);

    // Change stamps, for caches of derived values. The content stamp changes
    // whenever the node's own shape, style, clip or visibility changes; the
    // tree stamp whenever that or anything below it, its placement in the
    // parent or its child list changes. Stamps come from one process-wide
    // counter, so a stamp seen once is never seen again on another state.
    quint64 contentStamp() const { return ownStamp; }
    quint64 treeStamp() const { return subtreeStamp; }
    // To be called after a change of the node's own shape or style.
    void contentChanged();

    static void baseSNodeClone(SNode *destination, const SNode *source);
    static void allGraphicsNodes(std::set<SNode *> &normal, std::set<SNode *> &white,
                                 bool separateWhite, SNode *node);

protected:
    // After a change of the transform, offset or child list: marks this
    // node's tree and those of its ancestors as changed.
    void placementChanged();
    static quint64 nextStamp();

    SNode *parent = nullptr;
    int type;
    Style style;
    bool selected = false;
    std::atomic<bool> deleted{false};
    double rotation = 0.0;
    std::vector<SNode *> children;
    std::unique_ptr<QPainterPath> clipPath;
    bool clipActive = false;
    bool hasDashedPath = false;
    QPainterPath dashedPath;
    bool clipEnabled;
    QTransform transform;
    QPointF offset;
    double zValue = 0.0;
    bool visible = true;
    bool hidden = false;
    bool hiddenByView = false;
    double opacity = 1.0;
    // Locks of their own for each of a hundred thousand nodes: Qt's mutex
    // takes a pointer's room, a standard one five times as much.
    QBasicMutex mutex;
    // How many child lists hold this node, and the one that does when the
    // count is 1 and known: lets addChild skip scanning long child lists.
    int listCount = 0;
    SNode *listedIn = nullptr;
    quint64 ownStamp = nextStamp();
    quint64 subtreeStamp = ownStamp;
    mutable QBasicMutex cacheMutex;
    mutable quint64 visibleRectStamp = 0;
    mutable QRectF visibleRect;

    friend class SvgDoc;
};
