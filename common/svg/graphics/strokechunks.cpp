#include "common/svg/graphics/strokechunks.h"

#include "common/svg/nodes/nodebasics.h"

#include <QLineF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// The elements of one segment of a path: a line (one element) or a cubic
// curve (three).
struct Segment {
    int first = 0;
    int count = 1;
};

QPointF pointAt(const QPainterPath &path, int index)
{
    const QPainterPath::Element e = path.elementAt(index);
    return QPointF(e.x, e.y);
}

// The stroker's test for a line that returns to its start: the two points
// compare equal coordinate by coordinate.
bool meets(const QPointF &a, const QPointF &b)
{
    return qFuzzyCompare(a.x(), b.x()) && qFuzzyCompare(a.y(), b.y());
}

class Cutter {
public:
    Cutter(QPainter *p, const QPainterPath &path, const QPen &pen, int pieceSegments)
        : m_painter(p), m_path(path), m_pen(pen), m_flat(pen), m_pieceSegments(pieceSegments)
    {
        m_flat.setCapStyle(Qt::FlatCap);
        m_reach = pen.widthF() * std::max(1.0, pen.miterLimit()) + 1;
        m_transform = p->combinedTransform();
        if (const QPaintDevice *device = p->device())
            m_device = QRectF(-2, -2, device->width() + 4, device->height() + 4);
    }

    void run()
    {
        const int n = m_path.elementCount();
        int i = 0;
        while (i < n) {
            int end = i + 1;
            while (end < n && m_path.elementAt(end).type != QPainterPath::MoveToElement)
                ++end;
            subpath(i, end);
            i = end;
        }
        flushBatch();
    }

    int strokes() const { return m_strokes; }

private:
    void subpath(int start, int end)
    {
        m_segments.clear();
        for (int j = start + 1; j < end;) {
            const QPainterPath::ElementType type = m_path.elementAt(j).type;
            if (type == QPainterPath::LineToElement) {
                m_segments.push_back({j, 1});
                ++j;
            } else if (type == QPainterPath::CurveToElement && j + 2 < end
                       && m_path.elementAt(j + 1).type == QPainterPath::CurveToDataElement
                       && m_path.elementAt(j + 2).type == QPainterPath::CurveToDataElement) {
                m_segments.push_back({j, 3});
                j += 3;
            } else {
                // Not a form this cutter reads: the subpath is drawn as it is.
                drawElements(start, end);
                return;
            }
        }
        m_start = pointAt(m_path, start);
        if (int(m_segments.size()) <= m_pieceSegments) {
            addToBatch();
            return;
        }
        if (!cut())
            drawElements(start, end);
    }

    QPointF startOf(int k) const { return k == 0 ? m_start : endOf(k - 1); }
    QPointF endOf(int k) const
    {
        const Segment &s = m_segments[size_t(k)];
        return pointAt(m_path, s.first + s.count - 1);
    }
    bool isLine(int k) const { return m_segments[size_t(k)].count == 1; }
    // Whether the stroker draws the segment, as it tests it: a line whose
    // ends differ, a curve whose points do not all meet its start.
    bool hasLength(int k) const
    {
        const Segment &s = m_segments[size_t(k)];
        const QPointF from = startOf(k);
        if (s.count == 1)
            return pointAt(m_path, s.first) != from;
        for (int e = s.first; e < s.first + s.count; ++e)
            if (!meets(pointAt(m_path, e), from))
                return true;
        return false;
    }
    // A segment two pieces may share: one the stroker draws.
    bool canShare(int k) const { return hasLength(k); }

    // Cuts the subpath into pieces and draws them; false (nothing drawn)
    // where it cannot be cut without changing what is drawn.
    bool cut()
    {
        const int m = int(m_segments.size());
        const bool closed = meets(m_start, endOf(m - 1));
        int wrap = -1;
        if (closed) {
            for (int k = 0; k < m_pieceSegments - 1 && wrap < 0; ++k)
                if (canShare(k))
                    wrap = k;
            if (wrap < 0)
                return false;
        }
        Cap start, end;
        if (!closed && m_pen.capStyle() != Qt::FlatCap) {
            int first = -1, last = -1;
            for (int k = 0; k < m && first < 0; ++k)
                if (hasLength(k))
                    first = k;
            for (int k = m - 1; k >= 0 && last < 0; --k)
                if (hasLength(k))
                    last = k;
            if (first < 0 || !capOf(first, false, start) || !capOf(last, true, end))
                return false;
        }
        std::vector<std::pair<int, int>> pieces;
        for (int b = 0;;) {
            int c = b + m_pieceSegments - 1;
            while (c < m - 1 && !(canShare(c) && !meets(endOf(c), startOf(b))))
                ++c;
            if (c >= m - 1) {
                pieces.emplace_back(b, m - 1);
                break;
            }
            pieces.emplace_back(b, c);
            b = c;
        }
        if (pieces.size() < 2)
            return false;
        const int lastStart = pieces.back().first;
        const QPointF lastEnd = closed ? endOf(wrap) : endOf(m - 1);
        if (meets(startOf(lastStart), lastEnd))
            return false;
        for (size_t i = 0; i < pieces.size(); ++i) {
            m_piece.clear();
            m_piece.moveTo(startOf(pieces[i].first));
            appendSegments(pieces[i].first, pieces[i].second);
            if (closed && i + 1 == pieces.size())
                appendSegments(0, wrap);
            drawPiece(m_piece, m_flat);
        }
        if (start.valid) {
            drawCap(start);
            drawCap(end);
        }
        return true;
    }

    void appendSegments(int from, int to) { appendSegments(m_piece, from, to); }
    void appendSegments(QPainterPath &to, int from, int last) const
    {
        for (int k = from; k <= last; ++k) {
            const Segment &s = m_segments[size_t(k)];
            if (s.count == 1)
                to.lineTo(pointAt(m_path, s.first));
            else
                to.cubicTo(pointAt(m_path, s.first), pointAt(m_path, s.first + 1), pointAt(m_path, s.first + 2));
        }
    }

    // A cap of the line: where it is, and the point the stroker takes its
    // tangent from (the next point of the segment that differs from it).
    struct Cap {
        QPointF at;
        QPointF toward;
        bool valid = false;
    };

    // The cap at the start (or, `beyond`, the end) of segment k.
    bool capOf(int k, bool beyond, Cap &cap) const
    {
        const Segment &s = m_segments[size_t(k)];
        // The stroker begins a line's start cap at the subpath's start.
        std::vector<QPointF> points{beyond ? startOf(k) : m_start};
        for (int e = s.first; e < s.first + s.count; ++e)
            points.push_back(pointAt(m_path, e));
        if (beyond)
            std::reverse(points.begin(), points.end());
        cap.at = points.front();
        for (size_t i = 1; i < points.size() && !cap.valid; ++i)
            if (points[i] != cap.at) {
                cap.toward = points[i];
                cap.valid = true;
            }
        return cap.valid;
    }

    // A square cap is the line carried on by half the pen's width past its
    // end, with flat ends. Any other cap is cut from a straight line along
    // the tangent stroked with the real cap: clipped to the side of the
    // cap's edge away from the line, nothing else of that stroke is left.
    void drawCap(const Cap &cap)
    {
        QLineF back(cap.toward, cap.at);
        back = back.unitVector();
        const QPointF out(back.dx(), back.dy());
        if (m_pen.capStyle() == Qt::SquareCap) {
            QPainterPath past;
            past.moveTo(cap.at);
            past.lineTo(cap.at + out * (m_pen.widthF() / 2));
            drawPiece(past, m_flat);
            return;
        }
        const QPointF normal(-out.y(), out.x());
        const double r = 2 * m_pen.widthF() + 1;
        QPainterPath side;
        side.moveTo(cap.at + normal * r);
        side.lineTo(cap.at + normal * r + out * r);
        side.lineTo(cap.at - normal * r + out * r);
        side.lineTo(cap.at - normal * r);
        side.closeSubpath();
        QPainterPath tangent;
        tangent.moveTo(cap.toward);
        tangent.lineTo(cap.at);
        if (!reachesDevice(tangent))
            return;
        m_painter->save();
        m_painter->setClipPath(side, Qt::IntersectClip);
        m_painter->setPen(m_pen);
        m_painter->drawPath(tangent);
        m_painter->restore();
    }

    bool reachesDevice(const QPainterPath &piece) const
    {
        if (m_device.isEmpty())
            return true;
        const QRectF bounds = piece.controlPointRect().adjusted(-m_reach, -m_reach, m_reach, m_reach);
        return m_transform.mapRect(bounds).intersects(m_device);
    }

    void drawPiece(const QPainterPath &piece, const QPen &pen)
    {
        ++m_strokes;
        if (!reachesDevice(piece))
            return;
        m_painter->setPen(pen);
        m_painter->drawPath(piece);
    }

    void addToBatch()
    {
        m_batch.moveTo(m_start);
        appendSegments(m_batch, 0, int(m_segments.size()) - 1);
        m_batchSegments += int(m_segments.size()) + 1;
        if (m_batchSegments >= m_pieceSegments)
            flushBatch();
    }

    void flushBatch()
    {
        if (m_batchSegments > 0)
            drawPiece(m_batch, m_pen);
        m_batch.clear();
        m_batchSegments = 0;
    }

    // A subpath drawn whole, as the painter would have drawn it.
    void drawElements(int start, int end)
    {
        QPainterPath whole;
        for (int j = start; j < end; ++j) {
            const QPainterPath::Element e = m_path.elementAt(j);
            if (e.type == QPainterPath::MoveToElement) {
                whole.moveTo(e.x, e.y);
            } else if (e.type == QPainterPath::LineToElement) {
                whole.lineTo(e.x, e.y);
            } else if (e.type == QPainterPath::CurveToElement && j + 2 < end) {
                whole.cubicTo(QPointF(e.x, e.y), pointAt(m_path, j + 1), pointAt(m_path, j + 2));
                j += 2;
            } else {
                whole.lineTo(e.x, e.y);
            }
        }
        drawPiece(whole, m_pen);
    }

    QPainter *m_painter;
    const QPainterPath &m_path;
    QPen m_pen;
    QPen m_flat;
    int m_pieceSegments;
    double m_reach = 0;
    QTransform m_transform;
    QRectF m_device;
    QPointF m_start;
    std::vector<Segment> m_segments;
    QPainterPath m_piece;
    QPainterPath m_batch;
    int m_batchSegments = 0;
    int m_strokes = 0;
};

} // namespace

bool StrokeChunks::canCut(const QPainter *p)
{
    const QPen pen = p->pen();
    if (pen.style() != Qt::SolidLine || pen.isCosmetic() || !(pen.widthF() > 0))
        return false;
    // One opaque colour: a gradient or a texture may be laid out over the
    // bounds of what is drawn, which differ from piece to piece.
    if (pen.brush().style() != Qt::SolidPattern || !pen.brush().isOpaque())
        return false;
    if (p->opacity() < 1.0 || p->compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    // Pixels only: a vector device would keep every piece.
    const QPaintEngine *engine = p->paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster)
        return false;
    const QTransform t = p->combinedTransform();
    if (t.type() == QTransform::TxProject)
        return false;
    // The smallest scale of the transform (its smaller singular value), no
    // more than the one the raster engine takes: at one device pixel or
    // less it draws the line itself, as thin lines, and those stay whole.
    const double squares = t.m11() * t.m11() + t.m12() * t.m12() + t.m21() * t.m21() + t.m22() * t.m22();
    const double det = t.determinant();
    const double smallest = std::sqrt(std::max(0.0, (squares - std::sqrt(std::max(0.0, squares * squares - 4 * det * det))) / 2));
    return pen.widthF() * smallest > 1.5;
}

int StrokeChunks::drawPath(QPainter *p, const QPainterPath &path, int pieceSegments, int minimumSegments)
{
    if (path.elementCount() <= minimumSegments || !canCut(p)) {
        p->drawPath(Nodes::forPainter(path));
        return 1;
    }
    const QPen pen = p->pen();
    const QBrush brush = p->brush();
    if (brush.style() != Qt::NoBrush) {
        p->setPen(Qt::NoPen);
        p->drawPath(Nodes::forPainter(path));
    }
    p->setBrush(Qt::NoBrush);
    Cutter cutter(p, path, pen, std::max(2, pieceSegments));
    cutter.run();
    p->setPen(pen);
    p->setBrush(brush);
    return cutter.strokes();
}
