#include "common/svg/nodes/style.h"

#include <QRegularExpression>

namespace {

// Fields that are not taken from another record by fillFrom.
bool isInherited(int field)
{
    return field != Style::Id && field != Style::ClipPath && field != Style::GradientUnits;
}

struct NamedField {
    const char *name;
    Style::Field field;
};

// Names other than "id", "xml:id", "style" and the stroke family.
const NamedField plainNames[] = {
    {"color", Style::Color}, {"color-opacity", Style::ColorOpacity}, {"comp-op", Style::CompOp},
    {"clip-path", Style::ClipPath}, {"clip-rule", Style::FillRule}, {"display", Style::Display},
    {"fill", Style::Fill}, {"fill-rule", Style::FillRule}, {"fill-opacity", Style::FillOpacity},
    {"font-family", Style::FontFamily}, {"font-size", Style::FontSize},
    {"font-style", Style::FontStyle}, {"font-weight", Style::FontWeight},
    {"font-variant", Style::FontVariant}, {"gradientTransform", Style::GradientTransform},
    {"gradientUnits", Style::GradientUnits}, {"offset", Style::Offset}, {"opacity", Style::Opacity},
    {"rotation", Style::Rotation}, {"spreadMethod", Style::SpreadMethod},
    {"stop-color", Style::StopColor}, {"stop-opacity", Style::StopOpacity},
    {"text-anchor", Style::TextAnchor}, {"transform", Style::Transform},
    {"isVector", Style::IsVector}, {"vector-effect", Style::VectorEffect},
    {"visibility", Style::Visibility}, {"hasDashedPath", Style::HasDashedPath},
    {"dashedPath", Style::DashedPath},
};

const NamedField strokeSuffixes[] = {
    {"-dasharray", Style::StrokeDasharray}, {"-dashoffset", Style::StrokeDashoffset},
    {"-linecap", Style::StrokeLinecap}, {"-linejoin", Style::StrokeLinejoin},
    {"-miterlimit", Style::StrokeMiterlimit}, {"-opacity", Style::StrokeOpacity},
    {"-width", Style::StrokeWidth},
};

bool blankFreeIsEmpty(const QString &text)
{
    QString copy = text.simplified();
    copy.remove(QLatin1Char(' '));
    return copy.isEmpty();
}

} // namespace

Style::Style(const PropertyPairs &pairs)
{
    applyProperties(pairs);
}

Style::Style(const QString &styleText)
{
    applyProperties(parseStyleDeclarations(styleText));
}

Style::Style(const QXmlStreamAttributes &attributes)
{
    applyProperties(attributePairs(attributes));
}

void Style::applyProperties(const PropertyPairs &pairs)
{
    bool haveStyle = false;
    QString styleText;
    for (const auto &pair : pairs) {
        const QString &name = pair.first;
        if (name.isEmpty())
            continue;
        if (name == QLatin1String("id")) {
            fields[Id] = pair.second.trimmed();
        } else if (name == QLatin1String("xml:id")) {
            if (fields[Id].isEmpty())
                fields[Id] = pair.second.trimmed();
        } else if (name.startsWith(QLatin1String("stroke"))) {
            const QStringView rest = QStringView(name).mid(6);
            if (rest.isEmpty()) {
                fields[Stroke] = pair.second;
            } else {
                for (const auto &s : strokeSuffixes) {
                    if (rest == QLatin1String(s.name)) {
                        fields[s.field] = pair.second;
                        break;
                    }
                }
            }
        } else if (name == QLatin1String("style")) {
            haveStyle = true;
            styleText = pair.second;
        } else {
            for (const auto &n : plainNames) {
                if (name == QLatin1String(n.name)) {
                    fields[n.field] = pair.second;
                    break;
                }
            }
        }
    }
    if (haveStyle)
        fillFrom(Style(styleText));
}

void Style::fillFrom(Style other)
{
    for (int i = 0; i < FieldCount; ++i) {
        if (isInherited(i) && fields[i].isEmpty())
            fields[i] = other.fields[i];
    }
}

bool Style::operator==(const Style &o) const
{
    for (int i = 0; i < FieldCount; ++i)
        if (fields[i] != o.fields[i])
            return false;
    return true;
}

Style mergeStyles(const Style &a, const Style &b)
{
    Style result = a;
    result.fillFrom(b);
    return result;
}

Style mergeStyles(const Style &a, const Style &b, const Style &c)
{
    return mergeStyles(a, mergeStyles(b, c));
}

Style::PropertyPairs parseStyleDeclarations(const QString &text)
{
    Style::PropertyPairs pairs;
    if (blankFreeIsEmpty(text))
        return pairs;
    // Values may hold the commas and percent signs of functional colours
    // such as rgb(100%,0%,0%), which converters write into style text.
    static const QRegularExpression re(QStringLiteral("\\s*([\\w.#-]*)\\s*:\\s*([\\(\\)\\w\\s.,%#-]*);*"));
    auto it = re.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        pairs.append({m.captured(1), m.captured(2)});
    }
    return pairs;
}

Style::PropertyPairs attributePairs(const QXmlStreamAttributes &attributes)
{
    Style::PropertyPairs pairs;
    pairs.reserve(attributes.size());
    for (const auto &a : attributes) {
        if (!a.qualifiedName().isEmpty())
            pairs.append({a.qualifiedName().toString(), a.value().toString()});
    }
    return pairs;
}

void parseStyleSheet(StyleSheet &sheet, const QString &text)
{
    if (blankFreeIsEmpty(text))
        return;
    static const QRegularExpression re(
        QStringLiteral("\\s*(\\w*).{0,1}(\\w*)\\s*\\{\\s*([\\(\\)\\w:;.#-]*)\\s*\\}"));
    auto it = re.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        const QString key = m.captured(1) + QLatin1Char('.') + m.captured(2);
        sheet[key] = Style(m.captured(3));
    }
}

Style styleForClass(const StyleSheet &sheet, const QString &elementName, const QString &className)
{
    Style result = sheet.value(elementName + QLatin1Char('.') + className);
    result.fillFrom(sheet.value(QLatin1Char('.') + className));
    return result;
}

bool hasStyleForClass(const StyleSheet &sheet, const QString &elementName, const QString &className)
{
    return sheet.contains(elementName + QLatin1Char('.') + className)
        || sheet.contains(QLatin1Char('.') + className);
}
