// HP-GL/2 writer of paths and hatch lines: pen-up and pen-down coordinate
// lists and the cubic Bezier command, continuing an open coordinate list
// with a bare comma. The caller carries the language state and the current
// point from one call to the next.
#pragma once

#include <functional>

#include <string>
#include <vector>

#include "members/talvex-common/src/erroror.h"
#include "members/talvex-common/src/path/pathelement.h"
#include "members/talvex-print-api/src/generators/helpers/print_file_buffer.h"
#include "members/talvex-print-api/src/language/languagestate.h"

namespace talvex::hpgl {

// Affine map (a, b, c, d, tx, ty): (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    static Affine scale(double k) { return {k, 0, 0, k, 0, 0}; }
    path::Point apply(path::Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // This map after `first`.
    Affine after(const Affine& first) const;
};

struct WriteResult {
    std::string text;
    LanguageState state;
    path::Point current;
};
using WriteResultOr = ErrorOr<WriteResult>;

// One coordinate: "{:.3}" of its single-precision value with decimals on,
// else rounded half away from zero to a whole number ("-0" kept).
std::string coordinate(double value, bool decimals);

struct BezierText {
    std::string text;
    LanguageState state;
};
BezierText write_bezier(LanguageState state, const float points[6], bool decimals);

WriteResultOr write_path(const path::BezierPath& path, path::Point current, LanguageState state, bool beziers,
    bool decimals);
// The same commands appended to `text`, the state and current point carried
// along in place.
void append_path(std::string& text, const path::BezierPath& path, path::Point& current, LanguageState& state,
    bool beziers, bool decimals);
WriteResultOr write_paths(const std::vector<path::BezierPath>& paths, path::Point current, LanguageState state,
    const Affine& first, const Affine& second, bool beziers, bool decimals);
// The same, moving the paths in place and letting each go once written.
WriteResultOr write_paths(std::vector<path::BezierPath>&& paths, path::Point current, LanguageState state,
    const Affine& first, const Affine& second, bool beziers, bool decimals);

} // namespace talvex::hpgl

namespace talvex::generators::helpers {

// Writes hatch lines (or any paths) at the end of `out`: with `ordered`, in
// nearest-entry order joined where one ends at the next one's start;
// Beziers off. Gives the language state after them.
ErrorOr<LanguageState> write_vector_output(family_output::PrintFileBuffer& out, LanguageState state,
    path::Point& current, std::vector<path::BezierPath> paths, bool ordered, const hpgl::Affine& transform, bool decimals);
// Writes the joined path that `produce` hands to the sink it is given, element
// by element, at the end of `out` as the ordered paths above are written.
ErrorOr<LanguageState> write_joined_output(family_output::PrintFileBuffer& out, LanguageState state,
    path::Point& current, const std::function<Status(const std::function<void(const path::PathElement&)>&)>& produce,
    const hpgl::Affine& transform, bool decimals);

} // namespace talvex::generators::helpers
