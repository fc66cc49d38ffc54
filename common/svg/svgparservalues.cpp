// The value parsers of the SVG reader: numbers, lengths, colours, transform
// lists and path data. They keep no state and never throw; malformed text
// ends a parse early and what was read so far is kept.
#include "common/svg/svgparser.h"

#include <QVarLengthArray>

#include <QRegularExpression>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <stdlib.h>
#include <vector>

namespace {

// ASCII digits only. QChar::isDigit also accepts the digits of other scripts, which the narrowing
// to char in parseNumber would garble.
inline bool isDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

inline bool isSpace(QChar c)
{
    const ushort u = c.unicode();
    return u == ' ' || u == '\t' || u == '\n' || u == '\r' || u == '\f' || u == '\v';
}

// Takes no end pointer: it stops at the first character that is not a space, and the null that
// ends a QString is one.
inline void skipSpaces(const QChar *&str)
{
    while (isSpace(*str))
        ++str;
}

// The list loops go on while this holds. parseNumber consumes at least one character at every such
// start, even for a lone sign or point, and that is what makes those loops end.
inline bool startsNumber(QChar c)
{
    return isDigit(c) || c == QLatin1Char('-') || c == QLatin1Char('+') || c == QLatin1Char('.');
}

// The buffer has room for the 254 characters a number may take and the null written after them.
constexpr int bufferSize = 256;
constexpr int maxBuffered = 254;

// Numbers in drawings have a decimal point whatever the locale the program
// runs in (a decimal comma made "4.5" read as 4).
locale_t cNumericLocale()
{
    // Created at first use and kept for the life of the program. C++ runs this initialisation once
    // even when several threads arrive together.
    static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", locale_t(nullptr));
    return c;
}

// ok is set only when the whole text was a number: "12abc" returns 12 with ok false. Without a C
// locale the conversion falls back to strtod, which follows the locale of the program.
double cLocaleToDouble(const char *text, bool *ok = nullptr)
{
    char *end = nullptr;
    const double v = cNumericLocale() ? strtod_l(text, &end, cNumericLocale()) : std::strtod(text, &end);
    if (ok)
        *ok = end != text && *end == '\0';
    return v;
}

} // namespace

// Reads one number and leaves str just behind it. The characters are copied to a buffer first;
// short plain numbers are then computed from their digits, the others go to the library. "4.5"
// gives digits 45 with one of them after the point, so 45 / 10 = 4.5. A second point ends the
// number, so "1.5.5" is read as 1.5 and leaves ".5" for the next call.
double SvgParser::parseNumber(const QChar *&str)
{
    char buffer[bufferSize];
    int n = 0;
    auto put = [&](QChar c) {
        if (n < maxBuffered)
            buffer[n++] = char(c.unicode());
    };
    // Tested before a character is consumed, so a number over the limit is split and not
    // shortened: of 300 digits the first 254 make one number, and a list loop reads the other 46
    // as the next.
    auto room = [&] { return n < maxBuffered; };

    if (*str == QLatin1Char('-')) {
        put(*str);
        ++str;
    } else if (*str == QLatin1Char('+')) {
        // A plus sign is consumed but not buffered, so a lone "+" leaves the buffer empty and
        // counts as 0.
        ++str;
    }
    while (isDigit(*str) && room()) {
        put(*str);
        ++str;
    }
    if (*str == QLatin1Char('.') && room()) {
        put(*str);
        ++str;
    }
    while (isDigit(*str) && room()) {
        put(*str);
        ++str;
    }
    bool exponent = false;
    if ((*str == QLatin1Char('e') || *str == QLatin1Char('E')) && room()) {
        exponent = true;
        put(*str);
        ++str;
        if ((*str == QLatin1Char('-') || *str == QLatin1Char('+')) && room()) {
            put(*str);
            ++str;
        }
        while (isDigit(*str) && room()) {
            put(*str);
            ++str;
        }
    }
    buffer[n] = '\0';
    if (n == 0)
        return 0.0;
    // Up to 15 digits fit a double exactly, and so do the powers of ten up to
    // 10^15: one division of the two then rounds as the library conversion does.
    static constexpr double powersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    long long digits = 0;
    int digitCount = 0;
    int fraction = 0;
    bool afterPoint = false;
    // Leading zeros count as digits too, so "0.000000000000001" has 16 and goes to the library.
    // Stopping at the 16th digit also keeps the sum well inside a long long.
    for (int i = 0; i < n && !exponent; ++i) {
        const char c = buffer[i];
        if (c == '.') {
            afterPoint = true;
        } else if (c >= '0' && c <= '9') {
            digits = digits * 10 + (c - '0');
            ++digitCount;
            if (afterPoint)
                ++fraction;
        }
        if (digitCount > 15)
            break;
    }
    if (exponent || digitCount > 15)
        return cLocaleToDouble(buffer);
    double value = double(digits);
    // fraction cannot exceed digitCount, which is at most 15 here, so the index stays inside the
    // table.
    if (fraction > 0)
        value /= powersOfTen[fraction];
    // The sign was left out of the digits and is applied last: "-0.5" has digits 5 and fraction 1,
    // giving 0.5 and then -0.5.
    return buffer[0] == '-' ? -value : value;
}

namespace {
// Calls take(value) for each number of a list separated by spaces or commas.
template <typename Take>
void forEachListNumber(const QChar *&str, bool skipPercent, Take take)
{
    // Numbers need no separator when the next one starts clearly: "1-2" gives 1 and -2. One comma
    // is skipped after a number, a second one ends the list, so "1,,2" gives just 1 and leaves str
    // at the second comma.
    skipSpaces(str);
    while (startsNumber(*str)) {
        take(SvgParser::parseNumber(str));
        // The sign must follow its number directly. It is dropped without scaling, so "50%" is
        // passed on as 50.
        if (skipPercent && *str == QLatin1Char('%'))
            ++str;
        skipSpaces(str);
        if (*str == QLatin1Char(','))
            ++str;
        skipSpaces(str);
    }
}

QVector<double> numberList(const QChar *&str, bool skipPercent)
{
    QVector<double> values;
    values.reserve(32);
    forEachListNumber(str, skipPercent, [&](double v) { values.append(v); });
    return values;
}

// The first N numbers of a list, without an allocation; count is how many
// the list holds in all.
template <int N>
struct ShortList {
    double v[N] = {};
    int count = 0;
    // count goes on past N while the extra values are dropped, so a caller can tell a list that is
    // too long from a full one. It adds to what is there already, so a second reading needs a
    // fresh ShortList.
    void read(const QChar *&str, bool skipPercent)
    {
        forEachListNumber(str, skipPercent, [&](double x) {
            if (count < N)
                v[count] = x;
            ++count;
        });
    }
};
} // namespace

QVector<double> SvgParser::parseNumberList(const QChar *&str)
{
    return numberList(str, false);
}

// str moves past the list here as well, so a caller that wants to read the numbers afterwards must
// keep its own copy of the start.
int SvgParser::countNumbers(const QChar *&str)
{
    int count = 0;
    forEachListNumber(str, false, [&](double) { ++count; });
    return count;
}

// The result does not tell which numbers had a percent sign: "50% 20" gives 50 and 20.
QVector<double> SvgParser::parseNumberListWithPercent(const QChar *&str)
{
    return numberList(str, true);
}

// Splits a length into number and unit without converting it: "12.5mm" returns 12.5 with
// UnitMillimetre, and lengthToPixels does the rest. Text that is not wholly a number after the
// suffix is cut, such as "2em" or an empty string, returns 0 with ok false; unitOut is set even
// then.
double SvgParser::parseLength(const QString &text, LengthUnit &unitOut, const SvgParser *parser, bool *ok)
{
    QString t = text.trimmed();
    static const struct { const char *suffix; LengthUnit unit; } suffixes[] = {
        {"px", UnitPixel}, {"pc", UnitPica}, {"pt", UnitPoint}, {"mm", UnitMillimetre},
        {"cm", UnitCentimetre}, {"in", UnitInch},
    };
    bool found = false;
    if (t.endsWith(QLatin1Char('%'))) {
        t.chop(1);
        unitOut = UnitPercent;
        found = true;
    } else if (t.length() >= 2) {
        // The suffixes in the table are all two characters long, so one comparison with the end of
        // the text is enough for each. Case matters: "5MM" matches none of them and fails as a
        // number.
        const QStringView last = QStringView(t).right(2);
        for (const auto &s : suffixes) {
            if (last == QLatin1String(s.suffix)) {
                t.chop(2);
                unitOut = s.unit;
                found = true;
                break;
            }
        }
    }
    if (!found)
        unitOut = parser ? parser->defaultUnit() : UnitNone;
    // Latin-1 as toLatin1 gives it ('?' for what Latin-1 lacks), on the stack.
    QVarLengthArray<char, 64> latin(t.size() + 1);
    // A '?' put in for a foreign character is no part of a number, so the conversion stops there
    // and the length is refused.
    for (int i = 0; i < t.size(); ++i) {
        const ushort u = t.at(i).unicode();
        latin[i] = u > 0xff ? '?' : char(u);
    }
    latin[t.size()] = '\0';
    bool converted = false;
    double value = t.isEmpty() ? 0.0 : cLocaleToDouble(latin.constData(), &converted);
    // Beyond the range of a double (or spelt as infinity) is no length.
    if (!std::isfinite(value))
        converted = false;
    if (ok)
        *ok = converted;
    // What was read before an error is not passed on: "12abc" becomes 0, not 12.
    return converted ? value : 0.0;
}

// Works at 96 pixels to the inch, so 72 pt, 25.4 mm and 2.54 cm all give 96. A percentage comes
// back as its bare number, since there is no reference size here to take it of.
double SvgParser::lengthToPixels(double value, LengthUnit u)
{
    switch (u) {
    case UnitPoint:
        return value * 96.0 / 72.0;
    case UnitMillimetre:
        return value * 96.0 / 25.4;
    case UnitCentimetre:
        return value * 96.0 * 10.0 / 25.4;
    case UnitInch:
        return value * 96.0;
    default:
        return value;
    }
}

namespace {
// The -1 lets parseHexColor test a digit before it computes with it.
int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
} // namespace

// Takes "#" and three groups of one to four hex digits and reduces each group to 8 bits. "#f80"
// and "#ff8800" both give 255, 136, 0. rgb is written only on success.
bool SvgParser::parseHexColor(const QByteArray &text, QRgb &rgb)
{
    if (text.isEmpty() || text[0] != '#' || text.size() > 13)
        return false;
    const int digits = text.size() - 1;
    int perChannel = 0;
    switch (digits) {
    case 3: perChannel = 1; break;
    case 6: perChannel = 2; break;
    case 9: perChannel = 3; break;
    case 12: perChannel = 4; break;
    default: return false;
    }
    int channels[3];
    for (int c = 0; c < 3; ++c) {
        const char *group = text.constData() + 1 + c * perChannel;
        // The whole group is checked, including the low digits that are not used below, so one bad
        // character anywhere refuses the colour.
        for (int i = 0; i < perChannel; ++i)
            if (hexDigit(group[i]) < 0)
                return false;
        // Times 17 doubles the digit, as 8 * 17 = 136 = 0x88, so that "f" reaches the full 255.
        // Longer groups keep their two highest digits: "ff8" counts as 0xff.
        if (perChannel == 1)
            channels[c] = hexDigit(group[0]) * 17;
        else
            channels[c] = hexDigit(group[0]) * 16 + hexDigit(group[1]);
    }
    rgb = qRgb(channels[0], channels[1], channels[2]);
    return true;
}

// A false return tells the caller that the text sets no colour. The tests on the first character
// spare most texts the string comparisons. Until the lookup by name at the end, a failure leaves
// color as it was.
bool SvgParser::parseColor(const QString &text, QColor &color, const SvgParser *parser)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    const QChar first = t.at(0);
    if (first == QLatin1Char('#')) {
        QRgb rgb;
        if (!parseHexColor(t.toLatin1(), rgb))
            return false;
        color = QColor(rgb);
        return true;
    }
    // Returns true even when nothing could be resolved, and color then keeps the caller's value.
    // The inner call gets no parser, so a record that itself says "currentColor" ends there
    // instead of recursing for ever.
    if (first == QLatin1Char('c') && t == QLatin1String("currentColor")) {
        // The reader's own record is the only source of the current colour.
        if (parser)
            parseColorAndOpacity(parser->ownStyle()[Style::Color], parser->ownStyle()[Style::ColorOpacity], color,
                                 nullptr);
        return true;
    }
    if (first == QLatin1Char('i') && t == QLatin1String("inherit"))
        return false;
    if (first == QLatin1Char('r') && t.length() > 6 && t.endsWith(QLatin1Char(')'))
        && t.startsWith(QLatin1String("rgb("))) {
        const QChar *cursor = t.constData() + 4;
        ShortList<3> values;
        values.read(cursor, false);
        // Without skipping, reading stops at the first percent sign, so a count of 1 hints at
        // percentages. "rgb(100%, 50%, 0%)" gives 1 number at first, then 100, 50 and 0 on the
        // second pass, which scale to 255, 127.5 and 0; the conversion to int makes the middle one
        // 127.
        if (values.count == 1) {
            cursor = t.constData() + 4;
            values = ShortList<3>();
            values.read(cursor, true);
            for (double &v : values.v)
                v = v * 255.0 / 100.0;
        }
        if (values.count != 3)
            return false;
        // A number such as 1e999 is read as infinity and refuses the colour, where the bounding
        // alone would have turned it into 255.
        for (double v : values.v)
            if (!std::isfinite(v))
                return false;
        // Bounded before the conversion, which a number beyond int's range
        // would not survive.
        color = QColor(int(qBound(0.0, values.v[0], 255.0)), int(qBound(0.0, values.v[1], 255.0)),
                       int(qBound(0.0, values.v[2], 255.0)));
        return true;
    }
    // Anything else is left to QColor's own names and formats. Here color is overwritten even when
    // the result is false.
    color = QColor(t);
    return color.isValid();
}

// An empty opacity leaves the alpha that parseColor gave. When the colour itself fails, the
// opacity is not looked at.
bool SvgParser::parseColorAndOpacity(const QString &colorText, const QString &opacityText, QColor &color,
                                     const SvgParser *parser)
{
    if (!parseColor(colorText, color, parser))
        return false;
    if (opacityText.isEmpty())
        return true;
    bool ok = false;
    double opacity = opacityText.trimmed().toDouble(&ok);
    // Unreadable text counts as opaque, and numbers are held to 0 to 1: "abc" and "1.5" give 1,
    // "-0.2" gives 0. NaN needs its own test because it compares false with both bounds.
    if (!ok || opacity > 1.0 || std::isnan(opacity))
        opacity = 1.0;
    if (opacity < 0.0)
        opacity = 0.0;
    color.setAlphaF(opacity);
    return true;
}

QString SvgParser::referencedId(const QString &value)
{
    // A cheap search first, so that plain values such as colour names do not reach the regular
    // expression.
    if (!value.contains(QLatin1String("url")))
        return QString();
    // The id in quotes or not: url(#a), url("#a"), url('#a').
    static const QRegularExpression re(
        QStringLiteral("\\s*url\\s*\\(\\s*([\"']?)\\s*#([\\w\\s:;.#-]*)\\1\\s*\\)\\s*"));
    // The match may lie anywhere in the value, so "url(#a) red" gives "a". The \1 demands the same
    // quote at both ends. The id may hold spaces, and those around it are trimmed. "url(#)" gives
    // an empty id, which looks the same to the caller as no reference.
    const auto m = re.match(value);
    return m.hasMatch() ? m.captured(2).trimmed() : QString();
}

namespace {
bool finiteTransform(const QTransform &t)
{
    for (double v : {t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), t.m31(), t.m32(), t.m33()})
        if (!std::isfinite(v))
            return false;
    return true;
}
} // namespace

// Multiplies the items into one transform and, at the first malformed item, returns the product so
// far: "scale(2) foo(1)" is the same as "scale(2)". The new item goes on the left of the product,
// so it acts on a point first. For "translate(10,0) scale(2)" the point (1,0) is doubled to (2,0)
// and then moved to (12,0).
QTransform SvgParser::parseTransformList(const QString &text)
{
    QTransform result;
    if (text.isEmpty())
        return result;
    const QChar *str = text.constData();
    const QChar *end = str + text.size();
    // The position in this table is the case number in the switch below, so the two must change
    // together. No keyword begins another, so the order does not affect the matching.
    static const char *const keywords[] = {"matrix", "translate", "rotate", "scale", "skewX", "skewY"};
    while (str < end) {
        while (str < end && (isSpace(*str) || *str == QLatin1Char(',')))
            ++str;
        if (str >= end)
            break;
        int which = -1;
        for (int k = 0; k < 6; ++k) {
            const int len = int(std::strlen(keywords[k]));
            if (end - str >= len && QStringView(str, len) == QLatin1String(keywords[k])) {
                which = k;
                str += len;
                break;
            }
        }
        if (which < 0)
            break;
        skipSpaces(str);
        if (*str != QLatin1Char('('))
            break;
        ++str;
        ShortList<6> list;
        list.read(str, false);
        const double *v = list.v;
        // Catches a missing bracket as well as stray text among the numbers. At the end of the
        // text the null stands here, which fails the test too.
        if (*str != QLatin1Char(')'))
            break;
        ++str;
        QTransform item;
        // The full count, also beyond the six numbers kept, so a matrix with seven is refused and
        // not cut to six.
        const int n = list.count;
        bool good = true;
        switch (which) {
        case 0:
            // QTransform takes the six in the order SVG writes them: the two columns of the linear
            // part, then the translation.
            if (n == 6)
                item = QTransform(v[0], v[1], v[2], v[3], v[4], v[5]);
            else
                good = false;
            break;
        case 1:
            if (n == 1)
                item.translate(v[0], 0);
            else if (n == 2)
                item.translate(v[0], v[1]);
            else
                good = false;
            break;
        case 2:
            if (n == 1) {
                item.rotate(v[0]);
            } else if (n == 3) {
                // QTransform puts each new step in front of the earlier ones, so a point meets
                // these calls from last to first: centre to the origin, turn, and back. With
                // rotate(90,10,0) the point (11,0) goes to (1,0), (0,1) and then (10,1).
                item.translate(v[1], v[2]);
                item.rotate(v[0]);
                item.translate(-v[1], -v[2]);
            } else {
                good = false;
            }
            break;
        case 3:
            if (n == 1)
                item.scale(v[0], v[0]);
            else if (n == 2)
                item.scale(v[0], v[1]);
            else
                good = false;
            break;
        case 4:
            // The first factor of shear moves x in proportion to y. skewX(45) has a tangent of 1,
            // so (0,1) goes to (1,1); skewY below uses the second factor the same way for y.
            if (n == 1)
                item.shear(std::tan(v[0] * M_PI / 180.0), 0);
            else
                good = false;
            break;
        case 5:
            if (n == 1)
                item.shear(0, std::tan(v[0] * M_PI / 180.0));
            else
                good = false;
            break;
        }
        if (!good)
            break;
        // Each item acts inside the system set up by the items to its left.
        // An item that takes the transform beyond the range of a double ends
        // the list as a malformed one does.
        const QTransform next = item * result;
        if (!finiteTransform(next))
            break;
        result = next;
    }
    return result;
}

namespace {

constexpr double degToRad = 0.017453292519943295;

bool allFinite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

// Approximates the arc from angle a1 to a2 on a unit circle around (xc, yc) by one cubic curve. It
// gives no start point, so the path must already stand at a1. The angles must differ, or the
// division by sin(h) would be 0 / 0.
void appendArcSegment(QPainterPath &path, double xc, double yc, double a1, double a2, double rx, double ry,
                      double cosPhi, double sinPhi)
{
    const double h = (a2 - a1) / 2.0;
    const double s = std::sin(h / 2.0);
    // The length of the control handles along the tangents, equal to 4/3 * tan(h / 2). For a
    // quarter circle h is pi/4 and t about 0.5523: from (1,0) to (0,1) the control points are
    // (1,0.5523) and (0.5523,1). An arc with falling angles gets a negative t, which turns the
    // handles round.
    const double t = (8.0 / 3.0) * s * s / std::sin(h);
    const double x1 = std::cos(a1) - t * std::sin(a1) + xc;
    const double y1 = std::sin(a1) + t * std::cos(a1) + yc;
    const double x3 = std::cos(a2) + xc;
    const double y3 = std::sin(a2) + yc;
    const double x2 = x3 + t * std::sin(a2);
    const double y2 = y3 - t * std::cos(a2);
    // Leads back from unit-circle space to the drawing: scale by the radii, then rotate by phi. It
    // undoes the mapping by a00 to a11 in appendArc.
    auto map = [&](double X, double Y) {
        return QPointF(rx * cosPhi * X - ry * sinPhi * Y, rx * sinPhi * X + ry * cosPhi * Y);
    };
    path.cubicTo(map(x1, y1), map(x2, y2), map(x3, y3));
}

// Elliptical arc from the current point to (x, y), as SVG 1.1 describes it.
void appendArc(QPainterPath &path, double rx, double ry, double xAxisRotation, bool largeArc, bool sweep,
               double curX, double curY, double x, double y)
{
    // Non-finite input must never reach the segment count.
    if (!allFinite({rx, ry, xAxisRotation, curX, curY, x, y}))
        return;
    // With equal ends the centre is undefined, so nothing is drawn. A full circle therefore takes
    // at least two arcs.
    if (curX == x && curY == y)
        return;
    rx = std::fabs(rx);
    ry = std::fabs(ry);
    // A flat ellipse becomes a straight line, which also keeps the divisions by the radii below
    // from dividing by zero.
    if (rx == 0.0 || ry == 0.0) {
        path.lineTo(x, y);
        return;
    }
    const double phi = xAxisRotation * degToRad;
    const double sinPhi = std::sin(phi), cosPhi = std::cos(phi);
    const double dx2 = (curX - x) / 2.0, dy2 = (curY - y) / 2.0;
    const double x1p = cosPhi * dx2 + sinPhi * dy2;
    const double y1p = -sinPhi * dx2 + cosPhi * dy2;
    const double lambda = (x1p * x1p) / (rx * rx) + (y1p * y1p) / (ry * ry);
    // Above 1 the ellipse is too small to reach both points, so both radii grow by the same factor
    // until it just does. From (0,0) to (10,0) with radii 2, lambda is 25 / 4 = 6.25, the root 2.5
    // and the new radii 5.
    if (lambda > 1.0) {
        const double root = std::sqrt(lambda);
        rx *= root;
        ry *= root;
    }
    // Map both points into the unit-circle space of the ellipse.
    const double a00 = cosPhi / rx, a01 = sinPhi / rx;
    const double a10 = -sinPhi / ry, a11 = cosPhi / ry;
    const double u0 = a00 * curX + a01 * curY, v0 = a10 * curX + a11 * curY;
    const double u1 = a00 * x + a01 * y, v1 = a10 * x + a11 * y;
    const double d = (u1 - u0) * (u1 - u0) + (v1 - v0) * (v1 - v0);
    // The centre lies on the perpendicular through the middle of the chord, and this is the square
    // of its distance in units of the chord length. From (10,0) to (0,10) with radii 10 the points
    // map to (1,0) and (0,1), so d is 2 and the factor is the root of 0.25, 0.5. Where the radii
    // were just enlarged, rounding can push the value slightly below 0, hence the clamp.
    double sfactorSq = d > 0 ? 1.0 / d - 0.25 : 0.0;
    if (sfactorSq < 0)
        sfactorSq = 0;
    double sfactor = std::sqrt(sfactorSq);
    // Two circles pass through both points, one on each side of the chord, and the flags choose.
    // In the example with sweep set and largeArc clear the factor stays +0.5, which puts the
    // centre at (0,0).
    if (sweep == largeArc)
        sfactor = -sfactor;
    const double xc = 0.5 * (u0 + u1) - sfactor * (v1 - v0);
    const double yc = 0.5 * (v0 + v1) + sfactor * (u1 - u0);
    const double th0 = std::atan2(v0 - yc, u0 - xc);
    const double th1 = std::atan2(v1 - yc, u1 - xc);
    double thArc = th1 - th0;
    // atan2 jumps at 180 degrees, so the difference may run the wrong way round. From 170 to -170
    // degrees it is -340; with sweep set a full turn is added and the arc spans 20.
    if (thArc < 0 && sweep)
        thArc += 2 * M_PI;
    else if (thArc > 0 && !sweep)
        thArc -= 2 * M_PI;
    if (!allFinite({xc, yc, th0, thArc, rx, ry}))
        return;
    // One curve for each started quarter turn. The small addition keeps an exact quarter at one
    // segment despite rounding, and a whole turn needs four. An angle of 0 gives no segments, so
    // appendArcSegment is not called with equal angles.
    const int segments = int(std::ceil(std::fabs(thArc / (M_PI * 0.5 + 0.001))));
    for (int i = 0; i < segments; ++i) {
        appendArcSegment(path, xc, yc, th0 + i * thArc / segments, th0 + (i + 1) * thArc / segments, rx, ry,
                         cosPhi, sinPhi);
    }
}

} // namespace

// Reads a command letter, collects the numbers after it, then applies the command group by group
// until they are used up. An unknown letter returns false, and path keeps what was added before
// it. The number readers do not know the end of the view, so the character behind it must be
// readable and must not continue a number, as with the null that ends a QString.
bool SvgParser::parsePathData(QStringView text, QPainterPath &path)
{
    const QChar *str = text.data();
    const QChar *end = str + text.size();
    double x0 = 0, y0 = 0; // start of the subpath
    double x = 0, y = 0;   // current point
    char lastMode = 0;
    QPointF ctrl;
    QVarLengthArray<double, 64> numbers;
    // A guess of one element for 16 characters, on top of what path already holds, to save
    // reallocations.
    path.reserve(int(path.elementCount() + text.size() / 16));
    while (str < end) {
        while (str < end && isSpace(*str))
            ++str;
        if (str >= end)
            break;
        const QChar pathElem = *str;
        ++str;
        static const char commands[] = "mMzZlLhHvVcCsSqQtTaA";
        // The null needs its own test because strchr also finds the terminator of its string.
        // Characters above 0x7f are refused first, as the narrowing to char could turn them into a
        // valid letter.
        if (pathElem.unicode() == 0 || pathElem.unicode() > 0x7f || !std::strchr(commands, char(pathElem.unicode())))
            return false;
        numbers.clear();
        if (pathElem == QLatin1Char('z') || pathElem == QLatin1Char('Z')) {
            // A placeholder, so that the loop below runs once for a command that has no numbers.
            numbers.push_back(0);
        } else {
            skipSpaces(str);
            while (startsNumber(*str)) {
                numbers.push_back(parseNumber(str));
                skipSpaces(str);
                if (*str == QLatin1Char(','))
                    ++str;
                skipSpaces(str);
            }
        }
        const double *num = numbers.data();
        int count = numbers.size();
        char mode = char(pathElem.toLatin1());
        // One round for each group, which handles repeated commands without a repeated letter. An
        // incomplete group sets count to 0 and is dropped: "L10 10 20" draws to (10,10), ignores
        // the 20 and goes on with the next letter.
        while (count > 0) {
            // The offset is the current point before the group, and the whole group is measured
            // from it. Capital letters set it to 0 to make the numbers absolute.
            double offsetX = x, offsetY = y;
            switch (mode) {
            case 'm':
            case 'M': {
                if (count < 2) {
                    count = 0;
                    break;
                }
                if (mode == 'M') {
                    offsetX = 0;
                    offsetY = 0;
                }
                x = x0 = num[0] + offsetX;
                y = y0 = num[1] + offsetY;
                path.moveTo(x0, y0);
                num += 2;
                count -= 2;
                // Further pairs after a move are lines: "M0 0 10 0 10 10" moves once and draws two
                // lines. lastMode is set here because continue skips the assignment at the foot of
                // the loop.
                mode = mode == 'm' ? 'l' : 'L';
                lastMode = mode;
                continue;
            }
            case 'z':
            case 'Z':
                // Closing returns the current point to the start of the subpath, so a relative
                // command that follows is measured from there.
                x = x0;
                y = y0;
                count--;
                num++;
                path.closeSubpath();
                break;
            case 'l':
            case 'L':
                if (count < 2) {
                    count = 0;
                    break;
                }
                if (mode == 'L') {
                    offsetX = 0;
                    offsetY = 0;
                }
                x = num[0] + offsetX;
                y = num[1] + offsetY;
                path.lineTo(x, y);
                num += 2;
                count -= 2;
                break;
            case 'h':
            case 'H':
                x = num[0] + (mode == 'h' ? offsetX : 0);
                path.lineTo(x, y);
                num += 1;
                count -= 1;
                break;
            case 'v':
            case 'V':
                y = num[0] + (mode == 'v' ? offsetY : 0);
                path.lineTo(x, y);
                num += 1;
                count -= 1;
                break;
            case 'c':
            case 'C': {
                if (count < 6) {
                    count = 0;
                    break;
                }
                if (mode == 'C') {
                    offsetX = 0;
                    offsetY = 0;
                }
                const QPointF c1(num[0] + offsetX, num[1] + offsetY);
                const QPointF c2(num[2] + offsetX, num[3] + offsetY);
                const QPointF e(num[4] + offsetX, num[5] + offsetY);
                path.cubicTo(c1, c2, e);
                // Kept for a following "s", which mirrors it. The quadratic commands store theirs
                // in the same variable, and lastMode tells which kind it holds.
                ctrl = c2;
                x = e.x();
                y = e.y();
                num += 6;
                count -= 6;
                break;
            }
            case 's':
            case 'S': {
                if (count < 4) {
                    count = 0;
                    break;
                }
                if (mode == 'S') {
                    offsetX = 0;
                    offsetY = 0;
                }
                QPointF c1;
                // After a cubic curve the first control point is the last one mirrored at the
                // current point, for a smooth join: at (10,0) with ctrl (8,3) it is (12,-3). After
                // any other command the current point itself serves.
                if (lastMode == 'c' || lastMode == 'C' || lastMode == 's' || lastMode == 'S')
                    c1 = QPointF(2 * x - ctrl.x(), 2 * y - ctrl.y());
                else
                    c1 = QPointF(x, y);
                const QPointF c2(num[0] + offsetX, num[1] + offsetY);
                const QPointF e(num[2] + offsetX, num[3] + offsetY);
                path.cubicTo(c1, c2, e);
                ctrl = c2;
                x = e.x();
                y = e.y();
                num += 4;
                count -= 4;
                break;
            }
            case 'q':
            case 'Q': {
                if (count < 4) {
                    count = 0;
                    break;
                }
                if (mode == 'Q') {
                    offsetX = 0;
                    offsetY = 0;
                }
                const QPointF c(num[0] + offsetX, num[1] + offsetY);
                const QPointF e(num[2] + offsetX, num[3] + offsetY);
                path.quadTo(c, e);
                ctrl = c;
                x = e.x();
                y = e.y();
                num += 4;
                count -= 4;
                break;
            }
            case 't':
            case 'T': {
                if (count < 2) {
                    count = 0;
                    break;
                }
                if (mode == 'T') {
                    offsetX = 0;
                    offsetY = 0;
                }
                const QPointF e(num[0] + offsetX, num[1] + offsetY);
                QPointF c;
                // The mirrored point is stored as ctrl again, so a chain of "t" keeps swinging
                // from side to side. In "M0 0 Q5 10 10 0 T20 0" the control point (5,10) is
                // mirrored at (10,0) to (15,-10).
                if (lastMode == 'q' || lastMode == 'Q' || lastMode == 't' || lastMode == 'T')
                    c = QPointF(2 * x - ctrl.x(), 2 * y - ctrl.y());
                else
                    c = QPointF(x, y);
                path.quadTo(c, e);
                ctrl = c;
                x = e.x();
                y = e.y();
                num += 2;
                count -= 2;
                break;
            }
            case 'a':
            case 'A': {
                if (count < 7) {
                    count = 0;
                    break;
                }
                if (mode == 'A') {
                    offsetX = 0;
                    offsetY = 0;
                }
                // The numbers of a group are two radii, rotation, two flags and the end point.
                // Only the end point takes the offset.
                const double ex = num[5] + offsetX, ey = num[6] + offsetY;
                // A flag is set when its whole part is not 0 (any size of number).
                const bool large = std::isfinite(num[3]) && std::fabs(num[3]) >= 1;
                const bool sweepFlag = std::isfinite(num[4]) && std::fabs(num[4]) >= 1;
                appendArc(path, num[0], num[1], num[2], large, sweepFlag, x, y, ex, ey);
                // appendArc draws nothing towards an end that is not finite, so the current point
                // stays too, and later relative commands still start from a usable position.
                if (std::isfinite(ex) && std::isfinite(ey)) {
                    x = ex;
                    y = ey;
                }
                num += 7;
                count -= 7;
                break;
            }
            default:
                return false;
            }
            // Set after each group and not just after each letter, so the second group of a
            // repeated "s" or "t" mirrors the control point of the first.
            lastMode = mode;
        }
    }
    return true;
}
