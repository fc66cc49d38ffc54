#pragma once

// librsvg's rendering of a drawing as the dots a print would burn: a dot is
// ink where the picture on white is not white (a print burns every dot with
// any darkness). The caller links librsvg and cairo.
#include "tests/road/burneddots.h"

#include <QByteArray>
#include <QImage>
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

// The drawing's picture on white at `dpi`, its viewport `size` in units
// of 96 to the inch; a null image when librsvg cannot read it.
inline QImage rsvgPicture(const QByteArray &svg, const QSizeF &size, int dpi)
{
    GError *error = nullptr;
    RsvgHandle *h = rsvg_handle_new_from_data(reinterpret_cast<const guint8 *>(svg.constData()), gsize(svg.size()),
                                              &error);
    EXPECT_NE(h, nullptr) << (error ? error->message : "");
    if (!h) {
        if (error)
            g_error_free(error);
        return QImage();
    }
    // Lengths in absolute units inside the drawing ("in", "mm") at 96 user
    // units to the inch, as CSS has them (librsvg's own default is 90).
    rsvg_handle_set_dpi(h, 96);
    const double scale = dpi / 96.0;
    QImage picture(int(std::ceil(size.width() * scale)), int(std::ceil(size.height() * scale)), QImage::Format_RGB32);
    picture.fill(Qt::white);
    cairo_surface_t *s = cairo_image_surface_create_for_data(picture.bits(), CAIRO_FORMAT_RGB24, picture.width(),
                                                             picture.height(), int(picture.bytesPerLine()));
    cairo_t *cr = cairo_create(s);
    const RsvgRectangle viewport{0, 0, size.width() * scale, size.height() * scale};
    EXPECT_TRUE(rsvg_handle_render_document(h, cr, &viewport, &error)) << (error ? error->message : "");
    cairo_destroy(cr);
    cairo_surface_flush(s);
    cairo_surface_destroy(s);
    g_object_unref(h);
    if (error)
        g_error_free(error);
    return picture;
}

// The drawing's picture at `dpi`, its viewport `size` in units of 96 to the
// inch.
inline BurnedDots rsvgMask(const QByteArray &svg, const QSizeF &size, int dpi)
{
    BurnedDots m;
    const QImage picture = rsvgPicture(svg, size, dpi);
    if (picture.isNull())
        return m;
    m.width = picture.width();
    m.height = picture.height();
    m.ink.resize(size_t(m.width) * m.height);
    for (int y = 0; y < m.height; ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = 0; x < m.width; ++x)
            m.ink[size_t(y) * m.width + x] = (row[x] & 0xffffff) != 0xffffff;
    }
    return m;
}
