#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QSharedData>
#include <QString>
#include <QXmlStreamAttributes>

// The presentation properties of one element as text, one string per
// property; an empty string means the property was not given.
//
// Copies share the properties other than the id until one of them changes
// one (a drawing of text has a hundred thousand glyph nodes whose styles
// differ only in their ids): reading a field through a non-const record
// makes the record's own copy first.
struct Style {
    enum Field {
        Id, Color, ColorOpacity, CompOp, ClipPath, Display, Fill, FillRule, FillOpacity,
        FontFamily, FontSize, FontStyle, FontWeight, FontVariant, GradientTransform,
        GradientUnits, Offset, Opacity, Rotation, SpreadMethod, StopColor, StopOpacity,
        Stroke, StrokeDasharray, StrokeDashoffset, StrokeLinecap, StrokeLinejoin,
        StrokeMiterlimit, StrokeOpacity, StrokeWidth, TextAnchor, Transform, IsVector,
        VectorEffect, Visibility, HasDashedPath, DashedPath, Mask, LetterSpacing, MarkerStart, MarkerMid,
        MarkerEnd, FieldCount
    };
    using PropertyPairs = QList<QPair<QString, QString>>;

    Style() = default;
    explicit Style(const PropertyPairs &pairs);
    explicit Style(const QString &styleText);
    // An element's properties: its "style" declarations win over the class
    // rules given, which win over its presentation attributes; a rule's
    // important declarations win over the "style" declarations, and the
    // important "style" declarations over everything.
    explicit Style(const QXmlStreamAttributes &attributes);
    Style(const QXmlStreamAttributes &attributes, const Style &classRules);

    QString &operator[](Field f) { return f == Id ? idText : own()[f]; }
    const QString &operator[](Field f) const { return f == Id ? idText : shared ? shared->fields[f] : nullText(); }
    const QString &id() const { return idText; }
    // Whether the field's value came from a declaration marked "!important"
    // (kept while rules and declarations are cascaded).
    bool isImportant(Field f) const { return shared && (shared->important >> f) & 1; }
    void setImportant(Field f, bool important);
    // One declaration of a style text: an important one gives way to no
    // ordinary one.
    void declare(Field f, QStringView value, bool important);

    void applyProperties(const PropertyPairs &pairs);
    // One property; a "style" text is only remembered, for the caller to apply last.
    void applyProperty(QStringView name, QStringView value, QString &styleText, bool &haveStyle);
    // Every empty field that is inherited takes the other record's value.
    void fillFrom(const Style &other);
    bool operator==(const Style &o) const;
    // The fields other than the id hold the same texts.
    bool sameFieldsAs(const Style &o) const;
    // Takes the other record's fields but the id, shared with it.
    void shareFieldsOf(const Style &o) { shared = o.shared; }
    // True when both records share their fields other than the id.
    bool sharesFieldsWith(const Style &o) const { return shared == o.shared; }

private:
    struct Fields : QSharedData {
        QString fields[FieldCount];
        quint64 important = 0; // a bit per field
    };
    // The fields of this record alone, made or copied when shared.
    QString *own();
    static const QString &nullText();

    QString idText;
    // Null while no field but the id was set.
    QSharedDataPointer<Fields> shared;
};

using StyleSheet = QHash<QString, Style>;

Style mergeStyles(const Style &a, const Style &b);
Style mergeStyles(const Style &a, const Style &b, const Style &c);

Style::PropertyPairs parseStyleDeclarations(const QString &text);
Style::PropertyPairs attributePairs(const QXmlStreamAttributes &attributes);
void parseStyleSheet(StyleSheet &sheet, const QString &text);
// Rules of style sheets combined: as fillFrom, and a clip path or a mask the record
// does not give is taken from the rule as well; an important field of the rule
// wins over one of the record that is not.
void fillFromRule(Style &style, const Style &rule);
Style styleForClass(const StyleSheet &sheet, const QString &elementName, const QString &className);
bool hasStyleForClass(const StyleSheet &sheet, const QString &elementName, const QString &className);
