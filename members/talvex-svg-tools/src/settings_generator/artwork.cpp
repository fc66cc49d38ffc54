/*
 * Turns generator options into SVG text. The grid built from the options is pulled one cell at a
 * time, and each cell adds a path with its own outline and colour to a single string. Grid sizes
 * are scaled once by a common factor before they reach the path code, which works in user units
 * only. A failure at any step returns the error and drops the text gathered so far.
 */
#include "members/talvex-svg-tools/src/settings_generator/artwork.h"

#include "members/talvex-common/src/format/numberformat.h"

#include <algorithm>
#include <cmath>

namespace settings_generator {

std::string svg_number(float value)
{
    // Negative zero compares equal too, so it is also written without a sign.
    if (value == 0.0f)
        return "0";
    if (std::trunc(value) == value)
        return talvex::format::shortest(value);
    // Scaling in double keeps the float's digits intact while the value is cut to eight decimals.
    const double rounded = std::round(static_cast<double>(value) * 1e8) / 1e8;
    return talvex::format::shortest(static_cast<float>(rounded));
}

Rgb cell_color(bool fraction, float value)
{
    if (!fraction) {
        // Grey truncates where the hue branch rounds: 0.5 gives 127.5 and is stored as 127.
        const float g = std::clamp(value * 255.0f, 0.0f, 255.0f);
        const auto c = static_cast<std::uint8_t>(g);
        return {c, c, c};
    }
    // The hue stops at 300 degrees, so 0 is red and 1 is magenta instead of red again. For 0.5 the
    // hue is 150, h is 2.5 and x is 0.5, which gives (0, 255, 128).
    const float hue = value * 300.0f;
    const float h = std::fmod(hue, 360.0f) / 60.0f;
    const float x = 1.0f - std::fabs(std::fmod(h, 2.0f) - 1.0f);
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(h)) {
    case 0: r = 1; g = x; break;
    case 1: r = x; g = 1; break;
    case 2: g = 1; b = x; break;
    case 3: g = x; b = 1; break;
    case 4: r = x; b = 1; break;
    default: r = 1; b = x; break;
    }
    auto channel = [](float c) { return static_cast<std::uint8_t>(std::nearbyint(std::clamp(c, 0.0f, 1.0f) * 255.0f)); };
    return {channel(r), channel(g), channel(b)};
}

namespace {

std::string point(float x, float y) { return svg_number(x) + " " + svg_number(y); }

// Quarter arcs of the inscribed ellipse as quadratic segments: enough
// segments (2 to 16 per quarter) that the curve stays within 0.25 units.
std::string ellipsePath(float x, float y, float w, float h)
{
    const double rx = w / 2.0, ry = h / 2.0;
    const double cx = x + rx, cy = y + ry;
    const double r = std::max(rx, ry);
    int n = 2;
    // Tests the distance from a control point to the arc, doubling n until it fits or reaches 16.
    // With r = 10, n = 2 gives 0.82 and n = 4 gives 0.20, so 16 segments are drawn.
    while (n < 16 && r * (1.0 / std::cos(M_PI / 4.0 / n) - 1.0) > 0.25)
        n *= 2;
    std::string d = "M " + point(static_cast<float>(cx + rx), static_cast<float>(cy));
    const int segments = 4 * n;
    const double delta = 2.0 * M_PI / segments;
    // Pushes the control point out to where the tangents at both segment ends meet, so
    // neighbouring segments join without a corner.
    const double scale = 1.0 / std::cos(delta / 2.0);
    for (int i = 0; i < segments; ++i) {
        const double mid = (i + 0.5) * delta;
        const double end = (i + 1) * delta;
        const float qx = static_cast<float>(cx + rx * std::cos(mid) * scale);
        const float qy = static_cast<float>(cy + ry * std::sin(mid) * scale);
        float ex = static_cast<float>(cx + rx * std::cos(end));
        float ey = static_cast<float>(cy + ry * std::sin(end));
        // Reuses the start point exactly, since cosine and sine at a full turn may differ from it
        // by rounding.
        if (i + 1 == segments) {
            ex = static_cast<float>(cx + rx);
            ey = static_cast<float>(cy);
        }
        d += " Q " + point(qx, qy) + " " + point(ex, ey);
    }
    return d + " Z";
}

std::string hex(const Rgb &c)
{
    static const char digits[] = "0123456789abcdef";
    std::string s = "#";
    for (std::uint8_t v : c) {
        s += digits[v >> 4];
        s += digits[v & 15];
    }
    return s;
}

} // namespace

talvex::ErrorOr<std::string> cell_path(unsigned style, float x, float y, float width, float height)
{
    const bool ellipse = style >= 2;
    // The sums are tested as well because two finite values can overflow when added. Zero width or
    // height is accepted.
    const bool ok = std::isfinite(x) && std::isfinite(y) && std::isfinite(x + width) && std::isfinite(y + height) && width >= 0 &&
                    height >= 0;
    if (!ok)
        return talvex::ErrorOr<std::string>::failure(std::string(ellipse ? "Unable to create ellipse from x: " : "Unable to create rect from x: ") +
                                                     talvex::format::shortest(x) + ", y: " + talvex::format::shortest(y) +
                                                     ", width: " + talvex::format::shortest(width) +
                                                     ", height: " + talvex::format::shortest(height));
    if (ellipse)
        return ellipsePath(x, y, width, height);
    return "M " + point(x, y) + " L " + point(x + width, y) + " L " + point(x + width, y + height) + " L " + point(x, y + height) + " Z";
}

talvex::ErrorOr<std::string> artwork_svg(TestGrid &grid, std::uint64_t columns, std::uint64_t rows, const GridElement &g, unsigned style)
{
    const float k = kMmToUserUnits;
    // The last column has no gap after it: 3 columns of 10 with spacing 2 and margins of 5 give 10
    // + 36 - 2 = 44.
    float W = (g.grid_margins + g.grid_margins) + ((g.size_x + g.spacing_x) * static_cast<float>(columns) - g.spacing_x);
    W = W * k;
    float H = (g.grid_margins + g.grid_margins) + ((g.size_y + g.spacing_y) * static_cast<float>(rows) - g.spacing_y);
    H = H * k;
    if (!(std::isfinite(W) && W > 0 && std::isfinite(H) && H > 0))
        return talvex::ErrorOr<std::string>::failure("Cannot generate svg because svg size is not non-zero.");
    // The lowest style bit selects stroke over fill; the remaining bits select the shape in
    // cell_path.
    const bool outlined = style % 2 == 1;
    std::string out = "<svg width=\"" + svg_number(W) + "\" height=\"" + svg_number(H) + "\" viewBox=\"0 0 " + svg_number(W) + " " +
                      svg_number(H) + "\" xmlns=\"http://www.w3.org/2000/svg\">\n    <defs/>\n";
    while (auto cell = grid.next()) {
        const float x = ((g.size_x + g.spacing_x) * static_cast<float>(cell->column) + g.grid_margins) * k;
        const float y = ((g.size_y + g.spacing_y) * static_cast<float>(cell->row) + g.grid_margins) * k;
        auto d = cell_path(style, x, y, g.size_x * k, g.size_y * k);
        if (!d.ok())
            return d;
        Rgb color;
        if (cell->gray_value) {
            color = cell_color(false, *cell->gray_value);
        } else {
            const std::uint64_t n = cell->x_count * cell->y_count;
            // Dividing by n - 1 lets the last cell reach exactly 1, and a single cell avoids
            // division by zero. In a 4 by 3 block, x_index 1 and y_index 2 give 9 / 11.
            const std::uint64_t denominator = n <= 1 ? 1 : n - 1;
            const std::uint64_t numerator = cell->y_index * cell->x_count + cell->x_index;
            color = cell_color(true, static_cast<float>(numerator) / static_cast<float>(denominator));
        }
        const std::string paint = hex(color);
        out += "    <path id=\"" + cell_id(cell->column, cell->row) + "\" fill=\"" + (outlined ? "none" : paint) + "\" stroke=\"" +
               (outlined ? paint : "none") + "\" d=\"" + d.value() + "\"/>\n";
    }
    out += "</svg>\n";
    return out;
}

talvex::ErrorOr<std::string> generate_artwork(const GeneratorOptions &o)
{
    auto grid = build_grid(o);
    if (!grid.ok())
        return talvex::ErrorOr<std::string>::failure(grid.error());
    // Packs shape and paint mode into one number: graphic 1 with Vector gives 3, an outlined
    // ellipse.
    const unsigned style = 2u * static_cast<unsigned>(o.grid.graphic) + (o.process_type == GeneratorProcessType::Vector ? 1u : 0u);
    const std::uint64_t columns = grid->columns(), rows = grid->rows();
    return artwork_svg(grid.value(), columns, rows, o.grid, style);
}

} // namespace settings_generator
