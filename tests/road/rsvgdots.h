#pragma once

// librsvg's rendering of a drawing as the dots a print would burn: a dot is
// ink where the picture on white is not white (a print burns every dot with
// any darkness). The caller links librsvg and cairo.
#include "tests/road/burneddots.h"

#include <QByteArray>
#include <QSizeF>

// GLib names a member `signals`, a word Qt's headers take for themselves.
#pragma push_macro("signals")
#undef signals
#include <cairo.h>
#include <librsvg/rsvg.h>
#pragma pop_macro("signals")

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

// The drawing's picture at `dpi`, its viewport `size` in units of 96 to the
// inch.
inline BurnedDots rsvgMask(const QByteArray &svg, const QSizeF &size, int dpi)
{
    BurnedDots m;
    GError *error = nullptr;
    RsvgHandle *h = rsvg_handle_new_from_data(reinterpret_cast<const guint8 *>(svg.constData()), gsize(svg.size()),
                                              &error);
    EXPECT_NE(h, nullptr) << (error ? error->message : "");
    if (!h)
        return m;
    const double scale = dpi / 96.0;
    m.width = int(std::ceil(size.width() * scale));
    m.height = int(std::ceil(size.height() * scale));
    cairo_surface_t *s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, m.width, m.height);
    cairo_t *cr = cairo_create(s);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    const RsvgRectangle viewport{0, 0, size.width() * scale, size.height() * scale};
    EXPECT_TRUE(rsvg_handle_render_document(h, cr, &viewport, &error)) << (error ? error->message : "");
    cairo_destroy(cr);
    cairo_surface_flush(s);
    const unsigned char *data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    m.ink.resize(size_t(m.width) * m.height);
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < m.width; ++x) {
            const uint32_t px = *reinterpret_cast<const uint32_t *>(data + size_t(y) * stride + size_t(x) * 4);
            m.ink[size_t(y) * m.width + x] = (px & 0xffffff) != 0xffffff;
        }
    cairo_surface_destroy(s);
    g_object_unref(h);
    if (error)
        g_error_free(error);
    return m;
}
