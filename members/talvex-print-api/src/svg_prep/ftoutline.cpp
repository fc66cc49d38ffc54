/*
 * Walks a FreeType outline through callbacks that append path elements, closing contours itself
 * because FreeType reports only where each one starts.
 */
#include "members/talvex-print-api/src/svg_prep/ftoutline.h"

namespace talvex::svg_prep {

namespace {

struct OutlineSink {
    path::BezierPath* out;
    double x, y, sx, sy;
    bool open = false;
    // With x = 10 and sx = 0.5, a v->x of 64 lands at 42; a negative sy flips the y axis.
    path::Point map(const FT_Vector* v) const { return {x + v->x * sx, y + v->y * sy}; }
};

int ft_move(const FT_Vector* to, void* user)
{
    auto* s = static_cast<OutlineSink*>(user);
    if (s->open)
        s->out->push_back(path::PathElement::close());
    s->out->push_back(path::PathElement::move(s->map(to)));
    s->open = true;
    // A nonzero return would stop the walk midway.
    return 0;
}
int ft_line(const FT_Vector* to, void* user)
{
    auto* s = static_cast<OutlineSink*>(user);
    s->out->push_back(path::PathElement::line(s->map(to)));
    return 0;
}
int ft_conic(const FT_Vector* c, const FT_Vector* to, void* user)
{
    auto* s = static_cast<OutlineSink*>(user);
    s->out->push_back(path::PathElement::quad(s->map(c), s->map(to)));
    return 0;
}
int ft_cubic(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user)
{
    auto* s = static_cast<OutlineSink*>(user);
    s->out->push_back(path::PathElement::cubic(s->map(c1), s->map(c2), s->map(to)));
    return 0;
}

} // namespace

void append_outline(const FT_Outline& outline, double x, double y, double sx, double sy, path::BezierPath& out)
{
    OutlineSink sink{&out, x, y, sx, sy, false};
    // Zero shift and delta pass the outline's own coordinates through, so sx and sy carry the
    // whole unit conversion.
    const FT_Outline_Funcs funcs{ft_move, ft_line, ft_conic, ft_cubic, 0, 0};
    FT_Outline_Decompose(const_cast<FT_Outline*>(&outline), &funcs, &sink);
    // No move follows the last contour to close it; an outline without contours appends nothing.
    if (sink.open)
        out.push_back(path::PathElement::close());
}

} // namespace talvex::svg_prep
