/*
 * Renders a drawing into a small white image, encodes that as PNG through cairo and turns the PNG
 * into base64 text. Each step hands its result to the next, and the first failure ends the chain
 * with its message.
 */
#include "members/talvex-print-api/src/generators/helpers/thumbnails.h"

#include <cairo.h>

#include <cmath>
#include <memory>

#include "members/talvex-print-api/src/generators/helpers/raster_render.h"
#include "members/talvex-print-api/src/settings/valueparsing.h"

namespace talvex::thumbnails {

ErrorOr<Pixmap> render_thumbnail(const svg_prep::Drawing& graphics, const std::array<float, 4>& r, uint32_t width,
    uint32_t height, float margin)
{
    // Margins are taken from the unwidened size: a rectangle from 0 to 100 with margin 0.1 becomes
    // -10 to 110.
    const float mx = (r[2] - r[0]) * margin, my = (r[3] - r[1]) * margin;
    const raster::ViewBox box{r[0] - mx, r[1] - my, r[2] + mx, r[3] + my};
    // Written as !(x > 0) so that a NaN size is refused too.
    if (!std::isfinite(box.left) || !std::isfinite(box.top) || !std::isfinite(box.right) || !std::isfinite(box.bottom)
        || !std::isfinite(box.width()) || !std::isfinite(box.height()) || !(box.width() > 0) || !(box.height() > 0))
        return ErrorOr<Pixmap>::failure("Unable to outset bounds for thumbnail margin.");
    // Pictures are decoded at about the size they are drawn in the
    // thumbnail, not whole.
    return raster::render_drawing(graphics, box, width, height, raster::RenderFit::FitCentred,
        svg::RgbaColor{1.0, 1.0, 1.0, 1.0}, svg::PictureDetail::Drawn);
}

ErrorOr<std::vector<uint8_t>> encode_png(const Pixmap& pixmap)
{
    using R = ErrorOr<std::vector<uint8_t>>;
    const int w = static_cast<int>(pixmap.width()), h = static_cast<int>(pixmap.height());
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h), &cairo_surface_destroy);
    // Cairo reports a failed creation through the surface's status and not by a null pointer.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return R::failure("Unable to encode thumbnail as PNG.");
    // Cairo requires a flush before its pixels are written directly, and the mark_dirty call after
    // it.
    cairo_surface_flush(surface.get());
    unsigned char* dst = cairo_image_surface_get_data(surface.get());
    // Cairo chooses the row length in bytes, so rows are addressed by stride and not by w * 4.
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint8_t* p = pixmap.pixel(static_cast<uint32_t>(x), static_cast<uint32_t>(y));
            // ARGB32 is a native-endian word with alpha in the top byte. Both sides hold
            // premultiplied colour, so the channels only change places: R 1, G 2, B 3, A 255 gives
            // 0xFF010203.
            const uint32_t v = (uint32_t(p[3]) << 24) | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
            *reinterpret_cast<uint32_t*>(dst + y * stride + x * 4) = v;
        }
    cairo_surface_mark_dirty(surface.get());
    std::vector<uint8_t> png;
    // Cairo calls this repeatedly with pieces of the file, so each is appended. The lambda
    // captures nothing, which lets it pass as a C callback; the vector travels in closure.
    auto sink = [](void* closure, const unsigned char* data, unsigned int length) -> cairo_status_t {
        auto* out = static_cast<std::vector<uint8_t>*>(closure);
        out->insert(out->end(), data, data + length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(surface.get(), sink, &png) != CAIRO_STATUS_SUCCESS)
        return R::failure("Unable to encode thumbnail as PNG.");
    return png;
}

ErrorOr<std::string> thumbnail_png_base64(const svg_prep::Drawing& graphics, const std::array<float, 4>& rect)
{
    using R = ErrorOr<std::string>;
    auto image = render_thumbnail(graphics, rect, kThumbnailSize, kThumbnailSize, kThumbnailMargin);
    if (!image)
        return R::failure(image.error());
    auto png = encode_png(*image);
    if (!png)
        return R::failure(png.error());
    return value_parsing::encode_base64(*png);
}

} // namespace talvex::thumbnails
