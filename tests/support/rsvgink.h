#pragma once

// librsvg's rendering of a drawing as a field of inked pixels, and the ink
// of one field that another lacks: an outside picture to hold lettering
// and shapes against.
#include <cairo.h>
// librsvg's headers use Qt's keyword "signals" as a name.
#ifdef signals
#pragma push_macro("signals")
#undef signals
#include <librsvg/rsvg.h>
#pragma pop_macro("signals")
#else
#include <librsvg/rsvg.h>
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace RsvgInk {

// The pixels librsvg inks (dark) drawing `svg` into a square of `side`
// pixels on white.
inline std::vector<bool> rendered(const std::string &svg, int side)
{
    std::vector<bool> ink(size_t(side) * side);
    GError *error = nullptr;
    RsvgHandle *h = rsvg_handle_new_from_data(reinterpret_cast<const guint8 *>(svg.data()), svg.size(), &error);
    EXPECT_NE(h, nullptr) << (error ? error->message : "");
    if (!h)
        return ink;
    cairo_surface_t *s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, side, side);
    cairo_t *cr = cairo_create(s);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    const RsvgRectangle viewport{0, 0, double(side), double(side)};
    EXPECT_TRUE(rsvg_handle_render_document(h, cr, &viewport, &error));
    cairo_destroy(cr);
    cairo_surface_flush(s);
    const unsigned char *data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            ink[size_t(y) * side + x] = data[size_t(y) * stride + size_t(x) * 4 + 1] < 128;
    cairo_surface_destroy(s);
    g_object_unref(h);
    if (error)
        g_error_free(error);
    return ink;
}

// The inked pixels of `a` that `b` has no ink within `reach` pixels of.
inline int unmatched(const std::vector<bool> &a, const std::vector<bool> &b, int side, int reach)
{
    int n = 0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            if (!a[size_t(y) * side + x])
                continue;
            bool near = false;
            for (int j = std::max(0, y - reach); j <= std::min(side - 1, y + reach) && !near; ++j)
                for (int i = std::max(0, x - reach); i <= std::min(side - 1, x + reach) && !near; ++i)
                    near = b[size_t(j) * side + i];
            n += !near;
        }
    return n;
}

} // namespace RsvgInk
