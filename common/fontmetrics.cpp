#include "common/fontmetrics.h"

#include <QFontMetricsF>
#include <QQmlContext>
#include <QQmlProperty>

#include <algorithm>
#include <limits>

FontMetrics *FontMetrics::inst()
{
    static FontMetrics *instance = new FontMetrics();
    return instance;
}

void FontMetrics::registerToQml(QQmlContext *context)
{
    if (context)
        context->setContextProperty(QStringLiteral("font_metrics"), this);
}

const QFont &FontMetrics::programDefaultFont()
{
    static const QFont font(QStringLiteral("Arial Unicode MS"));
    return font;
}

QFont FontMetrics::defaultFont() const
{
    return programDefaultFont();
}

QString FontMetrics::defaultFontFamily() const
{
    return programDefaultFont().family();
}

double FontMetrics::paintedWidth(const QFont &font, const QString &text) const
{
    const QFontMetricsF metrics(font);
    if (!text.contains(QLatin1Char('\n')))
        return metrics.boundingRect(text).width();
    double width = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        width = std::max(width, metrics.boundingRect(line).width());
    return width;
}

double FontMetrics::paintedWidth(const QString &text) const
{
    return paintedWidth(programDefaultFont(), text);
}

double FontMetrics::paintedWidth(const QFont &font, QObject *object, const QString &propertyName) const
{
    if (!object)
        return 0;
    const QQmlProperty property(object, propertyName);
    if (!property.isValid())
        return 0;
    return paintedWidth(font, property.read().toString());
}

double FontMetrics::paintedHeight(const QFont &font) const
{
    return QFontMetricsF(font).height();
}

double FontMetrics::paintedHeight() const
{
    return paintedHeight(programDefaultFont());
}

double FontMetrics::paintedHeightMultiline(const QFont &font, const QString &text) const
{
    const double big = std::numeric_limits<double>::max();
    return QFontMetricsF(font).boundingRect(QRectF(0, 0, big, big), 0, text).height();
}

double FontMetrics::paintedHeightMultiline(const QString &text) const
{
    return paintedHeightMultiline(programDefaultFont(), text);
}

double FontMetrics::paintedHeightWrapped(const QFont &font, const QString &text, double width) const
{
    const QFontMetricsF metrics(font);
    return metrics.boundingRect(QRectF(0, 0, width, metrics.height() * 1000), Qt::TextWordWrap, text).height();
}

double FontMetrics::paintedHeightWrapped(const QString &text, double width) const
{
    return paintedHeightWrapped(programDefaultFont(), text, width);
}
