#include "members/talvex-print-api/src/generators/helpers/hpgl_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "members/talvex-common/src/format/numberformat.h"
#include "members/talvex-common/src/path/curves/traversable.h"
#include "members/talvex-common/src/path/curves/utils.h"
#include "members/talvex-common/src/path/vector_sort.h"
#include "members/talvex-print-api/src/generators/helpers/subpath_writer.h"

namespace talvex::hpgl {

namespace {

using Cmd = LanguageState::Command;
using path::PathElement;
using path::Point;

// Tolerance of flattening when Beziers are off, in output units.
constexpr double kFlattenTolerance = 0.5;

// Room for one coordinate: a single-precision value with three decimals
// (at most 44 characters) or a whole number of at most 20.
constexpr size_t kCoordinateRoom = 48;

// One coordinate written at `out`; the end of it.
char* coordinate_to(char* out, double value, bool decimals)
{
    const float v = static_cast<float>(value);
    if (decimals)
        return format::fixed_to(out, out + kCoordinateRoom, v, 3);
    const float r = format::round_half_away(v);
    if (r == 0.0f) {
        if (std::signbit(v))
            *out++ = '-';
        *out++ = '0';
        return out;
    }
    return std::to_chars(out, out + kCoordinateRoom, format::saturate_i64(static_cast<double>(r))).ptr;
}

// "x,y" appended to `text`.
template <class Text>
void append_point(Text& text, Point p, bool decimals)
{
    char buf[2 * kCoordinateRoom + 1];
    char* end = coordinate_to(buf, p.x, decimals);
    *end++ = ',';
    end = coordinate_to(end, p.y, decimals);
    text += std::string_view(buf, static_cast<size_t>(end - buf));
}

LanguageState drawn(LanguageState s, bool pen_down, Cmd list)
{
    s.pen_down = pen_down;
    s.language = LanguageState::Language::HPGL;
    s.last_command = list;
    return s;
}

} // namespace

Affine Affine::after(const Affine& f) const
{
    // this ∘ f
    return {a * f.a + c * f.b, b * f.a + d * f.b, a * f.c + c * f.d, b * f.c + d * f.d, a * f.tx + c * f.ty + tx,
        b * f.tx + d * f.ty + ty};
}

std::string coordinate(double value, bool decimals)
{
    char buf[kCoordinateRoom];
    return std::string(buf, coordinate_to(buf, value, decimals));
}

BezierText write_bezier(LanguageState state, const float points[6], bool decimals)
{
    std::string text;
    if (!state.pen_down)
        text = ";PDBZ";
    else if (state.last_command == Cmd::BZ)
        text = ",";
    else
        text = ";BZ";
    char buf[6 * (kCoordinateRoom + 1)];
    char* end = buf;
    for (int i = 0; i < 6; ++i) {
        if (i)
            *end++ = ',';
        end = coordinate_to(end, points[i], decimals);
    }
    text.append(buf, end);
    return {std::move(text), drawn(state, true, Cmd::BZ)};
}

namespace {

// A path's commands appended to `text` (a string or a print file buffer),
// the language state and current point carried along.
template <class Text>
void write_path_to(Text& text, const path::BezierPath& input, Point& current, LanguageState& state, bool beziers,
    bool decimals)
{
    // Moves and lines are written as they are; other elements become lines
    // or Beziers first (a path of only moves and lines is not copied).
    const bool plain = std::all_of(input.begin(), input.end(),
        [](const PathElement& e) { return e.kind == PathElement::Move || e.kind == PathElement::Line; });
    path::BezierPath converted;
    if (!plain)
        converted = beziers ? path::utils::to_segments(input) : path::utils::flatten_to_segments(input, kFlattenTolerance);
    const path::BezierPath& commands = plain ? input : converted;
    for (const PathElement& e : commands) {
        switch (e.kind) {
        case PathElement::Move:
            text += (state.last_command == Cmd::PU && !state.pen_down) ? "," : ";PU";
            append_point(text, e.p[0], decimals);
            state = drawn(state, false, Cmd::PU);
            current = e.p[0];
            break;
        case PathElement::Line:
            text += (state.last_command == Cmd::PD && state.pen_down) ? "," : ";PD";
            append_point(text, e.p[0], decimals);
            state = drawn(state, true, Cmd::PD);
            current = e.p[0];
            break;
        case PathElement::Quad: {
            const Point q = e.p[0], p = e.p[1];
            const Point c1 = current + (q - current) * (2.0 / 3.0);
            const Point c2 = p + (q - p) * (2.0 / 3.0);
            const float pts[6] = {float(c1.x), float(c1.y), float(c2.x), float(c2.y), float(p.x), float(p.y)};
            auto b = write_bezier(state, pts, decimals);
            text += b.text;
            state = b.state;
            current = p;
            break;
        }
        case PathElement::Cubic: {
            const float pts[6] = {float(e.p[0].x), float(e.p[0].y), float(e.p[1].x), float(e.p[1].y), float(e.p[2].x),
                float(e.p[2].y)};
            auto b = write_bezier(state, pts, decimals);
            text += b.text;
            state = b.state;
            current = e.p[2];
            break;
        }
        case PathElement::Close:
            // The conversions above turn every close into a line.
            break;
        }
    }
}

} // namespace

WriteResultOr write_path(const path::BezierPath& input, Point current, LanguageState state, bool beziers, bool decimals)
{
    std::string text;
    write_path_to(text, input, current, state, beziers, decimals);
    return WriteResult{std::move(text), state, current};
}

void append_path(std::string& text, const path::BezierPath& input, Point& current, LanguageState& state, bool beziers,
    bool decimals)
{
    write_path_to(text, input, current, state, beziers, decimals);
}

namespace {

// The points of a path moved by `m`, in place.
void move_points(path::BezierPath& p, const Affine& m)
{
    for (auto& e : p) {
        const int n = e.kind == PathElement::Close ? 0 : e.kind == PathElement::Quad ? 2 : e.kind == PathElement::Cubic ? 3 : 1;
        for (int i = 0; i < n; ++i)
            e.p[i] = m.apply(e.p[i]);
    }
}

// The paths moved by `m` in place and appended to `text`, each let go of
// once written.
template <class Text>
void write_moved_paths(Text& text, std::vector<path::BezierPath>& paths, Point& current, LanguageState& state,
    const Affine& m, bool beziers, bool decimals)
{
    for (auto& p : paths) {
        move_points(p, m);
        write_path_to(text, p, current, state, beziers, decimals);
        p = path::BezierPath{};
    }
}

} // namespace

WriteResultOr write_paths(const std::vector<path::BezierPath>& paths, Point current, LanguageState state,
    const Affine& first, const Affine& second, bool beziers, bool decimals)
{
    const Affine m = second.after(first);
    std::string text;
    for (const auto& p : paths) {
        path::BezierPath moved = p;
        move_points(moved, m);
        write_path_to(text, moved, current, state, beziers, decimals);
    }
    return WriteResult{std::move(text), state, current};
}

WriteResultOr write_paths(std::vector<path::BezierPath>&& paths, Point current, LanguageState state,
    const Affine& first, const Affine& second, bool beziers, bool decimals)
{
    std::string text;
    write_moved_paths(text, paths, current, state, second.after(first), beziers, decimals);
    return WriteResult{std::move(text), state, current};
}

} // namespace talvex::hpgl

namespace talvex::generators::helpers {

ErrorOr<LanguageState> write_joined_output(family_output::PrintFileBuffer& out, LanguageState state,
    path::Point& current, const std::function<Status(const std::function<void(const path::PathElement&)>&)>& produce,
    const hpgl::Affine& transform, bool decimals)
{
    using R = ErrorOr<LanguageState>;
    // Written subpath by subpath: the joined path is never held whole.
    hpgl::SubpathWriter writer(current, state, hpgl::Affine{}.after(transform), false, decimals);
    if (auto st = produce([&writer](const path::PathElement& e) { writer.add(e); }); !st)
        return R::failure(st.error());
    auto text = writer.finish();
    if (!text)
        return R::failure(text.error());
    out += std::move(text->text);
    current = text->current;
    return text->state;
}

ErrorOr<LanguageState> write_vector_output(family_output::PrintFileBuffer& out, LanguageState state,
    path::Point& current, std::vector<path::BezierPath> paths, bool ordered, const hpgl::Affine& transform, bool decimals)
{
    if (ordered && !paths.empty()) {
        // Ordered and joined: the lines are held once while they are ordered.
        return write_joined_output(out, state, current,
            [&paths](const std::function<void(const path::PathElement&)>& emit) -> Status {
                auto sorted = path::vector_sort::nearest_order_each(std::move(paths), false, emit);
                return sorted ? Status{} : Status::failure(sorted.error());
            },
            transform, decimals);
    }
    // Written straight into the print file's pieces: a page of lines is
    // never held as one growing string.
    hpgl::write_moved_paths(out, paths, current, state, hpgl::Affine{}.after(transform), false, decimals);
    return state;
}

} // namespace talvex::generators::helpers
