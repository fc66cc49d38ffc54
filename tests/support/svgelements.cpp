#include "tests/support/svgelements.h"

#include <QList>
#include <QRegularExpression>

QTransform svgTransformOf(const QString &text)
{
    QTransform all;
    static const QRegularExpression part(QStringLiteral("(matrix|translate|scale|rotate)\\s*\\(([^)]*)\\)"));
    static const QRegularExpression separator(QStringLiteral("[\\s,]+"));
    for (auto it = part.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QList<double> v;
        for (const QString &n : m.captured(2).split(separator, Qt::SkipEmptyParts))
            v << n.toDouble();
        QTransform step;
        const QString kind = m.captured(1);
        if (kind == QLatin1String("matrix") && v.size() == 6)
            step = QTransform(v[0], v[1], v[2], v[3], v[4], v[5]);
        else if (kind == QLatin1String("translate") && !v.isEmpty())
            step = QTransform::fromTranslate(v[0], v.size() > 1 ? v[1] : 0.0);
        else if (kind == QLatin1String("scale") && !v.isEmpty())
            step = QTransform::fromScale(v[0], v.size() > 1 ? v[1] : v[0]);
        else if (kind == QLatin1String("rotate") && !v.isEmpty()) {
            const QPointF c = v.size() > 2 ? QPointF(v[1], v[2]) : QPointF();
            step = QTransform::fromTranslate(-c.x(), -c.y()) * QTransform().rotate(v[0])
                   * QTransform::fromTranslate(c.x(), c.y());
        }
        all = step * all;
    }
    return all;
}

void walkSvgElements(const QByteArray &svg,
                     const std::function<bool(const QXmlStreamReader &xml, const QTransform &transform)> &visit)
{
    QList<QTransform> stack{QTransform()};
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            stack.removeLast();
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        stack << svgTransformOf(xml.attributes().value(QLatin1String("transform")).toString()) * stack.last();
        if (visit(xml, stack.last()))
            return;
    }
}

QPolygonF svgPathPoints(const QString &d, const QTransform &transform)
{
    static const QRegularExpression number(QStringLiteral("-?[0-9]*\\.?[0-9]+(e-?[0-9]+)?"));
    QList<double> v;
    for (auto it = number.globalMatch(d); it.hasNext();)
        v << it.next().captured(0).toDouble();
    QPolygonF points;
    for (int i = 0; i + 1 < v.size(); i += 2)
        points << transform.map(QPointF(v[i], v[i + 1]));
    return points;
}
