#include "common/svg/nodes/style.h"


namespace {

// Fields that are not taken from another record by fillFrom.
bool isInherited(int field)
{
    return field != Style::Id && field != Style::ClipPath && field != Style::Mask && field != Style::GradientUnits;
}

struct NamedField {
    const char *name;
    Style::Field field;
};

// Names other than "id", "xml:id", "style" and the stroke family.
const NamedField plainNames[] = {
    {"color", Style::Color}, {"color-opacity", Style::ColorOpacity}, {"comp-op", Style::CompOp},
    {"clip-path", Style::ClipPath}, {"clip-rule", Style::FillRule}, {"display", Style::Display},
    {"fill", Style::Fill}, {"mask", Style::Mask}, {"fill-rule", Style::FillRule}, {"fill-opacity", Style::FillOpacity},
    {"font-family", Style::FontFamily}, {"font-size", Style::FontSize},
    {"font-style", Style::FontStyle}, {"font-weight", Style::FontWeight},
    {"font-variant", Style::FontVariant}, {"gradientTransform", Style::GradientTransform},
    {"gradientUnits", Style::GradientUnits}, {"letter-spacing", Style::LetterSpacing}, {"offset", Style::Offset}, {"opacity", Style::Opacity},
    {"rotation", Style::Rotation}, {"spreadMethod", Style::SpreadMethod},
    {"stop-color", Style::StopColor}, {"stop-opacity", Style::StopOpacity},
    {"text-anchor", Style::TextAnchor}, {"transform", Style::Transform},
    {"isVector", Style::IsVector}, {"vector-effect", Style::VectorEffect},
    {"visibility", Style::Visibility}, {"hasDashedPath", Style::HasDashedPath},
    {"dashedPath", Style::DashedPath}, {"marker-start", Style::MarkerStart}, {"marker-mid", Style::MarkerMid},
    {"marker-end", Style::MarkerEnd},
};

const NamedField strokeSuffixes[] = {
    {"-dasharray", Style::StrokeDasharray}, {"-dashoffset", Style::StrokeDashoffset},
    {"-linecap", Style::StrokeLinecap}, {"-linejoin", Style::StrokeLinejoin},
    {"-miterlimit", Style::StrokeMiterlimit}, {"-opacity", Style::StrokeOpacity},
    {"-width", Style::StrokeWidth},
};

// True when the text holds nothing but white space.
bool blankFreeIsEmpty(QStringView text)
{
    for (const QChar ch : text)
        if (!ch.isSpace())
            return false;
    return true;
}

} // namespace

namespace {
inline bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}
inline bool isNameChar(QChar c)
{
    return isWordChar(c) || c == QLatin1Char('.') || c == QLatin1Char('#') || c == QLatin1Char('-');
}
// Values may hold the commas and percent signs of functional colours such as
// rgb(100%,0%,0%), which converters write into style text.
inline bool isValueChar(QChar c)
{
    return isNameChar(c) || c.isSpace() || c == QLatin1Char('(') || c == QLatin1Char(')') || c == QLatin1Char(',')
        || c == QLatin1Char('%');
}
} // namespace

namespace {
inline bool isQuote(QChar c)
{
    return c == QLatin1Char('"') || c == QLatin1Char('\'');
}
} // namespace

namespace {
// Where the text in quotes that opens at `open` closes (the closing quote),
// -1 when it does not.
int quotedEnd(QStringView text, int open)
{
    const QChar quote = text[open];
    for (int i = open + 1; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\\'))
            ++i;
        else if (text[i] == quote)
            return i;
    }
    return -1;
}

// Declarations "name: value" separated by semicolons, found anywhere in the
// text the way a global search for the pattern
// \s*([\w.#-]*)\s*:\s*([\(\)\w\s.,%#-]*);* finds them, but that a value
// also takes in texts in quotes whole. A value may end in "!important"
// (the visit is told so); one that ends in another "!" word is no
// declaration, as in style sheets.
template <typename Visit>
void forEachDeclaration(QStringView text, Visit visit)
{
    if (blankFreeIsEmpty(text))
        return;
    const int n = int(text.size());
    const QChar *c = text.data();
    int pos = 0;
    while (pos < n) {
        int i = pos;
        while (i < n && c[i].isSpace())
            ++i;
        const int nameStart = i;
        while (i < n && isNameChar(c[i]))
            ++i;
        const int nameEnd = i;
        while (i < n && c[i].isSpace())
            ++i;
        if (i >= n || c[i] != QLatin1Char(':')) {
            ++pos;
            continue;
        }
        ++i;
        while (i < n && c[i].isSpace())
            ++i;
        const int valueStart = i;
        // A text in quotes (a font's name, a reference) is one value,
        // whatever it holds: semicolons, colons and braces included. One
        // left open runs to the end: the value ends before it, and nothing
        // after it is a declaration.
        bool open = false;
        while (i < n && !open && (isValueChar(c[i]) || isQuote(c[i]))) {
            const int close = isQuote(c[i]) ? quotedEnd(text, i) : i;
            open = close < 0;
            if (!open)
                i = close + 1;
        }
        const int valueEnd = i;
        bool important = false, valid = true;
        if (!open && i < n && c[i] == QLatin1Char('!')) {
            ++i;
            while (i < n && c[i].isSpace())
                ++i;
            const int word = i;
            while (i < n && isWordChar(c[i]))
                ++i;
            important = QStringView(c + word, i - word).compare(QLatin1String("important"), Qt::CaseInsensitive) == 0;
            valid = important;
            while (i < n && c[i].isSpace())
                ++i;
        }
        while (i < n && c[i] == QLatin1Char(';'))
            ++i;
        if (valid)
            visit(QStringView(c + nameStart, nameEnd - nameStart), QStringView(c + valueStart, valueEnd - valueStart),
                  important);
        pos = open ? n : i;
    }
}

enum SpecialName { UnknownName = -1, StyleName = -2, XmlIdName = -3, MarkerName = -4 };
int fieldForName(QStringView name);
} // namespace

Style::Style(const PropertyPairs &pairs)
{
    applyProperties(pairs);
}

namespace {
// The declarations of a style text; one nested "style" declaration fills
// what the others left empty.
void readStyleText(Style &style, QStringView styleText)
{
    bool haveStyle = false;
    QString nested;
    forEachDeclaration(styleText, [&](QStringView name, QStringView value, bool important) {
        const int field = fieldForName(name);
        if (field > Style::Id) {
            style.declare(Style::Field(field), value, important);
        } else if (field == MarkerName) {
            for (const Style::Field f : {Style::MarkerStart, Style::MarkerMid, Style::MarkerEnd})
                style.declare(f, value, important);
        } else {
            style.applyProperty(name, value, nested, haveStyle);
        }
    });
    if (haveStyle)
        style.fillFrom(Style(nested));
}
} // namespace

Style::Style(const QString &styleText)
{
    readStyleText(*this, styleText);
}

namespace {
// What a rule or a "style" text gives wins over what the record holds, the
// way style sheets cascade over presentation attributes: every field it
// gives replaces the record's, but the id and the gradient's units, which
// only attributes give, and a field the record holds as important that the
// winner gives as an ordinary one.
void overrideWith(Style &style, const Style &winner)
{
    if (winner.sharesFieldsWith(Style()))
        return;
    for (int i = 0; i < Style::FieldCount; ++i) {
        const auto field = Style::Field(i);
        if (field == Style::Id || field == Style::GradientUnits)
            continue;
        const QString &value = winner[field];
        if (value.isEmpty())
            continue;
        const bool important = winner.isImportant(field);
        if (!important && std::as_const(style).isImportant(field))
            continue;
        style[field] = value;
        style.setImportant(field, important);
    }
}

// Once the cascade is done the record no longer tells which values were
// important: what an editor sets later is set as any value.
void forgetImportance(Style &style)
{
    for (int i = 0; i < Style::FieldCount; ++i)
        if (std::as_const(style).isImportant(Style::Field(i)))
            style.setImportant(Style::Field(i), false);
}
} // namespace

Style::Style(const QXmlStreamAttributes &attributes) : Style(attributes, Style())
{
}

Style::Style(const QXmlStreamAttributes &attributes, const Style &classRules)
{
    // The same as applying attributePairs(attributes), without the copies:
    // the last "style" attribute is read in place. Its declarations win
    // over the class rules, which win over the presentation attributes.
    bool haveStyle = false;
    QStringView styleText;
    QString unused;
    for (const auto &a : attributes) {
        const QStringRef name = a.qualifiedName();
        if (name == QLatin1String("style")) {
            haveStyle = true;
            styleText = a.value();
        } else {
            applyProperty(name, a.value(), unused, haveStyle);
        }
    }
    overrideWith(*this, classRules);
    if (haveStyle) {
        Style fromText;
        readStyleText(fromText, styleText);
        overrideWith(*this, fromText);
    }
    forgetImportance(*this);
}

namespace {
// The field a property name fills, dispatched on the first character.
int fieldForName(QStringView name)
{
    if (name.isEmpty())
        return UnknownName;
    if (name.startsWith(QLatin1String("stroke"))) {
        const QStringView rest = name.mid(6);
        if (rest.isEmpty())
            return Style::Stroke;
        for (const auto &s : strokeSuffixes)
            if (rest == QLatin1String(s.name))
                return s.field;
        return UnknownName;
    }
    const char first = char(name.at(0).unicode());
    if (first == 'i' && name == QLatin1String("id"))
        return Style::Id;
    if (first == 'x' && name == QLatin1String("xml:id"))
        return XmlIdName;
    if (first == 's' && name == QLatin1String("style"))
        return StyleName;
    if (first == 'm' && name == QLatin1String("marker"))
        return MarkerName;
    for (const auto &n : plainNames)
        if (n.name[0] == first && name == QLatin1String(n.name))
            return n.field;
    return UnknownName;
}
} // namespace

namespace {
// The text of a field shared with the last value read into the same field on
// this thread: drawings repeat most values ("none", "1", "bevel", the same
// transform), and a shared copy takes neither an allocation nor memory.
// Besides the last value, each field keeps the values read recently in a
// small table by hash, so that the colours a drawing keeps coming back to are
// shared as well.
QString sharedValue(int field, QStringView value)
{
    constexpr int tableSize = 256;
    thread_local QString last[Style::FieldCount];
    thread_local QString recent[Style::FieldCount][tableSize];
    QString &previous = last[field];
    if (value.isEmpty())
        return value.toString();
    if (QStringView(previous) != value) {
        QString &slot = recent[field][qHash(value) & (tableSize - 1)];
        if (QStringView(slot) != value)
            slot = value.toString();
        previous = slot;
    }
    return previous;
}
} // namespace

void Style::applyProperty(QStringView name, QStringView value, QString &styleText, bool &haveStyle)
{
    const int field = fieldForName(name);
    switch (field) {
    case UnknownName:
        return;
    case StyleName:
        haveStyle = true;
        styleText = value.toString();
        return;
    case MarkerName:
        // The short form gives the markers of the start, the corners and the end.
        for (const Field f : {MarkerStart, MarkerMid, MarkerEnd})
            own()[f] = sharedValue(f, value);
        return;
    case XmlIdName:
        if (idText.isEmpty())
            idText = value.trimmed().toString();
        return;
    case Id:
        idText = value.trimmed().toString();
        return;
    default:
        own()[field] = sharedValue(field, value);
        return;
    }
}

void Style::setImportant(Field f, bool important)
{
    static_assert(FieldCount <= 64, "a bit per field");
    const quint64 bit = quint64(1) << f;
    if (important) {
        own();
        shared->important |= bit;
    } else if (isImportant(f)) {
        shared->important &= ~bit;
    }
}

void Style::declare(Field f, QStringView value, bool important)
{
    if (!important && isImportant(f))
        return;
    own()[f] = sharedValue(f, value);
    setImportant(f, important);
}

void Style::applyProperties(const PropertyPairs &pairs)
{
    bool haveStyle = false;
    QString styleText;
    for (const auto &pair : pairs)
        applyProperty(pair.first, pair.second, styleText, haveStyle);
    if (haveStyle)
        overrideWith(*this, Style(styleText));
    forgetImportance(*this);
}

QString *Style::own()
{
    if (!shared)
        shared = new Fields;
    return shared->fields;
}

const QString &Style::nullText()
{
    static const QString none;
    return none;
}

void Style::fillFrom(const Style &other)
{
    const Style &self = *this;
    for (int i = 0; i < FieldCount; ++i) {
        // Most fields are unset on both sides: nothing to copy then.
        const QString &mine = self[Field(i)];
        const QString &theirs = other[Field(i)];
        if (isInherited(i) && mine.isEmpty() && !(mine.isNull() && theirs.isNull()))
            own()[i] = theirs;
    }
}

bool Style::sameFieldsAs(const Style &o) const
{
    if (shared == o.shared)
        return true;
    // An empty text and no text differ: fillFrom takes over the one, not the other.
    for (int i = 0; i < FieldCount; ++i) {
        const QString &a = (*this)[Field(i)], &b = o[Field(i)];
        if (i != Id && (a != b || a.isNull() != b.isNull()))
            return false;
    }
    return true;
}

bool Style::operator==(const Style &o) const
{
    if (idText != o.idText)
        return false;
    if (shared == o.shared)
        return true;
    for (int i = 0; i < FieldCount; ++i)
        if ((*this)[Field(i)] != o[Field(i)])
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
    forEachDeclaration(text, [&](QStringView name, QStringView value, bool) {
        pairs.append({name.toString(), value.toString()});
    });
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

namespace {
// The key of a simple selector ("rect.", ".st0", "rect.st0", "#logo"),
// lower-cased as the reader asks; empty for selectors of other
// kinds (descendants, pseudo-classes, attributes), which no key names.
QString selectorKey(QStringView selector)
{
    const auto isIdentChar = [](QChar c) { return isWordChar(c) || c == QLatin1Char('-'); };
    int i = 0;
    const int n = int(selector.size());
    while (i < n && isIdentChar(selector[i]))
        ++i;
    const QStringView element = selector.left(i);
    QStringView cls;
    // An id selector is kept under "#" and the id, for the element of that id.
    const bool byId = i < n && selector[i] == QLatin1Char('#');
    if (i < n && (selector[i] == QLatin1Char('.') || byId)) {
        const int start = ++i;
        while (i < n && isIdentChar(selector[i]))
            ++i;
        cls = selector.mid(start, i - start);
        if (cls.isEmpty())
            return QString();
    }
    if (i != n || (element.isEmpty() && cls.isEmpty()))
        return QString();
    return (element.toString() + QLatin1Char(byId ? '#' : '.') + cls.toString()).toLower();
}

// The first place from `from` on, outside texts in quotes, where `stop`
// holds for the character; the end of the text when there is none.
template <typename Stop>
int findOutsideQuotes(QStringView text, int from, Stop stop)
{
    for (int i = from; i < text.size(); ++i) {
        if (isQuote(text[i])) {
            const int close = quotedEnd(text, i);
            if (close < 0)
                break;
            i = close;
        } else if (stop(text[i])) {
            return i;
        }
    }
    return int(text.size());
}

// Where the block that opens at `open` ends (after its closing brace),
// blocks nested in it included; the end of the text when it does not.
int blockEnd(QStringView text, int open)
{
    int depth = 0;
    const int close = findOutsideQuotes(text, open, [&](QChar c) {
        if (c == QLatin1Char('{'))
            ++depth;
        return c == QLatin1Char('}') && --depth == 0;
    });
    return close < text.size() ? close + 1 : close;
}

// Where the declarations of a rule that begin at `from` end: at the closing
// brace outside quotes, else at the end of the text.
int declarationsEnd(QStringView text, int from)
{
    return findOutsideQuotes(text, from, [](QChar c) { return c == QLatin1Char('}'); });
}
} // namespace

void parseStyleSheet(StyleSheet &sheet, const QString &text)
{
    if (blankFreeIsEmpty(text))
        return;
    // Rules as style sheets give them: lists of selectors, blanks anywhere,
    // comments; a later rule for the same selector wins in what it gives
    // and keeps what it does not give from the earlier ones. At-rules
    // (media queries and the like) are passed over whole.
    QString css = text;
    for (int at = css.indexOf(QLatin1String("/*")); at >= 0; at = css.indexOf(QLatin1String("/*"), at)) {
        const int end = css.indexOf(QLatin1String("*/"), at + 2);
        css.remove(at, end < 0 ? css.size() - at : end + 2 - at);
    }
    const QStringView all(css);
    int pos = 0;
    while (pos < all.size()) {
        const int open = css.indexOf(QLatin1Char('{'), pos);
        if (open < 0)
            break;
        QStringView selectors = all.mid(pos, open - pos).trimmed();
        // At-rules that end with a semicolon ("@charset", "@import") stand
        // before the rule and take nothing of it.
        while (selectors.startsWith(QLatin1Char('@'))) {
            const int semicolon = findOutsideQuotes(selectors, 0, [](QChar c) { return c == QLatin1Char(';'); });
            if (semicolon >= selectors.size())
                break;
            selectors = selectors.mid(semicolon + 1).trimmed();
        }
        if (selectors.startsWith(QLatin1Char('@')) || selectors.contains(QLatin1Char('}'))) {
            pos = blockEnd(all, open);
            continue;
        }
        const int end = declarationsEnd(all, open + 1);
        const Style rule(all.mid(open + 1, end - open - 1).toString());
        pos = end + 1;
        for (int from = 0; from <= selectors.size();) {
            int comma = int(selectors.indexOf(QLatin1Char(','), from));
            if (comma < 0)
                comma = int(selectors.size());
            const QString key = selectorKey(selectors.mid(from, comma - from).trimmed());
            if (!key.isEmpty())
                overrideWith(sheet[key], rule);
            from = comma + 1;
        }
    }
}

void fillFromRule(Style &style, const Style &rule)
{
    style.fillFrom(rule);
    // A clip and a mask are not inherited, but a rule still gives them.
    for (const Style::Field field : {Style::ClipPath, Style::Mask}) {
        const QString &value = rule[field];
        if (!value.isEmpty() && std::as_const(style)[field].isEmpty())
            style[field] = value;
    }
    // An important declaration of the rule wins over an ordinary one the
    // record holds, however specific its rule.
    for (int i = 0; i < Style::FieldCount; ++i) {
        const auto field = Style::Field(i);
        if (!rule.isImportant(field) || std::as_const(style).isImportant(field)
            || (!isInherited(i) && field != Style::ClipPath && field != Style::Mask))
            continue;
        style[field] = rule[field];
        style.setImportant(field, true);
    }
}

Style styleForClass(const StyleSheet &sheet, const QString &elementName, const QString &className)
{
    Style result = sheet.value(elementName + QLatin1Char('.') + className);
    fillFromRule(result, sheet.value(QLatin1Char('.') + className));
    return result;
}

bool hasStyleForClass(const StyleSheet &sheet, const QString &elementName, const QString &className)
{
    return sheet.contains(elementName + QLatin1Char('.') + className)
        || sheet.contains(QLatin1Char('.') + className);
}
