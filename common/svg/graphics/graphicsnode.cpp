/*
 * Derives the pen and brush a shape is drawn with from those it was read with, and paints the
 * shape with them. Setters and show modes change the inputs first and then derive displayPen and
 * displayBrush again; paint() only reads the results. Each drawing pass goes through drawStyled(),
 * which calls the subclass's drawShape() or, when the node has a dashed path, draws that path
 * instead. Hidden parts are made transparent rather than skipped.
 */
#include "common/svg/graphics/graphicsnode.h"

#include "common/svg/graphics/strokechunks.h"
#include "common/svg/nodes/nodebasics.h"

#include <QPainter>

GraphicsNode::GraphicsNode(int type, bool vectorCut, SNode *parent, bool clipEnabled)
    : SNode(type, parent, clipEnabled), vectorCut(vectorCut)
{
}

GraphicsNode::GraphicsNode(int type, SNode *parent, bool clipEnabled)
    : GraphicsNode(type, false, parent, clipEnabled)
{
}

void GraphicsNode::setPen(const QPen &p)
{
    pen = p;
    updateDisplayPen();
}

void GraphicsNode::setBrush(const QBrush &b)
{
    brush = b;
    updateDisplayBrush();
}

void GraphicsNode::setVectorCut(bool cut)
{
    vectorCut = cut;
    // The display brush does not depend on vectorCut, so only the pen is derived again.
    updateDisplayPen();
}

void GraphicsNode::showAll()
{
    engraveVisible = true;
    vectorVisible = true;
    updateDisplayPen();
    updateDisplayBrush();
}

void GraphicsNode::showEngraveOnly()
{
    engraveVisible = true;
    vectorVisible = false;
    updateDisplayPen();
    updateDisplayBrush();
}

void GraphicsNode::showVectorOnly()
{
    engraveVisible = false;
    vectorVisible = true;
    updateDisplayPen();
    updateDisplayBrush();
}

void GraphicsNode::updateDisplayPen()
{
    // Nodes with the same pen and show mode share one display pen instead of
    // each holding its own copy (the last few derivations are kept).
    struct Derived {
        // The show methods leave at least one visible flag set, so an unused slot, with both
        // false, matches none of their states.
        QPen from{Qt::NoPen};
        bool vectorCut = false;
        bool vectorVisible = false;
        bool engraveVisible = false;
        QPen result{Qt::NoPen};
    };
    // A solid pen shown as it is needs no derivation: it is shared as it stands.
    if (!vectorCut && engraveVisible && pen.style() == Qt::SolidLine) {
        displayPen = pen;
        contentChanged();
        return;
    }
    // One list per thread, so it needs no lock.
    thread_local Derived recent[8];
    thread_local int next = 0;
    for (const Derived &d : recent) {
        if (d.vectorCut == vectorCut && d.vectorVisible == vectorVisible && d.engraveVisible == engraveVisible
            && d.from == pen) {
            displayPen = d.result;
            contentChanged();
            return;
        }
    }
    QPen p = pen;
    if (p.style() != Qt::SolidLine)
        p.setStyle(Qt::SolidLine);
    if (vectorCut) {
        if (!vectorVisible) {
            p.setColor(Qt::transparent);
        } else {
            // A cosmetic pen ignores the transform: a cut read 5 wide and one read 0.1 wide both
            // show one device pixel wide at any zoom.
            p.setWidthF(1.0);
            p.setCosmetic(true);
        }
    } else if (!engraveVisible) {
        p.setColor(Qt::transparent);
    }
    displayPen = p;
    contentChanged();
    // Stored under the inputs it was derived from. The slots are filled in a ring, so a ninth
    // derivation replaces the oldest.
    recent[next] = {pen, vectorCut, vectorVisible, engraveVisible, p};
    next = (next + 1) % 8;
}

void GraphicsNode::updateDisplayBrush()
{
    displayBrush = engraveVisible ? brush : QBrush(Qt::transparent, Qt::SolidPattern);
    contentChanged();
}

void GraphicsNode::paint(QPainter *p, int flags, const QTransform &t)
{
    const bool minimumWidth = (flags & MinimumPenWidth) && !vectorCut;
    drawStyled(p, displayPen, hasDashedPath ? QBrush(Qt::NoBrush) : displayBrush, minimumWidth);
    // In the editor a cut gets its marker and not the highlight, even when both flags are set.
    if ((flags & EditorView) && vectorCut) {
        drawStyled(p, Nodes::vectorMarkerPen(displayPen), QBrush(Qt::NoBrush), minimumWidth);
    } else if (flags & Highlight) {
        const QTransform r = Nodes::sceneTransform(this);
        drawStyled(p, Nodes::highlightPen(displayPen, r, t), Nodes::highlightBrush(displayBrush, r, t),
                   minimumWidth);
    }
}

void GraphicsNode::drawStyled(QPainter *p, const QPen &pen, const QBrush &brush, bool minimumWidth)
{
    if (!hasDashedPath) {
        drawShape(p, pen, brush, minimumWidth);
        return;
    }
    setupPainter(p, pen, brush, minimumWidth);
    drawKeptPath(p, dashedPath);
}

void GraphicsNode::drawKeptPath(QPainter *p, const QPainterPath &path)
{
    StrokeChunks::drawPath(p, path);
}

void GraphicsNode::setupPainter(QPainter *p, const QPen &pen, const QBrush &brush, bool minimumWidth)
{
    // The minimum is worked out from the painter's transform at this moment, so the transform must
    // be set before the shape is drawn.
    p->setPen(minimumWidth ? Nodes::minimumWidthPen(p->transform(), pen, 0.25) : pen);
    p->setBrush(brush);
}

// Takes over the derived pen and brush with the flags they came from, so nothing is derived again.
// vectorCut is not copied: clone() must pass it to the constructor, as EllipseNode does.
void GraphicsNode::copyGraphicsState(const GraphicsNode *source)
{
    pen = source->pen;
    brush = source->brush;
    displayPen = source->displayPen;
    displayBrush = source->displayBrush;
    contentChanged();
    engraveVisible = source->engraveVisible;
    vectorVisible = source->vectorVisible;
}

QRectF GraphicsNode::styledRect(const QRectF &r, bool asRead, const QTransform &t, bool exact,
                                const QPainterPath &path) const
{
    // The two pens can give different bounds: a visible cut read 5 wide is measured as 5 when
    // asRead is set, otherwise with its display pen of width 1.
    return Nodes::strokedBoundingRect(r, t, asRead ? pen : displayPen, asRead ? brush : displayBrush, exact,
                                      path);
}
