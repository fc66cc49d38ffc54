#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QXmlStreamAttributes>

// The presentation properties of one element as text, one string per
// property; an empty string means the property was not given.
struct Style {
    enum Field {
        Id, Color, ColorOpacity, CompOp, ClipPath, Display, Fill, FillRule, FillOpacity,
        FontFamily, FontSize, FontStyle, FontWeight, FontVariant, GradientTransform,
        GradientUnits, Offset, Opacity, Rotation, SpreadMethod, StopColor, StopOpacity,
        Stroke, StrokeDasharray, StrokeDashoffset, StrokeLinecap, StrokeLinejoin,
        StrokeMiterlimit, StrokeOpacity, StrokeWidth, TextAnchor, Transform, IsVector,
        VectorEffect, Visibility, HasDashedPath, DashedPath, FieldCount
    };
    using PropertyPairs = QList<QPair<QString, QString>>;

    Style() = default;
    explicit Style(const PropertyPairs &pairs);
    explicit Style(const QString &styleText);
    explicit Style(const QXmlStreamAttributes &attributes);

    QString &operator[](Field f) { return fields[f]; }
    const QString &operator[](Field f) const { return fields[f]; }
    const QString &id() const { return fields[Id]; }

    void applyProperties(const PropertyPairs &pairs);
    // One property; a "style" text is only remembered, for the caller to apply last.
    void applyProperty(QStringView name, QStringView value, QString &styleText, bool &haveStyle);
    // Every empty field that is inherited takes the other record's value.
    void fillFrom(const Style &other);
    bool operator==(const Style &o) const;

    QString fields[FieldCount];
};

using StyleSheet = QHash<QString, Style>;

Style mergeStyles(const Style &a, const Style &b);
Style mergeStyles(const Style &a, const Style &b, const Style &c);

Style::PropertyPairs parseStyleDeclarations(const QString &text);
Style::PropertyPairs attributePairs(const QXmlStreamAttributes &attributes);
void parseStyleSheet(StyleSheet &sheet, const QString &text);
Style styleForClass(const StyleSheet &sheet, const QString &elementName, const QString &className);
bool hasStyleForClass(const StyleSheet &sheet, const QString &elementName, const QString &className);
