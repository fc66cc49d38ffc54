#pragma once

#include <QByteArray>
#include <QSizeF>
#include <QVector>

// The size every page of a PDF is drawn at, read from what poppler's
// pdfinfo prints for it ("pdfinfo -f 1 -l N"): the page's width and height
// in points (its crop box, which pdftocairo draws), the two swapped for a
// page turned a quarter or three quarters, as pdftocairo turns the page.
// A document's pages may differ (a landscape page after a portrait one);
// the converter's SVG has the first page's size only, so each page's own
// size is taken from here.
class PdfPageSizes
{
public:
    // One size a page, in page order; empty when the text does not list
    // every page from the first on with a usable size.
    static QVector<QSizeF> parse(const QByteArray &pdfinfoOutput);
};
