#include "members/talvex-print-api/src/svg_prep/strokeoutline.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "members/talvex-print-api/src/svg_prep/ftoutline.h"

#include FT_STROKER_H

namespace talvex::svg {

namespace {

// FreeType's stroker works in whole numbers: the user space is measured in
// 1/256 of a unit.
constexpr double kScale = 256;
// Coordinates beyond this many units (times the scale) may overflow its
// arithmetic.
constexpr double kLargest = double(1 << 30) / kScale;

FT_Vector to_ft(path::Point p)
{
    return FT_Vector{FT_Pos(std::lround(p.x * kScale)), FT_Pos(std::lround(p.y * kScale))};
}

// Points of a curve piece at `n` even steps of its parameter.
path::Point curve_point(path::Point from, const path::PathElement& e, double t)
{
    const double u = 1 - t;
    if (e.kind == path::PathElement::Quad)
        return {u * u * from.x + 2 * u * t * e.p[0].x + t * t * e.p[1].x,
            u * u * from.y + 2 * u * t * e.p[0].y + t * t * e.p[1].y};
    return {u * u * u * from.x + 3 * u * u * t * e.p[0].x + 3 * u * t * t * e.p[1].x + t * t * t * e.p[2].x,
        u * u * u * from.y + 3 * u * u * t * e.p[0].y + 3 * u * t * t * e.p[1].y + t * t * t * e.p[2].y};
}

// The subpaths as polylines, curves in pieces of at most half a unit.
struct Polyline {
    std::vector<path::Point> points;
    bool closed = false; // ends in a close, back at its first point
};

std::vector<Polyline> polylines(const std::vector<path::PathElement>& elements)
{
    std::vector<Polyline> out;
    path::Point start{0, 0}, at{0, 0};
    bool open = false;
    for (const auto& e : elements) {
        if (e.kind == path::PathElement::Move) {
            open = false;
            start = at = e.p[0];
            continue;
        }
        if (!open) {
            out.push_back(Polyline{{at}});
            open = true;
        }
        auto& pts = out.back().points;
        switch (e.kind) {
        case path::PathElement::Close:
            pts.push_back(start);
            out.back().closed = true;
            at = start;
            open = false;
            break;
        case path::PathElement::Line:
            pts.push_back(e.p[0]);
            at = e.p[0];
            break;
        default: {
            const int last = e.kind == path::PathElement::Quad ? 1 : 2;
            double hull = std::hypot(e.p[0].x - at.x, e.p[0].y - at.y);
            for (int i = 1; i <= last; ++i)
                hull += std::hypot(e.p[i].x - e.p[i - 1].x, e.p[i].y - e.p[i - 1].y);
            const int n = std::clamp(int(std::ceil(hull / 0.5)), 1, 1000);
            for (int i = 1; i <= n; ++i)
                pts.push_back(i == n ? e.p[last] : curve_point(at, e, double(i) / n));
            at = e.p[last];
            break;
        }
        }
    }
    return out;
}

// The dashes of a dashed stroke as open subpaths of lines, each subpath
// starting the dash pattern again at the offset; none when the stroke is
// not dashed (no dashes, a negative one or none of any length) or its
// dashes would be too many to stroke. On a closed subpath that is drawn
// where it begins and where it ends, the last dash runs on into the first
// across the closing point (a join there, not two caps); one drawn all the
// way round stays closed.
std::optional<std::vector<path::PathElement>> dashes_of(const std::vector<path::PathElement>& elements,
    const Stroke& stroke)
{
    std::vector<double> dash(stroke.dash_array.begin(), stroke.dash_array.end());
    double total = 0;
    for (const double d : dash) {
        if (!(d >= 0) || !std::isfinite(d))
            return std::nullopt;
        total += d;
    }
    if (dash.empty() || !(total > 0) || !std::isfinite(stroke.dash_offset))
        return std::nullopt;
    if (dash.size() % 2) {
        dash.insert(dash.end(), dash.begin(), dash.end());
        total *= 2;
    }
    constexpr size_t kMostElements = 200000;
    std::vector<path::PathElement> out;
    for (const Polyline& line : polylines(elements)) {
        double skip = std::fmod(double(stroke.dash_offset), total);
        if (skip < 0)
            skip += total;
        size_t i = 0;
        while (skip >= dash[i]) {
            skip -= dash[i];
            i = (i + 1) % dash.size();
        }
        double remaining = dash[i] - skip;
        bool drawing = false;
        const bool starts_on = i % 2 == 0;
        // where this subpath's dashes begin in `out`, and where its first
        // dash ends (none while it goes on)
        const size_t first_begin = out.size();
        std::optional<size_t> first_end;
        for (size_t k = 0; k + 1 < line.points.size(); ++k) {
            const path::Point a = line.points[k], b = line.points[k + 1];
            const double length = std::hypot(b.x - a.x, b.y - a.y);
            if (!(length > 0))
                continue;
            for (double pos = 0; pos < length;) {
                const double step = std::min(remaining, length - pos);
                const auto at = [&](double d) { return path::Point{a.x + (b.x - a.x) * d / length, a.y + (b.y - a.y) * d / length}; };
                if (i % 2 == 0) {
                    if (!drawing)
                        out.push_back(path::PathElement::move(at(pos)));
                    out.push_back(path::PathElement::line(at(pos + step)));
                    drawing = true;
                }
                pos += step;
                remaining -= step;
                if (remaining <= 0) {
                    if (drawing && !first_end)
                        first_end = out.size();
                    i = (i + 1) % dash.size();
                    remaining = dash[i];
                    drawing = false;
                }
                if (out.size() > kMostElements)
                    return std::nullopt;
            }
        }
        if (!line.closed || !starts_on || !drawing || out.size() == first_begin)
            continue;
        if (!first_end) {
            // Drawn all the way round: the subpath as it is, closed.
            out.back() = path::PathElement::close();
            continue;
        }
        // The first dash (after its move) goes on from the end of the last.
        out.insert(out.end(), out.begin() + std::ptrdiff_t(first_begin) + 1, out.begin() + std::ptrdiff_t(*first_end));
        out.erase(out.begin() + std::ptrdiff_t(first_begin), out.begin() + std::ptrdiff_t(*first_end));
    }
    return out;
}

struct Library {
    FT_Library lib = nullptr;
    FT_Stroker stroker = nullptr;
    ~Library()
    {
        if (stroker)
            FT_Stroker_Done(stroker);
        if (lib)
            FT_Done_FreeType(lib);
    }
};

} // namespace

std::optional<std::vector<path::BezierPath>> stroke_outline(const PathData& data, const Stroke& stroke)
{
    if (!std::isfinite(stroke.width) || !std::isfinite(stroke.miter_limit))
        return std::nullopt;
    if (!(stroke.width > 0))
        return std::vector<path::BezierPath>{};
    const double reach = stroke.width * std::max(1.0f, stroke.miter_limit);
    for (const auto e : data)
        for (int i = 0; i < PathData::point_count(uint8_t(e.kind)); ++i)
            if (!(std::abs(e.p[i].x) + reach < kLargest) || !(std::abs(e.p[i].y) + reach < kLargest))
                return std::nullopt;

    Library ft;
    if (FT_Init_FreeType(&ft.lib) != 0 || FT_Stroker_New(ft.lib, &ft.stroker) != 0)
        return std::nullopt;
    const FT_Stroker_LineCap cap = stroke.cap == Stroke::Cap::Round ? FT_STROKER_LINECAP_ROUND
        : stroke.cap == Stroke::Cap::Square                         ? FT_STROKER_LINECAP_SQUARE
                                                                    : FT_STROKER_LINECAP_BUTT;
    const FT_Stroker_LineJoin join = stroke.join == Stroke::Join::Round ? FT_STROKER_LINEJOIN_ROUND
        : stroke.join == Stroke::Join::Bevel                            ? FT_STROKER_LINEJOIN_BEVEL
                                                                        : FT_STROKER_LINEJOIN_MITER_FIXED;
    FT_Stroker_Set(ft.stroker, FT_Fixed(std::lround(stroke.width * 0.5 * kScale)), cap, join,
        FT_Fixed(std::lround(std::max(1.0f, stroke.miter_limit) * 65536.0)));

    // Each subpath with what draws it: closed when it ends in a close.
    std::vector<path::PathElement> elements(data.begin(), data.end());
    if (auto dashes = dashes_of(elements, stroke))
        elements = std::move(*dashes);
    std::vector<path::BezierPath> pieces;
    // A subpath of one straight line with butt or square caps paints a
    // rectangle, made here exactly.
    const auto single_line = [&](size_t k) -> bool {
        if (stroke.cap == Stroke::Cap::Round || (k + 1 < elements.size() && elements[k + 1].kind != path::PathElement::Move))
            return false;
        const path::Point a = k > 0 && elements[k - 1].kind == path::PathElement::Move ? elements[k - 1].p[0]
                                                                                        : path::Point{NAN, NAN};
        const path::Point b = elements[k].p[0];
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        if (!(length > 0) || !std::isfinite(length))
            return false;
        const double h = stroke.width * 0.5, ext = stroke.cap == Stroke::Cap::Square ? h : 0;
        // Along and across the line, exact for a line along an axis.
        const double dx = b.x == a.x ? 0 : b.y == a.y ? (b.x > a.x ? 1 : -1) : (b.x - a.x) / length;
        const double dy = b.y == a.y ? 0 : b.x == a.x ? (b.y > a.y ? 1 : -1) : (b.y - a.y) / length;
        const path::Point p0{a.x - dx * ext, a.y - dy * ext}, p1{b.x + dx * ext, b.y + dy * ext};
        pieces.push_back(path::BezierPath{path::PathElement::move({p0.x - dy * h, p0.y + dx * h}),
            path::PathElement::line({p1.x - dy * h, p1.y + dx * h}), path::PathElement::line({p1.x + dy * h, p1.y - dx * h}),
            path::PathElement::line({p0.x + dy * h, p0.y - dx * h}), path::PathElement::close()});
        return true;
    };
    path::Point start{0, 0};
    bool drawn = false;    // a subpath begun in the stroker
    bool skipping = false; // a subpath made without it
    FT_Error error = 0;
    const auto begin = [&](size_t from) {
        bool closed = false;
        for (size_t k = from; k < elements.size() && elements[k].kind != path::PathElement::Move; ++k)
            if (elements[k].kind == path::PathElement::Close) {
                closed = true;
                break;
            }
        FT_Vector v = to_ft(start);
        error = error ? error : FT_Stroker_BeginSubPath(ft.stroker, &v, !closed);
        drawn = true;
    };
    const auto end = [&] {
        if (drawn)
            error = error ? error : FT_Stroker_EndSubPath(ft.stroker);
        drawn = false;
    };
    for (size_t k = 0; k < elements.size() && !error; ++k) {
        const path::PathElement& e = elements[k];
        switch (e.kind) {
        case path::PathElement::Move:
            end();
            skipping = false;
            start = e.p[0];
            break;
        case path::PathElement::Close:
            end();
            skipping = false;
            break;
        default: {
            if (skipping)
                break;
            if (!drawn && e.kind == path::PathElement::Line && single_line(k)) {
                skipping = true;
                break;
            }
            if (!drawn)
                begin(k);
            FT_Vector p[3];
            for (int i = 0; i < PathData::point_count(uint8_t(e.kind)); ++i)
                p[i] = to_ft(e.p[i]);
            if (e.kind == path::PathElement::Line)
                error = FT_Stroker_LineTo(ft.stroker, &p[0]);
            else if (e.kind == path::PathElement::Quad)
                error = FT_Stroker_ConicTo(ft.stroker, &p[0], &p[1]);
            else
                error = FT_Stroker_CubicTo(ft.stroker, &p[0], &p[1], &p[2]);
            break;
        }
        }
    }
    end();
    if (error)
        return std::nullopt;
    FT_UInt points = 0, contours = 0;
    if (FT_Stroker_GetCounts(ft.stroker, &points, &contours) != 0)
        return std::nullopt;
    if (points == 0 || contours == 0)
        return pieces;
    FT_Outline outline;
    if (FT_Outline_New(ft.lib, points, FT_Int(contours), &outline) != 0)
        return std::nullopt;
    outline.n_points = 0;
    outline.n_contours = 0;
    FT_Stroker_Export(ft.stroker, &outline);
    path::BezierPath stroked;
    svg_prep::append_outline(outline, 0, 0, 1 / kScale, 1 / kScale, stroked);
    FT_Outline_Done(ft.lib, &outline);
    pieces.push_back(std::move(stroked));
    return pieces;
}

} // namespace talvex::svg
