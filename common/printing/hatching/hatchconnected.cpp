/*
 * Builds zig-zag hatch paths for one shape from scan lines that arrive one at a time. addScanLine
 * queues a line in m_pending and moves the running chain on by at most one line; finishShape works
 * off what is left. A crossing is taken out of its line's list when a chain uses it, so the lists
 * hold the hatching still to be drawn. m_chainLine and m_chainCrossing index into them and are
 * both -1 while no chain runs.
 */
#include "common/printing/hatching/hatchconnected.h"

#include "common/utilities/vector/qpolygontools.h"

#include <cmath>

void HatchConnected::startShape()
{
    HatchBasic::startShape();
    m_finishing = false;
    m_current = HatchCrossing();
    m_pending.clear();
    endChain();
}

// Maps an index onto a closed ring of points: with count 5, -1 gives 4 and 5 gives 0. The second
// addition is needed because % keeps the sign of a negative index.
int HatchConnected::wrap(int index, int count) const
{
    if (count <= 0)
        return 0;
    return ((index % count) + count) % count;
}

// The polygon's own orientation, flipped while it is listed in m_reversed; findNextCrossing edits
// that list.
bool HatchConnected::walkingSense(int polygon) const
{
    bool clockwise = QPolygonTools::isClockwise((*m_shapePolygons)[polygon]);
    if (m_reversed && m_reversed->contains(polygon))
        clockwise = !clockwise;
    return clockwise;
}

void HatchConnected::drawTo(const QPointF &p)
{
    m_linesPath.lineTo(p);
}

// Removes the crossing, so the same index then names its right neighbour and only a leftward chain
// has to step down: from index 1 of four, rightward stays at 1 (the old 2), leftward goes to 0.
// Running off either end clears m_continuing. Without force, a crossing of another polygon is put
// back and m_current is returned.
HatchCrossing HatchConnected::takeCrossing(bool force)
{
    QList<HatchCrossing> &crossings = m_pending[m_chainLine].crossings;
    const HatchCrossing c = crossings.takeAt(m_chainCrossing);
    if (m_current.polygon != -1 && c.polygon != m_current.polygon && !force) {
        m_continuing = false;
        crossings.insert(m_chainCrossing, c);
        return m_current;
    }
    m_current = c;
    m_continuing = true;
    if (m_leftward)
        --m_chainCrossing;
    if (m_chainCrossing < 0) {
        m_chainCrossing = 0;
        m_continuing = false;
    } else if (m_chainCrossing >= crossings.size()) {
        m_chainCrossing = crossings.size();
        m_continuing = false;
    }
    return c;
}

// Prefers a span touching the polygon drawn last, which m_current still holds after endChain;
// otherwise the first crossing of the oldest line, rightward. m_pending must not be empty, as
// startChain indexes it right after.
void HatchConnected::findChainStart()
{
    m_chainLine = 0;
    m_chainCrossing = 0;
    m_leftward = false;
    if (m_current.polygon != -1) {
        bool found = false;
        for (int l = 0; l < m_pending.size() && !found; ++l) {
            const QList<HatchCrossing> &crossings = m_pending[l].crossings;
            for (int j = 0; j + 1 < crossings.size(); j += 2) {
                if (crossings[j].polygon == m_current.polygon || crossings[j + 1].polygon == m_current.polygon) {
                    m_chainLine = l;
                    m_chainCrossing = j;
                    m_leftward = crossings[j].spanInside;
                    found = true;
                    break;
                }
            }
        }
    }
    m_current = HatchCrossing();
}

void HatchConnected::startChain()
{
    findChainStart();
    if (m_pending[m_chainLine].crossings.isEmpty()) {
        endChain();
        return;
    }
    const HatchCrossing a = takeCrossing(true);
    m_linesPath.moveTo(a.x, chainY());
    followLine();
}

void HatchConnected::followLine()
{
    if (m_chainLine < 0 || m_pending[m_chainLine].visited)
        return;
    // Each round draws a span to its far end a, then tries to reach the next span's start b along
    // the boundary. If b is on another polygon or too far round, the chain leaves this line from
    // a.
    while (m_continuing) {
        const HatchCrossing a = takeCrossing(true);
        drawTo(QPointF(a.x, chainY()));
        if (!m_continuing)
            break;
        const HatchCrossing b = takeCrossing(false);
        if (!m_continuing)
            break;
        if (connectAlongContour(a, b, !m_leftward, true))
            drawTo(QPointF(b.x, chainY()));
    }
    if (m_chainLine >= 0)
        m_pending[m_chainLine].visited = true;
}

void HatchConnected::continueChain()
{
    if (m_pending.isEmpty() || m_chainLine < 0)
        return;
    const int next = m_chainLine + 1;
    if (next < m_pending.size()) {
        findNextCrossing(next);
        if (m_chainLine < 0)
            return;
        const HatchCrossing a = m_current;
        m_leftward = m_pending[m_chainLine].crossings[m_chainCrossing].spanInside;
        const HatchCrossing b = takeCrossing(false);
        if (connectAlongContour(a, b, !m_leftward, false)) {
            drawTo(QPointF(b.x, chainY()));
            followLine();
        } else if (m_chainLine >= 0) {
            endChain();
        }
        return;
    }
    if (m_finishing)
        endChain();
}

void HatchConnected::findNextCrossing(int lineIndex)
{
    if (m_chainCrossing == -1)
        return;
    const HatchScanLine &line = m_pending[lineIndex];
    std::vector<int> candidates;
    for (int k = 0; k < line.crossings.size(); ++k)
        if (line.crossings[k].polygon == m_current.polygon)
            candidates.push_back(k);
    if (candidates.empty() || m_current.polygon < 0) {
        endChain();
        return;
    }
    for (int k : candidates) {
        const HatchCrossing &c = line.crossings[k];
        if (c.pointBefore == m_current.pointBefore && c.pointAfter == m_current.pointAfter) {
            m_chainLine = lineIndex;
            m_chainCrossing = k;
            m_continuing = true;
            return;
        }
    }
    const QPolygonF &polygon = (*m_shapePolygons)[m_current.polygon];
    const int count = polygon.size();
    bool sense = walkingSense(m_current.polygon);
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (attempt == 1)
            sense = !sense;
        // Leaving a side with points 3 and 4, useBefore starts at 3 and tests 4, 5, 6 against
        // pointAfter; otherwise the walk starts at 4 and tests 3, 2, 1 against pointBefore.
        const bool useBefore = m_leftward == sense;
        const int start = useBefore ? m_current.pointBefore : m_current.pointAfter;
        const int delta = (useBefore ? 1 : -1);
        int v = wrap(start + delta, count);
        // An empty or one-point polygon wraps straight back to start, so the chain ends before
        // polygon[v] is read.
        if (v == wrap(start, count)) {
            endChain();
            return;
        }
        for (int guard = 0; guard <= count; ++guard) {
            for (int k : candidates) {
                const HatchCrossing &c = line.crossings[k];
                if ((useBefore && v == c.pointAfter) || (!useBefore && v == c.pointBefore)) {
                    // The opposite sense fitted, so the polygon's entry is toggled and
                    // walkingSense returns this sense from now on.
                    if (attempt == 1) {
                        const int at = m_reversed->indexOf(m_current.polygon);
                        if (at >= 0)
                            m_reversed->remove(at);
                        else
                            m_reversed->append(m_current.polygon);
                    }
                    m_chainLine = lineIndex;
                    m_chainCrossing = k;
                    m_continuing = true;
                    return;
                }
            }
            // Tested after the match, since the far point of a side that cuts the new line may
            // itself lie more than m_step away.
            if (std::abs(polygon[v].y() - line.y) > m_step)
                break;
            v = wrap(v + delta, count);
            if (v == wrap(start, count)) {
                endChain();
                return;
            }
        }
    }
    endChain();
}

bool HatchConnected::connectAlongContour(const HatchCrossing &a, const HatchCrossing &b, bool forward,
                                         bool keepChain)
{
    if (a.pointBefore == b.pointBefore && a.pointAfter == b.pointAfter)
        return true;
    const double y = chainY();
    if (a.polygon >= 0 && a.polygon < m_shapePolygons->size()) {
        const QPolygonF &polygon = (*m_shapePolygons)[a.polygon];
        const int count = polygon.size();
        bool sense = walkingSense(a.polygon);
        for (int attempt = 0; attempt < 2 && count > 0; ++attempt) {
            if (attempt == 1)
                sense = !sense;
            // With a on side 3-4 and b on side 6-7, delta 1 draws points 4, 5, 6; delta -1 starts
            // at 3 and wraps past 0 down to 7.
            const int delta = sense == forward ? 1 : -1;
            const int from = wrap(forward == sense ? a.pointAfter : a.pointBefore, count);
            const int to = wrap(forward == sense ? b.pointBefore : b.pointAfter, count);
            // The whole way is checked before any of it is drawn, so a refused route leaves no
            // points in the path.
            bool near = true;
            for (int v = from, guard = 0; guard <= count; v = wrap(v + delta, count), ++guard) {
                if (std::abs(polygon[v].y() - y) > m_step) {
                    near = false;
                    break;
                }
                if (v == to)
                    break;
            }
            if (!near)
                continue;
            drawTo(polygon[from]);
            for (int v = from, guard = 0; v != to && guard <= count; ++guard) {
                v = wrap(v + delta, count);
                drawTo(polygon[v]);
            }
            return true;
        }
    }
    // b was already taken off its line and must go back before endChain drops empty lines and
    // resets m_chainLine. A leftward take at index 3 left the index at 2, hence the + 1.
    if (m_chainLine >= 0) {
        QList<HatchCrossing> &crossings = m_pending[m_chainLine].crossings;
        const int at = std::min(int(crossings.size()), m_leftward ? m_chainCrossing + 1 : m_chainCrossing);
        crossings.insert(std::max(0, at), b);
    }
    m_current = a;
    if (keepChain)
        m_continuing = false;
    else
        endChain();
    return false;
}

// Emptied lines are dropped here and not during a chain, since removal shifts the indexes of the
// lines behind; --i revisits the slot the next line moved into.
void HatchConnected::endChain()
{
    m_chainLine = -1;
    m_chainCrossing = -1;
    m_continuing = false;
    for (int i = 0; i < m_pending.size(); ++i) {
        m_pending[i].visited = false;
        if (m_pending[i].crossings.isEmpty()) {
            m_pending.removeAt(i);
            --i;
        }
    }
}

void HatchConnected::addScanLine(int, const HatchScanLine &line, const QList<QPolygonF> &polygons,
                                 QVector<qint32> &reversedPolygons, double)
{
    if (line.crossings.size() < 2)
        return;
    m_shapePolygons = &polygons;
    m_reversed = &reversedPolygons;
    m_pending << line;
    if (m_chainLine == -1 && !m_pending.isEmpty())
        startChain();
    continueChain();
}

// Ends the open chain and starts at most one more per call, so false means another call is needed.
// Even a chain that has used up the last line returns false: its emptied line leaves m_pending in
// the next call's endChain.
bool HatchConnected::finishShape(const QList<QPolygonF> &polygons, QVector<qint32> &reversedPolygons, double)
{
    m_shapePolygons = &polygons;
    m_reversed = &reversedPolygons;
    m_finishing = true;
    if (!m_pending.isEmpty()) {
        int guard = 0;
        while (m_chainLine != -1 && !m_pending.isEmpty() && ++guard < 1000000)
            continueChain();
        if (!m_pending.isEmpty())
            startChain();
    }
    return m_pending.isEmpty();
}
