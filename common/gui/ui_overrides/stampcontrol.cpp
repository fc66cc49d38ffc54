/*
 * Edits a profile curve through control points kept in unit-square coordinates. toItem and
 * toProfile convert to and from pixels using the graph rectangle that layout() caches. Mouse and
 * key handlers maintain a selection of point indices paired with start positions, and
 * adjustControlLocations moves the points from those starts, so restartSelection must run before
 * each new gesture. The order of points by x is what the neighbour limits and the insertion of new
 * points rely on. Changes to the points are announced through controlsUpdated.
 */
#include "common/gui/ui_overrides/stampcontrol.h"

#include <QCursor>
#include <QDebug>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>

StampControl::StampControl(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setActiveFocusOnTab(true);
    setAntialiasing(true);
    setSmooth(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
}

// ---------------------------------------------------------------- profile string

QVector<QPointF> StampControl::controlsFromString(const QString &data)
{
    QVector<QPointF> result;
    // An empty profile is valid, but the XML reader would report it as a premature end of
    // document.
    if (data.isEmpty())
        return result;
    QXmlStreamReader reader(data);
    while (!reader.atEnd()) {
        reader.readNext();
        // An empty element yields a start and an end token, so testing for the start counts it
        // once. A missing or unreadable number becomes 0.
        if (reader.isStartElement() && reader.name() == QLatin1String("element"))
            result.append(QPointF(reader.attributes().value("x").toDouble(),
                                  reader.attributes().value("y").toDouble()));
    }
    if (reader.hasError()) {
        qCritical() << "XML error:" << reader.errorString();
        // Points read before the error are dropped too, so a damaged string gives an empty profile
        // and not a partial one.
        return {};
    }
    return result;
}

QString StampControl::controlsToString(const QVector<QPointF> &controls)
{
    QString out;
    QXmlStreamWriter writer(&out);
    writer.writeStartElement("list");
    for (const QPointF &p : controls) {
        writer.writeEmptyElement("element");
        writer.writeAttribute("x", QString::number(p.x(), 'g', 6));
        writer.writeAttribute("y", QString::number(p.y(), 'g', 6));
    }
    writer.writeEndElement();
    return out;
}

void StampControl::loadFromString(const QString &data)
{
    points = controlsFromString(data);
    // Shown, edited and stored by increasing x: the curve the machine burns
    // runs through the points in that order (points stored or typed out of
    // order drew a line doubling back, and dragging was held between the
    // wrong neighbours).
    std::stable_sort(points.begin(), points.end(), [](const QPointF &a, const QPointF &b) { return a.x() < b.x(); });
    // The selection refers to points by index, and those indices mean nothing in the new list.
    selection.clear();
    emit controlsUpdated();
    update();
}

QString StampControl::createDatabaseString() const
{
    return controlsToString(points);
}

// ---------------------------------------------------------------- geometry

void StampControl::layout() const
{
    const QRectF bounds = boundingRect();
    // Called before each conversion, so the font is measured again only when the item's bounds
    // change. The font itself is not part of this check.
    if (layoutValid && bounds == laidOutBounds)
        return;
    const QFontMetricsF metrics(font);
    inkWidth = metrics.horizontalAdvance(tr("Ink")) + 20;
    baseWidth = metrics.horizontalAdvance(tr("Base")) + 20;
    labelHeight = metrics.height();
    // Leaves margins for the two captions. With a width of 300, baseWidth 50 and inkWidth 40, the
    // graph runs from x = 50 to 259.
    graph = bounds.adjusted(baseWidth, 0, -(inkWidth + 1), -1);
    laidOutBounds = bounds;
    layoutValid = true;
}

QPointF StampControl::toItem(const QPointF &p) const
{
    layout();
    // Profile x runs from right to left and y downwards. In a graph from 50 to 250, x = 0.25 lands
    // at 200, and toProfile turns 200 back into 0.25.
    return QPointF(graph.right() - graph.width() * p.x(), graph.top() + graph.height() * p.y());
}

QPointF StampControl::toProfile(const QPointF &item) const
{
    layout();
    // An item without a size has no graph to divide by. The result is otherwise not clamped, so
    // positions outside the graph give values outside 0 to 1.
    if (graph.width() <= 0 || graph.height() <= 0)
        return QPointF();
    return QPointF(1 - (item.x() - graph.left()) / graph.width(), (item.y() - graph.top()) / graph.height());
}

int StampControl::controlAt(const QPointF &position) const
{
    int best = -1;
    // Nearest point within a square of 5 pixels to each side. The second condition below admits a
    // distance of exactly 5, and on a tie the lower index stays.
    double bestDistance = 5.0;
    for (int i = 0; i < points.size(); ++i) {
        const QPointF d = toItem(points[i]) - position;
        const double distance = std::max(std::abs(d.x()), std::abs(d.y()));
        if (distance < bestDistance || (distance == bestDistance && best == -1)) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

bool StampControl::isSelected(int index) const
{
    return std::any_of(selection.begin(), selection.end(), [index](const auto &e) { return e.first == index; });
}

QVector<int> StampControl::selectedIndices() const
{
    QVector<int> out;
    for (const auto &e : selection)
        out.append(e.first);
    return out;
}

// Takes the current positions as the start of the next move. Without it a new gesture would begin
// where the points stood before the last one.
void StampControl::restartSelection()
{
    for (auto &e : selection)
        if (e.first >= 0 && e.first < points.size())
            e.second = points[e.first];
}

// ---------------------------------------------------------------- painting

void StampControl::paint(QPainter *painter)
{
    if (!painter)
        return;
    layout();
    painter->setFont(font);
    QPolygonF curve;
    // The fixed ends (0, 0) and (1, 1) are not in points, so they are added here and cannot be
    // selected or dragged.
    curve << toItem(QPointF(0, 0));
    for (const QPointF &p : points)
        curve << toItem(p);
    curve << toItem(QPointF(1, 1));
    painter->setPen(QPen(Qt::blue));
    painter->setBrush(Qt::NoBrush);
    painter->drawPolyline(curve);
    painter->setPen(Qt::black);
    painter->setBrush(Qt::black);
    painter->drawRect(QRect(int(graph.right()), 0, int(inkWidth), 7));
    painter->drawText(QPoint(int(graph.right() + 10), int(labelHeight + 8)), tr("Ink"));
    painter->drawText(QPoint(10, int(graph.bottom() - 8)), tr("Base"));
    painter->setPen(QPen(Qt::blue));
    for (int i = 0; i < points.size(); ++i) {
        painter->setBrush(isSelected(i) ? Qt::magenta : Qt::gray);
        painter->drawEllipse(toItem(points[i]), 2.5, 2.5);
    }
    const QPen frame(QBrush(Qt::gray), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter->setPen(frame);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(boundingRect().adjusted(0.5, 0.5, -1, -1));
}

// ---------------------------------------------------------------- editing

void StampControl::adjustControlLocations(const QPointF &from, const QPointF &to)
{
    // from and to are profile coordinates, and only their difference counts. All selected points
    // get the same offset, so the group keeps its shape.
    if (selection.isEmpty())
        return;
    double dx = to.x() - from.x(), dy = to.y() - from.y();
    // Bounds of the selection's start positions.
    double left = selection.first().second.x(), right = left;
    double top = selection.first().second.y(), bottom = top;
    for (const auto &e : selection) {
        left = std::min(left, e.second.x());
        right = std::max(right, e.second.x());
        top = std::min(top, e.second.y());
        bottom = std::max(bottom, e.second.y());
    }
    const QRectF b(QPointF(left, top), QPointF(right, bottom));
    // Horizontally the group stops 0.01 short of either end: with left = 0.1 and dx = -0.3, dx
    // becomes -0.09 and the point rests at 0.01. Vertically it may reach 0 and 1.
    if (-dx > b.left() - 0.01)
        dx = -(b.left() - 0.01);
    else if (dx > 1 - b.right() - 0.01)
        dx = 1 - b.right() - 0.01;
    if (-dy > b.top())
        dy = -b.top();
    else if (dy > 1 - b.bottom())
        dy = 1 - b.bottom();
    // Unselected neighbours limit the move so that the order by x survives. A point at 0.3 with a
    // neighbour at 0.5 gets at most dx = 0.19. Selected neighbours move along and need no limit.
    for (const auto &[k, s] : selection) {
        if (k - 1 >= 0 && k - 1 < points.size() && !isSelected(k - 1))
            dx = std::max(dx, points[k - 1].x() - s.x() + 0.01);
        if (k + 1 >= 0 && k + 1 < points.size() && !isSelected(k + 1))
            dx = std::min(dx, points[k + 1].x() - s.x() - 0.01);
    }
    for (const auto &[k, s] : selection) {
        if (k < 0 || k >= points.size()) {
            qCritical() << "Cannot access control point at index:" << k;
            continue;
        }
        // Written from the start position, not the current one, so the repeated calls of one drag
        // do not add up.
        points[k] = s + QPointF(dx, dy);
    }
    emit controlsUpdated();
    update();
}

void StampControl::updateCursor()
{
    if (hovering || dragging)
        setCursor(pressed ? Qt::ClosedHandCursor : Qt::OpenHandCursor);
    else
        setCursor(Qt::ArrowCursor);
    // Also the repaint for a changed selection: the press handler requests no other.
    update();
}

void StampControl::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    pressed = true;
    pressPosition = event->localPos();
    const int i = controlAt(pressPosition);
    hovering = i != -1;
    // With Ctrl or Shift a press toggles the point. Without, it selects just that point, unless
    // the point is already selected: then the whole selection stays, so that a group can be
    // dragged by one of its members.
    if (event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier)) {
        if (isSelected(i))
            selection.erase(std::remove_if(selection.begin(), selection.end(),
                                           [i](const auto &e) { return e.first == i; }),
                            selection.end());
        else if (i != -1)
            selection.append({i, points[i]});
    } else if (i == -1) {
        selection.clear();
    } else if (!isSelected(i)) {
        selection = {{i, points[i]}};
    }
    updateCursor();
    // Key events reach the item only while it has focus.
    forceActiveFocus(Qt::MouseFocusReason);
    restartSelection();
    event->accept();
}

void StampControl::handleMove(const QPointF &position)
{
    if (pressed && !dragging) {
        const QPointF d = position - pressPosition;
        // Small jitter during a click must not move points, so a drag starts only beyond 2.5
        // pixels, and only if something is selected.
        if (std::max(std::abs(d.x()), std::abs(d.y())) > 2.5) {
            dragging = !selection.isEmpty();
            updateCursor();
        }
    }
    if (pressed && dragging) {
        // Measured from the press, not from the previous event, so a point held at a limit meets
        // the pointer again when it comes back.
        adjustControlLocations(toProfile(pressPosition), toProfile(position));
        return;
    }
    hovering = controlAt(position) != -1;
    updateCursor();
}

void StampControl::mouseMoveEvent(QMouseEvent *event)
{
    handleMove(event->localPos());
}

void StampControl::mouseReleaseEvent(QMouseEvent *event)
{
    // Both flags are cleared before handleMove, which then only refreshes hover and cursor and
    // leaves the points where the last move put them.
    pressed = false;
    dragging = false;
    handleMove(event->localPos());
}

void StampControl::hoverMoveEvent(QHoverEvent *event)
{
    handleMove(event->posF());
}

void StampControl::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QPointF position = event->localPos();
    const int i = controlAt(position);
    if (i == -1) {
        const QPointF p = toProfile(position);
        int at = points.size();
        for (int k = 0; k < points.size(); ++k)
            if (toItem(points[k]).x() < position.x()) {
                at = k;
                break;
            }
        points.insert(at, p);
        selection = {{at, p}};
    } else {
        points.remove(i);
        // Removing a point shifts the indices behind it, which would leave the selection on the
        // wrong points.
        selection.clear();
    }
    emit controlsUpdated();
    updateCursor();
}

void StampControl::keyPressEvent(QKeyEvent *event)
{
    QPointF step;
    switch (event->key()) {
    case Qt::Key_Delete: {
        QVector<int> indices = selectedIndices();
        // Highest index first: removing 1 before 3 would shift the point at 3 to 2.
        std::sort(indices.begin(), indices.end(), std::greater<int>());
        for (int i : indices)
            if (i >= 0 && i < points.size())
                points.remove(i);
        selection.clear();
        emit controlsUpdated();
        update();
        return;
    }
    case Qt::Key_Left: step = QPointF(-0.01, 0); break;
    case Qt::Key_Right: step = QPointF(0.01, 0); break;
    case Qt::Key_Up: step = QPointF(0, 0.01); break;
    case Qt::Key_Down: step = QPointF(0, -0.01); break;
    default:
        // Lets a parent item handle keys that are not used here.
        event->ignore();
        return;
    }
    // Makes each key press start from the current positions. Otherwise a second press would
    // compute the same target again and nothing would move.
    restartSelection();
    adjustControlLocations(QPointF(), step);
}
