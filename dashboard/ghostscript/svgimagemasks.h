#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QTransform>
#include <QXmlStreamAttributes>

class QXmlStreamReader;
class QXmlStreamWriter;

// Puts the masks of pictures into the pictures themselves. The PDF renderer
// writes a picture with transparency (a PDF image with a soft mask, a PNG
// with alpha in the drawing) as the picture without its alpha, under a
// <mask> that holds the alpha as a second picture; the suite's SVG reader
// reads no masks, so the picture's transparent part (often black pixels)
// would be engraved as a solid box. Each group of one picture under a mask
// of one picture (or such a picture itself) becomes the picture with the
// mask's luminance and alpha as its own alpha, sampled at the finer of the
// two pictures' pixel grids; masks of anything else are left as they are.
// A shape under a picture's mask where the page draws it (the renderer's
// stencil of a one-bit picture, written without its place on the page)
// cannot be read as drawn:
// the pages that hold one are told (counted from 0, in the order of the
// document's pages; a document without a page set is page 0).
//
// The document is read twice (the masks, the copy) and never built as a
// whole tree. The copy stops at a size limit.
class SvgImageMasks
{
public:
    enum class Result { Unchanged, Merged, TooLarge, Unreadable };
    // Deeper than this many levels, an element under a mask is unreadable.
    static constexpr int kMaximumDepth = 1024;

    // A transform list of matrix, translate, scale and rotate items (the
    // ones the renderer writes); false for anything else.
    static bool parseTransform(const QString &text, QTransform &out);
    // The reader's current start or end of the document, DTD, text, comment
    // or processing instruction written as it stands; elements are left to
    // the caller.
    static void copyOtherToken(const QXmlStreamReader &xml, QXmlStreamWriter &writer);

    // Limit: the largest output in bytes. Unchanged leaves out empty.
    static Result apply(const QByteArray &svg, qint64 limit, QByteArray &out, QString &error,
                        QSet<int> *unreadablePages = nullptr);

private:
    // A mask that holds one picture and nothing else.
    struct PictureMask {
        QTransform transform; // the picture's box (0, 0, width, height) to the mask's space
        double width = 0, height = 0;
        QString href;
    };

    struct Picture {
        QTransform transform; // its own transform with its x and y
        double width = 0, height = 0;
        QString href;
    };

    static bool collectMasks(const QByteArray &svg, QHash<QString, PictureMask> &masks, QString &error);
    static bool readPictureMask(QXmlStreamReader &xml, PictureMask &mask);
    static bool readPicture(const QXmlStreamAttributes &attributes, const QTransform &outer, Picture &picture);
    static QString maskOf(const QXmlStreamAttributes &attributes);
    static QString merged(const Picture &picture, const PictureMask &mask);
};
