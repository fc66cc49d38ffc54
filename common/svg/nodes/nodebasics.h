#pragma once

#include "common/svg/nodes/snode.h"

#include <QBrush>
#include <QColor>
#include <QPen>

class SvgDoc;
class GraphicsNode;
class ImageNode;
class PathNode;
class RectNode;
class RoundedRectNode;
class EllipseNode;
class TextNode;
class GroupNode;
class PageNode;
class ConstructionLineNode;

// Questions and actions that work on any node without knowing its class.
namespace Nodes {

bool isGraphicsNode(const SNode *node);
bool isAssignable(const SNode *node);
bool isConstructionLine(const SNode *node);
bool isEllipse(const SNode *node);
bool isGroup(const SNode *node);
bool isPage(const SNode *node);
bool isPath(const SNode *node);
bool isImage(const SNode *node);
bool isRect(const SNode *node);
bool isRoundedRect(const SNode *node);
bool isText(const SNode *node);

GraphicsNode *asGraphicsNode(SNode *node);
const GraphicsNode *asGraphicsNode(const SNode *node);
ConstructionLineNode *asConstructionLine(SNode *node);
EllipseNode *asEllipse(SNode *node);
GroupNode *asGroup(SNode *node);
PageNode *asPage(SNode *node);
PathNode *asPath(SNode *node);
ImageNode *asImageNode(SNode *node);
const ImageNode *asImageNode(const SNode *node);
RectNode *asRect(SNode *node);
RoundedRectNode *asRoundedRect(SNode *node);
TextNode *asText(SNode *node);

bool penIsVisible(const QPen &pen);
bool brushIsVisible(const QBrush &brush);
bool isWhiteColor(const QColor &color);
QColor invertedColor(const QColor &color);
bool isWhiteNode(const SNode *node);

QPen getPen(const SNode *node, const QPen &defaultPen = QPen(Qt::NoPen));
QBrush getBrush(const SNode *node, const QBrush &defaultBrush = QBrush(Qt::NoBrush));
void setPen(SNode *node, const QPen &pen);
void setBrush(SNode *node, const QBrush &brush);
void setVectorCut(SNode *node, bool cut);
bool isVectorCut(const SNode *node);
void setGraphicsNodeVectorCut(SNode *node, bool cut, bool recursive);
bool hasVisibleStroke(const SNode *node, bool ignoreAlpha);
// Whether a cut process has an outline of the part to cut (a fill alone
// or an image gives it none).
bool hasCutOutline(const SNode *node);

bool graphicsNodeIsEmpty(const SNode *node);
bool isInvisible(const SNode *node);

QTransform sceneTransform(const SNode *node);
QTransform getTransform(const SNode *node, const QTransform &transform);
QRectF getBoundingRect(const SNode *node, bool applyOwnTransform, bool recursive,
                       const QTransform &transform = QTransform());
// The box of a part's ink placed by the transform (its own not applied):
// where the transform turns a round or curved part, the box of its outline
// so placed (its stroke's reach round it), not the turned box round the
// box it had unturned, which reaches past it at the corners.
QRectF inkBoundingRect(const SNode *node, const QTransform &t);
QPainterPath pathForGraphicsNode(const SNode *node, bool includeImages, bool recursive, bool simplify);

void showAsUnassigned(SNode *node);
void showAsEngrave(SNode *node);
void showAsVector(SNode *node);
void showOnlyGradientFills(SNode *node);

void normalizeWhiteColors(SNode *node, SvgDoc *document);

QPen minimumWidthPen(const QTransform &transform, const QPen &pen, double minimumWidth);
QBrush highlightBrush(const QBrush &brush, const QTransform &first, const QTransform &second);
QPen highlightPen(const QPen &pen, const QTransform &first, const QTransform &second);
QPen vectorMarkerPen(const QPen &pen);

// Bounds of a shape's rectangle grown by what its stroke adds, mapped by t.
// With exact set, the joins and caps at the path's points are measured.
QRectF strokedBoundingRect(const QRectF &rect, const QTransform &t, const QPen &pen, const QBrush &brush,
                           bool exact, const QPainterPath &path);

// Intersection of two paths.
QPainterPath clipPaths(const QPainterPath &a, const QPainterPath &b);
// The path without the move-to elements at its end.
QPainterPath withoutTrailingMoves(const QPainterPath &path);
// A path of its own with the same elements (shared, not copied), to hand to
// a painter in place of a path that is kept: QPainter leaves its form of a
// path it draws or clips by (about 3 KB, however short the path) in the
// path's data for as long as the path lives, so a drawing of many paths shown
// once would keep one for each of them. Painters on several threads that
// each use their own such path never write to the same path data.
QPainterPath forPainter(const QPainterPath &path);

} // namespace Nodes
