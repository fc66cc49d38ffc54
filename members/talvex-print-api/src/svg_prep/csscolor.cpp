/*
 * Reads a CSS colour text into 8-bit red, green and blue and an alpha from 0 to 1, or gives no
 * value when the text is not understood. Short hexadecimal colours take a path without a string
 * copy; other texts are first stripped of blanks and put in lower case, and are then tried as a
 * hexadecimal colour, a functional form (rgb, hsl), the word transparent and a keyword of the
 * table. The helpers below rely on that lower case.
 */
#include "members/talvex-print-api/src/svg_prep/csscolor.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>
#include <vector>

namespace talvex::svg {

namespace {

// One row of the keyword table. The lookup is a binary search on lower-case text, so a new name
// must be in lower case and in its sorted place, or it may not be found.
struct Named {
    const char* name;
    unsigned char r, g, b;
};

// The CSS colour keywords, sorted by name.
constexpr Named kNamed[] = {
    {"aliceblue", 0xf0, 0xf8, 0xff},
    {"antiquewhite", 0xfa, 0xeb, 0xd7},
    {"aqua", 0x00, 0xff, 0xff},
    {"aquamarine", 0x7f, 0xff, 0xd4},
    {"azure", 0xf0, 0xff, 0xff},
    {"beige", 0xf5, 0xf5, 0xdc},
    {"bisque", 0xff, 0xe4, 0xc4},
    {"black", 0x00, 0x00, 0x00},
    {"blanchedalmond", 0xff, 0xeb, 0xcd},
    {"blue", 0x00, 0x00, 0xff},
    {"blueviolet", 0x8a, 0x2b, 0xe2},
    {"brown", 0xa5, 0x2a, 0x2a},
    {"burlywood", 0xde, 0xb8, 0x87},
    {"cadetblue", 0x5f, 0x9e, 0xa0},
    {"chartreuse", 0x7f, 0xff, 0x00},
    {"chocolate", 0xd2, 0x69, 0x1e},
    {"coral", 0xff, 0x7f, 0x50},
    {"cornflowerblue", 0x64, 0x95, 0xed},
    {"cornsilk", 0xff, 0xf8, 0xdc},
    {"crimson", 0xdc, 0x14, 0x3c},
    {"cyan", 0x00, 0xff, 0xff},
    {"darkblue", 0x00, 0x00, 0x8b},
    {"darkcyan", 0x00, 0x8b, 0x8b},
    {"darkgoldenrod", 0xb8, 0x86, 0x0b},
    {"darkgray", 0xa9, 0xa9, 0xa9},
    {"darkgreen", 0x00, 0x64, 0x00},
    {"darkgrey", 0xa9, 0xa9, 0xa9},
    {"darkkhaki", 0xbd, 0xb7, 0x6b},
    {"darkmagenta", 0x8b, 0x00, 0x8b},
    {"darkolivegreen", 0x55, 0x6b, 0x2f},
    {"darkorange", 0xff, 0x8c, 0x00},
    {"darkorchid", 0x99, 0x32, 0xcc},
    {"darkred", 0x8b, 0x00, 0x00},
    {"darksalmon", 0xe9, 0x96, 0x7a},
    {"darkseagreen", 0x8f, 0xbc, 0x8f},
    {"darkslateblue", 0x48, 0x3d, 0x8b},
    {"darkslategray", 0x2f, 0x4f, 0x4f},
    {"darkslategrey", 0x2f, 0x4f, 0x4f},
    {"darkturquoise", 0x00, 0xce, 0xd1},
    {"darkviolet", 0x94, 0x00, 0xd3},
    {"deeppink", 0xff, 0x14, 0x93},
    {"deepskyblue", 0x00, 0xbf, 0xff},
    {"dimgray", 0x69, 0x69, 0x69},
    {"dimgrey", 0x69, 0x69, 0x69},
    {"dodgerblue", 0x1e, 0x90, 0xff},
    {"firebrick", 0xb2, 0x22, 0x22},
    {"floralwhite", 0xff, 0xfa, 0xf0},
    {"forestgreen", 0x22, 0x8b, 0x22},
    {"fuchsia", 0xff, 0x00, 0xff},
    {"gainsboro", 0xdc, 0xdc, 0xdc},
    {"ghostwhite", 0xf8, 0xf8, 0xff},
    {"gold", 0xff, 0xd7, 0x00},
    {"goldenrod", 0xda, 0xa5, 0x20},
    {"gray", 0x80, 0x80, 0x80},
    {"green", 0x00, 0x80, 0x00},
    {"greenyellow", 0xad, 0xff, 0x2f},
    {"grey", 0x80, 0x80, 0x80},
    {"honeydew", 0xf0, 0xff, 0xf0},
    {"hotpink", 0xff, 0x69, 0xb4},
    {"indianred", 0xcd, 0x5c, 0x5c},
    {"indigo", 0x4b, 0x00, 0x82},
    {"ivory", 0xff, 0xff, 0xf0},
    {"khaki", 0xf0, 0xe6, 0x8c},
    {"lavender", 0xe6, 0xe6, 0xfa},
    {"lavenderblush", 0xff, 0xf0, 0xf5},
    {"lawngreen", 0x7c, 0xfc, 0x00},
    {"lemonchiffon", 0xff, 0xfa, 0xcd},
    {"lightblue", 0xad, 0xd8, 0xe6},
    {"lightcoral", 0xf0, 0x80, 0x80},
    {"lightcyan", 0xe0, 0xff, 0xff},
    {"lightgoldenrodyellow", 0xfa, 0xfa, 0xd2},
    {"lightgray", 0xd3, 0xd3, 0xd3},
    {"lightgreen", 0x90, 0xee, 0x90},
    {"lightgrey", 0xd3, 0xd3, 0xd3},
    {"lightpink", 0xff, 0xb6, 0xc1},
    {"lightsalmon", 0xff, 0xa0, 0x7a},
    {"lightseagreen", 0x20, 0xb2, 0xaa},
    {"lightskyblue", 0x87, 0xce, 0xfa},
    {"lightslategray", 0x77, 0x88, 0x99},
    {"lightslategrey", 0x77, 0x88, 0x99},
    {"lightsteelblue", 0xb0, 0xc4, 0xde},
    {"lightyellow", 0xff, 0xff, 0xe0},
    {"lime", 0x00, 0xff, 0x00},
    {"limegreen", 0x32, 0xcd, 0x32},
    {"linen", 0xfa, 0xf0, 0xe6},
    {"magenta", 0xff, 0x00, 0xff},
    {"maroon", 0x80, 0x00, 0x00},
    {"mediumaquamarine", 0x66, 0xcd, 0xaa},
    {"mediumblue", 0x00, 0x00, 0xcd},
    {"mediumorchid", 0xba, 0x55, 0xd3},
    {"mediumpurple", 0x93, 0x70, 0xdb},
    {"mediumseagreen", 0x3c, 0xb3, 0x71},
    {"mediumslateblue", 0x7b, 0x68, 0xee},
    {"mediumspringgreen", 0x00, 0xfa, 0x9a},
    {"mediumturquoise", 0x48, 0xd1, 0xcc},
    {"mediumvioletred", 0xc7, 0x15, 0x85},
    {"midnightblue", 0x19, 0x19, 0x70},
    {"mintcream", 0xf5, 0xff, 0xfa},
    {"mistyrose", 0xff, 0xe4, 0xe1},
    {"moccasin", 0xff, 0xe4, 0xb5},
    {"navajowhite", 0xff, 0xde, 0xad},
    {"navy", 0x00, 0x00, 0x80},
    {"oldlace", 0xfd, 0xf5, 0xe6},
    {"olive", 0x80, 0x80, 0x00},
    {"olivedrab", 0x6b, 0x8e, 0x23},
    {"orange", 0xff, 0xa5, 0x00},
    {"orangered", 0xff, 0x45, 0x00},
    {"orchid", 0xda, 0x70, 0xd6},
    {"palegoldenrod", 0xee, 0xe8, 0xaa},
    {"palegreen", 0x98, 0xfb, 0x98},
    {"paleturquoise", 0xaf, 0xee, 0xee},
    {"palevioletred", 0xdb, 0x70, 0x93},
    {"papayawhip", 0xff, 0xef, 0xd5},
    {"peachpuff", 0xff, 0xda, 0xb9},
    {"peru", 0xcd, 0x85, 0x3f},
    {"pink", 0xff, 0xc0, 0xcb},
    {"plum", 0xdd, 0xa0, 0xdd},
    {"powderblue", 0xb0, 0xe0, 0xe6},
    {"purple", 0x80, 0x00, 0x80},
    {"rebeccapurple", 0x66, 0x33, 0x99},
    {"red", 0xff, 0x00, 0x00},
    {"rosybrown", 0xbc, 0x8f, 0x8f},
    {"royalblue", 0x41, 0x69, 0xe1},
    {"saddlebrown", 0x8b, 0x45, 0x13},
    {"salmon", 0xfa, 0x80, 0x72},
    {"sandybrown", 0xf4, 0xa4, 0x60},
    {"seagreen", 0x2e, 0x8b, 0x57},
    {"seashell", 0xff, 0xf5, 0xee},
    {"sienna", 0xa0, 0x52, 0x2d},
    {"silver", 0xc0, 0xc0, 0xc0},
    {"skyblue", 0x87, 0xce, 0xeb},
    {"slateblue", 0x6a, 0x5a, 0xcd},
    {"slategray", 0x70, 0x80, 0x90},
    {"slategrey", 0x70, 0x80, 0x90},
    {"snow", 0xff, 0xfa, 0xfa},
    {"springgreen", 0x00, 0xff, 0x7f},
    {"steelblue", 0x46, 0x82, 0xb4},
    {"tan", 0xd2, 0xb4, 0x8c},
    {"teal", 0x00, 0x80, 0x80},
    {"thistle", 0xd8, 0xbf, 0xd8},
    {"tomato", 0xff, 0x63, 0x47},
    {"turquoise", 0x40, 0xe0, 0xd0},
    {"violet", 0xee, 0x82, 0xee},
    {"wheat", 0xf5, 0xde, 0xb3},
    {"white", 0xff, 0xff, 0xff},
    {"whitesmoke", 0xf5, 0xf5, 0xf5},
    {"yellow", 0xff, 0xff, 0x00},
    {"yellowgreen", 0x9a, 0xcd, 0x32}
};

// Upper-case digits give -1 like other characters that are not digits, so callers pass lower-case
// text.
int hex_value(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// A number or percentage of a functional form; the percentage scaled to `full`.
std::optional<float> component(const std::string& s, float full)
{
    // An argument left out, as in "rgb(1,,3)", arrives here as an empty string.
    if (s.empty())
        return std::nullopt;
    char* end = nullptr;
    // A decimal point whatever the locale of the program that calls us.
    static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", locale_t(nullptr));
    // The locale object is made once, at the first call, and kept. If it could not be made, the
    // plain strtof reads the number under the current locale.
    const float v = c ? strtof_l(s.c_str(), &end, c) : std::strtof(s.c_str(), &end);
    // No character was used, so the text does not start with a number.
    if (end == s.c_str())
        return std::nullopt;
    const std::string rest(end);
    // "50%" with a full value of 255 gives 127.5, and with a full value of 1 gives 0.5.
    if (rest == "%")
        return v / 100.0f * full;
    // Angles are in degrees already, so "deg" leaves the value as it is. Another suffix, such as
    // "turn", refuses the component.
    if (!rest.empty() && rest != "deg")
        return std::nullopt;
    return v;
}

// Clamped before the cast, which would otherwise wrap: 300 becomes 255 and -5 becomes 0. Halves
// round up, so 127.5 becomes 128.
unsigned char channel(float v)
{
    return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 255.0f)));
}

// One channel of an HSL colour at the position t on the hue circle, counted in turns. The level
// climbs from p to q over the first sixth, stays at q up to a half, falls back to p by two thirds
// and stays there. With p = 0 and q = 1, t = 1/12 gives 0.5.
float hue_to_rgb(float p, float q, float t)
{
    // Callers go at most a third of a turn past either end of 0 to 1, so a single step brings t
    // back.
    if (t < 0) t += 1;
    if (t > 1) t -= 1;
    if (t < 1.0f / 6) return p + (q - p) * 6 * t;
    if (t < 0.5f) return q;
    if (t < 2.0f / 3) return p + (q - p) * (2.0f / 3 - t) * 6;
    return p;
}

// The colour of the hexadecimal digits after a '#' (in lower case): 3 or
// 4 of them, or 6 or 8.
std::optional<CssColor> hex_color(std::string_view h)
{
    // Checked for the whole text first, so that no -1 gets into the sums below.
    for (char c : h)
        if (hex_value(c) < 0)
            return std::nullopt;
    CssColor col;
    // The short form doubles each digit, which is a multiplication by 17: "8" stands for "88", 8 *
    // 17 = 136, and "f" for 255.
    if (h.size() == 3 || h.size() == 4) {
        col.r = static_cast<unsigned char>(hex_value(h[0]) * 17);
        col.g = static_cast<unsigned char>(hex_value(h[1]) * 17);
        col.b = static_cast<unsigned char>(hex_value(h[2]) * 17);
        // The alpha digit is doubled in the same way and then scaled to 0 to 1: "8" gives 136 /
        // 255, about 0.53.
        if (h.size() == 4)
            col.alpha = hex_value(h[3]) * 17 / 255.0f;
        return col;
    }
    if (h.size() == 6 || h.size() == 8) {
        col.r = static_cast<unsigned char>(hex_value(h[0]) * 16 + hex_value(h[1]));
        col.g = static_cast<unsigned char>(hex_value(h[2]) * 16 + hex_value(h[3]));
        col.b = static_cast<unsigned char>(hex_value(h[4]) * 16 + hex_value(h[5]));
        if (h.size() == 8)
            col.alpha = (hex_value(h[6]) * 16 + hex_value(h[7])) / 255.0f;
        return col;
    }
    // Other lengths are no colour, among them the empty text after a lone '#'.
    return std::nullopt;
}

// Shared by the short path and the stripping loop of parse_css_color, so both agree on what a
// blank is.
bool is_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Changes ASCII letters only, whatever the locale, and leaves other bytes as they are.
char lower(char c)
{
    return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
}

} // namespace

std::optional<CssColor> parse_css_color(std::string_view text)
{
    // A short '#' colour without blanks, the common case, is read in place.
    if (text.size() >= 2 && text.size() <= 9 && text[0] == '#'
        && std::none_of(text.begin(), text.end(), is_blank)) {
        // The test above lets through at most 9 characters, so at most 8 are left after the '#'.
        char digits[8];
        std::transform(text.begin() + 1, text.end(), digits, lower);
        return hex_color(std::string_view(digits, text.size() - 1));
    }
    std::string s;
    for (char c : text) {
        // Blanks are dropped inside the text as well as around it, so "rgb( 255, 0, 0 )" becomes
        // "rgb(255,0,0)". From here on only commas and slashes part the arguments.
        if (is_blank(c))
            continue;
        s.push_back(lower(c));
    }
    if (s.empty())
        return std::nullopt;
    // Reached by hexadecimal colours that held blanks or did not fit the short path's lengths;
    // hex_color judges the length again.
    if (s[0] == '#')
        return hex_color(std::string_view(s).substr(1));
    const size_t open = s.find('(');
    if (open != std::string::npos) {
        if (s.back() != ')')
            return std::nullopt;
        const std::string fn = s.substr(0, open);
        // Leaves out both brackets: in "rgb(1,2,3)" the opening one is at 3 of 10 characters, so
        // 10 - 3 - 2 = 5 characters are taken, "1,2,3". The closing bracket was checked above, so
        // the length cannot go below zero.
        std::string args = s.substr(open + 1, s.size() - open - 2);
        // A slash before the alpha is treated as one more comma, so "0,0,0/50%" has four parts.
        std::replace(args.begin(), args.end(), '/', ',');
        std::vector<std::string> parts;
        size_t from = 0;
        while (true) {
            const size_t comma = args.find(',', from);
            // After the last comma the length is far too large, and substr cuts it to the end of
            // the text. Empty arguments still give one empty part.
            parts.push_back(args.substr(from, comma - from));
            if (comma == std::string::npos)
                break;
            from = comma + 1;
        }
        CssColor col;
        // The number of parts, not the "a" in the name, decides whether there is an alpha, so
        // "rgb" may have four and "rgba" three.
        if ((fn == "rgb" || fn == "rgba") && (parts.size() == 3 || parts.size() == 4)) {
            auto r = component(parts[0], 255), g = component(parts[1], 255), b = component(parts[2], 255);
            if (!r || !g || !b)
                return std::nullopt;
            col.r = channel(*r);
            col.g = channel(*g);
            col.b = channel(*b);
        } else if ((fn == "hsl" || fn == "hsla") && (parts.size() == 3 || parts.size() == 4)) {
            // A hue in percent is a share of 360 degrees; saturation and lightness in percent
            // become fractions, 50% being 0.5.
            auto h = component(parts[0], 360), sat = component(parts[1], 1), l = component(parts[2], 1);
            if (!h || !sat || !l)
                return std::nullopt;
            // The hue in turns. fmod keeps the sign, so -90 gives -0.25, which the next line moves
            // to 0.75; 450 gives 0.25.
            float hh = std::fmod(*h, 360.0f) / 360.0f;
            if (hh < 0) hh += 1;
            const float ss = std::clamp(*sat, 0.0f, 1.0f), ll = std::clamp(*l, 0.0f, 1.0f);
            // q is the highest and p the lowest level a channel can take, with the lightness
            // halfway between them. For "hsl(120,100%,50%)" q is 1 and p is 0; green, at a third
            // of a turn, gets q, while red and blue get p, which makes 0, 255, 0.
            const float q = ll < 0.5f ? ll * (1 + ss) : ll + ss - ll * ss;
            const float p = 2 * ll - q;
            // Red is read a third of a turn ahead of the hue and blue a third behind it.
            col.r = channel(hue_to_rgb(p, q, hh + 1.0f / 3) * 255);
            col.g = channel(hue_to_rgb(p, q, hh) * 255);
            col.b = channel(hue_to_rgb(p, q, hh - 1.0f / 3) * 255);
        } else {
            // An unknown function, or a known one with the wrong number of arguments.
            return std::nullopt;
        }
        if (parts.size() == 4) {
            // Both "0.5" and "50%" give 0.5, since the full value is 1.
            auto a = component(parts[3], 1);
            if (!a)
                return std::nullopt;
            col.alpha = std::clamp(*a, 0.0f, 1.0f);
        }
        return col;
    }
    // Handled apart from the table, whose rows hold no alpha.
    if (s == "transparent")
        return CssColor{0, 0, 0, 0.0f};
    // The comparison is true while a name sorts before the key, so the search stops at the first
    // name that is not before it.
    const auto* it = std::lower_bound(std::begin(kNamed), std::end(kNamed), s,
        [](const Named& n, const std::string& key) { return key.compare(n.name) > 0; });
    // That name need not be the one asked for: "bluex" stops at "brown", and "zebra" runs to the
    // end, which must be ruled out before the name is read.
    if (it != std::end(kNamed) && s == it->name)
        return CssColor{it->r, it->g, it->b, 1.0f};
    return std::nullopt;
}

} // namespace talvex::svg
