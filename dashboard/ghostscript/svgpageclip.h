#pragma once

#include <QByteArray>
#include <QRectF>
#include <QSizeF>
#include <QVector>

// Gives every page of the converter's SVG the whole page as its clip, so
// that the suite's page is the page the document asked for and not the box
// of what happens to be drawn on it: a clip path of the page's rectangle
// goes into a <defs> right after the root's start tag, and each <page> of
// the page set refers to the one of its page. The rectangle is the root's
// view box (the first page's), or, where the sizes of the document's pages
// are given (in points, the first one the view box's), the page's own size
// in the view box's units: a landscape page after a portrait one keeps
// what it draws past the first page's width. A one-page document, which is
// written without a page set, gets its content (everything after its
// leading definitions) wrapped into one page of a page set.
//
// The text is scanned once for its tags and copied with the additions; the
// rest is left exactly as it was. A document without a usable view box, or
// one that cannot be scanned, is left unchanged (the intake then falls back
// to the content's box as before).
class SvgPageClip
{
public:
    static QByteArray apply(const QByteArray &svg, const QVector<QSizeF> &pageSizes = {});

    // The rectangle of a view box text ("x y width height", spaces or
    // commas); a null rectangle when it is not one with a positive size.
    static QRectF viewBox(const QByteArray &text);

    // The position after the '>' that ends the tag running from `from`
    // (a '>' inside a quoted attribute value does not end it), or -1 when
    // the text ends first.
    static int tagEnd(const QByteArray &svg, int from);
};
