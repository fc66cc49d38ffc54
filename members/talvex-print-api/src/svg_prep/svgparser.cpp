#include "members/talvex-print-api/src/svg_prep/svgparser.h"
#include "members/talvex-print-api/src/svg_prep/elementproperties.h"
#include "members/talvex-print-api/src/svg_prep/numbertext.h"
#include "members/talvex-print-api/src/svg_prep/svgwriter.h"
#include "members/talvex-print-api/src/svg_prep/patterntiles.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <set>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include <pugixml.hpp>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

#include "members/talvex-print-api/src/svg_prep/csscolor.h"

namespace talvex::svg {

namespace {

using path::PathElement;
using path::Point;

// ---- small text helpers ----------------------------------------------------

bool is_space(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

std::string_view trim(std::string_view s)
{
    while (!s.empty() && is_space(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && is_space(s.back()))
        s.remove_suffix(1);
    return s;
}

std::string_view local_name(const char* name)
{
    std::string_view n(name);
    const size_t colon = n.find(':');
    return colon == std::string_view::npos ? n : n.substr(colon + 1);
}

// The character classes of the C library under the caller's locale, an
// ASCII character's worked out here (every locale gives those the same).
bool is_alpha(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u < 0x80 ? (u | 0x20) - 'a' < 26u : std::isalpha(u) != 0;
}

bool is_lower(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u < 0x80 ? u - 'a' < 26u : std::islower(u) != 0;
}

char to_upper(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return static_cast<char>(u < 0x80 ? (u - 'a' < 26u ? u - 32 : u) : std::toupper(u));
}

// Reads numbers from a list separated by blanks and commas.
class NumberReader {
public:
    explicit NumberReader(std::string_view s) : s_(s) {}
    void skip_separators()
    {
        while (pos_ < s_.size() && (is_space(s_[pos_]) || s_[pos_] == ','))
            ++pos_;
    }
    bool at_end()
    {
        skip_separators();
        return pos_ >= s_.size();
    }
    std::optional<double> number()
    {
        skip_separators();
        if (pos_ >= s_.size())
            return std::nullopt;
        const char* b = s_.data() + pos_;
        const char* e = s_.data() + s_.size();
        const char* start = b;
        if (*b == '+')
            ++b;
        double v = 0;
        const char* p = read_number(b, e, v);
        if (!p)
            return std::nullopt;
        pos_ += static_cast<size_t>(p - start);
        return v;
    }
    // An arc flag: a single 0 or 1, which may run into the next number.
    std::optional<bool> flag()
    {
        skip_separators();
        if (pos_ < s_.size() && (s_[pos_] == '0' || s_[pos_] == '1'))
            return s_[pos_++] == '1';
        return std::nullopt;
    }
    std::optional<char> command()
    {
        skip_separators();
        if (pos_ < s_.size() && is_alpha(s_[pos_]))
            return s_[pos_++];
        return std::nullopt;
    }
    bool next_is_number()
    {
        skip_separators();
        if (pos_ >= s_.size())
            return false;
        const char c = s_[pos_];
        return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.';
    }

private:
    std::string_view s_;
    size_t pos_ = 0;
};

// ---- path data ---------------------------------------------------------------

void arc_to_cubics(path::BezierPath& out, Point p0, double rx, double ry, double angle_deg, bool large, bool sweep,
    Point p1)
{
    if (p0 == p1)
        return;
    rx = std::abs(rx);
    ry = std::abs(ry);
    if (rx == 0 || ry == 0) {
        out.push_back(PathElement::line(p1));
        return;
    }
    const double phi = angle_deg * std::numbers::pi / 180.0;
    const double cs = std::cos(phi), sn = std::sin(phi);
    const double dx = (p0.x - p1.x) / 2, dy = (p0.y - p1.y) / 2;
    const double x1p = cs * dx + sn * dy, y1p = -sn * dx + cs * dy;
    const double lambda = (x1p * x1p) / (rx * rx) + (y1p * y1p) / (ry * ry);
    if (lambda > 1) {
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    }
    const double num = rx * rx * ry * ry - rx * rx * y1p * y1p - ry * ry * x1p * x1p;
    const double den = rx * rx * y1p * y1p + ry * ry * x1p * x1p;
    double coef = den == 0 ? 0 : std::sqrt(std::max(0.0, num / den));
    if (large == sweep)
        coef = -coef;
    const double cxp = coef * rx * y1p / ry, cyp = -coef * ry * x1p / rx;
    const double cx = cs * cxp - sn * cyp + (p0.x + p1.x) / 2;
    const double cy = sn * cxp + cs * cyp + (p0.y + p1.y) / 2;
    auto angle = [](double ux, double uy, double vx, double vy) {
        const double a = std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
        return a;
    };
    const double theta1 = angle(1, 0, (x1p - cxp) / rx, (y1p - cyp) / ry);
    double dtheta = angle((x1p - cxp) / rx, (y1p - cyp) / ry, (-x1p - cxp) / rx, (-y1p - cyp) / ry);
    if (!std::isfinite(theta1) || !std::isfinite(dtheta) || !std::isfinite(cx) || !std::isfinite(cy)) {
        // End points or radii beyond what the arc's arithmetic can hold:
        // the end point is joined by a line, as for a zero radius.
        out.push_back(PathElement::line(p1));
        return;
    }
    if (!sweep && dtheta > 0)
        dtheta -= 2 * std::numbers::pi;
    else if (sweep && dtheta < 0)
        dtheta += 2 * std::numbers::pi;
    const int segments = std::max(1, static_cast<int>(std::ceil(std::abs(dtheta) / (std::numbers::pi / 2) - 1e-9)));
    const double delta = dtheta / segments;
    const double t = 4.0 / 3.0 * std::tan(delta / 4);
    double th = theta1;
    for (int i = 0; i < segments; ++i) {
        const double c1 = std::cos(th), s1 = std::sin(th);
        const double c2 = std::cos(th + delta), s2 = std::sin(th + delta);
        auto map = [&](double x, double y) { return Point{cs * rx * x - sn * ry * y + cx, sn * rx * x + cs * ry * y + cy}; };
        const Point q1 = map(c1 - t * s1, s1 + t * c1);
        const Point q2 = map(c2 + t * s2, s2 - t * c2);
        const Point q3 = i + 1 == segments ? p1 : map(c2, s2);
        out.push_back(PathElement::cubic(q1, q2, q3));
        th += delta;
    }
}

// The elements of path data appended to `out`; on an error the path up to
// it is kept (as SVG asks).
[[gnu::noinline]] void read_path_data(std::string_view d, path::BezierPath& out)
{
    NumberReader r(d);
    Point cur{0, 0}, start{0, 0}, last_ctrl{0, 0};
    char prev = 0;
    char cmd = 0;
    bool have_move = false;
    while (true) {
        if (auto c = r.command())
            cmd = *c;
        else if (!r.next_is_number() || cmd == 0)
            break;
        else if (cmd == 'Z' || cmd == 'z')
            break; // a closepath takes no numbers: the data is in error here
        else if (cmd == 'M')
            cmd = 'L';
        else if (cmd == 'm')
            cmd = 'l';
        const bool rel = is_lower(cmd);
        const char up = to_upper(cmd);
        auto pt = [&]() -> std::optional<Point> {
            auto x = r.number();
            if (!x)
                return std::nullopt;
            auto y = r.number();
            if (!y)
                return std::nullopt;
            return rel ? Point{cur.x + *x, cur.y + *y} : Point{*x, *y};
        };
        if (up != 'M' && !have_move) {
            if (up == 'Z')
                continue;
            // A path must begin with a move; start at the current point.
            out.push_back(PathElement::move(cur));
            have_move = true;
        }
        bool ok = true;
        switch (up) {
        case 'M': {
            auto p = pt();
            if (!(ok = p.has_value()))
                break;
            cur = start = *p;
            out.push_back(PathElement::move(cur));
            have_move = true;
            break;
        }
        case 'L': {
            auto p = pt();
            if (!(ok = p.has_value()))
                break;
            cur = *p;
            out.push_back(PathElement::line(cur));
            break;
        }
        case 'H': {
            auto x = r.number();
            if (!(ok = x.has_value()))
                break;
            cur = Point{rel ? cur.x + *x : *x, cur.y};
            out.push_back(PathElement::line(cur));
            break;
        }
        case 'V': {
            auto y = r.number();
            if (!(ok = y.has_value()))
                break;
            cur = Point{cur.x, rel ? cur.y + *y : *y};
            out.push_back(PathElement::line(cur));
            break;
        }
        case 'C': {
            auto a = pt(), b = pt(), c = pt();
            if (!(ok = a && b && c))
                break;
            out.push_back(PathElement::cubic(*a, *b, *c));
            last_ctrl = *b;
            cur = *c;
            break;
        }
        case 'S': {
            const Point a = (prev == 'C' || prev == 'S') ? Point{2 * cur.x - last_ctrl.x, 2 * cur.y - last_ctrl.y} : cur;
            auto b = pt(), c = pt();
            if (!(ok = b && c))
                break;
            out.push_back(PathElement::cubic(a, *b, *c));
            last_ctrl = *b;
            cur = *c;
            break;
        }
        case 'Q': {
            auto a = pt(), b = pt();
            if (!(ok = a && b))
                break;
            out.push_back(PathElement::quad(*a, *b));
            last_ctrl = *a;
            cur = *b;
            break;
        }
        case 'T': {
            const Point a = (prev == 'Q' || prev == 'T') ? Point{2 * cur.x - last_ctrl.x, 2 * cur.y - last_ctrl.y} : cur;
            auto b = pt();
            if (!(ok = b.has_value()))
                break;
            out.push_back(PathElement::quad(a, *b));
            last_ctrl = a;
            cur = *b;
            break;
        }
        case 'A': {
            auto rx = r.number(), ry = r.number(), ang = r.number();
            auto large = r.flag(), sweep = r.flag();
            auto p = pt();
            if (!(ok = rx && ry && ang && large && sweep && p))
                break;
            arc_to_cubics(out, cur, *rx, *ry, *ang, *large, *sweep, *p);
            cur = *p;
            break;
        }
        case 'Z':
            out.push_back(PathElement::close());
            cur = start;
            break;
        default:
            ok = false;
        }
        if (!ok)
            break;
        prev = up;
    }
}

// Parses path data into an outline.
PathData parse_path_data(std::string_view d)
{
    // The elements are gathered in a buffer kept from path to path (unless
    // it grew large) and made the outline at their count: drawings hold
    // many paths, with no spare room in each.
    thread_local path::BezierPath buffer;
    struct Reuse {
        path::BezierPath& b;
        ~Reuse()
        {
            b.clear();
            if (b.capacity() > 4096)
                path::BezierPath().swap(b);
        }
    } reuse{buffer};
    buffer.clear();
    read_path_data(d, buffer);
    return PathData(buffer);
}

// ---- transforms ----------------------------------------------------------------

Matrix parse_transform(std::string_view s)
{
    Matrix m;
    size_t pos = 0;
    while (pos < s.size()) {
        while (pos < s.size() && (is_space(s[pos]) || s[pos] == ','))
            ++pos;
        const size_t open = s.find('(', pos);
        if (open == std::string_view::npos)
            break;
        const size_t close = s.find(')', open);
        if (close == std::string_view::npos)
            return Matrix{};
        const std::string_view name = trim(s.substr(pos, open - pos));
        NumberReader r(s.substr(open + 1, close - open - 1));
        std::vector<double> v;
        while (auto n = r.number())
            v.push_back(*n);
        Matrix t;
        if (name == "matrix" && v.size() == 6)
            t = Matrix{v[0], v[1], v[2], v[3], v[4], v[5]};
        else if (name == "translate" && !v.empty())
            t = Matrix::translate(v[0], v.size() > 1 ? v[1] : 0);
        else if (name == "scale" && !v.empty())
            t = Matrix::scale(v[0], v.size() > 1 ? v[1] : v[0]);
        else if (name == "rotate" && !v.empty()) {
            const double a = v[0] * std::numbers::pi / 180;
            t = Matrix{std::cos(a), std::sin(a), -std::sin(a), std::cos(a), 0, 0};
            if (v.size() == 3)
                t = Matrix::translate(v[1], v[2]).after(t).after(Matrix::translate(-v[1], -v[2]));
        } else if (name == "skewX" && !v.empty())
            t = Matrix{1, 0, std::tan(v[0] * std::numbers::pi / 180), 1, 0, 0};
        else if (name == "skewY" && !v.empty())
            t = Matrix{1, std::tan(v[0] * std::numbers::pi / 180), 0, 1, 0, 0};
        else
            return Matrix{}; // an invalid list is ignored as a whole
        m = m.after(t);
        pos = close + 1;
    }
    return m;
}

// ---- style -------------------------------------------------------------------------

struct PaintSpec {
    bool none = false;
    bool current_color = false;
    std::string server_id;
    std::optional<CssColor> color;    // plain colour or fallback
};

struct Style {
    std::optional<PaintSpec> fill = PaintSpec{false, false, {}, CssColor{0, 0, 0, 1}};
    float fill_opacity = 1;
    bool fill_even_odd = false;
    std::optional<PaintSpec> stroke;
    float stroke_opacity = 1;
    float stroke_width = 1;
    Stroke::Cap cap = Stroke::Cap::Butt;
    Stroke::Join join = Stroke::Join::Miter;
    float miter_limit = 4;
    std::vector<float> dash_array;
    float dash_offset = 0;
    CssColor color{0, 0, 0, 1};
    std::vector<std::string> font_families;
    float font_size = 12;
    uint16_t font_weight = 400;
    TextSpan::Style font_style = TextSpan::Style::Normal;
    uint16_t font_stretch = 100;
    TextChunk::Anchor anchor = TextChunk::Anchor::Start;
    float letter_spacing = 0;
    bool visible = true;
    bool clip_even_odd = false;
    bool stroke_tiles_only = false; // a written span's pattern stroke without its line
};

std::optional<float> parse_length(std::string_view s, float font_size, float percent_of = 100)
{
    s = trim(s);
    // The number, then its unit (a list's separators before the number make
    // it no length).
    const char* b = s.data();
    const char* e = s.data() + s.size();
    if (b < e && *b == '+')
        ++b;
    double number = 0;
    const char* end = read_number(b, e, number);
    if (!end)
        return std::nullopt;
    const std::optional<double> v = number;
    const std::string_view unit = trim(s.substr(static_cast<size_t>(end - s.data())));
    double k = 1;
    if (unit.empty() || unit == "px") k = 1;
    else if (unit == "mm") k = 96.0 / 25.4;
    else if (unit == "cm") k = 96.0 / 2.54;
    else if (unit == "in") k = 96;
    else if (unit == "pt") k = 4.0 / 3.0;
    else if (unit == "pc") k = 16;
    else if (unit == "em") k = font_size;
    else if (unit == "ex") k = font_size / 2;
    else if (unit == "%") k = percent_of / 100.0;
    else return std::nullopt;
    return static_cast<float>(*v * k);
}

std::optional<PaintSpec> parse_paint(std::string_view s)
{
    s = trim(s);
    PaintSpec p;
    if (s == "none") {
        p.none = true;
        return p;
    }
    if (s == "currentColor") {
        p.current_color = true;
        return p;
    }
    if (s.substr(0, 4) == "url(") {
        const size_t close = s.find(')');
        if (close == std::string_view::npos)
            return std::nullopt;
        std::string_view ref = trim(s.substr(4, close - 4));
        if (!ref.empty() && (ref.front() == '\'' || ref.front() == '"'))
            ref = ref.substr(1, ref.size() >= 2 ? ref.size() - 2 : 0);
        if (!ref.empty() && ref.front() == '#')
            ref.remove_prefix(1);
        p.server_id = std::string(ref);
        const std::string_view fallback = trim(s.substr(close + 1));
        if (fallback == "none")
            p.none = true;
        else if (!fallback.empty())
            p.color = parse_css_color(fallback);
        return p;
    }
    auto c = parse_css_color(s);
    if (!c)
        return std::nullopt;
    p.color = c;
    return p;
}

std::vector<std::string> parse_font_families(std::string_view s)
{
    std::vector<std::string> out;
    size_t pos = 0;
    while (pos <= s.size()) {
        const size_t comma = s.find(',', pos);
        std::string_view part = trim(s.substr(pos, comma == std::string_view::npos ? std::string_view::npos : comma - pos));
        if (part.size() >= 2 && (part.front() == '\'' || part.front() == '"') && part.back() == part.front())
            part = part.substr(1, part.size() - 2);
        if (!part.empty())
            out.emplace_back(part);
        if (comma == std::string_view::npos)
            break;
        pos = comma + 1;
    }
    return out;
}

float clamp01(float v)
{
    return std::isnan(v) ? 1.0f : std::clamp(v, 0.0f, 1.0f);
}

std::optional<float> parse_opacity(std::string_view s)
{
    s = trim(s);
    if (!s.empty() && s.back() == '%') {
        auto v = parse_length(s.substr(0, s.size() - 1), 12);
        return v ? std::optional<float>(clamp01(*v / 100)) : std::nullopt;
    }
    auto v = parse_length(s, 12);
    return v ? std::optional<float>(clamp01(*v)) : std::nullopt;
}

// The inherited properties, in the order an element's are applied; the
// names a style also reads of each element follow them.
enum Property : uint8_t {
    kFill, kStroke, kFillOpacity, kStrokeOpacity, kFillRule, kClipRule, kStrokeWidth, kStrokeLinecap,
    kStrokeLinejoin, kStrokeMiterlimit, kStrokeDasharray, kStrokeDashoffset, kColor, kFontFamily, kFontSize,
    kFontWeight, kFontStyle, kFontStretch, kTextAnchor, kLetterSpacing, kVisibility,
    kInheritedCount,
    kDisplay = kInheritedCount, kTilesOnly,
    kPropertyCount
};

constexpr const char* kInherited[] = {"fill", "stroke", "fill-opacity", "stroke-opacity", "fill-rule", "clip-rule", "stroke-width",
    "stroke-linecap", "stroke-linejoin", "stroke-miterlimit", "stroke-dasharray", "stroke-dashoffset", "color",
    "font-family", "font-size", "font-weight", "font-style", "font-stretch", "text-anchor", "letter-spacing",
    "visibility"};
static_assert(std::size(kInherited) == kInheritedCount);

// The properties above by name: a small open hash of the name's length and
// its first and last characters, filled when the program is built.
class PropertyNames {
public:
    constexpr PropertyNames()
    {
        slots_.fill(kEmpty);
        for (size_t i = 0; i < kPropertyCount; ++i) {
            const std::string_view n = name(static_cast<Property>(i));
            size_t at = hash(n);
            while (slots_[at] != kEmpty)
                at = (at + 1) % slots_.size();
            slots_[at] = static_cast<uint8_t>(i);
        }
    }

    static constexpr std::string_view name(Property p)
    {
        return p < kInheritedCount ? kInherited[p] : p == kDisplay ? "display" : kStrokeTilesOnly;
    }

    // The property of that name; kPropertyCount for any other name.
    constexpr Property find(std::string_view n) const
    {
        if (n.empty())
            return kPropertyCount;
        for (size_t at = hash(n);; at = (at + 1) % slots_.size()) {
            const uint8_t p = slots_[at];
            if (p == kEmpty)
                return kPropertyCount;
            if (name(static_cast<Property>(p)) == n)
                return static_cast<Property>(p);
        }
    }

private:
    static constexpr uint8_t kEmpty = 0xff;
    static constexpr size_t hash(std::string_view n)
    {
        return (n.size() * 7 + static_cast<unsigned char>(n.front()) * 3 + static_cast<unsigned char>(n.back())) % 64;
    }
    std::array<uint8_t, 64> slots_ = {};
};

constexpr PropertyNames kPropertyNames;
static_assert([] {
    for (size_t i = 0; i < kPropertyCount; ++i)
        if (kPropertyNames.find(PropertyNames::name(static_cast<Property>(i))) != i)
            return false;
    return kPropertyNames.find("d") == kPropertyCount && kPropertyNames.find("") == kPropertyCount
        && kPropertyNames.find("fil") == kPropertyCount;
}());

// Applies one inherited property (or the mark of a span's pattern stroke)
// to the style.
void apply_property(Style& st, Property name, std::string_view value)
{
    value = trim(value);
    if (value == "inherit")
        return;
    switch (name) {
    case kFill:
        if (auto p = parse_paint(value))
            st.fill = *p;
        break;
    case kStroke:
        if (auto p = parse_paint(value))
            st.stroke = *p;
        break;
    case kFillOpacity:
        if (auto v = parse_opacity(value)) st.fill_opacity = *v;
        break;
    case kStrokeOpacity:
        if (auto v = parse_opacity(value)) st.stroke_opacity = *v;
        break;
    case kFillRule:
        st.fill_even_odd = value == "evenodd";
        break;
    case kClipRule:
        st.clip_even_odd = value == "evenodd";
        break;
    case kStrokeWidth:
        if (auto v = parse_length(value, st.font_size); v && *v >= 0) st.stroke_width = *v;
        break;
    case kStrokeLinecap:
        st.cap = value == "round" ? Stroke::Cap::Round : value == "square" ? Stroke::Cap::Square : Stroke::Cap::Butt;
        break;
    case kStrokeLinejoin:
        st.join = value == "round" ? Stroke::Join::Round : value == "bevel" ? Stroke::Join::Bevel : Stroke::Join::Miter;
        break;
    case kStrokeMiterlimit:
        if (auto v = parse_length(value, 12); v && *v >= 1) st.miter_limit = *v;
        break;
    case kStrokeDasharray:
        st.dash_array.clear();
        if (value != "none") {
            NumberReader r(value);
            while (auto v = r.number())
                st.dash_array.push_back(static_cast<float>(*v));
        }
        break;
    case kTilesOnly:
        st.stroke_tiles_only = value == "none";
        break;
    case kStrokeDashoffset:
        if (auto v = parse_length(value, st.font_size)) st.dash_offset = *v;
        break;
    case kColor:
        if (auto c = parse_css_color(value)) st.color = *c;
        break;
    case kFontFamily:
        st.font_families = parse_font_families(value);
        break;
    case kFontSize:
        if (auto v = parse_length(value, st.font_size, st.font_size); v && *v >= 0) st.font_size = *v;
        break;
    case kFontWeight:
        if (value == "bold") st.font_weight = 700;
        else if (value == "normal") st.font_weight = 400;
        else if (value == "bolder") st.font_weight = static_cast<uint16_t>(std::min(900, st.font_weight + 300));
        else if (value == "lighter") st.font_weight = static_cast<uint16_t>(std::max(100, st.font_weight - 300));
        else if (auto v = parse_length(value, 12)) st.font_weight = static_cast<uint16_t>(std::clamp(*v, 1.0f, 1000.0f));
        break;
    case kFontStyle:
        st.font_style = value == "italic" ? TextSpan::Style::Italic
            : value == "oblique"          ? TextSpan::Style::Oblique
                                          : TextSpan::Style::Normal;
        break;
    case kFontStretch: {
        static const std::map<std::string_view, uint16_t> kStretch = {{"ultra-condensed", 50}, {"extra-condensed", 62},
            {"condensed", 75}, {"semi-condensed", 87}, {"normal", 100}, {"semi-expanded", 112}, {"expanded", 125},
            {"extra-expanded", 150}, {"ultra-expanded", 200}};
        if (auto it = kStretch.find(value); it != kStretch.end()) st.font_stretch = it->second;
        break;
    }
    case kTextAnchor:
        st.anchor = value == "middle" ? TextChunk::Anchor::Middle
            : value == "end"          ? TextChunk::Anchor::End
                                      : TextChunk::Anchor::Start;
        break;
    case kLetterSpacing:
        if (auto v = parse_length(value, st.font_size)) st.letter_spacing = *v;
        break;
    case kVisibility:
        st.visible = value == "visible";
        break;
    case kDisplay:
    case kPropertyCount:
        break;
    }
}

// One "name: value" of a declaration list; an important one ("!important"
// after its value) wins over the ordinary ones of any origin.
struct Declaration {
    std::string name;
    std::string value;
    bool important = false;
};

// The same, read in place: views into the list's text.
struct DeclarationView {
    std::string_view name;
    std::string_view value;
    bool important = false;
};

// Where `c` next stands in `s` from `pos` on outside texts in quotes (a
// font's name, a reference), npos when it does not.
size_t find_unquoted(std::string_view s, char c, size_t pos)
{
    for (size_t i = pos; i < s.size(); ++i) {
        if (s[i] == '"' || s[i] == '\'') {
            const char quote = s[i];
            while (++i < s.size() && s[i] != quote)
                if (s[i] == '\\')
                    ++i;
            if (i >= s.size())
                return std::string_view::npos;
        } else if (s[i] == c) {
            return i;
        }
    }
    return std::string_view::npos;
}

// Declarations of a "a: b; c: d" list, in order, as views into `s`.
std::vector<DeclarationView> parse_declarations(std::string_view s)
{
    std::vector<DeclarationView> out;
    size_t pos = 0;
    while (pos < s.size()) {
        const size_t semi = find_unquoted(s, ';', pos);
        const std::string_view decl = s.substr(pos, semi == std::string_view::npos ? std::string_view::npos : semi - pos);
        const size_t colon = decl.find(':');
        if (colon != std::string_view::npos) {
            std::string_view v = trim(decl.substr(colon + 1));
            bool important = false;
            if (const size_t bang = v.rfind('!'); bang != std::string_view::npos) {
                const std::string_view word = trim(v.substr(bang + 1));
                important = word.size() == 9
                    && std::equal(word.begin(), word.end(), "important",
                        [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
                if (important)
                    v = trim(v.substr(0, bang));
            }
            out.push_back(DeclarationView{trim(decl.substr(0, colon)), v, important});
        }
        if (semi == std::string_view::npos)
            break;
        pos = semi + 1;
    }
    return out;
}

// The rules of the drawing's <style> elements. Simple selectors only
// (element, .class, #id and their compounds, "*", lists with commas);
// rules with combinators are left out.
class StyleSheet {
public:
    void add(std::string_view css)
    {
        // Comments out.
        std::string text;
        for (size_t i = 0; i < css.size(); ++i) {
            if (css.substr(i, 2) == "/*") {
                const size_t end = css.find("*/", i + 2);
                if (end == std::string_view::npos)
                    break;
                i = end + 1;
                continue;
            }
            text.push_back(css[i]);
        }
        size_t pos = 0;
        while (pos < text.size()) {
            const size_t open = text.find('{', pos);
            if (open == std::string::npos)
                break;
            // At-rules that end with a semicolon ("@charset", "@import")
            // stand before the selectors.
            std::string selectors = text.substr(pos, open - pos);
            if (const size_t semi = selectors.rfind(';'); semi != std::string::npos && trim(selectors).starts_with('@'))
                selectors.erase(0, semi + 1);
            if (trim(selectors).starts_with('@')) {
                // A block at-rule ("@media", "@font-face") is passed over
                // whole, with the rules nested in it.
                size_t depth = 0, i = open;
                for (; i < text.size(); ++i) {
                    if (text[i] == '{')
                        ++depth;
                    else if (text[i] == '}' && --depth == 0)
                        break;
                }
                pos = i + 1;
                continue;
            }
            const size_t close = find_unquoted(text, '}', open);
            if (close == std::string::npos)
                break;
            std::vector<Declaration> decls;
            for (const auto& d : parse_declarations(std::string_view(text).substr(open + 1, close - open - 1)))
                decls.push_back(Declaration{std::string(d.name), std::string(d.value), d.important});
            size_t from = 0;
            while (from <= selectors.size()) {
                const size_t comma = selectors.find(',', from);
                const std::string_view sel = trim(std::string_view(selectors).substr(from,
                    comma == std::string::npos ? std::string::npos : comma - from));
                if (auto rule = compile(sel)) {
                    rule->declarations = decls;
                    rule->order = rules_.size();
                    rules_.push_back(std::move(*rule));
                }
                if (comma == std::string::npos)
                    break;
                from = comma + 1;
            }
            pos = close + 1;
        }
        std::stable_sort(rules_.begin(), rules_.end(),
            [](const Rule& a, const Rule& b) { return std::tie(a.specificity, a.order) < std::tie(b.specificity, b.order); });
    }

    // The declarations of the rules that match, the important ones or the
    // others, by specificity and then order.
    void apply(const pugi::xml_node& e, ElementProperties& props, bool important) const
    {
        for (const auto& r : rules_)
            if (matches(r, e))
                for (const auto& d : r.declarations)
                    if (d.important == important)
                        props.set_later(d.name, d.value);
    }

    bool empty() const { return rules_.empty(); }

private:
    struct Rule {
        std::string element;
        std::string id;
        std::vector<std::string> classes;
        int specificity = 0;
        size_t order = 0;
        std::vector<Declaration> declarations;
    };

    static std::optional<Rule> compile(std::string_view sel)
    {
        if (sel.empty() || sel.find_first_of(" >+~[:") != std::string_view::npos)
            return std::nullopt;
        Rule r;
        size_t i = 0;
        auto word = [&]() {
            const size_t start = i;
            while (i < sel.size() && sel[i] != '.' && sel[i] != '#')
                ++i;
            return std::string(sel.substr(start, i - start));
        };
        if (sel[0] != '.' && sel[0] != '#') {
            r.element = word();
            if (r.element == "*")
                r.element.clear();
            else
                r.specificity += 1;
        }
        while (i < sel.size()) {
            const char kind = sel[i++];
            const std::string name = word();
            if (name.empty())
                return std::nullopt;
            if (kind == '.') {
                r.classes.push_back(name);
                r.specificity += 100;
            } else {
                r.id = name;
                r.specificity += 10000;
            }
        }
        return r;
    }

    static bool matches(const Rule& r, const pugi::xml_node& e)
    {
        if (!r.element.empty() && local_name(e.name()) != r.element)
            return false;
        if (!r.id.empty() && r.id != e.attribute("id").value())
            return false;
        if (!r.classes.empty()) {
            const std::string_view cls = e.attribute("class").value();
            for (const auto& c : r.classes) {
                bool found = false;
                size_t pos = 0;
                while (pos < cls.size() && !found) {
                    while (pos < cls.size() && is_space(cls[pos]))
                        ++pos;
                    size_t end = pos;
                    while (end < cls.size() && !is_space(cls[end]))
                        ++end;
                    found = cls.substr(pos, end - pos) == c;
                    pos = end;
                }
                if (!found)
                    return false;
            }
        }
        return true;
    }

    std::vector<Rule> rules_;
};

// Presentation attributes, then the style sheet's rules, then the style
// attribute, then the important declarations of the sheet and of the style
// attribute (the later wins).
ElementProperties element_properties(const pugi::xml_node& e, const StyleSheet* sheet = nullptr)
{
    ElementProperties props;
    // The style attribute (the first of that name) is noted on the way.
    pugi::xml_attribute style_attribute;
    for (auto a : e.attributes()) {
        const std::string_view name = a.name();
        if (!style_attribute && name == "style")
            style_attribute = a;
        const size_t colon = name.find(':');
        props.set_later(colon == std::string_view::npos ? name : name.substr(colon + 1), a.value());
    }
    const auto style
        = style_attribute ? parse_declarations(style_attribute.value()) : std::vector<DeclarationView>{};
    for (const bool important : {false, true}) {
        if (sheet)
            sheet->apply(e, props, important);
        for (const auto& d : style)
            if (d.important == important)
                props.set_later(d.name, d.value);
    }
    props.finish();
    return props;
}

// The style of an element under its parent's style; none when the element
// is not displayed.
std::optional<Style> element_style(const ElementProperties& props, const Style& parent)
{
    // The properties the element sets, each picked out by its name once.
    static_assert(kPropertyCount <= 32);
    uint32_t set = 0;
    std::array<std::string_view, kPropertyCount> values;
    for (const auto& [name, value] : props) {
        const Property p = kPropertyNames.find(name);
        if (p != kPropertyCount) {
            set |= uint32_t(1) << p;
            values[p] = value;
        }
    }
    if (set >> kDisplay & 1 && trim(values[kDisplay]) == "none")
        return std::nullopt;
    Style st = parent;
    // The inherited ones in their order.
    for (size_t i = 0; i < kInheritedCount && set >> i; ++i)
        if (set >> i & 1)
            apply_property(st, static_cast<Property>(i), values[i]);
    // Not inherited: it marks the one span it is written on.
    st.stroke_tiles_only = false;
    if (set >> kTilesOnly & 1)
        apply_property(st, kTilesOnly, values[kTilesOnly]);
    return st;
}

// ---- the parser ------------------------------------------------------------------

class Parser {
public:
    // `text` is the buffer the document was read from in place, when it was.
    Parser(pugi::xml_document& doc, const PictureList* pictures, std::string_view text = {})
        : doc_(doc), pictures_(pictures), text_(text)
    {
    }

    ErrorOr<Tree> run()
    {
        const pugi::xml_node root = doc_.document_element();
        if (!root || local_name(root.name()) != "svg")
            return ErrorOr<Tree>::failure("SVG data parsing failed cause the root element is not svg");
        index(root);
        if (too_many_)
            return ErrorOr<Tree>::failure("the maximum number of SVG elements has been reached");
        if (too_deep_)
            return ErrorOr<Tree>::failure("SVG data parsing failed cause elements are nested too deeply");
        Tree tree;
        Style st;
        auto props = element_properties(root, &sheet_);
        // Size and view box.
        std::optional<ViewBoxRect> vb;
        if (auto a = props.find("viewBox"); a != props.end()) {
            NumberReader r(a->second);
            auto x = r.number(), y = r.number(), w = r.number(), h = r.number();
            if (x && y && w && h && *w > 0 && *h > 0)
                vb = ViewBoxRect{float(*x), float(*y), float(*x + *w), float(*y + *h)};
        }
        auto size_of = [&](const char* key, float vb_size) -> float {
            auto it = props.find(key);
            if (it == props.end())
                return vb ? vb_size : 100.0f;
            auto v = parse_length(it->second, 12, vb ? vb_size : 100.0f);
            return v ? *v : 100.0f;
        };
        tree.width = size_of("width", vb ? vb->width() : 100);
        tree.height = size_of("height", vb ? vb->height() : 100);
        if (!(tree.width > 0) || !(tree.height > 0) || !std::isfinite(tree.width) || !std::isfinite(tree.height))
            return ErrorOr<Tree>::failure("SVG has an invalid size");
        tree.view_box = vb ? *vb : ViewBoxRect{0, 0, tree.width, tree.height};
        if (auto a = props.find("preserveAspectRatio"); a != props.end())
            tree.preserve_aspect_ratio = a->second;
        tree.root = Node::make_group();
        for (size_t i = 0; i < kInheritedCount; ++i)
            if (auto it = props.find(kInherited[i]); it != props.end())
                apply_property(st, static_cast<Property>(i), it->second);
        releasing_ = true;
        viewports_.push_back({tree.view_box.width(), tree.view_box.height()});
        fit_view_box(tree);
        convert_children(root, st, tree.root, 0);
        flush_drawn_text(true);
        if (too_many_)
            return ErrorOr<Tree>::failure("the maximum number of SVG elements has been reached");
        return tree;
    }

private:
    // A view box of another shape than the drawing's size is fitted into it
    // as preserveAspectRatio says (centred whole when it says nothing): the
    // view box becomes the part of the user space the size shows, which
    // clips the drawing when the view box is cut to fill it. Only "none"
    // stretches it over the size; units that differ by less than a part in
    // ten thousand are taken as they are.
    static void fit_view_box(Tree& tree)
    {
        const ViewBoxRect& vb = tree.view_box;
        const double sx = tree.width / static_cast<double>(vb.width());
        const double sy = tree.height / static_cast<double>(vb.height());
        if (!std::isfinite(sx) || !std::isfinite(sy) || std::abs(sx - sy) <= 1e-4 * std::max(sx, sy)
            || tree.preserve_aspect_ratio.find("none") != std::string::npos)
            return;
        const Matrix place = svg::view_box_placement(0, 0, tree.width, tree.height, vb, tree.preserve_aspect_ratio);
        const auto back = place.inverted();
        if (!back)
            return;
        const path::Point from = back->apply({0, 0}), to = back->apply({tree.width, tree.height});
        const ViewBoxRect shown{float(std::min(from.x, to.x)), float(std::min(from.y, to.y)),
            float(std::max(from.x, to.x)), float(std::max(from.y, to.y))};
        // Cut to fill the size ("slice"): what lies beyond the part shown
        // is neither drawn nor burned.
        if (shown.width() < vb.width() * (1 - 1e-6f) || shown.height() < vb.height() * (1 - 1e-6f))
            tree.root->clip_path = box_clip(shown.left, shown.top, shown.right, shown.bottom);
        tree.view_box = shown;
    }

    // Where a node's own text begins in the buffer read in place (its name,
    // or the value of a text node); none when it lies elsewhere.
    const char* text_of(const pugi::xml_node& n) const
    {
        const char* p = n.type() == pugi::node_element ? n.name() : n.value();
        return p >= text_.data() && p < text_.data() + text_.size() ? p : nullptr;
    }

    // The text from `from` up to `to` (where the next sibling's text begins)
    // belonged to a part of the document that is gone: no node left in the
    // document reads it. The memory of whole pages of it is handed back to
    // the system once a megabyte of such text has gathered, so that the
    // buffer shrinks as the tree grows.
    void drawn_text(const char* from, const char* to)
    {
        if (!from || !to || to <= from)
            return;
        if (from >= drawn_from_ && from <= drawn_to_) {
            drawn_to_ = std::max(drawn_to_, to);
        } else {
            flush_drawn_text(true);
            drawn_from_ = from;
            drawn_to_ = to;
        }
        flush_drawn_text(false);
    }

    void flush_drawn_text(bool all)
    {
#ifdef __linux__
        static const uintptr_t kPage = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
        if (!drawn_from_ || kPage == 0 || (!all && drawn_to_ - drawn_from_ < (1 << 20)))
            return;
        const uintptr_t begin = (reinterpret_cast<uintptr_t>(drawn_from_) + kPage - 1) / kPage * kPage;
        const uintptr_t end = reinterpret_cast<uintptr_t>(drawn_to_) / kPage * kPage;
        if (end > begin) {
            madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
            drawn_from_ = reinterpret_cast<const char*>(end);
        }
        if (all)
            drawn_from_ = drawn_to_ = nullptr;
#else
        (void)all;
#endif
    }

    // Indexes the elements under `n` by id and reads the style sheets;
    // true when an element under `n` has an id.
    bool index(const pugi::xml_node& n, int depth = 0)
    {
        if (depth > kMaxDepth) {
            too_deep_ = true;
            return false;
        }
        bool any_id = false;
        for (auto c : n.children()) {
            if (c.type() != pugi::node_element)
                continue;
            if (++elements_ > kMaxElements) {
                too_many_ = true;
                return any_id;
            }
            bool named = false;
            if (auto id = c.attribute("id")) {
                ids_.emplace(id.value(), c);
                named = true;
            }
            if (local_name(c.name()) == "style")
                sheet_.add(c.child_value());
            if (index(c, depth + 1))
                named = true;
            if (named) {
                holds_id_.insert(c.internal_object());
                any_id = true;
            }
            if (too_many_ || too_deep_)
                return any_id;
        }
        return any_id;
    }

    // Converts the children of a drawn group in order. In the walk of the
    // drawing itself (not under a reference or a clip path, and under no
    // element with an id), a child is taken out of the document once it has
    // been drawn unless an id lies within it: nothing else can reach it (every
    // later look-up goes by id), and the document shrinks while the tree
    // grows instead of both being held in full.
    void convert_children(const pugi::xml_node& e, const Style& st, const NodePtr& parent, int use_depth)
    {
        const bool was_releasing = releasing_;
        if (e.attribute("id"))
            releasing_ = false;
        for (pugi::xml_node c = e.first_child(); c;) {
            const pugi::xml_node next = c.next_sibling();
            convert(c, st, parent, use_depth);
            if (releasing_ && !holds_id_.count(c.internal_object())) {
                const char* from = text_of(c);
                pugi::xml_node(e).remove_child(c);
                drawn_text(from, next ? text_of(next) : nullptr);
            }
            c = next;
        }
        releasing_ = was_releasing;
    }

    std::optional<Paint> resolve_paint(const std::optional<PaintSpec>& shape, const Style& st)
    {
        if (!shape || shape->none)
            return std::nullopt;
        Paint p;
        if (shape->current_color) {
            p.color = Rgb{st.color.r, st.color.g, st.color.b};
            return p;
        }
        if (!shape->server_id.empty()) {
            auto it = ids_.find(shape->server_id);
            if (it == ids_.end()) {
                if (!shape->color)
                    return std::nullopt;
                p.color = Rgb{shape->color->r, shape->color->g, shape->color->b};
                return p;
            }
            p.kind = Paint::Kind::Server;
            p.color = first_stop_color(it->second);
            p.gradient = gradient_of(shape->server_id);
            return p;
        }
        if (!shape->color || shape->color->alpha == 0)
            return shape->color ? std::optional<Paint>() : std::nullopt;
        p.color = Rgb{shape->color->r, shape->color->g, shape->color->b};
        return p;
    }

    // The gradient an id names (attributes and stops inherited through
    // href), or none for another kind of server.
    std::shared_ptr<const Gradient> gradient_of(const std::string& id)
    {
        if (auto it = gradients_.find(id); it != gradients_.end())
            return it->second;
        if (const auto [vw, vh] = viewport(); !viewport_gradients_.empty())
            if (auto it = viewport_gradients_.find({id, vw, vh}); it != viewport_gradients_.end())
                return it->second;
        auto found = ids_.find(id);
        if (found == ids_.end())
            return nullptr;
        const std::string_view kind = local_name(found->second.name());
        if (kind != "linearGradient" && kind != "radialGradient")
            return gradients_[id] = nullptr;
        // The chain of href references, nearest first.
        std::vector<pugi::xml_node> chain{found->second};
        while (chain.size() < 8) {
            const pugi::xml_node& last = chain.back();
            const char* href = last.attribute("xlink:href") ? last.attribute("xlink:href").value() : last.attribute("href").value();
            if (href[0] != '#')
                break;
            auto next = ids_.find(href + 1);
            if (next == ids_.end())
                break;
            chain.push_back(next->second);
        }
        auto attr = [&](const char* name) -> std::optional<std::string> {
            for (const auto& n : chain)
                if (auto a = n.attribute(name))
                    return std::string(a.value());
            return std::nullopt;
        };
        auto g = std::make_shared<Gradient>();
        g->kind = kind == "radialGradient" ? Gradient::Kind::Radial : Gradient::Kind::Linear;
        g->bounding_box_units = attr("gradientUnits").value_or("objectBoundingBox") != "userSpaceOnUse";
        if (auto t = attr("gradientTransform")) {
            const Matrix m = parse_transform(*t);
            const double v[6] = {m.a, m.b, m.c, m.d, m.e, m.f};
            std::copy(std::begin(v), std::end(v), g->transform);
        }
        const std::string spread = attr("spreadMethod").value_or("pad");
        g->spread = spread == "reflect" ? Gradient::Spread::Reflect : spread == "repeat" ? Gradient::Spread::Repeat : Gradient::Spread::Pad;
        // In the user space a percent is of the viewport of the part the
        // gradient paints (across, down, or its normalised diagonal).
        const float vw = viewport().first, vh = viewport().second;
        bool of_viewport = false;
        auto coord = [&](const char* name, double fallback, float whole) {
            auto v = attr(name);
            if (!v)
                return fallback;
            std::string_view sv = trim(*v);
            if (!sv.empty() && sv.back() == '%') {
                auto n = parse_length(sv.substr(0, sv.size() - 1), 12);
                if (n && !g->bounding_box_units) {
                    of_viewport = true;
                    return *n / 100.0 * whole;
                }
                return n ? *n / 100.0 : fallback;
            }
            auto n = parse_length(sv, 12);
            return n ? static_cast<double>(*n) : fallback;
        };
        if (g->kind == Gradient::Kind::Linear) {
            g->x1 = coord("x1", 0, vw);
            g->y1 = coord("y1", 0, vh);
            g->x2 = coord("x2", g->bounding_box_units ? 1 : 0, vw);
            g->y2 = coord("y2", 0, vh);
        } else {
            g->cx = coord("cx", 0.5, vw);
            g->cy = coord("cy", 0.5, vh);
            g->r = coord("r", 0.5, viewport_diagonal());
            g->fx = coord("fx", g->cx, vw);
            g->fy = coord("fy", g->cy, vh);
        }
        for (const auto& n : chain) {
            for (auto stop : n.children()) {
                if (local_name(stop.name()) != "stop")
                    continue;
                auto props = element_properties(stop, &sheet_);
                Gradient::Stop st;
                if (auto it = props.find("offset"); it != props.end()) {
                    std::string_view o = trim(it->second);
                    const bool percent = !o.empty() && o.back() == '%';
                    auto v = parse_length(percent ? o.substr(0, o.size() - 1) : o, 12);
                    st.offset = std::clamp(v ? (percent ? *v / 100.0 : *v) : 0.0, 0.0, 1.0);
                }
                if (!g->stops.empty())
                    st.offset = std::max(st.offset, g->stops.back().offset);
                if (auto it = props.find("stop-color"); it != props.end())
                    if (auto c = parse_css_color(it->second))
                        st.color = Rgb{c->r, c->g, c->b};
                if (auto it = props.find("stop-opacity"); it != props.end())
                    if (auto v = parse_opacity(it->second))
                        st.opacity = *v;
                g->stops.push_back(st);
            }
            if (!g->stops.empty())
                break;
        }
        if (of_viewport)
            return viewport_gradients_[{id, vw, vh}] = g;
        return gradients_[id] = g;
    }

    Rgb first_stop_color(const pugi::xml_node& server, int depth = 0)
    {
        for (auto stop : server.children()) {
            if (local_name(stop.name()) != "stop")
                continue;
            auto props = element_properties(stop, &sheet_);
            if (auto it = props.find("stop-color"); it != props.end())
                if (auto c = parse_css_color(it->second))
                    return Rgb{c->r, c->g, c->b};
            return Rgb{};
        }
        // Stops inherited through href.
        const char* href = server.attribute("xlink:href") ? server.attribute("xlink:href").value() : server.attribute("href").value();
        if (href[0] == '#' && depth < 8)
            if (auto it = ids_.find(href + 1); it != ids_.end())
                return first_stop_color(it->second, depth + 1);
        return Rgb{};
    }

    void style_paint(Node& node, const Style& st)
    {
        if (!st.visible)
            return;
        if (auto p = resolve_paint(st.fill, st))
            node.fill = Fill{*p, st.fill_opacity, st.fill_even_odd};
        if (auto p = resolve_paint(st.stroke, st); p && st.stroke_width > 0) {
            Stroke s;
            s.paint = *p;
            s.opacity = st.stroke_opacity;
            s.width = st.stroke_width;
            s.cap = st.cap;
            s.join = st.join;
            s.miter_limit = st.miter_limit;
            s.dash_array = st.dash_array;
            s.dash_offset = st.dash_offset;
            node.stroke = s;
        }
    }

    float attr_length(const ElementProperties& props, const char* key, const Style& st, float percent_of)
    {
        auto it = props.find(key);
        if (it == props.end())
            return 0;
        auto v = parse_length(it->second, st.font_size, percent_of);
        return v ? *v : 0;
    }

    // The user space of the drawing whose content is being read (its view
    // box, or its box without one), for lengths in percent.
    std::pair<float, float> viewport() const
    {
        return viewports_.empty() ? std::make_pair(100.0f, 100.0f) : viewports_.back();
    }

    // The viewport's normalised diagonal, for lengths in percent that run
    // in no one direction.
    float viewport_diagonal() const
    {
        const auto [vw, vh] = viewport();
        return float(std::sqrt((double(vw) * vw + double(vh) * vh) / 2));
    }

    std::optional<ViewBoxRect> view_box_of(const ElementProperties& props) const
    {
        auto a = props.find("viewBox");
        if (a == props.end())
            return std::nullopt;
        NumberReader r(a->second);
        auto x = r.number(), y = r.number(), w = r.number(), h = r.number();
        if (!x || !y || !w || !h || !(*w > 0) || !(*h > 0))
            return std::nullopt;
        return ViewBoxRect{float(*x), float(*y), float(*x + *w), float(*y + *h)};
    }

    // The box a nested drawing takes in the drawing around it.
    std::array<float, 4> nested_box(const ElementProperties& props, const Style& st) const
    {
        const auto [vw, vh] = viewport();
        const auto length = [&](const char* key, float whole, float missing) {
            auto it = props.find(key);
            if (it == props.end())
                return missing;
            auto v = parse_length(it->second, st.font_size, whole);
            return v && std::isfinite(*v) ? *v : missing;
        };
        return {length("x", vw, 0), length("y", vh, 0), length("width", vw, vw), length("height", vh, vh)};
    }

    std::pair<float, float> nested_viewport(const ElementProperties& props, const Style& st) const
    {
        if (const auto vb = view_box_of(props))
            return {vb->width(), vb->height()};
        const auto box = nested_box(props, st);
        return {box[2], box[3]};
    }

    // The transform that lays a view box into the box (x, y, w, h) as the
    // element's preserveAspectRatio asks (centred whole by default).
    static Matrix view_box_placement(double x, double y, double w, double h, const ViewBoxRect& vb,
        const ElementProperties& props)
    {
        const auto par = props.find("preserveAspectRatio");
        return svg::view_box_placement(x, y, w, h, vb, par == props.end() ? std::string_view() : par->second);
    }

    // The group of a nested drawing's content: its box and view box place
    // the content, as its viewport does, and the box clips it unless its
    // overflow is visible.
    NodePtr nested_drawing(const ElementProperties& props, const Style& st) const
    {
        auto g = Node::make_group();
        const auto [x, y, w, h] = nested_box(props, st);
        double sx = 1, sy = 1, tx = x, ty = y;
        float left = 0, top = 0, right = w, bottom = h; // the box in the content's units
        if (const auto vb = view_box_of(props); vb && w > 0 && h > 0) {
            const Matrix m = view_box_placement(x, y, w, h, *vb, props);
            sx = m.a;
            sy = m.d;
            tx = m.e;
            ty = m.f;
            left = float((x - tx) / sx);
            top = float((y - ty) / sy);
            right = float((x + w - tx) / sx);
            bottom = float((y + h - ty) / sy);
        }
        g->transform = Matrix{sx, 0, 0, sy, tx, ty};
        const auto overflow = props.find("overflow");
        if ((overflow != props.end() && (overflow->second == "visible" || overflow->second == "auto")) || !(w > 0)
            || !(h > 0))
            return g;
        g->clip_path = box_clip(left, top, right, bottom);
        return g;
    }

    // A clip group of one rectangle.
    static NodePtr box_clip(float left, float top, float right, float bottom)
    {
        auto box = std::make_shared<Node>(Node::Kind::Path);
        box->data.push_back(PathElement::move({left, top}));
        box->data.push_back(PathElement::line({right, top}));
        box->data.push_back(PathElement::line({right, bottom}));
        box->data.push_back(PathElement::line({left, bottom}));
        box->data.push_back(PathElement::close());
        box->fill = Fill{};
        auto clip = Node::make_group();
        append(clip, box);
        return clip;
    }

    // Wraps `node` in a group when the element has opacity, a clip path or
    // a mask; `inner` is the group that takes the element's content: the
    // wrapper itself, or the group that the mask adds inside the clip path's
    // group (each group clips what lies below it, so the part shows only
    // where both let it through).
    NodePtr element_group(const ElementProperties& props, const Style& st, NodePtr& inner)
    {
        float opacity = 1;
        if (auto it = props.find("opacity"); it != props.end())
            if (auto v = parse_opacity(it->second))
                opacity = *v;
        NodePtr clip;
        if (auto it = props.find("clip-path"); it != props.end()) {
            auto shape = parse_paint(it->second);
            if (shape && !shape->server_id.empty())
                clip = build_clip(shape->server_id, st);
        }
        NodePtr mask;
        if (auto it = props.find("mask"); it != props.end()) {
            auto shape = parse_paint(it->second);
            if (shape && !shape->server_id.empty())
                mask = build_mask(shape->server_id);
        }
        if (opacity == 1 && !clip && !mask) {
            inner = nullptr;
            return nullptr;
        }
        auto g = Node::make_group();
        g->opacity = opacity;
        g->clip_path = clip;
        g->clip_even_odd = st.clip_even_odd;
        inner = g;
        if (mask) {
            if (inner->clip_path) {
                auto next = Node::make_group();
                next->clip_even_odd = st.clip_even_odd;
                append(inner, next);
                inner = next;
            }
            inner->clip_path = mask;
            inner->clip_is_mask = true;
        }
        return g;
    }

    // The content of a definition (a clip path or a mask) read into a new
    // group, its transform applied; none when the id names no such element
    // or definitions nest too deep.
    NodePtr definition_content(const std::string& id, std::string_view element, const Style& st, pugi::xml_node& found)
    {
        auto it = ids_.find(id);
        if (it == ids_.end() || local_name(it->second.name()) != element || clip_depth_ > 4)
            return nullptr;
        found = it->second;
        ++clip_depth_;
        const bool was_releasing = std::exchange(releasing_, false);
        auto g = Node::make_group();
        auto props = element_properties(found, &sheet_);
        if (auto t = props.find("transform"); t != props.end())
            g->transform = parse_transform(t->second);
        for (auto c : found.children())
            convert(c, st, g, 0);
        releasing_ = was_releasing;
        --clip_depth_;
        return g;
    }

    NodePtr build_clip(const std::string& id, const Style& st)
    {
        Style clip_style = st;
        clip_style.fill = PaintSpec{false, false, {}, CssColor{0, 0, 0, 1}};
        clip_style.stroke.reset();
        pugi::xml_node found;
        return definition_content(id, "clipPath", clip_style, found);
    }

    // A mask's content as it paints: the part shows by the luminance of
    // what it paints (fills and strokes in their order, each covering what
    // lies beneath it). In a mask that a filter makes one of opacity every
    // paint shows as white at its own opacity. None when the id names no
    // mask or its content is empty, and the part is drawn as it stands.
    NodePtr build_mask(const std::string& id)
    {
        pugi::xml_node found;
        NodePtr g = definition_content(id, "mask", Style{}, found);
        if (!g || g->children.empty())
            return nullptr;
        const bool by_opacity = found.attribute("filter")
            || found.find_node([](const pugi::xml_node& n) { return bool(n.attribute("filter")); });
        if (by_opacity)
            paint_white(*g);
        return g;
    }

    static std::string mask_id(const ElementProperties& props)
    {
        auto it = props.find("mask");
        auto shape = it == props.end() ? std::nullopt : parse_paint(it->second);
        return shape ? shape->server_id : std::string();
    }

    // Lays the content of the mask named `id` over `masked` as the mask
    // element asks: its content in fractions of the element's box if so,
    // and nothing shown outside the mask's region (by default the box grown
    // by a tenth on each side; in the user space, lengths in percent of the
    // viewport, `percent_of_x` and `percent_of_y`). A region in fractions of
    // a box the element does not have shows nothing.
    void place_mask(Node& masked, const std::string& id, float percent_of_x, float percent_of_y, float font_size)
    {
        auto it = ids_.find(id);
        if (it == ids_.end() || !masked.clip_path)
            return;
        const pugi::xml_node mask = it->second;
        const bool box_units = std::string_view(mask.attribute("maskUnits").value()) != "userSpaceOnUse";
        const bool content_box_units = std::string_view(mask.attribute("maskContentUnits").value()) == "objectBoundingBox";
        std::optional<path::Rect> box;
        for (const auto& c : masked.children)
            join_box(box, geometry_bounds(*c, Matrix{}));
        const bool has_box = box && box->x1 > box->x0 && box->y1 > box->y0;
        const auto length = [&](const char* name, const char* fallback, float percent_of) -> double {
            const char* text = mask.attribute(name) ? mask.attribute(name).value() : fallback;
            std::string_view v = trim(text);
            const bool percent = !v.empty() && v.back() == '%';
            if (box_units) {
                const auto n = parse_length(percent ? v.substr(0, v.size() - 1) : v, font_size);
                return n ? (percent ? *n / 100.0 : double(*n)) : std::nan("");
            }
            const auto n = parse_length(v, font_size, percent_of);
            return n ? double(*n) : std::nan("");
        };
        double x = length("x", "-10%", percent_of_x), y = length("y", "-10%", percent_of_y);
        double w = length("width", "120%", percent_of_x), h = length("height", "120%", percent_of_y);
        if (box_units && has_box) {
            const double bw = box->x1 - box->x0, bh = box->y1 - box->y0;
            x = box->x0 + x * bw, y = box->y0 + y * bh, w *= bw, h *= bh;
        }
        NodePtr content = masked.clip_path;
        if (content_box_units && has_box)
            content->transform = Matrix{box->x1 - box->x0, 0, 0, box->y1 - box->y0, box->x0, box->y0}.after(content->transform);
        // A region that cannot be placed is empty: the part does not show.
        if ((box_units || content_box_units) && !has_box)
            x = y = w = h = 0;
        masked.mask_region = mask_region_box(x, y, w, h);
    }

    static void join_box(std::optional<path::Rect>& box, const std::optional<path::Rect>& other)
    {
        if (!other)
            return;
        box = box ? path::Rect{std::min(box->x0, other->x0), std::min(box->y0, other->y0), std::max(box->x1, other->x1),
                        std::max(box->y1, other->y1)}
                  : other;
    }

    static void paint_white(Node& n)
    {
        visit_paints(n, [](std::optional<Fill>& fill, std::optional<Stroke>& stroke) {
            if (fill)
                fill->paint = Paint{Paint::Kind::Color, Rgb{255, 255, 255}, nullptr};
            if (stroke)
                stroke->paint = Paint{Paint::Kind::Color, Rgb{255, 255, 255}, nullptr};
        });
        for (auto& c : n.children)
            paint_white(*c);
    }

    PathData shape_path(std::string_view name, const ElementProperties& props, const Style& st)
    {
        path::BezierPath out;
        // Lengths in percent are of the viewport: its width across, its
        // height down, and its normalised diagonal for radii of circles.
        const auto [vw, vh] = viewport();
        const float vd = viewport_diagonal();
        auto num = [&](const char* k, float pct) { return attr_length(props, k, st, pct); };
        if (name == "path") {
            if (auto it = props.find("d"); it != props.end())
                return parse_path_data(it->second);
        } else if (name == "rect") {
            const float x = num("x", vw), y = num("y", vh), w = num("width", vw), h = num("height", vh);
            if (!(w > 0) || !(h > 0))
                return out;
            float rx = num("rx", vw), ry = num("ry", vh);
            const bool has_rx = props.count("rx"), has_ry = props.count("ry");
            if (has_rx && !has_ry) ry = rx;
            if (has_ry && !has_rx) rx = ry;
            rx = std::clamp(rx, 0.0f, w / 2);
            ry = std::clamp(ry, 0.0f, h / 2);
            if (rx > 0 && ry > 0) {
                out.push_back(PathElement::move({x + rx, y}));
                out.push_back(PathElement::line({x + w - rx, y}));
                arc_to_cubics(out, {x + w - rx, y}, rx, ry, 0, false, true, {x + w, y + ry});
                out.push_back(PathElement::line({x + w, y + h - ry}));
                arc_to_cubics(out, {x + w, y + h - ry}, rx, ry, 0, false, true, {x + w - rx, y + h});
                out.push_back(PathElement::line({x + rx, y + h}));
                arc_to_cubics(out, {x + rx, y + h}, rx, ry, 0, false, true, {x, y + h - ry});
                out.push_back(PathElement::line({x, y + ry}));
                arc_to_cubics(out, {x, y + ry}, rx, ry, 0, false, true, {x + rx, y});
            } else {
                out.push_back(PathElement::move({x, y}));
                out.push_back(PathElement::line({x + w, y}));
                out.push_back(PathElement::line({x + w, y + h}));
                out.push_back(PathElement::line({x, y + h}));
            }
            out.push_back(PathElement::close());
        } else if (name == "circle" || name == "ellipse") {
            const float cx = num("cx", vw), cy = num("cy", vh);
            float rx, ry;
            if (name == "circle")
                rx = ry = num("r", vd);
            else {
                rx = num("rx", vw);
                ry = num("ry", vh);
            }
            if (!(rx > 0) || !(ry > 0))
                return out;
            out.push_back(PathElement::move({cx + rx, cy}));
            arc_to_cubics(out, {cx + rx, cy}, rx, ry, 0, false, true, {cx, cy + ry});
            arc_to_cubics(out, {cx, cy + ry}, rx, ry, 0, false, true, {cx - rx, cy});
            arc_to_cubics(out, {cx - rx, cy}, rx, ry, 0, false, true, {cx, cy - ry});
            arc_to_cubics(out, {cx, cy - ry}, rx, ry, 0, false, true, {cx + rx, cy});
            out.push_back(PathElement::close());
        } else if (name == "line") {
            out.push_back(PathElement::move({num("x1", vw), num("y1", vh)}));
            out.push_back(PathElement::line({num("x2", vw), num("y2", vh)}));
        } else if (name == "polyline" || name == "polygon") {
            auto it = props.find("points");
            if (it == props.end())
                return out;
            NumberReader r(it->second);
            while (true) {
                auto x = r.number();
                auto y = x ? r.number() : std::nullopt;
                if (!x || !y)
                    break;
                out.push_back(out.empty() ? PathElement::move({*x, *y}) : PathElement::line({*x, *y}));
            }
            if (out.size() < 2)
                return {};
            if (name == "polygon")
                out.push_back(PathElement::close());
        }
        return out;
    }

    void convert(const pugi::xml_node& e, const Style& parent_style, const NodePtr& parent, int use_depth)
    {
        if (e.type() != pugi::node_element || too_many_)
            return;
        // References can multiply elements: the nodes made are counted too.
        if (++created_ > kMaxElements) {
            too_many_ = true;
            return;
        }
        const std::string_view name = local_name(e.name());
        static const std::set<std::string_view> kSkipped = {"defs", "clipPath", "mask", "linearGradient",
            "radialGradient", "pattern", "symbol", "marker", "style", "title", "desc", "metadata", "filter", "script",
            "foreignObject"};
        if (kSkipped.count(name))
            return;
        auto props = element_properties(e, &sheet_);
        auto own_style = element_style(props, parent_style);
        if (!own_style)
            return;
        // A stroke width in percent is of the viewport's normalised diagonal.
        if (auto w = props.find("stroke-width"); w != props.end() && trim(w->second).ends_with('%')) {
            if (auto v = parse_length(w->second, own_style->font_size, viewport_diagonal()); v && *v >= 0)
                own_style->stroke_width = *v;
        }
        const Style& st = *own_style;
        Matrix transform;
        if (auto t = props.find("transform"); t != props.end())
            transform = parse_transform(t->second);
        // The job manager stores its pictures with the word "predithered",
        // their "x" and "y" a place after their transform (where its own
        // reader puts them): the place is taken into the transform, and the
        // picture's clip, in the picture's own units, lies on it too.
        if (name == "image" && props.count("predithered")) {
            const auto [vw, vh] = viewport();
            transform = Matrix::translate(attr_length(props, "x", st, vw), attr_length(props, "y", st, vh)).after(transform);
            props.erase("x");
            props.erase("y");
        }
        const auto id_of = props.find("id");
        const std::string id = id_of != props.end() ? std::string(id_of->second) : std::string();

        NodePtr inner;
        NodePtr wrapper = element_group(props, st, inner);
        // The mask's region and the units of its content are worked out
        // from the element's box once its content has been read.
        struct MaskRegion {
            Parser* parser;
            NodePtr masked;
            std::string id;
            float percent_of_x, percent_of_y;
            float font_size;
            ~MaskRegion()
            {
                if (masked)
                    parser->place_mask(*masked, id, percent_of_x, percent_of_y, font_size);
            }
        } mask_region{this, inner && inner->clip_is_mask ? inner : nullptr,
            inner && inner->clip_is_mask ? mask_id(props) : std::string(), viewport().first, viewport().second,
            st.font_size};
        NodePtr target = parent;
        if (wrapper) {
            wrapper->id = id;
            wrapper->transform = transform;
            transform = Matrix{};
            append(parent, wrapper);
            target = inner;
        }
        const std::string own_id = wrapper ? std::string() : id;

        if (name == "g" || name == "a" || name == "switch" || name == "svg") {
            NodePtr g = inner;
            if (!g) {
                g = Node::make_group();
                g->id = own_id;
                g->transform = transform;
                append(parent, g);
            }
            if (name == "svg") {
                const NodePtr content = nested_drawing(props, st);
                append(g, content);
                viewports_.push_back(nested_viewport(props, st));
                convert_children(e, st, content, use_depth);
                viewports_.pop_back();
                return;
            }
            convert_children(e, st, g, use_depth);
            return;
        }
        if (name == "use") {
            const char* href = e.attribute("xlink:href") ? e.attribute("xlink:href").value() : e.attribute("href").value();
            if (href[0] != '#' || use_depth >= kMaxUseDepth)
                return;
            auto it = ids_.find(href + 1);
            if (it == ids_.end() || using_.count(href + 1))
                return;
            NodePtr g = inner;
            if (!g) {
                g = Node::make_group();
                g->id = own_id;
                g->transform = transform;
                append(parent, g);
            }
            const auto [vw, vh] = viewport();
            g->transform = g->transform.after(
                Matrix::translate(attr_length(props, "x", st, vw), attr_length(props, "y", st, vh)));
            using_.insert(href + 1);
            // What a reference draws stays in the document: it may be drawn again.
            const bool was_releasing = std::exchange(releasing_, false);
            if (local_name(it->second.name()) == "symbol") {
                auto sym_props = element_properties(it->second, &sheet_);
                const Style sym_style = element_style(sym_props, st).value_or(st);
                // A symbol with a view box is a drawing of its own laid into
                // the use's box (the symbol's size where the use gives none,
                // the whole viewport where neither does), clipped to it.
                const bool own_viewport = view_box_of(sym_props).has_value();
                NodePtr sym;
                if (own_viewport) {
                    sym_props.erase("x");
                    sym_props.erase("y");
                    for (const char* key : {"width", "height"})
                        if (auto size = props.find(key); size != props.end())
                            sym_props[key] = size->second;
                    sym = nested_drawing(sym_props, st);
                    viewports_.push_back(nested_viewport(sym_props, st));
                } else {
                    sym = Node::make_group();
                }
                append(g, sym);
                for (auto c : it->second.children())
                    convert(c, sym_style, sym, use_depth + 1);
                if (own_viewport)
                    viewports_.pop_back();
            } else {
                convert(it->second, st, g, use_depth + 1);
            }
            using_.erase(href + 1);
            releasing_ = was_releasing;
            return;
        }
        if (name == "image") {
            const std::string_view href
                = trim(e.attribute("xlink:href") ? e.attribute("xlink:href").value() : e.attribute("href").value());
            // Only embedded pictures: a file or remote reference is never
            // read. Text this process wrote for itself names its pictures.
            std::shared_ptr<const std::string> picture;
            if (pictures_ && href.substr(0, kPictureReference.size()) == kPictureReference) {
                size_t index = 0;
                const std::string_view digits = href.substr(kPictureReference.size());
                const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
                if (ec != std::errc() || end != digits.data() + digits.size() || index >= pictures_->size())
                    return;
                picture = (*pictures_)[index];
            } else if (href.substr(0, 5) == "data:") {
                picture = std::make_shared<const std::string>(href);
            } else {
                return;
            }
            auto n = std::make_shared<Node>(Node::Kind::Image);
            n->id = own_id;
            n->transform = transform;
            const auto [vw, vh] = viewport();
            n->content().x = attr_length(props, "x", st, vw);
            n->content().y = attr_length(props, "y", st, vh);
            n->content().width = attr_length(props, "width", st, vw);
            n->content().height = attr_length(props, "height", st, vh);
            n->content().href = std::move(picture);
            if (auto p = props.find("preserveAspectRatio"); p != props.end())
                n->content().preserve_aspect_ratio = p->second;
            if (!st.visible)
                return;
            append(target, n);
            return;
        }
        if (name == "text") {
            auto n = std::make_shared<Node>(Node::Kind::Text);
            n->id = own_id;
            n->transform = transform;
            TextChunk chunk;
            chunk.anchor = st.anchor;
            TextLayout layout;
            layout.lists.push_back(char_lists(props, st));
            collect_text(e, st, layout, n->content().chunks, chunk);
            if (!chunk.spans.empty())
                n->content().chunks.push_back(std::move(chunk));
            // Collapse white space as xml:space="default" does.
            collapse_text_spaces(n->content().chunks);
            if (!n->content().chunks.empty())
                append(target, n);
            return;
        }
        auto data = shape_path(name, props, st);
        if (data.empty())
            return;
        auto n = std::make_shared<Node>(Node::Kind::Path);
        n->id = own_id;
        n->transform = transform;
        n->data = std::move(data);
        style_paint(*n, st);
        if (NodePtr tiles = pattern_paint(*n, st, false)) {
            append(target, tiles);
            n->fill.reset();
            n->tiled = Node::Tiled::Fill;
            if (!n->stroke) {
                tiles->tiled = Node::Tiled::FillAlone;
                return;
            }
        }
        NodePtr stroke_tiles = pattern_paint(*n, st, true);
        // The line stays for cutting and for choosing by its colour; its
        // paint is the tiles drawn over it.
        if (stroke_tiles)
            n->stroke->opacity = 0;
        append(target, n);
        if (stroke_tiles)
            append(target, stroke_tiles);
    }

    // The pattern that a fill (or stroke) names, its attributes and content
    // taken through href where it has none of its own, as the parts of the
    // element chain that define it; empty for a paint of another kind.
    std::vector<pugi::xml_node> pattern_chain(const std::string& server_id) const
    {
        std::vector<pugi::xml_node> chain;
        for (auto it = ids_.find(server_id); it != ids_.end() && chain.size() < 8;) {
            if (local_name(it->second.name()) != "pattern"
                || std::find(chain.begin(), chain.end(), it->second) != chain.end())
                break;
            chain.push_back(it->second);
            const pugi::xml_node& el = it->second;
            const char* href = el.attribute("xlink:href") ? el.attribute("xlink:href").value() : el.attribute("href").value();
            if (href[0] != '#')
                break;
            it = ids_.find(href + 1);
        }
        return chain;
    }

    // What the pattern elements of `chain` say of the tiles (the nearest
    // element that has an attribute gives it), lengths in the user space
    // of an element of style `st`; the content is not read.
    PatternTiles pattern_attributes(const std::vector<pugi::xml_node>& chain, const Style& st)
    {
        auto attr = [&](const char* key) -> std::optional<std::string> {
            for (const auto& el : chain)
                if (auto a = el.attribute(key))
                    return std::string(a.value());
            return std::nullopt;
        };
        PatternTiles p;
        p.box_units = attr("patternUnits").value_or("") != "userSpaceOnUse";
        p.content_box_units = attr("patternContentUnits").value_or("") == "objectBoundingBox";
        auto tile_length = [&](const char* key, float whole) -> double {
            const auto text = attr(key);
            if (!text)
                return 0;
            if (p.box_units) {
                const std::string_view t = trim(*text);
                NumberReader r(t);
                const auto v = r.number();
                if (!v)
                    return 0;
                return t.ends_with('%') ? *v / 100 : *v;
            }
            const auto v = parse_length(*text, st.font_size, whole);
            return v ? *v : 0;
        };
        const auto [vw, vh] = viewport();
        p.x = tile_length("x", vw);
        p.y = tile_length("y", vh);
        p.width = tile_length("width", vw);
        p.height = tile_length("height", vh);
        if (const auto t = attr("patternTransform"))
            p.transform = parse_transform(*t);
        ElementProperties box_props;
        const auto vb = attr("viewBox");
        if (vb)
            box_props["viewBox"] = *vb;
        if (const auto a = attr("preserveAspectRatio"))
            p.preserve_aspect_ratio = *a;
        p.view_box = view_box_of(box_props);
        return p;
    }

    // The content of a tile of the pattern, read once, under
    // `content_transform`: none when it shows nothing or the pattern is
    // drawn within itself.
    NodePtr pattern_content(const std::vector<pugi::xml_node>& chain, const std::string& server_id,
        const Matrix& content_transform)
    {
        pugi::xml_node content = chain.front();
        for (const auto& el : chain)
            if (el.find_child([](const pugi::xml_node& c) { return c.type() == pugi::node_element; })) {
                content = el;
                break;
            }
        auto tile = Node::make_group();
        tile->transform = content_transform;
        ++clip_depth_;
        using_.insert(server_id);
        const bool was_releasing = std::exchange(releasing_, false);
        const Style content_style
            = element_style(element_properties(content, &sheet_), Style{}).value_or(Style{});
        for (auto c : content.children())
            convert(c, content_style, tile, 0);
        releasing_ = was_releasing;
        using_.erase(server_id);
        --clip_depth_;
        return tile;
    }

    // The pattern that a shape's fill (or stroke) names, laid out as tiles
    // over the shape and clipped to it (to the area its stroke covers): a
    // group in the shape's place, or none for a paint of another kind. A
    // pattern that shows nothing gives an empty group: the shape is not
    // filled (stroked).
    NodePtr pattern_paint(const Node& shape, const Style& st, bool stroke)
    {
        const std::optional<PaintSpec>& paint = stroke ? st.stroke : st.fill;
        if (!paint || paint->server_id.empty() || !st.visible || (stroke ? !shape.stroke : !shape.fill))
            return nullptr;
        const std::string& server_id = paint->server_id;
        const auto chain = pattern_chain(server_id);
        if (chain.empty())
            return nullptr;
        auto out = Node::make_group();
        out->transform = shape.transform;
        // Chosen by the shape's id as its fill (stroke).
        out->id = shape.id;
        out->tiled = stroke ? Node::Tiled::Stroke : Node::Tiled::Fill;
        if (using_.count(server_id) || clip_depth_ > 4)
            return out;
        const auto layout = PatternLayout::of(pattern_attributes(chain, st), shape, stroke);
        if (!layout)
            return out;
        const NodePtr tile = pattern_content(chain, server_id, layout->content_transform());
        if (!layout->lay(*tile, shape, out, created_))
            too_many_ = true;
        return out;
    }

    // The pattern that a span's fill (or stroke) names, kept with its paint
    // until the text becomes outlines; none for a paint of another kind.
    std::shared_ptr<const PatternTiles> span_pattern(const Style& st, bool stroke)
    {
        const std::optional<PaintSpec>& paint = stroke ? st.stroke : st.fill;
        if (!paint || paint->server_id.empty() || !st.visible)
            return nullptr;
        const auto chain = pattern_chain(paint->server_id);
        if (chain.empty())
            return nullptr;
        auto p = std::make_shared<PatternTiles>(pattern_attributes(chain, st));
        if (using_.count(paint->server_id) || clip_depth_ > 4)
            return p;
        // The content in its own units: where its tiles lie in a tile
        // depends on the outlines' box.
        p->content = pattern_content(chain, paint->server_id, Matrix{});
        return p;
    }

    TextSpan span_of(const Style& st, std::string text)
    {
        TextSpan s;
        s.text = std::move(text);
        Node tmp(Node::Kind::Path);
        style_paint(tmp, st);
        s.fill = tmp.fill;
        s.stroke = tmp.stroke;
        if (s.fill)
            s.fill->paint.pattern = span_pattern(st, false);
        if (s.stroke) {
            s.stroke->paint.pattern = span_pattern(st, true);
            s.stroke->tiles_only = st.stroke_tiles_only && s.stroke->paint.pattern;
        }
        s.font_families = st.font_families;
        s.font_size = st.font_size;
        s.font_weight = st.font_weight;
        s.font_style = st.font_style;
        s.font_stretch = st.font_stretch;
        s.letter_spacing = st.letter_spacing;
        return s;
    }

    // The per-character lists of a text or a span: the n-th value of each
    // list belongs to its n-th character, counted over all the text within.
    struct CharLists {
        std::vector<float> x, y, dx, dy, rotate;
        size_t used = 0;
    };
    // The lists of the text and its open spans, innermost last, and
    // whether the last character kept was a space (white space collapses
    // before characters are counted).
    struct TextLayout {
        std::vector<CharLists> lists;
        bool after_space = true;
    };

    std::vector<float> length_list(const ElementProperties& props, const char* key, const Style& st,
        std::optional<bool> across)
    {
        std::vector<float> out;
        auto it = props.find(key);
        if (it == props.end())
            return out;
        const auto [vw, vh] = viewport();
        const std::string_view list = it->second;
        size_t pos = 0;
        while (pos < list.size()) {
            const size_t begin = list.find_first_not_of(" \t\r\n,", pos);
            if (begin == std::string_view::npos)
                break;
            const size_t end = std::min(list.size(), list.find_first_of(" \t\r\n,", begin));
            const std::string_view item = list.substr(begin, end - begin);
            std::optional<float> v;
            if (across)
                v = parse_length(item, st.font_size, *across ? vw : vh);
            else if (auto n = NumberReader(item).number())
                v = static_cast<float>(*n);
            if (!v || !std::isfinite(*v))
                break;
            out.push_back(*v);
            pos = end;
        }
        return out;
    }

    CharLists char_lists(const ElementProperties& props, const Style& st)
    {
        CharLists l;
        l.x = length_list(props, "x", st, true);
        l.y = length_list(props, "y", st, false);
        l.dx = length_list(props, "dx", st, true);
        l.dy = length_list(props, "dy", st, false);
        l.rotate = length_list(props, "rotate", st, std::nullopt);
        return l;
    }

    // Adds the characters of one run of text to the chunks: a character
    // given a place across or down begins a chunk, one shifted or turned
    // otherwise than the one before begins a span.
    void add_characters(std::string_view text, const Style& st, TextLayout& layout, std::vector<TextChunk>& chunks,
        TextChunk& chunk)
    {
        std::optional<TextSpan> span;
        size_t parted = 0;
        const auto end_span = [&] {
            if (span && !span->text.empty() && st.font_size > 0)
                chunk.spans.push_back(std::move(*span));
            span.reset();
        };
        for (size_t i = 0; i < text.size();) {
            const unsigned char lead = static_cast<unsigned char>(text[i]);
            size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
            length = std::min(length, text.size() - i);
            std::string ch(text.substr(i, length));
            i += length;
            if (ch == "\n" || ch == "\r")
                continue;
            if (ch == "\t")
                ch = " ";
            const bool space = ch == " ";
            if (space && layout.after_space)
                continue;
            layout.after_space = space;
            std::optional<float> x, y, dx, dy, rotate;
            for (auto k = layout.lists.rbegin(); k != layout.lists.rend(); ++k) {
                const size_t n = k->used;
                if (!x && n < k->x.size()) x = k->x[n];
                if (!y && n < k->y.size()) y = k->y[n];
                if (!dx && n < k->dx.size()) dx = k->dx[n];
                if (!dy && n < k->dy.size()) dy = k->dy[n];
                if (!rotate && !k->rotate.empty()) rotate = k->rotate[std::min(n, k->rotate.size() - 1)];
            }
            for (auto& l : layout.lists)
                ++l.used;
            if (x || y) {
                end_span();
                if (chunk.spans.empty()) {
                    if (x) chunk.x = *x;
                    if (y) chunk.y = *y;
                } else {
                    chunks.push_back(std::move(chunk));
                    chunk = TextChunk{};
                    chunk.x = x ? *x : std::numeric_limits<float>::quiet_NaN();
                    chunk.y = y ? *y : std::numeric_limits<float>::quiet_NaN();
                }
                chunk.anchor = st.anchor;
            }
            const float turn = rotate.value_or(0.0f);
            if (!span || dx || dy || span->rotate != turn) {
                // Each span a run is parted into is written as an element of
                // its own: they count as the elements of the drawing do.
                if (parted++ > 0 && ++created_ > kMaxElements) {
                    too_many_ = true;
                    return;
                }
                end_span();
                span = span_of(st, {});
                span->dx = dx.value_or(0.0f);
                span->dy = dy.value_or(0.0f);
                span->rotate = turn;
            }
            span->text += ch;
        }
        end_span();
    }

    void collect_text(const pugi::xml_node& e, const Style& st, TextLayout& layout, std::vector<TextChunk>& chunks,
        TextChunk& chunk)
    {
        for (auto c : e.children()) {
            if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) {
                add_characters(c.value(), st, layout, chunks, chunk);
                continue;
            }
            if (c.type() != pugi::node_element || local_name(c.name()) != "tspan")
                continue;
            auto props = element_properties(c, &sheet_);
            const auto sub_style = element_style(props, st);
            if (!sub_style)
                continue;
            const Style& sub = *sub_style;
            layout.lists.push_back(char_lists(props, sub));
            collect_text(c, sub, layout, chunks, chunk);
            layout.lists.pop_back();
        }
    }

    pugi::xml_document& doc_;
    const PictureList* pictures_;
    std::unordered_map<std::string, pugi::xml_node> ids_;
    // The elements that have an id or hold one that has.
    std::unordered_set<const void*> holds_id_;
    bool releasing_ = false;
    std::string_view text_;
    // Text of drawn parts not yet handed back (see drawn_text).
    const char* drawn_from_ = nullptr;
    const char* drawn_to_ = nullptr;
    std::set<std::string> using_;
    StyleSheet sheet_;
    std::map<std::string, std::shared_ptr<const Gradient>> gradients_;
    // gradients in the user space with lengths in percent, by the viewport
    // they were read for
    std::map<std::tuple<std::string, float, float>, std::shared_ptr<const Gradient>> viewport_gradients_;
    size_t elements_ = 0;
    bool too_many_ = false;
    bool too_deep_ = false;
    size_t created_ = 0;
    int clip_depth_ = 0;
    std::vector<std::pair<float, float>> viewports_;
};

} // namespace

namespace {

ErrorOr<Tree> tree_of(pugi::xml_document& doc, const pugi::xml_parse_result& r, const PictureList* pictures,
    std::string_view text = {})
{
    if (!r)
        return ErrorOr<Tree>::failure(std::string("SVG data parsing failed cause ") + r.description() + " at offset "
            + std::to_string(r.offset));
    return Parser(doc, pictures, text).run();
}

constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata;

} // namespace

ErrorOr<Tree> parse_svg(std::string_view text, const PictureList* pictures)
{
    pugi::xml_document doc;
    const auto r = doc.load_buffer(text.data(), text.size(), kParseOptions);
    return tree_of(doc, r, pictures);
}

ErrorOr<Tree> parse_svg_text(std::string text, const PictureList* pictures)
{
    pugi::xml_document doc;
    const auto r = doc.load_buffer_inplace(text.data(), text.size(), kParseOptions);
    return tree_of(doc, r, pictures, text);
}

void collapse_text_spaces(std::vector<TextChunk>& chunks)
{
    for (auto& chunk : chunks) {
        bool prev_space = true;
        for (auto& span : chunk.spans) {
            std::string out;
            out.reserve(span.text.size());
            for (char c : span.text) {
                if (c == '\n' || c == '\r')
                    continue;
                if (c == '\t')
                    c = ' ';
                if (c == ' ' && prev_space)
                    continue;
                out.push_back(c);
                prev_space = c == ' ';
            }
            span.text = std::move(out);
        }
        if (!chunk.spans.empty()) {
            auto& last = chunk.spans.back().text;
            if (!last.empty() && last.back() == ' ')
                last.pop_back();
        }
        std::erase_if(chunk.spans, [](const TextSpan& s) { return s.text.empty(); });
    }
    std::erase_if(chunks, [](const TextChunk& c) { return c.spans.empty(); });
}

} // namespace talvex::svg
