#pragma once

#include "common/svg/nodes/snode.h"

#include <QBrush>
#include <QPen>

// Base of the drawable shapes: the pen and brush as read, and the display
// pen and brush that the process-view show modes derive from them.
class GraphicsNode : public SNode {
public:
    GraphicsNode(int type, bool vectorCut, SNode *parent, bool clipEnabled = true);
    GraphicsNode(int type, SNode *parent, bool clipEnabled = true);

    void paint(QPainter *p, int flags, const QTransform &t) override;
    virtual void drawShape(QPainter *p, const QPen &pen, const QBrush &brush, bool minimumWidth) = 0;

    const QPen &getPen() const { return pen; }
    const QBrush &getBrush() const { return brush; }
    const QPen &getDisplayPen() const { return displayPen; }
    const QBrush &getDisplayBrush() const { return displayBrush; }
    bool isVectorCut() const { return vectorCut; }
    bool isEngraveVisible() const { return engraveVisible; }
    bool isVectorVisible() const { return vectorVisible; }

    void setPen(const QPen &p);
    void setBrush(const QBrush &b);
    void setVectorCut(bool cut);
    void showAll();
    void showEngraveOnly();
    void showVectorOnly();

protected:
    void updateDisplayPen();
    void updateDisplayBrush();
    void drawStyled(QPainter *p, const QPen &pen, const QBrush &brush, bool minimumWidth);
    void setupPainter(QPainter *p, const QPen &pen, const QBrush &brush, bool minimumWidth);
    // Draws a path the node keeps without leaving the painter's form of it
    // behind in the path (see Nodes::forPainter).
    static void drawKeptPath(QPainter *p, const QPainterPath &path);
    // Copies the style fields of a graphics node after the base clone.
    void copyGraphicsState(const GraphicsNode *source);
    QRectF styledRect(const QRectF &r, bool asRead, const QTransform &t, bool exact,
                      const QPainterPath &path) const;

    bool vectorCut = false;
    QPen pen;
    QBrush brush;
    QPen displayPen;
    QBrush displayBrush;
    bool engraveVisible = true;
    bool vectorVisible = true;
};
