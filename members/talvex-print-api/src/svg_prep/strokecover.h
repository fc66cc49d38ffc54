#pragma once

#include "members/talvex-print-api/src/svg_prep/svgtree.h"

namespace talvex::svg {

// Whether the node's stroke, drawn anti-aliased after its fill, covers every
// pixel that the fill's outline passes through in full and with an opaque
// colour. Then the fill's anti-aliased edge pixels are painted over whole and
// only its inside shows: the fill may be drawn without anti-aliasing (which
// fills the same inner pixels) for the same pixels at a fraction of the
// rasteriser's work. `xx` .. `yy` is the linear part of the device transform
// the path is drawn under.
//
// Only the safe case is taken: opaque plain colours, no dashes, every
// subpath closed and made of straight segments at least a pixel long, a pen
// whose half width is at least 1.57 pixels in every direction (the diagonal
// of a pixel, the rasteriser's flattening tolerance of a tenth of a pixel
// and a margin), and round joins or miter joins that are drawn as miters at
// every corner (tested in user and in device space, with a margin for the
// rasteriser's rounding of the points).
bool stroke_covers_fill_edge(const Node& n, double xx, double yx, double xy, double yy);

} // namespace talvex::svg
