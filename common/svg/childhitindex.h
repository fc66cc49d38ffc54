#pragma once

#include <QRectF>
#include <QtGlobal>

#include <vector>

class SNode;

// A uniform grid over the bounds of one container's children (a page), so
// that hit tests look at the few children near a point instead of all of
// them. Each child's bounds (in the container's coordinates, grown by 1e-6
// as the hit tests use them) are kept with the child's tree stamp: an update
// measures again only the children that changed, were added or moved in the
// list.
class ChildHitIndex
{
public:
    // Brings the index up to date with the container's child list.
    void update(const SNode *container);
    // Positions in the child list of every child whose bounds may overlap
    // the rectangle (a superset of those that do), highest first.
    void candidates(const QRectF &rect, std::vector<int> &out) const;
    int count() const { return int(entries.size()); }
    SNode *child(int i) const { return entries[i].node; }
    // The child's bounds in the container, grown by 1e-6.
    const QRectF &grownBounds(int i) const { return entries[i].grown; }

    // The bounds used for a child: its total bounding rectangle mapped by
    // its local transform.
    static QRectF childBounds(const SNode *child);

private:
    struct Entry {
        SNode *node = nullptr;
        quint64 stamp = 0;
        QRectF grown;
    };
    void rebuildGrid();
    void cellRange(const QRectF &r, int &x0, int &y0, int &x1, int &y1) const;

    const SNode *indexed = nullptr;
    quint64 indexedStamp = 0;
    std::vector<Entry> entries;
    // Grid over `extent`: items of a cell are cellItems[cellStart[c] .. cellStart[c + 1]).
    QRectF extent;
    double cellWidth = 1, cellHeight = 1;
    int columns = 0, rows = 0;
    std::vector<int> cellStart;
    std::vector<int> cellItems;
    // Children too large for the grid, or with bounds that are not finite:
    // looked at by every query.
    std::vector<int> spread;
    mutable std::vector<quint32> seen;
    mutable quint32 mark = 0;
};
