#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>

#include <functional>

// Draws as pictures the parts of a drawing the suite's SVG reader cannot
// read as drawn: shapes painted with a pattern (a tiling fill of a PDF),
// which it would leave unpainted, shapes painted with a gradient placed in
// the page's units or by a transform of its own (a PDF's shading), which it
// would read as a ramp a unit long, and shapes or groups under a mask of
// shapes (a PDF's soft mask), which it would draw unmasked. Masks that only
// make what they hold evenly translucent, and masks of one picture (put
// into their pictures before), are not among them. Each such part is drawn
// alone, with the document's definitions, by librsvg at 600 dots to the
// inch of the page, and replaced by the picture of its ink, in the same
// place among the groups around it (their transforms and clips still act on
// it); the rest of the page stays as it is, its cuts as lines.
//
// The document is read twice (the definitions and what refers to them, the
// copy); the copy stops at a size limit.
class SvgPartPictures
{
public:
    enum class Result { Unchanged, Drawn, TooLarge, Unreadable, Stopped };

    // Stopped when `stop` says so between two parts (the run's time is up,
    // or it is asked to stop).
    static Result apply(const QByteArray &svg, qint64 limit, QByteArray &out, QString &error,
                        const std::function<bool()> &stop = {});

private:
    // The masks of shapes; the patterns and placed gradients and the text
    // of the root's definitions on the way.
    static QSet<QString> shapeMasks(const QString &svg, QSet<QString> &patterns, QString &definitions, QString &error);
};
