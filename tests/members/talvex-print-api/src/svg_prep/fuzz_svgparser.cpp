// Fuzz target: SVG text through parsing, writing back, loading and a small
// render. Must never crash, hang or read out of bounds.
#include <cstddef>
#include <cstdint>
#include <string>

#include "members/talvex-print-api/src/generators/helpers/raster_render.h"
#include "members/talvex-print-api/src/svg_prep/svg_prep.h"
#include "members/talvex-print-api/src/svg_prep/svgparser.h"
#include "members/talvex-print-api/src/svg_prep/svgwriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace talvex;
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto tree = svg::parse_svg(text);
    if (!tree)
        return 0;
    const std::string written = svg::write_svg(*tree);
    settings::GenericFontFamilies none;
    none.kind = settings::GenericFontFamilies::Kind::None;
    auto drawing = svg_prep::load_drawing(svg_prep::OffsetSvgText{written, 0, 0}, {}, none);
    if (!drawing)
        return 0;
    raster::set_render_threads(1);
    (void)raster::render_drawing(*drawing, std::nullopt, 16, 16, raster::RenderFit::FitCentred, std::nullopt);
    return 0;
}
