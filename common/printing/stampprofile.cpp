/*
 * Holds the inner control points of a curve from (0, 0) to (1, 1), edits them by index, stores
 * them as XML text and evaluates the curve. The two end points are not stored: controls(true) adds
 * them, and valueAlongProfile works on that extended list. Points keep the order they were given
 * in, since sorting happens on a copy during evaluation. A bad index is logged and leaves the
 * points unchanged.
 */
#include "common/printing/stampprofile.h"

#include <QDebug>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>

QVector<QPointF> StampProfile::controls(bool withEndPoints) const
{
    if (!withEndPoints)
        return m_controls;
    QVector<QPointF> points;
    points.reserve(m_controls.size() + 2);
    points << QPointF(0, 0) << m_controls << QPointF(1, 1);
    return points;
}

QPointF StampProfile::getControl(int index) const
{
    if (!isValidIndex(index)) {
        qCritical() << "Cannot access control point at index:" << index;
        return QPointF(0, 0);
    }
    return m_controls[index];
}

void StampProfile::setControl(int index, const QPointF &point)
{
    if (!isValidIndex(index)) {
        qCritical() << "Cannot set control point at index:" << index;
        return;
    }
    m_controls[index] = point;
}

void StampProfile::adjustControl(int index, const QPointF &offset)
{
    if (!isValidIndex(index)) {
        qCritical() << "Cannot adjust control point at index:" << index;
        return;
    }
    m_controls[index] += offset;
}

void StampProfile::removeControl(int index)
{
    if (!isValidIndex(index)) {
        qCritical() << "Cannot remove control point at index:" << index;
        return;
    }
    m_controls.remove(index);
}

// Six significant digits are kept, so 0.12345678 comes back as 0.123457 after a round trip through
// controlsFromString.
QString StampProfile::toString() const
{
    QString text;
    QXmlStreamWriter writer(&text);
    writer.setAutoFormatting(false);
    writer.writeStartElement("list");
    for (const QPointF &p : m_controls) {
        writer.writeEmptyElement("element");
        writer.writeAttribute("x", QString::number(p.x(), 'g', 6));
        writer.writeAttribute("y", QString::number(p.y(), 'g', 6));
    }
    writer.writeEndElement();
    return text;
}

QVector<QPointF> StampProfile::controlsFromString(const QString &text)
{
    QVector<QPointF> points;
    if (text.isEmpty())
        return points;
    QXmlStreamReader reader(text);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("element")) {
            const auto attributes = reader.attributes();
            points << QPointF(attributes.value("x").toDouble(), attributes.value("y").toDouble());
        }
    }
    // An XML error also discards the points read before it, so a damaged text never yields half a
    // curve.
    if (reader.hasError()) {
        qCritical().noquote() << "XML error:" << reader.errorString();
        return {};
    }
    return points;
}

double StampProfile::valueAlongProfile(double t) const
{
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    // The curve runs through the points by increasing x, as the profile
    // control shows it, whatever order they were stored or typed in; points
    // at the same x keep their order.
    QVector<QPointF> points = controls(true);
    // The end points stay outside the sorted range; with no controls the range is empty.
    std::stable_sort(points.begin() + 1, points.end() - 1,
                     [](const QPointF &a, const QPointF &b) { return a.x() < b.x(); });
    for (int i = 1; i < points.size(); ++i) {
        const QPointF &previous = points[i - 1];
        const QPointF &current = points[i];
        // Getting here means t lies beyond the previous x, so the divisor below is above zero even
        // where points share an x. With one control (0.5, 0.2), t = 0.75 gives 0.2 + 0.25 / 0.5 *
        // 0.8 = 0.6.
        if (t == current.x())
            return current.y();
        if (t < current.x())
            return previous.y() + (t - previous.x()) / (current.x() - previous.x()) * (current.y() - previous.y());
    }
    // The last point has x = 1, so a t between 0 and 1 has returned by now; a NaN gets here
    // because every comparison with it is false.
    qCritical() << "Invalid t value for profile:" << t;
    return -1;
}
